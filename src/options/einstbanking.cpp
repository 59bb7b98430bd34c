// "Schnittstelle" / "Banking".

#include "options/einstbanking.h"

#include "base/zdfiledialogs.h"
#include "controls/zdcheckbox.h"
#include "forms/setupcontrols.h"
#include "options/einstellungenfrm.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace Options {

namespace {

// The lengths the bank files take.
constexpr int kVerwendungszweck = 50, kAuftraggeber = 27, kKtoNr = 11, kBLZ = 9, kZahlungstermin = 2;

// Returns the edit it was given, so that the limit can be wrapped around the creating call in a
// single assignment. QLineEdit applies the limit to text set by code as well as to typed text.
QLineEdit *Begrenzt(QLineEdit *edit, int maxLength)
{
    edit->setMaxLength(maxLength);
    return edit;
}

} // namespace

// Builds three groups; BuildDatei fills one TDatei for each of the two file kinds. LSBanking binds
// the controls without checking the pointers, so a control it names has to be created here first.
TEinstBanking::TEinstBanking(TfrmEinstellungen &dialog)
    : TEinstSeite(dialog, QStringLiteral("Schnittstelle - Banking"))
{
    QGridLayout *programm = Gruppe(QStringLiteral("Programm"));
    chkBKAktiv = Box(programm, QStringLiteral("Schnittstelle aktiv"));
    // The handler ignores the edit it is handed, because edtBKProgrammCustomDlg works on the
    // member itself.
    edtBKProgramm = DialogEdit(programm, QStringLiteral("Banking-Programm (inkl. Pfad)"),
                               [this](QLineEdit &) { edtBKProgrammCustomDlg(); });
    BuildDatei(QStringLiteral("Lastschriften"), Lastschriften, false);
    BuildDatei(QStringLiteral("Überweisungen"), Ueberweisungen, true);
}

// With ueberweisung false the two credit-note lines and the payment term stay null from their
// initialisers in TDatei. LSBanking therefore names those three for Ueberweisungen only.
void TEinstBanking::BuildDatei(const QString &caption, TDatei &datei, bool ueberweisung)
{
    QGridLayout *grid = Gruppe(caption);
    datei.edtVerwendungszweck1 = Begrenzt(Edit(grid, QStringLiteral("Verwendungszweck")), kVerwendungszweck);
    // The second text line has no caption of its own. rowCount() is the first row below those in
    // use, so with row 1 filled last it goes into row 2.
    datei.edtVerwendungszweck2 = Begrenzt(EditAt(grid, grid->rowCount(), 1), kVerwendungszweck);
    if (ueberweisung) {
        datei.edtGSVerwendungszweck1 =
            Begrenzt(Edit(grid, QStringLiteral("Verwendungszweck für Gutschriften")), kVerwendungszweck);
        datei.edtGSVerwendungszweck2 = Begrenzt(EditAt(grid, grid->rowCount(), 1), kVerwendungszweck);
    }
    Label(grid, QStringLiteral("Auftraggeber:"), grid->rowCount(), 0);
    datei.edtAuftraggeber = Begrenzt(Edit(grid, QStringLiteral("Name")), kAuftraggeber);
    datei.edtKtoNr = Begrenzt(Edit(grid, QStringLiteral("Kto.Nr.")), kKtoNr);
    datei.edtBLZ = Begrenzt(Edit(grid, QStringLiteral("BLZ")), kBLZ);
    if (ueberweisung) {
        datei.edtZahlungstermin = Begrenzt(Edit(grid, QStringLiteral("Zahlungstermin")), kZahlungstermin);
        // Here rowCount() - 1 is the row the payment term has just taken, so the unit stands
        // behind that edit.
        Label(grid, QStringLiteral("Tage vor Fälligkeit"), grid->rowCount() - 1, 2);
    }
    datei.edtAusgabePfad = OrdnerEdit(grid, QStringLiteral("Pfad für übergebene Dateien"));
}

// Cancelling the file dialog leaves the path and its modified flag as they were.
void TEinstBanking::edtBKProgrammCustomDlg()
{
    TzdOpenDialog dialog;
    dialog.Filter = QStringLiteral("Alle (*.*)|*.*");
    if (!dialog.Execute())
        return;
    edtBKProgramm->setText(dialog.GetFileName());
    // QLineEdit::setText clears the modified flag, so it has to be set after the text for the
    // choice to count as a user's change.
    edtBKProgramm->setModified(true);
}

// One list of keys serves both directions, so a control cannot be loaded from one key and saved
// under another. Account number and BLZ are bound as text, which keeps leading zeros; only the
// payment term is bound as an integer.
void TEinstBanking::LSBanking(bool load)
{
    TBTSetup &setup = SysSetup();
    LSS(setup, load, QStringLiteral("BKProgramm"), edtBKProgramm);
    LSB(setup, load, QStringLiteral("BKAktiv"), chkBKAktiv);
    LSS(setup, load, QStringLiteral("BKLAAusgabePfad"), Lastschriften.edtAusgabePfad);
    LSS(setup, load, QStringLiteral("BKLAVerwendungszweck1"), Lastschriften.edtVerwendungszweck1);
    LSS(setup, load, QStringLiteral("BKLAVerwendungszweck2"), Lastschriften.edtVerwendungszweck2);
    LSS(setup, load, QStringLiteral("BKLAAuftraggeber"), Lastschriften.edtAuftraggeber);
    LSS(setup, load, QStringLiteral("BKLAKtoNr"), Lastschriften.edtKtoNr);
    LSS(setup, load, QStringLiteral("BKLABLZ"), Lastschriften.edtBLZ);
    LSS(setup, load, QStringLiteral("BKUBAusgabePfad"), Ueberweisungen.edtAusgabePfad);
    LSS(setup, load, QStringLiteral("BKUBVerwendungszweck1"), Ueberweisungen.edtVerwendungszweck1);
    LSS(setup, load, QStringLiteral("BKUBVerwendungszweck2"), Ueberweisungen.edtVerwendungszweck2);
    LSS(setup, load, QStringLiteral("BKUBGSVerwendungszweck1"), Ueberweisungen.edtGSVerwendungszweck1);
    LSS(setup, load, QStringLiteral("BKUBGSVerwendungszweck2"), Ueberweisungen.edtGSVerwendungszweck2);
    LSS(setup, load, QStringLiteral("BKUBAuftraggeber"), Ueberweisungen.edtAuftraggeber);
    LSS(setup, load, QStringLiteral("BKUBKtoNr"), Ueberweisungen.edtKtoNr);
    LSS(setup, load, QStringLiteral("BKUBBLZ"), Ueberweisungen.edtBLZ);
    LSI(setup, load, QStringLiteral("BKUBZahlungstermin"), Ueberweisungen.edtZahlungstermin);
}

TEinstPage MakeEinstBanking(TfrmEinstellungen &dialog)
{
    return MakeEinstPage(new TEinstBanking(dialog), &TEinstBanking::LSBanking);
}

} // namespace Options
