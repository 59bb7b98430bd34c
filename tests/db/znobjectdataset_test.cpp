// A window with navigator, data-set actions and data-aware controls over a
// table object on embedded Firebird: browsing, editing, posting and
// deleting rows, read back through a second connection; the enabling rules
// of navigator and actions; closed and dropped objects.

#include "objecttestdb.h"

#include "base/zddbactns.h"
#include "base/zdmsgboxscript.h"
#include "controls/zddbctrls.h"
#include "controls/zddbnavigator.h"
#include "db/fbstatement.h"
#include "db/znobjectdataset.h"

#include <QApplication>
#include <QTest>

namespace {

// The first column of a select on a connection of its own.
QVariant ReadBack(TFBDatabase &database, const QString &sql)
{
    TFBStatement statement(&database);
    statement.Prepare(sql);
    statement.Execute({});
    std::vector<QVariant> row;
    return statement.Fetch(row) ? row.at(0) : QVariant();
}

// The address window of the test: navigator, two actions and the controls
// over one TAdressen. ANGELEGTVON serves as the flag field, ORT as the tax
// mode ("J" inkl., "N" zzgl., "0" ohne; Carl's "?" is none of them).
class DataAwareWindow : public ObjectLayerTest {
protected:
    void SetUp() override
    {
        ObjectLayerTest::SetUp();
        Data->AddRow(1, QStringLiteral("Anna"), 10, QStringLiteral("J"));
        Data->AddRow(2, QStringLiteral("Bert"), 20, QStringLiteral("N"));
        Data->AddRow(3, QStringLiteral("Carl"), 30, QStringLiteral("?"));
        Data->Exec(QStringLiteral("update ADRESSEN set ANGELEGTVON='j' where LFDNR=1;"
                                  "update ADRESSEN set ANGELEGTVON='X' where LFDNR=2;"
                                  "update ADRESSEN set ANGELEGTVON=null where LFDNR=3"));
        Object = TAdressen::GetObj();
        Object->NoChangeStamp = true;
        Object->Open();
        Rows = std::make_unique<TZNObjectDataSet>(*Object);
        Source.SetDataSet(Rows.get());
        Window.resize(400, 300);
        Navigator = new TzdDBNavigator(&Window);
        Navigator->SetDataSource(&Source);
        Flag = new TzdDBCheckBox(&Window);
        Flag->move(0, 40);
        Flag->SetDataSource(&Source);
        Flag->SetDataField(QStringLiteral("ANGELEGTVON"));
        Tax = new TzdDBRadioGroup(&Window);
        Tax->setGeometry(0, 70, 300, 60);
        Tax->SetItems({"inkl.", "zzgl.", "ohne"});
        Tax->SetValues({"J", "N", "0"});
        Tax->SetDataSource(&Source);
        Tax->SetDataField(QStringLiteral("ORT"));
        Name = new TzdDBText(&Window);
        Name->move(0, 140);
        Name->SetDataSource(&Source);
        Name->SetDataField(QStringLiteral("NAME"));
        Post = new TzdDataSetPost(&Window);
        Post->SetDataSource(&Source);
        Next = new TzdDataSetNext(&Window);
        Next->SetDataSource(&Source);
        Window.show();
    }
    void TearDown() override
    {
        if (Rows)
            Rows->DropObject();
        ObjectLayerTest::TearDown();
    }
    bool Enabled(TzdNavigateBtn button) const { return Navigator->Button(button)->isEnabled(); }
    void Press(TzdNavigateBtn button) { Navigator->Button(button)->click(); }

    TAdressen *Object = nullptr;
    std::unique_ptr<TZNObjectDataSet> Rows;
    TzdDataSource Source;
    QWidget Window;
    TzdDBNavigator *Navigator = nullptr;
    TzdDBCheckBox *Flag = nullptr;
    TzdDBRadioGroup *Tax = nullptr;
    TzdDBText *Name = nullptr;
    TzdDataSetPost *Post = nullptr;
    TzdDataSetNext *Next = nullptr;
};

} // namespace

TEST_P(DataAwareWindow, BrowsesEditsPostsAndDeletesRowsThatASecondConnectionReadsBack)
{
    EXPECT_EQ(Name->Caption(), "Anna");
    EXPECT_FALSE(Enabled(nbFirst)); // at the first row
    EXPECT_TRUE(Enabled(nbNext));
    EXPECT_FALSE(Enabled(nbPost));
    EXPECT_FALSE(Post->isEnabled());
    Press(nbNext);
    EXPECT_EQ(Name->Caption(), "Bert");
    EXPECT_EQ(Tax->ItemIndex(), 1); // "N": zzgl.
    Press(nbLast);
    EXPECT_EQ(Name->Caption(), "Carl");
    EXPECT_EQ(Tax->ItemIndex(), -1);
    EXPECT_FALSE(Enabled(nbNext));
    EXPECT_FALSE(Next->isEnabled());

    // Ticking the flag writes "J" through the edit state; choosing "ohne"
    // in the tax group writes "0" when the row is posted.
    QTest::mouseClick(Flag, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(Object->State(), TDataSetState::dsEdit);
    EXPECT_TRUE(Enabled(nbPost));
    EXPECT_TRUE(Post->isEnabled());
    EXPECT_FALSE(Enabled(nbEdit));
    QTest::mouseClick(Tax->Button(2), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(Tax->Value(), "0");
    Press(nbPost);
    EXPECT_EQ(Object->State(), TDataSetState::dsBrowse);

    std::unique_ptr<TFBDatabase> other = Data->SecondConnection();
    EXPECT_EQ(ReadBack(*other, QStringLiteral("select ANGELEGTVON from ADRESSEN where LFDNR=3")).toString(), "J");
    EXPECT_EQ(ReadBack(*other, QStringLiteral("select ORT from ADRESSEN where LFDNR=3")).toString(), "0");

    // Delete asks first: Cancel keeps the row, OK deletes it.
    TScriptedAnswerer answers;
    answers.Answer(mrCancel, QStringLiteral("Datensatz löschen?"));
    Press(nbDelete);
    EXPECT_EQ(Data->Value(QStringLiteral("select count(*) from ADRESSEN")).toInt(), 3);
    answers.Answer(mrOk, QStringLiteral("Datensatz löschen?"));
    Press(nbDelete);
    EXPECT_EQ(answers.Remaining(), 0);
    other->Commit();
    EXPECT_EQ(ReadBack(*other, QStringLiteral("select count(*) from ADRESSEN")).toInt(), 2);
    EXPECT_FALSE(ReadBack(*other, QStringLiteral("select NAME from ADRESSEN where LFDNR=3")).isValid());
}

TEST_P(DataAwareWindow, FlagFieldsShowTickedUntickedGrayedOrTheNullState)
{
    struct TCase {
        int Row;
        TzdCheckBoxState State;
    };
    Flag->SetNullState(cbsChecked);
    // 'j' ticked (case ignored), 'X' grayed, null the null state.
    for (const TCase c : {TCase{1, cbsChecked}, TCase{2, cbsGrayed}, TCase{3, cbsChecked}}) {
        Object->FindLfdnr(c.Row);
        EXPECT_EQ(Flag->State(), c.State) << c.Row;
    }
    Flag->SetNullState(cbsUnchecked);
    EXPECT_EQ(Flag->State(), cbsUnchecked);
    Object->FindLfdnr(2);
    Flag->SetValueUnchecked(QStringLiteral("X;n"));
    EXPECT_EQ(Flag->State(), cbsUnchecked);

    Name->SetCaptionFormat(QStringLiteral("Kunde: %s"));
    EXPECT_EQ(Name->Caption(), "Kunde: Bert");
    EXPECT_EQ(DBTextCaptionFormat(QStringLiteral("[\u2030s]"), QStringLiteral("  x ")), "[x]");
    EXPECT_EQ(DBTextCaptionFormat(QStringLiteral("%s|\u2030s"), QStringLiteral(" x")), " x|x");
}

TEST_P(DataAwareWindow, AReadOnlySourceSnapsBackAndDisablesTheWriting)
{
    Object->Close();
    Object->WorkDataset().SetReadOnly(true);
    Object->Open();
    EXPECT_FALSE(Enabled(nbDelete));
    EXPECT_FALSE(Enabled(nbInsert));
    EXPECT_TRUE(Enabled(nbNext));
    QTest::mouseClick(Tax->Button(2), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(Tax->ItemIndex(), 0); // still "J"
    QTest::mouseClick(Flag, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(Flag->State(), cbsChecked);
    EXPECT_EQ(Object->State(), TDataSetState::dsBrowse);
}

TEST_P(DataAwareWindow, AWindowThatSwitchesAnActionOffKeepsItOff)
{
    EXPECT_TRUE(Next->isEnabled());
    Next->SetEnabled(false);
    Press(nbFirst);
    Object->Edit();
    Object->Cancel();
    Press(nbPrior);
    EXPECT_FALSE(Next->isEnabled());
    Next->SetEnabled(true);
    EXPECT_TRUE(Next->isEnabled());
    Press(nbLast);
    EXPECT_FALSE(Next->isEnabled()); // the data set's consent counts too
}

TEST_P(DataAwareWindow, AnEmptyDataSetHasNoDeleteAndAClosedOrDroppedObjectDisablesEverything)
{
    Object->Set_FltLFdnr(99);
    Object->Open();
    EXPECT_FALSE(Enabled(nbDelete));
    EXPECT_TRUE(Enabled(nbInsert));
    auto *modify = new TzdDBActnModify(&Window);
    modify->SetDataSource(&Source);
    EXPECT_FALSE(modify->isEnabled());

    Object->Close();
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(Enabled(TzdNavigateBtn(i))) << i;
    EXPECT_FALSE(Next->isEnabled());
    Object->Set_FltLFdnr(0);
    Object->Open();
    EXPECT_TRUE(Enabled(nbNext));

    Rows->DropObject(); // given back to the pool: the controls let go first
    EXPECT_EQ(Rows->Object(), nullptr);
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(Enabled(TzdNavigateBtn(i))) << i;
    EXPECT_FALSE(Post->isEnabled());
    EXPECT_EQ(Name->Caption(), "");
    Press(nbNext); // nothing to move: no error
}

// The window gives the object back itself while the adapter still holds it.
TEST_P(DataAwareWindow, AnObjectGivenBackElsewhereLeavesNoControlWithIt)
{
    TAdressen *elsewhere = Object;
    Object = nullptr;
    DropPool(elsewhere);
    EXPECT_EQ(Rows->Object(), nullptr);
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(Enabled(TzdNavigateBtn(i))) << i;
    EXPECT_FALSE(Next->isEnabled());
    EXPECT_EQ(Name->Caption(), "");
    EXPECT_EQ(Flag->State(), cbsUnchecked);
    Press(nbNext);
}

// The database layer refuses a value: its message is shown, the focus and
// the chosen value stay.
TEST_P(DataAwareWindow, AFailedWriteOnLeavingKeepsTheFocusAndTheValue)
{
    Tax->SetDataField(QStringLiteral("KUNDENNR")); // a number column
    Tax->SetValues({"J", "N", "0"});
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    Tax->Button(1)->setFocus();
    QTest::mouseClick(Tax->Button(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(Tax->Value(), "N");
    TScriptedAnswerer answers;
    answers.Answer(mrOk);
    Flag->setFocus();
    EXPECT_EQ(answers.Remaining(), 0);
    ASSERT_FALSE(answers.Asked().isEmpty());
    EXPECT_TRUE(answers.Asked().last().Text.contains(QStringLiteral("'N' ist kein gültiger")))
        << answers.Asked().last().Text.toStdString();
    EXPECT_TRUE(Tax->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(Tax->Value(), "N");
    Object->Cancel();
}

INSTANTIATE_TEST_SUITE_P(BothLayers, DataAwareWindow, ::testing::Values("IBObjects", "DBExpress"));
