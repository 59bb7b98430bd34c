// Sorting the top-level lines by article group, number, description or
// store, with headings and block subtotals per group.

#include "posting/atrpostree.h"

#include "model/btobj.h"
#include "schema/btglobalsmod.h"

#include <QCollator>
#include <QScopeGuard>
#include <algorithm>
#include <memory>

// Sort makes one of these per line, not one per group, so two lines of the same group are
// recognised by Lfdnr and not by the pointer.
struct TAPArtikelgruppe {
    qint64 Lfdnr = 0;
    QString GRUPPE, BEZEICHNUNG;
    QString Ueberschrift;
};

namespace {

// Compares by the rules of the locale, not by character code, and ignores case. The collator is
// built once, because a sort calls this many times.
int CompareText(const QString &a, const QString &b)
{
    static const QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a, b);
}

// 0 stands for a line without an article group.
qint64 GruppenKey(const TAPNode *n) { return n->Artikelgruppe ? n->Artikelgruppe->Lfdnr : 0; }

} // namespace

// Lines that are no positions come first, then positions without a group, then the groups by their
// GRUPPE text. A text line against a position gives 0 - 1 = -1, so the text line stands in front.
int SimpleCompareArtikelgruppe(const TAPNode *a, const TAPNode *b)
{
    if (!a->isPosition() || !b->isPosition())
        return int(a->isPosition()) - int(b->isPosition());
    if (!a->Artikelgruppe || !b->Artikelgruppe)
        return int(a->Artikelgruppe != nullptr) - int(b->Artikelgruppe != nullptr);
    return CompareText(a->Artikelgruppe->GRUPPE, b->Artikelgruppe->GRUPPE);
}
int SimpleCompareArtikelnr(const TAPNode *a, const TAPNode *b) { return CompareText(a->ARTIKELNR, b->ARTIKELNR); }
int SimpleCompareBezeichnung(const TAPNode *a, const TAPNode *b) { return CompareText(a->BEZEICHNUNG, b->BEZEICHNUNG); }
int SimpleCompareText(const TAPNode *a, const TAPNode *b) { return CompareText(a->TEXT, b->TEXT); }
int SimpleCompareLager(const TAPNode *a, const TAPNode *b) { return CompareText(a->LagerName, b->LagerName); }

namespace {

using TCompare = int (*)(const TAPNode *, const TAPNode *);

// The first key that tells the two lines apart decides; later keys only break ties.
int Kette(const TAPNode *a, const TAPNode *b, std::initializer_list<TCompare> keys)
{
    for (TCompare key : keys)
        if (const int c = key(a, b))
            return c;
    return 0;
}

} // namespace

int SortCompareArtikelgruppe(const TAPNode *a, const TAPNode *b)
{
    return Kette(a, b, {SimpleCompareArtikelgruppe, SimpleCompareArtikelnr, SimpleCompareBezeichnung, SimpleCompareText});
}
int SortCompareArtikelnr(const TAPNode *a, const TAPNode *b)
{
    return Kette(a, b, {SimpleCompareArtikelnr, SimpleCompareBezeichnung, SimpleCompareText, SimpleCompareArtikelgruppe});
}
int SortCompareBezeichnung(const TAPNode *a, const TAPNode *b)
{
    return Kette(a, b, {SimpleCompareBezeichnung, SimpleCompareArtikelnr, SimpleCompareText, SimpleCompareArtikelgruppe});
}
int SortCompareLager(const TAPNode *a, const TAPNode *b)
{
    return Kette(a, b, {SimpleCompareLager, SimpleCompareArtikelnr, SimpleCompareBezeichnung, SimpleCompareText,
                        SimpleCompareArtikelgruppe});
}

// Works on the direct children; lines below them move along with their parent. Old subtotals and
// group headings are removed first, then the list is sorted, and in group order new ones are put
// in. The subtotal lines get their amounts later, from SummenCalc.
void TAPNode::Sort(int mode, const QString &headingTemplate, bool withBlockSubtotals)
{
    if (ChildCount() == 0)
        return;
    TAPRootNode &root = *RootNode;
    std::vector<std::unique_ptr<TAPArtikelgruppe>> gruppen;
    // The nodes only borrow their group from gruppen. This guard is declared after the vector and
    // so runs before it is freed, on every way out.
    const auto frei = qScopeGuard([this] {
        for (int i = 0; i < ChildCount(); ++i)
            APChild(i)->Artikelgruppe = nullptr;
    });
    TZNObjHandle<TQArtikel> artikel = TQArtikel::GetObjHandle();
    // Backwards, because APTDelete takes the line out of the list and moves up those behind it.
    for (int i = ChildCount() - 1; i >= 0; --i) {
        TAPNode *kind = APChild(i);
        if (kind->isZwischensumme() || kind->isZwischensummeblock()) {
            root.APTDelete(kind);
            continue;
        }
        kind->Artikelgruppe = nullptr;
        if (kind->ARTIKELLFDNR == 0 || !artikel->OpenLfdnr(kind->ARTIKELLFDNR))
            continue;
        const TBTGArtgrupItem *gruppe = BTGArtgrup().FindLfdnr(artikel->Get_GRUPPELFDNR());
        if (!gruppe)
            continue;
        auto g = std::make_unique<TAPArtikelgruppe>();
        g->Lfdnr = artikel->Get_GRUPPELFDNR();
        g->GRUPPE = gruppe->GRUPPE;
        g->BEZEICHNUNG = gruppe->BEZEICHNUNG;
        // The longer placeholder has to go first, since it begins with the shorter one: with group
        // "10" the other order would turn it into "10nbezeichnung".
        g->Ueberschrift = QString(headingTemplate)
                              .replace(QStringLiteral("#Artikelgruppenbezeichnung"), g->BEZEICHNUNG, Qt::CaseInsensitive)
                              .replace(QStringLiteral("#Artikelgruppe"), g->GRUPPE, Qt::CaseInsensitive);
        kind->Artikelgruppe = g.get();
        gruppen.push_back(std::move(g));
    }
    // Headings of an earlier sort are known only by their wording. Without this step each further
    // sort would add another set.
    if (!gruppen.empty() && !headingTemplate.isEmpty()) {
        for (int i = ChildCount() - 1; i >= 0; --i) {
            TAPNode *kind = APChild(i);
            if (!kind->isTextPosition())
                continue;
            for (const auto &g : gruppen)
                if (kind->BEZEICHNUNG.compare(g->Ueberschrift, Qt::CaseInsensitive) == 0) {
                    root.APTDelete(kind);
                    break;
                }
        }
    }
    const TCompare compare = mode == 1   ? SortCompareArtikelnr
                             : mode == 2 ? SortCompareBezeichnung
                             : mode == 3 ? SortCompareLager
                                         : SortCompareArtikelgruppe;
    // Sorting reorders the list beneath the views, so it is announced as a reset. The reset closes
    // before any line is inserted; those inserts are then announced one by one.
    if (Tree)
        Tree->BeginReset();
    {
        const auto ende = qScopeGuard([this] {
            if (Tree)
                Tree->EndReset();
        });
        auto &liste = ChildList();
        // std::sort is not stable: lines equal in every key may change their order.
        std::sort(liste.begin(), liste.end(), [compare](TZNTreeNode *a, TZNTreeNode *b) {
            return compare(static_cast<TAPNode *>(a), static_cast<TAPNode *>(b)) < 0;
        });
    }
    // Headings and block subtotals make sense only where the lines of a group stand together,
    // which is mode 0.
    if (mode != 0 || (headingTemplate.isEmpty() && !withBlockSubtotals))
        return;
    qint64 aktuell = 0;
    // A copy of the list, because the inserts below shift the indexes and the new lines must not
    // be visited themselves.
    std::vector<TAPNode *> zeilen;
    for (int i = 0; i < ChildCount(); ++i)
        zeilen.push_back(APChild(i));
    // With the group keys 0, 5, 5, 7 the first 5 gets a heading, the 7 gets the subtotal of group
    // 5 and then its own heading. Both go directly before the line, so the one inserted second
    // stands nearer to it.
    for (TAPNode *kind : zeilen) {
        const qint64 key = GruppenKey(kind);
        if (key == aktuell)
            continue;
        if (aktuell != 0 && withBlockSubtotals)
            kind->InsertAPBefore(&root, true)->NodeKind = TAPNodeKind::ZSB;
        aktuell = key;
        if (aktuell != 0 && !headingTemplate.isEmpty()) {
            TAPNode *ueberschrift = kind->InsertAPBefore(&root, true);
            ueberschrift->NodeKind = TAPNodeKind::Text;
            ueberschrift->BEZEICHNUNG = ueberschrift->TEXT = kind->Artikelgruppe->Ueberschrift;
        }
    }
    // No further line follows to close the last group, so its subtotal is added here.
    if (aktuell != 0 && withBlockSubtotals)
        zeilen.back()->InsertAPAfter(&root, true)->NodeKind = TAPNodeKind::ZSB;
}
