// The program's own start on a company, as app/ runs it after registering
// the modules: everything the frameworks were promised at start is there
// once the main window is up (the list windows' zoom and document folders,
// the filter rights, the user fonts, the session-end watcher, the remote
// commands' handlers, the sibling versions of the program INI, the
// posting's dialogs and progress window), and gone again with the program;
// a command line of a sibling program runs once the company is open.

#include "mainwindowfixture.h"

#include "addresses/addressesmodule.h"
#include "articles/articlesmodule.h"
#include "base/zdinifiles.h"
#include "base/zdmsgboxscript.h"
#include "common/dbtestsupport.h"
#include "db/znconnectionset.h"
#include "documents/documentsmodule.h"
#include "forms/filterrights.h"
#include "forms/moduleregistry.h"
#include "forms/userfonts.h"
#include "forms/znbasefrm.h"
#include "forms/znlistwindowservices.h"
#include "mainwindow/mainfrm.h"
#include "mainwindow/mainprogram.h"
#include "posting/postingservices.h"
#include "shell/btkvcommunicate.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

class MainProgram : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        RegisterAddressesModule();
        RegisterArticlesModule();
        RegisterDocumentsModule();
        IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("NoSplash"), QStringLiteral("1"));
    }
};

bool FontsHookInstalled()
{
    TFormFontsHook hook = SetFormFontsHook({});
    const bool installed = bool(hook);
    SetFormFontsHook(hook);
    return installed;
}

QStringList EntryCaptions(QMenu *menu)
{
    QStringList captions;
    for (QAction *action : menu->actions())
        if (!action->isSeparator() && action->isVisible())
            captions << action->text();
    return captions;
}

} // namespace

TEST_F(MainProgram, TheStartFillsWhatTheFrameworksWaitForAndTheEndTakesItBack)
{
    int openCust = 0;
    ModuleRegistry().RegisterRemoteHandler(bcOpenCust, [&openCust](const TRemoteCall &) {
        ++openCust;
        return qint64(0);
    });
    IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("SchnittstelleBT"), QStringLiteral("9.0"));
    BrelvikPrgInstallCheck();
    {
        TMainProgram program;
        ASSERT_TRUE(program.Start({}));
        EXPECT_TRUE(program.Main().Initialised());
        EXPECT_TRUE(ListWindowServices().ZoomMemo);
        EXPECT_TRUE(ListWindowServices().ShowDokumentXplorer);
        EXPECT_TRUE(MayWriteRawSQLFilter()); // AB is an administrator
        EXPECT_TRUE(MayAdministerFilters());
        EXPECT_TRUE(FontsHookInstalled());
        EXPECT_EQ(UserFontSettings().Label.Name.toLower(), "tahoma");
        EXPECT_EQ(TSystemMessageHandler::Current(), &program.SystemMessages());
        EXPECT_TRUE(program.Remote().HasHandler(bcOpenCust));
        EXPECT_EQ(BrelvikPrg(BrelvikRowMain).Titel, "Brelvik Tessaro 9.0");
        EXPECT_EQ(program.Main().actMenVavorarorSettings->shortcut(),
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_D));
        QMenu *stamm = program.Main().menuBar()->actions().first()->menu();
        EXPECT_TRUE(EntryCaptions(stamm).contains(QStringLiteral("Dokumente")));
        // Nothing of the sales and purchase menus is part of the program yet.
        EXPECT_FALSE(program.Main().menuBar()->actions()[1]->isVisible());

        ParseBrelvikCommands({QStringLiteral("/OpenCust=4711")}, [&program](int c, const QString &v, qint64 n) {
            program.Remote().ExecuteBrelvikCmd(c, v, n);
        });
        EXPECT_EQ(openCust, 1);
        program.Main().SetSessionEnding();
        program.Main().close();
    }
    EXPECT_FALSE(ListWindowServices().ZoomMemo);
    EXPECT_FALSE(MayWriteRawSQLFilter());
    EXPECT_FALSE(FontsHookInstalled());
    EXPECT_EQ(TSystemMessageHandler::Current(), nullptr);
}

TEST_F(MainProgram, TheCommandLineRepairsStorelessRowsAndThePostingFindsItsDialogs)
{
    {
        TZNConnectionSet set;
        OpenDatabaseFile(set, File);
        set.Provider().ExecDDLMSQL(QStringLiteral(
            "insert into LAGER (LFDNR, LAGER) select gen_id(GEN_LFDNR, 1), 'Hauptlager' from RDB$DATABASE where not "
            "exists (select 1 from LAGER where LAGER = 'Hauptlager');"
            "insert into ARTIKEL (LFDNR, ARTIKELNR, BESTANDFUEHREN, BESTAND) values "
            "(gen_id(GEN_LFDNR, 1), 'ALT', 'J', 4);"
            "insert into ARTBUCH (LFDNR, ARTIKELLFDNR, BUCHUNGSART, BUCHUNGSDATUM, BEWEGUNG, BESTANDNEU, "
            "BESTANDLAGERNEU) select gen_id(GEN_LFDNR, 1), LFDNR, 'AZ', '2025-01-01', 4, 4, 4 from ARTIKEL where "
            "ARTIKELNR = 'ALT'"));
        set.Provider().Close();
    }
    TScriptedAnswerer answers;
    answers.Answer(mrYes, QStringLiteral("Es existieren Buchungen ohne Lagerzuweisung."));
    {
        TMainProgram program;
        ASSERT_TRUE(program.Start({QStringLiteral("/RepairLagerNULL")}));
        EXPECT_EQ(answers.Remaining(), 0);
        TZNDBProvider &provider = *PrgData().Provider;
        EXPECT_EQ(QueryValue(provider, QStringLiteral("select count(*) from ARTBUCH where LAGERLFDNR is null")).toInt(),
                  0);
        EXPECT_EQ(QueryValue(provider, QStringLiteral("select count(*) from ARTIKEL where LAGERLFDNR is null")).toInt(),
                  0);
        EXPECT_EQ(QueryValue(provider, QStringLiteral("select cast(max(B.BESTANDLAGERNEU) as integer) from ARTBUCH B "
                                                      "join LAGER L on L.LFDNR = B.LAGERLFDNR where L.LAGER = "
                                                      "'Hauptlager'"))
                      .toInt(),
                  4);

        for (const char *fenster : {"TfrmAtrBstSernrAuswahl", "TfrmArtsernrgen"})
            EXPECT_TRUE(ModuleRegistry().FindWindowClass(QLatin1String(fenster))) << fenster;
        const TPostingServices &dienste = PostingServices();
        EXPECT_TRUE(dienste.SernrAuswahl && dienste.Artsernrgen && dienste.StartProgress && dienste.StepProgress
                    && dienste.StopProgress);
        program.Main().SetSessionEnding();
        program.Main().close();
    }
    EXPECT_FALSE(PostingServices().SernrAuswahl);
    EXPECT_FALSE(PostingServices().StartProgress);
}
