// The program's own registration offers both statistics windows by the
// class names the main window's statistics entries open, with their rights.

#include "app/programmodules.h"
#include "forms/moduleregistry.h"

#include <gtest/gtest.h>

TEST(StatistikProgram, TheProgramRegistersBothStatisticsWindowsByClassName)
{
    RegisterProgramModules();
    const TFormClass *statistik = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmStatistik"));
    const TFormClass *reza = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmReZaStatistik"));
    ASSERT_TRUE(statistik && reza);
    EXPECT_EQ(statistik->GetRightIdent(), 55);
    EXPECT_EQ(reza->GetRightIdent(), 52);
}
