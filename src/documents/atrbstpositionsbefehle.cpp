// The editor's commands on one position that concern serial numbers:
// "Seriennummern w&ählen", deleting a position (its serial numbers asked
// about and released) and the serial-number check before posting.

#include "documents/atrbst.h"

#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "db/znpoolobject.h"
#include "documents/atrposgrid.h"
#include "model/atrbstobj.h"
#include "model/btobj.h"
#include "posting/atrposstelle.h"
#include "posting/atrpostree.h"
#include "posting/postingservices.h"
#include "posting/sernrcheck.h"

#include <QAction>
#include <QCursor>
#include <QItemSelectionModel>
#include <QMenu>
#include <QRadioButton>
#include <QToolBar>

namespace {

// Height in pixels of the positions' tool bar. The grid's minimum height is twice this value, 52.
constexpr int kLeistenHoehe = 26;

} // namespace

// Builds the actions, the menus and the tool bar of the positions and connects them. The grid, its
// selection model and the three tax buttons must exist before the call, since they are used
// directly. The tool bar is made without a parent; placing it in a layout gives it one.
void TfrmAtrBst::PositionsAktionen()
{
    // Each handler runs inside RunReportingErrors, so an exception from a command is reported
    // there instead of leaving through Qt's signal call. Without a hint the tool tip is the text
    // without its & marks.
    const auto aktion = [this](const QString &text, const char *name, const std::function<void()> &handler,
                               const QString &hinweis = QString()) {
        auto *action = new QAction(text, vstAtrpos);
        action->setObjectName(QLatin1String(name));
        action->setToolTip(hinweis.isEmpty() ? QString(text).remove(u'&') : hinweis);
        connect(action, &QAction::triggered, this, [this, handler] { RunReportingErrors(handler); });
        return action;
    };
    // The kind menu of "new" and "insert"; its entries carry the tags 1-6.
    menAtrposNeu = new QMenu(this);
    menAtrposNeu->setObjectName(QStringLiteral("menAtrposNeu"));
    // This list, the names below it and KindVonTag are matched by position. A new kind has to go
    // to the same place in all three, and the loop's upper limit of 6 has to grow with them.
    const char *const arten[] = {"Artikel&position", "&Alternativposition", "&Textposition",
                                 "&Bemerkung",       "&Zwischensumme",      "Zwischen&summe Bereich"};
    const char *const namen[] = {"actApNeuPos", "actApNeuAP", "actApNeuText", "actApNeuBem", "actApNeuZS", "actApNeuZSB"};
    // The entry's own tag is fixed when the menu is built, while FNeuMenuTag is read when the
    // entry is chosen. That way one menu serves both "new" and "insert".
    for (int tag = 1; tag <= 6; ++tag)
        menAtrposNeu->addAction(aktion(QString::fromUtf8(arten[tag - 1]), namen[tag - 1],
                                       [this, tag] { actApNeuPosExecute(FNeuMenuTag, tag); }));
    actPosNew = aktion(QStringLiteral("Neu"), "actPosNew", [this] { KindMenue(1); },
                       QStringLiteral("Neue Position anlegen (am Tabellenende)"));
    actPosInsert = aktion(QStringLiteral("Einfügen"), "actPosInsert", [this] { KindMenue(2); },
                          QStringLiteral("Position einfügen"));
    actPosDelete = aktion(QStringLiteral("Löschen"), "actPosDelete", [this] { actPosDeleteExecute(); });
    actPosGetArtikel = aktion(QStringLiteral("Artikel aus Artikelverwaltung eintragen"), "actPosGetArtikel",
                              [this] { actPosGetArtikelExecute(); }, QStringLiteral("Artikelliste"));
    actPosGoto = aktion(QStringLiteral("Artikelstammdaten aufrufen"), "actPosGoto", [this] { actPosGotoExecute(); },
                        QStringLiteral("Artikelstammdaten aufrufen (Strg-Q)"));
    actPosup = aktion(QStringLiteral("Nach oben"), "actPosup", [this] { actPosupExecute(); },
                      QStringLiteral("Position um eine Zeile nach Oben verschieben"));
    actPosdown = aktion(QStringLiteral("Nach unten"), "actPosdown", [this] { actPosdownExecute(); },
                        QStringLiteral("Position um eine Zeile nach Unten verschieben"));
    actPosSeriennummern = aktion(QStringLiteral("Seriennummern w&ählen"), "actPosSeriennummern",
                                 [this] { actPosSeriennummernExecute(); });
    actPosDetails = aktion(QStringLiteral("Details"), "actPosDetails", [this] { actPosDetailsExecute(); },
                           QStringLiteral("Position bearbeiten"));
    actPosSortieren = aktion(QStringLiteral("S&ortieren"), "actPosSortieren", [this] { actPosSortierenExecute(); });
    actPosConvertToNormal = aktion(QStringLiteral("in normale Auftragsposition umwandeln"), "actPosConvertToNormal",
                                   [this] { actPosConvertToNormalExecute(); });
    actPosConvertToAlt = aktion(QStringLiteral("in Alternativposition umwandeln"), "actPosConvertToAlt",
                                [this] { actPosConvertToAltExecute(); });
    actPosFirst = aktion(QStringLiteral("|<"), "actPosFirst", [this] { actPosFirstExecute(); });
    actPosPrior = aktion(QStringLiteral("<"), "actPosPrior", [this] { actPosPriorExecute(); });
    actPosNext = aktion(QStringLiteral(">"), "actPosNext", [this] { actPosNextExecute(); });
    actPosLast = aktion(QStringLiteral(">|"), "actPosLast", [this] { actPosLastExecute(); });
    // Keys of the grid and its editor only: Ctrl+Del, Ctrl+Q and Alt+Ins
    // stay the window's elsewhere (Ctrl+Q and Ctrl+Del are taken by the
    // grid itself).
    const auto taste = [this](QAction *action, const QList<QKeySequence> &keys) {
        // Qt measures this shortcut context by the widgets an action has been added to. Without
        // the addAction the keys would not work in the grid, even though the grid is the action's
        // parent.
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        vstAtrpos->addAction(action);
    };
    taste(actPosInsert, {QKeySequence(Qt::Key_Insert)});
    taste(actPosNew, {QKeySequence(Qt::ALT | Qt::Key_Insert)});
    taste(actPosGetArtikel, {QKeySequence(Qt::Key_F7), QKeySequence(Qt::CTRL | Qt::Key_S)});
    taste(actPosDetails, {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    // Named in the menus beside "Löschen"; the key itself reaches the grid.
    actPosDelete->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    actPosDelete->setShortcutContext(Qt::WidgetShortcut);

    auto *leiste = tbPositionen = new QToolBar;
    leiste->setObjectName(QStringLiteral("tbPositionen"));
    for (QAction *a : {actPosFirst, actPosPrior, actPosNext, actPosLast, actPosNew, actPosInsert, actPosDelete,
                       actPosGetArtikel, actPosGoto, actPosup, actPosdown, actPosSeriennummern, actPosDetails,
                       actPosSortieren})
        leiste->addAction(a);
    // The tool bar shows the icon text, the context menu the longer text of the action, so only
    // the bar gets the short wording.
    actPosGetArtikel->setIconText(QStringLiteral("A&rtikel wählen"));
    // Can run only after actPosGetArtikel and actPosGoto have been created, as it sets their
    // visibility.
    ArtikelBefehleZeigen();
    // The designed height, fixed: a bar sized by its first layout would
    // differ between windows and shift the kept panel heights below it.
    leiste->setFixedHeight(kLeistenHoehe);
    // The bar takes its height from the grid, not from the kept footer:
    // the grid may shrink to its header and a row or two.
    vstAtrpos->setMinimumHeight(2 * kLeistenHoehe);

    // The context menu: its conversions fit the focused position.
    vstAtrpos->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *menAtrpos = new QMenu(this);
    menAtrpos->setObjectName(QStringLiteral("menAtrpos"));
    for (QAction *a : {actPosInsert, actPosDelete, actPosGetArtikel, actPosSeriennummern, actPosConvertToNormal,
                       actPosConvertToAlt})
        menAtrpos->addAction(a);
    connect(menAtrpos, &QMenu::aboutToShow, this, [this] { menAtrposPopup(); });
    connect(vstAtrpos, &QWidget::customContextMenuRequested, this,
            [this, menAtrpos](const QPoint &pos) { menAtrpos->popup(vstAtrpos->viewport()->mapToGlobal(pos)); });
    // The enabled states follow the focused position.
    const auto zustand = [this] {
        actPosSeriennummern->setEnabled(actPosSeriennummernUpdate());
        actPosDetails->setEnabled(vstAtrpos->currentIndex().isValid());
    };
    // The signal reports changes only, so the first state is set by the direct call that follows.
    // The connection belongs to this selection model: giving the grid another model brings a new
    // selection model, and the connection would have to be made again.
    connect(vstAtrpos->selectionModel(), &QItemSelectionModel::currentChanged, this, zustand);
    zustand();
    // The signal is clicked and not toggled, so marks set by code while the document is being
    // displayed don't start a change of the tax mode.
    for (QRadioButton *box : {rbtStIncl, rbtStzzgl, rbtStohne})
        connect(box, &QRadioButton::clicked, this, [this, box] { RunReportingErrors([this, box] { actSteuerExecute(box); }); });
}

void TfrmAtrBst::KindMenue(int menuTag)
{
    if (!HatBeleg())
        return;
    // Popup returns at once and the choice comes later, so the command that opened the menu is
    // kept in a field until an entry is triggered.
    FNeuMenuTag = menuTag;
    // Under the command's button of the positions' tool bar (the bar itself
    // would put it under the bar's first button).
    QWidget *knopf = tbPositionen->widgetForAction(menuTag == 2 ? actPosInsert : actPosNew);
    // The menu opens at the lower left corner of the button. If the bar has no visible button for
    // the command, it opens at the mouse pointer.
    menAtrposNeu->popup(knopf && knopf->isVisible() ? knopf->mapToGlobal(QPoint(0, knopf->height())) : QCursor::pos());
}

// Puts the document into edit and returns the position as it stands in the tree afterwards.
// Callers must go on with the returned node and drop their old pointer. If the document is not in
// browse state, no new edit is started and only the lookup takes place. Null means that the
// position is no longer there.
TAPNode *TfrmAtrBst::ImBearbeiten(const TAtrposStelle &stelle)
{
    // Starting the edit re-reads the document and shows its positions anew:
    // the position is looked up again by its key (a new empty line by its
    // place).
    if (FAtrBst->State() != TDataSetState::dsBrowse)
        return stelle.In(FAPRoot.get());
    // Noted before the edit, because showing the positions anew can take the focus away. If no
    // column was focused, the article number column is used.
    const int spalte = vstAtrpos->FocusedColumn();
    FAtrBst->Edit();
    TAPNode *node = stelle.In(FAPRoot.get());
    if (node)
        vstAtrpos->FocusCell(node, spalte >= 0 ? spalte : int(TAtrposGrid::spArtikelnr));
    return node;
}

// Searches the position and everything below it and stops at the first hit. It goes by the flag
// SERIENNRAKTIV, not by the number of assigned serial numbers, so it can answer true while
// SERIENNRANZ is still 0.
bool TfrmAtrBst::CheckExistsSernr(const TAPNode *node)
{
    if (!node)
        return false;
    if (node->SERIENNRAKTIV)
        return true;
    for (int i = 0; i < node->ChildCount(); ++i)
        if (CheckExistsSernr(node->APChild(i)))
            return true;
    return false;
}

// Releases the serial numbers of a position and of all positions below it. The children are
// handled before the node's own test, so flagged children are reached even under a parent that
// carries no flag itself.
void TfrmAtrBst::DeleteSernr(TAPNode *node)
{
    for (int i = 0; i < node->ChildCount(); ++i)
        DeleteSernr(node->APChild(i));
    // The serial numbers are released by the position's key, and key 0 belongs to a position that
    // has none yet.
    if (!node->SERIENNRAKTIV || node->LFDNR == 0)
        return;
    TZNObjHandle<TArtsernr> sernr = TArtsernr::GetObjHandle();
    if (FIsAuftrag)
        sernr->ClearAtrpos(node->LFDNR);
    else
        sernr->ClearBstpos(node->LFDNR);
    node->SERIENNRANZ = 0;
    node->Changed = true;
}

bool TfrmAtrBst::actPosSeriennummernUpdate() const
{
    // Used for the enabled state and again as the guard of the command itself, so it checks the
    // document and the grid too.
    const TAPNode *node = HatBeleg() && vstAtrpos ? vstAtrpos->FocusedNode() : nullptr;
    return node && node->ARTIKELLFDNR > 0 && node->SERIENNRAKTIV;
}

// Posts the document, lets the user choose serial numbers and then takes the document back into
// edit to enter the new count. The position is looked up twice by its key, once after the post and
// once after the edit has started, because nodes from before either step may no longer be valid.
void TfrmAtrBst::actPosSeriennummernExecute()
{
    if (!actPosSeriennummernUpdate())
        return;
    const qint64 position = vstAtrpos->FocusedNode()->LFDNR;
    // The dialog works on the stored rows.
    DoPost();
    TAPNode *node = FAPRoot->APTSearch(position);
    if (!node)
        return;
    TSernrAuswahl auswahl;
    auswahl.Menge = node->MENGE;
    auswahl.Anzahl = node->SERIENNRANZ;
    auswahl.AuftragLfdnr = FAtrBst->Get_LFDNR();
    auswahl.ArtikelLfdnr = node->ARTIKELLFDNR;
    auswahl.AdressenLfdnr = FAtrBst->Get_KUNDENLFDNR();
    auswahl.AtrposLfdnr = node->LFDNR;
    auswahl.LagerLfdnr = node->LAGERLFDNR;
    // The quantity is fixed for this call, and only the count is read back afterwards.
    auswahl.MengeAenderbar = false;
    const bool gezeigt = ShowSernrAuswahl(auswahl);
    node = ImBearbeiten(TAtrposStelle::Von(position));
    if (!node)
        return;
    // Only a dialog that was shown has a count to hand back. Otherwise the position keeps its old
    // one.
    if (gezeigt)
        node->SERIENNRANZ = auswahl.Anzahl;
    node->Changed = true;
    vstAtrpos->FocusCell(node, TAtrposGrid::spSernr);
    vstAtrpos->viewport()->update();
}

// Deletes the focused position after the checks and questions that apply to it. The edit is
// started before the questions, so answering no leaves the position in place but the document in
// edit.
void TfrmAtrBst::actPosDeleteExecute()
{
    TAPNode *node = HatBeleg() && vstAtrpos ? vstAtrpos->FocusedNode() : nullptr;
    if (!node || !CanEdit(true, false))
        return;
    node = ImBearbeiten(TAtrposStelle::Von(node));
    if (!node)
        return;
    // A booking or reservation counts whether it is noted on the document or only on the position.
    // The setting GebuchteAenderbar lifts the block here.
    const bool gebucht = FAtrBst->Get_GEBUCHT() || FAtrBst->Get_RESERVIERT() || node->ARTGEBUCHT || node->ARTRESERVIERT;
    if (gebucht && !FEinst.GebuchteAenderbar) {
        MsgError(this, FIsAuftrag ? QStringLiteral("Ein gebuchter oder reservierter Auftrag kann nicht geändert werden.")
                                  : QStringLiteral("Eine gebuchte oder reservierte Bestellung kann nicht geändert "
                                                   "werden."));
        return;
    }
    // The neighbour that gets the focus must be found while the node still exists. From A, B, C,
    // deleting B leads to C, and deleting C leads back to B.
    TAPNode *danach = static_cast<TAPNode *>(node->NextSibling());
    if (!danach)
        danach = static_cast<TAPNode *>(node->PrevSibling());
    // A line without an article link whose number and description hold at most blanks counts as
    // empty. Such lines, like subtotals, are deleted without a question.
    const bool leer = node->ARTIKELLFDNR == 0 && node->ARTIKELNR.trimmed().isEmpty()
                      && node->BEZEICHNUNG.trimmed().isEmpty();
    if (!leer && !node->isZwischensumme() && !node->isZwischensummeblock()) {
        // Yes deletes: without a person the position stays.
        if (MsgBoxKeepingData(this,
                              FIsAuftrag ? QStringLiteral("Möchten Sie die Auftragsposition wirklich löschen?")
                                         : QStringLiteral("Möchten Sie die Bestellposition wirklich löschen?"),
                              QStringLiteral("Löschen"), MB_YESNO | MB_ICONQUESTION, mrNo)
            != mrYes)
            return;
        if (CheckExistsSernr(node)) {
            const int antwort = MsgBoxKeepingData(this,
                                                  QStringLiteral("Es sind Seriennummern zugeordnet.\r\nSollen diese "
                                                                 "ebenfalls gelöscht werden?"),
                                                  MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2, mrCancel);
            // The three answers differ: cancel keeps the position, no deletes it without releasing
            // its serial numbers, and yes releases them first. The release has to come before
            // APTDelete, because it needs the node's key and its children.
            if (antwort == mrCancel)
                return;
            if (antwort == mrYes)
                DeleteSernr(node);
        }
    }
    FAPRoot->APTDelete(node);
    // The tree is never left without a position: after the last one is deleted, a new one is added
    // and takes the focus. If an only child of another position was deleted, danach stays null and
    // the focus isn't set here.
    if (FAPRoot->ChildCount() == 0)
        danach = FAPRoot->AddAPChild(FAPRoot.get(), true);
    FAPRoot->SummenCalc(true);
    SummenAnzeigen();
    if (danach)
        vstAtrpos->FocusCell(danach, TAtrposGrid::spArtikelnr);
}

// The document is posted before the check, and the details are shown anew whichever way it ends.
// Without a document there is nothing to object to, so the answer is true.
bool TfrmAtrBst::SernrCheck()
{
    if (!HatBeleg())
        return true;
    DoPost();
    const bool weiter = SernrCheckAtrpos(*FAtrBst);
    DoPrintDetailData();
    return weiter;
}
