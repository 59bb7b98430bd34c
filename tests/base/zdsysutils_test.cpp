/*
 * Checks the exception family, the facts reported about the system, small integer helpers and the
 * lookup of version information. The lookup answers for the running program by itself, while
 * another file has to be given a table through RegisterVersionInfo first. That registration is
 * shared state outside the test, so its steps build on each other and have to stay in order.
 */
#include "base/zdexception.h"
#include "base/zdfileinfo.h"
#include "base/zdmath.h"
#include "base/zdsysutils.h"
#include "common/testsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>
#include <limits>

TEST(ZdException, FamilyAndFormattedTexts)
{
    // The template argument fixes the type of the exception, and the list fills the placeholders
    // in order, whether text or number.
    const auto e = EzdException::CreateResRecFmt<EzdRegistryError>("Schlüssel %s, Nr. %d", {"A", 7});
    EXPECT_EQ(e.Message(), "Schlüssel A, Nr. 7");
    // Going through a reference to the base keeps the real type, so the cast proves the
    // inheritance that handlers rely on.
    const EzdException &base = e;
    EXPECT_NE(dynamic_cast<const EzdRegistryError *>(&base), nullptr);
    const EzdSocketError socket = EzdSocketError::CreateError(10061, "Verbindung abgelehnt");
    EXPECT_EQ(socket.ErrorCode(), 10061);
    EXPECT_EQ(socket.Message(), "Verbindung abgelehnt");
    EXPECT_THROW(throw EzdStackSetSizeExceeded("x"), EzdStackError);
}

TEST(ZdSysUtils, SystemFacts)
{
    EXPECT_EQ(GetWindowsVersion(), wvWinVista);
    const TzdSystemInfo &info = SystemInfo();
    EXPECT_GE(info.ProcessorCount, 1);
    EXPECT_GT(info.PageSize, 0u);
    EXPECT_TRUE(info.IsWindowsNT);
    EXPECT_TRUE(info.IsVersion[wvWinVista]);
    EXPECT_FALSE(info.IsVersion[wvWinXP]);
    EXPECT_EQ(IfThen(true, 1, 2), 1);
    EXPECT_EQ(IfThen(false, qint64(1) << 40, qint64(2)), 2);
    EXPECT_EQ(GetModulePath(), QCoreApplication::applicationFilePath());
    const quint32 first = GetTickCount();
    EXPECT_GE(GetTickCount() - first, 0u);
}

TEST(ZdMath, MinMaxAndPositive)
{
    EXPECT_EQ(MaxInteger({3, 9, 9, 1}), 9);
    EXPECT_EQ(MaxInteger({-3}), -3);
    // An empty list has no maximum, so it raises an error instead of returning some number that
    // could pass for a result.
    EXPECT_THROW(MaxInteger(QList<qint32>()), ERangeError);
    EXPECT_EQ(Positive(-5), 5);
    // The smallest 32-bit integer, -2147483648, has no positive counterpart in 32 bits, so the
    // call throws.
    EXPECT_THROW(Positive(std::numeric_limits<qint32>::min()), EIntOverflow);
    EXPECT_EQ(Min(2, -2), -2);
    EXPECT_EQ(Max(2, -2), 2);
}

TEST(ZdFileInfo, TheRunningProgramAnswersWithItsOwnTable)
{
    const QString program = QCoreApplication::applicationFilePath();
    EXPECT_EQ(GetStringFileInfo(program, 8), QCoreApplication::applicationName());
    EXPECT_EQ(GetStringFileInfo(program, 1), "Brelvik");
    // A number without a text and a negative one both give an empty string, not an error.
    EXPECT_EQ(GetStringFileInfo(program, 12), "");
    EXPECT_EQ(GetStringFileInfo(program, -1), "");
    TVSFixedFileInfo fixed;
    EXPECT_TRUE(VersionFixedFileInfo(program, fixed));
    EXPECT_EQ(fixed.Signature, 0xFEEF04BDu);
}

TEST(ZdFileInfo, OtherFilesHaveNoneUnlessATableIsRegistered)
{
    auto dir = MakeTestDir();
    const QString file = dir->filePath("tool.bin");
    // Opening for writing creates the empty file; the temporary QFile closes it at the end of the
    // statement.
    QFile(file).open(QIODevice::WriteOnly);
    TVSFixedFileInfo fixed;
    EXPECT_EQ(GetStringFileInfo(file, 3), "");
    EXPECT_FALSE(VersionFixedFileInfo(file, fixed));
    EXPECT_EQ(GetStringFileInfo(dir->filePath("missing.bin"), 3), "");

    TzdVersionInfo info;
    info.Translations = {0x04B00407};
    info.SetString(0x04B00407, "FileVersion", QString("8.5.0.1") + QChar(0));
    // This text is stored under the default translation and not under the key listed in
    // Translations, so finding it needs the fallback.
    info.SetString(GetDefaultTranslation(), "Comments", "nur englisch");
    // The size is checked before the fixed part is handed out. The strings of the same table stay
    // readable.
    info.FixedInfo = QByteArray(40, '\0'); // a root of the wrong size
    RegisterVersionInfo(file, info);
    EXPECT_EQ(GetStringFileInfo(file, 3), "8.5.0.1"); // stored zero dropped
    EXPECT_EQ(GetStringFileInfoEx(file, "Comments"), "nur englisch"); // default translation
    EXPECT_EQ(GetStringFileInfoEx(file, "Missing"), "");
    EXPECT_FALSE(VersionFixedFileInfo(file, fixed));
    const TzdFileInfoBlock block = CreateFileInfo(file);
    EXPECT_EQ(GetTranslationCount(block), 1);
    // Indexes start at 0, so with one translation index 1 is the first one out of range.
    EXPECT_THROW(GetTranslation(block, 1), Exception);

    info.Translations.clear(); // no translation table: nothing is found
    // Registering the same file again replaces its earlier table.
    RegisterVersionInfo(file, info);
    EXPECT_EQ(GetStringFileInfo(file, 3), "");
    // An empty table takes the strings away again, since the registration would outlast this test.
    RegisterVersionInfo(file, TzdVersionInfo());
}
