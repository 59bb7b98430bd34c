#pragma once
// The pages of the order export in the options dialog: "Aufträge" /
// "Export" (the five definitions' name, type, folder, file name, program
// and parameter, and the automatic export when invoices are printed) and
// "Bestellungen" / "Export" (the automatic export when purchase orders and
// price requests are printed). The scripts of the definitions are edited on
// "Exportdefinitionen" (einstdefinitionen.h). All keys are company-wide;
// folders and scripts live in SysSetupBin.

#include "options/einstseite.h"

#include <array>

class QComboBox;
class QLineEdit;
class QTabWidget;
class TzdCheckBox;
class TzdHotLabel;

namespace Options {

class TEinstExport : public TEinstSeite {
    Q_OBJECT
public:
    static constexpr int Anzahl = 5;

    explicit TEinstExport(TfrmEinstellungen &dialog);
    void LSAtrExport(bool load);

    struct TDefinition {
        QLineEdit *edtName;
        QComboBox *cbxTyp;
        QLineEdit *edtVerzeichnis, *edtDateiname, *edtAppStart, *edtAppParam;
    };
    QTabWidget *pgcDefinitionen;
    std::array<TDefinition, Anzahl> Definitionen;
    QComboBox *cbxBeiDruckenNoMailDef, *cbxBeiDruckenDef;
    TzdCheckBox *chkBeiDruckenSendDef;

private:
    QWidget *DefinitionTab(int index);
};

class TEinstBstExport : public TEinstSeite {
    Q_OBJECT
public:
    explicit TEinstBstExport(TfrmEinstellungen &dialog);
    void LSBstExport(bool load);
    // Each time before the page shows: "Nein", then "n: " and the name of
    // each definition as typed on "Export", the selections kept.
    void Beschriften();
    void lblShowAtrExportDataClick();
    void lblShowAtrExpDefDataClick();

    QComboBox *cbxBeiDruckenBA, *cbxBeiDruckenBE;
    TzdCheckBox *chkBeiDruckenSendDef;
    TzdHotLabel *lblShowAtrExportData, *lblShowAtrExpDefData;
};

TEinstPage MakeEinstAtrExport(TfrmEinstellungen &dialog);
TEinstPage MakeEinstAtrExportDefinitionen(TfrmEinstellungen &dialog);
TEinstPage MakeEinstBstExport(TfrmEinstellungen &dialog);

} // namespace Options
