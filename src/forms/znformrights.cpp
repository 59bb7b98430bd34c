#include "forms/znformrights.h"

#include <utility>

namespace {

TFormRightCheck &FormRightCheck()
{
    static TFormRightCheck check;
    return check;
}

} // namespace

TFormRightCheck SetFormRightCheck(TFormRightCheck check)
{
    std::swap(FormRightCheck(), check);
    return check;
}

bool FormPasswordOK(int rightIdent)
{
    // Copied, so that a check may install another while it runs.
    const TFormRightCheck check = FormRightCheck();
    return check && check(rightIdent);
}
