// The company's display settings through the program's own start: loaded at
// the login and at every change of user; the report layer's run-wide parts
// freed when the main window goes.

#include "mainwindowfixture.h"

#include "base/decimalplaces.h"
#include "base/znbcd.h"
#include "printing/llcomponent.h"
#include "schema/btsetupobj.h"

#include <QScopeGuard>

using MainDisplayData = TMainWindowFixture;

TEST_F(MainDisplayData, TheCompanysDecimalsAndCurrencyHoldFromTheLoginOn)
{
    auto reset = qScopeGuard([] { ResetDecimalPlaces(); });
    const TBcd value = TBcd::Parse(QStringLiteral("1.23456"));
    {
        TfrmMain main(Hooks());
        ASSERT_TRUE(main.Start({}));
        // The company's defaults: total prices with 2 places, the currency "Euro".
        EXPECT_EQ(MyRoundGPreis(value), TBcd::Parse(QStringLiteral("1.23")));
        EXPECT_EQ(PrgData().Waehrung, "Euro");

        SysSetup().WriteInteger(QStringLiteral("DezStGPreis"), 3);
        main.UserChanged();
        EXPECT_EQ(MyRoundGPreis(value), TBcd::Parse(QStringLiteral("1.235")));

        LLComponentPool()[0] = GetLLComponent(nullptr);
    }
    EXPECT_EQ(LLComponentPool()[0], nullptr);
}
