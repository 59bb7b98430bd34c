#pragma once
// The table object of TEXTBAUS: the text blocks, each in one group of the
// text-block tree (tbgrupobj.h), with a description, a hot key, a purpose
// and the plain text.
//
//   TZNObjHandle<TTextbaus> texte = TTextbaus::GetObjHandle();
//   texte->Set_FltTBGrupLfdnr(gruppe);   // a new block lands in this group
//   texte->Open();
//
// A block posted without description is described by its text: trimmed,
// each line break a backslash, cut to the column's width.

#include "model/btobjmodell_documents.h"

class TCustomTextbaus : public TBaseTextbaus {
public:
    using TBaseTextbaus::TBaseTextbaus;

    // 0 clears.
    void Set_FltTBGrupLfdnr(qint64 lfdnr);
    qint64 Get_FltTBGrupLfdnr() const;

    // The description a text gets when none is given.
    static QString BezeichnungAusText(const QString &text);

protected:
    void InitOnce() override;
    void cbOnNewRecord() override;
    void DoBeforePost() override;

private:
    TZNQueryFilterIntItem *FFltTBGrupLfdnr = nullptr;
};
