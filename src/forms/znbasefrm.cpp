/*
 * Carries a window through its life: a factory constructs it, CreateStep runs the hooks, and
 * DestroyStep runs before the delete, through TFormDelete or a deferred delete. The constructor
 * enters the window in a static list, which the broadcasts walk; the list holds bare pointers, so
 * the destruction step, a failed creation and the destructor each take the window out. Hook errors
 * are kept and reported after the log entry has closed. The OK, cancel and close actions end in
 * ModalOrClose, which chooses the way out by whether the window is modal.
 */
#include "forms/znbasefrm.h"

#include "base/zdappexception.h"
#include "controls/titlewidth.h"
#include "controls/zdhelpcontext.h"
#include "db/vavoraror.h"
#include "db/zncurrentwindow.h"
#include "forms/znbasefra.h"
#include "forms/znformrights.h"

#include <QAction>
#include <QEvent>
#include <QScopeGuard>
#include <algorithm>

namespace {

std::vector<TfrmZNBase *> &BaseFormList()
{
    static std::vector<TfrmZNBase *> forms;
    return forms;
}

void RemoveFromBaseFormList(TfrmZNBase *form)
{
    auto &forms = BaseFormList();
    // Removing a window that is no longer listed changes nothing, so DestroyStep and the
    // destructor can both call this.
    forms.erase(std::remove(forms.begin(), forms.end(), form), forms.end());
}

TFormFontsHook &BaseFormFontsHook()
{
    static TFormFontsHook hook;
    return hook;
}

// Opens the diagnosis entry of a window's creation or destruction when the
// switch "Windows" is on; the returned guard closes it.
auto BaseFormLogEntry(const QString &tag, const QString &className)
{
    // The switch is read once and kept in the guard: turned over while the hooks run, it would
    // otherwise leave a start tag without its end, or the reverse.
    const bool logged = DGS().dbgWindows;
    if (logged)
        DGS().LogXMLTag(tag, XMLLogAttribute(QStringLiteral("Name"), className));
    return qScopeGuard([logged, tag] {
        if (logged)
            DGS().LogXMLEndTag(tag);
    });
}

QAction *BaseFormAction(TfrmZNBase *form, const char *name, const QString &text)
{
    auto *action = new QAction(text, form);
    action->setObjectName(QString::fromLatin1(name));
    // Adding the action to the form lets its shortcut work even when no button or menu shows it.
    form->addAction(action);
    return action;
}

} // namespace

TfrmZNBase::TfrmZNBase(QWidget *parent) : QDialog(parent)
{
    resize(439, 249);
    BaseFormList().push_back(this);
    CreateActions();
}

TfrmZNBase::~TfrmZNBase()
{
    RemoveFromBaseFormList(this);
}

QString TfrmZNBase::ClassName() const
{
    return QString::fromLatin1(metaObject()->className());
}

void TfrmZNBase::CreateActions()
{
    actHelp = BaseFormAction(this, "actHelp", QStringLiteral("&Hilfe"));
    actHelp->setShortcut(Qt::Key_F1);
    // The topic of the focused control, or of the nearest parent that has one.
    connect(actHelp, &QAction::triggered, this, [this] { ShowHelpContext(InheritedHelpContext(focusWidget())); });
    actBtnOk = BaseFormAction(this, "actBtnOk", QStringLiteral("&Ok"));
    actBtnCancel = BaseFormAction(this, "actBtnCancel", QStringLiteral("&Abbruch"));
    actBtnClose = BaseFormAction(this, "actBtnClose", QStringLiteral("&Schließen"));
    // The wizard dialogs attach their own handlers.
    actWizardBack = BaseFormAction(this, "actWizardBack", QStringLiteral("&Zurück"));
    actWizardNext = BaseFormAction(this, "actWizardNext", QStringLiteral("&Weiter"));
    actWizardExecute = BaseFormAction(this, "actWizardExecute", QStringLiteral("&Ausführen"));
    actWizardCancel = BaseFormAction(this, "actWizardCancel", QStringLiteral("A&bbrechen"));
    connect(actBtnOk, &QAction::triggered, this, [this] { ModalOrClose(QDialog::Accepted); });
    connect(actBtnCancel, &QAction::triggered, this, [this] { ModalOrClose(QDialog::Rejected); });
    // Closing a dialog is no cancel: what it showed stands.
    connect(actBtnClose, &QAction::triggered, this, [this] { ModalOrClose(QDialog::Accepted); });
}

void TfrmZNBase::ModalOrClose(QDialog::DialogCode modalResult)
{
    if (isModal())
        done(modalResult);
    else
        close();
}

bool TfrmZNBase::CreateStep()
{
    std::exception_ptr error;
    bool started = false;
    {
        const auto entry = BaseFormLogEntry(QStringLiteral("CreateForm"), ClassName());
        TZNWindowCreation creation(ClassName());
        try {
            StartCreate();
            // From here on an error no longer aborts the creation. If LoadSetupData raises,
            // AfterCreate and the fonts are skipped, the error is reported, and FormCreate still
            // runs with true as the answer.
            started = true;
            LoadSetupData();
            creation.AfterCreate();
            AfterCreate();
            if (const TFormFontsHook fonts = BaseFormFontsHook())
                fonts(*this);
        } catch (...) {
            error = std::current_exception();
        }
    }
    // Reported once the creation name is cleared and the entry closed, so a
    // message box shown meanwhile belongs to no half-made window.
    if (error)
        ApplicationHandleException(error);
    if (!started) {
        // Unlisted before the caller deletes it, so that no broadcast reaches a window whose
        // StartCreate did not finish.
        RemoveFromBaseFormList(this);
        return false;
    }
    FormCreate();
    return true;
}

void TfrmZNBase::DestroyStep()
{
    if (FDestroyed)
        return;
    // Set before the hooks, so a call that comes back here from a hook, or the deferred delete
    // after it, returns at once. Unlisting comes first too: a form message sent from StartDestroy
    // no longer reaches this window.
    FDestroyed = true;
    RemoveFromBaseFormList(this);
    std::exception_ptr error;
    {
        const auto entry = BaseFormLogEntry(QStringLiteral("DestroyForm"), ClassName());
        try {
            StartDestroy();
        } catch (...) {
            error = std::current_exception();
        }
        // The frames go with the window: their hooks run while it still stands.
        for (TfraZNBase *frame : findChildren<TfraZNBase *>()) {
            // A handler for each frame: one that raises does not keep the next from its hook. Of
            // several errors the first is reported, StartDestroy's before a frame's.
            try {
                frame->DestroyStep();
            } catch (...) {
                if (!error)
                    error = std::current_exception();
            }
        }
    }
    if (error)
        ApplicationHandleException(error);
}

bool TfrmZNBase::event(QEvent *event)
{
    // The last moment at which the object is still whole: inside the destructor a descendant's
    // StartDestroy could no longer be reached.
    if (event->type() == QEvent::DeferredDelete)
        DestroyStep();
    // A window of its own shows its title whole on the desktop's frame.
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::WindowTitleChange || type == QEvent::LayoutRequest) && isWindow() &&
        isVisible())
        KeepTitleWhole(*this);
    return QDialog::event(event);
}

void TfrmZNBase::ActiveException(const std::exception_ptr &, bool &)
{
}

void TfrmZNBase::RcvFormMessage(TfrmZNBase *, int code, qint64, const QString &)
{
    if (code == fmLoadSetupData)
        LoadSetupData();
    else if (code == fmDropEditMode)
        DropEditMode();
}

void TFormDelete::operator()(TfrmZNBase *form) const
{
    form->DestroyStep();
    delete form;
}

TFormFontsHook SetFormFontsHook(TFormFontsHook hook)
{
    // After the swap the parameter holds the former hook, so the caller gets it back and can
    // restore it later.
    std::swap(BaseFormFontsHook(), hook);
    return hook;
}

TFormPtr<TfrmZNBase> RunFormCreation(TfrmZNBase *form)
{
    if (!form->CreateStep()) {
        // A plain delete, not TFormDelete, because StartDestroy would meet what an unfinished
        // StartCreate left behind.
        delete form;
        return nullptr;
    }
    return TFormPtr<TfrmZNBase>(form);
}

TFormPtr<TfrmZNBase> CreateBaseForm(const TFormClass &cls)
{
    // The right is read from the class, so a refusal comes before any window is constructed.
    const int right = cls.GetRightIdent();
    if (right != 0 && !FormPasswordOK(right))
        return nullptr;
    return RunFormCreation(cls.New());
}

bool SimpleShowModal(const TFormClass &cls)
{
    const TFormPtr<TfrmZNBase> form = CreateBaseForm(cls);
    return form && form->exec() == QDialog::Accepted;
}

std::vector<QPointer<TfrmZNBase>> OpenBaseForms()
{
    // Copies the bare pointers into guarded ones, which turn null when their window is deleted
    // while a caller walks the copy.
    return {BaseFormList().begin(), BaseFormList().end()};
}

namespace {

bool SendBaseFormMessage(TfrmZNBase *sender, const TFormClass *cls, int code, qint64 data, const QString &text)
{
    // The list as it was when the broadcast began: a receiver may open or
    // close windows.
    const QString keptText = text;
    bool received = false;
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms()) {
        if (!form || form == sender || (cls && !cls->IsInstance(*form)))
            continue;
        // Counts delivery, not effect: a window that ignores the code still makes the answer true.
        received = true;
        form->RcvFormMessage(sender, code, data, keptText);
    }
    return received;
}

} // namespace

void SendFormMessage(TfrmZNBase *sender, int code, const QString &text, qint64 data)
{
    SendBaseFormMessage(sender, nullptr, code, data, text);
}

bool SendFormClassMessage(TfrmZNBase *sender, const TFormClass &cls, int code, qint64 data, const QString &text)
{
    return SendBaseFormMessage(sender, &cls, code, data, text);
}
