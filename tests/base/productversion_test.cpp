/*
 * Checks that versions compare by major number first and minor second, and that the variant with a
 * product also requires the product to match.
 */
#include "base/productversion.h"

#include <gtest/gtest.h>

TEST(ProductVersion, VersionTests)
{
    struct Case { int major; int minor; bool atLeast85; };
    // Parts compare as numbers: 8.10 is above 8.5.
    for (const Case &c : {Case{8, 5, true}, Case{9, 0, true}, Case{8, 4, false}, Case{7, 9, false},
                          Case{8, 10, true}}) {
        TProductVersion v;
        v.Produkt = 1;
        v.VersionMajor = c.major;
        v.VersionMinor = c.minor;
        EXPECT_EQ(v.VNGE(8, 5), c.atLeast85) << c.major << "." << c.minor;
        EXPECT_EQ(v.PVNGE(1, 8, 5), c.atLeast85) << c.major << "." << c.minor;
        EXPECT_FALSE(v.PVNGE(2, 0, 0)) << "another product never matches";
    }
    TProductVersion v;
    EXPECT_TRUE(v.VNE(1, 0));
    EXPECT_FALSE(v.VNE(1, 1));
}
