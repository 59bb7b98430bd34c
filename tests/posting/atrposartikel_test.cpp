// Taking an article into a position: prices from the master, the quantity
// breaks and the customer's individual prices, the refusals, and part lists
// nested into child positions.

#include "atrposbaum.h"

#include "base/zdmsgboxscript.h"
#include "base/znbcd.h"

#include <gtest/gtest.h>

namespace {

// Takes articles into the first line of a document through WriteArtikel and checks prices,
// discounts, margins, child lines and refusals. The fixture holds one customer and one article
// with three price groups; Rechnung creates a document for that customer, Preis gives the customer
// an individual price, and Uebernehmen runs the transfer and returns its result. Message boxes and
// inputs are answered by a TScriptedAnswerer, the other dialogs by hooks in PostingServices(), and
// both must be set up before the transfer starts. The checks read the nodes for the line itself
// and the database for stock and totals.
class Artikeluebernahme : public TAtrposTest {
protected:
    void SetUp() override
    {
        TAtrposTest::SetUp();
        Kunde = Db.Adresse(QStringLiteral("K1"), QStringLiteral("K"));
        // The 7 percent apply only to articles of discount group 3. The article below starts
        // without a group, so the tests that leave it so see no discount.
        Db.Exec(QStringLiteral("update ADRESSEN set RABATTGR3 = 7 where LFDNR = %1").arg(Kunde));
        Artikel = Db.Artikel(QStringLiteral("A"), QStringLiteral("BESTANDFUEHREN='N', VK1=10, VK1BRUTTO=11.9, "
                                                                   "VK2=9, VK3=8, EKPREIS=4"));
        // Part lists are confirmed in their dialog unless a test says otherwise.
        PostingServices().AtrArtstlst = [](qint64, qint64, const TBcd &) { return true; };
    }

    int Rechnung(const QString &extra = QString())
    {
        // Returns only the document's number; the caller builds the tree from it. Extra takes
        // further assignments, such as STEUERINKL='J'.
        return Db.Beleg("A", 4, QString::number(++FNummer),
                        QStringLiteral("KUNDENLFDNR=%1").arg(Kunde) + (extra.isEmpty() ? QString() : QStringLiteral(", ") + extra));
    }
    int Preis(int artikel, const QString &werte)
    {
        const int lfdnr = Db.NewLfdnr();
        // The row is inserted first and filled by an update, because werte comes as assignments
        // like "PREIS=8, RABATT=5", which fit a set clause but not a values list. ABMEN 0 lets the
        // row count from the first piece.
        Db.Exec(QStringLiteral("insert into ARTIKELPREISE (LFDNR, KUNLFRLFDNR, ARTIKELLFDNR, ABMEN) values (%1, %2, "
                               "%3, 0)")
                    .arg(lfdnr)
                    .arg(Kunde)
                    .arg(artikel));
        Db.Exec(QStringLiteral("update ARTIKELPREISE set %1 where LFDNR = %2").arg(werte).arg(lfdnr));
        return lfdnr;
    }
    // The article into the first line of the document; the result of WriteArtikel.
    bool Uebernehmen(TAtrposBaum &baum, int artikel, bool silent = false)
    {
        TZNObjHandle<TQArtikel> objekt = TQArtikel::GetObjHandle();
        objekt->OpenLfdnr(artikel);
        // The flag is not passed on; tests tell a refusal by the result false and by the emptied
        // line.
        bool abgelehnt = false;
        return baum.Zeile(0)->WriteArtikel(objekt.get(), false, abgelehnt, silent);
    }

    int Kunde = 0, Artikel = 0, FNummer = 0;
};

struct TPreisFall {
    const char *Name;
    const char *Preiszeile;  // assignments of the individual price row; empty: none
    int Antwort;             // to the price question; 0: not asked
    // Prices and discounts are text that Bcd() converts in the loop. The group is compared at its
    // full width of two characters: "3 " for group 3, two blanks for none.
    const char *EPreis, *Rabatt, *Rabattgruppe;
};

TEST_F(Artikeluebernahme, PriceAndDiscountComeFromTheIndividualPriceOrTheMaster)
{
    // Price and discount are settled separately. A row with PREIS=0 and RABATT=5 is asked about,
    // leaves the master's price of 10 and replaces the 7 of the group with 5, so the line carries
    // no group. If the question is declined, both values come from the master and the address.
    const TPreisFall faelle[] = {
        {"master price and the address's discount of the article's group", "", 0, "10", "7", "3 "},
        {"individual price taken", "PREIS=8, RABATT=5, BEMERKUNG='Sonder'", mrYes, "8", "5", "  "},
        {"individual price declined", "PREIS=8, RABATT=5", mrNo, "10", "7", "3 "},
        // A row that gives no price, discount or group prices nothing: no question.
        {"price 0 without discount: the master price, not asked", "PREIS=0", 0, "10", "7", "3 "},
        {"no price, no discount: the master price, not asked", "BEMERKUNG='leer'", 0, "10", "7", "3 "},
        {"price 0 with discount: the master price", "PREIS=0, RABATT=5", mrYes, "10", "5", "  "},
        {"price 0 with a group: the master price and the group's discount", "PREIS=0, RABATTGRUPPE='3'", mrYes, "10",
         "7", "3 "},
    };
    // Without a group on the article the address's discount of 7 would not apply, and a declined
    // price could not be told from a missing discount.
    Db.Exec(QStringLiteral("update ARTIKEL set RABATTGRUPPE = '3' where LFDNR = %1").arg(Artikel));
    for (const TPreisFall &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // Each case starts without individual prices, or the row of the case before would be
        // offered again.
        Db.Exec(QStringLiteral("delete from ARTIKELPREISE"));
        if (*fall.Preiszeile)
            Preis(Artikel, QLatin1String(fall.Preiszeile));
        TAtrposBaum baum(Rechnung());
        TScriptedAnswerer antworten;
        // An answer is scripted only where a question is expected; Remaining() at 0 then proves
        // that it was asked.
        if (fall.Antwort)
            antworten.Answer(fall.Antwort, QStringLiteral("individuelle Kundenpreis für den Artikel A"));
        EXPECT_TRUE(Uebernehmen(baum, Artikel));
        EXPECT_EQ(antworten.Remaining(), 0);
        const TAPNode &n = *baum.Zeile(0);
        EXPECT_EQ(n.EPREIS, Bcd(fall.EPreis));
        EXPECT_EQ(n.RABATT, Bcd(fall.Rabatt));
        EXPECT_EQ(n.RABATTGRUPPE, QLatin1String(fall.Rabattgruppe));
        EXPECT_EQ(n.MENGE, Bcd("1"));
        EXPECT_EQ(n.STEUERSATZ, QStringLiteral(" 1"));
        // The expected margin uses the same function as the program, with the purchase price of 4
        // and quantity 1. It therefore checks which values go into the margin, not the formula.
        EXPECT_EQ(n.ERTRAG, MyRoundPreis(::ErtragCalc(Bcd("4"), n.EPREIS, Bcd("1"), n.RABATT, Bcd("0"))));
    }
}

// The status bar says what runs while a part list is entered (after its
// dialog) and while the individual-price question is asked, and is empty
// again afterwards.
TEST_F(Artikeluebernahme, TheStatusBarSaysWhatRunsDuringThePartListAndThePriceQuestion)
{
    QStringList ablauf;
    PostingServices().StatusText = [&ablauf](const QString &text) { ablauf << text; };
    // Replaces the hook from SetUp so that the dialog leaves a mark in the same list as the status
    // texts, which makes their order visible.
    PostingServices().AtrArtstlst = [&ablauf](qint64, qint64, const TBcd &) {
        ablauf << QStringLiteral("Dialog");
        return true;
    };
    const int set = Db.Artikel(QStringLiteral("SET"), QStringLiteral("BESTANDFUEHREN='N', STUECKLISTE='J', VK1=50"));
    Db.Stuecklistenzeile(set, Artikel, QStringLiteral("2"));
    {
        // The block ends the first answerer and tree before the second pair is created below.
        TAtrposBaum baum(Rechnung());
        TScriptedAnswerer antworten;
        antworten.AnswerInput(QStringLiteral("1"), QStringLiteral("Bitte die Menge für den Artikel SET angeben"));
        ASSERT_TRUE(Uebernehmen(baum, set));
        // The text appears only after the dialog is confirmed, and the empty string at the end
        // clears the status bar.
        EXPECT_EQ(ablauf, (QStringList{"Dialog", "Artikel der Stückliste werden eingetragen", ""}));
    }
    // Each text with the number of questions asked before it.
    ablauf.clear();
    // Added only now: A is also a component of SET, and the first half is meant to run without an
    // individual price in the database.
    Preis(Artikel, QStringLiteral("PREIS=8"));
    TAtrposBaum baum(Rechnung());
    TScriptedAnswerer antworten;
    antworten.Answer(mrNo, QStringLiteral("individuelle Kundenpreis für den Artikel A"));
    // The count shows on which side of the question a text was set: "0 ..." comes before it, "1 "
    // is the clearing after the answer.
    PostingServices().StatusText = [&ablauf, &antworten](const QString &text) {
        ablauf << QString::number(antworten.Asked().size()) + QLatin1Char(' ') + text;
    };
    EXPECT_TRUE(Uebernehmen(baum, Artikel));
    EXPECT_EQ(antworten.Remaining(), 0);
    EXPECT_EQ(ablauf, (QStringList{"0 Diese Abfrage kann in den Vorgaben deaktiviert werden.", "1 "}));
}

TEST_F(Artikeluebernahme, QuantityBreaksGrossPricesAndACreditNotesNegativeMargin)
{
    // Group 2 now starts at 5 and group 3 at 10, so the quantity of 1 that a new line gets belongs
    // to group 1.
    Db.Exec(QStringLiteral("update ARTIKEL set VK2ABMENGE = 5, VK3ABMENGE = 10 where LFDNR = %1").arg(Artikel));
    {
        // Document group 3 with PreisgruppeFirst off: the quantity's group (1) wins.
        TAtrposBaum baum(Rechnung(QStringLiteral("PREISGRUPPE='3'")));
        Uebernehmen(baum, Artikel);
        EXPECT_EQ(baum.Zeile(0)->EPREIS, Bcd("10"));
    }
    {
        // The line shows the gross price, but the margin is 10 - 4 = 6. Taken from the gross price
        // it would be 7.9.
        TAtrposBaum baum(Rechnung(QStringLiteral("STEUERINKL='J'")));
        Uebernehmen(baum, Artikel);
        EXPECT_EQ(baum.Zeile(0)->EPREIS, Bcd("11.9")) << "the master's gross price";
        EXPECT_EQ(baum.Zeile(0)->ERTRAG, Bcd("6")) << "the margin from the net price";
    }
    {
        // The same 10 - 4 as on an invoice, with the sign turned for a credit note.
        const int gutschrift = Db.Beleg("A", 6, QStringLiteral("G1"));
        TAtrposBaum baum(gutschrift);
        Uebernehmen(baum, Artikel);
        EXPECT_EQ(baum.Zeile(0)->ERTRAG, Bcd("-6"));
    }
}

TEST_F(Artikeluebernahme, ARefusedArticleLeavesAnEmptyLineWithoutChildren)
{
    const int set = Db.Artikel(QStringLiteral("SET"), QStringLiteral("BESTANDFUEHREN='N', STUECKLISTE='J', "
                                                                       "STUECKLISTEUEBERNEHMEN='J'"));
    Db.Stuecklistenzeile(set, Artikel, QStringLiteral("2"));
    const int passiv = Db.Artikel(QStringLiteral("P"), QStringLiteral("PASSIVERARTIKEL='J'"));
    // This article keeps stock, and 0.5 is less than the quantity 1 of a new line, so the stock
    // question comes up.
    const int knapp = Db.Artikel(QStringLiteral("K"), QStringLiteral("BESTAND=0.5"));
    // The block sits in the customer's individual price row, so it holds for this customer and not
    // for the article in general.
    Preis(set, QStringLiteral("ARTIKELSPERRE='J'"));
    // Antwort 0 means that no message box is expected; the short-stock case is refused by the hook
    // below instead.
    struct TFall {
        const char *Name;
        int Artikel;
        const char *Meldung;
        int Antwort;
    } faelle[] = {
        {"blocked for the customer", set, "Dieser Artikel ist für den Kunden gesperrt!", mrOk},
        {"passive", passiv, "Der Artikel P ist ein passiver Artikel", mrOk},
        {"short stock declined", knapp, "", 0},
    };
    bool bestandGefragt = false;
    PostingServices().BestandPruefen = [&](qint64 artikel, const TBcd &menge) {
        // Each call overwrites the flag, so it tells about the last call only. The short-stock
        // case has to stay the last one in the table.
        bestandGefragt = artikel == knapp && menge == Bcd("1");
        return false;
    };
    for (const TFall &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        TAtrposBaum baum(Rechnung());
        TScriptedAnswerer antworten;
        // A part-list article asks for its quantity when the transfer is not silent, so SET needs
        // an input besides the answer to its message.
        if (fall.Artikel == set)
            antworten.AnswerInput(QStringLiteral("1"), QStringLiteral("Bitte die Menge"));
        if (fall.Antwort)
            antworten.Answer(fall.Antwort, QString::fromUtf8(fall.Meldung));
        EXPECT_FALSE(Uebernehmen(baum, fall.Artikel));
        // The line stays in the document but is emptied: no article, quantity zero, and no
        // components left over from the part list.
        EXPECT_EQ(baum.Root.ChildCount(), 1);
        EXPECT_EQ(baum.Zeile(0)->ChildCount(), 0);
        EXPECT_EQ(baum.Zeile(0)->ARTIKELLFDNR, 0);
        EXPECT_TRUE(baum.Zeile(0)->MENGE.IsZero());
    }
    EXPECT_TRUE(bestandGefragt);

    // A purchase document: another supplier in the master is questioned when the setting asks.
    const int lieferant = Db.Adresse(QStringLiteral("L1"), QStringLiteral("L"));
    const int andere = Db.Adresse(QStringLiteral("L2"), QStringLiteral("L"));
    // The article now names L2 as its supplier while the order below goes to L1; this difference
    // is what the question is about.
    Db.Exec(QStringLiteral("update ARTIKEL set LIEFERANTLFDNR = %1 where LFDNR = %2").arg(andere).arg(Artikel));
    Db.Exec(QStringLiteral("update SETUP set WERT = 'J' where SCHLUESSEL = 'BstArtLfrHinweis'"));
    const int bestellung = Db.Beleg("B", 2, QStringLiteral("B1"),
                                    QStringLiteral("KUNDENLFDNR=%1, KUNDENNR='L1'").arg(lieferant));
    TAtrposBaum baum(bestellung);
    baum.Root.ArtLfrHinweis = true;
    TScriptedAnswerer antworten;
    antworten.Answer(mrNo, QStringLiteral("Bei dem Artikel A ist der Lieferant Nr. L2 im Artikelstamm gespeichert."));
    EXPECT_FALSE(Uebernehmen(baum, Artikel));
    EXPECT_EQ(baum.Zeile(0)->ARTIKELLFDNR, 0);
    // SETUP still holds 'J' here, so it is the flag on the tree that decides. The line refused
    // just before can take the article on the second try.
    baum.Root.ArtLfrHinweis = false;
    EXPECT_TRUE(Uebernehmen(baum, Artikel)) << "without the setting no question";
    // A purchase document takes the purchase price of 4, not the sales price of 10.
    EXPECT_EQ(baum.Zeile(0)->EPREIS, Bcd("4"));
}

TEST_F(Artikeluebernahme, NestedPartListsBecomeChildLinesWithTheirFlagsAndedDownTheLevels)
{
    // The STUECKLISTE flags of an article apply to its components, the HAUPTARTIKEL flags to its
    // own line. SET therefore shows its line without a price and passes three times 'J' down.
    const int set = Db.Artikel(QStringLiteral("SET"),
                               QStringLiteral("BESTANDFUEHREN='N', STUECKLISTE='J', STUECKLISTEUEBERNEHMEN='J', "
                                              "STUECKLISTEPREISEUEBERN='J', STUECKLISTEBUCHEN='J', "
                                              "HAUPTARTIKELUEBERNEHMEN='J', HAUPTARTIKELPREISEUEBERN='N', VK1=50"));
    // SUB passes 'N' for showing and posting. A below it needs a 'J' from both SET and SUB, so it
    // keeps only the price flag.
    const int unter = Db.Artikel(QStringLiteral("SUB"),
                                 QStringLiteral("BESTANDFUEHREN='N', STUECKLISTE='J', STUECKLISTEUEBERNEHMEN='N', "
                                                "STUECKLISTEPREISEUEBERN='J', STUECKLISTEBUCHEN='N', VK1=20"));
    Db.Stuecklistenzeile(set, unter, QStringLiteral("3"));
    Db.Stuecklistenzeile(unter, Artikel, QStringLiteral("2"));
    // The second input is not a number and falls back to quantity 1. With "2" the lines get 2, 2 *
    // 3 = 6 and 6 * 2 = 12; with "zwei" they get 1, 3 and 6.
    for (const char *eingabe : {"2", "zwei"}) {
        TAtrposBaum baum(Rechnung());
        TScriptedAnswerer antworten;
        antworten.AnswerInput(QLatin1String(eingabe), QStringLiteral("Bitte die Menge für den Artikel SET angeben"));
        ASSERT_TRUE(Uebernehmen(baum, set));
        const TBcd menge = QByteArray(eingabe) == "2" ? Bcd("2") : Bcd("1");
        SCOPED_TRACE(eingabe);
        ASSERT_EQ(baum.Zeilen(), (QStringList{"101 Pos SET " + menge.ToString(),
                                              "  201 Pos SUB " + (menge * Bcd("3")).ToString(),
                                              "    301 Pos A " + (menge * Bcd("6")).ToString()}));
        const TAPNode &haupt = *baum.Zeile(0);
        const TAPNode &sub = *haupt.APChild(0);
        const TAPNode &teil = *sub.APChild(0);
        EXPECT_TRUE(haupt.POSITIONANZEIGEN);
        EXPECT_FALSE(haupt.PREISANZEIGEN);
        EXPECT_TRUE(sub.POSITIONANZEIGEN && sub.PREISANZEIGEN && sub.POSITIONBUCHEN);
        EXPECT_FALSE(teil.POSITIONANZEIGEN) << "SUB does not show its components";
        EXPECT_TRUE(teil.PREISANZEIGEN);
        EXPECT_FALSE(teil.POSITIONBUCHEN) << "SUB does not post its components";
        // Each component points to the line directly above it, so A refers to SUB and not to SET.
        EXPECT_EQ(sub.HAUPTARTATRPOSLFDNR, haupt.LFDNR);
        EXPECT_EQ(teil.HAUPTARTATRPOSLFDNR, sub.LFDNR);
        // Holds the factor from SUB's part list and not the resulting quantity, which is 12 for
        // input "2".
        EXPECT_EQ(teil.STUECKLISTEMENGE, Bcd("2"));
        EXPECT_EQ(sub.EPREIS, Bcd("20"));
        EXPECT_EQ(Db.Decimal(QStringLiteral("select ENDBETRAG from AUFTRAG where LFDNR = %1")
                                 .arg(baum.Beleg->Get_LFDNR())),
                  Bcd("0")) << "the totals wait in the document row until it is saved";
        // Only SUB counts towards the total: 2 * 3 * 20 * 1.19 = 142.80, or 71.40 for quantity 1.
        // The 50 of SET and the 10 of A are not in it.
        EXPECT_EQ(baum.Beleg->Get_BCD_ENDBETRAG(), MyRoundGPreis(menge * Bcd("3") * Bcd("20") * Bcd("1.19")));
    }
}

TEST_F(Artikeluebernahme, APartListThatUsesItselfIsReportedAndRefused)
{
    const int a = Db.Artikel(QStringLiteral("ZA"), QStringLiteral("BESTANDFUEHREN='N', STUECKLISTE='J'"));
    const int b = Db.Artikel(QStringLiteral("ZB"), QStringLiteral("BESTANDFUEHREN='N', STUECKLISTE='J'"));
    // ZA contains ZB and ZB contains ZA, so following the lists downwards would not come to an end
    // without a check.
    Db.Stuecklistenzeile(a, b, QStringLiteral("1"));
    Db.Stuecklistenzeile(b, a, QStringLiteral("1"));
    TAtrposBaum baum(Rechnung());
    TScriptedAnswerer antworten;
    antworten.Answer(mrOk, QStringLiteral("Ein Stücklisteneintrag des Artikels ZA benutzt eine Stückliste, die diesen "
                                          "Artikel verwendet."));
    // Silent drops the quantity question but not this message, which is why exactly one answer is
    // scripted.
    EXPECT_FALSE(Uebernehmen(baum, a, true)) << "also without the part-list dialog";
    EXPECT_EQ(antworten.Remaining(), 0);
    EXPECT_EQ(baum.Root.ChildCount(), 1);
    EXPECT_EQ(baum.Zeile(0)->ChildCount(), 0);
    EXPECT_EQ(baum.Zeile(0)->ARTIKELLFDNR, 0);
}

TEST_F(Artikeluebernahme, AQuantityChangedInTheSerialNumberDialogOfAPostedDocumentPostsTheDifference)
{
    const int lager = Db.Lager(QStringLiteral("Hauptlager"));
    const int artikel = Db.Artikel(QStringLiteral("S"), QStringLiteral("SERIENNRAKTIV='J', LAGERLFDNR=%1").arg(lager));
    // The document is marked as posted without a posting run. It has no posted lines yet, so the
    // stock still starts at zero.
    const int beleg = Db.Beleg("A", 4, QStringLiteral("S1"), QStringLiteral("GEBUCHT='J'"));
    PostingServices().BestandPruefen = [](qint64, const TBcd &) { return true; };
    // A start value that no line has, so the comparison below fails if the dialog is not called.
    qint64 zeile = -1;
    PostingServices().SernrAuswahl = [&](TSernrAuswahl &auswahl) {
        zeile = auswahl.AtrposLfdnr;
        EXPECT_TRUE(auswahl.MengeAenderbar);
        // Quantity and number of serial numbers are set to different values, so the test can tell
        // whether each reaches its own field: 3 in MENGE, 2 in SERIENNRANZ.
        auswahl.Menge = Bcd("3");
        auswahl.Anzahl = 2;
        return true;
    };
    TAtrposBaum baum(beleg);
    TZNObjHandle<TQArtikel> objekt = TQArtikel::GetObjHandle();
    objekt->OpenLfdnr(artikel);
    bool abgelehnt = false;
    // Called directly because Uebernehmen passes false as the second argument, while this case
    // needs true.
    ASSERT_TRUE(baum.Zeile(0)->WriteArtikel(objekt.get(), true, abgelehnt, false));
    EXPECT_EQ(zeile, baum.Zeile(0)->LFDNR) << "the line has its row before the dialog";
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ATRPOS where LFDNR = %1").arg(zeile)), 1);
    EXPECT_EQ(baum.Zeile(0)->MENGE, Bcd("3"));
    EXPECT_EQ(baum.Zeile(0)->SERIENNRANZ, 2);
    // The stock goes from 0 to -3. Were the first quantity of 1 posted on top of the new one, it
    // would be -4; were the change missed, -1.
    EXPECT_EQ(Db.ArtikelDecimal(artikel, QStringLiteral("BESTAND")), Bcd("-3"));
    // The tree is saved before the check, because Db.Invariants() looks at the database and not at
    // the nodes.
    baum.Speichern();
    EXPECT_EQ(Db.Invariants(), QStringList());
}

} // namespace
