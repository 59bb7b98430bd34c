/*
 * Translates database refusals into errors with a message for the user. WriteOrRaiseDuplicate runs
 * the write, asks IsUniqueViolationOf whether the named key refused it, and then throws
 * EDuplicateValue with the codes of the first error.
 */
#include "model/articleerrors.h"

EDuplicateValue::EDuplicateValue(const QString &message, const EDatabaseError &cause)
    : EDatabaseError(message, cause.IscCode(), cause.SqlCode(), cause.GdsCodes(),
                     cause.ConstraintName())
{
}

EStillReferenced::EStillReferenced(const QString &message, const EDatabaseError &cause)
    : EDatabaseError(message, cause.IscCode(), cause.SqlCode(), cause.GdsCodes(),
                     cause.ConstraintName())
{
}

bool IsUniqueViolationOf(const EDatabaseError &error, const QString &constraint)
{
    // Either code counts, but the name must match too: a violation of another key on the same
    // table is not reported as this duplicate.
    return (error.HasCode(iscUniqueKeyViolation) || error.HasCode(iscNoDup))
           && error.ConstraintName().compare(constraint, Qt::CaseInsensitive) == 0;
}

void WriteOrRaiseDuplicate(const std::function<void()> &write, const QString &constraint,
                           const std::function<QString()> &message)
{
    try {
        write();
    } catch (const EDatabaseError &e) {
        if (IsUniqueViolationOf(e, constraint))
            throw EDuplicateValue(message(), e);
        // A bare throw passes on the original object with its own type, which throwing e would cut
        // down to EDatabaseError.
        throw;
    }
}

void RaiseFilterCopyMismatch(const TZNDBObject &target, const TZNDBObject &source)
{
    throw EFilterCopyMismatch(QStringLiteral("CopyFilter: Die Filter eines %1 lassen sich nicht in ein %2 übernehmen.")
                                  .arg(source.ClassName(), target.ClassName()));
}
