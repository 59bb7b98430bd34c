/*
 * Takes scripts apart into body and checksum line, computes the sum and reads scripts from the
 * resources. Adding a checksum goes through the same split as reading one, so both sum identical
 * CR LF text whatever line breaks came in. Comparing stored and computed sums is left to the
 * caller.
 */
#include "db/zdsqlscript.h"

#include "base/codepage.h"
#include "base/exceptions.h"
#include "base/zdstr.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

TSQLScriptParts SplitSQLScriptChecksum(const QString &text)
{
    // CR LF must come first, or each pair would split twice and add blank lines to the sum.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    static const QRegularExpression checksumLine(QStringLiteral("^\\s*/\\*\\s*[0-9A-Fa-f]+\\s*\\*/\\s*$"));
    QStringList lines = text.split(lineBreak);
    // Drops one empty piece only; a further blank line at the end becomes the last line, so
    // HasChecksumLine stays false.
    if (!lines.isEmpty() && lines.last().isEmpty() && !text.isEmpty())
        lines.removeLast();
    TSQLScriptParts parts;
    if (lines.isEmpty())
        return parts;
    const QString last = lines.takeLast();
    parts.HasChecksumLine = checksumLine.match(last).hasMatch();
    parts.ChecksumText = QString(last).remove(QStringLiteral("/*")).remove(QStringLiteral("*/")).trimmed();
    for (const QString &line : lines)
        parts.Body += line + QStringLiteral("\r\n");
    return parts;
}

QString SQLScriptChecksum(const QString &body)
{
    return QString::number(StrToOrd(body), 16).toUpper();
}

QString AddSQLScriptChecksum(const QString &lines)
{
    QString text = lines;
    if (text.endsWith(QStringLiteral("\r\n")))
        text.chop(2);
    else if (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    const TSQLScriptParts parts = SplitSQLScriptChecksum(text + QStringLiteral("\r\n/* 0 */"));
    return parts.Body + QStringLiteral("/* ") + SQLScriptChecksum(parts.Body) + QStringLiteral(" */");
}

QString LoadSQLResource(const QString &name, const QString &type)
{
    const QString folder = QStringLiteral(":/") + type;
    QString path = folder + u'/' + name;
    // Without a match path stays unchanged, so the open below fails and raises.
    if (!QFile::exists(path)) {
        const QStringList entries = QDir(folder).entryList(QDir::Files);
        for (const QString &entry : entries)
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                path = folder + u'/' + entry;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EResNotFound(QStringLiteral("Ressource %1 wurde nicht gefunden").arg(name));
    return FromAnsi(file.readAll());
}
