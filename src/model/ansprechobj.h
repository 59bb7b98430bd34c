#pragma once
// The hand-written tier of the contact persons (ANSPRECH, model znqAnsprech):
// the people to talk to at an address, each row belonging to one address,
// whose columns come joined (ADR...). Linked to a master address object,
// the object reads that address's persons; the creating caller copies the
// address's ART and LFDNR into a new row. Every post rebuilds the telephone
// match code (";<Telefon1>;<Telefon2>;;<Fax>;", digits only).

#include "model/adressenobj.h"

class TCustomAnsprech : public TBaseAnsprech {
public:
    using TBaseAnsprech::TBaseAnsprech;

    // Only the persons of the master's current address (LFDNR 0 without a
    // row: none); the master is the caller's and must outlive the link.
    void Set_LinkAdressen(TCustomAdressen *adressen);
    void Set_FltAdressenLfdnr(qint64 adressenLfdnr);
    qint64 Get_FltAdressenLfdnr() const;
    void Set_FltName(const QString &name);
    void Set_FltVorname(const QString &vorname);

    void Init() override;

protected:
    void InitOnce() override;
    void cbOnNewRecord() override;
    void cbCalcFields() override;
    void DoBeforePost() override;
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;

private:
    TCustomAdressen *FLinkAdressen = nullptr;
    TZNQueryFilterIntItem *FFltAdressenLfdnr = nullptr;
    TZNQueryFilterStringItem *FFltName = nullptr;
    TZNQueryFilterStringItem *FFltVorname = nullptr;
};
