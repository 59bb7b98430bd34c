// The order-export window on a company database: its definitions by their
// stored names, the file modes for one document or a list, the folder and
// file name taken from the chosen definition (and only held for a run), the
// choosers, and a run that fills the log page and always ends with its
// closing message.

#include "formssupport/listwindowhost.h"

#include "base/zdfiledialogs.h"
#include "base/zdmsgboxscript.h"
#include "common/testsupport.h"
#include "documents/atrexportfrm.h"
#include "forms/atrexportmod.h"
#include "model/btobj_documents.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Three sales documents of kind 4 wait in the host's database before the window opens, so a list
// over AUFTRAG has known contents. Members are destroyed in reverse order of declaration, so
// Answers outlives Host and the windows that may still ask something.
class AtrExportWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The first argument fills both %1 places, the key and the last digit of the date: n = 2
        // gives LFDNR 2, number 4712 and 2026-12-12. The number is padded to 12 characters with
        // leading blanks, which must not show up in the file names and log lines expected later.
        for (int n = 1; n <= 3; ++n)
            Host.Data->Db.Exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM) "
                                              "values (%1, 'A', 4, '%2', '2026-12-1%1')")
                                   .arg(n)
                                   .arg(QString::number(4710 + n).rightJustified(12)));
        Form = GetMDIForm<TfrmAtrExport>(nullptr);
        // A fatal failure here keeps the test body from running, so the tests use Form without
        // checking it again.
        ASSERT_NE(Form, nullptr);
    }
    void TearDown() override
    {
        // The windows close first, so questions asked on closing are counted too. An answer left
        // over means that an expected message never came, and that fails the test.
        Host.CloseAll();
        EXPECT_EQ(Answers.Remaining(), 0);
    }

    TScriptedAnswerer Answers;
    TListWindowHost Host;
    TfrmAtrExport *Form = nullptr;
    std::unique_ptr<QTemporaryDir> Dir = MakeTestDir();
};

} // namespace

TEST_F(AtrExportWindow, DefinitionsAndFileModes)
{
    QStringList captions;
    for (QRadioButton *choice : Form->rbtDefData)
        captions << choice->text();
    // There are always five choices; those without a stored name stay as empty captions instead of
    // disappearing.
    EXPECT_EQ(captions, QStringList({u"openTRANS"_s, u"Edi4All"_s, QString(), QString(), QString()}));
    EXPECT_EQ(Form->windowTitle(), u"Auftragsexport"_s);
    // Definition numbers count from 1 while the button array counts from 0, so rbtDefData[1] is
    // definition "2".
    EXPECT_EQ(Form->DefinitionNr(), u"1"_s);
    EXPECT_EQ(Form->edtDateiname->text(), u"RG #Auftrag.Auftragnr.xml"_s);
    EXPECT_EQ(Form->pgcMain->currentWidget(), Form->tsEinstellungen);
    EXPECT_TRUE(Form->rgbSingleFile->isChecked());

    // One document: one file; the list: either.
    Form->rgbMultiFiles->setChecked(true);
    // A document number other than 0 means one document. Multi-file mode was ticked just before to
    // show that Init switches it back rather than only disabling it.
    Form->Init(nullptr, {}, 2);
    EXPECT_TRUE(Form->rgbSingleFile->isChecked());
    EXPECT_FALSE(Form->rgbMultiFiles->isEnabled());
    EXPECT_EQ(Form->Exporter().DocumentLfdnr, 2);
    TZNObjHandle<TAuftrag> liste = TAuftrag::GetObjHandle();
    // Number 0 together with a list stands for the whole list, and a number left from the earlier
    // Init must not survive.
    Form->Init(liste.get(), {}, 0);
    EXPECT_TRUE(Form->rgbMultiFiles->isEnabled());
    EXPECT_EQ(Form->Exporter().DocumentLfdnr, 0);
}

TEST_F(AtrExportWindow, FolderAndNameComeFromTheChosenDefinition)
{
    // The setup key ends in the definition number. It is written before the click because choosing
    // the definition is what reads it.
    SysSetupBin().WriteString(u"AtrExpVerzeichnis2"_s, u"/ablage/edi"_s);
    Form->edtVerzeichnis->setText(u"/getippt"_s);
    Form->edtDateiname->setText(u"getippt.txt"_s);
    Form->rbtDefData[1]->click();
    EXPECT_EQ(Form->DefinitionNr(), u"2"_s);
    EXPECT_EQ(Form->edtVerzeichnis->text(), u"/ablage/edi"_s);
    EXPECT_EQ(Form->edtDateiname->text(), u"RG #Auftrag.Auftragnr.asc"_s);
    Form->edtVerzeichnis->setText(u"/getippt"_s);
    // Reloading the setup data discards the typed folder and brings back the stored one, so typing
    // alone never changes the setting.
    SendFormMessage(nullptr, fmLoadSetupData);
    EXPECT_EQ(Form->edtVerzeichnis->text(), u"/ablage/edi"_s);
    EXPECT_EQ(SysSetup().ReadString(u"AtrExpDateiname2"_s), u"RG #Auftrag.Auftragnr.asc"_s);

    // The folder chooser starts at the folder and keeps it when cancelled.
    Answers.AnswerDir(u"/anderswo"_s, u"/ablage/edi"_s);
    // The second argument of the scripted answer is the folder the chooser is expected to start
    // in.
    Form->btnVerzeichnis->click();
    EXPECT_EQ(Form->edtVerzeichnis->text(), u"/anderswo"_s);
    Answers.CancelDir();
    Form->btnVerzeichnis->click();
    EXPECT_EQ(Form->edtVerzeichnis->text(), u"/anderswo"_s);
    // A file chosen in another folder changes only the name.
    Answers.AnswerFile(u"/ganz/woanders/liste.asc"_s);
    Form->btnDateiname->click();
    EXPECT_EQ(Form->edtDateiname->text(), u"liste.asc"_s);
    EXPECT_EQ(Form->edtVerzeichnis->text(), u"/anderswo"_s);
    // The next file dialog starts in the folder field's directory, not in the one the last file
    // was picked from.
    EXPECT_EQ(Form->sdMain->InitialDir(), u"/anderswo"_s);
}

TEST_F(AtrExportWindow, ARunFillsTheLogAndEndsWithItsMessage)
{
    TZNObjHandle<TAuftrag> liste = TAuftrag::GetObjHandle();
    // The list is sorted by date with the latest first, which is why the log below runs from 4713
    // down to 4711.
    Form->Init(liste.get(), {TZNDBObject::OrderByFieldData(u"DATUM"_s, true)}, 0);
    Form->rgbMultiFiles->setChecked(true);
    Form->edtVerzeichnis->setText(Dir->path() + u'/'); // no second separator follows
    QStringList memoDuringRun;
    // The window's own handler is kept and called first, so each snapshot already contains the
    // line just reported. Replacing it outright would leave the log page empty.
    const TAtrExport::TLogEvent windowLog = Form->Exporter().OnLog;
    Form->Exporter().OnLog = [&](TAtrExport &exporter, const QString &line) {
        windowLog(exporter, line);
        memoDuringRun << Form->memLog->toPlainText();
    };
    Answers.Answer(mrOk, u"Auftragsexport abgeschlossen"_s);
    Form->btnExecute->click();

    // entryList sorts by name, so this order is ascending and says nothing about the order of the
    // export.
    EXPECT_EQ(QDir(Dir->path()).entryList(QDir::Files),
              QStringList({u"RG 4711.xml"_s, u"RG 4712.xml"_s, u"RG 4713.xml"_s}));
    EXPECT_EQ(Form->pgcMain->currentWidget(), Form->tsLog);
    const QString log = Form->memLog->toPlainText();
    // Three documents and the closing line make four snapshots. They show that the memo grows
    // during the run instead of being filled at the end.
    EXPECT_EQ(memoDuringRun.size(), 4);
    EXPECT_EQ(memoDuringRun.last(), log);
    EXPECT_EQ(log, u"Exportiere Auftrag 4713 in die Datei "_s + Dir->filePath(u"RG 4713.xml"_s)
                       + u"\nExportiere Auftrag 4712 in die Datei "_s + Dir->filePath(u"RG 4712.xml"_s)
                       + u"\nExportiere Auftrag 4711 in die Datei "_s + Dir->filePath(u"RG 4711.xml"_s)
                       + u"\nExport abgeschlossen"_s);

    // An empty definition: the exporter's message, then the window's.
    Form->rbtDefData[2]->click();
    Answers.Answer(mrOk, u"Es ist kein Definitionsscript vorhanden."_s);
    Answers.Answer(mrOk, u"Auftragsexport abgeschlossen"_s);
    Form->btnExecute->click();
    // A new run clears the page first: the four lines of the previous run are gone and the empty
    // definition adds none.
    EXPECT_TRUE(Form->memLog->toPlainText().isEmpty());
}
