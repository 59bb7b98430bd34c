#pragma once
// What the current user may do with free and saved filters beyond the
// ordinary: write a condition as raw SQL (the filter editor's "SQL" switch)
// and see the administration entries of the saved-filter tree. The shell
// installs the questions at start-up from the user's rights; until then
// nobody may, so a window made before the login offers neither.

#include <functional>

using TFilterRightQuestion = std::function<bool()>;

// Each returns the question installed before (an empty one removes it).
TFilterRightQuestion SetRawSQLFilterRight(TFilterRightQuestion question);
TFilterRightQuestion SetAdministerFiltersRight(TFilterRightQuestion question);

bool MayWriteRawSQLFilter();
bool MayAdministerFilters();
