// tableobject_bench: what the table objects cost next to the layers under
// them, on an address table of N rows with the table's usual indices.
//
// A company database is built through the open sequence. Each line sets the
// object beside the floor under it, the two taking turns over the rounds
// (benchrounds.h: medians, ratio, load, results compared):
//   - N inserts through the address object (one transaction) against the
//     same prepared insert of the model through the provider, keys from the
//     same generator; each pass is rolled back (the result: the rows read
//     back before the rollback). The table of the following lines is then
//     written once by the object, untimed;
//   - the first page (25 and 200 rows) of the object with paging against the
//     very statement it ran, run through the bare client library;
//   - EnablePaging (the count of the last page) with the first page, and the
//     paging decision (are there more than 200 rows?) with the first page,
//     against the same bare first page;
//   - a begins-with condition of the free filter on the indexed NAME, and a
//     full-text search ("contains", as the list window searches) that finds
//     rows, each first page against its bare statement, with the plan;
//   - an edit-post of 10,000 rows (the first by record number) against the
//     model's prepared update through the provider, every column bound from
//     the row as the object binds them. On both sides the rows are read
//     before the clock runs; the result is the rows' new values.
//
//   tableobject_bench [rows [IBObjects|DBExpress [rounds]]]   rows default
//                     100000, rounds 5
//
// Goals: inserts within 1.4x, edit-posts within 1.5x of the provider's
// prepared statement; the first page within 1.5x of the bare select.

#include "benchcompany.h"
#include "benchrawselect.h"
#include "benchrounds.h"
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

// ---- inserts -------------------------------------------------------------------------------

// `end` runs before the transaction ends: committed when `keep`, else
// rolled back.
void ObjectInserts(int count, bool keep, const std::function<void()> &end = {})
{
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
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
    if (end)
        end();
    if (keep)
        adressen->Commit();
    else
        adressen->Rollback();
}

// The model's own insert statement, prepared once on the provider.
void ProviderInserts(TZNDBProvider &provider, int count)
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
}

// The rows a side wrote, read in its transaction.
void DigestWritten(TZNDBProvider &provider, TBenchRun &run)
{
    if (run.Digest) {
        std::unique_ptr<TZNDBQuery> written = provider.GetZNDBQuery(
            QStringLiteral("select NR, ART, NAME, NAME2, ORT, PLZ, KREDITLIMIT from ADRESSEN order by NR"), false);
        written->Dataset().Open();
        DigestRows(written->Dataset(), *run.Digest);
        written->Dataset().Close();
    }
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
    // The raw side's statement of the same decision, from the page's "from ... where".
    std::function<QByteArray(const QByteArray &fromWhere)> RawDecision = {};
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

void RunPageCase(TBench &bench, TAdressen &adressen, TRawSelect &raw, const TPageCase &page)
{
    CompareWithItsStatement(bench, QLatin1String(page.Name), raw, adressen, "address object",
                            [&] { return OpenFirstPage(adressen, page); }, 1.5, page.RawDecision);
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

// "contains", as the list window's full-text field searches.
void FullText(TAdressen &adressen)
{
    adressen.Set_Filterart(2);
    adressen.Set_FltVolltext(QStringLiteral("Schmidt"));
}

// ---- edit-post -----------------------------------------------------------------------------

// What an edit writes: the same on both sides in the checking run.
QString EditedName2(TBenchRun &run, int &counter)
{
    return run.Digest ? QStringLiteral("Geprüft") : QStringLiteral("Lauf %1").arg(++counter);
}

// The edited rows as they stand afterwards.
void DigestEdited(TRawSelect &raw, TBenchRun &run)
{
    if (run.Digest)
        raw.Run(QByteArray("select first ") + QByteArray::number(kEditRows)
                    + " LFDNR, NAME2 from ADRESSEN order by LFDNR",
                {}, {.Digest = run.Digest});
}

// Before each side: the rows lose what the last side wrote. The bound is read
// once: an IN over "select first N" would be run again for every row.
void ResetEdited(TZNDBProvider &provider)
{
    provider.ExecSQLWithTransaction(QStringLiteral("execute block as declare bis bigint; begin "
                                                   "select max(LFDNR) from (select first %1 LFDNR from ADRESSEN "
                                                   "order by LFDNR) into :bis; "
                                                   "update ADRESSEN set NAME2 = null where LFDNR <= :bis; end")
                                        .arg(kEditRows));
}

void OpenForEdits(TAdressen &adressen)
{
    adressen.InitFilter();
    adressen.OrderBy({adressen.FldLFDNR()}, false);
    adressen.Set_FltMaxRows(kEditRows);
    adressen.Open();
}

void ObjectEdits(TAdressen &adressen, const QString &name2)
{
    adressen.StartTransaction();
    for (adressen.First(); !adressen.Eof(); adressen.Next()) {
        adressen.Edit();
        adressen.Set_NAME2(name2);
        adressen.Post();
    }
    adressen.Commit();
}

// The model's update statement on the provider over the same rows, read
// before the clock runs; each row's values bound as the object binds them
// (the old key and change time, the new change time).
class TProviderEdits {
public:
    TProviderEdits(TZNDBProvider &provider, TAdressen &adressen) : FProvider(provider)
    {
        FSelect = provider.GetZNDBQuery(
            QStringLiteral("select first %1 * from ADRESSEN order by LFDNR").arg(kEditRows), false);
        FUpdate = provider.GetZNDBQuery(adressen.ZNQuery().Tables()[0].UpdateSQL(), false);
        FUpdate->Set_Prepared(true);
    }

    void Open()
    {
        TDataSet &rows = FSelect->Dataset();
        rows.Close();
        rows.Open();
        TParams &params = FUpdate->Params();
        FSources.clear();
        for (int i = 0; i < params.Count(); ++i) {
            const QString name = params[i].Name();
            FSources.push_back(&rows.FieldByName(name.startsWith(QLatin1String("Old_")) ? name.mid(4) : name));
        }
        FName2 = &params.ParamByName(QStringLiteral("NAME2"));
        FChanged = &params.ParamByName(QStringLiteral("GEAENDERTAM"));
    }

    void Run(const QString &name2)
    {
        TDataSet &rows = FSelect->Dataset();
        TParams &params = FUpdate->Params();
        FProvider.StartTransaction();
        for (rows.First(); !rows.Eof(); rows.Next()) {
            for (int i = 0; i < params.Count(); ++i)
                params[i].SetValue(FSources[size_t(i)]->AsVariant());
            FName2->SetAsString(name2);
            FChanged->SetAsDateTime(QDateTime::currentDateTime());
            FUpdate->ExecSQL();
        }
        FProvider.Commit();
    }

private:
    TZNDBProvider &FProvider;
    std::unique_ptr<TZNDBQuery> FSelect, FUpdate;
    std::vector<TField *> FSources;
    TParam *FName2 = nullptr;
    TParam *FChanged = nullptr;
};

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("tableobject_bench");
    TCompanyBenchArgs args;
    if (!ReadCompanyBenchArgs(argc, argv, "tableobject_bench", "rows", 100000, args))
        return 2;
    return RunBench("tableobject_bench", [&] {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, args.Layer);
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        TZNDBProvider &provider = module->ndpMain;
        TBench bench(IntArgument(argc, argv, 3, 5));
        std::printf("tableobject_bench: %d addresses through %s\n", args.Count, qPrintable(args.Layer));

        bench.Compare(QStringLiteral("%1 inserts, one transaction:").arg(args.Count).toStdString(),
                      {{"model's insert prepared on the provider",
                        [&](TBenchRun &run) {
                            ProviderInserts(provider, args.Count);
                            DigestWritten(provider, run);
                            provider.Rollback();
                        }},
                       {"address object",
                        [&](TBenchRun &run) {
                            ObjectInserts(args.Count, false, [&] { DigestWritten(provider, run); });
                        },
                        {},
                        1.4}});
        ObjectInserts(args.Count, true);

        TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
        TRawSelect raw(file);
        const auto enablePaging = [](TAdressen &a) { (void)a.EnablePaging(25); };
        const auto decidePaging = [](TAdressen &a) { (void)a.CountUpTo(kThreshold); };
        const std::vector<TPageCase> pages = {
            {"first page", 25, NoFilter, NoDecision},
            {"first page", 200, NoFilter, NoDecision},
            {"EnablePaging(25) and first page", 25, NoFilter, enablePaging,
             [](const QByteArray &fromWhere) { return "select count(*) from " + fromWhere; }},
            {"paging decision (> 200?) and first page", 200, NoFilter, decidePaging,
             [](const QByteArray &fromWhere) {
                 return "select count(*) from (select first " + QByteArray::number(kThreshold + 1) +
                        " 1 as ONE from " + fromWhere + ")";
             }},
            {"begins with \"Schm\" on NAME", 25, BeginsWithName, NoDecision},
            {"full text \"Schmidt\"", 25, FullText, NoDecision},
        };
        for (const TPageCase &page : pages)
            RunPageCase(bench, *adressen, raw, page);

        TProviderEdits providerEdits(provider, *adressen);
        int counter = 0;
        bench.Compare(QStringLiteral("edit-post of %1 rows, read before:").arg(kEditRows).toStdString(),
                      {{"model's update prepared on the provider",
                        [&](TBenchRun &run) {
                            providerEdits.Run(EditedName2(run, counter));
                            DigestEdited(raw, run);
                        },
                        [&] {
                            ResetEdited(provider);
                            providerEdits.Open();
                        }},
                       {"address object",
                        [&](TBenchRun &run) {
                            ObjectEdits(*adressen, EditedName2(run, counter));
                            DigestEdited(raw, run);
                        },
                        [&] {
                            ResetEdited(provider);
                            OpenForEdits(*adressen);
                        },
                        1.5}});
        adressen.reset();
        module.reset();
        FreePrgData();
        return bench.ExitCode();
    });
}
