/*
 * Shows a document's positions as a tree and edits one cell at a time with the single combo box
 * comAP instead of the view's own editors. APEdit asks APTCanEdit, fills comAP and places it over
 * the cell; leaving it runs comAPExit and APEdited, which writes the text through Dispatch and
 * moves the focus to the next cell. FEditNode and FEditCode hold the cell for the length of the
 * edit, and FInternal marks changes made by the code and not by the user. Any call to APTCanEdit
 * may replace the node, so a pointer taken before it must not be used afterwards. TAtrposGridModel
 * adds fonts, colours and hints, and the host supplies the document and its rights.
 */
#include "documents/atrposgrid.h"

#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "controls/headertitles.h"
#include "db/prgdata.h"
#include "documents/atrposgridhost.h"
#include "forms/zndbedits.h"
#include "model/btobj.h"
#include "posting/atrposmodel.h"
#include "posting/atrposstelle.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QAbstractItemView>
#include <QBrush>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

namespace {

// The table below is indexed by the sp... column codes, so its order must match them.
struct TSpaltenForm {
    const char16_t *Caption;
    int Breite;
    bool Rechts;
};

// The designed columns: caption, width in pixels, right-aligned.
constexpr std::array<TSpaltenForm, TAtrposGrid::SpaltenAnzahl> Spalten{{
    {u"Mark", 16, false},
    {u"Pos", 50, false},
    {u"Art", 65, true},
    {u"Artikelnr.", 110, false},
    {u"EAN", 110, false},
    {u"Bezeichnung", 145, false},
    {u"Lager", 76, false},
    {u"Einh.", 64, false},
    {u"Menge", 64, true},
    {u"Sernr.", 50, true},
    {u"Einzelpreis", 64, true},
    {u"Gesamtpreis", 64, true},
    {u"Rab %", 40, true},
    {u"St.", 40, false},
}};

// "Mark" and "Art" never take the focus; currentChanged, TabSpalte and the guard on moved columns
// rely on this.
bool Fokussierbar(int column) { return column != TAtrposGrid::spMark && column != TAtrposGrid::spArt; }

// Compares whole pieces without the sign: a quantity of -2.5 needs 2 serial numbers, so 2 assigned
// is right and 3 is shown as an error.
bool ZeigtSernrFehler(const TAPNode *node)
{
    return node->SERIENNRAKTIV && node->MENGE.Abs().Trunc() != TBcd(node->SERIENNRANZ);
}

// Applies to positions with an article; a net price equal to the purchase price does not count as
// below it.
bool UnterEK(const TAPNode *node) { return node->ARTIKELLFDNR > 0 && node->clcERNPreis < node->EKPREIS; }

} // namespace

// The tree's model with what the grid draws: captions, alignment, bold
// changed rows, gray hidden prices, red warnings, underlined subtotals, hints.
class TAtrposGridModel : public TAtrposTreeModel {
public:
    explicit TAtrposGridModel(const QTreeView &view) : FView(view) {}

    bool AenderungAnzeigen = true;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
            return TAtrposGrid::Caption(section);
        return TAtrposTreeModel::headerData(section, orientation, role);
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // An index without a node ends here, before its column is used to index the table.
        const TAPNode *node = Node(index);
        if (!node)
            return {};
        const int column = index.column();
        switch (role) {
        case Qt::TextAlignmentRole:
            return int((Spalten[size_t(column)].Rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        case Qt::FontRole:
            return Schrift(node, column);
        case Qt::ForegroundRole:
            return Farbe(node, column);
        case Qt::ToolTipRole: {
            const QString hint = TAtrposGrid::vstAtrposGetHint(node, column);
            return hint.isEmpty() ? QVariant() : QVariant(hint);
        }
        case Qt::DisplayRole:
            // A position's kind beside its tree lines: an alternative
            // position, which no total counts, reads apart from the others.
            if (column == TAtrposGrid::spArt && !index.parent().isValid())
                return APKindArt(node->NodeKind);
            return TAtrposTreeModel::data(index, role);
        default:
            return TAtrposTreeModel::data(index, role);
        }
    }

private:
    // Starts from the view's font and adds to it, so the marks can combine: a changed subtotal is
    // bold and underlined.
    QVariant Schrift(const TAPNode *node, int column) const
    {
        QFont font = FView.font();
        if (column == TAtrposGrid::spArtikelnr)
            font.setFamily(QStringLiteral("Courier"));
        if (column >= TAtrposGrid::spArt && node->Changed && AenderungAnzeigen)
            font.setBold(true);
        if ((node->isZwischensumme() || node->isZwischensummeblock())
            && (column == TAtrposGrid::spMenge || column == TAtrposGrid::spEPreis || column == TAtrposGrid::spGPreis))
            font.setUnderline(true);
        return font;
    }

    // The order decides which colour wins. Warnings come before gray, so a total below the
    // purchase price stays red even when prices are hidden. An alternative position shows nothing
    // but its red total, and kinds other than positions get no colour.
    static QVariant Farbe(const TAPNode *node, int column)
    {
        if (column < TAtrposGrid::spArt)
            return {};
        if (node->isAlternativPosition())
            return column == TAtrposGrid::spGPreis ? QVariant(QBrush(Qt::red)) : QVariant();
        if (!node->isPosition())
            return {};
        if ((column == TAtrposGrid::spSernr && ZeigtSernrFehler(node))
            || (column == TAtrposGrid::spGPreis && UnterEK(node)))
            return QBrush(Qt::red);
        const bool preis =
            column == TAtrposGrid::spMenge || column == TAtrposGrid::spEPreis || column == TAtrposGrid::spGPreis;
        // A hidden position is gray from "Art" on; a hidden price grays just quantity, unit price
        // and total.
        if (!node->POSITIONANZEIGEN || (preis && !node->PREISANZEIGEN))
            return QBrush(Qt::gray);
        return {};
    }

    const QTreeView &FView;
};

// "Mark": a raised button face; the focused row's shows the focus marker.
class TAtrposMarkDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Draws the whole cell itself without the base painter, so no cell text appears under the
    // button.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
        QStyle *style = view ? view->style() : nullptr;
        if (!style)
            return;
        QStyleOptionButton knopf;
        knopf.rect = option.rect;
        knopf.state = QStyle::State_Enabled | QStyle::State_Raised;
        style->drawPrimitive(QStyle::PE_PanelButtonBevel, &knopf, painter, view);
        const QModelIndex fokus = view->currentIndex();
        // Row numbers start again under each parent, so the parent must match as well; otherwise
        // several rows would show the marker.
        if (fokus.isValid() && fokus.row() == index.row() && fokus.parent() == index.parent()) {
            QStyleOption pfeil;
            pfeil.rect = option.rect.adjusted(3, 2, -3, -2);
            pfeil.state = QStyle::State_Enabled;
            pfeil.palette = option.palette;
            style->drawPrimitive(QStyle::PE_IndicatorArrowRight, &pfeil, painter, view);
        }
    }
};

TAtrposGrid::TAtrposGrid(IAtrposGridHost &host, QWidget *parent)
    : QTreeView(parent), FHost(host), FWerte(host), FModel(std::make_unique<TAtrposGridModel>(*this))
{
    // The model comes first: the header has sections only once there is a model, and the widths
    // and hidden columns below refer to them.
    setModel(FModel.get());
    setItemDelegateForColumn(spMark, new TAtrposMarkDelegate(this));
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setAllColumnsShowFocus(false);
    setUniformRowHeights(true);
    setRootIsDecorated(true);
    setExpandsOnDoubleClick(true);
    setTreePosition(spArt);
    // Tab and Shift+Tab move between the cells, not out of the grid.
    setTabKeyNavigation(true);
    header()->setSectionsMovable(true);
    header()->setSectionResizeMode(spMark, QHeaderView::Fixed);
    header()->setStretchLastSection(false);
    {
        FSpaltenLaden = true;
        const auto ende = qScopeGuard([this] { FSpaltenLaden = false; });
        for (int c = 0; c < SpaltenAnzahl; ++c)
            header()->resizeSection(c, Spalten[size_t(c)].Breite);
        setColumnHidden(spPos, true);
        KeepHeaderTitlesWhole(*header());
    }
    // Connected after the designed widths are set, so these are not written to the user's setup.
    connect(header(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { ColumnResized(column, width); });
    // "Mark" and "Art" keep their places at the front.
    connect(header(), &QHeaderView::sectionMoved, this, [this, zurueck = false](int column, int from, int to) mutable {
        if (zurueck || (Fokussierbar(column) && to > spArt))
            return;
        zurueck = true;
        header()->moveSection(to, from);
        zurueck = false;
    });

    // A child of the viewport, so the cell rectangle can be used as its geometry without
    // conversion.
    comAP = new TZNwwDBComboBox(viewport());
    comAP->WantTabs = true;
    comAP->setFrame(false);
    comAP->setMaxVisibleItems(8);
    // The lookup lists show two columns: what goes into the cell, and the article beside it.
    FListe = new QStandardItemModel(0, 2, this);
    comAP->setModel(FListe);
    // setView hands the list to the combo box, which owns it from then on. The pointer is kept for
    // widths, the hidden column and the event filter.
    comAPListe = new QTreeView;
    comAPListe->setHeaderHidden(true);
    comAPListe->setRootIsDecorated(false);
    comAPListe->setItemsExpandable(false);
    comAPListe->setUniformRowHeights(true);
    comAPListe->setAllColumnsShowFocus(true);
    comAPListe->setSelectionBehavior(SelectRows);
    comAP->setView(comAPListe);
    comAP->hide();
    // Both need the filter: keys go to comAP while the list is closed and to the list while it is
    // open.
    comAP->installEventFilter(this);
    comAPListe->installEventFilter(this);
    connect(comAP, qOverload<int>(&QComboBox::activated), this, [this](int) { comAPCloseUp(); });
    connect(comAP, &QComboBox::editTextChanged, this, [this](const QString &text) { comAPChange(text); });
}

// The flag is set first because dropping the model can change the current cell, and currentChanged
// must not call the host any more by then.
TAtrposGrid::~TAtrposGrid()
{
    FZerstoert = true;
    Loesen();
    // The view must not ask a model that is already gone.
    setModel(nullptr);
}

// The tie to the tree is cut before BuildVTNode, which therefore runs with no tree set.
void TAtrposGrid::Loesen()
{
    TAPRootNode *root = Root();
    if (!root)
        return;
    // The tree may outlive the grid: none of its nodes may call it later.
    root->UnboundVTree();
    root->Tree = nullptr;
    root->BuildVTNode();
}

// With the same root again nothing is detached, but lengths and model are set up anew. Null is
// allowed and leaves the grid empty.
void TAtrposGrid::SetRoot(TAPRootNode *root)
{
    if (root != Root())
        Loesen();
    if (root) {
        root->Tree = FModel.get();
        // Reads the size of each text field once, as the input limit for its code. Codes not
        // listed keep 0, meaning no limit; 21 has no column and serves the position dialog.
        const std::array<std::pair<int, const char *>, 6> texte{{{spArtikelnr, "ARTIKELNR"},
                                                                 {spEAN, "EAN"},
                                                                 {spBezeichnung, "BEZEICHNUNG"},
                                                                 {spEinheit, "MENGENEINHEIT"},
                                                                 {spSteuer, "STEUERSATZ"},
                                                                 {21, "ERTRAGSKTO"}}};
        for (const auto &[code, feld] : texte)
            FMaxLength[size_t(code)] = root->Atrpos->FieldByName(QLatin1String(feld)).Size();
    }
    FModel->SetRoot(root);
    FModel->AenderungAnzeigen = UserSetup().ReadBoolDef(FHost.Seite() + QStringLiteral("posAenderungAnzeigen"), true);
}

TAPRootNode *TAtrposGrid::Root() const { return FModel->Root(); }

TAtrposTreeModel &TAtrposGrid::Model() const { return *FModel; }

// at() throws on a column outside the table. The captions are also part of the setup keys for the
// widths, so a renamed column loses its saved width.
QString TAtrposGrid::Caption(int column) { return QString::fromUtf16(Spalten.at(size_t(column)).Caption); }

// 0 stands for both an unknown code and a field without a limit; callers must turn it into their
// own "no limit" value.
int TAtrposGrid::MaxLength(int code) const
{
    return code >= 0 && code < int(FMaxLength.size()) ? FMaxLength[size_t(code)] : 0;
}

// Setting the widths fires sectionResized; FSpaltenLaden keeps ColumnResized from writing them
// straight back to the setup.
void TAtrposGrid::LoadSetupData()
{
    const QString seite = FHost.Seite();
    const bool verkauf = seite == u"Atr";
    TBTSetup &setup = UserSetup();
    FSpaltenLaden = true;
    const auto ende = qScopeGuard([this] { FSpaltenLaden = false; });
    for (int c = 0; c < SpaltenAnzahl; ++c) {
        // The sales window's form has a narrower article number.
        const int breite = verkauf && c == spArtikelnr ? 105 : Spalten[size_t(c)].Breite;
        // For the sales side the quantity's key is "AtrPTreeMenge"; ColumnResized builds the same
        // key.
        header()->resizeSection(c, setup.ReadIntegerDef(seite + QStringLiteral("PTree") + Caption(c), breite));
    }
    KeepHeaderTitlesWhole(*header());
    setColumnHidden(spLager, !setup.ReadBoolDef(seite + QStringLiteral("posLagerAnzeigen"), true));
    setColumnHidden(spEAN, !setup.ReadBoolDef(seite + QStringLiteral("posEANAnzeigen"), !verkauf));
    setColumnHidden(spSernr, !setup.ReadBoolDef(seite + QStringLiteral("posSeriennrAnzeigen"), true));
    FModel->AenderungAnzeigen = setup.ReadBoolDef(seite + QStringLiteral("posAenderungAnzeigen"), true);
    LoadEingabeSetup();
}

// Saves each width the user drags at once, under the key that LoadSetupData reads.
void TAtrposGrid::ColumnResized(int column, int width)
{
    if (!FSpaltenLaden)
        UserSetup().WriteInteger(FHost.Seite() + QStringLiteral("PTree") + Caption(column), width);
}

QString TAtrposGrid::vstAtrposGetHint(const TAPNode *node, int column)
{
    if (!node->isPosition())
        return {};
    if (column == spSernr && node->SERIENNRAKTIV) {
        // Quantity 5 with 3 numbers gives +2 and "Es fehlen noch 2"; quantity 3 with 5 numbers
        // gives -2 and "2 zuviel". Equal counts give no hint, in line with the red colour.
        const TBcd differenz = node->MENGE.Abs().Trunc() - TBcd(node->SERIENNRANZ);
        if (differenz.IsZero())
            return {};
        const QString anzahl = MyPrint(differenz.Abs(), 0, 0).trimmed();
        return differenz.Sign() > 0 ? QStringLiteral("Es fehlen noch %1 Seriennummern").arg(anzahl)
                                    : QStringLiteral("Es sind %1 Seriennummern zuviel zugeordnet").arg(anzahl);
    }
    if (column == spGPreis && UnterEK(node))
        return QStringLiteral("Der EK-Preis von %1 %2 wurde unterschritten.\r\nDer Nettopreis liegt bei %3 %4")
            .arg(MyPrintPreis(node->EKPREIS).trimmed(), PrgData().Waehrung,
                 MyPrintPreis(node->clcERNPreis).trimmed(), PrgData().Waehrung);
    return {};
}

// ---- focus ---------------------------------------------------------------------------------------

TAPNode *TAtrposGrid::FocusedNode() const { return FModel->Node(currentIndex()); }

int TAtrposGrid::FocusedColumn() const { return currentIndex().isValid() ? currentIndex().column() : -1; }

void TAtrposGrid::FocusCell(TAPNode *node, int column)
{
    const QModelIndex index = FModel->IndexOf(node, column);
    if (!index.isValid())
        return;
    setCurrentIndex(index);
    scrollTo(index);
}

// Key 0 and an unknown key leave the focus where it is. The parents are expanded up to the root so
// that the row is visible before it gets the focus.
void TAtrposGrid::FindAtrpos(qint64 key)
{
    if (key == 0 || !Root())
        return;
    if (TAPNode *node = Root()->APTSearch(key)) {
        for (TAPNode *p = node->APParent(); p && p != Root(); p = p->APParent())
            expand(FModel->IndexOf(p));
        FocusCell(node, spArtikelnr);
    }
}

void TAtrposGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (current.isValid() && !Fokussierbar(current.column())) {
        // "Mark" and "Art" are refused: the row is taken, the column kept.
        const int column = previous.isValid() && Fokussierbar(previous.column()) ? previous.column() : spArtikelnr;
        // Setting an allowed cell calls this method again, and that inner call does the rest;
        // hence the return right after it.
        setCurrentIndex(current.siblingAtColumn(column));
        return;
    }
    QTreeView::currentChanged(current, previous);
    if (FZerstoert)
        return;
    TAPNode *node = FModel->Node(current);
    // Moving within a row ends here: the host is told when the position changes, not for each
    // cell.
    if (node == FFocused)
        return;
    FFocused = node;
    FModel->SetFocus(node);
    FHost.PositionFokussiert(node);
}

// Always refuses, so the view opens no editor of its own; cells are edited through APEdit.
bool TAtrposGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    Q_UNUSED(index);
    Q_UNUSED(trigger);
    Q_UNUSED(event);
    return false;
}

// ---- keys of the grid ----------------------------------------------------------------------------

bool TAtrposGrid::IsLastVisible(const TAPNode *node) const
{
    // indexBelow goes by the rows laid out, so a position with a collapsed branch can be the last
    // one.
    return !indexBelow(FModel->IndexOf(node)).isValid();
}

// Appends at the top level, whatever level had the focus, and keeps the focused column. A root
// must be set.
void TAtrposGrid::AppendPosition()
{
    TAPRootNode *root = Root();
    TAPNode *node = root->AddAPChild(root, true);
    FocusCell(node, FocusedColumn() >= 0 ? FocusedColumn() : spArtikelnr);
}

// Walks in the order on screen, since the user can move columns, and skips hidden and unfocusable
// ones. At either end the focus stays; it does not wrap to another row.
void TAtrposGrid::TabSpalte(bool vor)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    const QHeaderView &kopf = *header();
    for (int v = kopf.visualIndex(current.column()) + (vor ? 1 : -1); v >= 0 && v < SpaltenAnzahl; v += vor ? 1 : -1) {
        const int column = kopf.logicalIndex(v);
        if (Fokussierbar(column) && !isColumnHidden(column)) {
            setCurrentIndex(current.siblingAtColumn(column));
            return;
        }
    }
}

namespace {

// The keypad flag is masked out so that Del on the keypad counts too. Further modifiers such as
// Shift make it a different key.
bool IstStrgTaste(const QEvent *event, int taste)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    return key->key() == taste && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

// Ctrl+Q on the grid belongs to the position's article, not to the window's goto.
bool IstArtikelGoto(const QEvent *event) { return IstStrgTaste(event, Qt::Key_Q); }
// Ctrl+Del on the grid deletes the position, not the window's document.
bool IstPositionLoeschen(const QEvent *event) { return IstStrgTaste(event, Qt::Key_Delete); }

} // namespace

// Accepting ShortcutOverride makes Qt deliver the keys as a normal key press here instead of
// triggering a shortcut of the window.
bool TAtrposGrid::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && (IstArtikelGoto(event) || IstPositionLoeschen(event))) {
        event->accept();
        return true;
    }
    return QTreeView::event(event);
}

void TAtrposGrid::keyPressEvent(QKeyEvent *event)
{
    if (IstArtikelGoto(event)) {
        FHost.PosGoto();
        return;
    }
    if (IstPositionLoeschen(event)) {
        FHost.PosLoeschen();
        return;
    }
    // Without a document the keys below have nothing to edit or append to, so just the view's own
    // navigation is left.
    if (!Root() || !FHost.HatBeleg())
        return QTreeView::keyPressEvent(event);
    TAPNode *node = FocusedNode();
    const int column = FocusedColumn();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    // Opens the cell with its text selected, so typing replaces it.
    if (node && mods == Qt::NoModifier
        && (key == Qt::Key_F2 || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        APEdit(node, column, true, node->GetText(column));
        return;
    }
    if (node && mods == Qt::AltModifier && key == Qt::Key_Down && column == spLager) {
        APEdit(node, spLager, true, QString());
        return;
    }
    // Down on the last row appends a position, but not below an empty one, so holding the key does
    // not pile up empty rows. An empty grid gets its first position this way.
    if (mods == Qt::NoModifier && key == Qt::Key_Down && (!node || (IsLastVisible(node) && !node->IsEmpty()))) {
        AppendPosition();
        return;
    }
    // Shift+Tab arrives as its own key, Backtab, so it is accepted without checking the modifiers.
    if ((key == Qt::Key_Tab && mods == Qt::NoModifier) || key == Qt::Key_Backtab) {
        TabSpalte(key == Qt::Key_Tab);
        return;
    }
    const QString text = event->text();
    // A printable character starts the edit and replaces the old text: typing "7" on 12 opens the
    // cell with "7" and the caret behind it. Shift is allowed, Ctrl and Alt are not.
    if (node && !Editing() && !text.isEmpty() && text.at(0).isPrint()
        && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        APEdit(node, column, false, text);
        return;
    }
    QTreeView::keyPressEvent(event);
}

// A double click on the store opens its list; elsewhere the view's own action applies, which
// expands branches.
void TAtrposGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    TAPNode *node = FocusedNode();
    if (node && FocusedColumn() == spLager) {
        APEdit(node, spLager, true, QString());
        return;
    }
    QTreeView::mouseDoubleClickEvent(event);
}

// ---- the edit rule and the edit cycle ------------------------------------------------------------

bool TAtrposGrid::APTCanEdit(TAPNode *&node, int code)
{
    if (!node || !FHost.HatBeleg() || !FHost.CanEdit())
        return false;
    // The place is noted before BelegEdit, since afterwards the old pointer can't be asked where
    // it stood. Through the reference the caller gets the new node too, or null when the position
    // is gone.
    const TAtrposStelle stelle = TAtrposStelle::Von(node);
    FHost.BelegEdit();
    // Going into edit mode reads the document and its positions anew: the
    // node may be freed, the position is the one found again now.
    node = stelle.In(Root());
    if (!node)
        return false;
    // Refused without a message: these columns are not typed into, and a key pressed on them
    // should not bring up a box.
    if (code == spMark || code == spPos || code == spArt || code == spSernr || code == spGPreis)
        return false;
    const bool verkauf = FHost.Seite() == u"Atr";
    auto nein = [this](const QString &text) {
        MsgBox(window(), text, MB_OK);
        return false;
    };
    // Just the article number is locked below the top level; other fields of such a position go on
    // to the next checks.
    if (code == spArtikelnr && node->Level() > 1)
        return nein(QStringLiteral("In einer Stückliste können keine Artikel gewechselt werden."));
    if (node->isZwischensumme() || node->isZwischensummeblock())
        return nein(QStringLiteral("Eine Zwischensumme kann nicht editiert werden."));
    // 15 is the long text, which the position dialog edits without a grid column.
    if (node->isTextPosition() && code != spArtikelnr && code != spBezeichnung && code != 15)
        return nein(QStringLiteral("In einer Textposition kann nur die Artikelnr und die Bezeichnung editiert werden."));
    // Lifts the posted and reserved locks below, but not the checks above.
    if (FHost.GebuchteAenderbar())
        return true;
    // The document's state or the position's own mark is enough to lock it.
    if (FHost.Gebucht() || node->ARTGEBUCHT)
        return nein(verkauf ? QStringLiteral("Ein gebuchter Auftrag kann nicht mehr geändert werden.\r\nWenn Sie "
                                             "Änderungen vornehmen möchten, müssen Sie den Auftrag erst stornieren.")
                            : QStringLiteral("Eine gebuchter Bestellung kann nicht mehr geändert werden.\r\nWenn Sie "
                                             "Änderungen vornehmen möchten, müssen Sie die Bestellung erst "
                                             "stornieren."));
    if (FHost.Reserviert() || node->ARTRESERVIERT)
        return nein(verkauf ? QStringLiteral("Ein reservierter Auftrag kann nicht mehr geändert werden.\r\nWenn Sie "
                                             "Änderungen vornehmen möchten, müssen Sie den Auftrag erst stornieren.")
                            : QStringLiteral("Eine reservierte Bestellung kann nicht mehr geändert werden.\r\nWenn "
                                             "Sie Änderungen vornehmen möchten, müssen Sie die Bestellung erst "
                                             "stornieren."));
    return true;
}

bool TAtrposGrid::APEditing(TAPNode *&node, int code)
{
    return node && FHost.HatBeleg() && APTCanEdit(node, code);
}

// Sorted before the store is looked up; an unknown number leaves nothing selected.
void TAtrposGrid::FillLagerListe(qint64 lagerLfdnr)
{
    TBTGLager &lager = BTGLager();
    for (int i = 0; i < lager.count(); ++i)
        comAP->addItem(lager.Get_Items(i)->LAGER, lager.Get_Items(i)->LFDNR);
    comAP->model()->sort(0);
    comAP->setCurrentIndex(comAP->findData(lagerLfdnr));
}

// Opens the edit of one cell and resets what the last one left behind: flags, prefixes, next
// column and list. node is a copy that APEditing may replace, so FEditNode is set after that
// check.
bool TAtrposGrid::APEdit(TAPNode *node, int code, bool selectAll, const QString &text)
{
    if (!APEditing(node, code))
        return false;
    // Clearing and filling comAP below fires its change signals, which must not start a lookup.
    FInternal = true;
    const auto ende = qScopeGuard([this] { FInternal = false; });
    FEditNode = node;
    FEditCode = code;
    FEnter = false;
    FModified = false;
    NextColumn = 0;
    FListeGeoeffnet = false;
    FTippListe = false;
    for (QString &prefix : FPrefix)
        prefix.clear();
    comAP->hidePopup();
    comAP->clear();
    KnopfZeigen(true);
    // The second column holds the article beside a match; stores need just their name.
    comAPListe->setColumnHidden(1, code == spLager);
    comAPListe->setMinimumWidth(0);
    // FModified stays false here, so leaving the list without a choice writes nothing.
    // comAPCloseUp sets it when a store is picked.
    if (code == spLager) {
        comAP->setEditable(false);
        FillLagerListe(node->LAGERLFDNR);
        ShowVTEditControl();
        comAP->showPopup();
        return true;
    }
    // Switching back from the fixed store list creates a new line edit, so the pointer is fetched
    // afterwards and limit and alignment are set again each time.
    comAP->setEditable(true);
    QLineEdit *zeile = comAP->lineEdit();
    zeile->setMaxLength(MaxLength(code) > 0 ? MaxLength(code) : 32767);
    zeile->setAlignment(code < SpaltenAnzahl && Spalten[size_t(code)].Rechts ? Qt::AlignRight : Qt::AlignLeft);
    comAP->setEditText(text);
    ShowVTEditControl();
    // Leaving a text cell writes it even when nothing was typed; Escape is the way out that
    // discards.
    FModified = true;
    if (selectAll)
        zeile->selectAll();
    else
        zeile->setCursorPosition(int(zeile->text().size()));
    return true;
}

void TAtrposGrid::ShowVTEditControl()
{
    const QRect zelle = visualRect(FModel->IndexOf(FEditNode, FEditCode));
    const int breite = columnWidth(FEditCode);
    // Aligned to the cell's right edge and one pixel narrower than the column: a cell at x 300 in
    // a column of 64 gives 300 + 64 - 64 = 300 and width 63.
    comAP->setGeometry(zelle.x() + zelle.width() - breite, zelle.y(), breite - 1, zelle.height());
    comAP->show();
    comAP->setFocus();
}

// While a lookup list is dropped down, what is typed still goes on in the
// cell's text, as on the desktop, and the list marks the entry that the
// text names (none when it names none). Moving in the list and closing it
// stay with the list; Enter takes the marked entry, or with none marked the
// typed text, and ends the cell's edit as Enter in the cell does.
bool TAtrposGrid::TasteAusListe(QEvent *event)
{
    // The store list is not editable and keeps the combo box's own keys.
    if (event->type() != QEvent::KeyPress || !comAP->isEditable())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // The entry is read before the list closes, and the text is set after that, so closing
        // can't change what is taken.
        const QModelIndex gewaehlt = comAPListe->currentIndex();
        const QString text = gewaehlt.isValid() ? FListe->index(gewaehlt.row(), 0).data().toString() : comAP->currentText();
        comAP->hidePopup();
        comAP->setEditText(text);
        FEnter = true;
        ZurueckInsGitter();
        return true;
    }
    default:
        break;
    }
    // The key goes to the cell's line edit as a copy. That runs comAPChange, which may close or
    // refill the list, so the entry is marked after it.
    QKeyEvent kopie(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
    QCoreApplication::sendEvent(comAP->lineEdit(), &kopie);
    ListeAufText();
    return true;
}

void TAtrposGrid::ListeAufText()
{
    if (!comAP->view()->isVisible())
        return;
    // The entry as typed ("a100"), else one that differs only in case ("A100").
    int zeile = comAP->findText(comAP->currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (zeile < 0)
        zeile = comAP->findText(comAP->currentText(), Qt::MatchFixedString);
    // The mark must go when nothing matches: Enter takes the current entry, and an old one would
    // replace the typed text.
    comAPListe->setCurrentIndex(zeile >= 0 ? FListe->index(zeile, 0) : QModelIndex());
    if (zeile < 0)
        comAPListe->selectionModel()->clearSelection();
}

bool TAtrposGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == comAPListe)
        return TasteAusListe(event) || QTreeView::eventFilter(watched, event);
    if (watched != comAP)
        return QTreeView::eventFilter(watched, event);
    if (IstArtikelGoto(event)) {
        event->accept();
        // The same keys arrive twice, first as ShortcutOverride and then as KeyPress; the jump
        // runs on the second alone.
        if (event->type() == QEvent::KeyPress)
            FHost.PosGoto();
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        // The store list taking the focus is part of the edit.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason && !comAP->view()->isVisible())
            comAPExit();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        FEnter = true;
        ZurueckInsGitter();
        return true;
    case Qt::Key_Escape:
        // Clearing the flag makes comAPExit close the cell without writing.
        FModified = false;
        ZurueckInsGitter();
        return true;
    // Tab commits like Enter but leaves FEnter false, which sends a quantity on to the unit price.
    // With a modifier it is swallowed.
    case Qt::Key_Tab:
        if (mods == Qt::NoModifier)
            ZurueckInsGitter();
        return true;
    default:
        return false;
    }
}

void TAtrposGrid::ZurueckInsGitter()
{
    // The loss of focus usually runs comAPExit already. Once it has ended the edit, FEditNode is
    // null and the second call returns at once.
    setFocus();
    // Also where the window is not active and no focus event follows.
    comAPExit();
}

void TAtrposGrid::comAPCloseUp()
{
    if (FInternal || !FEditNode)
        return;
    FModified = true;
    // Picking a store commits it at once.
    if (!comAP->isEditable())
        ZurueckInsGitter();
}

// Ends the edit. Hiding comAP and any message box shown while writing take the focus again, and
// FExiting stops that from starting a second pass.
void TAtrposGrid::comAPExit()
{
    if (!FEditNode || FExiting)
        return;
    FExiting = true;
    // Runs even if writing throws, so the grid can't get stuck in an edit. FOffenHalten keeps the
    // cell for one more round, for a list that was just filled, and is used up here.
    const auto ende = qScopeGuard([this] {
        FExiting = false;
        if (!FOffenHalten)
            FEditNode = nullptr;
        FOffenHalten = false;
    });
    comAP->hidePopup();
    comAP->hide();
    if (FModified)
        RunReportingErrors([this] { APEdited(); });
}

// False means the edit must stay open, which just the three fields with a lookup can ask for. The
// store is read from comAP and not from the text, so comAP must still hold the store list. Code 23
// is the weight, which has no column; unknown codes change nothing.
bool TAtrposGrid::Dispatch(TAPNode *node, int code, const QString &text)
{
    switch (code) {
    case spArtikelnr: return ArtikelnrChangeValue(node, text);
    case spEAN: return EANChangeValue(node, text, true);
    case spBezeichnung: return BezeichnungChangeValue(node, text, true);
    case spLager: FWerte.LagerChangeValue(node, comAP->currentData().toLongLong(), comAP->currentText()); break;
    case spEinheit: node->MENGENEINHEIT = text; break;
    case spMenge: FWerte.MengeChangeValue(node, text); break;
    case spEPreis: FWerte.EPreisChangeValue(node, text); break;
    case spRabatt: FWerte.RabattChangeValue(node, text); break;
    case spSteuer: FWerte.SteuersatzChangeValue(node, text); break;
    case 23: FWerte.GewichtChangeValue(node, text); break;
    default: break;
    }
    return true;
}

// Picks the column after a committed value; spArtikelnr as a result means the next row. A quantity
// with an article goes to the next row on Enter and to the unit price on Tab, without an article
// to the unit price either way.
int TAtrposGrid::NaechsteSpalte(const TAPNode *node, int code, bool enter)
{
    const bool artikel = node->ARTIKELLFDNR > 0;
    switch (code) {
    case spArtikelnr:
    case spEAN:
        if (!artikel)
            return spBezeichnung;
        // A position with sub-positions keeps the focus where it is instead of going on to the
        // quantity.
        return node->ChildCount() > 0 ? code : spMenge;
    case spBezeichnung: return spEinheit;
    case spMenge: return !artikel ? spEPreis : (enter ? spArtikelnr : spEPreis);
    case spEPreis: return spRabatt;
    case spSteuer: return spArtikelnr;
    default: return code + 1;
    }
}

void TAtrposGrid::APEdited()
{
    TAPNode *node = FEditNode;
    const int code = FEditCode;
    // left(-1) returns the whole text, so a limit of 0 cuts nothing.
    const QString text = comAP->currentText().left(MaxLength(code) > 0 ? MaxLength(code) : -1);
    TAPNode *ziel = node;
    int spalte = 0;
    {
        // Held while the value is written, as the handlers may refill comAP; the scope ends before
        // the focus moves.
        FInternal = true;
        const auto ende = qScopeGuard([this] { FInternal = false; });
        node->Changed = true;
        if (!Dispatch(node, code, text)) {
            // A lookup list was filled: the edit stays open with it dropped down.
            FOffenHalten = true;
            FEnter = false;
            ShowVTEditControl();
            comAP->showPopup();
            return;
        }
        // A handler's own wish wins: APTWriteArtikel sets NextColumn to the unit price when that
        // has to be typed.
        spalte = NextColumn > 0 ? NextColumn : NaechsteSpalte(node, code, FEnter);
        // The next row is the sibling on the same level. Behind the last one a new position is
        // appended at the top level, so entering positions can go on without the mouse.
        if (spalte == spArtikelnr) {
            ziel = static_cast<TAPNode *>(node->NextSibling());
            if (!ziel)
                ziel = Root()->AddAPChild(Root(), true);
        }
    }
    if (spalte >= SpaltenAnzahl)
        spalte = code;
    FocusCell(ziel, spalte);
    // The whole viewport is redrawn because one value can change totals in other rows.
    viewport()->update();
}
