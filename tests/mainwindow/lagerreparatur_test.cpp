// The program's own start with the modules registered as app/ registers
// them: the command line "/RepairLagerNULL" of a sibling program gives the
// stock rows without store their store, and the posting finds its dialogs
// and progress window - and loses them again with the program.

#include "mainwindowfixture.h"

#include "addresses/addressesmodule.h"
#include "articles/articlesmodule.h"
#include "base/zdmsgboxscript.h"
#include "common/dbtestsupport.h"
#include "db/znconnectionset.h"
#include "documents/documentsmodule.h"
#include "forms/moduleregistry.h"
#include "mainwindow/mainprogram.h"
#include "posting/postingservices.h"

namespace {

// Prepares a company database with a stock booking that has no store, starts the whole program on
// it with the repair switch and then looks at the rows and at the posting's services. The set-up
// registers the modules and writes the ini entry before the program exists. The test then runs in
// nested blocks: the preparing connection is gone before the program opens the same file, and the
// program is destroyed before the last checks.
class LagerReparatur : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        // The override replaces the base set-up, which would not run at all without this call.
        TMainWindowFixture::SetUp();
        RegisterAddressesModule();
        RegisterArticlesModule();
        RegisterDocumentsModule();
        IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("NoSplash"), QStringLiteral("1"));
    }
};

TEST_F(LagerReparatur, TheCommandLineRepairsStorelessRowsAndThePostingFindsItsDialogs)
{
    {
        TZNConnectionSet set;
        OpenDatabaseFile(set, File);
        // RDB$DATABASE has exactly one row, so the first insert adds 'Hauptlager' once or, if it
        // exists, not at all. Article and booking leave LAGERLFDNR out, and the booking takes its
        // article's generated LFDNR by selecting it through 'ALT'.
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
    // Declared outside the program's block, so the answers outlive the program that asks for them.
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
        // The join drops bookings without a store. If none had reached 'Hauptlager', max would be
        // null and toInt would give 0, so the 4 shows that the prepared booking arrived there with
        // its stock.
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
    // The services are fetched anew after the program's destructor has run; two of the five
    // checked above stand for the rest.
    EXPECT_FALSE(PostingServices().SernrAuswahl);
    EXPECT_FALSE(PostingServices().StartProgress);
}

} // namespace
