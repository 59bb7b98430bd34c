/*
 * Tests the file, folder and colour dialogs along two routes. In one, a TScriptedAnswerer is given
 * answers first, Execute() takes them, and the recorded questions are compared afterwards. In the
 * other, OnDialogWindow posts a callback that drives the real Qt window from inside its modal
 * loop. Both need the answer or callback in place before the dialog starts, because the starting
 * call returns only when the dialog has finished. The callbacks store what they see in locals of
 * the test, which are checked after that call.
 */
#include "base/dirdlg.h"
#include "base/zdcolordialog.h"
#include "base/zdfiledialogs.h"
#include "base/zdmsgboxscript.h"
#include "common/quietfailures.h"
#include "common/changedfile.h"
#include "common/testsupport.h"
#include "controls/zdcommondialogwindows.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// Descriptions and patterns alternate, separated by "|". The first entry has two patterns, so the
// tests can tell that only its first one, .txt, serves as the extension.
const QString TextFilter = QStringLiteral("Text (*.txt)|*.txt;*.asc|Alle (*.*)|*.*");

// Must be called right before the blocking Run...Window call. The zero timer cannot fire until an
// event loop runs, and by then the loop is the dialog's own, so activeModalWidget() finds the
// window.
template <typename Window>
void OnDialogWindow(std::function<void(Window *)> steps)
{
    QTimer::singleShot(0, qApp, [steps] {
        auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
        // Without a matching window the steps are skipped and no watchdog is started; the failure
        // is recorded for the running test.
        if (!window) {
            ADD_FAILURE() << "no dialog window";
            return;
        }
        steps(window);
        // The QPointer turns null when the window is destroyed, so the later timer never touches a
        // deleted dialog. The three seconds begin after steps has returned; time spent waiting
        // inside steps does not count.
        QPointer<QWidget> guard(window);
        QTimer::singleShot(3000, qApp, [guard] {
            if (guard && guard->isVisible()) {
                ADD_FAILURE() << "dialog window still open";
                // Rejecting ends the modal loop, so a test whose steps did not close the window
                // fails instead of hanging. The cast needs Window to be a QDialog class.
                static_cast<QDialog *>(guard.data())->reject();
            }
        });
    });
}

} // namespace

TEST(FileDialogs, ExtensionOfFilterString)
{
    // The index counts from 1: entry 1 has the patterns "*.txt;*.asc" and gives ".txt", entry 2
    // has "*.*" and gives ".*".
    EXPECT_EQ(GetExtOfFilterString(1, TextFilter), ".txt");
    EXPECT_EQ(GetExtOfFilterString(2, TextFilter), ".*");
    // Two descriptions with two patterns make two entries, so index 3 lies past the end and gives
    // an empty string, just as index 0 does.
    EXPECT_EQ(GetExtOfFilterString(3, QStringLiteral("A|*.a|B|*.b")), "");
    EXPECT_EQ(GetExtOfFilterString(0, TextFilter), "");
    EXPECT_EQ(GetExtOfFilterString(1, QString()), "");
    // With no "|" there is no pair of description and pattern, so even index 1 finds nothing.
    EXPECT_EQ(GetExtOfFilterString(1, QStringLiteral("*.txt")), "");
    EXPECT_EQ(GetExtOfFilterString(1, QStringLiteral("Daten|daten.csv")), "daten.csv"); // only a leading * goes
}

TEST(FileDialogs, InitialDirWithoutTrailingSeparator)
{
    TzdOpenDialog dialog;
    // Each pair holds the input and the expected folder. A trailing separator is cut except at a
    // root: "C:\" and "/" keep theirs, since "C:" and "" would no longer name the root folder.
    const QStringList cases[] = {{"C:\\Daten\\", "C:\\Daten"}, {"C:\\", "C:\\"}, {"/home/daten/", "/home/daten"},
                                 {"/", "/"}, {"", ""}, {"/tmp", "/tmp"}};
    for (const QStringList &c : cases) {
        dialog.SetInitialDir(c[0]);
        EXPECT_EQ(dialog.InitialDir(), c[1]) << c[0].toStdString();
    }
}

TEST(FileDialogs, ChosenNameGetsTheFilterExtension)
{
    TScriptedAnswerer answers;
    TzdSaveDialog save;
    save.Filter = TextFilter;
    // The second argument is the filter index the user is supposed to have picked; here 1, so
    // ".txt" is what completes the name.
    answers.AnswerFile(QStringLiteral("/daten/bericht"), 1);
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.GetFileName(), "/daten/bericht.txt"); // completed at the first read
    // A second read must not complete the name again, to "bericht.txt.txt" for instance.
    EXPECT_EQ(save.GetFileName(), "/daten/bericht.txt");

    answers.AnswerFile(QStringLiteral("/daten/bericht"), 2); // "*.*" adds nothing
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.GetFileName(), "/daten/bericht");
    EXPECT_EQ(save.GetFilterIndex(), 2);

    answers.AnswerFile(QStringLiteral("/daten/bericht.csv"), 1); // has an extension already
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.GetFileName(), "/daten/bericht.csv");

    answers.AnswerFile(QStringLiteral("/da.ten/bericht"), 1); // a dot in the folder is no extension
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.GetFileName(), "/da.ten/bericht.txt");

    answers.CancelFile();
    EXPECT_FALSE(save.Execute());
    // Four answers and one cancel were queued for five Execute() calls, so nothing remains and the
    // cancelled run is recorded as a question too.
    EXPECT_EQ(answers.Remaining(), 0);
    ASSERT_EQ(answers.Asked().size(), 5);
    EXPECT_EQ(answers.Asked()[0].Kind, TAskedQuestion::FileDialog);
    EXPECT_EQ(answers.Asked()[0].Caption, "Speichern unter");

    TzdOpenDialog empty; // nothing chosen: no name appears from nowhere
    empty.Filter = TextFilter;
    EXPECT_EQ(empty.GetFileName(), "");
}

TEST(FileDialogs, MultipleFilesAndExtensionDifferent)
{
    TScriptedAnswerer answers;
    TzdOpenDialog open;
    // Given without a dot, and still compared with the extension of the chosen file to decide on
    // ofExtensionDifferent.
    open.DefaultExt = QStringLiteral("txt");
    answers.AnswerFile(QStringList{"/a/eins.txt", "/a/zwei.txt"});
    {
        TQuietFailures quiet;
        EXPECT_THROW(open.Execute(), EUnexpectedQuestion); // one file only without ofAllowMultiSelect
    }
    // Added with "|=" because Options also carries a result: Execute() reports
    // ofExtensionDifferent in the same set.
    open.Options |= ofAllowMultiSelect;
    answers.AnswerFile(QStringList{"/a/eins.txt", "/a/zwei.csv"});
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(open.Files(), QStringList({"/a/eins.txt", "/a/zwei.csv"}));
    EXPECT_EQ(open.GetFileName(), "/a/eins.txt");
    // The flag stays clear here although the second file is a .csv. The single file drei.csv below
    // differs from "txt" and sets it.
    EXPECT_FALSE(open.Options & ofExtensionDifferent);
    answers.AnswerFile(QStringLiteral("/a/drei.csv"));
    ASSERT_TRUE(open.Execute());
    EXPECT_TRUE(open.Options & ofExtensionDifferent);
}

TEST(FileDialogs, WindowHandsBackTheChosenFile)
{
    auto dir = MakeTestDir();
    TzdSaveDialog save;
    save.Filter = TextFilter;
    save.SetInitialDir(dir->path() + u'/');
    int shown = 0, closed = 0, typeChanges = 0;
    save.OnShow = [&] { ++shown; };
    save.OnClose = [&] { ++closed; };
    save.OnTypeChange = [&] { ++typeChanges; };
    QString whileOpen;
    int indexWhileOpen = 0;
    int asked = 0;
    // Asked at each attempt to close. The counter rises first, so attempt 1 gives 1 > 1, false,
    // and attempt 2 gives 2 > 1, true. Name and index are read here to prove that they are already
    // valid while the window is open.
    save.OnCanClose = [&] {
        ++asked;
        whileOpen = save.GetFileName();
        indexWhileOpen = save.GetFilterIndex();
        return asked > 1; // the first try is turned down, the window stays
    };
    OnDialogWindow<QFileDialog>([&](QFileDialog *w) {
        EXPECT_EQ(w->windowTitle(), "Speichern unter");
        // The program's filter string arrives in Qt's form: the patterns stand in brackets
        // separated by blanks instead of ";", and "*.*" becomes "*".
        EXPECT_EQ(w->nameFilters(), QStringList({"Text (*.txt) (*.txt *.asc)", "Alle (*.*) (*)"}));
        EXPECT_EQ(QDir(w->directory()).canonicalPath(), QDir(dir->path()).canonicalPath());
        w->selectNameFilter(w->nameFilters().value(1));
        w->selectNameFilter(w->nameFilters().value(0));
        // The two calls above set the filter from code, so the signal that stands for a user's
        // choice is emitted by hand.
        Q_EMIT w->filterSelected(w->nameFilters().value(0));
        w->selectFile(QStringLiteral("bericht"));
        // accept() is protected in QFileDialog, so it is called by name through the meta-object
        // system.
        QMetaObject::invokeMethod(w, "accept");
        // OnCanClose has refused the first attempt, so the window must still be there; the second
        // accept then closes it.
        EXPECT_TRUE(w->isVisible());
        QMetaObject::invokeMethod(w, "accept");
    });
    ASSERT_TRUE(RunFileDialogWindow(save));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(closed, 1);
    // Only a lower bound, because the number of notifications for the filter changes is not fixed
    // by this test.
    EXPECT_GE(typeChanges, 1);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(QFileInfo(whileOpen).fileName(), "bericht.txt");
    EXPECT_EQ(indexWhileOpen, 1);
    EXPECT_EQ(save.GetFilterIndex(), 1);
    EXPECT_EQ(QFileInfo(save.GetFileName()).fileName(), "bericht.txt");
    // Canonical paths are compared so that a symbolic link in the path of the temporary folder
    // makes no difference.
    EXPECT_EQ(QFileInfo(save.GetFileName()).dir().canonicalPath(), QDir(dir->path()).canonicalPath());

    OnDialogWindow<QFileDialog>([](QFileDialog *w) { w->reject(); });
    EXPECT_FALSE(RunFileDialogWindow(save));
}

// The user picks a file type in the window's list and types a name without
// extension: the chosen type and its extension are taken over, while the
// window is open and after it closed.
TEST(FileDialogs, ChosenFileTypeGivesIndexAndExtension)
{
    // Entry counts from 1 like the filter index. Each FileName is "bericht" completed by that
    // entry's pattern; the third, "*.*", adds nothing.
    const struct {
        int Entry;
        QString FileName;
    } cases[] = {{1, "bericht.csv"}, {2, "bericht.xls"}, {3, "bericht"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Entry);
        // Folder and dialog are new for each case, so no file or chosen type carries over from the
        // one before.
        auto dir = MakeTestDir();
        TzdSaveDialog save;
        save.Filter = QStringLiteral("CSV-Datei (*.csv)|*.csv|Excel-Datei (*.xls)|*.xls|Alle (*.*)|*.*");
        save.SetInitialDir(dir->path());
        int indexWhileOpen = 0;
        QString nameWhileOpen;
        OnDialogWindow<QFileDialog>([&](QFileDialog *w) {
            auto *types = w->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            auto *name = w->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            // A failed ASSERT leaves only this lambda, not the test. The window then stays open
            // until the watchdog rejects it, and RunFileDialogWindow gives false.
            ASSERT_TRUE(types && name);
            types->setFocus();
            // The list starts at entry 1, so entry 3 takes two key presses and entry 1 none.
            for (int i = 1; i < c.Entry; ++i)
                QTest::keyClick(types, Qt::Key_Down);
            name->setFocus();
            QTest::keyClicks(name, QStringLiteral("bericht"));
            // Read before Return is pressed, so these values come from the open window and not
            // from the accepted result.
            indexWhileOpen = save.GetFilterIndex();
            nameWhileOpen = QFileInfo(save.GetFileName()).fileName();
            QTest::keyClick(name, Qt::Key_Return);
        });
        ASSERT_TRUE(RunFileDialogWindow(save));
        EXPECT_EQ(indexWhileOpen, c.Entry);
        EXPECT_EQ(nameWhileOpen, c.FileName);
        EXPECT_EQ(save.GetFilterIndex(), c.Entry);
        EXPECT_EQ(QFileInfo(save.GetFileName()).fileName(), c.FileName);
    }
}

// The folder chooser answers the chosen folder, or the start path
// unchanged when it is cancelled (an empty one too).
TEST(DirDialog, SimpleDirDlgGivesTheChoiceOrTheStartPath)
{
    TScriptedAnswerer answers;
    // The second argument repeats text from the question: here the start path, further down a word
    // of the status text.
    answers.AnswerDir(QStringLiteral("/daten/firma/"), QStringLiteral("/daten"));
    // A chosen folder loses its trailing separator, whereas the cancelled run below gives back
    // "/daten/alt/" exactly as passed in.
    EXPECT_EQ(SimpleDirDlg(QStringLiteral("/daten")), "/daten/firma");
    answers.CancelDir();
    EXPECT_EQ(SimpleDirDlg(QStringLiteral("/daten/alt/")), "/daten/alt/");
    answers.CancelDir();
    EXPECT_EQ(SimpleDirDlg(QString()), "");
    EXPECT_EQ(answers.Remaining(), 0);
    ASSERT_EQ(answers.Asked().size(), 3);
    EXPECT_EQ(answers.Asked()[0].Kind, TAskedQuestion::DirDialog);
    EXPECT_EQ(answers.Asked()[0].Caption, "Ordner auswählen");
    EXPECT_EQ(answers.Asked()[0].Text, "/daten");

    TDirDlg dialog;
    dialog.Title = QStringLiteral("Datenbankpfad");
    dialog.StatusText = QStringLiteral("Ordner der Datenbankdateien");
    answers.AnswerDir(QStringLiteral("/srv/db"), QStringLiteral("Datenbankdateien"));
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.GetPath(), "/srv/db");
    EXPECT_EQ(answers.Asked().last().Caption, "Datenbankpfad");
    // The same dialog object still knows "/srv/db" from the run before; cancelling must clear it.
    answers.CancelDir();
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.GetPath(), ""); // a cancelled run chose nothing

    TConsoleMsgBoxPresenter console;
    // Declared after the presenter it is given, so it is destroyed first.
    TMsgBoxPresenterGuard noDesktop(console);
    EXPECT_EQ(SimpleDirDlg(QStringLiteral("/daten")), "/daten"); // without a desktop: cancelled
}

// Qt's folder dialog in German, at the start folder, with the status text;
// it hands back the folder the user chose.
TEST(DirDialog, WindowHandsBackTheChosenFolder)
{
    auto dir = MakeTestDir();
    ASSERT_TRUE(QDir(dir->path()).mkpath(QStringLiteral("Firma/Belege")));
    TDirDlg dialog;
    dialog.StartFolder = dir->filePath(QStringLiteral("Firma"));
    dialog.StatusText = QStringLiteral("Wählen Sie den Ordner der Belege.");
    int shown = 0, closed = 0;
    dialog.OnShow = [&] { ++shown; };
    dialog.OnClose = [&] { ++closed; };
    OnDialogWindow<QFileDialog>([&](QFileDialog *w) {
        EXPECT_EQ(w->windowTitle(), "Ordner auswählen");
        EXPECT_EQ(w->fileMode(), QFileDialog::Directory);
        EXPECT_TRUE(w->testOption(QFileDialog::ShowDirsOnly));
        EXPECT_EQ(QDir(w->directory()).canonicalPath(), QDir(dialog.StartFolder).canonicalPath());
        // The label is looked up by its object name, so renaming "lblStatus" in the dialog breaks
        // this test.
        const auto *status = w->findChild<QLabel *>(QStringLiteral("lblStatus"));
        ASSERT_TRUE(status);
        EXPECT_EQ(status->text(), dialog.StatusText);
        EXPECT_EQ(w->labelText(QFileDialog::Reject), "Abbrechen");
        // A relative name, resolved against the window's current folder Firma, so the result is
        // Firma/Belege.
        w->selectFile(QStringLiteral("Belege"));
        QMetaObject::invokeMethod(w, "accept");
    });
    ASSERT_TRUE(RunDirDialogWindow(dialog));
    EXPECT_EQ(QDir(dialog.GetPath()).canonicalPath(), QDir(dir->filePath(QStringLiteral("Firma/Belege"))).canonicalPath());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(closed, 1);

    OnDialogWindow<QFileDialog>([](QFileDialog *w) { w->reject(); });
    EXPECT_FALSE(RunDirDialogWindow(dialog));
}

// Under LANG=C.UTF-8 Qt's file list writes "16 Dec 2026 14:30:00" and
// "1.50 KiB"; the dialogs show the program's German dates and sizes.
TEST(DirDialog, DatesAndSizesShowInGermanUnderAnyLocale)
{
    // With a decimal comma in the system locale the German texts could appear without the dialogs
    // doing anything, and the test would prove nothing.
    ASSERT_EQ(QLocale::system().decimalPoint(), QStringLiteral(".")) << "the suites run under LANG=C.UTF-8";
    auto dir = MakeTestDir();
    ASSERT_TRUE(QDir(dir->path()).mkpath(QStringLiteral("Belege")));
    // 1536 bytes are 1.5 times 1024, which gives "1,50 KiB" below. The fixed time makes the date
    // text predictable.
    WriteAllChanged(dir->filePath(QStringLiteral("Rechnung.pdf")), QByteArray(1536, 'x'),
                    QDateTime(QDate(2026, 12, 16), QTime(14, 30)));
    // The texts the file list shows for an entry, once the list has read the folder.
    const auto shown = [](QFileDialog *w, const QString &name) {
        QStringList texts;
        auto *view = w->findChild<QTreeView *>(QStringLiteral("treeView"));
        if (!view)
            return texts;
        // The folder is read in the background, so the list is polled for up to 200 rounds of
        // event processing. If the entry never shows up, texts stays empty and the size check
        // after the dialog fails.
        for (int i = 0; i < 200 && texts.isEmpty(); ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            const QAbstractItemModel *model = view->model();
            // Rows are counted below rootIndex(), the folder on display; the model's own root is a
            // different level.
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
                if (model->index(row, 0, view->rootIndex()).data().toString() == name)
                    for (int column = 0; column < model->columnCount(view->rootIndex()); ++column)
                        texts << model->index(row, column, view->rootIndex()).data().toString();
        }
        return texts;
    };
    // Only the form dd.mm.yyyy hh:mm is tested for the folder, because its time is that of the
    // test run.
    const QRegularExpression germanDate(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$"));

    TDirDlg folders;
    folders.StartFolder = dir->path();
    QStringList folder;
    OnDialogWindow<QFileDialog>([&](QFileDialog *w) {
        folder = shown(w, QStringLiteral("Belege"));
        w->reject();
    });
    RunDirDialogWindow(folders);
    // Four texts mean name, size, type and date, so index 3 is the date. ASSERT guards the
    // indexing that follows.
    ASSERT_EQ(folder.size(), 4);
    EXPECT_TRUE(germanDate.match(folder[3]).hasMatch()) << folder[3].toStdString();

    TzdOpenDialog open;
    open.SetInitialDir(dir->path());
    QStringList datei;
    OnDialogWindow<QFileDialog>([&](QFileDialog *w) {
        // Switches to the detailed view, so that the tree view being read is the one on display.
        w->setViewMode(QFileDialog::Detail);
        datei = shown(w, QStringLiteral("Rechnung.pdf"));
        w->reject();
    });
    RunFileDialogWindow(open);
    ASSERT_EQ(datei.size(), 4);
    EXPECT_EQ(datei[1], QStringLiteral("1,50 KiB"));
    EXPECT_EQ(datei[3], QStringLiteral("16.12.2026 14:30"));
}

TEST(ColorDialog, CustomColorsTravelAsHexEntries)
{
    TScriptedAnswerer answers;
    TzdColorDialog dialog;
    TStringList colors;
    // The letter gives the position: ColorA is index 0, ColorB index 1. The list leaves out ColorB
    // and gives ColorC an unreadable value.
    colors.Add(QStringLiteral("ColorA=FFC800"));
    colors.Add(QStringLiteral("ColorC=kaputt"));
    dialog.SetCustomColors(colors);
    colors.Clear(); // copied, not shared
    const TCustomColorValues values = dialog.CustomColorValues();
    EXPECT_EQ(values[0], 0xFFC800);
    EXPECT_EQ(values[1], -1); // missing
    EXPECT_EQ(values[2], -1); // not a number

    answers.AnswerColor(clNavy);
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Color, clNavy);
    EXPECT_EQ(dialog.CustomColors().Values("ColorA"), "FFC800");
    // An empty entry is -1 and is written as its 32-bit pattern, FFFFFFFF. All 16 entries up to
    // ColorP come back although only two went in.
    EXPECT_EQ(dialog.CustomColors().Values("ColorB"), "FFFFFFFF");
    EXPECT_EQ(dialog.CustomColors().Values("ColorP"), "FFFFFFFF");
    EXPECT_EQ(dialog.CustomColors().Count(), 16);

    answers.CancelColor();
    dialog.Color = clRed;
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Color, clRed);
}

TEST(ColorDialog, WindowTakesColourAndCustomColours)
{
    TzdColorDialog dialog;
    dialog.Color = RGB(10, 20, 30);
    TStringList colors;
    colors.Add(QStringLiteral("ColorB=0000FF")); // red, in the 0x00BBGGRR notation
    dialog.SetCustomColors(colors);
    OnDialogWindow<QColorDialog>([](QColorDialog *w) {
        EXPECT_EQ(w->currentColor(), QColor(10, 20, 30));
        // Qt keeps custom colours per process, not per dialog, so index 1 shows that ColorB was
        // handed to Qt before the steps ran.
        EXPECT_EQ(QColorDialog::customColor(1), QColor(255, 0, 0));
        // Index 3 comes back as ColorD. Blue is the high byte in that notation, so QColor(0, 0,
        // 255) becomes "FF0000".
        QColorDialog::setCustomColor(3, QColor(0, 0, 255));
        w->setCurrentColor(QColor(1, 2, 3));
        w->accept();
    });
    ASSERT_TRUE(RunColorDialogWindow(dialog));
    EXPECT_EQ(dialog.Color, RGB(1, 2, 3));
    EXPECT_EQ(dialog.CustomColors().Values("ColorA"), "FFFFFFFF"); // left empty
    EXPECT_EQ(dialog.CustomColors().Values("ColorB"), "0000FF");
    EXPECT_EQ(dialog.CustomColors().Values("ColorD"), "FF0000"); // blue
}

// The file list shows its sizes, types and dates whole, with their titles:
// "392,00 KiB" and a German type name are not cut by Qt's widths.
TEST(FileDialogs, TheFileListsColumnsShowTheirTextsWhole)
{
    // Qt's own widths, not those a dialog of an earlier test left in Qt's settings.
    QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog/treeViewHeader"));
    auto dir = MakeTestDir();
    WriteAllChanged(dir->filePath(QStringLiteral("MD-Firma20261216143000.fbk")), QByteArray(392 * 1024 + 7, 'x'),
                    QDateTime(QDate(2026, 12, 16), QTime(14, 30)));
    TzdOpenDialog open;
    open.Filter = QStringLiteral("Firebird Backup (*.fbk)|*.fbk|Alle (*.*)|*.*");
    open.SetInitialDir(dir->path());
    QStringList cut;
    // Keeps the test from passing on an empty list, where no entry's text would have been
    // measured.
    bool listed = false;
    OnDialogWindow<QFileDialog>([&](QFileDialog *w) {
        w->setViewMode(QFileDialog::Detail);
        auto *view = w->findChild<QTreeView *>(QStringLiteral("treeView"));
        ASSERT_TRUE(view);
        for (int i = 0; i < 200 && !listed; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            listed = view->model()->rowCount(view->rootIndex()) > 0;
        }
        // Lets events still pending after the first row arrived run before the widths are
        // measured.
        QCoreApplication::processEvents();
        QHeaderView *header = view->header();
        // Starts at 1 because the name column is not required to show its text whole.
        for (int column = 1; column < header->count(); ++column) {
            // sizeHintForColumn is protected in QTreeView but public in QAbstractItemView; being
            // virtual, it still runs the tree view's version.
            const int needed = qMax(static_cast<QAbstractItemView *>(view)->sizeHintForColumn(column),
                                    header->sectionSizeHint(column));
            // One missing pixel is tolerated: with 100 needed, a width of 99 passes and 98 is
            // reported.
            if (!header->isSectionHidden(column) && header->sectionSize(column) + 1 < needed)
                cut << QStringLiteral("%1: %2 of %3 px")
                           .arg(view->model()->headerData(column, Qt::Horizontal).toString())
                           .arg(header->sectionSize(column))
                           .arg(needed);
        }
        w->reject();
    });
    RunFileDialogWindow(open);
    EXPECT_TRUE(listed);
    EXPECT_EQ(cut, QStringList());
}
