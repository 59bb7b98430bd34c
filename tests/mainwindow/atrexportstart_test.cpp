// The order-export window in the started program: with nothing but the
// program's own start and its modules, the window opens by its class name
// from the module registry (as the sales window opens it), exports the
// documents of a list one file each with the company's stored first
// definition and shows the run in its log.

#include "mainwindowfixture.h"

#include "base/zdinifiles.h"
#include "base/zdmsgboxscript.h"
#include "common/dbtestsupport.h"
#include "db/znconnectionset.h"
#include "documents/atrexportfrm.h"
#include "forms/moduleregistry.h"
#include "mainwindow/mainprogram.h"
#include "model/btobj_documents.h"

#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {

class AtrExportStart : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        RegisterSubjectsWithoutSplash();
        TZNConnectionSet set;
        OpenDatabaseFile(set, File);
        for (int n = 1; n <= 3; ++n)
            set.Provider()
                .GetZNDBQuery(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM) "
                                             "values (%1, 'A', 4, '%2', '2026-12-1%3')")
                                  .arg(90000 + n)
                                  .arg(QString::number(4710 + n).rightJustified(12))
                                  .arg(n),
                              false)
                ->ExecSQL();
    }
};

} // namespace

TEST_F(AtrExportStart, TheStartedProgramExportsAListOneFileEach)
{
    TScriptedAnswerer answers;
    const auto dir = MakeTestDir();
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    const TFormClass *cls = ModuleRegistry().FindWindowClass(u"TfrmAtrExport"_s);
    ASSERT_NE(cls, nullptr);
    auto *form = dynamic_cast<TfrmAtrExport *>(GetMDIForm(*cls, nullptr, 0, 0, false));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow *>(form->parentWidget()));
    EXPECT_EQ(form->rbtDefData[0]->text(), u"openTRANS"_s);

    TZNObjHandle<TAuftrag> liste = TAuftrag::GetObjHandle();
    form->Init(liste.get(), {}, 0);
    form->rgbMultiFiles->setChecked(true);
    form->edtVerzeichnis->setText(dir->path());
    answers.Answer(mrOk, u"Auftragsexport abgeschlossen"_s);
    form->btnExecute->click();

    EXPECT_EQ(QDir(dir->path()).entryList(QDir::Files),
              QStringList({u"RG 4711.xml"_s, u"RG 4712.xml"_s, u"RG 4713.xml"_s}));
    EXPECT_TRUE(ReadAll(dir->filePath(u"RG 4712.xml"_s)).contains("<ORDER_ID NewData=\"AUFTRAG\">4712</ORDER_ID>"));
    EXPECT_EQ(form->pgcMain->currentWidget(), form->tsLog);
    EXPECT_EQ(form->memLog->toPlainText().split(u'\n').size(), 4);
    EXPECT_EQ(answers.Remaining(), 0);
    liste = {};
    program.Main().SetSessionEnding();
    program.Main().close();
}
