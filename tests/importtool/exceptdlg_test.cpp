// The import tool's error window: the message, the report and its sections,
// copying and saving it, and one window at a time.

#include "importtool/wizard/exceptdlg.h"

#include "base/codepage.h"
#include "base/exceptionname.h"
#include "base/exceptions.h"
#include "base/zdappexception.h"
#include "base/zdmsgboxscript.h"
#include "common/testsupport.h"
#include "db/prgfolders.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TESSARO_EXCEPTION(ETestFailure, Exception)

std::exception_ptr Failure(const QString &message)
{
    // Wraps the exception without throwing it, in the form ApplicationHandleException takes.
    return std::make_exception_ptr(ETestFailure(message));
}

// Points the program's folders into a temporary directory, so that a saved report lands there, and
// undoes the process-wide settings after each test.
class ExceptionDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        QApplication::setApplicationDisplayName("Import von RZ7 + KV2");
        SetPrgFolders({Dir.path() + "/prog/", Dir.path() + "/data/", {}, {}, {}, Dir.path() + "/config/"});
    }
    void TearDown() override
    {
        SetPrgFolders({});
        SetApplicationExceptionHandler({});
        // The hook outlives a test. Left in place, a test's lambda would refer to local variables
        // that are gone, so the real modal display is put back.
        TzdExceptionHandler::ShowModal() = [](TExceptionDialog &dialog) { dialog.exec(); };
    }
    QTemporaryDir Dir;
};

TEST_F(ExceptionDialog, MessageGetsOneFullStop)
{
    // The message is trimmed, its line breaks become plain line feeds, and a full stop is added
    // only when none is there: "Fehler" and "Fehler." both show as "Fehler.".
    struct Case {
        const char *Message, *Shown;
    } cases[] = {{"Fehler", "Fehler."}, {"Fehler.", "Fehler."}, {"  Zeile 1\r\nZeile 2 ", "Zeile 1\nZeile 2."}};
    for (const Case &c : cases) {
        TExceptionDialog dialog;
        dialog.SetException(c.Message, "ETestFailure", nullptr);
        EXPECT_EQ(dialog.TextLabel->toPlainText(), c.Shown) << c.Message;
    }
    // A window that has been given no exception has nothing to save or to unfold, so both buttons
    // are off.
    TExceptionDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Import von RZ7 + KV2 - Anwendungsfehler");
    EXPECT_FALSE(dialog.btnSave->isEnabled());
    EXPECT_FALSE(dialog.btnDetails->isEnabled());
}

TEST_F(ExceptionDialog, ReportSectionsCopyAndSave)
{
    QWidget form;
    form.setObjectName("frmImport");
    auto *edit = new QLineEdit(&form);
    edit->setObjectName("cbDataPath");
    TExceptionDialog dialog;
    // Set by hand, because the form is never shown and so has no focused control to find.
    dialog.ActiveControl = edit;
    dialog.SetException("Kaputt", ExceptionClassName(ETestFailure("x")), &form);
    dialog.BuildDetails();
    EXPECT_TRUE(dialog.btnSave->isEnabled());
    const QString details = dialog.memDetails->toPlainText();
    const QStringList lines = details.split('\n');
    ASSERT_GT(lines.size(), 10);
    // Only the two ends of the line are checked; what stands between them is left open.
    EXPECT_TRUE(lines[0].startsWith("Exception Klasse: ") && lines[0].endsWith("ETestFailure")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("Exception Adresse: 0x"));
    EXPECT_EQ(lines[2], QString(100, '-'));
    EXPECT_EQ(lines[3], "Import von RZ7 + KV2 vom 24.11.2006 00:41:56");
    EXPECT_TRUE(lines[5].startsWith("System:     ")) << lines[5].toStdString();
    EXPECT_TRUE(lines[6].startsWith("Prozessor:  "));
    EXPECT_TRUE(details.contains(QRegularExpression("\nBildschirm: \\d+x\\d+ pixels, \\d+ bpp\n")));
    EXPECT_TRUE(details.contains("\nListe geladener Module:\n"));
    // Every module: its load address and file, then its preferred base or 11 blanks.
    EXPECT_TRUE(details.contains(QRegularExpression("\n\\[[0-9a-f]{8,}\\] [^\n]*libQt6Core[^\n]*\n(<[0-9a-f]{8,}> |           )\\d+\\.\\d+\\.\\d+\\.\\d+ - ")))
        << details.toStdString();
    // The list of controls runs outwards, from the active control to its parent form, and closes
    // the report.
    EXPECT_TRUE(details.endsWith("Hierarchie aktiver Controls:\nQLineEdit \"cbDataPath\"\nQWidget \"frmImport\"\n" + QString(100, '-')))
        << details.toStdString();

    const QString report = dialog.ReportText();
    // The report puts the shown message, with its added full stop, before the details and uses
    // Windows line breaks, unlike the text in the details field.
    EXPECT_TRUE(report.startsWith("Kaputt.\r\n\r\nException Klasse: "));
    dialog.btnDetails->click();
    EXPECT_EQ(dialog.btnDetails->text(), "<< &Details");
    dialog.btnDetails->click();
    EXPECT_EQ(dialog.btnDetails->text(), "&Details >>");

    // The shortcut must copy the whole report, whatever is selected in the window.
    QTest::keyClick(&dialog, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), report);

    TScriptedAnswerer answers;
    // The answer is queued before the click. The expected text stops after "ERR ", since the rest
    // of the file name depends on the moment of saving.
    answers.Answer(mrOk, "Die Fehlermeldung wurde gespeichert unter:\r\n\"" + Dir.path() + "/data/Log/ERR ");
    const QDateTime before = QDateTime::currentDateTime();
    dialog.btnSave->click();
    EXPECT_EQ(answers.Remaining(), 0);
    const QStringList saved = QDir(Dir.path() + "/data/Log").entryList({"ERR *.log"});
    ASSERT_EQ(saved.size(), 1);
    // Day before month.
    EXPECT_TRUE(saved.first().startsWith("ERR " + before.toString("yyyy-dd-MM "))) << saved.first().toStdString();
    // The file is written in the ANSI code page and must decode to exactly the report that was
    // copied.
    EXPECT_EQ(FromAnsi(ReadAll(Dir.path() + "/data/Log/" + saved.first())), report);
    // The report names the tool's folders and files: its user's alone.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The mask leaves out the owner's rights, so only rights for group and others make this fail.
    // The folder is held to the same rule.
    EXPECT_EQ(QFile::permissions(Dir.path() + "/data/Log/" + saved.first()) & others, QFileDevice::Permissions());
    EXPECT_EQ(QFile::permissions(Dir.path() + "/data/Log") & others, QFileDevice::Permissions());
}

TEST_F(ExceptionDialog, ASecondErrorWhileTheWindowIsOpenGoesToThePlainBox)
{
    // The prefix shows that both ways, window and plain box, send the message through the
    // installed function.
    TzdExceptionHandler::Install([](const QString &message) { return "Vorne: " + message; });
    QStringList shown;
    TScriptedAnswerer answers;
    answers.Answer(mrOk, "Vorne: Zweiter Fehler");
    // Stands in for showing the window. The first call raises a second error while the window
    // counts as open; that one must go to the scripted box and leave the window's text alone.
    TzdExceptionHandler::ShowModal() = [&shown](TExceptionDialog &dialog) {
        shown << dialog.TextLabel->toPlainText();
        // The first call adds two entries, so the third error arrives as entry 3 and returns here.
        // Without this it would raise the second error again, with no answer left for it.
        if (shown.size() > 1)
            return;
        ApplicationHandleException(Failure("Zweiter Fehler"));
        // The open window still shows the first error.
        shown << dialog.TextLabel->toPlainText();
    };
    RunReportingErrors([] { throw ETestFailure("Erster Fehler"); });
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(shown, QStringList({"Vorne: Erster Fehler.", "Vorne: Erster Fehler."}));
    // The mark for an open window must be cleared on closing, or later errors would go on to the
    // plain box.
    EXPECT_FALSE(TzdExceptionHandler::Showing());
    // Closed: the next error has the window again.
    RunReportingErrors([] { throw ETestFailure("Dritter Fehler"); });
    EXPECT_EQ(shown.last(), "Vorne: Dritter Fehler.");
}

} // namespace
