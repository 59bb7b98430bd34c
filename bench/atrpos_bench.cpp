// atrpos_bench: what the plain position object costs next to prepared
// statements on the same connection, for the editor's daily work on one
// large document.
//
// A company database is built once; each round gets a fresh document with
// 500 positions (written before the clock runs). Then, side by side in one
// run, each path does the same work in one transaction:
//   - load the document's positions in POS order (every column read);
//   - change every line (quantity, price, description) and write it;
//   - insert 500 further lines.
// The object path is TQAtrpos linked to the document; the raw path is a
// prepared select, update and insert through the provider. The medians of
// the rounds are printed per step (load, change, insert, commit) with the
// ratio of the totals (goal: within 2x of raw). The commit waits for the
// disk and varies most from run to run.
//
//   atrpos_bench [rounds [IBObjects|DBExpress]]   rounds default 5

#include "benchcompany.h"

#include "base/bcd.h"
#include "base/exceptions.h"
#include "base/verove.h"
#include "db/dataset.h"
#include "db/znprovider.h"
#include "model/btobj.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;
constexpr int kLines = 500;

// The time of each step of one round.
struct TPhases {
    double Load = 0, Change = 0, Insert = 0, Commit = 0;
    double Total() const { return Load + Change + Insert + Commit; }
};

// Adds the time since the last call to the phase given.
class TPhaseClock {
public:
    void Lap(double &phase)
    {
        const auto now = TClock::now();
        phase += std::chrono::duration<double, std::milli>(now - FLast).count();
        FLast = now;
    }

private:
    TClock::time_point FLast = TClock::now();
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median of each phase over the rounds.
TPhases Medians(const std::vector<TPhases> &rounds)
{
    const auto of = [&](double TPhases::*phase) {
        std::vector<double> values;
        for (const TPhases &round : rounds)
            values.push_back(round.*phase);
        return Median(values);
    };
    TPhases medians;
    medians.Load = of(&TPhases::Load);
    medians.Change = of(&TPhases::Change);
    medians.Insert = of(&TPhases::Insert);
    medians.Commit = of(&TPhases::Commit);
    return medians;
}

void PrintPath(const char *name, const TPhases &path, const TPhases &raw)
{
    std::printf("  %-32s load %6.1f  change %6.1f  insert %6.1f  commit %6.1f  total %6.1f ms  %.2fx\n", name,
                path.Load, path.Change, path.Insert, path.Commit, path.Total(), path.Total() / raw.Total());
}

// A new sales document with kLines positions; its record number.
int NewDocument(TZNDBProvider &provider, int number)
{
    TZNObjHandle<TAuftrag> auftrag = TAuftrag::GetObjHandle();
    auftrag->AutoTransaction = true;
    auftrag->OpenEmpty();
    auftrag->Insert();
    auftrag->Set_AUFTRAGNR(ToRight(QString::number(number), 12));
    auftrag->Post();
    const int lfdnr = auftrag->Get_LFDNR();
    std::unique_ptr<TZNDBQuery> insert = provider.GetZNDBQuery(
        QStringLiteral("insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, ARTIKELNR, BEZEICHNUNG, MENGE, EPREIS, "
                       "GPREIS, STEUERSATZ, POSITIONBUCHEN, POSITIONANZEIGEN, PREISANZEIGEN) values "
                       "(gen_id(GEN_LFDNR, 1), :AUFTRAGLFDNR, :POS, 'Pos', :ARTIKELNR, :BEZEICHNUNG, 1, 9.95, 9.95, "
                       "' 1', 'J', 'J', 'J')"),
        false);
    insert->Set_Prepared(true);
    provider.StartTransaction();
    for (int pos = 1; pos <= kLines; ++pos) {
        insert->Params().ParamByName(QStringLiteral("AUFTRAGLFDNR")).SetAsInteger(lfdnr);
        insert->Params().ParamByName(QStringLiteral("POS")).SetAsInteger(pos);
        insert->Params().ParamByName(QStringLiteral("ARTIKELNR")).SetAsString(QStringLiteral("A-%1").arg(pos));
        insert->Params().ParamByName(QStringLiteral("BEZEICHNUNG")).SetAsString(QStringLiteral("Artikel %1").arg(pos));
        insert->ExecSQL();
    }
    provider.Commit();
    return lfdnr;
}

const TBcd kMenge = TBcd::Parse(QStringLiteral("2.5"));
const TBcd kPreis = TBcd::Parse(QStringLiteral("12.34"));

// Through the plain position object, as the positions tree does.
TPhases ObjectPath(int lfdnr)
{
    TPhases phases;
    TPhaseClock clock;
    TZNObjHandle<TAuftrag> auftrag = TAuftrag::GetObjHandle();
    if (!auftrag->OpenLfdnr(lfdnr))
        throw std::runtime_error("document missing");
    TZNObjHandle<TQAtrpos> positionen = TQAtrpos::GetObjHandle();
    positionen->Set_LinkAtrBst(auftrag.get());
    positionen->StartTransaction();
    positionen->Open();
    clock.Lap(phases.Load);
    for (positionen->First(); !positionen->Eof(); positionen->Next()) {
        positionen->Edit();
        positionen->Set_BCD_MENGE(kMenge);
        positionen->Set_BCD_EPREIS(kPreis);
        positionen->Set_BEZEICHNUNG(positionen->Get_BEZEICHNUNG() + QStringLiteral(" neu"));
        positionen->Post();
    }
    clock.Lap(phases.Change);
    for (int pos = kLines + 1; pos <= 2 * kLines; ++pos) {
        positionen->Insert();
        positionen->Set_AUFTRAGLFDNR(lfdnr);
        positionen->Set_POS(pos);
        positionen->Set_ARTIKELNR(QStringLiteral("B-%1").arg(pos));
        positionen->Set_BEZEICHNUNG(QStringLiteral("Zusatz %1").arg(pos));
        positionen->Set_BCD_MENGE(kMenge);
        positionen->Set_BCD_EPREIS(kPreis);
        positionen->Set_STEUERSATZ(QStringLiteral(" 1"));
        positionen->Post();
    }
    clock.Lap(phases.Insert);
    positionen->Commit();
    clock.Lap(phases.Commit);
    return phases;
}

// The same work with prepared statements on the provider.
struct TRawPath {
    std::unique_ptr<TZNDBQuery> Select, Update, Insert;

    explicit TRawPath(TZNDBProvider &provider)
    {
        Select = provider.GetZNDBQuery(QStringLiteral("select * from ATRPOS where AUFTRAGLFDNR=:AUFTRAGLFDNR order by POS"),
                                       false);
        Update = provider.GetZNDBQuery(QStringLiteral("update ATRPOS set MENGE=:MENGE, EPREIS=:EPREIS, "
                                                      "BEZEICHNUNG=:BEZEICHNUNG where LFDNR=:LFDNR"),
                                       false);
        Insert = provider.GetZNDBQuery(
            QStringLiteral("insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, ARTIKELNR, BEZEICHNUNG, MENGE, EPREIS, "
                           "STEUERSATZ, POSITIONBUCHEN, POSITIONANZEIGEN, PREISANZEIGEN) values (gen_id(GEN_LFDNR, 1), "
                           ":AUFTRAGLFDNR, :POS, 'Pos', :ARTIKELNR, :BEZEICHNUNG, :MENGE, :EPREIS, ' 1', 'J', 'J', 'J')"),
            false);
        for (TZNDBQuery *query : {Select.get(), Update.get(), Insert.get()})
            query->Set_Prepared(true);
    }

    TPhases Run(TZNDBProvider &provider, int lfdnr)
    {
        TPhases phases;
        TPhaseClock clock;
        provider.StartTransaction();
        TParams &select = Select->Params();
        select.ParamByName(QStringLiteral("AUFTRAGLFDNR")).SetAsInteger(lfdnr);
        TDataSet &rows = Select->Dataset();
        rows.Open();
        std::vector<std::pair<int, QString>> lines;
        for (; !rows.Eof(); rows.Next()) {
            for (int i = 0; i < rows.Fields().Count(); ++i)
                (void)rows.Fields()[i].AsVariant();
            lines.emplace_back(rows.FieldByName(QStringLiteral("LFDNR")).AsInteger(),
                               rows.FieldByName(QStringLiteral("BEZEICHNUNG")).AsString());
        }
        rows.Close();
        clock.Lap(phases.Load);
        TParams &update = Update->Params();
        for (const auto &[key, bezeichnung] : lines) {
            update.ParamByName(QStringLiteral("MENGE")).SetAsBcd(kMenge);
            update.ParamByName(QStringLiteral("EPREIS")).SetAsBcd(kPreis);
            update.ParamByName(QStringLiteral("BEZEICHNUNG")).SetAsString(bezeichnung + QStringLiteral(" neu"));
            update.ParamByName(QStringLiteral("LFDNR")).SetAsInteger(key);
            Update->ExecSQL();
        }
        clock.Lap(phases.Change);
        TParams &insert = Insert->Params();
        for (int pos = kLines + 1; pos <= 2 * kLines; ++pos) {
            insert.ParamByName(QStringLiteral("AUFTRAGLFDNR")).SetAsInteger(lfdnr);
            insert.ParamByName(QStringLiteral("POS")).SetAsInteger(pos);
            insert.ParamByName(QStringLiteral("ARTIKELNR")).SetAsString(QStringLiteral("B-%1").arg(pos));
            insert.ParamByName(QStringLiteral("BEZEICHNUNG")).SetAsString(QStringLiteral("Zusatz %1").arg(pos));
            insert.ParamByName(QStringLiteral("MENGE")).SetAsBcd(kMenge);
            insert.ParamByName(QStringLiteral("EPREIS")).SetAsBcd(kPreis);
            Insert->ExecSQL();
        }
        clock.Lap(phases.Insert);
        provider.Commit();
        clock.Lap(phases.Commit);
        return phases;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("atrpos_bench");
    TCompanyBenchArgs args;
    if (!ReadCompanyBenchArgs(argc, argv, "atrpos_bench", "rounds", 5, args))
        return 2;
    const int rounds = args.Count;
    const QString &layer = args.Layer;
    try {
        const TBenchFolder dir;
        PrepareCompanyFile(dir, layer);
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        TZNDBProvider &provider = module->ndpMain;
        TRawPath raw(provider);
        int number = 0;
        // Warm-up: the pooled objects, prepared statements and file cache.
        ObjectPath(NewDocument(provider, ++number));
        raw.Run(provider, NewDocument(provider, ++number));

        std::vector<TPhases> object, direct;
        for (int i = 0; i < rounds; ++i) {
            const int first = NewDocument(provider, ++number);
            const int second = NewDocument(provider, ++number);
            object.push_back(ObjectPath(first));
            direct.push_back(raw.Run(provider, second));
        }
        const TPhases base = Medians(direct);
        std::printf("%d positions loaded, changed and posted, %d inserted; %d rounds through %s, medians "
                    "(goal: within 2x of raw):\n",
                    kLines, kLines, rounds, qPrintable(layer));
        PrintPath("prepared select, update, insert", base, base);
        PrintPath("TQAtrpos (link, POS order)", Medians(object), base);
        module.reset();
        FreePrgData();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "atrpos_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
