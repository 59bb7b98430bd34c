// The accounting program Ledrano through the program's own start: the
// program's registration of its modules brings the lookups, the company's
// FibuAktiv shows the windows' Ledrano buttons, and the choices reach the
// library that ledrano.ini names.

#include "mainwindow/mainwindowfixture.h"

#include "finance/wqrxtestlibs.h"
#include "app/programmodules.h"

#include "articles/artikelfrm.h"
#include "base/zdmsgboxscript.h"
#include "forms/zndbedits.h"
#include "forms/znbasefrm.h"
#include "schema/boundstatement.h"
#include "mainwindow/mainprogram.h"
#include "options/einstellungenfrm.h"
#include "options/einstfibu.h"

#include "base/zdmsgboxscript.h"
#include "documents/opdialoge.h"
#include "forms/ledranoauswahl.h"
#include "forms/postingservicesinstall.h"
#include "schema/btsetupobj.h"
#include "shell/dialogdriver.h"

#include <QAction>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QToolButton>

using LedranoProgram = TMainWindowFixture;

TEST_F(LedranoProgram, TheButtonsShowAndTheChoicesReachTheLibrary)
{
    IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("NoSplash"), QStringLiteral("1"));
    TLedranoInstallation ledrano;
    ledrano.LayOut(QStringLiteral("WQRX80"), QStringLiteral("8.0.0.0"), WqrxTestLibrary(true));
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    SysSetup().WriteString(QStringLiteral("FibuAktiv"), QStringLiteral("E"));
    EXPECT_FALSE(LedranoSichtbar()); // hidden until a module brings the lookups

    RegisterProgramModules();
    EXPECT_TRUE(LedranoSichtbar());
    SysSetup().WriteString(QStringLiteral("FibuAktiv"), QStringLiteral("D")); // DATEV
    EXPECT_FALSE(LedranoSichtbar());
    SysSetup().WriteString(QStringLiteral("FibuAktiv"), QStringLiteral("E"));

    // The accounting page's client and batch.
    const auto mandant = LedranoMandantWaehlen();
    ASSERT_TRUE(mandant);
    EXPECT_EQ(mandant->Nr, 7);
    EXPECT_EQ(mandant->Name, QStringLiteral("Müller Buchhaltung"));
    const auto stapel = LedranoStapelWaehlen(mandant->Nr);
    ASSERT_TRUE(stapel);
    EXPECT_EQ(stapel->Nr, 3);

    // The article window's and payment entry's accounts in the company's client.
    SysSetup().WriteInteger(QStringLiteral("LedranoMandantNr"), 7);
    EXPECT_EQ(LedranoKontoWaehlen(1), QStringLiteral("8400"));
    EXPECT_EQ(LedranoKontoWaehlen(4), QStringLiteral("10000"));
    // The payment entry's two lookup buttons, as the posting opens it with
    // the services the program's start installs.
    const TPostingServices vorher = InstallPostingServices();
    const auto zurueck = qScopeGuard([&vorher] { PostingServices() = vorher; });
    TOPZahlE zahlung;
    zahlung.OffenerBetrag = zahlung.Zahlbetrag = TBcd(100);
    zahlung.Datum = QDateTime(QDate(2026, 3, 5), QTime());
    OnDialog<TfrmOPZahlE>([](TfrmOPZahlE *dialog) {
        EXPECT_TRUE(dialog->actZahlErlKtoDlg->isVisible());
        dialog->actZahlErlKtoDlg->trigger();
        dialog->actZahlGeldKtoDlg->trigger();
        dialog->btnOk->click();
    });
    ASSERT_TRUE(ShowOPZahlE(zahlung));
    EXPECT_EQ(zahlung.ErloesKto, QStringLiteral("10000"));
    EXPECT_EQ(zahlung.GeldKto, QStringLiteral("8400"));
    // A client the library refuses: its text, and no account.
    SysSetup().WriteInteger(QStringLiteral("LedranoMandantNr"), 8);
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Es ist ein Fehler aufgetreten:\r\nEs wurde ein unzulässiger Mandant"));
    EXPECT_EQ(LedranoKontoWaehlen(1), std::nullopt);
}

TEST_F(LedranoProgram, WithoutTheLibraryAClickGivesThePathMessage)
{
    IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("NoSplash"), QStringLiteral("1"));
    TLedranoInstallation ledrano(false);
    RegisterProgramModules();
    TScriptedAnswerer answers;
    // The start's check reminder: no check made yet in the test company.
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    SysSetup().WriteString(QStringLiteral("FibuAktiv"), QStringLiteral("E"));
    EXPECT_TRUE(LedranoSichtbar());
    answers.Answer(mrOk, QStringLiteral("Pfad zur Ledrano nicht gefunden."));
    EXPECT_EQ(LedranoKontoWaehlen(1), std::nullopt);
    EXPECT_EQ(answers.Remaining(), 0);
}

// Through the program's own menu: the accounting page shows the folder of
// ledrano.ini and takes the client chosen in the library; the article
// window's account buttons show and take the library's account.
TEST_F(LedranoProgram, TheFibuPageAndTheArticleWindowReachTheLibrary)
{
    IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("NoSplash"), QStringLiteral("1"));
    TLedranoInstallation ledrano;
    ledrano.LayOut(QStringLiteral("WQRX80"), QStringLiteral("8.0.0.0"), WqrxTestLibrary(true));
    RegisterProgramModules();
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    SysSetup().WriteString(QStringLiteral("FibuAktiv"), QStringLiteral("E"));

    QAction *optionen = nullptr;
    for (QAction *action : program.Main().findChildren<QAction *>())
        if (action->text() == QLatin1String("&Programmoptionen") && action->isVisible())
            optionen = action;
    ASSERT_TRUE(optionen);
    OnDialog<TfrmEinstellungen>([&ledrano](TfrmEinstellungen *dialog) {
        dialog->ShowSheet(Options::tsFibu);
        auto *fibu = static_cast<Options::TEinstFibu *>(dialog->Page(Options::tsFibu));
        EXPECT_EQ(fibu->pgcFibuArt->currentWidget(), fibu->tsLedrano);
        EXPECT_EQ(fibu->edtLedranoPfad->text(), ledrano.ProgPfad());
        // The dialog button right of "Fibu-Mandant".
        auto *grid = qobject_cast<QGridLayout *>(fibu->edtLedranoMandantName->parentWidget()->layout());
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(fibu->edtLedranoMandantName), &row, &column, &rows, &columns);
        static_cast<QToolButton *>(grid->itemAtPosition(row, 2)->widget())->click();
        EXPECT_EQ(fibu->edtLedranoMandantName->text(), QStringLiteral("Müller Buchhaltung"));
        EXPECT_EQ(fibu->edtLedranoMandantNr->text(), "7");
        dialog->btnOk->click();
    });
    optionen->trigger();
    EXPECT_EQ(SysSetup().ReadString(QStringLiteral("LedranoMandantName")), QStringLiteral("Müller Buchhaltung"));
    EXPECT_EQ(SysSetup().ReadInteger(QStringLiteral("LedranoMandantNr")), 7);

    ExecBound(*PrgData().Provider, QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, STEUERSATZ, "
                                                  "VK1, BESTAND) values (gen_id(GEN_LFDNR, 1), 'A1', 'Artikel', ' 1', "
                                                  "10, 0)"));
    for (QToolButton *item : program.Main().SideBarItems)
        if (item->text() == QLatin1String("Artikel"))
            item->click();
    TfrmArtikel *artikel = nullptr;
    for (const auto &form : OpenBaseForms())
        if (auto *w = qobject_cast<TfrmArtikel *>(form.data()))
            artikel = w;
    ASSERT_TRUE(artikel);
    for (QToolButton *button : artikel->btnKonto)
        EXPECT_FALSE(button->isHidden());
    artikel->btnKonto[0]->click();
    EXPECT_EQ(artikel->dbedtKonto[0]->text(), "8400");
    EXPECT_EQ(answers.Remaining(), 0);
    program.Main().SetSessionEnding();
    program.Main().close();
}
