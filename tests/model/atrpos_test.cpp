// The position objects: kind tests compared exactly, price visibility, the
// normal-position, side and kind conditions, the links that follow their
// master, the plain object that writes the lines of a document in POS order,
// the articles-per-customer view, and a document made from the template
// whose lines, written through the plain object, read back joined.

#include "documentfixture.h"

#include "base/dberror.h"
#include "base/verove.h"
#include "db/zniboquery.h"
#include "db/znprovideribo.h"
#include "model/btobj.h"
#include "model/filtersource.h"
#include "schema/tablerow.h"

#include <QDate>

namespace {

class Positions : public TDocumentFixture {
protected:
    void SetUp() override
    {
        TDocumentFixture::SetUp();
        AddAdresse(50, "K", QStringLiteral("1000"));
        AddAdresse(51, "L", QStringLiteral("2000"));
        const QString columns = QStringLiteral("KUNDENLFDNR, DATUM");
        AddAuftrag(1, "A", 1, QStringLiteral("1"), columns, QStringLiteral("50, '2024-01-10'")); // offer
        AddAuftrag(2, "A", 4, QStringLiteral("2"), columns, QStringLiteral("50, '2024-02-10'")); // invoice
        AddAuftrag(3, "B", 1, QStringLiteral("3"), columns, QStringLiteral("51, '2024-03-10'")); // request
        AddAuftrag(4, "A", 9, QStringLiteral("4"), columns, QStringLiteral("50, '2024-04-10'")); // collective
        AddPosition(11, 1, 1, "Pos", QStringLiteral("JAHR"), QStringLiteral("2024"));
        // A null pointer stores NULL as the kind. Such a line counts as a normal position in the
        // FltPos search, while isPosition is false for it.
        AddPosition(12, 1, 2, nullptr);
        // The lower-case kind is a different kind: FltPos leaves this line out although it differs
        // from Pos in one letter's case.
        AddPosition(13, 1, 3, "pos");
        AddPosition(21, 2, 1, "Text");
        // The year 2005 contradicts the document's date in 2024, which shows whether a search uses
        // the line's JAHR or the document's DATUM.
        AddPosition(31, 3, 1, "Pos", QStringLiteral("JAHR"), QStringLiteral("2005"));
        AddPosition(41, 4, 1, "ZS");
    }
};

// A database whose positions may outlive their document.
class OrphanPositions : public Positions {
protected:
    // With the foreign key in place, deleting a document would be refused or would also affect its
    // positions. Dropping it lets position 41 remain when document 4 is deleted.
    void Alter(TSchemaTestDatabase &db) override
    {
        db.Exec(QStringLiteral("alter table ATRPOS drop constraint ATRPOS_AUFTRAGLFDNR_FK"));
    }
};

} // namespace

TEST_F(Positions, KindTestsAndPrices)
{
    struct TCase {
        const char *Kind; // null: NULL
        const char *Preis, *Position;
        // One digit for each test, in the order in which the lambda below calls them. "010000",
        // for example, means that isAlternativPosition alone is true.
        const char *Tests;  // Pos AP Text Bem ZS ZSB, as 0/1
        bool Priced, PricedWithAlternatives;
    } cases[] = {
        {"Pos", "J", "J", "100000", true, true},
        {"AP", "J", "J", "010000", false, true},
        {"Text", "J", "J", "001000", true, true},
        {"Bem", "J", "J", "000100", true, true},
        {"ZS", "J", "J", "000010", false, false},
        {"ZSB", "J", "J", "000001", false, false},
        {nullptr, "J", "J", "000000", true, true},
        {"pos", "J", "J", "000000", true, true},
        {"Pos ", "J", "J", "000000", true, true},
        {"Pos", nullptr, "J", "100000", false, false},
        {"Pos", "J", "N", "100000", false, false},
    };
    // The keys start well above those of SetUp. LFDNR also serves as POS, so the added lines of
    // document 2 do not collide.
    int lfdnr = 500;
    for (const TCase &c : cases) {
        // Builds an SQL literal: a quoted text, or the bare word null for a null pointer.
        auto flag = [](const char *value) { return value ? u'\'' + QLatin1String(value) + u'\'' : QStringLiteral("null"); };
        AddPosition(lfdnr, 2, lfdnr, c.Kind, QStringLiteral("PREISANZEIGEN, POSITIONANZEIGEN"),
                    flag(c.Preis) + u',' + flag(c.Position));
        ++lfdnr;
    }
    TZNObjHandle<TAtrpos> joined = TAtrpos::GetObjHandle();
    TZNObjHandle<TQAtrpos> plain = TQAtrpos::GetObjHandle();
    // Restarts the count, because the second loop walks the same table in the same order and finds
    // each row by its number.
    lfdnr = 500;
    for (const TCase &c : cases) {
        SCOPED_TRACE(lfdnr);
        ASSERT_TRUE(joined->OpenLfdnr(lfdnr));
        // The increment sits in the second open, so that both objects read the same row and the
        // next case gets the next number.
        ASSERT_TRUE(plain->OpenLfdnr(lfdnr++));
        // A generic lambda lets the joined and the plain object pass through the same six calls,
        // so one expected text serves for both.
        auto tests = [](const auto &p) {
            QString text;
            for (bool t : {p.isPosition(), p.isAlternativPosition(), p.isTextPosition(), p.isBemerkung(),
                           p.isZwischensumme(), p.isZwischensummeblock()})
                text += t ? u'1' : u'0';
            return text;
        };
        EXPECT_EQ(tests(*joined), QString::fromLatin1(c.Tests));
        EXPECT_EQ(tests(*plain), QString::fromLatin1(c.Tests));
        // Prices need both PREISANZEIGEN and POSITIONANZEIGEN to be J; NULL counts as no.
        // Subtotals never have prices, an alternative position has them only when the argument is
        // true, and NULL or unknown kinds are treated like a normal line.
        EXPECT_EQ(joined->HatPreise(false), c.Priced);
        EXPECT_EQ(joined->HatPreise(true), c.PricedWithAlternatives);
        EXPECT_EQ(plain->HatPreise(true), c.PricedWithAlternatives);
    }
}

TEST_F(Positions, NormalSideAndKindConditions)
{
    TZNObjHandle<TAtrpos> positionen = TAtrpos::GetObjHandle();
    positionen->Set_FltPos(true);
    EXPECT_EQ(Selected(*positionen), (QList<int>{11, 12, 31}));
    EXPECT_TRUE(positionen->QuerySlave().Where.contains(QStringLiteral("(ATRPOS.ART='Pos' or ATRPOS.ART is NULL)")));

    // A kind number without side: offers and requests; one side flag decides.
    positionen->InitFilter();
    positionen->Set_FltAN(true);
    positionen->Set_FltBA(true);
    EXPECT_EQ(Selected(*positionen), (QList<int>{11, 12, 13, 31}));
    // AN on the sales side and BA on the purchase side are both number 1, and the number is
    // written into the condition once.
    EXPECT_EQ(positionen->QuerySlave().Where.count(QStringLiteral("ATR.AUFTRAGART=1")), 1);
    positionen->Set_FltAuftrag(true);
    EXPECT_EQ(Selected(*positionen), (QList<int>{11, 12, 13}));
    positionen->Set_FltBestellung(true); // both sides: no side condition
    EXPECT_EQ(Selected(*positionen), (QList<int>{11, 12, 13, 31}));
    // The searched text cannot match ATR.AUFTRAGART, so the kind condition, which is still there,
    // does not disturb this check.
    EXPECT_FALSE(positionen->QuerySlave().Where.contains(QStringLiteral("ATR.ART")));

    // Dates of the document, as given.
    positionen->InitFilter();
    positionen->Set_FltDatumVon(QDateTime(QDate(2024, 2, 10), QTime(0, 0)));
    positionen->Set_FltDatumBis(QDateTime(QDate(2024, 3, 10), QTime(0, 0)));
    EXPECT_EQ(Selected(*positionen), (QList<int>{21, 31}));

    // The kind code of the document.
    positionen->InitFilter();
    positionen->Open();
    QStringList codes;
    // The code depends on side and number together: number 1 gives AN for a sale and BA for a
    // purchase, and the collective kind 9 gives SR.
    for (positionen->First(); !positionen->Eof(); positionen->Next())
        codes << QString::number(positionen->Get_LFDNR()) + u'=' + positionen->Get_clcAUFTRAGART();
    EXPECT_EQ(codes, (QStringList{QStringLiteral("11=AN"), QStringLiteral("12=AN"), QStringLiteral("13=AN"),
                                  QStringLiteral("21=RG"), QStringLiteral("31=BA"), QStringLiteral("41=SR")}));
}

TEST_F(Positions, LinksFollowTheirMaster)
{
    TZNObjHandle<TAuftrag> auftrag = TAuftrag::GetObjHandle();
    auftrag->Open(); // 1, 2, 4
    TZNObjHandle<TAtrpos> positionen = TAtrpos::GetObjHandle();
    positionen->Set_LinkAtrBst(auftrag.get());
    EXPECT_EQ(Selected(*positionen), (QList<int>{11, 12, 13}));
    auftrag->Next();
    // The link is not a copy of the master's key: after Next the master stands on document 2, and
    // the next search brings that document's line.
    EXPECT_EQ(Selected(*positionen), QList<int>{21});
    // The document number search and the link together.
    positionen->Set_FltAuftragLfdnr(1);
    // In the joined object both conditions hold at once, document 1 from the filter and document 2
    // from the link, and no line meets both.
    EXPECT_TRUE(Selected(*positionen).isEmpty());
    // Zero switches the number search off; it does not look for a document 0.
    positionen->Set_FltAuftragLfdnr(0);

    // A master without rows links to nothing.
    TZNObjHandle<TKunde> kunde = TKunde::GetObjHandle();
    kunde->OpenEmpty();
    // The document link has to go first, otherwise document 2 would keep limiting the result and
    // hide what the address link does.
    positionen->Set_LinkAtrBst(nullptr);
    positionen->Set_LinkAdressen(kunde.get());
    // An empty master must not be taken as no restriction, which would list the lines of all
    // customers.
    EXPECT_TRUE(Selected(*positionen).isEmpty());
    ASSERT_TRUE(kunde->OpenLfdnr(50));
    EXPECT_EQ(Selected(*positionen), (QList<int>{11, 12, 13, 21, 41}));

    // Back from the pool: no link, no filter, the default order.
    positionen->Set_FltPos(true);
    // The address is kept to prove below that the pool hands out the very same object. With a new
    // object, the check for leftover filters and links would mean nothing.
    TAtrpos *first = positionen.get();
    positionen.reset();
    positionen = TAtrpos::GetObjHandle();
    ASSERT_EQ(positionen.get(), first);
    // Six are all the positions of SetUp, so neither FltPos nor the customer link has survived the
    // return to the pool.
    EXPECT_EQ(Selected(*positionen).size(), 6);
    EXPECT_EQ(positionen->DefaultOrderBy(), QStringLiteral("ATR.AUFTRAGNR collate ISO8859_1,ATRPOS.POS"));
}

TEST_F(Positions, PlainObjectWritesTheLinesOfADocument)
{
    TZNObjHandle<TQAtrpos> positionen = TQAtrpos::GetObjHandle();
    // The number wins over the link.
    TZNObjHandle<TAtrBst> beleg = TAtrBst::GetObjHandle();
    ASSERT_TRUE(beleg->OpenLfdnr(1));
    positionen->Set_LinkAtrBst(beleg.get());
    positionen->Set_FltAuftragLfdnr(3);
    // Unlike in the joined object, the two conditions are not combined: the number 3 replaces the
    // link to document 1, and the Where text holds a single AUFTRAGLFDNR condition.
    EXPECT_EQ(Selected(*positionen), QList<int>{31});
    EXPECT_EQ(positionen->QuerySlave().Where.count(QStringLiteral("AUFTRAGLFDNR=")), 1);
    positionen->Set_FltAuftragLfdnr(0);
    // With the number back at zero the link to document 1 takes effect again.
    EXPECT_EQ(Selected(*positionen), (QList<int>{11, 12, 13}));

    // A number beyond 32 bits is refused before anything changes.
    try {
        positionen->Set_FltAuftragLfdnr(qint64(1) << 33);
        FAIL() << "no error";
    } catch (const ERangeError &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("außerhalb"))) << e.Message().toStdString();
    }
    EXPECT_EQ(positionen->Get_FltAuftragLfdnr(), 0);

    // New, changed and moved lines.
    positionen->Open();
    positionen->Insert();
    EXPECT_EQ(positionen->Get_ART(), QStringLiteral("Pos"));
    EXPECT_TRUE(positionen->Get_POSITIONBUCHEN() && positionen->Get_POSITIONANZEIGEN() && positionen->Get_PREISANZEIGEN());
    // The link limits what is read but does not fill in the key, so a writer that forgets the next
    // line would post a position without its document.
    EXPECT_EQ(positionen->Get_AUFTRAGLFDNR(), 0); // the writer's to set
    positionen->Set_AUFTRAGLFDNR(1);
    // POS 0 is lower than that of the existing lines, so the new line has to come first after the
    // reopen although it was added last.
    positionen->Set_POS(0);
    positionen->Set_BCD_MENGE(TBcd::Parse(QStringLiteral("2.5")));
    positionen->Post();
    ASSERT_TRUE(positionen->FindLfdnr(13));
    positionen->Edit();
    positionen->Set_POS(5);
    positionen->Set_BEZEICHNUNG(QStringLiteral("Mutter M8"));
    positionen->Post();
    // Opened again, so that the order checked is the one the query delivers and not the order of
    // the edits in memory.
    positionen->Open();
    QStringList lines;
    for (positionen->First(); !positionen->Eof(); positionen->Next())
        lines << QString::number(positionen->Get_POS()) + u':' + positionen->Get_BEZEICHNUNG();
    EXPECT_EQ(lines, (QStringList{QStringLiteral("0:"), QStringLiteral("1:"), QStringLiteral("2:"),
                                  QStringLiteral("5:Mutter M8")}));
    EXPECT_EQ(Column(QStringLiteral("select ART || POSITIONBUCHEN || cast(MENGE as varchar(20)) from ATRPOS where "
                                    "AUFTRAGLFDNR=1 and POS=0")),
              QStringList{QStringLiteral("PosJ2.500000")});

    // CopyFilter takes only a plain position search.
    TZNObjHandle<TAtrpos> joined = TAtrpos::GetObjHandle();
    // Being a position search too is not enough: the joined object is refused as a source for the
    // plain one.
    EXPECT_THROW(positionen->CopyFilter(*joined), EFilterSourceError);
}

// Loading a document reads its lines field by field from the fetched row
// (TTableRow); each value must be what the accessor gives, also for NULLs,
// umlauts, a yes/no column in lower case, a line being edited and one
// written back, and a column the object lacks.
TEST_F(Positions, ARowReadFieldByFieldReadsAsTheAccessors)
{
    // This second line of document 2 has NULL in a number, a key and a text column, and a
    // lower-case j, the cases in which direct reading and the accessors could drift apart.
    AddPosition(22, 2, 2, "Pos", QStringLiteral("SKONTIERBAR, MENGE, ARTIKELLFDNR, EAN"),
                QStringLiteral("'j', null, null, null"));
    TZNObjHandle<TQAtrpos> positionen = TQAtrpos::GetObjHandle();
    positionen->Set_FltAuftragLfdnr(2);
    positionen->Open();
    ASSERT_TRUE(positionen->FindLfdnr(21));
    positionen->Edit();
    positionen->Set_BEZEICHNUNG(QStringLiteral("Größe Ü ß"));
    // A negative value with six decimals, and below the largest 32-bit integer: a loss of sign,
    // scale or range on the way would show.
    positionen->Set_BCD_MENGE(TBcd::Parse(QStringLiteral("-12.345678")));
    positionen->Set_POS(2147483647);
    positionen->Post();
    // Reopened so that the values are fetched from the database and do not come from the edit just
    // posted.
    positionen->Open();

    const TZNDBObject &p = *positionen;
    // The fields are looked up once and then used on several rows and in several states of the
    // record, since a TTableField names a column and holds no value.
    const TTableField bezeichnung = FindTableField(p, "BEZEICHNUNG"), menge = FindTableField(p, "MENGE"),
                      pos = FindTableField(p, "POS"), artikel = FindTableField(p, "ARTIKELLFDNR"),
                      ean = FindTableField(p, "EAN"), skontierbar = FindTableField(p, "SKONTIERBAR"),
                      buchen = FindTableField(p, "POSITIONBUCHEN");
    // Builds a new row on the record the object stands on at the time of the call, so the same
    // comparison serves for each state below.
    const auto expectAsAccessors = [&] {
        const TTableRow row(p);
        EXPECT_EQ(row.Text(bezeichnung), positionen->Get_BEZEICHNUNG());
        EXPECT_EQ(row.Bcd(menge), positionen->Get_BCD_MENGE());
        EXPECT_EQ(row.Integer(pos), positionen->Get_POS());
        EXPECT_EQ(row.Integer(artikel), positionen->Get_ARTIKELLFDNR());
        EXPECT_EQ(row.Text(ean), positionen->Get_EAN());
        EXPECT_EQ(row.JN(skontierbar), positionen->Get_SKONTIERBAR());
        EXPECT_EQ(row.JN(buchen), positionen->Get_POSITIONBUCHEN());
    };
    ASSERT_TRUE(positionen->FindLfdnr(21));
    // Makes sure that there is a fetched record to read from; otherwise the comparison would not
    // test the direct path.
    ASSERT_NE(p.WorkDataset().CurrentRecord(), nullptr); // read from the fetched row
    {
        SCOPED_TRACE("fetched");
        expectAsAccessors();
        const TTableRow row(p);
        // Fixed values are checked as well, because agreement with the accessors alone would also
        // hold if both were wrong in the same way.
        EXPECT_EQ(row.Text(bezeichnung), QStringLiteral("Größe Ü ß"));
        EXPECT_EQ(row.Bcd(menge), TBcd::Parse(QStringLiteral("-12.345678")));
        EXPECT_EQ(row.Integer(pos), 2147483647);
    }
    ASSERT_TRUE(positionen->FindLfdnr(22));
    {
        SCOPED_TRACE("NULLs and a lower-case j");
        expectAsAccessors();
        const TTableRow row(p);
        EXPECT_TRUE(row.Bcd(menge).IsZero());
        EXPECT_EQ(row.Integer(artikel), 0);
        EXPECT_TRUE(row.Text(ean).isEmpty());
        // Only the capital J means yes. The stored j reads as false, and the accessor agrees.
        EXPECT_FALSE(row.JN(skontierbar));
    }
    // No Post follows yet, so the row has to deliver the values of the running edit and not those
    // last fetched.
    positionen->Edit();
    positionen->Set_BEZEICHNUNG(QStringLiteral("Mutter Ä"));
    positionen->Set_BCD_MENGE(TBcd(3));
    positionen->Set_SKONTIERBAR(true);
    {
        SCOPED_TRACE("being edited");
        expectAsAccessors();
        const TTableRow row(p);
        EXPECT_EQ(row.Text(bezeichnung), QStringLiteral("Mutter Ä"));
        EXPECT_EQ(row.Bcd(menge), TBcd(3));
        EXPECT_TRUE(row.JN(skontierbar));
    }
    positionen->Post();
    {
        SCOPED_TRACE("written back");
        expectAsAccessors();
        // Read right after Post without a reopen: the record in memory must already carry the new
        // text.
        EXPECT_EQ(TTableRow(p).Text(bezeichnung), QStringLiteral("Mutter Ä"));
    }
    const TTableField fehlt = FindTableField(p, "GIBTESNICHT");
    // Looking up an unknown column does not fail by itself; the error comes when a value is read
    // through it.
    EXPECT_THROW(TTableRow(p).Text(fehlt), EDatabaseError);
}

// A document's lines are read in their order from an index that starts with
// the document: walking the index over every position of the company, or
// sorting, would make each open slower as the company grows.
TEST_F(Positions, ADocumentsLinesReadTheirOrderFromAnIndexOfTheDocument)
{
    TZNObjHandle<TQAtrpos> positionen = TQAtrpos::GetObjHandle();
    positionen->Set_FltAuftragLfdnr(1);
    positionen->Open();
    EXPECT_EQ(positionen->Get_LFDNR(), 11);
    // The plan is available from the native query object alone, hence the cast; the assertion ends
    // the test if another kind of query is in use.
    auto *native = dynamic_cast<TZNDBIBOQuery *>(&positionen->ZNDBQuery());
    ASSERT_TRUE(native);
    const QString plan = native->Query().Plan();
    // ORDER with the index name means that the rows come out of the index already sorted; a SORT
    // in the plan would mean an extra step over the rows found.
    EXPECT_TRUE(plan.contains(QStringLiteral("ORDER ATRPOS_BELEG_POS_IDX"))) << plan.toStdString();
    EXPECT_FALSE(plan.contains(QStringLiteral("SORT"))) << plan.toStdString();
}

TEST_F(OrphanPositions, ArticlesPerCustomerView)
{
    // Leaves position 41 without a document, which works because this fixture has dropped the
    // foreign key.
    Exec(QStringLiteral("delete from AUFTRAG where LFDNR=4"));
    TZNObjHandle<TKunde> kunde = TKunde::GetObjHandle();
    ASSERT_TRUE(kunde->OpenLfdnr(50));
    TZNObjHandle<TKunArt> artikel = TKunArt::GetObjHandle();
    artikel->Set_LinkAdressen(kunde.get());
    EXPECT_EQ(Selected(*artikel), (QList<int>{11, 12, 13, 21}));
    // The joined object lists the position of the vanished document, with empty document columns.
    TZNObjHandle<TAtrpos> positionen = TAtrpos::GetObjHandle();
    EXPECT_EQ(Selected(*positionen).size(), 6);
    ASSERT_TRUE(positionen->FindLfdnr(41));
    EXPECT_TRUE(positionen->Get_clcAUFTRAGART().isEmpty());
    EXPECT_TRUE(positionen->Get_ATRAUFTRAGNR().isEmpty());

    artikel->Set_FltAN(true);
    artikel->Set_FltAB(true);
    EXPECT_EQ(Selected(*artikel), (QList<int>{11, 12, 13}));
    EXPECT_TRUE(artikel->QuerySlave().Where.contains(QStringLiteral("(ATR.AUFTRAGART=1 or ATR.AUFTRAGART=2)")));
    artikel->Set_FltPos(true);
    artikel->Set_FltJahr(2024);
    EXPECT_EQ(Selected(*artikel), QList<int>{11}); // the positions' own JAHR
    ASSERT_TRUE(artikel->FindLfdnr(11));
    EXPECT_EQ(artikel->Get_clcAUFTRAGART(), QStringLiteral("AN"));

    // The print takes the kinds over; its own side, dates and item values stay as they were.
    positionen->Set_FltAuftrag(true);
    positionen->Set_FltDatumBis(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
    positionen->Set_FltGebucht(2);
    // Gives the documents one defined posting state, so that the FltGebucht search set above has
    // rows to find.
    Exec(QStringLiteral("update AUFTRAG set GEBUCHT='N'"));
    positionen->CopyKunArtFilter(*artikel);
    positionen->Set_LinkAdressen(kunde.get());
    EXPECT_EQ(Selected(*positionen), (QList<int>{11, 12}));
    EXPECT_TRUE(positionen->FltArten().AN && positionen->FltArten().AB && !positionen->FltArten().RG);
    EXPECT_TRUE(positionen->QuerySlave().Where.contains(QStringLiteral("ATR.GEBUCHT")));
    EXPECT_FALSE(positionen->QuerySlave().Where.contains(QStringLiteral("ATR.DATUM")));
}

TEST_F(Positions, DocumentFromTheTemplateReadsBackWithItsLines)
{
    AddAuftrag(90, "A", 1, QStringLiteral("0"), QStringLiteral("KUNDENLFDNR, NAME, ZAHLWEISE"),
               QStringLiteral("50, 'Vorlage', 'bar'"));
    TZNObjHandle<TAuftrag> auftrag = TAuftrag::GetObjHandle();
    auftrag->AutoTransaction = true;
    auftrag->OpenEmpty();
    auftrag->Insert();
    // The number is right-aligned by hand to the 12 characters of AUFTRAGNR, the form in which the
    // column stores it.
    auftrag->Set_AUFTRAGNR(ToRight(QStringLiteral("100"), 12));
    // Set before the copy and different from the template's kind 1; the code RG in the lines read
    // back shows that 4 was kept.
    auftrag->Set_AUFTRAGART(4);
    ASSERT_EQ(auftrag->CopyNumberZero(), 90);
    auftrag->Post();
    const int lfdnr = auftrag->Get_LFDNR();

    TZNObjHandle<TQAtrpos> schreiben = TQAtrpos::GetObjHandle();
    schreiben->Set_LinkAtrBst(auftrag.get());
    schreiben->Open();
    for (int pos = 1; pos <= 3; ++pos) {
        schreiben->Insert();
        // The link set above only selects lines, so the document's key is written into each new
        // one by hand.
        schreiben->Set_AUFTRAGLFDNR(lfdnr);
        schreiben->Set_POS(pos);
        schreiben->Set_BEZEICHNUNG(QStringLiteral("Zeile %1").arg(pos));
        // Decimal arithmetic keeps the prices exact: 0.1 times 3 is 0.3, where a binary double
        // would give a value slightly beside it.
        schreiben->Set_BCD_EPREIS(TBcd::Parse(QStringLiteral("0.1")) * TBcd(pos));
        schreiben->Post();
    }

    // A second object reads the lines from the database, joined with the document. Name and kind
    // code come from the document's row, the text and price from the position.
    TZNObjHandle<TAtrpos> lesen = TAtrpos::GetObjHandle();
    lesen->Set_LinkAtrBst(auftrag.get());
    lesen->Open();
    QStringList lines;
    for (lesen->First(); !lesen->Eof(); lesen->Next())
        lines << lesen->Get_BEZEICHNUNG() + u'|' + lesen->Get_BCD_EPREIS().ToString(2) + u'|' + lesen->Get_ATRNAME()
                     + u'|' + lesen->Get_clcAUFTRAGART();
    // Vorlage was never set by this test on the new document; it passed from the template to the
    // document and from there into each joined line.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Zeile 1|0.10|Vorlage|RG"), QStringLiteral("Zeile 2|0.20|Vorlage|RG"),
                                  QStringLiteral("Zeile 3|0.30|Vorlage|RG")}));
}
