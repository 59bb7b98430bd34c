// Stock bookings made by hand: receipts and issues, inventory bookings and
// transfers, their refusals, the serial numbers of what came in, the part
// lists' components and the repair of the article's total stock.

#include "postingsupport/postingdb.h"

#include "base/zdmsgboxscript.h"
#include "posting/artbuchneu.h"
#include "posting/lagerbestand.h"
#include "posting/postingservices.h"
#include "schema/btglobalsmod.h"

#include <gtest/gtest.h>

namespace {

// Runs manual stock bookings against a test database and compares what they leave in three places:
// the booking rows, the stock per store and the article's total. Artikel() prepares an article
// whose store stocks are backed by earlier bookings, Neu() builds the request, and
// ArtbuchneuBuchen() carries it out. The remark "von Hand" marks the rows under test, so
// Buchungen() does not pick up the prepared ones. Questions to the user are answered by a
// TScriptedAnswerer, which has to be set up before the booking runs.
const QDateTime kDatum(QDate(2026, 3, 1), QTime(0, 0));

// Each test gets its own two stores, Nord and Sued; most bookings go to Nord, with Sued as the
// target of transfers.
class Artbuchneu : public ::testing::Test {
protected:
    void SetUp() override
    {
        Nord = Db.Lager(QStringLiteral("Nord"));
        Sued = Db.Lager(QStringLiteral("Süd"));
        // The stores have just been inserted, and a booking to a store that the cache does not
        // know ends as Offen, so the cache is reloaded here.
        BTGLager().MustReload();
    }
    // The services outlive the fixture. A test installs a lambda that refers to its local
    // variables, and a later test must not call it.
    void TearDown() override { PostingServices() = {}; }

    // A booking of the article in the store (0: none) with the store's stock after it.
    void Buchung(int artikel, int lager, const QString &bewegung, const QString &lagerNeu)
    {
        // The row gets no remark, which keeps it out of Buchungen(), and a date before kDatum.
        // Store 0 is written as null.
        Db.Exec(QStringLiteral("insert into ARTBUCH (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BUCHUNGSART, BUCHUNGSDATUM, "
                               "BEWEGUNG, BESTANDNEU, BESTANDLAGERNEU) values (gen_id(GEN_LFDNR, 1), %1, %2, 'AZ', "
                               "'2026-01-10', %3, 0, %4)")
                    .arg(artikel)
                    .arg(lager == 0 ? QStringLiteral("null") : QString::number(lager))
                    .arg(bewegung, lagerNeu));
        // Keeps the stock row in step with the booking; a booking without a store has no such row.
        if (lager != 0)
            SetLagerBestand(TBcd::Parse(lagerNeu), artikel, lager);
    }
    // An article with the total stock and the stock in each store.
    int Artikel(const QString &nr, const char *bestand, int nordBestand, int suedBestand,
                const QString &weitere = QString())
    {
        // The total is given separately and not summed from the stores, so a test can make the two
        // disagree. The purchase price 4 is the one the bookings are later expected to carry.
        const int artikel = Db.Artikel(nr, QStringLiteral("BESTAND=%1, LAGERLFDNR=%2, EKPREIS=4%3")
                                                               .arg(QLatin1String(bestand))
                                                               .arg(Nord)
                                                               .arg(weitere.isEmpty() ? QString() : QStringLiteral(", ") + weitere));
        // A stock of 0 creates neither a booking nor a stock row, which later reads as "-".
        if (nordBestand != 0)
            Buchung(artikel, Nord, QString::number(nordBestand), QString::number(nordBestand));
        if (suedBestand != 0)
            Buchung(artikel, Sued, QString::number(suedBestand), QString::number(suedBestand));
        return artikel;
    }
    TArtbuchneu Neu(int artikel, TArtbuchArt art, const char *eingabe, int lager, int ziel = 0)
    {
        // The entry stays text as the user would type it, so "2,5" and "zwei" can be tried as
        // well.
        return {artikel, art, lager, ziel, QLatin1String(eingabe), kDatum, QStringLiteral("von Hand")};
    }
    QStringList Buchungen(int artikel)
    {
        // Each booking becomes one line of text, in the order of booking. The coalesce calls are
        // needed because a single null would turn the whole line into null.
        return Db.Column(QStringLiteral("select BUCHUNGSART || ' ' || BEWEGUNG || ' ' || BESTANDNEU || ' ' || "
                                        "BESTANDLAGERNEU || ' ' || coalesce(LAGERLFDNR, 0) || ' ' || "
                                        "coalesce(LAGERLFDNRUMBUCHUNG, 0) from ARTBUCH where ARTIKELLFDNR = %1 and "
                                        "BEMERKUNG = 'von Hand' order by LFDNR")
                             .arg(artikel));
    }

    TPostingDatabase Db;
    int Nord = 0, Sued = 0;
};

TEST_F(Artbuchneu, TheFiguresOfEachKind)
{
    // Erstes and Drittes mean something different for each kind. A receipt of 5 on 3 gives the
    // stock before and after, 3 and 8. An inventory of 7 against 10 gives the old stock and the
    // movement, 10 and -3. A transfer of 4 from 6 to 1 gives both stores afterwards, 2 and 5, and
    // leaves the total at 9.
    const struct {
        TArtbuchArt Art;
        const char *A, *E, *C, *X;
        const char *Erstes, *Drittes, *Gesamt;
    } cases[] = {
        {TArtbuchArt::ZugangAbgang, "3", "10", "0", "5", "3", "8", "15"},
        {TArtbuchArt::ZugangAbgang, "3", "10", "0", "-3", "3", "0", "7"},
        {TArtbuchArt::Inventur, "10", "10", "0", "7", "10", "-3", "7"},
        {TArtbuchArt::Inventur, "10", "10", "0", "10", "10", "0", "10"},
        {TArtbuchArt::Umbuchung, "6", "9", "1", "4", "2", "5", "9"},
        {TArtbuchArt::ZugangAbgang, "1.004", "2", "0", "0.333", "1", "1.33", "2.33"}, // rounded to 2 places
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.X) + " of kind " + std::to_string(int(c.Art)));
        // In the last case the figures are rounded before they are added: 1.00 + 0.33 = 1.33,
        // while rounding the sum 1.337 would give 1.34.
        const TArtbuchneuZahlen z = ArtbuchneuRechnen(c.Art, Bcd(c.A), Bcd(c.E), Bcd(c.C), Bcd(c.X));
        EXPECT_EQ(z.Erstes(), Bcd(c.Erstes));
        EXPECT_EQ(z.Drittes(), Bcd(c.Drittes));
        EXPECT_EQ(z.Gesamt(), Bcd(c.Gesamt));
    }
    // Read from the bookings; an unreadable entry counts as 0.
    const int artikel = Artikel(QStringLiteral("LESEN"), "9", 6, 1);
    // The total of 9 deliberately differs from the stores' 6 + 1 = 7, so the check shows that the
    // article's own figure is used.
    const TArtbuchneuZahlen z = ArtbuchneuRechnen(TArtbuchArt::Umbuchung, artikel, Nord, Sued, QStringLiteral("x"));
    EXPECT_EQ(z.A, Bcd("6"));
    EXPECT_EQ(z.C, Bcd("1"));
    EXPECT_EQ(z.E, Bcd("9"));
    EXPECT_EQ(z.G, Bcd("0"));
}

TEST_F(Artbuchneu, ReceiptIssueInventoryAndTransferLeaveBookingsStoreStocksAndTotal)
{
    // N and S in the expected lines stand for the keys of Nord and Sued, which are known only at
    // run time.
    const struct {
        const char *Name;
        TArtbuchArt Art;
        const char *Eingabe;
        const char *Bestand;    // the article's total before
        int NordVorher, SuedVorher;
        const char *Minimum;    // of the store row in Nord ("": none)
        QStringList Erwartet;   // kind, movement, total, store stock, store, other store
        const char *BestandDanach;
        const char *NordDanach, *SuedDanach; // "-": no stock row
    } cases[] = {
        {"receipt", TArtbuchArt::ZugangAbgang, "5", "10", 3, 7, "", {"AZ 5.000000 15.000000 8.000000 N 0"}, "15",
         "8", "7"},
        {"issue without minimum", TArtbuchArt::ZugangAbgang, "-3", "3", 3, 0, "",
         {"AZ -3.000000 0.000000 0.000000 N 0"}, "0", "-", "-"},
        {"issue with minimum", TArtbuchArt::ZugangAbgang, "-3", "3", 3, 0, "2",
         {"AZ -3.000000 0.000000 0.000000 N 0"}, "0", "0", "-"},
        {"inventory", TArtbuchArt::Inventur, "7", "10", 10, 0, "", {"Inv -3.000000 7.000000 7.000000 N 0"}, "7",
         "7", "-"},
        {"transfer", TArtbuchArt::Umbuchung, "4", "7", 6, 1, "",
         {"Umb -4.000000 7.000000 2.000000 N S", "Umb 4.000000 7.000000 5.000000 S N"}, "7", "2", "5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const int artikel = Artikel(QStringLiteral("B%1").arg(Db.NewLfdnr()), c.Bestand, c.NordVorher, c.SuedVorher);
        // A minimum keeps the stock row alive: issuing 3 of 3 leaves a row with 0 when a minimum
        // is set and no row at all otherwise.
        if (*c.Minimum)
            Db.Exec(QStringLiteral("update LAGERBESTAND set BESTANDMINDEST = %1 where ARTIKELLFDNR = %2")
                        .arg(QLatin1String(c.Minimum))
                        .arg(artikel));
        TScriptedAnswerer answers; // no question is expected
        // Sued is passed for every kind, but only the transfer may use it; the other lines expect
        // 0 as the other store.
        EXPECT_EQ(ArtbuchneuBuchen(Neu(artikel, c.Art, c.Eingabe, Nord, Sued)), TArtbuchneuErgebnis::Gebucht);
        QStringList erwartet;
        // The line is copied because replace() changes it in place. The kinds AZ, Inv and Umb
        // contain no capital N or S, so only the placeholders are hit.
        for (QString zeile : c.Erwartet)
            erwartet << zeile.replace(u'N', QString::number(Nord)).replace(u'S', QString::number(Sued));
        EXPECT_EQ(Buchungen(artikel), erwartet);
        EXPECT_EQ(Db.ArtikelDecimal(artikel, QStringLiteral("BESTAND")), Bcd(c.BestandDanach));
        const auto zeile = [&](int lager) {
            const QString sql = QStringLiteral("select BESTAND from LAGERBESTAND where ARTIKELLFDNR = %1 and "
                                               "LAGERLFDNR = %2")
                                    .arg(artikel)
                                    .arg(lager);
            // A missing row must not pass for a stock of 0, as the two issue cases differ in just
            // that.
            return Db.IsNull(sql) ? QStringLiteral("-") : Db.Decimal(sql).ToString();
        };
        EXPECT_EQ(zeile(Nord), QLatin1String(c.NordDanach));
        EXPECT_EQ(zeile(Sued), QLatin1String(c.SuedDanach));
        // max() yields one value even for a transfer, which writes two bookings.
        EXPECT_EQ(Db.Decimal(QStringLiteral("select max(EKPREIS) from ARTBUCH where BEMERKUNG = 'von Hand' and "
                                            "ARTIKELLFDNR = %1")
                                 .arg(artikel)),
                  Bcd("4"));
    }
}

TEST_F(Artbuchneu, TheInventoryDeletesTheBookingsWithoutStoreAndRepairsTheTotalWithoutAQuestion)
{
    const int artikel = Artikel(QStringLiteral("OHNE"), "12", 10, 0);
    // These 2 pieces without a store complete the total of 12. Counting 7 in Nord moves the stock
    // by -3, which alone would give 9; the expected 7 is reached only when this booking goes as
    // well.
    Buchung(artikel, 0, QStringLiteral("2"), QStringLiteral("2"));
    TScriptedAnswerer answers;
    EXPECT_EQ(ArtbuchneuBuchen(Neu(artikel, TArtbuchArt::Inventur, "7", Nord)), TArtbuchneuErgebnis::Gebucht);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTBUCH where LAGERLFDNR is null")), 0);
    EXPECT_EQ(Db.ArtikelDecimal(artikel, QStringLiteral("BESTAND")), Bcd("7"));
    EXPECT_TRUE(answers.Asked().isEmpty());
}

TEST_F(Artbuchneu, ADifferingTotalIsRepairedOnlyWhenTheUserSaysYes)
{
    for (const int antwort : {mrNo, mrYes}) {
        SCOPED_TRACE(antwort);
        // The bookings say 3 + 7, the article 20: after a receipt of 1 the stores hold 11, the article 21.
        const int artikel = Artikel(antwort == mrYes ? QStringLiteral("JA") : QStringLiteral("NEIN"), "20", 3, 7);
        TScriptedAnswerer answers;
        // The message names the sum of the stores first and the article's total second.
        answers.Answer(antwort, QStringLiteral("Der Bestand aller Lager(11,00) weicht vom Artikelbestand(21,00) ab."));
        // The booking stands whatever the answer is; the question concerns only the total.
        EXPECT_EQ(ArtbuchneuBuchen(Neu(artikel, TArtbuchArt::ZugangAbgang, "1", Nord)), TArtbuchneuErgebnis::Gebucht);
        EXPECT_EQ(answers.Remaining(), 0);
        EXPECT_EQ(Db.ArtikelDecimal(artikel, QStringLiteral("BESTAND")), Bcd(antwort == mrYes ? "11" : "21"));
    }
}

TEST_F(Artbuchneu, RefusalsBookNothing)
{
    const int artikel = Artikel(QStringLiteral("NEIN"), "6", 6, 0);
    const int ohneBestand = Artikel(QStringLiteral("OHNE"), "0", 0, 0, QStringLiteral("BESTANDFUEHREN='N'"));
    // Wrong input ends as Eingabe and a declined question as Verworfen. The unknown store ends as
    // Offen without a message, so its text is empty and no reply is queued.
    const struct {
        const char *Name;
        TArtbuchneu Buchung;
        const char *Meldung; // answered with the button of the result
        int Antwort;
        TArtbuchneuErgebnis Ergebnis;
    } cases[] = {
        {"same store", Neu(artikel, TArtbuchArt::Umbuchung, "2", Nord, Nord),
         "Lager und Ziellager dürfen nicht identisch sein!", mrOk, TArtbuchneuErgebnis::Eingabe},
        {"no movement", Neu(artikel, TArtbuchArt::ZugangAbgang, "0", Nord),
         "Bitte geben Sie einen gültigen Wert für die Bewegung an.", mrOk, TArtbuchneuErgebnis::Eingabe},
        {"unreadable transfer", Neu(artikel, TArtbuchArt::Umbuchung, "zwei", Nord, Sued),
         "Bitte geben Sie einen gültigen Wert für die Bewegung an.", mrOk, TArtbuchneuErgebnis::Eingabe},
        {"store not in the cache", Neu(artikel, TArtbuchArt::ZugangAbgang, "2", Db.NewLfdnr()), "", 0,
         TArtbuchneuErgebnis::Offen},
        {"no stock keeping", Neu(ohneBestand, TArtbuchArt::ZugangAbgang, "2", Nord),
         "Die Bestandsführung dieses Artikels ist nicht aktiv.\r\nWollen Sie die Buchung vornehmen?", mrNo,
         TArtbuchneuErgebnis::Verworfen},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        TScriptedAnswerer answers;
        if (*c.Meldung)
            answers.Answer(c.Antwort, QString::fromUtf8(c.Meldung));
        EXPECT_EQ(ArtbuchneuBuchen(c.Buchung), c.Ergebnis);
        EXPECT_EQ(answers.Remaining(), 0);
    }
    // Counts over all articles, so it has to come before the confirmed booking below, which adds a
    // row.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTBUCH where BEMERKUNG = 'von Hand'")), 0);
    // Confirmed, the article without stock keeping is booked.
    TScriptedAnswerer answers;
    answers.Answer(mrYes, QStringLiteral("Bestandsführung"));
    EXPECT_EQ(ArtbuchneuBuchen(Neu(ohneBestand, TArtbuchArt::ZugangAbgang, "2", Nord)), TArtbuchneuErgebnis::Gebucht);
    EXPECT_EQ(Buchungen(ohneBestand).size(), 1);
}

TEST_F(Artbuchneu, AFailedBookingIsShownAndLeavesNothing)
{
    for (const TArtbuchArt art : {TArtbuchArt::ZugangAbgang, TArtbuchArt::Inventur, TArtbuchArt::Umbuchung}) {
        SCOPED_TRACE(int(art));
        const int artikel = Artikel(QStringLiteral("F%1").arg(int(art)), "6", 6, 0);
        // The update changes no value; it serves to occupy the article's row, so this object must
        // exist before the booking and outlive it.
        TAndererBenutzer andere(Db, QStringLiteral("update ARTIKEL set BEZEICHNUNG = BEZEICHNUNG where LFDNR = %1")
                                        .arg(artikel));
        TScriptedAnswerer answers;
        // No text is given, so the test does not depend on the wording of the error.
        answers.Answer(mrOk); // the error
        EXPECT_EQ(ArtbuchneuBuchen(Neu(artikel, art, "2", Nord, Sued)), TArtbuchneuErgebnis::Offen);
        EXPECT_EQ(answers.Remaining(), 0);
        EXPECT_EQ(answers.Asked().size(), 1) << "no repair question after a failed booking";
        EXPECT_TRUE(Buchungen(artikel).isEmpty());
        // For the transfer this also shows that neither half remains: Nord keeps its 6 and Sued
        // gets nothing.
        EXPECT_EQ(Db.LagerBestand(artikel, Nord), Bcd("6"));
        EXPECT_EQ(Db.LagerBestand(artikel, Sued), Bcd("0"));
    }
}

TEST_F(Artbuchneu, AReceiptOfASerialNumberArticleAsksForItsWholePiecesWithTheBooking)
{
    const int artikel = Artikel(QStringLiteral("SN"), "5", 5, 0, QStringLiteral("SERIENNRAKTIV='J'"));
    QList<TArtsernrgenAuftrag> gefragt;
    // Stands in for the serial number entry, notes each request and answers false. The booking is
    // still expected to end as Gebucht.
    PostingServices().Artsernrgen = [&](const TArtsernrgenAuftrag &auftrag, QStringList &) {
        gefragt << auftrag;
        return false;
    };
    EXPECT_EQ(ArtbuchneuBuchen(Neu(artikel, TArtbuchArt::ZugangAbgang, "2,5", Nord)), TArtbuchneuErgebnis::Gebucht);
    ASSERT_EQ(gefragt.size(), 1);
    // Of 2.5 pieces only the 2 whole ones get serial numbers.
    EXPECT_EQ(gefragt[0].Anzahl, 2);
    EXPECT_TRUE(gefragt[0].Speichern);
    EXPECT_EQ(gefragt[0].LagerLfdnr, Nord);
    EXPECT_EQ(gefragt[0].ArtikelLfdnr, artikel);
    // The newest booking of the article is the receipt just made, so the request must carry its
    // key. Count() merely serves to read the number.
    EXPECT_EQ(gefragt[0].ArtbuchLfdnr,
              Db.Count(QStringLiteral("select max(LFDNR) from ARTBUCH where ARTIKELLFDNR = %1").arg(artikel)));
    // An issue brings nothing in, and 0.5 holds no whole piece, so the list of requests stays at
    // one.
    EXPECT_EQ(ArtbuchneuBuchen(Neu(artikel, TArtbuchArt::ZugangAbgang, "-2", Nord)), TArtbuchneuErgebnis::Gebucht);
    EXPECT_EQ(ArtbuchneuBuchen(Neu(artikel, TArtbuchArt::ZugangAbgang, "0,5", Nord)), TArtbuchneuErgebnis::Gebucht);
    EXPECT_EQ(gefragt.size(), 1) << "an issue and half a piece ask for none";
}

TEST_F(Artbuchneu, ComponentsMoveWithTheirPartList)
{
    // The flag decides for receipts and transfers, while an inventory moves the components even
    // with "N". A transfer books the component twice, once for each store.
    const struct {
        TArtbuchArt Art;
        const char *Buchen; // STUECKLISTEBUCHEN
        int Komponentenbuchungen;
    } cases[] = {
        {TArtbuchArt::ZugangAbgang, "J", 1}, {TArtbuchArt::ZugangAbgang, "N", 0},
        {TArtbuchArt::Inventur, "N", 1},     {TArtbuchArt::Umbuchung, "J", 2},
        {TArtbuchArt::Umbuchung, "N", 0},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(int(c.Art)) + c.Buchen);
        const int set = Artikel(QStringLiteral("SET%1").arg(++n), "4", 4, 0,
                                QStringLiteral("STUECKLISTE='J', STUECKLISTEBUCHEN='%1'").arg(QLatin1String(c.Buchen)));
        const int teil = Artikel(QStringLiteral("TEIL%1").arg(n), "20", 20, 0);
        // Each set takes 2 of the component, so its 20 pieces are ample for the 3 sets moved.
        Db.Stuecklistenzeile(set, teil, QStringLiteral("2"));
        TScriptedAnswerer answers;
        // The inventory entry is the counted stock, not a movement: 7 against the 4 on hand is the
        // same change of 3 as in the other cases.
        EXPECT_EQ(ArtbuchneuBuchen(Neu(set, c.Art, c.Art == TArtbuchArt::Inventur ? "7" : "3", Nord, Sued)),
                  TArtbuchneuErgebnis::Gebucht);
        EXPECT_EQ(Buchungen(teil).size(), c.Komponentenbuchungen);
    }
    // Checked once after all the cases, over everything they booked for sets and components.
    EXPECT_EQ(Db.Invariants(), QStringList());
}

} // namespace
