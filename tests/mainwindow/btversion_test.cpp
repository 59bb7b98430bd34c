// The one-time data steps at the login: a user who has not run them gets
// the article search index made (with its status box), a user who has run
// them does not, and the date is kept per user.

#include "mainwindowfixture.h"

#include "base/zdmsgboxscript.h"
#include "db/dataset.h"
#include "schema/btsetupobj.h"
#include "schema/dmbtkv.h"
#include "schema/btversionmod.h"

namespace {

class VersionSteps : public TMainWindowFixture {
protected:
    QString SuchArtikelnr(TfrmMain &main)
    {
        auto query = main.Module().ndpMain.GetZNDBQuery(
            QStringLiteral("select SUCHARTIKELNR from ARTIKEL where ARTIKELNR = ' ab-1 '"), false);
        query->Dataset().Open();
        const QString value = query->Dataset().Fields()[0].AsString();
        query->Dataset().Close();
        return value;
    }
    static QStringList StatusTexts(const TScriptedAnswerer &answers)
    {
        QStringList texts;
        for (const auto &box : answers.StatusBoxes())
            texts << box.Text;
        return texts;
    }
};

} // namespace

TEST_F(VersionSteps, TheSearchIndexIsMadeOncePerUser)
{
    TfrmMain main(Hooks());
    {
        TScriptedAnswerer answers;
        ASSERT_TRUE(main.Start({}));
        EXPECT_EQ(StatusTexts(answers), QStringList({"Erstelle den Artikelnummer-Suchindex"}));
        EXPECT_EQ(answers.StatusBoxCloses(), 1);
    }
    EXPECT_EQ(UserSetup().ReadDateTimeDef(QStringLiteral("BT85VersionDate"), QDateTime()).date(),
              LatestBT85VersionStep());
    main.Module().ndpMain.ExecSQLWithTransaction(
        QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR) values (gen_id(GEN_LFDNR, 1), ' ab-1 ')"));
    // The article triggers keep the column filled; without them the step is
    // what fills it.
    main.Module().ndpMain.ExecSQLWithTransaction(QStringLiteral("alter trigger TRG_UPDATEARTIKEL inactive"));
    main.Module().ndpMain.ExecSQLWithTransaction(QStringLiteral("update ARTIKEL set SUCHARTIKELNR = null"));
    {
        SCOPED_TRACE("done for this user: nothing again");
        TScriptedAnswerer answers;
        main.UserChanged();
        EXPECT_TRUE(answers.StatusBoxes().isEmpty());
        EXPECT_EQ(SuchArtikelnr(main), "");
    }
    {
        SCOPED_TRACE("a user who has not run it yet");
        UserSetup().WriteDateTime(QStringLiteral("BT85VersionDate"), QDateTime(QDate(2005, 11, 20), QTime(0, 0)));
        TScriptedAnswerer answers;
        main.UserChanged();
        EXPECT_EQ(StatusTexts(answers).size(), 1);
        EXPECT_EQ(SuchArtikelnr(main), "AB-1");
    }
}
