// The dBase export read back by shapelib's reader (plain columns) and by the
// memo reader below (.dbt blocks).

#include "base/bcd.h"
#include "base/exceptions.h"
#include "db/sqltimestamp.h"
#include "exporttestlist.h"
#include "forms/dbasewriter.h"
#include "forms/znexportdbase.h"
#include "common/testsupport.h"

#include <QtEndian>
#include <gtest/gtest.h>
#include <shapefil.h>

namespace {

// A dBase table opened by shapelib, closed with the object.
struct TShapeDbf {
    // If DBFOpen fails, Handle stays null. Tests assert on it before they use FieldNames() or
    // Value(), which need an open table; the destructor copes with null.
    explicit TShapeDbf(const QString &file) : Handle(DBFOpen(file.toLocal8Bit().constData(), "rb")) {}
    ~TShapeDbf()
    {
        if (Handle)
            DBFClose(Handle);
    }
    QStringList FieldNames() const
    {
        QStringList names;
        for (int i = 0; i < DBFGetFieldCount(Handle); ++i) {
            // Shapelib copies the name with its closing zero into this buffer, and 12 bytes are
            // enough for the field names of a dBase table.
            char name[12] = {};
            DBFGetFieldInfo(Handle, i, name, nullptr, nullptr);
            names << QString::fromLatin1(name);
        }
        return names;
    }
    QByteArray Value(int record, int field) const
    {
        // Shapelib returns a pointer into a buffer of its own that a later read may overwrite, so
        // the text is copied into the QByteArray at once.
        return QByteArray(DBFReadStringAttribute(Handle, record, field));
    }
    DBFHandle Handle;
};

// The text of a dBase IV memo: the block number in the record, then the
// block's mark FF FF 08 00, its length with the 8 header bytes, the data.
QByteArray ReadMemo(const QString &dbtFile, const QByteArray &blockNumber)
{
    const QByteArray dbt = ReadAll(dbtFile);
    // Blocks are 512 bytes long, so block 3 starts at byte 1536. A blank number means no memo; it
    // converts to 0 and would point at the start of the file, hence the check for empty below.
    const qsizetype offset = blockNumber.trimmed().toLongLong() * 512;
    if (blockNumber.trimmed().isEmpty() || dbt.mid(offset, 4) != QByteArray("\xFF\xFF\x08\x00", 4))
        return {};
    // Stored with the low byte first whatever the machine. For "kurz" the length is 12, and taking
    // off the 8 header bytes leaves the 4 of the text.
    const quint32 length = qFromLittleEndian<quint32>(dbt.constData() + offset + 4);
    return dbt.mid(offset + 8, length - 8);
}


} // namespace

TEST(DBaseExport, FieldNamesAreCutAndNumbered)
{
    std::vector<TFieldDef> defs;
    // Cut to ten characters, all eleven become "BEZEICHNUN". The first keeps that, the next nine
    // give up the last letter for a digit, and the eleventh gives up two for "10", so the names
    // stay different and within ten characters.
    for (int i = 1; i <= 11; ++i)
        defs.push_back({QStringLiteral("BEZEICHNUNG%1").arg(i), TFieldType::ftString, 5});
    defs.push_back({QStringLiteral("KURZ"), TFieldType::ftString, 5});
    TExportTestList list(defs, {});
    const auto dir = MakeTestDir();
    TZNDBaseExport exporter;
    exporter.ZNExportPipe = &list.Pipe;
    exporter.FileName = dir->filePath(QStringLiteral("namen.dbf"));
    ASSERT_TRUE(exporter.Execute());
    TShapeDbf dbf(exporter.FileName);
    ASSERT_TRUE(dbf.Handle);
    EXPECT_EQ(dbf.FieldNames(), QStringList({"BEZEICHNUN", "BEZEICHNU1", "BEZEICHNU2", "BEZEICHNU3", "BEZEICHNU4",
                                             "BEZEICHNU5", "BEZEICHNU6", "BEZEICHNU7", "BEZEICHNU8", "BEZEICHNU9",
                                             "BEZEICHN10", "KURZ"}));
    // A list without rows still produces a readable table with its columns.
    EXPECT_EQ(DBFGetRecordCount(dbf.Handle), 0);
    EXPECT_EQ(QByteArray(DBFGetCodePage(dbf.Handle)), QByteArray("LDID/16"));
}

TEST(DBaseExport, ValuesAndMemosReadBack)
{
    // With 604 characters and 8 header bytes this memo takes 612 bytes and runs into a second
    // block, so the block number of the memo after it has to allow for that.
    const QString longText = QString(600, u'x') + QStringLiteral("Ende");
    TExportTestList list({{QStringLiteral("NR"), TFieldType::ftInteger},
                     {QStringLiteral("NAME"), TFieldType::ftString, 8},
                     {QStringLiteral("BETRAG"), TFieldType::ftFMTBcd, 2, 15},
                     {QStringLiteral("DATUM"), TFieldType::ftDate},
                     {QStringLiteral("ZEIT"), TFieldType::ftDateTime},
                     {QStringLiteral("AKTIV"), TFieldType::ftBoolean},
                     {QStringLiteral("NOTIZ"), TFieldType::ftMemo}},
                    {{1, QStringLiteral("Müller"), QVariant::fromValue(TBcd::Parse(QStringLiteral("99999999999.99"))),
                      QDate(2024, 1, 31), QDateTime(QDate(2024, 2, 1), QTime(13, 5, 7)), true, longText},
                     {2, QVariant(), QVariant::fromValue(TBcd::Parse(QStringLiteral("-0.5"))), QVariant(), QVariant(),
                      false, QStringLiteral("kurz")},
                     {3, QStringLiteral("ß"), QVariant(), QVariant(),
                      QVariant::fromValue(TSQLTimeStamp{2026, 12, 16, 0, 0, 0, 0}), QVariant(), QVariant()}});
    const auto dir = MakeTestDir();
    TZNDBaseExport exporter;
    exporter.ZNExportPipe = &list.Pipe;
    exporter.FileName = dir->filePath(QStringLiteral("liste.dbf"));
    // A fixed date makes the header predictable: the year is stored as years since 1900, so 2025
    // is 125, or 0x7D, followed by month 3 and day 4.
    exporter.LastUpdate = QDate(2025, 3, 4);
    ASSERT_TRUE(exporter.Execute());
    EXPECT_EQ(exporter.ExportedRows(), 3);

    const QByteArray bytes = ReadAll(exporter.FileName);
    EXPECT_EQ(bytes.left(4), QByteArray("\x8B\x7D\x03\x04", 4)); // dBase IV with memo, 2025-03-04
    // The language driver byte: 0x10 is the 16 that shapelib reports as "LDID/16" in the test
    // above.
    EXPECT_EQ(bytes.at(29), '\x10');
    // The end-of-file mark that follows the last record.
    EXPECT_EQ(bytes.back(), '\x1A');

    TShapeDbf dbf(exporter.FileName);
    ASSERT_TRUE(dbf.Handle);
    ASSERT_EQ(DBFGetRecordCount(dbf.Handle), 3);
    EXPECT_EQ(dbf.FieldNames(), QStringList({"NR", "NAME", "BETRAG", "DATUM", "ZEIT", "AKTIV", "NOTIZ"}));
    // A point in time is a dBase date, as the other formats show its day.
    EXPECT_EQ(DBFGetNativeFieldType(dbf.Handle, 4), 'D');
    // The umlaut arrives as 0x81 and the sharp s as 0xE1, their DOS bytes and not the Latin-1
    // ones. -0.5 is filled up to two decimals, 13:05:07 is dropped from the second date, a null
    // boolean is "?" and other nulls are blank.
    const std::vector<std::vector<QByteArray>> expected = {
        {"1", "M\x81ller", "99999999999.99", "20240131", "20240201", "T"},
        {"2", "", "-0.50", "", "", "F"},
        {"3", "\xE1", "", "", "20261216", "?"}};
    for (int r = 0; r < 3; ++r)
        for (int f = 0; f < 6; ++f)
            EXPECT_EQ(dbf.Value(r, f).trimmed(), expected[size_t(r)][size_t(f)]) << r << "/" << f;
    const QString dbt = TDBaseWriter::MemoFileName(exporter.FileName);
    EXPECT_EQ(ReadMemo(dbt, dbf.Value(0, 6)), longText.toLatin1());
    EXPECT_EQ(ReadMemo(dbt, dbf.Value(1, 6)), QByteArray("kurz"));
    // A null memo leaves its block number blank, for which ReadMemo() gives an empty result.
    EXPECT_EQ(ReadMemo(dbt, dbf.Value(2, 6)), QByteArray());
}

TEST(DBaseExport, TargetThatCannotBeCreated)
{
    TExportTestList list({{QStringLiteral("NR"), TFieldType::ftInteger}}, {{1}});
    const auto dir = MakeTestDir();
    TZNDBaseExport exporter;
    exporter.ZNExportPipe = &list.Pipe;
    // The directory "fehlt" does not exist, and the export does not create it but throws.
    exporter.FileName = dir->filePath(QStringLiteral("fehlt/liste.dbf"));
    EXPECT_THROW(exporter.Execute(), EFCreateError);
}
