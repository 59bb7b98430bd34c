// article_bench: the first page of the article list next to the bare select.
//
// A company database is built through the open sequence and filled with N
// articles ("A1" ... "AN"; every fourth one a "Holzschraube", the others
// "Dübel", each with texts). Then, per filter, the article object opens the
// first page (50 rows) and reads every field of every row, and the bare
// client library runs the very statement the object ran (its parameters
// bound as text) and fetches every column of every row, memo and blob
// contents included. Each round prepares anew on both sides, as a new
// search in the list window does. The two take turns over the rounds
// (benchrounds.h: medians, ratio, load, the rows read compared), and the
// plan of each statement is printed.
//
//   article_bench [articles [rounds]]   articles default 100000, rounds 15
//
// Goal: every filter within 2x of the bare select; the number filter uses
// SUCHARTIKELNR_IDX.

#include "benchcompany.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "base/codepage.h"
#include "base/zdmsgboxscript.h"
#include "db/fbdatabase.h"
#include "db/prgdata.h"
#include "model/btobj_articles.h"
#include "schema/dmbtkv.h"
#include "schema/opendatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <ibase.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr int PageSize = 50;

// ---- the company ----------------------------------------------------------------------

void FillArticles(TZNDBProvider &provider, int count)
{
    provider.ExecDDLSQL(QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "while (i <= %1) do begin "
        "insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, TEXT, BEMERKUNG, EKPREIS, VK1, VK1BRUTTO, STEUERSATZ, "
        "BESTAND, BESTANDFUEHREN, MENGENEINHEIT) values (gen_id(GEN_LFDNR, 1), 'A' || :i, "
        "iif(mod(:i, 4) = 0, 'Holzschraube ', 'Dübel ') || :i, 'Langtext des Artikels ' || :i, 'Bemerkung', "
        "mod(:i, 97) + 0.25, mod(:i, 97) + 1.5, mod(:i, 97) * 1.19 + 1.79, ' 1', mod(:i, 13), 'J', 'Stk'); "
        "i = i + 1; end end")
                                .arg(count));
}

// ---- the article object -----------------------------------------------------------------

struct TFilterCase {
    const char *Name;
    int Filterart;
    std::function<void(TArtikel &)> Set;
};

// What the reads add up to, so that no read is left out as unused.
qint64 Touched = 0;

int ReadPage(TArtikel &artikel, const TFilterCase &filter)
{
    artikel.InitFilter();
    artikel.Set_Filterart(filter.Filterart);
    filter.Set(artikel);
    artikel.Set_FltMaxRows(PageSize);
    artikel.Open();
    int rows = 0;
    for (; !artikel.Eof(); artikel.Next()) {
        ++rows;
        for (const auto &field : artikel.WorkDataset().Fields())
            Touched += field->AsVariant().isValid() ? 1 : 0;
    }
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("article_bench");
    const int count = IntArgument(argc, argv, 1, 100000);
    const int rounds = IntArgument(argc, argv, 2, 15);
    if (count <= 0 || rounds <= 0) {
        std::fprintf(stderr, "usage: article_bench [articles [rounds]]\n");
        return 2;
    }
    return RunBench("article_bench", [&] {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        const double fill = Milliseconds([&] { FillArticles(module->ndpMain, count); });
        std::printf("article_bench: %d articles written in %.0f ms; first page of %d rows\n", count, fill, PageSize);

        const std::vector<TFilterCase> cases = {
            {"number \"  a12 \", equal", 0, [](TArtikel &a) { a.Set_FltArtikelnr(QStringLiteral("  a12 ")); }},
            {"number \"  a12 \", starting with", 1,
             [](TArtikel &a) { a.Set_FltArtikelnr(QStringLiteral("  a12 ")); }},
            {"description \"holz\", starting with", 1,
             [](TArtikel &a) { a.Set_FltBezeichnung(QStringLiteral("holz")); }},
        };
        TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
        TRawSelect raw(file);
        TBench bench(rounds);
        for (const TFilterCase &filter : cases)
            CompareWithItsStatement(bench, QLatin1String(filter.Name), raw, *artikel, "article object",
                                    [&] { return ReadPage(*artikel, filter); }, 2.0);
        artikel.reset();
        module.reset();
        FreePrgData();
        return bench.ExitCode();
    });
}
