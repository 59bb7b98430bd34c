#pragma once
// Text in the frames of a print form: the font a text is measured and
// painted with, and the lines a text takes in a frame's width.
//
// Painting and measuring use one font (LLPaintFont): sized in hundredths
// of a millimetre, without hinting, so that widths scale exactly to any
// printer or PDF, and without shaping, so that no ligature ("ff", "fi")
// replaces the letters in a PDF's text: "Kaffee" stays searchable.
//
// A text breaks at "¶" and at line ends, then wraps at word boundaries (a
// blank, or after the hyphen inside a word) to the width; a word longer
// than the width breaks between its letters. With shrinking, a line too
// wide is first set in a smaller size, down to four fifths of the font's; a
// line that would need less wraps at the full size.

#include "printing/llconsts.h"
#include "printing/llproject.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

// Painting works in hundredths of a millimetre.
inline constexpr double LLUnitsPerMm = 100;

QFont LLPaintFont(const TLLFont &font);
// The advance width of the text in the font, in millimetres.
double LLTextWidthMm(const TLLFont &font, const QString &text);

// The text split at "¶", CR LF, LF and CR.
QStringList LLSplitLineBreaks(const QString &text);

// One line of a laid-out text with the font it is set in.
struct TLLTextLine {
    QString Text;
    TLLFont Font;
};

// The lines of one paragraph (without line breaks) in the width.
void LLWrapParagraph(const QString &text, const TLLFont &font, double widthMm, bool shrink,
                     std::vector<TLLTextLine> &lines);
// The lines of a text (line breaks included) in the width.
std::vector<TLLTextLine> LLWrapText(const QString &text, const TLLFont &font, double widthMm, bool shrink = false);
// The line shortened until it ends with "…" inside the width.
QString LLEllipsis(const QString &text, const TLLFont &font, double widthMm);
