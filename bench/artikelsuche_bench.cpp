// artikelsuche_bench: the typing-time article lookup of the document
// editor's number cell next to the bare client library.
//
// A fresh embedded company gets A articles (default 100,000) numbered 1 to
// A. Each keystroke of typing "1234" (the prefixes "1", "12", "123",
// "1234") runs, side by side (benchrounds.h):
//   - raw: a count of the articles whose search number starts with the
//     prefix, then, when it is at most 50, the select of their number and
//     description; both statements prepared once, the prefix bound;
//   - ours: TArtikelSuche::Liste with the maximum 50, as the grid's
//     editor asks it on every change of its text.
// Both give the counts and the listed rows. Goal: within 1.5x.
//
//   artikelsuche_bench [articles [rounds]]   rounds default 5

#include "benchcompany.h"
#include "benchrawconnection.h"
#include "benchrawselect.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "db/znprovider.h"
#include "posting/artikelsuche.h"
#include "schema/setupstores.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int kMaximum = 50;
const char *const kPrefixe[] = {"1", "12", "123", "1234"};

void FillArticles(const QString &file, int articles)
{
    TRawConnection raw(file);
    raw.Start();
    raw.ExecImmediate(QStringLiteral("execute block as declare a integer = 1; begin while (a <= %1) do begin "
                                     "insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG) values (1000000 + :a, :a, "
                                     "'Artikel ' || :a); a = a + 1; end end")
                          .arg(articles)
                          .toLatin1());
    raw.Commit();
}

void Digest(TBenchRun &run, int anzahl, QList<TArtikelListenEintrag> eintraege)
{
    if (!run.Digest)
        return;
    std::stable_sort(eintraege.begin(), eintraege.end(), [](const auto &a, const auto &b) {
        return QString::compare(a.Text, b.Text, Qt::CaseInsensitive) < 0;
    });
    run.Digest->AddNumber(anzahl);
    for (const TArtikelListenEintrag &e : eintraege) {
        run.Digest->Add(e.Text);
        run.Digest->Add(e.Beschreibung);
        run.Digest->EndRow();
    }
}

// The count and the rows, each prepared once, the prefix bound as text.
class TRawSuche {
public:
    explicit TRawSuche(const QString &file) : FRaw(file), FZeilenOut(2)
    {
        FRaw.Start();
        FZaehlen = Prepared("select count(*) from ARTIKEL where SUCHARTIKELNR starting with ?", FZaehlenOut.Area,
                            FZaehlenIn);
        FZaehlenOut.Area->sqlvar[0].sqldata = reinterpret_cast<char *>(&FAnzahl);
        FZaehlenOut.Area->sqlvar[0].sqlind = &FNull;
        FZeilen = Prepared("select ARTIKELNR, BEZEICHNUNG from ARTIKEL where SUCHARTIKELNR starting with ?",
                           FZeilenOut.Area, FZeilenIn);
        FRaw.Describe(FZeilen, FZeilenOut.Area);
        for (int i = 0; i < 2; ++i) {
            XSQLVAR &v = FZeilenOut.Area->sqlvar[i];
            FPuffer[i].resize(size_t(v.sqllen) + 2);
            v.sqldata = FPuffer[i].data();
            v.sqlind = &FNullen[i];
        }
    }

    void Tippe(TBenchRun &run, const QByteArray &prefix)
    {
        Binde(FZaehlenIn, prefix);
        FRaw.Execute(FZaehlen, FZaehlenIn.Area);
        FRaw.Fetch(FZaehlen, FZaehlenOut.Area);
        FRaw.Close(FZaehlen);
        QList<TArtikelListenEintrag> eintraege;
        if (FAnzahl > 0 && FAnzahl <= kMaximum) {
            Binde(FZeilenIn, prefix);
            FRaw.Execute(FZeilen, FZeilenIn.Area);
            while (FRaw.Fetch(FZeilen, FZeilenOut.Area))
                eintraege.append({RawColumnText(FZeilenOut.Area->sqlvar[0]).trimmed(),
                                  RawColumnText(FZeilenOut.Area->sqlvar[1])});
            FRaw.Close(FZeilen);
        }
        Digest(run, int(FAnzahl), eintraege);
    }

private:
    isc_stmt_handle Prepared(const char *sql, XSQLDA *out, TRawDa &in)
    {
        isc_stmt_handle statement = FRaw.Prepare(QByteArray(sql), out);
        ISC_STATUS_ARRAY status;
        isc_dsql_describe_bind(status, &statement, SQL_DIALECT_V6, in.Area);
        CheckIsc(status, "describe bind");
        return statement;
    }
    void Binde(TRawDa &in, const QByteArray &prefix)
    {
        XSQLVAR &v = in.Area->sqlvar[0];
        v.sqltype = SQL_TEXT;
        v.sqllen = short(prefix.size());
        v.sqldata = const_cast<char *>(prefix.constData());
        v.sqlind = nullptr;
    }

    TRawConnection FRaw;
    TRawDa FZaehlenOut{1}, FZaehlenIn{1}, FZeilenOut, FZeilenIn{1};
    isc_stmt_handle FZaehlen = 0, FZeilen = 0;
    ISC_LONG FAnzahl = 0;
    short FNull = 0;
    std::vector<char> FPuffer[2];
    short FNullen[2] = {};
};

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    SetUpBenchApplication("artikelsuche_bench");
    const int articles = IntArgument(argc, argv, 1, 100000);
    if (articles < 1) {
        std::fprintf(stderr, "usage: artikelsuche_bench [articles [rounds]]\n");
        return 2;
    }
    return RunBench("artikelsuche_bench", [&] {
        TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        { std::unique_ptr<TdmBTKV> built = BuildCompany(); }
        FillArticles(file, articles);
        std::unique_ptr<TdmBTKV> module = OpenCompanyForWindows();
        TBench bench(IntArgument(argc, argv, 2, 5));
        std::printf("artikelsuche_bench: %d articles\n", articles);
        TRawSuche raw(file);
        TArtikelSuche suche(module->ndpMain);
        for (const char *prefix : kPrefixe) {
            const QString text = QString::fromLatin1(prefix);
            bench.Compare(QStringLiteral("keystroke \"%1\": count, then up to %2 rows:").arg(text).arg(kMaximum).toStdString(),
                          {{"raw prepared count + prefix select",
                            [&](TBenchRun &run) { raw.Tippe(run, QByteArray(prefix)); }},
                           {"TArtikelSuche::Liste",
                            [&](TBenchRun &run) {
                                const TArtikelListe liste = suche.Liste(TArtikelListeArt::Artikelnr, text, kMaximum);
                                Digest(run, liste.Anzahl, liste.Eintraege);
                            },
                            {}, 1.5}});
        }
        DestroyCompanyObjects();
        FreeSetupStores();
        return bench.ExitCode();
    });
}
