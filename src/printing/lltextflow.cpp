#include "printing/lltextflow.h"

#include <QFontMetricsF>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// A line is set a little narrower than its frame, so that the rounding of a
// printer's or a PDF's own glyph positions never carries a letter over the edge.
constexpr double kWidthSafetyMm = 0.05;
constexpr double kSmallestShrink = 0.8;

// Letters whose advance in a line is their advance alone: Latin letters and
// the common punctuation and currency signs. With kerning and shaping off
// (LLPaintFont) a line of them is exactly as wide as the sum of its letters.
// Controls, tabs, the soft hyphen and the invisible format characters take
// part in the line's layout and are measured with the whole text.
int AdvanceSlot(char16_t c)
{
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD)
        return -1;
    if (c < 0x300)
        return c;
    if ((c >= 0x2010 && c < 0x2028) || (c >= 0x2030 && c < 0x2060) || (c >= 0x20A0 && c < 0x20D0))
        return 0x300 + (c - 0x2010);
    return -1;
}
constexpr int kAdvanceSlots = 0x300 + (0x20D0 - 0x2010);

// A font's metrics and the advances of its letters as they were asked for.
class TFontWidths {
public:
    explicit TFontWidths(const TLLFont &font) : FMetrics(LLPaintFont(font)), FAdvances(kAdvanceSlots, -1) {}

    // In the font's units (LLUnitsPerMm per millimetre).
    qreal Width(const QString &text)
    {
        qreal sum = 0;
        for (const QChar c : text) {
            const int slot = AdvanceSlot(c.unicode());
            if (slot < 0)
                return FMetrics.horizontalAdvance(text);
            qreal &advance = FAdvances[size_t(slot)];
            if (advance < 0)
                advance = FMetrics.horizontalAdvance(c);
            sum += advance;
        }
        return sum;
    }

private:
    QFontMetricsF FMetrics;
    std::vector<qreal> FAdvances; // -1: not asked yet
};

// Every font the forms use, made once (main thread only). Wrapping asks
// once per word, mostly for the font asked last.
TFontWidths &Widths(const TLLFont &font)
{
    static QHash<TLLFont, std::shared_ptr<TFontWidths>> cache;
    static TLLFont lastFont;
    static TFontWidths *last = nullptr;
    if (last && font == lastFont)
        return *last;
    auto it = cache.find(font);
    if (it == cache.end())
        it = cache.insert(font, std::make_shared<TFontWidths>(font));
    lastFont = font;
    last = it.value().get();
    return *last;
}

double Width(const TLLFont &font, const QString &text)
{
    if (!text.contains(LLTotalPagesMark))
        return Widths(font).Width(text) / LLUnitsPerMm;
    return Widths(font).Width(QString(text).replace(QChar(LLTotalPagesMark), QLatin1String("00"))) / LLUnitsPerMm;
}

// Pieces of a paragraph after which a line may break: each ends with its
// blanks, or with a hyphen between two letters.
QStringList Segments(const QString &text)
{
    QStringList segments;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool blankEnds = text[i] == u' ' && (i + 1 == text.size() || text[i + 1] != u' ');
        const bool hyphenEnds = text[i] == u'-' && i > start && text[i - 1].isLetter() && i + 1 < text.size() &&
                                text[i + 1].isLetter();
        if (blankEnds || hyphenEnds) {
            segments << text.mid(start, i + 1 - start);
            start = i + 1;
        }
    }
    if (start < text.size())
        segments << text.mid(start);
    return segments;
}

// A word too long for the width, broken between its letters: every piece
// but the last goes into the lines, the last is returned.
QString BreakWord(const QString &word, const TLLFont &font, double widthMm, std::vector<TLLTextLine> &lines)
{
    QString piece;
    double width = 0;
    for (qsizetype i = 0; i < word.size(); ++i) {
        QString letter(word[i]);
        if (word[i].isHighSurrogate() && i + 1 < word.size())
            letter += word[++i];
        const double letterWidth = Width(font, letter);
        if (!piece.isEmpty() && width + letterWidth > widthMm) {
            lines.push_back({piece, font});
            piece.clear();
            width = 0;
        }
        piece += letter;
        width += letterWidth;
    }
    return piece;
}

QString WithoutTrailingBlanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}

void Wrap(const QString &text, const TLLFont &font, double widthMm, std::vector<TLLTextLine> &lines)
{
    QString line;
    double lineWidth = 0;
    for (const QString &segment : Segments(text)) {
        const QString word = WithoutTrailingBlanks(segment);
        const double wordWidth = Width(font, word);
        if (!line.isEmpty() && lineWidth + wordWidth <= widthMm) {
            line += segment;
            lineWidth += Width(font, segment);
            continue;
        }
        if (!line.isEmpty())
            lines.push_back({WithoutTrailingBlanks(line), font});
        line = segment;
        if (wordWidth > widthMm)
            line = BreakWord(word, font, widthMm, lines) + segment.mid(word.size());
        lineWidth = Width(font, line);
    }
    lines.push_back({WithoutTrailingBlanks(line), font});
}

} // namespace

QFont LLPaintFont(const TLLFont &font)
{
    QFont f(font.Family);
    f.setPixelSize(qMax(1, qRound(font.SizePt * 25.4 / 72.0 * LLUnitsPerMm)));
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferNoShaping);
    f.setKerning(false);
    return f;
}

double LLTextWidthMm(const TLLFont &font, const QString &text)
{
    return Width(font, text);
}

QStringList LLSplitLineBreaks(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("\u00B6|\r\n|\n|\r"));
    const bool breaksLine = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == QChar(LL_LINEBREAK) || c == u'\n' || c == u'\r';
    });
    return breaksLine ? text.split(breaks) : QStringList{text};
}

void LLWrapParagraph(const QString &text, const TLLFont &font, double widthMm, bool shrink,
                     std::vector<TLLTextLine> &lines)
{
    const double width = qMax(0.0, widthMm - kWidthSafetyMm);
    const double full = Width(font, text);
    if (full <= width) {
        lines.push_back({text, font});
        return;
    }
    if (shrink) {
        TLLFont smaller = font;
        smaller.SizePt = std::floor(font.SizePt * width / full * 10) / 10;
        if (smaller.SizePt >= font.SizePt * kSmallestShrink && Width(smaller, text) <= width) {
            lines.push_back({text, smaller});
            return;
        }
    }
    Wrap(text, font, width, lines);
}

std::vector<TLLTextLine> LLWrapText(const QString &text, const TLLFont &font, double widthMm, bool shrink)
{
    std::vector<TLLTextLine> lines;
    for (const QString &part : LLSplitLineBreaks(text))
        LLWrapParagraph(part, font, widthMm, shrink, lines);
    return lines;
}

QString LLEllipsis(const QString &text, const TLLFont &font, double widthMm)
{
    const QString ellipsis(u'\u2026');
    const double width = qMax(0.0, widthMm - kWidthSafetyMm);
    QString line = text.trimmed();
    while (!line.isEmpty() && Width(font, line + ellipsis) > width)
        line = line.left(line.size() - 1).trimmed();
    return line + ellipsis;
}
