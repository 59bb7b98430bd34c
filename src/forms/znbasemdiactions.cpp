// The shared actions of the list windows: the action table, the standard
// record actions with their permissions and rights, and the idle update of
// captions and enabled states.

#include "forms/znbasemdifrm.h"

#include "base/exceptions.h"
#include "base/zdappexception.h"
#include "base/zdactionimage.h"
#include "base/zdmsgbox.h"
#include "db/vavoraror.h"
#include "db/zndbobject.h"
#include "forms/znbaseactionimages.h"
#include "forms/znbasemdiaction.h"
#include "forms/znformrights.h"
#include "forms/znlistwindowservices.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>

namespace {

// One row of the action table. Caption and Hint are decoded as UTF-8, the other texts as Latin-1,
// so umlauts belong in those two alone. An empty Hint or Shortcut leaves that property unset.
struct TBaseMDIActionDef {
    // The window member that receives the action. As a pointer to member it names no particular
    // window, so one constant table serves them all.
    QAction *TfrmZNBaseMDI::*Member;
    const char *Name;
    const char *Category;
    const char *Caption; // UTF-8
    const char *Hint;    // UTF-8
    // 0 is a real picture (actTBFirst has it), which is why none is written as -1 and the test is
    // for >= 0.
    int Image;           // -1: none
    const char *Shortcut;
};

// Spells the member once and makes both the pointer and the object name from it, so the two cannot
// drift apart.
#define BASEMDI_ACTION(name) &TfrmZNBaseMDI::name, #name

// The 71 actions in the order of the action list. Shortcuts in the portable
// text form of QKeySequence.
const TBaseMDIActionDef kBaseMDIActions[] = {
    // A button with a picture alone names itself in its tooltip.
    {BASEMDI_ACTION(actTBHelp), "Toolbar", "", "Hilfe", 6, ""},
    {BASEMDI_ACTION(actTBFirst), "Toolbar", "", "erster Datensatz", 0, "Ctrl+F11"},
    {BASEMDI_ACTION(actTBPrior), "Toolbar", "", "vorheriger Datensatz", 1, "F11"},
    {BASEMDI_ACTION(actTBNext), "Toolbar", "", "nächster Datensatz", 2, "F12"},
    {BASEMDI_ACTION(actTBLast), "Toolbar", "", "letzter Datensatz", 3, "Ctrl+F12"},
    {BASEMDI_ACTION(actTBRefresh), "Toolbar", "", "Aktualisieren", 16, "F5"},
    {BASEMDI_ACTION(actTBNew), "Toolbar", "Neu", "Neu anlegen", 4, "Ins"},
    {BASEMDI_ACTION(actTBChange), "Toolbar", "Änd&ern", "Datensatz ändern", -1, ""},
    {BASEMDI_ACTION(actTBEdit), "Toolbar", "Änd&ern", "", -1, "F2"},
    {BASEMDI_ACTION(actTBPost), "Toolbar", "Speichern", "", -1, ""},
    {BASEMDI_ACTION(actTBDelete), "Toolbar", "Löschen", "Datensatz löschen", 5, "Ctrl+Del"},
    {BASEMDI_ACTION(actTBGoto), "Toolbar", "", "Eintrag bearbeiten", 7, "Ctrl+Q"},
    {BASEMDI_ACTION(actTBLupe), "Toolbar", "Suchen", "Suchen", 8, "Ctrl+S"},
    {BASEMDI_ACTION(actTBAuswahl), "Toolbar", "Aus&wahl", "", -1, ""},
    {BASEMDI_ACTION(actTBAuswahlCancel), "Toolbar", "", "Auswahl abbrechen", 9, ""},
    {BASEMDI_ACTION(actTBClose), "Toolbar", "", "Schließen", 10, ""},
    {BASEMDI_ACTION(actMSFirst), "Master", "", "", -1, ""},
    {BASEMDI_ACTION(actMSPrior), "Master", "", "", -1, ""},
    {BASEMDI_ACTION(actMSNext), "Master", "", "", -1, ""},
    {BASEMDI_ACTION(actMSLast), "Master", "", "", -1, ""},
    {BASEMDI_ACTION(actKLShowList), "KarteiListe", "actKLShowList", "", -1, ""},
    {BASEMDI_ACTION(actTBDrucken), "Toolbar", "Drucken", "", 11, "Ctrl+P"},
    {BASEMDI_ACTION(actTBSendMail), "Toolbar", "E-Mail senden...", "", 13, "Ctrl+M"},
    {BASEMDI_ACTION(actTBFilter), "Toolbar", "&Filter", "", -1, ""},
    {BASEMDI_ACTION(actTBFilterClear), "Toolbar", "", "Filter entfernen", 26, ""},
    {BASEMDI_ACTION(actTBEMails), "Toolbar", "E-Mails", "", -1, "Shift+Ctrl+Q"},
    {BASEMDI_ACTION(actFltOpenFirst), "Filter", "", "Erste Seite der Datenmenge anzeigen", -1, ""},
    {BASEMDI_ACTION(actFltOpenPrev), "Filter", "", "Vorherige Seite der Datenmenge anzeigen", -1, ""},
    {BASEMDI_ACTION(actFltOpenNext), "Filter", "", "Nächste Seite der Datenmenge anzeigen", -1, ""},
    {BASEMDI_ACTION(actFltOpenLast), "Filter", "", "Letzte Seite der Datenmenge anzeigen", -1, ""},
    {BASEMDI_ACTION(actFltSuche), "Filter", "Su&che beginnen", "", 8, ""},
    {BASEMDI_ACTION(actFltOpenPage), "Filter", "", "Seite der Datenmenge auswählen", -1, ""},
    {BASEMDI_ACTION(actTBClpbdCopy), "Toolbar", "", "Adresse in die Zwischenablage kopieren", 14, "Ctrl+K"},
    {BASEMDI_ACTION(actMenAuswahlliste), "Menu", "Auswahlliste", "", -1, "Ctrl+B"},
    {BASEMDI_ACTION(actTBTelefon), "Toolbar", "Telefonnummer wählen", "", 15, "Ctrl+W"},
    {BASEMDI_ACTION(actTBDetailsuche), "Toolbar", "Suche von Detaildaten", "Suchen", -1, "Ctrl+F"},
    {BASEMDI_ACTION(actTBDokumente), "Toolbar", "Dokumente", "Dokumente zum angezeigten Datensatz", -1,
     "Shift+Ctrl+D"},
    {BASEMDI_ACTION(actSimpleTextbaustein), "Allgemein", "actSimpleTextbaustein", "", -1, "Ctrl+Down"},
    {BASEMDI_ACTION(actZoomMemo), "Allgemein", "Zoom", "", -1, "Ctrl+O"},
    {BASEMDI_ACTION(actTBPreise), "Toolbar", "&Preise", "", -1, ""},
    {BASEMDI_ACTION(actTBOP), "Toolbar", "OP", "", -1, ""},
    {BASEMDI_ACTION(actTBUmsatz), "Toolbar", "$", "", -1, ""},
    {BASEMDI_ACTION(actTBArtikel), "Toolbar", "A&rtikel", "", -1, ""},
    {BASEMDI_ACTION(actTBAP), "Toolbar", "AP", "", -1, ""},
    {BASEMDI_ACTION(actTBKontakte), "Toolbar", "K&ontakte", "", -1, ""},
    {BASEMDI_ACTION(actTBLieferprogramm), "Toolbar", "&Lieferprg.", "", -1, ""},
    {BASEMDI_ACTION(actTBKunden), "Toolbar", "K&unden", "", -1, ""},
    {BASEMDI_ACTION(actTBProvision), "Toolbar", "&Provision", "", -1, ""},
    {BASEMDI_ACTION(actTBFibuKonten), "Toolbar", "Fibu-&Konten", "", -1, ""},
    {BASEMDI_ACTION(actTBKopieren), "Toolbar", "K&opieren", "", -1, ""},
    {BASEMDI_ACTION(actTBStueckliste), "Toolbar", "&Stückliste", "", -1, ""},
    {BASEMDI_ACTION(actTBGruppen), "Toolbar", "&Gruppen", "", -1, ""},
    {BASEMDI_ACTION(actTBEinkauf), "Toolbar", "Ei&nkauf", "", -1, ""},
    {BASEMDI_ACTION(actTBBuchungen), "Toolbar", "&Buchungen", "", -1, ""},
    {BASEMDI_ACTION(actTBSeriennummern), "Toolbar", "Serien&nummern", "", -1, ""},
    {BASEMDI_ACTION(actTBSernrPosition), "Toolbar", "Ser.&Nr. zu Position", "", -1, ""},
    {BASEMDI_ACTION(actTBZahlungseingang), "Toolbar", "Zahlungsein&gang", "", -1, ""},
    {BASEMDI_ACTION(actTBZahlungsausgang), "Toolbar", "Zahlungsaus&gang", "", -1, ""},
    {BASEMDI_ACTION(actTBSumme), "Toolbar", "", "", 12, ""},
    {BASEMDI_ACTION(actTBKundeZuordnen), "Toolbar", "Kunde &zuordnen", "", -1, ""},
    {BASEMDI_ACTION(actTBSernrSearch), "Toolbar", "Suche Ser.Nr.", "", -1, ""},
    {BASEMDI_ACTION(actMenMarkAll), "Menu", "alle markieren", "", -1, ""},
    {BASEMDI_ACTION(actMenUnmarkAll), "Menu", "alle Markierungen aufheben", "", -1, ""},
    {BASEMDI_ACTION(actMenCopyMark), "Menu", "alle Markierungen übertragen an", "", -1, ""},
    {BASEMDI_ACTION(actTBSuche), "Toolbar", "Su&che beginnen", "", 8, ""},
    {BASEMDI_ACTION(actTBAufgaben), "Toolbar", "Au&fgaben", "", -1, ""},
    {BASEMDI_ACTION(actTBLager), "Toolbar", "&Lager", "", -1, ""},
    {BASEMDI_ACTION(actTBNeueAufgabe), "Toolbar", "Neue Aufgabe", "Neue Aufgabe anlegen", 23, ""},
    {BASEMDI_ACTION(actTBNeuerTermin), "Toolbar", "NeuerTermin", "Neuen Termin anlegen", 24, ""},
    {BASEMDI_ACTION(actTBNeuerKontakt), "Toolbar", "Neuer Kontakt", "Neuen Kontakt anlegen", 25, ""},
    {BASEMDI_ACTION(actTBVorschau), "Toolbar", "&Vorschau", "", 35, ""},
};

#undef BASEMDI_ACTION

// A row added to or dropped from the table stops the build here until the count is brought in
// line.
static_assert(std::size(kBaseMDIActions) == 71);

bool BaseMDIEditing(const TZNDBObject &object)
{
    // A new row not yet posted counts as editing just like a changed one; both end with a post.
    const TDataSetState state = object.State();
    return state == TDataSetState::dsEdit || state == TDataSetState::dsInsert;
}

// A refused right ends the action silently: the check has said why.
bool BaseMDIRightRefused(int rightIdent)
{
    // With right 0 the check is not called at all. True means the caller must stop.
    return rightIdent != 0 && !FormPasswordOK(rightIdent);
}

} // namespace

// Builds the actions from the table, then connects them, then makes the toolbar. The order
// matters: ConnectBaseMDIActions reads the members that the loop fills, and they would still lack
// their actions before it.
void TfrmZNBaseMDI::CreateBaseMDIActions()
{
    for (const TBaseMDIActionDef &def : kBaseMDIActions) {
        auto *action = new TZNBaseMDIAction(QString::fromUtf8(def.Caption), this);
        action->setObjectName(QString::fromLatin1(def.Name));
        action->setProperty("category", QString::fromLatin1(def.Category));
        // Without a tooltip of its own a QAction shows its caption instead, so actTBPost, which
        // has no hint, still shows "Speichern".
        if (*def.Hint)
            action->setToolTip(QString::fromUtf8(def.Hint));
        if (def.Image >= 0)
            SetActionImage(action, BaseActionImages(), def.Image);
        if (*def.Shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(def.Shortcut), QKeySequence::PortableText));
        addAction(action);
        // Stores the action in the member the row names; the first row sets actTBHelp. The window
        // is the parent and owns it.
        this->*def.Member = action;
    }
    ConnectBaseMDIActions();
    CreateToolbarPanel();
    // The window sees its controls' keys before they do.
    qApp->installEventFilter(this);
    // Qt has no idle update of actions: the states follow every action and
    // notification at once and are checked again on this beat.
    FActionUpdateTimer = new QTimer(this);
    FActionUpdateTimer->setInterval(250);
    connect(FActionUpdateTimer, &QTimer::timeout, this, [this] {
        // The timer keeps running for a hidden window, but the work is skipped; once shown again,
        // its states are checked at the next beat, at most about 250 ms later.
        if (isVisible())
            UpdateActions();
    });
    FActionUpdateTimer->start();
}

// Every handler connected in ConnectBaseMDIActions runs through here, which gives them one log
// entry, one treatment of errors and one update of the states afterwards.
void TfrmZNBaseMDI::RunBaseMDIAction(QAction *action, const std::function<void()> &handler)
{
    if (DGS().dbgActions)
        DGS().LogXML(QStringLiteral("Action"),
                     XMLLogAttribute(QStringLiteral("Name"), action->objectName()) + u' '
                         + XMLLogAttribute(QStringLiteral("Von"), ClassName() + QStringLiteral(" (BaseMDI)")),
                     QString());
    // An exception must not leave a slot and pass through Qt's event loop, so it ends here. EAbort
    // has to be caught before the general handler, or a deliberate stop would be reported as an
    // error.
    try {
        handler();
    } catch (const EAbort &) {
        // Ended on purpose (a refused right); nothing to report.
    } catch (...) {
        ApplicationHandleException(std::current_exception());
    }
    // Reached after a failure as well: when a post raises and the row is still being edited, the
    // buttons go on showing the editing state.
    UpdateActions();
}

namespace {

// Moves the object, when there is one, as a navigation button asks. The grid
// frames show the row of their table object, so they follow.
void BaseMDINavigate(TZNDBObject *object, void (TZNDBObject::*move)())
{
    if (object)
        (object->*move)();
}

} // namespace

// Connects the commands that the base itself can run. An action missing from this list, such as
// actTBDrucken, gets no connection here, so its Runs() stays false until something else connects
// to it.
void TfrmZNBaseMDI::ConnectBaseMDIActions()
{
    // The handlers capture the window, not the table object, so ActiveZNDBObj and MasterZNDBObj
    // are read when the command runs. A window may therefore change its active object later
    // without connecting anew.
    const std::pair<QAction *, std::function<void()>> handlers[] = {
        {actTBHelp, [this] { actHelp->trigger(); }},
        {actTBFirst, [this] { BaseMDINavigate(ActiveZNDBObj, &TZNDBObject::First); }},
        {actTBPrior, [this] { BaseMDINavigate(ActiveZNDBObj, &TZNDBObject::Prior); }},
        {actTBNext, [this] { BaseMDINavigate(ActiveZNDBObj, &TZNDBObject::Next); }},
        {actTBLast, [this] { BaseMDINavigate(ActiveZNDBObj, &TZNDBObject::Last); }},
        {actMSFirst, [this] { BaseMDINavigate(MasterZNDBObj, &TZNDBObject::First); }},
        {actMSPrior, [this] { BaseMDINavigate(MasterZNDBObj, &TZNDBObject::Prior); }},
        {actMSNext, [this] { BaseMDINavigate(MasterZNDBObj, &TZNDBObject::Next); }},
        {actMSLast, [this] { BaseMDINavigate(MasterZNDBObj, &TZNDBObject::Last); }},
        {actTBNew, [this] { actTBNewExecute(); }},
        {actTBEdit, [this] { actTBEditExecute(); }},
        {actTBPost, [this] { actTBPostExecute(); }},
        {actTBChange, [this] { actTBChangeExecute(); }},
        {actTBDelete, [this] { actTBDeleteExecute(); }},
        {actTBRefresh, [this] { actTBRefreshExecute(); }},
        {actTBDokumente, [this] { actTBDokumenteExecute(); }},
        {actTBAuswahl, [this] { actTBAuswahlExecute(); }},
        {actTBAuswahlCancel, [this] { CancelSelection(); }},
        {actTBClose, [this] { actTBCloseExecute(); }},
        {actFltOpenFirst, [this] { ShowFirstPage(); }},
        {actFltOpenPrev, [this] { ShowPriorPage(); }},
        {actFltOpenNext, [this] { ShowNextPage(); }},
        {actFltOpenLast, [this] { ShowLastPage(); }},
        {actFltSuche, [this] { FltSuche(); }},
        {actFltOpenPage, [this] { FltOpenPage(); }},
        {actTBFilter, [this] { FltEdit(); }},
        {actTBFilterClear, [this] { FltClear(); }},
        {actMenAuswahlliste,
         [this] {
             // The service is an optional function; calling an empty one would throw. Without it
             // the command does nothing, yet it is connected, so Runs() still answers true.
             if (ListWindowServices().TextbausteinAuswahl)
                 ListWindowServices().TextbausteinAuswahl(*this, QString());
         }},
        {actSimpleTextbaustein,
         [this] {
             if (ListWindowServices().SimpleTextbausteinAuswahl)
                 ListWindowServices().SimpleTextbausteinAuswahl(*this, QString());
         }},
        {actZoomMemo,
         [this] {
             if (ListWindowServices().ZoomMemo)
                 ListWindowServices().ZoomMemo(*this);
         }},
    };
    // The lambda keeps its own copy of the action pointer and the handler, because the array is
    // local and gone when the first command is triggered.
    for (const auto &[action, handler] : handlers)
        connect(action, &QAction::triggered, this, [this, action, handler] { RunBaseMDIAction(action, handler); });
}

// ---- the record actions -----------------------------------------------------------------------

void TfrmZNBaseMDI::actTBNewExecute()
{
    // The right is asked before AllowNew is looked at, as in the delete action; DoNew needs both.
    if (BaseMDIRightRefused(NewRightIdent))
        return;
    if (AllowNew)
        DoNew();
}

void TfrmZNBaseMDI::actTBEditExecute()
{
    // No right is asked here because DoEdit asks ChangeRightIdent itself; asking in both places
    // could put the question to the user twice.
    if (AllowEdit)
        DoEdit();
}

void TfrmZNBaseMDI::actTBPostExecute()
{
    if (AllowPost)
        PostActiveForWindow();
}

void TfrmZNBaseMDI::actTBChangeExecute()
{
    if (!ActiveZNDBObj)
        return;
    // One button for both directions: in dsBrowse it starts an edit, in dsEdit or dsInsert it
    // posts. It goes through the two other actions, so AllowEdit and AllowPost hold here too.
    // UpdateActions changes the caption by the same test.
    if (BaseMDIEditing(*ActiveZNDBObj))
        actTBPostExecute();
    else
        actTBEditExecute();
}

void TfrmZNBaseMDI::actTBDeleteExecute()
{
    // The conditions are tested from left to right: without an object no right is asked, and the
    // question below appears only once the right and AllowDelete are both settled. An empty
    // DeleteQuestion deletes without asking.
    if (!ActiveZNDBObj || BaseMDIRightRefused(DeleteRightIdent) || !AllowDelete)
        return;
    // Nobody to answer: the row stays.
    if (!DeleteQuestion.isEmpty() && MsgBoxKeepingData(this, DeleteQuestion, MB_YESNO | MB_ICONQUESTION, mrNo) != mrYes)
        return;
    ActiveZNDBObj->Delete();
}

void TfrmZNBaseMDI::actTBRefreshExecute()
{
    if (ActiveZNDBObj)
        ActiveZNDBObj->Refresh(true);
}

// Reads the shown rows again in the way they were opened: a list through RefreshList, an object
// opened by key by opening it once more.
void TfrmZNBaseMDI::RefreshRows()
{
    if (!ActiveZNDBObj)
        return;
    if (!ActiveZNDBObj->OpenedByKey()) {
        RefreshList();
        return;
    }
    // The row number is asked for only when there is a row; otherwise 0 is passed. DoPrintData
    // follows the reopening so that it works on the rows just read.
    OpenActiveZNDBObj(true, ActiveZNDBObj->ExistsDS() ? ActiveZNDBObj->Get_LFDNR() : 0, 0);
    DoPrintData();
}

// Needs ActiveZNDBObj to be set, since it is dereferenced unchecked; RefreshRows tests it first.
// With paging it counts, computes the last page, reads the page and looks up the former row, and
// each step uses the result of an earlier one.
void TfrmZNBaseMDI::RefreshList()
{
    TZNDBObject &object = *ActiveZNDBObj;
    // Counting and paging are meant for an open list that is being browsed. A closed object, one
    // in edit or insert, or a single-row one takes the plain refresh instead.
    if (!object.Get_Active() || object.State() != TDataSetState::dsBrowse || object.SingleDS()) {
        object.Refresh(true);
        return;
    }
    // Rows another user or window added or removed meanwhile change the
    // count, and with paging the pages: the page shown is read again.
    const qint64 cursor = object.ExistsDS() ? object.Get_LFDNR() : 0;
    CountRecords();
    if (PageRows > 0) {
        ComputeLastPage();
        // The list may have shrunk: with Page at 4 and LastPage now 3, page 3 is read; with Page
        // at 2, page 2 stays. Pages count from 0.
        Page = std::clamp<qint64>(Page, 0, LastPage);
        OpenPage();
        // The number was taken before OpenPage replaced the rows. 0 means there was no current
        // row, so there is nothing to look up.
        if (cursor != 0)
            object.FindLfdnr(cursor);
        return;
    }
    // Without paging the object reads all its rows again, and the text with the new count is
    // written after that.
    object.Refresh(true);
    ShowCountText();
}

void TfrmZNBaseMDI::actTBDokumenteExecute()
{
    if (!ActiveZNDBObj || !ActiveZNDBObj->ExistsDS())
        return;
    // Pending changes are written before the documents are opened for the row. If the post raises,
    // the error goes to RunBaseMDIAction and the documents window is not opened.
    PostActiveForWindow();
    if (ListWindowServices().ShowDokumentXplorer)
        ListWindowServices().ShowDokumentXplorer(*this, *ActiveZNDBObj);
}

void TfrmZNBaseMDI::actTBAuswahlExecute()
{
    // A selection needs both a row source and a window that asked for it; UpdateActions enables
    // the command by the caller alone, so the object is tested here.
    if (ActiveZNDBObj && SelectionCaller())
        ChooseSelection();
}

void TfrmZNBaseMDI::actTBCloseExecute()
{
    // The same way out as ModalOrClose with Accepted: closing is not a cancel, and a modal caller
    // sees its exec() end with OK.
    if (isModal())
        done(QDialog::Accepted);
    else
        close();
}

// The window's own posts: a grid frame that reports a row change meanwhile
// does not show the detail data of a half-written row.
void TfrmZNBaseMDI::PostActiveForWindow()
{
    // A counter instead of a flag, so a post within a post works: it goes 1, 2, 1, 0, and the
    // inner end does not lift the outer one's mark. The guard counts down even when DoPost raises.
    ++FPostLevel;
    const auto posted = qScopeGuard([this] { --FPostLevel; });
    DoPost();
}

// False when there is no object or the right was refused; true once Edit returned without raising.
bool TfrmZNBaseMDI::DoEdit()
{
    if (!ActiveZNDBObj || BaseMDIRightRefused(ChangeRightIdent))
        return false;
    // The before-edit observer need not ask the right a second time.
    FEditRightAsked = true;
    // Cleared on every way out, an exception from Edit included. Left set, it would let a later
    // edit that does not start here pass without the right being asked.
    const auto asked = qScopeGuard([this] { FEditRightAsked = false; });
    ActiveZNDBObj->Edit();
    return true;
}

// ---- the idle update --------------------------------------------------------------------------

void TfrmZNBaseMDI::UpdateActions()
{
    // Works from the state of the object alone and keeps nothing between calls, so it can run
    // after each command and on the timer. Where a test begins with !object, a window without a
    // table object keeps the command enabled.
    TZNDBObject *object = ActiveZNDBObj;
    const bool hasRow = object && object->ExistsDS();
    const bool editing = object && BaseMDIEditing(*object);
    // Follows what actTBChangeExecute will do next. Without an object the caption is left as it
    // is, so a window can set its own.
    if (object)
        actTBChange->setText(editing ? QStringLiteral("Sp&eichern") : QStringLiteral("Änd&ern"));
    actTBChange->setEnabled(!object || hasRow);
    // Stricter than actTBChange: starting an edit needs a row and the browse state, while
    // actTBChange stays usable during an edit because it then saves.
    actTBEdit->setEnabled(!object || (object->State() == TDataSetState::dsBrowse && hasRow));
    actTBPost->setEnabled(!object || editing);
    actTBDelete->setEnabled(!object || hasRow);
    actTBAuswahl->setEnabled(SelectionCaller());
    actTBAuswahlCancel->setEnabled(SelectionCaller());
    // First and previous share one condition, as do next and last: on the first page neither
    // backward command has anywhere to go.
    actFltOpenFirst->setEnabled(CanShowPriorPage());
    actFltOpenPrev->setEnabled(CanShowPriorPage());
    actFltOpenNext->setEnabled(CanShowNextPage());
    actFltOpenLast->setEnabled(CanShowNextPage());
    actTBFilterClear->setEnabled(CanFltClear());
}
