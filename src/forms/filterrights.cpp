/*
 * Keeps two replaceable yes/no callbacks, one for each filter right, and asks them anew on every
 * query.
 */
#include "forms/filterrights.h"

#include <utility>

namespace {

// The local static is built on first use, so installing a question works even during static
// initialisation.
TFilterRightQuestion &RawSQLQuestion()
{
    static TFilterRightQuestion question;
    return question;
}

TFilterRightQuestion &AdministerQuestion()
{
    static TFilterRightQuestion question;
    return question;
}

// An empty question means no.
bool AskFilterRight(const TFilterRightQuestion &question) { return question && question(); }

} // namespace

TFilterRightQuestion SetRawSQLFilterRight(TFilterRightQuestion question)
{
    std::swap(RawSQLQuestion(), question);
    return question;
}

TFilterRightQuestion SetAdministerFiltersRight(TFilterRightQuestion question)
{
    std::swap(AdministerQuestion(), question);
    return question;
}

bool MayWriteRawSQLFilter() { return AskFilterRight(RawSQLQuestion()); }
bool MayAdministerFilters() { return AskFilterRight(AdministerQuestion()); }
