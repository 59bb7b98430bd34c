/*
 * Checks how marked-up text is split into tokens and how it is reduced to plain text. The parser's
 * token list is first turned into one readable string, so that a whole sequence can be compared at
 * once.
 */
#include "base/zdtaggedtext.h"

#include <gtest/gtest.h>

namespace {

using K = TTaggedTokenKind;

// Text is put in quotes so that blanks at its edges and the borders between tokens show up. Only
// text and colour tokens add their value; a kind without a case here would leave no trace in the
// string.
QString Kinds(const QList<TTaggedToken> &tokens)
{
    QStringList parts;
    for (const TTaggedToken &t : tokens) {
        switch (t.Kind) {
        case K::Text: parts << "'" + t.Value + "'"; break;
        case K::BoldOn: parts << "B"; break;
        case K::BoldOff: parts << "/B"; break;
        case K::ItalicOn: parts << "I"; break;
        case K::ItalicOff: parts << "/I"; break;
        case K::UnderlineOn: parts << "U"; break;
        case K::UnderlineOff: parts << "/U"; break;
        case K::Colour: parts << "c:" + t.Value; break;
        case K::ColourOff: parts << "/C"; break;
        case K::Tab: parts << "TAB"; break;
        case K::LineBreak: parts << "BR"; break;
        }
    }
    return parts.join(u' ');
}

} // namespace

TEST(TaggedText, TokensOfTheMarkup)
{
    const struct {
        const char *text;
        const char *tokens;
    } cases[] = {
        {"Feld <B>Letzter Aufruf</B> ist", "'Feld ' B 'Letzter Aufruf' /B ' ist'"},
        {"<b>x</b><I>y</i><u>z</U>", "B 'x' /B I 'y' /I U 'z' /U"},
        {"<c:clHighlight><u>Onlinehilfe</u></c>", "c:clHighlight U 'Onlinehilfe' /U /C"},
        {"<a href=x>Link</a>", "'<a href=x>Link</a>'"},      // unknown tags are text
        {"a<c:red", "'a<c:red'"},                              // colour tag without ">"
        {"a\tb\r\nc\rd\ne", "'a' TAB 'b' BR 'c\rd\ne'"},       // only CR LF breaks a line
        {"<<B>B>", "'<' B 'B>'"},
        {"", ""},
    };
    // Tag letters match in either case. In "<<B>B>" the first "<" begins no known tag and becomes
    // text, then <B> is recognised, and the remaining "B>" is text again. Empty input gives no
    // token at all.
    for (const auto &c : cases)
        EXPECT_EQ(Kinds(ParseTaggedText(QString::fromUtf8(c.text))), QString::fromUtf8(c.tokens)) << c.text;
}

TEST(TaggedText, PlainTextIsWhatIsDrawn)
{
    // Only the tags go. CR LF and the tab remain as characters here, although the parser makes
    // tokens of them.
    EXPECT_EQ(TaggedTextToPlain(QStringLiteral("Feld <B>Letzter Aufruf</b>\r\n<c:$0000FF>rot</C>\tx")),
              "Feld Letzter Aufruf\r\nrot\tx");
    // The removal stops at a colour tag without ">", the rest stays.
    EXPECT_EQ(TaggedTextToPlain(QStringLiteral("<b>a</b><c:red>b</C> <c:blue c")), "ab <c:blue c");
    // A colour tag reaches to the first ">", as the drawing reads it.
    EXPECT_EQ(TaggedTextToPlain(QStringLiteral("a<c:blue b</c>c")), "ac");
}
