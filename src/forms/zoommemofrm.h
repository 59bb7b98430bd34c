#pragma once
// TfrmZoomMemo: edits the text of a memo in a large window. ShowDialog opens
// it for the memo that has the focus in the active window; that window stays
// disabled until the zoom window closes. OK copies the text back and marks
// the memo modified; cancel leaves the memo as it was. A data-aware memo's
// row goes into edit state as the zoom opens, so that the text written back
// is saved with the row; a row that cannot be edited closes the zoom again.
//
// A read-only memo is not zoomed (its text could not be written back), nor
// is any control that is not a memo.

#include "forms/znbasemdifrm.h"

#include <QPointer>

class QPlainTextEdit;
class QPushButton;
class QWidget;

class TfrmZoomMemo : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmZoomMemo(QWidget *parent = nullptr);

    // Zooms the focused memo of the active window.
    static void ShowDialog();
    // Zooms the focused memo of the window; the zoom window, or nullptr when
    // the focus is not in a memo that can be zoomed.
    static TfrmZoomMemo *ShowDialogFor(TfrmZNBase *form);
    // Memos are QPlainTextEdit and QTextEdit.
    static bool IsZoomableMemo(const QWidget *control);

    void Init(QWidget *memo);

    QPlainTextEdit *memMain = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

private:
    void OkExecute();

    QPointer<QWidget> FMemo;
};
