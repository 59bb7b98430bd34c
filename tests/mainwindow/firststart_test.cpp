// A new user's first ten minutes, as the program's own start meets them: a
// machine without any settings or company comes to the main window with one
// question and one password dialog, its files in their places on disk; a
// second company is made and opened from "Mandant wechseln"; a question
// during the database steps stands in front of the log window; the window,
// its menus and its task bar as the user finds them; German dates whatever
// the system's language.

#include "mainwindowfixture.h"

#include "../controls/gallery.h"

#include "addresses/addressesmodule.h"
#include "common/filesizelimit.h"
#include "articles/articlesmodule.h"
#include "base/diskfull.h"
#include "base/zdinifiles.h"
#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "controls/zdmsgboxform.h"
#include "controls/zdmsgboxwindowpresenter.h"
#include "documents/documentsmodule.h"
#include "forms/gfixfrm.h"
#include "forms/opendblogfrm.h"
#include "forms/znmainrefs.h"
#include "mainwindow/companystart.h"
#include "mainwindow/ersterstartfrm.h"
#include "mainwindow/mainprogram.h"
#include "mainwindow/mandantauswahlfrm.h"
#include "mainwindow/opendblogview.h"
#include "shell/changepassfrm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// The dialogs a start shows, taken in order as each becomes the active
// modal window (the company may be built meanwhile: it waits as long as
// that takes). A dialog nobody expected fails the test and is closed;
// message boxes are the scripted answerer's.
class TDialogScript {
public:
    TDialogScript()
    {
        FTimer.setInterval(20);
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Tick(); });
        FTimer.start();
    }
    template <class T>
    TDialogScript &Then(std::function<void(T *)> steps)
    {
        FSteps.append({QString::fromLatin1(T::staticMetaObject.className()),
                       [steps](QDialog *dialog) { steps(static_cast<T *>(dialog)); }});
        return *this;
    }
    qsizetype Remaining() const { return FSteps.size(); }
    QStringList Seen;

private:
    struct TStep {
        QString Class;
        std::function<void(QDialog *)> Run;
    };
    void Tick()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog == FCurrent || qobject_cast<TfrmMsgBox *>(dialog))
            return;
        FCurrent = dialog;
        const QString name = QString::fromLatin1(dialog->metaObject()->className());
        Seen << name;
        if (FSteps.isEmpty() || FSteps.first().Class != name) {
            ADD_FAILURE() << "unexpected dialog " << name.toStdString();
            dialog->done(QDialog::Rejected);
            return;
        }
        FSteps.takeFirst().Run(dialog);
    }

    QTimer FTimer;
    QList<TStep> FSteps;
    QPointer<QDialog> FCurrent;
};

void TypeNewPassword(TfrmChangePass *dialog, const QString &password)
{
    QTest::keyClicks(dialog->PasswordEdit(), password);
    QTest::keyClicks(dialog->RepeatEdit(), password);
    dialog->OkButton()->click();
}

// A window stands in the middle of the screen (halves rounded, its frame aside).
void ExpectCentredOnScreen(const QWidget &window)
{
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_LE((window.frameGeometry().center() - screen.center()).manhattanLength(), 8)
        << window.metaObject()->className() << " at " << window.frameGeometry().x() << ","
        << window.frameGeometry().y();
}

// The files below a folder, relative to it, sorted.
QStringList FilesBelow(const QString &folder)
{
    QStringList files;
    QDir dir(folder);
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (info.isDir())
            for (const QString &inner : FilesBelow(info.absoluteFilePath()))
                files << info.fileName() + u'/' + inner;
        else
            files << info.fileName();
    }
    files.sort();
    return files;
}

// A machine on which the program never ran: its folders empty but for the
// program folder's template of a new company.
class FirstStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *folder : {"prog", "data", "common", "personal", "config"})
            QDir().mkpath(Root() + QLatin1String(folder));
        // The test program lies in <build>/tests/mainwindow, the program and its template in <build>/app.
        const QString leer = QCoreApplication::applicationDirPath() + QStringLiteral("/../../app/leer.fdb");
        ASSERT_TRUE(QFile::copy(leer, Prog() + QStringLiteral("leer.fdb"))) << leer.toStdString();
        FreePrgData();
        SetPrgFolders({Prog(), Data(), Root() + QStringLiteral("common/"), Root() + QStringLiteral("personal/"),
                       [this](const QString &path) { return ReadOnly.isEmpty() || !(path + u'/').startsWith(ReadOnly); },
                       Config()});
        FreeLoggedUser();
        SetStartLoginParameters({});
    }
    void TearDown() override { FreeProgramState(); }
    QString Root() const { return FFolder->path() + u'/'; }
    QString Prog() const { return Root() + QStringLiteral("prog/"); }
    QString Data() const { return Root() + QStringLiteral("data/"); }
    QString Config() const { return Root() + QStringLiteral("config/"); }
    QString Ini(const QString &key) const
    {
        return IniReadString(Config() + QStringLiteral("Tessaro.ini"), PrgComputerName(), key, QStringLiteral("-"));
    }

    std::unique_ptr<QTemporaryDir> FFolder = MakeTestDir();
    QString ReadOnly; // a folder that counts as not writable
};

const char *const kCreateAdmin = "Es ist noch kein Benutzer angelegt.";

} // namespace

TEST_F(FirstStart, FromNothingToTheMainWindowWithOneQuestionAndOnePasswordDialog)
{
    ReadOnly = Prog(); // as an installed program's folder
    TMainProgram program;
    TScriptedAnswerer answers;
    answers.Answer(mrYes, QString::fromUtf8(kCreateAdmin));
    TDialogScript dialogs;
    dialogs
        .Then<TfrmChangePass>([&program](TfrmChangePass *dialog) {
            // The frame shows once the company is open, never empty before.
            EXPECT_FALSE(program.Main().isVisible());
            // Neither the title window nor the dialog stands in a corner
            // where the hidden frame would be.
            ASSERT_NE(program.Main().Splash(), nullptr);
            ExpectCentredOnScreen(*program.Main().Splash());
            ExpectCentredOnScreen(*dialog);
            EXPECT_TRUE(dialog->PasswordEdit()->text().isEmpty());
            EXPECT_TRUE(dialog->RepeatEdit()->text().isEmpty());
            EXPECT_TRUE(dialog->Headline().contains(QStringLiteral("neues Passwort fest")));
            TypeNewPassword(dialog, QStringLiteral("Anfang1"));
        })
        .Then<TfrmErsterStart>([](TfrmErsterStart *window) {
            ExpectCentredOnScreen(*window);
            window->btnSchliessen->click();
        });
    ASSERT_TRUE(program.Start({}));
    EXPECT_EQ(dialogs.Seen, QStringList({"TfrmChangePass", "TfrmErsterStart"}));
    ASSERT_EQ(answers.Asked().size(), 1);
    EXPECT_TRUE(answers.Asked().first().Text.startsWith(QString::fromUtf8(kCreateAdmin)));
    TfrmMain &main = program.Main();
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(main.isMaximized());
    EXPECT_EQ(main.windowTitle(), "Brelvik Tessaro 8.5 Standard vom 22.03.07"); // the system speaks C.UTF-8 here
    EXPECT_EQ(main.panMandantBenutzer->text(), "Firma / ADM");

    // The files in their places: settings in the config folder, the company
    // in the data folder, nothing in the program folder.
    EXPECT_EQ(FilesBelow(Prog()), QStringList{"leer.fdb"});
    EXPECT_EQ(FilesBelow(Config()), QStringList({"Data.ini", "Tessaro.ini"}));
    EXPECT_TRUE(FilesBelow(Data()).contains(QStringLiteral("Firma/tessaro.fdb")));
    EXPECT_EQ(Ini(QStringLiteral("PfadzurServerDB")), Data() + QStringLiteral("Firma/"));
    EXPECT_EQ(Ini(QStringLiteral("Mandant")), "MD-Firma");
    EXPECT_EQ(Ini(QStringLiteral("LastUser")), "ADM");
    EXPECT_EQ(Ini(QStringLiteral("ErsterStart")), "-"); // counted once
    EXPECT_EQ(IniReadString(Config() + QStringLiteral("Data.ini"), QStringLiteral("MD-Firma"), QStringLiteral("DBName"),
                            QString()),
              DefaultCompanyDatabase());

    // A second company, made and opened from "Mandant wechseln"; it has its own first user.
    answers.AnswerInput(QStringLiteral("Zweite Firma"), QStringLiteral("Name des neuen Mandanten"));
    answers.Answer(mrYes, QString::fromUtf8(kCreateAdmin));
    dialogs
        .Then<TfrmMandantauswahl>([](TfrmMandantauswahl *dialog) {
            ExpectCentredOnScreen(*dialog);
            ASSERT_EQ(dialog->lbMandanten->count(), 1);
            EXPECT_EQ(dialog->lbMandanten->item(0)->text(), "Firma");
            EXPECT_TRUE(dialog->lbMandanten->item(0)->font().bold()); // the current one
            EXPECT_EQ(dialog->SelectedMandant(), "Firma");
            dialog->btnNeu->click();
        })
        .Then<TfrmChangePass>([](TfrmChangePass *dialog) { TypeNewPassword(dialog, QStringLiteral("Zweit1")); });
    main.actStammMandant->trigger();
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(dialogs.Remaining(), 0);
    EXPECT_TRUE(main.Initialised());
    EXPECT_TRUE(main.isMaximized());
    EXPECT_EQ(PrgData().Mandant, "Zweite Firma");
    // A further company in a folder of its own beside the first one.
    EXPECT_EQ(PrgData().DBName, Data() + QStringLiteral("Zweite Firma/Zweite Firma.fdb"));
    EXPECT_EQ(main.panMandantBenutzer->text(), "Zweite Firma / ADM");
    EXPECT_EQ(FilesBelow(Prog()), QStringList{"leer.fdb"});
    dialogs.Then<TfrmMandantauswahl>([](TfrmMandantauswahl *dialog) {
        ASSERT_EQ(dialog->lbMandanten->count(), 2);
        EXPECT_EQ(dialog->SelectedMandant(), "Zweite Firma");
        EXPECT_FALSE(dialog->lbMandanten->item(0)->font().bold());
        EXPECT_TRUE(dialog->lbMandanten->item(1)->font().bold());
        dialog->btnCancel->click();
    });
    main.actStammMandant->trigger();
    EXPECT_EQ(dialogs.Remaining(), 0);
    main.SetSessionEnding();
    main.close();
}

// "Nein" to the first administrator: the program ends saying why, with exit
// code 1, and the next start is the first one still: it asks again and then
// shows the welcome window.
TEST_F(FirstStart, NoAdministratorEndsSayingWhyAndTheNextStartIsTheFirstStill)
{
    {
        TMainProgram program;
        TScriptedAnswerer answers;
        answers.Answer(mrNo, QString::fromUtf8(kCreateAdmin));
        answers.Answer(mrOk, QStringLiteral("Für den Mandanten \"Firma\" wurde kein Administrator angelegt."));
        EXPECT_FALSE(program.Start({}));
        EXPECT_EQ(answers.Remaining(), 0);
        EXPECT_FALSE(program.Main().isVisible());
        EXPECT_EQ(program.Main().ExitCode(), 1);
    }
    // What a new process would not have.
    FreeLoggedUser();
    FreePrgData();
    TMainProgram program;
    TScriptedAnswerer answers;
    answers.Answer(mrYes, QString::fromUtf8(kCreateAdmin));
    TDialogScript dialogs;
    dialogs.Then<TfrmChangePass>([](TfrmChangePass *dialog) { TypeNewPassword(dialog, QStringLiteral("Anfang1")); })
        .Then<TfrmErsterStart>([](TfrmErsterStart *window) { window->btnSchliessen->click(); });
    ASSERT_TRUE(program.Start({}));
    EXPECT_EQ(dialogs.Remaining(), 0);
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(program.Main().ExitCode(), 0);
    EXPECT_EQ(Ini(QStringLiteral("ErsterStart")), "-"); // counted now
    program.Main().SetSessionEnding();
    program.Main().close();
}

TEST_F(FirstStart, ACompanyThatCannotBeBuiltIsReportedBeforeTheProgramEnds)
{
    WriteAll(Data() + QStringLiteral("Firma"), "a file where the company's folder would be");
    TMainProgram program;
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Firmendatenbank"));
    answers.Answer(mrOk, QStringLiteral("Die Datenbank wurde nicht angelegt. Tessaro wird beendet."));
    EXPECT_FALSE(program.Start({}));
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_FALSE(program.Main().isVisible());
}

// The first start on a disk that takes only part of the company (a
// file-size limit of the process stands in for a full disk): the build
// says so in German and leaves nothing behind.
TEST_F(FirstStart, ADiskThatTakesOnlyPartOfTheCompanySaysSo)
{
    TMainProgram program;
    TScriptedAnswerer answers;
    answers.Answer(mrOk, DiskFullText());
    answers.Answer(mrOk, QStringLiteral("Die Datenbank wurde nicht angelegt. Tessaro wird beendet."));
    {
        TFileSizeLimit grenze(3 * 1024 * 1024);
        EXPECT_FALSE(program.Start({}));
    }
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_FALSE(QFileInfo::exists(DefaultCompanyDatabase()));
    EXPECT_FALSE(program.Main().isVisible());
}

TEST_F(FirstStart, AConfigFolderThatCannotBeWrittenIsNamedAndTheProgramStartsWithItsDefaults)
{
    // The company is there already, with a user who needs no password.
    {
        TSchemaTestDatabase company(ModuleCompanyDatabaseFile());
        company.Exec(QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, VORNAME, NAME, PROGRAMM, ISADMIN, AKTIV) "
                                    "values (gen_id(GEN_LFDNR, 1), 'AB', 'Anna', 'Berg', 1, 'J', 'J')"));
        company.Close();
        QDir().mkpath(Data() + QStringLiteral("Firma"));
        ASSERT_TRUE(QFile::copy(company.Login.Database, DefaultCompanyDatabase()));
    }
    ReadOnly = Config();
    TMainProgram program;
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Der Ordner für die Einstellungen %1 lässt sich nicht beschreiben.")
                             .arg(QDir::toNativeSeparators(Config())));
    ASSERT_TRUE(program.Start({}));
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_TRUE(program.Main().Initialised());
    EXPECT_EQ(PrgData().DBName, DefaultCompanyDatabase());
    EXPECT_TRUE(FilesBelow(Config()).isEmpty());
    EXPECT_EQ(FilesBelow(Prog()), QStringList{"leer.fdb"});
    program.Main().SetSessionEnding();
    program.Main().close();
    EXPECT_TRUE(FilesBelow(Config()).isEmpty());
}

TEST(StartUpQuestion, AQuestionDuringTheStepsStandsInFrontOfTheLogWindowWithTheFocus)
{
    TMsgBoxPresenterGuard windows(MsgBoxWindowPresenter());
    QWidget main; // the main window, which the log window belongs to
    main.setGeometry(0, 0, 800, 600);
    main.show();
    MainWindowRefs().MainWindow = &main;
    TOpenDatabaseView view = OpenDBLogView();
    view.ShowSteps(OpenDatabaseStepCaptions());
    view.SelectStep(1, OpenDatabaseStepCaptions().at(1));
    TfrmOpenDBLog *log = OpenDBLogForm();
    ASSERT_NE(log, nullptr);
    EXPECT_FALSE(log->windowFlags().testFlag(Qt::WindowStaysOnTopHint)); // not in front of other programs
    EXPECT_EQ(log->parentWidget(), &main);
    log->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(log));

    bool seen = false;
    QTimer::singleShot(0, [&seen, &main, log] {
        auto *box = qobject_cast<TfrmMsgBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        // The box takes the focus from the window the user worked in.
        EXPECT_TRUE(QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }));
        EXPECT_TRUE(box->isAncestorOf(QApplication::focusWidget())); // Enter answers the box, not the log
        ASSERT_NE(box->windowHandle(), nullptr);
        EXPECT_EQ(box->windowHandle()->transientParent(), log->windowHandle());
        // What the user sees, each window in front of the one it belongs to.
        QImage screen(main.screen()->geometry().size(), QImage::Format_RGB32);
        screen.fill(Qt::darkCyan);
        QPainter painter(&screen);
        for (QWidget *window : {static_cast<QWidget *>(&main), static_cast<QWidget *>(log),
                                static_cast<QWidget *>(box)})
            painter.drawImage(window->geometry().topLeft(), RenderWidget(*window));
        painter.end();
        screen.save(GalleryFolder() + QStringLiteral("/startup_question_over_log.png"));
        box->Button(QStringLiteral("btnCancel"))->click();
    });
    EXPECT_EQ(MsgBox(nullptr,
                     QStringLiteral("<b>Die Datenbankstruktur in dieser Programmversion hat sich</b>\r\n<b>geändert, "
                                    "daher muss sie angepasst werden.</b>"),
                     MB_OKCANCEL | MB_ICONWARNING | MB_TAGGEDTEXT),
              mrCancel);
    EXPECT_TRUE(seen);
    view.Close();
    MainWindowRefs() = {};
}

namespace {

class StartedWindow : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        // As the program registers them (app/programmodules.cpp).
        RegisterAddressesModule();
        RegisterArticlesModule();
        RegisterDocumentsModule();
        IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("NoSplash"), QStringLiteral("1"));
    }
};

} // namespace

TEST_F(StartedWindow, MenusWithoutEntriesHideAndTheTaskBarStripCanBeReached)
{
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    TfrmMain &main = program.Main();
    for (QAction *item : main.menuBar()->actions()) {
        if (!item->isVisible() || !item->menu() || item->menu() == main.mnuFenster)
            continue;
        const QList<QAction *> entries = item->menu()->actions();
        EXPECT_TRUE(std::any_of(entries.cbegin(), entries.cend(),
                                [](const QAction *entry) { return entry->isVisible() && !entry->isSeparator(); }))
            << item->text().toStdString();
    }
    // The strip stands there without any list window, and its menu opens on it.
    EXPECT_TRUE(main.panTaskbar->isVisible());
    EXPECT_GE(main.panTaskbar->height(), MainTaskbarHeight);
    Q_EMIT main.panTaskbar->customContextMenuRequested(QPoint(5, 5));
    EXPECT_TRUE(main.popTaskBarProps->isVisible());
    main.popTaskBarProps->close();
    SaveToGallery(main, QStringLiteral("mainwindow_first_view"));
    main.SetSessionEnding();
    main.close();
}

TEST_F(StartedWindow, AHandOverRestoresTheWindowAsItWasAndGFixOpensTheCheckThere)
{
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    TfrmMain &main = program.Main();
    ASSERT_TRUE(main.isMaximized());
    main.showMinimized();
    program.RunHandedOver({QStringLiteral("/Connect=0")}); // a second start without arguments
    EXPECT_TRUE(main.isMaximized());
    EXPECT_FALSE(main.isMinimized());

    main.showMinimized();
    bool checked = false;
    QTimer::singleShot(0, [&checked] {
        auto *check = qobject_cast<TfrmGFix *>(QApplication::activeModalWidget());
        ASSERT_NE(check, nullptr);
        checked = true;
        check->reject();
    });
    program.RunHandedOver({QStringLiteral("/gfix")});
    EXPECT_TRUE(checked);
    EXPECT_TRUE(main.isMaximized());
    EXPECT_TRUE(main.Initialised()); // the program goes on
    main.SetSessionEnding();
    main.close();
}

TEST_F(StartedWindow, TheFirstStartMarkOfAnInstallationShowsTheWelcomeOnce)
{
    IniWriteString(Prog() + QStringLiteral("Tessaro.ini"), PrgComputerName(), QStringLiteral("ErsterStart"),
                   QStringLiteral("ja"));
    for (int start = 0; start < 2; ++start) {
        TDialogScript dialogs;
        if (start == 0)
            dialogs.Then<TfrmErsterStart>([](TfrmErsterStart *window) { window->btnSchliessen->click(); });
        TMainProgram program;
        ASSERT_TRUE(program.Start({}));
        EXPECT_EQ(dialogs.Remaining(), 0) << "start " << start;
        program.Main().SetSessionEnding();
        program.Main().close();
    }
}

TEST_F(StartedWindow, ARefusedUpgradeOfTheCompanySaysThatTheProgramEnds)
{
    {
        TSchemaTestDatabase company(File);
        company.Exec(QStringLiteral("drop trigger TRG_UPDATEARTIKEL"));
        company.Close();
        ASSERT_TRUE(QFile::remove(File));
        ASSERT_TRUE(QFile::copy(company.Login.Database, File));
    }
    TfrmMain main(Hooks());
    TScriptedAnswerer answers;
    answers.Answer(mrCancel, QStringLiteral("Die Datenbankstruktur in dieser Programmversion hat sich"));
    answers.Answer(mrOk, QStringLiteral("Die Datenbank wurde nicht aktualisiert. Tessaro wird beendet."));
    EXPECT_FALSE(main.Start({}));
    EXPECT_EQ(answers.Remaining(), 0);
}
