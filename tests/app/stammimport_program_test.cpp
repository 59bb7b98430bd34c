// In the started program with its own registration a user opens "Kunden",
// then imports customers from a text file through "E&xtras" /
// "Datenimport" / "Kunden": the wizard runs on the program's connection,
// two rows fail and their log is offered and shown, the definition file's
// folder becomes the user's import folder, and the open customer window
// shows the imported rows.

#include "programtest.h"

#include "addresses/kundenfrm.h"
#include "base/zdmsgboxscript.h"
#include "common/testsupport.h"
#include "forms/zngridbasefra.h"
#include "forms/zngridmodel.h"
#include "mainwindow/mainprogram.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "tools/errlogfrm.h"
#include "tools/vqimpdlg.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using StammimportProgram = TProgramTest;

} // namespace

TEST_F(StammimportProgram, CustomersImportedFromTheMenuShowInTheOpenCustomerWindow)
{
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    TfrmMain &main = program.Main();
    Seitenleiste(main, QStringLiteral("Kunden"));
    TfrmKunden *kunden = Fenster<TfrmKunden>();
    ASSERT_TRUE(kunden);
    const int vorher = kunden->ActiveGridFrame->Model().rowCount();

    const auto dir = MakeTestDir();
    QDir().mkpath(dir->filePath(QStringLiteral("defs")));
    const QString csv = dir->filePath(QStringLiteral("kunden.csv"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Kdnr;Name;Ort;Rabatt\r\n9101;'Import, Erste';Bonn;2,5\r\n9102;Import Zweite;Ulm;\r\n"
               "9103;Kaputt;Ulm;abc\r\n9101;Doppelt;Bonn;1\r\n");
    file.close();
    const QString definition = dir->filePath(QStringLiteral("defs/kunden.ini"));

    QAction *entry = MenuEntry(main.MainMenuExtras, QStringLiteral("Datenimport"), QStringLiteral("Kunden"));
    ASSERT_TRUE(entry);
    ASSERT_TRUE(entry->isVisible());
    answers.Answer(mrYes, QStringLiteral("Möchten Sie die Logdatei öffnen?"));
    QTimer::singleShot(0, [&] {
        auto *wizard = qobject_cast<TfrmVQImpDlg *>(QApplication::activeModalWidget());
        ASSERT_TRUE(wizard);
        wizard->edDatei->setText(csv);
        wizard->SetZuordnung(QStringLiteral("NR"), QStringLiteral("Kdnr"));
        wizard->SetZuordnung(QStringLiteral("NAME"), QStringLiteral("Name"));
        wizard->SetZuordnung(QStringLiteral("ORT"), QStringLiteral("Ort"));
        wizard->SetZuordnung(QStringLiteral("RABATT"), QStringLiteral("Rabatt"));
        for (int page = TfrmVQImpDlg::pgQuelle; page < TfrmVQImpDlg::pgDefinition; ++page)
            wizard->next();
        wizard->rbAppend->setChecked(true);
        wizard->SaveDefinition(definition);
        wizard->next();
        EXPECT_EQ(wizard->currentId(), TfrmVQImpDlg::pgImport);
        wizard->accept();
    });
    entry->trigger();
    EXPECT_EQ(answers.Remaining(), 0);

    EXPECT_EQ(Text(QStringLiteral("select NAME || '/' || ORT || '/' || cast(RABATT as varchar(20)) from ADRESSEN "
                                  "where ART = 'K' and NR = '    9101'")),
              QStringLiteral("Import, Erste/Bonn/2.500000"));
    EXPECT_EQ(Text(QStringLiteral("select NAME from ADRESSEN where ART = 'K' and NR = '    9102'")),
              QStringLiteral("Import Zweite"));
    EXPECT_EQ(Text(QStringLiteral("select count(*) from ADRESSEN where NAME in ('Kaputt', 'Doppelt')")), u"0");
    ASSERT_TRUE(frmErrLog);
    EXPECT_TRUE(frmErrLog->isVisible());
    EXPECT_EQ(frmErrLog->redText->toPlainText().count(QStringLiteral("Zeile :")), 2);
    EXPECT_EQ(UserSetup().ReadStringDef(QStringLiteral("ImpSpecDir"), QString()), dir->filePath(QStringLiteral("defs")));

    // The open customer window was refreshed.
    kunden = Fenster<TfrmKunden>();
    ASSERT_TRUE(kunden);
    EXPECT_EQ(kunden->ActiveGridFrame->Model().rowCount(), vorher + 2);
    frmErrLog->close();
    Aufraeumen();
}
