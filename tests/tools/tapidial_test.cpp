// The dialling module on a company's user settings over the fake line
// system: numbers cleaned, prefixed and confirmed, its refusals, the
// settings it keeps, the debug log, call minutes, the switch that turns the
// line interface off, and the dial command that dials without a line system.

#include "shell/shelltestcompany.h"

#include "base/exceptions.h"
#include "base/stringlist.h"
#include "base/zdfilectrl.h"
#include "base/zdmsgboxscript.h"
#include "base/zdregistry.h"
#include "base/zdshellapi.h"
#include "db/vavoraror.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "tools/tapiconst.h"
#include "tools/tapidialcommand.h"
#include "tools/tapidialdm.h"
#include "tools/telefontest.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// These tests run the dialling module on a test company with a logged-in user, a fake line and
// scripted answers to message boxes. Settings are written through UserSetup and UserSetupBin,
// CreateTAPIDial gives the module, and Dial sends a number through its two steps. What reached the
// line is read from Line->Dialled, and what the user was asked from Answers. The module lives
// until FreeTAPIDial, so tests free it where a fresh start is needed. The DialCommand tests
// replace the fake line with the backend that starts a program.
class TapiDial : public ::testing::Test {
protected:
    void SetUp() override
    {
        Company.LogInNewUser(QStringLiteral("AB"), QStringLiteral("Anna"), QStringLiteral("Berg"));
        UserSetup().WriteString(QStringLiteral("SXPTapiDevice"), QStringLiteral("ISDN 1"));
        Line = &InstallFakeLine();
    }
    void TearDown() override
    {
        // The module holds the line access, so it is freed before its backend is taken away.
        FreeTAPIDial();
        SetTelephonyBackend(nullptr);
        // A scripted answer left over means an expected question was never asked, which fails the
        // test here.
        EXPECT_EQ(Answers.Remaining(), 0);
    }
    // Dials as the call window does; false when the dialling stopped.
    bool Dial(const QString &number)
    {
        try {
            // Repeated calls return the same module while it lives, so both steps work on one
            // object and see the same line.
            CreateTAPIDial().BeforeDialPhone(number);
            CreateTAPIDial().DialPhone(number);
            return true;
        } catch (const EAbort &) {
            // Only the silent abort counts as a stopped dialling. Any other exception leaves Dial
            // and fails the test.
            return false;
        }
    }

    TShellCompany Company;
    TScriptedAnswerer Answers;
    TFakeTelephony *Line = nullptr;
};

} // namespace

TEST(TapiNumbers, TheSimpleFormKeepsDigitsAndALeadingPlus)
{
    // Blanks, brackets, hyphens and letters drop out, and a plus survives at the front: " +49 (30)
    // 12-34 " becomes "+49301234". A single digit is too short to be a number, so "7" gives an
    // empty text while "12" is kept.
    const std::pair<const char *, const char *> cases[] = {
        {"(030) 123-45 67", "0301234567"}, {" +49 (30) 12-34 ", "+49301234"}, {"12", "12"},
        {"7", ""},                         {"0 30 ab 12", "03012"},          {"", ""}};
    for (const auto &[typed, simple] : cases)
        EXPECT_EQ(TdmTAPIDial::GetSimplePhoneNum(QString::fromUtf8(typed)), QString::fromUtf8(simple)) << typed;
}

TEST(TapiNumbers, CallMinutesGoInQuartersAndAreAtLeastOne)
{
    // The pairs sit on either side of a rounding limit. 1:52 is 1.867 minutes and nearer to 1.75,
    // 1:53 is 1.883 and nearer to 2. Five seconds would round to 0 and are raised to 1.
    const std::pair<QTime, const char *> cases[] = {{QTime(0, 1, 52), "1.75"}, {QTime(0, 1, 53), "2"},
                                                    {QTime(0, 0, 5), "1"},     {QTime(0, 2, 7), "2"},
                                                    {QTime(0, 2, 8), "2.25"},  {QTime(1, 0, 30), "60.5"}};
    for (const auto &[duration, minutes] : cases)
        EXPECT_EQ(TimeToMin(duration), TBcd::Parse(QString::fromUtf8(minutes))) << minutes;
}

TEST_F(TapiDial, NumbersAreDialledCleanedAndWithThePrefixBeforeNationalOnes)
{
    // With prefix "0" the cleaned national number 0301234 goes out as 00301234. The number with a
    // plus is dialled without the prefix.
    CreateTAPIDial().SetPreDial(QStringLiteral("0"));
    EXPECT_TRUE(Dial(QStringLiteral("(030) 12-34")));
    // The line takes one call at a time, so the first is dropped and its messages are processed
    // before the next number is dialled.
    CreateTAPIDial().znTAPI.LineDrop();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Dial(QStringLiteral("+49 30 1234")));
    CreateTAPIDial().znTAPI.LineDrop();
    QCoreApplication::processEvents();
    EXPECT_EQ(Line->Dialled, (QStringList{QStringLiteral("00301234"), QStringLiteral("+49301234")}));

    // "7" is empty once cleaned, so the user gets this message and the count of dialled numbers
    // stays at 2.
    Answers.Answer(mrOk, QStringLiteral("Bitte geben Sie eine gültige Telefonnummer ein."));
    EXPECT_FALSE(Dial(QStringLiteral("7")));
    EXPECT_EQ(Line->Dialled.size(), 2);
}

TEST_F(TapiDial, ExpensiveNumbersAreAskedAboutAndNoDialsNothing)
{
    // Nothing has been stored for this user yet, so the module supplies its built-in list.
    EXPECT_EQ(CreateTAPIDial().DangerousTels(),
              (QStringList{"0900", "0190", "0180", "11884", "11885"}));
    // No is the default answer.
    Answers.AnswerDefault(QStringLiteral("Möchten Sie wirklich die Telefonnummer \"0190 / 12 34\" wählen?"));
    EXPECT_FALSE(Dial(QStringLiteral("0190 / 12 34")));
    // The second button is the default, so confirming the box without reading it does not dial.
    EXPECT_EQ(Answers.Asked().last().Flags & MB_DEFMASK, MB_DEFBUTTON2);
    // The country code reads as the national 0.
    Answers.Answer(mrNo, QStringLiteral("\"+49 190 1234\""));
    // "+49 190 1234" is compared as 01901234 and so matches the entry "0190". The form with 0049
    // below is treated the same way, yet the question quotes the number as typed.
    EXPECT_FALSE(Dial(QStringLiteral("+49 190 1234")));
    Answers.Answer(mrNo, QStringLiteral("\"0049 900 1\""));
    EXPECT_FALSE(Dial(QStringLiteral("0049 900 1")));
    EXPECT_TRUE(Line->Dialled.isEmpty());

    Answers.Answer(mrYes, QStringLiteral("11884"));
    EXPECT_TRUE(Dial(QStringLiteral("11884")));
    EXPECT_EQ(Line->Dialled, QStringList{QStringLiteral("11884")});
    CreateTAPIDial().znTAPI.LineDrop();
    QCoreApplication::processEvents();

    // The hotline in any form is never asked about.
    UserSetup().WriteString(QStringLiteral("TelHotline"), QStringLiteral("0180-555 12"));
    // Both forms reduce to 018055512, so the call is recognised as the hotline although "0180" is
    // on the list. No answer is scripted, because no question may come.
    EXPECT_TRUE(Dial(QStringLiteral("+49 (180) 55512")));
}

TEST_F(TapiDial, TheListAsTheUserKeepsItAnEmptiedOneStaysEmpty)
{
    CreateTAPIDial();
    // Changed in the options while the module lives.
    UserSetupBin().WriteStrings(QStringLiteral("TelDangerousTel"), TStringList(QStringList{QStringLiteral("0700")}));
    // "0700" is not in the built-in list, so this question proves that the living module uses the
    // list just stored.
    Answers.Answer(mrNo, QStringLiteral("\"0700 1\""));
    EXPECT_FALSE(Dial(QStringLiteral("0700 1")));
    UserSetupBin().WriteStrings(QStringLiteral("TelDangerousTel"), TStringList());
    FreeTAPIDial();
    // A stored empty list differs from none stored: the new module must not fall back to the
    // built-in entries, and "0900 1" then goes out without a question.
    EXPECT_TRUE(CreateTAPIDial().DangerousTels().isEmpty());
    EXPECT_TRUE(Dial(QStringLiteral("0900 1")));
}

TEST_F(TapiDial, RefusalsSayWhy)
{
    // A device that is no longer there selects none.
    UserSetup().WriteString(QStringLiteral("SXPTapiDevice"), QStringLiteral("Altes Modem"));
    EXPECT_EQ(CreateTAPIDial().znTAPI.devicenr(), -1);
    Answers.Answer(mrOk, QStringLiteral("Die Wähleinstellungen sind unvollständig.\r\nEs wurde keine Schnittstelle "
                                        "zum Wählen eingetragen."));
    EXPECT_FALSE(Dial(QStringLiteral("030 1")));
    // Freed so that the next part starts with a new module and not with the state of the refused
    // dialling.
    FreeTAPIDial();

    Answers.Answer(mrOk, QStringLiteral("Ein unerwarteter Fehler ist aufgetreten."));
    // A code other than 0 shows the message and then aborts silently; code 0 in the next line
    // simply returns.
    EXPECT_THROW(CreateTAPIDial().CallException(7), EAbort);
    CreateTAPIDial().CallException(0);
    FreeTAPIDial();

    // Set while no module exists, so that the start made for the next one meets the missing
    // driver.
    Line->InitResults = {LINEERR_NODRIVER, LINEERR_NODRIVER};
    Answers.Answer(mrOk, QStringLiteral("Es ist kein TApi-Treiber installiert"));
    EXPECT_FALSE(Dial(QStringLiteral("030 1")));
    EXPECT_TRUE(Line->Dialled.isEmpty());
}

TEST_F(TapiDial, TheDeviceIsChosenAndKeptByName)
{
    TdmTAPIDial &dial = CreateTAPIDial();
    EXPECT_EQ(dial.GetDevice(), QStringLiteral("ISDN 1"));
    dial.SetDevice(QStringLiteral("Weg"));
    EXPECT_EQ(dial.znTAPI.devicenr(), -1);
    // The name is stored even though no such device exists. GetDevice reports the device actually
    // selected, hence empty, while the setting keeps "Weg".
    EXPECT_EQ(dial.GetDevice(), QString());
    EXPECT_EQ(UserSetup().ReadString(QStringLiteral("SXPTapiDevice")), QStringLiteral("Weg"));
    dial.SetDevice(QStringLiteral("ISDN 1"));
    EXPECT_EQ(dial.znTAPI.devicenr(), 0);
}

TEST_F(TapiDial, ADeviceChosenInTheOptionsAfterTheModuleWasMadeIsDialledThrough)
{
    UserSetup().WriteString(QStringLiteral("SXPTapiDevice"), QString());
    EXPECT_EQ(CreateTAPIDial().znTAPI.devicenr(), -1);
    UserSetup().WriteString(QStringLiteral("SXPTapiDevice"), QStringLiteral("ISDN 1"));
    // The module was made without a device and is not freed here, so dialling itself has to pick
    // up the changed setting.
    EXPECT_TRUE(Dial(QStringLiteral("030 1")));
    EXPECT_EQ(Line->Dialled, QStringList{QStringLiteral("0301")});
}

TEST_F(TapiDial, WithTheDiagnosisSwitchTheLineIsLogged)
{
    QTemporaryDir logs;
    SetApplicationLogPath(logs.path() + QLatin1Char('/'));
    DGS().dbgTapi = true;
    // Declared after the temporary folder and therefore run before it is removed, so the log path
    // is reset while the folder still exists. It also runs when an ASSERT leaves the test early.
    const auto restore = qScopeGuard([] {
        DGS().dbgTapi = false;
        SetApplicationLogPath(QString());
    });
    EXPECT_TRUE(Dial(QStringLiteral("030 1234")));
    QFile file(logs.filePath(QStringLiteral("TapiDebug.log")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString log = QString::fromLatin1(file.readAll());
    // An entry starts at the beginning of the file or after a line end, with the time and three
    // blanks before the text.
    EXPECT_TRUE(log.contains(QRegularExpression(QStringLiteral("(^|\\n)\\d\\d:\\d\\d:\\d\\d   MakeCall: "))))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("   LineOpen: ")));
    EXPECT_TRUE(log.endsWith(QStringLiteral("\r\n")));
}

TEST_F(TapiDial, TheUserCanSwitchTheLineInterfaceOff)
{
    QTemporaryDir folder;
    SetRegistryFile(HKEY_CURRENT_USER, folder.filePath(QStringLiteral("registry.ini")));
    // Ends the redirection to the temporary file, which would otherwise carry over into later
    // tests.
    const auto restore = qScopeGuard([] { SetRegistryFile(HKEY_CURRENT_USER, QString()); });
    // The line interface is on by default: with no key at all, and below with the key present but
    // without the value. Only the value set to true turns it off.
    EXPECT_TRUE(TAPIEnabled());
    TzdRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(registry.OpenKey(QStringLiteral("Software\\Brelvik\\Sondrix\\2.0"), true));
    EXPECT_TRUE(TAPIEnabled());
    registry.WriteBool(QStringLiteral("DisableTapi"), true);
    EXPECT_FALSE(TAPIEnabled());
}

class DialCommand : public TapiDial {
protected:
    void SetUp() override
    {
        TapiDial::SetUp();
        // Replaces the fake installed by the base class, so Line must not be used in the tests of
        // this fixture.
        SetTelephonyBackend(std::make_unique<TDialCommandBackend>());
        UserSetup().WriteString(QStringLiteral("SXPTapiDevice"), TDialCommandBackend::DeviceName());
        Script = Folder.filePath(QStringLiteral("waehle"));
        QFile file(Script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The script writes each argument followed by a bar to a file beside itself. The quoted
        // "$@" keeps the arguments apart, so a number split in two would show as an extra bar.
        file.write("#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.args\"\n");
        file.close();
        // Without the execute permission the script could not be started as a program.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QStringList Status;
    QTemporaryDir Folder;
    QString Script;
};

TEST_F(DialCommand, TheNumberIsOneArgumentOfTheCommandAndTheCallEndsAtOnce)
{
    // The path is in quotes so that a blank in the temporary folder's name does not split it. What
    // follows the quotes is passed as the command's own argument.
    UserSetup().WriteString(QStringLiteral("TelWaehlbefehl"), QLatin1Char('"') + Script + QStringLiteral("\" --dial"));
    CreateTAPIDial().znTAPI.onIdle = [this](TTapi &, quint32) { Status << QStringLiteral("idle"); };
    CreateTAPIDial().znTAPI.onDialing = [this](TTapi &tapi, quint32) { Status << tapi.telnr; };
    EXPECT_EQ(CreateTAPIDial().znTAPI.GetDevicenamen(), QStringList{QStringLiteral("Wählbefehl")});
    // Cleaning leaves 03012, so the semicolon and the letters never reach the command.
    EXPECT_TRUE(Dial(QStringLiteral("030 12; rm x")));
    // The command runs as a separate process, so the test polls. It waits for content and not for
    // mere existence, because the shell creates the file before printf writes to it.
    QTRY_VERIFY(QFileInfo(Script + QStringLiteral(".args")).size() > 0);
    QFile args(Script + QStringLiteral(".args"));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(args.readAll()), QStringLiteral("--dial|03012|"));
    // Waiting here also runs the event loop, which lets queued call events arrive. The call has to
    // report dialling first and idle second.
    QTRY_COMPARE(Status, (QStringList{QStringLiteral("03012"), QStringLiteral("idle")}));
    EXPECT_EQ(CreateTAPIDial().znTAPI.LineHandle(), 0u);
}

TEST_F(DialCommand, AMissingCommandIsNamedAndWithoutOneTheDesktopDials)
{
    UserSetup().WriteString(QStringLiteral("TelWaehlbefehl"), QStringLiteral("/nicht/da/softphone"));
    Answers.Answer(mrOk, QStringLiteral("Der Wählbefehl \"/nicht/da/softphone\" konnte nicht gestartet werden."));
    EXPECT_FALSE(Dial(QStringLiteral("030 1")));
    EXPECT_EQ(CreateTAPIDial().znTAPI.LastErrorCode(), LINEERR_OPERATIONUNAVAIL);

    // While it lives, addresses are recorded and not handed to the desktop, so no real call
    // program opens.
    TUrlRecorder desktop;
    UserSetup().WriteString(QStringLiteral("TelWaehlbefehl"), QString());
    FreeTAPIDial();
    EXPECT_TRUE(Dial(QStringLiteral("+49 30 1")));
    // With no command set, the cleaned number goes to the desktop as a tel: address, with its plus
    // kept.
    EXPECT_EQ(desktop.Urls, QList<QUrl>{QUrl(QStringLiteral("tel:+49301"))});
}
