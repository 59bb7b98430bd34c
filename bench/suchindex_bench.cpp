// suchindex_bench: the options' "Vollständige Überprüfung" of the article
// search field next to the bare client library.
//
// A fresh embedded company gets N articles (default 100,000) numbered
// " a<i> " (blanks around, lower case). Before every run (untimed) one
// article in ten has an empty search field and one in ten a wrong one, the
// rest the correct one, as a field filled before the database kept it up to
// date. Side by side (benchrounds.h):
//   - raw: the count of the empty fields, their filling, the count of the
//     wrong ones and the rewrite of all, each a statement of its own in its
//     own transaction on one connection;
//   - program: the same four steps through the shared queries
//     (CountArtikelBySuchArtikelnrIsNull ... UpdateArtikelSetSuchArtikelnr)
//     on the company's provider, in the order the button runs them.
// The result is both counts and every article's search field afterwards.
// Goal: within 1.2x.
//
//   suchindex_bench [articles [rounds]]   rounds default 3

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "base/exceptions.h"
#include "base/zdmsgboxscript.h"
#include "model/modelcontext.h"
#include "schema/miscdbmod.h"
#include "schema/setupstores.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <ibase.h>
#include <memory>

namespace {

void FillArticles(const QString &file, int articles)
{
    TRawConnection raw(file);
    raw.Start();
    raw.ExecImmediate(QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                                     "insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, STEUERSATZ, BESTAND, "
                                     "BESTANDFUEHREN, MENGENEINHEIT) values (1000000 + :i, ' a' || :i || ' ', "
                                     "'Artikel ' || :i, ' 1', 0, 'N', 'Stk'); i = i + 1; end end")
                          .arg(articles)
                          .toLatin1());
    raw.Commit();
}

// One in ten empty, one in ten wrong, past the trigger that keeps the field.
void BreakIndex(const QString &file)
{
    TRawConnection raw(file);
    for (const char *sql : {"alter trigger TRG_UPDATEARTIKEL inactive",
                            "update ARTIKEL set SUCHARTIKELNR = iif(mod(LFDNR, 10) = 0, null, iif(mod(LFDNR, 10) = 1, "
                            "'FALSCH', ltrim(rtrim(upper(ARTIKELNR)))))",
                            "alter trigger TRG_UPDATEARTIKEL active"}) {
        raw.Start();
        raw.ExecImmediate(sql);
        raw.Commit();
    }
}

int RawCount(const QString &file, const QByteArray &sql)
{
    qint64 count = 0;
    TRawSelect select(file);
    TRawRunOptions options;
    options.OnRow = [&count](const XSQLDA &row) { std::memcpy(&count, row.sqlvar[0].sqldata, sizeof count); };
    select.Run(sql, {}, options);
    return int(count);
}

void RawExec(const QString &file, const QByteArray &sql)
{
    TRawConnection raw(file);
    raw.Start();
    raw.ExecImmediate(sql);
    raw.Commit();
}

struct TZaehler {
    int Leer = 0;
    int Falsch = 0;
};

TZaehler RawRepair(const QString &file)
{
    TZaehler z;
    z.Leer = RawCount(file, "select count(*) from ARTIKEL where SUCHARTIKELNR is NULL and "
                            "ltrim(rtrim(upper(ARTIKELNR)))<>''");
    if (z.Leer > 0)
        RawExec(file, "update ARTIKEL set SUCHARTIKELNR=ltrim(rtrim(upper(ARTIKELNR))) where SUCHARTIKELNR is NULL");
    z.Falsch = RawCount(file, "select count(*) from ARTIKEL where SUCHARTIKELNR<>ltrim(rtrim(upper(ARTIKELNR)))");
    if (z.Falsch > 0)
        RawExec(file, "update ARTIKEL set SUCHARTIKELNR=ltrim(rtrim(upper(ARTIKELNR)))");
    return z;
}

TZaehler ProgramRepair()
{
    TZaehler z;
    z.Leer = CountArtikelBySuchArtikelnrIsNull();
    if (z.Leer > 0)
        UpdateArtikelSetSuchArtikelnrWhenEmpty();
    z.Falsch = CountArtikelBySuchArtikelnrNotValid();
    if (z.Falsch > 0)
        UpdateArtikelSetSuchArtikelnr();
    return z;
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    SetUpBenchApplication("suchindex_bench");
    const int articles = IntArgument(argc, argv, 1, 100000);
    if (articles < 10) {
        std::fprintf(stderr, "usage: suchindex_bench [articles (at least 10) [rounds]]\n");
        return 2;
    }
    return RunBench("suchindex_bench", [&] {
        TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        { std::unique_ptr<TdmBTKV> built = BuildCompany(); }
        FillArticles(file, articles);
        std::unique_ptr<TdmBTKV> module = OpenCompanyForWindows(false);
        TScriptedAnswerer strict; // no question may come up while the clock runs
        TBench bench(IntArgument(argc, argv, 2, 3));
        std::printf("suchindex_bench: %d articles, one in ten empty and one in ten wrong\n", articles);
        const auto result = [&file, articles](TBenchRun &run, const TZaehler &z) {
            if (z.Leer != articles / 10 || z.Falsch != articles / 10)
                throw Exception(QStringLiteral("%1 empty, %2 wrong").arg(z.Leer).arg(z.Falsch));
            if (!run.Digest)
                return;
            run.Digest->AddNumber(z.Leer);
            run.Digest->AddNumber(z.Falsch);
            TRawSelect check(file);
            TRawRunOptions options;
            options.Digest = run.Digest;
            check.Run("select LFDNR, SUCHARTIKELNR from ARTIKEL order by LFDNR", {}, options);
        };
        bench.Compare(QStringLiteral("%1 articles, the full check of the search field:").arg(articles).toStdString(),
                      {{"raw counts and updates, one transaction each",
                        [&](TBenchRun &run) { result(run, RawRepair(file)); }, [&file] { BreakIndex(file); }},
                       {"the shared queries in the button's order",
                        [&](TBenchRun &run) { result(run, ProgramRepair()); }, [&file] { BreakIndex(file); }, 1.2}});
        DestroyCompanyObjects();
        FreeSetupStores();
        return bench.ExitCode();
    });
}
