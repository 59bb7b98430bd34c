/*
 * Shortens text for display: ScreenText splits a message into runs without blanks, passes each
 * through ScreenPath and copies the blanks between them unchanged.
 */
#include "base/screentext.h"

#include <algorithm>

namespace {

const QChar kCut(0x2026); // "…"

bool IsBreak(QChar c)
{
    return c.isSpace();
}

} // namespace

QString ScreenPath(const QString &path, int maxChars)
{
    if (path.size() <= maxChars)
        return path;
    const int half = std::max(1, (maxChars - 1) / 2);
    const qsizetype lastPart = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    // The tail includes the separator. With maxChars 11, half is 5, so "/home/user/a.c" keeps the
    // 4 characters "/a.c" and 6 from the front: "/home/…/a.c". A longer last part is cut to its
    // final half characters.
    const qsizetype tail = lastPart >= 0 && path.size() - lastPart <= half ? path.size() - lastPart : half;
    return path.left(maxChars - 1 - tail) + kCut + path.right(tail);
}

QString ScreenName(const QString &name, int maxChars)
{
    return name.size() <= maxChars ? name : name.left(std::max(0, maxChars - 1)) + kCut;
}

QString ScreenText(const QString &text)
{
    // Short enough as it stands: nothing to look at (the usual message).
    if (text.size() <= kScreenLineChars)
        return text;
    QString shown;
    qsizetype start = 0;
    // Stops once enough is collected, so the rest of a huge text is never walked.
    while (start < text.size() && shown.size() <= kScreenTextChars) {
        qsizetype end = start;
        while (end < text.size() && !IsBreak(text.at(end)))
            ++end;
        shown += ScreenPath(text.mid(start, end - start));
        // The blanks and line breaks up to the next run, as they stand.
        start = end;
        while (end < text.size() && IsBreak(text.at(end)))
            ++end;
        shown += text.mid(start, end - start);
        start = end;
    }
    if (shown.size() > kScreenTextChars || start < text.size())
        shown = shown.left(kScreenTextChars) + kCut;
    return shown;
}
