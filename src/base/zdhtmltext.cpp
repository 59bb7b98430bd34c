/*
 * Draws and measures tagged text in the same pass over its tokens, so a measured width comes from
 * the same font changes and tab steps as the drawing. ItemHtDrawEx sends style and colour changes
 * to the painter and hands text, tabs and line breaks to a writer that keeps the position. The
 * functions for several lines split the text first and treat each line as its own tagged text. The
 * painter's font styles and pen colour are put back at the end, so a tag left open in one line
 * does not reach the next.
 */
#include "base/zdhtmltext.h"

#include "base/exceptions.h"
#include "base/zdfonts.h"
#include "base/zdgraphics.h"
#include "base/zdtaggedtext.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

namespace {

// The colour of a colour tag: a name without "cl" gets it in front, "$"
// starts a hexadecimal value in blue-green-red order. False for a value that
// is no colour, which leaves the colour as it was.
bool TagColor(const QString &value, TColor &color)
{
    QString name = value;
    // "red" becomes "clred", while "clRed" and "$0000FF" pass as they are.
    if (!name.startsWith(u'$') && !name.startsWith(QLatin1String("cl"), Qt::CaseInsensitive))
        name.prepend(QLatin1String("cl"));
    try {
        color = StringToColor(name);
        return true;
    } catch (const EConvertError &) {
        return false;
    }
}

// Draws or measures the runs of one tagged text.
class THtmlRunWriter {
public:
    THtmlRunWriter(QPainter *canvas, const TRect &rect, bool measureOnly)
        : FCanvas(canvas), FRect(rect), FMeasureOnly(measureOnly), FX(rect.Left), FY(rect.Top)
    {
    }

    void Write(const QString &text)
    {
        if (FCanvas) {
            // drawText takes the baseline as its y, so the ascent is added to FY, the top of the
            // line.
            if (!FMeasureOnly)
                FCanvas->drawText(FX, FY + DesignedLineMetrics(FCanvas->font()).Ascent, text);
            // Measured with the font of this moment, so a bold run counts with its bold width.
            FX += FCanvas->fontMetrics().horizontalAdvance(text);
        }
        FPlainText += text;
    }

    // Goes to the next stop, even from a position on a stop: with a width of 50, x = 30 moves to
    // 50 and x = 50 moves to 100. A width of 0 or less leaves x alone, which also keeps the
    // division from zero.
    void Tab(int tabWidth)
    {
        if (FCanvas && tabWidth > 0)
            FX = (FX / tabWidth + 1) * tabWidth;
    }

    void NewLine()
    {
        if (!FCanvas)
            return;
        // The height comes from the font at the break, with the styles that are on there.
        FX = FRect.Left;
        FY += DesignedLineMetrics(FCanvas->font()).Height();
    }

    int X() const { return FX; }
    const QString &PlainText() const { return FPlainText; }

private:
    QPainter *FCanvas;
    TRect FRect;
    bool FMeasureOnly;
    int FX;
    int FY;
    QString FPlainText;
};

// Changes one flag and keeps the others, so italic inside bold gives both. The flags do not count:
// after two BoldOn tokens a single BoldOff ends bold.
void SetStyle(QPainter *canvas, TFontStyle style, bool on)
{
    if (!canvas)
        return;
    QFont font = canvas->font();
    TFontStyles styles = FontStyles(font);
    styles.setFlag(style, on);
    SetFontStyles(font, styles);
    canvas->setFont(font);
}

void SetTextColor(QPainter *canvas, const QColor &color)
{
    if (!canvas)
        return;
    // The pen is copied to keep its width and style; setPen with a bare colour would reset both.
    QPen pen = canvas->pen();
    pen.setColor(color);
    canvas->setPen(pen);
}

} // namespace

void ItemHtDrawEx(QPainter *canvas, const TRect &rect, TOwnerDrawState state, bool calcWidth, int &width,
                  QString &plainText, int tabWidth, bool hideSelColor, const QString &text)
{
    // Read before anything is changed, because the restore at the end needs the caller's values.
    const TFontStyles oldStyles = canvas ? FontStyles(canvas->font()) : TFontStyles();
    const QColor oldColor = canvas ? canvas->pen().color() : QColor(Qt::black);
    if (hideSelColor && canvas) {
        canvas->setBrush(ColorToQColor(clWindow));
        SetTextColor(canvas, ColorToQColor(clWindowText));
    }
    // Must come before the runs, or the fill would cover them.
    if (canvas && canvas->brush().style() != Qt::NoBrush && !calcWidth)
        canvas->fillRect(ToQRect(rect), canvas->brush());

    const bool coloursApply = hideSelColor || !state.testFlag(odSelected);
    THtmlRunWriter writer(canvas, rect, calcWidth);
    for (const TTaggedToken &token : ParseTaggedText(text)) {
        switch (token.Kind) {
        case TTaggedTokenKind::Text: writer.Write(token.Value); break;
        case TTaggedTokenKind::BoldOn: SetStyle(canvas, fsBold, true); break;
        case TTaggedTokenKind::BoldOff: SetStyle(canvas, fsBold, false); break;
        case TTaggedTokenKind::ItalicOn: SetStyle(canvas, fsItalic, true); break;
        case TTaggedTokenKind::ItalicOff: SetStyle(canvas, fsItalic, false); break;
        case TTaggedTokenKind::UnderlineOn: SetStyle(canvas, fsUnderline, true); break;
        case TTaggedTokenKind::UnderlineOff: SetStyle(canvas, fsUnderline, false); break;
        case TTaggedTokenKind::Colour: {
            TColor color;
            if (coloursApply && TagColor(token.Value, color))
                SetTextColor(canvas, ColorToQColor(color));
            break;
        }
        // Colours do not nest: the end of an inner colour goes back to the pen colour the painter
        // came with, not to the outer colour.
        case TTaggedTokenKind::ColourOff:
            if (coloursApply)
                SetTextColor(canvas, oldColor);
            break;
        case TTaggedTokenKind::Tab: writer.Tab(tabWidth); break;
        case TTaggedTokenKind::LineBreak: writer.NewLine(); break;
        }
    }

    if (canvas) {
        QFont font = canvas->font();
        SetFontStyles(font, oldStyles);
        canvas->setFont(font);
        SetTextColor(canvas, oldColor);
    }
    plainText = writer.PlainText();
    // X is a painter coordinate, so the left edge comes off: a run ending at 60 in a rectangle
    // from 10 gives 52. Without a painter X never moves and the answer is 2.
    width = writer.X() - rect.Left + 2;
}

void ItemHtDraw(QPainter *canvas, const TRect &rect, TOwnerDrawState state, int tabWidth, bool hideSelColor,
                const QString &text)
{
    int width = 0;
    QString plainText;
    ItemHtDrawEx(canvas, rect, state, false, width, plainText, tabWidth, hideSelColor, text);
}

int ItemHtWidth(QPainter *canvas, const TRect &rect, TOwnerDrawState state, int tabWidth, bool hideSelColor,
                const QString &text)
{
    int width = 0;
    QString plainText;
    ItemHtDrawEx(canvas, rect, state, true, width, plainText, tabWidth, hideSelColor, text);
    return width;
}

// "a\r\nb" gives two lines and "a\n\nb" three, the middle one empty. "a\n" gives one, because a
// rest is added only when it is not empty, and an empty text gives none.
QStringList HtmTextLines(const QString &text)
{
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            lines.append(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

void DrawHtmText(QPainter &canvas, const QString &text, const TRect &rect, int tabWidth, TAlignment alignment,
                 TTextLayout layout)
{
    if (canvas.brush().style() != Qt::NoBrush)
        canvas.fillRect(ToQRect(rect), canvas.brush());
    const int h = DesignedLineMetrics(canvas.font()).Height(); // the height of "W"
    const QStringList lines = HtmTextLines(text);
    const int n = int(lines.size());
    for (int i = 0; i < n; ++i) {
        // For a rectangle from 0 to 100, h = 20 and three lines, the tops are 0, 20, 40 at the
        // top, 20, 40, 60 centred and 40, 60, 80 at the bottom. Centred or bottom text that is too
        // tall starts above the rectangle.
        TRect line = rect;
        if (layout == tlTop)
            line.Top = rect.Top + h * i;
        else if (layout == tlCenter)
            line.Top = rect.Top + (rect.Bottom - rect.Top - h * n) / 2 + h * i;
        else
            line.Top = rect.Bottom - h * (n - i);
        line.Bottom = line.Top + h;
        // In a rectangle from 0 to 200 a line measured as 52 starts at 148 right-aligned and at 74
        // centred.
        if (alignment == taRightJustify)
            line.Left = rect.Right - ItemHtWidth(&canvas, line, {}, tabWidth, false, lines[i]);
        else if (alignment == taCenter)
            line.Left = rect.Left + (rect.Right - rect.Left - ItemHtWidth(&canvas, line, {}, tabWidth, false, lines[i])) / 2;
        ItemHtDraw(&canvas, line, {}, tabWidth, false, lines[i]);
    }
}

void CalcHtmText(QPainter &canvas, const QString &text, TRect &rect, int tabWidth, TAlignment alignment)
{
    const TRect incoming = rect;
    const int h = DesignedLineMetrics(canvas.font()).Height();
    const QStringList lines = HtmTextLines(text);
    int width = 0;
    for (const QString &line : lines)
        width = qMax(width, ItemHtWidth(&canvas, TRect{0, 0, 0, 0}, {}, tabWidth, false, line));
    // With left 0, right 200 and a widest line of 60, right alignment answers left 140 and right
    // 60. A text without lines gives width and height 0.
    rect.Left = incoming.Left;
    if (alignment == taRightJustify)
        rect.Left += incoming.Right - width;
    rect.Top = incoming.Top;
    rect.Right = width;
    rect.Bottom = h * int(lines.size());
}
