#include "base/zdtaggedtext.h"

QString TaggedTextToPlain(const QString &text)
{
    QString result = text;
    for (const char *tag : {"<B>", "</B>", "<I>", "</I>", "<U>", "</U>", "</C>"})
        result.remove(QLatin1String(tag), Qt::CaseInsensitive);
    qsizetype start;
    while ((start = result.indexOf(QLatin1String("<c:"), 0, Qt::CaseInsensitive)) >= 0) {
        const qsizetype end = result.indexOf(u'>', start + 3);
        if (end < 0)
            break;
        result.remove(start, end - start + 1);
    }
    return result;
}
