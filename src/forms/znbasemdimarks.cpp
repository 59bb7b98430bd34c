// Marking every row of a list window for the logged-in user.

#include "forms/znbasemdifrm.h"

#include "base/zdmsgbox.h"
#include "forms/zngridbasefra.h"
#include "schema/markobj.h"

bool TfrmZNBaseMDI::MarkAllRows(TMark &marks, bool mark, const QString &question)
{
    if (MsgBox(this, question, MB_YESNO | MB_ICONQUESTION) != mrYes)
        return false;
    if (mark)
        marks.MarkAllObj(true);
    else
        marks.UnmarkAllObj(true);
    if (ActiveGridFrame)
        ActiveGridFrame->update();
    DoPrintData();
    return true;
}
