#include "common/testsupport.h"

#include "base/exceptions.h"
#include "base/qttranslations.h"
#include "base/zdfonts.h"
#include "base/zdmsgboxscript.h"
#include "controls/zdapplication.h"
#include "db/fbembedded.h"
#include "db/znfields.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string_view>
#include <unistd.h>

namespace {

// A test skipped because only root could run it, run by an ordinary account.
bool SkippedForTheAccount(const ::testing::TestResult &result)
{
    if (::geteuid() == 0)
        return false;
    for (int i = 0; i < result.total_part_count(); ++i)
        if (result.GetTestPartResult(i).skipped()
            && std::string_view(result.GetTestPartResult(i).message()).starts_with(kOnlyRootSkip))
            return true;
    return false;
}

// The tests that were skipped, each named on stderr.
int ReportSkippedTests()
{
    const ::testing::UnitTest &unit = *::testing::UnitTest::GetInstance();
    int skipped = 0;
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const ::testing::TestSuite &suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const ::testing::TestInfo &test = *suite.GetTestInfo(j);
            if (test.result()->Skipped() && SkippedForTheAccount(*test.result())) {
                fprintf(stderr, "Skipped, as only root can run it: %s.%s\n", suite.name(), test.name());
            } else if (test.result()->Skipped()) {
                fprintf(stderr, "Skipped, which TESSARO_TEST_NO_SKIP forbids: %s.%s\n", suite.name(), test.name());
                ++skipped;
            }
        }
    }
    return skipped;
}

// A test program that shows whole windows as a user sees them asks for the
// user's screen (TESSARO_TEST_SCREEN=1280x800): the offscreen platform is
// then given a screen of that size in a file of its own, read when the
// application starts.
void UseTestScreen(const QTemporaryDir &folder)
{
    const QByteArray size = qgetenv("TESSARO_TEST_SCREEN");
    const QList<QByteArray> sides = size.split('x');
    if (sides.size() != 2 || qgetenv("QT_QPA_PLATFORM") != "offscreen" || !folder.isValid())
        return;
    QFile config(folder.filePath(QStringLiteral("screen.json")));
    if (!config.open(QIODevice::WriteOnly))
        return;
    config.write("{\"screens\": [{\"name\": \"Bildschirm\", \"x\": 0, \"y\": 0, \"width\": " + sides[0] +
                 ", \"height\": " + sides[1] + ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The sockets between programs are named after the program's title in the
    // runtime folder: each test program has a folder of its own, so that the
    // test programs running at the same time never answer each other. A
    // child process it starts inherits it.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("TESSARO_TEST_OWN_RUNTIME") && runtime.isValid()) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qputenv("TESSARO_TEST_OWN_RUNTIME", "1");
    }
    // The engine's lock files in a folder of this test program's own: a
    // program killed elsewhere on the machine (another test run, another
    // account's Tessaro) cannot leave a lock there that this one waits on.
    // The programs it starts share it unless they are given their own.
    QTemporaryDir engineLocks;
    if (!engineLocks.isValid()) {
        fprintf(stderr, "no folder for the engine's lock files\n");
        return 1;
    }
    qputenv("FIREBIRD_LOCK", QFile::encodeName(engineLocks.path()));
    QTemporaryDir screen;
    UseTestScreen(screen);
    // The program's own application: an error escaping an event handler is
    // reported as the program reports it, not carried into the test.
    TzdApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Brelvik"));
    QCoreApplication::setApplicationName(QStringLiteral("Tessaro"));
    QStandardPaths::setTestModeEnabled(true); // never touch the user's own folders
    if (!LoadProgramFonts())
        fprintf(stderr, "Tahoma was not found: texts are measured with another font\n");
    if (!LoadQtTranslations())
        fprintf(stderr, "Qt's German translations were not found: Qt's dialogs speak English\n");
    try {
        UseFirebirdRoot(TestFirebirdRoot());
    } catch (const Exception &e) {
        fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    RegisterZNFieldClasses(); // as the program does at start
    ::testing::InitGoogleTest(&argc, argv);
    // No question may reach a window: a box that no test expected fails the
    // running test with its text, even when the code under test catches the
    // exception. Tests queue their answers on an answerer of their own.
    TScriptedAnswerer::SetFailureHandler([](const QString &message) { ADD_FAILURE() << message.toStdString(); });
    TScriptedAnswerer strictAnswerer;
    const int result = RUN_ALL_TESTS();
    // ./test sets TESSARO_TEST_NO_SKIP: there a skipped test means a missing
    // package or a test server that did not start, and fails the run.
    if (qEnvironmentVariableIsSet("TESSARO_TEST_NO_SKIP") && ReportSkippedTests() > 0)
        return 1;
    return result;
}
