// The address objects: defaults of a new address per kind, numbering by a
// generator with its retries and failures, the duplicate tests, the template
// copy with its groups, the filters (full text with contact persons, the
// finding condition, groups, template, staff link), the refusal to delete an
// address with bookings, and a column the database lacks.

#include "addresstestdb.h"

#include "base/assertion.h"
#include "base/dberror.h"
#include "base/exceptions.h"
#include "base/stringlist.h"
#include "base/zdstr.h"
#include "db/sqlgenerator.h"
#include "db/zniboquery.h"
#include "db/znprovideribo.h"
#include "model/btobj_addresses.h"
#include "schema/boundstatement.h"

namespace {

// Drives the address classes through open, insert, edit, post and delete on the test database, and
// checks each outcome either on the object or by a separate select. Rows are mostly prepared with
// plain SQL under fixed record numbers; the letter in ART (K, L or M) separates customers,
// suppliers and staff, and numbers count as taken only within one letter. A field set on an object
// stays pending until a post, so the selects come after it. Handles return their object to the
// pool at the end of the scope, while an object from GetObj has to be dropped by hand.
class Adressen : public AddressTest {
protected:
    // The kind's number generator, its next number set.
    std::unique_ptr<TSQLGenerator> Generator(const char *name, int next)
    {
        // The order matters: the generator is prepared and CanChange switched on before SetID
        // moves the counter. The value given is the next one handed out, so after SetID(1042) the
        // first number drawn is 1042. The object works on the provider of Data and must not
        // outlive it.
        auto generator = std::make_unique<TSQLGenerator>(&Data->Provider(), QLatin1String(name));
        generator->PrepareGenerator();
        generator->CanChange = true;
        generator->SetID(next);
        return generator;
    }
    // Reads the stored column instead of the object's row and keeps leading blanks, so a test sees
    // both whether the number was written and how it was padded.
    QString Nr(int lfdnr) { return Value(QStringLiteral("select NR from ADRESSEN where LFDNR = %1").arg(lfdnr)).toString(); }
};

} // namespace

TEST_F(Adressen, ANewAddressTakesItsKindAndTheDefaults)
{
    TZNObjHandle<TKunde> kunde = TKunde::GetObjHandle();
    kunde->OpenEmpty();
    kunde->Insert();
    EXPECT_EQ(kunde->Get_ART(), QStringLiteral("K"));
    // The record number stands in as the number until a generator supplies one, so a new row does
    // not start with a blank number.
    EXPECT_EQ(kunde->Get_NR(), QString::number(kunde->Get_LFDNR()));
    EXPECT_EQ(kunde->Get_STEUERINKL(), QStringLiteral("N"));
    EXPECT_EQ(kunde->Get_PREISGRUPPE(), QStringLiteral("1"));
    EXPECT_EQ(kunde->Get_PROVISIONSBASIS(), QStringLiteral("U"));
    EXPECT_EQ(kunde->Get_ABRECHNUNGSART(), QStringLiteral("R"));
    EXPECT_TRUE(kunde->Get_STEUERAUSWEISEN());
    for (const char *flag : {"BANKEINZUG", "MAHNSPERRE", "AUFTRAGSSPERRE", "SERIENBRIEFSPERRE", "SERIENEMAILSPERRE"})
        EXPECT_EQ(kunde->FieldByName(QLatin1String(flag)).AsString(), QStringLiteral("N")) << flag;
    // Dropping the row keeps the table empty and gives the object back to its pool without a
    // pending insert.
    kunde->Cancel();

    // The kind has to come from the class itself, since the loop sees only the common base type.
    // TAdressen stands for no particular kind and leaves ART empty.
    for (auto [object, art] : {std::pair<TZNDBObject *, const char *>{TLieferant::GetObj(), "L"},
                               {TMitarbeiter::GetObj(), "M"}, {TAdressen::GetObj(), ""}}) {
        object->OpenEmpty();
        object->Insert();
        EXPECT_EQ(object->FieldByName(QStringLiteral("ART")).AsString(), QLatin1String(art));
        object->Cancel();
        // GetObj hands out a bare pointer, so every pass returns its own object.
        DropPoolObject(object);
    }
}

// The list's order (the number in the database's own collation) is read
// from an index: a first page takes its rows without sorting the table.
TEST_F(Adressen, TheListsFirstPageReadsItsOrderFromAnIndex)
{
    // The numbers run against the record order: record 1 gets number 3, record 3 gets number 1.
    // Reading the rows in the order of insertion would therefore put 3 first and fail the check on
    // the first row.
    for (int i = 1; i <= 3; ++i)
        AddAdresse(i, QStringLiteral("K"), QString::number(4 - i));
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    // Two of three rows make the query a page instead of a full read.
    adressen->Set_FltMaxRows(2);
    adressen->Open();
    EXPECT_EQ(adressen->Get_NR(), QStringLiteral("1"));
    // Only the native query can tell its plan. The cast is asserted because the next line
    // dereferences the result.
    auto *native = dynamic_cast<TZNDBIBOQuery *>(&adressen->ZNDBQuery());
    ASSERT_TRUE(native);
    const QString plan = native->Query().Plan();
    // The K in the plan is the alias of the table in the generated select, not the kind of
    // address. Renaming the alias or the index breaks this check even if the speed stays the same.
    EXPECT_TRUE(plan.contains(QStringLiteral("K ORDER ADRESSEN_NR_ISO_IDX"))) << plan.toStdString();
    EXPECT_FALSE(plan.contains(QStringLiteral("SORT"))) << plan.toStdString();
}

TEST_F(Adressen, PostKeepsMatchCodeAndPlaceLine)
{
    TZNObjHandle<TKunde> kunde = TKunde::GetObjHandle();
    kunde->OpenEmpty();
    kunde->Insert();
    // Blanks, slash and hyphen are there to be removed: "0 30 / 12-34" has to end as 0301234 in
    // the first telephone slot of the match code, with the other slots empty.
    kunde->Set_TELEFON1(QStringLiteral("0 30 / 12-34"));
    kunde->Set_LAND(QStringLiteral("D"));
    kunde->Set_PLZ(QStringLiteral("12345"));
    kunde->Set_ORT(QStringLiteral("Bonn"));
    EXPECT_EQ(kunde->Get_clcLPLZORT(), QStringLiteral("D-12345 Bonn")); // while the row is new
    // Changing the town after the line was read once shows that the calculated line follows its
    // fields and is not kept from the first read.
    kunde->Set_ORT(QStringLiteral("Berlin"));
    kunde->Set_NAME(QStringLiteral("Muster"));
    // Has to be set before Post, which is the step that writes the contact date. The select casts
    // the column to a date because only the day is compared.
    kunde->UpdateLetzterKontakt = true;
    kunde->Post();
    EXPECT_EQ(kunde->Get_clcLPLZORT(), QStringLiteral("D-12345 Berlin")); // the posted row in the cache
    const int lfdnr = kunde->Get_LFDNR();
    EXPECT_EQ(Value(QStringLiteral("select TELEFONMATCHCODE from ADRESSEN where LFDNR = %1").arg(lfdnr)).toString(),
              QStringLiteral(";0301234;;;;"));
    EXPECT_EQ(Value(QStringLiteral("select cast(LETZTERKONTAKT as date) from ADRESSEN where LFDNR = %1").arg(lfdnr))
                  .toDate(),
              QDate::currentDate());
    // Opening the record again checks the calculated fields on a row that comes from the database.
    // Without a first name, the name stands alone with no separator.
    ASSERT_TRUE(kunde->OpenLfdnr(lfdnr));
    EXPECT_EQ(kunde->Get_clcLPLZORT(), QStringLiteral("D-12345 Berlin"));
    EXPECT_EQ(kunde->Get_clcVORNAMENAME(), QStringLiteral("Muster"));
}

TEST_F(Adressen, GenerateNrRightAlignsAndTakesTheNextFreeNumber)
{
    // The stored numbers are padded to eight characters, the form GenerateNr writes. The number is
    // text, so an unpadded "1043" would be a different value from the padded one.
    AddAdresse(900, QStringLiteral("K"), QStringLiteral("    1043"));
    AddAdresse(901, QStringLiteral("L"), QStringLiteral("    1042")); // another kind does not count
    const auto generator = Generator("GEN_KUNNR", 1042);
    TZNObjHandle<TKunde> kunde = TKunde::GetObjHandle();
    kunde->OpenEmpty();
    kunde->Insert();
    kunde->GenerateNr(*generator);
    // The select finds the number although the test has not called Post, so GenerateNr has stored
    // the row itself. The following Insert can therefore start a new row at once.
    EXPECT_EQ(Nr(kunde->Get_LFDNR()), QStringLiteral("    1042"));

    kunde->Insert();
    kunde->GenerateNr(*generator); // 1043 is taken: 1044, without a message
    EXPECT_EQ(Nr(kunde->Get_LFDNR()), QStringLiteral("    1044"));

    // A generator that fails leaves the row in edit with what was typed.
    kunde->Insert();
    kunde->Set_NAME(QStringLiteral("Offen"));
    // A generator built without provider and name cannot deliver a number, which forces the
    // failure before anything is stored.
    TSQLGenerator broken;
    EXPECT_ANY_THROW(kunde->GenerateNr(broken));
    EXPECT_EQ(kunde->State(), TDataSetState::dsInsert);
    EXPECT_EQ(kunde->Get_NAME(), QStringLiteral("Offen"));
    // The row is still in insert after the failure and has to be dropped explicitly.
    kunde->Cancel();
}

TEST_F(Adressen, RightAlignmentPadsDigitsOnly)
{
    // The text is trimmed first and then filled up from the left: " 12 " becomes "12" with six
    // blanks before it. A text with any other character is left unpadded, one longer than the
    // width is returned whole instead of cut, and blanks alone become empty.
    EXPECT_EQ(TCustomAdressen::RightAligned(QStringLiteral(" 12 "), 8), QStringLiteral("      12"));
    EXPECT_EQ(TCustomAdressen::RightAligned(QStringLiteral("A-12"), 8), QStringLiteral("A-12"));
    EXPECT_EQ(TCustomAdressen::RightAligned(QStringLiteral("123456789"), 8), QStringLiteral("123456789"));
    EXPECT_EQ(TCustomAdressen::RightAligned(QStringLiteral("  "), 8), QString());
}

TEST_F(Adressen, TestDoubleNrBindsTheNumberOfTheSameKind)
{
    // Record numbers far beyond those the generator hands out: the new row is another.
    AddAdresse(9010, QStringLiteral("K"), QStringLiteral("      12"));
    AddAdresse(9011, QStringLiteral("L"), QStringLiteral("      13"));
    AddAdresse(9012, QStringLiteral("K"), QStringLiteral("a'b"));
    TZNObjHandle<TKunde> kunde = TKunde::GetObjHandle();
    kunde->OpenEmpty();
    kunde->Insert();
    // The number is normalised before the comparison, so "12" and " 12" both meet the stored eight
    // characters. 13 belongs to a supplier and is free for a customer, and an empty number is no
    // duplicate. The quoted texts would make the condition true for every row if they were pasted
    // into the SQL; bound as values they match nothing, while the stored a'b is still found.
    for (const auto &[nr, doppelt] : {std::pair{"12", true}, {" 12", true}, {"13", false}, {"", false},
                                      {"'or''='", false}, {"x' or '1'='1", false}, {"a'b", true}}) {
        SCOPED_TRACE(nr);
        kunde->Set_NR(QLatin1String(nr));
        EXPECT_EQ(kunde->TestDoubleNr(), doppelt);
    }
    // The unsaved row is given up before the same object is opened on a stored record.
    kunde->Cancel();
    ASSERT_TRUE(kunde->OpenLfdnr(9010));
    EXPECT_FALSE(kunde->TestDoubleNr()); // the row itself

    // A test that cannot ask the database raises instead of answering "no duplicate".
    Data->Provider().Close();
    EXPECT_ANY_THROW(kunde->TestDoubleNr());
}

TEST_F(Adressen, TestDoubleNrKtoLooksAtOtherAddressesOfTheKind)
{
    // Customers 20 and 21 share account 10000, which is a duplicate. Account 70000 is shared by
    // supplier 22 and customer 23, which is not.
    Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NRKTO) values (20, 'K', '20', '10000');"
                        "insert into ADRESSEN (LFDNR, ART, NR, NRKTO) values (21, 'K', '21', '10000');"
                        "insert into ADRESSEN (LFDNR, ART, NR, NRKTO) values (22, 'L', '22', '70000');"
                        "insert into ADRESSEN (LFDNR, ART, NR, NRKTO) values (23, 'K', '23', '70000')"));
    // This class is tied to no kind, so the kind to compare with has to come from the opened row.
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    ASSERT_TRUE(adressen->OpenLfdnr(20));
    EXPECT_TRUE(adressen->TestDoubleNrKto());
    ASSERT_TRUE(adressen->OpenLfdnr(22));
    EXPECT_FALSE(adressen->TestDoubleNrKto());
}

TEST_F(Adressen, InsertWithNrCopiesTheTemplateAndItsGroups)
{
    AddGruppe(1, QStringLiteral("GH"));
    AddGruppe(2, QStringLiteral("P"));
    // Number 0, right-aligned like any other, marks the customer used as template. The creator XYZ
    // differs from the ADM expected later, so a copied creation stamp would show.
    Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, STRASSE, ORT, PREISGRUPPE, ANGELEGTVON) values "
                        "(30, 'K', '       0', 'Vorlagenweg 1', 'Musterstadt', '3', 'XYZ')"));
    // The old assignment date proves that the copy takes over the date of the template's
    // assignment and does not stamp the current time.
    Exec(QStringLiteral("insert into GRZUORD (LFDNR, KUNDENLFDNR, GRUPPELFDNR, ZUORDNUNGSDATUM) values "
                        "(40, 30, 1, '2020-02-03 04:05:06')"));
    Assign(41, 30, 2);
    const auto generator = Generator("GEN_KUNNR", 500);

    TZNObjHandle<TKunde> kunde = TKunde::GetObjHandle();
    kunde->OpenEmpty();
    kunde->InsertWithNr(*generator, true, true);
    // The row comes back in edit, not in insert: it is already stored under its number, and the
    // Post below only adds the name.
    EXPECT_EQ(kunde->State(), TDataSetState::dsEdit);
    kunde->Set_NAME(QStringLiteral("Neukunde Dornfeld"));
    kunde->Post();
    const int lfdnr = kunde->Get_LFDNR();
    // Guards against the template itself being opened and changed instead of a new record.
    EXPECT_NE(lfdnr, 30);
    EXPECT_EQ(kunde->Get_NR(), QStringLiteral("     500"));
    EXPECT_EQ(kunde->Get_ART(), QStringLiteral("K"));
    EXPECT_EQ(kunde->Get_STRASSE(), QStringLiteral("Vorlagenweg 1"));
    EXPECT_EQ(kunde->Get_PREISGRUPPE(), QStringLiteral("3"));
    EXPECT_EQ(kunde->Get_ANGELEGTVON(), QStringLiteral("ADM")); // the creation stamp stays the new row's
    EXPECT_EQ(GruppenOf(lfdnr), (QStringList{QStringLiteral("GH"), QStringLiteral("P")}));
    EXPECT_EQ(DateTimeOf(Value(
                  QStringLiteral("select ZUORDNUNGSDATUM from GRZUORD where KUNDENLFDNR = %1 and GRUPPELFDNR = 1")
                      .arg(lfdnr))),
              QDateTime(QDate(2020, 2, 3), QTime(4, 5, 6)));

    // The new customer is found by full text and by the finding condition.
    TZNObjHandle<TKunde> suche = TKunde::GetObjHandle();
    suche->Set_Filterart(2);
    // The lower-case part of the name is enough, so the full text search ignores case and matches
    // within the text. The template lacks the name and cannot be the row found.
    suche->Set_FltVolltext(QStringLiteral("dornfeld"));
    suche->Open();
    ASSERT_TRUE(suche->ExistsDS());
    EXPECT_EQ(suche->Get_LFDNR(), lfdnr);
    TAdressenSuche werte;
    werte.Name = QStringLiteral("neukunde dornfeld");
    werte.Strasse = QStringLiteral("Vorlagenweg 1, Hinterhaus");
    // Limits the comparison to ten characters: both streets start with "Vorlagenwe", so the
    // addition "Hinterhaus" does no harm. The name has no length set and is compared whole,
    // ignoring case.
    werte.StrasseLaenge = 10;
    TZNObjHandle<TKunde> finden = TKunde::GetObjHandle();
    finden->Set_FltAdressenSuche(finden->GetAdressenFilter(werte));
    finden->Open();
    ASSERT_TRUE(finden->ExistsDS());
    EXPECT_EQ(finden->Get_LFDNR(), lfdnr);
    // Exactly one row may match. The template has the same street and is kept out by the name.
    finden->Next();
    EXPECT_TRUE(finden->Eof());

    // A supplier has no template: nothing is copied.
    TZNObjHandle<TLieferant> lieferant = TLieferant::GetObjHandle();
    lieferant->OpenEmpty();
    // The generator is a temporary that lives to the end of this statement; that is enough because
    // the number is drawn inside the call.
    lieferant->InsertWithNr(*Generator("GEN_LFRNR", 70), true, true);
    lieferant->Post();
    EXPECT_TRUE(lieferant->Get_STRASSE().isEmpty());
    EXPECT_TRUE(GruppenOf(lieferant->Get_LFDNR()).isEmpty());
}

TEST_F(Adressen, TheFindingConditionBindsItsValues)
{
    // Both rows share the postcode and the first five letters of the name; only record 50 has an
    // e-mail. Each criterion below can thus be seen to widen or narrow the result.
    Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, PLZ, EMAIL) values (50, 'K', '50', 'Meier', "
                        "'12345', 'a@b.de');"
                        "insert into ADRESSEN (LFDNR, ART, NR, NAME, PLZ) values (51, 'K', '51', 'Meierhof', '12345')"));
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    // Without any value there is no condition at all, instead of one that compares with empty
    // texts.
    EXPECT_TRUE(adressen->GetAdressenFilter({}).IsEmpty());
    // Replaces the condition on the same object and opens it again, so no call sees the rows of
    // the one before. The numbers arrive in the order of the list, which the expected lists rely
    // on.
    auto found = [&](const TAdressenSuche &werte) {
        adressen->Set_FltAdressenSuche(adressen->GetAdressenFilter(werte));
        adressen->Open();
        QStringList nrs;
        for (adressen->First(); !adressen->Eof(); adressen->Next())
            nrs << Trim(adressen->Get_NR());
        return nrs;
    };
    TAdressenSuche werte;
    werte.Name = QStringLiteral("MEIER");
    EXPECT_EQ(found(werte), QStringList{QStringLiteral("50")});
    werte.NameLaenge = 5; // the first five characters of the column
    EXPECT_EQ(found(werte), (QStringList{QStringLiteral("50"), QStringLiteral("51")}));
    // The criteria are joined with "and": 51 still matches by name but has no e-mail and drops
    // out.
    werte.EMail = QStringLiteral("A@B.DE");
    EXPECT_EQ(found(werte), QStringList{QStringLiteral("50")});
    TAdressenSuche boese;
    // Pasted into the SQL this text would be true for every row; as a bound value it is just a
    // name nobody has. The postcode below tries the same with a closing bracket.
    boese.Name = QStringLiteral("x' or '1'='1");
    EXPECT_TRUE(found(boese).isEmpty());
    boese.PLZ = QStringLiteral("12345') or ('1'='1");
    EXPECT_TRUE(found(boese).isEmpty());
}

TEST_F(Adressen, FullTextAlsoSearchesTheContactPersons)
{
    AddAdresse(60, QStringLiteral("K"), QStringLiteral("60"), QStringLiteral("Firma Eins"));
    AddAdresse(61, QStringLiteral("K"), QStringLiteral("61"), QStringLiteral("Firma Zwei"));
    // The term occurs only in the name of a contact person of address 61, in neither company name.
    Exec(QStringLiteral("insert into ANSPRECH (LFDNR, ADRESSENLFDNR, NAME) values (62, 61, 'Knusper')"));
    TZNObjHandle<TKunde> kunde = TKunde::GetObjHandle();
    kunde->Set_Filterart(2);
    kunde->Set_FltVolltext(QStringLiteral("knusper"));
    kunde->Open();
    EXPECT_FALSE(kunde->ExistsDS());
    // The first term stays set although it finds nothing by itself. As the row now appears, the
    // two searches are alternatives and do not both have to match.
    kunde->Set_FltVolltextAP(QStringLiteral("knusper"));
    kunde->Open();
    ASSERT_TRUE(kunde->ExistsDS());
    EXPECT_EQ(kunde->Get_LFDNR(), 61);

    // The term is saved with the other filters and read back.
    TStringList lines;
    kunde->WriteToFilterList(lines);
    // The first object is still in use, so the pool supplies a different one and the term can only
    // come from the lines.
    TZNObjHandle<TKunde> other = TKunde::GetObjHandle();
    ASSERT_TRUE(other->ReadFromFilterList(lines));
    EXPECT_EQ(other->Get_FltVolltextAP(), QStringLiteral("knusper"));
}

TEST_F(Adressen, GroupTemplateAndStaffFilters)
{
    AddGruppe(1, QStringLiteral("GH"));
    // One staff member, a template linked to that member, and a customer with bank and group:
    // every filter below can pick exactly one of the two customers.
    Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR) values (70, 'M', '70');"
                        "insert into ADRESSEN (LFDNR, ART, NR, VERTRETERLFDNR) values (71, 'K', '       0', 70);"
                        "insert into ADRESSEN (LFDNR, ART, NR, BANK) values (72, 'K', '72', 'Bank')"));
    Assign(80, 72, 1);
    // Takes the common base type so that any address object can be passed. Opening inside the
    // function makes the filters set just before take effect.
    auto nrs = [](TZNDBObject &object) {
        object.Open();
        QList<int> lfdnrs;
        for (object.First(); !object.Eof(); object.Next())
            lfdnrs << object.Get_LFDNR();
        return lfdnrs;
    };
    TZNObjHandle<TKunde> kunde = TKunde::GetObjHandle();
    // The staff row 70 is missing because TKunde shows customers only; the template comes first
    // since its number 0 sorts before 72.
    EXPECT_EQ(nrs(*kunde), (QList<int>{71, 72}));
    kunde->Set_FltGruppeLfdnr(1);
    EXPECT_EQ(nrs(*kunde), QList<int>{72});
    // Zero switches the group filter off. Left at 1 it would exclude the template, which belongs
    // to no group.
    kunde->Set_FltGruppeLfdnr(0);
    kunde->Set_FltNumberZero(true);
    kunde->Set_FltNr(QStringLiteral("0")); // the number item and the template share no parameter
    EXPECT_EQ(nrs(*kunde), QList<int>{71});
    // Clears the earlier filters; number 0 combined with a bank would leave no row.
    kunde->InitFilter();
    kunde->Set_FltHasBank(true);
    EXPECT_EQ(nrs(*kunde), QList<int>{72});

    TZNObjHandle<TMitarbeiter> mitarbeiter = TMitarbeiter::GetObjHandle();
    ASSERT_TRUE(mitarbeiter->OpenLfdnr(70));
    // The bank filter has to go first, because address 71 has no bank.
    kunde->InitFilter();
    // The link takes the bare pointer and the handle stays the owner. The staff object is already
    // open on record 70, the same one the filter names.
    kunde->Set_LinkMitarbeiter(mitarbeiter.get());
    kunde->Set_FltVertreterLfdnr(70);
    EXPECT_EQ(nrs(*kunde), QList<int>{71});
}

TEST_F(Adressen, AnAddressWithBookingsIsNotDeleted)
{
    AddAdresse(90, QStringLiteral("K"), QStringLiteral("90"));
    AddAdresse(91, QStringLiteral("K"), QStringLiteral("91"));
    AddAdresse(92, QStringLiteral("K"), QStringLiteral("92"));
    // One address with an open item and one with a turnover, so each of the two tables has to
    // block the deletion by itself; 92 has neither.
    Exec(QStringLiteral("insert into OFFPOS (LFDNR, KUNDENLFDNR) values (93, 90);"
                        "insert into UMSATZ (LFDNR, KUNDENLFDNR) values (94, 91)"));
    TZNObjHandle<TKunde> kunde = TKunde::GetObjHandle();
    for (int lfdnr : {90, 91}) {
        ASSERT_TRUE(kunde->OpenLfdnr(lfdnr));
        // Written as try and catch because the message is checked too. The failure line is reached
        // only if Delete returns normally.
        try {
            kunde->Delete();
            ADD_FAILURE() << "deleted " << lfdnr;
        } catch (const EAdresseHatBuchungen &e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("offene Posten oder Zahlungen"))) << e.what();
        }
    }
    ASSERT_TRUE(kunde->OpenLfdnr(92));
    kunde->Delete();
    // Two of the three remain: 90 and 91 were refused, 92 is gone. The next line checks that the
    // refused attempts left both bookings in place.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from ADRESSEN where LFDNR in (90, 91, 92)")).toInt(), 2);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from OFFPOS")).toInt() + Value(QStringLiteral("select count(*) from UMSATZ")).toInt(), 2);
}

TEST_F(Adressen, EachKindComesBackFromItsPoolWithItsKind)
{
    TAdressen *adresse = TAdressen::GetObj();
    // Kept only to compare addresses; the object belongs to the pool after the drop and must not
    // be used through this pointer.
    const TZNDBObject *idleAdresse = adresse;
    DropPool(adresse);
    TKunde *kunde = TKunde::GetObj();
    EXPECT_NE(static_cast<const TZNDBObject *>(kunde), idleAdresse);
    // A foreign kind is left behind on purpose. The next user of the same object has to find the
    // filter back at K.
    kunde->Set_FltArt(QStringLiteral("L"));
    const TZNDBObject *first = kunde;
    DropPool(kunde);
    TKunde *again = TKunde::GetObj();
    // Makes sure that the idle object really was reused; with a fresh one the check of the filter
    // would prove nothing.
    EXPECT_EQ(static_cast<const TZNDBObject *>(again), first);
    EXPECT_EQ(again->Get_FltArt(), QStringLiteral("K"));
    DropPool(again);
}

TEST(AdressenColumns, AColumnTheDatabaseLacksIsLeftOut)
{
    // Uses its own database because the column has to be gone before the table classes are set up
    // on it.
    TTableClassDatabase data([](TSchemaTestDatabase &db) { db.Exec(QStringLiteral("alter table ADRESSEN drop XING")); });
    TZNObjHandle<TKunde> kunde = TKunde::GetObjHandle();
    EXPECT_EQ(kunde->FindField(QStringLiteral("XING")), nullptr);
    // A select naming the dropped column would be refused by the database, so the column must be
    // missing from the generated text and not merely from the fields.
    EXPECT_FALSE(kunde->QuerySlave().GenerateSelectCommand().contains(QStringLiteral("XING")));
    kunde->OpenEmpty();
    kunde->Insert();
    kunde->Set_NAME(QStringLiteral("Ohne Xing"));
    kunde->Post();
    ASSERT_TRUE(kunde->OpenLfdnr(kunde->Get_LFDNR()));
    EXPECT_EQ(kunde->Get_NAME(), QStringLiteral("Ohne Xing"));
    // Looking for the field gives a null pointer, but the getter raises: access by name never
    // passes off a missing column as an empty value.
    EXPECT_THROW(kunde->Get_XING(), EDatabaseError);
}
