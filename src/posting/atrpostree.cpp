/*
 * Keeps a document's positions as a tree, loads it from the Atrpos rows, writes it back and posts
 * lines to the article's turnover, stock and reservations. TZNTreeNode manages the child lists and
 * the walks; TAPNode adds the line's fields and tells the grid in Tree about rows; TAPRootNode
 * holds document, row object and options. The usual course is LoadSetupData, LoadFromDB, edits
 * that set Changed or PosChanged, then SaveToDB, which writes the flagged lines. A line is removed
 * with APTDelete, which also handles its row, serial numbers and postings; a plain delete does
 * not.
 */
#include "posting/atrpostree.h"

#include "base/assertion.h"
#include "base/diagnosissink.h"
#include "base/znbcd.h"
#include "db/zndefaultgenerator.h"
#include "db/sqlgenerator.h"
#include "db/znqueryslave.h"
#include "model/btobj.h"
#include "model/modelclock.h"
#include "model/objecttransaction.h"
#include "posting/artbuchung.h"
#include "posting/atrposfelder.h"
#include "posting/postingerrors.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QScopeGuard>
#include <algorithm>

// ---- generic tree --------------------------------------------------------------------------------

TZNTreeNode::~TZNTreeNode()
{
    if (FParent)
        FParent->RemoveChild(this);
    ClearChilds();
}

// Null detaches the node without freeing it, and the caller then has to look after it. A new
// parent takes it as its last child.
void TZNTreeNode::SetParentNode(TZNTreeNode *parent)
{
    if (parent == FParent)
        return;
    if (FParent)
        FParent->RemoveChild(this);
    if (parent)
        parent->AddChild(this);
}

int TZNTreeNode::Index() const
{
    if (!FParent)
        return 0;
    // Walks over the tree ask each node for its place one after the other:
    // the last place found is checked first, so they stay linear. Inserting or
    // removing a sibling in front only costs the next lookup a search.
    const auto &list = FParent->FChildren;
    // The hint may go stale: it counts only if the list still holds this node at that place.
    if (FIndexHint < list.size() && list[FIndexHint] == this)
        return int(FIndexHint);
    FIndexHint = size_t(std::find(list.begin(), list.end(), this) - list.begin());
    return int(FIndexHint);
}

TZNTreeNode *TZNTreeNode::NextSibling() const
{
    if (!FParent)
        return nullptr;
    const int i = Index() + 1;
    return i < FParent->ChildCount() ? FParent->Children(i) : nullptr;
}

TZNTreeNode *TZNTreeNode::PrevSibling() const
{
    if (!FParent)
        return nullptr;
    const int i = Index() - 1;
    return i >= 0 ? FParent->Children(i) : nullptr;
}

// Walks in pre-order: the first child, else the next sibling of the node or of its nearest
// ancestor that has one. For a line A with children A1 and A2, followed by B, the order is A, A1,
// A2, B. The root has no sibling, so the climb ends there with null.
TZNTreeNode *TZNTreeNode::Next() const
{
    if (!FChildren.empty())
        return FChildren.front();
    for (const TZNTreeNode *node = this; node; node = node->FParent)
        if (TZNTreeNode *next = node->NextSibling())
            return next;
    return nullptr;
}

// The reverse of Next: the deepest last descendant of the previous sibling, else the parent. In
// the example there, B leads to A2 and A1 to A. The root is not returned, so a walk back from the
// first line ends with null.
TZNTreeNode *TZNTreeNode::Prev() const
{
    if (TZNTreeNode *prev = PrevSibling()) {
        while (prev->LastChild())
            prev = prev->LastChild();
        return prev;
    }
    return FParent && FParent->FParent ? FParent : nullptr;
}

// Climbs to the ancestor directly below the root, which may be the node itself.
TZNTreeNode *TZNTreeNode::RootChild() const
{
    Assert(FParent != nullptr, QStringLiteral("RootChild auf RootNode!"));
    const TZNTreeNode *node = this;
    while (node->FParent->FParent)
        node = node->FParent;
    return const_cast<TZNTreeNode *>(node);
}

// Only unlinks: the node lives on without a parent, to be freed or inserted elsewhere by the
// caller. A node that is not in the list is left as it is.
void TZNTreeNode::RemoveChild(TZNTreeNode *node)
{
    const auto it = std::find(FChildren.begin(), FChildren.end(), node);
    if (it == FChildren.end())
        return;
    FChildren.erase(it);
    node->FParent = nullptr;
}

// A node held by another parent is unlinked there first, so that it does not stand in two lists
// and get freed twice. An index equal to ChildCount() appends.
void TZNTreeNode::InsertAt(int index, TZNTreeNode *node)
{
    if (node->FParent)
        node->FParent->RemoveChild(node);
    FChildren.insert(FChildren.begin() + index, node);
    node->FParent = this;
    node->FLevel = FLevel + 1;
}

void TZNTreeNode::AddChild(TZNTreeNode *node) { InsertAt(ChildCount(), node); }

void TZNTreeNode::InsertAfter(TZNTreeNode *node)
{
    Assert(FParent != nullptr, QStringLiteral("InsertAfter in Rootnode nicht möglich!"));
    FParent->InsertAt(Index() + 1, node);
}

void TZNTreeNode::InsertBefore(TZNTreeNode *node)
{
    Assert(FParent != nullptr, QStringLiteral("InsertAfter in Rootnode nicht möglich!"));
    FParent->InsertAt(Index(), node);
}

void TZNTreeNode::ClearChilds()
{
    // Each child takes itself out of FChildren in its destructor, which is what ends this loop.
    while (!FChildren.empty())
        delete FChildren.front();
}

// ---- position node -------------------------------------------------------------------------------

TAPNode::~TAPNode()
{
    // Has to happen here, while the object is still a TAPNode. The base destructor then frees the
    // children, which are unbound by now and so announce no rows.
    NotifyRemoving();
}

// A bound node leaves the grid before it leaves its parent's list.
void TAPNode::NotifyRemoving()
{
    TAPNode *parent = APParent();
    if (Tree && VNode && parent) {
        // The row is asked for before RemoveChild: without a parent Index() would give 0.
        Tree->NodeRemoving(parent, Index());
        parent->RemoveChild(this);
        Tree->NodeRemoved();
    }
    // Covers the descendants as well, so the grid drops its pointers to them before they are
    // freed.
    UnboundVTNode();
}

// The common path of the inserting methods: place puts the node into a list, the grid is told,
// then Init fills it. Init comes last because GetNewPosition derives POS from the neighbours in
// the tree.
TAPNode *TAPNode::MakeNode(TAPRootNode *root, bool asNew, const std::function<void(TAPNode *)> &place)
{
    BeginUpdate();
    auto *node = new TAPNode;
    node->Tree = root->Tree;
    place(node);
    TAPNode *parent = node->APParent();
    if (Tree && parent->VNode) {
        // Announced only now that the row is known; the list already holds it.
        const int row = node->Index();
        // Taking the node out and putting it back lets NodeInserting run while the list still has
        // its old length, as Qt's beginInsertRows requires.
        parent->RemoveChild(node);
        Tree->NodeInserting(parent, row);
        parent->InsertAt(row, node);
        node->VNode = true;
        Tree->NodeInserted();
    }
    node->Init(root, asNew);
    EndUpdate();
    return node;
}

TAPNode *TAPNode::AddAPChild(TAPRootNode *root, bool asNew)
{
    return MakeNode(root, asNew, [this](TAPNode *node) { AddChild(node); });
}

TAPNode *TAPNode::InsertAPAfter(TAPRootNode *root, bool asNew)
{
    Assert(ParentNode() != nullptr, QStringLiteral("InsertAfter in Rootnode nicht möglich!"));
    return MakeNode(root, asNew, [this](TAPNode *node) { InsertAfter(node); });
}

TAPNode *TAPNode::InsertAPBefore(TAPRootNode *root, bool asNew)
{
    Assert(ParentNode() != nullptr, QStringLiteral("InsertAfter in Rootnode nicht möglich!"));
    return MakeNode(root, asNew, [this](TAPNode *node) { InsertBefore(node); });
}

// Goes behind the whole top-level line that contains this node, so a line asked for from a child
// does not land among the children.
TAPNode *TAPNode::InsertAPRootAfter(TAPRootNode *root, bool asNew)
{
    return APRootChild()->InsertAPAfter(root, asNew);
}

TAPNode *TAPNode::InsertAPRootBefore(TAPRootNode *root, bool asNew)
{
    return APRootChild()->InsertAPBefore(root, asNew);
}

void TAPNode::Init(TAPRootNode *root, bool asNew)
{
    RootNode = root;
    New = asNew;
    // A loaded node takes its key, document and period from its row (LoadNode).
    if (root->Bst && asNew) {
        // The key is drawn now, before SaveToDB inserts a row for it. The row object's own
        // generator goes before the default one.
        TSQLGenerator *generator = root->Atrpos && root->Atrpos->Generator() ? root->Atrpos->Generator()
                                                                              : DefaultLfdnrGenerator();
        LFDNR = generator->GetID();
        AUFTRAGLFDNR = root->Bst->Get_LFDNR();
        WOCHE = root->Bst->Get_WOCHE();
        MONAT = root->Bst->Get_MONAT();
        JAHR = root->Bst->Get_JAHR();
        QUARTAL = root->Bst->Get_QUARTAL();
    }
    if (asNew)
        GetNewPosition();
    Changed = true;
}

namespace {

// With their lengths: every loaded line's kind is compared with them.
constexpr QLatin1String kKindNames[] = {QLatin1String("Pos"), QLatin1String("ZS"),   QLatin1String("ZSB"),
                                        QLatin1String("AP"),  QLatin1String("Text"), QLatin1String("Bem")};

} // namespace

// The order of kKindNames must match the values of TAPNodeKind: here the kind is the index, and
// KindFromArt casts the index back to a kind.
QString APKindArt(TAPNodeKind kind) { return kKindNames[int(kind)]; }

namespace {

// An unknown text returns false and leaves kind unset, so it may be read only after true. LoadNode
// then keeps the node's present NodeKind.
bool KindFromArt(const QString &art, TAPNodeKind &kind)
{
    for (int i = 1; i < 6; ++i)
        if (art == kKindNames[i]) {
            kind = TAPNodeKind(i);
            return true;
        }
    if (art == QLatin1String("Pos")) {
        kind = TAPNodeKind::Pos;
        return true;
    }
    return false;
}

// Empty for no store, for an unknown one and while the globals do not exist.
QString LagerNameOf(qint64 lager)
{
    if (lager == 0 || !BTGlobalsExist())
        return {};
    const TBTGLagerItem *item = BTGLager().FindLfdnr(lager);
    return item ? item->LAGER : QString();
}

} // namespace

// Copies the current row of p and clears the flags, so that reading a line does not mark it for
// SaveToDB. f must have been made from the same positions object.
void TAPNode::LoadNode(const TCustomQAtrpos &p, const TAtrposFelder &f)
{
    const TTableRow row(p);
    PosChanged = Changed = New = false;
    LFDNR = row.Integer(f.LFDNR);
    TAPNodeKind kind;
    if (KindFromArt(row.Text(f.ART), kind))
        NodeKind = kind;
    AUFTRAGLFDNR = row.Integer(f.AUFTRAGLFDNR);
    POS = row.Integer(f.POS);
    POSDRUCK = row.Integer(f.POSDRUCK);
    WOCHE = row.Integer(f.WOCHE);
    MONAT = row.Integer(f.MONAT);
    JAHR = row.Integer(f.JAHR);
    QUARTAL = row.Integer(f.QUARTAL);
    ARTIKELLFDNR = row.Integer(f.ARTIKELLFDNR);
    ARTIKELNR = row.Text(f.ARTIKELNR);
    EAN = row.Text(f.EAN);
    BEZEICHNUNG = row.Text(f.BEZEICHNUNG);
    TEXT = row.Text(f.TEXT);
    LIEFERANTARTIKELNR = row.Text(f.LIEFERANTARTIKELNR);
    MENGENEINHEIT = row.Text(f.MENGENEINHEIT);
    PREISEINHEIT = row.Bcd(f.PREISEINHEIT);
    POSITIONBUCHEN = row.JN(f.POSITIONBUCHEN);
    POSITIONANZEIGEN = row.JN(f.POSITIONANZEIGEN);
    PREISANZEIGEN = row.JN(f.PREISANZEIGEN);
    LAGERLFDNR = row.Integer(f.LAGERLFDNR);
    // Not a column of the row: the name is looked up once here, for the grid and for sorting by
    // store.
    LagerName = LagerNameOf(LAGERLFDNR);
    SERIENNRAKTIV = row.JN(f.SERIENNRAKTIV);
    SERIENNRANZ = row.Integer(f.SERIENNRANZ);
    HAUPTARTATRPOSLFDNR = row.Integer(f.HAUPTARTATRPOSLFDNR);
    MENGE = row.Bcd(f.MENGE);
    STUECKLISTEMENGE = row.Bcd(f.STUECKLISTEMENGE);
    EPREIS = row.Bcd(f.EPREIS);
    GPREIS = row.Bcd(f.GPREIS);
    GPREISNETTO = row.Bcd(f.GPREISNETTO);
    STEUERSATZ = row.Text(f.STEUERSATZ);
    RABATT = row.Bcd(f.RABATT);
    RABATTGRUPPE = row.Text(f.RABATTGRUPPE);
    PROVISION = row.Bcd(f.PROVISION);
    PROVISIONSBETRAG = row.Bcd(f.PROVISIONSBETRAG);
    EKPREIS = row.Bcd(f.EKPREIS);
    ERTRAG = row.Bcd(f.ERTRAG);
    GEWICHTPROSTUECK = row.Bcd(f.GEWICHTPROSTUECK);
    ARTGEBUCHT = row.JN(f.ARTGEBUCHT);
    ARTRESERVIERT = row.JN(f.ARTRESERVIERT);
    ERTRAGSKTO = row.Text(f.ERTRAGSKTO);
    SKONTIERBAR = row.JN(f.SKONTIERBAR);
}

// Fills the row object's current record, which the caller has put into insert or edit and posts
// afterwards. A new column needs its place here, in LoadNode and in TAtrposFelder.
void TAPNode::SaveNode()
{
    TCustomQAtrpos &p = *RootNode->Atrpos;
    p.Set_LFDNR(int(LFDNR));
    p.Set_ART(APKindArt(NodeKind));
    p.Set_POS(POS);
    p.Set_AUFTRAGLFDNR(int(AUFTRAGLFDNR));
    p.Set_POSDRUCK(POSDRUCK);
    p.Set_WOCHE(WOCHE);
    p.Set_MONAT(MONAT);
    p.Set_JAHR(JAHR);
    p.Set_QUARTAL(QUARTAL);
    p.Set_ARTIKELLFDNR(int(ARTIKELLFDNR));
    p.Set_ARTIKELNR(ARTIKELNR);
    p.Set_EAN(EAN);
    p.Set_BEZEICHNUNG(BEZEICHNUNG);
    p.Set_TEXT(TEXT);
    p.Set_LIEFERANTARTIKELNR(LIEFERANTARTIKELNR);
    p.Set_MENGENEINHEIT(MENGENEINHEIT);
    p.Set_BCD_PREISEINHEIT(PREISEINHEIT);
    p.Set_POSITIONBUCHEN(POSITIONBUCHEN);
    p.Set_POSITIONANZEIGEN(POSITIONANZEIGEN);
    p.Set_PREISANZEIGEN(PREISANZEIGEN);
    p.Set_LAGERLFDNR(int(LAGERLFDNR));
    p.Set_SERIENNRAKTIV(SERIENNRAKTIV);
    p.Set_SERIENNRANZ(SERIENNRANZ);
    p.Set_HAUPTARTATRPOSLFDNR(int(HAUPTARTATRPOSLFDNR));
    p.Set_BCD_MENGE(MENGE);
    p.Set_BCD_STUECKLISTEMENGE(STUECKLISTEMENGE);
    p.Set_BCD_EPREIS(EPREIS);
    p.Set_BCD_GPREIS(GPREIS);
    p.Set_BCD_GPREISNETTO(GPREISNETTO);
    p.Set_STEUERSATZ(STEUERSATZ);
    p.Set_BCD_RABATT(RABATT);
    p.Set_RABATTGRUPPE(RABATTGRUPPE);
    p.Set_BCD_PROVISION(PROVISION);
    p.Set_BCD_PROVISIONSBETRAG(PROVISIONSBETRAG);
    p.Set_BCD_EKPREIS(EKPREIS);
    p.Set_BCD_ERTRAG(ERTRAG);
    p.Set_BCD_GEWICHTPROSTUECK(GEWICHTPROSTUECK);
    p.Set_ARTGEBUCHT(ARTGEBUCHT);
    p.Set_ARTRESERVIERT(ARTRESERVIERT);
    p.Set_ERTRAGSKTO(ERTRAGSKTO);
    p.Set_SKONTIERBAR(SKONTIERBAR);
    PosChanged = Changed = New = false;
}

// Empties the article's data but leaves LFDNR, POS, NodeKind and New alone, so the line keeps its
// key and its place.
void TAPNode::ClearPos()
{
    ARTIKELLFDNR = LAGERLFDNR = HAUPTARTATRPOSLFDNR = 0;
    SERIENNRANZ = 0;
    ARTIKELNR.clear();
    EAN.clear();
    BEZEICHNUNG.clear();
    TEXT.clear();
    MENGENEINHEIT.clear();
    LagerName.clear();
    STEUERSATZ.clear();
    RABATTGRUPPE.clear();
    ERTRAGSKTO.clear();
    PREISEINHEIT = MENGE = EPREIS = GPREIS = GPREISNETTO = RABATT = PROVISION = PROVISIONSBETRAG = EKPREIS = ERTRAG =
        GEWICHTPROSTUECK = TBcd();
    SERIENNRAKTIV = ARTGEBUCHT = false;
    POSITIONBUCHEN = POSITIONANZEIGEN = PREISANZEIGEN = SKONTIERBAR = true;
    Changed = true;
}

void TAPNode::GetNewPosition()
{
    const TAPNode *prev = PrevAP();
    const TAPNode *next = NextAP();
    const int p = prev ? prev->POS : 1;
    if (!next) {
        POS = p + 100;
    } else if (next->POS - 1 > p) {
        POS = (p + next->POS) / 2;
    } else {
        // 0 differs from every number Renumber gives out, so this node is sure to be set and
        // flagged there; nothing is left to do after it.
        POS = 0;
        RootNode->Renumber();
        return;
    }
    PosChanged = true;
}

// Decides whether a line counts in the totals; SummenCalc passes false, which leaves alternative
// positions out. Subtotal lines must not count, or their amounts would be added a second time.
bool TAPNode::HatPreise(bool withAlternatives) const
{
    return PREISANZEIGEN && POSITIONANZEIGEN && !isZwischensumme() && !isZwischensummeblock()
           && (!isAlternativPosition() || withAlternatives);
}

// A line that fails isPosition() is never empty, even without content. SaveToDB skips new lines
// for which this is true, so the test decides what reaches the table.
bool TAPNode::IsEmpty() const
{
    return isPosition() && ARTIKELLFDNR == 0 && ARTIKELNR.isEmpty() && EAN.isEmpty() && BEZEICHNUNG.isEmpty()
           && TEXT.isEmpty() && MENGE.IsZero();
}

// Looks through all levels below the node. No children count as empty too, and the node itself is
// not tested.
bool TAPNode::ChildsEmpty() const
{
    for (int i = 0; i < ChildCount(); ++i)
        if (!APChild(i)->IsEmpty() || !APChild(i)->ChildsEmpty())
            return false;
    return true;
}

// Rounds for display only; the fields keep their values. A subtotal line shows nothing but its
// amount in column 11, a text line only columns 1, 3 and 5.
QString TAPNode::GetText(int column) const
{
    if (isZwischensumme() || isZwischensummeblock())
        return column == 11 ? MyPrintGPreis(MyRoundGPreis(GPREIS)) : QString();
    if (isTextPosition() && column != 1 && column != 3 && column != 5)
        return {};
    switch (column) {
    case 1: return QString::number(POS);
    // A number of digits is stored right-aligned to the column's width; the
    // cell shows it as it was typed.
    case 3: return ARTIKELNR.trimmed();
    case 4: return EAN;
    case 5: return BEZEICHNUNG;
    case 6: return LagerName;
    case 7: return MENGENEINHEIT;
    case 8: return MyPrintMenge(MyRoundMenge(MENGE));
    case 9: return SERIENNRAKTIV ? QString::number(SERIENNRANZ) : QStringLiteral("-");
    case 10: return MyPrintPreis(MyRoundPreis(EPREIS));
    case 11: return MyPrintGPreis(MyRoundGPreis(GPREIS));
    case 12: return MyPrint(RABATT.Round(2), 2, 0);
    case 13: return STEUERSATZ;
    default: return {};
    }
}

void TAPNode::BeginUpdate() {}
void TAPNode::EndUpdate() {}

// Focus, selection and open state exist for bound nodes only: on others the setters do nothing and
// Selected() is false.
void TAPNode::SetFocus()
{
    if (Tree && VNode)
        Tree->SetFocus(this);
}

bool TAPNode::Selected() const { return Tree && VNode && Tree->IsSelected(this); }

void TAPNode::SetSelected(bool selected)
{
    if (Tree && VNode)
        Tree->SetSelected(this, selected);
}

void TAPNode::SetExpanded(bool expanded)
{
    if (Tree && VNode)
        Tree->SetExpanded(this, expanded);
}

// Binds the subtree without announcing rows, so it has to run inside a reset, as in RebuildVTree.
void TAPNode::BuildVTNode()
{
    VNode = Tree != nullptr;
    for (int i = 0; i < ChildCount(); ++i) {
        APChild(i)->Tree = Tree;
        APChild(i)->BuildVTNode();
    }
}

// Makes the grid forget open state, selection and focus of the whole subtree. Tree stays set; once
// the root's VNode is false, the item model reports no rows.
void TAPNode::UnboundVTNode()
{
    if (Tree)
        Tree->NodeForgotten(this);
    VNode = false;
    for (int i = 0; i < ChildCount(); ++i)
        APChild(i)->UnboundVTNode();
}

TCustomAtrBst &TAPNode::Beleg() const
{
    Assert(RootNode && RootNode->Bst, QStringLiteral("Auftragsposition ohne Auftrag"));
    return *RootNode->Bst;
}

bool TAPNode::Inkl() const
{
    // LoadFromDB keeps the answer here while it runs, so that the document is not asked again for
    // every line. It is cleared afterwards, so a later change of STEUERINKL takes effect.
    if (RootNode && RootNode->FInklBeimLaden)
        return *RootNode->FInklBeimLaden;
    return Beleg().Get_STEUERINKL() == QLatin1String("J");
}

QDateTime TAPNode::Datum() const
{
    // Without a valid document date the net price is worked out with today's date.
    const QDateTime datum = Beleg().Get_DATUM();
    return datum.isValid() ? datum : ModelToday();
}

TBcd TAPNode::NetOf(const TBcd &value) const { return Netto(value, STEUERSATZ, Datum()); }

// ---- re-posting ----------------------------------------------------------------------------------

bool TAPNode::HatBuchung() const
{
    // One of the three is enough: the document is booked, ApoGebucht() holds for the line, or the
    // line is reserved.
    return RootNode && RootNode->Bst && (Beleg().Get_GEBUCHT() || ApoGebucht() || ARTRESERVIERT);
}

// While EditLaeuft is set, the line is only put on NeuZuBuchen, once however often this is called,
// and the arguments are not kept there. Otherwise it is posted at once.
void TAPNode::NeuBuchen(bool reverse, TCustomQArtikel *artikel, const TBcd &quantity)
{
    if (!HatBuchung())
        return;
    if (RootNode->EditLaeuft) {
        auto &liste = RootNode->NeuZuBuchen;
        if (std::find(liste.begin(), liste.end(), this) == liste.end())
            liste.push_back(this);
        return;
    }
    NeuBuchenJetzt(reverse, artikel, quantity);
}

// Posts quantity for the line's article, or takes it back with reverse. For a sale of 3 the stock
// call gets -3, with reverse +3; for a purchase the signs are the other way round.
void TAPNode::NeuBuchenJetzt(bool reverse, TCustomQArtikel *artikel, const TBcd &quantity)
{
    if (!HatBuchung())
        return;
    if (New) {
        // The row has to exist before postings name its key. Saving clears Changed, so it is set
        // again and the next save writes the line once more.
        RootNode->SaveToDB();
        Changed = true;
    }
    const TBcd q = reverse ? -quantity : quantity;
    TCustomAtrBst &beleg = Beleg();
    TZNObjHandle<TQArtikel> eigenes;
    if (!artikel) {
        eigenes = TQArtikel::GetObjHandle();
        artikel = eigenes.get();
    }
    try {
        // The lock comes before OpenLfdnr, so the article is read under it. A lock conflict is
        // turned into ELagerSperre, which names the article; other errors pass through unchanged.
        artikel->QLock(ARTIKELLFDNR);
    } catch (const std::exception &e) {
        if (!IsLockException(e))
            throw;
        throw ELagerSperre(LagerSperreText(ARTIKELNR, BEZEICHNUNG), ARTIKELLFDNR);
    }
    if (!artikel->OpenLfdnr(ARTIKELLFDNR))
        return;
    // The postings get the net unit price; ArtUpdateBestand is given the line's own EPREIS as
    // well.
    TBcd preis = EPREIS;
    if (Inkl())
        preis = MyRoundPreis(Netto(EPREIS, STEUERSATZ, Datum()));
    // The three postings do not depend on each other: turnover needs a booked sale, stock needs
    // ApoGebucht(), and a reserved line changes the reserved quantity in a sale or the ordered
    // quantity in a purchase.
    const bool verkauf = beleg.isAuftrag();
    if (verkauf && beleg.Get_GEBUCHT() && isPosition())
        ArtUpdateUmsatz(*artikel, -q, preis, RABATT, PREISEINHEIT);
    // A line still New at this point was skipped by SaveToDB as empty and has no row, so 0 is
    // passed instead of its key.
    if (ApoGebucht())
        ArtUpdateBestand(beleg, *artikel, verkauf ? -q : q, preis, EPREIS, RABATT, PREISEINHEIT, New ? 0 : LFDNR,
                         LAGERLFDNR);
    if (ARTRESERVIERT) {
        if (verkauf)
            ArtUpdateReserviert(beleg, *artikel, q, PREISEINHEIT);
        else
            ArtUpdateBestellt(beleg, *artikel, q, PREISEINHEIT);
    }
}

// Releases the serial numbers tied to the line's key, on the sales or the purchase side according
// to IsAuftrag. It needs LFDNR and so has to run before the node is freed.
void TAPNode::RemoveArtsernr()
{
    if (!RootNode || LFDNR == 0 || !SERIENNRAKTIV)
        return;
    TZNObjHandle<TArtsernr> sernr = TArtsernr::GetObjHandle();
    if (RootNode->IsAuftrag)
        sernr->ClearAtrpos(LFDNR);
    else
        sernr->ClearBstpos(LFDNR);
    SERIENNRANZ = 0;
}

// ---- root ----------------------------------------------------------------------------------------

TAPRootNode::TAPRootNode() { RootNode = this; }

TAPRootNode::~TAPRootNode()
{
    // The children are freed here and not left to the base destructor, so that the grid gets one
    // reset instead of a removal for each line.
    if (Tree)
        Tree->BeginReset();
    ClearChilds();
    if (Tree)
        Tree->EndReset();
}

// IsAuftrag must be set before the call: it picks the setting names, and options that belong to
// one side only come out false on the other.
void TAPRootNode::LoadSetupData()
{
    TBTSetup &sys = SysSetup();
    TBTSetup &user = UserSetup();
    const QString seite = IsAuftrag ? QStringLiteral("Atr") : QStringLiteral("Bst");
    ArtTextbutton = user.ReadInteger(QStringLiteral("ArtTextbutton"));
    RoundRappen = sys.ReadBool(QStringLiteral("RoundRappen"));
    ArtVKNeuberechnen = sys.ReadBool(QStringLiteral("ArtVKNeuberechnen"));
    ArtBestDivPreiseinheit = sys.ReadBool(QStringLiteral("ArtBestDivPreiseinheit"));
    ArtikelpreiseAbfrage = user.ReadBool(seite + QStringLiteral("ArtikelpreiseAbfrage"));
    PreisgruppeFirst = IsAuftrag && user.ReadBool(QStringLiteral("AtrPreisgruppeFirst"));
    PreisAbfrage = user.ReadBool(IsAuftrag ? QStringLiteral("AtrVKPreisAbfrage") : QStringLiteral("BstEKPreisAbfrage"));
    ToArtikelstamm =
        user.ReadBool(IsAuftrag ? QStringLiteral("AtrVKToArtikelstamm") : QStringLiteral("BstEKToArtikelstamm"));
    ToArtikelpreise =
        user.ReadBool(IsAuftrag ? QStringLiteral("AtrVKToArtikelpreise") : QStringLiteral("BstEKToArtikelpreise"));
    ArtDefStSatz = user.ReadString(seite + QStringLiteral("ArtDefStSatz"));
    ArtLfrHinweis = !IsAuftrag && user.ReadBool(QStringLiteral("BstArtLfrHinweis"));
    ArtLfrUebernehmen = !IsAuftrag && user.ReadBool(QStringLiteral("BstArtLfrUebernehmen"));
}

// Replaces the whole tree by the rows of Atrpos. Without a document it stays empty; without
// positions it gets one new line. Main lines must come before their children in the rows, because
// a parent is searched among the nodes loaded so far.
void TAPRootNode::LoadFromDB()
{
    if (Tree)
        Tree->BeginReset();
    // Runs on the early returns as well: first the grid's reset is closed, then the subtotal lines
    // get their values.
    const auto ende = qScopeGuard([this] {
        if (Tree)
            Tree->EndReset();
        SummenCalc(false);
    });
    ClearChilds();
    // Set before the first line is added, since MakeNode binds a node only below a bound parent.
    VNode = Tree != nullptr;
    if (!Bst || !Bst->ExistsDS())
        return;
    if (!Atrpos->Get_Active() || !Atrpos->ExistsDS()) {
        AddAPChild(this, true);
        return;
    }
    if (Bst->State() == TDataSetState::dsInsert)
        return;
    FInklBeimLaden = Inkl();
    const auto geladen = qScopeGuard([this] { FInklBeimLaden.reset(); });
    const TAtrposFelder felder(*Atrpos);
    for (Atrpos->First(); !Atrpos->Eof(); Atrpos->Next()) {
        const qint64 haupt = TTableRow(*Atrpos).Integer(felder.HAUPTARTATRPOSLFDNR);
        TAPNode *node = nullptr;
        if (haupt == 0) {
            node = AddAPChild(this, false);
        } else if (TAPNode *parent = APTSearch(haupt)) {
            node = parent->AddAPChild(this, false);
        } else {
            node = AddAPChild(this, false);
            ReparentBroken(node, haupt);
        }
        // Comes after ReparentBroken, so that a corrected row is read with the key of its new main
        // line.
        node->LoadNode(*Atrpos, felder);
        node->InternalCalc();
        // Each child sets its parent's open state, so the last one loaded decides: after shown,
        // shown, hidden the parent is closed.
        if (node->Level() > 1)
            node->APParent()->SetExpanded(node->POSITIONANZEIGEN);
    }
}

// A child whose main line is missing goes below the nearest line loaded
// before it with the missing line's article, and its row is corrected.
void TAPRootNode::ReparentBroken(TAPNode *node, qint64 hauptLfdnr)
{
    WriteDiagnosis(QStringLiteral("Systemfehler"), QStringLiteral("Auftragsposition: Child falsch"));
    TZNObjHandle<TQAtrpos> haupt = TQAtrpos::GetObjHandle();
    // If the missing line cannot be opened, or no earlier line has its article, the node stays at
    // the top level.
    if (!haupt->OpenLfdnr(hauptLfdnr))
        return;
    const qint64 artikel = haupt->Get_ARTIKELLFDNR();
    // The node itself is the last top-level line: the search starts before it.
    for (TAPNode *candidate = node->PrevAP(); candidate; candidate = candidate->PrevAP()) {
        if (candidate->ARTIKELLFDNR != artikel)
            continue;
        const bool auto_ = Atrpos->AutoTransaction;
        // The correction is written at once and not left to SaveToDB; the object's own setting is
        // put back afterwards.
        Atrpos->AutoTransaction = true;
        Atrpos->Edit();
        Atrpos->Set_HAUPTARTATRPOSLFDNR(int(candidate->LFDNR));
        Atrpos->Post();
        Atrpos->AutoTransaction = auto_;
        // Moved without telling the grid, which is possible because LoadFromDB holds a reset open.
        candidate->AddChild(node);
        return;
    }
}

// Writes in tree order, so a main line goes before its children. New lines are inserted, flagged
// ones updated, and new empty ones are left out and stay New.
void TAPRootNode::SaveToDB()
{
    if (!Atrpos->Get_Active())
        Atrpos->OpenEmpty();
    // The whole tree is one unit of work: a failing line leaves no half-saved document.
    TObjectTransaction transaktion(*Atrpos);
    for (TAPNode *node = FirstAPChild(); node; node = node->NextAP()) {
        if (node->New) {
            if (node->IsEmpty())
                continue;
            Atrpos->Insert();
            node->SaveNode();
            Atrpos->Post();
        } else if (node->Changed || node->PosChanged) {
            // Only the node's own row: a row gone from the object (deleted by
            // another user) is an error, never a reason to write another one.
            if ((!Atrpos->ExistsDS() || Atrpos->Get_LFDNR() != node->LFDNR) && !Atrpos->FindLfdnr(node->LFDNR))
                throw EDSChangedException(
                    QStringLiteral("Die Änderung der Tabelle ATRPOS wurde nicht gespeichert: Der Datensatz %1 ist "
                                   "nicht mehr vorhanden.")
                        .arg(node->LFDNR));
            Atrpos->Edit();
            node->SaveNode();
            Atrpos->Post();
        }
    }
    transaktion.Commit();
}

// Numbers all levels in one series with steps of 100, which leaves GetNewPosition room in between.
// Only changed numbers are flagged: 100, 150, 200 becomes 100, 200, 300, and two lines need
// saving.
void TAPRootNode::Renumber()
{
    int pos = 0;
    for (TAPNode *node = FirstAPChild(); node; node = node->NextAP()) {
        pos += 100;
        if (node->POS != pos) {
            node->POS = pos;
            node->PosChanged = true;
        }
    }
}

// Goes through APTDelete and not ClearChilds, so that the children's rows, serial numbers and
// postings are dealt with too. Each call frees the first child, which ends the loop.
void TAPRootNode::APTDeleteChilds(TAPNode *node)
{
    while (node->ChildCount() > 0)
        APTDelete(node->FirstAPChild());
}

// The order matters: children first, then what needs the line's key and article, then the row, and
// last the node. The pointer is invalid afterwards, and siblings behind it move up by one.
void TAPRootNode::APTDelete(TAPNode *node)
{
    APTDeleteChilds(node);
    node->RemoveArtsernr();
    if ((node->ARTRESERVIERT || node->ApoGebucht()) && node->ARTIKELLFDNR != 0 && !node->MENGE.IsZero())
        node->NeuBuchen(true, nullptr, node->MENGE);
    // Tested after the reverse posting, because that may have saved a new line, which then has a
    // row to delete.
    if (!node->New && Atrpos->Get_Active()
        && ((Atrpos->ExistsDS() && Atrpos->Get_LFDNR() == node->LFDNR) || Atrpos->FindLfdnr(node->LFDNR)))
        Atrpos->Delete();
    delete node;
}

// Searches all levels one by one; null if no line has the key.
TAPNode *TAPRootNode::APTSearch(qint64 key) const
{
    for (TAPNode *node = FirstAPChild(); node; node = node->NextAP())
        if (node->LFDNR == key)
            return node;
    return nullptr;
}

// The focus goes first; without one it is the first selected line in tree order.
TAPNode *TAPRootNode::FocusedNode() const
{
    if (!Tree)
        return nullptr;
    if (TAPNode *focused = Tree->Focused())
        return focused;
    for (TAPNode *node = FirstAPChild(); node; node = node->NextAP())
        if (Tree->IsSelected(node))
            return node;
    return nullptr;
}

// Unbinding drops open state, selection and focus of every node, so they have to be set again
// after a rebuild. The views see a single reset.
void TAPRootNode::RebuildVTree()
{
    if (!Tree)
        return;
    Tree->BeginReset();
    UnboundVTNode();
    BuildVTNode();
    Tree->EndReset();
}

// The nodes live on with their data but announce no rows until RebuildVTree binds them again.
void TAPRootNode::UnboundVTree()
{
    if (!Tree)
        return;
    Tree->BeginReset();
    UnboundVTNode();
    Tree->EndReset();
}
