/*
 * Splits marked-up text into a flat token list in one pass from left to right, and can turn that
 * list back into plain text. At each position the parser tries a tag, then a tab or line break,
 * and otherwise collects the character as pending text. Pending text is flushed before another
 * token is added, which keeps the tokens in text order. Tags are not paired: a closing tag gives a
 * token even when nothing was opened.
 */
#include "base/zdtaggedtext.h"

namespace {

struct TFixedTag {
    const char *Text;
    TTaggedTokenKind Kind;
};

constexpr TFixedTag FixedTags[] = {
    {"<B>", TTaggedTokenKind::BoldOn},       {"</B>", TTaggedTokenKind::BoldOff},
    {"<I>", TTaggedTokenKind::ItalicOn},     {"</I>", TTaggedTokenKind::ItalicOff},
    {"<U>", TTaggedTokenKind::UnderlineOn},  {"</U>", TTaggedTokenKind::UnderlineOff},
    {"</C>", TTaggedTokenKind::ColourOff},
};

class TTaggedTextParser {
public:
    explicit TTaggedTextParser(const QString &text) : FText(text) {}

    QList<TTaggedToken> Run()
    {
        while (FPos < FText.size()) {
            // A Take method moves FPos only when it succeeds. Otherwise one character is consumed
            // here, so each round advances and the loop ends.
            if (!(FText.at(FPos) == u'<' && TakeTag()) && !TakeControlCharacter())
                FPending += FText.at(FPos++);
        }
        // Text behind the last tag has no later token to flush it.
        FlushText();
        return FTokens;
    }

private:
    bool TakeTag()
    {
        for (const TFixedTag &tag : FixedTags) {
            const QLatin1String tagText(tag.Text);
            if (QStringView(FText).mid(FPos).startsWith(tagText, Qt::CaseInsensitive)) {
                Add(tag.Kind);
                FPos += tagText.size();
                return true;
            }
        }
        if (!QStringView(FText).mid(FPos).startsWith(QLatin1String("<c:"), Qt::CaseInsensitive))
            return false;
        // For "<c:red>x" at position 0, end is 6, the value is the 3 characters "red" and parsing
        // resumes at 7. The value is not checked, and "<c:>" gives an empty one.
        const qsizetype end = FText.indexOf(u'>', FPos + 3);
        if (end < 0)
            return false;
        Add(TTaggedTokenKind::Colour, FText.mid(FPos + 3, end - FPos - 3));
        FPos = end + 1;
        return true;
    }

    bool TakeControlCharacter()
    {
        if (FText.at(FPos) == u'\t') {
            Add(TTaggedTokenKind::Tab);
            ++FPos;
            return true;
        }
        if (FText.at(FPos) == u'\r' && FPos + 1 < FText.size() && FText.at(FPos + 1) == u'\n') {
            Add(TTaggedTokenKind::LineBreak);
            FPos += 2;
            return true;
        }
        return false;
    }

    void Add(TTaggedTokenKind kind, const QString &value = QString())
    {
        FlushText();
        FTokens.append({kind, value});
    }

    void FlushText()
    {
        if (FPending.isEmpty())
            return;
        FTokens.append({TTaggedTokenKind::Text, FPending});
        FPending.clear();
    }

    // Only a reference is held, so the text must outlive the parser.
    const QString &FText;
    qsizetype FPos = 0;
    QString FPending;
    QList<TTaggedToken> FTokens;
};

} // namespace

QList<TTaggedToken> ParseTaggedText(const QString &text)
{
    return TTaggedTextParser(text).Run();
}

QString TaggedTextToPlain(const QString &text)
{
    QString result;
    for (const TTaggedToken &token : ParseTaggedText(text)) {
        switch (token.Kind) {
        case TTaggedTokenKind::Text: result += token.Value; break;
        case TTaggedTokenKind::Tab: result += u'\t'; break;
        case TTaggedTokenKind::LineBreak: result += QLatin1String("\r\n"); break;
        default: break;
        }
    }
    return result;
}
