// What the serial-number dialog of a position does: the count required,
// the status line, assigning, releasing, new numbers and the permission on
// posted documents.

#include "postingsupport/postingdb.h"

#include "model/btobj.h"
#include "posting/sernrzuordnung.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <gtest/gtest.h>

namespace {

// Checks the serial-number assignment of one document line against a test database. SetUp creates
// an invoice with one line; Aufruf describes that line, or another one, for Init, which has to
// succeed before the other calls. Zuordnen, Aufheben, Neu and Loeschen then change rows in
// ARTSERNR, while Zugeordnet, Vorhanden and Status report the resulting state. Seiten reads a
// number's links back from the database.
class SernrZuordnung : public ::testing::Test {
protected:
    void SetUp() override
    {
        Lager = Db.Lager(QStringLiteral("Hauptlager"));
        Kunde = Db.Adresse(QStringLiteral("10001"), QStringLiteral("K"));
        Lieferant = Db.Adresse(QStringLiteral("70001"), QStringLiteral("L"));
        Artikel = Db.Artikel(QStringLiteral("SN"), QStringLiteral("SERIENNRAKTIV='J', GARANTIEVERKAUFMONATE=24"));
        Rechnung = Db.Beleg("A", 4, QStringLiteral("4000"), QStringLiteral("KUNDENLFDNR=%1").arg(Kunde));
        Zeile = Db.Position(Rechnung, Artikel, QStringLiteral("5"), QStringLiteral("10"));
    }
    // The last test turns this right on. TearDown also runs after a failed ASSERT, so the setting
    // can't leak into the next test.
    void TearDown() override { UserSetup().WriteBool(QStringLiteral("AtrGebuchteAenderbar"), false); }

    // A serial number; its sales position and customer, its purchase side.
    int Nummer(const QString &nr, int atrpos = 0, int kunde = 0, int bstpos = 0, int lieferant = 0)
    {
        const int lfdnr = Db.NewLfdnr();
        // 0 stands for no link and is written as NULL, which is what makes a number free.
        const auto key = [](int value) { return value == 0 ? QStringLiteral("null") : QString::number(value); };
        Db.Exec(QStringLiteral("insert into ARTSERNR (LFDNR, ARTIKELLFDNR, SERIENNR, ATRPOSLFDNR, KUNDENLFDNR, "
                               "BSTPOSLFDNR, LIEFERANTENLFDNR) values (%1, %2, '%3', %4, %5, %6, %7)")
                    .arg(lfdnr)
                    .arg(Artikel)
                    .arg(nr, key(atrpos), key(kunde), key(bstpos), key(lieferant)));
        return lfdnr;
    }
    // Zeros stand for the fixture's invoice, line and customer. The quantity is given apart from
    // the 5 stored on the line, so a test can ask for another count.
    TSernrAuswahl Aufruf(const char *menge, int beleg = 0, int zeile = 0, int adresse = 0)
    {
        TSernrAuswahl auswahl;
        auswahl.Menge = TBcd::Parse(QLatin1String(menge));
        auswahl.AuftragLfdnr = beleg ? beleg : Rechnung;
        auswahl.ArtikelLfdnr = Artikel;
        auswahl.AdressenLfdnr = adresse ? adresse : Kunde;
        auswahl.AtrposLfdnr = zeile ? zeile : Zeile;
        auswahl.LagerLfdnr = Lager;
        auswahl.MengeAenderbar = true;
        return auswahl;
    }
    QString Seiten(int nummer)
    {
        // Reads as sales position/customer|purchase position/supplier|date of sale|end of
        // warranty. NULL links become 0 and NULL dates empty, so a number without links or dates
        // reads '0/0|0/0||'.
        return Db.Value(QStringLiteral("select coalesce(ATRPOSLFDNR, 0) || '/' || coalesce(KUNDENLFDNR, 0) || '|' || "
                                       "coalesce(BSTPOSLFDNR, 0) || '/' || coalesce(LIEFERANTENLFDNR, 0) || '|' || "
                                       "coalesce(cast(cast(DATUMVERKAUF as date) as varchar(10)), '') || '|' || "
                                       "coalesce(cast(cast(GARANTIEVERKAUF as date) as varchar(10)), '') from ARTSERNR "
                                       "where LFDNR = %1")
                            .arg(nummer))
            .toString();
    }

    TPostingDatabase Db;
    int Lager = 0, Kunde = 0, Lieferant = 0, Artikel = 0, Rechnung = 0, Zeile = 0;
    TSernrZuordnung Zuordnung;
};

TEST_F(SernrZuordnung, TheRequiredCountIsTheWholeQuantityWithItsSign)
{
    // Fractions are cut off, so 2.5 needs 2. A negative quantity keeps its sign in the count, but
    // the text asks for 3, not -3. For 0 there is nothing to report.
    const struct {
        const char *Menge;
        int Benoetigt;
        const char *Status;
    } cases[] = {
        {"-3", -3, "Die Seriennummern reichen nicht aus. Bitte erzeugen Sie 3 neue Seriennummern."},
        {"2.5", 2, "Die Seriennummern reichen nicht aus. Bitte erzeugen Sie 2 neue Seriennummern."},
        {"0", 0, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Menge);
        TSernrAuswahl auswahl = Aufruf(c.Menge);
        // With a fixed quantity the status leaves out the hint that it can be changed.
        auswahl.MengeAenderbar = false;
        TSernrZuordnung zuordnung;
        ASSERT_TRUE(zuordnung.Init(auswahl));
        EXPECT_EQ(zuordnung.Benoetigt(), c.Benoetigt);
        EXPECT_EQ(zuordnung.Status(), QString::fromUtf8(c.Status));
    }
    // Starts at 4, so the 1 expected below can't be the old value left standing. Text that is not
    // a whole number counts as 1; '2,5' is not cut to 2 like the quantity 2.5 above.
    ASSERT_TRUE(Zuordnung.Init(Aufruf("4")));
    for (const char *text : {"zwei", "2,5", ""}) {
        Zuordnung.SetMengeText(QLatin1String(text));
        EXPECT_EQ(Zuordnung.Benoetigt(), 1) << text;
    }
    EXPECT_FALSE(Zuordnung.Init(Aufruf("1", Db.NewLfdnr()))) << "no such document";
}

TEST_F(SernrZuordnung, FiveRequiredTwoAssignedOneFreeAsksToGenerateTwo)
{
    Nummer(QStringLiteral("S1"), Zeile, Kunde);
    Nummer(QStringLiteral("S2"), Zeile, Kunde);
    const int frei = Nummer(QStringLiteral("S3"));
    // Hangs on another line of the same invoice, so it is neither assigned here nor free and must
    // not be counted.
    Nummer(QStringLiteral("ANDERS"), Db.Position(Rechnung, Artikel, QStringLiteral("1"), QStringLiteral("1")), Kunde);
    ASSERT_TRUE(Zuordnung.Init(Aufruf("5")));
    EXPECT_EQ(Zuordnung.Zugeordnet(), 2);
    EXPECT_EQ(Zuordnung.Vorhanden(), 3) << "the position's and the free ones";
    // 5 required less 2 assigned and 1 free leaves 2 to generate.
    EXPECT_EQ(Zuordnung.Status(), QStringLiteral("Die Seriennummern reichen nicht aus. Bitte erzeugen Sie 2 neue "
                                                 "Seriennummern.\r\nSie können die benötigte Menge über "
                                                 "Artikelmenge ändern."));
    EXPECT_EQ(Zuordnung.NeuVorschlag(), 2);

    Zuordnung.Neu({QStringLiteral("N1"), QStringLiteral("N2")}); // assigned at once
    EXPECT_EQ(Zuordnung.Zugeordnet(), 4);
    Zuordnung.Zuordnen({frei});
    EXPECT_EQ(Zuordnung.Zugeordnet(), 5);
    // Assigning dates the sale, and the article's 24 months of warranty lead from 2026-12-12 to
    // 2028-12-12.
    EXPECT_EQ(Seiten(frei), QStringLiteral("%1/%2|0/0|2026-12-12|2028-12-12").arg(Zeile).arg(Kunde));
    // With 5 of 5 assigned the first line is empty, but its line break stays in front of the hint.
    EXPECT_EQ(Zuordnung.Status(), QStringLiteral("\r\nSie können die benötigte Menge über Artikelmenge ändern."));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTSERNR where SERIENNR in ('N1', 'N2') and "
                                      "ATRPOSLFDNR = %1 and LAGERLFDNR = %2")
                           .arg(Zeile)
                           .arg(Lager)),
              2);
    // 5 assigned against 3 required are 2 too many.
    Zuordnung.SetMengeText(QStringLiteral("3"));
    EXPECT_TRUE(Zuordnung.Status().startsWith(QStringLiteral("Bitte entfernen Sie 2 Zuordnungen.")));
    // Deleting removes the row itself, even of an assigned number, whereas Aufheben clears links
    // and keeps the row.
    Zuordnung.Loeschen({frei});
    EXPECT_EQ(Zuordnung.Zugeordnet(), 4);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTSERNR where LFDNR = %1").arg(frei)), 0);
}

TEST_F(SernrZuordnung, ReleasingFreesOnlyTheDocumentsSide)
{
    // On a purchase document the supplier goes into KUNDENLFDNR.
    const int bestellung = Db.Beleg("B", 3, QStringLiteral("4000"), QStringLiteral("KUNDENLFDNR=%1").arg(Lieferant));
    const int eingang = Db.Position(bestellung, Artikel, QStringLiteral("1"), QStringLiteral("8"));
    const int nummer = Nummer(QStringLiteral("S1"), Zeile, Kunde, eingang, Lieferant);
    ASSERT_TRUE(Zuordnung.Init(Aufruf("1")));
    Zuordnung.Aufheben({nummer});
    // The sales position and customer are gone, the purchase pair is untouched.
    EXPECT_EQ(Seiten(nummer), QStringLiteral("0/0|%1/%2||").arg(eingang).arg(Lieferant));

    // From the purchase side the number is its goods receipt's.
    TSernrZuordnung einkauf;
    ASSERT_TRUE(einkauf.Init(Aufruf("1", bestellung, eingang, Lieferant)));
    EXPECT_FALSE(einkauf.Verkauf());
    EXPECT_EQ(einkauf.Zugeordnet(), 1);
    einkauf.Aufheben({nummer});
    EXPECT_EQ(Seiten(nummer), QStringLiteral("0/0|0/0||"));
}

TEST_F(SernrZuordnung, APostedDocumentIsClosedUnlessTheUserMayChangeIt)
{
    Db.Exec(QStringLiteral("update AUFTRAG set GEBUCHT = 'J' where LFDNR = %1").arg(Rechnung));
    const int frei = Nummer(QStringLiteral("S1"));
    ASSERT_TRUE(Zuordnung.Init(Aufruf("1")));
    EXPECT_FALSE(Zuordnung.AenderungenErlaubt());
    EXPECT_FALSE(Zuordnung.MengeEditierbar());
    EXPECT_EQ(Zuordnung.Status(), QStringLiteral("Auftrag bereits gebucht, es sind keine weiteren Änderungen mehr "
                                                 "möglich."));

    UserSetup().WriteBool(QStringLiteral("AtrGebuchteAenderbar"), true);
    // A second object, because the first was initialised while the right was still off.
    TSernrZuordnung erlaubt;
    ASSERT_TRUE(erlaubt.Init(Aufruf("1")));
    EXPECT_TRUE(erlaubt.AenderungenErlaubt());
    erlaubt.Zuordnen({frei});
    EXPECT_EQ(erlaubt.Status(), QStringLiteral("\r\nSie können die benötigte Menge über Artikelmenge ändern."));
}

} // namespace
