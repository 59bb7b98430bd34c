// The editor's commands on whole positions: new and insert by kind,
// moving, navigating, the jump to the article, converting between normal
// and alternative positions, sorting, the tax mode, the detail dialog, the
// article window's choice, and the not-found answers that open the
// article window.

#include "documents/atrbst.h"

#include "base/zdmsgbox.h"
#include "documents/artnotfoundfrm.h"
#include "documents/atrbstsortatrposfrm.h"
#include "documents/atrposeditfrm.h"
#include "documents/atrposgrid.h"
#include "forms/moduleregistry.h"
#include "model/atrbstobj.h"
#include "posting/atrposstelle.h"
#include "posting/atrpostree.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopeGuard>

namespace {

// Null when no such window class is registered. The callers use this as the test whether article
// commands can be offered at all.
const TFormClass *ArtikelKlasse() { return ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtikel")); }

// Kind-menu tags 1-6 in menu order.
TAPNodeKind KindVonTag(int tag)
{
    // The order must match the menu texts and action names in PositionsAktionen: tag 4 picks index
    // 3, Bem, and belongs to the entry "Bemerkung". A tag outside 1 to 6 gives a normal position.
    static const TAPNodeKind kinds[] = {TAPNodeKind::Pos, TAPNodeKind::AP,  TAPNodeKind::Text,
                                        TAPNodeKind::Bem, TAPNodeKind::ZS, TAPNodeKind::ZSB};
    return tag >= 1 && tag <= 6 ? kinds[tag - 1] : TAPNodeKind::Pos;
}

} // namespace

// ---- the article window ----------------------------------------------------------------------------

int TfrmAtrBst::ArtikelNichtGefunden(const QString &text)
{
    return TfrmArtnotfound::ShowDialog(text, ArtikelKlasse() != nullptr);
}

// Opens the article window for choosing and notes in FArtikelZiel which position is to get the
// article. The position's key is kept rather than its node, because starting an edit shows the
// positions anew. FArtikelZiel changes only once there is a window; null tells the caller that
// none could be had.
TfrmZNBaseMDI *TfrmAtrBst::ArtikelAuswahl(qint64 ziel)
{
    const TFormClass *klasse = ArtikelKlasse();
    TfrmZNBaseMDI *fenster = klasse ? GetMDIForm(*klasse, this, 0, 0, false) : nullptr;
    if (!fenster)
        return nullptr;
    FArtikelZiel = ziel;
    fenster->Auswahl(this);
    return fenster;
}

void TfrmAtrBst::Artikelfenster(bool neu, const QString &text)
{
    TAPNode *node = vstAtrpos->FocusedNode();
    TfrmZNBaseMDI *fenster = ArtikelAuswahl(node ? node->LFDNR : 0);
    if (!fenster)
        return;
    // The window is known only through the registry, so its methods are called by name through
    // Qt's meta-object system. The names and argument types must match what the window declares; a
    // mismatch shows up only at run time, not when compiling.
    if (neu)
        QMetaObject::invokeMethod(fenster, "NewArtikel", Q_ARG(QString, text));
    else
        QMetaObject::invokeMethod(fenster, "SearchArtikel", Q_ARG(QString, text), Q_ARG(QString, QString()));
}

void TfrmAtrBst::actPosGetArtikelExecute()
{
    if (!HatBeleg())
        return;
    // With nothing focused, a document with exactly one position needs no click, as that position
    // is the only possible target. With two or more the user has to choose.
    TAPNode *ziel = vstAtrpos->FocusedNode();
    if (!ziel && FAPRoot->ChildCount() == 1)
        ziel = FAPRoot->FirstAPChild();
    if (!ziel) {
        MsgBox(this, QStringLiteral("Bitte klicken Sie zuerst auf die Auftragsposition, welche den Artikel erhalten soll."),
               MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Read before APTCanEdit, so that the node pointer is no longer needed after that call.
    const qint64 key = ziel->LFDNR;
    if (!vstAtrpos->APTCanEdit(ziel, TAtrposGrid::spArtikelnr))
        return;
    if (TfrmZNBaseMDI *fenster = ArtikelAuswahl(key))
        QMetaObject::invokeMethod(fenster, "SearchArtikel", Q_ARG(QString, QString()), Q_ARG(QString, QString()));
}

void TfrmAtrBst::ArtikelBefehleZeigen()
{
    const bool artikelfenster = ArtikelKlasse() != nullptr;
    actPosGetArtikel->setVisible(artikelfenster);
    actPosGoto->setVisible(artikelfenster);
}

void TfrmAtrBst::actPosGotoExecute()
{
    const TAPNode *node = HatBeleg() ? vstAtrpos->FocusedNode() : nullptr;
    if (!node)
        return;
    // Key 0 stands for a position without a link to an article record, so there is nothing to
    // open.
    if (node->ARTIKELLFDNR == 0) {
        MsgBox(this, QStringLiteral("Diese Position ist mit keinem Artikel aus den Stammdaten verbunden."),
               MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (const TFormClass *klasse = ArtikelKlasse())
        GetMDIForm(*klasse, this, 0, node->ARTIKELLFDNR, false);
}

// ---- new, insert, move, navigate -------------------------------------------------------------------

void TfrmAtrBst::actApNeuPosExecute(int menuTag, int artTag)
{
    if (!HatBeleg() || !CanEdit(true, false))
        return;
    TAPNode *referenz = vstAtrpos->FocusedNode();
    // Both branches start the edit before they settle on the reference, because the edit shows the
    // positions anew. A focused position is found again by ImBearbeiten; the single position of
    // the other branch is fetched from the tree only after BelegEdit.
    if (referenz)
        referenz = ImBearbeiten(TAtrposStelle::Von(referenz));
    else {
        BelegEdit();
        if (FAPRoot->ChildCount() == 1)
            referenz = FAPRoot->FirstAPChild();
    }
    if (!referenz) {
        MsgBox(this, QStringLiteral("Bitte klicken Sie zuerst auf die Auftragsposition, welche den Artikel erhalten soll."),
               MB_OK | MB_ICONINFORMATION);
        return;
    }
    FAPRoot->BeginUpdate();
    // Tag 2 comes from the insert command and puts the new position before the reference; the
    // "new" command passes 1 and puts it after.
    TAPNode *neu = menuTag == 2 ? referenz->InsertAPRootBefore(FAPRoot.get(), true)
                                : referenz->InsertAPRootAfter(FAPRoot.get(), true);
    neu->NodeKind = KindVonTag(artTag);
    FAPRoot->EndUpdate();
    FAPRoot->SummenCalc(true);
    SummenAnzeigen();
    // A remark is typed straight into the description; the other kinds start in the article number
    // column.
    vstAtrpos->FocusCell(neu, neu->isBemerkung() ? TAtrposGrid::spBezeichnung : TAtrposGrid::spArtikelnr);
    vstAtrpos->setFocus();
}

// Swaps the focused position with its neighbour among the siblings, so a position stays under its
// parent. For the first one going up or the last one going down there is no neighbour and nothing
// moves, though the document may already be in edit by then.
void TfrmAtrBst::PositionVerschieben(bool nachOben)
{
    TAPNode *node = HatBeleg() ? vstAtrpos->FocusedNode() : nullptr;
    if (!node)
        return;
    const int spalte = vstAtrpos->FocusedColumn();
    node = ImBearbeiten(TAtrposStelle::Von(node));
    TAPNode *nachbar = node ? static_cast<TAPNode *>(nachOben ? node->PrevSibling() : node->NextSibling()) : nullptr;
    if (!nachbar)
        return;
    // The lower of the two goes before the upper one.
    if (nachOben)
        nachbar->InsertBefore(node);
    else
        node->InsertBefore(nachbar);
    // The order matters: numbers follow the new sequence, the view is rebuilt from it, the totals
    // are worked out on it, and the focus is set last because it needs the rebuilt view.
    FAPRoot->Renumber();
    FAPRoot->RebuildVTree();
    FAPRoot->SummenCalc(true);
    SummenAnzeigen();
    vstAtrpos->FocusCell(node, spalte >= 0 ? spalte : int(TAtrposGrid::spArtikelnr));
}

void TfrmAtrBst::actPosupExecute() { PositionVerschieben(true); }

void TfrmAtrBst::actPosdownExecute() { PositionVerschieben(false); }

// Moves the focus to the first (0), previous (1), next (2) or, for other values, last position.
// The focused column is kept; without one the article number column is used.
void TfrmAtrBst::PositionAnsteuern(int richtung)
{
    const int spalte = vstAtrpos->FocusedColumn() >= 0 ? vstAtrpos->FocusedColumn() : int(TAtrposGrid::spArtikelnr);
    QModelIndex ziel;
    const QModelIndex jetzt = vstAtrpos->currentIndex();
    QAbstractItemModel *model = vstAtrpos->model();
    // Returns before the last row is worked out, which would be -1 in an empty grid.
    if (model->rowCount() == 0)
        return;
    switch (richtung) {
    case 0: ziel = model->index(0, spalte); break;
    // Stays invalid without a current cell or in the top row, and the focus is then left where it
    // is. The step downwards behaves the same at the bottom.
    case 1: ziel = jetzt.isValid() ? vstAtrpos->indexAbove(jetzt) : QModelIndex(); break;
    case 2: ziel = jetzt.isValid() ? vstAtrpos->indexBelow(jetzt) : QModelIndex(); break;
    default: {
        // The last top-level row need not be the last line shown, as it may have open children.
        // Stepping down until nothing follows finds the real end: with two open children below the
        // last row, the loop runs twice and stops at the second child.
        ziel = model->index(model->rowCount() - 1, spalte);
        for (QModelIndex unten = vstAtrpos->indexBelow(ziel); unten.isValid(); unten = vstAtrpos->indexBelow(ziel))
            ziel = unten;
    }
    }
    if (ziel.isValid())
        vstAtrpos->setCurrentIndex(ziel.siblingAtColumn(spalte));
}

void TfrmAtrBst::actPosFirstExecute() { PositionAnsteuern(0); }
void TfrmAtrBst::actPosPriorExecute() { PositionAnsteuern(1); }
void TfrmAtrBst::actPosNextExecute() { PositionAnsteuern(2); }
void TfrmAtrBst::actPosLastExecute() { PositionAnsteuern(3); }

// ---- convert, sort, tax mode, details --------------------------------------------------------------

void TfrmAtrBst::PositionUmwandeln(bool zurAlternative)
{
    TAPNode *node = HatBeleg() ? vstAtrpos->FocusedNode() : nullptr;
    // The conversion starts only from the opposite kind: a normal position can become an
    // alternative, and an alternative a normal one. Texts, remarks and subtotals stay as they are.
    // menAtrposPopup shows its entries by the same two kind tests.
    if (!node || (zurAlternative ? !node->isPosition() : !node->isAlternativPosition()) || !CanEdit(true, false))
        return;
    // Comes before the tests for booked and reserved, because starting the edit re-reads the
    // document. The flags and the node used below then belong to the fresh state, not to the one
    // shown before.
    node = ImBearbeiten(TAtrposStelle::Von(node));
    if (!node)
        return;
    // Unlike deleting, posted-but-editable does not lift this: a posted line
    // would leave its stock behind as an alternative.
    if (FAtrBst->Get_GEBUCHT() || FAtrBst->Get_RESERVIERT() || node->ARTGEBUCHT || node->ARTRESERVIERT) {
        MsgError(this, FIsAuftrag ? QStringLiteral("Ein gebuchter oder reservierter Auftrag kann nicht geändert werden.")
                                  : QStringLiteral("Eine gebuchte oder reservierte Bestellung kann nicht geändert "
                                                   "werden."));
        return;
    }
    node->NodeKind = zurAlternative ? TAPNodeKind::AP : TAPNodeKind::Pos;
    node->Changed = true;
    FAPRoot->SummenCalc(true);
    SummenAnzeigen();
    vstAtrpos->viewport()->update();
}

void TfrmAtrBst::actPosConvertToNormalExecute() { PositionUmwandeln(false); }

void TfrmAtrBst::actPosConvertToAltExecute() { PositionUmwandeln(true); }

void TfrmAtrBst::menAtrposPopup()
{
    const TAPNode *node = HatBeleg() ? vstAtrpos->FocusedNode() : nullptr;
    // Without a focused position, or on a line that is neither kind, both conversions disappear
    // from the menu.
    actPosConvertToNormal->setVisible(node && node->isAlternativPosition());
    actPosConvertToAlt->setVisible(node && node->isPosition());
}

void TfrmAtrBst::actPosSortierenExecute()
{
    if (!HatBeleg() || !CanEdit(true, false))
        return;
    int art = 0;
    bool zwischensummen = false;
    QString titel;
    // The dialog fills the three values by reference. If it returns false, the document hasn't
    // even been put into edit.
    if (!TfrmAtrBstSortAtrpos::ShowDialog(FIsAuftrag, art, zwischensummen, titel))
        return;
    Sortieren(art, titel, zwischensummen);
}

void TfrmAtrBst::Sortieren(int art, const QString &titel, bool zwischensummen)
{
    // The edit has to start before sorting. Started afterwards, it would read the positions anew
    // and the sorted order would be lost.
    BelegEdit();
    FAPRoot->Sort(art, titel, zwischensummen);
    FAPRoot->Renumber();
    FAPRoot->RebuildVTree();
    FAPRoot->SummenCalc(true);
    SummenAnzeigen();
}

void TfrmAtrBst::actSteuerExecute(QRadioButton *box)
{
    if (FAnzeigeZaehler > 0 || !HatBeleg())
        return;
    // The click has already moved the mark of the radio buttons. The guard shows the stored value
    // again on each way out from here, be it a refusal, an exception or a successful post.
    const auto zeigen = qScopeGuard([this] { DoPrintData(); });
    // The tax mode is fixed once there are real positions. The display is put right before the
    // message opens, so the user reads it with the old choice already marked; the guard then runs
    // once more on return.
    if (!FAPRoot->ChildsEmpty()) {
        box->clearFocus();
        DoPrintData();
        MsgBox(this, QStringLiteral("Wenn Sie bereits Positionen eingegeben haben, können Sie die Besteuerung des "
                                    "Auftrags nicht mehr ändern."),
               MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (!CanEdit(true, false))
        return;
    FAtrBst->Edit();
    // The box with tax included stores J, the one with tax added N, and the remaining one,
    // rbtStohne, stores 0.
    FAtrBst->FieldByName(QStringLiteral("STEUERINKL"))
        .SetAsString(box == rbtStIncl ? QStringLiteral("J") : box == rbtStzzgl ? QStringLiteral("N") : QStringLiteral("0"));
    DoPost();
}

void TfrmAtrBst::actPosDetailsExecute()
{
    TAPNode *node = HatBeleg() ? vstAtrpos->FocusedNode() : nullptr;
    if (!node)
        return;
    if (node->isZwischensumme() || node->isZwischensummeblock()) {
        MsgBox(this, QStringLiteral("Eine Zwischensumme kann nicht editiert werden."), MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The dialog's edits need the document in edit mode, which reads the positions anew.
    if (CanEdit(false, true))
        node = ImBearbeiten(TAtrposStelle::Von(node));
    // A document that can't be edited still opens the dialog, on the node as it is loaded. Null
    // here means that the position was not found again after the edit began.
    if (!node)
        return;
    TfrmAtrposEdit::ShowDialog(node, *vstAtrpos, FIsAuftrag);
    // The text field lies outside the grid, so it is filled again by hand, whatever way the dialog
    // was closed.
    memText->setPlainText(node->TEXT);
}
