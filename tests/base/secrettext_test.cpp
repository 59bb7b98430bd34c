/*
 * Compares texts holding password keys with their masked form, in each notation the table lists,
 * and checks which names count as secret.
 */
#include "base/secrettext.h"

#include <gtest/gtest.h>

TEST(SecretText, TheValuesOfPasswordKeysAreMasked)
{
    // A value ends where its notation ends: at the closing quote of an item, where doubled quotes
    // still belong to it, at a blank on a command line unless quoted, or at a line break, ; or &
    // between parameters. In a=PASS=b the key is a, so nothing is masked.
    const struct {
        const char *Text, *Masked;
    } cases[] = {
        // command lists between the programs, quoted items
        {R"("/OpenCust=4711","USR=ADM","PASS=geheim")", R"("/OpenCust=4711","USR=ADM","PASS=***")"},
        {R"("PASS=a b, ""c""","/NewAtrAN=5")", R"("PASS=***","/NewAtrAN=5")"},
        {R"("/pass=x")", R"("/pass=***")"},
        // command lines
        {"Tessaro USR=ADM PASS=geheim /OpenCust=1", "Tessaro USR=ADM PASS=*** /OpenCust=1"},
        {"Tessaro PASS=\"mit Blank\" /OpenCust=1", "Tessaro PASS=*** /OpenCust=1"},
        {"PASS=", "PASS=***"},
        // connection parameters, other names of passwords
        {"User_Name=SYSDBA\r\nPassword=masterkey\r\nDatabase=x.fdb",
         "User_Name=SYSDBA\r\nPassword=***\r\nDatabase=x.fdb"},
        {"DBPassword=a;Kennwort=b;pwd=c;Secret=d;Server=e", "DBPassword=***;Kennwort=***;pwd=***;Secret=***;Server=e"},
        {"?user=a&passwort=b&x=1", "?user=a&passwort=***&x=1"},
        // nothing secret: left alone
        {"USR=ADM /OpenCust=4711 Passage", "USR=ADM /OpenCust=4711 Passage"},
        {"a=PASS=b", "a=PASS=b"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MaskSecrets(QString::fromUtf8(c.Text)), QString::fromUtf8(c.Masked)) << c.Text;
    EXPECT_TRUE(IsSecretName(QStringLiteral("DBAdminPassword")));
    EXPECT_FALSE(IsSecretName(QStringLiteral("USR")));
}
