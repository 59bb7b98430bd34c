// Engine error codes as the print loop reports them: damaged, foreign,
// newer and missing forms, incomplete forms, bad expressions (named with
// their fault, also a division by zero while printing), no printer,
// a preview without pages, a second designer, an unknown code, the user's
// abort and an export format the engine cannot write.

#include "printtestsupport.h"
#include "common/testsupport.h"

#include "base/zdmsgboxscript.h"
#include "printing/llcomponent.h"
#include "printing/llconsts.h"
#include "printing/llprojectfile.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Each test gets its own hooks, directory and engine component. Members are destroyed in reverse
// order, so Ll goes before the directory and the hooks.
class EngineErrors : public ::testing::Test {
protected:
    // The base path has no extension, and no form exists there until a test writes one.
    void SetUp() override { Base = Dir->filePath(QStringLiteral("form")); }

    // Prints a list of three rows; the message box of the error, if any,
    // must contain fragment.
    void PrintExpecting(int code, const QString &fragment)
    {
        // Only an expected message gets a scripted answer. That none remains after Print shows
        // that the box really appeared.
        TScriptedAnswerer answers;
        if (!fragment.isEmpty())
            answers.Answer(mrOk, fragment);
        TMemoryDrucken drucken(QStringLiteral("L"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        // The component is shared by all calls within one test, so a loop over bad forms also
        // shows that a failed print leaves it usable for the next.
        drucken.LLComponent = &Ll;
        drucken.Formularname = Base;
        drucken.AusgabeArt = 3;
        drucken.Print();
        EXPECT_EQ(drucken.LetzterFehler, code);
        EXPECT_EQ(answers.Remaining(), 0);
        // first() needs a non-empty list; a box that never came is already reported by the check
        // of the remaining answers.
        if (!fragment.isEmpty() && !answers.Asked().isEmpty()) {
            // The caption carries the code with its sign, for example "Fehler (Nr.-23)" for a
            // faulty expression.
            EXPECT_EQ(answers.Asked().first().Caption, QStringLiteral("Fehler (Nr.%1)").arg(code));
        }
        // An error must not leave a job at the printer, not even an incomplete one.
        EXPECT_TRUE(Hooks.Printers->Jobs.empty());
    }

    TPrintTestHooks Hooks;
    std::unique_ptr<QTemporaryDir> Dir = MakeTestDir();
    QString Base;
    TLLComponent Ll;
};

const QString kWrongFormat = QStringLiteral("Druckformular hat falsches Format, ist defekt oder fehlt.");

} // namespace

TEST_F(EngineErrors, FormFilesThatAreNoFormOfOursAreRefusedWithMinus24)
{
    // The truncated and the newer form are derived from valid bytes, so each differs from a good
    // file in one respect only.
    const QByteArray good = LLProjectBytes(ListForm());
    const QByteArray newer = QByteArray(good).replace("TESSARO-LLD 1", "TESSARO-LLD 2");
    // In order: a file cut in half, foreign binary data, a higher format version, an empty file,
    // and a correct header whose "kind" is a text. All five have to end in the same code and
    // message.
    const QList<QByteArray> bad = {good.left(good.size() / 2), QByteArrayLiteral("PK\x03\x04 binary"),
                                   newer, QByteArray(), QByteArrayLiteral("TESSARO-LLD 1\n{\"kind\": \"zwei\"}")};
    for (const QByteArray &bytes : bad) {
        // Names the case by its first 20 bytes; for the empty file the trace is empty too.
        SCOPED_TRACE(bytes.left(20).toStdString());
        WriteAll(Base + QStringLiteral(".lld"), bytes);
        PrintExpecting(LL_ERR_BAD_PROJECT, kWrongFormat);
    }
}

TEST_F(EngineErrors, IncompleteFormsAndBadExpressionsStopTheStart)
{
    TLLProject withoutTable = ListForm();
    // The table is the last object of ListForm. The others stay, so the form is not empty and the
    // missing table is what gets reported.
    withoutTable.Objects.pop_back();
    // A project without any object has its own code, distinct from the missing table.
    TLLProject empty;
    TLLProject badSyntax = ListForm();
    // The operator lacks its right operand, so this fails to parse. The next form parses but uses
    // a name nobody defined; both give LL_ERR_EXPRESSION.
    badSyntax.Objects[0].Paragraphs[0].Expression = QStringLiteral("\"Seite \" &");
    TLLProject unknownName = ListForm();
    unknownName.Objects[0].Paragraphs[0].Expression = QStringLiteral("Unbekannt");
    const struct {
        TLLProject Project;
        int Code;
        QString Fragment;
    } cases[] = {
        {withoutTable, LL_ERR_NO_TABLEOBJECT, QStringLiteral("kein Tabellenobjekt")},
        {empty, LL_ERR_NO_OBJECT, QStringLiteral("keine zu druckende Objekte")},
        {badSyntax, LL_ERR_EXPRESSION, QStringLiteral("Ausdrücke enthält einen Fehler")},
        {unknownName, LL_ERR_EXPRESSION, QStringLiteral("Ausdrücke enthält einen Fehler")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Code);
        WriteForm(Base, c.Project);
        PrintExpecting(c.Code, c.Fragment);
    }
}

// The message names the faulty expression and where its fault lies, in the
// dialog and in the log; a division by zero while printing is reported the
// same way instead of printing 0.
TEST_F(EngineErrors, AFaultyExpressionIsNamedInTheDialogAndTheLog)
{
    // Positions count from 1. In "Runde(Summe, 2)" the name takes 1 to 5 and position 6 is the
    // opening bracket; in "Summe / (Summe - Summe)" position 7 is the slash. The divisor is 0
    // whatever value Summe has, so that fault only shows when the expression is evaluated.
    const struct {
        QString Expression, Detail;
    } cases[] = {
        {QStringLiteral("Runde(Summe, 2)"), QStringLiteral("Runde(Summe, 2): Unbekannte Funktion Runde (Position 6)")},
        {QStringLiteral("Summe / (Summe - Summe)"), QStringLiteral("Summe / (Summe - Summe): Division durch 0 (Position 7)")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Expression.toStdString());
        TLLProject form = ListForm();
        form.Objects[0].Paragraphs[0].Expression = c.Expression;
        WriteForm(Base, form);
        // Created anew for each case, so the lines searched below stem from this print alone.
        TLogCapture log;
        PrintExpecting(LL_ERR_EXPRESSION, c.Detail);
        // The lines are joined first, so the search does not depend on which log line holds the
        // text. The general message and the detail are looked for separately.
        EXPECT_TRUE(log.Lines.join(u'\n').contains(QStringLiteral("Fehler (Nr.-23): Einer der im Formular verwendeten "
                                                                   "Ausdrücke enthält einen Fehler.")))
            << log.Lines.join(u'\n').toStdString();
        EXPECT_TRUE(log.Lines.join(u'\n').contains(c.Detail)) << log.Lines.join(u'\n').toStdString();
    }
}

TEST_F(EngineErrors, MissingFormAndMissingPrinter)
{
    // No form has been written yet, so this fails on the missing file while printers are still
    // available.
    PrintExpecting(LL_ERR_NOTFOUND, QStringLiteral("Druckformular wurde nicht gefunden."));
    WriteForm(Base, ListForm());
    // Both the list and the default printer are emptied. The form exists by now, so the missing
    // printer is the only thing left to fail.
    Hooks.Printers->Names.clear();
    Hooks.Printers->Default.clear();
    PrintExpecting(LL_ERR_NO_PRINTER, QStringLiteral("Kein Drucker verfügbar."));
}

TEST_F(EngineErrors, PreviewWithoutPagesAndSecondDesigner)
{
    // Nothing has been printed to this base path, so there are no pages to show.
    EXPECT_EQ(Ll.ZNPreviewDisplay(Base, QString()), LL_ERR_NO_PREVIEWFILES);
    WriteForm(Base, ListForm());
    int second = 0;
    // Stands in for the designer window and runs while the first ZNDefineLayout call is still
    // active. The second call therefore falls inside the first, and returning LL_OK lets the outer
    // one end normally.
    Hooks.Designer = [&](const TLLDesignRequest &) {
        // A separate component, which shows that the limit of one designer holds across components
        // and not just within one.
        TLLComponent other;
        second = other.ZNDefineLayout(QStringLiteral("zwei"), LL_PROJECT_LIST, Base);
        return LL_OK;
    };
    EXPECT_EQ(Ll.ZNDefineLayout(QStringLiteral("eins"), LL_PROJECT_LIST, Base), LL_OK);
    EXPECT_EQ(second, LL_ERR_TASK_ACTIVE);
    // Once the first designer is closed another may open.
    Hooks.Designer = {};
    EXPECT_EQ(Ll.ZNDefineLayout(QStringLiteral("drei"), LL_PROJECT_LIST, Base), LL_OK);

    // ZNDefineLayout above only returned its code; the message comes from IsLLError, so the code
    // is passed to it directly.
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("nur ein Designerfenster"));
    TMemoryDrucken drucken(QStringLiteral("L"), {});
    drucken.LLComponent = &Ll;
    EXPECT_TRUE(drucken.IsLLError(LL_ERR_TASK_ACTIVE));
}

TEST_F(EngineErrors, UnknownCodeShowsTheDefaultTextUnderItsNumber)
{
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Zu diesem Fehler ist keine Fehlerbeschreibung vorhanden."));
    TMemoryDrucken drucken(QStringLiteral("L"), {});
    drucken.LLComponent = &Ll;
    // IsLLError shows the box, stores the code and returns true, all without a print run.
    EXPECT_TRUE(drucken.IsLLError(-31));
    // Fatal on a mismatch, because the next line reads the first entry.
    ASSERT_EQ(answers.Asked().size(), 1);
    EXPECT_EQ(answers.Asked()[0].Caption, QStringLiteral("Fehler (Nr.-31)"));
    EXPECT_EQ(drucken.LetzterFehler, -31);
    // The collected error text ends with a line break after the message.
    EXPECT_EQ(drucken.Fehlertexte, QStringLiteral("Zu diesem Fehler ist keine Fehlerbeschreibung vorhanden.\r\n"));
    // Code 0 means success and is no error.
    EXPECT_FALSE(drucken.IsLLError(0));
}

TEST_F(EngineErrors, AbortInTheProgressBoxEndsSilentlyWithoutFurtherCopies)
{
    WriteForm(Base, ListForm());
    QStringList names;
    for (int i = 0; i < 30; ++i)
        names << QString::number(i);
    TScriptedAnswerer answers; // no message expected
    TMemoryDrucken drucken(QStringLiteral("L"), names);
    drucken.LLComponent = &Ll;
    drucken.Formularname = Base;
    drucken.AusgabeArt = 3;
    // Three copies are ordered, so an abort that ended only the current copy would show up in the
    // further box texts counted below.
    drucken.Ausdrucke = 3;
    // The abort comes with the first text of the progress box. Exactly one recorded text then
    // means that neither further rows nor the other copies went on.
    Hooks.AbortAtBoxText = 1;
    drucken.Print();
    EXPECT_TRUE(drucken.Abgebrochen);
    // An abort by the user is kept in Abgebrochen and leaves the error code at 0.
    EXPECT_EQ(drucken.LetzterFehler, 0);
    EXPECT_TRUE(answers.Asked().isEmpty());
    EXPECT_EQ(Hooks.BoxTexts.size(), 1);
    EXPECT_TRUE(Hooks.Printers->Jobs.empty());
}

TEST_F(EngineErrors, ExportFormatWeCannotWriteNamesItAndWritesNoFile)
{
    WriteForm(Base, ListForm());
    TScriptedAnswerer answers;
    // The message has to quote the requested format.
    answers.Answer(mrOk, QStringLiteral("\"XLS\""));
    TMemoryDrucken drucken(QStringLiteral("L"), {QStringLiteral("a")});
    drucken.LLComponent = &Ll;
    drucken.Formularname = Base;
    drucken.AusgabeArt = 5;
    drucken.EMailAnlageVorlage = Dir->filePath(QStringLiteral("anlage/Liste.xls"));
    drucken.EMailAnlageTyp = QStringLiteral("XLS");
    drucken.Print();
    EXPECT_EQ(drucken.LetzterFehler, LL_ERR_EXPORT_FORMAT);
    EXPECT_EQ(answers.Remaining(), 0);
    // entryList is also empty when the folder does not exist, so this holds whether or not the run
    // created it.
    EXPECT_TRUE(QDir(Dir->filePath(QStringLiteral("anlage"))).entryList(QDir::Files).isEmpty());
}
