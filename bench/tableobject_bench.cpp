// tableobject_bench: what the table objects cost next to the layers under
// them, on an address table of N rows with the table's usual indices.
//
// A company database is built through the open sequence. Side by side in
// one run, each line prints the object's time, the floor's time and the
// ratio:
//   - N inserts through the address object (one transaction) against the
//     same prepared insert of the model through the provider, keys from the
//     same generator, the two taking turns (half the rounds, at least one).
//     Each pass but the object's last is rolled back; the object's last rows
//     stay and make the table of the following lines. The rows of a
//     rolled-back pass are still cleaned up while the next pass writes (a
//     pass after one costs a quarter more than the first into the new
//     table), so an untimed provider pass goes first and every timed pass
//     starts alike;
//   - the first page (25 and 200 rows) of the object with paging against the
//     very statement it ran, run through the bare client library;
//   - EnablePaging (the count of the last page) with the first page, and the
//     paging decision (are there more than 200 rows?) with the first page,
//     against the same bare first page;
//   - a begins-with condition of the free filter on the indexed NAME, and a
//     full-text search, each first page against its bare statement, with the
//     plan;
//   - an edit-post of 10,000 rows against the model's prepared update through
//     the provider, bound with the same values.
// Each timed line is the median of the rounds.
//
//   tableobject_bench [rows [IBObjects|DBExpress [rounds]]]   rows default
//                     100000, rounds 7
//
// Goals: inserts and edit-posts within 1.5x of the provider's prepared
// statement; the first page within 1.5x of the bare select.

#include "benchcompany.h"
#include "benchrawselect.h"
#include "benchsupport.h"

#include "base/bcd.h"
#include "base/exceptions.h"
#include "db/dataset.h"
#include "db/sqlgenerator.h"
#include "db/zndefaultgenerator.h"
#include "db/znprovider.h"
#include "db/znquery.h"
#include "model/btobj_addresses.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kEditRows = 10000;
constexpr int kThreshold = 200;

const char *const kNames[] = {"Meier", "Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Wagner", "Becker",
                              "Schulz", "Hoffmann", "Schäfer", "Koch", "Bauer", "Richter", "Klein", "Wolf",
                              "Schröder", "Neumann", "Schwarz", "Zimmermann"};

// The values of the i-th address, the same for both insert paths.
struct TAddressRow {
    QString Nr, Name, Name2, Ort, Plz;
    TBcd Kreditlimit;
};

TAddressRow AddressRow(int i)
{
    TAddressRow row;
    row.Nr = QString::number(100000 + i);
    row.Name = QStringLiteral("%1 %2").arg(QString::fromUtf8(kNames[i % 20])).arg(i);
    row.Name2 = QStringLiteral("Filiale %1").arg(i % 7);
    row.Ort = (i % 3 == 0) ? QStringLiteral("Köln") : QStringLiteral("Hamburg");
    row.Plz = QString::number(10000 + i % 89999);
    row.Kreditlimit = TBcd::Parse(QStringLiteral("%1.25").arg(i % 5000));
    return row;
}

void PrintLine(const char *name, double object, const char *floorName, double floor)
{
    std::printf("  %-44s object %9.1f ms  %-9s %9.1f ms  %5.2fx\n", name, object, floorName, floor, object / floor);
}

// ---- inserts -------------------------------------------------------------------------------

double ObjectInserts(int count, bool keep)
{
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    return Milliseconds([&] {
        adressen->StartTransaction();
        adressen->OpenEmpty();
        for (int i = 0; i < count; ++i) {
            const TAddressRow row = AddressRow(i);
            adressen->Insert();
            adressen->Set_NR(row.Nr);
            adressen->Set_ART(QStringLiteral("K"));
            adressen->Set_NAME(row.Name);
            adressen->Set_NAME2(row.Name2);
            adressen->Set_ORT(row.Ort);
            adressen->Set_PLZ(row.Plz);
            adressen->Set_BCD_KREDITLIMIT(row.Kreditlimit);
            adressen->Post();
        }
        if (keep)
            adressen->Commit();
        else
            adressen->Rollback();
    });
}

// The model's own insert statement, prepared once on the provider; the rows
// are rolled back.
double ProviderInserts(TZNDBProvider &provider, int count)
{
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    std::unique_ptr<TZNDBQuery> insert =
        provider.GetZNDBQuery(adressen->ZNQuery().Tables()[0].InsertSQL(), false);
    insert->Set_Prepared(true);
    TSQLGenerator &generator = *DefaultLfdnrGenerator();
    TParams &params = insert->Params();
    // Every column bound, NULL where the row has no value, as the object
    // binds them (the Qt layer refuses a parameter that was never given).
    for (int i = 0; i < params.Count(); ++i)
        params[i].Clear();
    const auto param = [&params](const char *name) -> TParam & {
        return params.ParamByName(QString::fromLatin1(name));
    };
    const double ms = Milliseconds([&] {
        provider.StartTransaction();
        for (int i = 0; i < count; ++i) {
            const TAddressRow row = AddressRow(i);
            const QDateTime now = QDateTime::currentDateTime();
            param("LFDNR").SetAsInteger(generator.GetID());
            param("NR").SetAsString(row.Nr);
            param("ART").SetAsString(QStringLiteral("K"));
            param("NAME").SetAsString(row.Name);
            param("NAME2").SetAsString(row.Name2);
            param("ORT").SetAsString(row.Ort);
            param("PLZ").SetAsString(row.Plz);
            param("KREDITLIMIT").SetAsBcd(row.Kreditlimit);
            param("ANGELEGTAM").SetAsDateTime(now);
            param("GEAENDERTAM").SetAsDateTime(now);
            insert->ExecSQL();
        }
    });
    provider.Rollback();
    return ms;
}

// ---- pages ---------------------------------------------------------------------------------

// Opens the object as set up and reads every field of every row.
int ReadRows(TZNDBObject &object)
{
    int rows = 0;
    for (; !object.Eof(); object.Next()) {
        ++rows;
        for (const auto &field : object.WorkDataset().Fields())
            (void)field->AsVariant();
    }
    return rows;
}

struct TPageCase {
    const char *Name;
    int PageRows;
    std::function<void(TAdressen &)> Filter;   // the filter, set after InitFilter
    std::function<void(TAdressen &)> Decision; // what runs before the page opens
};

int OpenFirstPage(TAdressen &adressen, const TPageCase &page)
{
    adressen.InitFilter();
    page.Filter(adressen);
    page.Decision(adressen);
    adressen.Set_FltMaxRows(page.PageRows);
    adressen.Set_FltStartRow(0);
    adressen.Open();
    return ReadRows(adressen);
}

void RunPageCase(TAdressen &adressen, TRawSelect &raw, const TPageCase &page, int rounds)
{
    const int objectRows = OpenFirstPage(adressen, page); // warm-up, and the statement it ran
    const TRawStatement statement = RawStatementOf(adressen);
    QByteArray plan;
    if (raw.Run(statement.Sql, statement.Values, &plan) != objectRows)
        throw std::runtime_error("the object and the bare select read different rows");
    std::vector<double> object, bare;
    for (int i = 0; i < rounds; ++i) {
        object.push_back(Milliseconds([&] { OpenFirstPage(adressen, page); }));
        bare.push_back(Milliseconds([&] { raw.Run(statement.Sql, statement.Values); }));
    }
    char name[96];
    std::snprintf(name, sizeof name, "%s (%d rows)", page.Name, objectRows);
    PrintLine(name, Median(object), "bare", Median(bare));
    std::printf("    plan: %s\n", plan.constData());
    if (qEnvironmentVariableIsSet("TABLEOBJECT_BENCH_SQL"))
        std::printf("    sql: %s\n", statement.Sql.constData());
}

void NoFilter(TAdressen &) {}
void NoDecision(TAdressen &) {}

void BeginsWithName(TAdressen &adressen)
{
    TFilterItems items;
    TFilterItem &item = items.Add();
    item.TableName = adressen.MainTable();
    item.FieldName = QStringLiteral("NAME");
    item.Op = foBegins;
    item.ValueType = vtString;
    item.SValue = QStringLiteral("Schm");
    adressen.Set_FilterItems(items);
}

void FullText(TAdressen &adressen) { adressen.Set_FltVolltext(QStringLiteral("Schmidt")); }

// ---- edit-post -----------------------------------------------------------------------------

double ObjectEdits(TAdressen &adressen, int round)
{
    adressen.InitFilter();
    adressen.Set_FltMaxRows(kEditRows);
    adressen.Open();
    return Milliseconds([&] {
        adressen.StartTransaction();
        for (adressen.First(); !adressen.Eof(); adressen.Next()) {
            adressen.Edit();
            adressen.Set_NAME2(QStringLiteral("Objekt %1").arg(round));
            adressen.Post();
        }
        adressen.Commit();
    });
}

// The model's update statement on the provider, bound with the row's values
// as the object binds them (the old key and change time, the new change time).
double ProviderEdits(TZNDBProvider &provider, TAdressen &adressen, int round)
{
    const TZNQueryTable &table = adressen.ZNQuery().Tables()[0];
    std::unique_ptr<TZNDBQuery> select = provider.GetZNDBQuery(
        QStringLiteral("select first %1 * from ADRESSEN order by LFDNR").arg(kEditRows), false);
    std::unique_ptr<TZNDBQuery> update = provider.GetZNDBQuery(table.UpdateSQL(), false);
    update->Set_Prepared(true);
    TParams &params = update->Params();
    return Milliseconds([&] {
        provider.StartTransaction();
        TDataSet &rows = select->Dataset();
        rows.Open();
        for (; !rows.Eof(); rows.Next()) {
            for (int i = 0; i < params.Count(); ++i) {
                TParam &param = params[i];
                const QString name = param.Name().startsWith(QLatin1String("Old_")) ? param.Name().mid(4)
                                                                                     : param.Name();
                param.SetValue(rows.FieldByName(name).AsVariant());
            }
            params.ParamByName(QStringLiteral("NAME2")).SetAsString(QStringLiteral("Roh %1").arg(round));
            params.ParamByName(QStringLiteral("GEAENDERTAM")).SetAsDateTime(QDateTime::currentDateTime());
            update->ExecSQL();
        }
        rows.Close();
        provider.Commit();
    });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("tableobject_bench");
    TCompanyBenchArgs args;
    if (!ReadCompanyBenchArgs(argc, argv, "tableobject_bench", "rows", 100000, args))
        return 2;
    const int rounds = IntArgument(argc, argv, 3, 7);
    try {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, args.Layer);
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        TZNDBProvider &provider = module->ndpMain;
        std::printf("%d addresses through %s; medians of %d rounds:\n", args.Count, qPrintable(args.Layer), rounds);

        (void)ProviderInserts(provider, args.Count);
        std::vector<double> objectInserts, rawInserts;
        const int insertRounds = std::max(1, rounds / 2);
        for (int i = 0; i < insertRounds; ++i) {
            rawInserts.push_back(ProviderInserts(provider, args.Count));
            objectInserts.push_back(ObjectInserts(args.Count, i == insertRounds - 1));
        }
        char name[96];
        std::snprintf(name, sizeof name, "%d inserts", args.Count);
        PrintLine(name, Median(objectInserts), "prepared", Median(rawInserts));

        TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
        TRawSelect raw(file);
        const auto enablePaging = [](TAdressen &a) { (void)a.EnablePaging(25); };
        const auto decidePaging = [](TAdressen &a) { (void)a.CountUpTo(kThreshold); };
        const std::vector<TPageCase> pages = {
            {"first page", 25, NoFilter, NoDecision},
            {"first page", 200, NoFilter, NoDecision},
            {"EnablePaging(25) and first page", 25, NoFilter, enablePaging},
            {"paging decision (> 200?) and first page", 200, NoFilter, decidePaging},
            {"begins with \"Schm\" on NAME", 25, BeginsWithName, NoDecision},
            {"full-text search \"Schmidt\"", 25, FullText, NoDecision},
        };
        for (const TPageCase &page : pages)
            RunPageCase(*adressen, raw, page, rounds);

        std::vector<double> objectEdits, rawEdits;
        for (int i = 0; i < std::max(1, rounds / 2); ++i) {
            objectEdits.push_back(ObjectEdits(*adressen, i));
            rawEdits.push_back(ProviderEdits(provider, *adressen, i));
        }
        std::snprintf(name, sizeof name, "edit-post of %d rows", kEditRows);
        PrintLine(name, Median(objectEdits), "prepared", Median(rawEdits));
        adressen.reset();
        module.reset();
        FreePrgData();
    } catch (const Exception &error) {
        std::fprintf(stderr, "tableobject_bench: %s\n", qPrintable(error.Message()));
        return 1;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "tableobject_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
