#pragma once
// TfrmAtrLoesch ("Auftrag/Aufträge löschen?" / "Bestellung/Bestellungen
// löschen?"): the deletion dialog behind the editor's "Löschen". The user
// picks the current document, all documents of the side or the marked ones,
// and what shall be reversed first; OK asks the safety questions and runs
// the deletion of the posting layer (posting/atrloeschen.h) in one
// transaction. Without a choice of the three, or after a No, OK does
// nothing and the dialog stays open.
//
// The option boxes follow the current document's facts (posted, open items,
// payments, handed over to accounting); choosing all or marked enables every
// box and shows the accounting boxes, since other documents may need them.
//
// ShowDialog creates, shows and frees it; Prepare fills it, so tests drive
// it without the modal loop. The documents module registers it as the
// service the editor calls.

#include "documents/atrbstloeschen.h"
#include "forms/znbasedlg.h"
#include "posting/atrloeschen.h"

class QCheckBox;
class QRadioButton;

class TfrmAtrLoesch : public TfrmZNBaseDialog {
    Q_OBJECT
public:
    explicit TfrmAtrLoesch(QWidget *parent = nullptr);
    static constexpr int HelpContext = 2045;

    // True when the dialog ended with OK (the deletion ran).
    static bool ShowDialog(const TAtrLoeschFakten &fakten);
    void Prepare(const TAtrLoeschFakten &fakten);
    // OK: nothing without a choice or after a No; else the run, then closed with OK.
    void actBtnOkExecute();
    TAtrLoeschOptionen Optionen() const;
    // What the last run did.
    const TAtrLoeschErgebnis &Ergebnis() const { return FErgebnis; }

    QCheckBox *cbxArtBuchRueck, *cbxOPLoeschen, *cbxOPLoeschenFibu, *cbxZahlungenLoeschen, *cbxZahlungenLoeschenFibu;
    QRadioButton *rbtDelSingle, *rbtDelAll, *rbtDelMark;

private:
    void AlleOptionenFrei();

    TAtrLoeschFakten FFakten;
    TAtrLoeschErgebnis FErgebnis;
};

// Registers the dialog and the service the editor's "Löschen" calls.
void RegisterAtrLoesch();
