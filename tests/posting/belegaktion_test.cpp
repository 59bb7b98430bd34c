// The editor's posting, cancelling and open-item commands apart from the
// window: their questions in order, the date stamp, the open item in the
// posting's transaction, and a row that vanished meanwhile.

#include "postingsupport/postingdb.h"

#include "base/zdmsgboxscript.h"
#include "model/btobj.h"
#include "posting/belegaktion.h"

#include <gtest/gtest.h>

namespace {

// One TAtrBst handle serves the whole fixture: Beleg writes a document by SQL and opens the handle
// on it, the actions work through that object, and Spalte reads the result back from the table. Db
// is declared before Objekt, so the handle is released while the database still exists.
class BelegAktion : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The warehouse comes first because the article row refers to its number.
        Lager = Db.Lager(QStringLiteral("Hauptlager"));
        A = Db.Artikel(QStringLiteral("A"), QStringLiteral("LAGERLFDNR=%1").arg(Lager));
        Kunde = Db.Adresse(QStringLiteral("K1"), QStringLiteral("K"));
        Objekt = TAtrBst::GetObjHandle();
    }
    // A document of the kind with one line of 2 × 10 and the customer.
    TCustomAtrBst &Beleg(const char *art, int auftragart, const QString &extra = QString())
    {
        // The counter is raised before use, so the first document is 101 and several documents in
        // one test never share a number. The amounts agree with the line: 20 net plus 3.8 tax is
        // 23.8.
        const int lfdnr = Db.Beleg(art, auftragart, QStringLiteral("%1").arg(++Nummer),
                                   QStringLiteral("KUNDENLFDNR=%1, KUNDENNR='K1', ENDBETRAG=23.8, STEUER1=3.8, "
                                                  "ENDBETRAG1NETTO=20%2")
                                       .arg(Kunde)
                                       .arg(extra.isEmpty() ? QString() : QStringLiteral(", ") + extra));
        Db.Position(lfdnr, A, QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("GPREIS=20, GPREISNETTO=20"));
        // The same object is opened again on each call. A reference from an earlier call therefore
        // shows the newest document afterwards, so finish with one document before creating the
        // next.
        Objekt->OpenLfdnr(lfdnr);
        return *Objekt;
    }
    // Sets just the two modes; the remaining settings keep the defaults of TBelegAktionEinst
    // unless a test changes them.
    static TBelegAktionEinst Einst(const char *men, const char *op)
    {
        TBelegAktionEinst e;
        e.MenBuchen = QLatin1String(men);
        e.OPBuchen = QLatin1String(op);
        return e;
    }
    // Reads from the table and not from the object, so a value that was set but never stored does
    // not pass. It follows whichever document Objekt is open on at that moment.
    QString Spalte(const char *spalte)
    {
        return Db.Value(QStringLiteral("select %1 from AUFTRAG where LFDNR = %2")
                            .arg(QLatin1String(spalte))
                            .arg(Objekt->Get_LFDNR()))
            .toString();
    }
    // Counts the whole table, so a test with several documents has to compare before and after or
    // filter by document.
    int OffenePosten() { return Db.Count(QStringLiteral("select count(*) from OFFPOS")); }

    TPostingDatabase Db;
    TScriptedAnswerer Answers;
    int Lager = 0, A = 0, Kunde = 0, Nummer = 100;
    TZNObjHandle<TAtrBst> Objekt;
};

} // namespace

TEST_F(BelegAktion, AnOfferThatIsNotToBePostedIsPostedAfterAsking)
{
    TCustomAtrBst &an = Beleg("A", 1);
    // With the mode "N" a No to the first question ends the action; the second question is not
    // scripted here.
    Answers.Answer(mrNo, QStringLiteral("Möchten Sie jetzt dennoch buchen?"));
    EXPECT_EQ(BelegBuchenAktion(an, Einst("N", "N")), TBuchenErgebnis::Abgebrochen);
    EXPECT_EQ(Spalte("GEBUCHT"), QStringLiteral("N"));

    // The same document is tried again, now with two answers: first the warning about the
    // deactivated kind, then the usual question.
    Answers.Answer(mrYes, QStringLiteral("das Buchen für diesen Auftragstyp deaktiviert ist"))
        .Answer(mrYes, QStringLiteral("Soll der Auftrag jetzt gebucht werden?"));
    EXPECT_EQ(BelegBuchenAktion(an, Einst("N", "N")), TBuchenErgebnis::Gebucht);
    EXPECT_EQ(Spalte("GEBUCHT"), QStringLiteral("J"));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from AUFTRAG where LFDNR = %1 and ANDATUM = '2026-03-15'")
                           .arg(an.Get_LFDNR())),
              1);
    // The article starts at 0 and the line sells 2, so the stock goes to -2.
    EXPECT_EQ(Db.ArtikelDecimal(A, QStringLiteral("BESTAND")), Bcd("-2"));
    EXPECT_EQ(OffenePosten(), 0);
}

TEST_F(BelegAktion, APurchaseOrderIsReservedAfterAsking)
{
    TCustomAtrBst &be = Beleg("B", 2);
    Answers.Answer(mrYes, QStringLiteral("Soll die Bestellung jetzt reserviert werden?"));
    EXPECT_EQ(BelegBuchenAktion(be, Einst("R", "N")), TBuchenErgebnis::Gebucht);
    // The two flags are joined into one text: "JN" means reserved but not posted. A purchase order
    // in mode "R" raises BESTELLT by its quantity of 2.
    EXPECT_EQ(Spalte("RESERVIERT") + Spalte("GEBUCHT"), QStringLiteral("JN"));
    EXPECT_EQ(Db.ArtikelDecimal(A, QStringLiteral("BESTELLT")), Bcd("2"));
}

TEST_F(BelegAktion, AGoodsReceiptWithOpenItemsNeedsItsInvoiceDate)
{
    TCustomAtrBst &we = Beleg("B", 3);
    // No answer is scripted: the missing invoice date is returned as a result of its own, before
    // anything is asked or written.
    EXPECT_EQ(BelegBuchenAktion(we, Einst("B", "B")), TBuchenErgebnis::RGDatumFehlt);
    EXPECT_EQ(Spalte("GEBUCHT"), QStringLiteral("N"));
    EXPECT_EQ(Db.ArtikelDecimal(A, QStringLiteral("BESTAND")), Bcd("0"));
}

TEST_F(BelegAktion, AnInvoiceGetsItsOpenItemInThePostingOnlyWhenItsModeAsks)
{
    // Both cases post the invoice in mode "B"; the open-item mode alone decides whether OFFPOS
    // grows by one row.
    const struct {
        const char *OP;
        int Offen;
    } cases[] = {{"J", 1}, {"N", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.OP);
        TCustomAtrBst &rg = Beleg("A", 4);
        // The first case leaves its item in the table. The second therefore counts 1 before and 1
        // after, and the difference of 0 is what matters.
        const int vorher = OffenePosten();
        Answers.Answer(mrYes, QStringLiteral("Soll der Auftrag jetzt gebucht werden?"));
        EXPECT_EQ(BelegBuchenAktion(rg, Einst("B", c.OP)), TBuchenErgebnis::Gebucht);
        EXPECT_EQ(OffenePosten() - vorher, c.Offen);
        EXPECT_EQ(Spalte("GEBUCHT"), QStringLiteral("J"));
        EXPECT_TRUE(Db.Value(QStringLiteral("select RGDATUM from AUFTRAG where LFDNR = %1").arg(rg.Get_LFDNR())).isValid());
    }
}

TEST_F(BelegAktion, AnErrorOfTheOpenItemTakesTheStockPostingBack)
{
    // The open item cannot be written: the stock goes back with it.
    TCustomAtrBst &rg = Beleg("A", 4);
    // The trigger fails on any insert into OFFPOS, so the error comes from the engine in the
    // middle of the posting and not from a check made beforehand.
    Db.Exec(QStringLiteral("create exception E_TEST 'Testfehler';"
                           "create trigger TRG_TEST_OFFPOS for OFFPOS before insert as begin exception E_TEST; end"));
    Answers.Answer(mrYes, QStringLiteral("Soll der Auftrag jetzt gebucht werden?"));
    // The error must reach the caller. The checks below then show that the document flag and the
    // stock, which belong to the same transaction, went back too.
    EXPECT_ANY_THROW(BelegBuchenAktion(rg, Einst("B", "J")));
    EXPECT_EQ(Spalte("GEBUCHT"), QStringLiteral("N"));
    EXPECT_EQ(Db.ArtikelDecimal(A, QStringLiteral("BESTAND")), Bcd("0"));
    EXPECT_EQ(OffenePosten(), 0);
    // A transaction left open here would block the next posting, which insists on starting its
    // own.
    EXPECT_FALSE(Db.Provider().Get_InTransaction());
}

TEST_F(BelegAktion, APostedDocumentPointsToTheOPButtonOnlyWhenTheButtonWouldTakeIt)
{
    // The button makes no second open item, none for a finished document and
    // none for a posted one unless posted documents stay editable.
    const struct {
        // The first row meets all the conditions and expects the hint. The other four each break
        // one: posted documents not editable, document finished, OPANGELEGT set, or an item
        // already in OFFPOS.
        const char *Spalten;
        bool GebuchteAenderbar, OffenerPosten, Hinweis;
    } faelle[] = {
        {"GEBUCHT='J'", true, false, true},
        {"GEBUCHT='J'", false, false, false},
        {"GEBUCHT='J', ERLEDIGT='J'", true, false, false},
        {"GEBUCHT='J', OPANGELEGT='J'", true, false, false},
        {"GEBUCHT='J'", true, true, false},
    };
    for (const auto &c : faelle) {
        SCOPED_TRACE(std::string(c.Spalten) + (c.GebuchteAenderbar ? " aenderbar" : "")
                     + (c.OffenerPosten ? " mit OP" : ""));
        TCustomAtrBst &ls = Beleg("A", 3, QLatin1String(c.Spalten));
        // The item is inserted directly and OPANGELEGT is not set in that row, so the case shows
        // that the existing item alone suppresses the hint.
        if (c.OffenerPosten)
            Db.Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, AUFTRAGLFDNR, KUNDENLFDNR) values (%1, 'A', %2, %3)")
                        .arg(Db.NewLfdnr())
                        .arg(ls.Get_LFDNR())
                        .arg(Kunde));
        TBelegAktionEinst einst = Einst("B", "N");
        einst.GebuchteAenderbar = c.GebuchteAenderbar;
        // An already posted document gets a message with just OK, and the action ends as
        // Abgebrochen whether or not the hint is in the text.
        Answers.Answer(mrOk, QStringLiteral("Nochmaliges Buchen der Artikelverkaufmenge ist deshalb nicht möglich!"));
        EXPECT_EQ(BelegBuchenAktion(ls, einst), TBuchenErgebnis::Abgebrochen);
        // last() must not be called on an empty list, so the test stops here if no box was shown.
        ASSERT_FALSE(Answers.Asked().isEmpty());
        // Answers is shared by all cases and keeps the earlier boxes; the last one belongs to the
        // current case.
        EXPECT_EQ(Answers.Asked().last().Text.contains(QStringLiteral("OP-Schalter")), c.Hinweis);
    }
}

TEST_F(BelegAktion, CancellingAsksByWhatTheDocumentWentThrough)
{
    // The invoice is both paid and handed over (FIBUUEBERGAM), yet the question about the payment
    // is the one expected first.
    TCustomAtrBst &rg = Beleg("A", 4, QStringLiteral("GEBUCHT='J', ALSBEZAHLTGEBUCHT='J', FIBUUEBERGAM='2026-12-13'"));
    Answers.Answer(mrNo, QStringLiteral("Dieser Auftrag ist aber schon bezahlt. Wirklich stornieren?"));
    EXPECT_FALSE(BelegStornierenAktion(rg));

    // This reopens the shared object, so from here rg also refers to this delivery note.
    TCustomAtrBst &fortgefuehrt = Beleg("A", 3, QStringLiteral("GEBUCHT='J'"));
    const int weiter = Db.Beleg("A", 4, QStringLiteral("777"));
    Db.Exec(QStringLiteral("update AUFTRAG set FORTGEFUEHRTLFDNR = %1 where LFDNR = %2").arg(weiter).arg(fortgefuehrt.Get_LFDNR()));
    // The link was written by SQL past the object, which would otherwise still hold the row
    // without it.
    fortgefuehrt.RefreshRow();
    // Yes to the general question leads to a second one that names the following document, 777; No
    // to that still stops the cancellation.
    Answers.Answer(mrYes, QStringLiteral("Möchten Sie diesen Auftrag stornieren?"))
        .Answer(mrNo, QStringLiteral("Der Auftrag wurde unter der Nr. 777 fortgeführt. Das Stornieren"));
    EXPECT_FALSE(BelegStornierenAktion(fortgefuehrt));
    EXPECT_EQ(Spalte("GEBUCHT"), QStringLiteral("J"));
}

TEST_F(BelegAktion, ARowAnotherUserDeletedIsReportedAndNothingIsWritten)
{
    TCustomAtrBst &rg = Beleg("A", 4, QStringLiteral("GEBUCHT='J'"));
    // The number is kept because the checks at the end need it after the row is gone.
    const int lfdnr = rg.Get_LFDNR();
    // The positions go before their document. The object is not refreshed, so it still holds the
    // loaded row, as it would in an open editor.
    Db.Exec(QStringLiteral("delete from ATRPOS where AUFTRAGLFDNR = %1; delete from AUFTRAG where LFDNR = %1").arg(lfdnr));
    // Said at once: there is nothing left to ask about.
    Answers.Answer(mrOk, QStringLiteral("Der Auftrag existiert nicht mehr in der Datenbank"));
    EXPECT_FALSE(BelegStornierenAktion(rg));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTBUCH")), 0);
    // The row must not be written back from the values the object still holds.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from AUFTRAG where LFDNR = %1").arg(lfdnr)), 0);
}

TEST_F(BelegAktion, TheOPButtonShowsExistingItemsAndRefusesFinishedDocuments)
{
    TCustomAtrBst &rg = Beleg("A", 4);
    Db.Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, AUFTRAGLFDNR, KUNDENLFDNR) values (%1, 'A', %2, %3)")
                .arg(Db.NewLfdnr())
                .arg(rg.Get_LFDNR())
                .arg(Kunde));
    EXPECT_EQ(BelegOPAktion(rg, Einst("B", "J")), TOPErgebnis::Vorhanden);
    // Nothing was asked earlier in this test, so an empty list proves that an existing item is
    // reported without a box.
    EXPECT_TRUE(Answers.Asked().isEmpty());

    // No item exists for this document, so the refusal comes from ERLEDIGT.
    TCustomAtrBst &erledigt = Beleg("A", 4, QStringLiteral("ERLEDIGT='J'"));
    Answers.Answer(mrOk, QStringLiteral("Es kann deshalb kein offener Posten mehr angelegt werden."));
    EXPECT_EQ(BelegOPAktion(erledigt, Einst("B", "J")), TOPErgebnis::Abgebrochen);
    EXPECT_EQ(Answers.Asked().last().Caption, QStringLiteral("Offene Posten anlegen"));

    TCustomAtrBst &offen = Beleg("A", 4);
    Answers.Answer(mrYes, QStringLiteral("Es ist kein offener Posten zu diesem Auftrag vorhanden."));
    EXPECT_EQ(BelegOPAktion(offen, Einst("B", "J")), TOPErgebnis::Angelegt);
    // Filtered by document, because the item inserted at the start of the test is still in the
    // table.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS where AUFTRAGLFDNR = %1").arg(offen.Get_LFDNR())), 1);
}
