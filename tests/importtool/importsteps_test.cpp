// The fifteen import steps: the rules of single rows as tables of cases, and
// mode 1 over the whole fixture set of the old product's 26 tables, started
// in the wizard as the user starts it, checked table by table; a second run
// that keeps the addresses doubles nothing; Tessaro's own start opens the
// imported company.

#include "importtool/steps/adressimport.h"
#include "importtool/steps/auftragimport.h"
#include "importtool/steps/opimport.h"
#include "importtool/steps/setupimport.h"
#include "importtool/wizard/exceptdlg.h"
#include "importtool/wizard/importrz2bt.h"
#include "arrivals.h"
#include "common/pdxfixture.h"
#include "importmachine.h"
#include "rizmontfixture.h"
#include "tessaromachine.h"

#include "base/codepage.h"
#include "base/zdappexception.h"
#include "base/zdmsgboxscript.h"
#include "base/zdmsgboxtext.h"
#include "base/zdregistry.h"
#include "common/localzone.h"
#include "common/prgdataguard.h"
#include "common/testsupport.h"
#include "db/prgdata.h"
#include "db/prgfolders.h"
#include "schemasupport/schematestdb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Feeds SplitAnrede a salutation, a first name and two further name fields, and compares all five
// parts it returns, so that a word moved to the wrong field shows up as well as a lost one.
TEST(ImportRules, SalutationsAndTitles)
{
    struct Case {
        QString Anrede, Vorname, Name2, Name3;
        TAnredeSplit Expected;
    } cases[] = {
        {"Herr Prof. Dr.", "Hans", "", "", {"Herr", "Prof. Dr.", "Hans", "", ""}},
        {"Frau", "Dr. Eva", "", "", {"Frau", "Dr.", "Eva", "", ""}},
        {"Herr", "prof. Karl", "", "", {"Herr", "Prof.", "Karl", "", ""}},
        {"Herr", "Hans", "", "", {"Herr", "", "Hans", "", ""}},
        {"Familie", "", "", "", {"", "", "", "Familie", ""}},
        {"Familie", "", "zwei", "", {"", "", "", "zwei", "Familie"}},
        {"Familie", "", "zwei", "drei", {"Familie", "", "", "zwei", "drei"}},
        {"Fa.", "", "", "", {"", "", "", "", ""}},
        {"FIRMA", "Dr. Ing", "", "", {"", "Dr.", "Ing", "", ""}},
    };
    // A title is taken from the salutation or from the start of the first name: "Dr. Eva" becomes
    // "Dr." and "Eva", and "prof." gets its capital. "Familie" moves to Name2 when both name
    // fields are empty, to Name3 when only Name2 is filled, and stays the salutation when both are
    // taken. "Fa." and "FIRMA" are dropped.
    for (const Case &c : cases) {
        const TAnredeSplit r = SplitAnrede(c.Anrede, c.Vorname, c.Name2, c.Name3);
        const QString shown = c.Anrede + "/" + c.Vorname;
        EXPECT_EQ(r.Anrede, c.Expected.Anrede) << shown.toStdString();
        EXPECT_EQ(r.Titel, c.Expected.Titel) << shown.toStdString();
        EXPECT_EQ(r.Vorname, c.Expected.Vorname) << shown.toStdString();
        EXPECT_EQ(r.Name2, c.Expected.Name2) << shown.toStdString();
        EXPECT_EQ(r.Name3, c.Expected.Name3) << shown.toStdString();
    }
}

TEST(ImportRules, GroupsPaymentKindsAndLevels)
{
    // Of repeated pieces the last one stays, which is why "A;B;A" gives B before A. Whole pieces
    // are compared, so B survives beside AB. Blanks around a piece and empty pieces go, and case
    // does not count: of "a" and "A" the later "A" is kept.
    EXPECT_EQ(GroupPieces("A;B;A"), QStringList({"B", "A"}));
    EXPECT_EQ(GroupPieces("B;AB"), QStringList({"B", "AB"}));
    EXPECT_EQ(GroupPieces(";;"), QStringList());
    EXPECT_EQ(GroupPieces(" a ; A ;b"), QStringList({"A", "b"}));

    // Both "Bank" and "Bankeinzug" occur in the first text, and the fuller name must win.
    // "Lastschrift" stands for "Bankeinzug" unless the list has a "Lastschrift" of its own; with
    // an empty list nothing is chosen.
    EXPECT_EQ(ChooseZahlweise({"Bank", "Bankeinzug"}, "per Bankeinzug"), "Bankeinzug");
    EXPECT_EQ(ChooseZahlweise({"Bar", "Rechnung"}, "per Lastschrift"), "Bankeinzug");
    EXPECT_EQ(ChooseZahlweise({"Bar", "Lastschrift"}, "per Lastschrift"), "Lastschrift");
    EXPECT_EQ(ChooseZahlweise({"Bar"}, "bar zahlen"), "");
    EXPECT_EQ(ChooseZahlweise({}, "Lastschrift"), "");

    // For kind A with old value 0 the flags decide: J in places 3 and 5 gives 5, the later one,
    // and no flag gives 1. An old value of 3 stays even though the sixth flag is set. For kind B
    // the old 3 and 4 become 4 and 5, while 2 stays.
    struct Kind {
        const char *Art;
        int Old;
        QStringList Flags;
        int New;
    } kinds[] = {{"A", 0, {"", "", "J", "", "J", ""}, 5}, {"A", 0, {}, 1}, {"A", 0, {"J"}, 1},
                 {"A", 3, {"", "", "", "", "", "J"}, 3}, {"B", 3, {}, 4}, {"B", 2, {}, 2}, {"B", 4, {}, 5}};
    for (const Kind &k : kinds)
        EXPECT_EQ(AuftragartOf(k.Art, k.Old, k.Flags), k.New) << k.Art << k.Old;
    EXPECT_EQ(PositionArtOf("#Z"), "ZS");
    EXPECT_EQ(PositionArtOf("#ZS"), "ZS");
    EXPECT_EQ(PositionArtOf("#ZWB"), "ZSB");
    // The marks are case-sensitive: a small "#z" is an ordinary position.
    EXPECT_EQ(PositionArtOf("#z"), "Pos");
    // The last filled date gives the level, so a gap does not matter: dates in places 1 and 3 mean
    // level 3.
    EXPECT_EQ(MahnstufeOf({"01.05.2006", "", "01.06.2006"}), 3);
    EXPECT_EQ(MahnstufeOf({}), 0);

    // MapFormType fills both strings by reference. They are joined for the check, so one
    // comparison covers the two. The old names are matched in any case, as "auftrag" shows.
    QString module, type;
    EXPECT_TRUE(MapFormType("auftrag", "rechnung", module, type));
    EXPECT_EQ(module + type, "AtrLRGL");
    EXPECT_TRUE(MapFormType(QString::fromUtf8("Stückliste"), "liste", module, type));
    EXPECT_EQ(module + type, "ArtstlstL");
    EXPECT_FALSE(MapFormType("Auftrag", "Mahnung", module, type));
    // Zero, a negative number and text that is no number all start the range at 1; a usable number
    // is taken as it is.
    for (const auto &[old, next] : {std::pair{"0", 1}, {"-5", 1}, {"abc", 1}, {"", 1}, {"10023", 10023}})
        EXPECT_EQ(ContinuedNumber(old), next) << old;
}

// A machine with Tessaro's own company and the old product's 26 tables.
class ImportRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first, because it sends the registry to a file below Root; the key written next
        // must land there and not in the machine's own registry.
        SetUpImportMachine(Root());
        QDir().mkpath(Root() + "rz7");
        TzdRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(registry.OpenKey("Software\\Brelvik\\Rizmont\\7.0", true));
        registry.WriteString("Pfad", Root() + "rz7");
        QFile ini(Root() + "rz7/Rizmo.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // The wizard finds the old product through the registry path and this file, so StartRun
        // never has to type a folder in.
        ini.write(QStringLiteral("[Pfade]\r\nPfadDaten=%1\r\nPfadFormulare=%2\r\n").arg(Data(), Forms()).toUtf8());
    }
    void TearDown() override
    {
        // A hook set by CatchErrors holds this fixture's address and must not outlive it.
        TzdExceptionHandler::ShowModal() = [](TExceptionDialog &dialog) { dialog.exec(); };
        // The window goes before the machine is taken down, since it still holds connections to
        // the company database.
        delete Window;
        SetApplicationExceptionHandler({});
        TearDownImportMachine();
    }
    QString Root() const { return Dir.path() + "/"; }
    QString Data() const { return Root() + "daten"; }
    QString Forms() const { return Root() + "formulare"; }

    // The wizard as the user goes through it: Rizmont 7.0, the discovered
    // folders, "&Import starten".
    void StartRun(const QStringList &only = {})
    {
        delete Window;
        Window = StartImportTool();
        // A step not named in only keeps its place in the list but gets an empty function. The
        // wizard so goes its normal way, while just the wanted steps touch the target. An empty
        // list runs them all.
        for (TImportStep &step : Window->Run().Steps)
            if (!only.isEmpty() && !only.contains(step.Name))
                step.Run = [](TImportRun &, const TImportStep &) {};
        Window->chkRizmont->click();
        Window->btnWeiter1->click();
        Window->btnWeiter2->click();
        // A failed ASSERT leaves only this method; the calling test goes on with its own checks.
        ASSERT_EQ(Window->PageIndex(), 2);
        // A click toggles the box, so it is made only when the box differs from the wanted state.
        if (Window->chkUseCache->isChecked() != UseCache)
            Window->chkUseCache->click();
        // The whole import runs within this click, so answers to its questions must be queued
        // before StartRun is called.
        Window->btnStart->click();
    }
    // The errors the run shows in the tool's error window go to Errors.
    void CatchErrors()
    {
        // Records the text instead of opening a modal window, which would hold up the test.
        TzdExceptionHandler::ShowModal() = [this](TExceptionDialog &dialog) { Errors << dialog.TextLabel->toPlainText(); };
    }
    QString Log() const
    {
        QFile log(Root() + "data/Log/import-von-rz7.log");
        // A log that cannot be opened reads as empty, so a check for a line in it fails rather
        // than the helper.
        return log.open(QIODevice::ReadOnly) ? FromAnsi(log.readAll()) : QString();
    }
    // The target as it is now: the tool's connections are closed first.
    QString Value(const QString &sql)
    {
        // The checks open the database on their own. Closing the tool's connections first ensures
        // that they see the finished state of the run.
        if (Window)
            Window->Run().DB.Close();
        TSchemaTestDatabase db(DefaultCompanyDatabase());
        return db.Value(sql).toString().trimmed();
    }
    QStringList Column(const QString &sql)
    {
        if (Window)
            Window->Run().DB.Close();
        TSchemaTestDatabase db(DefaultCompanyDatabase());
        return db.Column(sql);
    }
    void Exec(const QStringList &statements)
    {
        // Runs the statements through the tool's own connection class, set up from the program
        // data, so no window has to exist yet.
        TImportDB db;
        TDBConnect connect;
        connect.Mode = 1;
        connect.InitControl(PrgData());
        db.Configure(connect);
        db.ExecSQL(statements);
    }
    // The text goes directly behind FROM, so callers may add a WHERE clause or a join to the table
    // name.
    int Count(const QString &table) { return Value("SELECT COUNT(*) FROM " + table).toInt(); }

    QTemporaryDir Dir;
    // Owned by the fixture through a plain pointer: StartRun and TearDown delete it, and a test
    // that deletes it itself must set it to null.
    TfrmImport *Window = nullptr;
    TScriptedAnswerer Answers;
    bool UseCache = true;
    QStringList Errors;
};

TEST_F(ImportRun, ModeOneOverTheWholeSetThenASecondRunKeepingTheAddresses)
{
    WriteRizmontTables(Data(), Forms());
    // Both names are offered on purpose: every "Bankeinzug" text also contains "Bank", and the
    // customers checked below must get the longer one.
    Exec({"DELETE FROM ZAHLWEISE", "INSERT INTO ZAHLWEISE (LFDNR, ZAHLWEISE) VALUES (90001, 'Bank')",
          "INSERT INTO ZAHLWEISE (LFDNR, ZAHLWEISE) VALUES (90002, 'Bankeinzug')"});
    // The goods-receipt range, as the program makes it on first use, stays as it is.
    Exec({"CREATE GENERATOR GEN_BSTWENR"});
    Exec({"SET GENERATOR GEN_BSTWENR TO 777"});
    // The company brings print forms of its own, so only the increase can be checked later.
    const int formsBefore = Count("DRUCKFORMULAR");
    // Three rows with different fates: the one of SYS under FibuPVC and the one of user ABC must
    // survive the run, while the outdated SYS key must be gone afterwards.
    Exec({"INSERT INTO SETUP (LFDNR, BENUTZERKUERZEL, SCHLUESSEL, WERT) VALUES (90003, 'SYS', 'FibuPVC', 'alt')",
          "INSERT INTO SETUP (LFDNR, BENUTZERKUERZEL, SCHLUESSEL, WERT) VALUES (90004, 'ABC', 'DezStMenge', '3')",
          "INSERT INTO SETUP (LFDNR, BENUTZERKUERZEL, SCHLUESSEL, WERT) VALUES (90005, 'SYS', 'Veraltet', 'x')"});
    const int userSettingsBefore = Count("SETUP WHERE BENUTZERKUERZEL <> 'SYS' OR SCHLUESSEL IN ('FibuPVC', 'FibuPVLT')");
    // Makes sure that the two rows inserted for this are really counted; otherwise comparing the
    // number after the run would prove little.
    ASSERT_GE(userSettingsBefore, 2);
    // The five records are the ones looked for in the log further down, one each from open items,
    // turnover, delivery links, part lists and customers.
    Answers.Answer(mrOk, "5 Datensätze ohne zugehörigen Beleg oder Adresse wurden nicht übernommen");
    StartRun();
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Window->DoneLabel("Kunden")->text(), "6");
    EXPECT_EQ(Window->TotalLabel("Mahnparameter")->text(), "5");
    EXPECT_FALSE(Window->Run().HasContactLinks); // only the mail product's contacts are linked
    // isVisibleTo asks whether the label would show if its window did, so the check does not
    // depend on the window being on the screen.
    EXPECT_TRUE(Window->SecondRunLabel("Aufträge")->isVisibleTo(Window));

    // The golden table: rows per target table after mode 1 on a fresh company.
    const std::pair<const char *, int> golden[] = {
        {"ADRESSEN", 9},  {"ANSPRECH", 4}, {"GRUPPEN", 3}, {"GRZUORD", 4},   {"KONTAKTE", 6},  {"ARTGRUP", 3},
        {"ARTIKEL", 4},   {"ARTIKELPREISE", 3}, {"ARTBUCH", 2}, {"LAGERBESTAND", 2}, {"ARTSTLST", 2}, {"AUFTRAG", 5},
        {"ATRPOS", 6},    {"OFFPOS", 3},   {"KUNLIEF", 2}, {"UMSATZ", 2},    {"FIBU", 2},      {"FIBUARCHIV", 1},
        {"STSATZ", 2},    {"MAHNPARA", 5},
    };
    // The counts cover every source feeding a table: ADRESSEN holds staff, customers and suppliers
    // together, and AUFTRAG both sales documents and purchase orders.
    for (const auto &[table, rows] : golden)
        EXPECT_EQ(Count(table), rows) << table;
    EXPECT_EQ(Count("DRUCKFORMULAR"), formsBefore + 2);

    // Addresses: salutations, titles, groups, payment method, representative, further address.
    EXPECT_EQ(Column("SELECT ANREDE || '|' || COALESCE(TITEL, '') || '|' || COALESCE(VORNAME, '') || '|' || "
                     "COALESCE(NAME2, '') || '|' || COALESCE(ZAHLWEISE, '') || '|' || SUCHBEGRIFF FROM ADRESSEN "
                     "WHERE ART = 'K' AND NR IN ('      10', '      11') ORDER BY NR"),
              QStringList({QString::fromUtf8("Herr|Prof. Dr.|Hans||Bankeinzug|Müller, Hans"),
                           "Frau|Dr.|Eva||Bankeinzug|Schmidt, Eva"}));
    // The salutation "Familie" has moved to the empty Name2, the rule checked for SplitAnrede
    // above, and the salutation itself is left NULL.
    EXPECT_EQ(Value("SELECT COALESCE(ANREDE, '-') || '|' || NAME2 FROM ADRESSEN WHERE NR = '      12'"), "-|Familie");
    EXPECT_EQ(Value("SELECT COALESCE(ANREDE, '-') FROM ADRESSEN WHERE NR = '      13'"), "-");
    EXPECT_EQ(Value("SELECT ANREDE FROM ADRESSEN WHERE NR = 'K-7'"), "Familie");
    EXPECT_EQ(Value("SELECT EMAIL || MAHNSPERRE FROM ADRESSEN WHERE NR = '      10'"), "info@example.deN");
    // The link holds the record number of the other address, not its visible number, so the table
    // is joined to itself to read that number back.
    EXPECT_EQ(Value("SELECT V.NR FROM ADRESSEN A JOIN ADRESSEN V ON V.LFDNR = A.VERTRETERLFDNR WHERE A.NR = '      10'"), "1");
    EXPECT_EQ(Value("SELECT Z.NR FROM ADRESSEN A JOIN ADRESSEN Z ON Z.LFDNR = A.LFDNRZWEITADRESSE WHERE A.NR = '      11'"), "12");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM ADRESSEN WHERE LFDNRZWEITADRESSE IS NOT NULL"), "1");
    // Sorted by record number, which shows the order of writing: customer 10 gets B before A, the
    // order GroupPieces gives for "A;B;A".
    EXPECT_EQ(Column("SELECT A.NR || ':' || G.KURZBEZ FROM GRZUORD Z JOIN ADRESSEN A ON A.LFDNR = Z.KUNDENLFDNR "
                     "JOIN GRUPPEN G ON G.LFDNR = Z.GRUPPELFDNR ORDER BY Z.LFDNR"),
              QStringList({"10:B", "10:A", "11:B", "11:AB"}));
    // Of the six contacts four belong to an address; the other two are imported all the same, with
    // the link left NULL.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM KONTAKTE WHERE ADRESSENLFDNR IS NOT NULL"), "4");

    // Articles: groups by name in any case, store, supplier price, opening stock in booking and store.
    EXPECT_EQ(Column("SELECT A.ARTIKELNR || ':' || G.GRUPPE FROM ARTIKEL A JOIN ARTGRUP G ON G.LFDNR = A.GRUPPELFDNR "
                     "ORDER BY A.ARTIKELNR"),
              QStringList({"100:Metall", "A-1:Holz", "A-2:Schrauben", "A-3:Holz"}));
    EXPECT_EQ(Value("SELECT COUNT(DISTINCT LAGERLFDNR) FROM ARTIKEL"), "1");
    // The join drops articles whose store number leads nowhere, so 4 means that each article has
    // an existing store.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM ARTIKEL A JOIN LAGER L ON L.LFDNR = A.LAGERLFDNR"), "4");
    EXPECT_EQ(Value("SELECT DISTINCT L.LAGER FROM ARTIKEL A JOIN LAGER L ON L.LFDNR = A.LAGERLFDNR"), "Hauptlager");
    // The opening stock is written twice, as a booking and as the store's stock, and the two must
    // agree. The casts fix two decimals, so the texts can be compared.
    EXPECT_EQ(Column("SELECT A.ARTIKELNR || ':' || CAST(B.BESTANDNEU AS NUMERIC(15,2)) || ':' || "
                     "CAST(S.BESTAND AS NUMERIC(15,2)) || ':' || B.BUCHUNGSART || ':' || B.BEMERKUNG FROM ARTBUCH B "
                     "JOIN ARTIKEL A ON A.LFDNR = B.ARTIKELLFDNR JOIN LAGERBESTAND S ON S.ARTIKELLFDNR = A.LFDNR "
                     "AND S.LAGERLFDNR = B.LAGERLFDNR ORDER BY A.ARTIKELNR"),
              QStringList({"100:7.50:7.50:Inv:Datenimport von Rizmont 7.0", "A-1:12.00:12.00:Inv:Datenimport von Rizmont 7.0"}));
    // Each text is the article number, two J/N switches, the part-list mark with "-" for NULL, and
    // the passive mark: "A-3NJJN" reads as A-3, N, J, J, N.
    EXPECT_EQ(Column("SELECT ARTIKELNR || HAUPTARTIKELUEBERNEHMEN || STUECKLISTEPREISEUEBERN || COALESCE(STUECKLISTE, '-') "
                     "|| PASSIVERARTIKEL FROM ARTIKEL ORDER BY ARTIKELNR"),
              QStringList({"100JN-N", "A-1JN-N", "A-2JN-J", "A-3NJJN"}));
    EXPECT_EQ(Column("SELECT A.NR || ':' || CAST(P.PREIS AS NUMERIC(15,2)) FROM ARTIKELPREISE P JOIN ADRESSEN A "
                     "ON A.LFDNR = P.KUNLFRLFDNR ORDER BY A.NR"),
              QStringList({"10:4.50", "100:2.50", "11:0.08"}));

    // Documents: kinds, numbers, links of both passes, positions, the last purchase order.
    EXPECT_EQ(Column("SELECT ART || '|' || AUFTRAGNR || '|' || AUFTRAGART || '|' || ERLEDIGT || '|' || COALESCE(NAME, '') "
                     "FROM AUFTRAG ORDER BY ART, AUFTRAGNR"),
              QStringList({QString::fromUtf8("A|        4711|5|J|Müller"), "A|        4712|1|N|Schmidt",
                           "A|A-17|4|N|Bau GmbH", "B|B-1|4|N|Holz AG", "B|B-2|2|N|Metall KG"}));
    // A document that starts a chain names itself as its origin: 4711 points to its own record,
    // and 4712 in the next check points back to 4711.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM AUFTRAG WHERE LFDNR = URSPRUNGLFDNR AND AUFTRAGNR = '        4711'"), "1");
    EXPECT_EQ(Value("SELECT U.AUFTRAGNR FROM AUFTRAG A JOIN AUFTRAG U ON U.LFDNR = A.URSPRUNGLFDNR "
                    "WHERE A.AUFTRAGNR = '        4712'"), "4711");
    EXPECT_EQ(Value("SELECT F.AUFTRAGNR FROM AUFTRAG A JOIN AUFTRAG F ON F.LFDNR = A.FORTGEFUEHRTLFDNR "
                    "WHERE A.AUFTRAGNR = 'A-17'"), "4712");
    EXPECT_EQ(Value("SELECT JAHR || '/' || MONAT || '/' || WOCHE || '/' || QUARTAL FROM AUFTRAG WHERE AUFTRAGNR = 'B-1'"),
              "2006/3/11/1");
    // The LEFT JOIN keeps positions without an article and shows them as "-". An inner join would
    // drop them and hide a lost link.
    EXPECT_EQ(Column("SELECT P.ART || ':' || COALESCE(A.ARTIKELNR, '-') FROM ATRPOS P LEFT JOIN ARTIKEL A "
                     "ON A.LFDNR = P.ARTIKELLFDNR ORDER BY P.LFDNR"),
              QStringList({"Pos:A-1", "ZS:-", "ZSB:-", "Pos:100", "Pos:-", "Pos:A-2"}));
    EXPECT_EQ(Value("SELECT B.AUFTRAGNR FROM ARTIKEL A JOIN AUFTRAG B ON B.LFDNR = A.LETZTEBESTELLUNGLFDNR"), "B-1");

    // Open items, payments, bookings.
    EXPECT_EQ(Column("SELECT A.AUFTRAGNR || ':' || O.ART || COALESCE(O.MAHNSTUFE, 0) || O.UNEINBRINGLICH FROM OFFPOS O "
                     "JOIN AUFTRAG A ON A.LFDNR = O.AUFTRAGLFDNR ORDER BY O.LFDNR"),
              QStringList({"4711:A3N", "4712:A0J", "B-1:B0N"}));
    // The kind is part of the join, so a payment linked to a document of the other kind would drop
    // out of the count.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM UMSATZ U JOIN AUFTRAG A ON A.LFDNR = U.AUFTRAGLFDNR AND A.ART = U.ART "
                    "WHERE U.ZAHLJAHR = 2006"), "2");
    // The bookings must get new record numbers; a row still numbered 7 or 8 would have kept its
    // old one.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM FIBU WHERE LFDNR IN (7, 8)"), "0");
    EXPECT_EQ(Value("SELECT A.AUFTRAGNR FROM FIBU F JOIN AUFTRAG A ON A.LFDNR = F.AUFTRAGLFDNR"), "4711");

    // Forms and settings.
    EXPECT_EQ(Column("SELECT MODUL || TYP || AUSGABE || ':' || BEZEICHNUNG || ':' || COALESCE(OCTET_LENGTH(LLDATA), 0) "
                     "|| ':' || COALESCE(OCTET_LENGTH(LLSKETCH), 0) FROM DRUCKFORMULAR WHERE BEZEICHNUNG LIKE "
                     "'%aus Vor-Version)%' OR BEZEICHNUNG LIKE 'Etikett mit%' ORDER BY MODUL"),
              QStringList({"ArtEE:Etikett mit einer sehr langen Bezeichnung, die abgeschnitten:0:0",
                           "AtrLRGLS:Rechnung (re aus Vor-Version):15:15"}));
    const std::pair<const char *, const char *> settings[] = {
        {"AtrANMenBuchen", "B"}, {"AtrABMenBuchen", "N"}, {"CheckBLZ", "J"}, {"BLZStellen", "8"},
        {"FibuAktiv", "HX"},     {"AtrFreifeld1", "AtrFreiF"}, {"BKUBZahlungstermin", "BstBnkTa"}, {"DatevBeraternr", "DatevBer"}};
    for (const auto &[key, value] : settings)
        EXPECT_EQ(Value(QStringLiteral("SELECT WERT FROM SETUP WHERE BENUTZERKUERZEL = 'SYS' AND SCHLUESSEL = '%1'").arg(key)),
                  value)
            << key;
    // Settings of single users and the two accounting keys are not the import's to change, so
    // their number must stay.
    EXPECT_EQ(Count("SETUP WHERE BENUTZERKUERZEL <> 'SYS' OR SCHLUESSEL IN ('FibuPVC', 'FibuPVLT')"), userSettingsBefore);
    // The inserted record numbers are still there, so these rows were left alone and not deleted
    // and written again.
    EXPECT_EQ(Count("SETUP WHERE LFDNR IN (90003, 90004)"), 2);
    EXPECT_EQ(Count("SETUP WHERE SCHLUESSEL = 'Veraltet'"), 0);
    // Sorted by number, index 2 is the third dunning level.
    EXPECT_EQ(Column("SELECT NR || ':' || MAHNTITEL || ':' || CAST(MAHNGEBUEHR AS NUMERIC(15,2)) FROM MAHNPARA ORDER BY NR").value(2),
              "3:Stufe 3:7.50");
    const std::pair<const char *, const char *> generators[] = {
        {"GEN_KUNNR", "10022"}, {"GEN_LFRNR", "0"}, {"GEN_MABNR", "0"}, {"GEN_ARTNR", "0"}, {"GEN_ATRRGNR", "499"}, {"GEN_BSTWENR", "777"}};
    // GEN_ID with a step of 0 reads a generator without moving it. It holds the last number given
    // out, so 10022 means that the next customer gets 10023, and 0 that the range starts at 1.
    // GEN_BSTWENR still has the 777 set above.
    for (const auto &[generator, value] : generators)
        EXPECT_EQ(Value(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(generator)), value) << generator;

    // The orphans are in the log with table and key.
    QFile log(Root() + "data/Log/import-von-rz7.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromLatin1(log.readAll());
    // A key made of several columns is logged with semicolons between its parts, as in "10;99".
    for (const char *line : {"Tabelle Offpos, Schlüssel 9999", "Tabelle Umsatz, Schlüssel 8888", "Tabelle Kunlief, Schlüssel 10;99",
                             "Tabelle Artstlst, Schlüssel A-3;X-9", "Tabelle Kunden, Schlüssel 13"})
        EXPECT_TRUE(logged.contains(QString::fromUtf8(line))) << line;

    // A second run that keeps the addresses doubles none of them, nor their
    // contact persons, assignments, contacts or delivery-address links.
    const QStringList keep = {"ADRESSEN", "ANSPRECH", "GRUPPEN", "GRZUORD", "KONTAKTE", "KUNLIEF"};
    std::map<QString, int> before;
    for (const QString &table : keep)
        before[table] = Count(table);
    // The record number, unlike the visible number, would change if the address were deleted and
    // written again.
    const QString customer = Value("SELECT LFDNR FROM ADRESSEN WHERE NR = '      10'");
    // Customer 10 has lost a contact person and a group assignment since:
    // the second run gives them back.
    Exec({"DELETE FROM ANSPRECH WHERE NAME = 'Kurz'",
          "DELETE FROM GRZUORD WHERE KUNDENLFDNR = " + customer + " AND GRUPPELFDNR = (SELECT LFDNR FROM GRUPPEN WHERE KURZBEZ = 'A')"});
    // Nine addresses are more than six, so the tool asks; No keeps them.
    Answers.Answer(mrNo, "In der Zieldatenbank sind bereits 9 Adressen gespeichert.").Answer(mrOk, "Import abgeschlossen.");
    StartRun();
    EXPECT_EQ(Answers.Remaining(), 0);
    for (const QString &table : keep)
        EXPECT_EQ(Count(table), before[table]) << table.toStdString();
    EXPECT_EQ(Value("SELECT LFDNR FROM ADRESSEN WHERE NR = '      10'"), customer);
    // The join pairs each contact person with each group of the customer. Two persons and two
    // groups make exactly four rows, so this one query shows that both deleted rows are back and
    // that neither came twice.
    EXPECT_EQ(Column("SELECT P.NAME || ':' || G.KURZBEZ FROM ANSPRECH P JOIN GRZUORD Z ON Z.KUNDENLFDNR = P.ADRESSENLFDNR "
                     "JOIN GRUPPEN G ON G.LFDNR = Z.GRUPPELFDNR WHERE P.ADRESSENLFDNR = " + customer + " ORDER BY 1"),
              QStringList({"Berg:A", "Berg:B", "Kurz:A", "Kurz:B"}));
    // Articles and documents are replaced by the second run, not added to: the same counts as
    // after the first.
    EXPECT_EQ(Count("ARTIKEL"), 4);
    EXPECT_EQ(Count("AUFTRAG"), 5);

    // Tessaro itself starts on the imported company: its checks pass.
    delete Window;
    Window = nullptr;
    TTessaroMachine machine(DefaultCompanyDatabase());
    std::unique_ptr<QProcess> tessaro = machine.Start({}, false);
    ASSERT_TRUE(tessaro->waitForFinished(kTessaroRunMs));
    // Read before the checks, so that a failure can show what the program printed.
    const QString output = QString::fromUtf8(tessaro->readAll());
    // An exit code means something only after a normal exit, so a crash is checked for first.
    EXPECT_EQ(tessaro->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tessaro->exitCode(), 0) << output.toStdString();
    TSchemaTestDatabase opened(machine.Company());
    EXPECT_EQ(opened.Value("SELECT COUNT(*) FROM ADRESSEN").toInt(), 9);
}

TEST_F(ImportRun, TheAddressDecisionAsksAboveSixAddresses)
{
    WriteRizmontTables(Data(), Forms());
    // The import brings nine addresses. Six old ones are deleted unasked, leaving 9. Seven bring
    // the question: No keeps them, 7 + 9 = 16; Yes followed by No at the second question keeps
    // them too; only Yes twice deletes them and leaves 9.
    struct Case {
        int Existing;
        std::vector<int> Answers; // empty: no question
        int After;
    } cases[] = {{6, {}, 9}, {7, {mrNo}, 16}, {7, {mrYes, mrNo}, 16}, {7, {mrYes, mrYes}, 9}};
    for (const Case &c : cases) {
        // Clears what the case before left, so that each case starts with exactly its own number
        // of addresses.
        QStringList statements = {"DELETE FROM ADRESSEN"};
        // One arg() call fills both places of %1, so the visible number repeats the record number:
        // X80000.
        for (int i = 0; i < c.Existing; ++i)
            statements << QStringLiteral("INSERT INTO ADRESSEN (LFDNR, ART, NR) VALUES (%1, 'K', 'X%1')").arg(80000 + i);
        Exec(statements);
        for (size_t i = 0; i < c.Answers.size(); ++i)
            Answers.Answer(c.Answers[i], i == 0 ? QStringLiteral("In der Zieldatenbank sind bereits %1 Adressen gespeichert.")
                                                      .arg(c.Existing)
                                                : QStringLiteral("alle bereits vorhandenen Adressdatensätze"));
        Answers.Answer(mrOk, "Import abgeschlossen.");
        // Only the address step runs, so no other step can add questions of its own.
        StartRun({"ImportKunLfrMab"});
        EXPECT_EQ(Answers.Remaining(), 0) << c.Existing << " " << c.Answers.size();
        EXPECT_EQ(Count("ADRESSEN"), c.After) << c.Existing << " " << c.Answers.size();
    }
}

// The questions of a run show their bold words bold, not as "<B>" tags (as
// the user reads the box); a whole run keeps when the company was last
// backed up and checked, and the reminders' interval, so Tessaro does not
// say again that neither was ever done.
TEST_F(ImportRun, QuestionsShowTheirBoldWordsAndTheLastBackupAndCheckStay)
{
    WriteRizmontTables(Data(), Forms());
    // Seven addresses are one more than the tool deletes unasked, and the eleven documents bring
    // on the question about documents as well.
    QStringList statements = {"DELETE FROM ADRESSEN"};
    for (int i = 0; i < 7; ++i)
        statements << QStringLiteral("INSERT INTO ADRESSEN (LFDNR, ART, NR) VALUES (%1, 'K', 'X%1')").arg(80000 + i);
    for (int i = 0; i < 11; ++i)
        statements << QStringLiteral("INSERT INTO AUFTRAG (LFDNR, ART, AUFTRAGNR) VALUES (%1, 'A', '%1')").arg(81000 + i);
    int lfdnr = 82000;
    // The company may or may not have these keys already. UPDATE OR INSERT with MATCHING covers
    // both cases and never leaves a key twice.
    for (const auto &[key, value] : {std::pair{"LastBackup", "46000"}, {"LastGFix", "46001"}, {"GFixIntervall", "0"}})
        statements << QStringLiteral("UPDATE OR INSERT INTO SETUP (LFDNR, BENUTZERKUERZEL, SCHLUESSEL, WERT) VALUES "
                                     "(%1, 'SYS', '%2', '%3') MATCHING (BENUTZERKUERZEL, SCHLUESSEL)")
                          .arg(lfdnr++)
                          .arg(QLatin1String(key), QLatin1String(value));
    Exec(statements);
    // The answers are given in the order of the questions: documents, addresses, the confirmation
    // to delete them, and the end message.
    Answers.Answer(mrYes, "In der Zieldatenbank sind bereits Aufträge angelegt worden.")
        .Answer(mrYes, "In der Zieldatenbank sind bereits 7 Adressen gespeichert.")
        .Answer(mrYes, "alle bereits vorhandenen Adressdatensätze")
        .Answer(mrOk, "Import abgeschlossen.");
    StartRun();
    EXPECT_EQ(Answers.Remaining(), 0);
    QStringList shown;
    // Builds each recorded question again as a message box request and takes the text its label
    // would show, so the markup is judged after the box has handled it.
    for (const TAskedQuestion &q : Answers.Asked())
        shown << GetLabelText(TMsgBoxRequest::Modal(nullptr, q.Headline, q.Text, q.Caption, q.Flags, TPoint{-1, -1}, 0));
    // Three questions and the end message. ASSERT is used because the checks below index into the
    // list.
    ASSERT_EQ(shown.size(), 4);
    EXPECT_TRUE(shown[0].startsWith("In der Zieldatenbank sind bereits Aufträge angelegt worden.\r\n")) << shown[0].toStdString();
    EXPECT_TRUE(shown[1].startsWith("In der Zieldatenbank sind bereits 7 Adressen gespeichert.\r\n")) << shown[1].toStdString();
    EXPECT_EQ(shown[2], "Möchten Sie wirklich alle bereits vorhandenen Adressdatensätze löschen?");
    for (const QString &text : shown)
        EXPECT_FALSE(text.contains("<B>", Qt::CaseInsensitive)) << text.toStdString();
    // The SYS settings are rewritten by a whole run, so these three survive only if the step
    // leaves them out.
    EXPECT_EQ(Column("SELECT SCHLUESSEL || '=' || WERT FROM SETUP WHERE BENUTZERKUERZEL = 'SYS' AND SCHLUESSEL IN "
                     "('LastBackup', 'LastGFix', 'GFixIntervall') ORDER BY SCHLUESSEL"),
              QStringList({"GFixIntervall=0", "LastBackup=46000", "LastGFix=46001"}));
}

// Contact persons of an "Ansprech.db" saved without its key go each to the
// address they name (each address got every contact person of the table).
TEST_F(ImportRun, AnUnkeyedContactTableGivesEachAddressItsOwnContactPersons)
{
    WriteRizmontTables(Data(), Forms());
    TPdxFixture ansprech;
    ansprech.Columns = {{"Art", 'A', 1}, {"Nr", 'A', 8}, {"Name", 'A', 40}, {"Vorname", 'A', 30}};
    // Customer 11 stands before customer 10, an order a table with a key would not have. A search
    // that relies on sorted rows would go wrong here.
    ansprech.Rows = {{"K", OldNr(11), "Lang", "Eva"}, {"K", OldNr(10), "Berg", "Anna"}};
    // Written after the standard set, so this table without a key takes the place of the keyed
    // one.
    ansprech.PrimaryKeys = 0;
    WritePdxTable(Data(), "Ansprech.db", ansprech);
    Answers.Answer(mrOk, "Import abgeschlossen.");
    StartRun({"ImportKunLfrMab"});
    EXPECT_EQ(Answers.Remaining(), 0);
    // A person given to a wrong address as well would add a row, so the exact list also rules out
    // doubles.
    EXPECT_EQ(Column("SELECT TRIM(A.NR) || ':' || P.NAME FROM ANSPRECH P JOIN ADRESSEN A ON A.LFDNR = P.ADRESSENLFDNR "
                     "ORDER BY P.NAME"),
              QStringList({"10:Berg", "11:Lang"}));
    EXPECT_EQ(Window->DoneLabel("Ansprechpartner")->text(), "2");
}

TEST_F(ImportRun, AMissingSetupColumnStopsTheStepBeforeItWrites)
{
    TRizmontOptions options;
    options.DropSetupColumns = {"BLZPruefLaenge"};
    WriteRizmontTables(Data(), Forms(), options);
    // Taken before the run and compared as a whole afterwards, so a changed value shows as well as
    // a lost or an added row.
    const QStringList settings = Column("SELECT SCHLUESSEL || '=' || COALESCE(WERT, '') FROM SETUP ORDER BY LFDNR");
    // The run's error shows in the tool's error window, named there.
    QStringList shown;
    TzdExceptionHandler::ShowModal() = [&shown](TExceptionDialog &dialog) { shown << dialog.TextLabel->toPlainText(); };
    // The hook refers to the local list shown, so it is put back when the test is left, also
    // through a failed ASSERT.
    const auto reset = qScopeGuard([] { TzdExceptionHandler::ShowModal() = [](TExceptionDialog &dialog) { dialog.exec(); }; });
    StartRun();
    // Exactly one error, and no end message is queued, since the run stops at the failing step.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(QString::fromUtf8("Der Tabelle \"Setup\" fehlt die Spalte \"BLZPruefLaenge\"")))
        << shown.first().toStdString();
    EXPECT_EQ(Column("SELECT SCHLUESSEL || '=' || COALESCE(WERT, '') FROM SETUP ORDER BY LFDNR"), settings);
    EXPECT_EQ(Count("ADRESSEN"), 9); // the steps before it stay done

    // Every other kind of column the step reads itself: the number ranges,
    // the stock-posting modes, the dunning levels, the accounting switch.
    for (const char *column : {"KunNr", "AtrRGMenBuchen", "MahnGebuehr5", "Bu_Aktiv"}) {
        // The list is replaced, not added to, so each round lacks just one column and its name
        // must be the one in the message.
        options.DropSetupColumns = {QLatin1String(column)};
        WriteRizmontTables(Data(), Forms(), options);
        // The customer range is made on first use: the stopped step made none.
        const QString kunNr = "SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'GEN_KUNNR'";
        const QString kunNrBefore = Value(kunNr);
        // The dunning levels come from the same step, so their count shows whether it wrote
        // anything before it found the column missing.
        const int levels = Count("MAHNPARA");
        shown.clear();
        StartRun({"ImportSetup"});
        ASSERT_EQ(shown.size(), 1) << column;
        EXPECT_TRUE(shown.first().contains(QStringLiteral("Der Tabelle \"Setup\" fehlt die Spalte \"%1\"").arg(column)))
            << shown.first().toStdString();
        EXPECT_EQ(Column("SELECT SCHLUESSEL || '=' || COALESCE(WERT, '') FROM SETUP ORDER BY LFDNR"), settings) << column;
        EXPECT_EQ(Value(kunNr), kunNrBefore) << column;
        EXPECT_EQ(Count("MAHNPARA"), levels) << column;
    }
}

TEST_F(ImportRun, DerivedSettingsFollowTheOldValues)
{
    // A check length of "0" and an empty one both switch the check off, and 8 switches it on;
    // BLZStellen takes the old text unchanged in all three cases. Bu_Aktiv gives "HX" only for J.
    struct Case {
        const char *BLZPruefLaenge, *BuAktiv, *CheckBLZ, *FibuAktiv;
    } cases[] = {{"0", "N", "N", "FibuAkti"}, {"", "", "N", "FibuAkti"}, {"8", "J", "J", "HX"}};
    for (const Case &c : cases) {
        TRizmontOptions options;
        options.SetupValues = {{"BLZPruefLaenge", c.BLZPruefLaenge}, {"Bu_Aktiv", c.BuAktiv}};
        WriteRizmontTables(Data(), Forms(), options);
        Answers.Answer(mrOk, "Import abgeschlossen.");
        StartRun({"ImportSetup"});
        EXPECT_EQ(Answers.Remaining(), 0);
        const QString sql = "SELECT WERT FROM SETUP WHERE BENUTZERKUERZEL = 'SYS' AND SCHLUESSEL = '%1'";
        EXPECT_EQ(Value(sql.arg("CheckBLZ")), c.CheckBLZ) << c.BLZPruefLaenge;
        EXPECT_EQ(Value(sql.arg("BLZStellen")), c.BLZPruefLaenge) << c.BLZPruefLaenge;
        EXPECT_EQ(Value(sql.arg("FibuAktiv")), c.FibuAktiv) << c.BuAktiv;
    }
}

// The contact date takes the time of the optional "Zeit" column; a row
// without one keeps midnight.
TEST_F(ImportRun, AContactTakesItsTimeWhenTheTableHasOne)
{
    TRizmontOptions options;
    options.ContactTimes = true;
    WriteRizmontTables(Data(), Forms(), options);
    Answers.Answer(mrOk, "Import abgeschlossen.");
    // The address step runs as well, because contacts refer to the record numbers of imported
    // addresses.
    StartRun({"ImportKunLfrMab", "ImportKontakte"});
    EXPECT_EQ(Answers.Remaining(), 0);
    // The cast gives a text of exactly 24 characters with the time in it, so a lost time shows as
    // 00:00. The third contact is found by its occasion and not by its name.
    EXPECT_EQ(Column("SELECT NAME || ' ' || CAST(DATUM AS VARCHAR(24)) FROM KONTAKTE WHERE NAME IN ('Schmidt', 'Unbekannt') "
                     "OR ANLASS = 'Anfrage' ORDER BY DATUM"),
              QStringList({QString::fromUtf8("Müller 2006-01-10 09:30:00.0000"), "Schmidt 2006-02-01 00:00:00.0000",
                           "Unbekannt 2006-02-02 00:00:00.0000"}));
}

// The old tables' moments carry no zone: on a German desktop the hour the
// clock skips in spring and the hour it repeats in autumn arrive as they
// stand, as they do in UTC (a customer's and an article's last change, a
// contact's date with its time).
class ImportRunInZone : public ImportRun, public ::testing::WithParamInterface<const char *> {};

TEST_P(ImportRunInZone, MomentsOfTheClockChangeHoursArriveAsTheTablesHoldThem)
{
    // Sets the local zone for as long as this object lives, so it must stand before the first date
    // is made.
    const TLocalZone zone(GetParam());
    // Where the zone is really in force, half past two does not exist on that spring day and the
    // moment is invalid. If it is valid, the zone did not take effect and the test would prove
    // nothing, so it is skipped.
    if (std::string(GetParam()) != "UTC" && QDateTime(QDate(2006, 3, 26), QTime(2, 30)).isValid())
        GTEST_SKIP() << "the machine knows no zone " << GetParam() << " (tzdata)";
    TRizmontOptions options;
    options.ClockChange = true;
    options.ContactTimes = true;
    WriteRizmontTables(Data(), Forms(), options);
    Answers.Answer(mrOk, "Import abgeschlossen.");
    // These steps write the three tables checked below: addresses, contacts and articles. The
    // article groups go in before the articles that refer to them.
    StartRun({"ImportKunLfrMab", "ImportKontakte", "ImportArtikelGruppen", "ImportArtikel"});
    EXPECT_EQ(Answers.Remaining(), 0);
    // The first moment falls into the hour that the clock skips, the second into the hour that
    // comes twice. A conversion through local time could move the first or pick the wrong one of
    // the two.
    const QString skipped = QStringLiteral("2006-03-26 02:30:00.0000"), repeated = QStringLiteral("2006-10-29 02:30:15.0000");
    EXPECT_EQ(Column("SELECT TRIM(NR) || ' ' || COALESCE(CAST(GEAENDERTAM AS VARCHAR(24)), '-') FROM ADRESSEN "
                     "WHERE ART = 'K' AND TRIM(NR) IN ('10', '11') ORDER BY NR"),
              QStringList({"10 " + skipped, "11 " + repeated}));
    EXPECT_EQ(Column("SELECT TRIM(ARTIKELNR) || ' ' || COALESCE(CAST(VKGEAENDERTAM AS VARCHAR(24)), '-') FROM ARTIKEL "
                     "WHERE TRIM(ARTIKELNR) IN ('A-1', 'A-2') ORDER BY ARTIKELNR"),
              QStringList({"A-1 " + skipped, "A-2 " + repeated}));
    EXPECT_EQ(Value("SELECT COALESCE(CAST(DATUM AS VARCHAR(24)), '-') FROM KONTAKTE WHERE ANLASS = 'Anfrage'"), skipped);
}

// Test names may not contain a slash, so "Europe/Berlin" needs a name of its own.
INSTANTIATE_TEST_SUITE_P(Zones, ImportRunInZone, ::testing::Values("Europe/Berlin", "UTC"),
                         [](const auto &zone) { return std::string(zone.param) == "UTC" ? "UTC" : "Berlin"; });

// A form whose report file cannot be read asks whether the form import goes
// on; the form itself is never written, those before it always are.
TEST_F(ImportRun, AnUnreadableFormAsksAndIsNeverWrittenHalf)
{
    TRizmontOptions options;
    options.UnreadableForm = true;
    WriteRizmontTables(Data(), Forms(), options);
    // The list also asks for names starting with "Angebot", so a form of that name written in part
    // would show up as an extra row.
    const QString imported = "SELECT MODUL || TYP FROM DRUCKFORMULAR WHERE BEZEICHNUNG LIKE '%aus Vor-Version)%' "
                             "OR BEZEICHNUNG LIKE 'Etikett mit%' OR BEZEICHNUNG LIKE 'Angebot%' ORDER BY MODUL";
    // The invoice form comes before the unreadable one and is written either way. The label form
    // comes after it and is reached only when the user answers Yes.
    struct Case {
        int Answer;
        QStringList Written;
    } cases[] = {{mrYes, {"ArtE", "AtrLRGL"}}, {mrNo, {"AtrLRGL"}}};
    for (const Case &c : cases) {
        // The form import adds to what is there, so the forms of the case before must go or they
        // would be counted again.
        Exec({"DELETE FROM DRUCKFORMULAR WHERE BEZEICHNUNG LIKE '%aus Vor-Version)%' OR BEZEICHNUNG LIKE 'Etikett mit%' "
              "OR BEZEICHNUNG LIKE 'Angebot%'"});
        Answers.Answer(c.Answer, "Beim Einlesen ist ein Fehler aufgetreten: Die Datei")
            .Answer(mrOk, "Import abgeschlossen.");
        StartRun({"ImportFormulare"});
        EXPECT_EQ(Answers.Remaining(), 0) << c.Answer;
        EXPECT_EQ(Column(imported), c.Written) << c.Answer;
    }
}

TEST_F(ImportRun, ManyDeliveryLinksAndMissingKeysOfSetup2)
{
    TRizmontOptions options;
    // Adds 250 addresses to the standard set. Each brings a contact person and every second one a
    // delivery link, hence the 250 and 125 added in the counts below.
    options.Scale.Addresses = 250;
    options.DropSetupColumns = {"DatevSachbearbeiter"};
    WriteRizmontTables(Data(), Forms(), options);
    // A missing key of this kind is only reported and the run goes on, unlike the columns that
    // stop the settings step before it writes.
    Answers.Answer(mrOk, "Key DatevSachbearbeiter nicht gefunden").Answer(mrOk, "Import abgeschlossen.");
    StartRun();
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Count("KUNLIEF"), 2 + 125);
    EXPECT_EQ(Count("ADRESSEN"), 9 + 250);
    EXPECT_EQ(Count("ANSPRECH"), 4 + 250);
    EXPECT_EQ(Count("SETUP WHERE BENUTZERKUERZEL = 'SYS' AND SCHLUESSEL = 'DatevSachbearbeiter'"), 0);
    // A key that is present is still written, so the missing one does not cut the others off.
    EXPECT_EQ(Count("SETUP WHERE BENUTZERKUERZEL = 'SYS' AND SCHLUESSEL = 'DatevAbrechnungsnr'"), 1);
}

// A source table pxlib cannot read stops its step before the step deletes
// or writes anything: the addresses of the target stay as they were, no
// staff member is written; so for the part lists.
TEST_F(ImportRun, ABrokenTableStopsItsStepBeforeItChangesAnything)
{
    WriteRizmontTables(Data(), Forms());
    QFile good(Data() + "/Kunden.db");
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    // Kept in memory, both to make the broken versions from and to restore the table afterwards.
    const QByteArray bytes = good.readAll();
    good.close();
    // Three addresses, which the step deletes without asking when it runs.
    Exec({"DELETE FROM ANSPRECH", "DELETE FROM ADRESSEN",
          "INSERT INTO ADRESSEN (LFDNR, ART, NR, NAME) VALUES (80001, 'K', 'X1', 'Alt Eins')",
          "INSERT INTO ADRESSEN (LFDNR, ART, NR, NAME) VALUES (80002, 'K', 'X2', 'Alt Zwei')",
          "INSERT INTO ADRESSEN (LFDNR, ART, NR, NAME) VALUES (80003, 'L', 'X3', 'Alt Drei')"});
    // Joins record number, kind, number and name, so an address that was deleted and written anew
    // would differ as well.
    const QString addresses = "SELECT LFDNR || ART || NR || NAME FROM ADRESSEN ORDER BY LFDNR";
    const QStringList before = Column(addresses);
    ASSERT_EQ(before.size(), 3);
    QByteArray header = bytes;
    // Overwrites the first 120 bytes and keeps the file's length, so only the header is wrong.
    header.replace(0, 120, QByteArray(120, '\xff'));
    // Three kinds of damage: the last 1024 bytes cut off, a spoiled header before intact data, and
    // a file of the right size with nothing but zero bytes.
    const struct {
        const char *Kind;
        QByteArray Bytes;
    } cases[] = {{"abgeschnitten", bytes.left(bytes.size() - 1024)},
                 {"Kopf", header},
                 {"Nullen", QByteArray(bytes.size(), '\0')}};
    CatchErrors();
    for (const auto &c : cases) {
        QFile broken(Data() + "/Kunden.db");
        // Truncate matters for the cut version: without it the old end of the file would remain
        // and the table would be whole again.
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write(c.Bytes);
        broken.close();
        Errors.clear();
        StartRun();
        // One error and no queued answer: the run stops before it asks about the addresses or
        // reports its end.
        ASSERT_EQ(Errors.size(), 1) << c.Kind;
        EXPECT_TRUE(Errors.first().startsWith(QStringLiteral("Die Tabelle \"Kunden\" lässt sich nicht lesen"))) << Errors.first().toStdString();
        EXPECT_TRUE(Errors.first().contains("Active Procedure: ImportKunLfrMab")) << c.Kind;
        EXPECT_EQ(Column(addresses), before) << c.Kind;
        EXPECT_EQ(Count("ANSPRECH"), 0) << c.Kind;
    }

    // The part lists of a run stay when the next run's table is broken.
    QFile restored(Data() + "/Kunden.db");
    ASSERT_TRUE(restored.open(QIODevice::WriteOnly | QIODevice::Truncate));
    restored.write(bytes);
    restored.close();
    Answers.Answer(mrOk, "Import abgeschlossen.");
    // A good run first, so that there are part lists which the broken table could cost.
    StartRun();
    ASSERT_EQ(Count("ARTSTLST"), 2);
    QFile partList(Data() + "/Artstlst.db");
    // Cuts the file to half its length.
    ASSERT_TRUE(partList.resize(partList.size() / 2));
    Errors.clear();
    StartRun({"ImportArtstlst"});
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors.first().startsWith(QStringLiteral("Die Tabelle \"Artstlst\" lässt sich nicht lesen")));
    // The step must read the whole table before it deletes the old part lists, or this count would
    // be lower.
    EXPECT_EQ(Count("ARTSTLST"), 2);
}

// A text wider than its column is cut to it and logged with table, column
// and key; the run goes on and the end message counts what was cut.
TEST_F(ImportRun, AnOverWideTextIsCutToItsColumnAndTheRunGoesOn)
{
    TRizmontOptions options;
    options.LongTexts = true;
    WriteRizmontTables(Data(), Forms(), options);
    // The two texts are the name and the telephone match code, whose log lines are checked below.
    Answers.Answer(mrOk, "2 Texte waren länger als ihr Feld und wurden gekürzt");
    StartRun();
    EXPECT_EQ(Answers.Remaining(), 0);
    // Nine characters six times make 54, cut to 51 here; the column holds 40, so the last 11 must
    // be missing in the target.
    const QString name = QStringLiteral("Langname-").repeated(6).left(51);
    EXPECT_EQ(Value("SELECT NAME FROM ADRESSEN WHERE NR = '      20'"), name.left(40));
    EXPECT_EQ(Value("SELECT CHAR_LENGTH(TELEFONMATCHCODE) FROM ADRESSEN WHERE NR = '      20'"), "85");
    // Nine times ten digits make 90 in all, and they arrive whole, so the three telephone columns
    // are not cut although the match code is.
    EXPECT_EQ(Value("SELECT TELEFON1 || TELEFON2 || TELEFON3 FROM ADRESSEN WHERE NR = '      20'"),
              QStringLiteral("0123456789").repeated(9));
    // The nine addresses of the standard set and number 20 with the long texts.
    EXPECT_EQ(Count("ADRESSEN"), 10);
    EXPECT_EQ(Count("AUFTRAG"), 5); // the steps after it ran
    const QString log = Log();
    // The log holds the text in full length, so what was cut off can be read up there.
    EXPECT_TRUE(log.contains(QStringLiteral("Tabelle ADRESSEN, Spalte NAME, Schlüssel 20: Text auf 40 Zeichen gekürzt "
                                            "(51 Zeichen): \"%1\"").arg(name)))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Tabelle ADRESSEN, Spalte TELEFONMATCHCODE, Schlüssel 20: Text auf 85 Zeichen "
                                            "gekürzt (95 Zeichen)")));
}

// Open items and payments whose old table has its own "LfdNr" column keep
// the numbers the import gives them, as every other step's rows do.
TEST_F(ImportRun, OldRecordNumbersOfOpenItemsAndPaymentsGiveWay)
{
    TRizmontOptions options;
    options.OwnNumbers = true;
    WriteRizmontTables(Data(), Forms(), options);
    Answers.Answer(mrOk, "Import abgeschlossen.");
    StartRun();
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Count("OFFPOS"), 3);
    EXPECT_EQ(Count("UMSATZ"), 2);
    // A row numbered 1 would have brought its old record number along. The totals above show that
    // such rows were not just left out.
    EXPECT_EQ(Count("OFFPOS WHERE LFDNR = 1"), 0);
    EXPECT_EQ(Count("UMSATZ WHERE LFDNR = 1"), 0);
}

// A group name is found again as the database holds it: "ß" as UPPER
// leaves it, a name wider than KURZBEZ cut to the column. So with or
// without the cache, and by a second run that keeps the addresses.
TEST_F(ImportRun, GroupNamesAreFoundAgainAsTheDatabaseHoldsThem)
{
    // The second name is longer than the column, which keeps its first 25 characters, up to the G
    // of GmbH. A search for the uncut name would miss it and add the group again.
    const struct {
        const char *Name, *Stored;
    } cases[] = {{"Großhandel", "Großhandel"}, {"Großhandel Nord und Süd GmbH", "Großhandel Nord und Süd G"}};
    CatchErrors();
    for (const auto &c : cases) {
        TRizmontOptions options;
        // Three further addresses share the group, so there must be one group row and three
        // assignments.
        options.Scale.Addresses = 3;
        options.ScaleGroup = QString::fromUtf8(c.Name);
        WriteRizmontTables(Data(), Forms(), options);
        const QString stored = QString::fromUtf8(c.Stored);
        const QString groups = QStringLiteral("GRUPPEN WHERE KURZBEZ = '%1'").arg(stored);
        const QString assigned =
            QStringLiteral("GRZUORD Z JOIN GRUPPEN G ON G.LFDNR = Z.GRUPPELFDNR WHERE G.KURZBEZ = '%1'").arg(stored);
        // The first run looks groups up without the cache and the second with it, so both ways of
        // finding a name are checked.
        UseCache = false;
        // The second case finds the addresses of the first. Both questions are answered with Yes,
        // so they are deleted and the counts start afresh.
        if (Count("ADRESSEN") > 0)
            Answers.Answer(mrYes, "Adressen gespeichert").Answer(mrYes, "alle bereits vorhandenen Adressdatensätze");
        Answers.Answer(mrOk, "Import abgeschlossen.");
        StartRun({"ImportKunLfrMab"});
        EXPECT_EQ(Count(groups), 1) << c.Name;
        EXPECT_EQ(Count(assigned), 3) << c.Name;
        UseCache = true;
        // Nine addresses and the three added ones make 12. Keeping them forces the run to find the
        // group that is already stored.
        Answers.Answer(mrNo, "In der Zieldatenbank sind bereits 12 Adressen gespeichert.").Answer(mrOk, "Import abgeschlossen.");
        StartRun({"ImportKunLfrMab"});
        EXPECT_EQ(Answers.Remaining(), 0) << c.Name;
        EXPECT_EQ(Count(groups), 1) << c.Name;
        EXPECT_EQ(Count(assigned), 3) << c.Name;
        // A group that is not found again could also end in a database error, so the error window
        // must have stayed unused.
        EXPECT_EQ(Errors, QStringList()) << c.Name;
        Errors.clear();
    }
}

// Where the values of the old product's 24 tables go: each row found by its
// key, every column carried over compared with what the fixture wrote (the
// columns the steps set by their own rules aside).
std::vector<TArrival> RizmontArrivals()
{
    // The steps work these columns out by rules of their own, splitting the salutation for
    // example, so they cannot equal the source and are left out of the comparison.
    const QStringList addressRules = {"ANREDE", "TITEL", "VORNAME", "NAME2", "NAME3", "EMAIL", "MAHNSPERRE"};
    const QStringList documentRules = {"AUFTRAGNR", "AUFTRAGART", "ATRTYP1", "ATRTYP2", "ATRTYP3", "ATRTYP4",
                                       "ATRTYP5", "ATRTYP6", "ERLEDIGT", "NAME"};
    std::vector<TArrival> arrivals;
    // Staff, customers and suppliers share one target table, so ART picks the rows of each file.
    // The last entry is an absent key: a source row without a number must not arrive.
    for (const auto &[file, art] : {std::pair{"Mitarbei.db", "M"}, {"Kunden.db", "K"}, {"Liefer.db", "L"}})
        arrivals.push_back({file, "ADRESSEN T", QStringLiteral("T.ART = '%1'").arg(art), {"Nr"}, "TRIM(T.NR)", {},
                            addressRules, {""}});
    // The pairs are written out because the names differ, such as Position and POS, and matching
    // by name would miss them.
    arrivals.push_back({"Ansprech.db", "ANSPRECH T", "", {"Name"}, "TRIM(T.NAME)",
                        {{"Vorname", "VORNAME"}, {"Anrede", "ANREDE"}, {"Position", "POS"}, {"Telefon", "TELEFON1"},
                         {"Telefon2", "TELEFON2"}, {"Fax", "FAX"}, {"Geburtstag", "GEBURTSTAG"}, {"FreiFeld01", "FREIFELD1"}}});
    arrivals.push_back({"Kontakte.db", "KONTAKTE T", "", {"Name"}, "TRIM(T.NAME)"});
    // A link holds two record numbers, so two joins bring back the visible numbers. The absent key
    // "10|99" is the record that the log names as "10;99".
    arrivals.push_back({"Kunlief.db", "KUNLIEF T JOIN ADRESSEN K ON K.LFDNR = T.KUNDENLFDNR "
                                      "JOIN ADRESSEN Z ON Z.LFDNR = T.LFDNRZWEITADRESSE",
                        "", {"Kundennr", "NrZweitAdresse"}, "TRIM(K.NR) || '|' || TRIM(Z.NR)", {}, {}, {"10|99"}});
    arrivals.push_back({"ArtGrup.db", "ARTGRUP T", "", {"Gruppe"}, "TRIM(T.GRUPPE)", {}, {}, {""}});
    arrivals.push_back({"Artikel.db", "ARTIKEL T", "", {"Artikelnr"}, "TRIM(T.ARTIKELNR)", {},
                        {"PASSIVERARTIKEL", "BESTANDFUEHREN"}, {""}});
    // Two prices must be missing: one for customer 77 and one without a customer. VK and VKabMen
    // have other names in the target and are paired by hand.
    arrivals.push_back({"KunPreis.db", "ARTIKELPREISE T JOIN ARTIKEL A ON A.LFDNR = T.ARTIKELLFDNR "
                                       "JOIN ADRESSEN K ON K.LFDNR = T.KUNLFRLFDNR",
                        "K.ART = 'K'", {"Artikelnr", "Kundennr"}, "TRIM(A.ARTIKELNR) || '|' || TRIM(K.NR)",
                        {{"VK", "PREIS"}, {"VKabMen", "ABMEN"}}, {}, {"A-1|77", "A-2|"}});
    arrivals.push_back({"Artstlst.db", "ARTSTLST T", "", {"Sortierung"}, "TRIM(T.SORTIERUNG)", {}, {}, {"3"}});
    // Positions have no number of their own that lasts, so their key is the document number with
    // the position, read through the join to the document.
    for (const auto &[docs, positions, art] : {std::tuple{"Auftrag.db", "AtrPos.db", "A"}, {"Bestell.db", "BestPos.db", "B"}}) {
        arrivals.push_back({docs, "AUFTRAG T", QStringLiteral("T.ART = '%1'").arg(art), {"Auftragnr"},
                            "TRIM(T.AUFTRAGNR)", {}, documentRules, {""}});
        arrivals.push_back({positions, "ATRPOS T JOIN AUFTRAG A ON A.LFDNR = T.AUFTRAGLFDNR",
                            QStringLiteral("A.ART = '%1'").arg(art), {"Auftragnr", "Pos"},
                            "TRIM(A.AUFTRAGNR) || '|' || T.POS"});
    }
    // The open item 9999 has no document and must be left out, as its line in the log says; for
    // purchase orders it is the row with an empty number.
    for (const auto &[file, art, absent] : {std::tuple{"Offpos.db", "A", "9999"}, {"OffPosBe.db", "B", ""}})
        arrivals.push_back({file, "OFFPOS T JOIN AUFTRAG A ON A.LFDNR = T.AUFTRAGLFDNR", QStringLiteral("T.ART = '%1'").arg(art),
                            {"Auftragnr"}, "TRIM(A.AUFTRAGNR)", {}, {"UNEINBRINGLICH", "MAHNSTUFE"}, {absent}});
    for (const auto &[file, art, absent] : {std::tuple{"Umsatz.db", "A", "8888"}, {"UmsatzBe.db", "B", ""}})
        arrivals.push_back({file, "UMSATZ T JOIN AUFTRAG A ON A.LFDNR = T.AUFTRAGLFDNR", QStringLiteral("T.ART = '%1'").arg(art),
                            {"Auftragnr"}, "TRIM(A.AUFTRAGNR)", {}, {}, {absent}});
    arrivals.push_back({"Fibu.db", "FIBU T", "", {"Buchungstext"}, "TRIM(T.BUCHUNGSTEXT)"});
    arrivals.push_back({"Fibuarchiv.db", "FIBUARCHIV T", "", {"Buchungstext"}, "TRIM(T.BUCHUNGSTEXT)"});
    arrivals.push_back({"StSatz.db", "STSATZ T", "", {"Steuersatz"}, "TRIM(T.STEUERSATZ)"});
    // The condition leaves out the forms the company brought along, whose sort numbers could equal
    // imported ones.
    arrivals.push_back({"Formular.db", "DRUCKFORMULAR T", "T.BEZEICHNUNG LIKE '%aus Vor-Version)%' OR T.BEZEICHNUNG LIKE 'Etikett mit%'",
                        {"Sortierung"}, "TRIM(T.SORTIERUNG)",
                        {{"Sortierung", "SORTIERUNG"}, {"Ausdrucke", "AUSDRUCKE"}, {"Bemerkung", "BEMERKUNG"}}, {}, {"2", "3"}});
    return arrivals;
}

// The old product's tables in the DOS code pages 437 and 850 and in
// Windows-1252: after a run every value stands in the target as it stood in
// the source (German letters, dates, moments, numbers, empty fields).
TEST_F(ImportRun, EveryValueArrivesAsItWasInEachCodePage)
{
    // The three runs go into the same company, so each has to clear or replace what the one before
    // left there.
    for (const int codepage : {437, 850, 1252}) {
        TRizmontOptions options;
        options.Codepage = codepage;
        // These characters have other byte values in the DOS code pages than in Windows-1252, so
        // reading with the wrong page would change them.
        options.SetupValues = {{"FensterAbsender", QString::fromUtf8("Müller & Söhne · Köln")},
                               {"DatevSachbearbeiter", QString::fromUtf8("Jürgen Weiß")}};
        // The returned tables hold the values as they were given to the writer, and they are what
        // the target is compared with.
        const TRizmontTables tables = WriteRizmontTables(Data(), Forms(), options);
        // Print forms are added to those there: the last run's go first.
        Exec({"DELETE FROM DRUCKFORMULAR WHERE BEZEICHNUNG LIKE '%aus Vor-Version)%' OR BEZEICHNUNG LIKE 'Etikett mit%'"});
        // From the second round on the nine addresses of the last run are there, and answering Yes
        // twice has them deleted.
        if (Count("ADRESSEN") > 6)
            Answers.Answer(mrYes, "Adressen gespeichert").Answer(mrYes, "alle bereits vorhandenen Adressdatensätze");
        Answers.Answer(mrOk, "Import abgeschlossen.");
        StartRun();
        EXPECT_EQ(Answers.Remaining(), 0) << codepage;
        Window->Run().DB.Close();
        TSchemaTestDatabase target(DefaultCompanyDatabase());
        // The lower bound guards against a comparison that passes because it found hardly anything
        // to compare.
        EXPECT_GT(ExpectArrived(target.Provider(), tables, RizmontArrivals(), QStringLiteral("Codepage %1").arg(codepage)), 300);
        const QString setting = "SELECT WERT FROM SETUP WHERE BENUTZERKUERZEL = 'SYS' AND SCHLUESSEL = '%1'";
        EXPECT_EQ(target.Value(setting.arg("FensterAbsender")).toString(), QString::fromUtf8("Müller & Söhne · Köln"));
        EXPECT_EQ(target.Value(setting.arg("DatevSachbearbeiter")).toString(), QString::fromUtf8("Jürgen Weiß"));
    }
}

} // namespace
