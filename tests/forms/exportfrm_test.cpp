// The export wizard on a small list: its pages and buttons, the column
// choice, the checks before a run, previews, runs that fail to open their
// target, the question before a table is emptied and the close query.

#include "common/testsupport.h"
#include "exporttestlist.h"

#include "base/zdmsgboxscript.h"
#include "base/zdshellapi.h"
#include "controls/animate.h"
#include "forms/exportcolumnchoice.h"
#include "forms/exportfieldlist.h"
#include "forms/exportfrm.h"
#include "forms/exportpreviewfrm.h"
#include "forms/znexporttext.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// More rows than the 19 a preview shows, so a preview and a full run can be told apart. The
// message texts below spell out the 25.
constexpr int WizardRows = 25;

// The values follow the field order of List. The double quotes inside NAME are there for the quote
// conversion of the text export; the last two columns hold N throughout.
std::vector<std::vector<QVariant>> WizardRowsOf()
{
    std::vector<std::vector<QVariant>> rows;
    for (int i = 1; i <= WizardRows; ++i)
        rows.push_back({i, QStringLiteral("Name \"%1\"").arg(i), QStringLiteral("Ort %1").arg(i), QStringLiteral("N"),
                        QStringLiteral("N")});
    return rows;
}

// Every test gets a fresh wizard over the same small dataset. List is declared before Wizard and
// so destroyed after it, because SetUp gives the wizard a pointer to List.Data.
class ExportWizard : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dir = MakeTestDir();
        Wizard = MakeBaseForm<TfrmExport>();
        ASSERT_TRUE(Wizard);
        ASSERT_TRUE(Wizard->Init(nullptr, &List.Data, nullptr, false));
    }
    QString File(const char *name) const { return Dir->filePath(QString::fromLatin1(name)); }
    // To the page of the format, as the user gets there.
    void ToFormat(int format)
    {
        // Next acts on the page shown, so the format page comes first. Format numbers are the ids
        // of the radio buttons: click() picks the format as a user would, and NextClick() leads to
        // its page.
        Wizard->ShowPage(Wizard->tsFormat);
        Wizard->rgFormat->button(format)->click();
        Wizard->NextClick();
    }
    // The name has to be a column of the list in the pipe, as the result of FindItem is
    // dereferenced as it comes.
    TZNExportBaseItem &Item(const char *name) const { return *Wizard->Pipe()->FindItem(QString::fromLatin1(name)); }
    QStringList Names(const TExportItemList &items) const
    {
        QStringList names;
        for (const TZNExportBaseItem *item : items)
            names << item->Name;
        return names;
    }

    TExportTestList List{{{QStringLiteral("NR"), TFieldType::ftInteger, 0},
                          {QStringLiteral("NAME"), TFieldType::ftString, 20},
                          {QStringLiteral("ORT"), TFieldType::ftString, 20},
                          {QStringLiteral("AUFTRAGSSPERRE"), TFieldType::ftString, 1},
                          {QStringLiteral("GESPERRT"), TFieldType::ftString, 1}},
                         WizardRowsOf()};
    std::unique_ptr<QTemporaryDir> Dir;
    TFormPtr<TfrmExport> Wizard;
};

} // namespace

TEST_F(ExportWizard, EachPageShowsItsButtons)
{
    // One expected state per page: the flags stand in the order of the checks below, true meaning
    // the button is offered.
    struct TPageButtons {
        QWidget *Page;
        bool Load, Save, Preview, Back, Next, Execute;
        const char *Cancel;
    };
    TfrmExport &w = *Wizard;
    // Loading is offered on the first page, saving from a format's own page on, and the dBase and
    // Word pages have no preview.
    const std::vector<TPageButtons> pages = {
        {w.tsAuswahl, true, false, false, false, true, false, "&Abbruch"},
        {w.tsFormat, false, false, false, true, true, false, "&Abbruch"},
        {w.FormatPages[efiASCII], false, true, true, true, false, true, "&Schließen"},
        {w.FormatPages[efiXML], false, true, true, true, false, true, "&Schließen"},
        {w.FormatPages[efiDBase], false, true, false, true, false, true, "&Schließen"},
        {w.FormatPages[efiWord], false, true, false, true, false, true, "&Schließen"},
    };
    for (const TPageButtons &p : pages) {
        w.ShowPage(p.Page);
        SCOPED_TRACE(p.Page->objectName().toStdString());
        // isHidden() tells a button's own state; isVisible() would also depend on the wizard
        // itself being on screen.
        EXPECT_EQ(!w.btnLoad->isHidden(), p.Load);
        EXPECT_EQ(!w.btnSave->isHidden(), p.Save);
        EXPECT_EQ(!w.btnPreview->isHidden(), p.Preview);
        EXPECT_EQ(!w.btnBack->isHidden(), p.Back);
        EXPECT_EQ(!w.btnNext->isHidden(), p.Next);
        EXPECT_EQ(!w.btnExecute->isHidden(), p.Execute);
        EXPECT_EQ(w.btnCancel->text(), QString::fromUtf8(p.Cancel));
    }
    // Next from the format choice goes to the chosen format's page, back to the choice.
    ToFormat(efiHTML);
    EXPECT_EQ(w.pgcMain->currentWidget(), w.FormatPages[efiHTML]);
    w.BackClick();
    EXPECT_EQ(w.pgcMain->currentWidget(), w.tsFormat);
    w.BackClick();
    EXPECT_EQ(w.pgcMain->currentWidget(), w.tsAuswahl);
}

TEST_F(ExportWizard, LocksAreOfferedByNameAndTagsAreTickedOnTheXmlPage)
{
    Wizard->ShowPage(Wizard->tsFormat);
    ASSERT_EQ(Wizard->clbLocks->count(), 1);
    EXPECT_EQ(Wizard->clbLocks->item(0)->text(), QStringLiteral("AUFTRAGSSPERRE")); // not GESPERRT
    EXPECT_FALSE(Wizard->gbLocks->isHidden());
    EXPECT_TRUE(Wizard->gbMark->isHidden());
    Wizard->clbLocks->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(Item("AUFTRAGSSPERRE").IsLock);

    // The XML page lists every column by name; a tick makes it an attribute.
    ToFormat(efiXML);
    QStringList tags;
    for (int i = 0; i < Wizard->clbXMLTags->count(); ++i)
        tags << Wizard->clbXMLTags->item(i)->text();
    // Sorted by name and not in list order, so index 3, ticked below, is NR, though NR is the
    // first column of the data.
    EXPECT_EQ(tags, QStringList({"AUFTRAGSSPERRE", "GESPERRT", "NAME", "NR", "ORT"}));
    Wizard->clbXMLTags->item(3)->setCheckState(Qt::Checked);
    EXPECT_TRUE(Item("NR").IsXMLTag);
    EXPECT_TRUE(Wizard->btnSave->isEnabled());

    // A dataset has no mark column, so its lists never offer the mark choice.
    TExportTestList plain({{QStringLiteral("NAME"), TFieldType::ftString, 20},
                           {QStringLiteral("MARK"), TFieldType::ftString, 1}},
                          {});
    // The same wizard is initialised again with other data. A column that is called MARK doesn't
    // bring up the mark choice, and this list has no lock column either.
    ASSERT_TRUE(Wizard->Init(nullptr, &plain.Data, nullptr, false));
    Wizard->ShowPage(Wizard->tsFormat);
    EXPECT_TRUE(Wizard->gbLocks->isHidden());
    EXPECT_TRUE(Wizard->gbMark->isHidden());
    EXPECT_FALSE(Wizard->Init(nullptr, nullptr, nullptr, false));
}

TEST_F(ExportWizard, ColumnChoiceOperations)
{
    TZNExportPipe &pipe = *Wizard->Pipe();
    const auto item = [this](const char *name) { return &Item(name); };
    // Read from the pipe anew at each call, so it shows the effect of the operation just done.
    const auto left = [&] { return Names(ExportSelectedItems(pipe)); };
    const QStringList all = {"NR", "NAME", "ORT", "AUFTRAGSSPERRE", "GESPERRT"};

    ExportMoveUp(pipe, ExportSelectedItems(pipe), {item("NR")}); // first stays first
    EXPECT_EQ(left(), all);
    ExportMoveUp(pipe, ExportSelectedItems(pipe), ExportSelectedItems(pipe)); // all highlighted: nothing
    ExportMoveDown(pipe, ExportSelectedItems(pipe), ExportSelectedItems(pipe));
    EXPECT_EQ(left(), all);
    // The highlighted rows close up as a block: ORT goes from index 2 to 1, GESPERRT follows
    // directly behind it, and NAME and AUFTRAGSSPERRE end up below them.
    ExportMoveUp(pipe, ExportSelectedItems(pipe), {item("ORT"), item("GESPERRT")});
    EXPECT_EQ(left(), QStringList({"NR", "ORT", "GESPERRT", "NAME", "AUFTRAGSSPERRE"}));
    // Down works the same way: the block NR, ORT passes the next row, GESPERRT, and keeps its
    // inner order.
    ExportMoveDown(pipe, ExportSelectedItems(pipe), {item("NR"), item("ORT")});
    EXPECT_EQ(left(), QStringList({"GESPERRT", "NR", "ORT", "NAME", "AUFTRAGSSPERRE"}));
    ExportMoveDown(pipe, ExportSelectedItems(pipe), {item("AUFTRAGSSPERRE")}); // last stays last
    EXPECT_EQ(left(), QStringList({"GESPERRT", "NR", "ORT", "NAME", "AUFTRAGSSPERRE"}));

    ExportRemoveItems({item("NR"), item("NAME")});
    EXPECT_EQ(Names(ExportUnselectedItems(pipe)), QStringList({"NAME", "NR"})); // by name
    // Inserted at index 1 in the order given, so NAME and NR stand behind GESPERRT. Index -1, used
    // further down, appends at the end.
    ExportInsertItems(pipe, ExportSelectedItems(pipe), {item("NAME"), item("NR")}, 1);
    EXPECT_EQ(left(), QStringList({"GESPERRT", "NAME", "NR", "ORT", "AUFTRAGSSPERRE"}));
    ExportRemoveAll(pipe);
    EXPECT_TRUE(left().isEmpty());
    ExportAddItems(pipe, {}, {item("ORT"), item("NR")}); // in pipe order
    EXPECT_EQ(left(), QStringList({"NR", "ORT"}));
    ExportInsertItems(pipe, ExportSelectedItems(pipe), {item("GESPERRT")}, -1);
    EXPECT_EQ(left(), QStringList({"NR", "ORT", "GESPERRT"}));

    // The wizard's buttons work on the highlighted rows of its lists.
    Wizard->FillFieldLists();
    // The lists were refilled just before, because the functions above changed the pipe without
    // the wizard's doing. UpClick() takes GESPERRT from index 2 to 1, AddClick() puts NAME at the
    // end.
    Wizard->lvSelected->Highlight({item("GESPERRT")});
    Wizard->UpClick();
    EXPECT_EQ(Names(Wizard->lvSelected->Listed()), QStringList({"NR", "GESPERRT", "ORT"}));
    Wizard->lvAvailable->Highlight({item("NAME")});
    Wizard->AddClick();
    EXPECT_EQ(Names(Wizard->lvSelected->Listed()), QStringList({"NR", "GESPERRT", "ORT", "NAME"}));
}

TEST_F(ExportWizard, ChecksBeforeARunAndCompletedFileNames)
{
    TScriptedAnswerer answers;
    ToFormat(efiASCII);
    Wizard->cbFixed->click();
    Wizard->edtFixedNumLen->setText(QStringLiteral("zehn"));
    Wizard->edtASCIIFile->setText(File("liste.csv"));
    // The bad number stops the run before the target is touched, so no file exists afterwards.
    // With 4 the same click runs through.
    answers.Answer(mrOk, QStringLiteral("Sie müssen eine gültige Satzlänge für numerische Felder eintragen."));
    Wizard->ExecuteClick();
    EXPECT_FALSE(QFile::exists(File("liste.csv")));
    Wizard->edtFixedNumLen->setText(QStringLiteral("4"));
    answers.Answer(mrOk, QStringLiteral("Es wurden 25 Datensätze exportiert."));
    Wizard->ExecuteClick();
    EXPECT_EQ(Wizard->edtASCIIFile->text(), File("liste.csv")); // .csv kept
    EXPECT_TRUE(QFile::exists(File("liste.csv")));

    Wizard->BackClick();
    ToFormat(efiDBase);
    Wizard->edtDBaseFile->setText(File("kunden"));
    answers.Answer(mrOk, QStringLiteral("Es wurden 25 Datensätze exportiert."));
    Wizard->ExecuteClick();
    // The missing extension was added and written back into the field, so the user sees the real
    // file name; the text export above left a given .csv alone.
    EXPECT_EQ(Wizard->edtDBaseFile->text(), File("kunden.dbf"));
    EXPECT_TRUE(QFile::exists(File("kunden.dbf")));
    // An existing file: No keeps it and starts nothing.
    const QByteArray before = ReadAll(File("kunden.dbf"));
    answers.Answer(mrNo, QStringLiteral("existiert bereits"));
    Wizard->ExecuteClick();
    EXPECT_EQ(ReadAll(File("kunden.dbf")), before);

    // A missing folder declined: no further message.
    Wizard->edtDBaseFile->setText(File("neu/kunden.dbf"));
    answers.Answer(mrNo, QStringLiteral("existiert nicht"));
    Wizard->ExecuteClick();
    EXPECT_FALSE(QDir(File("neu")).exists());
    EXPECT_EQ(answers.Remaining(), 0);

    Wizard->BackClick();
    ToFormat(efiXML);
    Wizard->edtTopname->clear();
    answers.Answer(mrOk, QStringLiteral("Sie müssen einen Namen für das oberste Element angeben."));
    Wizard->ExecuteClick();
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(ExportWizard, TextPreviewShowsTheTitleAnd19RowsThenTheExportWritesAll)
{
    TScriptedAnswerer answers;
    ToFormat(efiASCII);
    Wizard->cbWithTitle->click();
    Wizard->edtASCIIFile->setText(File("alle.txt"));
    QStringList shown;
    // The preview is modal, so PreviewClick() doesn't return until it is closed. The timer is set
    // beforehand and fires in the preview's own event loop, where it reads the text first and then
    // closes the window. If it finds no preview, shown stays empty and the size check below fails.
    QTimer::singleShot(0, [&shown] {
        auto *preview = qobject_cast<TfrmExportPreview *>(QApplication::activeModalWidget());
        if (!preview)
            return;
        shown = preview->memPreview->toPlainText().split(u'\n');
        preview->btnClose->click();
    });
    Wizard->PreviewClick();
    ASSERT_EQ(shown.size(), 20);
    EXPECT_TRUE(shown.front().startsWith(QStringLiteral("NR;NAME;ORT")));
    EXPECT_FALSE(QFile::exists(File("alle.txt")));

    answers.Answer(mrOk, QStringLiteral("Es wurden 25 Datensätze exportiert."));
    Wizard->ExecuteClick();
    EXPECT_EQ(ReadAll(File("alle.txt")).count("\r\n"), WizardRows); // title + 25 rows, none after the last
}

TEST_F(ExportWizard, DefaultsConvertQuotesThoughTheBoxIsDisabledAndHtmlPreviewsStayInTheWizardsFolder)
{
    TScriptedAnswerer answers;
    ToFormat(efiASCII);
    EXPECT_TRUE(Wizard->cbConvertDQuote->isChecked());
    EXPECT_FALSE(Wizard->cbConvertDQuote->isEnabled());
    Wizard->edtASCIIFile->setText(File("quotes.txt"));
    answers.Answer(mrOk, QStringLiteral("Es wurden 25"));
    Wizard->ExecuteClick();
    // The data holds Name "1" with double quotes; the file has single ones, so the ticked box
    // takes effect although it can't be changed.
    EXPECT_TRUE(ReadAll(File("quotes.txt")).startsWith("1;Name '1';Ort 1;N;N\r\n"));

    QList<QUrl> opened;
    // Takes the place of the system's launcher: the URL is noted and reported as opened, so no
    // browser starts; starting a program is answered with false.
    SetShellLauncher({[&opened](const QUrl &url) { opened << url; return true; },
                      [](const QString &, const QStringList &, const QString &) { return false; }});
    // Also runs when an ASSERT leaves the test early; otherwise the launcher would keep a
    // reference to opened beyond its life, and later tests would still use it.
    const auto restore = qScopeGuard([] { SetShellLauncher({}); });
    Wizard->BackClick();
    ToFormat(efiHTML);
    Wizard->edtHTMLFile->setText(File("eigen.html"));
    Wizard->PreviewClick();
    const QString preview = Wizard->PreviewFolder() + QStringLiteral("/export.html");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front().toLocalFile(), preview);
    const QByteArray html = ReadAll(preview);
    EXPECT_TRUE(html.contains("<table border=2 cellspacing=2 rules=all width=100%>"));
    EXPECT_EQ(html.count("<tr"), 20); // title + 19 rows
    EXPECT_FALSE(QFile::exists(File("eigen.html")));
    // The preview wrote to its own export.html, and the user's file name is still in the field
    // afterwards.
    EXPECT_EQ(Wizard->edtHTMLFile->text(), File("eigen.html"));
    // Noted before reset(), as the wizard can't be asked once it is destroyed; its preview folder
    // has to go with it.
    const QString folder = Wizard->PreviewFolder();
    Wizard.reset();
    EXPECT_FALSE(QDir(folder).exists());
}

TEST_F(ExportWizard, ATargetThatCannotOpenGivesZeroRowsTheCauseAndKeepsWizardAndOldFile)
{
    TScriptedAnswerer answers;
    ToFormat(efiASCII);
    // Files can't be created under /proc, not even by root, so opening the target fails on
    // whatever account the tests run.
    Wizard->edtASCIIFile->setText(QStringLiteral("/proc/tessaro-nicht-schreibbar.txt"));
    answers.Answer(mrOk, QStringLiteral("Es wurden 0 Datensätze exportiert."));
    answers.Answer(mrOk, QStringLiteral("kann nicht erstellt werden"));
    Wizard->ExecuteClick();
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(Wizard->pgcMain->currentWidget(), Wizard->FormatPages[efiASCII]);
    EXPECT_TRUE(Wizard->isEnabled());

    Wizard->BackClick();
    ToFormat(efiADO);
    const QString old = File("alt.sqlite");
    WriteAll(old, "alter Inhalt");
    Wizard->rbAccess->click();
    Wizard->edtAccessDB->setText(old);
    // The text is taken as one table name: it comes back whole in the message, and the file keeps
    // its bytes.
    Wizard->edtTableName->setText(QStringLiteral("x; drop table y"));
    answers.Answer(mrOk, QStringLiteral("Es wurden 0 Datensätze exportiert."));
    answers.Answer(mrOk, QStringLiteral("Die Tabelle x; drop table y gibt es nicht."));
    Wizard->ExecuteClick();
    EXPECT_EQ(ReadAll(old), QByteArray("alter Inhalt"));

    Wizard->rbADO->click();
    Wizard->memConnection->setPlainText(QStringLiteral("Driver=QNICHTDA;Database=x"));
    // The connection names a Qt driver that isn't there, and the run ends with count and cause
    // just as the two before did.
    answers.Answer(mrOk, QStringLiteral("Es wurden 0 Datensätze exportiert."));
    answers.Answer(mrOk, QStringLiteral("Der Datenbanktreiber \"QNICHTDA\" ist nicht verfügbar."));
    Wizard->ExecuteClick();
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(ExportWizard, EmptyingTheTableAsksFirstAndNoKeepsItsRows)
{
    const QString file = File("ziel.sqlite");
    {
        // The connection lives in a block of its own, since QSqlDatabase objects and queries have
        // to be gone before removeDatabase() is called for their name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("wizardtest"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("create table T (NR integer, NAME varchar(20))"));
        QSqlQuery(db).exec(QStringLiteral("insert into T values (99, 'alt')"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("wizardtest"));
    // Opens its own connection per call and so reads what is really in the file. -1 stands for a
    // failed query and can't be mistaken for an empty table.
    const auto count = [&file] {
        int rows = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("wizardtest"));
            db.setDatabaseName(file);
            db.open();
            QSqlQuery query(db);
            query.exec(QStringLiteral("select count(*) from T"));
            rows = query.next() ? query.value(0).toInt() : -1;
        }
        QSqlDatabase::removeDatabase(QStringLiteral("wizardtest"));
        return rows;
    };
    TScriptedAnswerer answers;
    ToFormat(efiADO);
    Wizard->edtAccessDB->setText(file);
    Wizard->edtTableName->setText(QStringLiteral("T"));
    Wizard->cbDeleteTable->click();
    answers.Answer(mrNo, QStringLiteral("Die Tabelle T wird vor dem Export geleert.\r\nWollen Sie fortfahren?"));
    answers.Answer(mrOk, QStringLiteral("Es wurden 0 Datensätze exportiert."));
    Wizard->ExecuteClick();
    EXPECT_EQ(count(), 1);
    // Asked() lists the questions in order, so front() is the one about emptying; mrNo is noted in
    // it as the answer that keeps the data.
    EXPECT_EQ(answers.Asked().front().KeepDataResult, mrNo);
    answers.Answer(mrYes, QStringLiteral("wird vor dem Export geleert"));
    answers.Answer(mrOk, QStringLiteral("Es wurden 25 Datensätze exportiert."));
    Wizard->ExecuteClick();
    // 25 and not 26: the old row 99 was removed before the new ones were written.
    EXPECT_EQ(count(), WizardRows);
}

TEST_F(ExportWizard, ClosingWithUnsavedSettingsAsksToSaveThem)
{
    TScriptedAnswerer answers;
    Wizard->show();
    Wizard->actBtnCancel->trigger(); // field choice: closes at once
    EXPECT_FALSE(Wizard->isVisible());
    Wizard->show();
    ToFormat(efiWord);
    // A click on the box counts as an unsaved change; it turns trimming off, which the saved file
    // shows as Trim=0.
    Wizard->cbWordTrim->click();
    answers.Answer(mrCancel, QStringLiteral("Ihre bisherigen Einstellungen sind noch nicht gespeichert."));
    Wizard->actBtnCancel->trigger();
    EXPECT_TRUE(Wizard->isVisible());
    // Yes leads to the file dialog, the settings are written, and then the window closes; Cancel
    // before it left the wizard open.
    answers.Answer(mrYes, QStringLiteral("noch nicht gespeichert"));
    answers.AnswerFile(File("wort.ini"));
    Wizard->actBtnCancel->trigger();
    EXPECT_FALSE(Wizard->isVisible());
    EXPECT_TRUE(ReadAll(File("wort.ini")).contains("[Word]\r\nAsTable=1\r\nWithTitle=1\r\nNoCRLF=1\r\nTrim=0\r\n"));
    EXPECT_FALSE(Wizard->btnSave->isEnabled());
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST(ExportWizardProgress, CancellingInTheProgressWindowEndsTheRunWithTheRowsWritten)
{
    // With 120 rows the first turn of the queue comes at row 50 with 70 still to go, so a
    // cancelled run can be told from a complete one.
    std::vector<std::vector<QVariant>> rows;
    for (int i = 1; i <= 120; ++i)
        rows.push_back({i});
    TExportTestList list({{QStringLiteral("NR"), TFieldType::ftInteger, 0}}, std::move(rows));
    TFormPtr<TfrmExport> wizard = MakeBaseForm<TfrmExport>();
    ASSERT_TRUE(wizard->Init(nullptr, &list.Data, nullptr, false));
    const auto dir = MakeTestDir();
    TScriptedAnswerer answers;
    wizard->ShowPage(wizard->FormatPages[efiASCII]);
    wizard->edtASCIIFile->setText(dir->filePath(QStringLiteral("abbruch.txt")));
    // The progress window gets the queue every 50 rows; its cancel button asks first.
    QString caption;
    bool animating = false;
    // Set before ExecuteClick(), which doesn't return until the run is over; it fires when the run
    // handles events after 50 rows. The test holds no pointer to the progress window and has to
    // search for it by its button and title.
    QTimer::singleShot(0, [&caption, &animating] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *button = top->findChild<QPushButton *>(QStringLiteral("btnCancel"));
                button && top->isVisible() && top->windowTitle() == QStringLiteral("Exportiere Daten")) {
                caption = top->windowTitle();
                auto *animation = top->findChild<TAnimate *>(QStringLiteral("aniMain"));
                // Read before the click, since the window may be gone after it.
                animating = animation && animation->CommonAVI() == TCommonAVI::aviCopyFile && animation->Active();
                button->click();
            }
    });
    answers.Answer(mrYes, QStringLiteral("Wollen Sie wirklich abbrechen?"));
    answers.Answer(mrOk, QStringLiteral("Es wurden 50 Datensätze exportiert."));
    wizard->ExecuteClick();
    EXPECT_EQ(caption, QStringLiteral("Exportiere Daten"));
    EXPECT_TRUE(animating) << "the copy animation plays while the run works";
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_TRUE(wizard->isEnabled());

    // 1,000 rows: the message shows the thousands separator.
    std::vector<std::vector<QVariant>> many;
    for (int i = 1; i <= 1000; ++i)
        many.push_back({i});
    TExportTestList large({{QStringLiteral("NR"), TFieldType::ftInteger, 0}}, std::move(many));
    ASSERT_TRUE(wizard->Init(nullptr, &large.Data, nullptr, false));
    wizard->ShowPage(wizard->FormatPages[efiASCII]);
    // The field still holds abbruch.txt, and the cancelled run left that file in place, which is
    // why the overwrite question comes first.
    answers.Answer(mrYes, QStringLiteral("existiert bereits"));
    answers.Answer(mrOk, QStringLiteral("Es wurden 1.000 Datensätze exportiert."));
    wizard->ExecuteClick();
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(ExportWizard, BrowsingAndLoadingAskTheirDialogs)
{
    TScriptedAnswerer answers;
    ToFormat(efiDBase);
    answers.AnswerFile(File("gewaehlt.dbf"));
    Wizard->findChild<QPushButton *>(QStringLiteral("edtDBaseFileBrowse"))->click();
    ASSERT_EQ(answers.Asked().size(), 1);
    EXPECT_EQ(answers.Asked().front().Text, QStringLiteral("dBase-Dateien (*.dbf)|*.dbf|Alle Dateien (*.*)|*.*"));
    EXPECT_EQ(Wizard->edtDBaseFile->text(), File("gewaehlt.dbf"));
    EXPECT_TRUE(Wizard->btnSave->isEnabled());
    // Choosing a file made the settings unsaved; a successful Save() clears that again.
    ASSERT_TRUE(Wizard->Save(File("dbase.ini")));
    EXPECT_FALSE(Wizard->btnSave->isEnabled());

    // Unsaved changes: loading asks first, No keeps them.
    Wizard->edtDBaseFile->setText(File("anders.dbf"));
    Wizard->BackClick();
    // Loading is offered on the first page, hence two steps back. XML is picked on the way, so
    // that a load going ahead in spite of No would show in Format().
    Wizard->rgFormat->button(efiXML)->click();
    Wizard->BackClick();
    answers.Answer(mrNo, QStringLiteral("Dadurch werden Ihre bisherigen Einstellungen überschieben."));
    Wizard->LoadClick();
    EXPECT_EQ(Wizard->Format(), efiXML);
    answers.Answer(mrYes, QStringLiteral("überschieben"));
    answers.AnswerFile(File("dbase.ini"));
    Wizard->LoadClick();
    EXPECT_EQ(Wizard->Format(), efiDBase);
    // The saved name comes back, not anders.dbf, which was typed after saving.
    EXPECT_EQ(Wizard->edtDBaseFile->text(), File("gewaehlt.dbf"));
    EXPECT_EQ(Wizard->pgcMain->currentWidget(), Wizard->tsAuswahl);
    EXPECT_EQ(answers.Remaining(), 0);
}
