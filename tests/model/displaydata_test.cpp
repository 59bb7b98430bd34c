// The company's display settings taken into the program: decimal places into
// the rounding helpers and every table object's formats, the currency text,
// and the separators of the number format.

#include "addresstestdb.h"

#include "base/decimalplaces.h"
#include "base/formatsettings.h"
#include "base/znbcd.h"
#include "common/prgdataguard.h"
#include "db/field.h"
#include "db/memorydataset.h"
#include "model/btobj.h"
#include "schema/btsetupobj.h"
#include "schema/displaydata.h"
#include "schema/setupstores.h"

namespace {

class DisplayData : public AddressTest {
protected:
    void SetUp() override
    {
        AddressTest::SetUp();
        CreateSetupStores(Data->Provider(), QStringLiteral("ADM"));
    }
    void TearDown() override
    {
        FreeSetupStores();
        AddressTest::TearDown();
        FreePrgData();
        ResetDecimalPlaces();
        ResetFormatSettings();
    }
    static QString PreisFormat(TArtikel &artikel) { return artikel.FieldByName(QStringLiteral("EKPREIS")).DisplayFormat(); }
};

} // namespace

TEST_F(DisplayData, TheCompanysDecimalsAndCurrencyReachRoundingAndText)
{
    SysSetup().WriteInteger(QStringLiteral("DezStGPreis"), 2);
    SysSetup().WriteString(QStringLiteral("Waehrung"), QStringLiteral("Euro"));
    const TBcd value = TBcd::Parse(QStringLiteral("1.23456"));
    EXPECT_EQ(MyRoundGPreis(value), TBcd::Parse(QStringLiteral("1.2346"))); // before: the program's own default
    EXPECT_EQ(PrgData().Waehrung, "EUR");

    LoadDisplayData();
    EXPECT_EQ(MyRoundGPreis(value), TBcd::Parse(QStringLiteral("1.23")));
    EXPECT_EQ(PrgData().Waehrung, "Euro");
    EXPECT_EQ(PrgData().FormatGPreis(), ",0.00");

    SysSetup().WriteInteger(QStringLiteral("DezStMenge"), 3);
    SysSetup().WriteInteger(QStringLiteral("DezStPreis"), 4);
    SysSetup().WriteString(QStringLiteral("Waehrung"), QStringLiteral("CHF"));
    LoadDisplayData();
    EXPECT_EQ(MyRoundMenge(value), TBcd::Parse(QStringLiteral("1.235")));
    EXPECT_EQ(MyRoundPreis(value), TBcd::Parse(QStringLiteral("1.2346")));
    EXPECT_EQ(PrgData().FormatMenge(), ",0.000");
    EXPECT_EQ(PrgData().Waehrung, "CHF");
}

// New places reach the objects waiting in the pools and those handed out;
// unchanged places leave every object's formats alone.
TEST_F(DisplayData, ChangedPlacesReloadTheFormatsOfEveryTableObject)
{
    LoadDisplayData();
    TArtikel *pooled = TArtikel::GetObj();
    TZNObjHandle<TArtikel> held = TArtikel::GetObjHandle();
    EXPECT_EQ(PreisFormat(*pooled), ",0.00");
    TArtikel *const waiting = pooled;
    DropPool(pooled); // waits in the pool
    held->FieldByName(QStringLiteral("EKPREIS")).SetDisplayFormat(QStringLiteral("von Hand"));

    LoadDisplayData(); // the same places: nothing is reloaded
    EXPECT_EQ(PreisFormat(*held), "von Hand");

    SysSetup().WriteInteger(QStringLiteral("DezStPreis"), 3);
    LoadDisplayData();
    EXPECT_EQ(PreisFormat(*held), ",0.000");
    TZNObjHandle<TArtikel> again = TArtikel::GetObjHandle();
    EXPECT_EQ(again.get(), waiting); // the pooled one, reloaded while it waited
    EXPECT_EQ(PreisFormat(*again), ",0.000");
}

TEST_F(DisplayData, SeparatorsTakeTheFirstCharacterAndEmptyKeepsTheCurrentOne)
{
    LoadDisplayData(); // no setting: the separators stay
    EXPECT_EQ(FormatSettings().ThousandSeparator, u'.');
    EXPECT_EQ(FormatSettings().DecimalSeparator, u',');

    SysSetup().WriteString(QStringLiteral("Tausenderpunkt"), QStringLiteral("'x"));
    SysSetup().WriteString(QStringLiteral("Dezimalpunkt"), QStringLiteral("."));
    LoadDisplayData();
    EXPECT_EQ(FormatSettings().ThousandSeparator, u'\'');
    EXPECT_EQ(FormatSettings().DecimalSeparator, u'.');
    EXPECT_EQ(MyPrint(TBcd::Parse(QStringLiteral("1234.5")), 2, 1), "1'234.50");

    SysSetup().WriteString(QStringLiteral("Tausenderpunkt"), QString());
    SysSetup().WriteString(QStringLiteral("Dezimalpunkt"), QString());
    LoadDisplayData();
    EXPECT_EQ(FormatSettings().ThousandSeparator, u'\'');
    EXPECT_EQ(FormatSettings().DecimalSeparator, u'.');
}

// The summary windows' datasets: decimals in the price format, time stamps
// with date and time, everything else as it was.
TEST_F(DisplayData, SetDisplayFormatMarksDecimalAndTimeStampFields)
{
    SysSetup().WriteInteger(QStringLiteral("DezStPreis"), 3);
    LoadDisplayData();
    TMemoryDataSet summary;
    summary.SetFieldDefs({{QStringLiteral("UMSATZ"), TFieldType::ftBCD, 6, 15},
                          {QStringLiteral("LETZTERUMSATZ"), TFieldType::ftTimeStamp},
                          {QStringLiteral("ANZAHL"), TFieldType::ftInteger},
                          {QStringLiteral("NAME"), TFieldType::ftString, 40}});
    summary.Open();
    SetDisplayFormat(summary);
    EXPECT_EQ(summary.FieldByName(QStringLiteral("UMSATZ")).DisplayFormat(), ",0.000");
    EXPECT_EQ(summary.FieldByName(QStringLiteral("LETZTERUMSATZ")).DisplayFormat(), "dd.MM.yyyy hh:mm:ss");
    EXPECT_EQ(summary.FieldByName(QStringLiteral("ANZAHL")).DisplayFormat(), "");
    EXPECT_EQ(summary.FieldByName(QStringLiteral("NAME")).DisplayFormat(), "");
}
