// The shell's small window helpers: buttons and labels turning red when
// they need attention, the diagnosis line for a date field without a context
// menu of its own, and the release of the report layer's run-wide parts.

#include "base/codepage.h"
#include "controls/zdbuttons.h"
#include "controls/zdlabel.h"
#include "controls/zdspeedbutton.h"
#include "db/vavoraror.h"
#include "forms/btmod.h"
#include "forms/userfonts.h"
#include "forms/znbasefrm.h"
#include "printing/druckentemp.h"
#include "printing/llcomponent.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimeEdit>
#include <gtest/gtest.h>

namespace {

constexpr TColor kLabelColor = 0x804000; // the user's label colour, not black

// Reads the colour back from the palette, for the plain Qt widgets, which have no FontColor() to
// ask.
QColor TextColor(const QWidget &widget, QPalette::ColorRole role)
{
    return widget.palette().color(role);
}

} // namespace

// UserFontSettings() hands out the shared settings themselves, so the test changes them in place
// and the guard puts the saved copy back, even when an assertion ends the test early.
TEST(BTSign, RedWithTheFlagElseTheUsersLabelColour)
{
    const TUserFontSettings saved = UserFontSettings();
    auto restore = qScopeGuard([saved] { UserFontSettings() = saved; });
    UserFontSettings().Label.Color = kLabelColor;

    TzdButton button;
    TzdSpeedButton speedButton;
    QPushButton plainButton;
    TzdHotLabel hotLabel;
    QLabel plainLabel;
    // The flag runs through twice so that each colour is also reached from the other one. A helper
    // that could only turn red, or that took the current colour for the normal one, would fail in
    // the second or a later round.
    for (const bool flag : {true, false, true, false}) {
        SCOPED_TRACE(flag);
        const TColor expected = flag ? clRed : kLabelColor;
        BTSignButton(&button, flag);
        BTSignButton(&speedButton, flag);
        BTSignButton(&plainButton, flag);
        BTSignLabel(&hotLabel, flag);
        BTSignLabel(&plainLabel, flag);
        EXPECT_EQ(button.FontColor(), expected);
        EXPECT_EQ(speedButton.FontColor(), expected);
        EXPECT_EQ(TextColor(plainButton, QPalette::ButtonText), ColorToQColor(expected));
        EXPECT_EQ(hotLabel.FontColor(), expected);
        EXPECT_EQ(TextColor(plainLabel, QPalette::WindowText), ColorToQColor(expected));
    }
    // A null widget must be accepted. There is nothing to compare, so returning from both calls is
    // the whole check.
    BTSignButton(nullptr, true);
    BTSignLabel(nullptr, true);
}

namespace {

// Returns the widget it was given with its type kept, so creating and naming fit into one member
// initializer.
template <class T>
T *Named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The members are initialized in the order they are declared, so panKopf has to stand before the
// two fields that take it as their parent. The Qt parents own all of these widgets.
class TfrmDatumHost : public TfrmZNBase {
    Q_OBJECT
public:
    QDateEdit *dtpDatum = Named(new QDateEdit(this), "dtpDatum");
    QWidget *panKopf = Named(new QWidget(this), "panKopf");
    QDateEdit *dtpLieferung = Named(new QDateEdit(panKopf), "dtpLieferung");
    QDateTimeEdit *dtpAngelegt = Named(new QDateTimeEdit(panKopf), "dtpAngelegt");
    QDateEdit *dtpMitMenue = Named(new QDateEdit(this), "dtpMitMenue");
    QTimeEdit *tmeUhrzeit = Named(new QTimeEdit(this), "tmeUhrzeit");

    TfrmDatumHost()
    {
        setObjectName(QStringLiteral("frmDatumHost"));
        dtpMitMenue->setContextMenuPolicy(Qt::CustomContextMenu);
    }
};

// Gives an empty text when there is no log file or it can't be opened, so a check that something
// is absent also holds before the first entry.
QString DiagnosisLogText()
{
    if (DGS().LogFileName().isEmpty())
        return QString();
    QFile file(DGS().LogFileName());
    return file.open(QIODevice::ReadOnly) ? FromAnsi(file.readAll()) : QString();
}

} // namespace

// Every new window's controls pass the check as the fonts are applied; only
// date fields without a menu of their own are logged, by their full name.
TEST(TestElement, DateFieldsWithoutAContextMenuAreLoggedByQualifiedName)
{
    // The guards run in reverse order: first the log switch goes back to its old value, then the
    // earlier fonts hook returns.
    const TFormFontsHook previous = SetFormFontsHook(nullptr);
    auto restoreHook = qScopeGuard([previous] { SetFormFontsHook(previous); });
    InstallUserFonts();
    const bool wasActive = DGS().dbgActive;
    auto restoreLog = qScopeGuard([wasActive] { DGS().dbgActive = wasActive; });

    DGS().dbgActive = false; // the check writes only into a switched-on log
    // This window has to come before the logged one, because the check after it expects no
    // TestElement entry at all in the file.
    auto quiet = MakeBaseForm<TfrmDatumHost>();
    EXPECT_FALSE(DiagnosisLogText().contains(QStringLiteral("TestElement")));

    DGS().dbgActive = true;
    auto form = MakeBaseForm<TfrmDatumHost>();
    const QString log = DiagnosisLogText();
    for (const char *name : {"frmDatumHost.dtpDatum", "frmDatumHost.panKopf.dtpLieferung",
                             "frmDatumHost.panKopf.dtpAngelegt"})
        EXPECT_EQ(log.count(QStringLiteral("Datumsfeld %1 ohne Popup").arg(QLatin1String(name))), 1) << name;
    // Of the five date and time fields, the one with a custom menu policy and the pure time field
    // drop out, which leaves three entries.
    EXPECT_EQ(log.count(QStringLiteral("<TestElement ")), 3);
    EXPECT_FALSE(log.contains(QStringLiteral("dtpMitMenue")));
    EXPECT_FALSE(log.contains(QStringLiteral("tmeUhrzeit")));

    EXPECT_EQ(QualifiedControlName(*form), "frmDatumHost");
    QWidget loose;
    loose.setObjectName(QStringLiteral("solo"));
    EXPECT_EQ(QualifiedControlName(loose), "solo");
}

TEST(UnloadApplicationData, FreesTheReportComponentsAndThePrintFiles)
{
    const QString folder = DruckTempFolder();
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_TRUE(QDir(folder).exists());
    // One filled slot is enough to show that the release empties the pool, since the loop below
    // looks at every slot.
    LLComponentPool()[2] = GetLLComponent(nullptr);
    UnloadApplicationData();
    for (TLLComponent *slot : LLComponentPool())
        EXPECT_EQ(slot, nullptr);
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_NE(DruckTempFolder(), folder); // a later print run gets a new folder
    // The comparison above has just asked for a new folder, which has to be released again here.
    FreeDruckTempFolder();
}

#include "btmod_test.moc"
