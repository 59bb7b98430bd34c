// The record marks of one user on one marked table: single marks, the
// toggle of a record deleted meanwhile, marking and unmarking a whole list
// with its report, the grid's cell text, the separation of users, the
// clean-up of duplicate marks and the guard on the column name.

#include "schemasupport/tableclasstestdb.h"

#include "base/exceptions.h"
#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "base/zdvclutils.h"
#include "db/prgdata.h"
#include "model/btobj_addresses.h"
#include "schema/markobj.h"

#include <gtest/gtest.h>

namespace {

const QString kAdressen = QStringLiteral("MADRESSENLFDNR");

class MarkStore : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        // The lists join the marks of the logged-in user, who marks nothing here.
        FPreviousUser = PrgData().BenutzerKuerzel;
        PrgData().BenutzerKuerzel = QStringLiteral("ZZZ");
        Data = std::make_unique<TTableClassDatabase>();
        Data->Db.Set.Activate(QString::fromLatin1(GetParam()));
        Data->Db.Provider().Open();
        // Addresses 1 to 10 of kind K, 11 a supplier.
        QString script;
        for (int lfdnr = 1; lfdnr <= 11; ++lfdnr)
            script += QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART) values (%1, '%1', '%2');\n")
                          .arg(lfdnr)
                          .arg(lfdnr <= 10 ? QStringLiteral("K") : QStringLiteral("L"));
        Db().Exec(script);
    }
    void TearDown() override
    {
        Data.reset();
        PrgData().BenutzerKuerzel = FPreviousUser;
    }

    TSchemaTestDatabase &Db() { return Data->Db; }
    std::unique_ptr<TMark> NewStore(const QString &user, const QString &column = kAdressen)
    {
        auto store = std::make_unique<TMark>(&Data->Provider());
        store->Set_Benutzerkuerzel(user);
        store->Set_ListField(column);
        return store;
    }
    // A mark row written behind the store's back; address 0 leaves the
    // address column NULL.
    void AddMarkRow(int lfdnr, const char *user, int adresse)
    {
        Db().Exec(QStringLiteral("insert into MARK (LFDNR, BENUTZERKUERZEL, MARK, MADRESSENLFDNR) "
                                 "values (%1, '%2', 'J', %3)")
                      .arg(lfdnr)
                      .arg(QLatin1String(user), adresse ? QString::number(adresse) : QStringLiteral("null")));
    }
    // The marked addresses of a user as the database holds them, one entry per row.
    QStringList MarkRows(const QString &user)
    {
        return Db().Column(QStringLiteral("select MADRESSENLFDNR from MARK where BENUTZERKUERZEL = '%1' "
                                          "order by MADRESSENLFDNR")
                               .arg(QString(user).replace(u'\'', QStringLiteral("''"))));
    }
    // An address list as its window binds it: joined with the user's marks.
    static TZNObjHandle<TAdressen> Adressen()
    {
        TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
        adressen->MarkByUser = true;
        return adressen;
    }
    // The addresses of kind K (1 to 10) in the order of their numbers.
    TZNObjHandle<TAdressen> OpenKunden()
    {
        TZNObjHandle<TAdressen> adressen = Adressen();
        adressen->Set_FltInvLfdnr(11);
        adressen->OrderBy({adressen->FldLFDNR()}, false);
        adressen->Open();
        return adressen;
    }

    std::unique_ptr<TTableClassDatabase> Data;

private:
    QString FPreviousUser;
};

} // namespace

TEST_P(MarkStore, SetMarkWritesOneRowPerRecordAndAnswersWhetherItChanged)
{
    TScriptedAnswerer noQuestions;
    // A short code with a quote is written as a literal, not as SQL.
    std::unique_ptr<TMark> marks = NewStore(QStringLiteral("O'B"));
    EXPECT_TRUE(marks->SetMark(true, 3));
    EXPECT_FALSE(marks->SetMark(true, 3));
    EXPECT_TRUE(marks->isMark(3));
    EXPECT_FALSE(marks->isMark(4));
    EXPECT_EQ(MarkRows(QStringLiteral("O'B")), QStringList{QStringLiteral("3")});
    EXPECT_EQ(Db().Column(QStringLiteral("select MARK || '/' || coalesce(MARTIKELLFDNR, 0) || '/' || "
                                         "coalesce(MOFFPOSLFDNR, 0) from MARK")),
              QStringList{QStringLiteral("J/0/0")});

    // Another store of the same user reads it; one of another user does not.
    std::unique_ptr<TMark> same = NewStore(QStringLiteral("O'B"));
    same->Open();
    EXPECT_TRUE(same->isMark(3));
    std::unique_ptr<TMark> other = NewStore(QStringLiteral("XYZ"));
    other->Open();
    EXPECT_FALSE(other->isMark(3));
    EXPECT_TRUE(other->SetMark(true, 3)); // its own mark of the same record
    EXPECT_EQ(MarkRows(QStringLiteral("XYZ")), QStringList{QStringLiteral("3")});

    EXPECT_TRUE(marks->SetMark(false, 3));
    EXPECT_FALSE(marks->SetMark(false, 3));
    EXPECT_FALSE(marks->isMark(3));
    EXPECT_TRUE(MarkRows(QStringLiteral("O'B")).isEmpty());
    EXPECT_EQ(MarkRows(QStringLiteral("XYZ")), QStringList{QStringLiteral("3")});
}

TEST_P(MarkStore, ToggleMarkOfARecordDeletedMeanwhileMarksNothingAndSaysNothing)
{
    TScriptedAnswerer noQuestions; // any message would fail the test
    std::unique_ptr<TMark> marks = NewStore(QStringLiteral("ABC"));
    marks->Open();
    marks->ToggleMark(4);
    EXPECT_TRUE(marks->isMark(4));
    marks->ToggleMark(4);
    EXPECT_FALSE(marks->isMark(4));

    Db().Exec(QStringLiteral("delete from ADRESSEN where LFDNR = 5"));
    EXPECT_NO_THROW(marks->ToggleMark(5));
    EXPECT_FALSE(marks->isMark(5));
    EXPECT_TRUE(MarkRows(QStringLiteral("ABC")).isEmpty());
    EXPECT_TRUE(noQuestions.Asked().isEmpty());
}

TEST_P(MarkStore, MarkAllAndUnmarkAllReportWhatTheyDid)
{
    std::unique_ptr<TMark> marks = NewStore(QStringLiteral("ABC"));
    for (int lfdnr : {2, 5, 9})
        marks->SetMark(true, lfdnr);
    TZNObjHandle<TAdressen> adressen = OpenKunden();
    marks->BoundObject = adressen.get();

    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("7 neue Markierungen"));
    EXPECT_EQ(marks->MarkAllObj(true), 7);
    ASSERT_EQ(answers.Asked().size(), 1);
    EXPECT_EQ(answers.Asked()[0].Text, QStringLiteral("7 neue Markierungen wurden gesetzt.\r\n"
                                                      "3 sind zuvor bereits markiert gewesen.\r\n"
                                                      "10 sind jetzt also insgesamt markiert."));
    EXPECT_EQ(answers.Asked()[0].Flags, TMsgBoxFlags(0));
    EXPECT_EQ(MarkRows(QStringLiteral("ABC")).size(), 10); // no second row for 2, 5 and 9
    for (int lfdnr = 1; lfdnr <= 10; ++lfdnr)
        EXPECT_TRUE(marks->isMark(lfdnr)) << lfdnr; // reloaded after the bulk run
    EXPECT_FALSE(marks->isMark(11));
    EXPECT_EQ(WaitLevel(), 0);

    // Without the report nothing is asked; nothing new to mark.
    EXPECT_EQ(marks->MarkAllObj(false), 0);

    answers.Answer(mrOk, QStringLiteral("Markierungen entfernt"));
    EXPECT_EQ(marks->UnmarkAllObj(true), 10);
    ASSERT_EQ(answers.Asked().size(), 2);
    EXPECT_EQ(answers.Asked()[1].Text, QStringLiteral("Es wurden 10 Markierungen entfernt."));
    EXPECT_TRUE(MarkRows(QStringLiteral("ABC")).isEmpty());
    EXPECT_FALSE(marks->isMark(1));
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_P(MarkStore, ARecordTheListRepeatsCountsOnce)
{
    // Two mark rows of one record: the list's join with the user's marks
    // yields address 3 twice.
    AddMarkRow(-2, "ABC", 3);
    AddMarkRow(-1, "ABC", 3);
    PrgData().BenutzerKuerzel = QStringLiteral("ABC");
    std::unique_ptr<TMark> marks = NewStore(QStringLiteral("ABC"));
    TZNObjHandle<TAdressen> adressen = Adressen();
    adressen->Set_FltInvLfdnr(11);
    adressen->Open();
    ASSERT_EQ(adressen->WorkDataset().RecordCount(), 11);
    marks->BoundObject = adressen.get();

    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("9 neue Markierungen wurden gesetzt.\r\n1 sind zuvor bereits markiert "
                                        "gewesen.\r\n10 sind jetzt also insgesamt markiert."));
    EXPECT_EQ(marks->MarkAllObj(true), 9);
    EXPECT_EQ(MarkRows(QStringLiteral("ABC")).size(), 11); // the two old rows and nine new ones
    EXPECT_EQ(marks->UnmarkAllObj(false), 10);
    EXPECT_TRUE(MarkRows(QStringLiteral("ABC")).isEmpty());
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_P(MarkStore, AnEmptyOrMissingListMarksNothingAndReportsNothing)
{
    TScriptedAnswerer noQuestions;
    std::unique_ptr<TMark> marks = NewStore(QStringLiteral("ABC"));
    EXPECT_EQ(marks->MarkAllObj(true), 0); // no bound object
    TZNObjHandle<TAdressen> adressen = Adressen();
    marks->BoundObject = adressen.get();
    EXPECT_EQ(marks->MarkAllObj(true), 0); // closed
    adressen->Set_FltLFdnr(999);
    adressen->Open();
    EXPECT_EQ(marks->MarkAllObj(true), 0);
    EXPECT_EQ(marks->UnmarkAllObj(true), 0);
    EXPECT_TRUE(noQuestions.Asked().isEmpty());
    EXPECT_TRUE(MarkRows(QStringLiteral("ABC")).isEmpty());
}

TEST_P(MarkStore, AnErrorInMarkAllWritesNoMarkAndKeepsTheStoreInStep)
{
    // The database refuses the mark of address 6.
    Db().Exec(QStringLiteral("create exception KEINEMARKE 'Keine Markierung erlaubt';\n"
                             "create trigger MARK_TEST for MARK before insert as begin "
                             "if (new.MADRESSENLFDNR = 6) then exception KEINEMARKE; end;\n"));
    std::unique_ptr<TMark> marks = NewStore(QStringLiteral("ABC"));
    TZNObjHandle<TAdressen> adressen = OpenKunden();
    marks->BoundObject = adressen.get();
    TScriptedAnswerer noQuestions;
    // The list is marked by one statement: refused, it marks none.
    EXPECT_THROW(marks->MarkAllObj(true), Exception);
    EXPECT_EQ(WaitLevel(), 0);
    EXPECT_TRUE(MarkRows(QStringLiteral("ABC")).isEmpty());
    EXPECT_FALSE(marks->isMark(5));
    EXPECT_FALSE(marks->isMark(6));
    // Out of bulk mode: a single mark reaches the cache at once.
    EXPECT_TRUE(marks->SetMark(true, 7));
    EXPECT_TRUE(marks->isMark(7));
    EXPECT_TRUE(noQuestions.Asked().isEmpty());
}

TEST_P(MarkStore, CleanDuplicatesKeepsOneMarkPerUserAndRecord)
{
    AddMarkRow(-10, "ABC", 3);
    AddMarkRow(-9, "ABC", 3);
    AddMarkRow(-8, "ABC", 3);
    AddMarkRow(-7, "ABC", 4);
    AddMarkRow(-6, "XYZ", 3);
    AddMarkRow(-5, "XYZ", 3);
    AddMarkRow(-4, "ABC", 0); // rows of another column are no copies of each other
    AddMarkRow(-3, "ABC", 0);
    std::unique_ptr<TMark> marks = NewStore(QStringLiteral("ABC"));
    marks->Open(); // without the switch the copies stay
    EXPECT_EQ(Db().Value(QStringLiteral("select count(*) from MARK")).toInt(), 8);

    marks->CleanDuplicates = true;
    marks->Open();
    EXPECT_EQ(Db().Column(QStringLiteral("select LFDNR from MARK order by LFDNR")),
              QStringList({QStringLiteral("-10"), QStringLiteral("-7"), QStringLiteral("-6"), QStringLiteral("-4"),
                           QStringLiteral("-3")}));
    EXPECT_TRUE(marks->isMark(3));
    EXPECT_TRUE(marks->isMark(4));
}

TEST_P(MarkStore, CellTextSaysWhetherTheTextIsAMarkedNumber)
{
    std::unique_ptr<TMark> marks = NewStore(QStringLiteral("ABC"));
    marks->SetMark(true, 10);
    const struct {
        const char *Text;
        const char *Expected;
    } cases[] = {{"10", "J"}, {" 10 ", "J"}, {"11", "N"}, {"", "N"}, {"zehn", "N"}, {"0", "N"}};
    for (const auto &c : cases)
        EXPECT_EQ(marks->CellText(QString::fromUtf8(c.Text)), QString::fromLatin1(c.Expected)) << c.Text;
}

INSTANTIATE_TEST_SUITE_P(BothLayers, MarkStore, ::testing::Values("IBObjects", "DBExpress"));

TEST(MarkColumn, OnlyTheMarkedTableColumnsOfMarkAreTaken)
{
    TTableClassDatabase data;
    TMark marks(&data.Provider());
    marks.Set_Benutzerkuerzel(QStringLiteral("ABC"));
    EXPECT_THROW(marks.Open(), Exception); // no column yet: no statements

    try {
        marks.Set_ListField(QStringLiteral("MADRESSENLFDNR from MARK; delete from MARK where 1=1 --"));
        ADD_FAILURE() << "a foreign text was taken as the column";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Markierungsspalte"))) << e.Message().toStdString();
    }
    for (const char *column : {"BENUTZERKUERZEL", "LFDNR", "MARK", "MADRESSEN"})
        EXPECT_THROW(marks.Set_ListField(QString::fromLatin1(column)), Exception) << column;
    EXPECT_TRUE(marks.ListField().isEmpty());

    marks.Set_ListField(QStringLiteral("martikellfdnr"));
    EXPECT_EQ(marks.ListField(), QStringLiteral("MARTIKELLFDNR"));
    EXPECT_NO_THROW(marks.Open());
    EXPECT_EQ(TMark::MarkColumns().size(), 11);
}
