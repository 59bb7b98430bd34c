/*
 * Builds fragments of SQL text by concatenation and sorts provider exceptions by their error
 * codes. Apart from dbstr, which quotes its text, the builders insert what they get unchecked, so
 * their arguments must already be valid SQL. The classifiers accept a std::exception, narrow it to
 * EDatabaseError and test its codes; primary and unique key violations share the same codes and
 * differ only in the suffix of the constraint name.
 */
#include "base/zndb.h"

#include "base/dberror.h"

QString dbeq(const QString &name, const QString &value)
{
    return name + u'=' + value;
}

QString dbeq(const QString &name, qint64 value)
{
    return dbeq(name, QString::number(value));
}

QString dbeq(const QString &name, const TBcd &value)
{
    return dbeq(name, value.ToString());
}

QString dbpeq(const QString &field, const QString &parameter)
{
    return field + QLatin1String("=:") + (parameter.isEmpty() ? field : parameter);
}

QString dbTbFld(const QString &table, const QString &field)
{
    return table + u'.' + field;
}

QString dbstr(const QString &text)
{
    QString inner = text;
    // Doubling keeps the quote inside the literal: O'Neil becomes 'O''Neil'.
    inner.replace(u'\'', QLatin1String("''"));
    return u'\'' + inner + u'\'';
}

QString dbkomma(const QStringList &values)
{
    return values.join(u',');
}

int GetBDEVersion()
{
    return 0;
}

namespace {

const EDatabaseError *AsDatabaseError(const std::exception &e)
{
    // The pointer form of the cast gives null for other exception types instead of throwing, so
    // callers must test the result.
    return dynamic_cast<const EDatabaseError *>(&e);
}

bool IsUniqueViolation(const EDatabaseError &e)
{
    return e.HasCode(iscUniqueKeyViolation) || e.HasCode(iscNoDup);
}

bool IsUniqueViolationOf(const std::exception &e, QLatin1String suffix)
{
    const EDatabaseError *error = AsDatabaseError(e);
    // Trimming keeps blanks after the name from defeating the suffix test.
    return error && IsUniqueViolation(*error) && error->ConstraintName().trimmed().endsWith(suffix, Qt::CaseInsensitive);
}

} // namespace

bool IsPrimaryKeyException(const std::exception &e)
{
    return IsUniqueViolationOf(e, QLatin1String("_PK"));
}

bool IsUniqueException(const std::exception &e)
{
    return IsUniqueViolationOf(e, QLatin1String("_UK"));
}

bool IsForeignKeyException(const std::exception &e)
{
    const EDatabaseError *error = AsDatabaseError(e);
    return error && error->HasCode(iscForeignKey);
}

bool IsLockException(const std::exception &e)
{
    const EDatabaseError *error = AsDatabaseError(e);
    return error
        && (error->HasCode(iscLockConflict) || error->HasCode(iscLockTimeout) || error->HasCode(iscDeadlock)
            || error->HasCode(iscUpdateConflict));
}

bool IsLockHeldException(const std::exception &e)
{
    // Each error accepted here also satisfies IsLockException, so a caller that treats the two
    // differently must ask this one first.
    const EDatabaseError *error = AsDatabaseError(e);
    return error && (error->HasCode(iscLockConflict) || error->HasCode(iscLockTimeout));
}

bool IsConnectionLostException(const std::exception &e)
{
    const EDatabaseError *error = AsDatabaseError(e);
    return error
        && (error->HasCode(iscNetworkError) || error->HasCode(iscNetReadError) || error->HasCode(iscNetWriteError)
            || error->HasCode(iscLostDbConnection) || error->HasCode(iscShutdown) || error->HasCode(iscAttShutdown));
}
