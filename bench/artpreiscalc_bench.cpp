// artpreiscalc_bench: the global price recalculation over every article next
// to the bare client library.
//
// A fresh embedded company (forced writes off, as the other write benches)
// gets A articles (default 100,000) with a purchase price, four sales prices
// and the tax key " 1" at 19 %. The prices are written back before every run
// (untimed). Then side by side:
//   - ours: ArtPreisCalcLauf (model/artpreiscalc.h) over all articles with
//     the purchase price up by 10 % and "VK 1" to "VK 4" ticked (sales prices
//     at their old surcharges): the record numbers read once, pages of 50,
//     each article locked, re-read, changed and committed by itself;
//   - raw: the record numbers selected, then per article in a transaction of
//     its own the same lock statement, a keyed select of the prices, the
//     same arithmetic on exact decimals, one update and the commit, through
//     prepared statements of the bare client library.
// Both give the articles' prices. Goal: ours within 2x. The sides take turns
// over the rounds (benchrounds.h: medians, load, the results compared).
//
//   artpreiscalc_bench [articles [rounds]]   rounds default 3

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "base/exceptions.h"
#include "base/znbcd.h"
#include "db/fbforcedwrites.h"
#include "db/prgdata.h"
#include "model/artpreiscalc.h"
#include "model/qartikelobj.h"
#include "model/modelcontext.h"
#include "model/btobj_documents.h"
#include "schema/setupstores.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QScopeGuard>
#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

void FillArticles(TZNDBProvider &provider, int count)
{
    provider.ExecDDLSQL(QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                                       "insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, STEUERSATZ, BESTAND) "
                                       "values (gen_id(GEN_LFDNR, 1), 'P' || :i, 'Artikel ' || :i, ' 1', 0); "
                                       "i = i + 1; end end")
                            .arg(count));
    provider.ExecDDLSQL(QStringLiteral("insert into STSATZ (LFDNR, STEUERSATZ, STEUER, STEUERALT, GUELTIGAB) values "
                                       "(gen_id(GEN_LFDNR, 1), ' 1', 19, 19, '2000-01-01')"));
}

void PreiseZurueck(TZNDBProvider &provider)
{
    provider.ExecDDLSQL(QStringLiteral("update ARTIKEL set EKPREIS=10 + mod(LFDNR, 7), EKLETZTER=0, "
                                       "VK1=(10 + mod(LFDNR, 7)) * 1.5, VK2=(10 + mod(LFDNR, 7)) * 1.4, "
                                       "VK3=(10 + mod(LFDNR, 7)) * 1.3, VK4=(10 + mod(LFDNR, 7)) * 1.25, "
                                       "VK1BRUTTO=0"));
}

// An input parameter bound as text, which the engine converts to the column's type.
struct TRawText {
    std::array<char, 32> Buffer{};
    short NotNull = 0;
    void Bind(XSQLVAR &var)
    {
        var.sqltype = SQL_TEXT;
        var.sqlscale = 0;
        var.sqldata = Buffer.data();
        var.sqlind = &NotNull;
    }
    void Set(XSQLVAR &var, const QByteArray &text)
    {
        std::memcpy(Buffer.data(), text.constData(), size_t(text.size()));
        var.sqllen = short(text.size());
    }
};

class TRawPreisCalc {
public:
    TRawPreisCalc(const QString &file, const TBcd &steuerProz) : FRaw(file), FSteuer(steuerProz) {}

    void Run()
    {
        FRaw.Start();
        const std::vector<ISC_LONG> keys = Keys();
        FRaw.Commit();
        Prepare();
        for (const ISC_LONG key : keys)
            Article(key);
        FRaw.Drop(FLock);
        FRaw.Drop(FSelect);
        FRaw.Drop(FUpdate);
    }

private:
    std::vector<ISC_LONG> Keys()
    {
        TRawDa out(1);
        isc_stmt_handle select = FRaw.Prepare("select LFDNR from ARTIKEL order by ARTIKELNR", out.Area);
        ISC_LONG key = 0;
        short isNull = 0;
        out.Area->sqlvar[0].sqldata = reinterpret_cast<char *>(&key);
        out.Area->sqlvar[0].sqlind = &isNull;
        FRaw.Execute(select);
        std::vector<ISC_LONG> keys;
        while (FRaw.Fetch(select, out.Area))
            keys.push_back(key);
        FRaw.Drop(select);
        return keys;
    }

    void Prepare()
    {
        FRaw.Start();
        ISC_STATUS_ARRAY status{};
        FLock = FRaw.Prepare("update ARTIKEL set LFDNR=? where LFDNR=?", nullptr);
        isc_dsql_describe_bind(status, &FLock, SQL_DIALECT_V6, FLockIn.Area);
        CheckIsc(status, "describe lock");
        for (int i = 0; i < 2; ++i) {
            FLockIn.Area->sqlvar[i].sqldata = reinterpret_cast<char *>(&FKey);
            FLockIn.Area->sqlvar[i].sqlind = &FNotNull;
        }
        FSelect = FRaw.Prepare("select EKPREIS, VK1, VK2, VK3, VK4 from ARTIKEL where LFDNR=?", FOut.Area);
        isc_dsql_describe_bind(status, &FSelect, SQL_DIALECT_V6, FKeyIn.Area);
        CheckIsc(status, "describe select");
        FKeyIn.Area->sqlvar[0].sqldata = reinterpret_cast<char *>(&FKey);
        FKeyIn.Area->sqlvar[0].sqlind = &FNotNull;
        for (int i = 0; i < 5; ++i) {
            FOut.Area->sqlvar[i].sqldata = reinterpret_cast<char *>(&FWerte[size_t(i)]);
            FOut.Area->sqlvar[i].sqlind = &FNull[size_t(i)];
        }
        FUpdate = FRaw.Prepare("update ARTIKEL set EKLETZTER=?, EKPREIS=?, VK1=?, VK2=?, VK3=?, VK4=?, VK1BRUTTO=?, "
                               "VKGEAENDERTAM=current_date, GEAENDERTAM=current_timestamp, GEAENDERTVON='TST' "
                               "where LFDNR=?",
                               nullptr);
        isc_dsql_describe_bind(status, &FUpdate, SQL_DIALECT_V6, FUpdateIn.Area);
        CheckIsc(status, "describe update");
        for (int i = 0; i < 7; ++i)
            FTexte[size_t(i)].Bind(FUpdateIn.Area->sqlvar[i]);
        FUpdateIn.Area->sqlvar[7].sqldata = reinterpret_cast<char *>(&FKey);
        FUpdateIn.Area->sqlvar[7].sqlind = &FNotNull;
        FRaw.Commit();
    }

    TBcd Wert(int i) const
    {
        return FNull[size_t(i)] ? TBcd() : TBcd::FromScaled(FWerte[size_t(i)], -FOut.Area->sqlvar[i].sqlscale);
    }

    void Article(ISC_LONG key)
    {
        FKey = key;
        FRaw.Start();
        FRaw.Execute(FLock, FLockIn.Area);
        FRaw.Execute(FSelect, FKeyIn.Area);
        FRaw.Fetch(FSelect, FOut.Area);
        FRaw.Close(FSelect);
        const TBcd ek = Wert(0);
        const TBcd neu = MyRoundPreis(ek + ek * TBcd(10) / TBcd(100));
        std::array<TBcd, 7> werte{ek, neu};
        for (int n = 1; n <= 4; ++n) {
            const TBcd vk = Wert(n);
            const TBcd aufschlag = (vk / ek * TBcd(100) - TBcd(100)) / TBcd(100);
            werte[size_t(n + 1)] = vk.IsZero() ? vk : MyRoundPreis(neu + neu * aufschlag);
        }
        werte[6] = MyRoundPreis(werte[2] * (TBcd(1) + FSteuer / TBcd(100)));
        for (int i = 0; i < 7; ++i)
            FTexte[size_t(i)].Set(FUpdateIn.Area->sqlvar[i], werte[size_t(i)].ToString(6).toLatin1());
        FRaw.Execute(FUpdate, FUpdateIn.Area);
        FRaw.Commit();
    }

    TRawConnection FRaw;
    TBcd FSteuer;
    isc_stmt_handle FLock = 0, FSelect = 0, FUpdate = 0;
    TRawDa FLockIn{2}, FKeyIn{1}, FOut{5}, FUpdateIn{8};
    ISC_LONG FKey = 0;
    short FNotNull = 0;
    std::array<ISC_INT64, 5> FWerte{};
    std::array<short, 5> FNull{};
    std::array<TRawText, 7> FTexte;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("artpreiscalc_bench");
    const int articles = IntArgument(argc, argv, 1, 100000);
    if (articles < 1) {
        std::fprintf(stderr, "usage: artpreiscalc_bench [articles [rounds]]\n");
        return 2;
    }
    return RunBench("artpreiscalc_bench", [&] {
        TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        {
            std::unique_ptr<TdmBTKV> built = BuildCompany();
            FillArticles(built->ndpMain, articles);
        }
        // Forced writes off: a flush per commit would swamp what is measured on both sides.
        SetForcedWrites(file, QStringLiteral("SYSDBA"), false);
        std::unique_ptr<TdmBTKV> module = MakeModule();
        module->OpenDatabaseByPrgData();
        module->CheckExistsTables();
        TZNDBProvider &provider = module->ndpMain;
        PrgData().BenutzerKuerzel = QStringLiteral("TST");
        CreateSetupStores(provider, QStringLiteral("TST"));
        CreateCompanyObjects(provider);
        const TBcd steuer = DefaultStSatz().Bcd_GetSteuerProz(QStringLiteral(" 1"), QDateTime::currentDateTime());
        TBench bench(IntArgument(argc, argv, 2, 3));
        std::printf("artpreiscalc_bench: %d articles, EK +10 %% with VK 1 to VK 4 at their surcharges (tax %s %%)\n",
                    articles, qPrintable(steuer.ToString(2)));

        TArtPreisGlobal eingaben;
        eingaben.EKProzent = TBcd(10);
        eingaben.PlusFaktor = {true, true, true, true};
        TArtPreisLaufAuftrag auftrag;
        auftrag.Rechnen = [&eingaben](TCustomQArtikel &artikel) { ArtPreisGlobalRechnen(artikel, eingaben); };
        TRawSelect reader(file);
        const auto preise = [&](TBenchRun &run) {
            if (run.Digest)
                reader.Run("select LFDNR, EKLETZTER, EKPREIS, VK1, VK2, VK3, VK4, VK1BRUTTO from ARTIKEL order by 1",
                           {}, {.Digest = run.Digest});
        };
        const auto zurueck = [&] { PreiseZurueck(provider); };
        bench.Compare("every article's prices recalculated, one transaction per article:",
                      {{"raw lock + select + update + commit per article",
                        [&](TBenchRun &run) {
                            TRawPreisCalc(file, steuer).Run();
                            preise(run);
                        },
                        zurueck},
                       {"ArtPreisCalcLauf",
                        [&](TBenchRun &run) {
                            if (ArtPreisCalcLauf(auftrag, {}) != articles)
                                throw Exception(QStringLiteral("the run missed articles"));
                            preise(run);
                        },
                        zurueck, 2.0}});
        DestroyCompanyObjects();
        FreeSetupStores();
        module.reset();
        FreePrgData();
        return bench.ExitCode();
    });
}
