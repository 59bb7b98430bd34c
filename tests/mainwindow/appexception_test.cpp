// The program's error handler: database conflicts get their short messages,
// any other error the report, which can be saved.

#include "common/testsupport.h"

#include "base/dberror.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "db/znqueryslave.h"
#include "mainwindow/appexception.h"

#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

// Passes exceptions to the program's handler and checks whether a message box or the error report
// comes up, and with what text. InstallAppException sets the handler, ApplicationHandleException
// feeds it, a TScriptedAnswerer holds the boxes expected, and a presenter set by the test receives
// the report in place of a user. Handler and presenter outlive a single test, so the tests that
// set them clear them again. The last test needs neither and writes a report straight to a file.
TEST(AppException, ConflictsGetTheirMessagesOtherErrorsTheReport)
{
    QWidget owner;
    InstallAppException(owner);
    // Declared after the owner, so it runs first and the handler is gone before its widget is
    // destroyed.
    auto restore = qScopeGuard([] {
        SetApplicationExceptionHandler({});
        SetErrorReportPresenter({});
    });
    // The error code, not only the type, picks the message: both EDatabaseError rows differ in it.
    // Message holds just the leading German text; the next test shows the lock conflict with the
    // engine's words following.
    const struct {
        std::exception_ptr Error;
        const char *Message;
    } conflicts[] = {
        {std::make_exception_ptr(EDatabaseError(QStringLiteral("lock"), iscLockConflict)),
         "Der Datensatz wurde durch einen anderen Benutzer zur Änderung gesperrt."},
        {std::make_exception_ptr(EDSChangedException(QStringLiteral("alt"))),
         "Fehler beim Zurückschreiben:\r\nDer Datensatz ist veraltert, und kann daher nicht geschrieben werden."},
        {std::make_exception_ptr(EDatabaseError(QStringLiteral("doppelt"), iscUniqueKeyViolation, 0, {},
                                                QStringLiteral("ADRESSEN_UK"))),
         "Es ist schon ein identischer Datensatz vorhanden."},
    };
    TScriptedAnswerer answers;
    for (const auto &conflict : conflicts) {
        // Must be queued before the error is handled, since the box is answered during that call.
        answers.Answer(mrOk, QString::fromUtf8(conflict.Message));
        ApplicationHandleException(conflict.Error);
    }
    // Nothing left over means that each expected box really appeared.
    EXPECT_EQ(answers.Remaining(), 0);

    QStringList reports;
    QStringList buttons;
    // Runs inside ApplicationHandleException, while the first error is still being handled; what
    // it collects is checked afterwards.
    SetErrorReportPresenter([&](TExceptionDialogMail &dialog) {
        reports << dialog.Report();
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            buttons << button->text();
        // A further error while the report shows: a plain message.
        ApplicationHandleException(std::make_exception_ptr(Exception(QStringLiteral("zweiter Fehler"))));
    });
    // Queued ahead because the presenter raises this second error during the next call.
    answers.Answer(mrOk, QStringLiteral("zweiter Fehler"));
    ApplicationHandleException(std::make_exception_ptr(ERangeError(QStringLiteral("Index außerhalb"))));
    // Exactly one report shows that the nested error did not open another; the assertion also
    // guards first() below against an empty list.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.first().contains(QStringLiteral("Index außerhalb")));
    // The ampersand marks the shortcut key and is part of the button's text.
    EXPECT_TRUE(buttons.contains(QStringLiteral("&Speichern")));
    EXPECT_EQ(answers.Remaining(), 0);
}

// What the user can act on reads German first, with the database's own
// words below it; a broken connection says whether the step was saved;
// an error whose German message says all is shown as it is.
TEST(AppException, ConflictsAndLostConnectionsLeadInGermanWithTheEngineTextBelow)
{
    QWidget owner;
    InstallAppException(owner);
    auto restore = qScopeGuard([] {
        SetApplicationExceptionHandler({});
        SetErrorReportPresenter({});
    });
    // Makes the same lost connection twice, differing only in whether it broke during the commit.
    // Before the commit the step is surely not saved; during it the server may have finished
    // before the line failed, so the message can only ask the user to check.
    const auto verloren = [](bool beimCommit) {
        EDatabaseError error(QStringLiteral("Fehler beim Ausführen der SQL-Anweisung: Die Verbindung zur Datenbank "
                                            "ist unterbrochen.\nError reading data from the connection."),
                             iscNetReadError);
        // Has to be set before make_exception_ptr, which stores a copy of the error.
        error.SetAtCommit(beimCommit);
        return std::make_exception_ptr(error);
    };
    const struct {
        std::exception_ptr Error;
        // Line breaks differ on purpose: the handler's own parts are joined with "\r\n", while the
        // exception's text keeps its "\n".
        QString Text;
    } faelle[] = {
        {std::make_exception_ptr(EDatabaseError(QStringLiteral("lock conflict on no wait transaction"), iscLockConflict)),
         QStringLiteral("Der Datensatz wurde durch einen anderen Benutzer zur Änderung gesperrt.\r\n\r\nMeldung der "
                        "Datenbank:\r\nlock conflict on no wait transaction")},
        {verloren(false),
         QStringLiteral("Die Verbindung zur Datenbank ist unterbrochen.\r\nDer letzte Arbeitsschritt wurde nicht "
                        "gespeichert: Bitte führen Sie ihn noch einmal aus, sobald die Verbindung wieder besteht.\r\n\r\n"
                        "Meldung der Datenbank:\r\nFehler beim Ausführen der SQL-Anweisung: Die Verbindung zur "
                        "Datenbank ist unterbrochen.\nError reading data from the connection.")},
        {verloren(true),
         QStringLiteral("Die Verbindung zur Datenbank ist unterbrochen.\r\nOb der letzte Arbeitsschritt noch "
                        "gespeichert wurde, lässt sich nicht sagen: Bitte prüfen Sie es, sobald die Verbindung wieder "
                        "besteht.")},
        {std::make_exception_ptr(EUserMessage(QStringLiteral("Der Beleg 4000 wurde inzwischen storniert."))),
         QStringLiteral("Der Beleg 4000 wurde inzwischen storniert.")},
    };
    // Counts reports, so that an error taking the wrong path is noticed even if a box was shown as
    // well.
    int reports = 0;
    SetErrorReportPresenter([&reports](TExceptionDialogMail &) { ++reports; });
    TScriptedAnswerer answers;
    for (const auto &f : faelle) {
        answers.Answer(mrOk, f.Text);
        ApplicationHandleException(f.Error);
    }
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(reports, 0);
}

// With a handler but no report presenter, the error falls back to a message box that puts the
// class name before the text, as in "ERangeError: Index außerhalb". This relies on the tests
// before it having cleared their presenter.
TEST(AppException, WithoutTheProgramsWindowsTheReportIsAPlainBox)
{
    QWidget owner;
    InstallAppException(owner);
    auto restore = qScopeGuard([] { SetApplicationExceptionHandler({}); });
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("ERangeError: Index außerhalb"));
    ApplicationHandleException(std::make_exception_ptr(ERangeError(QStringLiteral("Index außerhalb"))));
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST(AppException, TheSavedReportStartsWithItsTwoHeaderLines)
{
    auto dir = MakeTestDir();
    const QString file = dir->path() + QStringLiteral("/report.txt");
    // The dialog is a temporary that is never shown; it is gone before the file is read back.
    TExceptionDialogMail(QStringLiteral("ERangeError: Index")).SaveReport(file);
    const QStringList lines = QString::fromUtf8(ReadAll(file)).split(QStringLiteral("\r\n"));
    // Stops here if lines are missing, as indexes 0 to 2 are read next.
    ASSERT_GE(lines.size(), 3);
    // Only the fixed start and the colon are compared, because the date between them changes from
    // run to run.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Fehlerreport vom ")) && lines[0].endsWith(u':'));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Programmversion: ")));
    // The report text follows the two header lines directly, with no blank line between.
    EXPECT_EQ(lines[2], "ERangeError: Index");
}
