// The export wizard as the program reaches it: "Export" in the popup of a
// customer list's grid opens it on a clone of the list's object, starting
// with the grid's visible columns and the address columns of the export;
// every one of the eight formats writes the customers, and the settings
// saved and loaded back give the same choice.

#include "formssupport/gridtestsupport.h"
#include "schemasupport/tableclasstestdb.h"

#include "base/zdmsgboxscript.h"
#include "base/zdshellapi.h"
#include "db/prgdata.h"
#include "db/znpoolobject.h"
#include "common/testsupport.h"
#include "forms/exportfieldlist.h"
#include "forms/exportfrm.h"
#include "forms/znexportpipe.h"
#include "forms/znformrights.h"
#include "forms/zngridqg5fra.h"
#include "addresses/addressesmodule.h"
#include "model/btobj_addresses.h"
#include "schema/setupstores.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A customer list's grid in which the user hid "ORT".
class TfraKundenGrid : public TfraGridQG5 {
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    // The base class runs first, then the design gets its single view. InitGrid receives a pointer
    // into Design.Views, not to the local variable, which is gone when this method returns.
    void StartCreate() override
    {
        TfraGridQG5::StartCreate();
        TGridView view;
        view.Name = QStringLiteral("grdKunden");
        // Derives the column name from the field, so "NR" becomes "colNR"; columns are visible
        // unless told otherwise.
        const auto column = [](const char *field, bool visible = true) {
            return TestGridColumn(QStringLiteral("col") + QLatin1String(field), QLatin1String(field), visible);
        };
        view.Columns = {column("NR"), column("NAME"), column("ORT", false), column("PLZ"), column("clcLPLZORT")};
        Design.Views = {view};
        InitGrid(&Design.Views[0], QString(), QString(), 2);
    }
};

// Keeps the order of the items, since the test compares order as well as content.
QStringList ExportNames(const std::vector<TZNExportBaseItem *> &items)
{
    QStringList names;
    for (const TZNExportBaseItem *item : items)
        names << item->Name;
    return names;
}

// What the settings file keeps, as one text: order, flags, format, options.
QString ExportChoiceText(TfrmExport &wizard)
{
    QStringList parts;
    const TZNExportPipe &pipe = *wizard.Pipe();
    for (int i = 0; i < pipe.Count(); ++i) {
        const TZNExportBaseItem &item = pipe.Items(i);
        // Each item becomes its name and three signs: selected or not, lock, XML tag. A chosen
        // column without either flag reads "PLZ+..", an unselected lock reads "AUFTRAGSSPERRE-L.".
        parts << item.Name + (item.Selected ? u'+' : u'-') + (item.IsLock ? u'L' : u'.') + (item.IsXMLTag ? u'T' : u'.');
    }
    parts << QString::number(wizard.Format()) << wizard.cmbFeldTrenner->currentText()
          << wizard.edtASCIIFile->text() << wizard.edtTableName->text() << wizard.edtFastExcelStartRow->text()
          << QString::number(wizard.cbWithTitle->isChecked()) << QString::number(wizard.cbAsTable->isChecked());
    // Joined in pipe order with single blanks, so one substring check on the text also proves
    // which items are neighbours.
    return parts.join(u' ');
}

// SetUp swaps the program-wide provider, export dialog, form rights and shell launcher for test
// versions, and TearDown puts the first two back and empties the others. In between, a test drives
// the wizard through WithWizard, which reaches it by the grid's popup command, and finds the
// written files in Dir and the documents handed to the shell in Opened.
class ExportWizardFromList : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dir = MakeTestDir();
        // The old pointer is kept for TearDown; the customer object opened further down needs the
        // test database as provider.
        PreviousProvider = std::exchange(PrgData().Provider, &Data.Provider());
        PreviousShowExportDialog = InstallGridExportDialog();
        RegisterAddressesModule();
        // Three customers give the "3 Datensätze" of the final message. The names hold umlauts and
        // a quotation mark, and only the first customer belongs to a group.
        Data.Db.Exec(QStringLiteral(
            "insert into ADRESSEN (LFDNR, ART, NR, NAME, LAND, PLZ, ORT, AUFTRAGSSPERRE) "
            "values (1, 'K', '10001', 'Bäcker', 'D', '12345', 'Berlin', 'N');\n"
            "insert into ADRESSEN (LFDNR, ART, NR, NAME, LAND, PLZ, ORT, AUFTRAGSSPERRE) "
            "values (2, 'K', '10002', 'Müller \"Zwei\"', 'A', '1010', 'Wien', 'N');\n"
            "insert into ADRESSEN (LFDNR, ART, NR, NAME, LAND, PLZ, ORT, AUFTRAGSSPERRE) "
            "values (3, 'K', '10003', 'Schmidt', 'D', '80331', 'München', 'N');\n"
            "insert into GRUPPEN (LFDNR, KURZBEZ) values (1, 'Handel');\n"
            "insert into GRZUORD (LFDNR, KUNDENLFDNR, GRUPPELFDNR) values (1, 1, 1);\n"));
        CreateSetupStores(Data.Provider(), QStringLiteral("ABC"), Data.Generator.get());
        SetFormRightCheck([](int) { return true; });
        // Nothing is started on the desktop: addresses to open are recorded and reported as
        // opened, while the second callback always reports failure.
        SetShellLauncher({[this](const QUrl &url) { Opened << url; return true; },
                          [](const QString &, const QStringList &, const QString &) { return false; }});
        Kunden = TKunde::GetObjHandle();
        Kunden->Open();
        // Created without a parent, so TearDown has to delete the frame itself.
        Frame = TfraGridBase::GetGridFrame<TfraKundenGrid>(nullptr, Kunden.get());
        Frame->show();
    }
    void TearDown() override
    {
        // The frame goes before the customer object it was built on, and both go before the
        // provider is switched back.
        delete Frame;
        Kunden = {};
        SetShellLauncher({});
        SetFormRightCheck({});
        FreeSetupStores();
        SetShowExportDialog(std::move(PreviousShowExportDialog));
        PrgData().Provider = PreviousProvider;
    }
    QString File(const char *name) const { return Dir->filePath(QString::fromLatin1(name)); }
    // Opens the wizard from the popup and runs steps on it while it is shown.
    void WithWizard(const std::function<void(TfrmExport &)> &steps)
    {
        bool ran = false;
        // PopupMenuExportClick returns only after the modal wizard is closed, so the steps are
        // queued first and run from the event loop of the open dialog.
        QTimer::singleShot(0, [&] {
            auto *wizard = qobject_cast<TfrmExport *>(QApplication::activeModalWidget());
            if (!wizard)
                return;
            ran = true;
            steps(*wizard);
            // Closes the wizard, without which the click below would not return. A failed ASSERT
            // inside steps leaves only that function, so this line is still reached.
            wizard->reject();
        });
        Frame->PopupMenuExportClick();
        // Catches the case where no wizard came up, in which the steps and all their checks would
        // be skipped silently.
        EXPECT_TRUE(ran);
    }

    // Declared first and therefore destroyed last, after the members that may still refer to the
    // database.
    TTableClassDatabase Data;
    std::unique_ptr<QTemporaryDir> Dir;
    TZNObjHandle<TKunde> Kunden;
    TfraKundenGrid *Frame = nullptr;
    QList<QUrl> Opened;
    TZNDBProvider *PreviousProvider = nullptr;
    TShowExportDialog PreviousShowExportDialog;
};

} // namespace

TEST_F(ExportWizardFromList, ExportFromTheListWritesAllEightFormatsAndItsSettingsComeBack)
{
    TScriptedAnswerer answers;
    QString saved;
    WithWizard([&](TfrmExport &w) {
        // The grid's visible columns in its order, then the address columns; "ORT" hidden starts on the right.
        EXPECT_EQ(ExportNames(w.lvSelected->Listed()),
                  QStringList({"NR", "NAME", "PLZ", "Land-PLZ-Ort", "GRUPPE"}));
        EXPECT_TRUE(ExportNames(w.lvAvailable->Listed()).contains(QStringLiteral("ORT")));
        w.NextClick();
        QStringList locks;
        for (int i = 0; i < w.clbLocks->count(); ++i)
            locks << w.clbLocks->item(i)->text();
        EXPECT_TRUE(locks.contains(QStringLiteral("Auftragssperre")));
        EXPECT_TRUE(locks.contains(QStringLiteral("Mahnsperre")));

        struct TFormatRun {
            int Format;
            QLineEdit *Field;
            const char *File;
        };
        // Some names carry no extension; the size checks after the run expect the wizard to have
        // added it, as in "kunden.dbf" or "kunden.xlsx". The two entries without a field get no
        // file name and show up in Opened instead.
        const std::vector<TFormatRun> runs = {
            {efiASCII, w.edtASCIIFile, "kunden.csv"},     {efiDBase, w.edtDBaseFile, "kunden"},
            {efiHTML, w.edtHTMLFile, "kunden"},            {efiXML, w.edtXMLFile, "kunden.xml"},
            {efiADO, w.edtAccessDB, "kunden.sqlite"},      {efiExcel, nullptr, nullptr},
            {efiFastExcel, w.edtFastExcelFile, "kunden"}, {efiWord, nullptr, nullptr},
        };
        // Gives the CSV its heading line, which the comparison below expects first.
        w.cbWithTitle->setChecked(true);
        w.cbMemoFilter->setChecked(false); // the group column is a memo
        w.edtTopname->setText(QStringLiteral("Kunden"));
        // The target database does not exist yet in the fresh directory, so file and table both
        // have to be created by the run.
        w.cbCreateAccessDB->setChecked(true);
        w.cbCreateTable->setChecked(true);
        w.edtTableName->setText(QStringLiteral("KUNDEN"));
        for (const TFormatRun &run : runs) {
            SCOPED_TRACE(run.Format);
            // Every round starts on the page with the formats, goes one page on for the file name,
            // exports, and steps back, so that the next format can be clicked.
            w.rgFormat->button(run.Format)->click();
            w.NextClick();
            if (run.Field)
                run.Field->setText(File(run.File));
            // Queued before the export, because the message box appears while ExecuteClick is
            // still running.
            answers.Answer(mrOk, QStringLiteral("Es wurden 3 Datensätze exportiert."));
            w.ExecuteClick();
            // An answer left over would mean that the closing message never came.
            EXPECT_EQ(answers.Remaining(), 0);
            w.BackClick();
        }
        // The choice the settings file is to keep.
        w.BackClick();
        // Moves PLZ up one place, from NR, NAME, PLZ to NR, PLZ, NAME, so the saved order differs
        // from the one a fresh wizard starts with.
        w.lvSelected->Highlight({w.Pipe()->FindItem(QStringLiteral("PLZ"))});
        w.UpClick();
        w.NextClick();
        w.clbLocks->findItems(QStringLiteral("Auftragssperre"), Qt::MatchExactly).front()->setCheckState(Qt::Checked);
        w.rgFormat->button(efiASCII)->click();
        w.NextClick();
        // Differs from the semicolon used in the CSV export above, so a separator that was not
        // loaded back would be noticed.
        w.cmbFeldTrenner->setCurrentText(QStringLiteral("|"));
        ASSERT_TRUE(w.Save(File("kunden.ini")));
        // Taken while the wizard is still open, as its controls are gone afterwards.
        saved = ExportChoiceText(w);
    });
    const QByteArray csv = ReadAll(File("kunden.csv"));
    // The umlaut is one byte, E4, in the file. The literal is split after it because the following
    // "c" would otherwise be read as another hex digit.
    EXPECT_TRUE(csv.startsWith("Nr.;Name;PLZ;Land-PLZ-Ort;GRUPPE\r\n10001;B\xe4" "cker;12345;D-12345 Berlin;Handel\r\n"))
        << csv.constData();
    for (const char *name : {"kunden.dbf", "kunden.html", "kunden.xml", "kunden.sqlite", "kunden.xlsx"})
        EXPECT_GT(QFileInfo(File(name)).size(), 0) << name;
    EXPECT_TRUE(ReadAll(File("kunden.html")).contains("D-12345 Berlin"));
    ASSERT_EQ(Opened.size(), 2); // the direct Excel sheet and the Word document
    for (const QUrl &url : Opened)
        EXPECT_GT(QFileInfo(url.toLocalFile()).size(), 0) << url.toString().toStdString();

    // A new wizard given the settings file shows the same choice.
    QString loaded;
    bool shown = false;
    // Queued ahead of ShowExportDialog for the same reason as in WithWizard: the call blocks until
    // the dialog is closed.
    QTimer::singleShot(0, [&] {
        if (auto *wizard = qobject_cast<TfrmExport *>(QApplication::activeModalWidget())) {
            shown = true;
            loaded = ExportChoiceText(*wizard);
            wizard->reject();
        }
    });
    TZNDBObject *clone = Kunden->Clone();
    // The clone belongs to the test, and the guard drops it however the test ends.
    const auto dropped = qScopeGuard([&clone] { DropPool(clone); });
    ShowExportDialog(clone, nullptr, Frame, File("kunden.ini"), false);
    EXPECT_TRUE(shown);
    // Two empty texts would compare equal, so this makes sure that the first wizard got as far as
    // saving.
    EXPECT_FALSE(saved.isEmpty());
    EXPECT_EQ(loaded, saved);
    // PLZ before NAME shows the move made with UpClick; ORT stays unselected and comes after the
    // chosen columns.
    EXPECT_TRUE(saved.contains(QStringLiteral("NR+.. PLZ+.. NAME+.. Land-PLZ-Ort+.. GRUPPE+.. ORT-.."))) << saved.toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("AUFTRAGSSPERRE-L.")));
}
