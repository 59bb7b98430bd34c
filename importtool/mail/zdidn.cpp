#include "importtool/mail/zdidn.h"

#include <QUrl>
#include <algorithm>
#include <array>

namespace {

constexpr int ExtendedLetterCount = 92;

// Sorted, so that a label's letters are found by halving.
constexpr std::array<char16_t, ExtendedLetterCount> ExtendedLetters()
{
    std::array<char16_t, ExtendedLetterCount> table{};
    size_t n = 0;
    auto range = [&](char16_t from, char16_t to, char16_t step) {
        for (char16_t c = from; c <= to; c = char16_t(c + step))
            table[n++] = c;
    };
    range(0x00E0, 0x00F6, 1);
    range(0x00F8, 0x00FF, 1);
    range(0x0101, 0x012F, 2);
    for (char16_t c : {0x0131, 0x0135, 0x0137, 0x0138, 0x013A, 0x013C, 0x013E, 0x0142, 0x0144, 0x0146, 0x0148, 0x014B})
        table[n++] = c;
    range(0x014D, 0x0177, 2);
    for (char16_t c : {0x017A, 0x017C, 0x017E})
        table[n++] = c;
    return table;
}

constexpr auto ExtendedLetterTable = ExtendedLetters();
static_assert(std::is_sorted(ExtendedLetterTable.begin(), ExtendedLetterTable.end()));
static_assert(ExtendedLetterTable.back() == 0x017E);

bool IsAscii(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
}

bool StartsWithAce(const QString &label)
{
    return label.startsWith(QStringLiteral("xn--"), Qt::CaseInsensitive);
}

} // namespace

bool Punycode_NeedToEncode(const QString &label)
{
    // Upper-case letters are looked up in their small form: "BÜCHER" needs
    // encoding as much as "bücher".
    const QString lower = label.toLower();
    return std::any_of(lower.begin(), lower.end(), [](QChar c) {
        return c == u'ß' || std::binary_search(ExtendedLetterTable.begin(), ExtendedLetterTable.end(), c.unicode());
    });
}

QString IdnToAscii(const QString &label)
{
    QString text = label.toLower().replace(u'ß', QStringLiteral("ss"));
    if (IsAscii(text)) {
        text.removeIf([](QChar c) { return !(c.isLetterOrNumber() || c == u'-'); });
        if (text.startsWith(u'-'))
            text.remove(0, 1);
        if (text.endsWith(u'-'))
            text.chop(1);
        return text;
    }
    text = text.normalized(QString::NormalizationForm_KC);
    if (IsAscii(text))
        return text;
    if (StartsWithAce(text))
        text.remove(0, 4);
    // Qt answers an empty text for every label it cannot encode; "ß" is
    // already "ss", so the transitional rule only keeps IDNA 2003's mapping
    // for the rest.
    QString ace = QString::fromLatin1(QUrl::toAce(text, QUrl::AceTransitionalProcessing));
    if (ace.contains(u'.'))
        return QString(); // a label, not a domain: NFKC may have made a dot
    if (ace.endsWith(u'-'))
        ace.chop(1);
    return ace;
}

QString AceToUnicode(const QString &label)
{
    if (!StartsWithAce(label))
        return label;
    const QString decoded = QUrl::fromAce(label.toUtf8(), QUrl::IgnoreIDNWhitelist);
    if (decoded.isEmpty() || decoded.compare(label, Qt::CaseInsensitive) == 0)
        return label;
    return IdnToAscii(decoded).compare(label, Qt::CaseInsensitive) == 0 ? decoded : label;
}
