/*
 * Answers message box, input and dialog requests with windows. The message box and input dialog
 * live on the stack of their call, so their answer is read before they are destroyed, while the
 * status box outlives its call and is owned here until it is replaced or closed. The file, colour,
 * font and folder dialogs are passed on to window functions.
 */
#include "controls/zdmsgboxwindowpresenter.h"

#include "controls/zdcommondialogwindows.h"
#include "controls/zdinputdlgform.h"
#include "controls/zdmsgboxform.h"

#include <QApplication>

TMsgBoxAnswer TMsgBoxWindowPresenter::Show(const TMsgBoxRequest &request)
{
    TfrmMsgBox box(request);
    box.ShowModal();
    return box.Answer();
}

QWidget *TMsgBoxWindowPresenter::ShowStatusBox(const TMsgBoxRequest &request)
{
    TMsgBoxRequest placed = request;
    if (FStatusBox)
        placed.Position = TPoint{FStatusBox->x(), FStatusBox->y()};
    auto *box = new TfrmMsgBox(placed);
    // The presenter frees the box itself, so closing the window must not delete it.
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->show();
    // With no earlier box, or one destroyed elsewhere, the QPointer holds null and the delete does
    // nothing.
    delete FStatusBox.data();
    FStatusBox = box;
    QApplication::processEvents(); // paints at once, before the caller's work goes on
    return box;
}

void TMsgBoxWindowPresenter::CloseStatusBox()
{
    delete FStatusBox.data();
    FStatusBox = nullptr;
}

TInputAnswer TMsgBoxWindowPresenter::ShowInput(const TInputRequest &request)
{
    TfrmInputDlg dialog(request);
    dialog.ShowModal();
    return dialog.Answer();
}

bool TMsgBoxWindowPresenter::ExecuteFileDialog(TzdOpenDialog &dialog)
{
    return RunFileDialogWindow(dialog);
}

bool TMsgBoxWindowPresenter::ExecuteColorDialog(TzdColorDialog &dialog)
{
    return RunColorDialogWindow(dialog);
}

bool TMsgBoxWindowPresenter::ExecuteFontDialog(TzdFontDialog &dialog)
{
    return RunFontDialogWindow(dialog);
}

bool TMsgBoxWindowPresenter::ExecuteDirDialog(TDirDlg &dialog)
{
    return RunDirDialogWindow(dialog);
}

TMsgBoxWindowPresenter &MsgBoxWindowPresenter()
{
    static TMsgBoxWindowPresenter presenter;
    return presenter;
}

IMsgBoxPresenter *InstallMsgBoxWindowPresenter()
{
    return SetMsgBoxPresenter(&MsgBoxWindowPresenter());
}
