/*
 * Connects the import to its target database: it writes new rows, hands out their LFDNR and finds
 * the records that old numbers refer to. Rows collect in append sets until ApplyBatch or FreeDB
 * writes them in a transaction through prepared inserts. Lookups ask a cache first, if there is
 * one, and then prepared selects that share one read transaction. Configure comes first;
 * InitDSLfdnr must run before FindNumber, which needs the column widths it reads. Close releases
 * statements and cached numbers before the connections.
 */
#include "importtool/core/importdb.h"

#include "base/dberror.h"
#include "base/verove.h"
#include "base/zdvclutils.h"
#include "db/fbbackup.h"
#include "db/field.h"
#include "db/params.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <algorithm>

namespace {

// Table names come from the steps, never from the old data; still, nothing
// but a plain name reaches a statement's text.
const QString &CheckedTable(const QString &table)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    if (!plain.match(table).hasMatch())
        throw EDatabaseError(QStringLiteral("Ungültiger Tabellenname: \"%1\"").arg(table));
    return table;
}

struct TLookupSql {
    const char *Sql;
    const char *Param;
};

// The order must be that of TLookup, whose value is the index here: two rows swapped would search
// the wrong table or kind of record without an error. Orders and addresses share a number column
// within their table, so ART tells the kinds apart.
const TLookupSql kLookupSql[kLookupCount] = {
    {"SELECT LFDNR FROM ARTIKEL WHERE ARTIKELNR = :NR", "NR"},
    {"SELECT LFDNR FROM AUFTRAG WHERE AUFTRAGNR = :AUFTRAGNR AND ART = 'A'", "AUFTRAGNR"},
    {"SELECT LFDNR FROM AUFTRAG WHERE AUFTRAGNR = :AUFTRAGNR AND ART = 'B'", "AUFTRAGNR"},
    {"SELECT LFDNR FROM ADRESSEN WHERE Nr = :NR AND ART = 'K'", "NR"},
    {"SELECT LFDNR FROM ADRESSEN WHERE Nr = :NR AND ART = 'M'", "NR"},
    {"SELECT LFDNR FROM ADRESSEN WHERE Nr = :NR AND ART = 'L'", "NR"},
    {"SELECT LFDNR FROM GRUPPEN WHERE UPPER(KURZBEZ) = :KURZBEZ", "KURZBEZ"},
};

// Record numbers drawn from GEN_LFDNR per round trip: the blocks grow from
// the first to the largest as a run writes more rows, so that a small run
// leaves few numbers unused.
constexpr int kFirstLfdnrBlock = 16;
constexpr int kLargestLfdnrBlock = 1024;

// Gives 0 when no row was found, which the lookups pass on as "not found". The dataset is closed
// again so that the same prepared query can take new parameters on the next call.
int FirstInt(TZNDBQuery &query)
{
    query.Dataset().Open();
    const int value = query.Dataset().IsEmpty() ? 0 : query.Dataset().Fields()[0].AsInteger();
    query.Dataset().Close();
    return value;
}

} // namespace

// ---- TImportAppendSet -----------------------------------------------------------

TImportAppendSet::TImportAppendSet(TZNDBProviderFactory &writer, const QString &table, std::vector<TFieldDef> defs,
                                   TTextCut onTextCut)
    : FWriter(writer), FTable(table), FDefs(std::move(defs)), FOnTextCut(std::move(onTextCut))
{
}

// Cuts texts to their column's size before the row is stored, so that an overlong old value costs
// its tail and not the whole row. With size 30 a text of 34 characters keeps its first 30, and the
// callback gets the full one. Fields without a size are left alone.
void TImportAppendSet::DoBeforePost()
{
    for (const auto &field : Fields()) {
        const bool text = field->DataType() == TFieldType::ftString || field->DataType() == TFieldType::ftFixedChar;
        if (!text || field->Size() <= 0 || field->IsNull())
            continue;
        const QString value = field->AsString();
        if (value.size() <= field->Size())
            continue;
        field->SetAsString(value.left(field->Size()));
        if (FOnTextCut)
            FOnTextCut(FTable, field->FieldName(), field->Size(), value);
    }
    TDataSet::DoBeforePost();
}

// Writes one pending row and takes inserts only; any other kind is reported as not applied.
// Columns whose value is invalid, meaning never set, are left out of the statement, so the
// database's own default applies to them.
void TImportAppendSet::DoUpdateRecord(TUpdateKind kind, const std::vector<QVariant> &values, bool &applied)
{
    if (kind != TUpdateKind::ukInsert) {
        applied = false;
        return;
    }
    QStringList columns, params;
    for (size_t i = 0; i < FDefs.size() && i < values.size(); ++i)
        if (values[i].isValid()) {
            columns << FDefs[i].Name;
            params << QStringLiteral(":P%1").arg(i);
        }
    // The column list is the key for reusing a prepared insert. A row with columns 0 and 2 set
    // gets the parameters :P0 and :P2; the next row with the same columns takes the same
    // statement, and one that also sets column 1 gets another. The numbers are indexes into FDefs,
    // which is why both loops must count alike.
    const QString signature = columns.join(QLatin1Char(','));
    std::shared_ptr<TZNDBQuery> &query = FInserts[signature];
    if (!query) {
        query = FWriter.GetZNDBQuery(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(FTable, signature, params.join(QLatin1Char(','))),
            false);
        query->Set_Prepared(true);
    }
    for (size_t i = 0; i < FDefs.size() && i < values.size(); ++i)
        if (values[i].isValid())
            query->Params().ParamByName(QStringLiteral("P%1").arg(i)).SetValue(values[i]);
    query->ExecSQL();
    applied = true;
}

// ---- TImportDB --------------------------------------------------------------

TImportDB::TImportDB() = default;

TImportDB::~TImportDB()
{
    FreeDSLfdnr();
}

void TImportDB::Configure(const TDBConnect &connect)
{
    // Back on the source page after a declined run: the connections open on
    // their next use with the new parameters.
    Close();
    FSet.Configure(connect.Login());
    FSet.Activate(QStringLiteral("IBObjects"));
    FConnect = connect;
}

void TImportDB::Ready()
{
    for (TZNDBProviderFactory *factory : {static_cast<TZNDBProviderFactory *>(&FSet.IBOFactory()),
                                          static_cast<TZNDBProviderFactory *>(&FSet.DBXFactory())})
        if (!factory->Get_Connected())
            factory->Open();
}

void TImportDB::Close()
{
    FreeDSLfdnr();
    FStatements.clear();
    FRowQueries.clear();
    FLfdnr.reset();
    // With the end at -1 the next NextLfdnr draws a new block. Numbers left in the old block must
    // not be used further, because the next connection may lead to another database with its own
    // generator.
    FBlockEnd = -1;
    FBlockSize = 0;
    FSet.IBOFactory().Close();
    FSet.DBXFactory().Close();
}

std::unique_ptr<TZNDBQuery> TImportDB::OpenDS(const QString &table)
{
    Ready();
    auto query = Writer().GetZNDBQuery(QStringLiteral("SELECT * FROM ") + CheckedTable(table), true);
    query->Dataset().Open();
    return query;
}

// The condition 1 = 0 brings the column definitions without a row, and the append set is built
// from these alone. It starts empty however large the table is, so it suits steps that only add
// rows.
std::unique_ptr<TImportAppendSet> TImportDB::OpenDSEmpty(const QString &table)
{
    Ready();
    auto query = Writer().GetZNDBQuery(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(CheckedTable(table)), false);
    query->Dataset().Open();
    std::vector<TFieldDef> defs = query->Dataset().FieldDefs();
    query->Dataset().Close();
    auto set = std::make_unique<TImportAppendSet>(Writer(), table.toUpper(), std::move(defs), OnTextCut);
    set->Open();
    return set;
}

void TImportDB::ExecSQL(const QStringList &statements)
{
    Ready();
    StartWait();
    // The wait state ends even when a statement throws; the statements after the failing one are
    // then not run.
    const auto restore = qScopeGuard([] { StopWait(); });
    for (const QString &sql : statements)
        Writer().ExecSQL(sql);
}

int TImportDB::GetSQLCount(const QString &table)
{
    Ready();
    const auto query = Provider().GetZNDBQuery(QStringLiteral("SELECT COUNT(*) FROM ") + CheckedTable(table));
    return FirstInt(*query);
}

// Writes and closes the sets in the order given; null entries and sets that are not open are
// passed over.
void TImportDB::FreeDB(const std::vector<TDataSet *> &sets)
{
    for (TDataSet *set : sets) {
        if (!set || !set->Active())
            continue;
        WritePending(*set);
        set->Close();
    }
}

void TImportDB::ApplyBatch(TDataSet &set)
{
    if (!set.Active())
        return;
    WritePending(set);
    // Dropping the written rows keeps the memory of a long step bounded.
    set.Close();
    set.Open();
}

void TImportDB::WritePending(TDataSet &set)
{
    // Finishes a row still being edited first, so that it counts among the changes below.
    set.CheckBrowseMode();
    if (set.ChangeCount() > 0)
        InTransaction(Writer(), [&] {
            // No error is tolerated. The exception is thrown inside the transaction and skips
            // MergeChangeLog, so the rows do not pass for written.
            const int errors = set.ApplyUpdates(0);
            if (errors > 0)
                throw EDatabaseError(QStringLiteral("%1 Datensätze konnten nicht geschrieben werden").arg(errors));
        });
    set.MergeChangeLog();
}

// Statements are kept by their text until Close, so values belong in params: built into the text,
// they would leave a prepared statement behind for each value. Each call has to pass all
// parameters, since one left out keeps its value from the call before.
int TImportDB::Exec(const QString &sql, const QVariantMap &params)
{
    Ready();
    std::shared_ptr<TZNDBQuery> &query = FStatements[sql];
    if (!query) {
        query = Writer().GetZNDBQuery(sql, false);
        query->Set_Prepared(true);
    }
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        query->Params().ParamByName(it.key()).SetValue(it.value());
    return query->ExecSQL();
}

// Gives the first row's values, or an empty list when there is none, so "no row" differs from a
// row of nulls. A query first made after InitDSLfdnr reads in its read transaction and is dropped
// by FreeDSLfdnr.
QVariantList TImportDB::Row(const QString &sql, const QVariantMap &params)
{
    Ready();
    std::shared_ptr<TZNDBQuery> &query = FRowQueries[sql];
    if (!query)
        query = LookupQuery(sql);
    query->Dataset().Close();
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        query->Params().ParamByName(it.key()).SetValue(it.value());
    ++FQueryCount;
    query->Dataset().Open();
    QVariantList row;
    if (!query->Dataset().IsEmpty())
        for (int i = 0; i < query->Dataset().FieldCount(); ++i)
            row << query->Dataset().Fields()[i].AsVariant();
    query->Dataset().Close();
    return row;
}

TSQLGenerator &TImportDB::LfdnrGenerator()
{
    Ready();
    if (!FLfdnr) {
        FLfdnr = std::make_unique<TSQLGenerator>(&Provider(), QStringLiteral("GEN_LFDNR"));
        FLfdnr->CanChange = true;
    }
    return *FLfdnr;
}

int TImportDB::NextLfdnr()
{
    // Blocks double from 16 to 1024. If the first starts at 501, it ends at 516, and the 17th call
    // draws 32 numbers. The blocks below 1024 cover 1,008 rows together.
    if (FBlockNext > FBlockEnd) {
        FBlockSize = FBlockSize == 0 ? kFirstLfdnrBlock : std::min(FBlockSize * 2, kLargestLfdnrBlock);
        FBlockNext = LfdnrGenerator().GetIDs(FBlockSize);
        FBlockEnd = FBlockNext + FBlockSize - 1;
    }
    return FBlockNext++;
}

// Leaves the new row open: the caller fills in the other fields and posts it. LFDNR is required,
// while the stamps are set only where the table has such columns, both from one reading of the
// clock so that they agree.
void TImportDB::DefInsert(TDataSet &ds)
{
    ds.Append();
    ds.FieldByName(QStringLiteral("LFDNR")).SetAsInteger(NextLfdnr());
    const QDateTime now = QDateTime::currentDateTime();
    for (const char *name : {"ANGELEGTAM", "GEAENDERTAM"})
        if (TField *field = ds.FindField(QLatin1String(name)))
            field->SetAsDateTime(now);
    for (const char *name : {"ANGELEGTVON", "GEAENDERTVON"})
        if (TField *field = ds.FindField(QLatin1String(name)))
            field->SetAsString(QStringLiteral("ADM"));
}

// ---- number mapping ---------------------------------------------------------

int TImportDB::ColumnWidth(const QString &table, const QString &column)
{
    // The system tables hold unquoted names in upper case and are compared exactly, so both names
    // must be passed that way. An unknown column gives 0.
    const auto query = Provider().GetZNDBQuery(QStringLiteral(
        "SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R "
        "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
        "WHERE R.RDB$RELATION_NAME = :T AND R.RDB$FIELD_NAME = :C"));
    query->Params().ParamByName(QStringLiteral("T")).SetAsString(table);
    query->Params().ParamByName(QStringLiteral("C")).SetAsString(column);
    return FirstInt(*query);
}

void TImportDB::InitDSLfdnr(bool useCache)
{
    Ready();
    FreeDSLfdnr();
    // Has to exist before the first Lookup, because LookupQuery attaches a query only when it is
    // made. The caches start empty here; without useCache there are none and every search goes to
    // the database.
    FReads = std::make_unique<TZNReadTransaction>(Provider());
    for (int i = 0; i < kLookupCount; ++i) {
        if (TLookup(i) != TLookup::Gruppe) // prepared when first needed
            Lookup(TLookup(i));
        if (useCache)
            FCaches[i] = std::make_unique<TLfdnrCache>();
    }
    FWidthNr = ColumnWidth(QStringLiteral("ADRESSEN"), QStringLiteral("NR"));
    FWidthArtikelNr = ColumnWidth(QStringLiteral("ARTIKEL"), QStringLiteral("ARTIKELNR"));
    FWidthAuftragNr = ColumnWidth(QStringLiteral("AUFTRAG"), QStringLiteral("AUFTRAGNR"));
    FWidthKurzbez = ColumnWidth(QStringLiteral("GRUPPEN"), QStringLiteral("KURZBEZ"));
    FPrepared = true;
}

void TImportDB::FreeDSLfdnr()
{
    for (int i = 0; i < kLookupCount; ++i) {
        FLookups[i].reset();
        FCaches[i].reset();
    }
    FGrZuord.reset();
    FKunLief.reset();
    // The row queries read in the read transaction: they go before it ends.
    FRowQueries.clear();
    FReads.reset();
    FPrepared = false;
}

TLfdnrCache *TImportDB::Cache(TLookup lookup)
{
    return FCaches[int(lookup)].get();
}

int TImportDB::Width(TLookup lookup) const
{
    switch (lookup) {
    case TLookup::Artikel: return FWidthArtikelNr;
    case TLookup::Auftrag:
    case TLookup::Bestellung: return FWidthAuftragNr;
    // Groups are not right-aligned like numbers; FindGroupLfdnr cuts their names to FWidthKurzbez
    // itself.
    case TLookup::Gruppe: return 0;
    default: return FWidthNr;
    }
}

std::unique_ptr<TZNDBQuery> TImportDB::LookupQuery(const QString &sql)
{
    auto query = Provider().GetZNDBQuery(sql);
    query->Set_Prepared(true);
    if (FReads)
        FReads->Attach(*query);
    return query;
}

TZNDBQuery &TImportDB::Lookup(TLookup lookup)
{
    auto &query = FLookups[int(lookup)];
    if (!query)
        query = LookupQuery(QLatin1String(kLookupSql[int(lookup)].Sql));
    return *query;
}

int TImportDB::FindLfdnr(const QString &key, TLookup lookup)
{
    // A key the cache knows is answered without a query. Any other goes to the database, and the
    // result is not put into the cache here.
    if (const TLfdnrCache *cache = Cache(lookup); cache && cache->Contains(key))
        return cache->Find(key);
    TZNDBQuery &query = Lookup(lookup);
    query.Dataset().Close();
    query.Params().ParamByName(QLatin1String(kLookupSql[int(lookup)].Param)).SetAsString(key);
    ++FQueryCount;
    return FirstInt(query);
}

int TImportDB::FindNumber(const QString &key, TLookup lookup)
{
    // The form NumRight makes for the column's width is tried first. The trimmed form costs a
    // second search only when it differs and is not empty; 0 means that neither was found.
    const QString right = NumRight(key, Width(lookup));
    if (const int found = FindLfdnr(right, lookup))
        return found;
    // Address and article numbers are written as the old table holds them:
    // an all-digit number stored without its leading blanks is found by its
    // trimmed form (else its positions, prices and links would be lost).
    const QString trimmed = key.trimmed();
    return trimmed != right && !trimmed.isEmpty() ? FindLfdnr(trimmed, lookup) : 0;
}

int TImportDB::FindGroupLfdnr(const QString &name)
{
    if (const TLfdnrCache *cache = Cache(TLookup::Gruppe); cache && cache->Contains(name))
        return cache->Find(name);
    TZNDBQuery &query = Lookup(TLookup::Gruppe);
    // With a column of 10 characters "Großhandel Nord" is searched as "GROßHANDEL". The cache
    // above is asked with the full name, before any cutting.
    query.Dataset().Close();
    // Compared as UPPER(KURZBEZ) upper-cases ("Großhandel" stays with its
    // "ß"), a name wider than the column as it was stored, cut to it.
    const QString stored = FWidthKurzbez > 0 ? name.left(FWidthKurzbez) : name;
    query.Params().ParamByName(QStringLiteral("KURZBEZ")).SetAsString(Latin1Upper(stored));
    ++FQueryCount;
    return FirstInt(query);
}

// The query slot belongs to the caller and is filled on first use. After that sql is no longer
// looked at, so one slot must always come with the same statement.
bool TImportDB::PairExists(std::unique_ptr<TZNDBQuery> &query, const QString &sql, const QString &first, int a,
                           const QString &second, int b)
{
    if (!query)
        query = LookupQuery(sql);
    query->Params().ParamByName(first).SetAsInteger(a);
    query->Params().ParamByName(second).SetAsInteger(b);
    ++FQueryCount;
    return FirstInt(*query) != 0;
}

bool TImportDB::FindGrZuord(int address, int group)
{
    return PairExists(FGrZuord,
                      QStringLiteral("SELECT LFDNR FROM GRZUORD WHERE KUNDENLFDNR = :KUNDENLFDNR AND GRUPPELFDNR = :GRUPPELFDNR"),
                      QStringLiteral("KUNDENLFDNR"), address, QStringLiteral("GRUPPELFDNR"), group);
}

bool TImportDB::FindKunLief(int customer, int secondAddress)
{
    return PairExists(FKunLief,
                      QStringLiteral("SELECT LFDNR FROM KUNLIEF WHERE KUNDENLFDNR = :KUNDENLFDNR "
                                     "AND LFDNRZWEITADRESSE = :LFDNRZWEITADRESSE"),
                      QStringLiteral("KUNDENLFDNR"), customer, QStringLiteral("LFDNRZWEITADRESSE"), secondAddress);
}

// ---- backup -------------------------------------------------------------------

QString TImportDB::BackupTarget(const QDateTime &now)
{
    const QString database = FConnect.DBName();
    // The backslashes are turned first because Qt splits paths at "/": D:\Daten\firma.fdb gives
    // the folder D:/Daten/Backup. The database name itself goes to the backup service unchanged.
    QString folder = QFileInfo(QString(database).replace(QLatin1Char('\\'), QLatin1Char('/'))).path();
    folder += QStringLiteral("/Backup");
    // A local database's folder is made here; a server makes its own.
    if (FConnect.Server().isEmpty() && !QDir().mkpath(folder))
        throw EDatabaseError(QStringLiteral("Der Ordner für die Datensicherung lässt sich nicht anlegen: \"%1\"")
                                 .arg(QDir::toNativeSeparators(folder)));
    // A second run within the same second must not overwrite the first
    // backup, which holds the state before any import.
    const QString stem = folder + QStringLiteral("/vor-Import-") + now.toString(QStringLiteral("yyyyMMddhhmmss"));
    QString file = stem + QStringLiteral(".fbk");
    // If the plain name is taken, -2 is tried, then -3 and so on, until a free one is found.
    for (int n = 2; FConnect.Server().isEmpty() && QFileInfo::exists(file); ++n)
        file = stem + QStringLiteral("-%1.fbk").arg(n);
    TFBBackupService service(FConnect.Server(), FConnect.User, FConnect.Password);
    service.Backup(database, file);
    return file;
}
