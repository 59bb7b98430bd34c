// The update check: reading the version file and comparing versions, the
// connect modes of the settings, the login's defaults (the password stored
// scrambled) and that it goes only over https, and the window against a
// loopback server: newer, same, malformed and unreachable, and the status
// texts that quote the version file's address.

#include "shell/shelltestcompany.h"

#include "db/prgdata.h"
#include "httpsupport/httpstub.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "tools/webupdate.h"
#include "tools/webupdatefrm.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

// Version and Datum are both required and the date is read as year-month-day; WasIstNeu may be
// left out and then comes back empty.
TEST(VersionInfo, ReadsOurFileAndRefusesAnythingElse)
{
    const TVersionInfo info = ParseVersionInfo(
        R"({"Version": "8.1.0.3", "Datum": "2026-12-01", "WasIstNeu": "Neue Mahnstufen"})");
    EXPECT_EQ(info.Version, QStringLiteral("8.1.0.3"));
    EXPECT_EQ(info.Datum, QDate(2026, 12, 1));
    EXPECT_EQ(info.WasIstNeu, QStringLiteral("Neue Mahnstufen"));
    EXPECT_TRUE(ParseVersionInfo(R"({"Version": "8.1.0.3", "Datum": "2026-12-01"})").WasIstNeu.isEmpty());

    // Each entry breaks a rule of its own: nothing at all, no JSON, an array, three version parts,
    // a part that is no number, no date, a date in German order, a WasIstNeu that is no string.
    // One message covers them all.
    for (const char *bad : {"", "<html>Nicht gefunden</html>", "[]", R"({"Version": "8.1.0", "Datum": "2026-12-01"})",
                            R"({"Version": "8.1.0.x", "Datum": "2026-12-01"})", R"({"Version": "8.1.0.3"})",
                            R"({"Version": "8.1.0.3", "Datum": "01.12.2026"})",
                            R"({"Version": "8.1.0.3", "Datum": "2026-12-01", "WasIstNeu": 3})"}) {
        try {
            ParseVersionInfo(bad);
            ADD_FAILURE() << bad;
        } catch (const EVersionInfoError &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Die Versionsinformation konnte nicht gelesen werden."));
        }
    }
}

TEST(VersionInfo, ComparesVersionsByNumberNotByText)
{
    struct TCase {
        const char *Offered, *Installed;
        bool Newer;
    };
    for (const TCase &c : {TCase{"8.0.10.0", "8.0.9.0", true}, TCase{"8.0.9.0", "8.0.10.0", false},
                           TCase{"8.0.0.0", "8.0.0.0", false}, TCase{"8.0.0.1", "8.0", true},
                           TCase{"9.0.0.0", "10.0.0.0", false}})
        EXPECT_EQ(IsNewerVersion(QLatin1String(c.Offered), QLatin1String(c.Installed)), c.Newer)
            << c.Offered << " " << c.Installed;
}

TEST(VersionInfo, TheConnectModeIgnoresCaseAndKeepsNoConnectForUnknownValues)
{
    // Small letters (n, p, sh) and capitals (S, NC, PH) must both be understood; a value outside
    // the known ones, such as X, falls back to wucNoConnect and not to one of the connecting
    // modes.
    const std::pair<const char *, TUpdateConnect> cases[] = {
        {"n", wucConnectSilent},         {"S", wucConnectSilent},         {"NC", wucNoConnect},
        {"p", wucConnectPrompt},         {"PH", wucConnectPromptHangup},  {"sh", wucConnectSilentHangup},
        {"X", wucNoConnect},             {"", wucNoConnect},
    };
    for (const auto &[value, mode] : cases)
        EXPECT_EQ(UpdateConnectOf(QLatin1String(value)), mode) << value;
}

namespace {

// Members are built in the order they are declared and before SetUp runs, so the company exists
// before the stub server and before the login; it is also destroyed after both other members.
class Webupdate : public ::testing::Test {
protected:
    void SetUp() override
    {
        Company.LogInNewUser(QStringLiteral("AB"), QStringLiteral("Anna"), QStringLiteral("Berg"));
    }
    // The window opened on the address, after "&Weiter".
    TFormPtr<TfrmWebupdate> CheckAt(const QString &url, const QByteArray &ca = {})
    {
        // Stored before the window is created, so the window finds this address whenever it reads
        // the setup.
        SysSetup().WriteString(QStringLiteral("WebUpdateURL"), url);
        TFormPtr<TfrmWebupdate> window = CreateBaseForm<TfrmWebupdate>();
        // Has to be set before the click, which starts the check. The tests look at page and log
        // as soon as this function returns, so they rely on the click carrying the check through
        // to its end.
        window->CaCertificates = ca;
        window->OpenMDIForm(0);
        window->btnWeiter->click();
        return window;
    }
    static QString Log(const TfrmWebupdate &window) { return window.memLog->toPlainText(); }

    TShellCompany Company{QStringLiteral("DBExpress")};
    THttpStub Server;
    const QString Installed = PrgData().Get_ProgrammDateiVersion();
};

} // namespace

TEST_F(Webupdate, TheLoginHasItsDefaultsAndThePasswordIsStoredScrambled)
{
    const TWebUpdateSettings settings = ReadWebUpdateSettings();
    EXPECT_EQ(settings.Url.scheme(), QStringLiteral("https"));
    EXPECT_TRUE(settings.User.isEmpty());
    EXPECT_EQ(settings.Password, QStringLiteral("q2w9r3t7"));
    EXPECT_EQ(settings.Connect, wucConnectPromptHangup);
    // Read straight from the table, since ReadWebUpdateSettings hands the password out in plain
    // text and would not show how it is stored.
    const QString stored =
        Company.Value(QStringLiteral("select WERT from SETUP where SCHLUESSEL = 'WebUpdatePassword'")).toString();
    EXPECT_TRUE(stored.startsWith(QStringLiteral("{ENC}"))) << stored.toStdString();
    EXPECT_FALSE(stored.contains(QStringLiteral("q2w9r3t7")));
}

TEST_F(Webupdate, TheLoginGoesOnlyOverHttps)
{
    // The user is empty by default; with one set, the missing header below is down to the address
    // and not to a missing name.
    SysSetup().WriteString(QStringLiteral("WebUpdateUser"), QStringLiteral("kunde01"));
    const QByteArray file = R"({"Version": "1.0.0.0", "Datum": "2026-12-01"})";
    Server.Queue({"200 OK", file});
    TWebUpdateSettings settings = ReadWebUpdateSettings();
    // Between the two fetches only the address and the CA certificates change; user and password
    // stay in settings, so both start from the same login.
    settings.Url = QUrl(Server.Url(QStringLiteral("/version.json")));
    FetchVersionInfo(settings, 10000);
    // ASSERT and not EXPECT: the next line takes the first request, which must exist.
    ASSERT_EQ(Server.Requests.size(), 1);
    EXPECT_FALSE(Server.Requests[0].HasHeader("Authorization"));

    const std::unique_ptr<THttpStub> tls = THttpStub::Tls();
    tls->Queue({"200 OK", file});
    settings.Url = QUrl(tls->Url(QStringLiteral("/version.json")));
    settings.CaCertificates = TestCaCertificates();
    FetchVersionInfo(settings, 10000);
    ASSERT_EQ(tls->Requests.size(), 1);
    EXPECT_EQ(tls->Requests[0].Header("Authorization"), "Basic " + QByteArray("kunde01:q2w9r3t7").toBase64());
}

TEST_F(Webupdate, TheInformationPageNamesProductVersionAndDate)
{
    TFormPtr<TfrmWebupdate> window = CreateBaseForm<TfrmWebupdate>();
    window->OpenMDIForm(0);
    const TPrgData &prg = PrgData();
    EXPECT_EQ(window->Page(), TfrmWebupdate::tsInfo);
    EXPECT_TRUE(window->lblInfo->text().startsWith(
        QStringLiteral("Sie haben momentan %1 in der Version %2 vom %3 installiert.\r\n\r\nDieser Assistent prüft")
            .arg(prg.Get_Produktname(), Installed, prg.ProgrammDateiDatum.date().toString(QStringLiteral("dd.MM.yyyy")))));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Webupdate"));
}

TEST_F(Webupdate, ANewerVersionIsReportedWithWhatIsNew)
{
    Server.Queue({"200 OK", R"({"Version": "99.0.0.0", "Datum": "2026-12-01", "WasIstNeu": "Neue Mahnstufen"})"});
    TFormPtr<TfrmWebupdate> window = CheckAt(Server.Url(QStringLiteral("/version.json")));
    EXPECT_EQ(window->Page(), TfrmWebupdate::tsConnect);
    // isHidden asks for the widget's own state, so the answer does not depend on whether the page
    // or window around it is visible.
    EXPECT_FALSE(window->grpWasIstNeu->isHidden());
    EXPECT_EQ(window->memWasIstNeu->toPlainText(), QStringLiteral("Neue Mahnstufen"));
    const QString newer = QStringLiteral("Eine neuere Version 99.0.0.0 ist verfügbar. Bitte aktualisieren Sie das "
                                         "Programm über die Paketverwaltung Ihres Systems.");
    EXPECT_TRUE(Log(*window).endsWith(newer)) << Log(*window).toStdString();
    EXPECT_EQ(window->lblStatus->text(), newer);
    EXPECT_TRUE(window->btnSchliessen->isEnabled());
}

TEST_F(Webupdate, NoNewerMalformedAndUnreachableAreToldInTheLog)
{
    struct TCase {
        QByteArray Body;
        bool Reachable;
        QString Last;
    };
    const TCase cases[] = {
        {"{\"Version\": \"" + Installed.toLatin1() + "\", \"Datum\": \"2026-12-01\", \"WasIstNeu\": \"alt\"}", true,
         QStringLiteral("Es ist keine neuere Version verfügbar.")},
        {"Nicht unsere Datei", true, QStringLiteral("Die Versionsinformation konnte nicht gelesen werden.")},
        {{}, false, QStringLiteral("Die Versionsinformation konnte nicht geladen werden")},
    };
    for (const TCase &c : cases) {
        // A server for each case, hiding the fixture's own, so closing it in one case leaves the
        // others alone. Its address is taken before Close.
        THttpStub server;
        const QString url = server.Url(QStringLiteral("/version.json"));
        if (c.Reachable)
            server.Queue({"200 OK", c.Body});
        else
            server.Close();
        TFormPtr<TfrmWebupdate> window = CheckAt(url);
        const QStringList lines = Log(*window).split(u'\n');
        // Compared by its beginning, because the message for an unreachable server goes on with
        // the cause.
        EXPECT_TRUE(lines.last().startsWith(c.Last)) << Log(*window).toStdString();
        // The cause is told without the address.
        EXPECT_FALSE(Log(*window).contains(url));
        // Holds for the same version too, though its file carries a WasIstNeu text: what is not
        // newer brings no news.
        EXPECT_TRUE(window->grpWasIstNeu->isHidden());
        EXPECT_TRUE(window->btnSchliessen->isEnabled());
    }
}

TEST_F(Webupdate, AStatusTextQuotingTheAddressNeverShowsInTheLog)
{
    SysSetup().WriteString(QStringLiteral("WebUpdateURL"), QStringLiteral("https://update.example/tessaro/version.json"));
    TFormPtr<TfrmWebupdate> window = CreateBaseForm<TfrmWebupdate>();
    window->OpenMDIForm(0);
    // Differs from the stored address only in case, so the match must ignore case. The second text
    // shows that others still get through, and the exact comparison below that the first leaves
    // not even an empty line.
    window->Status(QStringLiteral("Lade HTTPS://UPDATE.EXAMPLE/tessaro/VERSION.JSON"));
    window->Status(QStringLiteral("Verbunden"));
    EXPECT_EQ(Log(*window), QStringLiteral("Verbunden"));
    EXPECT_EQ(window->lblStatus->text(), QStringLiteral("Verbunden"));
}
