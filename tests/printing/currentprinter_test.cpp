// The program's own default printer: refused without a name or for a
// printer the print system does not know; once set, the desktop's printer
// port answers it as the default in place of the desktop's.

#include "printtestsupport.h"

#include "base/zdmsgboxscript.h"
#include "printing/currentprinter.h"
#include "printing/llenginehooks.h"

#include <QPrinterInfo>
#include <gtest/gtest.h>

TEST(CurrentPrinter, SetsTheProgramsDefaultOnlyForAKnownPrinter)
{
    const QString desktopDefault = QPrinterInfo::defaultPrinterName();
    {
        TPrintTestHooks hooks; // the printers "Buero" and "Lager"
        TScriptedAnswerer answers;
        answers.Answer(mrOk, QStringLiteral("Kein Standarddrucker definiert"));
        answers.Answer(mrOk, QStringLiteral("Treiber zu Keller nicht vorhanden"));
        EXPECT_FALSE(SetCurrentPrinter(QString()));
        EXPECT_FALSE(SetCurrentPrinter(QStringLiteral("Keller")));
        EXPECT_EQ(answers.Remaining(), 0);
        EXPECT_EQ(CurrentPrinter(), "");
        EXPECT_TRUE(SetCurrentPrinter(QStringLiteral("Lager")));
        EXPECT_EQ(CurrentPrinter(), "Lager");
    }
    // The desktop's port: the program's printer, the desktop's own unchanged.
    EXPECT_EQ(LLEngineHooks().Printers->DefaultPrinter(), "Lager");
    EXPECT_EQ(QPrinterInfo::defaultPrinterName(), desktopDefault);
}
