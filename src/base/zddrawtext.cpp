// DrawText: the text drawing and measuring all controls of the library use
// for their captions. It follows the rules of the system the forms were
// designed on (prefix characters, line breaks, word wrap at blanks, tab
// stops of eight average characters, ellipses), so captions break and
// measure as designed.

#include "base/zdfonts.h"
#include "base/zdgraphics.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Elide and ElidePath both add these three periods and count their width when deciding how much
// text has to go.
const QString kEllipsis = QStringLiteral("...");

// One line as it will be drawn, with the position of its underlined
// character (-1: none).
struct TTextLine {
    // Underline is an index into this string, which no longer holds the prefix characters, so code
    // that shortens or splits Text must move or clear Underline with it.
    QString Text;
    int Underline = -1;
};

// Splits, wraps and measures text for one font and one set of flags. Lines produces the finished
// lines, Width measures them, and DrawLine paints them with the same Width, so drawn and measured
// positions agree. Widths come from FMetrics, while line height and ascent come from FLine.
class TLineLayout {
public:
    TLineLayout(const QFont &font, quint32 flags) : FMetrics(font), FLine(DesignedLineMetrics(font)), FFlags(flags)
    {
        // The lower bound of 1 keeps FTabWidth at 8 or more, so the division in Width cannot be by
        // zero.
        FTabWidth = 8 * qMax(1, FMetrics.averageCharWidth());
    }

    int LineHeight() const
    {
        return FLine.Height() + ((FFlags & DT_EXTERNALLEADING) ? FLine.ExternalLeading : 0);
    }
    int Ascent() const { return FLine.Ascent; }

    // Width of the text up to position count, tabs expanded when asked.
    int Width(const QString &text, int count = -1) const
    {
        // A negative count measures the whole text. DrawLine passes a count to find where a
        // segment or an underlined character starts.
        const QString part = count < 0 ? text : text.left(count);
        if (!(FFlags & DT_EXPANDTABS))
            return FMetrics.horizontalAdvance(part);
        int x = 0;
        const QStringList segments = part.split(QLatin1Char('\t'));
        for (qsizetype i = 0; i < segments.size(); ++i) {
            // Each tab moves on to the next stop, even from a position exactly on one. With
            // FTabWidth 48, x = 50 gives (50 / 48 + 1) * 48 = 96, and x = 48 also gives 96.
            if (i > 0)
                x = (x / FTabWidth + 1) * FTabWidth;
            x += FMetrics.horizontalAdvance(segments[i]);
        }
        return x;
    }

    QList<TTextLine> Lines(const QString &text, int maxWidth) const
    {
        QList<TTextLine> lines;
        for (const TTextLine &paragraph : Paragraphs(text)) {
            // DT_SINGLELINE wins over DT_WORDBREAK, so a single line is never wrapped.
            if ((FFlags & DT_WORDBREAK) && !(FFlags & DT_SINGLELINE))
                lines += Wrapped(paragraph, maxWidth);
            else
                lines.append(paragraph);
        }
        // Shortening comes after wrapping, so each finished line is tested against maxWidth on its
        // own; a word that was too wide to wrap is cut here.
        if (FFlags & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS))
            for (TTextLine &line : lines)
                Elide(line, maxWidth);
        return lines;
    }

    void DrawLine(QPainter &painter, const TTextLine &line, int x, int top) const
    {
        const int baseline = top + Ascent();
        // DT_PREFIXONLY leaves out the text but still lets the underline below be drawn.
        if (!(FFlags & DT_PREFIXONLY)) {
            int segmentStart = 0;
            const QStringList segments = (FFlags & DT_EXPANDTABS) ? line.Text.split(QLatin1Char('\t'))
                                                                   : QStringList{line.Text};
            for (const QString &segment : segments) {
                // The text before segmentStart ends with the tab itself, so Width already includes
                // the jump to the stop. For "ab\tc" the second segment starts at 3, and Width of
                // "ab\t" is the first tab stop.
                painter.drawText(x + Width(line.Text, segmentStart), baseline, segment);
                // The extra 1 steps over the tab that split removed.
                segmentStart += int(segment.size()) + 1;
            }
        }
        // The underline is a filled rectangle in the pen's colour, running from the left edge of
        // the marked character to the left edge of the next. Position and thickness are at least
        // one pixel, so it stays visible with very small fonts.
        if (line.Underline >= 0 && !(FFlags & DT_HIDEPREFIX)) {
            const int left = x + Width(line.Text, line.Underline);
            const int right = x + Width(line.Text, line.Underline + 1);
            const int y = baseline + qMax(1, FMetrics.underlinePos());
            painter.fillRect(QRect(left, y, right - left, qMax(1, FMetrics.lineWidth())), painter.pen().color());
        }
    }

private:
    // The text split at line breaks, prefix characters resolved.
    QList<TTextLine> Paragraphs(const QString &text) const
    {
        // The list starts with one empty line, so last() is valid from the first character on.
        QList<TTextLine> result(1);
        const bool single = FFlags & DT_SINGLELINE;
        const bool prefixes = !(FFlags & DT_NOPREFIX);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                // "\r\n" counts as one break; without this step it would produce an extra empty
                // line.
                if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                    ++i;
                // In single-line mode breaks are dropped without a replacement, so "a\nb" becomes
                // "ab".
                if (!single)
                    result.append(TTextLine());
                continue;
            }
            if (prefixes && c == QLatin1Char('&')) {
                if (i + 1 >= text.size())
                    continue; // a trailing "&" shows nothing
                ++i;
                // "&&" yields a plain "&", while "&File" yields "File" with Underline 0. If a line
                // holds several prefixes, the last one decides the underline.
                if (text[i] != QLatin1Char('&'))
                    result.last().Underline = int(result.last().Text.size());
            }
            result.last().Text += text[i];
        }
        return result;
    }

    // Greedy wrapping at blanks; blanks at a break vanish. A word wider than
    // the line stands alone (broken only in the edit-control mode).
    QList<TTextLine> Wrapped(const TTextLine &paragraph, int maxWidth) const
    {
        QList<TTextLine> result;
        const QString &text = paragraph.Text;
        int lineStart = 0;
        while (true) {
            // BreakPosition moves past lineStart whenever text is left, which is what lets this
            // loop end. An empty paragraph returns 0 and still yields one empty line, so blank
            // lines keep their height.
            const int lineEnd = BreakPosition(text, lineStart, maxWidth);
            TTextLine line;
            line.Text = text.mid(lineStart, lineEnd - lineStart);
            while (line.Text.endsWith(QLatin1Char(' ')))
                line.Text.chop(1);
            // The underline goes to the line that holds the character, counted from that line's
            // start: position 7 in a line starting at 5 becomes 2. A mark on a blank dropped at
            // the break is lost.
            if (paragraph.Underline >= lineStart && paragraph.Underline < lineStart + line.Text.size())
                line.Underline = paragraph.Underline - lineStart;
            result.append(line);
            int next = lineEnd;
            // Blanks after the break are skipped, so the next line starts with a word. If nothing
            // but blanks is left, no further line is added.
            while (next < text.size() && text[next] == QLatin1Char(' '))
                ++next;
            if (next >= text.size())
                break;
            lineStart = next;
        }
        return result;
    }

    // The end of the line that starts at start.
    int BreakPosition(const QString &text, int start, int maxWidth) const
    {
        // end is the last position known to fit. Every round tries one more word together with the
        // blanks before it and measures from start, so tab stops are counted from the beginning of
        // the line.
        int end = start;
        while (end < text.size()) {
            int wordEnd = end;
            while (wordEnd < text.size() && text[wordEnd] == QLatin1Char(' '))
                ++wordEnd;
            while (wordEnd < text.size() && text[wordEnd] != QLatin1Char(' '))
                ++wordEnd;
            if (Width(text.mid(start, wordEnd - start)) <= maxWidth) {
                end = wordEnd;
                continue;
            }
            if (end > start)
                return end;
            // Reached when even the first word is too wide. It is returned whole, or cut by
            // CharacterBreak in edit-control mode.
            return (FFlags & DT_EDITCONTROL) ? CharacterBreak(text, start, wordEnd, maxWidth) : wordEnd;
        }
        return end;
    }

    int CharacterBreak(const QString &text, int start, int wordEnd, int maxWidth) const
    {
        // At least one character is taken even if it does not fit; otherwise Wrapped would stay at
        // the same position for ever.
        int end = start + 1;
        while (end < wordEnd && Width(text.mid(start, end + 1 - start)) <= maxWidth)
            ++end;
        return end;
    }

    void Elide(TTextLine &line, int maxWidth) const
    {
        // Lines that fit stay untouched, so the ellipsis appears only where text is really lost.
        if (Width(line.Text) <= maxWidth)
            return;
        if (FFlags & DT_PATH_ELLIPSIS) {
            ElidePath(line, maxWidth);
            return;
        }
        QString kept = line.Text;
        // Characters go from the end until text and ellipsis fit together. In a very narrow
        // rectangle the ellipsis alone remains, even if it is wider than maxWidth.
        while (!kept.isEmpty() && Width(kept + kEllipsis) > maxWidth)
            kept.chop(1);
        line.Text = kept + kEllipsis;
        // A mark on a removed character would otherwise end up under the ellipsis.
        if (line.Underline >= kept.size())
            line.Underline = -1;
    }

    // The last part of a path stays whole; its beginning gives way.
    void ElidePath(TTextLine &line, int maxWidth) const
    {
        // The later of the two separator kinds counts. "C:\folder\file.txt" splits at 9 into
        // "C:\folder" and "\file.txt" and may become "C:\fo...\file.txt".
        const int separator = int(qMax(line.Text.lastIndexOf(QLatin1Char('\\')), line.Text.lastIndexOf(QLatin1Char('/'))));
        const QString tail = separator >= 0 ? line.Text.mid(separator) : line.Text;
        QString head = separator >= 0 ? line.Text.left(separator) : QString();
        while (!head.isEmpty() && Width(head + kEllipsis + tail) > maxWidth)
            head.chop(1);
        line.Text = head + kEllipsis + tail;
        line.Underline = -1;
    }

    QFontMetrics FMetrics;
    TFontLineMetrics FLine;
    quint32 FFlags;
    int FTabWidth;
};

// The laid-out text with the width of its widest line and its total height, shared by measuring
// and drawing.
struct TTextBlock {
    QList<TTextLine> Lines;
    int Width = 0;
    int Height = 0;
};

TTextBlock LayOut(const TLineLayout &layout, const QString &text, const TRect &rect)
{
    TTextBlock block;
    // Empty text gives no lines and zero size, so measuring it collapses the rectangle onto its
    // left top corner.
    if (text.isEmpty())
        return block;
    block.Lines = layout.Lines(text, rect.Right - rect.Left);
    for (const TTextLine &line : block.Lines)
        block.Width = qMax(block.Width, layout.Width(line.Text));
    block.Height = int(block.Lines.size()) * layout.LineHeight();
    return block;
}

int TopOfBlock(const TRect &rect, const TTextBlock &block, quint32 flags)
{
    // Vertical alignment applies to single lines only; wrapped or multi-line text starts at the
    // top. DT_BOTTOM is tested before DT_VCENTER and wins if both are set.
    if (!(flags & DT_SINGLELINE))
        return rect.Top;
    if (flags & DT_BOTTOM)
        return rect.Bottom - block.Height;
    // With Top 10, Bottom 40 and a block 16 high, the text starts at 10 + (30 - 16) / 2 = 17.
    if (flags & DT_VCENTER)
        return rect.Top + (rect.Bottom - rect.Top - block.Height) / 2;
    return rect.Top;
}

// Left and Top stay fixed; only Right and Bottom are rewritten to enclose the block.
int Measure(const TTextBlock &block, TRect &rect)
{
    rect.Right = rect.Left + block.Width;
    rect.Bottom = rect.Top + block.Height;
    return block.Height;
}

int Draw(QPainter &painter, const TLineLayout &layout, const TTextBlock &block, const TRect &rect, quint32 flags)
{
    const int top = TopOfBlock(rect, block, flags);
    painter.save();
    // Intersecting keeps a clip the caller has already set. The save and restore around the
    // drawing undo the change afterwards.
    if (!(flags & DT_NOCLIP))
        painter.setClipRect(ToQRect(rect), Qt::IntersectClip);
    for (qsizetype i = 0; i < block.Lines.size(); ++i) {
        const TTextLine &line = block.Lines[i];
        // Every line is aligned by its own width, not by the width of the block.
        const int width = layout.Width(line.Text);
        int x = rect.Left;
        if (flags & DT_CENTER)
            x = rect.Left + (rect.Right - rect.Left - width) / 2;
        else if (flags & DT_RIGHT)
            x = rect.Right - width;
        layout.DrawLine(painter, line, x, top + int(i) * layout.LineHeight());
    }
    painter.restore();
    // For a line placed at the middle or bottom the result is the distance from rect.Top to the
    // lower edge of the text: with Top 10, a text top of 17 and height 16 it is 23.
    if ((flags & DT_SINGLELINE) && (flags & (DT_VCENTER | DT_BOTTOM)))
        return top + block.Height - rect.Top;
    return block.Height;
}

} // namespace

int DrawText(QPainter &painter, const QString &text, int count, TRect &rect, quint32 flags)
{
    // The text is a constant reference, so a shortened text is never handed back to the caller.
    flags &= ~DT_MODIFYSTRING;
    const QString taken = count < 0 ? text : text.left(count);
    const TLineLayout layout(painter.font(), flags);
    const TTextBlock block = LayOut(layout, taken, rect);
    // With DT_CALCRECT nothing is painted; the rectangle is resized instead. Its incoming width
    // still matters, because it is the limit for wrapping and ellipses.
    if (flags & DT_CALCRECT)
        return Measure(block, rect);
    return Draw(painter, layout, block, rect, flags);
}

int DrawText(QPainter &painter, const QString &text, TRect &rect, quint32 flags)
{
    return DrawText(painter, text, -1, rect, flags);
}

// Measures without a painter, through the same layout as DrawText. The caller sets the width of
// rect beforehand if the text is to wrap.
int CalcTextRect(const QFont &font, const QString &text, TRect &rect, quint32 flags)
{
    const TLineLayout layout(font, flags | DT_CALCRECT);
    return Measure(LayOut(layout, text, rect), rect);
}
