#include "base/germansort.h"

#include <array>

namespace {

// Weights of the levels; 1 closes a level, so a text whose letters are the
// beginning of another's sorts first.
constexpr char kLevelEnd = 1;
constexpr char kBase = 0x10;
constexpr char kDigits = 0x10;  // '0' .. '9'
constexpr char kLetters = 0x20; // 'a' .. 'z'
constexpr char kOtherLetter = 0x3b;

// The accents, in the order the database gives them.
enum TAccent : char {
    acNone = kBase,
    acAcute,
    acGrave,
    acCircumflex,
    acDiaeresis,
    acTilde,
    acRing,
    acCedilla,
    acStroke,
    acLigature, // "ß", "Æ": two letters written as one
};

struct TLetter {
    char Primary = 0;       // 0: a space or a punctuation mark
    char Second = 0;        // the second letter of "ß" or "Æ", else 0
    TAccent Accent = acNone;
    bool Upper = false;
};

TAccent AccentOf(QChar mark)
{
    switch (mark.unicode()) {
    case 0x0301: return acAcute;
    case 0x0300: return acGrave;
    case 0x0302: return acCircumflex;
    case 0x0308: return acDiaeresis;
    case 0x0303: return acTilde;
    case 0x030a: return acRing;
    case 0x0327: return acCedilla;
    default: return acNone;
    }
}

char LetterWeight(QChar base)
{
    const char16_t c = base.toLower().unicode();
    if (c >= u'a' && c <= u'z')
        return char(kLetters + (c - u'a'));
    return kOtherLetter;
}

TLetter Classify(QChar c)
{
    TLetter letter;
    if (c.isDigit() && c.unicode() < 0x80) {
        letter.Primary = char(kDigits + (c.unicode() - u'0'));
        return letter;
    }
    if (!c.isLetter())
        return letter;
    letter.Upper = c.isUpper();
    switch (c.toLower().unicode()) {
    case u'ß': return {char(kLetters + ('s' - 'a')), char(kLetters + ('s' - 'a')), acLigature, false};
    case u'æ': return {char(kLetters), char(kLetters + ('e' - 'a')), acLigature, letter.Upper};
    case u'ø': return {char(kLetters + ('o' - 'a')), 0, acStroke, letter.Upper};
    case u'ð': return {char(kLetters + ('d' - 'a')), 0, acStroke, letter.Upper};
    default: break;
    }
    const QString decomposed = c.decomposition();
    if (decomposed.size() >= 2) {
        letter.Primary = LetterWeight(decomposed.front());
        letter.Accent = AccentOf(decomposed.at(1));
    } else {
        letter.Primary = LetterWeight(c);
    }
    return letter;
}

// The weights of the Latin-1 range, worked out once.
const std::array<TLetter, 256> &Latin1()
{
    static const std::array<TLetter, 256> table = [] {
        std::array<TLetter, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = Classify(QChar(char16_t(i)));
        return t;
    }();
    return table;
}

TLetter LetterOf(QChar c)
{
    return c.unicode() < 256 ? Latin1()[c.unicode()] : Classify(c);
}

// The order of the punctuation marks among themselves; others after them.
char SpecialWeight(QChar c)
{
    static const QString order = QStringLiteral(" _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$");
    const qsizetype at = order.indexOf(c);
    if (at >= 0)
        return char(kBase + at);
    return char(kBase + order.size() + (c.unicode() & 0x3f));
}

} // namespace

QByteArray GermanSortKey(const QString &text)
{
    qsizetype length = text.size();
    while (length > 0 && text.at(length - 1) == u' ')
        --length;
    QByteArray primary, accents, cases, specials;
    primary.reserve(length + 1);
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        const TLetter letter = LetterOf(c);
        if (!letter.Primary) {
            specials.append(char(std::min<qsizetype>(i + 1, 0x7f)));
            specials.append(SpecialWeight(c));
            continue;
        }
        const int letters = letter.Second ? 2 : 1;
        for (int k = 0; k < letters; ++k) {
            primary.append(k == 0 ? letter.Primary : letter.Second);
            accents.append(char(letter.Accent));
            cases.append(char(letter.Upper ? kBase + 1 : kBase));
        }
    }
    QByteArray key = primary;
    key.append(kLevelEnd);
    // The accents count from the end of the text back.
    for (qsizetype i = accents.size() - 1; i >= 0; --i)
        key.append(accents.at(i));
    key.append(kLevelEnd);
    key.append(cases);
    key.append(kLevelEnd);
    key.append(specials);
    return key;
}

int CompareGerman(const QString &a, const QString &b)
{
    const int c = GermanSortKey(a).compare(GermanSortKey(b));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
