// The contact lists (per address and company-wide), their search panel and
// fixed saved filters run on the database, tasks and appointments of an
// address, and the small lookups: countries and the serial-number search.

#include "kontakttest.h"

#include "addresses/adraufgabenfrm.h"
#include "addresses/kontaktefrm.h"
#include "addresses/kontaktegrid.h"
#include "addresses/kontaktlistefrm.h"
#include "addresses/kontaktlistevorgaben.h"
#include "addresses/kundenfrm.h"
#include "addresses/laenderfrm.h"
#include "addresses/searchsernrfrm.h"
#include "base/stringlist.h"
#include "db/prgdata.h"
#include "forms/zngridmodel.h"
#include "forms/znfiltertree.h"
#include "model/btobj.h"
#include "printwindows/druckenfrm.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// Fixture for the list tests. Both helpers work on the live window: Liste reads through the
// window's own dataset and OeffneFilter goes through its filter tree, so a test sees what a user's
// click would load.
class KontaktListen : public TKontaktTest {
protected:
    // The listed contacts' LFDNRs, sorted.
    static QList<int> Liste(TKontakte &k)
    {
        // Walking to Eof moves the window's current row, so a test that needs a certain contact
        // calls FindLfdnr afterwards. Sorting makes the result independent of the list's display
        // order, but the expected lists are not sorted and must already be ascending; the tests
        // name contacts in order of creation.
        QList<int> lfdnrs;
        for (k.First(); !k.Eof(); k.Next())
            lfdnrs << k.Get_LFDNR();
        std::sort(lfdnrs.begin(), lfdnrs.end());
        return lfdnrs;
    }
    // The ASSERTs end this helper, not the calling test, which goes on with the filter that was
    // open before and then fails on its rows as well.
    static void OeffneFilter(TfrmKontaktliste &w, const QString &ordner, const QString &filter)
    {
        TZNFilterTreeNode *folder = w.ncftMain->FindNode(ordner);
        ASSERT_TRUE(folder) << ordner.toStdString();
        // The search is limited to the folder because both folders hold filters of the same names,
        // such as "Unerledigt".
        TZNFilterTreeNode *node = w.ncftMain->FindNode(filter, folder);
        ASSERT_TRUE(node) << filter.toStdString();
        w.ncftMain->SetActiveNode(node);
        w.ncftMain->Open();
    }
};

} // namespace

TEST(KontaktlisteVorgaben, TheFixedFiltersWordForWord)
{
    // The user code carries a quote so that the test sees it doubled inside the SQL literals:
    // O'Neil has to arrive as 'O''Neil'.
    const std::vector<TKontaktlisteVorgabe> v = KontaktlisteVorgaben(QStringLiteral("O'Neil"));
    ASSERT_EQ(v.size(), 12u);
    const QString eigene = QStringLiteral("(KONTAKTE.ANGELEGTVON='O''Neil' or KONTAKTE.GEAENDERTVON='O''Neil')");
    const QString kopf = QStringLiteral("Count=1\r\nActive=J\r\nAsSQL0=1\r\nSQLText0=");
    const char *namen[] = {"heute", "gestern", "letzte 5 Tage", "letzte 30 Tage", "Unerledigt", "Fällige Vorlagen"};
    // Entries 0 to 5 belong to the first folder and 6 to 11 to the second, with the same six names
    // in the same order. For i = 10, 10 % 6 = 4 gives "Unerledigt" under "Alle Kontakte", with
    // Status=U in place of Filterart=1.
    for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(v[i].Ordner, i < 6 ? u"Eigene Kontakte" : u"Alle Kontakte");
        EXPECT_EQ(v[i].Name, QString::fromUtf8(namen[i % 6]));
        EXPECT_EQ(v[i].Einstellungen, i % 6 == 4 ? u"Status=U" : u"Filterart=1");
    }
    EXPECT_EQ(v[3].Bedingungen, kopf + u'"' + QStringLiteral("KONTAKTE.DATUM>=current_date-32 and ") + eigene + u'"');
    EXPECT_EQ(v[4].Bedingungen, kopf + u'"' + eigene + u'"');
    EXPECT_EQ(v[9].Bedingungen, kopf + QStringLiteral("\"KONTAKTE.DATUM>=current_date-32\""));
    // "Unerledigt" for all contacts needs no SQL condition, since Status=U in its settings does
    // the selecting. Its counterpart v[4] has the same status and adds just the condition on the
    // user.
    EXPECT_EQ(v[10].Bedingungen, QString());
    EXPECT_EQ(v[11].Bedingungen, kopf + QStringLiteral("\"KONTAKTE.VORLAGEAM<=current_date\""));
}

// The fixed filters run on the database, for a user code with a quote too.
TEST_F(KontaktListen, FixedFiltersShowOwnOrAllContacts)
{
    // The code has to be set before the window is created, because the window's fixed filters are
    // built with it. It is set back right after, and the cases below still find the contacts of
    // O'N.
    PrgData().BenutzerKuerzel = QStringLiteral("O'N");
    const int a = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    const auto kontakt = [&](const char *von, int tageZurueck, const char *erledigt) {
        const int k = Kontakt(a);
        // Kontakt() writes a fixed date, while the filters compare with the database's
        // current_date. The date is therefore set relative to current_date, which keeps the cases
        // valid on whatever day the test runs.
        Db.Exec(QStringLiteral("update KONTAKTE set ANGELEGTVON='%1', GEAENDERTVON='%1', DATUM=current_date-%2, "
                               "ERLEDIGT='%3' where LFDNR=%4")
                    .arg(QString::fromUtf8(von).replace(u'\'', QStringLiteral("''")))
                    .arg(tageZurueck)
                    .arg(QLatin1String(erledigt))
                    .arg(k));
        return k;
    };
    // The four contacts differ in user, age and status so that each filter leaves at least one
    // out. "Unerledigt" for all drops the done eigenAlt but keeps fremdSehrAlt, as it has no date
    // limit.
    const int eigenOffen = kontakt("O'N", 0, "N");
    const int eigenAlt = kontakt("O'N", 31, "J");
    const int fremdOffen = kontakt("XY", 2, "N");
    const int fremdSehrAlt = kontakt("XY", 40, "N");
    auto *w = GetMDIForm<TfrmKontaktliste>(nullptr);
    PrgData().BenutzerKuerzel = QStringLiteral("TST");
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->ncftMain->FindNode(QStringLiteral("Eigene Kontakte")));
    EXPECT_EQ(w->ncftMain->Children(w->ncftMain->FindNode(QStringLiteral("Alle Kontakte"))).size(), 6);

    // The condition behind "letzte 30 Tage" is current_date-32, so the contact of 31 days ago is
    // listed and the one of 40 days ago is not. "letzte 5 Tage" takes those of today and of 2 days
    // ago.
    const struct {
        const char *Ordner, *Filter;
        QList<int> Zeilen;
    } faelle[] = {
        {"Eigene Kontakte", "Unerledigt", {eigenOffen}},
        {"Alle Kontakte", "Unerledigt", {eigenOffen, fremdOffen, fremdSehrAlt}},
        {"Alle Kontakte", "letzte 30 Tage", {eigenOffen, eigenAlt, fremdOffen}},
        {"Eigene Kontakte", "heute", {eigenOffen}},
        {"Alle Kontakte", "letzte 5 Tage", {eigenOffen, fremdOffen}},
    };
    // The cases share one window, so each also shows that opening a filter replaces the one before
    // it and adds nothing to it.
    for (const auto &f : faelle) {
        OeffneFilter(*w, QString::fromUtf8(f.Ordner), QString::fromUtf8(f.Filter));
        EXPECT_EQ(Liste(*w->Kontakte()), f.Zeilen) << f.Ordner << "/" << f.Filter;
    }
    // Loaded again, the tree has them all again.
    w->ncftMain->LoadTree();
    EXPECT_EQ(w->ncftMain->Children(w->ncftMain->FindNode(QStringLiteral("Eigene Kontakte"))).size(), 6);
}

TEST_F(KontaktListen, SearchPanelDurationsAndStoredSettings)
{
    const int a = Adresse(QStringLiteral("1"), QStringLiteral("K"), QStringLiteral("NAME='Maier'"));
    // Three kinds of duration are needed: zero, a positive one, and none at all. A search that
    // took a missing duration for zero would list the third contact wrongly.
    const int null = Kontakt(a, QStringLiteral("DAUER=0"));
    const int zehn = Kontakt(a, QStringLiteral("DAUER=10, ERLEDIGT='J'"));
    const int ohne = Kontakt(a);
    auto *w = GetMDIForm<TfrmKontaktliste>(nullptr);
    ASSERT_TRUE(w);
    // StehtDanach is the text left in the lower field after the search. A lower bound of "0" is a
    // real bound and drops the contact without a duration; "abc" is cleared and limits nothing; an
    // upper bound of 5 finds the zero but not the missing duration.
    const struct {
        const char *Von, *Bis, *StehtDanach;
        QList<int> Zeilen;
    } faelle[] = {
        {"0", "", "0", {null, zehn}},
        {"abc", "", "", {null, zehn, ohne}},
        {"", "5", "", {null}},
    };
    for (const auto &f : faelle) {
        // Both fields are set in every case, empty ones too, because the window keeps its panel
        // from one search to the next.
        w->edtDauerVon->setText(QLatin1String(f.Von));
        w->edtDauerBis->setText(QLatin1String(f.Bis));
        w->FltSuche();
        EXPECT_EQ(Liste(*w->Kontakte()), f.Zeilen) << f.Von << "-" << f.Bis;
        EXPECT_EQ(w->edtDauerVon->text(), QLatin1String(f.StehtDanach)) << f.Von;
    }
    // Only the upper field needs clearing, as the last case left the lower one empty. The status
    // is then the sole limit, and zehn is the one contact with ERLEDIGT='J'.
    w->edtDauerBis->clear();
    w->comStatus->setCurrentIndex(w->comStatus->findData(QStringLiteral("E")));
    w->FltSuche();
    EXPECT_EQ(Liste(*w->Kontakte()), QList<int>{zehn});

    // Done rows grey, the durations summed.
    w->comStatus->setCurrentIndex(0);
    w->FltSuche();
    TfraGridBase &grid = *w->ActiveGridFrame;
    const int dauer = grid.View()->IndexOf(QStringLiteral("colDAUER"));
    // All three contacts are listed again here: 0 + 10 plus a missing duration must give 10, so
    // the missing one counts as nothing and does not void the sum.
    EXPECT_EQ(grid.FooterText(dauer), DauerSummeText(TBcd(10)));
    EXPECT_TRUE(grid.FooterText(dauer).startsWith(u"Dauer: "));
    for (int row = 0; row < grid.Model().rowCount(); ++row) {
        const bool erledigt = grid.Model().RowLfdnr(row) == zehn;
        // A row without a colour of its own may answer with an invalid QVariant, whose
        // value<QColor>() is a default QColor, so the comparison covers that case as well.
        EXPECT_EQ(grid.Model().data(grid.Model().index(row, 2), Qt::ForegroundRole).value<QColor>(),
                  erledigt ? QColor(Qt::gray) : QColor())
            << row;
    }

    // The panel and the current contact are kept for the next opening.
    w->comStatus->setCurrentIndex(w->comStatus->findData(QStringLiteral("U")));
    w->edtDauerVon->setText(QStringLiteral("0"));
    w->FltSuche();
    // Status U drops zehn and the lower bound 0 drops ohne, so this contact is the one left. It is
    // made current on purpose, since its LFDNR is what the window has to remember.
    ASSERT_TRUE(w->Kontakte()->FindLfdnr(null));
    w->close();
    // No event loop runs in the test, so a deleteLater() posted by closing would stay pending.
    // Sending it now has the old window gone before the next one is asked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TStringList gespeichert;
    UserSetupBin().ReadStringsDef(QStringLiteral("KontaktlisteFlt"), gespeichert);
    EXPECT_EQ(gespeichert.Values(QStringLiteral("Status")), u"U");
    EXPECT_EQ(gespeichert.Values(QStringLiteral("DauerVon")), u"0");
    // The current contact is kept apart from the panel, as an integer and not in the text list.
    // The default 0 is no contact's LFDNR, so a missing entry fails here.
    EXPECT_EQ(UserSetup().ReadIntegerDef(QStringLiteral("KontaktlisteCursor"), 0), null);
    w = GetMDIForm<TfrmKontaktliste>(nullptr);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->comStatus->currentData().toString(), u"U");
    EXPECT_EQ(w->edtDauerVon->text(), u"0");
    EXPECT_EQ(w->Kontakte()->Get_LFDNR(), null);
    // Clearing has something to undo, as the new window has just taken over the stored status and
    // duration.
    w->ClearFilter();
    EXPECT_EQ(w->comStatus->currentIndex(), 0);
    EXPECT_TRUE(w->edtDauerVon->text().isEmpty());
}

TEST_F(KontaktListen, ManyContactsArePagedWithoutAsking)
{
    // One statement inserts all 250 rows on the server, which saves 250 single calls. The contacts
    // have no address, so the company-wide list must manage without one.
    Db.Exec(QStringLiteral("execute block as declare i integer = 0; begin while (i < 250) do begin "
                           "insert into KONTAKTE (LFDNR, ADRESSENLFDNR, ART, DATUM, ERLEDIGT, PRIORITAET, AUFTRAGLFDNR) "
                           "values (gen_id(GEN_LFDNR, 1), null, '', current_timestamp, 'N', 2, null); i = i + 1; end end"));
    auto *w = GetMDIForm<TfrmKontaktliste>(nullptr);
    ASSERT_TRUE(w);
    w->FltSuche();
    EXPECT_EQ(w->PageRows, 200);
    // Pages count from 0: with 200 rows to a page, rows 1 to 200 are page 0 and the other 50 are
    // page 1.
    EXPECT_EQ(w->LastPage, 1);
}

TEST_F(KontaktListen, GoToAppointmentAndPrints)
{
    const int a = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    const int mit = Kontakt(a);
    // Kontakt() turns the 0 into a null ADRESSENLFDNR, which makes this the contact without an
    // address to go to.
    const int ohne = Kontakt(0);
    // The two forms differ in LFDNR and MODUL alone. The module filter is therefore what tells the
    // company-wide list's print window from the address list's.
    Db.Exec(QStringLiteral("insert into DRUCKFORMULAR (LFDNR, MODUL, TYP, BEZEICHNUNG) values (990, 'Kontaktliste', "
                           "'L', 'Liste');"
                           "insert into DRUCKFORMULAR (LFDNR, MODUL, TYP, BEZEICHNUNG) values (991, 'KontakteK', 'L', "
                           "'Liste')"));
    auto *w = GetMDIForm<TfrmKontaktliste>(nullptr);
    ASSERT_TRUE(w);
    w->FltSuche();
    ASSERT_TRUE(w->Kontakte()->FindLfdnr(ohne));
    // An answer is scripted before the trigger because the message comes up while trigger() is
    // still running. Each one must also be used, since TearDown fails when answers are left over.
    Answers.Answer(mrOk, QStringLiteral("Es ist keine Adresse zugeordnet."));
    w->actTBGoto->trigger();
    ASSERT_TRUE(w->Kontakte()->FindLfdnr(mit));
    w->actTBNeuerTermin->trigger();
    EXPECT_EQ(KuvaraBefehle(), QStringList{QStringLiteral("/NewAppmntByCont=%1").arg(mit)});
    w->actTBGoto->trigger();
    ASSERT_TRUE(Fenster<TfrmKunden>());
    EXPECT_EQ(Fenster<TfrmKunden>()->GetAdressenLfdnr(), a);
    for (QAction *drucken : {w->actTBDrucken}) {
        drucken->trigger();
        ASSERT_TRUE(Fenster<TfrmDrucken>());
        EXPECT_EQ(Fenster<TfrmDrucken>()->Formulare().Get_FltModul(), u"Kontaktliste");
        // Fenster() returns the first open window of a class. Were this one left open, the check
        // for KontakteK further down could look at the old print window.
        Fenster<TfrmDrucken>()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    auto *kontakte = GetMDIForm<TfrmKontakte>(nullptr, 0, a);
    ASSERT_TRUE(kontakte);
    // The window is opened for address a, so the contact without an address has to be missing here
    // although the company-wide list shows it.
    EXPECT_EQ(Liste(*kontakte->Kontakte()), QList<int>{mit});
    kontakte->actTBDrucken->trigger();
    ASSERT_TRUE(Fenster<TfrmDrucken>());
    EXPECT_EQ(Fenster<TfrmDrucken>()->Formulare().Get_FltModul(), u"KontakteK");
}

TEST_F(KontaktListen, TasksAndAppointmentsOfAnAddress)
{
    const int a = Adresse(QStringLiteral("1"), QStringLiteral("K"));
    const int nurTermine = Adresse(QStringLiteral("2"), QStringLiteral("K"));
    // Tasks: mine, private of another (hidden), public of another made by me,
    // made and owned by others, made by another without owner.
    Db.Exec(QStringLiteral(
        "insert into EVENTDETAILS (LFDNR, EVENTID, CREATEDBY, OWNEDBY, PRIVATE, EVENTKIND) values (501, 'a', 'TST', "
        "'TST', 'T', 1);"
        "insert into EVENTDETAILS (LFDNR, EVENTID, CREATEDBY, OWNEDBY, PRIVATE, EVENTKIND) values (502, 'b', 'XY', 'XY', "
        "'T', 1);"
        "insert into EVENTDETAILS (LFDNR, EVENTID, CREATEDBY, OWNEDBY, PRIVATE, EVENTKIND) values (503, 'c', 'TST', "
        "'XY', 'F', 1);"
        "insert into EVENTDETAILS (LFDNR, EVENTID, CREATEDBY, OWNEDBY, PRIVATE, EVENTKIND) values (504, 'd', 'XY', 'AB', "
        "'F', 1);"
        "insert into EVENTDETAILS (LFDNR, EVENTID, CREATEDBY, OWNEDBY, PRIVATE, EVENTKIND) values (505, 'e', 'XY', null, "
        "'F', 1);"
        "insert into EVENTDETAILS (LFDNR, EVENTID, CREATEDBY, OWNEDBY, PRIVATE, EVENTKIND) values (506, 'f', 'XY', 'XY', "
        "'F', 0)"));
    // Each link's LFDNR is its task's plus 100, so task 501 hangs on link 601. The rows of the
    // window are found by the link number, while commands and deletions concern the task.
    for (int e = 501; e <= 505; ++e)
        Db.Exec(QStringLiteral("insert into AUFGABENZUORD (LFDNR, AUFGABENLFDNR, ZIELLFDNR, ZIELTYP, MASTER) values "
                               "(%1, %2, %3, 10, 1)")
                    .arg(e + 100)
                    .arg(e)
                    .arg(a));
    Db.Exec(QStringLiteral("insert into TERMINEZUORD (LFDNR, TERMINELFDNR, ZIELLFDNR, ZIELTYP, MASTER) values (606, 506, "
                           "%1, 10, 1)")
                .arg(nurTermine));

    auto *w = GetMDIForm<TfrmAdrAufgaben>(nullptr, 0, a);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->pgcMain->currentWidget(), w->tsAufgaben);
    EXPECT_EQ(w->NewRightIdent, 0x8000);
    TAufgabenZuord &aufgaben = *w->Aufgaben();
    QList<int> gelistet;
    for (aufgaben.First(); !aufgaben.Eof(); aufgaben.Next())
        gelistet << aufgaben.Get_AUFGABENLFDNR();
    std::sort(gelistet.begin(), gelistet.end());
    // Of the five linked tasks just 502 is missing: it is private and both its creator and owner
    // are XY, while the user is TST. Public tasks of others stay visible.
    EXPECT_EQ(gelistet, (QList<int>{501, 503, 504, 505}));

    // The priority shows as its picture; what is no priority keeps its text.
    Db.Exec(QStringLiteral("update EVENTDETAILS set PRIORITY=decode(LFDNR, 501, '1', 503, '3', 504, 'hoch')"));
    // The update went straight to the database, past the open dataset, which has to read again
    // before the grid can show the priorities.
    aufgaben.Refresh(true);
    TZNGridModel &modell = w->ActiveGridFrame->Model();
    int spalte = 0;
    // The column is looked up by field name, so the test does not depend on the column order. A
    // column may have no field, hence the null check first; if nothing matches, spalte ends at
    // columnCount() and the ASSERT reports it.
    while (spalte < modell.columnCount()
           && !(modell.ColumnField(spalte) && modell.ColumnField(spalte)->FieldName() == u"EDPRIORITY"))
        ++spalte;
    ASSERT_LT(spalte, modell.columnCount());
    // Keyed by link number. Task 505 has no priority, because decode() without a default gives
    // null, so its cell has neither picture nor text. A link not in the table is compared with "?"
    // and fails.
    const QHash<qint64, QString> texte{
        {601, QString()}, {603, QString()}, {604, QStringLiteral("hoch")}, {605, QString()}};
    ASSERT_EQ(modell.rowCount(), 4);
    for (int row = 0; row < modell.rowCount(); ++row) {
        const QModelIndex zelle = modell.index(row, spalte);
        const qint64 link = modell.RowLfdnr(row);
        EXPECT_EQ(zelle.data(Qt::DecorationRole).isValid(), link == 601 || link == 603) << link;
        EXPECT_EQ(zelle.data().toString().trimmed(), texte.value(link, QStringLiteral("?"))) << link;
    }

    // Having created a task is enough to delete it (503), and so is its having no owner (505).
    // Task 504, created and owned by two others, is refused. Task 501 is left alone because the
    // edit command below needs it.
    const struct {
        int Event;
        bool Loeschbar;
    } faelle[] = {{504, false}, {503, true}, {505, true}};
    for (const auto &f : faelle) {
        ASSERT_TRUE(aufgaben.FindLfdnr(f.Event + 100)) << f.Event;
        if (f.Loeschbar)
            Answers.Answer(mrYes, QStringLiteral("Wollen Sie diese Aufgabe wirklich löschen?"));
        else
            Answers.Answer(mrOk, QStringLiteral("Diese Aufgabe kann nicht gelöscht werden, da sie Ihnen nicht "
                                                "zugeordnet ist."));
        w->actTBDelete->trigger();
        // The count is taken on EVENTDETAILS and not on the links, so a deletion that removed just
        // the link to the address would fail.
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from EVENTDETAILS where LFDNR=%1").arg(f.Event)),
                  f.Loeschbar ? 0 : 1)
            << f.Event;
    }
    ASSERT_TRUE(aufgaben.FindLfdnr(601));
    w->actTBChange->trigger();
    w->actTBNew->trigger();
    // The current row is link 601, but the command must name task 501. The new task is given the
    // address instead, and the list also checks the order in which the commands went out.
    EXPECT_EQ(KuvaraBefehle(), (QStringList{QStringLiteral("/EditTask=501"), QStringLiteral("/NewTaskByAdr=%1").arg(a)}));
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Appointments only: their tab, their rights, no print.
    w = GetMDIForm<TfrmAdrAufgaben>(nullptr, 0, nurTermine);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->pgcMain->currentWidget(), w->tsTermine);
    EXPECT_EQ(w->NewRightIdent, 0x9000);
    EXPECT_EQ(w->DeleteRightIdent, 0x9002);
    EXPECT_FALSE(w->actTBDrucken->isEnabled());
    EXPECT_EQ(w->ActiveZNDBObj, w->Termine());
    Answers.Answer(mrOk, QStringLiteral("Dieser Termin kann nicht gelöscht werden, da er Ihnen nicht zugeordnet ist."));
    // A disabled QAction ignores trigger(). The refusal would then never appear and its scripted
    // answer would be left for TearDown to report.
    w->UpdateActions();
    w->actTBDelete->trigger();
    // Rights and printing follow the visible tab, so changing the tab alone must switch them back,
    // without opening the window again.
    w->pgcMain->setCurrentWidget(w->tsAufgaben);
    EXPECT_TRUE(w->actTBDrucken->isEnabled());
    EXPECT_EQ(w->ChangeRightIdent, 0x8001);
}

TEST_F(KontaktListen, CountriesRefuseABlankCode)
{
    auto *w = GetMDIForm<TfrmLaender>(nullptr);
    ASSERT_TRUE(w);
    TLaender &laender = *w->Laender();
    laender.Insert();
    // Three blanks and not an empty text, so a check that merely looked for emptiness would let
    // the code pass.
    laender.Set_LANDESKUERZEL(QStringLiteral("   "));
    TFormPtr<TfrmLaenderEdit> dialog = CreateBaseForm<TfrmLaenderEdit>();
    ASSERT_TRUE(dialog);
    dialog->SetZNDBObject(&laender);
    Answers.Answer(mrOk, QStringLiteral("Landeskürzel darf nicht leer sein"));
    dialog->actBtnOk->trigger();
    // The refused save must leave the dataset in insert state. The same dialog can then save the
    // corrected code without the record being entered again.
    EXPECT_EQ(laender.State(), TDataSetState::dsInsert);
    laender.Set_LANDESKUERZEL(QStringLiteral("ZZ"));
    dialog->actBtnOk->trigger();
    EXPECT_EQ(laender.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from LAENDER where LANDESKUERZEL='ZZ'")), 1);
}

TEST_F(KontaktListen, SerialNumberSearchFindsPartsAndGuardsDeletion)
{
    const int beleg = Db.Beleg("A", 4, QStringLiteral("1"));
    const int zeile = Zeile(beleg, QStringLiteral("Pos"), QStringLiteral("Pumpe"), "1", "10", "10");
    // The numbers are chosen for the search "Ab": 'xAB-1' has it in the middle, 'ab77' at the
    // start in other case, and 'A-B' is split by the dash and must not match. 704 points to the
    // document line in both position fields, as %1 is filled in twice.
    Db.Exec(QStringLiteral("insert into ARTSERNR (LFDNR, SERIENNR) values (701, 'xAB-1');"
                           "insert into ARTSERNR (LFDNR, SERIENNR) values (702, 'ab77');"
                           "insert into ARTSERNR (LFDNR, SERIENNR) values (703, 'A-B');"
                           "insert into ARTSERNR (LFDNR, SERIENNR, ATRPOSLFDNR, BSTPOSLFDNR) values (704, 'CD', %1, %1)")
                .arg(zeile));
    auto *w = GetMDIForm<TfrmSearchSernr>(nullptr);
    ASSERT_TRUE(w);
    w->edtSuche->setText(QStringLiteral("Ab"));
    w->Suchen();
    QStringList gefunden;
    for (w->Seriennummern()->First(); !w->Seriennummern()->Eof(); w->Seriennummern()->Next())
        gefunden << w->Seriennummern()->Get_SERIENNR();
    gefunden.sort();
    EXPECT_EQ(gefunden, (QStringList{QStringLiteral("ab77"), QStringLiteral("xAB-1")}));

    w->edtSuche->setText(QStringLiteral("cd"));
    w->Suchen();
    ASSERT_TRUE(w->HatZeile());
    Answers.Answer(mrOk, QStringLiteral("Die Seriennummer ist einem Auftrag zugeordnet,\r\nund kann daher nicht "
                                        "gelöscht werden."));
    w->actTBDelete->trigger();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTSERNR where LFDNR=704")), 1);
    // A column without a window opens nothing.
    const int vorher = int(OpenBaseForms().size());
    // The number of open windows is compared before and after, because other windows, the search
    // itself included, are open already.
    w->GeheZu(QStringLiteral("KUNNR"));
    EXPECT_EQ(int(OpenBaseForms().size()), vorher);

    // This text is found in 703 alone, which belongs to no document line. The deletion therefore
    // asks first and then goes through, unlike that of 704.
    w->edtSuche->setText(QStringLiteral("A-B"));
    w->Suchen();
    Answers.Answer(mrYes, QStringLiteral("Soll diese Seriennummer wirklich gelöscht werden?"));
    w->actTBDelete->trigger();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTSERNR where LFDNR=703")), 0);
}
