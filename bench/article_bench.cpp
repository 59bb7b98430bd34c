// article_bench: the first page of the article list next to the bare select.
//
// A company database is built through the open sequence and filled with N
// articles ("A1" ... "AN"; every fourth one a "Holzschraube", the others
// "Dübel", each with texts). Then, per filter, the article object opens the
// first page (50 rows) and reads every field of every row, and the bare
// client library runs the very statement the object ran (its parameters
// bound as text) and fetches every column of every row, memo and blob
// contents included. Each round prepares anew on both sides, as a new
// search in the list window does. The median of the rounds is printed with
// the ratio, and the plan of each statement.
//
//   article_bench [articles [rounds]]   articles default 100000, rounds 15
//
// Goal: every filter within 2x of the bare select; the number filter uses
// SUCHARTIKELNR_IDX.

#include "benchcompany.h"
#include "benchrawselect.h"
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
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("article_bench");
    const int count = IntArgument(argc, argv, 1, 100000);
    const int rounds = IntArgument(argc, argv, 2, 15);
    if (count <= 0 || rounds <= 0) {
        std::fprintf(stderr, "usage: article_bench [articles [rounds]]\n");
        return 2;
    }
    try {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        const double fill = Milliseconds([&] { FillArticles(module->ndpMain, count); });
        std::printf("%d articles written in %.0f ms; first page of %d rows, median of %d rounds:\n", count, fill,
                    PageSize, rounds);

        const std::vector<TFilterCase> cases = {
            {"number \"  a12 \", equal", 0, [](TArtikel &a) { a.Set_FltArtikelnr(QStringLiteral("  a12 ")); }},
            {"number \"  a12 \", starting with", 1,
             [](TArtikel &a) { a.Set_FltArtikelnr(QStringLiteral("  a12 ")); }},
            {"description \"holz\", starting with", 1,
             [](TArtikel &a) { a.Set_FltBezeichnung(QStringLiteral("holz")); }},
        };
        TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
        TRawSelect raw(file);
        bool withinGoal = true;
        for (const TFilterCase &filter : cases) {
            const int objectRows = ReadPage(*artikel, filter); // warm-up, and the statement it ran
            const TRawStatement statement = RawStatementOf(*artikel);
            const QByteArray &sql = statement.Sql;
            const std::vector<QByteArray> &values = statement.Values;
            QByteArray plan;
            const int rawRows = raw.Run(sql, values, &plan);
            if (rawRows != objectRows)
                throw std::runtime_error("the object and the bare select read different rows");

            std::vector<double> object, bare;
            for (int i = 0; i < rounds; ++i) {
                object.push_back(Milliseconds([&] { ReadPage(*artikel, filter); }));
                bare.push_back(Milliseconds([&] { raw.Run(sql, values); }));
            }
            const double ratio = Median(object) / Median(bare);
            withinGoal = withinGoal && ratio <= 2.0;
            std::printf("  %-36s %3d rows  object %8.2f ms  bare %8.2f ms  %.2fx\n", filter.Name, objectRows,
                        Median(object), Median(bare), ratio);
            std::printf("    plan: %s\n", plan.constData());
        }
        std::printf("goal (every filter within 2x of the bare select): %s\n", withinGoal ? "met" : "missed");
        artikel.reset();
        module.reset();
        FreePrgData();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "article_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
