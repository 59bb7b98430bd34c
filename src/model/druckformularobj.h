#pragma once
// The table object of DRUCKFORMULAR: the print forms of the company, one per
// print job (module code and kind "L" list, "E" label, "K" card) and sort key,
// with the report layer's project and sketch kept as opaque blobs.
//
//   TZNObjHandle<TDruckformular> formulare = TDruckformular::GetObjHandle();
//   formulare->Set_FltModul(QStringLiteral("AtrLRG"));
//   formulare->Set_FltTyp(QStringLiteral("L"));
//   formulare->Open();                              // by MODUL, TYP, SORTIERUNG
//   if (formulare->FindSortierung(QStringLiteral("a"))) ... // the hot key, case ignored
//   const QString base = formulare->GetTmpFormularname(); // + ".lld", ".lls", ".llp"
//
// Deleting a form deletes its printer rows (DRUCKFORMULARPRINTER) and
// empties the links of the forms printed after it.

#include "model/btobjmodell_documents.h"

#include <QString>

class TCustomDruckformular : public TBaseDruckformular {
public:
    using TBaseDruckformular::TBaseDruckformular;

    void Init() override;

    // Empty clears; compared exactly.
    void Set_FltModul(const QString &modul);
    QString Get_FltModul() const;
    void Set_FltTyp(const QString &typ);
    QString Get_FltTyp() const;

    // Makes the first form (in the object's order) with the sort key current,
    // case ignored; false when there is none or the object holds no row.
    bool FindSortierung(const QString &sortierung);
    // A free base name for the files of the current form in the program's
    // private temporary folder of this run: the folder, MODUL and TYP, with
    // 1 ... 1000 appended while a ".lld" or ".lls" file of that name exists.
    // Empty without a current form, without the folder or when all names are taken.
    QString GetTmpFormularname() const;

protected:
    void InitOnce() override;
    void cbOnNewRecord() override;
    void cbCalcFields() override;

private:
    TZNQueryFilterSimpleStringItem *FFltModul = nullptr;
    TZNQueryFilterSimpleStringItem *FFltTyp = nullptr;
};
