#pragma once
// "Schnittstelle" / "Banking": the banking program and the texts and sender
// data of the direct-debit ("Lastschriften") and transfer ("Überweisungen")
// files. All keys are company-wide; the edits take no more characters than
// the bank files hold.

#include "options/einstseite.h"

class QLineEdit;
class TzdCheckBox;

namespace Options {

class TEinstBanking : public TEinstSeite {
    Q_OBJECT
public:
    explicit TEinstBanking(TfrmEinstellungen &dialog);
    void LSBanking(bool load);
    // The file button of "Banking-Programm (inkl. Pfad)".
    void edtBKProgrammCustomDlg();

    TzdCheckBox *chkBKAktiv;
    QLineEdit *edtBKProgramm;
    // Direct debits ("BKLA") and transfers ("BKUB").
    struct TDatei {
        QLineEdit *edtVerwendungszweck1, *edtVerwendungszweck2;
        QLineEdit *edtGSVerwendungszweck1 = nullptr, *edtGSVerwendungszweck2 = nullptr; // transfers only
        QLineEdit *edtAuftraggeber, *edtKtoNr, *edtBLZ;
        QLineEdit *edtZahlungstermin = nullptr; // transfers only
        QLineEdit *edtAusgabePfad;
    };
    TDatei Lastschriften, Ueberweisungen;

private:
    void BuildDatei(const QString &caption, TDatei &datei, bool ueberweisung);
};

TEinstPage MakeEinstBanking(TfrmEinstellungen &dialog);

} // namespace Options
