// The key of the carried script kept per shop slot in the company settings:
// made once, stored scrambled, written into the script the wizard installs.

#include "schemasupport/moduletestdb.h"

#include "schema/btsetupobj.h"
#include "schema/setupsecrets.h"
#include "shop/oscscriptshop.h"
#include "shop/shopscriptkey.h"

#include <gtest/gtest.h>

TEST(ShopScriptKey, EachSlotKeepsItsKeyScrambledInTheCompanySettings)
{
    TModuleTestDatabase db(QStringLiteral("IBObjects"), ModuleCompanyDatabaseFile());
    db.Module().OpenDatabaseByPrgData();
    TBTSetup setup(db.Provider());
    ToscScriptShop shop;
    ASSERT_TRUE(shop.InitShop(QStringLiteral("XTC")));
    auto stored = [&db](int slot) {
        return db.Value(QStringLiteral("select WERT from SETUP where BENUTZERKUERZEL='SYS' and SCHLUESSEL='%1'")
                            .arg(ShopScriptKeySetting(slot)))
            .toString();
    };

    EXPECT_EQ(ShopSlotScriptKey(setup, 2), QString());
    const QString script = KeyShopScript(setup, 2, shop.ScriptText);
    const QString key = ShopSlotScriptKey(setup, 2);
    ASSERT_EQ(key.size(), kShopScriptKeyLength);
    EXPECT_EQ(script, ShopScriptWithKey(shop.ScriptText, key));
    EXPECT_TRUE(IsScrambledSetupSecret(stored(2))) << stored(2).toStdString();
    EXPECT_FALSE(stored(2).contains(key));

    // Saved or uploaded again, the script keeps the key a shop already has.
    EXPECT_EQ(KeyShopScript(setup, 2, shop.ScriptText), script);
    TBTSetup reread(db.Provider());
    EXPECT_EQ(ShopSlotScriptKey(reread, 2), key);
    // Another slot, another key.
    KeyShopScript(setup, 3, shop.ScriptText);
    EXPECT_NE(ShopSlotScriptKey(setup, 3), key);

    // A text without a key line keeps no key; a stored value that is no key counts as none.
    EXPECT_THROW(KeyShopScript(setup, 4, QStringLiteral("<?php\n")), EShopScriptKey);
    EXPECT_EQ(ShopSlotScriptKey(setup, 4), QString());
    setup.WriteString(ShopScriptKeySetting(5), QStringLiteral("kurz'"));
    EXPECT_EQ(ShopSlotScriptKey(setup, 5), QString());
    KeyShopScript(setup, 5, shop.ScriptText);
    EXPECT_EQ(ShopSlotScriptKey(setup, 5).size(), kShopScriptKeyLength);
}
