#pragma once
// TfrmArtsernrgen ("Seriennummern generieren"): a list of serial numbers
// that the user types or generates from the article's mask ("#" per digit),
// a start number and a step. With saving on, the confirmed numbers become
// serial numbers of the article with the caller's keys; without, the caller
// takes them from Nummern().
//
//   TArtsernrgenAuftrag auftrag{3, true, lager, buchung, 0, 0, 0, 0, artikel};
//   TfrmArtsernrgen::ShowDialog(auftrag, nummern);   // modal; true for "&OK"
//
// Init is Prepare, the modal show and Finish, so a test can drive the
// dialog without its modal loop. The number logic is posting/artsernrgen.h.

#include "posting/artsernrgen.h"
#include "forms/znbasedlg.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TfrmArtsernrgen : public TfrmZNBaseDialog {
    Q_OBJECT
public:
    explicit TfrmArtsernrgen(QWidget *parent = nullptr);

    // Creates the dialog (with its class's rights check), runs Init, frees it.
    static bool ShowDialog(const TArtsernrgenAuftrag &auftrag, QStringList &nummern);

    // False without showing anything when the article does not exist.
    bool Init(const TArtsernrgenAuftrag &auftrag);
    bool Prepare(const TArtsernrgenAuftrag &auftrag);
    // On OK: keeps the generator settings in the article, writes the
    // numbers when saving is on; answers ok.
    bool Finish(bool ok);

    // "&Seriennummern generieren"; false (after the message) when the
    // settings are not valid.
    bool Generieren();
    // "&OK" asks first when numbers of the list repeat each other or the
    // article has them already; false when the user keeps the dialog open.
    bool Bestaetigen();
    void NeueZeile();
    void ZeileLoeschen();
    // The non-empty numbers in list order.
    QStringList Nummern() const;

    QTableWidget *grdNummern;
    QLineEdit *edtAnzahl, *edtStartnummer, *edtSchrittweite, *edtFormat;
    QPushButton *btnGenerieren, *btnNeueZeile, *btnZeileLoeschen, *btnOk, *btnAbbruch;

private:
    void BuildControls();
    void Nummeriere();

    TArtsernrgenAuftrag FAuftrag;
    QStringList FNummern;
};
