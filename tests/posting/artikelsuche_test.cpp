// The article lookup of typed numbers, EANs and descriptions and the
// typing-time lists over a seeded company: which lookup wins, what is
// compared without regard to case, and what a typed wildcard, quote or
// over-long text does.

#include "atrposbaum.h"

#include "posting/artikelsuche.h"

#include <gtest/gtest.h>

namespace {

class ArtikelSuche : public TAtrposTest {
protected:
    void SetUp() override
    {
        TAtrposTest::SetUp();
        Suche = std::make_unique<TArtikelSuche>(Db.Provider());
    }
    void TearDown() override
    {
        Suche.reset();
        TAtrposTest::TearDown();
    }
    int Artikel(const QString &nr, const QString &extra = QString()) { return Db.Artikel(nr, extra); }
    void Code(int artikel, const QString &ean)
    {
        Db.Exec(QStringLiteral("insert into ARTEAN (LFDNR, ARTIKELLFDNR, EAN) values (gen_id(GEN_LFDNR, 1), %1, '%2')")
                    .arg(artikel)
                    .arg(ean));
    }
    void Preiszeile(int artikel, const QString &lieferantArtikelnr)
    {
        if (Lieferant == 0)
            Lieferant = Db.Adresse(QStringLiteral("L1"), QStringLiteral("L"));
        Db.Exec(QStringLiteral("insert into ARTIKELPREISE (LFDNR, ARTIKELLFDNR, KUNLFRLFDNR, ABMEN, LIEFERANTARTIKELNR) "
                               "values (gen_id(GEN_LFDNR, 1), %1, %2, 0, '%3')")
                    .arg(artikel)
                    .arg(Lieferant)
                    .arg(lieferantArtikelnr));
    }

    std::unique_ptr<TArtikelSuche> Suche;
    int Lieferant = 0;
};

TEST_F(ArtikelSuche, ANumberIsTriedInAFixedOrderAndTheFirstHitWins)
{
    // Each text is claimed by two articles in neighbouring lookups.
    const int nummer = Artikel(QStringLiteral("ZWEI-1"));
    const int ean = Artikel(QStringLiteral("E1"), QStringLiteral("EAN='ZWEI-1'"));
    const int ean2 = Artikel(QStringLiteral("E2"), QStringLiteral("EAN='4000000000017'"));
    const int code = Artikel(QStringLiteral("C1"));
    Code(code, QStringLiteral("4000000000017"));
    Code(code, QStringLiteral("4000000000024"));
    const int lieferant = Artikel(QStringLiteral("L1"), QStringLiteral("LIEFERANTARTIKELNR='4000000000024'"));
    const int lieferant2 = Artikel(QStringLiteral("L2"), QStringLiteral("LIEFERANTARTIKELNR='lf-9 '"));
    const int preis = Artikel(QStringLiteral("P1"));
    Preiszeile(preis, QStringLiteral("LF-9"));
    const int nurPreis = Artikel(QStringLiteral("P2"));
    Preiszeile(nurPreis, QStringLiteral("PR-5"));
    const int quote = Artikel(QStringLiteral("O''BRIEN 1"));
    Q_UNUSED(ean);

    const struct {
        const char *text;
        qint64 erwartet;
    } faelle[] = {
        {"zwei-1", nummer},        // search number before the article's EAN, in any case
        {" ZWEI-1 ", nummer},      // blanks around it do not count
        {"4000000000017", ean2},   // article's EAN before a further code
        {"4000000000024", code},   // further code before the supplier's number
        {"LF-9", lieferant2},      // the article's supplier number before a price row's
        {"pr-5", nurPreis},        // a price row's supplier number last
        {"o'brien 1", quote},      // a quote is a plain character
        {"%", 0},                  // so is a wildcard in an exact lookup
        {"ZWEI-_", 0},
        {"NIRGENDS", 0},
    };
    for (const auto &fall : faelle)
        EXPECT_EQ(Suche->FindArtikelnr(QString::fromUtf8(fall.text)), fall.erwartet) << fall.text;
    // Longer than any column: cut, found nothing, no database error.
    EXPECT_EQ(Suche->FindArtikelnr(QString(300, u'9')), 0);
    EXPECT_EQ(Suche->FindEAN(QStringLiteral("4000000000024")), code);
    EXPECT_EQ(Suche->FindEAN(QStringLiteral("ZWEI-1")), ean);
    EXPECT_EQ(Suche->FindBezeichnung(QStringLiteral("artikel l1")), lieferant);
}

TEST_F(ArtikelSuche, ListsCountFirstAndAreFilledOnlyUpToTheMaximumSorted)
{
    for (int i = 59; i >= 0; --i)
        Artikel(QStringLiteral("10%1").arg(i, 2, 10, QLatin1Char('0')));
    Artikel(QStringLiteral("20"));

    const TArtikelListe zuViele = Suche->Liste(TArtikelListeArt::Artikelnr, QStringLiteral("10"), 50);
    EXPECT_EQ(zuViele.Anzahl, 60);
    EXPECT_TRUE(zuViele.Eintraege.isEmpty());

    const TArtikelListe liste = Suche->Liste(TArtikelListeArt::Artikelnr, QStringLiteral("100"), 50);
    ASSERT_EQ(liste.Anzahl, 10);
    ASSERT_EQ(liste.Eintraege.size(), 10);
    EXPECT_EQ(liste.Eintraege.first(), (TArtikelListenEintrag{QStringLiteral("1000"), QStringLiteral("Artikel 1000")}));
    EXPECT_EQ(liste.Eintraege.last().Text, QStringLiteral("1009"));

    // A typed wildcard works as in every list filter; nothing typed lists nothing.
    EXPECT_EQ(Suche->Anzahl(TArtikelListeArt::Artikelnr, QStringLiteral("1_5")), 10);
    EXPECT_EQ(Suche->Anzahl(TArtikelListeArt::Artikelnr, QStringLiteral("%9")), 6);
    EXPECT_EQ(Suche->Anzahl(TArtikelListeArt::Artikelnr, QString()), 0);
    EXPECT_EQ(Suche->Anzahl(TArtikelListeArt::Artikelnr, QStringLiteral("'")), 0);
}

TEST_F(ArtikelSuche, EANAndDescriptionListsShowTheArticleBesideTheText)
{
    const int a = Artikel(QStringLiteral("A-7"), QStringLiteral("EAN='4711', BEZEICHNUNG='Schraube M4'"));
    Code(a, QStringLiteral("47119"));
    Artikel(QStringLiteral("B-8"), QStringLiteral("BEZEICHNUNG='schraube M5'"));

    const TArtikelListe ean = Suche->Liste(TArtikelListeArt::EAN, QStringLiteral("471"), 50);
    EXPECT_EQ(ean.Anzahl, 2);
    EXPECT_EQ(ean.Eintraege,
              (QList<TArtikelListenEintrag>{{QStringLiteral("4711"), QStringLiteral("Schraube M4")},
                                            {QStringLiteral("47119"), QStringLiteral("A-7 (Schraube M4)")}}));
    const TArtikelListe bezeichnung = Suche->Liste(TArtikelListeArt::Bezeichnung, QStringLiteral("SCHRAUBE"), 50);
    EXPECT_EQ(bezeichnung.Eintraege,
              (QList<TArtikelListenEintrag>{{QStringLiteral("Schraube M4"), QStringLiteral("(A-7)")},
                                            {QStringLiteral("schraube M5"), QStringLiteral("(B-8)")}}));
}

} // namespace
