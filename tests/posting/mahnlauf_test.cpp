// The dunning run's list (minimum per customer, items never listed, fee and
// interest, the discount question), one item's letter checks, undoing a
// dunning level and the sums of the open items, on items put in by SQL.
// Today is 15.03.2026 (the posting database's clock).

#include "opbeleg.h"

#include "base/zdmsgboxscript.h"
#include "posting/mahnlauf.h"
#include "posting/opmahnung.h"
#include "posting/opsummen.h"

namespace {

// Checks dunning on open items written straight into OFFPOS, with the posting database's clock
// fixed so that days and due dates can be given as numbers. Posten() inserts an item, Lauf() runs
// MahnlaufErstellen() over what is there and hands back the list, and Offen() loads one item for
// the functions that work on a single object. A TScriptedAnswerer has to exist before a run that
// lists an item with a discount, as the run then asks a question. The customer, the settings and
// the reset of the hooks come from OpBeleg.
class Mahnlauf : public OpBeleg {
protected:
    void SetUp() override
    {
        OpBeleg::SetUp();
        // Without a where this reaches every address made so far, so the base class must have
        // created the customer first; later addresses need their own update, as in Kunde2().
        Db.Exec(QStringLiteral("update ADRESSEN set MAHNTAGE1=10, MAHNTAGE2=14, MAHNTAGE3=14, MAHNTAGE4=14"));
    }

    int Kunde2()
    {
        const int k = Db.Adresse(QStringLiteral("4712"), QStringLiteral("K"));
        Db.Exec(QStringLiteral("update ADRESSEN set MAHNTAGE1=10, MAHNTAGE2=14, MAHNTAGE3=14, MAHNTAGE4=14 where "
                               "LFDNR=%1").arg(k));
        return k;
    }

    // A hand-entered sales item of the customer, payable by 31.01.2026;
    // weitere sets further columns ("MAHNDATUM1='2026-02-15'").
    int Posten(int kunde, const char *offen, const QString &weitere = QString(), const char *art = "A")
    {
        const int lfdnr = Db.NewLfdnr();
        // %4 is both AUFTRAGSWERT and OFFENERBETRAG: the item starts unpaid and without discount.
        // A customer of 0 is stored as null.
        Db.Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, KUNDENLFDNR, DATUM, RGDATUM, ZAHLBARBIS, ZAHLUNGIN, "
                               "AUFTRAGSWERT, GEZAHLT, GUTSCHRIFT, SKONTOBETRAG, OFFENERBETRAG, MAHNSTUFE, "
                               "UNEINBRINGLICH, LASTSCHRIFTRETOUR) values (%1, '%2', %3, '2026-01-01', '2026-01-01', "
                               "'2026-01-31', 30, %4, 0, 0, 0, %4, 0, 'N', 'N')")
                    .arg(lfdnr)
                    .arg(QLatin1String(art))
                    .arg(kunde == 0 ? QStringLiteral("null") : QString::number(kunde))
                    .arg(QLatin1String(offen)));
        // Runs as a separate update after the insert, so weitere can also replace a column set
        // above, such as ZAHLBARBIS or AUFTRAGSWERT.
        if (!weitere.isEmpty())
            Db.Exec(QStringLiteral("update OFFPOS set %1 where LFDNR=%2").arg(weitere).arg(lfdnr));
        return lfdnr;
    }

    // A first letter of 15.02. makes level 2 the next one. With the 14 days of MAHNTAGE2 it is due
    // on 01.03., before the test's today.
    static QString Stufe2() { return QStringLiteral("MAHNDATUM1='2026-02-15'"); }

    // Starts with an empty list each time. A test that needs the rows made before an exception has
    // to call MahnlaufErstellen() itself, since the return value would be lost.
    std::vector<TMahnlaufZeile> Lauf()
    {
        std::vector<TMahnlaufZeile> liste;
        MahnlaufErstellen(liste, {});
        return liste;
    }

    static QList<qint64> Posten(const std::vector<TMahnlaufZeile> &liste)
    {
        QList<qint64> lfdnrs;
        for (const TMahnlaufZeile &z : liste)
            lfdnrs << z.OffposLfdnr;
        return lfdnrs;
    }

    TZNObjHandle<TOffposAtr> Offen(int lfdnr)
    {
        TZNObjHandle<TOffposAtr> op = TOffposAtr::GetObjHandle();
        op->OpenLfdnr(lfdnr);
        return op;
    }
};

TEST_F(Mahnlauf, ACustomerIsDunnedWithAllItemsOnlyWhenItsTotalReachesTheMinimum)
{
    // Level 2's minimum is 6.01 (the default rows).
    const int a1 = Posten(Kunde, "4", Stufe2());
    const int a2 = Posten(Kunde, "4", Stufe2());
    const int k2 = Kunde2();
    Posten(k2, "4", Stufe2());
    const auto liste = Lauf();
    // Kunde owes 4 + 4 = 8 and passes 6.01; the second customer's single 4 stays below it and is
    // left out.
    EXPECT_EQ(Posten(liste), (QList<qint64>{a1, a2}));
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0].Mahnstufe, 2);
    EXPECT_EQ(liste[0].Mark, QStringLiteral("J"));
    EXPECT_EQ(liste[0].Auftragnr, QStringLiteral("< keine >"));
    EXPECT_EQ(liste[0].FaelligAm, QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    EXPECT_TRUE(liste[0].HatGebuehr);
    EXPECT_EQ(liste[0].Mahngebuehr, Bcd("2.56"));
    // 4.00 × 12 % / 365 × 43 days (31.01. to 15.03.), to the total-price
    // decimals (4 in this company).
    ASSERT_TRUE(liste[0].HatZinsen);
    EXPECT_EQ(liste[0].Zinsen.Tage, 43);
    EXPECT_EQ(liste[0].Zinsen.Satz, Bcd("12"));
    // 4.00 × 12 % is 0.48 a year; / 365 × 43 makes 0.05654..., which is 0.0565 with four decimals.
    EXPECT_EQ(liste[0].Zinsen.Betrag, Bcd("0.0565"));
    // Level 1 has neither fee nor interest nor minimum.
    Db.Exec(QStringLiteral("update OFFPOS set MAHNDATUM1=null"));
    const auto stufe1 = Lauf();
    ASSERT_EQ(stufe1.size(), 3u);
    EXPECT_EQ(stufe1[2].Mahnstufe, 1);
    EXPECT_FALSE(stufe1[2].HatGebuehr);
    EXPECT_FALSE(stufe1[2].HatZinsen);
}

TEST_F(Mahnlauf, ItemsThatAreNeverListed)
{
    const int gesperrt = Kunde2();
    Db.Exec(QStringLiteral("update ADRESSEN set MAHNSPERRE='J' where LFDNR=%1").arg(gesperrt));
    const int k3 = Db.Adresse(QStringLiteral("4713"), QStringLiteral("K"));
    struct Fall {
        const char *Name;
        int Kunde;
        QString Weitere;
    } faelle[] = {
        {"dunning lock", gesperrt, Stufe2()},
        {"without customer", 0, Stufe2()},
        {"fifth letter sent", Kunde, QStringLiteral("MAHNDATUM1='2025-01-01', MAHNDATUM2='2025-02-01', "
                                                    "MAHNDATUM3='2025-03-01', MAHNDATUM4='2025-04-01', "
                                                    "MAHNDATUM5='2025-05-01'")},
        {"not yet due", Kunde, QStringLiteral("ZAHLBARBIS='2026-03-10'")},
        {"uncollectible", k3, QStringLiteral("UNEINBRINGLICH='J'")},
        {"supplier side", Kunde, Stufe2()},
    };
    // The name is compared as QByteArray because == on two const char * compares addresses. The
    // text also decides the item's side: with another name the last case would be entered as a
    // sales item. All amounts are 100, far above the minimum, so that cannot be what keeps them
    // off the list.
    for (const Fall &f : faelle)
        Posten(f.Kunde, "100", f.Weitere, QByteArray(f.Name) == "supplier side" ? "B" : "A");
    TScriptedAnswerer antworten;
    EXPECT_TRUE(Lauf().empty());
    EXPECT_EQ(antworten.Asked().size(), 0);
}

TEST_F(Mahnlauf, AnUncollectibleItemDoesNotCountTowardsItsCustomersTotal)
{
    Posten(Kunde, "4", Stufe2());
    Posten(Kunde, "4", Stufe2() + QStringLiteral(", UNEINBRINGLICH='J'"));
    // Only the first 4 counts, which is below 6.01; both together, 8, would pass.
    EXPECT_TRUE(Lauf().empty());
    // The fee and interest already on an item do count.
    Db.Exec(QStringLiteral("update OFFPOS set MAHNGEBUEHR=2.01 where UNEINBRINGLICH='N'"));
    // 4 + 2.01 reaches 6.01 exactly, and the uncollectible item itself stays off the list.
    EXPECT_EQ(Lauf().size(), 1u);
}

TEST_F(Mahnlauf, AZeroOpenAmountKeepsItsStoredInterest)
{
    // Calculated from 0 the interest would be 0, but the stored 9.99 is kept; it also lifts the
    // customer over 6.01. The days are counted anew.
    Posten(Kunde, "0", Stufe2() + QStringLiteral(", MAHNZINSBETRAG=9.99"));
    const auto liste = Lauf();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].Zinsen.Betrag, Bcd("9.99"));
    EXPECT_EQ(liste[0].Zinsen.Tage, 43);
}

// The run reads its items through a select of its own: a row shows what the
// open-item object shows of the item (the document's customer and name, the
// address's own for an item without document) and the interest runs from the
// document's value date.
TEST_F(Mahnlauf, TheRowsShowWhatTheOpenItemObjectShows)
{
    // The document's number 9999 and its name differ from those of the address, customer 4711, so
    // the row shows which of the two it took.
    const int rg = Rechnung(QStringLiteral("R1"), QStringLiteral("KUNDENNR='9999', NAME='Belegname', "
                                                                 "VALUTA='2026-02-10'"));
    const int mitBeleg = Posten(Kunde, "100", Stufe2() + QStringLiteral(", AUFTRAGLFDNR=%1").arg(rg));
    const int ohneBeleg = Posten(Kunde, "100", Stufe2());
    const auto liste = Lauf();
    // An item without document has no document's customer number and comes first.
    ASSERT_EQ(Posten(liste), (QList<qint64>{ohneBeleg, mitBeleg}));
    EXPECT_EQ(liste[1].Kundennr, QStringLiteral("9999"));
    EXPECT_EQ(liste[1].Name, QStringLiteral("Belegname"));
    EXPECT_EQ(liste[0].Kundennr, QStringLiteral("4711"));
    EXPECT_EQ(liste[0].Zinsen.Tage, 43);
    // From the value date 10.02. it is 18 + 15 = 33 days, against 43 from ZAHLBARBIS for the item
    // without document.
    EXPECT_EQ(liste[1].Zinsen.Tage, 33);
    for (const TMahnlaufZeile &z : liste) {
        const auto op = Offen(int(z.OffposLfdnr));
        QDateTime ab;
        // CalcMahnstufe() also fills ab with the due date, so it must run before ab is compared.
        EXPECT_EQ(z.Mahnstufe, op->CalcMahnstufe(ab));
        EXPECT_EQ(z.FaelligAm, ab);
        EXPECT_EQ(z.Kundennr, op->Get_clcKUNDENNR());
        EXPECT_EQ(QStringList({z.Vorname, z.Name, z.Name2}),
                  QStringList({op->Get_clcVORNAME(), op->Get_clcNAME(), op->Get_clcNAME2()}));
        EXPECT_EQ(z.Auftragnr, z.AuftragLfdnr ? op->Get_ATRAUFTRAGNR() : QStringLiteral("< keine >"));
        EXPECT_EQ(z.Datum, op->Get_RGDATUM());
        EXPECT_EQ(z.Zinsen.Betrag, MahnZinsen(*op, Bcd("12"), ModelToday()).Betrag);
    }
}

TEST_F(Mahnlauf, TheDiscountQuestionIsAskedOncePerRun)
{
    const int ohne = Posten(Kunde, "100", Stufe2());
    // AUFTRAGSWERT less discount gives the open amount: 102 - 2 = 100. Dropping the discount must
    // therefore raise it to 102.
    const int mit1 = Posten(Kunde, "100", Stufe2() + QStringLiteral(", SKONTOBETRAG=2, SKONTO=2, SKONTOTAGE=10, "
                                                                     "SKONTOBIS='2026-01-11', AUFTRAGSWERT=102"));
    const int mit2 = Posten(Kunde, "100", Stufe2() + QStringLiteral(", SKONTOBETRAG=3, SKONTO=3, AUFTRAGSWERT=103"));
    // No has to come first: it leaves the discounts in place, so the second round starts from the
    // same items. After a Yes there would be nothing left to ask about.
    for (int antwort : {mrNo, mrYes}) {
        TScriptedAnswerer antworten;
        antworten.Answer(antwort, QStringLiteral("noch Skonto gewährt"));
        EXPECT_EQ(Lauf().size(), 3u);
        EXPECT_EQ(antworten.Remaining(), 0);
        ASSERT_EQ(antworten.Asked().size(), 1);
        EXPECT_EQ(antworten.Asked()[0].Caption, QStringLiteral("Mahnlauf: Skonto löschen?"));
        EXPECT_EQ(antworten.Asked()[0].KeepDataResult, mrNo);
        const QString skonto = Db.Column(QStringLiteral("select LFDNR || ':' || cast(SKONTOBETRAG as numeric(15,2)) "
                                                        "|| ':' || coalesce(SKONTOTAGE, -1) || ':' || "
                                                        "coalesce(cast(SKONTOBIS as date), 'leer') || ':' || "
                                                        "cast(OFFENERBETRAG as numeric(15,2)) from OFFPOS order by LFDNR"))
                                   .join(QLatin1Char(' '));
        // No changes nothing. Yes sets the discount to 0, empties its days and date and raises the
        // open amounts to 102 and 103; the item without discount keeps its 100.
        if (antwort == mrNo)
            EXPECT_EQ(skonto, QStringLiteral("%1:0.00:-1:leer:100.00 %2:2.00:10:2026-01-11:100.00 %3:3.00:-1:leer:100.00")
                                  .arg(ohne)
                                  .arg(mit1)
                                  .arg(mit2));
        else
            EXPECT_EQ(skonto, QStringLiteral("%1:0.00:-1:leer:100.00 %2:0.00:-1:leer:102.00 %3:0.00:-1:leer:103.00")
                                  .arg(ohne)
                                  .arg(mit1)
                                  .arg(mit2));
    }
}

// An item that cannot be written ends the run: the discounts dropped before
// it come back, and the list keeps the rows made so far.
TEST_F(Mahnlauf, AnErrorInTheSecondPassRollsBackTheDiscountChanges)
{
    const int erst = Posten(Kunde, "100", Stufe2() + QStringLiteral(", SKONTOBETRAG=2, SKONTO=2, AUFTRAGSWERT=102"));
    const int kaputt = Posten(Kunde, "100", Stufe2() + QStringLiteral(", SKONTOBETRAG=3, SKONTO=3, AUFTRAGSWERT=103"));
    // Made only after both items, since Posten() itself updates the row when further columns are
    // given and would run into the trigger. It refuses the second item alone; the first can be
    // written.
    Db.Exec(QStringLiteral("create exception E_GESPERRT 'gesperrt';"
                           "create trigger TRG_GESPERRT for OFFPOS before update as begin "
                           "if (new.LFDNR = %1) then exception E_GESPERRT; end")
                .arg(kaputt));
    TScriptedAnswerer antworten;
    antworten.Answer(mrYes, QStringLiteral("noch Skonto gewährt"));
    std::vector<TMahnlaufZeile> liste;
    EXPECT_ANY_THROW(MahnlaufErstellen(liste, {}));
    EXPECT_EQ(Posten(liste), QList<qint64>{erst});
    EXPECT_EQ(Db.Column(QStringLiteral("select cast(SKONTOBETRAG as numeric(15,2)) || '' from OFFPOS order by LFDNR")),
              (QStringList{"2.00", "3.00"}));
}

TEST_F(Mahnlauf, NothingDueGivesAnEmptyList)
{
    // One day past its date, but the 10 days of MAHNTAGE1 have not gone by, so no letter is due.
    Posten(Kunde, "100", QStringLiteral("ZAHLBARBIS='2026-03-14'"));
    EXPECT_TRUE(Lauf().empty());
}

TEST_F(Mahnlauf, OneItemsLetterIsRefusedInOrderAndNeedsTheMinimum)
{
    const TMahnParaStufen stufen = MahnParaLesen();
    const QDateTime jetzt = TPostingDatabase::Now();
    const int gesperrt = Kunde2();
    Db.Exec(QStringLiteral("update ADRESSEN set MAHNSPERRE='J' where LFDNR=%1").arg(gesperrt));
    // The first three cases all have the fifth letter sent, so their results show the order of the
    // checks: no customer, then the lock, then the fifth letter.
    const QString fuenf = QStringLiteral("MAHNDATUM5='2025-05-01'");
    struct Fall {
        int Kunde;
        QString Weitere;
        const char *Offen;
        TEinzelMahnungStatus Status;
    } faelle[] = {
        {0, fuenf, "100", TEinzelMahnungStatus::KeinKunde},
        {gesperrt, fuenf, "100", TEinzelMahnungStatus::Mahnsperre},
        {Kunde, fuenf, "100", TEinzelMahnungStatus::FuenfteMahnung},
        {Kunde, QStringLiteral("ZAHLBARBIS='2026-03-10'"), "100", TEinzelMahnungStatus::NichtFaellig},
        {Kunde, Stufe2(), "6.01", TEinzelMahnungStatus::Ok},
        {Kunde, Stufe2(), "6.00", TEinzelMahnungStatus::UnterMindestbetrag},
        {Kunde, Stufe2() + QStringLiteral(", MAHNGEBUEHR=0.01"), "6.00", TEinzelMahnungStatus::Ok},
    };
    for (const Fall &f : faelle) {
        // Each item is checked on its own amount, unlike in the run: 6.00 is refused although the
        // same customer already has items of 100 and 6.01 open. A stored fee counts, so 6.00 +
        // 0.01 is enough.
        const auto op = Offen(Posten(f.Kunde, f.Offen, f.Weitere));
        const TEinzelMahnung m = EinzelMahnungPruefen(*op, stufen, jetzt);
        EXPECT_EQ(int(m.Status), int(f.Status)) << f.Weitere.toStdString() << " " << f.Offen;
        if (m.Status == TEinzelMahnungStatus::Ok) {
            EXPECT_EQ(m.Stufe, 2);
            EXPECT_EQ(m.FaelligAm, QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
            EXPECT_EQ(m.Zinsen.Satz, Bcd("12"));
            EXPECT_EQ(m.Zinsen.Tage, 43);
        }
    }
    EXPECT_EQ(EinzelMahnungMeldung(TEinzelMahnungStatus::UnterMindestbetrag),
              QStringLiteral("Der offene Betrag liegt unter dem Mindestbetrag. Siehe Mahnvorgaben!"));
}

TEST_F(Mahnlauf, UndoingALevelReturnsTheItemToTheLevelBefore)
{
    const TMahnParaStufen stufen = MahnParaLesen();
    // Level 1: fee and interest go, the level becomes 0.
    auto op = Offen(Posten(Kunde, "100", QStringLiteral("MAHNDATUM1='2026-02-15', MAHNSTUFE=1, MAHNGEBUEHR=5, "
                                                        "MAHNZINSBETRAG=1, MAHNZINSTAGE=10, MAHNZINSEN=12")));
    EXPECT_EQ(int(MahnungZuruecknehmen(*op, stufen)), int(TMahnungZurueck::Zurueckgesetzt));
    // The item is left in edit mode and the caller has to post it; before that the select below
    // would still see the old row.
    EXPECT_TRUE(op->State() == TDataSetState::dsEdit);
    op->Post();
    EXPECT_EQ(Db.Column(QStringLiteral("select coalesce(cast(MAHNDATUM1 as date), 'leer') || ' ' || MAHNSTUFE || ' ' "
                                       "|| cast(MAHNGEBUEHR as numeric(15,2)) || ' ' || coalesce(cast(MAHNZINSBETRAG as "
                                       "integer), -1) || ' ' || coalesce(MAHNZINSTAGE, -1) || ' ' || "
                                       "coalesce(cast(MAHNZINSEN as integer), -1) from "
                                       "OFFPOS where LFDNR=%1").arg(op->Get_LFDNR())),
              QStringList{"leer 0 0.00 -1 -1 -1"});
    // Levels 2 to 5 take the fee of the level the item returns to; interest
    // days count to the letter before while the undone level has a rate.
    struct Fall {
        QString Daten;
        // Date of the undone letter, level, fee, interest amount and days after the call, with
        // leer or -1 for null. In "leer 1 0.00 2.00 31" the 31 days run from 01.01. to the first
        // letter on 01.02., while the amount of 2 stays as it was.
        const char *Erwartet;
        // ZinsenAbweichend belongs to the case whose stored rate of 10 differs from the 12 of the
        // settings; the item is set back all the same. The same data with 12 give Zurueckgesetzt.
        TMahnungZurueck Ergebnis;
    } faelle[] = {
        {QStringLiteral("MAHNDATUM1='2026-02-01', MAHNDATUM2='2026-02-20', MAHNSTUFE=2, MAHNGEBUEHR=2.56, "
                        "MAHNZINSBETRAG=2, MAHNZINSTAGE=50, MAHNZINSEN=10"),
         "leer 1 0.00 2.00 31", TMahnungZurueck::ZinsenAbweichend},
        {QStringLiteral("MAHNDATUM1='2026-02-01', MAHNDATUM2='2026-02-20', MAHNSTUFE=2, MAHNGEBUEHR=2.56, "
                        "MAHNZINSBETRAG=2, MAHNZINSTAGE=50, MAHNZINSEN=12"),
         "leer 1 0.00 2.00 31", TMahnungZurueck::Zurueckgesetzt},
        {QStringLiteral("MAHNDATUM1='2026-01-10', MAHNDATUM2='2026-01-20', MAHNDATUM3='2026-02-01', "
                        "MAHNDATUM4='2026-03-01', MAHNSTUFE=4, MAHNGEBUEHR=6.14, MAHNZINSBETRAG=2, MAHNZINSTAGE=50, "
                        "MAHNZINSEN=12"),
         "leer 3 3.07 -1.00 -1", TMahnungZurueck::Zurueckgesetzt},
    };
    for (const Fall &f : faelle) {
        op = Offen(Posten(Kunde, "100", f.Daten));
        EXPECT_EQ(int(MahnungZuruecknehmen(*op, stufen)), int(f.Ergebnis)) << f.Erwartet;
        op->Post();
        // Picks the date column of the undone letter by the level in Erwartet: level 1 means
        // MAHNDATUM2, anything else MAHNDATUM4. A case that returns to level 2 or 4 needs a
        // further choice here.
        const QString spalte = QStringLiteral("MAHNDATUM%1").arg(QByteArray(f.Erwartet).startsWith("leer 1") ? 2 : 4);
        EXPECT_EQ(Db.Column(QStringLiteral("select coalesce(cast(%1 as date), 'leer') || ' ' || MAHNSTUFE || ' ' || "
                                           "cast(MAHNGEBUEHR as numeric(15,2)) || ' ' || "
                                           "coalesce(cast(MAHNZINSBETRAG as numeric(15,2)), -1) || ' ' || "
                                           "coalesce(MAHNZINSTAGE, -1) from OFFPOS where LFDNR=%2")
                                .arg(spalte)
                                .arg(op->Get_LFDNR())),
                  QStringList{QLatin1String(f.Erwartet)});
    }
    // Without any dunning date there is nothing to undo.
    op = Offen(Posten(Kunde, "100"));
    EXPECT_EQ(int(MahnungZuruecknehmen(*op, stufen)), int(TMahnungZurueck::KeinMahndatum));
    // Nothing was changed, so the item must not have been put into edit mode.
    EXPECT_TRUE(op->State() == TDataSetState::dsBrowse);
}

TEST_F(Mahnlauf, TheSumsCountByDunningDatesOnTheSalesSideAndByLevelOnThePurchaseSide)
{
    // Three dates but MAHNSTUFE 1: the two disagree, so the result shows which one was counted.
    // This item lands in Stufe[3]; the purchase item below, with the same disagreement, lands in
    // Stufe[1].
    Posten(Kunde, "100.5", QStringLiteral("MAHNDATUM1='2026-01-01', MAHNDATUM2='2026-01-15', "
                                          "MAHNDATUM3='2026-02-01', MAHNSTUFE=1"));
    Posten(Kunde, "1000", QStringLiteral("ZAHLBARBIS='2026-03-01', UNEINBRINGLICH='J'"));
    Posten(Kunde, "7", QStringLiteral("MAHNDATUM3='2026-02-01', MAHNSTUFE=1"), "B");
    const TOPSummen verkauf = OPSummenBerechnen(true, TPostingDatabase::Now());
    EXPECT_EQ(verkauf.Alle.Anzahl, 2);
    EXPECT_EQ(verkauf.Stufe[3].Anzahl, 1);
    EXPECT_EQ(verkauf.Stufe[0].Summe, Bcd("1000"));
    // Payable by 01.03., this item is 14 days late; the other, payable by 31.01., is 43 days late.
    EXPECT_EQ(verkauf.Bis30Tage.Summe, Bcd("1000"));
    EXPECT_EQ(verkauf.Ueber30Tage.Summe, Bcd("100.5"));
    const TOPSummen einkauf = OPSummenBerechnen(false, TPostingDatabase::Now());
    EXPECT_EQ(einkauf.Stufe[1].Anzahl, 1);
    EXPECT_EQ(einkauf.Stufe[3].Anzahl, 0);

    const QString b = QStringLiteral("              ");
    // The same two items are shown by age, by mark and by level, so 1.000,00 appears three times
    // and the lines do not add up to the total of 1.100,50. Blanks and line ends are compared
    // exactly.
    EXPECT_EQ(OPSummenText(verkauf, QStringLiteral("EUR")),
              QStringLiteral("Anzahl vorhandener Posten : 2 \r\nSumme der offenen Posten :        1.100,50 EUR\r\n\r\n"
                             "%1%2 OP fällig seit max. 30 Tagen :        1.000,00 EUR\r\n"
                             "%1%2 OP fällig seit über 30 Tagen :          100,50 EUR\r\n\r\n"
                             "%1%2 OP als uneinbringlich markiert:        1.000,00 EUR\r\n\r\n"
                             "%1%2 OP ohne Mahnung :        1.000,00 EUR\r\n"
                             "%1%3 OP in Mahnstufe 1 :            0,00 EUR\r\n"
                             "%1%3 OP in Mahnstufe 2 :            0,00 EUR\r\n"
                             "%1%2 OP in Mahnstufe 3 :          100,50 EUR\r\n"
                             "%1%3 OP in Mahnstufe 4 :            0,00 EUR\r\n"
                             "%1%3 OP in Mahnstufe 5 :            0,00 EUR")
                  .arg(b.left(14), QStringLiteral("1"), QStringLiteral("0")));
}

} // namespace
