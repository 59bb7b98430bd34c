// The country assistant "Land wählen" on the company's tax rates and
// settings: each country's rates, currency and country lists, existing rates
// edited and keeping their other fields, a missing rate added with its
// values only, the cached tax list read again; the company-data question
// opening the options on "Firma" or not; "&Abbruch" changing nothing; a rate
// that cannot be written ending OK with the error report, the assistant open
// and OK again completing the run.

#include "einsttestsupport.h"

#include "options/assilandfrm.h"
#include "schema/btglobalsmod.h"

#include <QPushButton>
#include <QRadioButton>

using namespace Options;

namespace {

// Holds UTF-8 bytes because of the umlaut, so it must go through QString::fromUtf8 before it is
// compared with the dialog's text.
const char *const kFirmendaten = "Möchten Sie jetzt Ihre Firmendaten eingeben (Name, Bankverbindung etc.)?";

// Sets recognisable starting values and reads rates and settings back from the tables, so that the
// tests compare what was stored and not what the form shows.
class AssiLand : public TEinstFixture {
protected:
    // Settings none of the countries has, so that each write shows.
    void SetUp() override
    {
        TEinstFixture::SetUp();
        for (const char *key : {"BezSteuer", "Waehrung", "LandInland", "LandEUAusland", "CheckBLZ"})
            SysSetup().WriteString(QLatin1String(key), QStringLiteral("X"));
    }
    // The rates as "[code] STEUER/STEUERALT GUELTIGAB BEZEICHNUNG", by code.
    QStringList Saetze()
    {
        // A null date or name appears as "-", since a null would otherwise swallow the whole line.
        QStringList saetze = Db.Column(
            QStringLiteral("select '[' || STEUERSATZ || '] ' || cast(STEUER as numeric(9,2)) || '/' || "
                           "cast(STEUERALT as numeric(9,2)) || ' ' || coalesce(cast(GUELTIGAB as date), '-') || ' ' "
                           "|| coalesce(BEZEICHNUNG, '-') from STSATZ"));
        // One-digit codes are stored with a leading blank, which sorts before digits, so " 1" and
        // " 2" come ahead of "11" and "12".
        saetze.sort();
        return saetze;
    }
    // Reads the SYS row from the table itself and not through SysSetup. A null value comes back as
    // empty text, just like a stored empty one.
    QString Stored(const char *key)
    {
        return Db.Value(QStringLiteral("select coalesce(WERT, '') from SETUP where BENUTZERKUERZEL = 'SYS' and "
                                       "SCHLUESSEL = '%1'")
                            .arg(QLatin1String(key)))
            .toString();
    }
    // OK in an assistant with the country chosen; No to the company data
    // opens no further window.
    TFormPtr<TfrmAssiLand> Ok(QRadioButton *TfrmAssiLand::*land)
    {
        TFormPtr<TfrmAssiLand> assistent = CreateBaseForm<TfrmAssiLand>();
        (assistent.get()->*land)->setChecked(true);
        // The answer has to be queued before the click, because the question comes up while the
        // click is still running.
        Answers.Answer(mrNo, QString::fromUtf8(kFirmendaten));
        TNoDialogGuard keinFenster;
        assistent->btnOk->click();
        return assistent;
    }
};

TEST_F(AssiLand, GermanyEditsItsRatesAddsTheMissingOnesAndTwiceGivesTheSame)
{
    // Two fields the assistant has no values for are filled in rate " 1". They must survive both
    // runs, which shows that the row is edited and not replaced.
    Db.Exec(QStringLiteral("update STSATZ set BEZEICHNUNG = 'Voll', ERLOESKTO = '8400' where STEUERSATZ = ' 1'"));
    // This read comes before the rate exists and yields 0. It lets the last check of the test
    // prove that the tax list was read again, as an old list would still give 0 and not 7.
    EXPECT_EQ(BTGStSatz().BcdGetSteuerProz(QStringLiteral("12"), TPostingDatabase::Now()), TBcd(0));
    const QStringList erwartet = {"[ 1] 19.00/16.00 2007-01-01 Voll", "[ 2] 7.00/6.50 1983-01-01 -",
                                  "[11] 19.00/16.00 2007-01-01 -", "[12] 7.00/7.00 - -"};
    // The second run meets the rows of the first, so a rate added twice would make the list longer
    // than four.
    for (int lauf = 0; lauf < 2; ++lauf) {
        Ok(&TfrmAssiLand::rbDeutschland);
        EXPECT_EQ(Saetze(), erwartet) << "run " << lauf;
    }
    // Both queued answers are used up, so the question came in each run.
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Db.Value(QStringLiteral("select ERLOESKTO from STSATZ where STEUERSATZ = ' 1'")).toString(), "8400");
    EXPECT_EQ(Stored("BezSteuer"), "MwSt.");
    EXPECT_EQ(Stored("Waehrung"), "€");
    // Checks the stored byte itself: 0x80 is the euro sign in Windows-1252, which the converted
    // text above cannot show.
    EXPECT_EQ(Db.Value(QStringLiteral("select ascii_val(WERT) from SETUP where BENUTZERKUERZEL = 'SYS' and "
                                      "SCHLUESSEL = 'Waehrung'"))
                  .toInt(),
              0x80);
    EXPECT_EQ(Stored("LandInland"), "D");
    EXPECT_EQ(Stored("LandEUAusland"), "A,L,NL,B,FR,F,E,P,I,DK,EE,LV,LT,MT,PL,SK,SL,CZ,HU,CY");
    EXPECT_EQ(Stored("CheckBLZ"), "J");
    EXPECT_EQ(BTGStSatz().BcdGetSteuerProz(QStringLiteral("12"), TPostingDatabase::Now()), TBcd(7));
}

TEST_F(AssiLand, SwitzerlandHasNoEUCountriesAndNoEURates)
{
    Ok(&TfrmAssiLand::rbSchweiz);
    // Rates 11 and 12 are present with zero values and are not left out.
    EXPECT_EQ(Saetze(), QStringList({"[ 1] 7.60/7.60 2007-01-01 -", "[ 2] 2.40/0.00 1983-01-01 -", "[11] 0.00/0.00 - -",
                                     "[12] 0.00/0.00 - -"}));
    EXPECT_EQ(Stored("Waehrung"), "CHF");
    EXPECT_EQ(Stored("LandInland"), "CH");
    // Empty, not the "X" from SetUp: the empty list is really written.
    EXPECT_EQ(Stored("LandEUAusland"), "");
    EXPECT_EQ(Stored("CheckBLZ"), "N");
}

TEST_F(AssiLand, YesToTheCompanyDataOpensTheOptionsOnTheCompanyPage)
{
    TSeitenProtokoll firma;
    StandIn(tsFirma, firma);
    bool gezeigt = false;
    // The handlers are registered before Zeigen, which returns only after the dialog has closed.
    // The inner one must likewise be in place before the OK click that opens the options.
    OnDialog<TfrmAssiLand>([this, &gezeigt](TfrmAssiLand *assistent) {
        WhenOpen([&gezeigt](TfrmEinstellungen &optionen) {
            gezeigt = true;
            EXPECT_EQ(optionen.VisiblePage(), tsFirma);
            // Closes the options so that the OK click waiting behind them can return.
            optionen.btnCancelClick();
        });
        assistent->rbOesterreich->setChecked(true);
        Answers.Answer(mrYes, QString::fromUtf8(kFirmendaten));
        assistent->btnOk->click();
    });
    EXPECT_TRUE(TfrmAssiLand::Zeigen());
    // The page check sits inside the handler and would be skipped silently if the options did not
    // open; this flag catches that.
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(Stored("LandInland"), "A");
}

TEST_F(AssiLand, CancelChangesNothing)
{
    const QStringList saetze = Saetze();
    const QString waehrung = Stored("Waehrung");
    OnDialog<TfrmAssiLand>([](TfrmAssiLand *assistent) {
        assistent->rbSchweiz->setChecked(true);
        assistent->btnAbbruch->click();
    });
    // Zeigen reports false after the cancel button and true after OK, as the test above shows.
    EXPECT_FALSE(TfrmAssiLand::Zeigen());
    EXPECT_EQ(Saetze(), saetze);
    EXPECT_EQ(Stored("Waehrung"), waehrung);
    EXPECT_EQ(Answers.Asked().size(), 0);
}

TEST_F(AssiLand, ARateThatCannotBeWrittenEndsOkAndOkAgainCompletesTheRun)
{
    // Refuses rate 12 from 5 percent upwards. The German 7 percent fails while the rates with
    // other codes pass.
    Db.Exec(QStringLiteral("alter table STSATZ add constraint CHK_LAND_TEST check (STEUERSATZ <> '12' or STEUER < 5)"));
    // The Ok helper does not fit here, since it queues the company question, which a failed run
    // does not reach. No country is chosen either; the German values below come from the form's
    // preset.
    TFormPtr<TfrmAssiLand> assistent = CreateBaseForm<TfrmAssiLand>();
    assistent->show();
    Answers.Answer(mrOk, QStringLiteral("CHK_LAND_TEST"));
    assistent->btnOk->click();
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_TRUE(assistent->isVisible());
    // The rates written before the failure stay; the run is not undone as a whole.
    EXPECT_EQ(Saetze(), QStringList({"[ 1] 19.00/16.00 2007-01-01 -", "[ 2] 7.00/6.50 1983-01-01 -",
                                     "[11] 19.00/16.00 2007-01-01 -"}));
    // The currency is already stored while the home country still has its "X", so the run broke
    // off between the two.
    EXPECT_EQ(Stored("Waehrung"), "€");
    EXPECT_EQ(Stored("LandInland"), "X");

    Db.Exec(QStringLiteral("alter table STSATZ drop constraint CHK_LAND_TEST"));
    Answers.Answer(mrNo, QString::fromUtf8(kFirmendaten));
    assistent->btnOk->click();
    EXPECT_EQ(Answers.Remaining(), 0);
    // The second OK edits the three rates already there and adds rate 12, without doubling any.
    EXPECT_EQ(Saetze().size(), 4);
    EXPECT_EQ(Stored("LandInland"), "D");
    EXPECT_FALSE(assistent->isVisible());
}

} // namespace
