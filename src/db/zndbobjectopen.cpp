// Table objects: generating the select, opening, counting, key lists,
// paging, packet fetching and the order.

#include "db/zndbobject.h"

#include "base/format.h"
#include "base/onerror.h"
#include "base/zdintlist.h"
#include "base/zdstr.h"
#include "db/clientdataset.h"
#include "db/datasetprovider.h"
#include "db/debugviewer.h"
#include "db/prgdata.h"
#include "db/vavoraror.h"
#include "db/querystop.h"
#include "db/rawcondition.h"
#include "db/znreadonlyselect.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QThread>

// ---- the select ---------------------------------------------------------------------

void TZNDBObject::GenerateSelect()
{
    FQuerySlave->GenerateSelect();
    ++FSelectGenerations;
    if (FClientDataSet)
        FClientDataSet->SetCommandText(FZNDBQuery->Get_Commandtext());
    if (DGS().dbgDBGXDBPrepareDataset)
        SendToDebugViewer(Format(QStringLiteral("%s.PrepareDataset: %s"), ClassName(), FZNDBQuery->Get_Commandtext()));
}

namespace {

// SQL text a user wrote that the server should not even prepare: a quote,
// comment or bracket left open, a generator step, a routine of the database
// or a view that calls one (looked up once more when the select runs,
// znreadonlyselect.h).
void RefuseRawSQLBeforePrepare(const TZNDBObject &object, TZNDBProvider &provider)
{
    if (!object.HasRawSQL())
        return;
    const QStringList conditions = object.RawSQLConditions();
    // What is left open needs no look into the database.
    if (const QString problem = RawConditionsProblem(conditions, {}); !problem.isEmpty())
        throw EZNReadOnlySelect(problem);
    const QSet<QString> names = RawConditionNames([&provider](const QString &sql) {
        std::unique_ptr<TZNDBQuery> query = provider.GetZNDBQuery(sql, false);
        return RowsAsText(query->Dataset());
    });
    if (const QString problem = RawConditionsProblem(conditions, names); !problem.isEmpty())
        throw EZNReadOnlySelect(problem);
}

} // namespace

void TZNDBObject::PrepareOpen()
{
    if (FFilterList.Changed() || !FFilterItems.IsEmpty() || PrgData().UseIBObjects) {
        try {
            CheckInheritedFilterListe();
            FQuerySlave->GenFilter();
            RefuseRawSQLBeforePrepare(*this, *FProvider);
            GenerateSelect();
        } catch (const EAbort &) {
            throw;
        } catch (const std::exception &e) {
            RethrowWithContext(e, QStringLiteral("Fehler in PrepareDataset aufgetreten:"));
        }
        FFilterList.SetChanged(false);
        FOpenedByKey = false;
    }
    RunSelectParameters(FZNDBQuery->Params());
}

void TZNDBObject::OpenWorkDataset(const QString &errorPrefix)
{
    try {
        if (HasRawSQL())
            OpenReadOnly();
        else
            FWorkDataset->Open();
    } catch (const EAbort &) {
        throw;
    } catch (const std::exception &e) {
        RethrowWithContext(e, errorPrefix, FZNDBQuery->Get_Commandtext());
    }
}

// SQL text a user wrote is read in a read-only transaction, and all rows are
// read before it ends.
void TZNDBObject::OpenReadOnly()
{
    TZNReadOnlySelect reader(*FProvider, *FZNDBQuery, RawSQLConditions());
    if (!FClientDataSet) {
        if (reader.UsesCopy())
            throw EZNReadOnlySelect(QStringLiteral(
                "Eine Filterbedingung in SQL kann über die Datenbankschnittstelle \"DBExpress\" nur in eine "
                "zwischengespeicherte Liste gelesen werden."));
        // The native layer keeps the rows a cursor has not delivered when the
        // transaction ends.
        FWorkDataset->Open();
        return;
    }
    const int packetRecords = FClientDataSet->PacketRecords();
    FClientDataSet->SetPacketRecords(-1);
    if (reader.UsesCopy())
        FDataSetProvider->SetDataSet(&reader.Dataset());
    // The select runs on the reader's connection, which may be one of its own.
    if (FStoppable)
        FClientDataSet->SetReadCancel(&reader);
    const auto restore = qScopeGuard([&] {
        FClientDataSet->SetPacketRecords(packetRecords);
        FDataSetProvider->SetDataSet(&FZNDBQuery->Dataset());
        FClientDataSet->SetReadCancel(FStoppable ? FProvider : nullptr);
    });
    FClientDataSet->Open();
}

// ---- opening ----------------------------------------------------------------------------

void TZNDBObject::ShowHourglassCursor()
{
    if (FThreadMode || !ShowHourglass || FCursorShown || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    FCursorShown = true;
}

void TZNDBObject::RestoreCursor()
{
    if (!FCursorShown)
        return;
    FCursorShown = false;
    QGuiApplication::restoreOverrideCursor();
}

void TZNDBObject::Open()
{
    LogActive(QStringLiteral("Open"));
    ShowHourglassCursor();
    const auto cursor = qScopeGuard([this] { RestoreCursor(); });
    {
        // The window learns of the state the failed open left.
        TOnError showState([this] { DoOnData(); });
        Close();
        PrepareOpen();
        // Read from its end, the cache holds the rows in the list's own order.
        if (FClientDataSet)
            FClientDataSet->SetFromEnd(FQuerySlave->OrderReversed);
        ++ZNDBObjectCounters().Opens;
        OpenWorkDataset(QStringLiteral("Fehler in Open aufgetreten:"));
        if (FQuerySlave->OrderReversed && !FOpeningAtEnd && !FWorkDataset->IsEmpty())
            FWorkDataset->First();
    }
    FLastRefresh = QDateTime::currentDateTime();
    DoOnData();
}

bool TZNDBObject::CanReadFromEnd() const
{
    return FClientDataSet && FWorkDataset == FClientDataSet && !HasRawSQL() && !FQuerySlave->OrderByText.isEmpty();
}

bool TZNDBObject::ReadsPageFromEnd() const
{
    return FFltMaxRows > 0 && FFltRowsBehindPage >= 0 && FFltPageRowsFromEnd > 0 && CanReadFromEnd();
}

void TZNDBObject::Set_FltPageFromEnd(qint64 rows, qint64 behind)
{
    FFltPageRowsFromEnd = rows;
    FFltRowsBehindPage = behind;
    MustGenQuery();
}

bool TZNDBObject::OpensAtEndByPacket() const
{
    // A page holds few rows: they are all read at once, forward or from the end.
    return CanReadFromEnd() && FClientDataSet->PacketRecords() > 0 && FFltMaxRows == 0;
}

void TZNDBObject::OpenAtEnd()
{
    if (!OpensAtEndByPacket()) {
        if (!Get_Active())
            Open();
        Last();
        return;
    }
    FOpeningAtEnd = true;
    MustGenQuery();
    // The next statement is the plain one again; the rows read stay as they are.
    const auto forward = qScopeGuard([this] {
        FOpeningAtEnd = false;
        MustGenQuery();
    });
    Open();
}

bool TZNDBObject::OpenedAtEnd() const
{
    return FClientDataSet && FWorkDataset == FClientDataSet && FClientDataSet->FromEnd() && Get_Active();
}

bool TZNDBObject::OpenLfdnr(qint64 key)
{
    if (key == 0)
        return false;
    // A second key open only changes the parameter of the prepared select.
    if (!(FOpenedByKey && !FFilterList.Changed() && FFilterItems.IsEmpty() && !PrgData().UseIBObjects))
        InitFilter();
    FFltLFdnr = key;
    Close();
    LogActive(QStringLiteral("OpenLfdnr"), QStringLiteral("Lfdnr: ") + QString::number(key));
    PrepareOpen();
    ++ZNDBObjectCounters().KeyOpens;
    OpenWorkDataset(QStringLiteral("Fehler in OpenLfdnr aufgetreten"));
    FLastRefresh = QDateTime::currentDateTime();
    FOpenedByKey = true;
    return ExistsDS();
}

void TZNDBObject::OpenEmpty()
{
    LogActive(QStringLiteral("OpenEmpty"));
    InitFilter();
    FFltEmpty = true;
    {
        // No row has LFDNR 0; the next open builds the select without the condition.
        const auto notEmpty = qScopeGuard([this] {
            FFltEmpty = false;
            MustGenQuery();
        });
        Close();
        PrepareOpen();
        ++ZNDBObjectCounters().EmptyOpens;
        OpenWorkDataset(QStringLiteral("Fehler in OpenEmpty aufgetreten"));
    }
    FLastRefresh = QDateTime::currentDateTime();
}

void TZNDBObject::SetDefaults()
{
    InitFilter();
    Open();
}

// ---- counting and key lists ---------------------------------------------------------------

void TZNDBObject::SetStoppable(bool stoppable)
{
    FStoppable = stoppable;
    if (FClientDataSet)
        FClientDataSet->SetReadCancel(stoppable ? FProvider : nullptr);
}

void TZNDBObject::PrepareSideQuery(std::unique_ptr<TZNDBQuery> &query, const QString &sql,
                                   const QString &errorPrefix)
{
    try {
        query->Set_Commandtext(sql);
        // Thousands of conditions keep the server busy before the first row.
        RunStoppable(FStoppable ? FProvider : nullptr, [&query] { query->Set_Prepared(true); });
    } catch (const EAbort &) {
        throw;
    } catch (const std::exception &e) {
        RethrowWithContext(e, errorPrefix, sql);
    }
    RunSelectParameters(query->Params());
}

void TZNDBObject::OpenSideQuery(TZNDBQuery &query, const QString &errorPrefix,
                                const std::function<void(TDataSet &)> &read)
{
    auto run = [&read](TDataSet &dataset) {
        dataset.Open();
        {
            TOnError close([&dataset] { dataset.Close(); });
            read(dataset);
        }
        dataset.Close();
    };
    try {
        if (HasRawSQL()) {
            TZNReadOnlySelect reader(*FProvider, query, RawSQLConditions());
            RunStoppable(FStoppable ? &reader : nullptr, [&] { run(reader.Dataset()); });
        } else {
            RunStoppable(FStoppable ? FProvider : nullptr, [&] { run(query.Dataset()); });
        }
    } catch (const EAbort &) {
        throw;
    } catch (const std::exception &e) {
        RethrowWithContext(e, errorPrefix, query.Get_Commandtext());
    }
}

namespace {

// The filter of the object in force for a statement beside the main select:
// regenerated when it changed (the main select is then out of date); with
// a further condition on the rows it selects.
QString WhereClause(const TZNQuerySlave &slave, const QString &andCondition = QString())
{
    if (andCondition.isEmpty())
        return slave.Where.isEmpty() ? QString() : QStringLiteral(" where ") + slave.Where;
    if (slave.Where.isEmpty())
        return QStringLiteral(" where ") + andCondition;
    return QStringLiteral(" where (") + slave.Where + QStringLiteral(") and ") + andCondition;
}

} // namespace

int TZNDBObject::GetCount()
{
    return int(RunCount([](const QString &fromWhere) { return QStringLiteral("select count(*) from ") + fromWhere; }));
}

qint64 TZNDBObject::CountUpTo(qint64 limit)
{
    // Firebird counts by visiting every row: a derived table that stops
    // after limit + 1 rows answers "more than limit" without the rest.
    const qint64 first = std::max<qint64>(limit, 0) + 1;
    return RunCount([first](const QString &fromWhere) {
        return QStringLiteral("select count(*) from (select first %1 1 as ONE from %2)").arg(first).arg(fromWhere);
    });
}

// A statement beside the main select takes the filter in force; the main
// select is then regenerated at its next open.
void TZNDBObject::PrepareSideFilter()
{
    if (FFilterList.Changed() || !FFilterItems.IsEmpty() || PrgData().UseIBObjects || FOpenedByKey) {
        CheckInheritedFilterListe();
        FQuerySlave->GenFilter();
        MustGenQuery();
        FOpenedByKey = false;
    }
    // The statement beside the select carries the user's conditions as the
    // select does: they are checked before the server reads it.
    RefuseRawSQLBeforePrepare(*this, *FProvider);
}

qint64 TZNDBObject::RunCount(const std::function<QString(const QString &fromWhere)> &statement)
{
    if (!FCountQuery)
        FCountQuery = FProvider->GetZNDBQuery(QString(), false);
    FCountQuery->Dataset().Close();
    PrepareSideFilter();
    const QString prefix = QStringLiteral("Fehler in GetCount aufgetreten:");
    PrepareSideQuery(FCountQuery, statement(FromWhere()), prefix);
    qint64 count = 0;
    OpenSideQuery(*FCountQuery, prefix, [&count](TDataSet &result) { count = result.Fields()[0].AsLargeInt(); });
    return count;
}

void TZNDBObject::GetLfdnrList(TzdIntegerList &list, const QString &fieldName, bool append)
{
    if (!append)
        list.Clear();
    if (!FListQuery)
        FListQuery = FProvider->GetZNDBQuery(QString(), false);
    FListQuery->Dataset().Close();
    PrepareSideFilter();
    QString sql = QStringLiteral("select ");
    if (!SameText(fieldName, QStringLiteral("LFDNR")))
        sql += QStringLiteral(" distinct ");
    sql += FMainTable + u'.' + fieldName + QStringLiteral(" from ") + FQuerySlave->FromTextReading({})
           + WhereClause(*FQuerySlave);
    if (!FQuerySlave->OrderByText.isEmpty())
        sql += QStringLiteral(" order by ") + FQuerySlave->OrderByText;
    const QString prefix = QStringLiteral("Fehler in GetLfdnrList aufgetreten:");
    PrepareSideQuery(FListQuery, sql, prefix);
    OpenSideQuery(*FListQuery, prefix, [&list](TDataSet &result) {
        for (; !result.Eof(); result.Next())
            if (!result.Fields()[0].IsNull())
                list.Add(result.Fields()[0].AsInteger());
    });
}

qint64 TZNDBObject::CountFilteredKeys(const QString &keyField, const QString &andCondition)
{
    if (!andCondition.isEmpty()) {
        PrepareSideFilter();
        return CountOnce(QStringLiteral("select count(distinct ") + FMainTable + u'.' + keyField
                             + QStringLiteral(") from ") + FromWhere(andCondition),
                         QStringLiteral("Fehler in GetCount aufgetreten:"));
    }
    return RunCount([this, &keyField](const QString &fromWhere) {
        return QStringLiteral("select count(distinct ") + FMainTable + u'.' + keyField + QStringLiteral(") from ")
               + fromWhere;
    });
}

QString TZNDBObject::FromWhere(const QString &andCondition) const
{
    return FQuerySlave->FromTextReading({}) + WhereClause(*FQuerySlave, andCondition);
}

bool TZNDBObject::ListHoldsLfdnr(qint64 key)
{
    if (key == 0)
        return false;
    PrepareSideFilter();
    const QString byKey = FMainTable + QStringLiteral(".LFDNR=") + QString::number(key);
    return CountOnce(QStringLiteral("select count(*) from ") + FromWhere(byKey),
                     QStringLiteral("Fehler in ListHoldsLfdnr aufgetreten:"))
           > 0;
}

TZNDBObject::TKeyRange TZNDBObject::FilteredKeyRange(const QString &keyField)
{
    PrepareSideFilter();
    const QString key = FMainTable + u'.' + keyField;
    std::unique_ptr<TZNDBQuery> query = FProvider->GetZNDBQuery(QString(), false);
    const QString prefix = QStringLiteral("Fehler in FilteredKeyRange aufgetreten:");
    PrepareSideQuery(query, QStringLiteral("select count(distinct %1), min(%1), max(%1) from ").arg(key) + FromWhere(),
                     prefix);
    TKeyRange range;
    OpenSideQuery(*query, prefix, [&range](TDataSet &result) {
        range.Count = result.Fields()[0].AsLargeInt();
        range.First = result.Fields()[1].AsLargeInt();
        range.Last = result.Fields()[2].AsLargeInt();
    });
    return range;
}

bool TZNDBObject::TableHoldsLfdnr(qint64 key)
{
    if (key == 0)
        return false;
    std::unique_ptr<TZNDBQuery> query = FProvider->GetZNDBQuery(
        QStringLiteral("select count(*) from ") + FMainTableName + QStringLiteral(" where LFDNR=") + QString::number(key),
        false);
    TDataSet &result = query->Dataset();
    result.Open();
    const qint64 count = result.Fields()[0].AsLargeInt();
    result.Close();
    return count > 0;
}

// A count beside the select that is not the one its label shows (that one
// stays in the count statement): a statement of its own.
qint64 TZNDBObject::CountOnce(const QString &sql, const QString &errorPrefix)
{
    std::unique_ptr<TZNDBQuery> query = FProvider->GetZNDBQuery(QString(), false);
    PrepareSideQuery(query, sql, errorPrefix);
    qint64 count = 0;
    OpenSideQuery(*query, errorPrefix, [&count](TDataSet &result) { count = result.Fields()[0].AsLargeInt(); });
    return count;
}

qint64 TZNDBObject::ExecOnFilteredKeys(const QString &keyField,
                                      const std::function<QString(const QString &keySelect)> &statement,
                                      const QString &andCondition)
{
    PrepareSideFilter();
    if (HasRawSQL())
        return -1;
    std::unique_ptr<TZNDBQuery> query = FProvider->GetZNDBQuery(QString(), false);
    const QString keys = QStringLiteral("select distinct ") + FMainTable + u'.' + keyField + QStringLiteral(" from ")
                         + FromWhere(andCondition);
    const QString prefix = QStringLiteral("Fehler in ExecOnFilteredKeys aufgetreten:");
    PrepareSideQuery(query, statement(keys), prefix);
    try {
        qint64 rows = 0;
        RunStoppable(FStoppable ? FProvider : nullptr, [&] { rows = query->ExecSQL(); });
        return rows;
    } catch (const EAbort &) {
        throw;
    } catch (const std::exception &e) {
        RethrowWithContext(e, prefix, query->Get_Commandtext());
    }
}

// ---- paging and packets ------------------------------------------------------------------------

bool TZNDBObject::Get_CanPaging() const
{
    const TDBaseType kind = FProvider->DBaseType();
    return kind == TDBaseType::dbtFirebird || kind == TDBaseType::dbtInterbase;
}

qint64 TZNDBObject::EnablePaging(qint64 pageSize)
{
    if (!Get_CanPaging()) {
        Set_FltMaxRows(0);
        Set_FltStartRow(0);
        return 1;
    }
    // Without a page size every row is on page 0.
    if (pageSize <= 0) {
        Set_FltMaxRows(0);
        Set_FltStartRow(0);
        return 0;
    }
    Set_FltMaxRows(pageSize);
    Set_FltStartRow(0);
    return GetCount() / pageSize;
}

void TZNDBObject::SetPage(qint64 page)
{
    Set_FltStartRow(page * FFltMaxRows);
}

void TZNDBObject::DisableFetchDynamic()
{
    if (FClientDataSet)
        FClientDataSet->SetPacketRecords(-1);
}

void TZNDBObject::EnableFetchDynamic(int packetSize)
{
    if (!FClientDataSet)
        return;
    FClientDataSet->SetPacketRecords(packetSize > 0 ? std::max(packetSize, 20) : -1);
}

// ---- order -----------------------------------------------------------------------------------

void TZNDBObject::OrderBy(const std::vector<TField *> &fields, bool descending, const QString &collate)
{
    const QString before = FQuerySlave->OrderByText;
    if (fields.empty()) {
        FQuerySlave->OrderByText = FDefaultOrderBy;
    } else {
        TQSOrderByData items;
        for (TField *field : fields)
            items.emplace_back(field, descending);
        FQuerySlave->OrderBy(items, collate);
    }
    ReorderIfChanged(before);
}

// An open object reads its rows anew in a changed order; in the order it
// has, it reads nothing again (a layout loaded with the order of the rows).
void TZNDBObject::ReorderIfChanged(const QString &before)
{
    if (FQuerySlave->OrderByText == before)
        return;
    MustGenQuery();
    if (Get_Active())
        Open();
}

void TZNDBObject::OrderBy(const TOrderByData &items, const QString &collate)
{
    const QString before = FQuerySlave->OrderByText;
    if (items.empty()) {
        FQuerySlave->OrderByText = FDefaultOrderBy;
    } else {
        TQSOrderByData fields;
        for (const TOrderByFieldData &item : items)
            fields.emplace_back(FWorkDataset->FindField(item.FieldName), item.Descending);
        FQuerySlave->OrderBy(fields, collate, FDefaultOrderBy);
    }
    ReorderIfChanged(before);
}
