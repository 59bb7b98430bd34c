// New documents, copies and continuations on the posting's company: kinds
// from their number ranges, the template, the continue-as table, what a copy
// and a continuation carry, and that a failed one leaves nothing behind.

#include "postingsupport/postingdb.h"

#include "model/btobj.h"
#include "posting/belegneu.h"

#include <gtest/gtest.h>

namespace {

// Every test works on a fresh database with one warehouse, one article and one customer. The
// functions under test mostly return the number of the new document, and the helpers read it back
// by SQL, so the checks see what was stored.
class BelegNeu : public ::testing::Test {
protected:
    void SetUp() override
    {
        Lager = Db.Lager(QStringLiteral("Hauptlager"));
        // The purchase price of 6 is what a copy into a purchase order has to pick up later.
        A = Db.Artikel(QStringLiteral("A"), QStringLiteral("LAGERLFDNR=%1, EKPREIS=6, VK1=12").arg(Lager));
        Kunde = Db.Adresse(QStringLiteral("K1"), QStringLiteral("K"));
    }
    // A NULL arrives as an empty text here, so tests that must tell the two apart use Db.IsNull.
    QString Text(const QString &sql) { return Db.Value(sql).toString(); }
    QString Spalte(int lfdnr, const char *spalte)
    {
        return Text(QStringLiteral("select %1 from AUFTRAG where LFDNR = %2").arg(QLatin1String(spalte)).arg(lfdnr));
    }
    int Anzahl(const QString &sql) { return Db.Count(sql); }

    TPostingDatabase Db;
    int Lager = 0, A = 0, Kunde = 0;
};

} // namespace

TEST_F(BelegNeu, ContinueAsFollowsTheKindsOrder)
{
    // tag 1-6 sales AN..GS, 11-15 purchase BA..SO.
    const struct {
        // A row holds side, kind and the targets allowed. Sales documents go to later sales kinds
        // and to all purchase kinds; purchase documents go to later purchase kinds and never back
        // to sales. Kind 4 skips 5, so an invoice leads to 6 or to a purchase document. Kind 0 has
        // no target.
        bool Auftrag;
        int Art;
        QList<int> Aktiv;
    } cases[] = {
        {true, 0, {}},
        {true, 1, {2, 3, 4, 5, 6, 11, 12, 13, 14, 15}},
        {true, 2, {3, 4, 5, 6, 11, 12, 13, 14, 15}},
        {true, 3, {4, 5, 6, 11, 12, 13, 14, 15}},
        {true, 4, {6, 11, 12, 13, 14, 15}},
        {true, 5, {6, 11, 12, 13, 14, 15}},
        {true, 6, {11, 12, 13, 14, 15}},
        {false, 1, {12, 13, 14, 15}},
        {false, 3, {14, 15}},
        {false, 5, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.Auftrag).arg(c.Art).toStdString());
        QList<int> aktiv;
        // Runs through all the tags and compares the whole list, so a target allowed by mistake
        // fails as well as a missing one. Example: a purchase document of kind 3 corresponds to
        // tag 13 and leaves 14 and 15.
        for (int tag : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15})
            if (FortfuehrenAktiv(c.Auftrag, c.Art, tag))
                aktiv << tag;
        EXPECT_EQ(aktiv, c.Aktiv);
    }
}

TEST_F(BelegNeu, NewDocumentsDrawFromTheirRangeAndTakeTheTemplateWithoutItsPositions)
{
    TZNObjHandle<TAuftrag> auftrag = TAuftrag::GetObjHandle();
    auftrag->Open();
    // Without a template: only the new-row defaults.
    NeuerBeleg(*auftrag, 2);
    // NeuerBeleg only fills the new row; the caller stores it, and its number is read after that.
    auftrag->Post();
    const int ohne = auftrag->Get_LFDNR();
    // A new document is its own origin, whereas a copy points to its source.
    EXPECT_EQ(Spalte(ohne, "URSPRUNGLFDNR").toInt(), ohne);
    EXPECT_EQ(Spalte(ohne, "PREISGRUPPE"), QStringLiteral("1"));
    EXPECT_EQ(Spalte(ohne, "ERLEDIGT"), QStringLiteral("N"));

    // The template is a sales document with the number 0. ERLEDIGT='J' is set on purpose: text and
    // price group are to be taken over, the finished mark is not.
    const int vorlage = Db.Beleg("A", 1, QStringLiteral("0"),
                                 QStringLiteral("KOPFTEXT='Vorlagentext', PREISGRUPPE='3', ERLEDIGT='J'"));
    // Gives the template a position, as otherwise the count of 0 at the end of the loop would
    // prove nothing.
    Db.Position(vorlage, A, QStringLiteral("1"), QStringLiteral("5"));
    // 7 and 8 are not kinds; the generator list below has empty entries in their places so that
    // kind - 1 stays a valid index, 8 for kind 9.
    for (int kind : {1, 2, 3, 4, 5, 6, 9}) {
        SCOPED_TRACE(kind);
        NeuerBeleg(*auftrag, kind);
        auftrag->Post();
        const int lfdnr = auftrag->Get_LFDNR();
        // Each kind's range (9 the invoices'): the generator's value is the number.
        const QString generator = QStringList{"GEN_ATRANNR", "GEN_ATRABNR", "GEN_ATRLSNR", "GEN_ATRRGNR",
                                              "GEN_ATRRBNR", "GEN_ATRGSNR", "", "", "GEN_ATRRGNR"}[kind - 1];
        // gen_id with a step of 0 reads the generator without moving it, so it still shows the
        // number just drawn.
        EXPECT_EQ(Spalte(lfdnr, "AUFTRAGNR").trimmed(),
                  Text(QStringLiteral("select gen_id(%1, 0) from RDB$DATABASE").arg(generator)));
        // Kind 9 is stored as an ordinary invoice, 4, and is told apart only by SAMMELRECHNUNG.
        EXPECT_EQ(Spalte(lfdnr, "AUFTRAGART").toInt(), kind == 9 ? 4 : kind);
        EXPECT_EQ(Spalte(lfdnr, "SAMMELRECHNUNG"), kind == 9 ? QStringLiteral("J") : QStringLiteral("N"));
        EXPECT_EQ(Spalte(lfdnr, "KOPFTEXT"), QStringLiteral("Vorlagentext"));
        EXPECT_EQ(Spalte(lfdnr, "PREISGRUPPE"), QStringLiteral("3"));
        EXPECT_EQ(Spalte(lfdnr, "ERLEDIGT"), QStringLiteral("N"));
        EXPECT_EQ(Spalte(lfdnr, "URSPRUNGLFDNR").toInt(), lfdnr);
        EXPECT_EQ(Anzahl(QStringLiteral("select count(*) from ATRPOS where AUFTRAGLFDNR = %1").arg(lfdnr)), 0);
    }
}

TEST_F(BelegNeu, ACopyStartsAfreshOnEitherSide)
{
    // A real document for the source to point to, so that the copy has a continuation it could
    // wrongly inherit.
    const int weiter = Db.Beleg("A", 6, QStringLiteral("6000"));
    const int rg = Db.Beleg("A", 4, QStringLiteral("4000"),
                            QStringLiteral("KUNDENLFDNR=%1, KUNDENNR='K1', NAME='Meier', GEBUCHT='J', ERLEDIGT='J', "
                                           "OPANGELEGT='J', RGDATUM='2026-12-12', FORTGEFUEHRTLFDNR=%2")
                                .arg(Kunde)
                                .arg(weiter));
    // Added to both positions; it marks their price and the line itself as shown.
    const QString zeigen = QStringLiteral(", PREISANZEIGEN='J', POSITIONANZEIGEN='J'");
    // One line is posted and the other reserved, so the copy has to clear both marks.
    Db.Position(rg, A, QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("ARTGEBUCHT='J', EKPREIS=6") + zeigen);
    Db.Position(rg, A, QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("ARTRESERVIERT='J', EKPREIS=6") + zeigen);

    const qint64 an = KopiereAuftrag(1, rg);
    // Tag 1 gives side A, kind 1, although the source is an invoice.
    EXPECT_EQ(Spalte(an, "ART") + Spalte(an, "AUFTRAGART"), QStringLiteral("A1"));
    EXPECT_TRUE(Db.IsNull(QStringLiteral("select DATUM from AUFTRAG where LFDNR = %1").arg(an)));
    EXPECT_TRUE(Db.IsNull(QStringLiteral("select RGDATUM from AUFTRAG where LFDNR = %1").arg(an)));
    for (const char *flag : {"GEBUCHT", "ERLEDIGT", "OPANGELEGT", "RESERVIERT"})
        EXPECT_EQ(Spalte(int(an), flag), QStringLiteral("N")) << flag;
    EXPECT_EQ(Spalte(int(an), "NAME"), QStringLiteral("Meier"));
    // The copy remembers the document it was made from; the continuation link of the source is not
    // taken over.
    EXPECT_EQ(Spalte(int(an), "URSPRUNGLFDNR").toInt(), rg);
    EXPECT_TRUE(Db.IsNull(QStringLiteral("select FORTGEFUEHRTLFDNR from AUFTRAG where LFDNR = %1").arg(an)));
    // Quantity and both marks are read as one text per line: "2NN" is quantity 2, neither posted
    // nor reserved. The order by POS also checks that the lines keep their sequence.
    EXPECT_EQ(Db.Column(QStringLiteral("select cast(MENGE as integer) || ARTGEBUCHT || ARTRESERVIERT from ATRPOS where AUFTRAGLFDNR = "
                                       "%1 order by POS")
                            .arg(an)),
              QStringList({"2NN", "1NN"}));
    // The source stays as it was.
    EXPECT_EQ(Spalte(rg, "GEBUCHT"), QStringLiteral("J"));

    // Into a purchase order: no customer, the article's purchase price.
    const qint64 be = KopiereAuftrag(12, rg);
    // Tags above 10 are the purchase side: 12 becomes side B, kind 2.
    EXPECT_EQ(Spalte(int(be), "ART") + Spalte(int(be), "AUFTRAGART"), QStringLiteral("B2"));
    EXPECT_TRUE(Db.IsNull(QStringLiteral("select KUNDENLFDNR from AUFTRAG where LFDNR = %1").arg(be)));
    EXPECT_EQ(Spalte(int(be), "NAME"), QString());
    // The selling price of 10 is replaced by the article's purchase price of 6.
    EXPECT_EQ(Db.Column(QStringLiteral("select EPREIS from ATRPOS where AUFTRAGLFDNR = %1 order by POS").arg(be)),
              QStringList({"6", "6"}));
    // The total is worked out anew: 2 × 6 plus 1 × 6 is 18 net, and with 19 % tax 21.42.
    EXPECT_EQ(Db.Decimal(QStringLiteral("select ENDBETRAG from AUFTRAG where LFDNR = %1").arg(be)), Bcd("21.42"));
}

TEST_F(BelegNeu, ACopyIsRepricedWhenTheTaxRateChangedBetweenItsDates)
{
    // 16 % in 2006, 19 % from 2007; the copy has no date and is priced at today's rate.
    const int rg = Db.Beleg("A", 4, QStringLiteral("4000"),
                            QStringLiteral("DATUM='2006-06-01', ENDBETRAG=116, STEUER1=16, ENDBETRAG1NETTO=100"));
    // One line of 100 net, so the total shows the tax rate directly: 116 before, 119 after.
    Db.Position(rg, A, QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("GPREIS=100, GPREISNETTO=100, PREISANZEIGEN='J', POSITIONANZEIGEN='J'"));
    // The kind stays the same, so the new total comes from the rate alone and not from a change of
    // side or price.
    const qint64 kopie = KopiereAuftrag(4, rg);
    EXPECT_EQ(Db.Decimal(QStringLiteral("select ENDBETRAG from AUFTRAG where LFDNR = %1").arg(kopie)), Bcd("119"));
    EXPECT_EQ(Db.Decimal(QStringLiteral("select STEUER1 from AUFTRAG where LFDNR = %1").arg(kopie)), Bcd("19"));
}

TEST_F(BelegNeu, ContinuingMovesOrReleasesReservationsAndFinishesTheSource)
{
    // Header, position and article are marked by hand and must agree: 3 pieces reserved by this
    // one line. Otherwise the invariants at the end would not hold.
    const int an = Db.Beleg("A", 1, QStringLiteral("100"), QStringLiteral("RESERVIERT='J', DATUM='2026-01-10'"));
    Db.Position(an, A, QStringLiteral("3"), QStringLiteral("10"), QStringLiteral("ARTRESERVIERT='J'"));
    Db.Exec(QStringLiteral("update ARTIKEL set RESERVIERT = 3 where LFDNR = %1").arg(A));

    // AN as AB: the reservation moves to the new position.
    const qint64 ab = FortfuehrenAuftrag(2, an);
    // "JN": the source is finished and no longer reserved.
    EXPECT_EQ(Spalte(an, "ERLEDIGT") + Spalte(an, "RESERVIERT"), QStringLiteral("JN"));
    EXPECT_EQ(Spalte(an, "FORTGEFUEHRTLFDNR").toInt(), ab);
    // The new document carries the number and date of the AN it came from.
    EXPECT_EQ(Spalte(int(ab), "AUFTRAGNRAN").trimmed(), QStringLiteral("100"));
    EXPECT_EQ(Anzahl(QStringLiteral("select count(*) from AUFTRAG where LFDNR = %1 and ANDATUM = '2026-01-10'").arg(ab)),
              1);
    // The mark is now on the new line and gone from the old one. Were both marked, a later release
    // could lower the article twice.
    EXPECT_EQ(Text(QStringLiteral("select ARTRESERVIERT from ATRPOS where AUFTRAGLFDNR = %1").arg(ab)), QStringLiteral("J"));
    EXPECT_EQ(Text(QStringLiteral("select ARTRESERVIERT from ATRPOS where AUFTRAGLFDNR = %1").arg(an)), QStringLiteral("N"));
    // The quantity stays at 3: moving a reservation neither adds to it nor takes from it.
    EXPECT_EQ(Db.ArtikelDecimal(A, QStringLiteral("RESERVIERT")), Bcd("3"));
    // Position and continuation share one identifier.
    EXPECT_EQ(Text(QStringLiteral("select FORTGEFUEHRTID from ATRPOS where AUFTRAGLFDNR = %1").arg(an)),
              Text(QStringLiteral("select FORTGEFUEHRTID from ATRPOS where AUFTRAGLFDNR = %1").arg(ab)));

    // AB as LS: the reservation is released, the article's lowered, the AB finished.
    const qint64 ls = FortfuehrenAuftrag(3, ab);
    // The article falls from 3 to 0, as the new document no longer reserves.
    EXPECT_EQ(Db.ArtikelDecimal(A, QStringLiteral("RESERVIERT")), Bcd("0"));
    EXPECT_EQ(Spalte(int(ab), "ERLEDIGT"), QStringLiteral("J"));
    EXPECT_EQ(Spalte(int(ls), "RESERVIERT"), QStringLiteral("N"));
    EXPECT_EQ(Anzahl(QStringLiteral("select count(*) from ATRPOS where ARTRESERVIERT = 'J'")), 0);
    // The AN's number is handed on through the AB, although the LS was not made from the AN
    // directly. The AB's own number is added beside it.
    EXPECT_EQ(Spalte(int(ls), "AUFTRAGNRAN").trimmed(), QStringLiteral("100"));
    EXPECT_EQ(Spalte(int(ls), "AUFTRAGNRAB"), Spalte(int(ab), "AUFTRAGNR"));
    EXPECT_EQ(Db.Invariants(), QStringList());
}

TEST_F(BelegNeu, ACreditNoteFromAnInvoiceIsNegatedAndUnposted)
{
    // A posted invoice that has been handed over, with amounts, date and yield set, so that each
    // can be followed into the credit note.
    const int rg = Db.Beleg("A", 4, QStringLiteral("4000"),
                            QStringLiteral("GEBUCHT='J', ENDBETRAG=23.8, STEUER1=3.8, ENDBETRAG1NETTO=20, "
                                           "FIBUUEBERGAM='2026-12-13', FIBUUEBERGVON='TST', DATUM='2026-03-01'"));
    Db.Position(rg, A, QStringLiteral("2"), QStringLiteral("10"),
                QStringLiteral("GPREIS=20, GPREISNETTO=20, ERTRAG=8, ARTGEBUCHT='J'"));
    const qint64 gs = FortfuehrenAuftrag(6, rg);
    EXPECT_EQ(Spalte(int(gs), "GEBUCHT"), QStringLiteral("N"));
    // Total and tax change their sign together, 23.8 to -23.8 and 3.8 to -3.8.
    EXPECT_EQ(Db.Decimal(QStringLiteral("select ENDBETRAG from AUFTRAG where LFDNR = %1").arg(gs)), Bcd("-23.8"));
    EXPECT_EQ(Db.Decimal(QStringLiteral("select STEUER1 from AUFTRAG where LFDNR = %1").arg(gs)), Bcd("-3.8"));
    // The credit note has not been handed over yet, so it must not inherit the mark of the
    // invoice.
    EXPECT_TRUE(Db.IsNull(QStringLiteral("select FIBUUEBERGAM from AUFTRAG where LFDNR = %1").arg(gs)));
    EXPECT_EQ(Spalte(int(gs), "AUFTRAGNRRG").trimmed(), QStringLiteral("4000"));
    // The source has no RGDATUM of its own; the credit note receives the invoice's DATUM there.
    EXPECT_EQ(Anzahl(QStringLiteral("select count(*) from AUFTRAG where LFDNR = %1 and RGDATUM = '2026-03-01'").arg(gs)),
              1);
    // Quantity, total, yield and posted mark as one text. The line is negated like the header and
    // loses its mark, so the credit note can be posted itself.
    EXPECT_EQ(Db.Column(QStringLiteral("select cast(MENGE as integer) || ' ' || cast(GPREIS as integer) || ' ' || "
                                       "cast(ERTRAG as integer) || ' ' || ARTGEBUCHT from "
                                       "ATRPOS where AUFTRAGLFDNR = %1")
                            .arg(gs)),
              QStringList({"-2 -20 -8 N"}));

    // A second continuation re-points the source.
    const qint64 zweite = FortfuehrenAuftrag(6, rg);
    // The source has room for one link, and the latest continuation replaces the earlier one. A
    // finished source is therefore still accepted.
    EXPECT_EQ(Spalte(rg, "FORTGEFUEHRTLFDNR").toInt(), zweite);
}

TEST_F(BelegNeu, SerialNumbersMoveWithTheirPositions)
{
    const int ls = Db.Beleg("A", 3, QStringLiteral("300"), QStringLiteral("KUNDENLFDNR=%1").arg(Kunde));
    // The line counts one serial number, which matches the single ARTSERNR row inserted below.
    const int zeile = Db.Position(ls, A, QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("SERIENNRANZ=1"));
    // No customer is set on the serial number, so the one found later must have come from the
    // continuation.
    Db.Exec(QStringLiteral("insert into ARTSERNR (LFDNR, ARTIKELLFDNR, SERIENNR, ATRPOSLFDNR) values (%1, %2, 'SN-1', %3)")
                .arg(Db.NewLfdnr())
                .arg(A)
                .arg(zeile));
    const qint64 rg = FortfuehrenAuftrag(4, ls);
    // The source has one line, so the new document has one too and the query gives a single
    // number.
    const QString neu = Text(QStringLiteral("select LFDNR from ATRPOS where AUFTRAGLFDNR = %1").arg(rg));
    // No filter is needed, as there is one serial number in the table. It must have been moved,
    // not copied, and now belongs to the new position and the customer.
    EXPECT_EQ(Text(QStringLiteral("select ATRPOSLFDNR || '/' || KUNDENLFDNR from ARTSERNR")),
              QStringLiteral("%1/%2").arg(neu).arg(Kunde));
    EXPECT_EQ(Text(QStringLiteral("select SERIENNRANZ from ATRPOS where LFDNR = %1").arg(neu)), QStringLiteral("1"));
    // The count leaves the old position as well, so that the same number is not counted on both
    // documents.
    EXPECT_TRUE(Db.IsNull(QStringLiteral("select SERIENNRANZ from ATRPOS where LFDNR = %1").arg(zeile)));
}

TEST_F(BelegNeu, APartListComponentWithoutItsMainPositionLeavesNothingBehind)
{
    const int ab = Db.Beleg("A", 2, QStringLiteral("200"));
    // The component comes first: its main position is not copied yet.
    const int komponente = Db.Position(ab, A, QStringLiteral("1"), QStringLiteral("0"));
    // Created second, so it stands after its component.
    const int haupt = Db.Position(ab, A, QStringLiteral("1"), QStringLiteral("10"));
    // The link is added afterwards, because the number of the main position was not known when the
    // component was inserted.
    Db.Exec(QStringLiteral("update ATRPOS set HAUPTARTATRPOSLFDNR = %1 where LFDNR = %2").arg(haupt).arg(komponente));
    // Counted over the whole table, so a new header left without lines would be noticed too.
    const int belege = Anzahl(QStringLiteral("select count(*) from AUFTRAG"));
    const int zeilen = Anzahl(QStringLiteral("select count(*) from ATRPOS"));
    // Copying and continuing have to fail in the same way. The second action runs on the same
    // source, so the first must have left it unchanged.
    for (const auto &aktion : {std::function<qint64()>([ab] { return KopiereAuftrag(1, ab); }),
                               std::function<qint64()>([ab] { return FortfuehrenAuftrag(3, ab); })}) {
        try {
            aktion();
            ADD_FAILURE() << "no error";
        } catch (const EBelegKopie &e) {
            // The message names the main position that was looked for and the article of the
            // component.
            EXPECT_EQ(e.Message(), QStringLiteral("Systemerror: Hauptartikel (Lfdnr=%1) zum Stücklistenartikel A nicht "
                                                  "gefunden")
                                       .arg(haupt));
        }
        EXPECT_EQ(Anzahl(QStringLiteral("select count(*) from AUFTRAG")), belege);
        EXPECT_EQ(Anzahl(QStringLiteral("select count(*) from ATRPOS")), zeilen);
        // A continuation also changes its source, so the finished mark and the link have to be
        // rolled back with the new rows.
        EXPECT_EQ(Spalte(ab, "ERLEDIGT"), QStringLiteral("N"));
        EXPECT_TRUE(Db.IsNull(QStringLiteral("select FORTGEFUEHRTLFDNR from AUFTRAG where LFDNR = %1").arg(ab)));
        // A transaction left open by the copy would carry over into the continuation that follows.
        EXPECT_FALSE(Db.Provider().Get_InTransaction());
    }
}
