// The user's fonts applied to new windows through the base window's creation
// (read from and saved to the user's settings of a real company database),
// and the help pages found from the focused control.

#include "schemasupport/moduletestdb.h"

#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "controls/zdhelpcontext.h"
#include "forms/userfonts.h"
#include "forms/znbasefrm.h"
#include "forms/znhtmlhelp.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// The controls cover the ways a font can relate to the designed default: never set, larger,
// another family, styled, or inherited from a panel. They are created by member initializers, so
// they exist before the constructor body sets fonts, and their Qt parents own them.
class TfrmFontHost : public TfrmZNBase {
    Q_OBJECT
public:
    QLabel *lblPlain = new QLabel(QStringLiteral("Name"), this);
    QLabel *lblBig = new QLabel(QStringLiteral("Titel"), this);
    QLabel *lblArial = new QLabel(QStringLiteral("Arial"), this);
    QLabel *lblBoldItalic = new QLabel(QStringLiteral("Hinweis"), this);
    QLineEdit *edtName = new QLineEdit(this);
    QWidget *panArial = new QWidget(this);
    // Members are initialized in declaration order, so the label must stay below the panel it
    // takes as parent.
    QLabel *lblInArial = new QLabel(QStringLiteral("Im Panel"), panArial);

    TfrmFontHost()
    {
        lblBig->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
        lblArial->setFont(QFont(QStringLiteral("Arial"), 8));
        // The family is in lower case here and in mixed case above; both must count as the
        // designed default.
        QFont boldItalic(QStringLiteral("ms sans serif"), 8);
        boldItalic.setBold(true);
        boldItalic.setItalic(true);
        lblBoldItalic->setFont(boldItalic);
        // Set on the panel alone; the label inside gets it by inheritance.
        panArial->setFont(QFont(QStringLiteral("Arial"), 9));
    }
};

// Gives for example "tahoma 10 fett kursiv". font() returns the requested family, inherited values
// included, and not the one the system may substitute when drawing. The last arg call fills both
// style places at once, with empty strings for styles that are off.
QString FontText(const QWidget *widget)
{
    const QFont f = widget->font();
    return QStringLiteral("%1 %2%3%4").arg(f.family()).arg(f.pointSize())
        .arg(f.bold() ? QStringLiteral(" fett") : QString(), f.italic() ? QStringLiteral(" kursiv") : QString());
}

// The setup stores are created on the provider of the opened database, and the fonts are installed
// last because they come from those stores.
class UserFonts : public ::testing::Test {
protected:
    void SetUp() override
    {
        Db = std::make_unique<TModuleTestDatabase>(QStringLiteral("IBObjects"), ModuleCompanyDatabaseFile());
        Db->Module().OpenDatabaseByPrgData();
        CreateSetupStores(Db->Provider(), QStringLiteral("ABC"));
        // Setting the hook returns the former one, which is kept so that TearDown can put it back
        // for other tests in the same program.
        PreviousHook = SetFormFontsHook(nullptr);
        InstallUserFonts();
    }
    void TearDown() override
    {
        // Undone in reverse: the hook goes first so no window can ask for cleared fonts, and the
        // stores are freed before the database they work on.
        SetFormFontsHook(PreviousHook);
        ClearFonts();
        FreeSetupStores();
        Db.reset();
    }

    std::unique_ptr<TModuleTestDatabase> Db;
    TFormFontsHook PreviousHook;
};

} // namespace

TEST_F(UserFonts, ANewWindowTakesTheConfiguredFontsOnlyWhereItKeptTheDesignedDefault)
{
    UserSetup().WriteInteger(QStringLiteral("LabelFontSize"), 10);
    UserSetup().WriteBool(QStringLiteral("LabelFontBold"), true);
    // The values just written count from here on, so this has to run before the window is made.
    InitFonts();
    EXPECT_EQ(UserFontSettings().Edit.Name, QStringLiteral("tahoma")); // the default of the store
    EXPECT_EQ(SetupEditFontSize(), 8);

    auto form = MakeBaseForm<TfrmFontHost>();
    const struct {
        QWidget *Widget;
        const char *Expected;
    } cases[] = {
        {form->lblPlain, "tahoma 10 fett"},      // never set: designed 8 rises to 10
        {form->lblBig, "tahoma 12 fett"},        // a larger designed size stays
        {form->lblArial, "Arial 8"},             // chosen deliberately: untouched
        {form->lblBoldItalic, "tahoma 10 fett kursiv"}, // styles only added
        {form->edtName, "tahoma 8"},             // the edit font
        {form->lblInArial, "Arial 9"},           // inherits a deliberate font
    };
    for (const auto &c : cases)
        EXPECT_EQ(FontText(c.Widget), QString::fromLatin1(c.Expected)) << c.Widget->metaObject()->className();

    // A new choice reaches the windows made afterwards; open ones keep theirs.
    QFont chosen(QStringLiteral("DejaVu Sans"), 11);
    // Italic but not bold, so saving it must also switch off the bold setting written at the start
    // of the test.
    chosen.setItalic(true);
    SaveLabelFont(chosen, clRed);
    InitFonts();
    EXPECT_EQ(GetLabelFontColor(), clRed);
    // Read back as text: the store keeps a false value as "N", and the true from above must be
    // gone.
    EXPECT_EQ(UserSetup().ReadString(QStringLiteral("LabelFontBold")), QStringLiteral("N"));
    auto later = MakeBaseForm<TfrmFontHost>();
    EXPECT_EQ(FontText(later->lblPlain), QStringLiteral("DejaVu Sans 11 kursiv"));
    EXPECT_EQ(FontText(form->lblPlain), QStringLiteral("tahoma 10 fett"));
}

TEST_F(UserFonts, AFontThatIsNotInstalledIsNamedAndTheDesignedFontStays)
{
    UserSetup().WriteString(QStringLiteral("LabelFontName"), QStringLiteral("Gibtsnicht Grotesk"));
    // The colour is set as well to show that it survives when the font's name is rejected.
    UserSetup().WriteInteger(QStringLiteral("LabelFontColor"), int(clRed));
    // Must exist before InitFonts(), which is where the message appears.
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("\"Gibtsnicht Grotesk\" aus den Einstellungen ist auf diesem Rechner nicht installiert"));
    InitFonts();
    EXPECT_EQ(answers.Remaining(), 0);
    // An empty name stands for leaving the designed font alone, so new windows are not given a
    // family that the system would have to replace.
    EXPECT_TRUE(UserFontSettings().Label.Name.isEmpty());
    EXPECT_EQ(GetLabelFontColor(), clRed);
    auto form = MakeBaseForm<TfrmFontHost>();
    EXPECT_NE(form->lblPlain->font().family(), QStringLiteral("Gibtsnicht Grotesk"));
}

namespace {

// edtName sits inside panKopf and edtOhne beside it, so a context set on the panel is met on the
// way up from the first field but not from the second.
class TfrmHelpHost : public TfrmZNBase {
    Q_OBJECT
public:
    QWidget *panKopf = new QWidget(this);
    QLineEdit *edtName = new QLineEdit(panKopf);
    QLineEdit *edtOhne = new QLineEdit(this);
};

// The pages lie in a temporary folder: the contents and a single topic, 120. Help is declared
// after Dir and so is destroyed before the folder is removed.
class HtmlHelp : public ::testing::Test {
protected:
    void SetUp() override
    {
        Write(QStringLiteral("index.html"), "<html><body>Inhalt</body></html>");
        Write(QStringLiteral("120.html"), "<html><body>Adressen</body></html>");
        Help.SetHelpfile(Dir.filePath(QStringLiteral("index.html")));
    }
    void Write(const QString &name, const char *text)
    {
        QFile file(Dir.filePath(name));
        // A failed ASSERT leaves this helper only; SetUp itself would go on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // The temporary folder differs from run to run, so just the file name is compared.
    QString Shown() const { return QFileInfo(Help.CurrentPage()).fileName(); }

    QTemporaryDir Dir;
    TZNHTMLHelp Help;
};

} // namespace

TEST_F(HtmlHelp, TheFocusedControlsTopicIsFoundUpThroughItsParentsElseTheContents)
{
    TScriptedAnswerer answers; // no message may appear
    auto form = MakeBaseForm<TfrmHelpHost>();
    // The member pointer names the control to start from. A negative context finds the same page
    // as its positive value, and 999 has no page of its own but still counts as shown, through the
    // contents.
    const struct {
        int PanelContext;
        QLineEdit *TfrmHelpHost::*Focused;
        const char *Page;
    } cases[] = {
        {120, &TfrmHelpHost::edtName, "120.html"},
        {-120, &TfrmHelpHost::edtName, "120.html"},
        {120, &TfrmHelpHost::edtOhne, "index.html"}, // no context on the way up
        {999, &TfrmHelpHost::edtName, "index.html"}, // a topic without a page: the contents
    };
    for (const auto &c : cases) {
        // One form serves all rows, so each row overwrites the panel's context left by the row
        // before.
        SetHelpContext(form->panKopf, c.PanelContext);
        EXPECT_TRUE(Help.ShowHelpControlFor(form.get()->*c.Focused));
        EXPECT_EQ(Shown(), QString::fromLatin1(c.Page)) << c.PanelContext;
    }
    Help.AutoToc = false;
    // Closing the window left by the loop makes the null check below meaningful: the failed call
    // must not have opened a new one.
    Help.CloseHelp();
    EXPECT_FALSE(Help.ShowHelpContext(999));
    EXPECT_EQ(Help.HelpWindow(), nullptr);

    // F1 on a base window asks the installed help for the focused control.
    SetHelpContext(form->panKopf, 120);
    InstallHelpHandler(Help);
    // Qt gives keyboard focus within the active window, so the form is shown and activated before
    // the field is focused.
    form->show();
    form->activateWindow();
    form->edtName->setFocus();
    form->actHelp->trigger();
    EXPECT_EQ(Shown(), QStringLiteral("120.html"));
    // Help dies with the fixture, so the handler is removed before a later window could call it.
    SetHelpHandler(nullptr);
}

TEST_F(HtmlHelp, AMissingHelpFileIsReportedAndNothingIsShown)
{
    // The message names the page by the full path the program looked in.
    TScriptedAnswerer answers;
    const QString page = Dir.filePath(QStringLiteral("fehlt/index.html"));
    // Replaces the good path from SetUp with one in a folder that does not exist.
    Help.SetHelpfile(page);
    answers.Answer(mrOk, QStringLiteral("Die Hilfedatei ") + page + QStringLiteral(" wurde nicht gefunden!"));
    // Topic 120 has no page in that folder either, and the message expected is the one naming the
    // contents page, not 120.html.
    EXPECT_FALSE(Help.ShowHelpContext(120));
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(Help.HelpWindow(), nullptr);
}

#include "fontshelp_test.moc"
