// The open item and the accounting lines of a posted document, their
// reversal by a cancellation, and the merging of equal lines.

#include "opbeleg.h"

#include "base/zdmsgboxscript.h"
#include "posting/atrstorno.h"
#include "posting/belegbuchung.h"
#include "posting/opbuchung.h"
#include "posting/postingerrors.h"

namespace {

using OpBuchung = OpBeleg;

// Each test builds its documents with the fixture's helpers, posts or cancels them, and reads the
// outcome back by SQL from OFFPOS, FIBU, AUFTRAG and the article's stock figures. AtrOpoBuchen
// writes the open item together with its accounting lines, BucheRG is called where the lines alone
// matter, and BelegBuchen wraps a whole posting and takes AtrOpoBuchen as a callback.
// BelegStornieren undoes such a posting. An answer to an expected message box has to be registered
// with a TScriptedAnswerer before the call that opens it. Rows changed by SQL behind a loaded
// document are seen by it after RefreshRow.
TEST_F(OpBuchung, TheOpenItemTakesTheTotalsAndTermsOfTheInvoice)
{
    const int rg = Rechnung(QStringLiteral("4000"));
    auto beleg = Beleg(rg);
    EXPECT_TRUE(AtrOpoBuchen(*beleg, false, false));
    EXPECT_EQ(OP(rg, "AUFTRAGSWERT"), Bcd("1190"));
    // 2 % of 1190 is 23.80, and the open amount is stored with this discount already taken off:
    // 1190 - 23.80 = 1166.20.
    EXPECT_EQ(OP(rg, "SKONTOBETRAG"), Bcd("23.8"));
    EXPECT_EQ(OP(rg, "OFFENERBETRAG"), Bcd("1166.2"));
    // Both deadlines count from the invoice date of 01.03.: ten days to the end of the discount,
    // thirty to the due date.
    EXPECT_EQ(Db.Value(QStringLiteral("select cast(cast(SKONTOBIS as date) as varchar(10)) || ' ' || "
                                      "cast(cast(ZAHLBARBIS as date) as varchar(10)) from OFFPOS where AUFTRAGLFDNR=%1")
                           .arg(rg))
                  .toString(),
              QStringLiteral("2026-03-11 2026-03-31"));
    EXPECT_EQ(Db.Value(QStringLiteral("select OPANGELEGT from AUFTRAG where LFDNR=%1").arg(rg)).toString(), "J");
    // Posting the item also stamps the customer's address with the date of its latest invoice.
    EXPECT_EQ(Db.Value(QStringLiteral("select cast(cast(LETZTERECHNUNG as date) as varchar(10)) from ADRESSEN where "
                                      "LFDNR=%1").arg(Kunde)).toString(),
              QStringLiteral("2026-03-01"));

    // Only the discountable total of 500.00 carries the discount.
    const int rg2 = Rechnung(QStringLiteral("4001"), QStringLiteral("ENDBETRAGSKONTIERBAR=500"));
    // The last argument bases the discount on ENDBETRAGSKONTIERBAR instead of the full total, so 2
    // % of 500 gives 10.
    EXPECT_TRUE(AtrOpoBuchen(*Beleg(rg2), false, true));
    EXPECT_EQ(OP(rg2, "SKONTOBETRAG"), Bcd("10"));
}

TEST_F(OpBuchung, OverwritingAsksAndKeepsWhatWasPaid)
{
    // With the accounting off, repeated posting exercises the open item alone; the last check of
    // this test relies on it.
    Setze("FibuAktiv", "N");
    const int rg = Rechnung(QStringLiteral("4000"));
    auto beleg = Beleg(rg);
    ASSERT_TRUE(AtrOpoBuchen(*beleg, false, false));
    // GEZAHLT is changed without touching OFFENERBETRAG, so a correct open amount later on proves
    // that it was calculated anew from the payment.
    Db.Exec(QStringLiteral("update OFFPOS set GEZAHLT=100 where AUFTRAGLFDNR=%1").arg(rg));
    {
        // The status bar names the setting while the question is asked.
        TScriptedAnswerer answers;
        QStringList status;
        // Each status text is stored with the number of questions asked up to then. "0 ..."
        // therefore shows the hint appearing before the question, and "1 " shows it being cleared
        // after the answer.
        PostingServices().StatusText = [&status, &answers](const QString &text) {
            status << QString::number(answers.Asked().size()) + QLatin1Char(' ') + text;
        };
        answers.Answer(mrNo, QStringLiteral("Soll der offene Posten überschrieben werden?"));
        EXPECT_FALSE(AtrOpoBuchen(*beleg, false, false));
        // The question must name No as the result that leaves the data as it is, because No keeps
        // the existing item.
        EXPECT_EQ(answers.Asked().at(0).KeepDataResult, mrNo);
        EXPECT_EQ(status, (QStringList{"0 Dieser Hinweis kann im Menü Einstellungen/Programmoptionen abgestellt "
                                       "werden!",
                                       "1 "}));
        // The callback holds references to status and answers, which end with this block. Left in
        // place, it would be called with dangling references by the next posting.
        PostingServices().StatusText = nullptr;
    }
    Db.Exec(QStringLiteral("update AUFTRAG set ENDBETRAG=2380 where LFDNR=%1").arg(rg));
    // The total was changed by SQL, so the loaded document still holds 1190 until its row is read
    // again.
    beleg->RefreshRow();
    {
        TScriptedAnswerer answers;
        answers.Answer(mrYes, QStringLiteral("überschrieben"));
        EXPECT_TRUE(AtrOpoBuchen(*beleg, false, false));
    }
    EXPECT_EQ(OP(rg, "GEZAHLT"), Bcd("100"));
    EXPECT_EQ(OP(rg, "OFFENERBETRAG"), Bcd("2232.4")); // 2380 - 100 - 47.60
    // Printing several documents overwrites without asking.
    EXPECT_TRUE(AtrOpoBuchen(*beleg, true, false));
    // One row after several postings shows that the item is replaced and never added a second
    // time.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS")), 1);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU")), 0) << "no accounting with FibuAktiv N";
}

// Overwritten, the item keeps what a dunning run or a payment changed on it:
// a discount taken stays taken, a dunned item keeps its discount as it is,
// and after a payment past the deadline the discount stays owed.
TEST_F(OpBuchung, OverwritingKeepsWhatDunningAndLatePaymentsChanged)
{
    Setze("FibuAktiv", "N");
    // Each case gives the change made to the item between two postings and the amounts expected
    // after the second. In the last case the payment came too late for the discount: the open
    // amount is 1190 - 500 = 690, where deducting the discount again would give 666.20. The 23.80
    // nevertheless stays recorded on the item.
    const struct {
        const char *Fall, *Aenderung;
        const char *Offen, *Skonto;
    } faelle[] = {
        {"Skonto gestrichen", "SKONTO=0, SKONTOBETRAG=0, SKONTOBIS=null, OFFENERBETRAG=1190", "1190", "0"},
        {"gemahnt", "MAHNSTUFE=1, MAHNGEBUEHR=5", "1166.2", "23.8"},
        {"Zahlung nach Skontofrist", "GEZAHLT=500, OFFENERBETRAG=690", "690", "23.8"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Fall);
        const int rg = Rechnung(QString::number(Db.NewLfdnr()));
        ASSERT_TRUE(AtrOpoBuchen(*Beleg(rg), true, false));
        Db.Exec(QStringLiteral("update OFFPOS set %1 where AUFTRAGLFDNR=%2").arg(QLatin1String(f.Aenderung)).arg(rg));
        // GEZAHLT says nothing about when the money came. This UMSATZ row dates the payment
        // 20.03., after the discount deadline of 11.03., which is what sets this case apart from a
        // payment in time.
        if (QByteArray(f.Fall) == "Zahlung nach Skontofrist")
            Db.Exec(QStringLiteral("insert into UMSATZ (LFDNR, AUFTRAGLFDNR, KUNDENLFDNR, ART, ZAHLNR, ZAHLBETRAG, "
                                   "ZAHLDATUM) values (gen_id(GEN_LFDNR, 1), %1, %2, 'A', 1, 500, '2026-03-20')")
                        .arg(rg)
                        .arg(Kunde));
        // The second posting is the one under test; its silent mode overwrites the item without a
        // question that would need an answer.
        ASSERT_TRUE(AtrOpoBuchen(*Beleg(rg), true, false));
        EXPECT_EQ(OP(rg, "OFFENERBETRAG"), Bcd(f.Offen));
        EXPECT_EQ(OP(rg, "SKONTOBETRAG"), Bcd(f.Skonto));
    }
    // The sum runs over the items of all three cases, so 5 means that the fee of the dunned item
    // survived and no other item gained one.
    EXPECT_EQ(Db.Decimal(QStringLiteral("select sum(MAHNGEBUEHR) from OFFPOS")), Bcd("5"));
}

TEST_F(OpBuchung, ADoneDocumentGetsNoItem)
{
    const int rg = Rechnung(QStringLiteral("4000"), QStringLiteral("ERLEDIGT='J'"));
    TScriptedAnswerer answers;
    // The posting is not silent, so the refusal comes with a note as well as the result false.
    answers.Answer(mrOk, QStringLiteral("Es wird deshalb jetzt kein offener Posten angelegt."));
    EXPECT_FALSE(AtrOpoBuchen(*Beleg(rg), false, false));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS")), 0);
}

TEST_F(OpBuchung, NetAndGrossDocumentsWriteTheSameLine)
{
    // The same sale is entered once with net prices (100) and once with prices including tax
    // (119). Both have to end as 119 gross, 100 net and 19 tax.
    struct Fall {
        const char *steuerinkl, *gpreis;
    } faelle[] = {{"N", "100"}, {"J", "119"}};
    for (const Fall &f : faelle) {
        const int rg = Db.Beleg("A", 4, QString::number(Db.NewLfdnr()),
                                QStringLiteral("KUNDENLFDNR=%1, STEUERINKL='%2'").arg(Kunde).arg(QLatin1String(f.steuerinkl)));
        Db.Position(rg, Artikel, QStringLiteral("1"), QLatin1String(f.gpreis),
                    QStringLiteral("GPREIS=%1, GPREISNETTO=100, PREISANZEIGEN='J'").arg(QLatin1String(f.gpreis)));
        BucheRG(*Beleg(rg), false);
        const QString zeile = QStringLiteral("select %1 from FIBU where AUFTRAGLFDNR=%2");
        EXPECT_EQ(Db.Decimal(zeile.arg("BRUTTO").arg(rg)), Bcd("119")) << f.steuerinkl;
        EXPECT_EQ(Db.Decimal(zeile.arg("NETTO").arg(rg)), Bcd("100")) << f.steuerinkl;
        EXPECT_EQ(Db.Decimal(zeile.arg("STEUERBETRAG").arg(rg)), Bcd("19")) << f.steuerinkl;
        // The debit side is the customer's account with kind D, the credit side the revenue
        // account with kind S.
        EXPECT_EQ(Db.Value(zeile.arg("SOLLKTO || '/' || HABENKTO || ' ' || SOLLKTOART || HABENKTOART").arg(rg)).toString(),
                  QStringLiteral("14711/8000 DS"));
        EXPECT_EQ(Db.Value(zeile.arg("BELEG").arg(rg)).toString().left(2), QStringLiteral("AR"));
    }
    EXPECT_EQ(FibuBrueche(), QStringList());
}

TEST_F(OpBuchung, TheRevenueAccountFollowsTheCountryClass)
{
    Setze("LandInland", "D");
    Setze("LandEUAusland", "A,F,NL");
    // The country settings have just changed, so the tax key data is told to reload before any
    // document is classified.
    BTGStSatz().MustReload();
    Db.Exec(QStringLiteral("update ARTIKEL set ERLOESEGOHNEID='8310', ERLOESEGMITID='8125', ERLOESAUSLAND='8120' "
                           "where LFDNR=%1").arg(Artikel));
    // The four cases are the home country, a country of the EU list without and with a VAT number,
    // and a country in neither setting. Each has its own revenue account on the article, so a
    // wrong class shows up as a wrong account.
    struct Fall {
        const char *land, *ustid, *konto;
    } faelle[] = {{"D", "", "8000"}, {"F", "", "8310"}, {"F", "FR123", "8125"}, {"CH", "", "8120"}};
    for (const Fall &f : faelle) {
        // The address has to change before the invoice is created and posted, since the country
        // and VAT number are set nowhere else.
        Db.Exec(QStringLiteral("update ADRESSEN set LAND='%1', USTIDNR='%2' where LFDNR=%3")
                    .arg(QLatin1String(f.land), QLatin1String(f.ustid))
                    .arg(Kunde));
        const int rg = Rechnung(QString::number(Db.NewLfdnr()));
        BucheRG(*Beleg(rg), false);
        EXPECT_EQ(Db.Value(QStringLiteral("select HABENKTO from FIBU where AUFTRAGLFDNR=%1").arg(rg)).toString(),
                  QLatin1String(f.konto))
            << f.land << " " << f.ustid;
    }
    // "U": the tax key's revenue account instead.
    Db.Exec(QStringLiteral("update ARTIKEL set KTOVERWENDEN='U' where LFDNR=%1").arg(Artikel));
    const int rg = Rechnung(QString::number(Db.NewLfdnr()));
    BucheRG(*Beleg(rg), false);
    EXPECT_EQ(Db.Value(QStringLiteral("select HABENKTO from FIBU where AUFTRAGLFDNR=%1").arg(rg)).toString(), "8410");
    // The account used is also recorded on the document's position, not just in the accounting
    // line.
    EXPECT_EQ(Db.Value(QStringLiteral("select ERTRAGSKTO from ATRPOS where AUFTRAGLFDNR=%1").arg(rg)).toString(), "8410");
}

// Without its address a document is posted without accounting lines (there
// is no account to book them against) and the message says so; a missing
// tax key leaves nothing of the posting written.
TEST_F(OpBuchung, AMissingAddressPostsWithoutLinesAMissingTaxKeyNothing)
{
    // Posts the document and its item as one operation and turns an EOpBuchung into its message.
    // An empty string means that nothing was thrown; the return values of the two posting
    // functions are not looked at here.
    const auto buchen = [&](int rg) {
        auto beleg = Beleg(rg);
        try {
            BelegBuchen(*beleg, QStringLiteral("B"), false, [&] { AtrOpoBuchen(*beleg, true, false); });
            return QString();
        } catch (const EOpBuchung &e) {
            return e.Message();
        }
    };
    const struct {
        const char *Nummer, *Kunde, *Meldung;
    } ohne[] = {{"4100", "KUNDENNR='999'", "Kann KdNr. 999 nicht finden!"},
                {"4101", "KUNDENNR=''", "Der Auftrag 4101 hat keinen Kunden."}};
    for (const auto &f : ohne) {
        SCOPED_TRACE(f.Nummer);
        // These documents are built without KUNDENLFDNR, so the customer number is all that could
        // lead to an address: one number matches none, the other is empty.
        const int rg = Db.Beleg("A", 4, QLatin1String(f.Nummer), QLatin1String(f.Kunde) + QStringLiteral(", ENDBETRAG=10"));
        Db.Position(rg, Artikel, QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("GPREIS=10, GPREISNETTO=10"));
        TScriptedAnswerer answers;
        answers.Answer(mrOk, QLatin1String(f.Meldung));
        EXPECT_EQ(buchen(rg), QString());
        EXPECT_TRUE(answers.Asked().value(0).Text.contains(QStringLiteral("die Buchungen für die Fibu fehlen")));
        // One row has to meet all three conditions: posted, item created, and no accounting
        // hand-over stamped because no lines were written.
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from AUFTRAG where LFDNR=%1 and GEBUCHT='J' and "
                                          "OPANGELEGT='J' and FIBUUEBERGAM is null").arg(rg)),
                  1);
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS where AUFTRAGLFDNR=%1").arg(rg)), 1);
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where AUFTRAGLFDNR=%1").arg(rg)), 0);
    }
    // Read after the loop, because the two documents posted there have moved the stock of the same
    // article.
    const TBcd bestand = Db.ArtikelDecimal(Artikel, QStringLiteral("BESTAND"));
    const int rg = Rechnung(QStringLiteral("4102"));
    // KTOVERWENDEN='U' takes the revenue account from the tax key, so the undefined key ' 9' stops
    // the posting. The key begins with a space, hence the two spaces in the expected message.
    Db.Exec(QStringLiteral("update ARTIKEL set KTOVERWENDEN='U' where LFDNR=%1;"
                           "update ATRPOS set STEUERSATZ=' 9' where AUFTRAGLFDNR=%2").arg(Artikel).arg(rg));
    EXPECT_EQ(buchen(rg), QStringLiteral("Steuersatz  9 nicht definiert: Atr. 4102 Artikel A1"));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS where AUFTRAGLFDNR=%1").arg(rg)), 0);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU")), 0);
    // Neither flag may remain set: the exception leaves from inside the callback, and what
    // BelegBuchen had written by then has to be undone with it.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from AUFTRAG where LFDNR=%1 and (GEBUCHT='J' or "
                                      "OPANGELEGT='J')").arg(rg)),
              0);
    EXPECT_EQ(Db.ArtikelDecimal(Artikel, QStringLiteral("BESTAND")), bestand);
}

TEST_F(OpBuchung, MergingSumsEqualLinesAndSaysWhenNoneAre)
{
    const int rg = Rechnung(QStringLiteral("4000"));
    Db.Position(rg, Artikel, QStringLiteral("1"), QStringLiteral("10"),
                QStringLiteral("GPREIS=10, GPREISNETTO=10, PREISANZEIGEN='J'"));
    BucheRG(*Beleg(rg), false);
    // Two positions give two lines that differ in their amounts alone; the merge below needs both
    // to be there.
    ASSERT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU")), 2);
    const TBcd summe = Db.Decimal(QStringLiteral("select sum(BRUTTO) from FIBU"));
    EXPECT_TRUE(FibuZusammenfassen(Db.Provider(), 0));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU")), 1);
    EXPECT_EQ(Db.Decimal(QStringLiteral("select sum(BRUTTO) from FIBU")), summe);
    // 1000 from the first position and 10 from the second.
    EXPECT_EQ(Db.Decimal(QStringLiteral("select sum(NETTO) from FIBU")), Bcd("1010"));

    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Es konnten keine Buchungen zusammengefasst werden."));
    // A single line is left, so there is nothing to merge: the result is false, a note appears,
    // and the line stays.
    EXPECT_FALSE(FibuZusammenfassen(Db.Provider(), 0));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU")), 1);

    // Merging while writing gives the same.
    Setze("FibuBuchZusammenfassen", "J");
    const int rg2 = Rechnung(QStringLiteral("4001"));
    Db.Position(rg2, Artikel, QStringLiteral("1"), QStringLiteral("10"),
                QStringLiteral("GPREIS=10, GPREISNETTO=10, PREISANZEIGEN='J'"));
    BucheRG(*Beleg(rg2), false);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where AUFTRAGLFDNR=%1").arg(rg2)), 1);
    // 1190 plus 11.90, the second position of 10 with 19 % tax.
    EXPECT_EQ(Db.Decimal(QStringLiteral("select BRUTTO from FIBU where AUFTRAGLFDNR=%1").arg(rg2)), Bcd("1201.9"));
}

TEST_F(OpBuchung, CancellingDeletesWaitingLinesAndReversesHandedOverOnes)
{
    const int rg = Rechnung(QStringLiteral("4000"));
    auto beleg = Beleg(rg);
    // The assertion covers the result of BelegBuchen, while that of AtrOpoBuchen is dropped inside
    // the callback. The line count that follows shows that the accounting part ran as well.
    ASSERT_TRUE(BelegBuchen(*beleg, QStringLiteral("B"), false, [&] { AtrOpoBuchen(*beleg, true, false); }));
    ASSERT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU")), 1);
    BelegStornieren(*beleg);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU")), 0);
    // The hand-over stamp goes together with the deleted lines, and the document can be posted
    // again below.
    EXPECT_TRUE(Db.IsNull(QStringLiteral("select FIBUUEBERGAM from AUFTRAG where LFDNR=%1").arg(rg)));

    // Posted again, handed over, cancelled: one reversing line.
    ASSERT_TRUE(BelegBuchen(*beleg, QStringLiteral("B"), false, [&] { AtrOpoBuchen(*beleg, true, false); }));
    // A date in FIBUTRANSAM marks a line as handed over. From then on a cancellation must leave
    // the line in place and add a negative one, which makes two.
    Db.Exec(QStringLiteral("update FIBU set FIBUTRANSAM='2026-03-10'"));
    BelegStornieren(*beleg);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU")), 2);
    EXPECT_EQ(Db.Value(QStringLiteral("select BUCHUNGSTEXT from FIBU where BRUTTO < 0")).toString().left(8),
              QStringLiteral("Storno: "));
    EXPECT_EQ(KundenSaldo(rg), Bcd("0"));
    // Cancelled once more after another posting: the handed-over lines net
    // to zero already, only the waiting ones go.
    ASSERT_TRUE(BelegBuchen(*beleg, QStringLiteral("B"), false, [&] { AtrOpoBuchen(*beleg, true, false); }));
    // The third posting added a waiting line to the two handed-over ones. Cancelling removes just
    // that line; reversing the old pair again would leave more than two lines.
    BelegStornieren(*beleg);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU")), 2);
    EXPECT_EQ(KundenSaldo(rg), Bcd("0"));
    EXPECT_EQ(FibuBrueche(), QStringList());
}

TEST_F(OpBuchung, CancellingPutsTheStockBackAndDeletesTheItem)
{
    const int lager = Db.Lager(QStringLiteral("Hauptlager"));
    // Starting from a stock of 0 lets the checks below use fixed figures: -5 after selling five
    // pieces, and 0 after the cancellation.
    Db.Exec(QStringLiteral("update ARTIKEL set LAGERLFDNR=%1, BESTAND=0 where LFDNR=%2").arg(lager).arg(Artikel));
    const int rg = Db.Beleg("A", 4, QStringLiteral("4000"), QStringLiteral("KUNDENLFDNR=%1").arg(Kunde));
    Db.Position(rg, Artikel, QStringLiteral("5"), QStringLiteral("20"),
                QStringLiteral("GPREIS=100, GPREISNETTO=100, LAGERLFDNR=%1").arg(lager));
    auto beleg = Beleg(rg);
    ASSERT_TRUE(BelegBuchen(*beleg, QStringLiteral("B"), false, [&] { AtrOpoBuchen(*beleg, true, false); }));
    EXPECT_EQ(Db.ArtikelDecimal(Artikel, QStringLiteral("BESTAND")), Bcd("-5"));
    EXPECT_EQ(Db.ArtikelDecimal(Artikel, QStringLiteral("UMSATZMENGE")), Bcd("5"));
    // Five pieces at 20 make a turnover of 100, kept on the article beside the quantity sold.
    EXPECT_EQ(Db.ArtikelDecimal(Artikel, QStringLiteral("UMSATZ")), Bcd("100"));
    BelegStornieren(*beleg);
    EXPECT_EQ(Db.ArtikelDecimal(Artikel, QStringLiteral("BESTAND")), Bcd("0"));
    // The stock is kept per warehouse as well as on the article, and both have to return to the
    // start.
    EXPECT_EQ(Db.LagerBestand(Artikel, lager), Bcd("0"));
    EXPECT_EQ(Db.ArtikelDecimal(Artikel, QStringLiteral("UMSATZMENGE")), Bcd("0"));
    EXPECT_EQ(Db.ArtikelDecimal(Artikel, QStringLiteral("UMSATZ")), Bcd("0"));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS")), 0);
    EXPECT_EQ(Db.Value(QStringLiteral("select GEBUCHT || OPANGELEGT from AUFTRAG where LFDNR=%1").arg(rg)).toString(),
              QStringLiteral("NN"));
    EXPECT_FALSE(Db.IsNull(QStringLiteral("select STORNIERTAM from AUFTRAG where LFDNR=%1").arg(rg)));
    EXPECT_EQ(Db.Invariants(), QStringList());
}

TEST_F(OpBuchung, CancellingAReservedOrContinuedDocumentMovesOnlyWhatItHolds)
{
    const int ab = Db.Beleg("A", 2, QStringLiteral("2000"), QStringLiteral("KUNDENLFDNR=%1").arg(Kunde));
    Db.Position(ab, Artikel, QStringLiteral("3"), QStringLiteral("10"));
    auto beleg = Beleg(ab);
    // "R" reserves the three pieces. No callback is passed, so this posting creates no open item.
    ASSERT_TRUE(BelegBuchen(*beleg, QStringLiteral("R"), false));
    EXPECT_EQ(Db.ArtikelDecimal(Artikel, QStringLiteral("RESERVIERT")), Bcd("3"));
    BelegStornieren(*beleg);
    EXPECT_EQ(Db.ArtikelDecimal(Artikel, QStringLiteral("RESERVIERT")), Bcd("0"));
    EXPECT_EQ(Db.Value(QStringLiteral("select RESERVIERT from AUFTRAG where LFDNR=%1").arg(ab)).toString(), "N");

    // Continued as an invoice: its movements went on with it.
    const int rg = Db.Beleg("A", 4, QStringLiteral("4000"), QStringLiteral("KUNDENLFDNR=%1").arg(Kunde));
    // The invoice is created first because the delivery note needs its key in FORTGEFUEHRTLFDNR.
    // The invoice has no positions and is never posted; the link alone marks the note as
    // continued.
    const int ls = Db.Beleg("A", 3, QStringLiteral("3000"),
                            QStringLiteral("KUNDENLFDNR=%1, FORTGEFUEHRTLFDNR=%2").arg(Kunde).arg(rg));
    Db.Position(ls, Artikel, QStringLiteral("2"), QStringLiteral("10"));
    auto lieferschein = Beleg(ls);
    ASSERT_TRUE(BelegBuchen(*lieferschein, QStringLiteral("B"), false));
    // Taken after the delivery note is posted, so its two pieces are already out of the stock.
    // Were the cancellation to put them back, the figure would rise by 2.
    const TBcd bestand = Db.ArtikelDecimal(Artikel, QStringLiteral("BESTAND"));
    lieferschein->RefreshRow();
    BelegStornieren(*lieferschein);
    EXPECT_EQ(Db.ArtikelDecimal(Artikel, QStringLiteral("BESTAND")), bestand);
    EXPECT_EQ(Db.Value(QStringLiteral("select GEBUCHT from AUFTRAG where LFDNR=%1").arg(ls)).toString(), "N");
    // Although no stock moves, the posted state is taken back on the document and on its position.
    EXPECT_EQ(Db.Value(QStringLiteral("select ARTGEBUCHT from ATRPOS where AUFTRAGLFDNR=%1").arg(ls)).toString(), "N");
}

} // namespace
