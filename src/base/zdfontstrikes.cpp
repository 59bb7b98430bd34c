#include "base/zdfontstrikes.h"

#include <QtEndian>
#include <QtMath>

#include <optional>

namespace {

struct TTableEntry {
    qsizetype Offset = 0;
    qsizetype Length = 0;
};

quint32 Read32(const QByteArray &data, qsizetype at)
{
    return qFromBigEndian<quint32>(data.constData() + at);
}

quint16 Read16(const QByteArray &data, qsizetype at)
{
    return qFromBigEndian<quint16>(data.constData() + at);
}

// The table of the tag, when the directory names one that lies within the file.
std::optional<TTableEntry> FindTable(const QByteArray &font, const char (&tag)[5])
{
    if (font.size() < 12)
        return std::nullopt;
    const int tables = Read16(font, 4);
    for (int i = 0; i < tables; ++i) {
        const qsizetype entry = 12 + 16 * qsizetype(i);
        if (entry + 16 > font.size())
            return std::nullopt;
        if (font.mid(entry, 4) != QByteArray(tag))
            continue;
        const TTableEntry table{qsizetype(Read32(font, entry + 8)), qsizetype(Read32(font, entry + 12))};
        if (table.Offset + table.Length > font.size())
            return std::nullopt;
        return table;
    }
    return std::nullopt;
}

// Rounded as the designed metrics are (zdfonts.h), within a signed byte.
char Pixels(int units, int ppem, int unitsPerEm)
{
    return char(qBound(-127, qRound(double(units) * ppem / unitsPerEm), 127));
}

} // namespace

QByteArray WithWindowsStrikeMetrics(const QByteArray &font)
{
    const auto head = FindTable(font, "head");
    const auto os2 = FindTable(font, "OS/2");
    const auto eblc = FindTable(font, "EBLC");
    if (!head || !os2 || !eblc || head->Length < 20 || os2->Length < 78 || eblc->Length < 8)
        return font;
    const int unitsPerEm = Read16(font, head->Offset + 18);
    const int winAscent = Read16(font, os2->Offset + 74);
    const int winDescent = Read16(font, os2->Offset + 76);
    if (unitsPerEm == 0)
        return font;
    // Each strike's record: 16 bytes of offsets, the horizontal line
    // metrics (ascender, descender, ...), the vertical ones, the glyph range
    // and its sizes (ppemY at 45).
    constexpr qsizetype kRecord = 48;
    const quint32 strikes = Read32(font, eblc->Offset + 4);
    if (strikes > quint32((eblc->Length - 8) / kRecord))
        return font;
    QByteArray patched = font;
    for (quint32 i = 0; i < strikes; ++i) {
        const qsizetype record = eblc->Offset + 8 + kRecord * qsizetype(i);
        const int ppem = quint8(font[record + 45]);
        patched[record + 16] = Pixels(winAscent, ppem, unitsPerEm);
        patched[record + 17] = Pixels(-winDescent, ppem, unitsPerEm);
    }
    return patched;
}
