// The searches of the document objects on a small company: kind flags
// (every kind of a side is no restriction), texts with quotes, the full-text
// search reaching into the positions, dates and representatives, stepping
// through the numbers of one side, copying a filter, and the side's
// template copied into a new document.

#include "documentfixture.h"

#include "db/sqlsingleds.h"
#include "model/btobj.h"
#include "model/filtersource.h"

#include <QDate>

namespace {

// Runs the searches and the template copy of the document objects against a small set of rows
// written straight into the test database. SetUp fills the tables first; each test then takes an
// object from GetObjHandle, sets filters and compares the LFDNR list that Selected returns with a
// fixed one, in places also the generated Where text. Sales have LFDNR 1 to 6 equal to their kind,
// and purchases 10 plus their kind, so a result list reads as a list of kinds. Filters add up on
// an object until InitFilter clears them, so the order of the setters within a test matters.
class DocumentSearch : public TDocumentFixture {
protected:
    void SetUp() override
    {
        TDocumentFixture::SetUp();
        // The search term MÜLLER belongs to the address of documents 1 and 2, while document 3
        // carries the name müller without an address. That keeps a name hit and a search-term hit
        // apart.
        AddAdresse(50, "K", QStringLiteral("1000"), QStringLiteral("SUCHBEGRIFF"), QStringLiteral("'MÜLLER'"));
        AddAdresse(60, "M", QStringLiteral("V1"));
        // Sales 1 to 6, a collective invoice of kind 9, purchases 1, 2 and 4.
        const QString columns = QStringLiteral("NAME, DATUM, KUNDENLFDNR, VERTRETERLFDNR");
        // The values go into the SQL as written, so the quote is doubled here; the stored name is
        // O'Neil.
        AddAuftrag(1, "A", 1, QStringLiteral("1"), columns, QStringLiteral("'O''Neil', '2024-01-10', 50, null"));
        AddAuftrag(2, "A", 2, QStringLiteral("2"), columns, QStringLiteral("'Meier', '2024-02-10', 50, 60"));
        AddAuftrag(3, "A", 3, QStringLiteral("3"), columns, QStringLiteral("'müller', '2024-03-10', null, null"));
        AddAuftrag(4, "A", 4, QStringLiteral("4"), columns, QStringLiteral("'Schmidt', '2024-04-10', null, 60"));
        AddAuftrag(5, "A", 5, QStringLiteral("5"), columns, QStringLiteral("'Schulz', '2024-05-10', null, null"));
        AddAuftrag(6, "A", 6, QStringLiteral("6"), columns, QStringLiteral("'Weber', '2024-06-10', null, null"));
        // LFDNR and number are 7 but the kind is 9, the one sale here whose LFDNR differs from its
        // kind.
        AddAuftrag(7, "A", 9, QStringLiteral("7"), columns, QStringLiteral("'Wagner', '2024-07-10', null, null"));
        AddAuftrag(11, "B", 1, QStringLiteral("1"), columns, QStringLiteral("'Lieferant', '2024-01-20', null, null"));
        AddAuftrag(12, "B", 2, QStringLiteral("2"), columns, QStringLiteral("'Lieferant', '2024-02-20', null, null"));
        AddAuftrag(14, "B", 4, QStringLiteral("4"), columns, QStringLiteral("'Lieferant', '2024-04-20', null, null"));
        // The word stands in a position of document 5 and in no document row, so finding 5 by it
        // proves that the positions were searched.
        AddPosition(101, 5, 1, "Pos", QStringLiteral("BEZEICHNUNG"), QStringLiteral("'Schraube M8'"));
        AddPosition(102, 6, 1, "Pos", QStringLiteral("TEXT"), QStringLiteral("'Lieferung ''frei Haus'''"));
    }
};

} // namespace

TEST_F(DocumentSearch, KindFlags)
{
    TZNObjHandle<TAtrBst> belege = TAtrBst::GetObjHandle();
    belege->Set_FltAN(true);
    belege->Set_FltAB(true);
    // TAtrBst has no fixed side: kinds 1 and 2 bring the sales 1 and 2 together with the purchases
    // 11 and 12.
    EXPECT_EQ(Selected(*belege), (QList<int>{1, 2, 11, 12}));
    EXPECT_TRUE(belege->QuerySlave().Where.contains(QStringLiteral("(ATR.AUFTRAGART=1 or ATR.AUFTRAGART=2)")))
        << belege->QuerySlave().Where.toStdString();

    // Kind numbers only: invoices and purchase cancellations alike; no collective invoice of kind 9.
    belege->InitFilter();
    belege->Set_FltRG(true);
    belege->Set_FltST(true);
    // Both flags stand for kind number 4, one named for each side. They merge into a single
    // condition, which matches sale 4 and purchase 14.
    EXPECT_EQ(Selected(*belege), (QList<int>{4, 14}));
    EXPECT_TRUE(belege->QuerySlave().Where.contains(QStringLiteral("(ATR.AUFTRAGART=4)")));

    // All six sales flags, or all five purchase flags, are every kind, whatever else is set.
    TZNObjHandle<TAuftrag> auftrag = TAuftrag::GetObjHandle();
    // The setters are called through member pointers. Set_FltBA is a purchase flag added on top of
    // the six sales flags, to show that an extra flag does not bring the restriction back.
    for (auto set : {&TAuftrag::Set_FltAN, &TAuftrag::Set_FltAB, &TAuftrag::Set_FltLS, &TAuftrag::Set_FltRG,
                     &TAuftrag::Set_FltRB, &TAuftrag::Set_FltGS, &TAuftrag::Set_FltBA})
        (auftrag.get()->*set)(true);
    // Document 7 is the telling one: its kind 9 belongs to none of the flags, as the RG search
    // above shows, so it appears here because the kind condition is dropped altogether.
    EXPECT_EQ(Selected(*auftrag), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(auftrag->QuerySlave().Where.contains(QStringLiteral("AUFTRAGART")));
    TZNObjHandle<TBestellung> bestellung = TBestellung::GetObjHandle();
    for (auto set : {&TBestellung::Set_FltBA, &TBestellung::Set_FltBE, &TBestellung::Set_FltWE,
                     &TBestellung::Set_FltST, &TBestellung::Set_FltSO, &TBestellung::Set_FltAN})
        (bestellung.get()->*set)(true);
    // The kind condition is gone here too, yet no sale appears: the side comes from the class
    // TBestellung and not from the flags.
    EXPECT_EQ(Selected(*bestellung), (QList<int>{11, 12, 14}));
}

TEST_F(DocumentSearch, TextsDatesAndRepresentatives)
{
    TZNObjHandle<TAuftrag> auftrag = TAuftrag::GetObjHandle();
    // A quote is searched as text; names are compared in capitals.
    auftrag->Set_FltName(QStringLiteral("o'neil"));
    EXPECT_EQ(Selected(*auftrag), QList<int>{1});
    auftrag->Set_FltName(QStringLiteral("MÜLLER"));
    // Documents 1 and 2 stay out although their address has this search term; the name filter
    // looks at the document's own NAME.
    EXPECT_EQ(Selected(*auftrag), QList<int>{3});
    // Pasted unescaped, this text would close the literal and make the condition true for any row.
    // As a plain literal it matches no name.
    auftrag->Set_FltName(QStringLiteral("' or 1=1 or ''='"));
    EXPECT_TRUE(Selected(*auftrag).isEmpty());
    // The search term is the address's.
    auftrag->InitFilter();
    auftrag->Set_FltSuchbegriff(QStringLiteral("müller"));
    // Document 3 is named müller but has no address, so it is no hit here.
    EXPECT_EQ(Selected(*auftrag), (QList<int>{1, 2}));
    // The number, trimmed, by the filter kind "starting with".
    auftrag->InitFilter();
    auftrag->Set_Filterart(1);
    auftrag->Set_FltAuftragnr(QStringLiteral(" 7 "));
    auftrag->Set_FltArt(QString());
    EXPECT_EQ(Selected(*auftrag), QList<int>{7});

    // Dates as given, representative present, address record.
    auftrag->InitFilter();
    auftrag->Set_FltDatumVon(QDateTime(QDate(2024, 2, 10), QTime(0, 0)));
    auftrag->Set_FltDatumBis(QDateTime(QDate(2024, 4, 10), QTime(0, 0)));
    // Both bounds are inclusive: document 2 is dated exactly on the first day and document 4
    // exactly on the last.
    EXPECT_EQ(Selected(*auftrag), (QList<int>{2, 3, 4}));
    auftrag->Set_FltHasVertreter(true);
    EXPECT_EQ(Selected(*auftrag), (QList<int>{2, 4}));
    auftrag->Set_FltKundenLfdnr(50);
    EXPECT_EQ(Selected(*auftrag), QList<int>{2});
    // The low 32 bits of this value are 0, so a silent narrowing to int would search for something
    // else. The setter throws, and the next line shows that customer 50 is still in force.
    EXPECT_THROW(auftrag->Set_FltKundenLfdnr(qint64(1) << 32), ERangeError);
    EXPECT_EQ(Selected(*auftrag), QList<int>{2});
    auftrag->Set_FltDatumBis(QDateTime());
    // False lifts the condition and does not ask for documents without a representative: document
    // 2, still found below, has representative 60.
    auftrag->Set_FltHasVertreter(false);
    EXPECT_EQ(Selected(*auftrag), QList<int>{2});
}

TEST_F(DocumentSearch, FullTextReachesIntoThePositionsOnlyWithDocumentWords)
{
    TZNObjHandle<TAuftrag> auftrag = TAuftrag::GetObjHandle();
    auftrag->Set_Filterart(2); // containing
    auftrag->Set_FltVolltextPositionen(QStringLiteral("schraube"));
    // Seven is the count of all sales, so the filter has no effect yet.
    EXPECT_EQ(Selected(*auftrag).size(), 7); // positions words alone search nothing

    auftrag->Set_FltVolltext(QStringLiteral("schraube"));
    EXPECT_EQ(Selected(*auftrag), QList<int>{5});
    // A quote in the words is text, in the documents and in the positions.
    auftrag->Set_FltVolltext(QStringLiteral("'frei Haus'"));
    auftrag->Set_FltVolltextPositionen(QStringLiteral("'frei Haus'"));
    // The stored text is Lieferung 'frei Haus' with its quotes, in the TEXT column of position
    // 102, whereas the earlier hit came from BEZEICHNUNG.
    EXPECT_EQ(Selected(*auftrag), QList<int>{6});
    auftrag->Set_FltVolltextPositionen(QString());
    auftrag->Set_FltVolltext(QStringLiteral("O'NEIL"));
    EXPECT_EQ(Selected(*auftrag), QList<int>{1});
}

TEST_F(DocumentSearch, StepsThroughTheNumbersOfOneSide)
{
    TZNObjHandle<TBestellung> bestellung = TBestellung::GetObjHandle();
    // Stepping works without an Open: in this mode First and Next fetch the neighbouring document
    // themselves.
    bestellung->EnableSingleDS();
    QStringList numbers;
    bestellung->First();
    // Five reads over three purchases: once number 4 is reached, Next stays on it, so it is read
    // three times. The sales numbers 3, 5 and 6 do not turn up.
    for (int i = 0; i < 5; ++i) {
        numbers << bestellung->Get_AUFTRAGNR().trimmed();
        bestellung->Next();
    }
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("4"),
                                    QStringLiteral("4")}));
    EXPECT_EQ(bestellung->Get_LFDNR(), 14);
}

TEST_F(DocumentSearch, CopyFilterTakesOnlyADocumentSearch)
{
    TZNObjHandle<TAuftrag> quelle = TAuftrag::GetObjHandle();
    quelle->Set_FltRB(true);
    quelle->Set_FltHasVertreter(true);
    quelle->Set_FltName(QStringLiteral("Schulz"));
    TZNObjHandle<TAtrBst> ziel = TAtrBst::GetObjHandle();
    ziel->CopyFilter(*quelle);
    EXPECT_TRUE(ziel->FltArten().RB);
    EXPECT_TRUE(ziel->Get_FltHasVertreter());
    // The source never set a side itself; it comes from its class TAuftrag and travels with the
    // copy to the object without a side.
    EXPECT_EQ(ziel->Get_FltArt(), QStringLiteral("A"));

    TZNObjHandle<TStSatz> fremd = TStSatz::GetObjHandle();
    TZNObjHandle<TAuftrag> auftrag = TAuftrag::GetObjHandle();
    // The value differs from the 0 expected in the target below, so a copy begun before the source
    // was checked would show.
    fremd->Set_Filterart(2);
    EXPECT_THROW(auftrag->CopyFilter(*fremd), EFilterSourceError);
    EXPECT_EQ(auftrag->Get_Filterart(), 0); // nothing copied
}

TEST_F(DocumentSearch, TemplateOfTheSide)
{
    TZNObjHandle<TBestellung> bestellung = TBestellung::GetObjHandle();
    bestellung->Set_FltNumberZero(true);
    bestellung->Open();
    EXPECT_FALSE(bestellung->ExistsDS());
    // The number "0" right-aligned in the width of AUFTRAGNR.
    EXPECT_EQ(bestellung->ZNDBQuery().Params().ParamByName(QStringLiteral("VORLAGEAUFTRAGNR")).AsString(),
              QString(11, u' ') + u'0');

    // Without a template nothing changes.
    bestellung->InitFilter();
    // InitFilter above has to come first, as it takes back the search for number zero set at the
    // start.
    bestellung->OpenEmpty();
    bestellung->Insert();
    bestellung->Set_AUFTRAGNR(Nr(QStringLiteral("30")));
    EXPECT_EQ(bestellung->CopyNumberZero(), 0);
    EXPECT_TRUE(bestellung->Get_NAME().isEmpty());
    // The record is dropped unwritten, which leaves number 30 free for the purchase inserted
    // below.
    bestellung->Cancel();

    // A template on each side: the purchase object takes the purchase one.
    AddAuftrag(90, "A", 4, QStringLiteral("0"), QStringLiteral("NAME"), QStringLiteral("'Vorlage Verkauf'"));
    // The posting, hand-over and chain columns are filled on purpose: each value that must not
    // reach the new document has to differ from what a fresh one holds.
    AddAuftrag(91, "B", 3, QStringLiteral("0"),
               QStringLiteral("NAME, KUNDENLFDNR, ZAHLWEISE, KOPFTEXT, ENDBETRAG, DATUM, ANGELEGTVON, ERLEDIGT, "
                              "GEBUCHT, OPANGELEGT, ALSBEZAHLTGEBUCHT, STORNIERTAM, FIBUUEBERGAM, FIBUUEBERGVON, "
                              "BNKUEBERGAM, BNKUEBERGVON, PROVISIONBEZAHLT, FORTGEFUEHRTLFDNR, ATRTYP1, ATRTYP4, "
                              "AUFTRAGNRAN, AUFTRAGNRGS"),
               QStringLiteral("'Vorlage Einkauf', 50, 'Rechnung', 'Kopf', 99.5, '2001-01-01', 'XY', 'J', 'J', 'J', "
                              "'J', '2002-02-02', '2003-03-03', 'AB', '2004-04-04', 'CD', 'J', 12, 'J', 'J', '5', "
                              "'6'"));
    bestellung->OpenEmpty();
    bestellung->Insert();
    bestellung->Set_AUFTRAGNR(Nr(QStringLiteral("30")));
    // The kind is set before the copy and differs from the template's 3. The row read back as B230
    // is side B, kind 2, number 30, so the copy leaves all three alone.
    bestellung->Set_AUFTRAGART(2);
    EXPECT_EQ(bestellung->CopyNumberZero(), 91);
    bestellung->Post();
    const int lfdnr = bestellung->Get_LFDNR();

    // The checks read the stored row instead of the object. Joining with || yields NULL as soon as
    // one part is NULL, so the nullable columns go through coalesce, and its last value 'leer' is
    // reached when the columns before it are all NULL.
    const QString row = QStringLiteral(" from AUFTRAG where LFDNR=%1").arg(lfdnr);
    // The template's values, the new document's identity and today's date.
    EXPECT_EQ(Column(QStringLiteral("select NAME || '|' || KUNDENLFDNR || ZAHLWEISE || KOPFTEXT || '|' || "
                                    "cast(ENDBETRAG as varchar(20)) || '|' || ART || AUFTRAGART || trim(AUFTRAGNR) || "
                                    "'|' || cast(DATUM as date) || '|' || ERLEDIGT")
                     + row),
              QStringList{QStringLiteral("Vorlage Einkauf|50RechnungKopf|99.500000|B230|%1|J")
                              .arg(QDate::currentDate().toString(Qt::ISODate))});
    EXPECT_NE(Value(QStringLiteral("select coalesce(ANGELEGTVON, '')") + row).toString(), QStringLiteral("XY"));
    // Nothing of the template's posting, hand-overs and chain.
    EXPECT_EQ(Column(QStringLiteral("select GEBUCHT || OPANGELEGT || ALSBEZAHLTGEBUCHT || PROVISIONBEZAHLT || ATRTYP1 "
                                    "|| ATRTYP4 || '|' || coalesce(STORNIERTAM, FIBUUEBERGAM, FIBUUEBERGVON, "
                                    "BNKUEBERGAM, BNKUEBERGVON, FORTGEFUEHRTLFDNR, AUFTRAGNRAN, AUFTRAGNRGS, 'leer')")
                     + row),
              QStringList{QStringLiteral("NNNNNN|leer")});
}
