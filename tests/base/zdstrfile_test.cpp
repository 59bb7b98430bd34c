// Resources, files as strings, appending lines, command-line values, history.

#include "base/exceptions.h"
#include "base/stringlist.h"
#include "base/zdintlist.h"
#include "base/zdstr.h"
#include "common/filesizelimit.h"
#include "common/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QResource>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened gives a marker text, so a comparison can tell it from an empty
// file.
QByteArray ReadBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Returns nothing because ASSERT macros need a void function. Existing content is replaced, and
// the data is on disk once the QFile goes out of scope.
void WriteBytes(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(ZdStrFile, LoadResourceStringGivesTheBytesUnchanged)
{
    // The test builds its resource file itself with Qt's resource compiler and is skipped where
    // that tool is not installed.
    const QString rcc = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + u"/rcc"_s;
    if (!QFile::exists(rcc))
        GTEST_SKIP() << "rcc not found";
    const auto dir = MakeTestDir();
    // The length is given because the data holds a null byte, at which a plain literal would end:
    // 8 characters, 2 for the line break, 3 special bytes and 2 dashes make 15. The bytes 0x80 and
    // 0xE4 are not valid UTF-8 here, so decoding on the way would change them.
    const QByteArray script("SELECT 1\r\n\x80\xE4\0--", 15);
    WriteBytes(dir->filePath(u"script.sql"_s), script);
    // The prefix plays the part of the resource type and the alias that of its name; the two
    // together form the path that is looked up.
    WriteBytes(dir->filePath(u"test.qrc"_s),
               "<RCC><qresource prefix=\"/SQLTEST\"><file alias=\"PRC_X\">script.sql</file></qresource></RCC>");
    ASSERT_EQ(QProcess::execute(rcc, {u"--binary"_s, u"-o"_s, dir->filePath(u"test.rcc"_s), dir->filePath(u"test.qrc"_s)}), 0);
    ASSERT_TRUE(QResource::registerResource(dir->filePath(u"test.rcc"_s)));

    EXPECT_EQ(LoadResourceString(u"PRC_X"_s, u"SQLTEST"_s), script);
    EXPECT_THROW(LoadResourceString(u"PRC_Y"_s, u"SQLTEST"_s), EResNotFound);
    // The name exists, but under another type, so it must not be found.
    EXPECT_THROW(LoadResourceString(u"PRC_X"_s, u"BITMAP"_s), EResNotFound);
    EXPECT_THROW(LoadResourceString(QString(), u"SQLTEST"_s), EResNotFound); // a folder
    // A name that climbs upwards with ".." must end as not found and must not lead to a file on
    // the disk.
    EXPECT_THROW(LoadResourceString(u"../../etc/hostname"_s, u"SQLTEST"_s), EResNotFound);
    // The registration has to be undone with the same path, and before the temporary folder goes
    // away with the file.
    QResource::unregisterResource(dir->filePath(u"test.rcc"_s));
}

TEST(ZdStrFile, MissingResourceNamesIt)
{
    try {
        // Only the message matters here: it has to contain the name, so that a report shows which
        // resource was wanted.
        LoadResourceString(u"ZDXCLOSE"_s, u"BITMAP"_s);
        FAIL();
    } catch (const EResNotFound &e) {
        EXPECT_TRUE(e.Message().contains(u"ZDXCLOSE"_s)) << e.Message().toStdString();
    }
}

TEST(ZdStrFile, SaveAndLoadUseWindows1252Bytes)
{
    const auto dir = MakeTestDir();
    const QString fileName = dir->filePath(u"text.txt"_s);
    // Longer than the new text, so leftovers behind the new end would show if the file were not
    // cut.
    WriteBytes(fileName, "old content that is longer");
    EXPECT_EQ(SaveStrToFile(u"Grüße 5 €\r\nZeile"_s, fileName), fileName);
    // The literal is split because the "e" behind \xDF would otherwise be read as another hex
    // digit.
    EXPECT_EQ(ReadBytes(fileName), QByteArray("Gr\xFC\xDF" "e 5 \x80\r\nZeile"));
    EXPECT_EQ(LoadStrFromFile(fileName), u"Grüße 5 €\r\nZeile"_s);

    EXPECT_THROW(LoadStrFromFile(dir->filePath(u"missing.txt"_s)), EFOpenError);
    // A folder exists but cannot be read as a file, so it counts as a failed opening like the
    // missing file above.
    EXPECT_THROW(LoadStrFromFile(dir->path()), EFOpenError);
    EXPECT_THROW(SaveStrToFile(u"x"_s, dir->filePath(u"no/such/folder/x.txt"_s)), EFCreateError);
}

// Every saver of a text file, on a disk that takes only part of the new text
// (a file-size limit of the process stands in for a full disk): the save
// raises, the old file stays as it was, and no temporary file is left
// beside it. Without the limit the whole text takes its place, and the file
// keeps the rights it had (a file only its owner may read stays so).
TEST(ZdStrFile, ADiskThatTakesOnlyPartLeavesTheOldTextFile)
{
    // Gives the three ways of saving one signature, so that the same checks run over each of them.
    struct TSaver {
        const char *Name;
        std::function<void(const QString &text, const QString &fileName)> Save;
    };
    const TSaver savers[] = {
        {"SaveStrToFile", [](const QString &text, const QString &fileName) { SaveStrToFile(text, fileName); }},
        {"TStringList",
         [](const QString &text, const QString &fileName) {
             TStringList lines;
             lines.SetText(text);
             lines.SaveToFile(fileName);
         }},
        {"TzdIntegerList",
         [](const QString &text, const QString &fileName) {
             TzdIntegerList numbers;
             numbers.SetText(text);
             numbers.SaveToFile(fileName);
         }},
    };
    // The text below holds 3000 numbers of 6 digits with 2 characters between them, 23998 bytes in
    // all, so a write gets some of it onto the disk and then fails at 4096.
    constexpr rlim_t kLimit = 4 * 1024;
    QStringList numbers;
    for (int i = 100000; i < 103000; ++i)
        numbers << QString::number(i);
    const QString text = numbers.join(u"\r\n"_s);
    for (const TSaver &saver : savers) {
        SCOPED_TRACE(saver.Name);
        const auto dir = MakeTestDir();
        const QString fileName = dir->filePath(u"liste.txt"_s);
        WriteBytes(fileName, "die gute alte Liste");
        ASSERT_TRUE(QFile::setPermissions(fileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        // Read back rather than assumed, since the file system decides which rights it reports.
        const QFileDevice::Permissions ownerOnly = QFile::permissions(fileName);
        QString error;
        {
            // The limit applies to the whole process, so this block keeps it to the one save; the
            // checks and the second save run without it.
            TFileSizeLimit limit(kLimit);
            try {
                // If nothing is raised, error stays empty and the check of the message fails.
                saver.Save(text, fileName);
            } catch (const EWriteError &e) {
                error = e.Message();
            }
        }
        EXPECT_TRUE(error.contains(u"kann nicht geschrieben werden"_s) && error.contains(fileName))
            << error.toStdString();
        EXPECT_EQ(ReadBytes(fileName), QByteArray("die gute alte Liste"));
        // Hidden files are listed as well, because a temporary file may have a name that starts
        // with a dot.
        EXPECT_EQ(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"liste.txt"_s});

        saver.Save(text, fileName);
        EXPECT_TRUE(ReadBytes(fileName).startsWith("100000\r\n100001\r\n"));
        // The text is plain digits and line breaks, one byte each. A lower bound leaves room for a
        // line break that a saver puts behind the last line.
        EXPECT_GE(QFileInfo(fileName).size(), text.size());
        EXPECT_EQ(QFile::permissions(fileName), ownerOnly);
        EXPECT_EQ(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"liste.txt"_s});
    }
}

TEST(ZdStrFile, WriteToFileAppendsLinesAndCreatesTheFolder)
{
    const auto dir = MakeTestDir();
    // Neither Log nor sub exists yet; both have to be created by the first call.
    const QString fileName = dir->filePath(u"Log/sub/protokoll.log"_s);
    EXPECT_EQ(WriteToFile(u"erste Zeile"_s, fileName), fileName);
    EXPECT_EQ(WriteToFile(u"zweite €"_s, fileName), fileName);
    // Each call adds its own line break and writes Windows-1252 bytes, so the euro sign is the
    // single byte 0x80.
    EXPECT_EQ(ReadBytes(fileName), QByteArray("erste Zeile\r\nzweite \x80\r\n"));

    WriteBytes(dir->filePath(u"blocker"_s), "a file, not a folder");
    // A file stands where a folder is needed. Failure shows only in the empty result, not as an
    // exception, so a caller who cares must check it.
    EXPECT_EQ(WriteToFile(u"x"_s, dir->filePath(u"blocker/x.log"_s)), QString());
    EXPECT_EQ(WriteToFile(u"x"_s, dir->path()), QString());
    EXPECT_EQ(WriteToFile(u"x"_s, QString()), QString());
}

TEST(ZdStrFile, GetParamValueTakesTheRestBehindNameAndSeparator)
{
    const QStringList params{u"-platform"_s, u"/DB=C:\\x.fdb"_s, u"/db=second"_s, u"USR:ab"_s, u"/Q"_s};
    // The name matches in any letter case at the start of a parameter, one separator character is
    // skipped whatever it is, and the rest is the value: "/DB=C:\x.fdb" loses 4 characters. The
    // first match wins over the later "/db=second".
    EXPECT_EQ(GetParamValue(u"/db"_s, params), u"C:\\x.fdb"_s);
    EXPECT_EQ(GetParamValue(u"usr"_s, params), u"ab"_s);
    // A switch without a value and a name that is not there both give an empty text, so the result
    // cannot tell them apart.
    EXPECT_EQ(GetParamValue(u"/q"_s, params), QString());
    EXPECT_EQ(GetParamValue(u"PASS"_s, params), QString());
    EXPECT_EQ(GetParamValue(u"/never-given-to-a-test"_s), QString());
}

TEST(ZdStrFile, AddToHistoryPutsTheTextOnTop)
{
    TStringList list(QStringList{u"a"_s, u"b"_s, u"c"_s});
    AddToHistory(u"d"_s, list, false);
    EXPECT_EQ(list.ToQStringList(), (QStringList{u"d"_s, u"a"_s, u"b"_s, u"c"_s}));
    // With false an entry that is already in the list stays where it is, and nothing is added.
    AddToHistory(u"b"_s, list, false);
    EXPECT_EQ(list.ToQStringList(), (QStringList{u"d"_s, u"a"_s, u"b"_s, u"c"_s}));
    AddToHistory(u"B"_s, list, true); // the list's own case rule: not case-sensitive
    // With true the existing entry moves to the top and keeps its own spelling "b"; the typed "B"
    // is not taken over.
    EXPECT_EQ(list.ToQStringList(), (QStringList{u"b"_s, u"d"_s, u"a"_s, u"c"_s}));
    AddToHistory(u"b"_s, list, true);
    EXPECT_EQ(list.ToQStringList(), (QStringList{u"b"_s, u"d"_s, u"a"_s, u"c"_s}));
}
