/*
 * Tests TzdRegistry, which keeps registry keys and typed values in ini-like text files, one file
 * for each root key used here. Before each test the fixture points three root keys at files in a
 * fresh temporary folder, and afterwards it sets them back. The tests open a key first, since
 * value calls act on the open key, then write, read, list, move or delete through the object. Some
 * go around the object and handle the file's raw bytes, to pin down the format, the tolerance for
 * damaged lines and the pickup of foreign changes. The last test watches the folder through
 * inotify to check the order in which rights and data arrive.
 */
#include "base/codepage.h"
#include "base/stringlist.h"
#include "base/zdregistry.h"
#include "base/zdsysutils.h"
#include "common/testsupport.h"

#include <QFile>
#include <QSysInfo>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The mask cuts the file type off st_mode, so the result compares directly with octal rights such
// as 0600. A failed stat gives -1, which equals no possible mode, so a missing file fails the
// comparison.
int Mode(const QString &fileName)
{
    // The word struct is needed here because stat is also the name of the function called below.
    struct stat info {};
    return stat(QFile::encodeName(fileName).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// Watches a folder and names every file that held data while others could
// have read it: data written before its rights were set, or rights changed
// after it held data under its name.
class ExposedFiles {
public:
    // Without IN_NONBLOCK the last read in Names() would wait for further events instead of ending
    // the loop. Events before construction are not seen, so the object must exist before the
    // writes it is to judge.
    explicit ExposedFiles(const QString &folder) : FFd(inotify_init1(IN_NONBLOCK))
    {
        // The watch covers the folder's direct entries, not subfolders. Creation is not among the
        // events, since a new file without data exposes nothing. A rename into the folder counts
        // as data arriving under the new name.
        inotify_add_watch(FFd, QFile::encodeName(folder).constData(), IN_MODIFY | IN_ATTRIB | IN_MOVED_TO);
    }
    ~ExposedFiles() { close(FFd); }
    // A copy would close the same descriptor a second time.
    ExposedFiles(const ExposedFiles &) = delete;
    ExposedFiles &operator=(const ExposedFiles &) = delete;

    // The files so far, lock files left out (they hold a process id only).
    QStringList Names()
    {
        // The buffer is read in place as inotify_event structures, so it needs their alignment.
        alignas(inotify_event) char buffer[4096];
        // Reads until the queue is empty; read then returns -1 and ends the loop. The kernel hands
        // over whole events, so none is split between two reads.
        for (ssize_t size; (size = read(FFd, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < size;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                Take(event->mask, QFile::decodeName(event->name));
                // Events differ in length: a fixed header, then len bytes holding the name and its
                // zero padding. Stepping by the header size alone would land inside the name.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        return FExposed;
    }

private:
    // Judges one event against what earlier events said about the same name. Rights then data
    // (IN_ATTRIB, IN_MODIFY) passes; data then rights is listed at the IN_MODIFY. A file renamed
    // to its final name and changed in rights afterwards is listed too, as IN_MOVED_TO has marked
    // it as holding data. The rights themselves are not looked at here; Mode() checks their value.
    void Take(uint32_t mask, const QString &name)
    {
        if (name.contains(QLatin1String(".lock")))
            return;
        // A name seen for the first time starts as false in both tables. The references stay valid
        // because each points into a hash of its own.
        bool &rightsSet = FRightsSet[name];
        bool &holdsData = FHoldsData[name];
        const bool exposed = ((mask & IN_MODIFY) && !rightsSet) || ((mask & IN_ATTRIB) && holdsData);
        if (exposed && !FExposed.contains(name))
            FExposed << name;
        // The flags are updated after the check, so an event is measured against the past and not
        // against itself. They are never cleared.
        rightsSet = rightsSet || (mask & IN_ATTRIB);
        holdsData = holdsData || (mask & (IN_MODIFY | IN_MOVED_TO));
    }

    int FFd;
    QHash<QString, bool> FRightsSet;
    QHash<QString, bool> FHoldsData;
    // Grows over the whole life of the object, so a later Names() call repeats earlier finds.
    QStringList FExposed;
};

// Every root key in a folder of its own test.
class Registry : public ::testing::Test {
protected:
    // The paths derive from dir, so the folder comes first. The member reg already exists at this
    // point; no key is opened before the files are redirected.
    void SetUp() override
    {
        dir = MakeTestDir();
        SetRegistryFile(HKEY_CURRENT_USER, UserFile());
        SetRegistryFile(HKEY_LOCAL_MACHINE, dir->filePath("machine.ini"));
        SetRegistryFile(HKEY_CLASSES_ROOT, dir->filePath("classes.ini"));
    }
    void TearDown() override
    {
        // The redirection is set by a free function and outlives the fixture object. An empty name
        // brings back the default file; otherwise later code would still point into a deleted
        // folder.
        for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_CLASSES_ROOT})
            SetRegistryFile(root, QString());
    }
    QString UserFile() const { return dir->filePath("user.ini"); }

    // Declared before reg and so destroyed after it: the folder is still there while reg is torn
    // down.
    std::unique_ptr<QTemporaryDir> dir;
    TzdRegistry reg;
};

} // namespace

// While the default file is active the test asks for names and opens nothing in it. HKEY_USERS has
// no file, so even an OpenKey that may create keys returns false.
TEST_F(Registry, DefaultFilesLieInTheFirmsFoldersOfTheUser)
{
    SetRegistryFile(HKEY_CURRENT_USER, QString());
    EXPECT_TRUE(RegistryFile(HKEY_CURRENT_USER).endsWith("/Brelvik/registry.ini"));
    EXPECT_NE(RegistryFile(HKEY_LOCAL_MACHINE), RegistryFile(HKEY_CURRENT_USER));
    EXPECT_TRUE(RegistryFile(HKEY_USERS).isEmpty());
    reg.SetRootKey(HKEY_USERS);
    EXPECT_FALSE(reg.OpenKey("Software", true));
}

// An empty text is stored with its closing zero and has size 1, so it counts as present. A value
// of no bytes counts as missing and yields the default.
TEST_F(Registry, ReadStringTakesTheDefaultOnlyForMissingOrZeroByteValues)
{
    ASSERT_TRUE(reg.OpenKey("Software\\Test", true));
    reg.WriteString("Empty", "");
    reg.PutData("ZeroBytes", QByteArray(), rdString);
    reg.WriteInteger("Number", 7);
    reg.WriteString("Text", "Grüße 5 €");
    EXPECT_EQ(reg.ReadString("Missing", "def"), "def");
    EXPECT_EQ(reg.ReadString("ZeroBytes", "def"), "def");
    EXPECT_EQ(reg.GetDataSize("Empty"), 1);
    EXPECT_EQ(reg.ReadString("Empty", "def"), "");
    EXPECT_EQ(reg.ReadString("Text"), "Grüße 5 €");
    // The length is given because the literal contains zeros; without it the array would end after
    // "ab".
    reg.PutData("WithZero", QByteArray("ab\0cd\0", 6), rdString);
    EXPECT_EQ(reg.ReadString("WithZero"), "ab"); // the text ends at its first zero
    // The message is checked as well, so a try block stands in for EXPECT_THROW, and FAIL catches
    // the case that nothing is raised.
    try {
        reg.ReadString("Number");
        FAIL() << "an integer read as text must raise";
    } catch (const EzdRegistryError &e) {
        EXPECT_EQ(e.Message(), "Der Schlüssel \"Number\" der Registrierungsdatenbank kann nicht zum Lesen geöffnet werden.");
    }
}

// A default covers a missing value, not a wrong one: ReadInteger("Text", 0) raises although a
// default is given. "Four" has the size of an integer but is binary, so ReadInteger refuses it,
// and its four bytes are too few for a float.
TEST_F(Registry, TypedReadsRefuseValuesOfTheWrongKindOrSize)
{
    ASSERT_TRUE(reg.OpenKey("Software\\Test", true));
    reg.WriteInteger("Five", 5);
    const char four[4] = {1, 2, 3, 4};
    reg.WriteBinaryData("Four", four, 4);
    reg.WriteString("Text", "x");

    EXPECT_FALSE(reg.ReadBool("Missing"));
    EXPECT_TRUE(reg.ReadBool("Five"));
    EXPECT_EQ(reg.ReadInteger("Missing", 42), 42);
    EXPECT_THROW(reg.ReadFloat("Four"), EzdRegistryError);
    EXPECT_THROW(reg.ReadInteger("Text", 0), EzdRegistryError);
    EXPECT_THROW(reg.ReadInteger("Four"), EzdRegistryError);
    try {
        reg.ReadInteger("Missing");
        FAIL();
    } catch (const EzdRegistryError &e) {
        EXPECT_EQ(e.Message(), "Fehler beim Holen der Daten für 'Missing'");
    }
    char small[2];
    // Four bytes do not fit into two: the read raises instead of cutting the data. A missing value
    // is no error and gives length 0.
    EXPECT_THROW(reg.ReadBinaryData("Four", small, 2), EzdRegistryError);
    EXPECT_THROW(reg.ReadBinaryData("Text", small, 2), EzdRegistryError);
    EXPECT_EQ(reg.ReadBinaryData("Missing", small, 2), 0);
    EXPECT_THROW(reg.WriteBinaryData("Bad", four, -1), ERangeError);
}

TEST_F(Registry, TypedValuesSurviveTheFile)
{
    ASSERT_TRUE(reg.OpenKey("Software\\Brelvik\\Tessaro\\8.5", true));
    // Holds a zero, a line break and a percent sign, which must neither end the data nor break the
    // line in the file. In hex the five bytes read 0AFF00250A.
    const char bytes[5] = {0x0A, char(0xFF), 0, '%', '\n'};
    const QDateTime stamp(QDate(2007, 3, 22), QTime(14, 5, 9));
    reg.WriteString("Text", "a=b %20 [x]\r\nzweite Zeile");
    reg.WriteExpandString("Path", "%HOME%/x");
    reg.WriteInteger("Count", -5);
    reg.WriteFloat("Float", 0.1);
    reg.WriteCurrency("Money", TBcd::Parse("1234.56785"));
    reg.WriteDateTime("Stamp", stamp);
    reg.WriteDate("Day", QDate(1850, 1, 2));
    reg.WriteTime("Time", QTime(23, 59, 58));
    reg.WriteBinaryData("Bytes", bytes, 5);
    // The file writes the default value under the name @, so a value really named @ must be kept
    // apart from it. Both are written here and read back separately.
    reg.WriteString("@", "named like the default");
    reg.WriteString("", "default value");

    // A second file with the same bytes is read from scratch.
    const QString copy = dir->filePath("copy.ini");
    WriteAll(copy, ReadAll(UserFile()));
    SetRegistryFile(HKEY_CURRENT_USER, copy);
    TzdRegistry fresh;
    // Key and value names are found regardless of case, here and for "count" below.
    ASSERT_TRUE(fresh.OpenKeyReadOnly("Software\\BRELVIK\\tessaro\\8.5"));
    EXPECT_EQ(fresh.ReadString("Text"), "a=b %20 [x]\r\nzweite Zeile");
    EXPECT_EQ(fresh.ReadString("Path"), "%HOME%/x");
    EXPECT_EQ(fresh.GetDataType("Path"), rdExpandString);
    EXPECT_EQ(fresh.ReadInteger("count"), -5);
    EXPECT_EQ(fresh.ReadFloat("Float"), 0.1);
    // Currency keeps four decimals. 1234.56785 lies halfway and goes up to 1234.5679; rounding to
    // even would give 1234.5678.
    EXPECT_EQ(fresh.ReadCurrency("Money"), TBcd::Parse("1234.5679"));
    EXPECT_EQ(fresh.ReadDateTime("Stamp"), stamp);
    EXPECT_EQ(fresh.ReadDate("Day"), QDate(1850, 1, 2));
    EXPECT_EQ(fresh.ReadTime("Time"), QTime(23, 59, 58));
    char read[8] = {};
    ASSERT_EQ(fresh.ReadBinaryData("Bytes", read, 8), 5);
    EXPECT_EQ(QByteArray(read, 5), QByteArray(bytes, 5));
    EXPECT_EQ(fresh.ReadString("@"), "named like the default");
    EXPECT_EQ(fresh.ReadString(""), "default value");

    const QByteArray text = ReadAll(copy);
    // A percent sign in the text becomes %25, so a typed %20 is stored as %2520 and is not
    // mistaken for a blank. CR and LF become %0D%0A, while the equals sign and brackets stay as
    // they are.
    EXPECT_TRUE(text.contains("\r\n[Software\\Brelvik\\Tessaro\\8.5]\r\nText=sz:a=b %2520 [x]%0D%0Azweite Zeile\r\n"))
        << text.constData();
    EXPECT_TRUE(text.contains("\r\nCount=dword:-5\r\n"));
    EXPECT_TRUE(text.contains("\r\nBytes=binary:0AFF00250A\r\n"));
    EXPECT_TRUE(text.contains("\r\n@=sz:default value\r\n"));
    EXPECT_FALSE(text.contains("\nzweite")); // line breaks inside values are escaped
}

TEST_F(Registry, HandWrittenAndBrokenFilesReadWhatFits)
{
    WriteAll(UserFile(), "Orphan=sz:before any key\r\n"
                         "[Software\\Hand]\r\n"
                         "  Plain = written by hand  \r\n"
                         "no equals sign here\r\n"
                         "Count=dword:0x1F\r\n"
                         "BadCount=dword:12abc\r\n"
                         "BadHex=binary:0G\r\n"
                         "Twice=sz:first\r\n"
                         "Twice=sz:second\r\n"
                         "Odd=hex(9):0102\r\n"
                         "Percent=sz:50%\r\n"
                         "[Software\\Broken\r\n"
                         "Lost=sz:under a broken header\r\n"
                         "\x01\x02\xff\xfe garbage\r\n"
                         "[software\\hand]\r\n"
                         "Later=sz:merged\r\n");
    ASSERT_TRUE(reg.OpenKey("Software\\Hand", false));
    // A value without a kind is read as text. Blanks around the name and after the equals sign go,
    // those at the end stay.
    EXPECT_EQ(reg.ReadString("Plain"), "written by hand  ");
    EXPECT_EQ(reg.ReadInteger("Count"), 31);
    // A number with trailing letters drops the whole value; it is not read as 12.
    EXPECT_FALSE(reg.ValueExists("BadCount"));
    EXPECT_FALSE(reg.ValueExists("BadHex"));
    EXPECT_EQ(reg.ReadString("Twice"), "second");
    EXPECT_EQ(reg.GetDataType("Odd"), rdUnknown);
    EXPECT_EQ(reg.ReadString("Percent"), "50%");
    EXPECT_EQ(reg.ReadString("Later"), "merged");
    EXPECT_FALSE(reg.KeyExists("\\Software\\Broken"));
    TStringList names;
    reg.GetValueNames(names);
    // A repeated name keeps its first place but takes the last value. The second header differs in
    // case and adds to the same key. Orphan is absent, and so is Lost: lines under a broken header
    // do not fall to the key before it.
    EXPECT_EQ(names.ToQStringList(), QStringList({"Plain", "Count", "Twice", "Odd", "Percent", "Later"}));

    WriteAll(UserFile(), "");
    TzdRegistry empty;
    EXPECT_FALSE(empty.OpenKey("Software\\Hand", false));
}

TEST_F(Registry, KeyPathsAreRelativeToTheOpenKeyUnlessAbsolute)
{
    ASSERT_TRUE(reg.OpenKey("Software\\A", true));
    EXPECT_EQ(reg.CurrentPath(), "Software\\A");
    ASSERT_TRUE(reg.OpenKey("B", true));
    EXPECT_EQ(reg.CurrentPath(), "Software\\A\\B");
    ASSERT_TRUE(reg.OpenKey("\\Software\\C", true));
    EXPECT_EQ(reg.CurrentPath(), "Software\\C");
    EXPECT_TRUE(reg.KeyExists("\\Software\\A\\B"));
    EXPECT_FALSE(reg.OpenKey("Missing", false));
    EXPECT_EQ(reg.CurrentPath(), "Software\\C"); // a failed open keeps the key
    // An empty part between two backslashes makes the path invalid, even when keys may be created.
    EXPECT_FALSE(reg.OpenKey("\\Software\\\\Empty", true));
    reg.CloseKey();
    EXPECT_EQ(reg.CurrentKey(), 0u);
    EXPECT_TRUE(reg.KeyExists("software\\a")); // from the root again
    EXPECT_THROW(reg.WriteString("x", "y"), EzdRegistryError); // no key open
}

TEST_F(Registry, ReadOnlyKeysRefuseToWrite)
{
    ASSERT_TRUE(reg.OpenKey("Software\\A", true));
    reg.WriteString("Name", "1");
    // The path is absolute because Software\A is open; a relative one would be looked up below it.
    // Opening read-only lowers the access of the same object, after which writing raises while
    // deleting returns false.
    ASSERT_TRUE(reg.OpenKeyReadOnly("\\Software\\A"));
    EXPECT_EQ(reg.Access(), KEY_READ);
    EXPECT_EQ(reg.ReadString("Name"), "1");
    EXPECT_THROW(reg.WriteString("Name", "2"), EzdRegistryError);
    EXPECT_FALSE(reg.DeleteValue("Name"));
    EXPECT_FALSE(reg.OpenKeyReadOnly("\\Software\\Missing"));
}

TEST_F(Registry, KeysAndValuesAreListedAndDeleted)
{
    ASSERT_TRUE(reg.CreateKey("Software\\P\\b"));
    // Missing parents are created along the way. Only the direct children A and b count as subkeys
    // of P below.
    ASSERT_TRUE(reg.CreateKey("Software\\P\\A\\deep\\deeper"));
    ASSERT_TRUE(reg.OpenKey("Software\\P", false));
    reg.WriteString("v1", "x");
    TStringList keys;
    reg.GetKeyNames(keys);
    EXPECT_EQ(keys.ToQStringList(), QStringList({"A", "b"}));
    TRegKeyInfo info;
    ASSERT_TRUE(reg.GetKeyInfo(info));
    EXPECT_EQ(info.NumSubKeys, 2);
    EXPECT_EQ(info.NumValues, 1);
    // The one value "x" takes two bytes with its closing zero.
    EXPECT_EQ(info.MaxDataLen, 2);
    EXPECT_TRUE(reg.HasSubKeys());

    reg.RenameValue("v1", "v2");
    EXPECT_FALSE(reg.ValueExists("v1"));
    EXPECT_EQ(reg.ReadString("v2"), "x");
    EXPECT_TRUE(reg.DeleteValue("V2"));
    EXPECT_FALSE(reg.DeleteValue("v2"));

    // Removes the key with everything below it, as the check for deep shows.
    EXPECT_TRUE(reg.DeleteKey("A"));
    EXPECT_FALSE(reg.KeyExists("\\Software\\P\\A\\deep"));
    EXPECT_TRUE(reg.KeyExists("\\Software\\P\\b"));
    EXPECT_FALSE(reg.DeleteKey("A"));
}

TEST_F(Registry, MoveKeyCopiesTreesAndNeverOverwritesOrSwallowsItself)
{
    ASSERT_TRUE(reg.OpenKey("\\Old\\Sub", true));
    reg.WriteInteger("n", 1);
    ASSERT_TRUE(reg.OpenKey("\\Old", false));
    reg.WriteString("", "root default");
    ASSERT_TRUE(reg.OpenKey("\\Taken", true));
    reg.WriteInteger("keep", 2);
    // With no key open, the relative paths given to MoveKey and KeyExists start at the root.
    reg.CloseKey();

    reg.MoveKey("Old", "Taken", true); // the target exists: nothing happens
    EXPECT_TRUE(reg.KeyExists("Old\\Sub"));
    EXPECT_FALSE(reg.KeyExists("Taken\\Sub"));
    reg.MoveKey("Old", "Old\\Inner", true); // into itself: nothing happens
    EXPECT_TRUE(reg.KeyExists("Old\\Sub"));
    EXPECT_FALSE(reg.KeyExists("Old\\Inner"));

    // With true as the last argument the source is gone after the copy. Subkeys, values and the
    // default value have all moved along.
    reg.MoveKey("Old", "New", true);
    EXPECT_FALSE(reg.KeyExists("Old"));
    ASSERT_TRUE(reg.OpenKey("New\\Sub", false));
    EXPECT_EQ(reg.ReadInteger("n"), 1);
    ASSERT_TRUE(reg.OpenKey("\\New", false));
    EXPECT_EQ(reg.ReadString(""), "root default");
}

TEST_F(Registry, WritesOfOneObjectAreSeenByOthersAndOtherProgramsChangesToo)
{
    TzdRegistry other;
    ASSERT_TRUE(reg.OpenKey("Software\\Shared", true));
    ASSERT_TRUE(other.OpenKey("Software\\Shared", false));
    reg.WriteString("Name", "eins");
    EXPECT_EQ(other.ReadString("Name"), "eins");

    // Another program rewrites the file.
    WriteAll(UserFile(), "[Software\\Shared]\r\nName=sz:von au\xDF" "en ge\xE4ndert\r\n");
    // The key is not opened again, so the read itself must notice the changed file. The bytes DF
    // and E4 are ß and ä in the Windows code page and are not valid UTF-8 here, so such files must
    // still be decoded.
    EXPECT_EQ(other.ReadString("Name"), "von außen geändert");
}

TEST_F(Registry, AFailedWriteRaisesAndChangesNothing)
{
    // The registry file cannot be created where a plain file blocks its folder.
    WriteAll(dir->filePath("blocker"), "x");
    // The path leads through a plain file, so no folder can be made there, whatever rights the
    // test runs with. OpenKey reports this with false, CreateKey by raising.
    SetRegistryFile(HKEY_CURRENT_USER, dir->filePath("blocker/user.ini"));
    EXPECT_FALSE(reg.OpenKey("Software\\X", true));
    EXPECT_THROW(reg.CreateKey("Software\\X"), EzdRegistryError);
    try {
        reg.CreateKey("Software\\X");
    } catch (const EzdRegistryError &e) {
        EXPECT_EQ(e.Message(), "Erzeugung von Schlüssel Software\\X misslungen");
    }
}

TEST_F(Registry, RegReadStringAndComputerName)
{
    EXPECT_EQ(RegReadString(HKEY_LOCAL_MACHINE, "Software\\Missing", "x", "def"), "def");
    // The machine file is fresh and holds no name yet, which gives an empty text. With false the
    // name comes from the registry; with true it is the system's host name, even after BUERO-PC is
    // stored.
    EXPECT_EQ(GetComputerName(false), "");
    TzdRegistry machine;
    machine.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(machine.OpenKey("SYSTEM\\CurrentControlSet\\Control\\ComputerName\\ComputerName", true));
    machine.WriteString("ComputerName", "BUERO-PC");
    EXPECT_EQ(GetComputerName(false), "BUERO-PC");
    EXPECT_EQ(GetComputerName(true), QSysInfo::machineHostName());
    EXPECT_TRUE(reg.RegistryConnect(""));
    EXPECT_TRUE(reg.RegistryConnect("\\\\" + QSysInfo::machineHostName()));
    EXPECT_FALSE(reg.RegistryConnect("\\\\anderer-rechner"));
}

TEST_F(Registry, SaveKeyAndRestoreKeyCarryATree)
{
    ASSERT_TRUE(reg.OpenKey("\\Src\\Child", true));
    reg.WriteInteger("n", 3);
    const QString saved = dir->filePath("saved.ini");
    ASSERT_TRUE(reg.SaveKey("\\Src", saved));
    ASSERT_TRUE(reg.CreateKey("\\Dst\\Stale"));
    // Restoring replaces what the target held, so Stale disappears. The saved tree leaves out the
    // name of its top key: Child lands directly below Dst, not below Dst\Src.
    ASSERT_TRUE(reg.RestoreKey("\\Dst", saved));
    EXPECT_FALSE(reg.KeyExists("\\Dst\\Stale"));
    ASSERT_TRUE(reg.OpenKey("\\Dst\\Child", false));
    EXPECT_EQ(reg.ReadInteger("n"), 3);
}

// Scrambled passwords live in registry files: a new file, an older one that
// others could read and a saved key tree are the owner's alone, and no byte
// of them is ever readable by others on the way.
TEST_F(Registry, FilesAreTheOwnersAloneBeforeTheyHoldData)
{
    {
        // The inner block ends this watch before the preparations below, whose plain write and
        // chmod would themselves be listed as exposure.
        ExposedFiles exposed(dir->path());
        ASSERT_TRUE(reg.OpenKey("Software\\Test", true));
        reg.WriteString("Passwort", "verschluesselt");
        EXPECT_EQ(exposed.Names(), QStringList());
        EXPECT_EQ(Mode(UserFile()), 0600);
    }
    const QString saved = dir->filePath("saved.ini");
    WriteAll(saved, "alt");
    for (const QString &file : {UserFile(), saved})
        ASSERT_EQ(chmod(QFile::encodeName(file).constData(), 0644), 0);
    // Starts once both files hold data with rights 0644. Writing into them in place and tightening
    // the rights afterwards would now be listed.
    ExposedFiles exposed(dir->path());
    reg.WriteString("Passwort", "anders");
    ASSERT_TRUE(reg.SaveKey("\\Software", saved));
    EXPECT_EQ(exposed.Names(), QStringList());
    EXPECT_EQ(Mode(UserFile()), 0600);
    EXPECT_EQ(Mode(saved), 0600);
}
