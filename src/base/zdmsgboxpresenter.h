#pragma once
// Who shows the boxes. Every message box, status box and input dialog of
// the program is a request handed to the one installed presenter: the
// window once the program has its GUI, the scripted answerer in tests, and
// until then the console presenter below, so nothing ever blocks without a
// screen.

#include "base/zdinputdlg.h"
#include "base/zdmsgboxrequest.h"

#include <cstdio>

class QWidget;
class TzdOpenDialog;
class TzdColorDialog;
class TzdFontDialog;
class TDirDlg;

// What the user did with a modal box.
struct TMsgBoxAnswer {
    int ModalResult = mrNone;    // the pressed button's result
    bool NeverShowAgain = false; // the never-show-again box was ticked
};

class IMsgBoxPresenter {
public:
    virtual ~IMsgBoxPresenter() = default;
    // Shows the modal box and returns when a button was pressed.
    virtual TMsgBoxAnswer Show(const TMsgBoxRequest &request) = 0;
    // Shows the status box without blocking, in place of the one shown so
    // far (there is never more than one); returns its window if it has one.
    virtual QWidget *ShowStatusBox(const TMsgBoxRequest &request) = 0;
    // Closes the status box; nothing when none is shown.
    virtual void CloseStatusBox() = 0;
    virtual TInputAnswer ShowInput(const TInputRequest &request) = 0;
    // Runs the open or save dialog (dialog.IsSaveDialog()); on a confirmed
    // choice it calls dialog.Confirm and answers true. A presenter that
    // cannot show one answers false, as if it was cancelled.
    virtual bool ExecuteFileDialog(TzdOpenDialog &dialog);
    // Runs the colour dialog; on a confirmed colour it calls dialog.Confirm
    // and answers true.
    virtual bool ExecuteColorDialog(TzdColorDialog &dialog);
    // Runs the font dialog; on a confirmed font it calls dialog.Confirm and
    // answers true. A presenter that cannot show one answers false.
    virtual bool ExecuteFontDialog(TzdFontDialog &dialog);
    // Runs the folder chooser; on a chosen folder it calls dialog.Confirm
    // and answers true. A presenter that cannot show one answers false.
    virtual bool ExecuteDirDialog(TDirDlg &dialog);
};

// The installed presenter; never null (the console presenter by default).
IMsgBoxPresenter &MsgBoxPresenter();
// Installs a presenter (null: the console presenter) and returns the one
// installed before. The presenter is not owned and must outlive its use.
IMsgBoxPresenter *SetMsgBoxPresenter(IMsgBoxPresenter *presenter);

// Installs a presenter for its lifetime and restores the previous one.
class TMsgBoxPresenterGuard {
public:
    explicit TMsgBoxPresenterGuard(IMsgBoxPresenter &presenter) : FPrevious(SetMsgBoxPresenter(&presenter)) {}
    ~TMsgBoxPresenterGuard() { SetMsgBoxPresenter(FPrevious); }
    TMsgBoxPresenterGuard(const TMsgBoxPresenterGuard &) = delete;
    TMsgBoxPresenterGuard &operator=(const TMsgBoxPresenterGuard &) = delete;
private:
    IMsgBoxPresenter *FPrevious;
};

// The presenter of a program without windows (tools, start-up before the
// GUI exists, a run without desktop): it writes each box as its copy text to
// a stream (stderr).
//
// When that stream and the input (stdin) are both a terminal, a person is
// there: a box with a choice waits for the answer typed on the terminal, a
// button's caption or its number. An empty line presses Enter on the box,
// except on a question that drops or changes stored data, which wants its
// answer written out; the end of the input answers as nobody would.
//
// Without a person each box is answered at once, as if Enter were pressed
// as it opens: the focused button, else the default button (0x134 answers
// Nein); a box without buttons is closed with Escape. A question that
// drops or changes stored data is never answered that way: it takes the
// answer that keeps the data, and the diagnosis log records it.
//
// A modal box leaves its never-show-again box unticked. An input dialog is
// cancelled with its save box unticked: the value comes back empty; the
// input's value is never written out, it may be a password. File, colour
// and folder dialogs are cancelled.
class TConsoleMsgBoxPresenter : public IMsgBoxPresenter {
public:
    explicit TConsoleMsgBoxPresenter(FILE *out = stderr, FILE *in = stdin) : FOut(out), FIn(in) {}
    TMsgBoxAnswer Show(const TMsgBoxRequest &request) override;
    QWidget *ShowStatusBox(const TMsgBoxRequest &request) override;
    void CloseStatusBox() override;
    TInputAnswer ShowInput(const TInputRequest &request) override;
private:
    bool PersonAtTerminal() const;
    // The answer typed on the terminal; mrNone at the end of the input.
    int AskAtTerminal(const TMsgBoxRequest &request);
    int AnswerWithoutPerson(const TMsgBoxRequest &request);
    void Write(const QString &text);
    FILE *FOut;
    FILE *FIn;
};
