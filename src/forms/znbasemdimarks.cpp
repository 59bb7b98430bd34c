// Marking every row of a list window for the logged-in user.

#include "forms/znbasemdifrm.h"

#include "base/zdmsgbox.h"
#include "forms/zngridbasefra.h"
#include "forms/znprogressform.h"
#include "schema/markobj.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QProgressBar>
#include <QScopeGuard>

bool TfrmZNBaseMDI::MarkAllRows(TMark &marks, bool mark, const QString &question)
{
    if (MsgBox(this, question, MB_YESNO | MB_ICONQUESTION) != mrYes)
        return false;
    int changed = 0;
    {
        // A run over many rows goes in parts: the progress window shows how
        // far it came, and "Abbruch" stops it after the part running. The
        // window waits meanwhile: its list and marks are the run's.
        bool shown = false;
        const QPointer<QWidget> focused = QApplication::focusWidget();
        setEnabled(false);
        const auto stop = qScopeGuard([this, &shown, &marks, focused] {
            marks.OnProgress = nullptr;
            if (shown)
                StopProgressForm();
            setEnabled(true);
            if (focused)
                focused->setFocus();
        });
        marks.OnProgress = [&shown, mark](qint64 done, qint64 total) {
            if (!shown) {
                StartProgressForm(mark ? QStringLiteral("Markierungen setzen") : QStringLiteral("Markierungen entfernen"),
                                  int(total), 0);
                shown = true;
                // "Abbruch" is all the user can click meanwhile: closed, or
                // its list searched anew, the window would pull the list and
                // the marks away from under the run.
                if (TZNProgressForm *form = SharedProgressForm(); form && form->Window()) {
                    form->Window()->hide();
                    form->Window()->setWindowModality(Qt::ApplicationModal);
                    form->Window()->show();
                }
            }
            TZNProgressForm *form = SharedProgressForm();
            if (!form)
                return true;
            form->ProgressBar()->setValue(int(done));
            StepProgressForm();
            return !form->Cancelled();
        };
        changed = mark ? marks.MarkAllObj(false) : marks.UnmarkAllObj(false);
    }
    // The grid draws its mark column from the store, loaded again by the run.
    if (ActiveGridFrame && ActiveGridFrame->ItemView())
        ActiveGridFrame->ItemView()->viewport()->update();
    DoPrintData();
    if (marks.LastStopped())
        TMark::ReportStopped(mark, changed, marks.LastDone(), marks.LastTotal());
    else
        TMark::ReportAll(mark, changed, marks.LastTotal());
    return true;
}
