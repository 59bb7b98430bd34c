/*
 * Checks how log lines are formed, encoded, placed in folders and protected. The fixture points
 * the log folder of the whole program into a temporary folder before each test and resets it
 * afterwards, so tests must not assume a folder left by another. Most tests write through Log and
 * then read the raw bytes or the file permissions back; the line forms are checked without
 * writing, through GetLogline.
 */
#include "base/exceptions.h"
#include "base/zdfilectrl.h"
#include "base/zdlogfile.h"
#include "common/testsupport.h"

#include <QFile>
#include <QRegularExpression>
#include <sys/stat.h>
#include <gtest/gtest.h>

namespace {

class Logfile : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = MakeTestDir();
        SetApplicationLogPath(dir->filePath("Log"));
    }
    // Runs before the fixture's members are destroyed, so the global path is reset while the
    // temporary folder still exists.
    void TearDown() override { SetApplicationLogPath(QString()); }
    std::unique_ptr<QTemporaryDir> dir;
};

} // namespace

TEST_F(Logfile, LineForms)
{
    TzdLogfile log(dir->filePath("x.log"));
    struct Case { quint8 mode; QString text; QString pattern; };
    // Mode bit 1 adds the date and bit 2 the time. A leading '!' leaves the stamp out but keeps
    // its width: in mode 3 that is 10 for the date, a blank, 8 for the time and two blanks, 21 in
    // all. In mode 0 there is nothing to indent.
    const Case cases[] = {
        {0, "abc", "^abc$"},
        {2, "abc", "^\\d\\d:\\d\\d:\\d\\d  abc$"},
        {1, "abc", "^\\d\\d\\.\\d\\d\\.\\d{4}  abc$"},
        {3, "=", "^={80}$"},
        {3, "-", "^-{80}$"},
        {0, "*", "^\\*{80}$"},
        {3, "!weiter", "^ {21}weiter$"},
        {0, "!weiter", "^weiter$"},
        {0, "", "^$"},
        {0, "x", "^x$"},     // one character is logged like any text
        {2, "!", "^\\d\\d:\\d\\d:\\d\\d  !$"},
    };
    for (const Case &c : cases) {
        log.DateTimeMode = c.mode;
        const QString line = log.GetLogline(c.text);
        EXPECT_TRUE(QRegularExpression(c.pattern).match(line).hasMatch())
            << "mode " << int(c.mode) << " text '" << c.text.toStdString() << "' gave '" << line.toStdString() << "'";
    }
}

TEST_F(Logfile, EntriesAreAppendedInWindows1252WithCrLf)
{
    const QString name = dir->filePath("sub/dir/x.log");
    TzdLogfile log(name);
    // Counts one call for each entry, so the entry with two lines still counts once.
    int calls = 0;
    log.OnLog = [&calls](TzdCustomLogfile &) { ++calls; };
    log.Log("Größe 5 €");
    log.Log("x");
    log.Log("zwei\nZeilen");
    log.Log("%s=%d", "Anzahl", 3);
    log.Log(QDateTime(QDate(2007, 3, 22), QTime(14, 5, 9)));
    EXPECT_EQ(calls, 5);
    // The literal is split after \xDF because the following e would otherwise be read as part of
    // the hexadecimal escape. A lone line feed inside an entry is written as CR LF.
    EXPECT_EQ(ReadAll(name), "Gr\xF6\xDF" "e 5 \x80\r\nx\r\nzwei\r\nZeilen\r\nAnzahl=3\r\n22.03.2007 14:05:09\r\n");

    TzdLogfile again(name); // a second object appends to the same file
    again.Log("-");
    EXPECT_TRUE(ReadAll(name).endsWith("\r\n" + QByteArray(80, '-') + "\r\n"));
    EXPECT_TRUE(again.KillLogfile());
    EXPECT_FALSE(QFile::exists(name));
    // The file is already gone, so a second removal reports false.
    EXPECT_FALSE(again.KillLogfile());
}

TEST_F(Logfile, BareNamesGoToTheLogFolder)
{
    TzdLogfile log("x.log");
    EXPECT_EQ(log.FileName(), dir->filePath("Log/x.log"));
    EXPECT_TRUE(QFileInfo(dir->filePath("Log")).isDir());
    TzdLogfile unnamed("");
    EXPECT_EQ(unnamed.FileName(), dir->filePath("Log/Logfile.txt"));
}

TEST_F(Logfile, AFileThatCannotBeOpenedRaises)
{
    TzdLogfile log(dir->path()); // a folder, not a file
    EXPECT_THROW(log.Log("x"), EFOpenError);
    EXPECT_THROW(log.Log("x"), EFOpenError); // nothing stays open in between
}

TEST_F(Logfile, LogsAreTheOwnersAloneAndHoldNoPassword)
{
    auto mode = [](const QString &path) {
        // Answers -1 when the file cannot be examined, which matches no expected permission.
        struct stat info {};
        return stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
    };
    TzdLogfile log(QStringLiteral("SQLCreator.log")); // in the program's log folder
    log.Log("Passwort falsch");
    // The value after PASS= is masked up to the next blank, so the arguments around it stay
    // readable. The word Passwort in the entry before is ordinary text and is kept.
    log.Log("Start: Tessaro USR=ADM PASS=geheim /OpenCust=1");
    EXPECT_EQ(mode(ApplicationLogPath()), 0700);
    EXPECT_EQ(mode(ApplicationLogPath() + "SQLCreator.log"), 0600);
    const QByteArray written = ReadAll(ApplicationLogPath() + "SQLCreator.log");
    EXPECT_TRUE(written.contains("Passwort falsch"));
    EXPECT_TRUE(written.contains("USR=ADM PASS=*** /OpenCust=1")) << written.toStdString();
    EXPECT_FALSE(written.contains("geheim"));

    // A log of an earlier version that others could read is closed to them.
    const QString old = dir->filePath("alt.log");
    WriteAll(old, "alt\r\n");
    QFile::setPermissions(old, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                   | QFileDevice::ReadOther);
    // Tightening the permissions must keep the old content: the new entry follows the line that
    // was there.
    TzdLogfile(old).Log("neu");
    EXPECT_EQ(mode(old), 0600);
    EXPECT_EQ(ReadAll(old), "alt\r\nneu\r\n");
}
