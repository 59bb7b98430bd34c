// Marking every row of a list window for the logged-in user.

#include "forms/znbasemdifrm.h"

#include "base/zdmsgbox.h"
#include "controls/zdbuttons.h"
#include "forms/zngridbasefra.h"
#include "forms/znprogressform.h"
#include "schema/markobj.h"

#include <QAbstractItemView>
#include <QScopeGuard>

namespace {

// From about this many rows the run takes a second or more: the progress
// window shows that it goes on.
constexpr qint64 kMarkRowsWithProgress = 20000;

} // namespace

bool TfrmZNBaseMDI::MarkAllRows(TMark &marks, bool mark, const QString &question)
{
    if (MsgBox(this, question, MB_YESNO | MB_ICONQUESTION) != mrYes)
        return false;
    int changed = 0;
    {
        // One statement runs: there is nothing to cancel in between.
        const bool progress = RecordCount >= kMarkRowsWithProgress;
        if (progress) {
            TZNProgressForm *form = StartProgressForm(
                mark ? QStringLiteral("Markierungen setzen") : QStringLiteral("Markierungen entfernen"), 1, 1);
            form->CancelButton()->setEnabled(false);
            StepProgressForm();
        }
        const auto stop = qScopeGuard([progress] {
            if (progress)
                StopProgressForm();
        });
        changed = mark ? marks.MarkAllObj(false) : marks.UnmarkAllObj(false);
    }
    // The grid draws its mark column from the store, loaded again by the run.
    if (ActiveGridFrame && ActiveGridFrame->ItemView())
        ActiveGridFrame->ItemView()->viewport()->update();
    DoPrintData();
    TMark::ReportAll(mark, changed, marks.LastTotal());
    return true;
}
