/*
 * Checks the helpers for system folders, files on the clipboard, running programs and reading
 * version numbers. They work on the real surroundings: the application's clipboard, child
 * processes and files in a test folder. Several tests reuse their result variables from call to
 * call, so the value left by one step is the starting point of the next, and reordering the steps
 * can make a check meaningless.
 */
#include "base/stringlist.h"
#include "base/znsystem.h"
#include "common/testsupport.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

// Gives the test program the version that the BuildInfo test reads back from its own executable.
// The numbers there must match these.
TESSARO_FILE_VERSION(8, 5, 3, 1021)

TEST(SystemHelpers, Folders)
{
    EXPECT_EQ(GetTmpPfad(), QDir::tempPath() + u'/');
    EXPECT_TRUE(QFileInfo(GetWindowsdir()).isDir());
    EXPECT_FALSE(GetWindowsdir().endsWith(u'/'));
}

namespace {

void SetClipboard(QMimeData *data)
{
    QGuiApplication::clipboard()->setMimeData(data); // takes the data over
}

} // namespace

TEST(SystemHelpers, ClipboardFiles)
{
    auto dir = MakeTestDir();
    const QString a = dir->filePath("a.txt");
    const QString b = dir->filePath("b c.txt");
    TStringList list;
    bool move = false;

    auto *copied = new QMimeData;
    copied->setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b), QUrl("https://example.org/x")});
    SetClipboard(copied);
    // The old entry must go, and the web address must not come in: only the two local files are
    // expected.
    list.Add("old");
    EXPECT_TRUE(GetClipboardFiles(list, move));
    EXPECT_EQ(list.ToQStringList(), (QStringList{a, b}));
    EXPECT_FALSE(move) << "no cut mark: the flag stays as it was";

    auto *cut = new QMimeData;
    // No URL list is set here, so both the file and the cut mark have to come from this one
    // format.
    cut->setData("x-special/gnome-copied-files", "cut\n" + QUrl::fromLocalFile(b).toEncoded());
    SetClipboard(cut);
    EXPECT_TRUE(GetClipboardFiles(list, move));
    EXPECT_EQ(list.ToQStringList(), QStringList{b});
    EXPECT_TRUE(move);

    auto *kdeCopy = new QMimeData;
    kdeCopy->setUrls({QUrl::fromLocalFile(a)});
    // The flag is still true from the cut before, so this copy mark has to set it back to false.
    kdeCopy->setData("application/x-kde-cutselection", "0");
    SetClipboard(kdeCopy);
    EXPECT_TRUE(GetClipboardFiles(list, move));
    EXPECT_FALSE(move);

    auto *text = new QMimeData;
    text->setText("just text");
    SetClipboard(text);
    move = true;
    EXPECT_FALSE(GetClipboardFiles(list, move));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(move) << "untouched without files";
    QGuiApplication::clipboard()->clear();
}

TEST(SystemHelpers, RunCapturesAllOutput)
{
    QString output;
    // Far more than one pipe buffer, on both channels.
    EXPECT_EQ(RunWaitAndCaptureOutput("/bin/sh", {"-c", "i=0; while [ $i -lt 5000 ]; do echo line$i; i=$((i+1)); done; "
                                                        "echo err >&2; exit 3"},
                                      output, 30000),
              3);
    // 5000 counted lines and the one from the error channel make 5001.
    const QStringList lines = output.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5001);
    EXPECT_EQ(lines.first(), "line0");
    EXPECT_TRUE(lines.contains("line4999"));
    EXPECT_TRUE(lines.contains("err"));
    // The counted lines alone come to 43890 characters: 5000 times "line" with its line break is
    // 25000, and the digits add 18890.
    EXPECT_GT(output.size(), 40960);
}

TEST(SystemHelpers, RunPassesArgumentsWithoutShell)
{
    auto dir = MakeTestDir();
    const QString marker = dir->filePath("marker");
    QString output;
    // A shell would run either touch and create the marker. Passed as a single argument, the text
    // comes back from echo unchanged.
    const QString argument = "$(touch " + marker + "); `touch " + marker + "` | ; && *";
    EXPECT_EQ(RunWaitAndCaptureOutput("echo", {argument}, output, 10000), 0);
    EXPECT_EQ(output, argument + u'\n');
    EXPECT_FALSE(QFile::exists(marker));
}

TEST(SystemHelpers, RunFailuresAndTimeOut)
{
    QString output = "old";
    EXPECT_THROW(RunWaitAndCaptureOutput("/no/such/program", {}, output, 1000), ERedirectorError);
    // The old text is cleared even though the program never started.
    EXPECT_EQ(output, "");

    QElapsedTimer clock;
    clock.start();
    try {
        // With exec, sleep takes the place of the shell, so ending that one process also closes
        // the output. As a child of the shell, sleep could live on and hold it open.
        RunWaitAndCaptureOutput("/bin/sh", {"-c", "echo started; exec sleep 30"}, output, 2000); // time for the shell to start on a busy machine
        ADD_FAILURE() << "no time-out";
    } catch (const ERedirectorError &e) {
        EXPECT_TRUE(e.Message().contains("abgebrochen"));
    }
    // The bound lies between the time-out of 2 seconds and the sleep of 30, so it shows that the
    // call did not wait for the program to end.
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(output, "started\n");

    // The shell kills itself, so there is no exit code of its own to pass on, and the call reports
    // 255.
    EXPECT_EQ(RunWaitAndCaptureOutput("/bin/sh", {"-c", "kill -KILL $$"}, output, 10000), 255);
    EXPECT_EQ(RunWaitAndCaptureOutput("cat", {}, output, 10000), 0) << "input is empty, not waited for";
}

TEST(SystemHelpers, BuildInfo)
{
    int major = 9, minor = 9, release = 9, build = 9;
    EXPECT_TRUE(GetBuildInfo(QCoreApplication::applicationFilePath(), major, minor, release, build));
    EXPECT_EQ((QList<int>{major, minor, release, build}), (QList<int>{8, 5, 3, 1021}));

    auto dir = MakeTestDir();
    // Writes a file and returns its path. The file is closed when the lambda returns, so the
    // content is on hand for the reader.
    auto write = [&](const QString &name, const QByteArray &content) {
        QFile f(dir->filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return dir->filePath(name);
    };
    const QString library = write("libsample.so.3.0.11", "ELF");
    // The link's name shows only the 3. The other numbers come from the name of the file it points
    // to, and the fourth, absent there, becomes 0.
    QFile::link(library, dir->filePath("libsample.so.3"));
    EXPECT_TRUE(GetBuildInfo(dir->filePath("libsample.so.3"), major, minor, release, build));
    EXPECT_EQ((QList<int>{major, minor, release, build}), (QList<int>{3, 0, 11, 0}));

    // The marker alone (as in the code that searches it) is no version.
    static const char bad[] = "x\0TessaroFileVersion=\0y\0TessaroFileVersion=1.2.3\0"
                              "\0TessaroFileVersion=70000.1.1.1\0";
    // sizeof takes in the zero bytes inside the text. None of the three marks counts: one has no
    // number, one has only three parts, and one has a part of 70000.
    const QString marker = write("prog", QByteArray(bad, sizeof bad));
    EXPECT_FALSE(GetBuildInfo(marker, major, minor, release, build));
    // A failed call sets all four numbers to 0, so nothing remains of the library's 3.0.11.
    EXPECT_EQ((QList<int>{major, minor, release, build}), (QList<int>{0, 0, 0, 0}));
    EXPECT_FALSE(GetBuildInfo(write("plain", "no version"), major, minor, release, build));
    EXPECT_FALSE(GetBuildInfo(write("empty", ""), major, minor, release, build));
    EXPECT_FALSE(GetBuildInfo(dir->filePath("missing"), major, minor, release, build));
    EXPECT_FALSE(GetBuildInfo(dir->path(), major, minor, release, build));
}
