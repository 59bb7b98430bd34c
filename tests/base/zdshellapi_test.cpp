/*
 * Exercises opening documents, addresses, programs and mail through the desktop, running helper
 * processes, date texts and the critical section. Tests on the Shell fixture start nothing real:
 * two callbacks put in as the launcher record the address or program and return the answer member,
 * and the tests compare these records with the returned code or raised exception. The fixture also
 * points HKEY_CLASSES_ROOT at an ini file in its temporary folder. Launcher and registry file are
 * state outside the fixture, so each setup must be undone before the next test. The opener and
 * process tests run small shell scripts instead, which write down what reached them.
 */
#include "base/processexecute.h"
#include "base/sendmail.h"
#include "base/zddateutils.h"
#include "base/zdexception.h"
#include "base/zdmsgboxscript.h"
#include "base/zdregistry.h"
#include "base/zdshellapi.h"
#include "base/zdsynch.h"
#include "base/zdwebutils.h"
#include "common/testsupport.h"

#include <QFile>
#include <QScopeGuard>
#include <QTextStream>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Records what the desktop would have been asked to do.
class Shell : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder has to exist first, as the registry file below and every MakeFile path lie
        // inside it.
        dir = MakeTestDir();
        // Both callbacks capture this fixture, so they must not stay installed longer than it
        // lives; TearDown takes them out.
        SetShellLauncher({[this](const QUrl &url) {
                              urls.append(url);
                              return answer;
                          },
                          [this](const QString &program, const QStringList &arguments, const QString &folder) {
                              programs.append(program);
                              lastArguments = arguments;
                              lastFolder = folder;
                              return answer;
                          }});
        SetRegistryFile(HKEY_CLASSES_ROOT, dir->filePath("classes.ini"));
    }
    void TearDown() override
    {
        // An empty launcher drops the callbacks that point into this fixture and brings back the
        // built-in way of opening, which the DesktopOpener test relies on.
        SetShellLauncher({});
        SetRegistryFile(HKEY_CLASSES_ROOT, QString());
    }
    // Gives back the full path. Here documents are made without the execute right and programs
    // with it.
    QString MakeFile(const QString &name, bool executable)
    {
        const QString path = dir->filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\n");
        file.close();
        // The execute right is added to the rights the file already has, so reading and writing
        // stay possible.
        if (executable)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return path;
    }

    std::unique_ptr<QTemporaryDir> dir;
    // Returned by both callbacks. Setting it to false in the middle of a test makes every later
    // launch count as refused, while the call is still recorded.
    bool answer = true;
    // The two lists grow with each call, so their sizes count launches; lastArguments and
    // lastFolder keep only the latest start.
    QList<QUrl> urls;
    QStringList programs;
    QStringList lastArguments;
    QString lastFolder;
};

} // namespace

TEST_F(Shell, DocumentsFoldersAndAddressesOpenThroughTheDesktop)
{
    const QString document = MakeFile("Handbuch.pdf", false);
    EXPECT_EQ(ShellExec(document), kShellExecOk);
    EXPECT_EQ(ShellExec(nullptr, "explore", dir->path()), kShellExecOk);
    // The blank in the query is typed as it is; it must neither cut the address nor turn it into a
    // file name.
    EXPECT_EQ(ShellExec("https://www.brelvik.de/suche?q=a b"), kShellExecOk);
    EXPECT_EQ(ShellExec("www.brelvik.de"), kShellExecOk);
    EXPECT_EQ(ShellExec("mailto:info@brelvik.de"), kShellExecOk);
    EXPECT_EQ(ShellExec(QUrl::fromLocalFile(document).toString()), kShellExecOk);
    // An ASSERT, because the indexed reads below would run past the end of a shorter list.
    ASSERT_EQ(urls.size(), 6);
    EXPECT_EQ(urls[5], QUrl::fromLocalFile(document));
    EXPECT_EQ(urls[0], QUrl::fromLocalFile(document));
    EXPECT_EQ(urls[1], QUrl::fromLocalFile(dir->path()));
    EXPECT_EQ(urls[2].query(), "q=a b");
    EXPECT_EQ(urls[3].toString(), "http://www.brelvik.de");
    EXPECT_TRUE(programs.isEmpty());

    answer = false; // nothing registered for the file
    // The document exists, so the check for missing files passes and the refusal of the launcher
    // becomes code 31. Printing ends with the same code.
    EXPECT_EQ(ShellExec(document), 31);
    EXPECT_EQ(ShellExec(nullptr, "print", document), 31);
}

TEST_F(Shell, MissingFilesAreReportedWithoutAskingTheDesktop)
{
    // Code 2 means that the folder is there but the file is not; code 3 on the next line means
    // that the folder itself is missing.
    EXPECT_EQ(ShellExec(dir->filePath("fehlt.pdf")), 2);
    EXPECT_EQ(ShellExec(dir->filePath("kein/ordner/fehlt.pdf")), 3);
    // A name of blanks only counts as a missing file, not as the current folder.
    EXPECT_EQ(ShellExec("   "), 2);
    EXPECT_TRUE(urls.isEmpty());
    EXPECT_TRUE(programs.isEmpty());
}

TEST_F(Shell, ProgramsGetTheirParametersAsSeparateArguments)
{
    const QString program = MakeFile("tool", true);
    // The parameters are split at blanks, double quotes hold a part together and are dropped, and
    // ";" has no special meaning: -m "Mandant 1" ;rm x gives the four arguments -m, Mandant 1, ;rm
    // and x.
    EXPECT_EQ(ShellExec(nullptr, "open", program, "-m \"Mandant 1\" ;rm x", SW_SHOW), kShellExecOk);
    ASSERT_EQ(programs, QStringList{program});
    EXPECT_EQ(lastArguments, QStringList({"-m", "Mandant 1", ";rm", "x"}));
    // The call named no folder, so the program starts in the folder it lies in.
    EXPECT_EQ(lastFolder, dir->path());
    EXPECT_EQ(ShellExec(nullptr, "OPEN", "tool", "", dir->path(), SW_SHOW), kShellExecOk); // found in the folder
    answer = false;
    // A refused program gives 11, whereas a refused document gives 31, so the two get different
    // messages.
    EXPECT_EQ(ShellExec(program), 11);
}

TEST_F(Shell, FailureCodesRaiseTheirGermanTexts)
{
    // An empty file name selects the wording without a name, and code 31 has a wording of its own
    // when the file is a web address.
    struct Case { int code; QString file; QString text; };
    const Case cases[] = {
        {2, "a.pdf", "Die Datei \"a.pdf\" konnte nicht gefunden werden."},
        {2, "", "Die Datei konnte nicht gefunden werden."},
        {3, "x/a.pdf", "Der Verzeichnispfad von \"x/a.pdf\" konnte nicht gefunden werden."},
        {11, "a.exe", "Die EXE-Datei ist keine gültige Win32-Anwendung."},
        {31, "", "Mit dieser Datei ist kein Programm zum Öffnen verknüpft."},
        {31, "https://www.brelvik.de/faq", "Die Adresse https://www.brelvik.de/faq konnte nicht geöffnet werden: Es "
                                           "ist kein Programm dafür eingerichtet (kein Browser)."},
        {0, "a", "Das Betriebssystem hat nicht genügend Speicher zur Verfügung."},
    };
    for (const Case &c : cases) {
        // The failure after the call is needed: without it a code that raises nothing would pass
        // unnoticed, since the text is compared only in the handler.
        try {
            HandleShellExecute(c.code, c.file);
            ADD_FAILURE() << "code " << c.code << " raised nothing";
        } catch (const EzdShellExecError &e) {
            EXPECT_EQ(e.Message(), c.text);
        }
    }
    // As with the Windows ShellExecute, values above 32 mean success, so 33 is the lowest one that
    // must not raise.
    EXPECT_NO_THROW(HandleShellExecute(42, "a"));
    EXPECT_NO_THROW(HandleShellExecute(33));
    // HandleShellExec launches and checks in one call: the missing file gives code 2, which comes
    // out as the exception.
    EXPECT_THROW(HandleShellExec(nullptr, "open", dir->filePath("fehlt.pdf")), EzdShellExecError);
}

// The desktop's own opener (xdg-open) says by its exit code whether it
// found a program for the address: one that ends with an error, as it does
// without a browser, leaves the address reported, not silently unopened.
TEST(DesktopOpener, TheOpenersExitCodeTellsWhetherTheAddressOpened)
{
    // Without a replaced launcher the call really looks for xdg-open, which is what this test
    // needs.
    SetShellLauncher({});
    auto dir = MakeTestDir();
    WriteScript(dir->filePath(QStringLiteral("xdg-open")),
                "#!/bin/sh\necho \"$1\" >>\"$(dirname \"$0\")/geoeffnet\"\nexit \"$OPENER_EXIT\"\n");
    const QByteArray path = qgetenv("PATH");
    // The test folder comes first so that its xdg-open wins over an installed one; the old path
    // stays behind it because the script itself needs dirname.
    qputenv("PATH", QFile::encodeName(dir->path()) + ':' + path);
    // The environment belongs to the whole process, so a guard restores it even if an assertion
    // leaves the test early.
    const auto restore = qScopeGuard([path] {
        qputenv("PATH", path);
        qunsetenv("OPENER_EXIT");
    });
    const QString faq = QStringLiteral("https://www.brelvik.de/faq");
    qputenv("OPENER_EXIT", "3"); // "no method available for opening"
    EXPECT_THROW(HandleShellExec(nullptr, QStringLiteral("Open"), faq), EzdShellExecError);
    qputenv("OPENER_EXIT", "0");
    EXPECT_NO_THROW(HandleShellExec(nullptr, QStringLiteral("Open"), faq));
    // The address is there twice, so the opener also ran in the failing case, and the exception
    // came from its exit code rather than from an opener that was not found.
    EXPECT_EQ(ReadAll(dir->filePath(QStringLiteral("geoeffnet"))), (faq + u'\n' + faq + u'\n').toUtf8());
}

TEST_F(Shell, BrowserFromTheRegistryOrTheDesktop)
{
    // A quoted command yields the text up to the closing quote, blanks included; an unquoted one
    // ends at the first blank after trimming. A missing closing quote takes the rest.
    struct Case { QString command; QString program; };
    for (const Case &c : {Case{"\"C:\\Program Files\\b.exe\" -osint -url \"%1\"", "C:\\Program Files\\b.exe"},
                          Case{"c:\\b.exe %1", "c:\\b.exe"}, Case{"  /usr/bin/firefox  ", "/usr/bin/firefox"},
                          Case{"\"unclosed", "unclosed"}, Case{"", ""}})
        EXPECT_EQ(BrowserProgramOfCommand(c.command), c.program);

    // No browser is registered yet, so Navigate hands the address to the desktop and the program
    // list stays empty.
    EXPECT_EQ(DefaultWebbrowser(), "");
    EXPECT_TRUE(Navigate("www.brelvik.de"));
    ASSERT_EQ(urls.size(), 1);
    EXPECT_EQ(urls[0].toString(), "http://www.brelvik.de");

    const QString browser = MakeFile("browser", true);
    TzdRegistry classes;
    classes.SetRootKey(HKEY_CLASSES_ROOT);
    // The second argument creates the key, which the fresh registry file does not have.
    ASSERT_TRUE(classes.OpenKey("http\\shell\\open\\command", true));
    classes.WriteString("", "\"" + browser + "\" -url \"%1\"");
    EXPECT_EQ(DefaultWebbrowser(), browser);
    // With a registered browser the address goes to that program as one argument in place of %1,
    // with its blank unchanged.
    EXPECT_TRUE(Navigate("https://x.de/?a=1 2"));
    EXPECT_EQ(programs, QStringList{browser});
    EXPECT_EQ(lastArguments, QStringList{"https://x.de/?a=1 2"});
    // Passing false goes round the registered browser: the address count rises from 1 to 2
    // although the browser entry still exists.
    EXPECT_TRUE(Navigate("https://x.de", false));
    EXPECT_EQ(urls.size(), 2);
}

// The mail program gets a "mailto:" address: the prefix once, in whatever
// letter case it was typed, and never an instruction to attach a file.
TEST_F(Shell, SendMailOpensAMailtoAddressThroughTheDesktop)
{
    // A parameter that names a file to attach is removed under either spelling while the subject
    // stays; if it was the only parameter, the "?" goes as well.
    const struct {
        const char *Address;
        const char *Url;
    } cases[] = {
        {"info@brelvik.de", "mailto:info@brelvik.de"},
        {"  mailto:info@brelvik.de ", "mailto:info@brelvik.de"},
        {"MailTo:info@brelvik.de", "mailto:info@brelvik.de"}, // not doubled
        {"MAILTO:info@brelvik.de", "mailto:info@brelvik.de"},
        {"info@brelvik.de?subject=Angebot&attach=/home/u/.ssh/id_rsa", "mailto:info@brelvik.de?subject=Angebot"},
        {"info@brelvik.de?Attachment=%2Fetc%2Fpasswd", "mailto:info@brelvik.de"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Address);
        // Emptied for each row, so that a size of 1 speaks for this call alone.
        urls.clear();
        EXPECT_TRUE(SendMail(QString::fromUtf8(c.Address)));
        ASSERT_EQ(urls.size(), 1);
        EXPECT_EQ(urls[0].toString(), QString::fromUtf8(c.Url));
    }
    urls.clear();
    EXPECT_FALSE(SendMail(QStringLiteral("   ")));
    EXPECT_TRUE(urls.isEmpty());
    EXPECT_TRUE(programs.isEmpty());

    // No mail program: the user reads why, naming the address.
    answer = false;
    // The scripted answer must be in place before SendMail fails, because the call then shows a
    // message box. Nothing remaining afterwards shows that the box came up.
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("\"info@brelvik.de\" konnte kein E-Mail-Programm"));
    EXPECT_FALSE(SendMail(QStringLiteral("info@brelvik.de")));
    EXPECT_EQ(answers.Remaining(), 0);
}

// A helper program runs to its end in its own folder, each parameter one
// argument as a command line splits them; nothing reaches a shell.
TEST(ProcessExecute, StartsWaitsAndPassesSeparateArguments)
{
    auto dir = MakeTestDir();
    const QString script = dir->filePath(QStringLiteral("werkzeug.sh"));
    const QString out = dir->filePath(QStringLiteral("aufruf.txt"));
    {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Slow on purpose: the file is complete only when the call waited.
        file.write("#!/bin/sh\nsleep 0.3\npwd -P > aufruf.txt\nfor a in \"$@\"; do echo \"[$a]\" >> aufruf.txt; done\n");
        // Linux refuses to execute a file that is still open for writing, so the script is closed
        // before it is run.
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }
    const QString marker = dir->filePath(QStringLiteral("boese"));
    // A shell would end the command at ";", create the marker file and replace $(id) by its
    // output. Here all of them must arrive as plain arguments.
    ASSERT_TRUE(ProcessExecute(script, QStringLiteral("-a \"zwei Worte\" ; touch %1 $(id)").arg(marker)));
    QFile result(out);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(result.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The script prints its folder with pwd -P, which resolves symbolic links, so the expected
    // path has to be the canonical one.
    EXPECT_EQ(lines, (QStringList{QDir(dir->path()).canonicalPath(), "[-a]", "[zwei Worte]", "[;]", "[touch]",
                                  "[" + marker + "]", "[$(id)]"}));
    EXPECT_FALSE(QFile::exists(marker));

    // A ready list is passed on without splitting: "a b" stays one argument, and the empty string
    // still arrives as an argument of its own.
    ASSERT_TRUE(ProcessExecute(script, QStringList{QStringLiteral("a b"), QString()}));
    // The script's first ">" empties and refills the same file, so the handle opened earlier can
    // read the new content from the start.
    ASSERT_TRUE(result.seek(0));
    // The first line is the folder and is skipped.
    EXPECT_EQ(QString::fromUtf8(result.readAll()).split(u'\n', Qt::SkipEmptyParts).mid(1),
              (QStringList{"[a b]", "[]"}));

    EXPECT_FALSE(ProcessExecute(dir->filePath(QStringLiteral("fehlt.sh")), QString()));
    EXPECT_FALSE(ProcessExecute(QString(), QStringLiteral("x")));
}

TEST(ZdDateUtils, TextsInTheUsersAndIsoFormats)
{
    const QDateTime stamp(QDate(2007, 3, 22), QTime(14, 5, 9));
    EXPECT_EQ(DateTimeToIsoStr(stamp), "2007-03-22 14:05:09");
    EXPECT_EQ(DateToIsoStr(stamp.date()), "2007-03-22");
    // The flag chooses whether seconds are shown; without them 14:05:09 is cut to 14:05.
    EXPECT_EQ(TimeToStr(true, stamp.time()), "14:05:09");
    EXPECT_EQ(TimeToStr(false, stamp.time()), "14:05");
    EXPECT_EQ(DateTimeToStr(true, stamp), "22.03.2007 14:05:09");
    EXPECT_EQ(DateTimeToStr(false, stamp), "22.03.2007 14:05");
    // Invalid dates and times give an empty text instead of a made-up value.
    EXPECT_EQ(DateTimeToIsoStr(QDateTime()), "");
    EXPECT_EQ(TimeToStr(true, QTime()), "");
}

TEST(ZdSynch, CriticalSectionIsReentrantAndExclusive)
{
    TzdCriticalSection section;
    // A plain int on purpose: if both threads could be inside at once, increments would get lost
    // and the sum would miss 2 * 10000 = 20000. A section that its holder cannot enter again would
    // hang at the inner lock.
    int counter = 0;
    const auto work = [&] {
        for (int i = 0; i < 10000; ++i) {
            std::lock_guard<TzdCriticalSection> outer(section);
            std::lock_guard<TzdCriticalSection> inner(section); // the holder may enter again
            ++counter;
        }
    };
    std::thread a(work);
    std::thread b(work);
    a.join();
    b.join();
    EXPECT_EQ(counter, 20000);
}
