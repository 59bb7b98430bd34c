// The system pages and the font page: the Rappen rounding only for a
// currency that is not the euro, decimal places outside 0 to 6 shown as 2
// and kept while untouched, the exchange rate stored exactly, the internet
// connection's codes, masked and scrambled proxy passwords, the program's
// German separators where none is stored (under any locale), numbers that
// cannot be stored, and fonts stored at once by their buttons.

#include "einsttestsupport.h"

#include "base/formatsettings.h"
#include "controls/zdcheckbox.h"
#include "forms/userfonts.h"
#include "options/einstsystem.h"
#include "schema/setupobj.h"
#include "schema/setupsecrets.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>

using namespace Options;

namespace {

using EinstSystem = TEinstFixture;

// Each pass stores a currency together with a rounding setting of "J" and then opens the page
// afresh. The euro counts whether written as its sign, as "eur" in any tested case, or with a
// trailing blank ("EURO ").
TEST_F(EinstSystem, TheRappenRoundingIsOnlyForACurrencyThatIsNotTheEuro)
{
    const struct {
        const char *Waehrung;
        bool Enabled;
        const char *Stored;
    } cases[] = {{"Euro", false, "N"}, {"€", false, "N"}, {"eur", false, "N"}, {"EURO ", false, "N"}, {"CHF", true, "J"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Waehrung);
        SysSetup().WriteString(QStringLiteral("Waehrung"), QString::fromUtf8(c.Waehrung));
        SysSetup().WriteString(QStringLiteral("RoundRappen"), QStringLiteral("J"));
        auto *page = Open<TEinstSysEinst1>(tsSysEinst1);
        EXPECT_EQ(page->chkRoundRappen->isEnabled(), c.Enabled);
        // The box stays ticked even while disabled, so the stored "J" is still shown for a euro
        // currency. The "N" expected below is therefore written by OK and not by loading the page.
        EXPECT_TRUE(page->chkRoundRappen->Checked());
        ASSERT_TRUE(Ok());
        EXPECT_EQ(Setting("RoundRappen"), QLatin1String(c.Stored));
    }
    // Typing the currency applies the rule at once.
    auto *page = Open<TEinstSysEinst1>(tsSysEinst1);
    // The last pass left "CHF" stored, so the box starts enabled. Type goes through setText, which
    // emits textChanged but not textEdited, so the page has to react to the former.
    Type(page->edtWaehrung, QStringLiteral("€"));
    EXPECT_FALSE(page->chkRoundRappen->isEnabled());
}

TEST_F(EinstSystem, DecimalPlacesOutsideZeroToSixShowAsTwoAndStayStoredWhileUntouched)
{
    // One value above the range, one inside it and one that is no number at all: "9" and "x" fall
    // back to 2 on display, while "4" is shown as it is.
    SysSetup().WriteString(QStringLiteral("DezStPreis"), QStringLiteral("9"));
    SysSetup().WriteString(QStringLiteral("DezStMenge"), QStringLiteral("4"));
    SysSetup().WriteString(QStringLiteral("DezStGPreis"), QStringLiteral("x"));
    auto *page = Open<TEinstSysEinst1>(tsSysEinst1);
    EXPECT_EQ(page->edtDezStPreis->text(), "2");
    EXPECT_EQ(page->edtDezStMenge->text(), "4");
    EXPECT_EQ(page->edtDezStGPreis->text(), "2");
    ASSERT_TRUE(Ok());
    // Stored reads the table row itself, so these lines show that OK did not write the displayed 2
    // over the raw text.
    EXPECT_EQ(Stored("DezStPreis"), "9");
    EXPECT_EQ(Stored("DezStGPreis"), "x");
}

TEST_F(EinstSystem, TheExchangeRateIsStoredExactlyInTheStoresForm)
{
    auto *page = Open<TEinstSysEinst1>(tsSysEinst1);
    EXPECT_EQ(page->edtEurokurs->text(), "1,95583");
    // The same rate with a trailing zero: the edit takes a decimal comma, while the table gets a
    // decimal point and no surplus digit, so "1,955830" becomes "1.95583".
    Type(page->edtEurokurs, QStringLiteral("1,955830"));
    ASSERT_TRUE(Ok());
    EXPECT_EQ(Stored("Eurokurs"), "1.95583");
}

TEST_F(EinstSystem, AChangedNumberThatCannotBeStoredKeepsTheDialogOpen)
{
    // Empty, a fraction, digits followed by a letter, and the two values just outside a signed
    // 32-bit integer, whose range is -2147483648 to 2147483647.
    const char *texts[] = {"", "2,5", "3a", "2147483648", "-2147483649"};
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        auto *page = Open<TEinstSysEinst2>(tsSysEinst2);
        Type(page->edtBLZStellen, QLatin1String(text));
        // The answer must be queued before OK, since the message comes up inside that call.
        // Remaining at 0 afterwards proves that it was really shown.
        Answers.Answer(mrOk, QStringLiteral("Der Wert muss numerisch sein!"));
        EXPECT_FALSE(Ok());
        EXPECT_EQ(Answers.Remaining(), 0);
        EXPECT_EQ(Setting("BLZStellen"), "8");
    }
    auto *page = Open<TEinstSysEinst1>(tsSysEinst1);
    // The rate is a fraction and so allows one comma; the second one makes it unreadable and gives
    // the same message as the whole-number field.
    Type(page->edtEurokurs, QStringLiteral("1,2,3"));
    Answers.Answer(mrOk, QStringLiteral("Der Wert muss numerisch sein!"));
    EXPECT_FALSE(Ok());
    EXPECT_EQ(Answers.Remaining(), 0);
}

TEST_F(EinstSystem, TheInternetConnectionIsStoredAsItsCode)
{
    // The order is that of the combo box entries, so a code's position here is the index the page
    // must select for it.
    const char *codes[] = {"N", "NC", "P", "PH", "S", "SH"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(codes[i]);
        SysSetup().WriteString(QStringLiteral("skInternetConnect"), QLatin1String(codes[i]));
        auto *page = Open<TEinstSysEinst2>(tsSysEinst2);
        EXPECT_EQ(page->cbxInternetConnect->currentIndex(), i);
        // Picks the mirrored entry, so 0 ("N") is saved as 5 ("SH"). As i and 5 - i are never
        // equal, each pass stores a real change.
        page->cbxInternetConnect->setCurrentIndex(5 - i);
        ASSERT_TRUE(Ok());
        EXPECT_EQ(Setting("skInternetConnect"), QLatin1String(codes[5 - i]));
    }
    // A stored code of no entry selects none and stays.
    SysSetup().WriteString(QStringLiteral("skInternetConnect"), QStringLiteral("X"));
    auto *page = Open<TEinstSysEinst2>(tsSysEinst2);
    EXPECT_EQ(page->cbxInternetConnect->currentIndex(), -1);
    ASSERT_TRUE(Ok());
    EXPECT_EQ(Setting("skInternetConnect"), "X");
}

TEST_F(EinstSystem, ProxyPasswordsAreMaskedLimitedAndNeverStoredInClear)
{
    // A password stored in clear before scrambling reads as it stands.
    Db.Exec(QStringLiteral("update SETUP set WERT = 'alt' where BENUTZERKUERZEL = 'SYS' and "
                           "SCHLUESSEL = 'HTTPProxyPassword'"));
    // The update above went straight to the table, past the settings store, so the store is opened
    // again before the page reads from it.
    SysSetup().Open();
    auto *page = Open<TEinstSysEinst2>(tsSysEinst2);
    EXPECT_EQ(page->edtHTTPProxyPassword->text(), "alt");
    for (QLineEdit *edit : {page->edtFTPProxyPassword, page->edtHTTPProxyPassword}) {
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        // displayText is what the user sees: for "alt" it is three asterisks, while text() still
        // returns the password itself.
        EXPECT_EQ(edit->displayText(), QString(edit->text().size(), u'*'));
        EXPECT_EQ(edit->maxLength(), MaxSetupSecretLength(TSetup::kMaxValueLength));
    }
    // QLineEdit cuts text set by setText to maxLength, so of the 200 characters only the permitted
    // number remains. The marker check below shows that a password of this full length is stored
    // in scrambled form too.
    Type(page->edtFTPProxyPassword, QString(200, u'g'));
    EXPECT_EQ(page->edtFTPProxyPassword->text().size(), MaxSetupSecretLength(TSetup::kMaxValueLength));
    Type(page->edtHTTPProxyPassword, QStringLiteral("geheim"));
    ASSERT_TRUE(Ok());
    EXPECT_TRUE(Stored("FTPProxyPassword").startsWith(kSetupSecretMarker));
    EXPECT_TRUE(Stored("HTTPProxyPassword").startsWith(kSetupSecretMarker));
    EXPECT_FALSE(Stored("HTTPProxyPassword").contains(QStringLiteral("geheim")));
    // Setting reads through the store and gets the plain password back, whereas Stored above sees
    // the scrambled text in the table.
    EXPECT_EQ(Setting("HTTPProxyPassword"), "geheim");
}

TEST_F(EinstSystem, MissingSeparatorsShowTheProgramsGermanOnesUnderAnyLocaleAndStayMissingWhileUntouched)
{
    // The suites run under LANG=C.UTF-8, whose separators are the other way round.
    ASSERT_EQ(QLocale::system().decimalPoint(), QStringLiteral("."));
    // A failed ASSERT returns from the test at once; the guard resets the format settings on that
    // path as well, so that later tests in the process do not inherit the separators set here.
    const auto restore = qScopeGuard([] { ResetFormatSettings(); });
    SysSetup().DeleteKey(QStringLiteral("Tausenderpunkt"));
    SysSetup().DeleteKey(QStringLiteral("Dezimalpunkt"));
    auto *page = Open<TEinstSysEinst2>(tsSysEinst2);
    EXPECT_EQ(page->edtTausenderpunkt->text(), QStringLiteral("."));
    EXPECT_EQ(page->edtDezimalpunkt->text(), QStringLiteral(","));
    // Only one of the two separators is changed. OK must store this one and must not create a row
    // for the other, although the page shows a comma for it.
    Type(page->edtTausenderpunkt, QStringLiteral("'"));
    ASSERT_TRUE(Ok());
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from SETUP where SCHLUESSEL = 'Dezimalpunkt'")), 0);
    EXPECT_EQ(Stored("Tausenderpunkt"), "'");
}

TEST_F(EinstSystem, FontButtonsStoreAtOnceAndReloadTheProgramsFontsEvenWhenCancelled)
{
    auto *page = Open<TEinstFont>(tsFont);
    EXPECT_EQ(page->edtSample->text(), "Franz jagt im komplett verwahrlosten Taxi quer durch Bayern");
    // A font this machine has, other than the application's.
    QString family;
    // Keeps the last family that differs from the application's. With the same family the checks
    // below could not tell a stored choice from the default.
    for (const QString &installed : QFontDatabase::families())
        if (installed != QApplication::font().family())
            family = installed;
    ASSERT_FALSE(family.isEmpty());
    QFont chosen(family, 12);
    chosen.setBold(true);
    // Answers are used up in the order they are queued: the label button gets the chosen font, the
    // edit button the cancellation.
    Answers.AnswerFont(chosen, 0x0000FF);
    page->btnLabelfont->click();
    Answers.CancelFont();
    page->btnEditfont->click();
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(page->lblSample->font().family(), family);
    // Checked while the dialog is still open and before any OK, so the values can only come from
    // the button's click. UserFontSettings is the program's own copy, which must have changed
    // along with the stored settings.
    EXPECT_EQ(UserSetting("LabelFontName"), family);
    EXPECT_EQ(UserSetting("LabelFontSize"), "12");
    EXPECT_EQ(UserSetting("LabelFontBold"), "J");
    EXPECT_EQ(UserFontSettings().Label.Name, family);
    EXPECT_EQ(UserFontSettings().Label.Color, TColor(0x0000FF));

    page->btnEditVorgabe->click();
    FDialog->btnCancelClick();
    FDialog.reset();
    // The options were cancelled and the dialog freed, yet the default font set by the button
    // remains, both in the settings and in the program's copy.
    EXPECT_EQ(UserSetting("EditFontName"), QApplication::font().family());
    EXPECT_EQ(UserFontSettings().Edit.Name, QApplication::font().family());
}

} // namespace
