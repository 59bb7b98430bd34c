// The base window: the order of its creation hooks and what an error in one
// of them leaves behind, the rights check of the factories, the form messages
// and the base actions of a modal dialog.

#include "base/codepage.h"
#include "base/exceptions.h"
#include "base/zdappexception.h"
#include "db/vavoraror.h"
#include "db/zncurrentwindow.h"
#include "forms/moduleregistry.h"
#include "forms/znbasefra.h"
#include "forms/znbasedm.h"
#include "forms/znbasefrm.h"
#include "forms/znformrights.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// What the recording windows did, in order; the hooks name the window being
// created as the object pool sees it.
QStringList &BaseFormJournal()
{
    // One list for windows, frames and data modules, so their entries can be compared in a single
    // order. It outlives the tests, so SetUp empties it.
    static QStringList journal;
    return journal;
}

enum class TBaseFormFailure { None, StartCreate, AfterCreate };
// A global, because the hooks run while the factory is still creating the window, before a test
// holds an object it could set anything on.
TBaseFormFailure BaseFormFailure = TBaseFormFailure::None;

class TfrmRecorder : public TfrmZNBase {
    Q_OBJECT
public:
    // Counts descendants too, since their construction runs this constructor. It is never reset,
    // so a test compares it with a value taken beforehand.
    static inline int Constructed = 0;
    TfrmRecorder() { ++Constructed; }
    void LoadSetupData() override { Note(QStringLiteral("LoadSetupData")); }

protected:
    void StartCreate() override
    {
        // Noted before the throw, so the journal shows that the failing hook was reached.
        Note(QStringLiteral("StartCreate"));
        if (BaseFormFailure == TBaseFormFailure::StartCreate)
            throw Exception(QStringLiteral("StartCreate misslungen"));
    }
    void AfterCreate() override
    {
        Note(QStringLiteral("AfterCreate"));
        if (BaseFormFailure == TBaseFormFailure::AfterCreate)
            throw Exception(QStringLiteral("AfterCreate misslungen"));
    }
    void StartDestroy() override { Note(QStringLiteral("StartDestroy")); }
    void FormCreate() override { Note(QStringLiteral("FormCreate")); }

    // An entry reads step@name. Nothing after the sign, as in "FormCreate@", means that no window
    // was named as being created at that time.
    void Note(const QString &step) { BaseFormJournal() << step + QLatin1Char('@') + ZNCurrentWindowName(); }
};

class TfrmRecorderChild : public TfrmRecorder {
    Q_OBJECT
public:
    // Static, so the factories can ask for the right before any object exists. TfrmRecorder
    // declares none of its own and is created without a question.
    static int GetRightIdent() { return 4112; }
    // Writes its entry first and then calls the base, which answers the load message with
    // LoadSetupData; that is why "child 1 9 t" comes before "LoadSetupData@".
    void RcvFormMessage(TfrmZNBase *sender, int code, qint64 value, const QString &text) override
    {
        BaseFormJournal() << QStringLiteral("child %1 %2 %3").arg(code).arg(value).arg(text);
        TfrmRecorder::RcvFormMessage(sender, code, value, text);
    }
};

class TfrmOther : public TfrmZNBase {
    Q_OBJECT
public:
    // Does not call the base, so a load message leaves only this entry and no LoadSetupData.
    void RcvFormMessage(TfrmZNBase *, int code, qint64, const QString &) override
    {
        BaseFormJournal() << QStringLiteral("other %1").arg(code);
    }
};

class TfraRecorder : public TfraZNBase {
    Q_OBJECT
public:
    using TfraZNBase::TfraZNBase;

protected:
    void StartCreate() override { BaseFormJournal() << QStringLiteral("frame StartCreate"); }
    void StartDestroy() override { BaseFormJournal() << QStringLiteral("frame StartDestroy"); }
};

class TdmRecorder : public TdmZNBase {
    Q_OBJECT
public:
    QString Name;
    explicit TdmRecorder(const QString &name) : Name(name) {}
    void LoadSetupData() override { BaseFormJournal() << Name; }
};

// A dialog that presses one of its buttons as soon as it is shown modally.
class TfrmPresser : public TfrmZNBase {
    Q_OBJECT
public:
    // A pointer to a member, so one class can press any of the base actions. It is static because
    // the factory makes the window without arguments; set it before the dialog is shown.
    static inline QAction *TfrmZNBase::*Button = &TfrmZNBase::actBtnOk;

protected:
    void FormCreate() override
    {
        // Triggering directly would come before the dialog is shown. The zero timer waits for the
        // modal loop, and with this as its context it is dropped if the window goes first.
        QTimer::singleShot(0, this, [this] { (this->*Button)->trigger(); });
    }
};

class BaseForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        BaseFormJournal().clear();
        BaseFormFailure = TBaseFormFailure::None;
        // The error is thrown again only to read its message. The handler holds the fixture's
        // address, so TearDown must put the previous one back.
        PreviousHandler = SetApplicationExceptionHandler([this](const std::exception_ptr &error) {
            try {
                std::rethrow_exception(error);
            } catch (const Exception &e) {
                Reported << e.Message();
            }
        });
        // Puts the font step into the same journal, which fixes its place between AfterCreate and
        // FormCreate.
        PreviousFonts = SetFormFontsHook([](QWidget &) { BaseFormJournal() << QStringLiteral("Fonts@") + ZNCurrentWindowName(); });
    }
    void TearDown() override
    {
        SetApplicationExceptionHandler(PreviousHandler);
        SetFormFontsHook(PreviousFonts);
        // Also drops a check that refers to local variables of a finished test.
        SetFormRightCheck(nullptr);
        DGS().dbgWindows = false;
    }

    // The log is stored in the ANSI code page and converted here. If it cannot be read the text is
    // empty, and the contains checks fail.
    static QString LogText()
    {
        QFile file(DGS().LogFileName());
        return file.open(QIODevice::ReadOnly) ? FromAnsi(file.readAll()) : QString();
    }

    QStringList Reported;
    TApplicationExceptionHandler PreviousHandler;
    TFormFontsHook PreviousFonts;
};

TEST_F(BaseForm, CreationRunsTheHooksInOrderAndNamesTheWindowMeanwhile)
{
    DGS().dbgWindows = true;
    // The log indents nested entries, so the same depth afterwards shows that every entry opened
    // in between was closed.
    const int depth = DGS().Indent();
    {
        TFormPtr<TfrmRecorder> form = MakeBaseForm<TfrmRecorder>();
        ASSERT_TRUE(form);
        // LoadSetupData runs while the name still says StartCreate, and the fonts while it says
        // AfterCreate. The name is cleared before FormCreate.
        EXPECT_EQ(BaseFormJournal(), QStringList({"StartCreate@TfrmRecorder.StartCreate",
                                                  "LoadSetupData@TfrmRecorder.StartCreate",
                                                  "AfterCreate@TfrmRecorder.AfterCreate", "Fonts@TfrmRecorder.AfterCreate",
                                                  "FormCreate@"}));
        EXPECT_EQ(DGS().Indent(), depth);
    }
    EXPECT_EQ(BaseFormJournal().last(), "StartDestroy@");
    EXPECT_EQ(DGS().Indent(), depth);
    const QString log = LogText();
    EXPECT_TRUE(log.contains(QStringLiteral("<CreateForm")) && log.contains(QStringLiteral("Name=\"TfrmRecorder\"")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("</DestroyForm>"))) << log.toStdString();
}

TEST_F(BaseForm, AnErrorAfterStartCreateIsReportedAndTheWindowStillMade)
{
    DGS().dbgWindows = true;
    const int depth = DGS().Indent();
    BaseFormFailure = TBaseFormFailure::AfterCreate;
    TFormPtr<TfrmRecorder> form = MakeBaseForm<TfrmRecorder>();
    ASSERT_TRUE(form);
    EXPECT_EQ(Reported, QStringList({"AfterCreate misslungen"}));
    // The fonts are skipped, the create event still runs, the name is cleared
    // and the log entry closed.
    EXPECT_EQ(BaseFormJournal().mid(2), QStringList({"AfterCreate@TfrmRecorder.AfterCreate", "FormCreate@"}));
    EXPECT_EQ(ZNCurrentWindowName(), QString());
    EXPECT_EQ(DGS().Indent(), depth);
}

TEST_F(BaseForm, AnErrorInStartCreateLeavesNoWindow)
{
    DGS().dbgWindows = true;
    const int depth = DGS().Indent();
    BaseFormFailure = TBaseFormFailure::StartCreate;
    // The count shows that the half-made window does not stay in the list of open ones.
    const auto before = OpenBaseForms().size();
    EXPECT_FALSE(CreateBaseForm(TFormClass::Of<TfrmRecorder>()));
    EXPECT_EQ(Reported, QStringList({"StartCreate misslungen"}));
    // Nothing after the failed hook ran, not even the destruction hook.
    EXPECT_EQ(BaseFormJournal(), QStringList({"StartCreate@TfrmRecorder.StartCreate"}));
    EXPECT_EQ(OpenBaseForms().size(), before);
    EXPECT_EQ(ZNCurrentWindowName(), QString());
    EXPECT_EQ(DGS().Indent(), depth);
}

TEST_F(BaseForm, TheFactoriesAskTheRightOfTheClassOnly)
{
    QList<int> asked;
    bool grant = false;
    // Notes each question and answers with the current value of grant, so the same check can
    // refuse first and allow later.
    SetFormRightCheck([&](int ident) {
        asked << ident;
        return grant;
    });
    const int constructed = TfrmRecorder::Constructed;
    EXPECT_FALSE(CreateBaseForm<TfrmRecorderChild>());
    EXPECT_FALSE(SimpleShowModal(TFormClass::Of<TfrmRecorderChild>()));
    EXPECT_EQ(TfrmRecorder::Constructed, constructed); // refused before anything is made
    EXPECT_TRUE(CreateBaseForm<TfrmRecorder>());        // right 0: nobody asked
    // Two refused calls give two questions, and the class with right 0 adds none. Compared before
    // grant changes, as the next creation asks again.
    EXPECT_EQ(asked, QList<int>({4112, 4112}));
    grant = true;
    EXPECT_TRUE(CreateBaseForm<TfrmRecorderChild>());
    // Before the login no check is installed and every right is refused.
    SetFormRightCheck(nullptr);
    EXPECT_FALSE(CreateBaseForm<TfrmRecorderChild>());
}

TEST_F(BaseForm, FormMessagesReachTheOpenWindowsInCreationOrder)
{
    TFormPtr<TfrmOther> other = MakeBaseForm<TfrmOther>();
    TFormPtr<TfrmRecorderChild> child = MakeBaseForm<TfrmRecorderChild>();
    TFormPtr<TfrmOther> second = MakeBaseForm<TfrmOther>();
    QDialog plain; // not a base window: never reached
    // Drops the entries of the creation, so only the messages are compared.
    BaseFormJournal().clear();

    SendFormMessage(nullptr, fmLoadSetupData, QStringLiteral("t"), 9);
    EXPECT_EQ(BaseFormJournal(), QStringList({"other 1", "child 1 9 t", "LoadSetupData@", "other 1"}));
    BaseFormJournal().clear();
    SendFormMessage(other.get(), 77);
    // The sender is left out: child and the second TfrmOther answer, the first does not. Value and
    // text default to 0 and empty, hence the space at the end of "child 77 0 ".
    EXPECT_EQ(BaseFormJournal(), QStringList({"child 77 0 ", "other 77"}));

    BaseFormJournal().clear();
    // A class message reaches the descendants of the class too.
    EXPECT_TRUE(SendFormClassMessage(nullptr, TFormClass::Of<TfrmRecorder>(), fmDropEditMode, 3));
    EXPECT_EQ(BaseFormJournal(), QStringList({"child 2 3 "}));
    // The only window of the class is the sender itself, so nobody is reached and the answer is
    // false; after child.reset() there is none at all.
    EXPECT_FALSE(SendFormClassMessage(child.get(), TFormClass::Of<TfrmRecorderChild>(), 5));
    child.reset();
    EXPECT_FALSE(SendFormClassMessage(nullptr, TFormClass::Of<TfrmRecorder>(), 5));
}

TEST_F(BaseForm, DataModulesReloadTheirSettingsOnMessageOne)
{
    TdmRecorder first(QStringLiteral("eins"));
    // Held by a pointer so that it can be destroyed between two messages, and placed in the middle
    // to show that the others keep their order.
    auto second = std::make_unique<TdmRecorder>(QStringLiteral("zwei"));
    TdmRecorder third(QStringLiteral("drei"));
    SendDatamoduleMessage(nullptr, fmLoadSetupData);
    SendDatamoduleMessage(&third, fmLoadSetupData);
    SendDatamoduleMessage(nullptr, fmDropEditMode); // not a data module's code
    second.reset();
    SendDatamoduleMessage(nullptr, fmLoadSetupData);
    // The first message gives three entries, the second two because its sender is left out, the
    // third none, and the last two without the destroyed module: seven in all.
    EXPECT_EQ(BaseFormJournal(), QStringList({"eins", "zwei", "drei", "eins", "zwei", "eins", "drei"}));
}

TEST_F(BaseForm, ADeferredDeleteRunsTheDestructionHook)
{
    TFormPtr<TfrmRecorder> form = MakeBaseForm<TfrmRecorder>();
    QPointer<TfrmRecorder> watched = form.get();
    // release() gives up the pointer's ownership first; otherwise the window would be deleted
    // twice.
    form.release()->deleteLater();
    // No event loop runs in the test, so the deferred deletion must be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(BaseFormJournal().last(), "StartDestroy@");
    EXPECT_EQ(BaseFormJournal().count("StartDestroy@"), 1);
}

TEST_F(BaseForm, FramesGoWithTheirWindowUnlessReleased)
{
    TFormPtr<TfrmRecorder> form = MakeBaseForm<TfrmRecorder>();
    TfraRecorder *kept = TfraZNBase::GetFrame<TfraRecorder>(form.get());
    EXPECT_EQ(kept->Observable().Subject(), kept);
    // A second frame that stays with the window; its entry is the one expected when the window
    // goes.
    TfraZNBase::GetFrame<TfraRecorder>(form.get());
    // Takes the frame out of the window's ownership: it survives form.reset() without a parent,
    // and the test must delete it itself.
    kept->Release();
    BaseFormJournal().clear();
    form.reset();
    // The window's hook first, then its frame's, while the window still stands.
    EXPECT_EQ(BaseFormJournal(), QStringList({"StartDestroy@", "frame StartDestroy"}));
    EXPECT_EQ(kept->parent(), nullptr);
    BaseFormJournal().clear();
    kept->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(BaseFormJournal(), QStringList({"frame StartDestroy"}));
}

TEST_F(BaseForm, TheButtonsOfAModalDialogSetItsResult)
{
    // Closing is no cancel: the dialog answers OK.
    const std::pair<QAction *TfrmZNBase::*, bool> cases[] = {
        {&TfrmZNBase::actBtnOk, true}, {&TfrmZNBase::actBtnClose, true}, {&TfrmZNBase::actBtnCancel, false}};
    for (const auto &[button, ok] : cases) {
        TfrmPresser::Button = button;
        EXPECT_EQ(SimpleShowModal(TFormClass::Of<TfrmPresser>()), ok);
    }
    // Not shown modally, the same buttons close the window.
    TFormPtr<TfrmPresser> form = MakeBaseForm<TfrmPresser>();
    form->show();
    // The press queued by FormCreate still waits for an event loop, so this trigger is what closes
    // the window.
    form->actBtnOk->trigger();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(BaseForm, TheRegistryFindsAClassByItsName)
{
    ModuleRegistry().RegisterWindowClass(TFormClass::Of<TfrmRecorderChild>());
    const TFormClass *found = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmRecorderChild"));
    // An assertion, because the pointer is used in the next line.
    ASSERT_TRUE(found);
    // The right is read from the class description alone, without creating a window.
    EXPECT_EQ(found->GetRightIdent(), 4112);
    EXPECT_EQ(ModuleRegistry().FindWindowClass(QStringLiteral("TfrmUnbekannt")), nullptr);
}

} // namespace

#include "znbasefrm_test.moc"
