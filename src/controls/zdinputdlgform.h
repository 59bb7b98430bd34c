#pragma once
// The input dialog window: a prompt, one single-line edit (a password edit
// with IQ_PASSWORD) and the optional "save" check box, with OK and
// Abbrechen. It can be made wider with its size grip, never taller.
//
// The program does not use the window directly: InputQryEx and its family
// hand their request to the installed presenter (zdmsgboxwindowpresenter.h).

#include "base/zdinputdlg.h"
#include "base/zdmsgboxpresenter.h"

#include <QDialog>
#include <QPoint>

class QAbstractButton;
class QLabel;
class QLineEdit;
class TzdCheckBox;
class TzdPanel;
class TzdSizer;
class TzdLabel;

class TfrmInputDlg : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInputDlg(const TInputRequest &request);
    // x and y both negative: centred on the screen.
    static TfrmInputDlg *CreateInputDlg(QWidget *owner, const QString &caption, const QString &prompt,
                                        TMsgBoxFlags flags, int x, int y);

    const TInputRequest &Request() const { return FRequest; }
    // Shows the dialog modally; mrOk or mrCancel.
    int ShowModal();
    // What the user did (after the dialog closed).
    TInputAnswer Answer() const;

    QLineEdit *Edit() const { return edtInput; }
    TzdCheckBox *SaveBox() const { return cbxSaveInput; }
    QAbstractButton *OkButton() const { return btnOK; }
    QAbstractButton *CancelButton() const { return btnCancel; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void BuildControls();
    void Arrange();
    void PlaceWindow();
    void SetFrameColor(bool focused);

    TInputRequest FRequest;
    int FPressed = mrCancel;
    QSize FDesignClient;

    QLabel *imgMsg = nullptr;
    TzdLabel *lblMsgText = nullptr;
    TzdPanel *panInput = nullptr;
    QWidget *shpInput1 = nullptr;
    QWidget *shpInput2 = nullptr;
    QLineEdit *edtInput = nullptr;
    TzdCheckBox *cbxSaveInput = nullptr;
    TzdSizer *Sizer = nullptr;
    QAbstractButton *btnOK = nullptr;
    QAbstractButton *btnCancel = nullptr;

    QPoint FDragOffset;
    bool FDragging = false;
};
