// Searching and replacing: the forward search is a Boyer-Moore-Horspool search
// whose shift table lives on the caller's stack; the backward search walks the
// candidates from the right. Neither allocates: they run for every SQL text,
// filter and setting the program builds.

#include "base/zdstr.h"

#include <algorithm>

namespace {

// The shift table has 256 entries for 16-bit characters: a character is
// entered under its low byte. Characters that share a low byte keep the
// smaller shift, which may only cost a few extra comparisons, never a match.
int Slot(QChar c)
{
    return c.unicode() & 0xFF;
}

template <typename MapChar>
void FillShiftTable(const QChar *pattern, int patternLength, TBookmarkTable &table, MapChar map)
{
    table.fill(patternLength);
    for (int k = 0; k < patternLength - 1; ++k) {
        int &entry = table[size_t(Slot(map(pattern[k])))];
        entry = std::min(entry, patternLength - 1 - k);
    }
    // The last pattern character keeps the full length as its own entry: a
    // shift of 0 would stall the search on a character that only shares the
    // low byte with it.
}

template <typename MapChar>
const QChar *HorspoolSearch(const QChar *pattern, const QChar *text, int patternLength, int textLength,
                            const TBookmarkTable &table, MapChar map)
{
    if (patternLength <= 0 || textLength < patternLength)
        return nullptr;
    // last: the text index under the pattern's last character
    for (int last = patternLength - 1; last < textLength;) {
        int j = patternLength - 1;
        int k = last;
        while (j >= 0 && map(text[k]) == map(pattern[j])) {
            --j;
            --k;
        }
        if (j < 0)
            return text + k + 1;
        last += table[size_t(Slot(map(text[last])))];
    }
    return nullptr;
}

QChar SameChar(QChar c)
{
    return c;
}

template <typename MapChar>
int ForwardPos(const QString &subStr, const QString &text, int start, MapChar map, bool noCase)
{
    const int m = int(subStr.size());
    const int n = int(text.size());
    if (m == 0 || n < m)
        return 0;
    start = std::max(start, 1);
    if (start > n)
        return 0;
    TBookmarkTable table;
    if (noCase)
        AssignBookmarkTableNoCase(subStr.constData(), m, table);
    else
        AssignBookmarkTable(subStr.constData(), m, table);
    const QChar *from = text.constData() + (start - 1);
    const QChar *found = HorspoolSearch(subStr.constData(), from, m, n - (start - 1), table, map);
    return found ? int(found - text.constData()) + 1 : 0;
}

template <typename MapChar>
int BackwardPos(const QString &subStr, const QString &text, int start, MapChar map)
{
    const int m = int(subStr.size());
    const int n = int(text.size());
    if (m == 0 || n < m)
        return 0;
    // A start of 0 or below, or one from which the search text would overrun
    // the end, searches from the end.
    if (start <= 0 || start + m > n)
        start = n - m + 1;
    const QChar *s = subStr.constData();
    const QChar *t = text.constData();
    const QChar first = map(s[0]);
    for (int candidate = start; candidate >= 1; --candidate) {
        const QChar *at = t + (candidate - 1);
        if (map(at[0]) != first)
            continue;
        int k = 1;
        while (k < m && map(at[k]) == map(s[k]))
            ++k;
        if (k == m)
            return candidate;
    }
    return 0;
}

} // namespace

void AssignBookmarkTable(const QChar *pattern, int patternLength, TBookmarkTable &table)
{
    FillShiftTable(pattern, patternLength, table, SameChar);
}

void AssignBookmarkTableNoCase(const QChar *pattern, int patternLength, TBookmarkTable &table)
{
    FillShiftTable(pattern, patternLength, table, UpCaseChar);
}

const QChar *BookMarkPos(const QChar *pattern, const QChar *text, int patternLength, int textLength,
                         const TBookmarkTable &table)
{
    return HorspoolSearch(pattern, text, patternLength, textLength, table, SameChar);
}

const QChar *BookMarkPosNoCase(const QChar *pattern, const QChar *text, int patternLength, int textLength,
                               const TBookmarkTable &table)
{
    return HorspoolSearch(pattern, text, patternLength, textLength, table, UpCaseChar);
}

int Pos(const QString &subStr, const QString &text, int start)
{
    return ForwardPos(subStr, text, start, SameChar, false);
}

int PosNoCase(const QString &subStr, const QString &text, int start)
{
    return ForwardPos(subStr, text, start, UpCaseChar, true);
}

int BackPos(const QString &subStr, const QString &text, int start)
{
    return BackwardPos(subStr, text, start, SameChar);
}

int BackPosNoCase(const QString &subStr, const QString &text, int start)
{
    return BackwardPos(subStr, text, start, UpCaseChar);
}

int BackPos(const QString &subStr, const QString &text, bool caseSensitive, int start)
{
    return caseSensitive ? BackPos(subStr, text, start) : BackPosNoCase(subStr, text, start);
}

int Pos(const QString &subStr, const QString &text, bool caseSensitive, int start, bool forward)
{
    if (!forward)
        return BackPos(subStr, text, caseSensitive, start);
    return caseSensitive ? Pos(subStr, text, start) : PosNoCase(subStr, text, start);
}

void PosEx(int &position, const QString &subStr, const QString &text, bool caseSensitive)
{
    position = Pos(subStr, text, caseSensitive, std::max(position, 1), true);
}

bool PosInQuotes(int position, const QString &text, QChar quote)
{
    if (position < 1 || position > text.size())
        return false;
    const qsizetype q1 = text.indexOf(quote) + 1;
    if (q1 == 0 || position <= q1)
        return false;
    const qsizetype q2 = text.indexOf(quote, q1) + 1;
    return q2 != 0 && position < q2;
}

// ---- replacing ---------------------------------------------------------------

QString StringReplace(const QString &text, const QString &search, const QString &replacement, int flags)
{
    if (search.isEmpty())
        return text;
    const bool caseSensitive = (flags & rfIgnoreCase) == 0;
    const bool all = (flags & rfReplaceAll) != 0;
    const int n = int(text.size());
    QString result;
    int from = 1;
    // The search goes on behind each replacement, so replacements are never
    // searched again.
    while (from <= n) {
        const int p = Pos(search, text, caseSensitive, from, true);
        if (p == 0)
            break;
        result += QStringView(text).mid(from - 1, p - from);
        result += replacement;
        from = p + int(search.size());
        if (!all)
            break;
    }
    if (from <= n)
        result += QStringView(text).mid(from - 1);
    return result;
}

QString StringReplace(const QString &text, const QStringList &searches, const QString &replacement, int flags)
{
    QString result = text;
    for (const QString &search : searches)
        result = StringReplace(result, search, replacement, flags);
    return result;
}

QString StringReplaceAll(const QString &text, const QString &search, const QString &replacement, int flags)
{
    flags |= rfReplaceAll;
    const bool caseSensitive = (flags & rfIgnoreCase) == 0;
    QString result = StringReplace(text, search, replacement, flags);
    // A replacement that holds the search text would be found again after
    // every pass: one pass is all that can be done.
    if (search.isEmpty() || Pos(search, replacement, caseSensitive, 1, true) > 0)
        return result;
    // Further passes catch the occurrences that replacements create at their
    // edges ("a   b" with two blanks -> one blank gives "a b"). A shorter
    // replacement shrinks the text with every pass and always ends; for the
    // others the passes are bounded, so that no rule can run forever.
    const qsizetype maxPasses = text.size() + 1;
    const qsizetype maxSize = 16 * (text.size() + replacement.size()) + 1024;
    for (qsizetype pass = 1; pass <= maxPasses && result.size() <= maxSize; ++pass) {
        if (Pos(search, result, caseSensitive, 1, true) == 0)
            break;
        result = StringReplace(result, search, replacement, flags);
    }
    return result;
}
