/*
 * Translates the English lines of a backup, restore or check into German by matching each against
 * fixed patterns. TFBProtocol is fed line by line: Line stores the original, adds to the table and
 * row counts and returns the text to show, so Summary is complete only after the last line.
 * ValidationFindings keeps no state between calls and needs the whole output at once, because its
 * closing fallback depends on all lines seen. An empty string from the matching helpers means that
 * the pattern did not apply.
 */
#include "db/fbprotocol.h"

#include <QRegularExpression>

namespace {

// The engine's tool prefix and indentation go; the words stay.
QString ProtocolBare(const QString &engineLine)
{
    QString text = engineLine.trimmed();
    // The second trim removes the indentation between the prefix and the words, so the patterns
    // used on the result can start at the first word.
    if (text.startsWith(QLatin1String("gbak:")))
        text = text.mid(5).trimmed();
    return text;
}

// Returns the first capture. Since empty stands for no match, a pattern passed here needs a group
// that cannot match empty text, such as (\S+) or (\d+).
QString ProtocolMatch(const QString &text, const char *pattern)
{
    const QRegularExpression expression{QString::fromLatin1(pattern)};
    const QRegularExpressionMatch match = expression.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

// The kinds the check counts, as the engine names them.
struct TProtocolFindingKind {
    const char *Engine;
    const char *German;
};

constexpr TProtocolFindingKind kProtocolFindingKinds[] = {
    {"database page", "Datenbankseiten"}, {"data page", "Datenseiten"},   {"record level", "Datensätzen"},
    {"index page", "Indexseiten"},        {"blob page", "Blobseiten"},    {"pointer page", "Zeigerseiten"},
    {"transaction page", "Transaktionsseiten"}, {"page", "Seiten"},
};

// Compares the whole name, so "page" does not catch "index page" and the order of the table does
// not matter. An unknown kind keeps the engine's wording.
QString ProtocolKind(const QString &kind)
{
    for (const TProtocolFindingKind &known : kProtocolFindingKinds)
        if (kind.compare(QLatin1String(known.Engine), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(known.German);
    return kind;
}

// "Number of data page errors : 1" -> "Fehler auf Datenseiten: 1".
QString ProtocolCountedFinding(const QString &text)
{
    // The leading dash is optional and the end is left open, so text after the number is ignored.
    static const QRegularExpression counted(
        QStringLiteral("^-?\\s*Number of (.+) (errors|warnings)\\s*:\\s*(\\d+)"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = counted.match(text);
    if (!match.hasMatch())
        return QString();
    const bool errors = match.captured(2).compare(QLatin1String("errors"), Qt::CaseInsensitive) == 0;
    return QStringLiteral("%1 auf %2: %3")
        .arg(errors ? QStringLiteral("Fehler") : QStringLiteral("Warnungen"), ProtocolKind(match.captured(1)),
             match.captured(3));
}

} // namespace

QString GermanCount(qint64 number)
{
    // The sign is set aside while grouping; otherwise -123 would become "-.123".
    QString digits = QString::number(number < 0 ? -number : number);
    // Works from the right, so earlier insertions do not shift later positions: 1234567 becomes
    // 1234.567, then 1.234.567. Stopping at 0 keeps 123 free of a leading dot.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u'.');
    return number < 0 ? u'-' + digits : digits;
}

QString TFBProtocol::Line(const QString &engineLine)
{
    // Stored before any return, so the details also hold the lines that show nothing to the user.
    FDetails << engineLine;
    const QString text = ProtocolBare(engineLine);
    // Tables are counted by their definitions, which both runs name for
    // every table (the backup's indented under its heading, apart from the
    // heading "writing table constraints"); the restore names the data only
    // of tables that have rows.
    const char *definition = FRun == Backup ? "^gbak:\\s+writing table (\\S+)" : "^gbak:\\s*restoring table (\\S+)";
    // Tested on the line with its prefix, because ProtocolBare would drop the indentation that
    // tells "gbak:    writing table ARTIKEL" from the heading. The table is counted without a
    // message.
    if (!ProtocolMatch(engineLine.trimmed(), definition).isEmpty()) {
        ++FTables;
        return QString();
    }
    const char *tablePattern = FRun == Backup ? "^writing data for table (\\S+)" : "^restoring data for table (\\S+)";
    const QString table = ProtocolMatch(text, tablePattern);
    if (!table.isEmpty())
        return FRun == Backup ? QStringLiteral("Tabelle %1 wird gesichert").arg(table)
                              : QStringLiteral("Tabelle %1 wird zurückgeholt").arg(table);
    const QString records = ProtocolMatch(text, FRun == Backup ? "^(\\d+) records written" : "^(\\d+) records restored");
    if (!records.isEmpty()) {
        const qint64 count = records.toLongLong();
        // Sums the rows over all tables for Summary. "1234 records written" adds 1234 and shows
        // "1.234 Datensätze gesichert", indented under its table.
        FRecords += count;
        return QStringLiteral("   %1 %2 %3")
            .arg(GermanCount(count), count == 1 ? QStringLiteral("Datensatz") : QStringLiteral("Datensätze"),
                 FRun == Backup ? QStringLiteral("gesichert") : QStringLiteral("zurückgeholt"));
    }
    const QString index = ProtocolMatch(text, "^activating and creating deferred index (\\S+)");
    if (!index.isEmpty())
        return QStringLiteral("Index %1 wird aufgebaut").arg(index);
    return QString();
}

QString TFBProtocol::Summary() const
{
    // The plural here is "Datensätzen", as "mit" takes the dative, unlike in Line. Zero takes the
    // plural too: "0 Tabellen mit 0 Datensätzen".
    return QStringLiteral("%1 %2 mit %3 %4 %5.")
        .arg(GermanCount(FTables), FTables == 1 ? QStringLiteral("Tabelle") : QStringLiteral("Tabellen"),
             GermanCount(FRecords), FRecords == 1 ? QStringLiteral("Datensatz") : QStringLiteral("Datensätzen"),
             FRun == Backup ? QStringLiteral("gesichert") : QStringLiteral("zurückgeholt"));
}

QStringList ValidationFindings(const QStringList &engineLines)
{
    // Captures the name in parentheses and skips the number: "Error during scan of table 128
    // (ARTIKEL)" gives ARTIKEL.
    static const QRegularExpression scanFailed(QStringLiteral("^Error during scan of table \\d+ \\((\\S+)\\)"),
                                               QRegularExpression::CaseInsensitiveOption);
    QStringList findings;
    bool summary = false;
    for (const QString &line : engineLines) {
        const QString text = line.trimmed();
        // The heading is no finding itself, but it is remembered for the case that nothing follows
        // it.
        if (text.startsWith(QLatin1String("Summary of validation errors"), Qt::CaseInsensitive)) {
            summary = true;
            continue;
        }
        // Blank lines and a lone dash carry no message; without this check the fallback below
        // would report them as messages of the server.
        if (text.isEmpty() || text == u'-')
            continue;
        const QString counted = ProtocolCountedFinding(text);
        if (!counted.isEmpty()) {
            findings << counted;
            continue;
        }
        const QRegularExpressionMatch scan = scanFailed.match(text);
        if (scan.hasMatch()) {
            findings << QStringLiteral("Die Tabelle %1 konnte nicht vollständig gelesen werden.").arg(scan.captured(1));
            continue;
        }
        // A line with no German counterpart is passed on rather than lost.
        findings << QStringLiteral("Meldung des Datenbankservers: %1").arg(text);
    }
    // The heading of the findings came without a count.
    if (summary && findings.isEmpty())
        findings << QStringLiteral("Die Prüfung meldet Fehler, ohne sie zu zählen.");
    return findings;
}
