#pragma once
// The address module's windows on the posting's company database: the
// module registered, questions scripted (each one expected), every window
// closed after the test.

#include "druckensupport/druckensupport.h"

#include "addresses/addressesmodule.h"
#include "base/zdmsgboxscript.h"

class TAdressenFensterTest : public TDruckenTest {
protected:
    void SetUp() override
    {
        TDruckenTest::SetUp();
        RegisterAddressesModule();
    }
    void TearDown() override
    {
        FensterSchliessen();
        EXPECT_EQ(Answers.Remaining(), 0);
        TDruckenTest::TearDown();
    }

    TScriptedAnswerer Answers;
};
