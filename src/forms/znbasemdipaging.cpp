// Paging, filters and status bar of the list windows: opening the active
// table object one page at a time, the free filter with its saved-filter
// tree, the filter list kept per user, and the page dialog.

#include "forms/znbasemdifrm.h"

#include "base/dberror.h"
#include "base/exceptionname.h"
#include "base/exceptions.h"
#include "base/format.h"
#include "base/stringlist.h"
#include "base/zdmsgbox.h"
#include "base/zdstr.h"
#include "db/fbexplanation.h"
#include "db/querystop.h"
#include "db/zndbobject.h"
#include "db/znfiltererror.h"
#include "forms/btpoolmod.h"
#include "forms/znfiltertree.h"
#include "forms/zngridbasefra.h"
#include "forms/znopenpagedlg.h"
#include "forms/znstatusbar.h"
#include "schema/btsetupbinobj.h"
#include "schema/setupstores.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QScopeGuard>
#include <algorithm>

namespace {

const QString kPagingPageRowsKey = QStringLiteral("PageRows");
const QString kPagingPageKey = QStringLiteral("Page");
constexpr int kPagingCursorSearchSeconds = 2;

// A value of the filter list; missing, non-numeric and negative read as 0.
qint64 PagingListNumber(const TStringList &list, const QString &name)
{
    bool number = false;
    const qint64 value = list.Values(name).trimmed().toLongLong(&number);
    return number && value > 0 ? value : 0;
}

// A parked table object holds the rows of the filter texts its window last
// wrote. When the texts now read differ (another user's settings, a filter
// changed elsewhere), it is closed so that the next opening reads anew.
void PagingCloseStalePooledRows(const TFormularPoolObject &pool, const QString &keptText, const QString &readText)
{
    if (pool.ZNDBObject && keptText != readText)
        pool.ZNDBObject->Close();
}

// Whether the conditions differ, switched on or off as they may be.
bool PagingConditionsDiffer(TFilterItems first, TFilterItems second)
{
    first.SetActive(true);
    second.SetActive(true);
    return first.Data() != second.Data();
}

QString PagingSingleRecordText(bool exists)
{
    return exists ? QStringLiteral("Einzeldatensatz") : QStringLiteral("-");
}

} // namespace

// ---- opening ----------------------------------------------------------------------------

void TfrmZNBaseMDI::OpenActiveZNDBObj(bool applyFilter, qint64 cursorLfdnr, qint64 lfdnr)
{
    if (lfdnr != 0) {
        OpenSingleRecord(lfdnr);
        return;
    }
    // A window that took an open object along (reused, or from the window
    // pool) fetches nothing again: it shows its current row, or the record
    // it was opened for (another document's open item, say).
    if (ActiveZNDBObj && InOpen() && ActiveZNDBObj->Get_Active()) {
        if (FOpenFor != 0 && cursorLfdnr != 0
            && !(ActiveZNDBObj->ExistsDS() && ActiveZNDBObj->Get_LFDNR() == cursorLfdnr))
            ShowCursorRecord(cursorLfdnr);
        else
            ActiveZNDBObj->DoOnData();
        return;
    }
    RecordCount = 0;
    if (!ActiveZNDBObj)
        return;
    if (applyFilter)
        SetFilter();
    DoPost();
    ReadRowsUnlessStopped(cursorLfdnr);
}

void TfrmZNBaseMDI::ReadRowsUnlessStopped(qint64 cursorLfdnr)
{
    try {
        ReadRows(cursorLfdnr);
    } catch (const EQueryStopped &) {
        ReadStopped(cursorLfdnr);
    }
}

void TfrmZNBaseMDI::ReadRows(qint64 cursorLfdnr)
{
    // What the user's list reads can be stopped: a filter may keep the
    // server busy for ever.
    ActiveZNDBObj->SetStoppable(true);
    if (OpenRememberedRecordAlone(cursorLfdnr))
        return;
    CountRecords();
    if (PageRows > 0) {
        ComputeLastPage();
        Page = std::clamp<qint64>(Page, 0, LastPage);
    } else {
        LastPage = 0;
    }
    if (RecordCount > PageThreshold && PageRows == 0) {
        if (AutoPage)
            PageRows = PageThreshold;
        else if (!ConfirmLargeResult(cursorLfdnr))
            return;
        Page = 0;
        ComputeLastPage();
    }
    OpenPage();
    if (cursorLfdnr != 0)
        ShowCursorRecord(cursorLfdnr);
}

void TfrmZNBaseMDI::CountRecords()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    // Without paging only "more than the threshold?" needs a full count.
    const auto count = [this] {
        if (PageRows == 0) {
            const qint64 upTo = ActiveZNDBObj->CountUpTo(PageThreshold);
            if (upTo <= PageThreshold)
                return upTo;
        }
        return qint64(ActiveZNDBObj->GetCount());
    };
    try {
        RecordCount = count();
    } catch (const EQueryStopped &) {
        throw;
    } catch (const std::exception &e) {
        if (!ZNFilterOn())
            throw;
        // A free filter the database refuses (a field that is gone, faulty
        // SQL) must not lock the user out of the list.
        MsgBox(this, FilterFailedMessage(e), MB_OK | MB_ICONWARNING);
        SwitchOffFailedFilter();
        RecordCount = count();
    }
}

void TfrmZNBaseMDI::ReadStopped(qint64 cursorLfdnr)
{
    // The user's filter is what most likely kept the server busy: the list
    // is read once more without it, and the filter stays off.
    if (ZNFilterOn()) {
        MsgBox(this,
               QStringLiteral("Das Lesen der Liste wurde abgebrochen.\r\nDer Filter wird ausgeschaltet, und die "
                              "Liste wird ohne ihn gelesen."),
               MB_OK | MB_ICONINFORMATION);
        SwitchOffFailedFilter();
        ReadRowsUnlessStopped(cursorLfdnr);
        return;
    }
    // Without a filter the list stays empty, as the user asked.
    ResetPaging();
    RecordCount = 0;
    ActiveZNDBObj->OpenEmpty();
    ShowPageText(QStringLiteral("-"));
}

// The German lead, then the engine's refusal in German (fbexplanation.h), or the check's German
// refusal of the condition: neither the object nor the statement nor the
// class of the error are the user's.
QString TfrmZNBaseMDI::FilterFailedMessage(const std::exception &e)
{
    const auto *database = dynamic_cast<const EDatabaseError *>(&e);
    return QStringLiteral("Beim öffnen ist ein Fehler aufgetreten. Diese kann\r\ndurch einen fehlerhaften Filter "
                          "verursacht worden sein,\r\ndaher wird es noch einmal mit deaktivierten Filter\r\n"
                          "versucht.\r\nFehler: ")
           + (database ? FBRefusalText(*database) : ExceptionText(e)).trimmed();
}

bool TfrmZNBaseMDI::ConfirmLargeResult(qint64 cursorLfdnr)
{
    const QString question = Format(QStringLiteral("Es wurden %s Einträge gefunden.\r\nDas Anzeigen dieser Menge kann "
                                                   "einige Zeit beanspruchen.\r\nSoll das Ergebnis wirklich angezeigt "
                                                   "werden?"),
                                    QVariantList{FormatInt(RecordCount)});
    if (MsgBox(this, question, MB_YESNO | MB_ICONQUESTION) == mrYes)
        return true;
    ResetPaging();
    if (!ActiveZNDBObj->Get_Active()) {
        if (cursorLfdnr != 0)
            ActiveZNDBObj->OpenLfdnr(cursorLfdnr);
        else
            ActiveZNDBObj->OpenEmpty();
    }
    return false;
}

void TfrmZNBaseMDI::OpenPage()
{
    if (!ActiveZNDBObj)
        return;
    const qint64 firstRow = Page * PageRows;
    ShowCountText();
    // The object keeps its page: opened again (a click on a column title,
    // "Aktualisieren") it reads this page in its new order, not every row.
    TZNDBObject *object = ActiveZNDBObj;
    object->SetStoppable(true);
    object->Set_FltStartRow(firstRow);
    object->Set_FltMaxRows(PageRows);
    // A page in the back half is read from the end: the server then skips
    // the rows behind it, not all those before it.
    const qint64 rows = std::min(PageRows, RecordCount - firstRow);
    const qint64 behind = RecordCount - firstRow - rows;
    if (PageRows > 0 && rows > 0 && behind < firstRow)
        object->Set_FltPageFromEnd(rows, behind);
    object->Open();
}

void TfrmZNBaseMDI::ShowCountText()
{
    const qint64 firstRow = Page * PageRows;
    const qint64 lastRow = LastPage > 0 ? std::min(RecordCount, firstRow + PageRows) : RecordCount;
    if (RecordCount == 0)
        ShowPageText(QStringLiteral("-"));
    else if (PageRows > 0)
        ShowPageText(Format(QStringLiteral("%s - %s von %s Datensätzen (Seite %s von %s)"),
                            QVariantList{FormatInt(firstRow + 1), FormatInt(std::max(lastRow, firstRow + 1)),
                                         FormatInt(RecordCount), QString::number(Page + 1),
                                         QString::number(LastPage + 1)}));
    else
        ShowPageText(Format(QStringLiteral("%s Datensätze gefunden"), QVariantList{FormatInt(RecordCount)}));
}

void TfrmZNBaseMDI::RowLeft()
{
    // A single record shown alone keeps its text; its neighbour takes its place.
    if (!ActiveZNDBObj || ActiveZNDBObj->SingleDS() || RecordCount <= 0)
        return;
    --RecordCount;
    ShowCountText();
}

void TfrmZNBaseMDI::RowJoined()
{
    // A single record shown alone keeps its text.
    if (!ActiveZNDBObj || ActiveZNDBObj->SingleDS())
        return;
    ++RecordCount;
    ComputeLastPage();
    ShowCountText();
}

void TfrmZNBaseMDI::OpenSingleRecord(qint64 lfdnr)
{
    ResetPaging();
    if (!ActiveZNDBObj)
        return;
    const bool exists = ActiveZNDBObj->OpenLfdnr(lfdnr);
    RecordCount = exists ? 1 : 0;
    ShowPageText(PagingSingleRecordText(true));
}

// The window opened again on the record its user left, over more rows than
// the question's threshold: that record alone, found by its key. The whole
// list would cost a count of every row and the question before it is even
// shown; the user's search, a letter or a saved filter brings the list.
bool TfrmZNBaseMDI::OpenRememberedRecordAlone(qint64 cursorLfdnr)
{
    if (cursorLfdnr == 0 || !InOpen() || FOpenFor != 0 || PageRows > 0 || AutoPage)
        return false;
    try {
        if (ActiveZNDBObj->CountUpTo(PageThreshold) <= PageThreshold || !ActiveZNDBObj->ListHoldsLfdnr(cursorLfdnr))
            return false;
    } catch (const EAbort &) {
        throw;
    } catch (const std::exception &) {
        // A filter the database refuses: the count of the list says so and
        // goes on without it.
        return false;
    }
    OpenSingleRecord(cursorLfdnr);
    return true;
}

// The record the window showed last, in the list just opened, found by its
// key: among the rows read, else at the list's end (where Ctrl+End left
// it), else alone; reading on through the list to it would take the time
// of every row before it. A record gone since leaves the list on its first
// row, never on another record.
void TfrmZNBaseMDI::ShowCursorRecord(qint64 cursorLfdnr)
{
    TZNDBObject &object = *ActiveZNDBObj;
    if (object.SingleDS()) {
        // Moving by key, it opens the record or finds it gone.
        if (object.FindLfdnrTimeOut(cursorLfdnr, kPagingCursorSearchSeconds) != 1)
            return;
        ResetPaging();
        RecordCount = 0;
        ShowPageText(PagingSingleRecordText(false));
        return;
    }
    if (object.FindLfdnrInRowsRead(cursorLfdnr))
        return;
    if (object.ListHoldsLfdnr(cursorLfdnr)) {
        if (object.OpensAtEndByPacket()) {
            object.OpenAtEnd();
            if (object.FindLfdnrInRowsRead(cursorLfdnr))
                return;
        }
    } else if (!object.TableHoldsLfdnr(cursorLfdnr)) {
        if (object.Get_Active() && !object.IsEmpty())
            object.First();
        return;
    }
    OpenSingleRecord(cursorLfdnr);
}

void TfrmZNBaseMDI::ResetPaging()
{
    PageRows = 0;
    Page = 0;
    LastPage = 0;
}

void TfrmZNBaseMDI::ComputeLastPage()
{
    if (PageRows <= 0) {
        LastPage = 0;
        return;
    }
    const qint64 pages = std::max<qint64>((RecordCount + PageRows - 1) / PageRows, 1);
    LastPage = pages - 1;
}

void TfrmZNBaseMDI::ShowPageText(const QString &text)
{
    if (PageLabel)
        PageLabel->setText(text);
}

// ---- page and search actions ------------------------------------------------------------

void TfrmZNBaseMDI::ShowFirstPage()
{
    Page = 0;
    OpenPageUnlessStopped();
}

void TfrmZNBaseMDI::ShowPriorPage()
{
    Page = std::max<qint64>(Page - 1, 0);
    OpenPageUnlessStopped();
}

void TfrmZNBaseMDI::ShowNextPage()
{
    Page = std::min(Page + 1, LastPage);
    OpenPageUnlessStopped();
}

void TfrmZNBaseMDI::ShowLastPage()
{
    Page = LastPage;
    OpenPageUnlessStopped();
}

void TfrmZNBaseMDI::FltSuche()
{
    Page = 0;
    OpenActiveZNDBObj(true, 0, 0);
    if (ActiveGridFrame && isEnabled() && ActiveGridFrame->isEnabled() && ActiveGridFrame->isVisible())
        ActiveGridFrame->setFocus();
}

void TfrmZNBaseMDI::FltOpenPage()
{
    TFormPtr<TfrmOpenPageDlg> dialog = CreateBaseForm<TfrmOpenPageDlg>();
    if (!dialog)
        return;
    if (!dialog->Init(RecordCount, PageThreshold, PageRows > 0 ? PageRows : PageThreshold, Page)) {
        if (ActiveZNDBObj && !ActiveZNDBObj->Get_Active())
            ActiveZNDBObj->OpenEmpty();
        return;
    }
    PageRows = dialog->PageRows();
    Page = dialog->StartPage();
    ComputeLastPage();
    OpenPageUnlessStopped();
}

void TfrmZNBaseMDI::OpenPageUnlessStopped()
{
    try {
        OpenPage();
    } catch (const EQueryStopped &) {
        ReadStopped(0);
    }
}

// ---- filters ----------------------------------------------------------------------------

void TfrmZNBaseMDI::SetFilter()
{
    if (!ActiveZNDBObj)
        return;
    ActiveZNDBObj->InitFilter();
    if (FZNFilter)
        ActiveZNDBObj->Set_FilterItems(FZNFilter->FilterItems());
}

void TfrmZNBaseMDI::WriteToFilterList(TStringList &list) const
{
    list.SetValues(kPagingPageRowsKey, QString::number(PageRows));
    list.SetValues(kPagingPageKey, QString::number(Page));
}

void TfrmZNBaseMDI::ReadFromFilterList(const TStringList &list)
{
    PageRows = PagingListNumber(list, kPagingPageRowsKey);
    Page = PagingListNumber(list, kPagingPageKey);
}

void TfrmZNBaseMDI::ReadFilter(const QString &key)
{
    TStringList list;
    UserSetupBin().ReadStringsDef(key, list);
    ReadFromFilterList(list);
    if (FormularPoolObject)
        PagingCloseStalePooledRows(*FormularPoolObject, FormularPoolObject->FilterText, list.CommaText());
}

void TfrmZNBaseMDI::WriteFilter(const QString &key)
{
    TStringList list;
    WriteToFilterList(list);
    UserSetupBin().WriteStrings(key, list);
    if (FormularPoolObject)
        FormularPoolObject->FilterText = list.CommaText();
}

void TfrmZNBaseMDI::ReadZNFilter(const QString &key)
{
    if (!FZNFilter)
        return;
    FZNFilterKey = key;
    const QString stored = UserSetupBin().ReadStringDef(key, QString());
    if (FormularPoolObject)
        PagingCloseStalePooledRows(*FormularPoolObject, FormularPoolObject->ZNFilterText, stored);
    try {
        FZNFilter->FilterItems().SetData(stored);
    } catch (const EFilterError &e) {
        FZNFilter->FilterItems().Clear();
        MsgBox(this,
               QStringLiteral("Der gespeicherte Filter konnte nicht gelesen werden.\r\n") + e.Message()
                   + QStringLiteral("\r\nDie Liste wird ohne Filter geöffnet."),
               MB_OK | MB_ICONSTOP);
    }
    UpdateFilterControl();
}

void TfrmZNBaseMDI::WriteZNFilter(const QString &key)
{
    if (!FZNFilter)
        return;
    const QString text = FZNFilter->FilterItems().Data();
    UserSetupBin().WriteString(key, text);
    if (FormularPoolObject)
        FormularPoolObject->ZNFilterText = text;
}

void TfrmZNBaseMDI::SetupZNFilter(TZNDBObject &obj, QAbstractButton *control)
{
    if (!FZNFilter)
        FZNFilter = std::make_unique<TZNFilter>();
    FZNFilter->FieldItems().Clear();
    FZNFilter->FieldItems().AddFromZNQuery(obj.ZNQuery(), -1);
    FFilterControl = control;
    UpdateFilterControl();
}

void TfrmZNBaseMDI::SetupZNFilterTree(TZNFilterTree &tree)
{
    tree.ZNFilter = FZNFilter.get();
    tree.OnData = [this](TZNFilterTree &, TZNFilterTreeNode &node, TZNFilterTreeOperation operation) {
        TStringList list;
        switch (operation) {
        case ftoStoreToNode:
            WriteToFilterList(list);
            node.FilterData = list.CommaText();
            break;
        case ftoLoadFromNode:
            list.SetCommaText(node.FilterData);
            ReadFromFilterList(list);
            break;
        case ftoOpen:
            FltSuche();
            break;
        }
    };
    tree.TreeReadOnly = true;
    tree.SingleClickOpen = true;
    tree.LoadTree();
}

void TfrmZNBaseMDI::SwitchOffFailedFilter()
{
    DeactivateZNFilter();
    FZNFilterOffByFailure = true;
    if (!FZNFilterKey.isEmpty())
        WriteZNFilter(FZNFilterKey);
    if (ActiveZNDBObj) {
        ActiveZNDBObj->FilterItems().SetActive(false);
        ActiveZNDBObj->MustGenQuery();
    }
}

void TfrmZNBaseMDI::DeactivateZNFilter()
{
    if (!FZNFilter)
        return;
    FZNFilter->FilterItems().SetActive(false);
    UpdateFilterControl();
}

void TfrmZNBaseMDI::FltEdit()
{
    if (!FZNFilter)
        return;
    const TFilterItems before = FZNFilter->FilterItems();
    if (FZNFilter->Execute(false)) {
        // The user who changes a filter the program switched off after its
        // refusal wants the new conditions read (and refused in words, if
        // need be), not the list without them; "Filter aktiv" unticked by
        // the user stays so.
        TFilterItems &after = FZNFilter->FilterItems();
        if (FZNFilterOffByFailure && !after.Active() && PagingConditionsDiffer(before, after))
            after.SetActive(true);
        FZNFilterOffByFailure = false;
        OpenActiveZNDBObj(true, 0, 0);
    }
    UpdateFilterControl();
}

void TfrmZNBaseMDI::FltClear()
{
    FZNFilterOffByFailure = false;
    DeactivateZNFilter();
    OpenActiveZNDBObj(true, 0, 0);
}

void TfrmZNBaseMDI::UpdateFilterControl()
{
    if (!FFilterControl)
        return;
    QPalette palette = FFilterControl->palette();
    if (ZNFilterOn())
        palette.setColor(QPalette::ButtonText, Qt::red);
    else
        palette.setColor(QPalette::ButtonText, QGuiApplication::palette().color(QPalette::ButtonText));
    FFilterControl->setPalette(palette);
}

void TfrmZNBaseMDI::StatusBar(const QString &text)
{
    ShowStatusText(text);
}
