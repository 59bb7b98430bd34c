/*
 * Copies a memo's text into a larger editor and, on OK, back again. ShowDialog finds the active
 * form, ShowDialogFor checks its focused memo and opens the zoom window, and Init remembers the
 * memo and loads its text. OkExecute writes the text back through ZoomMemoSetText, which treats
 * plain, rich and data-aware memos differently. The memo is held by a guarded pointer, since it
 * may be destroyed while the zoom is open.
 */
#include "forms/zoommemofrm.h"

#include "forms/zndbedits.h"
#include "forms/znmainrefs.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

QString ZoomMemoText(const QWidget *memo)
{
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(memo))
        return plain->toPlainText();
    if (const auto *rich = qobject_cast<const QTextEdit *>(memo))
        return rich->toPlainText();
    return QString();
}

void ZoomMemoSetText(QWidget *memo, const QString &text)
{
    if (auto *plain = qobject_cast<QPlainTextEdit *>(memo)) {
        // A data-aware memo writes the text into its row when the row is
        // posted; starting the edit first keeps a re-read row from
        // replacing the text.
        auto *dbMemo = qobject_cast<TZNDBMemo *>(memo);
        const bool editing = dbMemo && dbMemo->DataLink().Edit();
        plain->setPlainText(text);
        // setPlainText clears the document's modified flag, so the flag has to be set after it.
        plain->document()->setModified(true);
        // The data link is told of the change only if Edit() succeeded, and only once the new text
        // is in place.
        if (editing)
            dbMemo->DataLink().Modified();
    } else if (auto *rich = qobject_cast<QTextEdit *>(memo)) {
        rich->setPlainText(text);
        rich->document()->setModified(true);
    }
}

// The active base window: the active top-level window, else the active
// child of the main window's MDI area.
TfrmZNBase *ZoomMemoActiveForm()
{
    if (auto *form = qobject_cast<TfrmZNBase *>(QApplication::activeWindow()))
        return form;
    // An MDI child is not a top-level window, so activeWindow() does not return it. The result is
    // null if the active child is not a TfrmZNBase.
    if (QMdiArea *area = MainWindowRefs().MdiArea)
        if (QMdiSubWindow *sub = area->activeSubWindow())
            return qobject_cast<TfrmZNBase *>(sub->widget());
    return nullptr;
}

} // namespace

TfrmZoomMemo::TfrmZoomMemo(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QString());
    resize(width(), 394);
    memMain = new QPlainTextEdit(this);
    memMain->setObjectName(QStringLiteral("memMain"));
    memMain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *panBottom = new QWidget(this);
    panBottom->setObjectName(QStringLiteral("panBottom"));
    panBottom->setFixedHeight(43);
    btnOk = new QPushButton(actBtnOk->text(), panBottom);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = new QPushButton(actBtnCancel->text(), panBottom);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto *buttons = new QHBoxLayout(panBottom);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->addWidget(memMain);
    layout->addWidget(panBottom);
    setFocusProxy(memMain);

    // Removes the connections from this action to this form made so far, so that OkExecute takes
    // their place instead of running in addition to them.
    disconnect(actBtnOk, &QAction::triggered, this, nullptr);
    connect(actBtnOk, &QAction::triggered, this, &TfrmZoomMemo::OkExecute);
    // The buttons trigger the actions rather than slots, so a click and the action itself take the
    // same path.
    connect(btnOk, &QPushButton::clicked, actBtnOk, &QAction::trigger);
    connect(btnCancel, &QPushButton::clicked, actBtnCancel, &QAction::trigger);
}

bool TfrmZoomMemo::IsZoomableMemo(const QWidget *control)
{
    if (!control || !control->isEnabled())
        return false;
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(control))
        return !plain->isReadOnly();
    if (const auto *rich = qobject_cast<const QTextEdit *>(control))
        return !rich->isReadOnly();
    return false;
}

void TfrmZoomMemo::ShowDialog()
{
    ShowDialogFor(ZoomMemoActiveForm());
}

TfrmZoomMemo *TfrmZoomMemo::ShowDialogFor(TfrmZNBase *form)
{
    if (!form)
        return nullptr;
    // May be null when nothing in the form has had the focus; IsZoomableMemo answers false for
    // that.
    QWidget *memo = form->focusWidget();
    if (!IsZoomableMemo(memo))
        return nullptr;
    // The cast relies on GetMDIDialog returning a form of the class passed to it.
    auto *zoom = static_cast<TfrmZoomMemo *>(GetMDIDialog(TFormClass::Of<TfrmZoomMemo>(), form, 0, 0));
    if (!zoom)
        return nullptr;
    try {
        zoom->Init(memo);
    } catch (...) {
        // Init can throw when the row refuses to go into edit state; the zoom must not stay open
        // then, and the caller still gets the error.
        zoom->close();
        throw;
    }
    zoom->memMain->setFocus();
    return zoom;
}

void TfrmZoomMemo::Init(QWidget *memo)
{
    FMemo = memo;
    memMain->setPlainText(ZoomMemoText(memo));
    if (auto *dbMemo = qobject_cast<TZNDBMemo *>(memo))
        dbMemo->DataLink().Edit();
}

void TfrmZoomMemo::OkExecute()
{
    // If the memo is gone by now the text has no target, and the window just closes.
    if (FMemo)
        ZoomMemoSetText(FMemo, memMain->toPlainText());
    ModalOrClose(QDialog::Accepted);
}
