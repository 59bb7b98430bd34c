/*
 * Gives the schema classes their shared helpers: texts for enum values, type groups, today's date
 * and the handling of names. SameName and ContainsName match without case and SQLName writes
 * capitals, so spellings that differ only in case reach the database as one identifier. The only
 * state kept between calls is the cache in ZNToday, separate for each thread and so without a
 * lock.
 */
#include "db/znmetatypes.h"

#include "base/zddateutils.h"

#include <ctime>

QString VerwendungszweckName(TZNVerwendungszweck purpose)
{
    switch (purpose) {
    case vzNone: return QString();
    case vzBTKVMenge: return QStringLiteral("BTKVMenge");
    case vzBTKVPreis: return QStringLiteral("BTKVPreis");
    case vzBTKVGPreis: return QStringLiteral("BTKVGPreis");
    case vzDate: return QStringLiteral("Date");
    case vzDateTime: return QStringLiteral("DateTime");
    case vzTime: return QStringLiteral("Time");
    }
    return QString();
}

QString KeyTypeText(TZNKeyTypes type)
{
    switch (type) {
    case ktNone: return QStringLiteral("-");
    case ktPrimaryKey: return QStringLiteral("Primary Key");
    case ktForeignKey: return QStringLiteral("Foreign Key");
    case ktUnique: return QStringLiteral("Unique");
    case ktNotNull: return QStringLiteral("Not Null");
    case ktInternal: return QStringLiteral("Internal");
    }
    return QStringLiteral("-");
}

QString ReferenceRuleText(TZNReferenceRules rule)
{
    switch (rule) {
    case rrNone: return QStringLiteral("None");
    case rrCascade: return QStringLiteral("Cascade");
    case rrSetNull: return QStringLiteral("SetNull");
    case rrSetDefault: return QStringLiteral("SetDefault");
    }
    return QStringLiteral("Error!");
}

// Blanks are trimmed because fixed-length character columns arrive padded. The comparison needs
// capitals, and a text other than these three, such as "RESTRICT" or an empty one, gives rrNone.
TZNReferenceRules ReferenceRuleFromSQL(const QString &text)
{
    const QString rule = text.trimmed();
    if (rule == u"SET DEFAULT")
        return rrSetDefault;
    if (rule == u"SET NULL")
        return rrSetNull;
    if (rule == u"CASCADE")
        return rrCascade;
    return rrNone;
}

bool IsTextType(TZNFieldTypes type) { return type == znftChar || type == znftVarchar; }
bool IsBlobType(TZNFieldTypes type) { return type == znftBlob || type == znftMemo; }

bool IsNumberType(TZNFieldTypes type)
{
    switch (type) {
    case znftDecimal: case znftDouble: case znftFloat: case znftInteger: case znftNumeric: case znftSmallint:
        return true;
    default:
        return false;
    }
}

bool IsDateTimeType(TZNFieldTypes type)
{
    return type == znftDate || type == znftTime || type == znftTimestamp;
}

// Every schema item made carries it, thousands at each start: asking the
// time zone for each one (a local date-time re-reads the zone file) cost more
// than the items. The value is kept until the next midnight, told by the
// system clock's seconds, which cost nothing to read.
QDateTime ZNToday()
{
    thread_local QDateTime today;
    thread_local qint64 validUntil = 0; // seconds since the epoch
    const qint64 now = std::time(nullptr);
    // validUntil starts at 0, so the first call fills the cache. The second test catches a clock
    // set back: with midnight at the start of the 11th as the limit, a time before the 9th
    // computes anew.
    if (now >= validUntil || now < validUntil - 86400 * 2) {
        today = QDateTime(QDate::currentDate(), QTime(0, 0));
        // Adding a calendar day instead of 86400 seconds hits the next local midnight even on days
        // of 23 or 25 hours.
        validUntil = today.addDays(1).toSecsSinceEpoch();
    }
    return today;
}

QString ZNDateTimeText(const QDateTime &value)
{
    return DateTimeToStr(true, value);
}

bool SameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool ContainsName(const QStringList &names, const QString &name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

QString SQLName(const QString &name)
{
    // Quoted identifiers are case-sensitive in SQL, hence the capitals. A quote inside is doubled
    // so that it cannot end the name: my"col becomes "MY""COL".
    QString upper = name.trimmed().toUpper();
    upper.replace(u'"', QStringLiteral("\"\""));
    return u'"' + upper + u'"';
}
