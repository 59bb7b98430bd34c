// The mail import on a real company database: the mail product's tables
// written by pxlib with a password, the target's rows by SQL, the mail
// product's missing tables made by the schema's own check.

#include "importtool/mailimport/kvlinker.h"
#include "importtool/mailimport/mailimport.h"
#include "arrivals.h"
#include "mailfixture.h"

#include "base/codepage.h"
#include "base/zdmsgboxscript.h"
#include "base/zdshellapi.h"
#include "base/zdstr.h"
#include "common/testsupport.h"
#include "schema/userpassword.h"
#include "schema/userrighttable.h"
#include "schemasupport/schematestdb.h"

#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// This program's company with the mail product's tables, made once.
const QString &MailCompanyDatabase()
{
    // The static keeps the path, so later calls in this process do not ask again. The builder adds
    // the mail tables to a database made from the company file and hands the finished file over
    // under the shared name.
    static const QString file = SharedTestFile(QStringLiteral("mail-company.fdb"), [](const QString &path) {
        auto db = std::make_unique<TSchemaTestDatabase>(CompanyDatabaseFile());
        CreateMissingMailTables(db->Provider());
        // Closed before the move, because the file must not be moved while the connection still
        // has it open.
        db->Close();
        MoveTestFile(db->Login.Database, path);
    });
    return file;
}

// Gives each test its own temporary folder and its own database made from the shared file, so
// tests can insert fixed record numbers without meeting each other's rows.
class MailImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Data = Dir.path() + "/kv2/daten";
        Mail = Dir.path() + "/kv2/mail";
        // Both folders have to exist before a table is written into them, and SetMailDir throws
        // for a folder that is missing.
        QDir().mkpath(Data);
        QDir().mkpath(Mail);
    }

    // The users table lies in the data folder, not in the mail folder like the mails, accounts and
    // rules.
    void Users(const std::vector<QVariantList> &rows) { WritePdxTable(Data, "AM-Benutzer.DB", UserTable(rows)); }

    // The module pointed at the folders and the test's database.
    void Configure(TdmMailImport &mail)
    {
        mail.LogfileName = Dir.path() + "/Log/Log.txt";
        // The settings of each connection are made as one group between BeginUpdate and EndUpdate.
        // The data folder is given with a slash at the end and the mail folder without one.
        mail.PdxConnectionProp.BeginUpdate();
        mail.PdxConnectionProp.SetDataDir(Data + "/");
        mail.PdxConnectionProp.SetMailDir(Mail);
        mail.PdxConnectionProp.EndUpdate();
        mail.FbdConnectionProp.BeginUpdate();
        mail.FbdConnectionProp.SetPropertyVal_String(TFbdConnectionProp::piDatabaseName, Db.Login.Database);
        mail.FbdConnectionProp.SetPropertyVal_String(TFbdConnectionProp::piUsername, Db.Login.User);
        // Asks for forced writes to be on. BadInputStopsBeforeAnythingIsWritten sets 0 instead to
        // see what a run does to them.
        mail.FbdConnectionProp.SetPropertyVal_Integer(TFbdConnectionProp::piForcedWrites, 1);
        mail.FbdConnectionProp.EndUpdate();
    }

    // Configures and imports in one go, so options, link lists and callbacks have to be set on the
    // module before this call. A test that needs to change a connection setting calls Configure
    // and RunImport itself.
    void Run(TdmMailImport &mail)
    {
        Configure(mail);
        mail.RunImport();
    }

    // NULL and text that is no number both read as 0 here, and as an empty string in Text below.
    // Where NULL matters, the queries use COALESCE.
    int Count(const QString &sql) { return Db.Value(sql).toInt(); }
    QString Text(const QString &sql) { return Db.Value(sql).toString(); }

    QTemporaryDir Dir;
    QString Data, Mail;
    // Declared after Dir and therefore destroyed before the folder goes.
    TSchemaTestDatabase Db{MailCompanyDatabase()};
};

// ---- mappings -----------------------------------------------------------------------------

TEST(MailImportValues, MappingsOfTheMailProduct)
{
    // Each text goes through all five mappings, so a row also checks the fallbacks of those that
    // do not know it: priority 2, sensitivity 0, no flag, action 0 and field 0. "C" for example
    // gives priority 3 and sensitivity 2, but no flag. Upper and lower case are both taken, as
    // "move_to" and "MK_FOLLOW" show.
    struct Case {
        const char *Text;
        const char *Prior, *Sens, *Flag;
        int Action, Field;
    } cases[] = {
        {"a", "1", "0", "", 0, 0},
        {"C", "3", "2", "", 0, 0},
        {"B", "2", "1", "", 0, 0},
        {"5", "2", "0", "Anwort nicht erforderlich", 0, 0},
        {"9", "2", "0", "Zur Überprüfung", 0, 0},
        {"move_to", "2", "0", "", 1, 0},
        {"MK_FOLLOW", "2", "0", "", 7, 0},
        {"Text", "2", "0", "", 0, 256},
        {"anlagen", "2", "0", "", 0, 257},
        {"Vertraulichkeit", "2", "0", "", 0, 7},
        {"", "2", "0", "", 0, 0},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.Text);
        EXPECT_EQ(PdxPriorToFbdPrior(text), c.Prior) << c.Text;
        EXPECT_EQ(PdxPriorToFbdPSens(text), c.Sens) << c.Text;
        EXPECT_EQ(PdxFlagToString(text), QString::fromUtf8(c.Flag)) << c.Text;
        EXPECT_EQ(RuleActionNumber(text), c.Action) << c.Text;
        EXPECT_EQ(RuleFieldNumber(text), c.Field) << c.Text;
    }
    // Just the first "=" of a line becomes ": ", so the one inside "<a=b@c>" stays. Blanks around
    // the lines are cut off.
    EXPECT_EQ(ConvertHeaders(" Message-Id=<a=b@c>\r\nSubject=Hallo \r\n"), "Message-Id: <a=b@c>\r\nSubject: Hallo");
    EXPECT_EQ(ConvertHeaders("  "), "");
}

// ---- users and rights ----------------------------------------------------------------------

TEST_F(MailImportTest, UsersAreMatchedByInitialsAndGetTheirRights)
{
    // Any right would do, as long as the import would also write it: the row inserted below has to
    // collide with one of its own.
    const int firstRight = UserRightTable.front().Ident;
    // PROGRAMM adds up a value for each program: 1, 16, or 17 for both. The three users cover each
    // state, and the existing right with SPERRE 'J' has to survive.
    Db.Exec("INSERT INTO BENUTZER (LFDNR, KUERZEL, NAME, PROGRAMM) VALUES (9001, 'ABC', 'Alt', 1);\n"
            "INSERT INTO BENUTZER (LFDNR, KUERZEL, NAME, PROGRAMM) VALUES (9002, 'DEF', 'Beide', 17);\n"
            "INSERT INTO BENUTZER (LFDNR, KUERZEL, NAME, PROGRAMM) VALUES (9003, 'GHI', 'Post', 16);\n"
            + QStringLiteral("INSERT INTO BENRECHT (LFDNR, BENUTZERLFDNR, PROGRAMM, IDENT, SPERRE) VALUES (9010, 9001, 1, %1, 'J');\n")
                  .arg(firstRight));
    // ABC, DEF and GHI exist in the target already; XY is new. His name is just blanks, he is an
    // administrator and he brings a password in plain text.
    Users({{"ABC", 1, "Alt", "", "", "N", "x", 1},
           {"DEF", 2, "Beide", "", "", "N", "x", 1},
           {"GHI", 3, "Post", "", "", "N", "x", 1},
           {"XY", 4, "   ", "Xaver", "xy@firma.de", "J", "alt123", 0}});
    TdmMailImport mail;
    Run(mail);

    struct Case {
        const char *Kuerzel;
        int Programm;
    } cases[] = {{"ABC", 17}, {"DEF", 17}, {"GHI", 16}, {"XY", 16}};
    // ABC goes from 1 to 17, while DEF and GHI already have the 16 and stay as they are. The count
    // of 1 shows that no user was inserted a second time.
    for (const Case &c : cases) {
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM BENUTZER WHERE KUERZEL = '%1'").arg(c.Kuerzel)), 1) << c.Kuerzel;
        EXPECT_EQ(Count(QStringLiteral("SELECT PROGRAMM FROM BENUTZER WHERE KUERZEL = '%1'").arg(c.Kuerzel)), c.Programm) << c.Kuerzel;
    }
    // Users: ABC brought to both programs and XY new.
    EXPECT_EQ(mail.Counter(mcUsers), 2);

    const int xy = Count("SELECT LFDNR FROM BENUTZER WHERE KUERZEL = 'XY'");
    // The same new number is found by two keys: the old user number in the first list, the
    // initials in the second. The second one distinguishes case, and an unknown key gives 0.
    EXPECT_EQ(mail.LnkUserImport.GetIntValue("4"), xy);
    EXPECT_EQ(mail.LnkUserImport2.GetIntValue("XY"), xy);
    EXPECT_EQ(mail.LnkUserImport2.GetIntValue("xy"), 0);
    // A name of blanks counts as empty and is replaced by a placeholder.
    EXPECT_EQ(Text("SELECT NAME FROM BENUTZER WHERE KUERZEL = 'XY'"), "<unbekannt>");
    EXPECT_EQ(Text("SELECT ISADMIN FROM BENUTZER WHERE KUERZEL = 'XY'"), "J");
    // The login password is a salted hash that still takes the old password.
    const QString stored = Text("SELECT PASSWORT FROM BENUTZER WHERE KUERZEL = 'XY'");
    EXPECT_TRUE(IsPasswordHash(stored)) << stored.toStdString();
    EXPECT_TRUE(PasswordMatches(stored, "alt123"));
    EXPECT_FALSE(PasswordMatches(stored, "alt124"));

    // Entries marked ProgNone get no row, so they must not be counted.
    int rights = 0;
    for (const TUserRightEntry &entry : UserRightTable)
        rights += entry.Program != ProgNone ? 1 : 0;
    // Every user has each right once: the existing row of ABC kept its bar.
    for (int user : {9001, 9002, 9003, xy}) {
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM BENRECHT WHERE BENUTZERLFDNR = %1").arg(user)), rights) << user;
        // The same number with and without DISTINCT means that no right was written twice.
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(DISTINCT IDENT) FROM BENRECHT WHERE BENUTZERLFDNR = %1").arg(user)), rights);
    }
    EXPECT_EQ(Text(QStringLiteral("SELECT SPERRE FROM BENRECHT WHERE BENUTZERLFDNR = 9001 AND IDENT = %1").arg(firstRight)), "J");
    // One less than users times rights, because ABC already had the first right. With 100 rights
    // it would be 399.
    EXPECT_EQ(mail.Counter(mcUserRights), 4 * rights - 1);
    // A new user is barred from exactly the rights listed in BarrierTable; the next query compares
    // the number.
    const int barred = BarrierTable.front();
    EXPECT_EQ(Text(QStringLiteral("SELECT SPERRE FROM BENRECHT WHERE BENUTZERLFDNR = %1 AND IDENT = %2").arg(xy).arg(barred)), "J");
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM BENRECHT WHERE BENUTZERLFDNR = %1 AND SPERRE = 'J'").arg(xy)),
              int(BarrierTable.size()));
    // Function passwords start empty, as the rights checker writes them.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM BENRECHT WHERE BENUTZERLFDNR = %1 AND PASSWORT <> ''").arg(xy)), 0);
}

// ---- folders, accounts, rules ------------------------------------------------------------------

TEST_F(MailImportTest, FoldersAccountsAndRules)
{
    // Two users, so that folders and rule positions kept per user can be told apart from shared
    // ones.
    Users({{"ABC", 1, "Eins", "", "", "N", "", 1}, {"DEF", 2, "Zwei", "", "", "N", "", 1}});
    // The folder texts cover a path of two new levels, a standard folder with a backslash at the
    // end, a name with no known root, and the same folder for a second user.
    WritePdxTable(Mail, "MailEingang.DB",
                  MailTable({{.LfdNr = 1, .Ordner = "Posteingang\\Kunden\\2004", .Betreff = "a"},
                             {.LfdNr = 2, .Ordner = "Private Ordner\\Gesendet\\", .Betreff = "b"},
                             {.LfdNr = 3, .Ordner = "Irgendwo", .Betreff = "c"},
                             {.LfdNr = 4, .Benutzer = 2, .Ordner = "Posteingang\\Kunden", .Betreff = "d"}}));
    // The second account belongs to user 9, who is not in the users table, so it must be left out.
    TPdxFixture accounts;
    accounts.Columns = {{"Kontoname", 'A', 50}, {"Benutzer", 'L'}, {"EMailAdresse", 'A', 80}, {"EingangKtoName", 'A', 40},
                        {"EingangPasswort", 'A', 40}, {"AusgangPasswort", 'A', 40}, {"OrdnerEingang", 'A', 80}};
    accounts.Password = kPdxPassword;
    accounts.Rows = {{QString::fromUtf8("Büro"), 1, "Info@Firma.DE", "info", "pop-geheim", "smtp-geheim", "Kunden"},
                     {"Fremd", 9, "x@y.de", "x", "", "", ""}};
    WritePdxTable(Mail, "MailKonten.DB", accounts);
    // Covers an action without a value, a move to a folder, an unknown field, a user who was not
    // imported, and an action whose second value means nothing.
    TPdxFixture rules;
    rules.Columns = {{"Feld", 'A', 20}, {"Wert", 'A', 80}, {"Benutzer", 'L'}, {"Aktion1", 'A', 20}, {"Aktion2", 'A', 80}};
    rules.Password = kPdxPassword;
    rules.Rows = {{"Von", "a@b.de", 2, "DELETE", "x"},
                  {"Prioritaet", "a", 1, "MOVE_TO", "Posteingang\\Kunden"},
                  {"Fremdfeld", "v", 1, "AUTORESPOND", "Danke"},
                  {"Von", "z@z.de", 9, "DELETE", ""},
                  {"Text", "Angebot", 2, "PUBLISH", "egal"}};
    WritePdxTable(Mail, "MailRegeln.DB", rules);
    TdmMailImport mail;
    Run(mail);
    // The number the user got in the target. The folders below belong to it, not to the old number
    // 1.
    const int abc = mail.LnkUserImport.GetIntValue("1");

    // The standard folders with their numbers, below them the user's own.
    EXPECT_EQ(Db.Column("SELECT LFDNR || ':' || COALESCE(VATERLFDNR, 0) || ':' || BEZEICHNUNG FROM MAILBAUM WHERE LFDNR <= 7 ORDER BY LFDNR"),
              QStringList({"-1:0:Nachricht nach dem Senden löschen", "1:0:Brelvik E-Mail Center", "2:1:Private Ordner",
                           "3:2:Gesendet", "4:2:Papierkorb", "5:2:Entwürfe", "6:2:Postausgang", "7:2:Posteingang"}));
    // Filtered by user because the second user has a folder of the same name.
    const int kunden = Count(QStringLiteral("SELECT LFDNR FROM MAILBAUM WHERE BEZEICHNUNG = 'Kunden' AND BENUTZERLFDNR = %1").arg(abc));
    EXPECT_EQ(Count(QStringLiteral("SELECT VATERLFDNR FROM MAILBAUM WHERE LFDNR = %1").arg(kunden)), 7);
    EXPECT_EQ(Count(QStringLiteral("SELECT VATERLFDNR FROM MAILBAUM WHERE BEZEICHNUNG = '2004'")), kunden);
    // STAMMLFDNR holds the standard folder at the top of the branch, not the parent: "2004" hangs
    // below "Kunden", yet its value is 7.
    EXPECT_EQ(Count("SELECT STAMMLFDNR FROM MAILBAUM WHERE BEZEICHNUNG = '2004'"), 7);
    // Each user gets his own "Kunden"; "Irgendwo" and "Gesendet" make no folder.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM MAILBAUM WHERE LFDNR > 7"), 3);
    EXPECT_EQ(mail.Counter(mcMailFolders), 3);

    // One account, of the imported user; passwords scrambled for the mail product to read back.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM MAILKONTEN"), 1);
    // The address is stored in lower case. The source table has no account name for outgoing mail,
    // and the target then shows the incoming one.
    EXPECT_EQ(Text("SELECT EMAILADRESSE FROM MAILKONTEN"), "info@firma.de");
    EXPECT_EQ(Text("SELECT AUSGANGKTONAME FROM MAILKONTEN"), "info");
    // Checked both ways: the stored text differs from the password, and Decrypt gives the password
    // back.
    EXPECT_EQ(Decrypt(Text("SELECT EINGANGPASSWORT FROM MAILKONTEN")), "pop-geheim");
    EXPECT_NE(Text("SELECT EINGANGPASSWORT FROM MAILKONTEN"), "pop-geheim");
    // The account names the folder as "Kunden" without the inbox in front, and still finds the one
    // below it.
    EXPECT_EQ(Count("SELECT LFDNRORDNEREINGANG FROM MAILKONTEN"), kunden);
    EXPECT_EQ(Text("SELECT EINGANGTYP || PRIVAT || NICHTERNEUTLADEN FROM MAILKONTEN"), "POP3VJ");

    // Rules: names run on over all users, positions per user.
    EXPECT_EQ(Db.Column("SELECT R.BEZEICHNUNG || '|' || R.POS || '|' || R.AKTION1 || '|' || COALESCE(R.AKTION2, '-') || '|' || "
                        "R.HEADERFLAG || '|' || F.SCHLUESSEL || '|' || F.WERT FROM MAILREGELN R "
                        "JOIN MAILREGELFLT F ON F.REGELLFDNR = R.LFDNR ORDER BY R.LFDNR"),
              QStringList({"Mailregel 1|1|3|-|J|1|a@b.de", QStringLiteral("Mailregel 2|1|1|%1|J|6|1").arg(kunden),
                           "Mailregel 3|2|6|Danke|J|0|v", "Mailregel 4|2|4|-|N|256|Angebot"}));
}

// ---- mails ----------------------------------------------------------------------------------------

class MailImportMails : public MailImportTest {
protected:
    void SetUp() override
    {
        // Has to run first, since it creates the folders that the tables below are written to.
        MailImportTest::SetUp();
        Users({{"ABC", 1, "Eins", "", "", "N", "", 1}});
        // The targets of the links: mail 10 and task 77 name the address by its number 4711. The
        // contact is reached through a link list that the test supplies.
        Db.Exec("INSERT INTO ADRESSEN (LFDNR, ART, NR) VALUES (801, 'K', '4711');\n"
                "INSERT INTO KONTAKTE (LFDNR, ART, ADRESSENLFDNR) VALUES (802, 'K', 801);\n");
        TPdxFixture tasks;
        tasks.Columns = {{"LfdNr", 'L'}, {"Nr", 'A', 10}, {"Datum", 'D'}, {"Zeit", 'A', 5}, {"Betreff", 'A', 60},
                         {"Mitarbeiter", 'A', 3}, {"AngelegtVon", 'A', 3}, {"LfdNrKontakt", 'A', 10}, {"Prioritaet", 'A', 1},
                         {"Privat", 'A', 1}};
        tasks.PrimaryKeys = 1;
        tasks.Password = kPdxPassword;
        // Task 77 can be linked to an address and a contact. Task 78 belongs to "ZZZ", who is no
        // user, so it must not arrive.
        tasks.Rows = {{77, "4711", QDate(2006, 11, 24), "14:30", "Rückruf", "ABC", "ABC", "K-55", "a", "J"},
                      {78, "", QDate(2006, 11, 25), "", "Fremd", "ZZZ", "ABC", "", "", ""}};
        WritePdxTable(Data, "Aufgaben.DB", tasks);
        const QString rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Hallo \\b Welt\\b0\\par}";
        // Each row stands for one case: 10 carries nearly all fields, 11 an empty RTF body, 12 an
        // unknown user, 13 and 14 folder texts that mark rows to skip, and 15 a body that claims
        // to be RTF and is not.
        WritePdxTable(Mail, "MailGesendet.DB",
                      MailTable({{.LfdNr = 10, .Ordner = "Irgendwo", .Betreff = " m10", .Format = "RTF", .Text = rtf,
                                  .Prioritaet = "a", .Vertraulichkeit = "X", .Nachverfolgung = "5",
                                  .Kopfzeilen = "Message-Id=<abc@host>\r\nSubject=m10", .SendenAm = "kein Datum",
                                  .GesendetAm = "24.11.2006 10:00:00", .AdressNr = "4711", .LfdNrKontakt = "K-55",
                                  .LfdNrAufgabe = "77"},
                                 {.LfdNr = 11, .Betreff = "m11", .Format = "RTF", .Text = ""},
                                 {.LfdNr = 12, .Benutzer = 9, .Betreff = "m12"},
                                 {.LfdNr = 13, .Ordner = "Neue DS-Nr - Dieser Datensatz darf nicht gelöscht werden!", .Betreff = "m13"},
                                 {.LfdNr = 14, .Ordner = "\\\\System", .Betreff = "m14"},
                                 {.LfdNr = 15, .Betreff = "m15", .Format = "RTF", .Text = "kein RTF"}}));
        const QString html = "<HTML><BODY><P>Guten Tag</P></BODY></HTML>";
        // Mail 20 replies to mail 10 of another table, and its origin 999 exists nowhere. Mail 30
        // below forwards mail 20, so the references cross the tables.
        WritePdxTable(Mail, "MailAusgang.DB",
                      MailTable({{.LfdNr = 20, .Betreff = "m20", .Format = "HTM", .Text = html, .Ursprung = 999, .Antwort = 10}}));
        WritePdxTable(Mail, "MailEingang.DB",
                      MailTable({{.LfdNr = 30, .Betreff = "m30", .Format = "HTM", .Text = html, .Weiterleitung = 20},
                                 {.LfdNr = 31, .Benutzer = 9, .Betreff = "m31"}}));
        // Imported only when ImportMailArchive is set, which is why the number of mails differs
        // between the tests.
        WritePdxTable(Mail, "MailEingangArchiv.DB", MailTable({{.LfdNr = 40, .Betreff = "m40"}}));
    }

    // The import stores subjects in capitals and without the leading blank, so " m10" has to be
    // asked for as "M10".
    int MailNr(const char *subject) { return Count(QStringLiteral("SELECT LFDNR FROM EMAILS WHERE BETREFF = '%1'").arg(subject)); }
    QString Column(const char *subject, const char *column)
    {
        // The column goes into the query as it is, so an expression such as a CAST works as well
        // as a name. Several mails of one subject would give one value only.
        return Db.Value(QStringLiteral("SELECT %1 FROM EMAILS WHERE BETREFF = '%2'").arg(column, subject)).toString();
    }
    // "target:type:master" of the links of a source, in target order.
    QStringList Links(const QString &table, const QString &column, int source)
    {
        // The numbers of the type sort the result, so an address (10) comes before a task (30) and
        // a contact (50), whatever the order of writing.
        return Db.Column(QStringLiteral("SELECT ZIELLFDNR || ':' || ZIELTYP || ':' || MASTER FROM %1 WHERE %2 = %3 ORDER BY ZIELTYP")
                             .arg(table, column)
                             .arg(source));
    }
};

TEST_F(MailImportMails, MailsWithBodiesFoldersLinksAndTheSecondPass)
{
    TdmMailImport mail;
    // Brings in mail 40 as the sixth mail; the tests that leave this alone count five.
    mail.ImportMailArchive = true;
    TLinkList contacts;
    // Contacts are not imported here, so the test maps the old key "K-55" to the contact inserted
    // by SetUp. The module gets a pointer, and the list has to live until the run is over.
    contacts.SetIntValue("K-55", 802);
    mail.SetLinklist(2, &contacts);
    QStringList logged;
    mail.OnLog = [&logged](const QString &line) { logged << line; };
    // Starts at -1 to tell a callback that never came from one that reported 0.
    int total = -1;
    mail.OnMaxProgress = [&total](TdmMailImport &, int kind, int value) {
        if (kind == mcMails)
            total = value;
    };
    Run(mail);

    // Skipped: another user's mails, the new-number row, folders with two backslashes.
    EXPECT_EQ(Db.Column("SELECT BETREFF FROM EMAILS ORDER BY BETREFF"),
              QStringList({"M10", "M11", "M15", "M20", "M30", "M40"}));
    // All rows of the four tables count towards the progress, 6 + 1 + 2 + 1 = 10, although just
    // six are imported.
    EXPECT_EQ(total, 10); // no sender marks a new-number or hidden row
    struct Case {
        const char *Subject;
        const char *Folder; // "" NULL
        const char *Format;
        bool Text, Alternative;
    } cases[] = {
        {"M10", "3", "HTM", true, true},  // an unresolvable folder of the sent table
        {"M11", "3", "TXT", false, false}, // empty RTF
        {"M15", "3", "RTF", true, false},  // no RTF: kept as it came
        {"M20", "6", "HTM", true, false},  // the outbox gets no plain alternative
        {"M30", "7", "HTM", true, true},
        {"M40", "", "TXT", false, false},  // an archive: no folder
    };
    for (const Case &c : cases) {
        // A mail whose folder cannot be resolved goes to the standard folder of its table: 3 for
        // sent mails, 6 for the outbox, 7 for the inbox. Column turns NULL into an empty string,
        // which is what the archive expects.
        EXPECT_EQ(Column(c.Subject, "ORDNERLFDNR"), QString(c.Folder)) << c.Subject;
        EXPECT_EQ(Column(c.Subject, "FORMAT"), c.Format) << c.Subject;
        EXPECT_EQ(!Column(c.Subject, "TEXT").isEmpty(), c.Text) << c.Subject;
        EXPECT_EQ(!Column(c.Subject, "TEXTALTERN").isEmpty(), c.Alternative) << c.Subject;
    }
    // The RTF body arrives as HTML: the words are still there and the control words are gone.
    EXPECT_TRUE(Column("M10", "TEXT").contains("Welt")) << Column("M10", "TEXT").toStdString();
    EXPECT_FALSE(Column("M10", "TEXT").contains("\\rtf"));
    EXPECT_EQ(Column("M30", "TEXTALTERN"), "Guten Tag");
    EXPECT_EQ(Column("M15", "TEXT"), "kein RTF");
    // Mail 15 alone is logged. The empty RTF body of mail 11 is no error and simply becomes a mail
    // without text.
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged.first().startsWith("E-Mail 15 (MailGesendet)")) << logged.first().toStdString();

    EXPECT_EQ(Column("M10", "PRIORITAET"), "1");
    // "X" is no known sensitivity and falls back to 0.
    EXPECT_EQ(Column("M10", "VERTRAULICHKEIT"), "0");
    EXPECT_EQ(Column("M10", "FLAG"), "Anwort nicht erforderlich");
    // Taken from the converted header lines, without the angle brackets.
    EXPECT_EQ(Column("M10", "MESSAGEID"), "abc@host");
    EXPECT_EQ(Column("M10", "KOPFZEILEN"), "Message-Id: <abc@host>\r\nSubject: m10");
    // The address is brought to the front in lower case, and the name follows in brackets.
    EXPECT_EQ(Column("M10", "VON"), "hm@example.de (Hans Müller)");
    // COALESCE tells a real NULL from an empty string. A date that cannot be read leaves the field
    // empty and does not stop the mail.
    EXPECT_EQ(Column("M10", "COALESCE(CAST(SENDENAM AS VARCHAR(24)), 'NULL')"), "NULL"); // unreadable
    EXPECT_EQ(Column("M10", "CAST(GESENDETAM AS VARCHAR(24))"), "2006-11-24 10:00:00.0000");
    EXPECT_EQ(Column("M10", "ADRESSENFLAG"), "J");
    EXPECT_EQ(Column("M10", "STAMMLFDNR"), "3");

    // Links of the mail and of its task: the first link of a source is its master.
    const int task = Count("SELECT LFDNR FROM EVENTDETAILS WHERE SUBJECT = 'Rückruf'");
    ASSERT_GT(task, 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM EVENTDETAILS"), 1); // the second task's owner was not imported
    // Four fields in one string: the "J" of the source becomes T, the priority "a" becomes 1, and
    // the time gets its seconds.
    EXPECT_EQ(Text("SELECT STARTTIME || '|' || PRIVATE || '|' || PRIORITY || '|' || STATUS FROM EVENTDETAILS"), "14:30:00|T|1|nb");
    EXPECT_EQ(Links("AUFGABENZUORD", "AUFGABENLFDNR", task), QStringList({"801:10:1", "802:50:0"}));
    // The mail has a third link to the task, under the number the task got in the target. The
    // address link was written first and is the master, the one row with a 1.
    EXPECT_EQ(Links("EMAILSZUORD", "EMAILSLFDNR", MailNr("M10")),
              QStringList({"801:10:1", QStringLiteral("%1:30:0").arg(task), "802:50:0"}));

    // The second pass: replies and forwards point at the new numbers.
    EXPECT_EQ(Column("M20", "LFDNRANTWORT").toInt(), MailNr("M10"));
    // An origin that cannot be found stays NULL and does not keep the old number 999, which might
    // belong to another mail in the target.
    EXPECT_EQ(Column("M20", "LFDNRURSPRUNG"), "");
    EXPECT_EQ(Column("M30", "LFDNRWEITERLEITUNG").toInt(), MailNr("M20"));
    EXPECT_EQ(mail.Counter(mcMailLinks), 3);
    EXPECT_EQ(mail.Counter(mcMails), 6);

    // The unresolved link stands in the log, in its columns.
    const QStringList log = FromAnsi(ReadAll(mail.LogfileName)).split("\r\n");
    ASSERT_GE(log.size(), 8);
    EXPECT_EQ(log[0], "MailDir: " + Mail);
    EXPECT_EQ(log[2], "Folgende E-Mail-Verknüpfungen konnten nicht gefunden werden.");
    EXPECT_EQ(log[4], "Originaltabelle | Lfdnr       | Verknüpfung          | Lfdnr der Verknüpfung");
    // The rule is as long as the heading above it: 76 characters.
    EXPECT_EQ(log[5], QString(76, '='));
    EXPECT_EQ(log[6], "MailAusgang                20   LfdNrUrsprung                  999");
}

TEST_F(MailImportMails, CheckLogFileAnnotatesTheUnresolvedLinks)
{
    TdmMailImport mail;
    // The first run fills the target. After it the outbox table is written anew, so that the
    // second run meets two references it cannot resolve, each for another reason.
    Run(mail);
    // M30's forward and M20's reply resolved; 999 is nowhere, 31 belongs to a user not imported.
    WritePdxTable(Mail, "MailAusgang.DB", MailTable({{.LfdNr = 20, .Betreff = "m20", .Ursprung = 999, .Antwort = 31}}));
    QFile::remove(mail.LogfileName); // as the wizard does before each run
    TdmMailImport second;
    Configure(second);
    second.IgnoreMails = false;
    second.RunImport();

    QStringList opened;
    // Replaces the real launcher so that no window opens. The first function notes the file and
    // reports success, the second refuses to start a program.
    SetShellLauncher({[&opened](const QUrl &url) {
                          opened << url.toLocalFile();
                          return true;
                      },
                      [](const QString &, const QStringList &, const QString &) { return false; }});
    // Taken out again even when an ASSERT ends the test early; the launcher holds a reference to
    // the local list and must not outlive it.
    auto restore = qScopeGuard([] { SetShellLauncher({}); });
    TScriptedAnswerer answers;
    // Stands in for the user at the closing message. Nothing remaining afterwards means that the
    // message really came up.
    answers.Answer(mrOk, "Die Überprüfung der Logdatei ist abgeschlossen.");
    second.CheckLogFile();
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(opened, QStringList{second.LogfileName});

    const QStringList log = FromAnsi(ReadAll(second.LogfileName)).split("\r\n");
    ASSERT_GE(log.size(), 8);
    // Just the start is compared, because the time of the check follows it.
    EXPECT_TRUE(log[4].startsWith("Originaltabelle | Lfdnr       | Verknüpfung          | Lfdnr der Verknüpfung | Check vom "))
        << log[4].toStdString();
    // The rule grows with the heading, which now has one more column.
    EXPECT_EQ(log[5], QString(log[4].size(), '='));
    EXPECT_EQ(log[6], "MailAusgang                20   LfdNrUrsprung                  999              "
                      "Sorry, not found (möglicherweise ist der Original-Datensatz bereits gelöscht worden)");
    // Number 31 is in the inbox table, but its owner 9 was not imported. The check searches the
    // source tables and names the table and the owner.
    EXPECT_EQ(log[7], "MailAusgang                20   LfdNrAntwort                    31              "
                      "Original-Datensatz wurde gefunden. Tabelle: \"MailEingang    \"  Benutzer.Nr: 9");

    // Without a log nothing is asked and nothing opened.
    QFile::remove(second.LogfileName);
    // The list still has its one entry from the first check. An unexpected message would find no
    // scripted answer.
    second.CheckLogFile();
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(MailImportMails, ASecondRunAppendsMailsAndMatchesTheRest)
{
    TPdxFixture salutations;
    salutations.Columns = {{"Anrede", 'A', 30}, {"Briefanrede", 'A', 60}};
    salutations.Password = kPdxPassword;
    // "Herr" is inserted into the target below with another text, "Kapitän" is new. One of the two
    // may therefore be added.
    salutations.Rows = {{"Herr", "Sehr geehrter Herr"}, {"Kapitän", "Ahoi"}};
    WritePdxTable(Data, "BrAnrede.DB", salutations);
    TPdxFixture texts;
    texts.Columns = {{"Bezeichnung", 'A', 60}, {"Benutzer", 'L'}, {"TextFormatiert", 'M'}, {"Oeffentlich", 'S'}};
    // The same column holds RTF, HTML and plain text, and the import has to tell them apart by
    // content. The first row is not public and has to arrive as private.
    texts.Rows = {{"rtf", 1, "{\\rtf1 Gru\\'dfe}", 0}, {"html", 1, "<HTML><BODY>x</BODY></HTML>", 1}, {"plain", 1, "Zeile 1\r\nZeile 2", 1}};
    WritePdxTable(Mail, "Texte.DB", texts);
    Db.Exec("INSERT INTO BRANREDE (LFDNR, ANREDE, BRIEFANREDE) VALUES (990, 'Herr', 'Lieber Herr')");
    // Taken before the runs, because the company database may bring salutations of its own.
    const int salutationsBefore = Count("SELECT COUNT(*) FROM BRANREDE");
    // Each round uses a fresh module on the same database. Mails, tasks and texts grow with the
    // runs, 5 and then 10 mails for example, while users, folders and salutations are matched and
    // stay the same.
    for (int run = 1; run <= 2; ++run) {
        TdmMailImport mail;
        Run(mail);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM EMAILS"), 5 * run); // without the archive
        EXPECT_EQ(Count("SELECT COUNT(*) FROM EVENTDETAILS"), run);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM TEXTE"), 3 * run);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM BENUTZER WHERE KUERZEL = 'ABC'"), 1);
        // The eight entries of the standard tree; the mails of this fixture add no folder.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM MAILBAUM"), 8);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM BRANREDE"), salutationsBefore + 1); // "Herr" was there
    }
    // FIRST 1 is needed because after two runs there are two texts of each name.
    EXPECT_TRUE(Text("SELECT FIRST 1 TEXTFORMATIERT FROM TEXTE WHERE BEZEICHNUNG = 'rtf'").contains("Gr"));
    EXPECT_FALSE(Text("SELECT FIRST 1 TEXTFORMATIERT FROM TEXTE WHERE BEZEICHNUNG = 'rtf'").contains("\\rtf"));
    EXPECT_EQ(Text("SELECT FIRST 1 TEXTFORMATIERT FROM TEXTE WHERE BEZEICHNUNG = 'html'"), "<HTML><BODY>x</BODY></HTML>");
    const QString plain = Text("SELECT FIRST 1 TEXTFORMATIERT FROM TEXTE WHERE BEZEICHNUNG = 'plain'");
    // Plain text gets a document put around it, so the test looks for a mark of that frame and for
    // the second line instead of comparing it whole. HTML, as above, is taken over unchanged.
    EXPECT_TRUE(plain.contains("Brelvik Kuvara 3.0")) << plain.toStdString();
    EXPECT_TRUE(plain.contains("Zeile 2"));
    EXPECT_EQ(Text("SELECT FIRST 1 PRIVAT FROM TEXTE WHERE BEZEICHNUNG = 'rtf'"), "J");
}

// A folder named with "ß" is found again as the database compares names
// (a second run makes no second "Straße"); a sender whose domain has no
// letters of the database's character set keeps its ASCII form.
TEST_F(MailImportTest, SharpSFoldersAndNonLatinDomains)
{
    Users({{"ABC", 1, "Eins", "", "", "N", "", 1}});
    // The two mails spell one folder in different case. Both have to end up in the same row, in
    // the first run and again in the second.
    WritePdxTable(Mail, "MailEingang.DB",
                  MailTable({{.LfdNr = 1, .Ordner = QString::fromUtf8("Posteingang\\Straße"), .Betreff = "a",
                              .Von = "Info <info@xn--80ak6aa92e.com>"},
                             {.LfdNr = 2, .Ordner = QString::fromUtf8("Posteingang\\STRAßE"), .Betreff = "b",
                              .Von = "info@xn--bcher-kva.de"}}));
    for (int run = 1; run <= 2; ++run) {
        TdmMailImport mail;
        Run(mail);
        EXPECT_EQ(Count(QString::fromUtf8("SELECT COUNT(*) FROM MAILBAUM WHERE BEZEICHNUNG = 'Straße'")), 1) << run;
        EXPECT_EQ(Count(QString::fromUtf8("SELECT COUNT(DISTINCT M.LFDNR) FROM EMAILS E JOIN MAILBAUM M "
                                          "ON M.LFDNR = E.ORDNERLFDNR WHERE M.BEZEICHNUNG = 'Straße'")),
                  1)
            << run;
    }
    // The second domain can be shown in the database's letters and is decoded, the first cannot
    // and stays. A sender without a name gets no brackets.
    EXPECT_EQ(Db.Column("SELECT DISTINCT VON FROM EMAILS ORDER BY 1"),
              QStringList({"info@bücher.de", "info@xn--80ak6aa92e.com (Info)"}));
}

// Letters an RTF body gives as Unicode escapes ("\\u8364?" for "€", as
// WordPad writes a letter beyond the body's code page) arrive as those
// letters, not as the "?" meant for readers that know no Unicode: "€" as
// itself, "Ł" (beyond what the column holds) as its HTML reference.
TEST_F(MailImportTest, UnicodeLettersOfAnRtfBodyArrive)
{
    Users({{"ABC", 1, "Eins", "", "", "N", "", 1}});
    const QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0 Preis 20 \\u8364? "
                                       "netto, \\uc2 Herr \\u321\\'4c\\'2aodz, \\u-3913??|\\par}");
    WritePdxTable(Mail, "MailEingang.DB", MailTable({{.LfdNr = 1, .Betreff = "u", .Format = "RTF", .Text = rtf}}));
    TdmMailImport mail;
    Run(mail);
    // Asked for in capitals, as the import stores the subject "u" as "U".
    const QString html = Text("SELECT TEXT FROM EMAILS WHERE BETREFF = 'U'");
    EXPECT_TRUE(html.contains(QStringLiteral("Preis 20 € netto, Herr &#321;odz, &#61623;|"))) << html.toStdString();
    // 17 characters reach just past the euro sign to the comma, so the plain alternative is
    // checked for the same letter.
    EXPECT_EQ(Text("SELECT TEXTALTERN FROM EMAILS WHERE BETREFF = 'U'").left(17), QStringLiteral("Preis 20 € netto,"));
}

// A folder name or a salutation wider than its column is cut to it and
// reported; a second run finds each again by the form the column holds (no
// second folder, no clash on the unique salutation).
TEST_F(MailImportTest, OverWideNamesAreCutAndFoundAgain)
{
    Users({{"ABC", 1, "Eins", "", "", "N", "", 1}});
    // The phrase has 24 characters; four times is 96, cut to 90. That is wider than the 80 of the
    // target column but still fits the source column together with the inbox in front.
    const QString folder = QStringLiteral("Angebote und Rechnungen ").repeated(4).left(90);
    WritePdxTable(Mail, "MailEingang.DB", MailTable({{.LfdNr = 1, .Ordner = "Posteingang\\" + folder, .Betreff = "a"}}));
    // 27 characters: they fit the 30 of the source and not the 25 of the target.
    const QString anrede = QString::fromUtf8("Familie Müller-Lüdenscheidt");
    TPdxFixture salutations;
    salutations.Columns = {{"Anrede", 'A', 30}, {"Briefanrede", 'A', 60}};
    salutations.Rows = {{anrede, "Liebe Familie"}};
    WritePdxTable(Data, "BrAnrede.DB", salutations);
    // Collected over both runs. The list below still expects each cut once, so the second run must
    // find the shortened row and report nothing.
    QStringList cuts;
    for (int run = 1; run <= 2; ++run) {
        TdmMailImport mail;
        mail.OnTextCut = [&cuts](const QString &table, const QString &column, int width, const QString &text) {
            cuts << QStringLiteral("%1.%2 %3: %4").arg(table, column).arg(width).arg(text);
        };
        Run(mail);
    }
    EXPECT_EQ(cuts, QStringList({"MAILBAUM.BEZEICHNUNG 80: " + folder, "BRANREDE.ANREDE 25: " + anrede}));
    EXPECT_EQ(Db.Column("SELECT BEZEICHNUNG FROM MAILBAUM WHERE VATERLFDNR = 7"), QStringList{folder.left(80)});
    // Both runs' mails hang on the one folder, which shows that the second run reached it by its
    // shortened name.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM EMAILS E JOIN MAILBAUM M ON M.LFDNR = E.ORDNERLFDNR WHERE M.VATERLFDNR = 7"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BRANREDE WHERE ANREDE = '" + anrede.left(25) + "'"), 1);
}

// The ten tables of the mail product in one code page, with German letters
// in every text, time stamps of sending, creation, change, download and
// templates, and empty numbers where a mail has no link.
std::map<QString, TPdxFixture> WriteMailProductTables(const QString &data, const QString &mail, int codepage)
{
    // Returned so that the test can compare the target with the very rows it wrote, under the same
    // file names.
    std::map<QString, TPdxFixture> tables;
    // The fixture is passed by value, so setting the code page changes the local copy alone. The
    // copy kept in the map carries the code page too.
    auto write = [&](const QString &folder, const QString &file, TPdxFixture f) {
        f.Codepage = codepage;
        WritePdxTable(folder, file, f);
        tables[file] = f;
    };
    // Times chosen at the edges: the last seconds of a year, a leap day just after midnight, and a
    // time without seconds on New Year's Day.
    const QDateTime sent(QDate(2006, 12, 31), QTime(23, 59, 58)), made(QDate(2004, 2, 29), QTime(0, 0, 1)),
        changed(QDate(2007, 1, 1), QTime(8, 15));
    TPdxFixture users;
    users.Columns = {{"Kuerzel", 'A', 3}, {"Nr", 'L'}, {"Name", 'A', 30}, {"Vorname", 'A', 30}, {"Abteilung", 'A', 30},
                     {"Telefon", 'A', 30}, {"EMail", 'A', 60}, {"Oeffentlich", 'S'}};
    users.PrimaryKeys = 1;
    users.Rows = {{"JWE", 1, QString::fromUtf8("Weiß"), QString::fromUtf8("Jürgen"), QString::fromUtf8("Büro Süd"), "0221 1",
                   "jw@firma.de", 1}};
    write(data, "AM-Benutzer.DB", users);
    TPdxFixture accounts;
    accounts.Columns = {{"Kontoname", 'A', 50}, {"Benutzer", 'L'}, {"Benutzername", 'A', 50}, {"EMailAdresse", 'A', 80},
                        {"EingangServer", 'A', 60}, {"DownloadAm", '@'}, {"DownloadVon", 'A', 3}};
    accounts.Rows = {{QString::fromUtf8("Büro Köln"), 1, QString::fromUtf8("Jürgen Weiß"), "jw@firma.de", "pop.firma.de",
                      sent, "JWE"}};
    write(mail, "MailKonten.DB", accounts);
    TPdxFixture rules;
    rules.Columns = {{"Feld", 'A', 20}, {"Wert", 'A', 80}, {"Benutzer", 'L'}, {"Aktion1", 'A', 20}, {"Aktion2", 'A', 80}};
    rules.Rows = {{"Betreff", QString::fromUtf8("Grüße aus Übersee"), 1, "DELETE", ""}};
    write(mail, "MailRegeln.DB", rules);
    TPdxFixture tasks;
    tasks.Columns = {{"LfdNr", 'L'}, {"Datum", 'D'}, {"Betreff", 'A', 60}, {"Name", 'A', 40}, {"Dauer", 'L'},
                     {"Mitarbeiter", 'A', 3}, {"AngelegtVon", 'A', 3}, {"Bemerkung", 'M'}, {"Freifeld1", 'A', 40}};
    tasks.PrimaryKeys = 1;
    // The second task has an empty duration, which is not the same as 0, and an empty name.
    tasks.Rows = {{1, QDate(2006, 1, 1), QString::fromUtf8("Rückruf Müller"), QString::fromUtf8("Müller"), 45, "JWE", "JWE",
                   QString::fromUtf8("Öl prüfen"), QString::fromUtf8("süß")},
                  {2, QDate(2006, 12, 31), QString::fromUtf8("Angebot Größe"), "", QVariant(), "JWE", "JWE", "", ""}};
    write(data, "Aufgaben.DB", tasks);
    TPdxFixture mails;
    mails.Columns = {{"LfdNr", 'L'},     {"Benutzer", 'L'},        {"Ordner", 'A', 120},   {"Von", 'A', 120},
                     {"An", 'A', 200},   {"Betreff", 'A', 80},     {"Text", 'M'},          {"Format", 'A', 4},
                     {"SendenAm", '@'},  {"GesendetAm", '@'},      {"AngelegtAm", '@'},    {"GeaendertAm", '@'},
                     {"Bemerkung", 'A', 60}, {"LfdNrUrsprung", 'L'}, {"LfdNrAntwort", 'L'}, {"Oeffentlich", 'S'}};
    mails.PrimaryKeys = 1;
    const char *const names[] = {"MailGesendet.DB", "MailAusgang.DB", "MailEingang.DB", "MailEingangArchiv.DB"};
    // The record numbers 1, 11, 21 and 31 and the digit in the subject keep the four mails apart,
    // since all four tables end up in the one target table.
    for (int i = 0; i < 4; ++i) {
        TPdxFixture table = mails;
        // The two empty values are the origin and the reply. They are NULL and not 0, and must not
        // be taken for references that cannot be found.
        table.Rows = {{10 * i + 1, 1, "", QString::fromUtf8("jw@firma.de (Jürgen Weiß)"), QString::fromUtf8("a@b.de (Änne Öz)"),
                       QString::fromUtf8("Grüße %1 aus Köln").arg(i), QString::fromUtf8("Schöne Grüße\r\nJürgen"), "TXT", sent,
                       sent, made, changed, QString::fromUtf8("erledigt, Maß genommen"), QVariant(), QVariant(), 1}};
        write(mail, names[i], table);
    }
    TPdxFixture texts;
    texts.Columns = {{"Bezeichnung", 'A', 60}, {"Ordner", 'A', 60}, {"Betreff", 'A', 80}, {"TextUnformatiert", 'M'},
                     {"GeaendertAm", '@'},     {"Benutzer", 'L'},  {"Oeffentlich", 'S'}};
    texts.Rows = {{QString::fromUtf8("Gruß"), QString::fromUtf8("Geschäftlich"), QString::fromUtf8("Ihre Anfrage über Öl"),
                   QString::fromUtf8("Sehr geehrte Damen und Herren,\r\nvielen Dank für Ihre Anfrage."), changed, 1, 1}};
    write(mail, "Texte.DB", texts);
    TPdxFixture salutations;
    salutations.Columns = {{"Anrede", 'A', 30}, {"Briefanrede", 'A', 60}};
    salutations.Rows = {{QString::fromUtf8("Familie Größer"), QString::fromUtf8("Liebe Familie Größer")}};
    write(data, "BrAnrede.DB", salutations);
    return tables;
}

// Says where each value has to arrive: the source file, the target table, the source column and
// the SQL expression that identify a row, and then pairs of source and target columns. Long texts
// are cast to VARCHAR so that they can be compared as strings. The rules are found by their value,
// which is also what is checked.
std::vector<TArrival> MailArrivals()
{
    std::vector<TArrival> arrivals = {
        {"AM-Benutzer.DB", "BENUTZER T", "", {"Kuerzel"}, "TRIM(T.KUERZEL)",
         {{"Name", "NAME"}, {"Vorname", "VORNAME"}, {"Abteilung", "ABTEILUNG"}, {"Telefon", "TELEFON"}, {"EMail", "EMAIL"}}},
        {"MailKonten.DB", "MAILKONTEN T", "", {"Kontoname"}, "TRIM(T.KONTONAME)",
         {{"Benutzername", "NAME"}, {"EMailAdresse", "EMAILADRESSE"}, {"EingangServer", "EINGANGSERVER"},
          {"DownloadAm", "DOWNLOADAM"}, {"DownloadVon", "DOWNLOADVON"}}},
        {"MailRegeln.DB", "MAILREGELFLT T", "", {"Wert"}, "TRIM(T.WERT)", {{"Wert", "WERT"}}},
        {"Aufgaben.DB", "EVENTDETAILS T", "", {"Betreff"}, "TRIM(T.SUBJECT)",
         {{"Name", "NAME"}, {"Dauer", "DURATIONMINUTES"}, {"Bemerkung", "CAST(T.NOTES AS VARCHAR(2000))"},
          {"Freifeld1", "FREIFELD1"}, {"Datum", "STARTDATE"}}},
        {"Texte.DB", "TEXTE T", "", {"Bezeichnung"}, "TRIM(T.BEZEICHNUNG)",
         {{"Ordner", "ORDNER"}, {"Betreff", "BETREFF"}, {"TextUnformatiert", "CAST(T.TEXTUNFORMATIERT AS VARCHAR(2000))"},
          {"GeaendertAm", "GEAENDERTAM"}}},
        {"BrAnrede.DB", "BRANREDE T", "", {"Anrede"}, "TRIM(T.ANREDE)", {{"Briefanrede", "BRIEFANREDE"}}},
    };
    // The four mail tables share one target and one list of columns. The subject finds the right
    // row, so it has to differ from table to table.
    for (const char *table : {"MailGesendet.DB", "MailAusgang.DB", "MailEingang.DB", "MailEingangArchiv.DB"})
        arrivals.push_back({table, "EMAILS T", "", {"Betreff"}, "TRIM(T.BETREFF)",
                            {{"Von", "VON"}, {"An", "AN"}, {"Text", "CAST(T.TEXT AS VARCHAR(2000))"}, {"SendenAm", "SENDENAM"},
                             {"GesendetAm", "GESENDETAM"}, {"AngelegtAm", "ANGELEGTAM"}, {"GeaendertAm", "GEAENDERTAM"},
                             {"Bemerkung", "BEMERKUNG"}}});
    return arrivals;
}

// The mail product's ten tables in the DOS code pages 437 and 850 and in
// Windows-1252: every value stands in the target as it stood in the source;
// a mail without links logs no unresolved link.
TEST_F(MailImportTest, EveryValueArrivesAsItWasInEachCodePage)
{
    for (const int codepage : {437, 850, 1252}) {
        // A database for each code page: with a shared one the salutation and the user of the
        // first round would already be there, and the later rounds would not show their own
        // values.
        TSchemaTestDatabase target(MailCompanyDatabase());
        const QString folder = Dir.path() + QStringLiteral("/cp%1").arg(codepage);
        // The members are pointed at the new folder because Configure reads them.
        Data = folder + "/daten";
        Mail = folder + "/mail";
        QDir().mkpath(Data);
        QDir().mkpath(Mail);
        const auto tables = WriteMailProductTables(Data, Mail, codepage);
        TdmMailImport mail;
        mail.ImportMailArchive = true;
        Configure(mail);
        // Has to stand between Configure, which enters the fixture's own database, and RunImport.
        // Run leaves no room for that.
        mail.FbdConnectionProp.SetPropertyVal_String(TFbdConnectionProp::piDatabaseName, target.Login.Database);
        mail.RunImport();
        // One mail from each table, the archive included.
        EXPECT_EQ(mail.Counter(mcMails), 4) << codepage;
        EXPECT_EQ(mail.Counter(mcMailLinks), 0) << codepage;
        EXPECT_FALSE(QFile::exists(mail.LogfileName)) << codepage;
        // The lower limit keeps a comparison that found next to nothing from passing.
        EXPECT_GT(ExpectArrived(target.Provider(), tables, MailArrivals(), QStringLiteral("Codepage %1").arg(codepage)), 50);
    }
}

// ---- bad input and the run's frame ------------------------------------------------------------------

TEST_F(MailImportTest, BadInputStopsBeforeAnythingIsWritten)
{
    TdmMailImport mail;
    try {
        // Given with a slash at the end, which the message drops. The property must stay empty
        // after the failure.
        mail.PdxConnectionProp.SetMailDir(Dir.path() + "/fehlt/");
        FAIL() << "no error";
    } catch (const EzdDirNotFound &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Das Verzeichnis \"%1\" konnte nicht gefunden werden.").arg(Dir.path() + "/fehlt"));
    }
    EXPECT_EQ(mail.PdxConnectionProp.MailDir(), "");

    // A users table pxlib cannot read names itself; it stops the run before
    // the run changes anything, the database's forced writes included.
    WriteAll(Data + "/AM-Benutzer.DB", QByteArray(3000, 'x'));
    Configure(mail);
    // Gives the connection log something it must not show; its lines are checked at the end of the
    // test.
    mail.FbdConnectionProp.SetPropertyVal_String(TFbdConnectionProp::piPassword, "s3cret-passwort");
    // Asks the run to switch forced writes off while it works, so that a failed run would leave a
    // trace if it had already begun.
    mail.FbdConnectionProp.SetPropertyVal_Integer(TFbdConnectionProp::piForcedWrites, 0);
    // Both values are read before the first attempt and compared after each failure.
    const int users = Count("SELECT COUNT(*) FROM BENUTZER");
    const int forcedWrites = Count("SELECT MON$FORCED_WRITES FROM MON$DATABASE");
    try {
        mail.RunImport();
        FAIL() << "no error";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().contains("AM-Benutzer")) << e.Message().toStdString();
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BENUTZER"), users);
    EXPECT_EQ(Count("SELECT MON$FORCED_WRITES FROM MON$DATABASE"), forcedWrites);

    // A mail table cut short stops the run before the first user is written.
    Users({{"NEU", 1, "Neu", "", "", "N", "", 1}});
    WritePdxTable(Mail, "MailEingang.DB", MailTable({{.LfdNr = 1, .Betreff = "a"}}));
    QFile mails(Mail + "/MailEingang.DB");
    // Cuts the last 1024 bytes off a table that was valid before.
    ASSERT_TRUE(mails.resize(mails.size() - 1024));
    try {
        mail.RunImport();
        FAIL() << "no error";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().contains("MailEingang")) << e.Message().toStdString();
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BENUTZER"), users);
    // Without it the run goes through; the forced writes it switched off are on again.
    QFile::remove(Mail + "/MailEingang.DB");
    // The same module is used again after two failed runs, so an error must not leave it in a
    // state that blocks the next run.
    mail.RunImport();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BENUTZER"), users + 1);
    EXPECT_EQ(Count("SELECT MON$FORCED_WRITES FROM MON$DATABASE"), 1);
    // The connection log names what was applied, never the password.
    const QString connectionLog = FromAnsi(ReadAll(Dir.path() + "/Log/MailImport_Connection.log"));
    // The line for the password is there but empty. Neither the plain text nor its scrambled form
    // may appear anywhere in the log.
    EXPECT_TRUE(connectionLog.contains("Password:     \r\n")) << connectionLog.toStdString();
    EXPECT_TRUE(connectionLog.contains("DatabaseName: " + Db.Login.Database));
    EXPECT_TRUE(connectionLog.contains("DatabaseName: " + Mail));
    EXPECT_FALSE(connectionLog.contains("s3cret"));
    EXPECT_FALSE(connectionLog.contains(Encrypt("s3cret-passwort")));
}

// ---- record links ------------------------------------------------------------------------------------

class KvLinkerTest : public MailImportTest {
protected:
    void SetUp() override
    {
        MailImportTest::SetUp();
        // Fixed numbers that the tests refer to: two addresses, a mail as the source of the links
        // and two groups.
        Db.Exec("INSERT INTO ADRESSEN (LFDNR, ART, NR) VALUES (801, 'K', '1');\n"
                "INSERT INTO ADRESSEN (LFDNR, ART, NR) VALUES (803, 'L', '2');\n"
                "INSERT INTO EMAILS (LFDNR, BETREFF) VALUES (900, 'a');\n"
                "INSERT INTO GRUPPEN (LFDNR, KURZBEZ) VALUES (950, 'A');\n"
                "INSERT INTO GRUPPEN (LFDNR, KURZBEZ) VALUES (951, 'B');\n");
        Linker = NewKvLinker(Db.Provider());
        // Type 60 is a mail as source; its links go to EMAILSZUORD.
        Source(900, 60);
    }
    // Clears the linker first, so that no target, type or text of an earlier link carries over to
    // the new source.
    void Source(int number, int type)
    {
        Linker->Clear();
        Linker->SetQuelleLfdnr(number);
        Linker->SetQuellTyp(type);
    }
    // Sets the whole target and inserts it. Status and result are separate: the status has to be
    // S_OK even for a refused link, and done tells whether the link was written.
    bool Insert(int target, int type, const QString &text = QString())
    {
        Linker->SetZielLfdnr(target);
        Linker->SetZielTyp(type);
        Linker->SetLinkText(text);
        bool done = false;
        EXPECT_EQ(Linker->InsertLink(done), S_OK);
        return done;
    }
    // Destroyed before the members of the base class, so the linker goes before the database it
    // works on.
    std::shared_ptr<IzdKvLinker> Linker;
};

TEST_F(KvLinkerTest, LinksMastersTextsAndErrors)
{
    // The first link of the source becomes its master (1), the later ones do not (0). A text of
    // blanks is stored as NULL, and an apostrophe arrives unharmed.
    EXPECT_TRUE(Insert(801, 10, "  "));
    EXPECT_TRUE(Insert(803, 20, "O'Brien"));
    EXPECT_TRUE(Insert(802, 50));
    EXPECT_EQ(Db.Column("SELECT ZIELLFDNR || ':' || MASTER || ':' || COALESCE(TEXT, 'NULL') FROM EMAILSZUORD ORDER BY LFDNR"),
              QStringList({"801:1:NULL", "803:0:O'Brien", "802:0:NULL"}));
    QString error;
    struct Case {
        int Source, Target;
    } zeros[] = {{0, 801}, {900, 0}};
    // A zero on either side is refused with the same message, which GetLastError gives back.
    for (const Case &c : zeros) {
        Source(c.Source, 60);
        EXPECT_FALSE(Insert(c.Target, 10));
        Linker->GetLastError(error);
        EXPECT_EQ(error, "Quelle oder Ziel ist 0");
    }
    // A database error is an answer, not a status.
    Source(900, 70); // no document links in this schema
    EXPECT_FALSE(Insert(801, 10));
    Linker->GetLastError(error);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_NE(error, "Quelle oder Ziel ist 0");
    int count = 0;
    // Unlike InsertLink, the count reports the same database trouble through its status.
    EXPECT_EQ(Linker->GetLinkCount(0, count), E_UNEXPECTED);

    Source(900, 60);
    int all = 0, addresses = 0;
    // Type 0 counts links of all types, here three; type 10 counts the single address link.
    EXPECT_EQ(Linker->GetLinkCount(0, all), S_OK);
    EXPECT_EQ(Linker->GetLinkCount(10, addresses), S_OK);
    EXPECT_EQ(all, 3);
    EXPECT_EQ(addresses, 1);
    bool exists = false;
    // LinkExists takes the target from the linker's fields, so number and type are set first.
    Linker->SetZielLfdnr(803);
    Linker->SetZielTyp(20);
    EXPECT_EQ(Linker->LinkExists(exists), S_OK);
    EXPECT_TRUE(exists);
    // An e-mail's address links take its contact-person links along.
    Linker->SetZielTyp(10);
    // Removes 801 of type 10 and also 803 of type 20; the contact link of type 50 is the only one
    // left.
    EXPECT_EQ(Linker->DeleteAllTypedLinks(), S_OK);
    EXPECT_EQ(Db.Column("SELECT ZIELTYP FROM EMAILSZUORD"), QStringList{"50"});

    // InsertLinks stops at the first failure and leaves the target at the last item.
    bool done = false;
    // An empty list counts as done, since nothing in it failed.
    EXPECT_EQ(Linker->InsertLinks({}, done), S_OK);
    EXPECT_TRUE(done);
    Linker->SetZielTyp(10);
    // 801 is written, the 0 fails, and 803 is not tried. The target number still ends at 803, so
    // it does not say how far the call came.
    EXPECT_EQ(Linker->InsertLinks({801, 0, 803}, done), S_OK);
    EXPECT_FALSE(done);
    EXPECT_EQ(Linker->GetZielLfdnr(), 803);
    EXPECT_EQ(Db.Column("SELECT ZIELLFDNR FROM EMAILSZUORD WHERE ZIELTYP = 10"), QStringList{"801"});
}

TEST_F(KvLinkerTest, ContactsGroupsAndContactFields)
{
    EXPECT_TRUE(Insert(801, 10));
    EXPECT_TRUE(Insert(803, 10));
    const QDateTime when(QDate(2006, 11, 24), QTime(10, 30));
    // The same call twice for two linked addresses: two contacts and two links back to mail 900
    // must stand at the end, not four. The blank texts are stored as NULL.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Linker->NewAddressContact("\t", "", when, 2, "E", "ADM"), S_OK);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KONTAKTE WHERE MITARBEITER = 'ADM' AND ANLASS IS NULL AND KONTAKTART IS NULL"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KONTAKTEZUORD WHERE ZIELLFDNR = 900 AND ZIELTYP = 60 AND TEXT IS NULL"), 2);

    // Two addresses in two groups make four rows. Adding group 950 once more must not raise that
    // number.
    EXPECT_EQ(Linker->NewAddressGrouplinks({950, 951}, 1), S_OK);
    EXPECT_EQ(Linker->NewAddressGrouplinks({950}, 1), S_OK);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM GRZUORD WHERE KUNDENLFDNR IN (801, 803)"), 4);

    // Works on the addresses linked to the source, so both get the date.
    EXPECT_EQ(Linker->UpdateAddressContactField("LETZTERKONTAKT", when), S_OK);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ADRESSEN WHERE LETZTERKONTAKT = TIMESTAMP '2006-11-24 10:30:00'"), 2);
    // A table name that is not a plain name is answered with an error status.
    EXPECT_EQ(Linker->UpdateContactField("ADRESSEN; DROP TABLE X", "NR", 10, when), E_UNEXPECTED);

    // A copy of the links goes to another source record.
    Linker->SetZielLfdnr(901);
    Db.Exec("INSERT INTO EMAILS (LFDNR, BETREFF) VALUES (901, 'b');\n");
    EXPECT_EQ(Linker->CopyLink(), S_OK);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM EMAILSZUORD WHERE EMAILSLFDNR = 901"), 2);
    EXPECT_EQ(Linker->DeleteAllLinks(), S_OK);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM EMAILSZUORD WHERE EMAILSLFDNR = 900"), 0);
}

} // namespace
