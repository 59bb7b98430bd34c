// The settings store and the windows: dialog controls loaded from and saved
// into keys, window positions in both stored formats, and the captions of
// free-field labels.

#include "schemasupport/moduletestdb.h"

#include "base/assertion.h"
#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "base/zndb.h"
#include "controls/zdcheckbox.h"
#include "controls/zdlabel.h"
#include "controls/zdspeedbutton.h"
#include "db/zncontrolexception.h"
#include "forms/setupcontrols.h"
#include "schema/btsetupobj.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// The stored keys come from this class name without its leading T: "frmSetupProbe" for the
// position and "frmSetupProbeState" for the state. Q_OBJECT gives the class its own name in the
// meta object, and renaming the class would break the keys the tests read.
class TfrmSetupProbe : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// Gives each test a settings store on a company database whose SETUP table starts empty. Tests act
// through Store and check through Stored, which reads the table itself, so a value that only
// reached the store's memory would be noticed.
class SetupWidgets : public ::testing::Test {
protected:
    void SetUp() override
    {
        Db = std::make_unique<TModuleTestDatabase>(QStringLiteral("IBObjects"), ModuleCompanyDatabaseFile());
        Db->Module().OpenDatabaseByPrgData();
        // Removes the rows the database file brings along; otherwise the checks on defaults and on
        // missing keys would depend on them.
        Db->Exec(QStringLiteral("delete from SETUP;\n"));
        Store = std::make_unique<TBTSetup>(Db->Provider());
        // A fixed clock makes the store's time the same in every run.
        Store->Now = [] { return QDateTime(QDate(2024, 5, 6), QTime(8, 0)); };
        // A key written first keeps the cache from reloading on every access.
        Store->WriteString(QStringLiteral("Anker"), QStringLiteral("1"));
    }
    void TearDown() override
    {
        // The store works on the provider of Db and so has to go first.
        Store.reset();
        Db.reset();
    }

    // Looks only at the rows of the user "SYS". A key without a row gives a null value, which the
    // test of the older format uses to see that its keys are gone.
    QVariant Stored(const QString &key)
    {
        return Db->Value(
            QStringLiteral("select WERT from SETUP where BENUTZERKUERZEL='SYS' and SCHLUESSEL=%1").arg(dbstr(key)));
    }

    std::unique_ptr<TModuleTestDatabase> Db;
    // Declared after Db, so that it is also destroyed before Db when TearDown did not run.
    std::unique_ptr<TBTSetup> Store;
};

// A user's typing: the text and the modified mark.
void Type(QLineEdit &edit, const QString &text)
{
    // The order matters: setText clears the modified mark, so the mark has to be set afterwards.
    edit.setText(text);
    edit.setModified(true);
}

// Runs save and expects the numeric error with the given edit as its context, so that a window can
// lead the user to the right control. An exception of another type is not caught here and fails
// the test.
template <typename F>
void ExpectNotNumeric(QLineEdit &edit, F &&save)
{
    try {
        save();
        ADD_FAILURE() << "no exception";
    } catch (const EZNControlException &e) {
        EXPECT_EQ(e.Message(), "Der Wert muss numerisch sein!");
        EXPECT_EQ(e.Context(), &edit);
    }
}

} // namespace

TEST_F(SetupWidgets, CheckBoxesAndEditsAreLoadedAndOnlyModifiedEditsSaved)
{
    TzdCheckBox box;
    // The key was not written before, so the box shows the default.
    LSB(*Store, true, QStringLiteral("KunUmsatzAnzeigen"), &box); // the default "J"
    EXPECT_TRUE(box.Checked());
    box.SetChecked(false);
    LSB(*Store, false, QStringLiteral("KunUmsatzAnzeigen"), &box);
    EXPECT_EQ(Stored(QStringLiteral("KunUmsatzAnzeigen")).toString(), "N");

    QLineEdit edit;
    LSS(*Store, true, QStringLiteral("KunFibuKtoNr"), &edit);
    EXPECT_EQ(edit.text(), "10001");
    edit.setText(QStringLiteral("unbemerkt")); // not typed: not saved
    LSS(*Store, false, QStringLiteral("KunFibuKtoNr"), &edit);
    // The default has reached the table, while the text set by the program has not.
    EXPECT_EQ(Stored(QStringLiteral("KunFibuKtoNr")).toString(), "10001");
    Type(edit, QStringLiteral("Text"));
    LSS(*Store, false, QStringLiteral("KunFibuKtoNr"), &edit);
    EXPECT_EQ(Stored(QStringLiteral("KunFibuKtoNr")).toString(), "Text");
    // A successful save clears the mark, so a second save without typing would write nothing.
    EXPECT_FALSE(edit.isModified());
}

TEST_F(SetupWidgets, NumericEditsRefuseTextsThatAreNoNumber)
{
    QLineEdit edit;
    // Blanks around the number are ignored and the hexadecimal form is accepted: 0x1F is 16 + 15 =
    // 31.
    Type(edit, QStringLiteral(" 0x1F "));
    LSI(*Store, false, QStringLiteral("Zahl"), &edit);
    EXPECT_EQ(Stored(QStringLiteral("Zahl")).toString(), "31");
    EXPECT_TRUE(edit.isModified()); // the mark stays set

    Type(edit, QStringLiteral("12a"));
    ExpectNotNumeric(edit, [&] { LSI(*Store, false, QStringLiteral("Zahl"), &edit); });
    // The refused text leaves the earlier value in place.
    EXPECT_EQ(Stored(QStringLiteral("Zahl")).toString(), "31");

    // Larger than 2147483647, the highest 32-bit value: LSI refuses it, while LSI64 stores the
    // same text.
    Type(edit, QStringLiteral("9000000000"));
    ExpectNotNumeric(edit, [&] { LSI(*Store, false, QStringLiteral("Zahl"), &edit); });
    LSI64(*Store, false, QStringLiteral("Zahl64"), &edit);
    EXPECT_EQ(Stored(QStringLiteral("Zahl64")).toString(), "9000000000");

    // Decimals: typed and shown in the German form, stored with a point.
    Type(edit, QStringLiteral("1,50"));
    // "1,50" is stored as the number 1.5, so the second decimal place is lost and loading shows
    // "1,5".
    LSF(*Store, false, QStringLiteral("Eurokurs"), &edit);
    EXPECT_EQ(Stored(QStringLiteral("Eurokurs")).toString(), "1.5");
    LSF(*Store, true, QStringLiteral("Eurokurs"), &edit);
    EXPECT_EQ(edit.text(), "1,5");
    // A point is refused even where it could separate thousands, so "1.500" becomes neither 1.5
    // nor 1500. A second comma, an empty text and a word are refused as well.
    for (const char *wrong : {"1.500", "1,5,0", "", "eins"}) {
        Type(edit, QString::fromUtf8(wrong));
        ExpectNotNumeric(edit, [&] { LSF(*Store, false, QStringLiteral("Eurokurs"), &edit); });
    }
    EXPECT_EQ(Stored(QStringLiteral("Eurokurs")).toString(), "1.5");
}

TEST_F(SetupWidgets, RadioGroupsLoadTheStoredValueAndSaveTheFirstChecked)
{
    QWidget page;
    TzdCheckBox a(&page), b(&page), c(&page);
    const QList<TzdCheckBox *> boxes{&a, &b, &c};
    const QStringList values{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};

    try {
        // Three boxes against two values: the lists are matched by position, so unequal lengths
        // are refused.
        LSG(*Store, true, QStringLiteral("Art"), boxes, QStringList{QStringLiteral("A"), QStringLiteral("B")});
        ADD_FAILURE() << "no exception";
    } catch (const EAssertionFailed &e) {
        EXPECT_EQ(e.Message(), "LSG: ungleiche Arraygrössen");
    }

    Store->WriteString(QStringLiteral("Art"), QStringLiteral("b"));
    // The stored "b" finds "B", so upper and lower case make no difference when loading.
    LSG(*Store, true, QStringLiteral("Art"), boxes, values);
    EXPECT_TRUE(b.Checked());
    EXPECT_FALSE(a.Checked());
    Store->WriteString(QStringLiteral("Art"), QStringLiteral("X")); // no match: nothing changes
    LSG(*Store, true, QStringLiteral("Art"), boxes, values);
    EXPECT_TRUE(b.Checked());

    // Cleared first, so that c is the only checked box and the saved value cannot come from b.
    b.SetChecked(false);
    c.SetChecked(true);
    LSG(*Store, false, QStringLiteral("Art"), boxes, values);
    EXPECT_EQ(Stored(QStringLiteral("Art")).toString(), "C");
    c.SetChecked(false); // none checked: nothing written
    LSG(*Store, false, QStringLiteral("Art"), boxes, values);
    EXPECT_EQ(Stored(QStringLiteral("Art")).toString(), "C");

    // Speed buttons of one group.
    TzdSpeedButton net(&page), gross(&page);
    net.SetGroupIndex(1);
    gross.SetGroupIndex(1);
    const QList<TzdSpeedButton *> buttons{&net, &gross};
    try {
        // Here it is two buttons against the three values of the boxes.
        LSBG(*Store, true, QStringLiteral("Preisart"), buttons, values);
        ADD_FAILURE() << "no exception";
    } catch (const EAssertionFailed &e) {
        EXPECT_EQ(e.Message(), "LSBG: ungleiche Arraygrössen");
    }
    const QStringList kinds{QStringLiteral("N"), QStringLiteral("B")};
    Store->WriteString(QStringLiteral("Preisart"), QStringLiteral("b"));
    LSBG(*Store, true, QStringLiteral("Preisart"), buttons, kinds);
    EXPECT_TRUE(gross.Down());
    net.SetDown(true); // releases the other button of the group
    EXPECT_FALSE(gross.Down());
    LSBG(*Store, false, QStringLiteral("Preisart"), buttons, kinds);
    EXPECT_EQ(Stored(QStringLiteral("Preisart")).toString(), "N");

    // The stored "N" stands at index 0 of kinds.
    EXPECT_EQ(Store->LGIndex(QStringLiteral("Preisart"), kinds, 1), 0);
    // "Art" holds "C", which is not in kinds, so the given default 1 comes back.
    EXPECT_EQ(Store->LGIndex(QStringLiteral("Art"), kinds, 1), 1);
    // Writes the text at index 1 of the list, "B", not the index itself.
    Store->SGIndex(QStringLiteral("Preisart"), kinds, 1);
    EXPECT_EQ(Stored(QStringLiteral("Preisart")).toString(), "B");
    Store->SGIndex(QStringLiteral("Preisart"), kinds, -1); // no selection: left as it is
    EXPECT_EQ(Stored(QStringLiteral("Preisart")).toString(), "B");
}

TEST_F(SetupWidgets, ASpeedButtonOfAGroupStaysDownUnlessAllUpIsAllowed)
{
    QWidget bar;
    TzdSpeedButton single(&bar), first(&bar), second(&bar);
    single.SetDown(true); // group 0: never down
    EXPECT_FALSE(single.Down());
    // A group index other than 0 makes the two buttons exclude each other and lets them stay down.
    first.SetGroupIndex(2);
    second.SetGroupIndex(2);
    first.click();
    EXPECT_TRUE(first.Down());
    first.click(); // stays down
    EXPECT_TRUE(first.Down());
    second.click();
    EXPECT_TRUE(second.Down());
    EXPECT_FALSE(first.Down());
    // Set on the button that is down. Only with this does a click on it release it and leave the
    // whole group up.
    second.SetAllowAllUp(true);
    second.click();
    EXPECT_FALSE(second.Down());
}

TEST_F(SetupWidgets, WindowPositionsAreSavedUnderTheClassNameAndLoadedBack)
{
    {
        // The block destroys this window before the next ones are made. Otherwise three windows
        // would exist when "third" is loaded, and it would not be maximised.
        TfrmSetupProbe form;
        form.move(30, 40);
        form.resize(400, 300);
        SaveWindowPos(*Store, form);
    }
    // The order is left, top, width, height. The state has its own key, with 0 for a normal window
    // and 2 for a maximised one.
    EXPECT_EQ(Stored(QStringLiteral("frmSetupProbe")).toString(), "30;40;400;300");
    EXPECT_EQ(Stored(QStringLiteral("frmSetupProbeState")).toString(), "0");

    TfrmSetupProbe again;
    again.setMinimumSize(100, 100);
    TRect remembered{};
    LoadWindowPos(*Store, again, remembered);
    EXPECT_EQ(again.pos(), QPoint(30, 40));
    EXPECT_EQ(again.size(), QSize(400, 300));
    // The last two numbers are width and height, not the right and bottom edge.
    EXPECT_EQ(remembered, (TRect{30, 40, 400, 300}));
    EXPECT_FALSE(again.isMaximized());

    // A maximised window stores only its state, and is maximised again
    // (while fewer than three windows exist).
    again.setWindowState(Qt::WindowMaximized);
    SaveWindowPos(*Store, again);
    EXPECT_EQ(Stored(QStringLiteral("frmSetupProbeState")).toString(), "2");
    EXPECT_EQ(Stored(QStringLiteral("frmSetupProbe")).toString(), "30;40;400;300");
    TfrmSetupProbe third;
    TRect thirdRect{};
    LoadWindowPos(*Store, third, thirdRect);
    EXPECT_TRUE(third.isMaximized());

    // A minimised window stores nothing.
    Store->WriteString(QStringLiteral("frmSetupProbeState"), QStringLiteral("0"));
    third.setWindowState(Qt::WindowMinimized);
    // Moved so that a position saved by mistake would show as "1;1;..." in the check below.
    third.move(1, 1);
    SaveWindowPos(*Store, third);
    EXPECT_EQ(Stored(QStringLiteral("frmSetupProbeState")).toString(), "0");
    EXPECT_EQ(Stored(QStringLiteral("frmSetupProbe")).toString(), "30;40;400;300");
}

TEST_F(SetupWidgets, TheOlderFormatIsReadOnceAndItsKeysDeleted)
{
    // Two of the four values need correcting on load: the left edge -20 becomes 0, and the height
    // 50 is raised to the minimum of 120. Top and width are taken as stored.
    Store->WriteInteger(QStringLiteral("frmSetupProbeLeft"), -20);
    Store->WriteInteger(QStringLiteral("frmSetupProbeTop"), 50);
    Store->WriteInteger(QStringLiteral("frmSetupProbeWidth"), 500);
    Store->WriteInteger(QStringLiteral("frmSetupProbeHeight"), 50); // below the minimum
    TfrmSetupProbe form;
    form.setMinimumSize(200, 120);
    TRect rect{};
    LoadWindowPos(*Store, form, rect);
    EXPECT_EQ(form.pos(), QPoint(0, 50));
    EXPECT_EQ(form.size(), QSize(500, 120));
    // The remembered rectangle holds the corrected values, not those read from the keys.
    EXPECT_EQ(rect, (TRect{0, 50, 500, 120}));
    for (const char *suffix : {"Left", "Top", "Width", "Height"})
        EXPECT_TRUE(Stored(QStringLiteral("frmSetupProbe") + QLatin1String(suffix)).isNull()) << suffix;
    // Saving writes the single key of the newer format, which replaces the four deleted ones.
    SaveWindowPos(*Store, form);
    EXPECT_EQ(Stored(QStringLiteral("frmSetupProbe")).toString(), "0;50;500;120");

    // A window of fixed size keeps it and is never maximised.
    Store->WriteString(QStringLiteral("frmSetupProbe"), QStringLiteral("5;6;900;900"));
    Store->WriteInteger(QStringLiteral("frmSetupProbeState"), 2);
    TfrmSetupProbe fixed;
    fixed.setFixedSize(250, 150);
    TRect fixedRect{};
    LoadWindowPos(*Store, fixed, fixedRect);
    // Of the stored "5;6;900;900" only the position is used.
    EXPECT_EQ(fixed.pos(), QPoint(5, 6));
    EXPECT_EQ(fixed.size(), QSize(250, 150));
    EXPECT_FALSE(fixed.isMaximized());
}

TEST_F(SetupWidgets, MaximisingWaitsWhileOtherWindowsWouldBeDisturbed)
{
    Store->WriteInteger(QStringLiteral("frmSetupProbeState"), 2);
    TSetupWindowHooks hooks;
    hooks.MainWindowExists = [] { return true; };
    // Captured by reference below, so changing this number later changes what the hook reports
    // without setting the hooks again.
    int children = 2;
    hooks.MainWindowMdiChildCount = [&] { return children; };
    SetSetupWindowHooks(hooks);
    TfrmSetupProbe crowded;
    TRect rect{};
    LoadWindowPos(*Store, crowded, rect);
    // With two child windows in the main window, the stored state 2 is not applied; with one it
    // is.
    EXPECT_FALSE(crowded.isMaximized());
    children = 1;
    TfrmSetupProbe alone;
    LoadWindowPos(*Store, alone, rect);
    EXPECT_TRUE(alone.isMaximized());
    // The hooks outlive the test, and one of them refers to the local "children". Without this
    // line, later tests would call into a variable that is gone.
    SetSetupWindowHooks(TSetupWindowHooks{});
}

TEST_F(SetupWidgets, FreeFieldLabelsTakeTheirCaptionsFromTheSettings)
{
    // The key is made of the prefix passed to LabelFreifeld, "Kun", the word "Freifeld" and the
    // number from the label's object name.
    Store->WriteString(QStringLiteral("KunFreifeld3"), QStringLiteral("Branche"));
    Store->WriteString(QStringLiteral("KunFreifeld10"), QStringLiteral("Umsatzklasse"));
    QWidget page;
    // Lies between the page and the first label, so the search has to go deeper than the page's
    // direct children.
    QWidget group(&page);
    QLabel plain(&group);
    plain.setObjectName(QStringLiteral("lblFreifeld3"));
    TzdLabel own(&page);
    // Upper case on purpose: the name is matched without regard to case. The 10 also shows that
    // numbers of two digits are read whole.
    own.setObjectName(QStringLiteral("LBLFREIFELD10"));
    QLabel other(&page);
    other.setObjectName(QStringLiteral("lblName"));
    other.setText(QStringLiteral("Name"));
    QLineEdit edit(&page);
    edit.setObjectName(QStringLiteral("edtFreifeld3")); // no label

    LabelFreifeld(*Store, &page, QStringLiteral("Kun"));
    EXPECT_EQ(plain.text(), "Branche");
    EXPECT_EQ(own.Caption(), "Umsatzklasse");
    EXPECT_EQ(other.text(), "Name");
    EXPECT_EQ(edit.text(), "");
}

#include "setupwidgets_test.moc"
