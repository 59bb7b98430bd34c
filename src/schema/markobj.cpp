#include "schema/markobj.h"

#include "base/exceptions.h"
#include "base/onerror.h"
#include "base/zdintlist.h"
#include "base/zdmsgbox.h"
#include "base/zdstr.h"
#include "base/zdvclutils.h"
#include "base/zndb.h"
#include "db/zndbobject.h"
#include "db/znprovider.h"

namespace {

const QString kMarkedAll = QStringLiteral("%s neue Markierungen wurden gesetzt.\r\n"
                                          "%s sind zuvor bereits markiert gewesen.\r\n"
                                          "%s sind jetzt also insgesamt markiert.");
const QString kUnmarkedAll = QStringLiteral("Es wurden %s Markierungen entfernt.");
const QString kMarkingStopped = QStringLiteral("Das Markieren wurde abgebrochen.\r\n"
                                               "%s von %s Einträgen sind durchgesehen, %s neue Markierungen wurden "
                                               "gesetzt.");
const QString kUnmarkingStopped = QStringLiteral("Das Entfernen der Markierungen wurde abgebrochen.\r\n"
                                                 "%s von %s Einträgen sind durchgesehen, %s Markierungen wurden "
                                                 "entfernt.");

// The rows of one part of a run: a statement of about a third of a second
// at the speed of the database, between two chances to stop.
constexpr qint64 kMarkPartRows = 5000;

void SetStatement(TZNDBQuery &query, const QString &sql, bool prepare)
{
    if (query.Dataset().Active())
        query.Dataset().Close();
    query.Set_Prepared(false);
    query.Set_Commandtext(sql);
    if (prepare)
        query.Set_Prepared(true);
}

// Runs a statement whose only parameter is the record number.
void ExecWithNumber(TZNDBQuery &query, qint64 lfdnr)
{
    query.Params()[0].SetAsLargeInt(lfdnr);
    query.ExecSQL();
}

// The wait cursor for the length of a scope.
struct TWaitCursor {
    TWaitCursor() { StartWait(); }
    ~TWaitCursor() { StopWait(); }
    TWaitCursor(const TWaitCursor &) = delete;
    TWaitCursor &operator=(const TWaitCursor &) = delete;
};

} // namespace

TMark::TMark(TZNDBProvider *provider)
    : FLoadQuery(provider->GetZNDBQuery(QString(), false)),
      FInsertQuery(provider->GetZNDBQuery(QString(), false)),
      FDeleteQuery(provider->GetZNDBQuery(QString(), false)),
      FCleanQuery(provider->GetZNDBQuery(QString(), false))
{
}

TMark::~TMark() = default;

const QStringList &TMark::MarkColumns()
{
    static const QStringList columns{
        QStringLiteral("MOFFPOSLFDNR"),     QStringLiteral("MADRESSENLFDNR"),    QStringLiteral("MARTIKELLFDNR"),
        QStringLiteral("MATRBSTLFDNR"),     QStringLiteral("MFIBULFDNR"),        QStringLiteral("MFIBUARCHIVLFDNR"),
        QStringLiteral("MKONTAKTELFDNR"),   QStringLiteral("MANSPRECHLFDNR"),    QStringLiteral("MGRUPPENLFDNR"),
        QStringLiteral("MGRUPPENEXCLLFDNR"), QStringLiteral("MARTGRUPLFDNR")};
    return columns;
}

void TMark::Set_Benutzerkuerzel(const QString &kuerzel)
{
    FBenutzerkuerzel = kuerzel;
    PrepareQueries();
}

void TMark::Set_ListField(const QString &column)
{
    // The column becomes part of the SQL text, so only the known ones pass.
    const QString name = column.trimmed().toUpper();
    if (!name.isEmpty() && !MarkColumns().contains(name))
        throw Exception(QStringLiteral("Die Markierungsspalte \"%1\" gibt es nicht. Erlaubt sind: %2.")
                            .arg(column, MarkColumns().join(QStringLiteral(", "))));
    FListField = name;
    PrepareQueries();
}

void TMark::PrepareQueries()
{
    FStatementsReady = false;
    FLoaded = false;
    if (FBenutzerkuerzel.isEmpty() || FListField.isEmpty())
        return;
    // The short code goes in as a quoted literal; the column is one of MarkColumns.
    const QString code = QuotedStr(FBenutzerkuerzel);
    const QString &column = FListField;
    SetStatement(*FLoadQuery,
                 QStringLiteral("select ") + column + QStringLiteral(" from MARK where BENUTZERKUERZEL=") + code
                     + QStringLiteral(" and ") + column + QStringLiteral(" is not null"),
                 true);
    SetStatement(*FInsertQuery,
                 QStringLiteral("insert into MARK(LFDNR,BENUTZERKUERZEL,MARK,") + column
                     + QStringLiteral(") values (gen_id(GEN_LFDNR,1),") + code + u',' + QuotedStr(QStringLiteral("J"))
                     + QStringLiteral(",:") + column + u')',
                 true);
    SetStatement(*FDeleteQuery,
                 QStringLiteral("delete from MARK where BENUTZERKUERZEL=") + code + QStringLiteral(" and ") + column
                     + QStringLiteral("=:") + column,
                 true);
    // Of several rows of one user and record, the first (lowest LFDNR) stays.
    // "+0" keeps the engine on the record's index: on the primary key it
    // would read the range below each row, for every row (25 s on 50,000
    // marks in place of a quarter second).
    SetStatement(*FCleanQuery,
                 QStringLiteral("delete from MARK A where exists(select B.LFDNR from MARK B where B.LFDNR+0<A.LFDNR"
                                " and A.BENUTZERKUERZEL=B.BENUTZERKUERZEL and A.")
                     + column + QStringLiteral("=B.") + column + QStringLiteral(" and not A.") + column
                     + QStringLiteral(" is NULL)"),
                 false);
    FStatementsReady = true;
}

void TMark::CheckStatements() const
{
    if (!FStatementsReady)
        throw Exception(QStringLiteral("Die Markierungen können nicht gelesen werden: Benutzerkürzel und "
                                       "Markierungsspalte müssen zuvor gesetzt sein."));
}

void TMark::Open()
{
    CheckStatements();
    FLoaded = false;
    if (CleanDuplicates)
        FCleanQuery->ExecSQL();
    FCache.clear();
    TDataSet &rows = FLoadQuery->Dataset();
    rows.Close();
    rows.Open();
    {
        TOnError close([&] { rows.Close(); });
        for (; !rows.Eof(); rows.Next())
            FCache.insert(rows.Fields()[0].AsLargeInt());
    }
    rows.Close();
    FLoaded = true;
}

bool TMark::isMark(qint64 lfdnr) const
{
    return FCache.contains(lfdnr);
}

bool TMark::SetMark(bool wanted, qint64 lfdnr)
{
    if (!FLoaded)
        Open();
    const bool marked = FCache.contains(lfdnr);
    if (marked == wanted)
        return false;
    if (wanted) {
        ExecWithNumber(*FInsertQuery, lfdnr);
        if (!FBulkMode)
            FCache.insert(lfdnr);
    } else {
        ExecWithNumber(*FDeleteQuery, lfdnr);
        if (!FBulkMode)
            FCache.remove(lfdnr);
    }
    return true;
}

void TMark::ToggleMark(qint64 lfdnr)
{
    if (!FLoaded)
        Open();
    if (FCache.contains(lfdnr)) {
        ExecWithNumber(*FDeleteQuery, lfdnr);
        FCache.remove(lfdnr);
        return;
    }
    try {
        ExecWithNumber(*FInsertQuery, lfdnr);
    } catch (const std::exception &e) {
        // The record was deleted after the list was read: nothing to mark.
        if (IsForeignKeyException(e))
            return;
        throw;
    }
    FCache.insert(lfdnr);
}

int TMark::ChangeAll(bool wanted, int &total)
{
    CheckStatements();
    // One statement over the whole list, or one per part of it while someone
    // watches the run; the keys are read first only where the list's filter
    // carries a user's SQL text, which never runs inside a writing statement.
    const QString code = QuotedStr(FBenutzerkuerzel);
    const QString &column = FListField;
    // One row per record: the rows removed are then the records unmarked.
    if (!wanted)
        FCleanQuery->ExecSQL();
    // The part's numbers on the marks too: a delete looks at the marks of
    // its part through their index, not at every mark of the user per part.
    QString markRange;
    const auto statement = [&](const QString &keys) {
        if (!wanted)
            return QStringLiteral("delete from MARK where BENUTZERKUERZEL=") + code + markRange + QStringLiteral(" and ")
                   + column + QStringLiteral(" in (") + keys + u')';
        return QStringLiteral("insert into MARK(LFDNR,BENUTZERKUERZEL,MARK,") + column
               + QStringLiteral(") select gen_id(GEN_LFDNR,1),") + code + u',' + QuotedStr(QStringLiteral("J"))
               + QStringLiteral(",MARKSEL.MARKKEY from (") + keys
               + QStringLiteral(") MARKSEL (MARKKEY) where MARKSEL.MARKKEY is not null and not exists(select 1 "
                                "from MARK M where M.BENUTZERKUERZEL=")
               + code + QStringLiteral(" and M.") + column + QStringLiteral("=MARKSEL.MARKKEY)");
    };
    if (BoundObject->HasRawSQL())
        return ChangeEachRow(wanted, total);
    const TZNDBObject::TKeyRange keys = BoundObject->FilteredKeyRange(KeyField);
    total = int(keys.Count);
    // The parts divide the range of the numbers: each is read through the
    // key's index, and a stop leaves whole parts done.
    const qint64 parts = OnProgress && keys.Count > kMarkPartRows ? (keys.Count + kMarkPartRows - 1) / kMarkPartRows : 1;
    const qint64 width = (keys.Last - keys.First) / parts + 1;
    const QString key = BoundObject->MainTable() + u'.' + KeyField;
    qint64 changed = 0;
    qint64 done = 0;
    {
        // The marks written before an error or a stop are loaded.
        TOnError reload([this] {
            FLoaded = false;
            Open();
        });
        for (qint64 part = 0; part < parts; ++part) {
            if (parts > 1 && !GoOn(done, keys.Count))
                break;
            const qint64 from = keys.First + part * width;
            const QString range = parts > 1 ? QStringLiteral("%1 between %2 and %3").arg(key).arg(from).arg(from + width - 1)
                                            : QString();
            markRange = parts > 1 ? QStringLiteral(" and %1 between %2 and %3").arg(column).arg(from).arg(from + width - 1)
                                  : QString();
            const qint64 rows = BoundObject->ExecOnFilteredKeys(KeyField, statement, range);
            if (rows < 0)
                return ChangeEachRow(wanted, total);
            changed += rows;
            done = parts > 1 ? done + BoundObject->CountFilteredKeys(KeyField, range) : keys.Count;
        }
    }
    FLastDone = done;
    FLoaded = false;
    Open();
    return int(changed);
}

bool TMark::GoOn(qint64 done, qint64 total)
{
    if (!OnProgress || OnProgress(done, total))
        return true;
    FLastStopped = true;
    FLastDone = done;
    return false;
}

int TMark::ChangeEachRow(bool wanted, int &total)
{
    TzdIntegerList numbers;
    BoundObject->GetLfdnrList(numbers, KeyField);
    // A record listed twice (a join that repeats rows) is one mark; in bulk
    // mode the cache would not stop the second insert.
    numbers.EraseDuplicates();
    total = numbers.GetCount();
    FLastDone = 0;

    int changed = 0;
    Open();
    FBulkMode = true;
    {
        TOnError reload([this] {
            FBulkMode = false;
            FLoaded = false; // should the reload fail too, the next use loads again
            Open();          // the marks written before the error
        });
        for (qint32 lfdnr : numbers.Items()) {
            if (FLastDone % kMarkPartRows == 0 && total > kMarkPartRows && !GoOn(FLastDone, total))
                break;
            changed += SetMark(wanted, lfdnr) ? 1 : 0;
            ++FLastDone;
        }
    }
    FBulkMode = false;
    Open();
    return changed;
}

int TMark::MarkAllObj(bool report)
{
    if (!BoundObject || !BoundObject->ExistsDS())
        return 0;
    int added = 0;
    FLastStopped = false;
    {
        TWaitCursor wait;
        added = ChangeAll(true, FLastTotal);
    }
    if (report)
        ReportAll(true, added, FLastTotal);
    return added;
}

int TMark::UnmarkAllObj(bool report)
{
    if (!BoundObject || !BoundObject->ExistsDS())
        return 0;
    int removed = 0;
    FLastStopped = false;
    {
        TWaitCursor wait;
        removed = ChangeAll(false, FLastTotal);
    }
    if (report)
        ReportAll(false, removed, FLastTotal);
    return removed;
}

void TMark::ReportAll(bool marked, int changed, int total)
{
    if (marked)
        MsgBoxFmt(nullptr, kMarkedAll,
                  {QString::number(changed), QString::number(total - changed), QString::number(total)}, 0);
    else
        MsgBoxFmt(nullptr, kUnmarkedAll, {QString::number(changed)}, 0);
}

void TMark::ReportStopped(bool marked, int changed, qint64 done, qint64 total)
{
    MsgBoxFmt(nullptr, marked ? kMarkingStopped : kUnmarkingStopped,
              {QString::number(done), QString::number(total), QString::number(changed)}, 0);
}

QString TMark::CellText(const QString &text) const
{
    return isMark(StrToInt64Def(text, 0)) ? QStringLiteral("J") : QStringLiteral("N");
}
