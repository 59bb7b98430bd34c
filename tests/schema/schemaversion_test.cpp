/*
 * Pins the declared product version: major times ten plus minor gives 85.
 */
#include "schema/schemaversion.h"

#include <gtest/gtest.h>

TEST(Schema, IsDeclaredForVersion85)
{
    EXPECT_EQ(Schema::ProductMajor * 10 + Schema::ProductMinor, 85);
}
