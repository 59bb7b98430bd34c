#pragma once
// The presenter of a program with windows: message boxes, the status box
// and the input dialog as the library's own windows (TfrmMsgBox,
// TfrmInputDlg), the open, save, colour and folder dialogs as Qt's. The program
// installs it once its QApplication exists; without it the console
// presenter answers, and tests keep their scripted answerer.
//
//   QApplication app(argc, argv);
//   LoadProgramFonts();
//   InstallMsgBoxWindowPresenter();

#include "base/zdmsgboxpresenter.h"
#include "controls/zdmsgboxform.h"

#include <QPointer>

class TMsgBoxWindowPresenter : public IMsgBoxPresenter {
public:
    TMsgBoxAnswer Show(const TMsgBoxRequest &request) override;
    // The new box opens where the current one stands (else centred), is
    // shown and painted at once, and only then is the previous one freed.
    QWidget *ShowStatusBox(const TMsgBoxRequest &request) override;
    void CloseStatusBox() override;
    TInputAnswer ShowInput(const TInputRequest &request) override;
    bool ExecuteFileDialog(TzdOpenDialog &dialog) override;
    bool ExecuteColorDialog(TzdColorDialog &dialog) override;
    bool ExecuteFontDialog(TzdFontDialog &dialog) override;
    bool ExecuteDirDialog(TDirDlg &dialog) override;

    // The status box shown now; null when there is none.
    TfrmMsgBox *StatusBox() const { return FStatusBox; }

private:
    QPointer<TfrmMsgBox> FStatusBox;
};

// The program's one window presenter.
TMsgBoxWindowPresenter &MsgBoxWindowPresenter();
// Installs it and returns the presenter installed before.
IMsgBoxPresenter *InstallMsgBoxWindowPresenter();
