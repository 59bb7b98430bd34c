#pragma once
// The small tag markup that labels, the message box and the balloon hints
// draw: <B>, <I>, <U> with their closing tags, <c:colour> and </C>, all
// matched without regard to letter case. Anything else between "<" and ">"
// is ordinary text. One parser serves both the plain text and the drawing
// (zdhtmltext.h), so what is copied is exactly what is shown.

#include <QList>
#include <QString>

enum class TTaggedTokenKind {
    Text,         // ordinary characters, drawn as they stand
    BoldOn,       // <B>
    BoldOff,      // </B>
    ItalicOn,     // <I>
    ItalicOff,    // </I>
    UnderlineOn,  // <U>
    UnderlineOff, // </U>
    Colour,       // <c:value>; Value holds the text between "<c:" and ">"
    ColourOff,    // </C>
    Tab,          // a tab character
    LineBreak     // carriage return immediately followed by line feed
};

struct TTaggedToken {
    TTaggedTokenKind Kind = TTaggedTokenKind::Text;
    QString Value; // the characters of a Text token, the colour of a Colour token
    bool operator==(const TTaggedToken &) const = default;
};

// Splits a tagged text into its tokens; neighbouring ordinary characters
// form one Text token. A "<c:" without a ">" after it is ordinary text, and
// so is a lone carriage return or line feed.
QList<TTaggedToken> ParseTaggedText(const QString &text);

// Removes the tags and keeps tabs and line breaks; a "<c:" without a closing
// ">" stays as it is, with the rest of the text.
QString TaggedTextToPlain(const QString &text);
