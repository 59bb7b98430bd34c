// What hangs off an address: contact persons, contacts, further addresses,
// group assignments (with the joined address written back column by column),
// and the mail product's calendar and links.

#include "addresstestdb.h"

#include "base/bcd.h"
#include "model/btobj_addresses.h"

namespace {

// Every test starts from a new database holding two addresses and three users, and the LFDNR
// values it expects refer to these rows and to the ones it inserts itself. Rows come in either
// through the objects, to check what they store, or through plain SQL, to check what filters,
// masters and joined columns make of them.
class Bezuege : public AddressTest {
protected:
    void SetUp() override
    {
        // The base comes first: it creates the database that Exec writes to and sets the user to
        // "ADM".
        AddressTest::SetUp();
        // Written out because AddAdresse stores no country, postcode or town; later tests expect
        // these as "D-12345 Y".
        Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, LAND, PLZ, ORT) values "
                            "(1, 'K', '1', 'Kunde Eins', 'D', '12345', 'Y')"));
        AddAdresse(2, QStringLiteral("K"), QStringLiteral("2"), QStringLiteral("Kunde Zwei"));
        // The owners of calendar rows are users of the company.
        int lfdnr = 900;
        for (const char *kuerzel : {"ADM", "AB", "XY"})
            Exec(QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, NAME) values (%1, '%2', 'Benutzer')")
                     .arg(lfdnr++)
                     .arg(QLatin1String(kuerzel)));
    }
    // Opens the object with the filters and master set at that moment and collects LFDNR in the
    // order delivered, so comparisons check the order too. The walk ends at Eof: with several rows
    // a test calls First before reading fields, with a single row it reads them directly.
    template <class T>
    QList<int> Lfdnrs(T &object)
    {
        object.Open();
        QList<int> result;
        for (object.First(); !object.Eof(); object.Next())
            result << object.Get_LFDNR();
        return result;
    }
};

} // namespace

TEST_F(Bezuege, ContactPersonsOfTheMasterAddress)
{
    TZNObjHandle<TAnsprech> ansprech = TAnsprech::GetObjHandle();
    ansprech->OpenEmpty();
    ansprech->Insert();
    EXPECT_EQ(ansprech->Get_SERIENBRIEFSPERRE(), false);
    EXPECT_EQ(ansprech->FieldByName(QStringLiteral("MARK")).AsString(), QStringLiteral("N"));
    EXPECT_TRUE(ansprech->Get_ART().isEmpty());
    ansprech->Set_ADRESSENLFDNR(1);
    ansprech->Set_TELEFON1(QStringLiteral("12/34-5"));
    ansprech->Set_FAX(QStringLiteral("(6) 78"));
    ansprech->Set_NAME(QStringLiteral("B"));
    ansprech->Post();
    // Only the digits are kept: "12/34-5" becomes 12345 and "(6) 78" becomes 678, with two empty
    // places between them. The query needs no condition because this is still the only contact
    // person.
    EXPECT_EQ(Value(QStringLiteral("select TELEFONMATCHCODE from ANSPRECH")).toString(), QStringLiteral(";12345;;;678;"));
    EXPECT_EQ(ansprech->Get_clcVORNAMENAME(), QStringLiteral("B"));

    Exec(QStringLiteral("insert into ANSPRECH (LFDNR, ADRESSENLFDNR, NAME) values (50, 2, 'Andere')"));
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    // From here the current row of the address object restricts the contact persons. Row 50
    // belongs to address 2, the one posted above to address 1, so the lists show which master is
    // in force.
    ansprech->Set_LinkAdressen(adressen.get());
    adressen->OpenEmpty();
    EXPECT_TRUE(Lfdnrs(*ansprech).isEmpty()); // a master without a row: none
    ASSERT_TRUE(adressen->OpenLfdnr(2));
    EXPECT_EQ(Lfdnrs(*ansprech), QList<int>{50});
    // The item of the same column may be cleared while the master still restricts.
    ansprech->Set_FltAdressenLfdnr(1);
    // Filter and master apply together: no row belongs to address 1 and address 2 at once. Setting
    // the filter to 0 lifts it and leaves the master's restriction.
    EXPECT_TRUE(Lfdnrs(*ansprech).isEmpty());
    ansprech->Set_FltAdressenLfdnr(0);
    EXPECT_EQ(Lfdnrs(*ansprech), QList<int>{50});
    // The address handle is declared later and so is released first; the link is taken off while
    // its object is still held.
    ansprech->Set_LinkAdressen(nullptr);
}

TEST_F(Bezuege, ContactsFilterByDurationAndShowTheUsersMark)
{
    // Contact 10 has duration 0, a blank name and ADM's mark; 11 has duration 15, is done and
    // carries XY's mark; 12 names neither duration nor status.
    Exec(QStringLiteral("insert into KONTAKTE (LFDNR, ADRESSENLFDNR, DAUER, NAME, ERLEDIGT) values (10, 1, 0, '  ', 'N');"
                        "insert into KONTAKTE (LFDNR, ADRESSENLFDNR, DAUER, ERLEDIGT) values (11, 1, 15, 'J');"
                        "insert into KONTAKTE (LFDNR, ADRESSENLFDNR) values (12, 2);"
                        "insert into MARK (LFDNR, BENUTZERKUERZEL, MARK, MKONTAKTELFDNR) values (20, 'ADM', 'J', 10);"
                        "insert into MARK (LFDNR, BENUTZERKUERZEL, MARK, MKONTAKTELFDNR) values (21, 'XY', 'J', 11)"));
    TZNObjHandle<TKontakte> kontakte = TKontakte::GetObjHandle();
    EXPECT_EQ(Lfdnrs(*kontakte), (QList<int>{10, 11, 12}));
    kontakte->Set_FltDauerVon(0); // a real bound: no duration (NULL) is out
    EXPECT_EQ(Lfdnrs(*kontakte), (QList<int>{10, 11}));
    kontakte->Set_FltDauerBis(TBcd(10));
    EXPECT_EQ(Lfdnrs(*kontakte), QList<int>{10});
    // -1 switches a bound off, whereas 0 is a bound. As limits, -1 to -1 would also exclude
    // contact 10 with its duration 0.
    kontakte->Set_FltDauerVon(-1);
    kontakte->Set_FltDauerBis(-1);
    kontakte->Set_FltErledigt(2);
    EXPECT_EQ(Lfdnrs(*kontakte), QList<int>{10});
    kontakte->InitFilter();

    ASSERT_TRUE(kontakte->OpenLfdnr(10));
    EXPECT_TRUE(kontakte->Get_MARKMARK());
    EXPECT_EQ(kontakte->Get_clcNAME(), QStringLiteral("Kunde Eins")); // blank name: the address's
    ASSERT_TRUE(kontakte->OpenLfdnr(11));
    EXPECT_FALSE(kontakte->Get_MARKMARK()); // another user's mark
    PrgData().BenutzerKuerzel = QStringLiteral("XY");
    // The row is opened again after the change of user, before its mark is read. TearDown puts the
    // previous user back.
    ASSERT_TRUE(kontakte->OpenLfdnr(11));
    EXPECT_TRUE(kontakte->Get_MARKMARK());

    kontakte->OpenEmpty();
    kontakte->Insert();
    EXPECT_EQ(kontakte->Get_MITARBEITER(), QStringLiteral("XY"));
    EXPECT_EQ(kontakte->Get_PRIORITAET(), 2);
    EXPECT_FALSE(kontakte->Get_ERLEDIGT());
    kontakte->Set_ADRESSENLFDNR(0);
    kontakte->Set_AUFTRAGLFDNR(0);
    kontakte->Post();
    // Proves that 0 in the two reference columns is stored as NULL. Contacts 10 to 12 all have an
    // address, so only the posted row can be counted.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from KONTAKTE where ADRESSENLFDNR is null and AUFTRAGLFDNR is "
                                   "null and ERLEDIGT = 'N'"))
                  .toInt(),
              1);
}

TEST_F(Bezuege, FurtherAddressesOfAnAddress)
{
    Exec(QStringLiteral("insert into KUNLIEF (LFDNR, KUNDENLFDNR, LFDNRZWEITADRESSE) values (30, 2, 1)"));
    TZNObjHandle<TKunlief> kunlief = TKunlief::GetObjHandle();
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    ASSERT_TRUE(adressen->OpenLfdnr(2));
    kunlief->Set_LinkAdressen(adressen.get());
    ASSERT_EQ(Lfdnrs(*kunlief), QList<int>{30});
    // Name and town come from the further address 1, not from the master address 2.
    EXPECT_EQ(kunlief->Get_clcLPLZORT(), QStringLiteral("D-12345 Y"));
    EXPECT_EQ(kunlief->Get_ADRNAME(), QStringLiteral("Kunde Eins"));
    kunlief->Insert();
    // Nobody set this column: the new row takes it from the linked master.
    EXPECT_EQ(kunlief->Get_KUNDENLFDNR(), 2);
    kunlief->Cancel();
    kunlief->Set_LinkAdressen(nullptr);

    // Address 1 is only the further address in row 30, and the delete bypasses the objects, so the
    // database itself must remove the assignment.
    Exec(QStringLiteral("delete from ADRESSEN where LFDNR = 1"));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from KUNLIEF")).toInt(), 0);
}

TEST_F(Bezuege, AssignmentsAndTheJoinedAddressWrittenBackColumnByColumn)
{
    AddGruppe(5, QStringLiteral("GH"));
    TZNObjHandle<TQGrZuord> zuordnung = TQGrZuord::GetObjHandle();
    zuordnung->Set_FltKundenLfdnr(1);
    zuordnung->DisableFetchDynamic();
    zuordnung->Open();
    EXPECT_FALSE(zuordnung->FindGruppe(5));
    zuordnung->Insert();
    EXPECT_TRUE(zuordnung->Get_ZUORDNUNGSDATUM().isValid());
    EXPECT_EQ(zuordnung->Get_ANGELEGTVON(), QStringLiteral("ADM"));
    zuordnung->Set_KUNDENLFDNR(1);
    zuordnung->Set_GRUPPELFDNR(5);
    zuordnung->Post();
    // Found without opening again, so the search sees rows posted since Open.
    EXPECT_TRUE(zuordnung->FindGruppe(5));
    zuordnung->Insert();
    zuordnung->Set_KUNDENLFDNR(1);
    zuordnung->Set_GRUPPELFDNR(5);
    EXPECT_ANY_THROW(zuordnung->Post()); // one assignment per address and group
    zuordnung->Cancel();

    TZNObjHandle<TGrZuordAdr> mitglieder = TGrZuordAdr::GetObjHandle();
    mitglieder->Set_FltGruppeLfdnr(5);
    mitglieder->Open();
    ASSERT_TRUE(mitglieder->ExistsDS());
    EXPECT_EQ(mitglieder->Get_ADRNAME(), QStringLiteral("Kunde Eins"));
    // Another user changes the town meanwhile; this change of the name keeps it.
    Exec(QStringLiteral("update ADRESSEN set ORT = 'Anderswo' where LFDNR = 1"));
    // The row was loaded with town "Y" before the update above. If Post wrote back every joined
    // address column, "Y" would overwrite "Anderswo".
    mitglieder->Edit();
    mitglieder->Set_ADRNAME(QStringLiteral("Kunde Eins GmbH"));
    mitglieder->Post();
    EXPECT_EQ(Value(QStringLiteral("select NAME || '/' || ORT from ADRESSEN where LFDNR = 1")).toString(),
              QStringLiteral("Kunde Eins GmbH/Anderswo"));
}

TEST_F(Bezuege, CalendarRowsKeepTheirTextFlagsAndStamps)
{
    TZNObjHandle<TEventDetails> events = TEventDetails::GetObjHandle();
    events->OpenEmpty();
    events->Insert();
    EXPECT_EQ(events->Get_CREATEDBY(), QStringLiteral("ADM"));
    EXPECT_EQ(events->Get_OWNEDBY(), QStringLiteral("ADM"));
    EXPECT_EQ(events->Get_CREATEDON(), events->Get_CHANGEDON());
    EXPECT_TRUE(events->Get_EVENTID().isEmpty());
    events->Set_EVENTID(QStringLiteral("ev-1"));
    events->Set_PRIVATE(QStringLiteral("T"));
    events->Set_ALLDAY(QStringLiteral("F"));
    events->Set_EVENTKIND(1);
    events->Post();
    // In SQL a NULL on either side makes the whole concatenation NULL, so "TF" shows that both
    // flags were stored.
    EXPECT_EQ(Value(QStringLiteral("select PRIVATE || ALLDAY from EVENTDETAILS")).toString(), QStringLiteral("TF"));

    Exec(QStringLiteral("insert into EVENTDETAILS (LFDNR, EVENTID, OWNEDBY, PRIVATE, EVENTKIND, STATUS) values "
                        "(101, 'ev-2', 'XY', 'F', 0, 'e');"
                        "insert into EVENTDETAILS (LFDNR, EVENTID, OWNEDBY, PRIVATE, EVENTKIND) values "
                        "(102, 'ev-3', 'XY', 'T', 1);"
                        "insert into EVENTDETAILS (LFDNR, EVENTID, OWNEDBY, EVENTKIND) values (103, 'ev-4', 'XY', 1)"));
    // Read before the lists below move the object to other rows.
    const int own = events->Get_LFDNR();
    events->Set_FltOwnedByOrPublic(QStringLiteral("ADM"));
    // The own event is private but owned by ADM, and 101 is public. 102 is another user's private
    // event, and 103, inserted without a PRIVATE value, does not count as public.
    EXPECT_EQ(Lfdnrs(*events), (QList<int>{own, 101}));
    events->InitFilter();
    // The filter value is one above the stored kind: 2 finds kind 1, and 1 finds kind 0.
    events->Set_FltEventkind(2);
    EXPECT_EQ(Lfdnrs(*events), (QList<int>{own, 102, 103}));
    events->Set_FltEventkind(1);
    EXPECT_EQ(Lfdnrs(*events), QList<int>{101});
    events->InitFilter();
    events->Set_FltNotDone(true); // a NULL status is hidden as well
    // 101 is out because its status "e" means done; the other three were given no status.
    EXPECT_TRUE(Lfdnrs(*events).isEmpty());
}

TEST_F(Bezuege, TaskLinksShowWhatTheUserMaySeeWithTheStatusInWords)
{
    // Links 301 to 304 tie one task each to address 1 under kind 10. Link 305 has the same target
    // number under kind 50, so the number alone does not identify a target.
    Exec(QStringLiteral(
        "insert into EVENTDETAILS (LFDNR, EVENTID, OWNEDBY, PRIVATE, STATUS, STARTDATETIME) values "
        "(201, 'a', 'AB', 'T', 'IB', '2024-01-03 10:00:00');"
        "insert into EVENTDETAILS (LFDNR, EVENTID, OWNEDBY, PRIVATE, STATUS, STARTDATETIME) values "
        "(202, 'b', 'XY', 'F', 'x', '2024-01-01 10:00:00');"
        "insert into EVENTDETAILS (LFDNR, EVENTID, OWNEDBY, PRIVATE, STARTDATETIME) values "
        "(203, 'c', 'XY', 'T', '2024-01-02 10:00:00');"
        "insert into EVENTDETAILS (LFDNR, EVENTID, OWNEDBY, STARTDATETIME) values (204, 'd', 'XY', "
        "'2024-01-04 10:00:00');"
        "insert into AUFGABENZUORD (LFDNR, AUFGABENLFDNR, ZIELLFDNR, ZIELTYP, MASTER) values (301, 201, 1, 10, 1);"
        "insert into AUFGABENZUORD (LFDNR, AUFGABENLFDNR, ZIELLFDNR, ZIELTYP, MASTER) values (302, 202, 1, 10, 1);"
        "insert into AUFGABENZUORD (LFDNR, AUFGABENLFDNR, ZIELLFDNR, ZIELTYP, MASTER) values (303, 203, 1, 10, 1);"
        "insert into AUFGABENZUORD (LFDNR, AUFGABENLFDNR, ZIELLFDNR, ZIELTYP, MASTER) values (304, 204, 1, 10, 1);"
        "insert into AUFGABENZUORD (LFDNR, AUFGABENLFDNR, ZIELLFDNR, ZIELTYP, MASTER) values (305, 201, 1, 50, 1);"
        "insert into TERMINEZUORD (LFDNR, TERMINELFDNR, ZIELLFDNR, ZIELTYP, MASTER) values (306, 202, 2, 10, 1)"));
    EXPECT_TRUE(TAufgabenZuord::ExistsTable());
    TZNObjHandle<TAufgabenZuord> aufgaben = TAufgabenZuord::GetObjHandle();
    aufgaben->Set_FltOwnedByOrPublic(QStringLiteral("AB"));
    aufgaben->Set_FltZielLfdnr(1);
    aufgaben->Set_FltZielTyp(10);
    // AB sees the own private task 201 and the public 202; 203 is private to XY and 204 has no
    // PRIVATE value. Task 202 starts on 1 January and 201 on 3 January, hence 302 before 301.
    EXPECT_EQ(Lfdnrs(*aufgaben), (QList<int>{302, 301})); // by start
    aufgaben->First();
    EXPECT_EQ(aufgaben->Get_clcEDSTATUS(), QStringLiteral("-"));
    aufgaben->Next();
    EXPECT_EQ(aufgaben->Get_clcEDSTATUS(), QStringLiteral("in Bearbeitung"));

    // The master address supplies the record and kind 10; a kind set by filter replaces the kind.
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    ASSERT_TRUE(adressen->OpenLfdnr(1));
    aufgaben->InitFilter();
    aufgaben->Set_LinkAdressen(adressen.get());
    // InitFilter also dropped the owner filter, so the links to tasks 203 and 204 are back.
    EXPECT_EQ(Lfdnrs(*aufgaben).size(), 4);
    aufgaben->Set_FltZielTyp(50);
    EXPECT_EQ(Lfdnrs(*aufgaben), QList<int>{305});
    aufgaben.reset();
    TZNObjHandle<TAufgabenZuord> again = TAufgabenZuord::GetObjHandle();
    // All five links appear, so the kind filter 50 has not survived the return of the handle
    // either.
    EXPECT_EQ(Lfdnrs(*again).size(), 5); // no master after the pool

    TZNObjHandle<TTerminezuord> termine = TTerminezuord::GetObjHandle();
    termine->Set_FltZielLfdnr(2);
    EXPECT_EQ(Lfdnrs(*termine), QList<int>{306});
}

TEST(StatusWords, EachCodeItsWords)
{
    // The first entry names std::pair so that the list's element type can be deduced; the others
    // may then be bare braces. An unknown code and an empty one both give "-".
    for (const auto &[code, words] : {std::pair{"e", "erledigt"}, {"ib", "in Bearbeitung"}, {"IB", "in Bearbeitung"},
                                      {"nb", "nicht begonnen"}, {"z", "zurückgestellt"}, {"x", "-"}, {"", "-"}})
        EXPECT_EQ(EventStatusText(QLatin1String(code)), QString::fromUtf8(words)) << code;
}

TEST_F(Bezuege, AddressLinksShowTheAddress)
{
    Exec(QStringLiteral("insert into ADRESSENZUORD (LFDNR, ADRESSENLFDNR, ZIELLFDNR, ZIELTYP, MASTER) values (401, 1, 77, 30, 1);"
                        "insert into ADRESSENZUORD (LFDNR, ADRESSENLFDNR, ZIELLFDNR, ZIELTYP, MASTER) values (402, 2, 78, 60, 1)"));
    TZNObjHandle<TAdressenZuord> links = TAdressenZuord::GetObjHandle();
    EXPECT_EQ(Lfdnrs(*links).size(), 2);
    links->Set_FltZielTyp(30);
    links->Set_FltZielLfdnr(77);
    ASSERT_EQ(Lfdnrs(*links), QList<int>{401});
    // The columns describe the linked address 1; the target, number 77 of kind 30, plays no part
    // in them.
    EXPECT_EQ(links->Get_clcADRLPLZORT(), QStringLiteral("D-12345 Y"));
    EXPECT_EQ(links->Get_clcADRVORNAMENAME(), QStringLiteral("Kunde Eins"));
}

TEST(MailProductTables, ACompanyWithoutThemSaysSo)
{
    // Builds its own database instead of using the fixture, because the tables are dropped in the
    // callback handed to the constructor.
    TTableClassDatabase data([](TSchemaTestDatabase &db) {
        db.Exec(QStringLiteral("drop table AUFGABENZUORD; drop table TERMINEZUORD"));
    });
    // The answer has to be a plain false: an exception over the absent table would fail the test.
    EXPECT_FALSE(TAufgabenZuord::ExistsTable());
}
