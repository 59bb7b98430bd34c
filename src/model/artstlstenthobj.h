#pragma once
// The where-used view of part lists (ARTSTLST with the main article joined):
// the lines in which an article is a component, each with the columns of
// the main article that contains it (its take-over flags among them). Read
// only; the main-article update of the article objects walks it.
// Init sorts by the sort key and the main article's number.

#include "model/btobjmodell_articles.h"

class TCustomArtstlstenth : public TBaseArtstlstenth {
public:
    using TBaseArtstlstenth::TBaseArtstlstenth;

    // The lines naming the article as a component; 0 removes the condition.
    void Set_FltArtikelLfdnr(qint64 lfdnr);
    // The lines of one main article; 0 removes the condition.
    void Set_FltOArtikelLfdnr(qint64 lfdnr);

    void Init() override;

protected:
    void InitOnce() override;

private:
    TZNQueryFilterIntItem *FFltArtikelLfdnr = nullptr;
    TZNQueryFilterIntItem *FFltOArtikelLfdnr = nullptr;
};
