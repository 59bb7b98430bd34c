#pragma once
// TfrmZNBase: the base of the program's windows and dialogs. It fixes one
// order of creation and destruction hooks, logs the life of every window in
// the diagnosis log (switch "Windows": entries "CreateForm" and "DestroyForm"
// with the class name), names the window being created for the leak reports
// of the object pool, applies the user's fonts, guards opening by the class's
// right and receives the program-wide form messages.
//
// C++ cannot call a descendant's hooks from a constructor, so a window is
// made in two steps: the factories construct it and then run its creation
// steps: StartCreate, LoadSetupData, AfterCreate, the user's fonts, then
// FormCreate (the window's own create event, which so sees everything the
// hooks did). Windows are therefore made only through the factories
// (CreateBaseForm, MakeBaseForm, the list-window factories), and freed
// through TFormPtr or deleteLater, which run the destruction hook first.
//
// An exception in StartCreate aborts the creation: it is reported, the half
// made window is deleted without its destruction hook, and the factory
// answers nullptr. Exceptions of the later steps and of StartDestroy are
// reported and the window is still created or destroyed.
//
// Form messages (SendFormMessage) reach the open base windows in the order
// they were created. Codes the base handles: 1 reloads the settings
// (LoadSetupData), 2 leaves edit mode (DropEditMode).
//
// A descendant declares Q_OBJECT: its class name is what the log, the leak
// reports and the class registry show.

#include "forms/znformclass.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAction;

enum TFormMessageCode {
    fmLoadSetupData = 1,
    fmDropEditMode = 2,
};

class TfrmZNBase : public QDialog {
    Q_OBJECT
public:
    explicit TfrmZNBase(QWidget *parent = nullptr);
    ~TfrmZNBase() override;

    // The right that guards opening the class; 0: none needed.
    static int GetRightIdent() { return 0; }

    QString ClassName() const;

    // Runs the creation steps; false when StartCreate raised (reported; the
    // caller deletes the window without DestroyStep).
    bool CreateStep();
    // Runs the destruction hook once; the factories' deleters and a deferred
    // delete call it.
    void DestroyStep();

    // Re-reads the window's settings: at creation and by form message 1.
    virtual void LoadSetupData() {}
    // Leaves any edit state (form message 2). False when that failed and the
    // edit is still pending; the failure has been shown, and the caller
    // (shutdown, options, imports) must not go on as if it were left.
    virtual bool DropEditMode() { return true; }
    // An error raised while this is the active window; setting handled keeps
    // the application's handler from showing it.
    virtual void ActiveException(const std::exception_ptr &error, bool &handled);
    // One form message; the base handles codes 1 and 2.
    virtual void RcvFormMessage(TfrmZNBase *sender, int code, qint64 data, const QString &text);

    QAction *actHelp = nullptr;
    QAction *actBtnOk = nullptr;
    QAction *actBtnCancel = nullptr;
    QAction *actBtnClose = nullptr;
    QAction *actWizardBack = nullptr;
    QAction *actWizardNext = nullptr;
    QAction *actWizardExecute = nullptr;
    QAction *actWizardCancel = nullptr;

protected:
    virtual void StartCreate() {}
    virtual void AfterCreate() {}
    virtual void StartDestroy() {}
    // The window's own create event: after every creation hook.
    virtual void FormCreate() {}

    bool event(QEvent *event) override;
    // What the OK, cancel and close actions do: end a modal dialog with the
    // result, close any other window.
    void ModalOrClose(QDialog::DialogCode modalResult);

private:
    void CreateActions();

    bool FDestroyed = false;
};

// Frees a window made by the factories: its destruction hook, then delete.
struct TFormDelete {
    void operator()(TfrmZNBase *form) const;
};
template <class T>
using TFormPtr = std::unique_ptr<T, TFormDelete>;

// Where the user's fonts are applied to a new window (the font settings sit
// above this file); installed at start-up, none by default.
using TFormFontsHook = std::function<void(QWidget &form)>;
TFormFontsHook SetFormFontsHook(TFormFontsHook hook);

// Constructs a window and runs its creation steps, without a rights check;
// nullptr when StartCreate failed.
TFormPtr<TfrmZNBase> RunFormCreation(TfrmZNBase *form);
template <class T, class... Args>
TFormPtr<T> MakeBaseForm(Args &&...args)
{
    TFormPtr<TfrmZNBase> form = RunFormCreation(new T(std::forward<Args>(args)...));
    return TFormPtr<T>(static_cast<T *>(form.release()));
}

// A window of the class when its right is 0 or granted (the rights check
// shows its own refusal), else nullptr; the caller frees it.
TFormPtr<TfrmZNBase> CreateBaseForm(const TFormClass &cls);
template <class T>
TFormPtr<T> CreateBaseForm()
{
    return TFormPtr<T>(static_cast<T *>(CreateBaseForm(TFormClass::Of<T>()).release()));
}
// Shows a window of the class modally and frees it; true when it closed with
// OK, false also when it could not be created.
bool SimpleShowModal(const TFormClass &cls);

// The open base windows in the order they were created.
std::vector<QPointer<TfrmZNBase>> OpenBaseForms();

// Sends the message to every open base window except sender (nullptr: to
// all), in creation order, one after the other. A receiver that raises stops
// the broadcast; the error reaches the caller.
void SendFormMessage(TfrmZNBase *sender, int code, const QString &text = QString(), qint64 data = 0);
// The same for the open windows of the class and its descendants; true when
// at least one received it.
bool SendFormClassMessage(TfrmZNBase *sender, const TFormClass &cls, int code, qint64 data = 0,
                          const QString &text = QString());
