#pragma once
// The errors the article and stock objects raise when a write is refused for
// a reason the user can mend: a name or code that exists already, a store
// that is still in use, a row without its reference date, an article number
// range without a free number, a filter copied between objects of different
// kinds. Each carries a German message that says what to change; the
// database refusals keep the server's codes and constraint name, so callers
// that test for EDatabaseError still see them as such.
//
// The row that was being written stays in its edit or insert state.

#include "base/dberror.h"
#include "db/zndbobject.h"

#include <functional>

// A unique key refused the value.
class EDuplicateValue : public EDatabaseError {
public:
    EDuplicateValue(const QString &message, const EDatabaseError &cause);
};

// A row still named by other rows cannot be deleted.
class EStillReferenced : public EDatabaseError {
public:
    EStillReferenced(const QString &message, const EDatabaseError &cause);
};

// A row that lacks a value it cannot be stored without.
TESSARO_EXCEPTION(EMissingValue, Exception)
// The article number generator gave only numbers that are taken.
TESSARO_EXCEPTION(ENoFreeArticleNumber, Exception)
// CopyFilter between objects of different kinds.
TESSARO_EXCEPTION(EFilterCopyMismatch, Exception)

// The refusal of the unique key (or unique index) named constraint.
bool IsUniqueViolationOf(const EDatabaseError &error, const QString &constraint);

// Runs write (a Post); a refusal by the unique key named constraint becomes
// EDuplicateValue with the message message() gives; every other error passes
// unchanged.
void WriteOrRaiseDuplicate(const std::function<void()> &write, const QString &constraint,
                           const std::function<QString()> &message);

[[noreturn]] void RaiseFilterCopyMismatch(const TZNDBObject &target, const TZNDBObject &source);

// The source of CopyFilter as the target's own kind; another kind raises
// EFilterCopyMismatch before anything is copied.
template <class T>
const T &FilterSourceOf(const TZNDBObject &target, const TZNDBObject &source)
{
    const T *typed = dynamic_cast<const T *>(&source);
    if (!typed)
        RaiseFilterCopyMismatch(target, source);
    return *typed;
}
