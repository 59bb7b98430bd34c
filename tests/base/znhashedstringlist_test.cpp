/*
 * Checks reads with a default, on a list of name=value lines and on a registry key. Both return
 * the default for a missing name but differ on an empty value: the integer read falls back, as it
 * does for text that is no number, while the string read returns the empty text.
 */
#include "base/znhashedstringlist.h"
#include "base/znregistry.h"
#include "common/testsupport.h"

#include <gtest/gtest.h>

TEST(ZNHashedStringList, IntegerAccess)
{
    TZNHashedStringList list;
    list.SetText("Top=abc\nLeft=12\nWidth=0x10\nHeight=");
    EXPECT_EQ(list.ReadInteger("Top", 7), 7);
    EXPECT_EQ(list.ReadInteger("Left", 7), 12);
    EXPECT_EQ(list.ReadInteger("left", 7), 12) << "names ignore case";
    EXPECT_EQ(list.ReadInteger("Width", 7), 16);
    EXPECT_EQ(list.ReadInteger("Height", 7), 7);
    EXPECT_EQ(list.ReadInteger("Missing", -1), -1);

    list.WriteInteger("Left", -5);
    list.WriteInteger("Depth", 2147483647);
    EXPECT_EQ(list.Values("Left"), "-5");
    EXPECT_EQ(list.ReadInteger("Depth", 0), 2147483647);
    // Left was replaced in place and only Depth was added, so four names became five.
    EXPECT_EQ(list.Count(), 5);
}

TEST(ZNRegistry, DefaultedReads)
{
    auto dir = MakeTestDir();
    SetRegistryFile(HKEY_CURRENT_USER, dir->filePath("user.ini"));
    {
        // The block ends the registry object before the file behind the root key is taken away
        // again.
        TZNRegistry reg;
        ASSERT_TRUE(reg.OpenKey("Software\\Brelvik\\Test", true));
        reg.WriteBool("On", true);
        reg.WriteBool("Off", false);
        reg.WriteString("Name", "Wert");
        reg.WriteString("Empty", "");

        EXPECT_TRUE(reg.ReadBoolDef("On", false));
        EXPECT_FALSE(reg.ReadBoolDef("Off", true));
        EXPECT_TRUE(reg.ReadBoolDef("Missing", true));
        EXPECT_EQ(reg.ReadStringDef("Name", "x"), "Wert");
        EXPECT_EQ(reg.ReadStringDef("Empty", "x"), "") << "an existing empty value is a value";
        EXPECT_EQ(reg.ReadStringDef("Missing", "x"), "x");
    }
    SetRegistryFile(HKEY_CURRENT_USER, QString());
}
