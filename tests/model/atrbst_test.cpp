// The document objects: the side each kind class selects, the defaults of a
// new document, the period columns derived from DATUM at every post, the
// kind code, the customer's discount of a discount group, removing the
// address, and the errors of a post that the caller must see (a number taken
// on the side, a document without side), with the row kept in edit.

#include "documentfixture.h"

#include "base/zndb.h"
#include "model/btobj.h"

#include <QDate>

namespace {

// It adds nothing to the base fixture and only gives these tests a suite name of their own.
class Documents : public TDocumentFixture {};

QDateTime AtrBstDay(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(0, 0));
}

// The numbers an object lists, trimmed.
QStringList AtrBstNumbers(TCustomAtrBst &documents)
{
    QStringList numbers;
    // The object is opened anew on each call, so a filter changed since the last call takes
    // effect. Afterwards the object stands behind its last row.
    documents.Open();
    for (documents.First(); !documents.Eof(); documents.Next())
        numbers << documents.Get_AUFTRAGNR().trimmed();
    return numbers;
}

} // namespace

TEST_F(Documents, EachKindClassSelectsItsSide)
{
    // The number 10 is used on both sides, so a class that ignored the side would list it twice.
    AddAuftrag(1, "A", 4, QStringLiteral("10"));
    AddAuftrag(2, "B", 2, QStringLiteral("10"));
    AddAuftrag(3, "A", 1, QStringLiteral("2"));

    TZNObjHandle<TAuftrag> auftrag = TAuftrag::GetObjHandle();
    TZNObjHandle<TBestellung> bestellung = TBestellung::GetObjHandle();
    TZNObjHandle<TAtrBst> beide = TAtrBst::GetObjHandle();
    // The number 2 has to come before 10, which a plain comparison of the trimmed texts would turn
    // round.
    EXPECT_EQ(AtrBstNumbers(*auftrag), (QStringList{QStringLiteral("2"), QStringLiteral("10")})); // by AUFTRAGNR
    EXPECT_EQ(AtrBstNumbers(*bestellung), QStringList{QStringLiteral("10")});
    EXPECT_EQ(AtrBstNumbers(*beide).size(), 3);
    EXPECT_EQ(auftrag->Get_FltArt(), QStringLiteral("A"));
    EXPECT_TRUE(beide->Get_FltArt().isEmpty());

    // Cleared, the side filter selects both sides, and a new row has no side.
    auftrag->Set_FltArt(QString());
    EXPECT_EQ(AtrBstNumbers(*auftrag).size(), 3);
    auftrag->Insert();
    EXPECT_TRUE(auftrag->Get_ART().isEmpty());
    auftrag->Cancel();

    // Back from the pool, the sales object is on its side again.
    TAuftrag *first = auftrag.get();
    auftrag.reset();
    auftrag = TAuftrag::GetObjHandle();
    EXPECT_EQ(auftrag.get(), first);
    EXPECT_EQ(auftrag->Get_FltArt(), QStringLiteral("A"));
}

TEST_F(Documents, NewDocumentDefaults)
{
    TZNObjHandle<TBestellung> bestellung = TBestellung::GetObjHandle();
    bestellung->OpenEmpty();
    bestellung->Insert();
    // Only the number is set before the post; every other value checked below has to come from the
    // object itself.
    bestellung->Set_AUFTRAGNR(Nr(QStringLiteral("1")));
    bestellung->Post();
    const int lfdnr = bestellung->Get_LFDNR();
    const QDate today = QDate::currentDate();

    const QString row = QStringLiteral(" from AUFTRAG where LFDNR=%1").arg(lfdnr);
    // The text starts with side B and kind 1, followed by the date and the period columns. The
    // quarter is reckoned as (month - 1) / 3 + 1 in whole numbers, so March gives 1 and April
    // gives 2.
    EXPECT_EQ(Column(QStringLiteral("select ART || AUFTRAGART || cast(DATUM as date) || '|' || JAHR || '|' || MONAT || "
                                    "'|' || WOCHE || '|' || QUARTAL")
                     + row),
              QStringList{QStringLiteral("B1%1|%2|%3|%4|%5")
                              .arg(today.toString(Qt::ISODate))
                              .arg(today.year())
                              .arg(today.month())
                              .arg(today.weekNumber())
                              .arg((today.month() - 1) / 3 + 1)});
    // One letter for each of the sixteen columns in the order of the query: the 1 in fourth place
    // is PREISGRUPPE, the U in eleventh PROVISIONSBASIS. In SQL a null makes the whole joined text
    // null, so a single column left empty fails the check.
    EXPECT_EQ(Column(QStringLiteral("select ERLEDIGT || GEBUCHT || STEUERINKL || PREISGRUPPE || ATRTYP1 || ATRTYP2 || "
                                    "ATRTYP3 || ATRTYP4 || ATRTYP5 || ATRTYP6 || PROVISIONSBASIS || SAMMELRECHNUNG || "
                                    "OPANGELEGT || ALSBEZAHLTGEBUCHT || PROVISIONFEST || PROVISIONBEZAHLT")
                     + row),
              QStringList{QStringLiteral("NNN1NNNNNNUNNNNN")});
    // The eleven amounts are the number 0; the others stay empty.
    EXPECT_EQ(Count(QStringLiteral("select count(*)") + row
                    + QStringLiteral(" and STEUER1=0 and STEUER2=0 and ERTRAG=0 and ENDBETRAG=0 and ENDBETRAG0NETTO=0 "
                                     "and ENDBETRAG1NETTO=0 and ENDBETRAG2NETTO=0 and ENDBETRAG3NETTO=0 and "
                                     "ENDBETRAGSKONTIERBAR=0 and ENDBETRAG1NETTOSKONTIERBAR=0 and "
                                     "ENDBETRAG2NETTOSKONTIERBAR=0 and STEUER3 is null and RABATT is null and "
                                     "RESERVIERT is null and KUNDENLFDNR is null")),
              1);
}

TEST_F(Documents, PeriodFollowsTheDateAtEveryPost)
{
    TZNObjHandle<TAuftrag> auftrag = TAuftrag::GetObjHandle();
    auftrag->OpenEmpty();
    auftrag->Insert();
    auftrag->Set_AUFTRAGNR(Nr(QStringLiteral("1")));
    auftrag->Post();
    const int lfdnr = auftrag->Get_LFDNR();

    // JAHR is the calendar year while WOCHE is the ISO week, so the two do not always belong
    // together: 1 January 2005 is stored as 2005 with week 53. They must not be read as one
    // year-and-week pair.
    struct TCase {
        QDateTime Datum;
        const char *Expected; // JAHR|MONAT|WOCHE|QUARTAL
    } cases[] = {
        {AtrBstDay(2005, 1, 1), "2005|1|53|1"},    // the Saturday belongs to the last week of 2004
        {AtrBstDay(2008, 12, 29), "2008|12|1|4"},  // the Monday starts the first week of 2009
        {AtrBstDay(2024, 7, 1), "2024|7|27|3"},
        {QDateTime(), "1899|12|52|4"},       // no date: day 0 of the old day numbers
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Expected);
        // The same stored row is edited each time, so every post has to replace the period that
        // the case before it left behind.
        ASSERT_TRUE(auftrag->OpenLfdnr(lfdnr));
        auftrag->Edit();
        auftrag->Set_DATUM(c.Datum);
        auftrag->Post();
        EXPECT_EQ(Column(QStringLiteral("select JAHR || '|' || MONAT || '|' || WOCHE || '|' || QUARTAL from AUFTRAG "
                                        "where LFDNR=%1")
                             .arg(lfdnr)),
                  QStringList{QString::fromLatin1(c.Expected)});
    }
}

TEST_F(Documents, KindCodeAndKindTests)
{
    // An empty code and "-" are different results: sales kinds 7 and 8 exist without a code, while
    // 0 and 10, and 6 on the purchase side, give "-". The order matters, since a row's LFDNR is
    // its place in this list.
    const struct {
        const char *Art;
        int Kind;
        const char *Code;
    } cases[] = {{"A", 1, "AN"}, {"A", 4, "RG"}, {"A", 7, ""},   {"A", 8, ""},   {"A", 9, "SR"},
                 {"A", 0, "-"},  {"A", 10, "-"}, {"B", 3, "WE"}, {"B", 5, "SO"}, {"B", 6, "-"}};
    // The counter serves as LFDNR and as document number, so no number repeats on a side. It is
    // set back to 1 before the second loop, which walks the same rows.
    int lfdnr = 1;
    for (const auto &c : cases) {
        AddAuftrag(lfdnr, c.Art, c.Kind, QString::number(lfdnr));
        ++lfdnr;
    }
    TZNObjHandle<TAtrBst> documents = TAtrBst::GetObjHandle();
    lfdnr = 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(lfdnr);
        ASSERT_TRUE(documents->OpenLfdnr(lfdnr++));
        EXPECT_EQ(documents->Get_clcART(), QString::fromLatin1(c.Code));
    }

    // Kind numbers mean the same test on both sides.
    ASSERT_TRUE(documents->OpenLfdnr(9));                  // purchase 5
    EXPECT_TRUE(documents->isBestellung());
    EXPECT_FALSE(documents->isAuftrag());
    AddAuftrag(20, "B", 2, QStringLiteral("20"));
    ASSERT_TRUE(documents->OpenLfdnr(20));
    // Kind 2 answers to the purchase name and the sales name alike, although this is a purchase
    // document. A caller who needs the side has to ask isAuftrag or isBestellung as well.
    EXPECT_TRUE(documents->isBE() && documents->isAB());
    EXPECT_FALSE(documents->isLS() || documents->isWE() || documents->isAN());
}

TEST_F(Documents, CustomerDiscountOfADiscountGroup)
{
    // Only groups 3 and 10 get a discount. Group 2 stays empty on the address, to show that an
    // unset discount reads as 0.
    AddAdresse(50, "K", QStringLiteral("1000"), QStringLiteral("RABATTGR3, RABATTGR10"), QStringLiteral("12.5, 3"));
    AddAuftrag(1, "A", 2, QStringLiteral("1"), QStringLiteral("KUNDENLFDNR"), QStringLiteral("50"));
    TZNObjHandle<TAuftrag> auftrag = TAuftrag::GetObjHandle();
    ASSERT_TRUE(auftrag->OpenLfdnr(1));
    // Blanks around the group are ignored. An empty text, a letter and the numbers 0, 11 and -3
    // name no group and give 0 without an error. The list type is spelled out because the inner
    // braces have no type of their own.
    for (const auto &[gruppe, expected] : std::initializer_list<std::pair<const char *, const char *>>{
             {" 3 ", "12.5"}, {"10", "3"}, {"2", "0"}, {"0", "0"}, {"", "0"}, {"11", "0"}, {"A", "0"}, {"-3", "0"}}) {
        SCOPED_TRACE(gruppe);
        EXPECT_EQ(auftrag->BCD_GetKunRabattfromRabattgr(QString::fromLatin1(gruppe)),
                  TBcd::Parse(QString::fromLatin1(expected)));
    }
}

TEST_F(Documents, RemoveKundeEmptiesOnlyTheAddress)
{
    AddAdresse(50, "K", QStringLiteral("1000"));
    // This second address is what LFDNRZWEITADRESSE points to, a reference that RemoveKunde has to
    // leave alone.
    AddAdresse(51, "K", QStringLiteral("1001"));
    AddAuftrag(1, "A", 1, QStringLiteral("1"),
               QStringLiteral("KUNDENLFDNR, KUNDENNR, ANREDE, TITEL, VORNAME, NAME, NAME2, NAME3, LAND, PLZ, ORT, "
                              "STRASSE, LFDNRZWEITADRESSE, ZAHLWEISE"),
               QStringLiteral("50, '1000', 'Herr', 'Dr.', 'Hans', 'Meier', 'GmbH', 'Abt.', 'D', '12345', 'Ort', "
                              "'Weg 1', 51, 'bar'"));
    TZNObjHandle<TAuftrag> auftrag = TAuftrag::GetObjHandle();
    ASSERT_TRUE(auftrag->OpenLfdnr(1));
    auftrag->Edit();
    auftrag->RemoveKunde();
    auftrag->Post();
    // Each address column goes through coalesce, since one null would empty the whole text; -1
    // stands for a KUNDENLFDNR that is null. The last two columns go without it, as 51 and 'bar'
    // must still be there.
    EXPECT_EQ(Column(QStringLiteral("select coalesce(KUNDENLFDNR, -1) || '|' || coalesce(KUNDENNR, '') || "
                                    "coalesce(ANREDE, '') || coalesce(TITEL, '') || coalesce(VORNAME, '') || "
                                    "coalesce(NAME, '') || coalesce(NAME2, '') || coalesce(NAME3, '') || "
                                    "coalesce(LAND, '') || coalesce(PLZ, '') || coalesce(ORT, '') || "
                                    "coalesce(STRASSE, '') || '|' || LFDNRZWEITADRESSE || ZAHLWEISE from AUFTRAG")),
              QStringList{QStringLiteral("-1||51bar")});
}

TEST_F(Documents, RefusedPostsKeepTheRowInEdit)
{
    AddAuftrag(1, "A", 1, QStringLiteral("7"));

    // A number taken on the side.
    TZNObjHandle<TAuftrag> auftrag = TAuftrag::GetObjHandle();
    auftrag->OpenEmpty();
    auftrag->Insert();
    auftrag->Set_AUFTRAGNR(Nr(QStringLiteral("7")));
    // The exception is caught by hand because its message and its class are both checked. It must
    // also count for IsUniqueException, so callers that test for a duplicate in that general way
    // recognise it.
    try {
        auftrag->Post();
        FAIL() << "a second document 7 was stored";
    } catch (const EAuftragNrVergeben &e) {
        EXPECT_TRUE(IsUniqueException(e));
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Die Belegnummer 7 ist bei den Aufträgen bereits vergeben.")))
            << e.Message().toStdString();
    }
    // The refused row is still in insert state with its values, so a new number and a second Post
    // are enough to store it.
    EXPECT_EQ(auftrag->State(), TDataSetState::dsInsert);
    auftrag->Set_AUFTRAGNR(Nr(QStringLiteral("8")));
    auftrag->Post();
    EXPECT_EQ(auftrag->State(), TDataSetState::dsBrowse);

    // The other side has numbers of its own.
    TZNObjHandle<TBestellung> bestellung = TBestellung::GetObjHandle();
    bestellung->OpenEmpty();
    bestellung->Insert();
    // Number 7 is taken on the sales side only, so a purchase document may use it: numbers are
    // unique within a side, not across the table.
    bestellung->Set_AUFTRAGNR(Nr(QStringLiteral("7")));
    EXPECT_NO_THROW(bestellung->Post());

    // A document without side.
    TZNObjHandle<TAtrBst> ohneSeite = TAtrBst::GetObjHandle();
    ohneSeite->OpenEmpty();
    ohneSeite->Insert();
    ohneSeite->Set_AUFTRAGNR(Nr(QStringLiteral("9")));
    // TAtrBst selects no side, so its new row has none to take over and Post refuses it. Once ART
    // is set, the same row goes through.
    EXPECT_THROW(ohneSeite->Post(), EAtrBstError);
    EXPECT_EQ(ohneSeite->State(), TDataSetState::dsInsert);
    ohneSeite->Set_ART(QStringLiteral("A"));
    ohneSeite->Post();
    // The four rows are the first 7, the sales document stored as 8, the purchase 7 and the 9. The
    // two refused posts have left nothing behind.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from AUFTRAG")), 4);
}
