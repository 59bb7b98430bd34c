/*
 * Builds a small Access file in memory, page by page, and writes it out in one go.
 * WriteAccessFixture turns each table's columns into a storage layout, encodes the rows by it and
 * packs them into a data page beside a definition page; the catalog takes the same path. Pages
 * refer to each other by number, and these numbers are worked out before the pages are joined, so
 * the order of joining must match them. The helpers overwrite bytes in buffers of full size and do
 * not extend them.
 */
#include "accessfixture.h"

#include "base/bcd.h"
#include "base/codepage.h"

#include <QDateTime>
#include <QFile>
#include <cstring>
#include <gtest/gtest.h>

namespace {

constexpr int kPage = 2048;          // Jet 3
constexpr int kRowCountOffset = 8;   // data page: number of rows, then their offsets
constexpr int kTdefColumns = 43;     // table definition: first column entry
constexpr int kColumnEntry = 18;

// Low byte first, whatever the host's order: 0x0409 becomes 09 04.
void Put16(QByteArray &buffer, int offset, quint32 value)
{
    buffer[offset] = char(value & 0xFF);
    buffer[offset + 1] = char((value >> 8) & 0xFF);
}

void Put32(QByteArray &buffer, int offset, quint32 value)
{
    Put16(buffer, offset, value & 0xFFFF);
    Put16(buffer, offset + 2, value >> 16);
}

// The header's bytes from 0x18 on are masked with RC4 under a fixed key.
void Rc4(QByteArray &buffer, int offset, int length)
{
    const unsigned char key[] = {0xC7, 0xDA, 0x39, 0x6B}; // 0x6b39dac7, little-endian
    unsigned char state[256];
    for (int i = 0; i < 256; ++i)
        state[i] = static_cast<unsigned char>(i);
    // The usual RC4 key setup: the four key bytes repeat over the 256 steps.
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + key[i % 4] + state[i]) & 0xFF;
        std::swap(state[i], state[j]);
    }
    // The key stream is XORed onto the bytes, so a second run with the same range would undo the
    // first.
    for (int n = 0, x = 0, y = 0; n < length; ++n) {
        x = (x + 1) & 0xFF;
        y = (y + state[x]) & 0xFF;
        std::swap(state[x], state[y]);
        buffer[offset + n] = char(buffer[offset + n] ^ state[(state[x] + state[y]) & 0xFF]);
    }
}

QByteArray HeaderPage()
{
    QByteArray page(kPage, '\0');
    // Exactly 15 characters replace 15 bytes, which keeps the page at its size.
    page.replace(4, 15, "Standard Jet DB");
    page[0x14] = 0; // Jet 3
    Put16(page, 0x3A, 0x0409); // sort order
    Put16(page, 0x3C, 1252);   // code page of the texts
    // Has to come last: it masks bytes 24 to 149, where sort order (58) and code page (60) lie.
    // Written afterwards, they would stand unmasked and be read wrongly.
    Rc4(page, 0x18, 126);
    return page;
}

// A data page of the table whose definition is on tdefPage, holding the rows from the page's end down.
QByteArray DataPage(quint32 tdefPage, const QList<QByteArray> &rows)
{
    QByteArray page(kPage, '\0');
    page[0] = 0x01;
    page[1] = 0x01;
    Put32(page, 4, tdefPage);
    Put16(page, kRowCountOffset, quint32(rows.size()));
    // Rows are stacked from the end while their offsets grow from the front. Rows of 30 and 20
    // bytes start at 2018 and 1998.
    int pos = kPage;
    for (int i = 0; i < rows.size(); ++i) {
        pos -= int(rows.at(i).size());
        page.replace(pos, int(rows.at(i).size()), rows.at(i));
        Put16(page, kRowCountOffset + 2 + 2 * i, quint32(pos));
    }
    // The free bytes between offset list and lowest row; in that example 1998 - 8 - 2 - 4 = 1984.
    Put16(page, 2, quint32(pos - kRowCountOffset - 2 - 2 * rows.size()));
    return page;
}

// A usage map of type 0: the pages from 0 on whose bit is set.
QByteArray UsageMap(const QList<int> &pages)
{
    // Page 3 sets bit 3 of byte 5. Page numbers must stay below 64, which is enough for 30 tables.
    QByteArray map(5 + 8, '\0'); // type 0, first page 0, 64 pages
    for (int page : pages)
        map[5 + page / 8] = char(map[5 + page / 8] | (1 << (page % 8)));
    return map;
}

// Yes/no columns end in the default with 0 bytes, because their value lives in the row's mask
// alone.
int FixedSize(TAccessTyp typ)
{
    switch (typ) {
    case acInt:
        return 2;
    case acLong:
        return 4;
    case acMoney:
    case acDouble:
    case acDate:
        return 8;
    default:
        return 0;
    }
}

// Where a column's value lies in a row: fixed ones by byte offset, the others by their number
// among the variable ones. The field that does not apply stays 0.
struct TColumn {
    QString Name;
    quint8 Typ;
    bool Fixed;
    int FixedOffset = 0;
    int VarNumber = 0;
    int Size;
};

QList<TColumn> Layout(const QList<TAccessSpalte> &spalten)
{
    QList<TColumn> columns;
    int fixedOffset = 0;
    int varNumber = 0;
    // For the catalog this gives Id offset 0, Type 4 and Flags 6, while Name and LvProp become
    // variable columns 0 and 1.
    for (const TAccessSpalte &spalte : spalten) {
        const bool fixed = spalte.Typ != acText && spalte.Typ != acOle;
        TColumn column{spalte.Name, spalte.Typ, fixed, 0, 0, fixed ? FixedSize(spalte.Typ) : 255};
        if (fixed) {
            column.FixedOffset = fixedOffset;
            fixedOffset += column.Size;
        } else {
            column.VarNumber = varNumber++;
        }
        columns << column;
    }
    return columns;
}

QByteArray FixedValue(const TColumn &column, const QVariant &value)
{
    // A missing value still takes its full width in zeros, so that the offsets of the columns
    // behind it hold.
    QByteArray bytes(column.Size, '\0');
    if (!value.isValid() || value.isNull())
        return bytes;
    if (column.Typ == acInt) {
        Put16(bytes, 0, quint32(value.toInt()) & 0xFFFF);
    } else if (column.Typ == acLong) {
        // Read as 64 bits first, so that 0x80000002, too large for a signed 32-bit number, keeps
        // its bits.
        Put32(bytes, 0, quint32(value.toLongLong()));
    } else if (column.Typ == acMoney) {
        // Money is a whole number of ten-thousandths: "1234.5" becomes "1234.5000" and then
        // 12345000.
        const qint64 scaled = TBcd::Parse(value.toString()).Round(4).ToString(4).remove(u'.').toLongLong();
        std::memcpy(bytes.data(), &scaled, 8);
    } else if (column.Typ == acDouble || column.Typ == acDate) {
        // Access counts days on the wall clock: counted in UTC, no zone's
        // history (New Zealand kept 11:30 hours ahead of Greenwich in 1899,
        // 13 in its summer now) moves the day.
        const QDateTime moment = value.toDateTime();
        // Days since 30 December 1899 with the time as fraction: noon on 1 January 1900 is 2.5.
        const double number = column.Typ == acDouble
                                  ? value.toDouble()
                                  : double(QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC)
                                               .secsTo(QDateTime(moment.date(), moment.time(), Qt::UTC)))
                                        / 86400.0;
        std::memcpy(bytes.data(), &number, 8);
    }
    return bytes;
}

// A row as Jet 3 stores it: column count, fixed values, variable values,
// end of data, the variable offsets last first, their count, the null mask.
QByteArray Row(const QList<TColumn> &columns, const QVariantList &values)
{
    QByteArray row(1, char(columns.size()));
    QByteArray mask((columns.size() + 7) / 8, '\0');
    for (int i = 0; i < columns.size(); ++i) {
        const QVariant &value = values.value(i);
        // A set bit means a value is there; for yes/no columns the bit is the value itself. A list
        // shorter than the columns gives nulls for the rest.
        const bool set = columns.at(i).Typ == acBool ? value.toBool() : value.isValid() && !value.isNull();
        if (set)
            mask[i / 8] = char(mask[i / 8] | (1 << (i % 8)));
        if (columns.at(i).Fixed)
            row += FixedValue(columns.at(i), set ? value : QVariant());
    }
    QList<int> offsets;
    for (int i = 0; i < columns.size(); ++i)
        if (!columns.at(i).Fixed) {
            // Noted before the text is added, and for nulls too, so an empty column starts where
            // the next one does. With a text "12" and a money column, the text starts at 1 + 8 = 9
            // and ends at 11.
            offsets << int(row.size());
            if (values.value(i).isValid() && !values.value(i).isNull())
                row += ToAnsi(values.value(i).toString());
        }
    if (!offsets.isEmpty()) {
        row += char(row.size()); // end of data
        for (int i = int(offsets.size()) - 1; i >= 0; --i)
            row += char(offsets.at(i));
        row += char(offsets.size());
    }
    row += mask;
    // End and offsets above are single bytes, which is why a row has to stay below 256.
    EXPECT_LT(row.size(), 256) << "rows of this fixture have no jump table";
    return row;
}

// The column entries come first, then all names in the same order. The position of a column is
// also its bit in the mask that Row writes.
QByteArray TdefPage(const QList<TColumn> &columns, int rows, quint32 usageMap, bool system)
{
    QByteArray page(kPage, '\0');
    page[0] = 0x02;
    page[1] = 0x01;
    page[2] = 'V';
    page[3] = 'C';
    Put32(page, 12, quint32(rows));
    page[20] = system ? 0x53 : 0x4E;
    int vars = 0;
    for (const TColumn &column : columns)
        vars += !column.Fixed;
    Put16(page, 21, quint32(columns.size()));
    Put16(page, 23, quint32(vars));
    Put16(page, 25, quint32(columns.size()));
    // Page number shifted by 8 bits with the row on that page in the low byte: 0x101 is row 1 of
    // page 1.
    Put32(page, 35, usageMap);
    Put32(page, 39, usageMap);
    int pos = kTdefColumns;
    for (int i = 0; i < columns.size(); ++i, pos += kColumnEntry) {
        const TColumn &column = columns.at(i);
        page[pos] = char(column.Typ);
        Put16(page, pos + 1, quint32(i));
        Put16(page, pos + 3, quint32(column.VarNumber));
        Put16(page, pos + 5, quint32(i));
        Put16(page, pos + 9, 0x0409);
        Put16(page, pos + 11, column.Typ == acText ? 1252 : 0);
        page[pos + 13] = char(column.Fixed ? 0x03 : 0x02);
        Put16(page, pos + 14, quint32(column.FixedOffset));
        Put16(page, pos + 16, quint32(column.Size));
    }
    for (const TColumn &column : columns) {
        const QByteArray name = ToAnsi(column.Name);
        page[pos++] = char(name.size());
        page.replace(pos, int(name.size()), name);
        pos += int(name.size());
    }
    // Known only after the last name; the first 8 bytes of the page are not counted.
    Put32(page, 8, quint32(pos - 8));
    return page;
}

} // namespace

void WriteAccessFixture(const QString &file, const QList<TAccessTabelle> &tabellen)
{
    // Pages: 0 header, 1 usage maps, 2 MSysObjects' definition, 3 its rows,
    // then definition and rows of each table.
    const QList<TColumn> catalog =
        Layout({{"Id", acLong}, {"Name", acText}, {"Type", acInt}, {"Flags", acLong}, {"LvProp", acOle}});
    QList<QByteArray> maps{UsageMap({3})};
    QList<QByteArray> objects;
    QList<QByteArray> tablePages;
    for (int t = 0; t < tabellen.size(); ++t) {
        const TAccessTabelle &tabelle = tabellen.at(t);
        // Each table takes two pages: the first has its definition on 4 and rows on 5, the second
        // on 6 and 7.
        const int tdef = 4 + 2 * t;
        const QList<TColumn> columns = Layout(tabelle.Spalten);
        QList<QByteArray> rows;
        for (const QVariantList &values : tabelle.Zeilen)
            rows << Row(columns, values);
        // Must be added before the definition page is built, which takes the last map as its own.
        // Row 0 belongs to the catalog.
        maps << UsageMap({tdef + 1});
        tablePages << TdefPage(columns, int(rows.size()), (1u << 8) | quint32(maps.size() - 1), tabelle.System)
                   << DataPage(quint32(tdef), rows);
        // The Id is the page of the table's definition, which leads a reader from the name to the
        // table.
        objects << Row(catalog, {tdef, tabelle.Name, 1, tabelle.System ? qint64(0x80000002) : 0, QVariant()});
    }
    // Joined in the order of the page numbers, 0 to 3. The catalog can only be built now, as its
    // rows come from the loop.
    QByteArray bytes = HeaderPage() + DataPage(0, maps) + TdefPage(catalog, int(objects.size()), 1u << 8, true)
                       + DataPage(2, objects);
    for (const QByteArray &page : tablePages)
        bytes += page;
    QFile out(file);
    // On failure this returns from here only; the calling test goes on, marked as failed.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}
