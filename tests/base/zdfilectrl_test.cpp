/*
 * Checks the helpers for paths, file names, folders, copying and desktop links, mostly against
 * real files in a test folder. Relative paths are resolved from the program folder and not from
 * the working folder, which must stay unchanged. Failures are reported through results such as
 * false, -1, an empty text or a code; FileCopy raises an exception only when asked to.
 */
#include "base/zdexception.h"
#include "base/zdfilectrl.h"
#include "common/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

TEST(ZdFileCtrl, SeparatorsAndProgramFolders)
{
    // An empty path stays empty, because a lone separator would turn it into the root folder.
    EXPECT_EQ(AddLastChar("", u'/'), "");
    EXPECT_EQ(AddLastChar("a/", u'/'), "a/");
    EXPECT_EQ(AddDirSeparator("  /tmp/x "), "/tmp/x/");
    // A closing backslash already counts as a separator, so no slash is added behind it.
    EXPECT_EQ(AddDirSeparator("C:\\x\\"), "C:\\x\\");
    EXPECT_EQ(ApplicationPath(), QCoreApplication::applicationDirPath() + "/");
    EXPECT_TRUE(ApplicationLogPath().endsWith("/Log/"));
}

TEST(ZdFileCtrl, FullPathsNeverChangeTheWorkingFolder)
{
    const QString before = QDir::currentPath();
    // The variable stays set for the rest of the process, hence a name that nothing else is likely
    // to use.
    qputenv("TESSARO_TEST_SUB", "sub");
    EXPECT_EQ(GetFullPath("%TESSARO_TEST_SUB%/x.ini"), ApplicationPath() + "sub/x.ini");
    // cleanPath removes the closing slash, but GetFullPath keeps it, so the expected text gets it
    // back.
    EXPECT_EQ(GetFullPath("../a/./b/"), QDir::cleanPath(ApplicationPath() + "../a/b") + "/");
    EXPECT_EQ(GetFullPath("/abs/y"), "/abs/y");
    EXPECT_EQ(GetFullPath(""), "");
    EXPECT_EQ(QDir::currentPath(), before);
    // Known names are replaced, unknown ones stay as written, a percent sign without a partner is
    // kept and outer blanks are trimmed.
    EXPECT_EQ(ReplaceEnvironmentVars(" %TESSARO_TEST_SUB%-%NOT_SET_ANYWHERE%-%TESSARO_TEST_SUB%% "),
              "sub-%NOT_SET_ANYWHERE%-sub%");
    EXPECT_EQ(ReplaceEnvironmentVars("100%"), "100%");
    EXPECT_TRUE(DirExistsEx(".")); // the program folder
}

TEST(ZdFileCtrl, NamesAreValidatedAndRepaired)
{
    struct Case { QString input; QString fileName; QString pathName; };
    const QString longName = QString(300, u'x') + ".pdf";
    // In file names a run of forbidden characters becomes one blank, so "C:\\x" turns into "C x".
    // Path names keep their separators and the colon of a drive, while a later colon is dropped
    // without a blank. Leading dots, outer blanks and tabs go in both.
    const Case cases[] = {
        {"a:b*c", "a b c", "a:b c"},
        {"C:\\x:y\\z", "C x y z", "C:\\xy\\z"},
        {"/home/x:y/z", "home x y z", "/home/xy/z"},
        {"  ..versteckt  ", "versteckt", "versteckt"},
        {"Müller\tÄrger €.txt", "MüllerÄrger €.txt", "MüllerÄrger €.txt"},
        {"café?", "caf", "caf"},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(GetValidFilename(c.input), c.fileName) << c.input.toStdString();
        EXPECT_EQ(GetValidPathname(c.input), c.pathName) << c.input.toStdString();
    }
    const QString repaired = GetValidFilename(longName);
    // An overlong name is cut to 20 characters before the extension, and the extension itself
    // survives.
    EXPECT_EQ(repaired, QString(20, u'x') + ".pdf");
    EXPECT_FALSE(IsValidFilename("a\tb.txt"));
    EXPECT_TRUE(IsValidFilename("Müller.txt"));
    EXPECT_FALSE(IsValidFilename("a/b"));
    // With this argument slashes are allowed, while a question mark is still refused.
    EXPECT_TRUE(IsValidName("/home/a/b", kFirstForbiddenInPathName));
    EXPECT_FALSE(IsValidName("/home/a?b", kFirstForbiddenInPathName));
}

TEST(ZdFileCtrl, FolderChainsAreCreated)
{
    auto dir = MakeTestDir();
    EXPECT_FALSE(ForceDir(""));
    EXPECT_TRUE(ForceDir("/"));
    const QString deep = dir->filePath("a/b/c/");
    EXPECT_TRUE(ForceDir(deep));
    EXPECT_TRUE(DirExists(deep));
    WriteAll(dir->filePath("file"), "x");
    // A plain file stands in the way, so no folder can be created below it.
    EXPECT_FALSE(ForceDir(dir->filePath("file/sub")));

    // The name is repaired first, so callers must go on with the returned path and not with the
    // one they passed.
    EXPECT_EQ(ForceDirStr(dir->filePath("n?e<w")), dir->filePath("n e w"));
    EXPECT_TRUE(DirExists(dir->filePath("n e w")));
    EXPECT_EQ(ForcePath(dir->filePath("a/b")), dir->filePath("a/b") + "/");
    // The last part is taken as a file name, and only the folders before it are created.
    ForceFileDir(dir->filePath("f1/f2/name.txt"));
    EXPECT_TRUE(DirExists(dir->filePath("f1/f2")));
}

TEST(ZdFileCtrl, DateFolderNames)
{
    EXPECT_EQ(GetDateDir(QDate(2007, 3, 22)), "2007-03-22");
    // Seconds are dropped, and a dot replaces the colon, which GetValidFilename would not let
    // stand.
    EXPECT_EQ(GetTimeDir(QTime(14, 5, 9)), "14.05");
    EXPECT_EQ(GetDateTimeDir(QDateTime(QDate(2007, 3, 22), QTime(14, 5))), "2007-03-22 14.05");
}

TEST(ZdFileCtrl, ShellFoldersMapToTheDesktopsFolders)
{
    EXPECT_EQ(CSIDL(7), 5);
    EXPECT_EQ(CSIDL(4), 0x8000);
    EXPECT_EQ(CSIDL(5), 0);
    EXPECT_EQ(GetShellFolder(7), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_EQ(GetShellFolder(24), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_EQ(GetShellFolder(4), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    EXPECT_TRUE(GetShellFolder(16).endsWith("/autostart"));
    // Kinds without a counterpart on the desktop give an empty text, so callers have to check the
    // result before building a path on it.
    for (int kind : {0, 5, 6, 9, 33, 34, -1})
        EXPECT_EQ(GetShellFolder(kind), "") << kind;
}

TEST(ZdFileCtrl, FileCopyCodesAndTexts)
{
    auto dir = MakeTestDir();
    const QString source = dir->filePath("quelle.bin");
    // The size is chosen so that the data ends exactly with a full block. The different last byte
    // would reveal a lost or shortened end.
    QByteArray exact(8192, 'a');
    exact[8191] = 'z';
    WriteAll(source, exact);

    EXPECT_EQ(FileCopy(source, dir->filePath("ziel.bin")), 0);
    EXPECT_EQ(ReadAll(dir->filePath("ziel.bin")), exact); // a full last block is copied
    ASSERT_TRUE(QDir().mkpath(dir->filePath("ordner")));
    // If the target is an existing folder, the copy goes into it under the name of the source.
    EXPECT_EQ(FileCopy(source, dir->filePath("ordner")), 0);
    EXPECT_EQ(ReadAll(dir->filePath("ordner/quelle.bin")), exact);
    EXPECT_EQ(FileCopy(source, dir->filePath("neu/tief/z.bin")), 0);
    // Copying a file onto itself must succeed without emptying it, as opening the target for
    // writing would do.
    EXPECT_EQ(FileCopy(source, source), 0);
    EXPECT_EQ(ReadAll(source), exact);

    const QString missing = dir->filePath("fehlt.bin");
    EXPECT_EQ(FileCopy(missing, dir->filePath("x")), 1);
    try {
        // The third argument turns the code into an exception with a readable message that names
        // the file.
        FileCopy(missing, dir->filePath("x"), true);
        FAIL();
    } catch (const EzdFileCopyException &e) {
        EXPECT_EQ(e.Message(), "Die Datei \"" + missing + "\" konnte nicht gefunden werden.");
    }
    WriteAll(dir->filePath("block"), "x"); // a file where the target's folder should be
    // Code 3 reports that the folder of the target could not be made, unlike code 1 for a missing
    // source.
    EXPECT_EQ(FileCopy(source, dir->filePath("block/z.bin")), 3);
    EXPECT_THROW(FileCopy(source, dir->filePath("block/z.bin"), true), EzdFileCopyException);
}

TEST(ZdFileCtrl, AttributesAgeSizeAndDeletion)
{
    auto dir = MakeTestDir();
    const QString file = dir->filePath(".versteckt");
    WriteAll(file, "12345");
    EXPECT_EQ(FileSize(file), 5);
    EXPECT_EQ(FileSize(dir->filePath("none")), -1);
    EXPECT_TRUE(FileHasAttr(file, faHidden));
    // All requested attributes must be present, so hidden alone is not enough here.
    EXPECT_FALSE(FileHasAttr(file, faHidden | faDirectory));
    EXPECT_TRUE(FileHasAttr(dir->path(), faDirectory));
    // Even without any requested attribute, a missing file gives false.
    EXPECT_FALSE(FileHasAttr(dir->filePath("none"), 0));
    EXPECT_TRUE(FileAge(file).isValid());
    EXPECT_FALSE(FileAge(dir->filePath("none")).isValid());

    QFile::setPermissions(file, QFileDevice::ReadOwner);
    EXPECT_TRUE(FileHasAttr(file, faReadOnly));
    // Write permission on the file itself is not required, so a read-only file can be deleted. The
    // second call finds nothing and returns false.
    EXPECT_TRUE(DeleteFile(file));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(DeleteFile(file));
}

TEST(ZdFileCtrl, LinksAreDesktopEntries)
{
    auto dir = MakeTestDir();
    const QString program = dir->filePath("Tessaro Start");
    WriteAll(program, "#!/bin/sh\n");
    // The execute permission decides the kind of entry: this file becomes Type=Application, the
    // document below Type=Link with a URL.
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The extension .lnk is replaced by .desktop. Arguments are split with their quotes respected
    // and then quoted one by one, and the percent sign is doubled because a single one starts a
    // field code in an Exec line.
    ASSERT_TRUE(CreateFileLink(program, dir->filePath("Tessaro.lnk"), "Tessaro 8.5", "-m \"Mandant 1\" 100%"));
    const QString link = dir->filePath("Tessaro.desktop");
    const QString text = QString::fromUtf8(ReadAll(link));
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("\nType=Application\n"));
    EXPECT_TRUE(text.contains("\nName=Tessaro 8.5\n"));
    EXPECT_TRUE(text.contains("\nExec=\"" + program + "\" \"-m\" \"Mandant 1\" \"100%%\"\n")) << text.toStdString();
    EXPECT_TRUE(QFileInfo(link).isExecutable());

    const QString document = dir->filePath("Handbuch.pdf");
    WriteAll(document, "%PDF");
    // With no title given, the entry is named "Handbuch", and a target without an extension just
    // gets .desktop added.
    ASSERT_TRUE(CreateFileLink(document, dir->filePath("Handbuch"), "", ""));
    const QString docText = QString::fromUtf8(ReadAll(dir->filePath("Handbuch.desktop")));
    EXPECT_TRUE(docText.contains("\nType=Link\nURL=file://" + document + "\n")) << docText.toStdString();
    EXPECT_TRUE(docText.contains("\nName=Handbuch\n"));

    // The folder of the link is not created on demand, so the call fails.
    EXPECT_FALSE(CreateFileLink(document, dir->filePath("fehlt/x.lnk"), "", ""));
}
