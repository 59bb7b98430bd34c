// The call window over the fake line system: one window at a time, the rows
// it shows, a call through dial tone, dialling, connected and hang-up with
// its status texts and buttons, busy, the waiting time, failed requests and
// calls, the switched-off line interface, the follow-up buttons and the
// task-bar icon.

#include "shell/shelltestcompany.h"

#include "base/zdmsgboxscript.h"
#include "base/zdregistry.h"
#include "base/zdshellapi.h"
#include "controls/zdhelpcontext.h"
#include "forms/moduleregistry.h"
#include "forms/phonedial.h"
#include "forms/znmainrefs.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "tools/dialphonefrm.h"
#include "tools/tapiconst.h"
#include "tools/telefontest.h"
#include "tools/toolsmodule.h"
#include "shell/btkvcommunicate.h"
#include "shell/proglogin.h"
#include "tools/useradminfrm.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Fixture for the tests below. SetUp points global state (registry file, fake line, task bar
// reference, module registry, user administration call) at objects of the test, and TearDown takes
// it back. A test opens the window through Open, drives it by its widgets and by Line, and calls
// Deliver before it checks what a line event did to the window.
class DialPhoneWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetRegistryFile(HKEY_CURRENT_USER, Folder.filePath(QStringLiteral("registry.ini")));
        Company.LogInNewUser(QStringLiteral("AB"), QStringLiteral("Anna"), QStringLiteral("Berg"));
        // Written before any window is opened. TelTimeout "N" keeps the waiting time from hanging
        // up in the ordinary tests; the waiting time test switches it to "J" itself.
        UserSetup().WriteString(QStringLiteral("SXPTapiDevice"), QStringLiteral("ISDN 1"));
        UserSetup().WriteString(QStringLiteral("TelTimeout"), QStringLiteral("N"));
        Line = &InstallFakeLine();
        new QHBoxLayout(&Taskbar);
        Taskbar.layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding));
        MainWindowRefs().Taskbar = &Taskbar;
        // The previous call is kept so that TearDown can put it back, and it is read before
        // RegisterToolsModule runs.
        PreviousUserAdmin = SetUserAdminCall(nullptr);
        RegisterToolsModule();
    }
    void TearDown() override
    {
        // The window goes first, while the line system and the task bar that holds its icon still
        // exist. It is deleted directly because a deferred deletion would outlast the objects
        // removed below.
        if (QWidget *window = OpenPhoneDialWindow())
            delete window;
        MainWindowRefs().Taskbar = nullptr;
        ModuleRegistry().Reset();
        SetUserAdminCall(PreviousUserAdmin);
        FreeTAPIDial();
        SetTelephonyBackend(nullptr);
        SetRegistryFile(HKEY_CURRENT_USER, QString());
        // Each scripted answer has to be used up, so a message box that was expected but did not
        // appear fails the test here.
        EXPECT_EQ(Answers.Remaining(), 0);
    }

    // The rows are passed as one text: a tab parts label from value, a line feed parts the rows.
    // An empty email removes the mail button, and folgeaktionen false removes the contact and task
    // buttons. The number 7001 comes back in the task command. The cast gives null if no window of
    // this class was returned.
    TfrmDialPhone *Open(const QString &email = QStringLiteral("eva@maier.de"), bool folgeaktionen = true)
    {
        return qobject_cast<TfrmDialPhone *>(PhoneDialDlg(
            QStringLiteral("Adresse"), QStringLiteral("\"030 1234\",\"0170 55\""), QStringLiteral("030 1234"),
            QStringLiteral("Kunden-Nr.\t 4711 \nName\tEva Maier"), email, 7001, QStringLiteral("Eva Maier"),
            folgeaktionen));
    }
    // Line events reach the window through the event queue, and handling one may post another, so
    // a single pass might not be enough.
    static void Deliver()
    {
        for (int round = 0; round < 4; ++round)
            QCoreApplication::processEvents();
    }
    // "&Wählen" and "&Auflegen" enabled.
    static std::pair<bool, bool> Buttons(TfrmDialPhone &w)
    {
        return {w.btnWaehlen->isEnabled(), w.btnAuflegen->isEnabled()};
    }

    QTemporaryDir Folder;
    TShellCompany Company;
    TScriptedAnswerer Answers;
    // Set in SetUp to the object InstallFakeLine returned; the fixture does not delete it.
    TFakeTelephony *Line = nullptr;
    QWidget Taskbar;
    TUserAdminCall PreviousUserAdmin;
};

using Enabled = std::pair<bool, bool>;

} // namespace

TEST_F(DialPhoneWindow, OneWindowShowsWhomTheCallIsFor)
{
    TfrmDialPhone *window = Open();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Telefonnummer wählen"));
    EXPECT_EQ(HelpContext(window), 1220);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window->grpAngerufener->title(), QStringLiteral(" Adresse "));
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("lbl_L0"))->text(), QStringLiteral("Kunden-Nr."));
    // The value was passed as " 4711 ", so the blanks around it are trimmed.
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("lbl_D0"))->text(), QStringLiteral("4711"));
    EXPECT_TRUE(window->findChild<QLabel *>(QStringLiteral("lbl_D1"))->font().bold());
    EXPECT_EQ(window->comPhone->currentText(), QStringLiteral("030 1234"));
    // "030 1234" is both in the number list and passed as the number to select, yet it is not
    // added twice.
    EXPECT_EQ(window->comPhone->count(), 2);
    EXPECT_EQ(Buttons(*window), Enabled(true, false));
    EXPECT_TRUE(window->btnNeuerKontakt->isEnabled());
    EXPECT_EQ(window->panPhoneIcon->parentWidget(), &Taskbar);

    // The answer has to be scripted before the second Open, which shows the message and then
    // returns the window already open.
    Answers.Answer(mrOk, QStringLiteral("Der Telefonwahldialog wurde bereits gestartet.\r\nBitte beenden Sie zunächst "
                                        "die aktive Sitzung."));
    EXPECT_EQ(Open(), window);
    EXPECT_EQ(Answers.Asked().last().Flags & MB_ICONMASK, MB_ICONWARNING);
}

TEST_F(DialPhoneWindow, ACallFromDialToneToHangingUp)
{
    TfrmDialPhone *window = Open();
    window->btnWaehlen->click();
    // The blank is dropped from the chosen "030 1234" before the number goes to the line.
    EXPECT_EQ(Line->Dialled, QStringList{QStringLiteral("0301234")});
    EXPECT_EQ(Buttons(*window), Enabled(false, true));
    // The states in the order a successful call passes through them, each with the status text it
    // must produce.
    const std::pair<quint32, const char *> states[] = {{LINECALLSTATE_DIALTONE, "Tüüüt"},
                                                       {LINECALLSTATE_DIALING, "Wähle 0301234 ..."},
                                                       {LINECALLSTATE_ACCEPTED, "OK"},
                                                       {LINECALLSTATE_CONNECTED, "Verbunden"}};
    for (const auto &[state, text] : states) {
        Line->CallState(state);
        Deliver();
        EXPECT_EQ(window->panStatus->text(), QString::fromUtf8(text));
    }
    EXPECT_TRUE(window->tmrDauer->isActive());
    EXPECT_FALSE(window->lblBeginn->text().isEmpty());
    // Sets a known duration instead of waiting for it: 00:01:52 is 60 + 52 = 112 seconds. No
    // events run between this line and the click, so the running timer cannot overwrite the text.
    window->lblDauer->setText(QStringLiteral("00:01:52"));

    window->btnAuflegen->click();
    Deliver();
    EXPECT_EQ(Line->Dropped, 1);
    EXPECT_EQ(window->panStatus->text(), QStringLiteral("Aufgelegt"));
    EXPECT_EQ(Buttons(*window), Enabled(true, false));
    EXPECT_FALSE(window->tmrDauer->isActive());
    // The end is the shown start plus the shown duration, so a call begun at 10:00:00 ends at
    // 10:01:52.
    EXPECT_EQ(window->lblEnde->text(),
              QTime::fromString(window->lblBeginn->text(), QStringLiteral("hh:mm:ss")).addSecs(112).toString(
                  QStringLiteral("hh:mm:ss")));
    // The log keeps every status as a line of its own. "OK" comes from the accepted state, while
    // the later "Ok" belongs to hanging up.
    EXPECT_EQ(window->memStatus->toPlainText(),
              QStringLiteral("Tüüüt\nWähle 0301234 ...\nOK\nVerbunden\nOk\nAufgelegt"));
}

TEST_F(DialPhoneWindow, BusyAndTheWaitingTimeHangUp)
{
    TfrmDialPhone *window = Open();
    window->btnWaehlen->click();
    Line->CallState(LINECALLSTATE_BUSY);
    Deliver();
    EXPECT_TRUE(window->memStatus->toPlainText().contains(QStringLiteral("Der Anschluss 0301234 ist besetzt.")));
    // Nobody clicked to hang up: the busy state alone makes the window drop the call.
    EXPECT_EQ(Line->Dropped, 1);
    EXPECT_EQ(window->panStatus->text(), QStringLiteral("Aufgelegt"));
    EXPECT_EQ(Buttons(*window), Enabled(true, false));
    // The old window has to go, because Open would otherwise show the message and return it again.
    // The new one then opens with the changed settings.
    delete window;

    UserSetup().WriteString(QStringLiteral("TelTimeout"), QStringLiteral("J"));
    UserSetup().WriteInteger(QStringLiteral("TelTimeoutValue"), 1);
    window = Open();
    // The setting is in seconds and the timer in milliseconds, so 1 becomes 1000.
    EXPECT_EQ(window->tmrWarten->interval(), 1000);
    window->btnWaehlen->click();
    EXPECT_TRUE(window->tmrWarten->isActive());
    // Runs the event loop until the text matches, for up to five seconds; Deliver would return
    // before the one-second timer fires.
    QTRY_COMPARE_WITH_TIMEOUT(window->panStatus->text(), QStringLiteral("Aufgelegt"), 5000);
    EXPECT_TRUE(window->memStatus->toPlainText().contains(
        QStringLiteral("Die eingestellte Wartezeit wurde überschritten.\nOk\nAufgelegt")));
    // The fake line counts across both windows: one drop for busy, one for the waiting time.
    EXPECT_EQ(Line->Dropped, 2);
}

TEST_F(DialPhoneWindow, FailuresSayWhyAndSetTheButtons)
{
    TfrmDialPhone *window = Open();
    // The line refuses the placed call: it is closed and dialling is possible again.
    window->btnWaehlen->click();
    // Here placing the call succeeded and the error arrives later as a reply. It is shown in the
    // status with its hexadecimal code, without a message box.
    Line->Reply(LINEERR_CALLUNAVAIL);
    Deliver();
    EXPECT_EQ(window->panStatus->text(), QStringLiteral("Alle Leitungen zum Telefon werden gerade benutzt (80000005)"));
    EXPECT_EQ(Line->Closed, 1);
    EXPECT_EQ(Buttons(*window), Enabled(true, false));

    // Refused at once: while the line is in use it can be hung up.
    Line->MakeCallResult = LINEERR_INUSE;
    // An error returned by the placing itself is reported in a message box, unlike the late reply
    // above.
    Answers.Answer(mrOk, QStringLiteral("TAPI MakeCall fehlgeschlagen"));
    window->btnWaehlen->click();
    EXPECT_EQ(Buttons(*window), Enabled(false, true));
    delete window;

    window = Open();
    Line->MakeCallResult = LINEERR_RESOURCEUNAVAIL;
    Answers.Answer(mrOk, QStringLiteral("TAPI MakeCall fehlgeschlagen"));
    window->btnWaehlen->click();
    // With any error like this one neither button is left enabled, so the next attempt needs a new
    // window.
    EXPECT_EQ(Buttons(*window), Enabled(false, false));
    delete window;

    // Letters drop out: no number is left.
    Line->MakeCallResult = 0;
    window = Open();
    window->comPhone->setCurrentText(QStringLiteral("ab"));
    Answers.Answer(mrOk, QStringLiteral("Bitte geben Sie eine gültige Telefonnummer ein."));
    window->btnWaehlen->click();
    EXPECT_EQ(window->panStatus->text(), QStringLiteral("Bitte geben Sie eine gültige Telefonnummer ein."));
    // Dialling stays enabled so that the number can be corrected and tried again.
    EXPECT_EQ(Buttons(*window), Enabled(true, false));
}

TEST_F(DialPhoneWindow, WithTheLineInterfaceOffTheWindowOpensButDoesNotDial)
{
    TzdRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    // The key is created if it is missing, and the value is in place before the window opens.
    ASSERT_TRUE(registry.OpenKey(QStringLiteral("Software\\Brelvik\\Sondrix\\2.0"), true));
    registry.WriteBool(QStringLiteral("DisableTapi"), true);
    TfrmDialPhone *window = Open();
    ASSERT_TRUE(window);
    // The scripted text is only part of the message; the full text also names the registry value
    // that switches the interface off.
    Answers.Answer(mrOk, QStringLiteral("Die TApi-Schnittstelle ist nicht initialisiert worden."));
    window->btnWaehlen->click();
    EXPECT_TRUE(Answers.Asked().last().Text.contains(
        QStringLiteral("\"HKEY_CURRENT_USER\\Software\\Brelvik\\Sondrix\\2.0\\DisableTapi\"")));
    EXPECT_TRUE(Line->Dialled.isEmpty());
    EXPECT_EQ(dmTAPIDial(), nullptr);
}

TEST_F(DialPhoneWindow, FollowUpButtonsGoWhenTheCallConcernsNoAddress)
{
    TfrmDialPhone *window = Open(QStringLiteral("eva@maier.de"), false);
    // The buttons are gone, not just hidden, so code that uses these pointers must check them for
    // null.
    EXPECT_EQ(window->btnNeuerKontakt, nullptr);
    EXPECT_EQ(window->btnNeueAufgabe, nullptr);
    ASSERT_TRUE(window->btnNeueEMail);
    EXPECT_TRUE(window->btnNeueEMail->isVisible());
    delete window;
    window = Open(QString(), false);
    EXPECT_EQ(window->btnNeueEMail, nullptr);
}

TEST_F(DialPhoneWindow, AMailHidesTheWindowAndTheTaskBarIconBringsItBack)
{
    TUrlRecorder desktop;
    TfrmDialPhone *window = Open();
    window->btnNeueEMail->click();
    // The window is hidden rather than closed, so the same object can be shown again from its
    // icon.
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(desktop.Urls.size(), 1);
    EXPECT_EQ(desktop.Urls[0].toString(), QStringLiteral("mailto:eva@maier.de"));
    window->panPhoneIcon->click();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(DialPhoneWindow, ATaskGoesToTheMailProductStartedWithTheCommand)
{
    // The mail product installed, not running.
    SetRegistryFile(HKEY_LOCAL_MACHINE, Folder.filePath(QStringLiteral("machine.ini")));
    // Runs on every way out, also when an ASSERT returns early. The registry file is reset first,
    // then the check is repeated so that later tests do not find the product installed. Being
    // declared before registry and desktop, the guard runs after both are destroyed.
    const auto restore = qScopeGuard([] {
        SetRegistryFile(HKEY_LOCAL_MACHINE, QString());
        BrelvikPrgInstallCheck();
    });
    // An empty file with the execute permission is enough: the start is recorded in
    // desktop.Programs.
    QFile programm(Folder.filePath(QStringLiteral("Kuvara.exe")));
    ASSERT_TRUE(programm.open(QIODevice::WriteOnly));
    programm.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    TzdRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(registry.OpenKey(QStringLiteral("Software\\Brelvik\\Kuvara\\3.0"), true));
    registry.WriteString(QStringLiteral("Pfad"), Folder.path());
    // Has to follow the writing of the path, so that the check finds the entry.
    BrelvikPrgInstallCheck();
    TUrlRecorder desktop;
    TfrmDialPhone *window = Open();
    window->btnNeueAufgabe->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(desktop.Programs, QStringList{QStringLiteral("Kuvara.exe /NewTaskByAdr=7001")});
}

TEST_F(DialPhoneWindow, TheDetailedStatusIsKeptPerUser)
{
    TfrmDialPhone *window = Open();
    EXPECT_FALSE(window->memStatus->isVisibleTo(window));
    EXPECT_EQ(window->btnDetail->text(), QString());
    window->btnDetail->click();
    EXPECT_EQ(window->btnDetail->text(), QStringLiteral("«"));
    window->close();
    Deliver();
    // processEvents leaves deferred deletions posted at this level pending, so they are sent
    // explicitly; only then is the closed window really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenPhoneDialWindow(), nullptr);
    EXPECT_EQ(UserSetup().ReadString(QStringLiteral("TelDetailedStatus")), QStringLiteral("J"));
    // The icon leaves the task bar together with its window.
    EXPECT_EQ(Taskbar.findChildren<QToolButton *>().size(), 0);
    window = Open();
    // A new window reads the stored "J" and opens with the details shown.
    EXPECT_TRUE(window->memStatus->isVisibleTo(window));
}

TEST_F(DialPhoneWindow, FromTheModalUserAdministrationAMailAsksToCloseItFirst)
{
    TUrlRecorder desktop;
    TfrmUserAdmin admin;
    admin.setWindowModality(Qt::ApplicationModal);
    admin.show();
    admin.findChild<QLineEdit *>(QStringLiteral("edtTelefon"))->setText(QStringLiteral("030 99"));
    admin.findChild<QLineEdit *>(QStringLiteral("edtEMail"))->setText(QStringLiteral("ab@firma.de"));
    ASSERT_TRUE(admin.actDialPhone->isVisible());
    admin.actDialPhone->trigger();
    auto *window = qobject_cast<TfrmDialPhone *>(OpenPhoneDialWindow());
    ASSERT_TRUE(window);
    // Reachable beside the modal window: it belongs to it.
    EXPECT_EQ(window->parentWidget(), &admin);
    EXPECT_EQ(window->grpAngerufener->title(), QStringLiteral(" Benutzer "));
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("lbl_L0"))->text(), QStringLiteral("Kürzel"));
    EXPECT_EQ(window->btnNeuerKontakt, nullptr);

    const QString frage = QStringLiteral("Das Fenster \"%1\" wird geschlossen.\r\nAnschließend wird eine E-Mail "
                                         "erzeugt.\r\n\r\nMöchten Sie diesen Vorgang fortsetzen?")
                              .arg(admin.windowTitle());
    // Answering no must leave everything as it was: no mail and the administration still open. The
    // same question is then answered with yes.
    Answers.Answer(mrNo, frage);
    window->btnNeueEMail->click();
    EXPECT_TRUE(desktop.Urls.isEmpty());
    EXPECT_TRUE(admin.isVisible());
    Answers.Answer(mrYes, frage);
    window->btnNeueEMail->click();
    EXPECT_EQ(desktop.Urls, QList<QUrl>{QUrl(QStringLiteral("mailto:ab@firma.de"))});
    EXPECT_FALSE(admin.isVisible());
    // The call window outlives the closed administration.
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_EQ(OpenPhoneDialWindow(), window);
}
