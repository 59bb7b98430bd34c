#pragma once
// TAtrposGrid (vstAtrpos): the positions grid of the document editor, a
// tree view over the document's positions tree (TAtrposTreeModel of the
// posting layer). The grid holds no data: each row is a position node.
// The view's own editors stay off; every edit goes through the one
// in-place combo box comAP, placed over the cell being edited:
//
//   key or F2/Enter on a cell -> APEdit -> APEditing -> APTCanEdit (the edit rule)
//   -> comAP over the cell -> Enter/Tab/Esc or leaving it -> APEdited
//   -> the value handler (atrposwerte.h) -> the next cell (NaechsteSpalte)
//
// Column indexes double as field codes (0 "Mark" ... 13 "St."); "Mark" and
// "Art" never take the focus. What the grid needs of its document (side,
// edit lock, totals display, serial-number dialog) it asks its host, the
// editor window (atrposgridhost.h).
//
//   TAtrposGrid *grid = new TAtrposGrid(*this, page);
//   grid->SetRoot(&root);          // binds root.Tree; then root.LoadFromDB()
//   grid->LoadSetupData();         // widths and visibilities of the side
//
// A resized column writes its width to the per-user setting of the side
// ("AtrPTree"/"BstPTree" + caption). Errors of a value handler are shown
// through the application's error handler; the edit is then over. Main
// thread only.

#include "documents/atrposwerte.h"
#include "posting/artikelsuche.h"

#include <QTreeView>
#include <array>
#include <memory>

class IAtrposGridHost;
class TAPNode;
class TAPRootNode;
class TAtrposGridModel;
class TAtrposTreeModel;
class TZNwwDBComboBox;
class QStandardItemModel;
class QTreeView;

class TAtrposGrid : public QTreeView {
    Q_OBJECT
public:
    enum TSpalte : int {
        spMark, spPos, spArt, spArtikelnr, spEAN, spBezeichnung, spLager, spEinheit, spMenge, spSernr,
        spEPreis, spGPreis, spRabatt, spSteuer, SpaltenAnzahl
    };

    explicit TAtrposGrid(IAtrposGridHost &host, QWidget *parent = nullptr);
    ~TAtrposGrid() override;

    // Binds the tree to the grid (root.Tree) and takes the input lengths
    // from the root's positions object; before root.LoadFromDB(). The tree
    // bound before (and the tree at the grid's end) is unbound, so either
    // may be freed first.
    void SetRoot(TAPRootNode *root);
    TAPRootNode *Root() const;
    TAtrposTreeModel &Model() const;
    TAtrposWerte &Werte() { return FWerte; }
    // Stored widths and the visibilities of "Pos", "EAN", "Lager", "Sernr."
    // of the host's side.
    void LoadSetupData();
    static QString Caption(int column);

    TAPNode *FocusedNode() const;
    int FocusedColumn() const;
    void FocusCell(TAPNode *node, int column);
    // Focuses the position with that ATRPOS key; 0 does nothing.
    void FindAtrpos(qint64 key);

    // Starts an edit of the cell with the text (all selected or the caret
    // after it); false when the edit rule refused.
    bool APEdit(TAPNode *node, int code, bool selectAll, const QString &text);
    bool APEditing(TAPNode *&node, int code);
    // The edit rule (below), with its messages; the document row is put
    // into edit mode once the window allows editing, even when the rule
    // then refuses. Also asked by the detail dialog and the memo. Going into
    // edit mode may read the positions anew, so the node is set to the same
    // position in the tree as it is now (none when it is gone).
    bool APTCanEdit(TAPNode *&node, int code);
    bool Editing() const { return FEditNode != nullptr; }
    // The column focused after an edit of the code, when no explicit next
    // column is set.
    static int NaechsteSpalte(const TAPNode *node, int code, bool enter);
    // Set by an article takeover for the end of the running edit (0: none).
    int NextColumn = 0;
    // The maximum input length of a field code (0: none).
    int MaxLength(int code) const;
    // The hints of "Sernr." and "Gesamtpreis"; empty for every other cell.
    static QString vstAtrposGetHint(const TAPNode *node, int column);

    TZNwwDBComboBox *comAP = nullptr;

    // ---- article entry (atrposartikeleingabe.cpp) -------------------------------------------------
    // The value handlers of the article number, EAN and description cells:
    // false when a lookup list was dropped down instead (the edit stays
    // open). With lookup off (the detail dialog) EAN and description are
    // only stored.
    bool ArtikelnrChangeValue(TAPNode *node, const QString &text);
    bool EANChangeValue(TAPNode *node, const QString &text, bool lookup);
    bool BezeichnungChangeValue(TAPNode *node, const QString &text, bool lookup);
    // Fills comAP's two-column list with the articles starting with the
    // text; true when it holds at least one and at most the maximum.
    bool APEditFill(TArtikelListeArt art, const QString &text);
    // The typing-time lookup of comAP.
    void comAPChange(const QString &text);
    // Takes the article of the key into the position (0: none, a free
    // position keeping its typed number); the takeover's answer.
    bool APTWriteArtikel(TAPNode *node, qint64 artikelLfdnr);
    // The lookup settings of the host's side; read by LoadSetupData.
    struct TEingabeEinst {
        bool ArtNrGross = false, ArtBezText = true, ArtNotExistsHinweis = true;
        int Artnrsuche = 1, EANSuche = 1, Bezsuche = 1, Suchemax = 50;
    } Eingabe;
    void LoadEingabeSetup();
    TArtikelSuche &Suche();
    // A value changed outside the handlers: the position marked, the totals
    // recalculated and shown.
    void PositionGeaendert(TAPNode *node);
    QTreeView *comAPListe = nullptr;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    // The view's own editor is never used.
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A key typed into the dropped-down list goes on in the cell's text; true when it was taken.
    bool TasteAusListe(QEvent *event);
    // The dropped-down list marks the entry the cell's text names, none when it names none.
    void ListeAufText();

private:
    // Unbinds the tree from the grid.
    void Loesen();
    void ShowVTEditControl();
    void FillLagerListe(qint64 lagerLfdnr);
    // The focus back to the grid, which ends the edit.
    void ZurueckInsGitter();
    void comAPCloseUp();
    void comAPExit();
    void APEdited();
    // False when the edit stays open (a lookup list was dropped down).
    bool Dispatch(TAPNode *node, int code, const QString &text);
    void AppendPosition();
    void TabSpalte(bool vor);
    void ColumnResized(int column, int width);
    bool IsLastVisible(const TAPNode *node) const;

    IAtrposGridHost &FHost;
    TAtrposWerte FWerte;
    std::unique_ptr<TAtrposGridModel> FModel;
    std::array<int, 24> FMaxLength{};
    TAPNode *FEditNode = nullptr;
    int FEditCode = 0;
    bool FInternal = false, FEnter = false, FModified = false, FExiting = false, FSpaltenLaden = false;
    TAPNode *FFocused = nullptr;
    // Set while the grid is destroyed: its host may be gone already.
    bool FZerstoert = false;
    // The article entry of the running edit: a list opened by a value
    // handler, a typing-time list shown, the prefix each list was filled for.
    bool FListeGeoeffnet = false, FTippListe = false, FImAendern = false, FOffenHalten = false;
    QString FPrefix[3];
    // comAP's drop-down button: hidden while a lookup list would be too long
    // or empty, so the cell does not offer a list that cannot come.
    bool FKnopf = true;
    void KnopfZeigen(bool zeigen);
    QStandardItemModel *FListe = nullptr;
    std::unique_ptr<TArtikelSuche> FSuche;
    bool ArtikelListeZeigen(TArtikelListeArt art, const QString &text);
    void ListeLeeren();
};
