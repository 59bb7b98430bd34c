// The print-module registry: the 58 modules in their order, the look-up in
// any letter case, and the checks of the debug mode.

#include "base/assertion.h"
#include "db/prgdata.h"
#include "printing/druckmodule.h"

#include <gtest/gtest.h>

// Checks the shared registry by position: the first module, one in the middle and the last.
// Inserting or moving a module shifts these indexes, so they have to be updated together with the
// count.
TEST(DruckModule, KnowsTheModulesInOrder)
{
    TDruckModule &module = DruckModule();
    // Fatal on a mismatch, because the lines below read items up to index 57.
    ASSERT_EQ(module.count(), 58);
    EXPECT_EQ(module.Get_Items(0).Modul, QStringLiteral("Kun"));
    EXPECT_EQ(module.Get_Items(27).Modul, QStringLiteral("AtrLRG"));
    EXPECT_EQ(module.Get_Items(57).Modul, QStringLiteral("Zahlungsausgang"));
    EXPECT_EQ(module.Get_Items(52).Bezeichnung, QStringLiteral("Kunden eines Vetreters/Mitarbeiters"));
    for (int i = 0; i < module.count(); ++i)
        EXPECT_LE(module.Get_Items(i).Modul.size(), TDruckModule::ModulSize) << i;

    // The lower-case query has to find the entry stored as "AtrLRG"; an unknown code gives a null
    // pointer.
    const TDruckModulItem *invoice = module.FindModul(QStringLiteral("atrlrg"));
    ASSERT_NE(invoice, nullptr);
    EXPECT_EQ(invoice->Bezeichnung, QStringLiteral("Rechnung"));
    EXPECT_EQ(invoice->ClassName, QStringLiteral("TDruckenAuftrag"));
    EXPECT_EQ(module.FindModul(QStringLiteral("Gibtsnicht")), nullptr);
}

TEST(DruckModule, DebugModeRefusesLongAndDoubleCodes)
{
    // A local registry, so the module added at the end does not reach the shared one.
    TDruckModule module;
    const bool debug = PrgData().DebugMode;
    PrgData().DebugMode = true;
    EXPECT_THROW(
        {
            try {
                module.Add(QStringLiteral("EinSehrLangerName"), QStringLiteral("TDruckenX"), {}, QStringLiteral("x"));
            } catch (const EAssertionFailed &e) {
                // The text is checked here and the exception thrown on, so that EXPECT_THROW still
                // sees its type.
                EXPECT_TRUE(e.Message().contains(QStringLiteral("Modulname zu groß")));
                throw;
            }
        },
        EAssertionFailed);
    EXPECT_THROW(
        {
            try {
                // Clashes with the stored "Kun", as codes are compared without regard to case.
                module.Add(QStringLiteral("KUN"), QStringLiteral("TDruckenX"), {}, QStringLiteral("x"));
            } catch (const EAssertionFailed &e) {
                EXPECT_TRUE(e.Message().contains(QStringLiteral("Modulname existiert schon")));
                throw;
            }
        },
        EAssertionFailed);
    // Without debug mode the same duplicate is accepted. The count of 59 is 58 plus this one, so
    // the two refused calls added nothing.
    PrgData().DebugMode = false;
    module.Add(QStringLiteral("KUN"), QStringLiteral("TDruckenX"), {}, QStringLiteral("x"));
    EXPECT_EQ(module.count(), 59);
    PrgData().DebugMode = debug;
}
