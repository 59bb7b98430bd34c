// The business helpers: the days and the default interest of a dunning, net
// and gross by a tax key of the company, and the question whether the tax
// setting of a customer or supplier fits the country of its address.

#include "addresstestdb.h"

#include "base/exceptions.h"
#include "base/zdmsgboxscript.h"
#include "common/localzone.h"
#include "model/btobj.h"
#include "model/modelcontext.h"
#include "model/prglib.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"


namespace {

TBcd PrgLibBcd(const char *text)
{
    return TBcd::Parse(QLatin1String(text));
}

QDateTime PrgLibAt(int year, int month, int day, int hour = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0));
}

class PrgLib : public AddressTest {
protected:
    void SetUp() override
    {
        AddressTest::SetUp();
        CreateSetupStores(Data->Provider(), QStringLiteral("ADM"));
    }
    void TearDown() override
    {
        FreeDefaultStSatz();
        FreeSetupStores();
        AddressTest::TearDown();
    }
};

} // namespace

TEST(PrgLibDunning, DaysAreTruncatedAndInterestIsExact)
{
    EXPECT_EQ(MahnZinsTage(PrgLibAt(2024, 3, 2), PrgLibAt(2024, 3, 1, 12)), 0);
    EXPECT_EQ(MahnZinsTage(PrgLibAt(2024, 3, 3), PrgLibAt(2024, 3, 1)), 2);
    EXPECT_EQ(MahnZinsTage(PrgLibAt(2024, 3, 1), PrgLibAt(2024, 3, 3)), -2);
    EXPECT_THROW(MahnZinsTage(QDateTime(QDate(100000000, 1, 1), QTime()), QDateTime(QDate(-100000000, 1, 1), QTime())),
                 ERangeError);

    EXPECT_EQ(MahnZinsBetrag(PrgLibBcd("3650.00"), 30, TBcd(10)), PrgLibBcd("30.00"));
    // Not rounded: the dunning windows round with the total-price rounding.
    EXPECT_EQ(MahnZinsBetrag(PrgLibBcd("100.00"), 1, TBcd(5)).Round(6), PrgLibBcd("0.013699"));
}

// Days of 23 and 25 hours at the clock changes: the dunning counts the
// days of the calendar all the same.
TEST(PrgLibDunning, DaysFollowTheCalendarAcrossClockChanges)
{
    TLocalZone berlin("Europe/Berlin");
    ASSERT_EQ(PrgLibAt(2024, 3, 30).secsTo(PrgLibAt(2024, 4, 1)), 47 * 3600); // the zone is in force
    EXPECT_EQ(MahnZinsTage(PrgLibAt(2024, 4, 1), PrgLibAt(2024, 3, 30)), 2);
    EXPECT_EQ(MahnZinsTage(PrgLibAt(2024, 3, 30), PrgLibAt(2024, 4, 1)), -2);
    EXPECT_EQ(MahnZinsTage(PrgLibAt(2024, 3, 31, 23), PrgLibAt(2024, 3, 30, 23)), 1);
    EXPECT_EQ(MahnZinsTage(PrgLibAt(2024, 10, 28), PrgLibAt(2024, 10, 26)), 2);
    EXPECT_EQ(MahnZinsTage(PrgLibAt(2024, 10, 27, 11), PrgLibAt(2024, 10, 26, 12)), 0); // not a whole day
    EXPECT_EQ(MahnZinsTage(PrgLibAt(2024, 3, 31, 11), PrgLibAt(2024, 3, 30, 12)), 0);
    // A date given in UTC counts against the other one in UTC.
    EXPECT_EQ(MahnZinsTage(QDateTime(QDate(2024, 4, 1), QTime(0, 0), Qt::UTC), PrgLibAt(2024, 3, 30)), 2);
}

TEST_F(PrgLib, NetAndGrossByTheRateOfTheKeyAtTheDate)
{
    Exec(QStringLiteral("insert into STSATZ (LFDNR, STEUERSATZ, GUELTIGAB, STEUER, STEUERALT) "
                        "values (1, ' 1', '2007-01-01', 19, 16)"));
    CreateDefaultStSatz();
    const QDateTime now = PrgLibAt(2024, 5, 1);
    EXPECT_EQ(Netto(PrgLibBcd("119.00"), QStringLiteral(" 1"), now), PrgLibBcd("100.00"));
    EXPECT_EQ(Brutto(PrgLibBcd("100.00"), QStringLiteral("1"), now), PrgLibBcd("119.00"));
    // Before the switch date the old rate holds.
    EXPECT_EQ(Brutto(PrgLibBcd("100.00"), QStringLiteral(" 1"), PrgLibAt(2006, 12, 31)), PrgLibBcd("116.00"));
    // A null moment is today.
    EXPECT_EQ(Netto(PrgLibBcd("119.00"), QStringLiteral(" 1"), QDateTime()), PrgLibBcd("100.00"));
    // An unknown key leaves the amount as it is.
    EXPECT_EQ(Netto(PrgLibBcd("119.00"), QStringLiteral("99"), now), PrgLibBcd("119.00"));
    EXPECT_EQ(Brutto(PrgLibBcd("100.00"), QStringLiteral("99"), now), PrgLibBcd("100.00"));
}

TEST_F(PrgLib, TaxSettingIsCheckedAgainstTheCountry)
{
    SysSetup().WriteString(QStringLiteral("LandInland"), QStringLiteral("D"));
    SysSetup().WriteString(QStringLiteral("LandEUAusland"), QStringLiteral("A,L,NL,B,FR"));
    struct Case {
        const char *land, *steuerinkl, *ustidnr, *kind;
        int answer;           // mrNone: no question
        const char *fragment; // of the question
        const char *result;
    };
    const Case cases[] = {
        // At home (the country class ignores letter case) without tax: to "N".
        {"d", "0", "", "K", mrYes, "Bei dem Kunden Muster handelt es sich um eine inländische", "N"},
        {"", "0", "", "L", mrNo, "Bei dem Lieferanten Muster", ""},
        {"", "J", "", "K", mrNone, "", ""},
        // Outside the EU list with tax: to "0".
        {"CH", "N", "", "K", mrYes, "NICHT um ein Mitglied", "0"},
        {"CH", "0", "", "K", mrNone, "", ""},
        // In the EU list: with a VAT number no tax, without one tax.
        {"NL", "J", "NL123", "L", mrYes, "Auslands-Lieferanten Muster handelt es sich um ein Mitglied der "
                                         "Europäischen Währungsunion MIT", "0"},
        {"NL", "0", "NL123", "K", mrNone, "", ""},
        {"nl", "0", "", "K", mrYes, "OHNE USt.IdNr", "N"},
        {"NL", "N", "", "K", mrNone, "", ""},
    };
    TZNObjHandle<TKunde> kunde = TKunde::GetObjHandle();
    kunde->OpenEmpty();
    kunde->Insert();
    kunde->Set_NAME(QStringLiteral("Muster"));
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(c.land), QLatin1String(c.steuerinkl),
                                                     QLatin1String(c.ustidnr)).toStdString());
        kunde->FieldByName(QStringLiteral("LAND")).SetAsString(QString::fromUtf8(c.land));
        kunde->FieldByName(QStringLiteral("STEUERINKL")).SetAsString(QLatin1String(c.steuerinkl));
        kunde->FieldByName(QStringLiteral("USTIDNR")).SetAsString(QLatin1String(c.ustidnr));
        TScriptedAnswerer answers;
        if (c.answer != mrNone)
            answers.Answer(c.answer, QString::fromUtf8(c.fragment));
        EXPECT_EQ(PruefeKunSteuerEinst(*kunde, QLatin1String(c.kind)), QLatin1String(c.result));
        EXPECT_EQ(answers.Remaining(), 0);
        if (c.answer != mrNone) {
            ASSERT_EQ(answers.Asked().size(), 1);
            EXPECT_EQ(answers.Asked().front().Caption, QStringLiteral("Besteuerung"));
        } else {
            EXPECT_TRUE(answers.Asked().isEmpty());
        }
    }
    kunde->Cancel();
}
