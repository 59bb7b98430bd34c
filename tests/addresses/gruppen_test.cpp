// Address groups: the marking runs, the bulk assignment, the group windows
// and the address window's commands, on the full company database.

#include "kontakttest.h"

#include "addresses/adrgruppenfrm.h"
#include "addresses/adrgruppenzuordnungfrm.h"
#include "addresses/gruppenadrassifrm.h"
#include "addresses/gruppeneditfrm.h"
#include "addresses/gruppenfrm.h"
#include "addresses/kundenfrm.h"
#include "addresses/lieferantenfrm.h"
#include "db/prgdata.h"
#include "db/znfilteritem.h"
#include "forms/zngridmodel.h"
#include "model/adrgruppenzuordnung.h"
#include "model/btobj_addresses.h"
#include "model/gruppenmarkierung.h"
#include "schema/markobj.h"
#include "shell/loggeduser.h"

#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

// Runs the group features against a real database and checks the rows they leave behind. The
// helpers write groups and assignments straight into the tables and read back assignments, the
// group text of an address and the marks of the current user. A test therefore sets up its rows
// first, queues the answers to the expected message boxes, and only then triggers the command,
// since the boxes appear during the call. Afterwards it compares the tables with the expected
// state, so both what a window shows and what it stores are covered.
class Gruppen : public TKontaktTest {
protected:
    // Returns the new key, which the other helpers and the marking runs take as the group.
    int Gruppe(const QString &kurzbez)
    {
        const int lfdnr = Db.NewLfdnr();
        Db.Exec(QStringLiteral("insert into GRUPPEN (LFDNR, KURZBEZ) values (%1, '%2')").arg(lfdnr).arg(kurzbez));
        return lfdnr;
    }
    // Writes only the GRZUORD row and not the text in ADRESSEN.GRUPPE; a test that needs that text
    // beforehand sets it itself. The fixed default date lets a test tell an old assignment from
    // one made during the run.
    void Zuordnen(int adresse, int gruppe, const QString &datum = QStringLiteral("2026-01-02 08:00"))
    {
        Db.Exec(QStringLiteral("insert into GRZUORD (LFDNR, KUNDENLFDNR, GRUPPELFDNR, ZUORDNUNGSDATUM) values (%1, %2, %3, "
                               "'%4')")
                    .arg(Db.NewLfdnr())
                    .arg(adresse)
                    .arg(gruppe)
                    .arg(datum));
    }
    // Sorted by the group's key, not its name; the expected lists rely on A having been created
    // before B.
    QStringList GruppenVon(int adresse)
    {
        return Db.Column(QStringLiteral("select G.KURZBEZ from GRZUORD Z join GRUPPEN G on G.LFDNR=Z.GRUPPELFDNR where "
                                        "Z.KUNDENLFDNR=%1 order by G.LFDNR")
                             .arg(adresse));
    }
    // An empty column and a NULL both come back as an empty text, and padding is cut off, so one
    // comparison serves all cases.
    QString Text(int adresse)
    {
        return Db.Value(QStringLiteral("select coalesce(GRUPPE, '') from ADRESSEN where LFDNR=%1").arg(adresse))
            .toString()
            .trimmed();
    }
    QStringList Markiert()
    {
        // Limited to marks of the current user and to those on addresses, since the join drops
        // marks on groups. NR is sorted as text, which suits the one-digit numbers used here.
        return Db.Column(QStringLiteral("select A.NR from MARK M join ADRESSEN A on A.LFDNR=M.MADRESSENLFDNR where "
                                        "M.BENUTZERKUERZEL='%1' order by A.NR")
                             .arg(PrgData().BenutzerKuerzel));
    }
    std::unique_ptr<TMark> AdressMarks()
    {
        auto marks = std::make_unique<TMark>(&Db.Provider());
        // User and list field are set before Open, so the object starts out on this user's address
        // marks.
        marks->Set_Benutzerkuerzel(PrgData().BenutzerKuerzel);
        marks->Set_ListField(QStringLiteral("MADRESSENLFDNR"));
        marks->Open();
        return marks;
    }
};

// The decision table on one fixture, each rule through both runs: the fast
// join and the filtered page walk mark the same addresses.
TEST_F(Gruppen, FastAndFilteredRunsMarkAlike)
{
    const int a = Gruppe(QStringLiteral("A")), b = Gruppe(QStringLiteral("B")), c = Gruppe(QStringLiteral("C"));
    // Address 1 is in A, 2 in A, B and C, 3 in B and C, and 4 in no group. Numbers and keys
    // differ, so the table below speaks of the numbers.
    const int nurA = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    const int abc = Adresse(QStringLiteral("2"), QStringLiteral("K"));
    const int bc = Adresse(QStringLiteral("3"), QStringLiteral("L"));
    const int keine = Adresse(QStringLiteral("4"), QStringLiteral("K"));
    Zuordnen(nurA, a);
    Zuordnen(abc, a), Zuordnen(abc, b), Zuordnen(abc, c);
    Zuordnen(bc, b), Zuordnen(bc, c);
    // Vorher holds the address numbers marked before the run, Nachher those expected after it. The
    // first five members are passed on to TGruppenMarkierung in this order.
    const struct {
        QSet<qint64> Incl, Excl;
        bool InclAll, ExclAll, Clean;
        QStringList Vorher, Nachher;
        int Anzahl; // marks the run set, old ones set again included
    } faelle[] = {
        // any-of: A or B
        {{a, b}, {}, false, false, false, {}, {"1", "2", "3"}, 3},
        // all-of A and B: the address in A only is not marked, the one in A, B and C is
        {{a, b}, {}, true, false, false, {}, {"2"}, 1},
        // included and excluded: not marked, an old mark removed; the unrelated old mark stays
        {{a}, {c}, false, false, false, {"2", "4"}, {"1", "4"}, 1},
        // no include group marks nothing; old marks stay unless cleaned
        {{}, {}, false, false, false, {"4"}, {"4"}, 0},
        {{}, {}, false, false, true, {"1", "4"}, {}, 0},
        // all-of exclusion needs every exclude group
        {{b}, {b, a}, false, true, false, {}, {"3"}, 1},
    };
    // Maps an address number to its key: "2" leads to index 1 and so to the address in all three
    // groups.
    const int nummern[] = {nurA, abc, bc, keine};
    for (const auto &f : faelle)
        for (const bool gefiltert : {false, true}) {
            SCOPED_TRACE((f.Nachher.join(u',') + (gefiltert ? " gefiltert" : " schnell")).toStdString());
            // Both runs have to start from the same marks, so the result of the previous round is
            // removed first and Vorher is set anew.
            Db.Exec(QStringLiteral("delete from MARK where MADRESSENLFDNR is not null"));
            std::unique_ptr<TMark> marks = AdressMarks();
            for (const QString &nr : f.Vorher)
                marks->SetMark(true, nummern[nr.toInt() - 1]);
            // With A included and C excluded, address 1 is marked, 2 loses its old mark because it
            // is in both, 3 is not in A, and 4 keeps its mark as it is in neither. That gives "1"
            // and "4" but a count of 1.
            TGruppenMarkierung lauf(*marks, {f.Incl, f.Excl, f.InclAll, f.ExclAll, f.Clean});
            int gezaehlt = 0;
            if (gefiltert) {
                TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
                // The filtered way walks an address object; no condition is added, so it covers
                // the same four addresses as the fast run.
                adressen->InitFilter();
                gezaehlt = lauf.StartNormalMark(*adressen);
            } else {
                gezaehlt = lauf.StartFastMark(Db.Provider(), 4);
            }
            EXPECT_EQ(Markiert(), f.Nachher);
            // The count is checked apart from the marks, because old marks that stay do not add to
            // it: the case with only address 4 marked before yields 0.
            EXPECT_EQ(gezaehlt, f.Anzahl);
        }
    // The outer join also returns addresses without a group, and the sorting keeps all groups of
    // one address in consecutive rows, so a reader can decide on each address in a single pass.
    EXPECT_EQ(TGruppenMarkierung::FastSQL,
              QStringLiteral("select ADRESSEN.LFDNR,GRZUORD.GRUPPELFDNR from ADRESSEN left outer join GRZUORD on "
                             "ADRESSEN.LFDNR=GRZUORD.KUNDENLFDNR order by ADRESSEN.LFDNR,GRZUORD.GRUPPELFDNR"));
}

// The wizard itself: opened without an address window it offers only all
// addresses; its own filter (page "Filter") restricts the run; after an
// error the result names the marks set before it.
TEST_F(Gruppen, TheWizardRunsUnderItsFilterAndReportsTheMarksBeforeAnError)
{
    const int a = Gruppe(QStringLiteral("A"));
    for (const QString nr : {"1", "2", "3", "4"}) {
        // Addresses 1 and 3 are in Ulm, 2 and 4 in Bonn; all four are in group A, so only the
        // filter can tell them apart.
        const QString ort = nr == u"1" || nr == u"3" ? QStringLiteral("Ulm") : QStringLiteral("Bonn");
        Zuordnen(Adresse(nr, QStringLiteral("K"), QStringLiteral("ORT='%1'").arg(ort)), a);
    }
    const QString vierte = Db.Value(QStringLiteral("select LFDNR from ADRESSEN where NR='4'")).toString();
    // The trigger lets the database itself refuse the mark on address 4. The filtered run never
    // gets there, because that address is in Bonn.
    Db.Exec(QStringLiteral("create exception E_KEINE_MARKE 'Keine Markierung erlaubt';"
                           "create trigger MARK_TEST for MARK before insert as begin "
                           "if (new.MADRESSENLFDNR = %1) then exception E_KEINE_MARKE; end;")
                .arg(vierte));
    auto *assistent = GetMDIForm<TfrmGruppenAdrAssi>(nullptr, 0, 0);
    ASSERT_TRUE(assistent);
    // There is no address window whose filter could be taken over, so this choice is locked.
    EXPECT_FALSE(assistent->rbtFilterAdressen->isEnabled());
    // Chooses A as the group to include; without it the run would mark nothing.
    assistent->MarkIncl()->SetMark(true, a);
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    TFilterItem &ulm = assistent->GeltenderFilter().Add();
    ulm.TableName = adressen->MainTable();
    ulm.FieldName = QStringLiteral("ORT");
    ulm.SValue = QStringLiteral("Ulm");
    // The condition takes effect only once the filter is switched on, and the second half of the
    // test switches it off again without deleting it.
    assistent->GeltenderFilter().SetActive(true);
    // The page constant serves as the number of steps from the first page to the summary, so
    // adding or moving pages changes how often Weiter is called.
    for (int i = 0; i < TfrmGruppenAdrAssi::tsZusammenfassung; ++i)
        assistent->Weiter();
    assistent->Ausfuehren();
    EXPECT_TRUE(assistent->LetzterLaufGefiltert());
    EXPECT_EQ(Markiert(), (QStringList{"1", "3"}));
    EXPECT_EQ(assistent->lblErgebnis->text(),
              QStringLiteral("Es wurden 2 Adressen markiert.\r\n\r\nSie können die markierten Adressen auflisten, "
                             "indem Sie in der Listenansicht den Filter \"markierte\"  anwählen."));

    // The fast run over all addresses meets the refused mark last.
    Db.Exec(QStringLiteral("delete from MARK where MADRESSENLFDNR is not null"));
    // Without an active filter the same wizard picks the fast run, which LetzterLaufGefiltert
    // confirms below.
    assistent->GeltenderFilter().SetActive(false);
    Answers.Answer(mrOk, QStringLiteral("Keine Markierung erlaubt"));
    // Leaves the result page so that the run can be started a second time.
    assistent->Zurueck();
    assistent->Ausfuehren();
    EXPECT_FALSE(assistent->LetzterLaufGefiltert());
    // Addresses are read in the order of their keys and 4 was created last, so three marks are
    // already set when the error comes. They are kept and not rolled back.
    EXPECT_EQ(Markiert(), (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(assistent->lblErgebnis->text().startsWith(u"Es wurden 3 Adressen markiert."));
    // The error must neither keep the wizard from its result page nor leave the window disabled.
    EXPECT_EQ(assistent->Seite(), TfrmGruppenAdrAssi::tsResult);
    EXPECT_TRUE(assistent->isEnabled());
}

// Add keeps existing rows and their dates, remove takes only the chosen
// groups, set with nothing chosen removes all; the group text follows each.
TEST_F(Gruppen, BulkAssignmentKeepsDatesAndRewritesTheGroupText)
{
    const int a = Gruppe(QStringLiteral("A")), b = Gruppe(QStringLiteral("B"));
    const int x = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    Zuordnen(x, a, QStringLiteral("2025-05-05 10:00"));
    // Gives the address a recognisable last editor, so the check below can show that a group
    // assignment does not count as an edit of the address.
    Db.Exec(QStringLiteral("update ADRESSEN set GEAENDERTAM='2025-01-01 00:00', GEAENDERTVON='ALT' where LFDNR=%1").arg(x));

    // A is already assigned and only B is new. The date check that follows shows that the row for
    // A was left alone and not deleted and written again.
    TAdrGruppenZuordnung(Db.Provider(), {a, b}, TGruppenZuordnungsArt::Hinzufuegen).Adresse(x);
    EXPECT_EQ(GruppenVon(x), (QStringList{"A", "B"}));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from GRZUORD where GRUPPELFDNR=%1 and ZUORDNUNGSDATUM='2025-05-05 "
                                      "10:00'").arg(a)),
              1);
    // The names are joined with a semicolon, without a blank.
    EXPECT_EQ(Text(x), u"A;B");
    EXPECT_EQ(Db.Value(QStringLiteral("select GEAENDERTVON from ADRESSEN where LFDNR=%1").arg(x)).toString().trimmed(), u"ALT");

    EXPECT_TRUE(TAdrGruppenZuordnung(Db.Provider(), {a}, TGruppenZuordnungsArt::Entfernen).Adresse(x));
    EXPECT_EQ(Text(x), u"B");
    // The result tells whether anything was changed: the first removal returns true, the repeated
    // one finds no row for A and returns false.
    EXPECT_FALSE(TAdrGruppenZuordnung(Db.Provider(), {a}, TGruppenZuordnungsArt::Entfernen).Adresse(x));
    // Setting makes the chosen groups the complete list, so an empty choice is valid here and
    // clears the address.
    TAdrGruppenZuordnung(Db.Provider(), {}, TGruppenZuordnungsArt::Setzen).Adresse(x);
    EXPECT_TRUE(GruppenVon(x).isEmpty());
    EXPECT_EQ(Text(x), u"");
}

// The dialog over the customer window's listed addresses.
TEST_F(Gruppen, TheBulkDialogAsksAndAssignsTheListedAddresses)
{
    Gruppe(QStringLiteral("A"));
    const int x = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    const int y = Adresse(QStringLiteral("2"), QStringLiteral("K"));
    // Opened without a certain address, the window lists both customers, which is where the 2 in
    // the questions comes from.
    auto *kunden = GetMDIForm<TfrmKunden>(nullptr, 0, 0);
    ASSERT_TRUE(kunden);
    kunden->Gruppenzuordnung();
    auto *dialog = Fenster<TfrmAdrGruppenzuordnung>();
    ASSERT_TRUE(dialog);
    // With nothing ticked the default way of assigning stops at this notice and does not get to
    // the question.
    Answers.Answer(mrOk, QStringLiteral("Es sind keine Gruppen ausgewählt."));
    dialog->Ausfuehren();
    ASSERT_TRUE(dialog->Ankreuzen(QStringLiteral("A")));
    Answers.Answer(mrNo, QStringLiteral("Es sind 2 Adressen aufgelistet. Möchten Sie wirklich diese Gruppen zuordnen?"));
    dialog->Ausfuehren();
    // After "No" nothing may have been written, although the group was ticked and the dialog stays
    // open for the next try.
    EXPECT_TRUE(GruppenVon(x).isEmpty());
    Answers.Answer(mrYes, QStringLiteral("Es sind 2 Adressen aufgelistet. Möchten Sie wirklich diese Gruppen zuordnen?"));
    dialog->Ausfuehren();
    EXPECT_EQ(GruppenVon(x), QStringList{"A"});
    EXPECT_EQ(Text(y), u"A");
    // Set with nothing ticked empties every listed address.
    dialog->Ankreuzen(QStringLiteral("A"), false);
    // An empty choice is refused when adding but has a meaning when setting, so this time the
    // question comes instead of the notice.
    dialog->rbtSet->setChecked(true);
    Answers.Answer(mrYes, QStringLiteral("Es sind 2 Adressen aufgelistet. Möchten Sie wirklich diese Gruppen zuordnen?"));
    dialog->Ausfuehren();
    EXPECT_TRUE(GruppenVon(y).isEmpty());
    EXPECT_EQ(Text(y), u"");
}

// A click on the tick assigns and removes in one go with the group text;
// the space key never removes.
TEST_F(Gruppen, OneAddressesGroupsToggleByClickAndAssignBySpace)
{
    const int a = Gruppe(QStringLiteral("A"));
    const int x = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    // Marks the last editor again; the check at the end expects it to survive three changes of the
    // assignment.
    Db.Exec(QStringLiteral("update ADRESSEN set GEAENDERTVON='ALT' where LFDNR=%1").arg(x));
    auto *kunden = GetMDIForm<TfrmKunden>(nullptr, 0, x);
    ASSERT_TRUE(kunden && kunden->btnGruppe);
    kunden->btnGruppe->click();
    auto *w = Fenster<TfrmAdrGruppen>();
    ASSERT_TRUE(w);
    // The commands act on the current group of the list, so the cursor is put on A before each
    // toggle and before the key press, whatever the last change did to its position.
    ASSERT_TRUE(w->Gruppen()->FindLfdnr(a));
    w->Umschalten();
    EXPECT_EQ(Text(x), u"A");
    EXPECT_TRUE(w->Zugeordnet(a));
    // A is assigned at this point. A plain toggle would remove it here; the space command leaves
    // it as it is.
    w->Leertaste();
    EXPECT_EQ(GruppenVon(x), QStringList{"A"});
    ASSERT_TRUE(w->Gruppen()->FindLfdnr(a));
    w->Umschalten();
    EXPECT_TRUE(GruppenVon(x).isEmpty());
    EXPECT_EQ(Text(x), u"");
    ASSERT_TRUE(w->Gruppen()->FindLfdnr(a));
    // Sends a real key press to the grid, where the call above went to the method directly, so
    // this also covers the link from the key to the command.
    QTest::keyClick(w->fraGruppen->GridControl(), Qt::Key_Space);
    EXPECT_EQ(GruppenVon(x), QStringList{"A"});
    EXPECT_EQ(Db.Value(QStringLiteral("select GEAENDERTVON from ADRESSEN where LFDNR=%1").arg(x)).toString().trimmed(), u"ALT");
}

// The dialog edits the dataset it is given and posts it only with a usable name. Both refused
// names therefore leave the record in its edit state, and the accepted one brings it back to
// browsing and rewrites the text of the address in that group.
TEST_F(Gruppen, TheGroupDialogRefusesBlankNamesAndARenameReachesTheAddresses)
{
    const int a = Gruppe(QStringLiteral("A"));
    Gruppe(QStringLiteral("B"));
    const int x = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    Zuordnen(x, a);
    TZNObjHandle<TGruppen> gruppen = TGruppen::GetObjHandle();
    gruppen->Open();
    ASSERT_TRUE(gruppen->FindLfdnr(a));
    // The record is put into edit state before the dialog gets it.
    gruppen->Edit();
    TFormPtr<TfrmGruppenEdit> dialog = CreateBaseForm<TfrmGruppenEdit>();
    dialog->SetZNDBObject(gruppen.get());
    // Two blanks stand for an empty name, and "B" already belongs to another group; both meet the
    // same message.
    for (const char *name : {"  ", "B"}) {
        Tippe(dialog->dbedtKurzbez, QLatin1String(name));
        Answers.Answer(mrOk, TfrmGruppenEdit::KeinName);
        dialog->actBtnOk->trigger();
        EXPECT_NE(gruppen->State(), TDataSetState::dsBrowse);
    }
    Tippe(dialog->dbedtKurzbez, QStringLiteral("Neu"));
    dialog->actBtnOk->trigger();
    EXPECT_EQ(gruppen->State(), TDataSetState::dsBrowse);
    // The assignment was inserted without a group text, so "Neu" can only come from the rename.
    EXPECT_EQ(Text(x), u"Neu");
}

// 501 members: the list holds 500 and the label says so; 500: the plain count.
TEST_F(Gruppen, TheGroupWindowLimitsItsAddressListTo500)
{
    const int a = Gruppe(QStringLiteral("A")), b = Gruppe(QStringLiteral("B"));
    // Runs as one block in the database. The counter goes from 0 to 500, so A gets 501 addresses,
    // and the last of them is left out of B, which gets 500.
    Db.Exec(QStringLiteral("execute block as declare i integer = 0; declare l integer; begin while (i < 501) do begin "
                           "l = gen_id(GEN_LFDNR, 1); insert into ADRESSEN (LFDNR, NR, ART) values (:l, 'G' || :i, 'K'); "
                           "insert into GRZUORD (LFDNR, KUNDENLFDNR, GRUPPELFDNR) values (gen_id(GEN_LFDNR, 1), :l, %1); "
                           "if (i < 500) then insert into GRZUORD (LFDNR, KUNDENLFDNR, GRUPPELFDNR) values "
                           "(gen_id(GEN_LFDNR, 1), :l, %2); i = i + 1; end end")
                .arg(a)
                .arg(b));
    auto *w = GetMDIForm<TfrmGruppen>(nullptr, 0, a);
    ASSERT_TRUE(w);
    w->cbxAdressenAnzeigen->setChecked(true);
    // One group lies just above the limit and one exactly on it; both show 500 rows, and only the
    // label tells them apart.
    for (const auto &[gruppe, label, zeilen] :
         {std::tuple{a, "501 (auf 500 eingeschränkt)", 500}, std::tuple{b, "500", 500}}) {
        ASSERT_TRUE(w->Gruppen()->FindLfdnr(gruppe));
        // Changing the group does not count at once: the label shows the waiting text until the
        // timer has run.
        EXPECT_EQ(w->lblAnzahl->text(), u"wird aktualisiert");
        // Calls the timer's handler directly so the test need not wait for real time to pass.
        for (int tick = 0; tick < 8; ++tick)
            w->TimerTick();
        EXPECT_EQ(w->lblAnzahl->text(), QString::fromUtf8(label));
        EXPECT_EQ(w->fraAdressen->Model().rowCount(), zeilen);
    }
    // The exclusion mark is the user's and kept.
    w->AusschlussUmschalten();
    // The cursor is still on B, the last group of the loop, so the mark has to carry that key.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from MARK where MGRUPPENEXCLLFDNR=%1").arg(b)), 1);
}

// Copy: a new number, every column, groups with their dates and the prices
// after the question; contact persons stay with the source.
TEST_F(Gruppen, ACopiedCustomerKeepsGroupsAndPricesUnderANewNumber)
{
    const int a = Gruppe(QStringLiteral("A"));
    const int x = Adresse(QStringLiteral("1"), QStringLiteral("K"), QStringLiteral("NAME='Muster', ORT='Berlin'"));
    // An old date, so a copy that stamped the assignment anew would be noticed.
    Zuordnen(x, a, QStringLiteral("2025-05-05 10:00"));
    Db.Exec(QStringLiteral("update ADRESSEN set GRUPPE='A' where LFDNR=%1").arg(x));
    const int artikel = Db.Artikel(QStringLiteral("P1"));
    // A price for this address alone, which is what makes the copy ask its second question.
    Db.Exec(QStringLiteral("insert into ARTIKELPREISE (LFDNR, ARTIKELLFDNR, KUNLFRLFDNR, ABMEN, PREIS) values (%1, %2, "
                           "%3, 1, 9.95)")
                .arg(Db.NewLfdnr())
                .arg(artikel)
                .arg(x));
    Ansprechpartner(x, QStringLiteral("NAME='Person'"));
    // The next number drawn is 42, which makes the number of the copy predictable.
    Db.Exec(QStringLiteral("set generator GEN_KUNNR to 41"));
    auto *kunden = GetMDIForm<TfrmKunden>(nullptr, 0, x);
    ASSERT_TRUE(kunden);
    // The answers are given in the order of the questions: first the copy itself, then the prices.
    Answers.Answer(mrYes, QStringLiteral("Soll die Adresse 1 wirklich kopiert werden?"));
    Answers.Answer(mrYes, QStringLiteral("Die Adresse 1 enthält individuelle Artikelpreise.\r\nSollen diese Preise "
                                         "ebenfalls übernommen werden?"));
    kunden->Kopieren();
    const qint64 kopie = kunden->GetAdressenLfdnr();
    // Has to stop the test, because the checks below would otherwise read the source record and
    // pass without any copy.
    ASSERT_NE(kopie, x);
    EXPECT_EQ(kunden->Adresse()->Get_NR().trimmed(), u"42");
    EXPECT_EQ(Db.Value(QStringLiteral("select NAME || '/' || ORT || '/' || ART from ADRESSEN where LFDNR=%1").arg(kopie)).toString(),
              u"Muster/Berlin/K");
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from GRZUORD where KUNDENLFDNR=%1 and ZUORDNUNGSDATUM='2025-05-05 "
                                      "10:00'").arg(kopie)),
              1);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTIKELPREISE where KUNLFRLFDNR=%1 and PREIS=9.95").arg(kopie)), 1);
    // Contact persons are the exception; the source has one, so a zero here is not just an empty
    // table.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ANSPRECH where ADRESSENLFDNR=%1").arg(kopie)), 0);
    EXPECT_EQ(Text(int(kopie)), u"A");
}

// Moving a customer changes its ART and gives it the next number from the suppliers' range. The
// record keeps its key but no longer belongs in the customer window, which has to go on to another
// one.
TEST_F(Gruppen, AMovedCustomerDrawsASupplierNumberAndLeavesTheList)
{
    const int x = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    // A second customer, so the list is not empty once the first has left.
    Adresse(QStringLiteral("2"), QStringLiteral("K"));
    auto *kunden = GetMDIForm<TfrmKunden>(nullptr, 0, 0);
    ASSERT_TRUE(kunden && kunden->Adresse()->FindLfdnr(x));
    // An increment of 0 reads the generator without drawing a number, so the move itself gets the
    // value one higher.
    const qint64 naechste = Db.Value(QStringLiteral("select gen_id(GEN_LFRNR, 0) from RDB$DATABASE")).toLongLong() + 1;
    Answers.Answer(mrYes, QStringLiteral("Soll die Adresse in die Lieferantenverwaltung verschoben werden?"));
    kunden->Verschieben(QStringLiteral("L"));
    EXPECT_EQ(Db.Value(QStringLiteral("select ART || '/' || trim(NR) from ADRESSEN where LFDNR=%1").arg(x)).toString(),
              QStringLiteral("L/%1").arg(naechste));
    // The window must not go on showing a record that is now a supplier.
    EXPECT_NE(kunden->GetAdressenLfdnr(), x);
}

// Linked customers without the right are skipped and counted apart.
TEST_F(Gruppen, DeletingMarkedAddressesSkipsThoseTheSingleDeleteRefuses)
{
    const int frei = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    const int verknuepft = Adresse(QStringLiteral("2"), QStringLiteral("K"));
    const int unmarkiert = Adresse(QStringLiteral("3"), QStringLiteral("K"));
    // The document ties the second customer to an order, which is what sets it apart from the
    // first.
    Db.Beleg("A", 4, QStringLiteral("R1"), QStringLiteral("KUNDENLFDNR=%1").arg(verknuepft));
    auto *kunden = GetMDIForm<TfrmKunden>(nullptr, 0, 0);
    ASSERT_TRUE(kunden);
    kunden->Mark()->SetMark(true, frei);
    kunden->Mark()->SetMark(true, verknuepft);
    // Takes this right away from the user before the run; with it refused, the linked customer
    // must be passed over.
    Refused << 4113;
    // Two questions come before anything is deleted, and the closing message counts one deleted
    // and one skipped address.
    Answers.Answer(mrYes, QStringLiteral("Sollen von den aufgelisteten Adressen jetzt wirklich alle Adressen gelöscht "
                                         "werden, die markiert sind?"));
    Answers.Answer(mrYes, QStringLiteral("Sind Sie wirklich sicher, dass Sie ALLE markierten Adressen löschen möchten?"));
    Answers.Answer(mrOk, QStringLiteral("Es wurden 1 Adressen gelöscht.\r\n1 markierte Adressen wurden nicht gelöscht, "
                                        "da sie mit Aufträgen oder offenen Posten verknüpft sind."));
    kunden->MarkierteLoeschen();
    // Two of three remain, and the next check shows that the free one is gone. So the linked and
    // the unmarked customer are both still there.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ADRESSEN where LFDNR in (%1, %2, %3)")
                           .arg(frei)
                           .arg(verknuepft)
                           .arg(unmarkiert)),
              2);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ADRESSEN where LFDNR=%1").arg(frei)), 0);
}

// The mail product's commands, "Vorlage am" and the linked customers' messages.
TEST_F(Gruppen, TheAddressWindowsCommandsToTheMailProduct)
{
    const int lieferant = Adresse(QStringLiteral("9"), QStringLiteral("L"));
    // The representative link points to an address of ART "L", which leads to the refusal at the
    // end of the test.
    const int x = Adresse(QStringLiteral("1"), QStringLiteral("K"),
                          QStringLiteral("VORLAGEAM='2026-03-20 09:00', VERTRETERLFDNR=%1").arg(lieferant));
    // The task starts at exactly the time stored in VORLAGEAM and is linked to the customer, so
    // the first click on that field can find it.
    Db.Exec(QStringLiteral("insert into EVENTDETAILS (LFDNR, EVENTID, OWNEDBY, STARTDATETIME) values (501, 'x', 'TST', "
                           "'2026-03-20 09:00');"
                           "insert into AUFGABENZUORD (LFDNR, AUFGABENLFDNR, ZIELLFDNR, ZIELTYP, MASTER) values (801, "
                           "501, %1, 10, 1)")
                .arg(x));
    auto *kunden = GetMDIForm<TfrmKunden>(nullptr, 0, x);
    ASSERT_TRUE(kunden);
    kunden->NeuerTermin();
    kunden->AufgabenMarkierte();
    kunden->AufrufInKuvara();
    kunden->VorlageAmKlick();
    // Moves the date by one day, so that no task fits any more and the second click falls back to
    // the list of the address's tasks.
    Db.Exec(QStringLiteral("update ADRESSEN set VORLAGEAM='2026-03-21 09:00' where LFDNR=%1").arg(x));
    // The window's record was read before the update, so it has to be fetched again to see the new
    // date.
    kunden->Adresse()->RefreshRow();
    kunden->VorlageAmKlick();
    // Compared as one list, so the order of the calls counts too. The command for the marked
    // addresses carries the user's ID, while the others name the customer or the task.
    EXPECT_EQ(KuvaraBefehle(), (QStringList{QStringLiteral("/NewAppmntByAdr=%1").arg(x),
                                            QStringLiteral("/NewTaskByAdrList=%1").arg(LoggedUser().Get_ID()),
                                            QStringLiteral("/OpenCust=%1").arg(x), QStringLiteral("/EditTask=501"),
                                            QStringLiteral("/OpenAdrTasks=%1").arg(x)}));
    Answers.Answer(mrOk, QStringLiteral("Es kann keine Kundenverknüpfung des Vertreters angezeigt werden, da die "
                                        "zugeordnete Adresse kein Vertreterdatensatz ist."));
    // Shows only the notice, because the linked address is a supplier and not a representative.
    kunden->VerknuepfteKunden();
}

// Only web pages reach the opener; a number without digits offers no lookup.
TEST_F(Gruppen, BrowserMailAndReverseLookupOpenOnlyWhatTheyShould)
{
    // TELEFON1 mixes digits with signs and blanks, and TELEFON2 has no digit at all.
    const int x = Adresse(QStringLiteral("1"), QStringLiteral("K"),
                          QStringLiteral("INTERNET='www.example.de', EMAIL='a@b.de', TELEFON1='+49 (0) 30-123', "
                                         "TELEFON2='--'"));
    auto *kunden = GetMDIForm<TfrmKunden>(nullptr, 0, x);
    ASSERT_TRUE(kunden);
    kunden->Browser();
    kunden->MailSenden();
    kunden->TelefonSuche(QStringLiteral("TELEFON1"), 2);
    ASSERT_EQ(Urls.size(), 3);
    EXPECT_EQ(Urls[0].toString(), u"http://www.example.de");
    EXPECT_EQ(Urls[1].scheme(), u"mailto");
    // Only the digits of "+49 (0) 30-123" are used, the zero in brackets included, which gives
    // 49030123.
    EXPECT_TRUE(Urls[2].toString().contains(u"49030123"));
    EXPECT_EQ(kunden->TelefonSucheMenu(QStringLiteral("TELEFON2")), nullptr);
    // Emptied so that the last check speaks only of the two addresses tried in the loop.
    Urls.clear();
    for (const char *boese : {"file:///etc/passwd", "javascript:alert(1)"}) {
        Db.Exec(QStringLiteral("update ADRESSEN set INTERNET='%1' where LFDNR=%2").arg(QLatin1String(boese)).arg(x));
        // Without this the window would still open the web address read earlier.
        kunden->Adresse()->RefreshRow();
        Answers.Answer(mrOk, QStringLiteral("Beim Starten des Browsers ist ein Fehler aufgetreten:\r\nEzdShellExecError.Die "
                                            "Internetadresse \"%1\" kann nicht geöffnet werden.")
                                 .arg(QLatin1String(boese)));
        kunden->Browser();
    }
    // Both addresses were turned down with a message and neither was passed on to the opener.
    EXPECT_TRUE(Urls.isEmpty());
}
