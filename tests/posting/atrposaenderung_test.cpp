// Quantity and price changes of a line: part-list components carried
// along, the credit-note hint, the stock check of a posted line, prices
// written back, and one transaction for the re-posting of a posted line.

#include "atrposbaum.h"

#include "base/zdmsgboxscript.h"
#include "common/dbtestsupport.h"
#include "db/znconnectionset.h"
#include "db/znprovider.h"
#include "posting/belegbuchung.h"
#include "posting/postingerrors.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Changes quantities and unit prices of document lines and checks the node tree, the questions
// asked and the database rows that result. The fixture supplies one store, articles that point to
// it and documents with a single line; a goods receipt gives stock where a test needs it. A test
// then edits the line through MengeChangeValue or EPreisChangeValue. Replies come from hooks in
// PostingServices() or from a TScriptedAnswerer, so they have to be in place before the edit that
// asks.
class Mengenaenderung : public TAtrposTest {
protected:
    void SetUp() override
    {
        TAtrposTest::SetUp();
        Lager = Db.Lager(QStringLiteral("Hauptlager"));
        // Confirms the part-list dialog, so a test that takes a part-list article need not answer
        // it.
        PostingServices().AtrArtstlst = [](qint64, qint64, const TBcd &) { return true; };
    }

    int Artikel(const QString &nr, const QString &extra = QString())
    {
        // Extra takes further assignments, joined with a comma: BESTANDFUEHREN='N' gives
        // "LAGERLFDNR=<store>, VK1=10, BESTANDFUEHREN='N'". The store number is filled in before
        // extra is appended, so a percent sign in extra is left alone.
        return Db.Artikel(nr, QStringLiteral("LAGERLFDNR=%1, VK1=10").arg(Lager) +
                                  (extra.isEmpty() ? QString() : QStringLiteral(", ") + extra));
    }
    // A document of the kind, its one line taken from the article (silently).
    std::unique_ptr<TAtrposBaum> Beleg(int kind, int artikel, const QString &extra = QString())
    {
        // The counter goes up before use and is shared with Zugang, so each document of a test
        // gets a number of its own.
        const int beleg = Db.Beleg("A", kind, QString::number(++FNummer), extra);
        auto baum = std::make_unique<TAtrposBaum>(beleg);
        TZNObjHandle<TQArtikel> objekt = TQArtikel::GetObjHandle();
        objekt->OpenLfdnr(artikel);
        bool abgelehnt = false;
        // The last argument makes the transfer silent: a line starts with quantity 1 and no
        // question has to be scripted here.
        baum->Zeile(0)->WriteArtikel(objekt.get(), false, abgelehnt, true);
        baum->Speichern();
        return baum;
    }
    // Stock in through a posted goods receipt.
    void Zugang(int artikel, const char *menge)
    {
        const int we = Db.Beleg("B", 3, QStringLiteral("W%1").arg(++FNummer));
        Db.Position(we, artikel, QLatin1String(menge), QStringLiteral("1"));
        TZNObjHandle<TAtrBst> objekt = TAtrBst::GetObjHandle();
        objekt->OpenLfdnr(we);
        // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
        // function returning void. That is why stock is also checked in the test after posting.
        ASSERT_TRUE(BelegBuchen(*objekt, QStringLiteral("B"), false));
    }
    void Buchen(TAtrposBaum &baum)
    {
        ASSERT_TRUE(BelegBuchen(*baum.Beleg, QStringLiteral("B"), false));
        // Posting is given the document object and not the tree, so the tree is read again before
        // a test edits the posted line.
        baum.Laden();
    }
    QString Mengen(TAtrposBaum &baum)
    {
        // Reads the rows and not the nodes, so it shows what has really been written. Quantities
        // come with six decimals, such as "A 6.000000".
        return Db.Column(QStringLiteral("select ARTIKELNR||' '||MENGE from ATRPOS where AUFTRAGLFDNR = %1 order by POS")
                             .arg(baum.Beleg->Get_LFDNR()))
            .join(u", ");
    }

    // Another workstation holds the article's row in a transaction of its
    // own until the test commits or rolls it back.
    void SperreArtikel(TZNConnectionSet &andere, int artikel)
    {
        OpenDatabaseFile(andere, Db.File());
        andere.Provider().StartTransaction();
        // Setting the column to its own value changes no data, but the row stays held until the
        // caller ends the transaction of andere.
        andere.Provider()
            .GetZNDBQuery(QStringLiteral("update ARTIKEL set BEZEICHNUNG = BEZEICHNUNG where LFDNR = %1").arg(artikel))
            ->ExecSQL();
    }

    int Lager = 0, FNummer = 0;
};

TEST_F(Mengenaenderung, UntouchedComponentsFollowSilentlyEditedOnesAskAndTextChildrenNever)
{
    // None of these articles keeps stock, so no stock question can mix with the part-list
    // question.
    const int set = Artikel(QStringLiteral("SET"), QStringLiteral("BESTANDFUEHREN='N', STUECKLISTE='J'"));
    Db.Stuecklistenzeile(set, Artikel(QStringLiteral("T1"), QStringLiteral("BESTANDFUEHREN='N'")), QStringLiteral("2"));
    Db.Stuecklistenzeile(set, Artikel(QStringLiteral("T2"), QStringLiteral("BESTANDFUEHREN='N'")),
                         QStringLiteral("0.5"));
    auto baum = Beleg(4, set);
    TAPNode &haupt = *baum->Zeile(0);
    TAPNode *text = haupt.AddAPChild(&baum->Root, true);
    text->NodeKind = TAPNodeKind::Text;
    text->MENGE = Bcd("1");

    // Both components still match the old quantity times their factor, so they follow without a
    // question: 4 * 2 = 8 and 4 * 0.5 = 2. The text child keeps its 1.
    haupt.MengeChangeValue(Bcd("4"));
    EXPECT_EQ(baum->Zeilen(), (QStringList{"101 Pos SET 4", "  201 Pos T1 8", "  301 Pos T2 2", "  401 Text  1"}));

    // T1 no longer fits its factor (7 instead of 4 * 2 = 8), which makes the next change of the
    // main line ask. On No only the main line changes, and T2 stays at 2 as well.
    haupt.APChild(0)->MengeChangeValue(Bcd("7"));
    TScriptedAnswerer antworten;
    antworten.Answer(mrNo, QStringLiteral("In der Stückliste vom Artikel SET wurde die Menge verändert."));
    haupt.MengeChangeValue(Bcd("5"));
    EXPECT_EQ(antworten.Remaining(), 0);
    EXPECT_EQ(baum->Zeilen(), (QStringList{"101 Pos SET 5", "  201 Pos T1 7", "  301 Pos T2 2", "  401 Text  1"}));
    // T1 still differs from 5 * 2 = 10, so the question comes again. Yes calculates from the part
    // list and not from the edited value: 6 * 2 = 12 and 6 * 0.5 = 3.
    antworten.Answer(mrYes, QStringLiteral("wurde die Menge verändert"));
    haupt.MengeChangeValue(Bcd("6"));
    EXPECT_EQ(baum->Zeilen(), (QStringList{"101 Pos SET 6", "  201 Pos T1 12", "  301 Pos T2 3", "  401 Text  1"}));
}

TEST_F(Mengenaenderung, ACreditNoteHintsAtAPositiveQuantityAndQuantityBreaksPriceTheNewQuantity)
{
    const int artikel = Artikel(QStringLiteral("A"), QStringLiteral("BESTANDFUEHREN='N', VK2=9, VK2ABMENGE=5"));
    auto gutschrift = Beleg(6, artikel);
    TScriptedAnswerer antworten;
    antworten.Answer(mrOk, QStringLiteral("Bei diesem Auftrag handelt es sich um eine Gutschrift. Bei Gutschriften "
                                          "sollte die Menge grundsätzlich als Negativwert eingegeben werden"));
    // The hint has only an OK and does not stop the edit: the price moves to group 2, because 5
    // reaches VK2ABMENGE.
    gutschrift->Zeile(0)->MengeChangeValue(Bcd("5"));
    EXPECT_EQ(antworten.Remaining(), 0);
    EXPECT_TRUE(antworten.Asked().last().Text.endsWith(QStringLiteral("folgende Menge ein: -5,00")))
        << antworten.Asked().last().Text.toStdString();
    EXPECT_EQ(gutschrift->Zeile(0)->EPREIS, Bcd("9")) << "the group of the absolute quantity";
    // A negative quantity brings no hint, and none is scripted. Compared with its sign, -6 would
    // miss the break at 5 and give 10; the absolute 6 gives 9.
    gutschrift->Zeile(0)->MengeChangeValue(Bcd("-6"));
    EXPECT_EQ(gutschrift->Zeile(0)->EPREIS, Bcd("9"));

    // Document group 3 with PreisgruppeFirst keeps the price.
    auto rechnung = Beleg(4, artikel, QStringLiteral("PREISGRUPPE='3'"));
    // With the flag set, quantity 6 is past the break at 5 and the price still stays at 10. Once
    // it is cleared, 7 takes the price of group 2.
    rechnung->Root.PreisgruppeFirst = true;
    rechnung->Zeile(0)->MengeChangeValue(Bcd("6"));
    EXPECT_EQ(rechnung->Zeile(0)->EPREIS, Bcd("10"));
    rechnung->Root.PreisgruppeFirst = false;
    rechnung->Zeile(0)->MengeChangeValue(Bcd("7"));
    EXPECT_EQ(rechnung->Zeile(0)->EPREIS, Bcd("9"));
}

TEST_F(Mengenaenderung, APostedLineShortOfStockAsksOnlyForTheDifferenceAndARefusalRestoresItsComponents)
{
    const int artikel = Artikel(QStringLiteral("A"));
    Zugang(artikel, "5");
    auto baum = Beleg(4, artikel);
    baum->Zeile(0)->MengeChangeValue(Bcd("3"));
    baum->Speichern();
    Buchen(*baum);
    ASSERT_EQ(Db.ArtikelDecimal(artikel, QStringLiteral("BESTAND")), Bcd("2"));

    QList<TBcd> gefragt;
    bool ja = false;
    // Records the quantity it is asked about and answers with ja, which is captured by reference,
    // so the test switches the answer without setting a new hook.
    PostingServices().BestandPruefen = [&](qint64, const TBcd &menge) {
        gefragt << menge;
        return ja;
    };
    // Going from 3 to 6 needs 3 more while 2 are left in stock. The question names that 3 and not
    // the full 6, and the refusal leaves line and stock as they were.
    baum->Zeile(0)->MengeChangeValue(Bcd("6"));
    EXPECT_EQ(gefragt, QList<TBcd>{Bcd("3")});
    EXPECT_EQ(baum->Zeile(0)->MENGE, Bcd("3"));
    EXPECT_EQ(Db.ArtikelDecimal(artikel, QStringLiteral("BESTAND")), Bcd("2"));
    ja = true;
    // Accepted, the difference is posted and stock goes below zero: 2 - 3 = -1. The row already
    // holds 6 although Speichern has not been called since the edit.
    baum->Zeile(0)->MengeChangeValue(Bcd("6"));
    EXPECT_EQ(Db.ArtikelDecimal(artikel, QStringLiteral("BESTAND")), Bcd("-1"));
    EXPECT_EQ(Mengen(*baum), QStringLiteral("A 6.000000")) << "the line's row is written with its postings";
    EXPECT_EQ(Db.Invariants(), QStringList());

    // A part-list article that keeps stock itself: its components go back with it.
    ja = false;
    // SET keeps stock and has had no receipt, so quantity 5 is refused. T would have become 5 * 2
    // = 10 and has to be back at 2 together with the main line at 1.
    const int set = Artikel(QStringLiteral("SET"), QStringLiteral("STUECKLISTE='J'"));
    Db.Stuecklistenzeile(set, Artikel(QStringLiteral("T"), QStringLiteral("BESTANDFUEHREN='N'")), QStringLiteral("2"));
    auto stueckliste = Beleg(4, set);
    stueckliste->Zeile(0)->MengeChangeValue(Bcd("5"));
    EXPECT_EQ(stueckliste->Zeilen(), (QStringList{"101 Pos SET 1", "  201 Pos T 2"}));
}

TEST_F(Mengenaenderung, AReservedLineIsRepostedInOneTransactionAndALockRollsTheWholeEditBack)
{
    const int artikel = Artikel(QStringLiteral("A"));
    // The article has no stock here, so the stock question is accepted throughout and only the
    // reservation is tested.
    PostingServices().BestandPruefen = [](qint64, const TBcd &) { return true; };
    auto baum = Beleg(2, artikel);
    ASSERT_TRUE(BelegBuchen(*baum->Beleg, QStringLiteral("R"), false));
    baum->Laden();
    ASSERT_EQ(Db.ArtikelDecimal(artikel, QStringLiteral("RESERVIERT")), Bcd("1"));
    // The reservation ends at 4 and not at 1 + 4 = 5, so the old quantity does not remain beside
    // the new one.
    baum->Zeile(0)->MengeChangeValue(Bcd("4"));
    EXPECT_EQ(Db.ArtikelDecimal(artikel, QStringLiteral("RESERVIERT")), Bcd("4"));
    EXPECT_EQ(Db.Invariants(), QStringList());

    TZNConnectionSet andere;
    SperreArtikel(andere, artikel);
    // The held row stops the re-posting. Node, row and reservation must all still show 4, and no
    // transaction may stay open, or later edits would run inside it.
    EXPECT_THROW(baum->Zeile(0)->MengeChangeValue(Bcd("7")), ELagerSperre);
    EXPECT_EQ(baum->Zeile(0)->MENGE, Bcd("4")) << "the line as before";
    EXPECT_EQ(Mengen(*baum), QStringLiteral("A 4.000000"));
    EXPECT_FALSE(Db.Provider().Get_InTransaction());
    // Releases the row; the edits below would otherwise meet the same lock.
    andere.Provider().Commit();
    EXPECT_EQ(Db.ArtikelDecimal(artikel, QStringLiteral("RESERVIERT")), Bcd("4"));
    // The same tree goes on working after the failure, without being loaded again. Ending at 7
    // reserved shows that the failed attempt left nothing behind.
    baum->Zeile(0)->RabattChangeValue(Bcd("10"));
    baum->Zeile(0)->MengeChangeValue(Bcd("7"));
    EXPECT_EQ(Db.ArtikelDecimal(artikel, QStringLiteral("RESERVIERT")), Bcd("7"));
    EXPECT_EQ(Mengen(*baum), QStringLiteral("A 7.000000"));
    EXPECT_EQ(Db.Invariants(), QStringList());
}

// ---- unit price --------------------------------------------------------------------------------------

class Preisaenderung : public Mengenaenderung {};

TEST_F(Preisaenderung, TheNewPriceIsWrittenBackAsChosenAndTheChoiceIsKeptForTheDocument)
{
    const int kunde = Db.Adresse(QStringLiteral("K1"), QStringLiteral("K"));
    const int artikel = Artikel(QStringLiteral("A"), QStringLiteral("BESTANDFUEHREN='N'"));
    auto baum = Beleg(4, artikel, QStringLiteral("KUNDENLFDNR=%1").arg(kunde));
    // PreisAbfrage turns the question on; the two flags after it are the presets handed to the
    // dialog. They differ, so a mix-up of the two would show.
    baum->Root.PreisAbfrage = true;
    baum->Root.ToArtikelstamm = true;
    baum->Root.ToArtikelpreise = false;
    QList<bool> vorgaben;
    bool ok = false;
    TBcd erwartet = Bcd("12.35");
    // Notes the presets before overwriting them, and sets both to true even when it returns false.
    // Only so can the test see whether choices from a cancelled dialog are dropped.
    PostingServices().VKPreisChangeValue = [&](bool verkauf, const TBcd &preis, bool &stamm, bool &preise) {
        vorgaben << verkauf << stamm << preise;
        EXPECT_EQ(preis, erwartet);
        stamm = preise = true;
        return ok;
    };
    // Cancelling stops only the writing back. The line still takes the new price, rounded from
    // 12.345 to 12.35 before the dialog sees it.
    baum->Zeile(0)->EPreisChangeValue(Bcd("12.345"));
    EXPECT_EQ(vorgaben, (QList<bool>{true, true, false}));
    EXPECT_FALSE(baum->Root.ToArtikelpreise) << "a cancelled dialog keeps the presets";
    EXPECT_EQ(Db.ArtikelDecimal(artikel, QStringLiteral("VK1")), Bcd("10"));
    EXPECT_EQ(baum->Zeile(0)->EPREIS, Bcd("12.35"));
    EXPECT_EQ(baum->Zeile(0)->GPREIS, Bcd("12.35"));

    ok = true;
    erwartet = Bcd("12.5");
    // Confirmed, the price goes to the article and to the customer's individual prices. The gross
    // price follows from it: 12.5 * 1.19 = 14.875, rounded to 14.88.
    baum->Zeile(0)->EPreisChangeValue(Bcd("12.5"));
    EXPECT_TRUE(baum->Root.ToArtikelpreise);
    EXPECT_EQ(Db.ArtikelDecimal(artikel, QStringLiteral("VK1")), Bcd("12.5"));
    EXPECT_EQ(Db.ArtikelDecimal(artikel, QStringLiteral("VK1BRUTTO")), Bcd("14.88"));
    EXPECT_EQ(Db.Column(QStringLiteral("select PREIS||' '||ABMEN from ARTIKELPREISE where KUNLFRLFDNR = %1 and "
                                       "ARTIKELLFDNR = %2")
                            .arg(kunde)
                            .arg(artikel)),
              QStringList{"12.500000 1.000000"});

    // A locked article: the price changes all the same.
    TZNConnectionSet andere;
    // The lock is held during the whole edit and released after it. Only the article master misses
    // the new price: VK1 stays at 12.5, while the line and the individual price get 13.
    SperreArtikel(andere, artikel);
    erwartet = Bcd("13");
    TScriptedAnswerer antworten;
    antworten.Answer(mrOk, QStringLiteral("Kann Preis nicht in den Artikelstamm schreiben, da der Artikelstamm "
                                          "gesperrt ist!"));
    baum->Zeile(0)->EPreisChangeValue(Bcd("13"));
    EXPECT_EQ(antworten.Remaining(), 0);
    andere.Provider().Rollback();
    EXPECT_EQ(baum->Zeile(0)->EPREIS, Bcd("13"));
    EXPECT_EQ(Db.ArtikelDecimal(artikel, QStringLiteral("VK1")), Bcd("12.5"));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTIKELPREISE where PREIS = 13")), 1);

    // Without the question nothing is written back, and a line without article takes the document's discount.
    baum->Root.PreisAbfrage = false;
    // Both choices are still true from the confirmed dialog, yet without the question they have no
    // effect.
    baum->Zeile(0)->EPreisChangeValue(Bcd("14"));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTIKELPREISE where PREIS = 14")), 0);
    TAPNode *frei = baum->Root.AddAPChild(&baum->Root, true);
    // The document is put into edit mode before its discount is set; the new line takes the 3 when
    // its price changes.
    baum->Beleg->Edit();
    baum->Beleg->Set_BCD_RABATT(Bcd("3"));
    frei->EPreisChangeValue(Bcd("5"));
    EXPECT_EQ(frei->RABATT, Bcd("3"));
}

} // namespace
