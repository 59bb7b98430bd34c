// The import tool on a real company database: the number mapping, appends
// and TransferFields, and the wizard started as main starts it, from the
// discovery of the old product's folders to a run over pxlib fixtures.

#include "importtool/core/importdb.h"
#include "importtool/core/importutils.h"
#include "base/pdxtable.h"
#include "importtool/wizard/exceptdlg.h"
#include "importtool/wizard/importrz2bt.h"
#include "importmachine.h"
#include "common/pdxfixture.h"
#include "rizmontfixture.h"
#include "mailfixture.h"
#include "tessaromachine.h"

#include "base/codepage.h"
#include "base/verove.h"
#include "base/zdshellapi.h"
#include "schema/userpassword.h"
#include "base/zdappexception.h"
#include "base/zdinifiles.h"
#include "base/zdmsgboxscript.h"
#include "base/zdmsgboxtext.h"
#include "base/zdregistry.h"
#include "common/prgdataguard.h"
#include "common/testsupport.h"
#include "db/prgfolders.h"
#include "schemasupport/schematestdb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// A machine with Tessaro's own company (no company in the program data),
// the old product's registry key and folders.
class ImportTool : public ::testing::Test {
protected:
    // The machine is built inside the temporary folder Dir. As a member of the fixture object, Dir
    // is still there while TearDown runs, and its files go when the object is destroyed after the
    // test.
    void SetUp() override
    {
        SetUpImportMachine(Root());
    }
    void TearDown() override
    {
        TearDownImportMachine();
    }
    QString Root() const { return Dir.path() + "/"; }
    QString Rizmont() const { return Root() + "rz7/"; }

    // The registry key and Rizmo.ini that name the data and form folders.
    void InstallRizmont(const QString &data, const QString &forms)
    {
        // QFile creates a missing file but no missing folder, so the folder has to exist before
        // Rizmo.ini is opened below.
        QDir().mkpath(Rizmont());
        TzdRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(registry.OpenKey("Software\\Brelvik\\Rizmont\\7.0", true));
        registry.WriteString("Pfad", QString(Rizmont()).replace('/', '\\'));
        QFile ini(Rizmont() + "Rizmo.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // The two paths go in exactly as the caller wrote them. The wizard tests pass the data
        // folder with backslashes and the form folder with slashes, so both spellings are covered.
        ini.write(QStringLiteral("[Pfade]\r\nPfadDaten=%1\r\nPfadFormulare=%2\r\n").arg(data, forms).toLatin1());
    }

    // The mail product's registry key and Kuvara.ini: data, mail data, forms.
    void InstallKuvara(const QString &data, const QString &mailData)
    {
        const QString folder = Root() + "kv2/";
        QDir().mkpath(folder);
        TzdRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(registry.OpenKey("Software\\Brelvik\\Kuvara\\2.0", true));
        registry.WriteString("Pfad", folder);
        QFile ini(folder + "KUVARA.INI");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // Both folders use the key "Data" and differ by section alone: [Path] for the program's
        // data, [BVCPath] for the mail data.
        ini.write(QStringLiteral("[Path]\r\nData=%1\r\n[BVCPath]\r\nData=%2\r\n").arg(data, mailData).toLatin1());
    }

    // Gives the tool's database object the login of this machine's own company. The mode is set
    // before InitControl fills in database and login from the program data, the same order as in
    // the connection test below.
    void Configure(TImportDB &db)
    {
        TDBConnect connect;
        connect.Mode = 1;
        connect.InitControl(PrgData());
        db.Configure(connect);
    }

    // Googletest makes a new fixture object for each test, so no test sees the folders or the
    // company database of another.
    QTemporaryDir Dir;
};

// ---- connection data ------------------------------------------------------

TEST_F(ImportTool, ConnectionTakesTheOwnCompanyAndTheProgramDataLogin)
{
    TDBConnect connect;
    connect.Mode = 1;
    connect.InitControl(PrgData());
    EXPECT_EQ(connect.Server(), "");
    EXPECT_EQ(connect.DBName(), DefaultCompanyDatabase());
    EXPECT_EQ(connect.DBConnectionString(), DefaultCompanyDatabase());
    EXPECT_EQ(connect.User, PrgData().DBUser);
    EXPECT_EQ(connect.Password, PrgData().DBPassword);
    EXPECT_EQ(connect.Role, PrgData().DBRole);

    // The name LOCALHOST is stored as the machine's IP address, or left as typed when no address
    // can be found, hence the expectation computed at run time. Other names and the empty one are
    // stored unchanged.
    struct Case {
        QString Typed, Stored;
    } cases[] = {{"", ""}, {"LOCALHOST", LocalIPAddress().isEmpty() ? "LOCALHOST" : LocalIPAddress()},
                 {"fbserver", "fbserver"}};
    for (const Case &c : cases) {
        connect.SetDBServer(c.Typed);
        EXPECT_EQ(connect.Server(), c.Stored);
    }
    connect.SetDBServer("fbserver");
    // With a server the connection string is "server:database". Without one, as checked above, it
    // is the bare database path with no colon.
    EXPECT_EQ(connect.DBConnectionString(), "fbserver:" + DefaultCompanyDatabase());
}

TEST_F(ImportTool, ASecondBackupInTheSameSecondKeepsTheFirst)
{
    TImportDB db;
    Configure(db);
    // One fixed time goes into both calls, so the clash of names is certain and does not depend on
    // how fast the test runs.
    const QDateTime now = QDateTime::currentDateTime();
    const QString first = db.BackupTarget(now);
    const QString second = db.BackupTarget(now);
    EXPECT_NE(first, second);
    EXPECT_TRUE(second.endsWith(now.toString(QStringLiteral("yyyyMMddhhmmss")) + "-2.fbk")) << second.toStdString();
    // BackupTarget does more than build a name: the file exists as soon as it returns. That is how
    // the second call finds the first name taken and moves on to the suffix "-2".
    EXPECT_TRUE(QFileInfo::exists(first));
    EXPECT_TRUE(QFileInfo::exists(second));
    QFile::remove(first);
    QFile::remove(second);
}

// ---- number mapping, appends, TransferFields ---------------------------------

TEST_F(ImportTool, NumberMappingWithAndWithoutCaches)
{
    TImportDB db;
    Configure(db);
    db.InitDSLfdnr(false);
    const int width = db.Width(TLookup::Kunde);
    // The column must be wider than the three digits of "123". Otherwise NumRight would have
    // nothing to pad, and the lookup below would succeed without any adjustment of the number.
    ASSERT_GT(width, 3);
    // The rows are chosen to be confused easily: a number stored padded, the number K-7 once as
    // customer (ART 'K') and once under 'L', a key with an apostrophe and a group name with an
    // umlaut.
    db.ExecSQL({QStringLiteral("INSERT INTO ADRESSEN (LFDNR, ART, NR) VALUES (601, 'K', '%1')").arg(NumRight("123", width)),
                "INSERT INTO ADRESSEN (LFDNR, ART, NR) VALUES (602, 'K', 'K-7')",
                "INSERT INTO ADRESSEN (LFDNR, ART, NR) VALUES (603, 'L', 'K-7')",
                "INSERT INTO ADRESSEN (LFDNR, ART, NR) VALUES (604, 'K', 'O''Neil')",
                "INSERT INTO GRUPPEN (LFDNR, KURZBEZ) VALUES (501, 'Händler')",
                "INSERT INTO GRZUORD (LFDNR, KUNDENLFDNR, GRUPPELFDNR) VALUES (502, 601, 501)",
                "INSERT INTO KUNLIEF (LFDNR, KUNDENLFDNR, LFDNRZWEITADRESSE) VALUES (503, 601, 602)"});

    // The number is typed with other blanks than it is stored with. The lookup brings it to the
    // stored form first, so "  123 " finds the row padded to the column's width, and " K-7" loses
    // its leading blank.
    EXPECT_EQ(db.FindKunLfdnr("  123 "), 601);
    EXPECT_EQ(db.FindKunLfdnr(" K-7"), 602);
    // The same number K-7 gives 602 or 603 depending on the kind of address asked for, and 0, the
    // answer for "not found", for the kind that has no such row.
    EXPECT_EQ(db.FindLfrLfdnr("K-7"), 603);
    EXPECT_EQ(db.FindMabLfdnr("K-7"), 0);
    EXPECT_EQ(db.FindKunLfdnr("O'Neil"), 604); // keys are bound, never spliced into the text
    // Group names are compared without regard to case, the umlaut included: "HÄNDLER" finds
    // "Händler".
    EXPECT_EQ(db.FindGroupLfdnr("HÄNDLER"), 501);
    EXPECT_EQ(db.FindGroupLfdnr("Großhändler"), 0);
    EXPECT_TRUE(db.FindGrZuord(601, 501));
    EXPECT_FALSE(db.FindGrZuord(602, 501));
    EXPECT_TRUE(db.FindKunLief(601, 602));
    // The link between two addresses has a direction: 601 to 602 was inserted, so the reverse pair
    // must not be found.
    EXPECT_FALSE(db.FindKunLief(602, 601));
    EXPECT_EQ(db.Cache(TLookup::Kunde), nullptr);

    // The same object is initialised again, now with caches. The rows from above are still in the
    // database, which lets the checks below tell a cache answer from a query answer.
    db.InitDSLfdnr(true);
    ASSERT_NE(db.Cache(TLookup::Kunde), nullptr);
    db.Cache(TLookup::Artikel)->Add("a-1", 900); // as the article step enters it
    // The query counter is the proof of where an answer came from. Article A-1 exists in the cache
    // alone, entered as "a-1", so finding it without a new query shows both the cache hit and that
    // the case of the key does not matter.
    const int queries = db.QueryCount();
    EXPECT_EQ(db.FindArtLfdnr("A-1"), 900);
    EXPECT_EQ(db.QueryCount(), queries);
    // A query's answer never enters a cache.
    EXPECT_EQ(db.FindKunLfdnr("K-7"), 602);
    EXPECT_FALSE(db.Cache(TLookup::Kunde)->Contains("K-7"));
    // Customer K-7 is missing from the cache, so exactly one query is made for it. The count is
    // taken from before both lookups, and the article lookup added nothing.
    EXPECT_EQ(db.QueryCount(), queries + 1);
    db.FreeDSLfdnr();
    EXPECT_EQ(db.Cache(TLookup::Kunde), nullptr);
}

TEST_F(ImportTool, AppendsWithDefInsertAndTransferFields)
{
    TImportDB db;
    Configure(db);
    // A small table of its own without audit columns. LFDNR is the primary key, so DefInsert has
    // to supply a fresh value for each row or Post would fail.
    db.ExecSQL({"CREATE TABLE IMPTEST (LFDNR INTEGER NOT NULL PRIMARY KEY, DATUM DATE, NAME VARCHAR(20), MENGE INTEGER)"});
    TPdxFixture f;
    // The source does not match the target column for column: "Nr" and "Fremd" have no counterpart
    // in IMPTEST and must be passed over without an error, while "Datum" and "Menge" are text that
    // has to be converted.
    f.Columns = {{"Nr", 'L'}, {"Datum", 'A', 12}, {"Name", 'A', 20}, {"Menge", 'A', 10}, {"Fremd", 'A', 5}};
    f.PrimaryKeys = 1;
    // Rows 1 and 2 hold well-formed dates that are still not taken over, row 3 holds text in place
    // of a date, and row 4 has a good date but the word "viele" for an integer column. Bad dates
    // become NULL silently; the bad number counts as a write error.
    f.Rows = {{1, "31.12.1899", "alt", "1", "x"},
              {2, "01.01.2501", "neu", "2", "x"},
              {3, "kein Datum", "Text", "3", "x"},
              {4, "24.11.2006", QString::fromUtf8("Müller"), "viele", "x"}};
    WritePdxTable(Root() + "pdx", "Imptest.db", f);
    TPdxTable source;
    source.Open(Root() + "pdx", "Imptest.db");

    auto target = db.OpenDSEmpty("IMPTEST");
    QStringList log;
    int errors = 0;
    for (source.First(); !source.Eof(); source.Next()) {
        // The order per row is fixed: DefInsert opens the new record and sets its key,
        // TransferFields fills in what the source offers, Post writes it. The check between the
        // first two steps shows that no value of the previous row is carried over.
        db.DefInsert(*target);
        // DefInsert on a table without audit columns sets only LFDNR.
        for (int i = 0; i < target->FieldCount(); ++i) {
            const TField &field = target->Fields()[i];
            if (field.FieldName() != "LFDNR") {
                EXPECT_TRUE(field.IsNull()) << field.FieldName().toStdString();
            }
        }
        // The third argument identifies the source row in messages. For the fourth row it is "4",
        // which comes back below as "Schlüssel 4" in the log line.
        const TTransferResult r = TransferFields(source, *target, source.AsString("Nr"),
                                                 [&](const QString &line) { log << line; });
        errors += r.WriteErrors;
        target->Post();
    }
    // The target dataset is released before a second connection looks at the table.
    db.FreeDB({target.get()});

    TSchemaTestDatabase check(DefaultCompanyDatabase());
    EXPECT_EQ(check.Column("SELECT COALESCE(CAST(DATUM AS VARCHAR(10)), '-') FROM IMPTEST ORDER BY LFDNR"),
              QStringList({"-", "-", "-", "2006-11-24"}));
    // A value that cannot be written costs the field and not the record: all four rows are there.
    EXPECT_EQ(check.Column("SELECT NAME FROM IMPTEST ORDER BY LFDNR").size(), 4);
    EXPECT_EQ(errors, 1);
    // One error and one line: "viele" in row 4. The three dropped dates leave neither a count nor
    // a message.
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log.first().startsWith(QString::fromUtf8("Tabelle Imptest, Spalte MENGE, Schlüssel 4: ")))
        << log.first().toStdString();
}

// ---- the wizard ---------------------------------------------------------------

class ImportWizard : public ImportTool {
protected:
    // Sets up the machine with Rizmont installed and its tables in place, then opens the wizard.
    // Kuvara is not installed here. A test that needs it adds it afterwards but before it leaves
    // page one, because the folders are looked up when page two is entered.
    void SetUp() override
    {
        ImportTool::SetUp();
        WriteRizmontTables(Data(), Forms());
        InstallRizmont(QString(Data()).replace('/', '\\'), Forms());
        Window = StartImportTool();
    }
    void TearDown() override
    {
        // The window owns the tool's database connection, so it goes before the machine is taken
        // down. A test may have deleted it already; then it has set the pointer to null and this
        // line does nothing.
        delete Window;
        SetApplicationExceptionHandler({});
        // The exception window's ShowModal is shared by the whole program. Some tests replace it
        // with a lambda that refers to a local list, which no longer exists once the test has
        // ended, so the real dialog is put back after each test.
        TzdExceptionHandler::ShowModal() = [](TExceptionDialog &dialog) { dialog.exec(); };
        ImportTool::TearDown();
    }
    QString Data() const { return Root() + "daten/"; }
    QString Forms() const { return Root() + "formulare/"; }
    // Walks to the last page in mode 1 with the discovered paths unchanged. PageIndex counts from
    // 0, so 2 is page three. A failed ASSERT here leaves just this helper; the calling test goes
    // on.
    void ToPage3()
    {
        Window->chkRizmont->click();
        Window->btnWeiter1->click();
        Window->btnWeiter2->click();
        ASSERT_EQ(Window->PageIndex(), 2);
    }
    // More documents in the target, through the tool's own connection.
    void AddDocuments(int count)
    {
        QStringList inserts;
        // Documents keeps counting across calls and windows, so keys never repeat within a test.
        // Adding 10 and later 1 gives 7000 to 7009 and then 7010.
        for (int i = 0; i < count; ++i)
            inserts << QStringLiteral("INSERT INTO AUFTRAG (LFDNR, ART, AUFTRAGNR) VALUES (%1, 'A', '%1')").arg(7000 + Documents++);
        // Callers are on page three by now, where the connection has the database chosen on page
        // two.
        Window->Run().DB.ExecSQL(inserts);
    }
    QStringList BackupFiles() const
    {
        return QDir(OwnCompanyFolder() + "Backup").entryList({"vor-Import-*.fbk"}, QDir::Files);
    }

    // Owned by the fixture and deleted in TearDown. A test that wants a fresh wizard has to delete
    // the old one first.
    TfrmImport *Window = nullptr;
    // Holds the replies to message boxes in the order they are expected, each with a button and a
    // piece of the text. Replies are queued before the click that raises the box. Remaining() at 0
    // afterwards shows that the expected boxes did appear.
    TScriptedAnswerer Answers;
    int Documents = 0;
};

TEST_F(ImportWizard, PageOneModesAndHints)
{
    EXPECT_EQ(Window->PageIndex(), 0);
    EXPECT_FALSE(Window->btnWeiter1->isEnabled());
    // The button is disabled and would swallow a click, so the handler is called directly. It
    // guards itself: with nothing chosen it beeps and stays on the page.
    Window->Weiter1(); // as the button would with mode 0
    EXPECT_EQ(Window->Beeps(), 1);
    EXPECT_EQ(Window->PageIndex(), 0);
    // The mode is a sum: 1 for Rizmont, 16 for Kuvara, 17 for both. The hint names the other
    // product while one alone is chosen, and is hidden for both or none.
    struct Case {
        bool Rizmont, Kuvara;
        int Mode;
        const char *Hint; // nullptr: hidden
    } cases[] = {
        {true, false, 1, "Kuvara 3.0"},
        {true, true, 17, nullptr},
        {false, true, 16, "Tessaro 8.0"},
        {false, false, 0, nullptr},
    };
    for (const Case &c : cases) {
        // A click toggles the box, so it is made only where the state differs from the wanted one.
        // From the empty start that is one click per case: Rizmont on (1), Kuvara on (17), Rizmont
        // off (16), Kuvara off (0).
        if (Window->chkRizmont->isChecked() != c.Rizmont)
            Window->chkRizmont->click();
        if (Window->chkKuvara->isChecked() != c.Kuvara)
            Window->chkKuvara->click();
        EXPECT_EQ(Window->Mode(), c.Mode);
        EXPECT_EQ(Window->btnWeiter1->isEnabled(), c.Mode > 0);
        EXPECT_EQ(Window->lblHint1->isVisibleTo(Window), c.Hint != nullptr);
        if (c.Hint) {
            EXPECT_TRUE(Window->lblHint1->text().contains(QStringLiteral("<B>Brelvik %1</B>").arg(c.Hint)));
        }
    }
}

// On a 1280x800 screen the window shows its whole title on the desktop's
// frame (a bold sans of 8 points between the frame's icon and its three
// buttons; the desktop adds the tool's name after a dash), and each path
// box takes the row's room beside its small "..." button.
TEST_F(ImportWizard, TheTitleAndThePathBoxesShowWhole)
{
    QFont desktop(QStringLiteral("Sans"));
    desktop.setPointSize(8);
    desktop.setBold(true);
    // Width in pixels reserved on each side of the title. It is doubled because a centred title
    // loses the same room on both sides, 110 pixels in all.
    constexpr int kFrameButtons = 55;
    const QString titel = Window->windowTitle() + QStringLiteral(" — ") + QGuiApplication::applicationDisplayName();
    EXPECT_GE(Window->width(), QFontMetrics(desktop).horizontalAdvance(titel) + 2 * kFrameButtons);
    Window->chkRizmont->click();
    Window->btnWeiter1->click();
    ASSERT_EQ(Window->PageIndex(), 1);
    // Page two has just become visible. Its layout is settled while pending events are handled;
    // before that the geometry read below would be stale.
    QCoreApplication::processEvents();
    for (QComboBox *pfad : {Window->cbDataPath, Window->cbUserPath, Window->cbFormPath}) {
        // Which path boxes show depends on the chosen products. Hidden ones have no meaningful
        // geometry and are skipped.
        if (!pfad->isVisible())
            continue;
        // The path box carries its "..." button in the dynamic property "rowButton", so the test
        // can measure the pair without knowing the layout.
        auto *knopf = qobject_cast<QWidget *>(pfad->property("rowButton").value<QObject *>());
        ASSERT_TRUE(knopf);
        EXPECT_LE(knopf->geometry().left() - pfad->geometry().right(), 12) << pfad->currentText().toStdString();
        EXPECT_GT(pfad->width(), 3 * knopf->width()) << pfad->currentText().toStdString();
    }
    // The company's database shows its whole path.
    EXPECT_GT(Window->cbDBName->width(),
              Window->cbDBName->fontMetrics().horizontalAdvance(Window->cbDBName->currentText()) + 30);
}

TEST_F(ImportWizard, PageTwoDiscoversAndRefusesBadFolders)
{
    Window->chkRizmont->click();
    Window->btnWeiter1->click();
    ASSERT_EQ(Window->PageIndex(), 1);
    EXPECT_EQ(Window->grpQuelle->title(), "Quelle: Rizmont 7.0");
    // The path appears as Rizmo.ini spells it, with backslashes for the data folder and slashes
    // for the form folder. It is not normalised for display.
    EXPECT_EQ(Window->cbDataPath->currentText(), QString(Data()).replace('/', '\\'));
    EXPECT_EQ(Window->cbFormPath->currentText(), Forms());
    EXPECT_EQ(Window->cbDBName->currentText(), DefaultCompanyDatabase());
    EXPECT_FALSE(Window->cbMailDataPath->isVisibleTo(Window));

    // A typed path is replaced by the discovered one on re-entry.
    Window->cbDataPath->setCurrentText("/getippt");
    // Going back and forward again runs the discovery anew, which is what overwrites the typed
    // path.
    Window->btnZurueck2->click();
    Window->btnWeiter1->click();
    EXPECT_EQ(Window->cbDataPath->currentText(), QString(Data()).replace('/', '\\'));

    // An empty folder that exists separates the two kinds of refusal: "fehlt" and "keine" are not
    // there at all, "leer" is there but lacks the expected tables or forms.
    QDir().mkpath(Root() + "leer");
    // The checks run in the order data folder, form folder, database name, and the first failure
    // gives the one message. Hence the rows before the last keep a name that would pass. A
    // trailing slash is cut off in the text: "leer/" is reported as "leer". The last row also
    // shows that a name of blanks counts as missing.
    struct Case {
        QString Data, Form, DBName;
        QString Message;
    } cases[] = {
        {Root() + "fehlt", Forms(), "x.fdb",
         QStringLiteral("Das Datenverzeichnis von Rizmont 7.0 ist nicht vorhanden: \"%1\".").arg(Root() + "fehlt")},
        {Root() + "leer/", Forms(), "x.fdb",
         QStringLiteral("\"%1\" ist kein gültiges Datenverzeichnis von Rizmont 7.0.").arg(Root() + "leer")},
        {Data(), Root() + "keine", "x.fdb",
         QStringLiteral("Das Formularverzeichnis von Rizmont 7.0 ist nicht vorhanden: \"%1\".").arg(Root() + "keine")},
        {Data(), Root() + "leer", "x.fdb",
         QStringLiteral("\"%1\" ist kein gültiges Formularverzeichnis von Rizmont 7.0.").arg(Root() + "leer")},
        {Data(), "", "  ", QStringLiteral("Der Datenbankname von Brelvik Tessaro 8.0 ist nicht vorhanden.")},
    };
    for (const Case &c : cases) {
        Window->cbDataPath->setCurrentText(c.Data);
        Window->cbFormPath->setCurrentText(c.Form);
        Window->cbDBName->setCurrentText(c.DBName);
        // The message box comes up inside the click, so its reply has to be queued before it.
        Answers.Answer(mrOk, c.Message);
        Window->btnWeiter2->click();
        EXPECT_EQ(Window->PageIndex(), 1) << c.Message.toStdString();
    }
    EXPECT_TRUE(Answers.Remaining() == 0);

    // The server's prefix is cut off the name; an empty form path passes.
    Window->cbDataPath->setCurrentText(Data());
    Window->cbFormPath->setCurrentText("");
    // The server is compared without regard to case: FBSERVER in the one box and "fbserver:" in
    // the other are the same, and "/daten/firma.fdb" is left.
    Window->cbDBServer->setCurrentText("FBSERVER");
    Window->cbDBName->setCurrentText("fbserver:/daten/firma.fdb");
    Window->btnWeiter2->click();
    EXPECT_EQ(Window->PageIndex(), 2);
    EXPECT_EQ(Window->cbDBName->currentText(), "/daten/firma.fdb");
    // Without a form folder there is nothing to read forms from, so the step drops out of the list
    // although mode 1 normally has it.
    EXPECT_FALSE(Window->Run().StepsFor(1).contains("ImportFormulare"));
}

TEST_F(ImportWizard, RunBacksUpFillsCountersAndReportsAFailingStep)
{
    ToPage3();
    EXPECT_TRUE(Window->lblHeaderValues->text().contains(DefaultCompanyDatabase()));
    // The lists fix the order as well as the choice of steps. Later steps look up the numbers that
    // earlier ones created, for instance contacts need the addresses to be there.
    EXPECT_EQ(Window->Run().StepsFor(1),
              QStringList({"ImportKunLfrMab", "ImportKontakte", "ImportArtikelGruppen", "ImportArtikel", "ImportArtstlst",
                           "ImportAuftraege", "ImportArtikelBestellung", "ImportOP", "ImportKunLief", "ImportUmsatz",
                           "ImportFibu", "ImportStSatz", "ImportFormulare", "ImportSetup"}));
    EXPECT_EQ(Window->Run().StepsFor(16),
              QStringList({"ImportKunLfrMab", "ImportKunGrZuord", "ImportKontakte", "ImportFormulare"}));
    // Mode 17 runs the union of both lists. Of the four steps of mode 16 three are already among
    // the 14 of mode 1, so 14 + 4 - 3 = 15, the addition being ImportKunGrZuord.
    EXPECT_EQ(Window->Run().StepsFor(17).size(), 15);

    // The contact step fails on the key it reads.
    Window->Run().FindStep("ImportKontakte")->Run = [](TImportRun &run, const TImportStep &) {
        run.KeyProgress("K 4711");
        throw EConvertError("Kaputter Kontakt");
    };
    // The error window names the step and the key.
    QStringList shown;
    // Stands in for the modal dialog, which would wait for a user. The dialog is still fully
    // built, so its text is the one a user would read.
    TzdExceptionHandler::ShowModal() = [&shown](TExceptionDialog &dialog) { shown << dialog.TextLabel->toPlainText(); };
    // Set on the run alone, this makes the keys appear in the log as "KeyValue" lines. The
    // settings file must not pick it up, which the check on "Debug" below confirms.
    Window->Run().DebugKeys = true;
    Window->btnStart->click();
    ASSERT_EQ(shown.size(), 1);
    // The message's full stop comes before the backup, whose path ends the text.
    EXPECT_TRUE(shown.first().startsWith("Kaputter Kontakt\nActive Procedure: ImportKontakte\nKey to Import: K 4711.\n\n"
                                         "Datensicherung vor dem Import: "))
        << shown.first().toStdString();
    // The size is asserted first, since first() on an empty list is not allowed and would end the
    // test program instead of failing the test.
    ASSERT_EQ(BackupFiles().size(), 1);
    EXPECT_TRUE(shown.first().endsWith(BackupFiles().first())) << shown.first().toStdString();
    QFile log(Root() + "data/Log/import-von-rz7.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromLatin1(log.readAll());
    EXPECT_TRUE(logged.contains("Datensicherung vor dem Import: " + OwnCompanyFolder() + "Backup/" + BackupFiles().first()));
    // Keys are logged right-aligned to eight characters: 13 as it is padded by six blanks, K 4711
    // by two less than that width needs for its six characters.
    EXPECT_TRUE(logged.contains("KeyValue:       13\r\n"));
    EXPECT_TRUE(logged.contains("KeyValue: K 4711\r\n"));
    // The customers' step was finished before the contacts failed, so its counters stand at 6 of 6
    // and are not reset by the error.
    EXPECT_EQ(Window->DoneLabel("Kunden")->text(), "6");
    EXPECT_EQ(Window->TotalLabel("Kunden")->text(), "6");
    EXPECT_EQ(Window->KeyText(), "K 4711");
    // The failed step is no longer marked as running, while the wizard stays on page three with
    // the last key still shown.
    EXPECT_EQ(Window->Run().RunningStep(), "");
    EXPECT_EQ(Window->PageIndex(), 2);
    // The "2. Lauf" mark shows beside "Kunden": every counter caption is
    // still shown whole.
    ASSERT_TRUE(Window->SecondRunLabel("Kunden")->isVisible());
    QCoreApplication::processEvents();
    int captions = 0;
    for (QLabel *label : Window->findChildren<QLabel *>()) {
        // DoneLabel gives null for a text that is no counter's name. This picks the captions out
        // of all the labels of the window without a list of them in the test.
        if (!label->isVisible() || !Window->DoneLabel(label->text()))
            continue;
        ++captions;
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    }
    // Guards the loop itself: were the captions hidden or renamed, it would check nothing and
    // still pass.
    EXPECT_EQ(captions, 35);
    // A run that broke off has already written to the target, so neither a new start nor a way
    // back is offered in this window.
    EXPECT_FALSE(Window->btnStart->isEnabled());
    EXPECT_FALSE(Window->btnZurueck3->isEnabled());
    EXPECT_FALSE(Window->chkUseCache->isEnabled());
    // Only UseCache of "Main" is written, with the histories.
    const QString ini = ImportSettingsFile();
    // The default "-" stands for a key that is not in the file, which tells it apart from one with
    // an empty value.
    EXPECT_EQ(IniReadString(ini, "Main", "UseCache", "-"), "1");
    EXPECT_EQ(IniReadString(ini, "Main", "Debug", "-"), "-");
    // The history keeps the path without its closing backslash, hence chopped(1) on the expected
    // value.
    EXPECT_EQ(IniReadString(ini, "DataPath", "00", "-"), QString(Data()).replace('/', '\\').chopped(1));
}

TEST_F(ImportWizard, DocumentsQuestionAboveTenAndTheEndMessage)
{
    // The two sides of the limit: ten documents pass without a question, the eleventh brings it
    // up.
    struct Case {
        int Documents;
        bool Asked;
    } cases[] = {{10, false}, {11, true}};
    int documents = 0;
    for (const Case &c : cases) {
        // A finished run disables its window, so each case gets a new one. The database is the
        // same throughout, which is why the number of documents already there is carried along in
        // "documents".
        delete Window;
        Window = StartImportTool();
        // Empty steps leave the frame of the run: the question, the backup and the end message.
        // The target's document count then changes through AddDocuments alone.
        for (TImportStep &step : Window->Run().Steps)
            step.Run = [](TImportRun &, const TImportStep &) {};
        ToPage3();
        // Adds the difference: 10 - 0 = 10 for the first case, 11 - 10 = 1 for the second.
        AddDocuments(c.Documents - documents);
        documents = c.Documents;
        // Backups of the earlier case are still in the folder, so the checks compare with the
        // count before the click and not with a fixed number.
        const int backups = int(BackupFiles().size());
        if (c.Asked)
            Answers.Answer(mrNo, "In der Zieldatenbank sind bereits Aufträge angelegt worden.");
        else
            Answers.Answer(mrOk, "Import abgeschlossen.");
        Window->btnStart->click();
        EXPECT_TRUE(Answers.Remaining() == 0) << c.Documents;
        // Declined: nothing changed, no backup, the run can start again.
        EXPECT_EQ(int(BackupFiles().size()), backups + (c.Asked ? 0 : 1));
        EXPECT_EQ(Window->btnStart->isEnabled(), c.Asked);
    }
    // Back to the source page and on again: the run starts on new connections.
    Window->btnZurueck3->click();
    Window->btnWeiter2->click();
    const int backups = int(BackupFiles().size());
    Answers.Answer(mrYes, "In der Zieldatenbank sind bereits Aufträge angelegt worden.").Answer(mrOk, "Import abgeschlossen.");
    Window->btnStart->click();
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(int(BackupFiles().size()), backups + 1);
}

TEST_F(ImportWizard, KuvaraModeAsksForArchivesButNotForDocuments)
{
    const QString mail = Root() + "mail/";
    // These tables have columns but no rows. MailEingang.DB makes the folder a valid mail folder,
    // and the archive table's presence is what leads to the question about archived mail later on.
    TPdxFixture eingang;
    eingang.Columns = {{"ID", 'L'}, {"Betreff", 'A', 40}};
    eingang.PrimaryKeys = 1;
    WritePdxTable(mail, "MailEingang.DB", eingang);
    WritePdxTable(mail, "mailgesendetarchiv.db", eingang);
    TPdxFixture users; // the mail import's users: one, without mails
    users.Columns = {{"Kuerzel", 'A', 3}, {"Nr", 'L'}, {"Name", 'A', 30}};
    users.Rows = {{"KV", 1, "Kuvara"}};
    WritePdxTable(Data(), "AM-Benutzer.DB", users);
    // The window is already open. This is early enough, because the registry and the ini file are
    // read on the way to page two.
    InstallKuvara(Data(), mail);
    Window->chkKuvara->click();
    Window->btnWeiter1->click();
    EXPECT_EQ(Window->grpQuelle->title(), "Quelle: Kuvara 2.0");
    EXPECT_TRUE(Window->cbMailDataPath->isVisibleTo(Window));
    EXPECT_EQ(Window->cbMailDataPath->currentText(), mail);

    // The mail folder must hold the mail table.
    Window->cbMailDataPath->setCurrentText(Data());
    Answers.Answer(mrOk, QStringLiteral("\"%1\" ist kein gültiges Maildatenverzeichnis von Brelvik Kuvara 2.0.").arg(Data().chopped(1)));
    Window->btnWeiter2->click();
    EXPECT_EQ(Window->PageIndex(), 1);
    Window->cbMailDataPath->setCurrentText(mail);
    Window->btnWeiter2->click();
    ASSERT_EQ(Window->PageIndex(), 2);
    EXPECT_EQ(Window->lblHeader->text(), "Datenübernahme von:  <br><br>nach:  ");

    // Eleven documents would raise the question in mode 1. Here no reply is queued for it: the two
    // below are for the archives and for the end message.
    AddDocuments(11);
    Answers.Answer(mrYes, "Möchten Sie archivierte E-Mails ebenfalls importieren?")
        .Answer(mrOk, "unter Ihrem importierten Benutzer anmelden müssen");
    Window->btnStart->click();
    EXPECT_EQ(Answers.Remaining(), 0);
    // The end message shows the menu's name bold, not its tags.
    const TAskedQuestion &end = Answers.Asked().back();
    // The recorded question holds the raw text with its tags. It is sent through the message box's
    // own text function to get what a user would see.
    const QString shown = GetLabelText(TMsgBoxRequest::Modal(nullptr, end.Headline, end.Text, end.Caption, end.Flags,
                                                             TPoint{-1, -1}, 0));
    EXPECT_TRUE(shown.contains("    \"Stammdaten | ... abmelden\"\r\n")) << shown.toStdString();
    EXPECT_TRUE(Window->Run().ImportArchive);
    EXPECT_EQ(Window->DoneLabel("Kunden")->text(), "6");
    // Customers and their contacts only; the mail import gets the contacts' identifiers.
    EXPECT_TRUE(Window->Run().HasContactLinks);
    // The fixture has six contacts, as the test without the optional tables shows. Mode 16 takes
    // four of them: 501 belongs to a customer and is in, 505 is left out.
    EXPECT_EQ(Window->Run().ContactLinks.size(), 4);
    EXPECT_TRUE(Window->Run().ContactLinks.contains("501"));
    EXPECT_FALSE(Window->Run().ContactLinks.contains("505"));
    EXPECT_TRUE(Window->SecondRunLabel("Gr.-Zuordnungen")->isVisibleTo(Window));
    // The tool's connection is closed before a second one checks the result.
    Window->Run().DB.Close();
    TSchemaTestDatabase check(DefaultCompanyDatabase());
    EXPECT_EQ(check.Column("SELECT DISTINCT ART FROM ADRESSEN"), QStringList{"K"});
    EXPECT_EQ(check.Value("SELECT COUNT(*) FROM KONTAKTE").toInt(), 4);
    // The assignment to group C must have brought its date along, so the join asks for group and
    // date in one row.
    EXPECT_EQ(check.Value("SELECT COUNT(*) FROM GRZUORD Z JOIN GRUPPEN G ON G.LFDNR = Z.GRUPPELFDNR "
                          "WHERE G.KURZBEZ = 'C' AND Z.ZUORDNUNGSDATUM = '2005-01-01'").toInt(), 1);
    EXPECT_EQ(check.Value("SELECT BEZEICHNUNG FROM GRUPPEN WHERE KURZBEZ = 'A'").toString(), "Gruppe A");
    EXPECT_FALSE(Window->btnStart->isEnabled());
    // Once a mail run is over its log can be checked, while the start stays closed.
    EXPECT_TRUE(Window->actLogCheck->isEnabled());
}

TEST_F(ImportWizard, PartListShortcutRunsThatStepAlone)
{
    ToPage3();
    QStringList ran;
    // The replaced steps note their names, so the list shows which of them ran and in what order
    // without importing anything.
    for (TImportStep &step : Window->Run().Steps)
        step.Run = [&ran](TImportRun &, const TImportStep &s) { ran << s.Name; };
    Window->activateWindow();
    // Qt delivers a widget's shortcut only when its window is the active one. In a test run no
    // window manager may have seen to that, so it is set by hand; otherwise the key would be lost.
    QApplication::setActiveWindow(Window);
    Answers.Answer(mrYes, "Soll der Import der Artikelstücklisten jetzt durchgeführt werden?")
        .Answer(mrOk, "Import abgeschlossen");
    QTest::keyClick(Window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(ran, QStringList{"ImportArtstlst"});
    // The single step is treated like a full run: it asks first, makes its backup and closes the
    // database at the end.
    EXPECT_EQ(BackupFiles().size(), 1);
    EXPECT_FALSE(Window->Run().DB.Prepared());
}

TEST_F(ImportTool, SettingsHistoriesNewestFirstAndBrokenFilesAsDefaults)
{
    const QString file = Root() + "config/import-von-rz7.ini";
    QDir().mkpath(Root() + "config");
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The history has a repeated value and a gap. Reading takes 00 and 01, drops 02 as a
    // repetition of /a, and does not take 04, which stands behind the missing 03.
    ini.write("[Main]\r\nDebug=1\r\nUseCache=0\r\n[DataPath]\r\n00=/a\r\n01=/b\r\n02=/a\r\n04=/d\r\n");
    // Closing flushes the text to the disk; LoadImportSettings opens the file by its name and
    // would otherwise read it unfinished.
    ini.close();
    TImportSettings settings = LoadImportSettings(file);
    EXPECT_TRUE(settings.Debug);
    EXPECT_FALSE(settings.UseCache);
    EXPECT_EQ(settings.Histories.value("DataPath"), QStringList({"/a", "/b"}));

    settings.UseCache = true;
    // The value used last moves to the front and is not entered twice: /b goes from second to
    // first place, giving /b, /a. A history that did not exist yet, like DBName, is started.
    SaveImportSettings(file, settings, {{"DataPath", "/b"}, {"DBName", "/firma.fdb"}});
    EXPECT_EQ(LoadImportSettings(file).Histories.value("DataPath"), QStringList({"/b", "/a"}));
    EXPECT_EQ(IniReadString(file, "DBName", "00", "-"), "/firma.fdb");
    EXPECT_EQ(IniReadString(file, "Main", "Debug", "-"), "1"); // only UseCache is written
    EXPECT_EQ(IniReadString(file, "Main", "UseCache", "-"), "1");

    QStringList history;
    // More entries than the history may hold. The oldest fall off the end and the last one pushed,
    // 19, stands first.
    for (int i = 0; i < 20; ++i)
        PushHistory(history, QString::number(i));
    EXPECT_EQ(history.size(), kMaxHistory);
    EXPECT_EQ(history.first(), "19");

    // Opening for writing alone truncates the file, so nothing of the valid settings remains.
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The length is given because the text begins with a zero byte, at which the constructor would
    // otherwise stop and yield an empty array. The 14 bytes end in the middle of the key name,
    // after "UseC".
    ini.write(QByteArray("\x00\xff[[Main\r\nUseCache", 14));
    ini.close();
    settings = LoadImportSettings(file);
    // A file that cannot be understood gives the defaults, cache on and debug off, and no
    // exception.
    EXPECT_TRUE(settings.UseCache);
    EXPECT_FALSE(settings.Debug);
}

TEST(ImportToolProgram, WithoutDesktopItSaysSoAndEnds)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    // With the offscreen platform a Qt program can start without any display. The tool must still
    // notice that no desktop is there and end by itself with its message.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    tool.setProcessEnvironment(env);
    // The test program lies in <build>/tests/importtool, the tool beside Tessaro in <build>/app.
    tool.start(QCoreApplication::applicationDirPath() + "/../../app/import-von-rz7", {});
    ASSERT_TRUE(tool.waitForFinished(60000)) << tool.errorString().toStdString();
    // exitStatus tells an orderly end from a crash, for instance an abort when no display can be
    // opened.
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(QString::fromUtf8(tool.readAllStandardOutput()).contains("braucht eine grafische Oberfläche"));
}


// ---- the mail product's data, from the wizard ----------------------------------------------------

class KuvaraRun : public ImportWizard {
protected:
    // Adds a small but connected set of mail data to the Rizmont machine. User 1 with the short
    // code ABC owns the account and the rule, the task names him, and the two mails refer to the
    // task and to each other, so the tests can follow those references into the target.
    void SetUp() override
    {
        ImportWizard::SetUp();
        WritePdxTable(Data(), "AM-Benutzer.DB", UserTable({{"ABC", 1, "Alt", "Anna", "", "J", "alt123", 1}}));
        TPdxFixture accounts;
        accounts.Columns = {{"Kontoname", 'A', 50}, {"Benutzer", 'L'}, {"EMailAdresse", 'A', 80}, {"EingangPasswort", 'A', 40}};
        // The tables are written with the old product's password, so the import has to open them
        // with it.
        accounts.Password = kPdxPassword;
        accounts.Rows = {{"Büro", 1, "anna@firma.de", "pop"}};
        WritePdxTable(MailData(), "MailKonten.DB", accounts);
        TPdxFixture rules;
        rules.Columns = {{"Feld", 'A', 20}, {"Wert", 'A', 80}, {"Benutzer", 'L'}, {"Aktion1", 'A', 20}, {"Aktion2", 'A', 80}};
        rules.Password = kPdxPassword;
        // The target folder of the rule, Posteingang\Rechnungen, belongs to no mail. It has to be
        // created in the mail tree for the rule's sake.
        rules.Rows = {{"Betreff", "Rechnung", 1, "MOVE_TO", "Posteingang\\Rechnungen"}};
        WritePdxTable(MailData(), "MailRegeln.DB", rules);
        TPdxFixture tasks;
        tasks.Columns = {{"LfdNr", 'L'}, {"Betreff", 'A', 60}, {"Mitarbeiter", 'A', 3}, {"AngelegtVon", 'A', 3}};
        tasks.Password = kPdxPassword;
        tasks.Rows = {{5, "Angebot schreiben", "ABC", "ABC"}};
        WritePdxTable(Data(), "Aufgaben.DB", tasks);
        // Mail 1 is RTF, which has to be converted, and names task 5 from the table above.
        WritePdxTable(MailData(), "MailGesendet.DB",
                      MailTable({{.LfdNr = 1, .Ordner = "Gesendet", .Betreff = "Angebot", .Format = "RTF",
                                  .Text = "{\\rtf1 Sehr geehrte \\b Damen\\b0}", .LfdNrAufgabe = "5"}}));
        // Mail 2 answers mail 1, which exists, and names 77 as its origin, which does not. One
        // reference can be resolved and the other must end up in the log.
        WritePdxTable(MailData(), "MailEingang.DB",
                      MailTable({{.LfdNr = 2, .Ordner = "Posteingang\\Kunden", .Betreff = "Antwort", .Ursprung = 77, .Antwort = 1}}));
        InstallKuvara(QString(Data()).replace('/', '\\'), MailData());
    }
    QString MailData() const { return Root() + "maildaten/"; }
    // Chooses both products, goes through the pages with the discovered folders and runs the
    // import. The click on start returns when the run is over. Replies to message boxes have to be
    // queued before the call.
    void RunMode17()
    {
        Window->chkKuvara->click();
        Window->chkRizmont->click();
        ASSERT_EQ(Window->Mode(), 17);
        Window->btnWeiter1->click();
        Window->btnWeiter2->click();
        ASSERT_EQ(Window->PageIndex(), 2);
        Window->btnStart->click();
    }
    int Count(const QString &sql) { return Target().Value(sql).toInt(); }
    TSchemaTestDatabase &Target()
    {
        // The checking connection is opened at the first query, which the tests make after the
        // run, and is then kept for the rest of the test.
        if (!Check)
            Check = std::make_unique<TSchemaTestDatabase>(DefaultCompanyDatabase());
        return *Check;
    }
    std::unique_ptr<TSchemaTestDatabase> Check;
};

TEST_F(KuvaraRun, Mode17FromTheWizardEndToEnd)
{
    Answers.Answer(mrOk, "unter Ihrem importierten Benutzer anmelden müssen");
    RunMode17();
    EXPECT_EQ(Answers.Remaining(), 0);
    // The steps ran before the mail import (their counts are the steps' own).
    EXPECT_FALSE(Window->DoneLabel("Kunden")->text().isEmpty());
    EXPECT_EQ(Window->DoneLabel("KV-Benutzer")->text(), "1");
    EXPECT_EQ(Window->DoneLabel("E-Mails")->text(), "2"); // the second pass's two links
    EXPECT_TRUE(Window->SecondRunLabel("E-Mails")->isVisibleTo(Window));

    const int user = Count("SELECT LFDNR FROM BENUTZER WHERE KUERZEL = 'ABC'");
    ASSERT_GT(user, 0);
    EXPECT_EQ(Count("SELECT PROGRAMM FROM BENUTZER WHERE KUERZEL = 'ABC'"), 17);
    // Two folders from two sources: "Kunden" comes from the path of mail 2, "Rechnungen" from the
    // rule.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM MAILBAUM WHERE BENUTZERLFDNR = %1 AND BEZEICHNUNG IN ('Kunden', 'Rechnungen')").arg(user)), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM MAILKONTEN"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM MAILREGELN"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM EVENTDETAILS"), 1);
    EXPECT_EQ(Target().Value("SELECT FORMAT FROM EMAILS WHERE BETREFF = 'Angebot'").toString(), "HTM");
    EXPECT_TRUE(Target().Value("SELECT TEXT FROM EMAILS WHERE BETREFF = 'Angebot'").toString().contains("Damen"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM EMAILSZUORD WHERE ZIELTYP = 30"), 1);
    // The old number 1 in the reply reference must have become the new key of that mail, so both
    // sides are read from the target and compared.
    EXPECT_EQ(Count("SELECT LFDNRANTWORT FROM EMAILS WHERE BETREFF = 'Antwort'"),
              Count("SELECT LFDNR FROM EMAILS WHERE BETREFF = 'Angebot'"));

    // Tessaro's users are those of PROGRAMM 1 or 17; its login compares the
    // stored form with what the user types.
    const QString stored = Target().Value("SELECT PASSWORT FROM BENUTZER WHERE KUERZEL = 'ABC'").toString();
    EXPECT_TRUE(PasswordMatches(stored, "alt123"));
    // The stored form accepts the old password but must not contain it in readable form.
    EXPECT_FALSE(stored.contains("alt123"));

    // The unresolved link stands in the log; Ctrl+Alt+L on page 3 annotates it.
    ASSERT_FALSE(Window->MailLogFile().isEmpty());
    // The log line names table, record, field and the number that led nowhere, which is 77 from
    // the fixture.
    EXPECT_TRUE(FromAnsi(ReadAll(Window->MailLogFile())).contains("MailEingang                 2   LfdNrUrsprung                   77"));
    QStringList opened;
    // Opening the log would start a program of the desktop. The launcher is replaced by one that
    // notes the file and reports success; the second function, for starting programs, reports
    // failure.
    SetShellLauncher({[&opened](const QUrl &url) {
                          opened << url.toLocalFile();
                          return true;
                      },
                      [](const QString &, const QStringList &, const QString &) { return false; }});
    // The replacement refers to the local list "opened", so it has to be gone before that list is,
    // even when an ASSERT leaves the test early.
    const auto restore = qScopeGuard([] { SetShellLauncher({}); });
    Window->activateWindow();
    QApplication::setActiveWindow(Window);
    Answers.Answer(mrOk, "Die Überprüfung der Logdatei ist abgeschlossen.");
    QTest::keyClick(Window, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(opened, QStringList{Window->MailLogFile()});
    // The file is read again because the check writes its findings into the log itself.
    const QString checked = FromAnsi(ReadAll(Window->MailLogFile()));
    EXPECT_TRUE(checked.contains(" | Check vom ")) << checked.toStdString();
    EXPECT_TRUE(checked.contains("Sorry, not found"));
}

// Gruppen.DB and the contacts' identifiers are optional: without them the
// groups carry only their short names and no contact link list is made.
TEST_F(KuvaraRun, WithoutTheOptionalGroupTableAndContactIds)
{
    TRizmontOptions options;
    options.WithoutOptional = true;
    // Overwrites the tables from SetUp. The wizard is open already but has not read them yet.
    WriteRizmontTables(Data(), Forms(), options);
    Answers.Answer(mrOk, "unter Ihrem importierten Benutzer anmelden müssen");
    RunMode17();
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_FALSE(Window->Run().HasContactLinks);
    EXPECT_TRUE(Window->Run().ContactLinks.isEmpty());
    Window->Run().DB.Close();
    // In SQL a NULL makes the whole concatenation NULL, so a missing name is replaced by "-" to
    // keep the short name visible.
    EXPECT_EQ(Target().Column("SELECT KURZBEZ || ':' || COALESCE(BEZEICHNUNG, '-') FROM GRUPPEN ORDER BY KURZBEZ"),
              QStringList({"A:-", "AB:-", "B:-", "C:-"}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KONTAKTE"), 6);
}

TEST_F(KuvaraRun, AFailingMailShowsTheErrorWindowWithStepAndKey)
{
    // A mail type the target's number column cannot hold.
    TPdxFixture mails = MailTable({{.LfdNr = 55, .Ordner = "Posteingang", .Betreff = "x"}});
    // The column is added at the end, and so is its value in the row. Values are matched to
    // columns by position, so the two have to be extended together.
    mails.Columns.push_back({"MailTyp", 'A', 10});
    mails.Rows.front() << "kein Typ";
    WritePdxTable(MailData(), "MailEingang.DB", mails);
    QStringList shown;
    TzdExceptionHandler::ShowModal() = [&shown](TExceptionDialog &dialog) { shown << dialog.TextLabel->toPlainText(); };
    RunMode17();
    ASSERT_EQ(shown.size(), 1);
    // The whole mail import counts as one step, ImportKuvara, and the key is the LfdNr of the mail
    // that failed, 55.
    EXPECT_TRUE(shown.first().contains("\nActive Procedure: ImportKuvara\nKey to Import: 55.\n")) << shown.first().toStdString();
    EXPECT_FALSE(Window->btnStart->isEnabled());
    // What the steps before wrote stays.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BENUTZER WHERE KUERZEL = 'ABC'"), 1);
}

} // namespace

// Tessaro's own log-in decides on the imported user: started with his short
// code and old password it logs him in, with a wrong one it does not.
TEST_F(KuvaraRun, TessaroLogsTheImportedUserInWithHisOldPassword)
{
    Answers.Answer(mrOk, "unter Ihrem importierten Benutzer anmelden müssen");
    RunMode17();
    ASSERT_EQ(Answers.Remaining(), 0);
    delete Window; // the tool's connection goes with it
    // TearDown deletes this pointer again, which is harmless for null but not for a window already
    // deleted.
    Window = nullptr;
    TTessaroMachine machine(DefaultCompanyDatabase());
    ASSERT_TRUE(QFileInfo::exists(machine.Company()));
    const QString loggedIn = "SELECT COUNT(*) FROM BENUTZER WHERE KUERZEL = 'ABC' AND LOGIN IS NOT NULL";
    // The first start without desktop brings the company's structure up to
    // date (a desktop start would ask first).
    std::unique_ptr<QProcess> prepare = machine.Start({}, false);
    ASSERT_TRUE(prepare->waitForFinished(kTessaroRunMs));
    ASSERT_EQ(prepare->exitCode(), 0) << prepare->readAll().toStdString();
    machine.WithoutReminders();

    // The wrong password (letter case counts) leaves the log-in dialog
    // waiting; a logout of the desktop session then ends the program.
    std::unique_ptr<QProcess> refused = machine.Start({"USR=ABC", "PASS=ALT123"}, true);
    const QDeadlineTimer opening(kTessaroRunMs);
    // Waits until the program has opened the database, which shows that it has got past its start.
    // The loop also ends when the program quits or the time is up; the assertion after it tells
    // these cases apart from success.
    while (!machine.EngineAttached() && refused->state() == QProcess::Running && !opening.hasExpired())
        refused->waitForFinished(20);
    ASSERT_TRUE(machine.EngineAttached());
    ::kill(pid_t(refused->processId()), SIGHUP);
    // The program has to end in its own way on the signal. Had the signal's default action struck,
    // the exit status would be a crash and not NormalExit.
    ASSERT_TRUE(refused->waitForFinished(kTessaroRunMs));
    QString output = QString::fromUtf8(refused->readAll());
    EXPECT_EQ(refused->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(refused->exitCode(), 0) << output.toStdString();
    EXPECT_FALSE(output.contains("ready")) << output.toStdString();
    EXPECT_FALSE(output.contains("Tessaro wird beendet")) << "no question came before the log-in";
    // The temporary connection is closed at the end of the statement, before the program is
    // started a second time.
    EXPECT_EQ(TSchemaTestDatabase(machine.Company()).Value(loggedIn).toInt(), 0);

    std::unique_ptr<QProcess> accepted = machine.Start({"USR=ABC", "PASS=alt123"}, true);
    // Logged in, the window up: "ready", and the program ends by itself.
    output.clear();
    const QDeadlineTimer starting(kTessaroRunMs);
    // readAll empties the process's buffer, so the pieces are appended until "ready" has come in
    // whole. The short wait keeps the loop responsive to an early end of the program and to the
    // time limit.
    while (!output.contains("ready") && accepted->state() == QProcess::Running && !starting.hasExpired()) {
        accepted->waitForReadyRead(20);
        output += QString::fromUtf8(accepted->readAll());
    }
    ASSERT_TRUE(accepted->waitForFinished(kTessaroRunMs));
    // Collects what was written between the last read in the loop and the program's end.
    output += QString::fromUtf8(accepted->readAll());
    EXPECT_EQ(accepted->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(accepted->exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("ready")) << output.toStdString();
    TSchemaTestDatabase company(machine.Company());
    EXPECT_EQ(company.Value(loggedIn).toInt(), 1);
    EXPECT_EQ(company.Value("SELECT LOGINVERSUCHE FROM BENUTZER WHERE KUERZEL = 'ABC'").toInt(), 1);
    EXPECT_TRUE(FromAnsi(ReadAll(machine.ProgramIni())).contains("LastUser=ABC"));
}
