#pragma once
// Drawing and measuring of tagged text (zdtaggedtext.h): bold, italic and
// underlined runs, coloured runs, tab stops and line breaks. The HTML label,
// the message box and the balloon hints draw their texts with these.
//
// The painter stands for the canvas: its font is the starting font, its pen
// colour the starting text colour, its brush the background that the
// rectangle is filled with (Qt::NoBrush fills nothing), and its background
// mode decides whether text cells are drawn opaque.

#include "base/types.h"
#include "base/controltypes.h"

#include <QString>

class QPainter;

// Draws one tagged text from the rectangle's top-left corner, or with
// calcWidth only measures it. Answers the plain text (tags, tabs and line
// breaks dropped) and the width of the last line plus 2. Without a painter
// only the plain text is produced. Colour tags are applied only when
// hideSelColor is set or the state is not selected; hideSelColor also
// starts from the window colours. Tab stops lie every tabWidth pixels from
// x = 0.
void ItemHtDrawEx(QPainter *canvas, const TRect &rect, TOwnerDrawState state, bool calcWidth, int &width,
                  QString &plainText, int tabWidth, bool hideSelColor, const QString &text);
void ItemHtDraw(QPainter *canvas, const TRect &rect, TOwnerDrawState state, int tabWidth, bool hideSelColor,
                const QString &text);
int ItemHtWidth(QPainter *canvas, const TRect &rect, TOwnerDrawState state, int tabWidth, bool hideSelColor,
                const QString &text);

// Draws a text of several lines (CR, LF or both end a line) aligned in rect,
// one line height being the height of "W".
void DrawHtmText(QPainter &canvas, const QString &text, const TRect &rect, int tabWidth, TAlignment alignment,
                 TTextLayout layout);
// Measures such a text. Answers in rect: left = the incoming left (for
// taRightJustify moved by the incoming right less the width, so that a
// right edge given as a width stays), top = the incoming top, right = the
// width of the widest line, bottom = the height of all lines.
void CalcHtmText(QPainter &canvas, const QString &text, TRect &rect, int tabWidth, TAlignment alignment);

// The lines of a text as DrawHtmText splits it.
QStringList HtmTextLines(const QString &text);
