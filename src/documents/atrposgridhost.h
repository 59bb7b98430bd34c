#pragma once
// IAtrposGridHost: what the positions grid (TAtrposGrid, atrposgrid.h) and
// the value handlers (TAtrposWerte, atrposwerte.h) ask of the document
// editor that holds them. The editor (TfrmAtrBst) implements it; tests
// implement it over a seeded document. The grid and the handlers keep no
// document state of their own: the side, the edit lock and the totals
// display stay the editor's.
//
//   class TfrmAtrBst : public ..., public IAtrposGridHost { ... };
//   FGrid = new TAtrposGrid(*this, parent);      // the host outlives the grid
//   FGrid->SetRoot(FAPRoot.get());               // after the tree is bound
//
// The tree itself is the root handed to the grid; its document object is
// the root's Bst. Questions and messages of the grid go through the message
// box functions, owned by the grid's window. Main thread only.

#include <QString>

class TAPNode;
class TAPRootNode;
struct TSernrAuswahl;

class IAtrposGridHost {
public:
    virtual ~IAtrposGridHost() = default;

    // "Atr" in a sales window, "Bst" in a purchase window: the prefix of
    // the per-user settings the grid reads and writes (AtrPTree + caption,
    // AtrposAenderungAnzeigen ...).
    virtual QString Seite() const = 0;

    // A document row exists (the window shows a document, also a new one).
    virtual bool HatBeleg() const = 0;
    // The window's own edit lock (finished or posted document, rights); it
    // shows its own message when it refuses.
    virtual bool CanEdit() = 0;
    // Puts the document row into edit mode; called before every edit of a
    // position, also one the grid then refuses.
    virtual void BelegEdit() = 0;
    // The document is posted (GEBUCHT) or reserved (RESERVIERT).
    virtual bool Gebucht() const = 0;
    virtual bool Reserviert() const = 0;
    // AtrGebuchteAenderbar / BstGebuchteAenderbar: posted and reserved
    // documents and positions stay editable.
    virtual bool GebuchteAenderbar() const = 0;
    // The company setting of the document's kind for serial numbers at
    // entry (AtrRGSernrEing ...).
    virtual bool SernrEing() const = 0;

    // Shows the document totals again; the handlers have recalculated them
    // into the document row (SummenCalc) just before.
    virtual void SummenAnzeigen() = 0;
    // Writes the positions tree to the database (before the serial-number
    // dialog, which works on the stored rows).
    virtual void PositionenSpeichern() = 0;
    // The serial-number assignment dialog of one position; true when it was
    // shown (the counts in auswahl are then updated).
    virtual bool SernrAuswahl(TSernrAuswahl &auswahl) = 0;
    // The article-not-found dialog with the text: 0 OK (a free position), 1
    // create the article, 2 choose it from the article list, 3 cancel.
    // Without a dialog the position stays free.
    virtual int ArtikelNichtGefunden(const QString &) { return 0; }
    // The article window in selection mode for the focused position: a new
    // article numbered text (neu), else its list searching text.
    virtual void Artikelfenster(bool, const QString &) {}
    // Ctrl+Q on the grid or its editor: "Artikelstammdaten aufrufen".
    virtual void PosGoto() {}
    // Ctrl+Del on the grid: "Löschen" of the focused position.
    virtual void PosLoeschen() {}

    // The focused position changed (none: nullptr): the editor loads its
    // text memo.
    virtual void PositionFokussiert(TAPNode *node) = 0;
};
