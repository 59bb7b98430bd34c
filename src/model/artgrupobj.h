#pragma once
// The article groups (ARTGRUP): a tree through VATERLFDNR (NULL for a
// top-level group), a unique name, descriptions, a kind and the revenue and
// purchase accounts. Init sorts by name in the collation of the database; a
// new group starts at the top level. A name that exists already is refused
// with EDuplicateValue (articleerrors.h).

#include "model/btobjmodell_articles.h"

class TCustomArtgrup : public TBaseArtgrup {
public:
    using TBaseArtgrup::TBaseArtgrup;

    // The first fetched group of that name, as a whole and without regard to
    // case (as the database's UPPER folds it), not trimmed.
    virtual bool FindGruppe(const QString &gruppe);

    void Init() override;
    void Post() override;

protected:
    void cbOnNewRecord() override;
};
