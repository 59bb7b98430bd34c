#pragma once
// The positions tree: one open document's ATRPOS rows in memory while it is
// edited. Top-level nodes are the document's lines in POS order; the
// components of a part-list article hang below their main line. The root
// (TAPRootNode) holds the document object (Bst), the positions object
// (Atrpos), the side and the settings of article takeover; it loads and
// saves the rows, numbers the lines, deletes lines with their postings and
// computes the document totals.
//
//   TAPRootNode root;
//   root.Bst = auftrag.get();  root.Atrpos = positionen.get();  root.IsAuftrag = true;
//   root.Tree = &model;              // optional: a grid (atrposmodel.h) shows the nodes
//   root.LoadSetupData();
//   root.LoadFromDB();               // also computes the totals without writing them
//   TAPNode *zeile = root.AddAPChild(&root, true);
//   zeile->WriteArtikel(artikel.get(), false, abgelehnt, false);
//   zeile->MengeChangeValue(Bcd("3"));
//   root.SummenCalc(true);           // after every edit: the totals into the document row
//   root.SaveToDB();
//
// Line kinds by ART: "Pos" (also NULL and any unknown value), "ZS" subtotal
// from the start, "ZSB" block subtotal, "AP" alternative (never counted),
// "Text", "Bem". Flags: New (no row yet), Changed, PosChanged; a new line
// that is still empty at saving is neither written nor freed.
//
// Edits of a line on a posted or reserved document re-post it (NeuBuchen)
// around the change. Such an edit is one transaction on the document's
// connection with the line's row written in it, so stock and positions
// never disagree: a lock held by another user rolls the whole edit back,
// restores the line and raises ELagerSperre with its German message.
//
// Questions go through the message box, the three position dialogs through
// PostingServices() (a dialog that is not installed counts as No/Cancel).
// Main thread only. Everything is exact decimal arithmetic.

#include "base/bcd.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class TAPNode;
class TAPRootNode;
struct TAtrposFelder;
class TCustomAtrBst;
class TCustomQAtrpos;
class TCustomQArtikel;
class TCustomArtstlst;
struct TAPArtikelgruppe;

// What a grid showing the tree is told. The adapter of atrposmodel.h
// implements it; without a grid the tree works alone.
class IAtrposTreeView {
public:
    virtual ~IAtrposTreeView() = default;
    // Painting suspended while many nodes change (nested); the grid shows
    // the whole tree anew at the outermost end.
    virtual void BeginReset() = 0;
    virtual void EndReset() = 0;
    // A node enters or leaves the parent's list at the row.
    virtual void NodeInserting(TAPNode *parent, int row) = 0;
    virtual void NodeInserted() = 0;
    virtual void NodeRemoving(TAPNode *parent, int row) = 0;
    virtual void NodeRemoved() = 0;
    virtual void NodeForgotten(TAPNode *node) = 0;
    virtual void SetExpanded(TAPNode *node, bool expanded) = 0;
    virtual void SetSelected(TAPNode *node, bool selected) = 0;
    virtual bool IsSelected(const TAPNode *node) const = 0;
    virtual void SetFocus(TAPNode *node) = 0;
    virtual TAPNode *Focused() const = 0;
};

enum class TAPNodeKind { Pos, ZS, ZSB, AP, Text, Bem };
// The kind as ATRPOS.ART stores it: "Pos", "ZS", "ZSB", "AP", "Text", "Bem".
QString APKindArt(TAPNodeKind kind);

// The generic ordered tree: a node owns its children.
class TZNTreeNode {
public:
    TZNTreeNode() = default;
    // Takes the node out of its parent's list, then frees its children, first child first.
    virtual ~TZNTreeNode();
    TZNTreeNode(const TZNTreeNode &) = delete;
    TZNTreeNode &operator=(const TZNTreeNode &) = delete;

    TZNTreeNode *ParentNode() const { return FParent; }
    // Another parent: removed from the old one, appended to the new one.
    void SetParentNode(TZNTreeNode *parent);
    int Level() const { return FLevel; }
    int ChildCount() const { return int(FChildren.size()); }
    TZNTreeNode *Children(int index) const { return FChildren.at(size_t(index)); }
    int Index() const;
    TZNTreeNode *FirstChild() const { return FChildren.empty() ? nullptr : FChildren.front(); }
    TZNTreeNode *LastChild() const { return FChildren.empty() ? nullptr : FChildren.back(); }
    TZNTreeNode *NextSibling() const;
    TZNTreeNode *PrevSibling() const;
    // Pre-order successor and predecessor over the whole tree (the root excluded).
    TZNTreeNode *Next() const;
    TZNTreeNode *Prev() const;
    // The ancestor directly below the root; EAssertionFailed on the root.
    TZNTreeNode *RootChild() const;
    // Every node below this one in the order of Next(), without asking each
    // node for its place. The visit must not add or remove nodes.
    template <class TVisit>
    void ForEachDescendant(TVisit &&visit) const
    {
        for (TZNTreeNode *child : FChildren) {
            visit(child);
            child->ForEachDescendant(visit);
        }
    }

    virtual void RemoveChild(TZNTreeNode *node);
    virtual void AddChild(TZNTreeNode *node);
    // Beside this node in its parent's list; EAssertionFailed on the root.
    virtual void InsertAfter(TZNTreeNode *node);
    virtual void InsertBefore(TZNTreeNode *node);
    virtual void ClearChilds();

protected:
    void InsertAt(int index, TZNTreeNode *node);
    std::vector<TZNTreeNode *> &ChildList() { return FChildren; }

private:
    TZNTreeNode *FParent = nullptr;
    int FLevel = 0;
    std::vector<TZNTreeNode *> FChildren;
    mutable size_t FIndexHint = 0;
};

// The values of a position node: the ATRPOS columns it carries, its flags
// and its working values. Copied whole to undo an edit that failed.
struct TAPNodeDaten {
    bool PosChanged = false, Changed = false, New = false;
    qint64 LFDNR = 0;
    TAPNodeKind NodeKind = TAPNodeKind::Pos;
    qint64 AUFTRAGLFDNR = 0;
    int POS = 0;
    int POSDRUCK = 0;
    int WOCHE = 0, MONAT = 0, JAHR = 0, QUARTAL = 0;
    qint64 ARTIKELLFDNR = 0;
    QString ARTIKELNR, EAN, BEZEICHNUNG, TEXT, LIEFERANTARTIKELNR, MENGENEINHEIT;
    TBcd PREISEINHEIT;
    bool POSITIONBUCHEN = true, POSITIONANZEIGEN = true, PREISANZEIGEN = true;
    qint64 LAGERLFDNR = 0;
    QString LagerName;
    bool SERIENNRAKTIV = false;
    int SERIENNRANZ = 0;
    qint64 HAUPTARTATRPOSLFDNR = 0;
    TBcd MENGE, STUECKLISTEMENGE, EPREIS, GPREIS, GPREISNETTO;
    QString STEUERSATZ;
    TBcd RABATT;
    QString RABATTGRUPPE;
    TBcd PROVISION, PROVISIONSBETRAG, EKPREIS, ERTRAG, GEWICHTPROSTUECK;
    bool ARTGEBUCHT = false, ARTRESERVIERT = false;
    QString ERTRAGSKTO;
    bool SKONTIERBAR = false;
    // Derived, never stored.
    TBcd clcGPreis, clcRabattbetrag, clcErtragProzent, clcERNPreis;

};

class TAPNode : public TZNTreeNode, public TAPNodeDaten {
public:
    TAPNode() = default;
    ~TAPNode() override;

    // ---- bindings and state ----------------------------------------------------------------------
    TAPRootNode *RootNode = nullptr;
    IAtrposTreeView *Tree = nullptr;
    // The grid shows this node.
    bool VNode = false;
    TAPArtikelgruppe *Artikelgruppe = nullptr;

    // ---- the tree --------------------------------------------------------------------------------
    TAPNode *AddAPChild(TAPRootNode *root, bool asNew);
    TAPNode *InsertAPAfter(TAPRootNode *root, bool asNew);
    TAPNode *InsertAPBefore(TAPRootNode *root, bool asNew);
    TAPNode *InsertAPRootAfter(TAPRootNode *root, bool asNew);
    TAPNode *InsertAPRootBefore(TAPRootNode *root, bool asNew);
    void Init(TAPRootNode *root, bool asNew);
    TAPNode *FirstAPChild() const { return static_cast<TAPNode *>(FirstChild()); }
    TAPNode *APChild(int index) const { return static_cast<TAPNode *>(Children(index)); }
    TAPNode *APParent() const { return static_cast<TAPNode *>(ParentNode()); }
    TAPNode *NextAP() const { return static_cast<TAPNode *>(Next()); }
    TAPNode *PrevAP() const { return static_cast<TAPNode *>(Prev()); }
    TAPNode *APRootChild() const { return static_cast<TAPNode *>(RootChild()); }

    // The current row of the object, through its columns found once.
    void LoadNode(const TCustomQAtrpos &positionen, const TAtrposFelder &felder);
    // Into the current row of the root's Atrpos, which is in edit or insert.
    void SaveNode();
    void ClearPos();
    void GetNewPosition();

    bool isPosition() const { return NodeKind == TAPNodeKind::Pos; }
    bool isZwischensumme() const { return NodeKind == TAPNodeKind::ZS; }
    bool isZwischensummeblock() const { return NodeKind == TAPNodeKind::ZSB; }
    bool isAlternativPosition() const { return NodeKind == TAPNodeKind::AP; }
    bool isTextPosition() const { return NodeKind == TAPNodeKind::Text; }
    bool isBemerkung() const { return NodeKind == TAPNodeKind::Bem; }
    bool HatPreise(bool withAlternatives) const;
    bool ApoGebucht() const { return ARTGEBUCHT && POSITIONBUCHEN; }
    bool IsEmpty() const;
    bool ChildsEmpty() const;
    QString GetText(int column) const;

    void BeginUpdate();
    void EndUpdate();
    void SetFocus();
    bool Selected() const;
    void SetSelected(bool selected);
    void SetExpanded(bool expanded);

    // Undoes (reverse) or makes the postings of the signed quantity of a
    // posted or reserved line; the article object is taken from the pool
    // when none is given.
    void NeuBuchen(bool reverse, TCustomQArtikel *artikel, const TBcd &quantity);
    void RemoveArtsernr();
    void Sort(int mode, const QString &headingTemplate, bool withBlockSubtotals);
    void BuildVTNode();
    void UnboundVTNode();

    // ---- calculation -----------------------------------------------------------------------------
    void GPreisCalc();
    void InternalCalc();
    void clcGPreisCalc();
    void RabattBetragCalc();
    void RabattCalc();
    void ErtragProzentCalc();
    void clcERNPreisCalc();
    void ErtragCalc();
    void ErtragCalcAbs();
    void ErtragCalcProz();
    void ProvisionsBetragCalc();
    void ProvisionCalc();
    void EKPreisChangeValue(const TBcd &value);
    void ProvisionsBetragChangeValue(const TBcd &value);
    void clcRabattbetragChangeValue(const TBcd &value);
    void ErtragChangeValue(const TBcd &value);
    void clcErtragProzentChangeValue(const TBcd &value);
    void ProvisionChangeValue(const TBcd &value);
    void RabattChangeValue(const TBcd &value);
    void PreiseinheitChangeValue(const TBcd &value);
    void GewichtChangeValue(const TBcd &value);
    void SteuersatzChangeValue(const QString &value);
    void FillSteuersatzWhenEmpty();

    // ---- article takeover and changes ------------------------------------------------------------
    // False when a refusal emptied the position.
    bool WriteArtikel(TCustomQArtikel *artikel, bool serialNumbers, bool &supplierPriceDeclined, bool silent);
    bool WriteUArtikel(TCustomArtstlst &stueckliste, bool postComponents, bool showComponents,
                       bool showComponentPrices, const TBcd &kundenProvision, const TBcd &vertreterProvision,
                       bool serialNumbers);
    void MengeChangeValue(const TBcd &quantity);
    void EPreisChangeValue(const TBcd &price);

protected:
    TAPNode *MakeNode(TAPRootNode *root, bool asNew, const std::function<void(TAPNode *)> &place);
    // The document of the root; EAssertionFailed without one.
    TCustomAtrBst &Beleg() const;
    bool Inkl() const;
    QDateTime Datum() const;
    TBcd NetOf(const TBcd &value) const;

private:
    friend class TAPRootNode;
    void NotifyRemoving();
    bool HatBuchung() const;
    // One edit of the line: its re-postings are made after the edit (and
    // after every question) in one transaction with the rows written; a
    // refused edit (false) or an error puts the whole tree back.
    void RunEdit(const std::function<bool()> &edit);
    void NeuBuchenJetzt(bool reverse, TCustomQArtikel *artikel, const TBcd &quantity);
    void DeleteChildrenWithPostings();
    void Leeren();
    bool BestandReicht(TCustomQArtikel &artikel, const TBcd &benoetigt, const TBcd &schonGebucht);
    void FillSteuersatzOhneArtikel();
    // The serial-number dialog after the whole tree was saved; a quantity
    // changed in it is posted as the difference.
    void SernrDialog(bool mengeAenderbar);
    bool MengeAendern(const TBcd &quantity);
    void EPreisAendern(const TBcd &price, bool toStamm, bool toPreise);
    friend struct TArtikelUebernahme;
};

class TAPRootNode : public TAPNode {
public:
    TAPRootNode();
    ~TAPRootNode() override;

    TCustomAtrBst *Bst = nullptr;
    TCustomQAtrpos *Atrpos = nullptr;
    bool IsAuftrag = true;
    bool OhneAbfragen = false;
    int ArtTextbutton = 1;
    bool RoundRappen = false, ArtVKNeuberechnen = false, ArtBestDivPreiseinheit = false;
    bool ArtikelpreiseAbfrage = true, PreisAbfrage = true, ToArtikelpreise = false, ToArtikelstamm = true,
         PreisgruppeFirst = false, ArtLfrHinweis = false, ArtLfrUebernehmen = false;
    QString ArtDefStSatz = QStringLiteral("1");

    void LoadSetupData();
    void LoadFromDB();
    void SaveToDB();
    void Renumber();
    void APTDelete(TAPNode *node);
    void APTDeleteChilds(TAPNode *node);
    TAPNode *APTSearch(qint64 key) const;
    TAPNode *FocusedNode() const;
    void RebuildVTree();
    void UnboundVTree();
    // The totals over the tree into the subtotal lines and, when write, the document row.
    void SummenCalc(bool write);
    // Whether a subtotal line (of a group or a block) is in the tree.
    bool HatZwischensummen() const;

    // While an edit runs (RunEdit): the lines whose postings follow it.
    bool EditLaeuft = false;
    std::vector<TAPNode *> NeuZuBuchen;

private:
    friend class TAPNode;
    void ReparentBroken(TAPNode *node, qint64 hauptLfdnr);
    // The document's tax mode while LoadFromDB reads the lines: every line
    // asks for it, and the document row does not change meanwhile.
    std::optional<bool> FInklBeimLaden;
};

// The margin: vk × m × (1 − r/100) − ek × m, both prices by the price unit
// when it is above 1; not rounded.
TBcd ErtragCalc(const TBcd &ek, const TBcd &vk, const TBcd &menge, const TBcd &rabatt, const TBcd &preiseinheit);
// GPreisCalc on the current row of the positions object.
void ExtAtrposCalc(TCustomAtrBst &beleg, TCustomQAtrpos &positionen);
// The totals over all rows of the positions object into the document row.
void ExtGPreisCalc(TCustomAtrBst &beleg, TCustomQAtrpos &positionen, bool roundRappen);
