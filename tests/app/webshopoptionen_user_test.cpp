// Programmoptionen > "Schnittstelle > Webshop" as a user fills it in on the
// company of the program's first start: an address pasted with blanks
// around it, and a shop named with an "&".

#include "optionenseite.h"
#include "usersupport/userdriver.h"

#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <gtest/gtest.h>

// The blanks a copied address brings are no part of it: no question about
// "http://", and the address is stored as it reads.
TEST(WebshopOptionenAlsBenutzer, AnAddressWithBlanksAroundItIsStoredWithout)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const qsizetype gefragt = user.Answers().Asked().size(); // by the first start
    user.WhenAnyDialog([&](QDialog *) {
        OptionenSeite(user, QStringLiteral("Schnittstelle > Webshop"));
        user.TypeInto(QStringLiteral("URL"), QStringLiteral(" https://shop.example.de/xml_export.php "));
        EXPECT_EQ(user.Text(QStringLiteral("URL")), u"https://shop.example.de/xml_export.php");
        user.Click(QStringLiteral("OK"));
    });
    user.Menu(QStringLiteral("Einstellungen > Programmoptionen"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Answers().Asked().size(), gefragt);
    EXPECT_EQ(SysSetupBin().ReadString(QStringLiteral("AtrXMLImpURL1")), u"https://shop.example.de/xml_export.php");
}

// "Küchen & Co" names the first shop's tab of its import definitions as
// written, not with "Co" underlined after a lost "&".
TEST(WebshopOptionenAlsBenutzer, AShopNamedWithAnAmpersandNamesItsDefinitionTab)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.WhenAnyDialog([&](QDialog *) {
        OptionenSeite(user, QStringLiteral("Schnittstelle > Webshop"));
        user.TypeInto(QStringLiteral("Bezeichnung"), QStringLiteral("Küchen & Co"));
        OptionenSeite(user, QStringLiteral("Aufträge > Importdefinitionen"));
        user.Tab(QStringLiteral("1 (Küchen & Co)"));
        user.Click(QStringLiteral("Abbruch"));
    });
    user.Menu(QStringLiteral("Einstellungen > Programmoptionen"));
    EXPECT_EQ(user.DialogsExpected(), 0);
}
