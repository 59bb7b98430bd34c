// shopimport_bench [articles [rounds]]: 2,000 articles of a shop (by
// default) imported into the company as new articles next to the raw work
// under it, in one run on a fresh embedded company:
//   - ours: TArtShopImport: each marked row of the import list becomes an
//     article from the (missing) template, numbered as the shop numbers it,
//     with texts, tax key, both prices of group 1, weight and the link to the
//     shop, written by the article object in a transaction of its own;
//   - raw: the same rows (taken from a run of ours beforehand) through one
//     prepared insert of the bare client library, one transaction per row.
// Before each run the articles are deleted; both sides give the rows they
// wrote (benchrounds.h: turns rotated, medians, load, results compared).
// Goal: within 3x.

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "base/codepage.h"
#include "base/exceptions.h"
#include "schema/boundstatement.h"
#include "shop/artshopimport.h"
#include "shop/oscscriptshop.h"

#include <QCoreApplication>
#include <cstdio>
#include <vector>

namespace {

const char *const kColumns[] = {"ARTIKELNR", "BEZEICHNUNG", "TEXT", "TEXT2", "STEUERSATZ", "VK1", "VK1BRUTTO",
                                "GEWICHT", "SHOPID", "SHOPARTIKEL"};
constexpr int kColumnCount = int(std::size(kColumns));

void FillShop(ToscScriptShop &shop, int articles)
{
    shop.ArtikelList.Clear();
    for (int i = 0; i < articles; ++i) {
        TShopArtikel *a = shop.ArtikelList.Add();
        a->ID = 100 + i;
        a->Artikelnr = QStringLiteral("S-%1").arg(i);
        a->Bezeichnung = QStringLiteral("Becher Größe %1").arg(i % 40);
        a->Text = QStringLiteral("<p>Ein <b>schöner</b> Becher &amp; mehr, Nummer %1</p>").arg(i);
        a->Preis = TBcd::Parse(QStringLiteral("%1.90").arg(5 + i % 50));
        a->Gewicht = TBcd::Parse(QStringLiteral("0.%1").arg(100 + i % 800));
        a->Steuersatz = QStringLiteral("1");
        a->Status = 1;
        a->Elements = {QStringLiteral("ARTIKELNR"), QStringLiteral("BEZEICHNUNG"), QStringLiteral("TEXT"),
                       QStringLiteral("PREIS"), QStringLiteral("GEWICHT"), QStringLiteral("STEUERSATZ")};
    }
}

using TRow = std::vector<QByteArray>; // the columns as Windows-1252 text, empty: null

std::vector<TRow> ReadRows(TZNDBProvider &provider)
{
    QStringList names;
    for (const char *c : kColumns)
        names << QStringLiteral("cast(%1 as varchar(2000))").arg(QLatin1String(c));
    std::vector<TRow> rows;
    TBoundStatement select(provider, QStringLiteral("select %1 from ARTIKEL order by ARTIKELNR").arg(names.join(u',')));
    for (const QList<QVariant> &values : select.Rows()) {
        TRow row;
        for (const QVariant &value : values)
            row.push_back(value.isNull() ? QByteArray() : ToAnsi(value.toString()));
        rows.push_back(std::move(row));
    }
    return rows;
}

void RawInsert(const QString &file, const std::vector<TRow> &rows)
{
    TRawConnection raw(file);
    QStringList names, marks;
    for (const char *c : kColumns)
        names << QLatin1String(c), marks << QStringLiteral("?");
    const QByteArray sql = QStringLiteral("insert into ARTIKEL (LFDNR, %1) values (gen_id(GEN_LFDNR, 1), %2)")
                               .arg(names.join(u','), marks.join(u','))
                               .toLatin1();
    TRawDa in(kColumnCount);
    in.Area->sqld = short(kColumnCount);
    std::vector<short> nulls(static_cast<size_t>(kColumnCount));
    raw.Start();
    isc_stmt_handle insert = raw.Prepare(sql, nullptr);
    raw.Commit();
    for (const TRow &row : rows) {
        raw.Start();
        for (int i = 0; i < kColumnCount; ++i) {
            XSQLVAR &v = in.Area->sqlvar[i];
            v.sqltype = SQL_TEXT + 1;
            v.sqllen = short(row[size_t(i)].size());
            v.sqldata = const_cast<char *>(row[size_t(i)].constData());
            nulls[size_t(i)] = row[size_t(i)].isNull() ? -1 : 0;
            v.sqlind = &nulls[size_t(i)];
        }
        raw.Execute(insert, in.Area);
        raw.Commit();
    }
    raw.Drop(insert);
}

void DigestRows(TZNDBProvider &provider, TBenchDigest &digest)
{
    for (const TRow &row : ReadRows(provider)) {
        for (const QByteArray &value : row)
            digest.Add(value.isNull() ? QVariant() : QVariant(FromAnsi(value)));
        digest.EndRow();
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("shopimport_bench");
    const int articles = IntArgument(argc, argv, 1, 2000);
    if (articles < 1) {
        std::fprintf(stderr, "usage: shopimport_bench [articles [rounds]]\n");
        return 2;
    }
    return RunBench("shopimport_bench", [&] {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        { std::unique_ptr<TdmBTKV> built = BuildCompany(); }
        std::unique_ptr<TdmBTKV> module = OpenCompanyForWindows(false);
        TZNDBProvider &provider = module->ndpMain;
        ExecBound(provider, QStringLiteral("insert into STSATZ (LFDNR, STEUERSATZ, STEUER, STEUERALT, GUELTIGAB) values "
                                           "(gen_id(GEN_LFDNR, 1), ' 1', 19, 16, '2007-01-01')"));
        std::printf("shopimport_bench: %d new articles from a shop\n", articles);
        ToscScriptShop shop;
        FillShop(shop, articles);
        const QList<TShopImportZeile> liste = ShopImportListe(shop.ArtikelList, 1, false);
        TArtShopImportOptionen optionen;
        optionen.NeuMitMenge = false;
        optionen.MitBildern = false;
        optionen.FFHersteller = 0;
        const auto import = [&] {
            TArtShopImport lauf(shop);
            lauf.Run(liste, optionen);
            if (lauf.Importiert != articles)
                throw Exception(QStringLiteral("the import wrote %1 articles").arg(lauf.Importiert));
        };
        const auto fresh = [&] { ExecBound(provider, QStringLiteral("delete from ARTIKEL")); };
        import();
        const std::vector<TRow> rows = ReadRows(provider);
        fresh();
        TBench bench(IntArgument(argc, argv, 2, 3));
        bench.Compare("new articles from the shop's list (an article a transaction):",
                      {{"raw prepared insert, a transaction per article",
                        [&](TBenchRun &r) {
                            RawInsert(file, rows);
                            if (r.Digest)
                                DigestRows(provider, *r.Digest);
                        },
                        fresh},
                       {"TArtShopImport",
                        [&](TBenchRun &r) {
                            import();
                            if (r.Digest)
                                DigestRows(provider, *r.Digest);
                        },
                        fresh, 3.0}});
        fresh();
        DestroyCompanyObjects();
        FreeSetupStores();
        return bench.ExitCode();
    });
}
