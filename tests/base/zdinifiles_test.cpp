/*
 * Checks reading and writing of ini files by comparing exact bytes on disk with the values a
 * TzdIniFile object gives back. Tests either write raw content and read it through an object, or
 * write through an object and compare the whole file. Text is stored as Windows-1252 with CR LF
 * line ends, and section and key names match in any letter case. An object may keep what it has
 * read but must notice when the file changes, so several objects can work on one file. Whether a
 * failure raises, shows a message or passes silently depends on the object's ErrorMode.
 */
#include "base/exceptions.h"
#include "base/zdinifiles.h"
#include "base/zdmsgboxscript.h"
#include "common/testsupport.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Taking the array by reference lets the compiler supply its size, and N - 1 drops the terminator.
// Zero bytes inside the text would survive, unlike with a plain C string.
template <size_t N>
QByteArray Bytes(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

class IniFile : public ::testing::Test {
protected:
    // Runs before each test, so every test starts with a folder of its own and without a test.ini.
    void SetUp() override { dir = MakeTestDir(); }
    QString FileName() const { return dir->filePath("test.ini"); }
    // The file with this content, read through a fresh object.
    std::unique_ptr<TzdIniFile> Ini(const QByteArray &content)
    {
        WriteAll(FileName(), content);
        return std::make_unique<TzdIniFile>(FileName());
    }
    std::unique_ptr<QTemporaryDir> dir;
};

} // namespace

TEST_F(IniFile, MalformedFilesAnswerTheDefault)
{
    struct Case { const char *what; QByteArray content; QString expected; };
    const QByteArray longValue(100000, 'x');
    // Each case asks for key k in section S. A damaged header ends the section before it, names
    // are compared without surrounding blanks, and one pair of quotes around a value is removed.
    // An empty value is an answer of its own, while a line without = is none.
    const Case cases[] = {
        {"empty file", "", "def"},
        {"line without =", "[S]\r\nk\r\n", "def"},
        {"header without ]", "[S\r\nk=1\r\n", "def"},
        {"keys under a broken header belong nowhere", "[S]\r\n[T\r\nk=1\r\n", "def"},
        {"duplicate sections: the first counts", "[S]\r\nk=1\r\n[s]\r\nk=2\r\n", "1"},
        {"duplicate keys: the first counts", "[S]\r\nk=1\r\nK=2\r\n", "1"},
        {"key before any section", "k=1\r\n[S]\r\n", "def"},
        {"comment", "[S]\r\n;k=1\r\n", "def"},
        {"empty key", "[S]\r\n=1\r\n", "def"},
        {"binary garbage around", QByteArray("\x00\x01\xff\xfe\x1b[\r\n==\r\n[S]\x00\r\nk=v\r\n\x00\x80", 27), "v"},
        {"garbage inside the value", QByteArray("[S]\r\nk=a\x00\x80\xff\r\n", 13), QString("a") + QChar(0) + "€ÿ"},
        {"blanks and quotes", "[ S ]\r\n  K  =  \"quoted\"  \r\n", "quoted"},
        {"CR line ends, no final line end", "[S]\rk=v", "v"},
        {"LF line ends", "[S]\nk=v\n", "v"},
        {"empty value is a value", "[S]\r\nk=\r\n", ""},
        {"second = belongs to the value", "[S]\r\nk=a=b\r\n", "a=b"},
        {"very long line", "[S]\r\nk=" + longValue + "\r\n", QString::fromLatin1(longValue)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Ini(c.content)->ReadString("S", "k", "def"), c.expected) << c.what;
    // A missing file counts as an empty one and raises nothing, unlike a file that exists but
    // cannot be read.
    QFile::remove(FileName());
    EXPECT_EQ(TzdIniFile(FileName()).ReadString("S", "k", "def"), "def") << "missing file";
}

TEST_F(IniFile, ValuesThatDoNotConvertGiveTheDefault)
{
    auto ini = Ini("[N]\r\nhex=0x1F\r\nbare=0x\r\nmixed=12abc\r\ndollar=$FF\r\nblank= 42 \r\nhuge=99999999999\r\n"
                   "two=2\r\nzero=0\r\nyes=yes\r\n"
                   "r1=1;2\r\nr2=x;2;3;4\r\nr3=1;2;3;4;5\r\n"
                   "b1=0AFF\r\nb2=0AF\r\nb3=ZZ\r\nb4=\r\n"
                   "d1=22.03.2007\r\nd2=32.13.2007\r\nd3=2007-03-22\r\nf1=0,1\r\nf2=1.5\r\nf3=1E20\r\nf4=abc\r\n"
                   "t1=14:05:09\r\nt2=25:00\r\ndt=22.03.2007 14:05:09\r\ndt2=22.03.2007 x\r\n");
    // The whole text must convert: 12abc is not read as 12, and a bare 0x has no digits.
    // 99999999999 does not fit into 32 bits, so ReadInteger gives the default where ReadInt64
    // gives the number.
    EXPECT_EQ(ini->ReadInteger("N", "hex", -1), 31);
    EXPECT_EQ(ini->ReadInteger("N", "bare", -1), -1);
    EXPECT_EQ(ini->ReadInteger("N", "mixed", -1), -1);
    EXPECT_EQ(ini->ReadInteger("N", "dollar", -1), 255);
    EXPECT_EQ(ini->ReadInteger("N", "blank", -1), 42);
    EXPECT_EQ(ini->ReadInteger("N", "huge", -1), -1);
    EXPECT_EQ(ini->ReadInt64("N", "huge", -1), 99999999999LL);
    EXPECT_EQ(ini->ReadInteger("N", "missing", 7), 7);

    // A flag is read as a number, and anything but 0 is true. The word yes is no number, so it
    // gives the default, which is false when the caller names none.
    EXPECT_TRUE(ini->ReadBool("N", "two"));
    EXPECT_FALSE(ini->ReadBool("N", "zero", true));
    EXPECT_TRUE(ini->ReadBool("N", "yes", true));
    EXPECT_FALSE(ini->ReadBool("N", "yes"));
    EXPECT_FALSE(ini->ReadBool("N", "missing"));

    // Each edge falls back by itself: 1;2 keeps 30 and 40 from the default, and x;2;3;4 keeps only
    // the 10. A fifth number is ignored.
    const TRect d{10, 20, 30, 40};
    EXPECT_EQ(ini->ReadRect("N", "r1", d), (TRect{1, 2, 30, 40}));
    EXPECT_EQ(ini->ReadRect("N", "r2", d), (TRect{10, 2, 3, 4}));
    EXPECT_EQ(ini->ReadRect("N", "r3", d), (TRect{1, 2, 3, 4}));
    EXPECT_EQ(ini->ReadRect("N", "missing", d), d);

    // Two hex digits make one character. An odd count such as 0AF or a digit such as Z rejects the
    // whole value, but an empty value is a valid empty string.
    EXPECT_EQ(ini->ReadBinString("N", "b1", "def"), QString(QChar(0x0A)) + QChar(0xFF));
    EXPECT_EQ(ini->ReadBinString("N", "b2", "def"), "def");
    EXPECT_EQ(ini->ReadBinString("N", "b3", "def"), "def");
    EXPECT_EQ(ini->ReadBinString("N", "b4", "def"), "");
    EXPECT_EQ(ini->ReadBinString("N", "missing", "def"), "def");

    const QDate day(2000, 1, 1);
    // Dates are read as day.month.year only, so the ISO form gives the default just like the
    // impossible 32.13.
    EXPECT_EQ(ini->ReadDate("N", "d1", day), QDate(2007, 3, 22));
    EXPECT_EQ(ini->ReadDate("N", "d2", day), day);
    EXPECT_EQ(ini->ReadDate("N", "d3", day), day);
    // The decimal separator is a comma; 1.5 does not convert and is not taken as 15 either.
    EXPECT_EQ(ini->ReadFloat("N", "f1", -1), 0.1);
    EXPECT_EQ(ini->ReadFloat("N", "f2", -1), -1);
    EXPECT_EQ(ini->ReadFloat("N", "f3", -1), 1e20);
    EXPECT_EQ(ini->ReadFloat("N", "f4", -1), -1);
    EXPECT_EQ(ini->ReadTime("N", "t1", QTime()), QTime(14, 5, 9));
    EXPECT_EQ(ini->ReadTime("N", "t2", QTime(1, 2)), QTime(1, 2));
    EXPECT_EQ(ini->ReadDateTime("N", "dt", QDateTime()), QDateTime(QDate(2007, 3, 22), QTime(14, 5, 9)));
    // A bad time spoils the whole stamp; the valid date in front of it is not returned alone.
    EXPECT_FALSE(ini->ReadDateTime("N", "dt2", QDateTime()).isValid());

    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    // A value that does not convert returns 0 and must leave the stream untouched.
    EXPECT_EQ(ini->ReadBinaryStream("N", "b2", stream), 0);
    EXPECT_EQ(stream.size(), 0);
}

TEST_F(IniFile, TypedValuesAreWrittenInTheirTextForms)
{
    TzdIniFile ini(FileName());
    // The first character is a line feed, which WriteString would refuse. As hex digits it fits on
    // one line.
    ini.WriteBinString("W", "bin", QString(QChar(0x0A)) + QChar(0xFF));
    ini.WriteBool("W", "yes", true);
    ini.WriteBool("W", "no", false);
    ini.WriteInteger("W", "int", -5);
    ini.WriteInt64("W", "big", 1LL << 40);
    ini.WriteRect("W", "rect", TRect{1, 2, 3, 4});
    ini.WriteFloat("W", "float", 1234.5);
    ini.WriteFloat("W", "tiny", 1e-5);
    ini.WriteDate("W", "date", QDate(2007, 3, 22));
    ini.WriteTime("W", "time", QTime(14, 5, 9));
    ini.WriteDateTime("W", "stamp", QDateTime(QDate(2007, 3, 22), QTime(14, 5, 9)));
    ini.WriteString("W", "text", "Größe 5 €");
    // Keys appear in the order they were written. The literal is split after \xDF because the e
    // that follows would be read as part of the escape; \x80 is the euro sign in Windows-1252.
    EXPECT_EQ(ReadAll(FileName()), "[W]\r\nbin=0AFF\r\nyes=1\r\nno=0\r\nint=-5\r\nbig=1099511627776\r\nrect=1;2;3;4\r\n"
                                   "float=1234,5\r\ntiny=1E-5\r\ndate=22.03.2007\r\ntime=14:05:09\r\n"
                                   "stamp=22.03.2007 14:05:09\r\ntext=Gr\xF6\xDF" "e 5 \x80\r\n");
    EXPECT_EQ(ini.ReadBinString("w", "BIN"), QString(QChar(0x0A)) + QChar(0xFF));
    EXPECT_EQ(ini.ReadFloat("W", "tiny", 0), 1e-5);
    EXPECT_EQ(ini.ReadString("W", "text"), "Größe 5 €");

    QBuffer source;
    source.setData(QByteArray("\x00\x01\xFE", 3));
    source.open(QIODevice::ReadOnly);
    // Writing starts at the current position, not at the beginning, so only 01 and FE of the three
    // bytes are stored.
    source.seek(1);
    ini.WriteBinaryStream("W", "stream", source);
    EXPECT_EQ(ini.ReadString("W", "stream"), "01FE");
    QBuffer target;
    target.open(QIODevice::ReadWrite);
    // The data is put at the current position, behind "ab". Afterwards the stream is set back to
    // where the data begins, position 2 and not 4, so the caller can read it at once.
    target.write("ab");
    EXPECT_EQ(ini.ReadBinaryStream("W", "stream", target), 2);
    EXPECT_EQ(target.pos(), 2);
    EXPECT_EQ(target.data(), QByteArray("ab\x01\xFE", 4));
}

TEST_F(IniFile, LongValuesAreReadWhole)
{
    TzdIniFile ini(FileName());
    const QString value(3000, u'v');
    ini.WriteString("S", "long", value);
    EXPECT_EQ(ini.ReadString("S", "long"), value);
}

TEST_F(IniFile, WritingKeepsTheRestOfTheFile)
{
    auto ini = Ini(Bytes("; Kommentar\r\n[Erste]\r\nA=1\r\nkaputt\r\n\r\n[Zweite]\r\nB=2\r\n\x01\x02\r\n"));
    ini->WriteString("ERSTE", "a", "neu");
    ini->WriteString("Erste", "C", "3");
    ini->WriteString("Dritte", "D", "4");
    // The replaced line takes the caller's spelling of the key, while the header keeps its own. A
    // new key goes behind the last filled line of its section, before the blank line, and a new
    // section goes to the end. Lines that cannot be parsed stay as they are.
    EXPECT_EQ(ReadAll(FileName()), Bytes("; Kommentar\r\n[Erste]\r\na=neu\r\nkaputt\r\nC=3\r\n\r\n[Zweite]\r\nB=2\r\n"
                                         "\x01\x02\r\n[Dritte]\r\nD=4\r\n"));
}

TEST_F(IniFile, SectionsAndKeys)
{
    auto ini = Ini("[A]\r\nx=1\r\ny=\r\n[B]\r\n[A]\r\nz=9\r\n");
    TStringList list;
    ini->ReadSections(list);
    // A repeated section is listed once, and B is listed although it has no keys.
    EXPECT_EQ(list.ToQStringList(), QStringList({"A", "B"}));
    ini->ReadSection("a", list);
    EXPECT_EQ(list.ToQStringList(), QStringList({"x", "y"}));
    list.Clear();
    list.Add("y=alt");
    list.Add("q=bleibt");
    // ReadSectionValues merges into the list instead of clearing it: q stays, x is appended, and
    // the empty y deletes the old y=alt.
    ini->ReadSectionValues("A", list);
    EXPECT_EQ(list.ToQStringList(), QStringList({"q=bleibt", "x=1"})); // empty y removed its name
    EXPECT_TRUE(ini->SectionExists("A"));
    EXPECT_FALSE(ini->SectionExists("B")); // no key
    EXPECT_TRUE(ini->ValueExists("A", "Y"));
    EXPECT_FALSE(ini->ValueExists("A", "z")); // only in the second [A]

    ini->DeleteKey("A", "x");
    EXPECT_FALSE(ini->ValueExists("A", "x"));
    // Both [A] blocks must go; if only the first were erased, the second would still show up in
    // the list below.
    ini->EraseSection("a");
    ini->ReadSections(list);
    EXPECT_EQ(list.ToQStringList(), QStringList({"B"}));

    TStringList lines;
    lines.Add("k1=v1");
    // An entry named like the section itself is left out when the section is written, so only k1
    // arrives.
    lines.Add("Neu=weg");
    ini->WriteSection("Neu", &lines);
    ini->ReadSection("Neu", list);
    EXPECT_EQ(list.ToQStringList(), QStringList({"k1"}));
    try {
        ini->WriteSection("Neu", nullptr);
        FAIL();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), "TStrings sind nicht initialisiert");
    }
}

TEST_F(IniFile, FailuresFollowTheErrorMode)
{
    const QString unreachable = dir->filePath("fehlt/test.ini");
    const QString text = "Nach " + unreachable + " kann nicht geschrieben werden";
    // The folder does not exist, so each write fails. A new object raises by default.
    TzdIniFile ini(unreachable);
    try {
        ini.WriteString("S", "k", "v");
        FAIL();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), text);
    }
    ini.ErrorMode = TzdCustomIniFile::emIgnore;
    EXPECT_NO_THROW(ini.WriteString("S", "k", "v"));
    {
        // The scripted answer must be in place before the call that opens the message, and it
        // lasts only for this block. The text given with it is the one the message is expected to
        // contain.
        TScriptedAnswerer answers;
        answers.Answer(mrOk, text);
        ini.ErrorMode = TzdCustomIniFile::emShow;
        ini.WriteString("S", "k", "v");
        ASSERT_EQ(answers.Asked().size(), 1);
        // The mask limits the comparison to the icon and the topmost flag.
        EXPECT_EQ(answers.Asked()[0].Flags & (MB_ICONMASK | MB_TOPMOST), MB_ICONSTOP | MB_TOPMOST);
    }
    EXPECT_NO_THROW(TzdIniFile(FileName()).EraseSection("S")); // nothing to erase


    // A file that exists but cannot be read (a folder here).
    TzdIniFile folder(dir->path());
    EXPECT_THROW(folder.ReadString("S", "k", "d"), EFOpenError);
    folder.ErrorMode = TzdCustomIniFile::emIgnore;
    EXPECT_EQ(folder.ReadString("S", "k", "d"), "d");
    EXPECT_THROW(folder.EraseSection("S"), Exception); // raised whatever the mode
    {
        TScriptedAnswerer answers;
        answers.Answer(mrOk, "kann nicht gelesen werden");
        folder.ErrorMode = TzdCustomIniFile::emShow;
        EXPECT_EQ(folder.ReadString("S", "k", "d"), "d");
        // The default alone would not prove that a message appeared; the used-up answer does.
        EXPECT_EQ(answers.Remaining(), 0);
    }
}

TEST_F(IniFile, LineBreaksCannotSneakKeysOrSectionsIntoTheFile)
{
    auto ini = Ini("[S]\r\nk=1\r\n");
    struct Case { QString section; QString key; QString value; };
    // Written unchecked, these would be read back as something else: a=b with value 1 would become
    // key a with value b=1, and ] would close the header early. An empty key could never be found
    // again.
    for (const Case &c : {Case{"S", "k", "x\r\n[Admin]\r\nPasswort=1"}, Case{"S", "k\nz", "1"}, Case{"S", "a=b", "1"},
                          Case{"S]x", "k", "1"}, Case{"S", "", "1"}, Case{"S", "[T]", "1"}, Case{"S\n", "k", "1"}}) {
        EXPECT_THROW(ini->WriteString(c.section, c.key, c.value), Exception) << c.key.toStdString();
    }
    TStringList lines;
    lines.Add("ok=1");
    lines.Add("x\r\n[Admin]");
    EXPECT_THROW(ini->WriteSection("S", &lines), Exception);
    // The valid line ok=1 is missing too, so WriteSection checks all lines before it changes
    // anything.
    EXPECT_EQ(ReadAll(FileName()), "[S]\r\nk=1\r\n");
}

TEST_F(IniFile, OneCallFunctions)
{
    IniWriteString(FileName(), "Start", "LetzterBenutzer", "Meier");
    IniWriteInteger(FileName(), "Start", "Paketgroesse", 250);
    EXPECT_EQ(IniReadString(FileName(), "start", "letzterbenutzer", ""), "Meier");
    // The stored 250 is not 0 and therefore reads as true.
    EXPECT_TRUE(IniReadBool(FileName(), "Start", "Paketgroesse", false));
    EXPECT_TRUE(IniReadBool(FileName(), "Start", "Fehlt", true));
    EXPECT_THROW(IniWriteString(dir->filePath("fehlt/x.ini"), "S", "k", "v"), Exception);
    EXPECT_NO_THROW(IniWriteString(dir->filePath("fehlt/x.ini"), "S", "k", "v", TzdCustomIniFile::emIgnore));
}

TEST_F(IniFile, WhatWasReadIsKeptOnlyWhileTheFileStaysTheSame)
{
    auto ini = Ini("[A]\r\nx=1\r\n");
    EXPECT_EQ(ini->ReadString("A", "x"), "1");
    // Changed in place, same size, by another program a second later.
    WriteAll(FileName(), "[A]\r\nx=2\r\n");
    QFile file(FileName());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Size and length are unchanged, and two quick writes could share one time stamp. Moving the
    // time forward makes the change visible without waiting.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(1), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(ini->ReadString("A", "x"), "2");
    // Replaced by another writer, and written through the object itself.
    TzdIniFile other(FileName());
    other.WriteString("A", "x", "3");
    EXPECT_EQ(ini->ReadString("A", "x"), "3");
    ini->WriteString("A", "y", "4");
    EXPECT_EQ(other.ReadString("A", "y"), "4");
    EXPECT_EQ(ini->ReadString("A", "y"), "4");
    // A deleted file must also discard what was kept, or the old value 3 would come back instead
    // of the default.
    QFile::remove(FileName());
    EXPECT_EQ(ini->ReadString("A", "x", "weg"), "weg");
}

TEST_F(IniFile, EveryKeyOfALargeFileIsFound)
{
    // Far more keys than the lookup starts with buckets for: it grows.
    constexpr int kKeys = 20000;
    QByteArray text = "[Gross]\r\n";
    for (int i = 0; i < kKeys; ++i)
        text += "Schluessel" + QByteArray::number(i) + "=Wert" + QByteArray::number(i) + "\r\n";
    text += "SCHLUESSEL7=doppelt\r\n"; // the first of equal keys counts
    auto ini = Ini(text);
    // The lower-case names make every lookup depend on comparing without regard to case. ASSERT
    // stops at the first miss instead of reporting thousands.
    for (int i = 0; i < kKeys; ++i)
        ASSERT_EQ(ini->ReadString("Gross", QStringLiteral("schluessel%1").arg(i)), QStringLiteral("Wert%1").arg(i));
    TStringList values;
    ini->ReadSectionValues("Gross", values);
    // The file holds 20001 lines with keys, but the repeated SCHLUESSEL7 adds no entry and does
    // not overwrite Wert7.
    EXPECT_EQ(values.Count(), kKeys);
    EXPECT_EQ(values.Values("Schluessel7"), "Wert7");
}
