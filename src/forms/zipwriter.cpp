/*
 * Builds a zip archive in memory: Add keeps an entry with its checksum, and Bytes writes headers
 * and data, then the central directory, then the end record. The directory grows in a second
 * buffer during the same pass, because it follows the data yet needs the offset of each entry.
 */
#include "forms/zipwriter.h"

#include <array>

namespace {

// Table-driven CRC-32: one lookup replaces eight single-bit steps. Empty data gives 0.
quint32 ZipCrc32(const QByteArray &data)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Writes the low byte first on any machine, as zip requires: 0x04034b50 becomes 50 4B 03 04.
void ZipPut(QByteArray &out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

// The fields local and central headers share: version, flags, method (0:
// stored), time and date (1980-01-01 00:00), CRC, sizes, name length.
void ZipCommonFields(QByteArray &out, quint32 crc, quint32 size, int nameLength)
{
    ZipPut(out, 20, 2);
    ZipPut(out, 0, 2);
    ZipPut(out, 0, 2);
    ZipPut(out, 0, 2);
    // Day 1 plus month 1 shifted left by five; the year bits stay 0 for 1980.
    ZipPut(out, 0x21, 2);
    ZipPut(out, crc, 4);
    ZipPut(out, size, 4);
    ZipPut(out, size, 4);
    ZipPut(out, quint32(nameLength), 2);
}

} // namespace

void TZipWriter::Add(const QString &name, const QByteArray &data)
{
    FEntries.push_back({name.toUtf8(), data, ZipCrc32(data)});
}

QByteArray TZipWriter::Bytes() const
{
    QByteArray out;
    QByteArray directory;
    for (const TEntry &entry : FEntries) {
        // Taken before the local header is written, as the directory must point at that header.
        // After a first entry with a 5-byte name and 3 bytes of data, the next offset is 30 + 5 +
        // 3 = 38.
        const quint32 offset = quint32(out.size());
        ZipPut(out, 0x04034b50, 4);
        ZipCommonFields(out, entry.Crc, quint32(entry.Data.size()), int(entry.Name.size()));
        ZipPut(out, 0, 2); // extra field length
        out += entry.Name + entry.Data;

        ZipPut(directory, 0x02014b50, 4);
        ZipPut(directory, 20, 2); // made by
        ZipCommonFields(directory, entry.Crc, quint32(entry.Data.size()), int(entry.Name.size()));
        ZipPut(directory, 0, 2); // extra
        ZipPut(directory, 0, 2); // comment
        ZipPut(directory, 0, 2); // disk
        ZipPut(directory, 0, 2); // internal attributes
        ZipPut(directory, 0, 4); // external attributes
        ZipPut(directory, offset, 4);
        directory += entry.Name;
    }
    const quint32 directoryOffset = quint32(out.size());
    out += directory;
    ZipPut(out, 0x06054b50, 4);
    ZipPut(out, 0, 2);
    ZipPut(out, 0, 2);
    // The count goes in twice: entries on this disk and entries in total.
    ZipPut(out, quint32(FEntries.size()), 2);
    ZipPut(out, quint32(FEntries.size()), 2);
    ZipPut(out, quint32(directory.size()), 4);
    ZipPut(out, directoryOffset, 4);
    ZipPut(out, 0, 2);
    return out;
}
