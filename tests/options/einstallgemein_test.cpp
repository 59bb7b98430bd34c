// The general pages: the way lists load their data (the program INI of this
// computer), the closing question, the side bar's colours with its preview
// and reset, and the limits of the reminder intervals.

#include "einsttestsupport.h"

#include "base/zdinifiles.h"
#include "controls/zdcheckbox.h"
#include "controls/zdcolorpicker.h"
#include "controls/zdsidebar.h"
#include "db/prgdata.h"
#include "options/einstallgemein1.h"
#include "options/einstbelege.h"
#include "options/einststamm.h"
#include "schema/msgnotagain.h"

#include <QComboBox>
#include <QFile>
#include <QScopeGuard>

using namespace Options;

namespace {

// Works the general settings pages as a user would: the fixture's Open brings up a page, the test
// reads or operates its controls, Ok saves, and the result is compared with the store behind it,
// be it the program INI, the user or system setup or the SETUP table. Replies to message boxes and
// the colour dialog are queued in Answers and have to be there before the call that asks. A page
// is fetched anew with Open after Ok, so later checks see loaded values, not leftovers of the
// controls.
class EinstAllgemein : public TEinstFixture {};

// Each row sets a value, loads the page, may tick a box and saves. A stored 50 ticks the first
// box; ticking the second turns it into -1 and writes "-1". From -1, ticking the first box gives
// 20. A stored 0 ticks neither box, and clicking one changes and writes nothing.
TEST_F(EinstAllgemein, ThePreferredLoadingIsThePacketRecordValueOfThisComputer)
{
    TPrgData &prg = PrgData();
    const int before = prg.PacketRecords;
    const QString iniName = prg.PrgIniName;
    // The process id in the name gives two test runs at the same time separate files, so neither
    // removes or reads the other's INI.
    prg.PrgIniName = QStringLiteral("einstallgemein-%1.ini").arg(QCoreApplication::applicationPid());
    const QString ini = prg.WritablePrgIniPfad() + prg.PrgIniName;
    // ASSERT_TRUE leaves the function at once, so the clean-up hangs on a guard: the shared
    // program data gets its INI name and packet value back even after a failed row.
    const auto restore = qScopeGuard([&] {
        QFile::remove(ini);
        prg.PrgIniName = iniName;
        prg.PacketRecords = before;
    });
    const struct {
        int Stored;
        bool Dynamisch, Alles; // ticked on loading
        int Tick;              // the box ticked then; -1 none
        int Value;             // the value afterwards
        const char *Written;   // in the INI, empty when nothing was written
    } cases[] = {
        {50, true, false, 1, -1, "-1"},
        {-1, false, true, 0, 20, "20"},
        {-1, false, true, -1, -1, ""},
        {0, false, false, 0, 0, ""},
        {0, false, false, 1, 0, ""},
    };
    for (const auto &c : cases) {
        // Without this the third row, which expects nothing written, would find the "20" left by
        // the second.
        QFile::remove(ini);
        prg.PacketRecords = c.Stored;
        auto *page = Open<TEinstAllgemein1>(tsAllgemein1);
        EXPECT_EQ(page->rgPacketRecords.Boxes[0]->Checked(), c.Dynamisch) << c.Stored;
        EXPECT_EQ(page->rgPacketRecords.Boxes[1]->Checked(), c.Alles) << c.Stored;
        // -1 stands for no click and must not be used as an index.
        if (c.Tick >= 0)
            page->rgPacketRecords.Boxes[c.Tick]->Click();
        ASSERT_TRUE(Ok());
        EXPECT_EQ(prg.PacketRecords, c.Value) << c.Stored;
        // The empty default makes a missing entry read as "", which is how the rows state that
        // nothing was written.
        EXPECT_EQ(IniReadString(ini, PrgComputerName(), QStringLiteral("PacketRecords"), QString()),
                  QLatin1String(c.Written))
            << c.Stored;
    }
}

TEST_F(EinstAllgemein, TheClosingQuestionCanBeSwitchedOffAndBackOn)
{
    const QString frage = QStringLiteral("wirklich beenden?");
    // Raises the question directly, with no program being closed. Its key is the one the page's
    // box carries behind "Msg".
    auto schliessen = [&frage] {
        return MsgNotAgain(nullptr, QString(), QStringLiteral("Möchten Sie Tessaro wirklich beenden?"),
                           MB_YESNO | MB_ICONQUESTION, QStringLiteral(".QryCloseAppBT"), mrYes);
    };
    // Never again: the box on the page shows it cleared.
    Answers.AnswerTicked(mrYes, frage);
    EXPECT_EQ(schliessen(), mrYes);
    // Only one answer was queued, so this call has none left to use.
    EXPECT_EQ(schliessen(), mrYes); // unasked
    auto *page = Open<TEinstFelderSeite>(tsAllgemein2);
    TzdCheckBox *abfrage = page->Box(QStringLiteral("Msg.QryCloseAppBT"));
    EXPECT_FALSE(abfrage->Checked());
    abfrage->Click();
    ASSERT_TRUE(Ok());
    // mrNo differs from the mrYes of the unasked calls, so getting it back proves that the
    // question really appeared.
    Answers.Answer(mrNo, frage);
    EXPECT_EQ(schliessen(), mrNo);
    EXPECT_EQ(Answers.Remaining(), 0);
    // Cleared here, the program ends unasked.
    page = Open<TEinstFelderSeite>(tsAllgemein2);
    // The box was ticked and saved above, so this click clears it; no answer is queued for the
    // call that follows.
    page->Box(QStringLiteral("Msg.QryCloseAppBT"))->Click();
    ASSERT_TRUE(Ok());
    EXPECT_EQ(schliessen(), mrYes);
}

TEST_F(EinstAllgemein, TheSideBarColoursAreWindowsColoursAndThePreviewIsDrawnOnce)
{
    auto *page = Open<TEinstAllgemein1>(tsAllgemein1);
    const TColor start = page->btnSideBarBeginColor->PaintColor();
    EXPECT_EQ(start, TColor(159));
    // The lowest byte of a TColor is red, so 159 is a pure dark red and not a blue.
    EXPECT_EQ(ColorToQColor(start), QColor(159, 0, 0));
    EXPECT_EQ(page->comSideBarFillStyle->currentIndex(), 2);
    EXPECT_EQ(page->btnSideBarTextColor->PaintColor(), TColor(16777215));
    // Loading fills several colour controls and the fill style, yet the preview may take its new
    // look only once.
    EXPECT_EQ(page->sbVorschau->LookChanges(), 1);
    EXPECT_EQ(page->sbVorschau->Look().BeginColor, TColor(159));

    // A colour from the palette's full dialog redraws the preview.
    Answers.AnswerColor(737266);
    // Queued before the click, because the picker is open only while Click runs; the timer then
    // fires inside it and goes on to the full dialog, which takes the colour queued above.
    QTimer::singleShot(0, qApp, [] {
        if (TfrmColorPicker *picker = ActiveColorPicker())
            picker->Advanced();
    });
    page->btnSideBarBeginColor->Click();
    // 737266 is hex 0B3FF2: blue 11, green 63, red 242.
    EXPECT_EQ(ColorToQColor(page->btnSideBarBeginColor->PaintColor()), QColor(242, 63, 11));
    EXPECT_EQ(page->sbVorschau->Look().BeginColor, TColor(737266));
    page->comSideBarFillStyle->setCurrentIndex(0);
    EXPECT_EQ(page->sbVorschau->Look().FillStyle, 0);
    ASSERT_TRUE(Ok());
    EXPECT_EQ(UserSetting("SidebarBeginColorBT8"), "737266");
    EXPECT_EQ(UserSetting("SidebarFillStyleBT8"), "0");
}

TEST_F(EinstAllgemein, TheResetIsStoredAtOnceAndSurvivesCancel)
{
    // Values other than the defaults are stored first, so that the reset has something visible to
    // undo.
    UserSetup().WriteInteger(QStringLiteral("SidebarFillStyleBT8"), 1);
    UserSetup().WriteInteger(QStringLiteral("SidebarEndColorBT8"), 255);
    auto *page = Open<TEinstAllgemein1>(tsAllgemein1);
    EXPECT_EQ(page->btnSideBarEndColor->PaintColor(), TColor(255));
    const int drawn = page->sbVorschau->LookChanges();
    page->btnResetMenueleisteColor->click();
    // One more redraw for the whole reset, although it sets several controls.
    EXPECT_EQ(page->sbVorschau->LookChanges(), drawn + 1);
    EXPECT_EQ(page->comSideBarFillStyle->currentIndex(), 2);
    EXPECT_EQ(page->btnSideBarEndColor->PaintColor(), TColor(737266));
    FDialog->btnCancelClick();
    // Read from the table after Cancel. The rows come in key order: begin colour, end colour, fill
    // style, text colour. Begin and text colour were not stored by this test, so the reset writes
    // all four.
    EXPECT_EQ(Db.Column(QStringLiteral("select WERT from SETUP where BENUTZERKUERZEL = 'TST' and SCHLUESSEL in "
                                       "('SidebarFillStyleBT8', 'SidebarBeginColorBT8', 'SidebarEndColorBT8', "
                                       "'SidebarTextColorBT8') order by SCHLUESSEL")),
              QStringList({"159", "737266", "2", "16777215"}));
}

TEST_F(EinstAllgemein, TheIntervalsAreLimitedWhenTheEditIsLeft)
{
    const struct {
        const char *Key;
        const char *Typed;
        const char *Shown;
    } cases[] = {{"BackupIntervall", "40", "32"}, {"BackupIntervall", "-3", "0"}, {"BackupIntervall", "", "0"},
                 {"BackupIntervall", "12", "12"}, {"GFixIntervall", "15", "14"}};
    // A text that is no number stays for OK to refuse (tests/app, FeldNamen).
    for (const auto &c : cases) {
        auto *page = Open<TEinstFelderSeite>(tsAllgemein2);
        QLineEdit *edit = page->Edit(QLatin1String(c.Key));
        Type(edit, QLatin1String(c.Typed));
        // Emitted by hand in place of leaving the edit. The limit must already show in the edit
        // here, before Ok stores it: 40 becomes 32, -3 and an empty text become 0, 12 stays.
        Q_EMIT edit->editingFinished();
        EXPECT_EQ(edit->text(), QLatin1String(c.Shown)) << c.Key << " " << c.Typed;
        ASSERT_TRUE(Ok());
        EXPECT_EQ(Setting(c.Key), QLatin1String(c.Shown)) << c.Key << " " << c.Typed;
    }
    // Left untouched, a stored text that is no number stays.
    SysSetup().WriteString(QStringLiteral("GFixIntervall"), QStringLiteral("oft"));
    QLineEdit *edit = Open<TEinstFelderSeite>(tsAllgemein2)->Edit(QStringLiteral("GFixIntervall"));
    // Leaving the edit without typing must not turn "oft" into 0, and Ok must not refuse it
    // either.
    Q_EMIT edit->editingFinished();
    EXPECT_EQ(edit->text(), "oft");
    ASSERT_TRUE(Ok());
    EXPECT_EQ(Setting("GFixIntervall"), "oft");
}

} // namespace
