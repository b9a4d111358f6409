/*
 * Checks the type, category and size group derived from a ship's class against one table of rows,
 * which includes a ship with no class and types just outside either end of the type table, where
 * category and group must both be -1.
 */
#include "model/ShipCategory.h"

#include <gtest/gtest.h>

namespace {

TEST(ShipCategoryTest, TypeRoleCategoryAndSizeGroupOfAShip) {
    struct Case {
        const char* what;
        int type; // -2: the ship has no class
        int category, group;
    };
    const Case cases[] = {
        {"no class", -2, -1, -1},
        {"a type below the table", -1, -1, -1},
        {"a type past the table", kShipTypeCount, -1, -1},
        {"armoured carrier", 0, kShipCategoryCarrier, kShipGroupWarship},
        {"seaplane tender", 14, kShipCategorySeaplaneTender, kShipGroupWarship},
        {"repair ship", 15, kShipCategoryOther, kShipGroupWarship},
        {"destroyer", kShipTypeDestroyer, kShipCategorySmall, kShipGroupSmall},
        {"transport submarine", kShipTypeTransportSubmarine, kShipCategorySubmarine, kShipGroupSubmarine},
        {"tanker", kShipTypeTanker, kShipCategoryMerchant, kShipGroupMerchant},
        // Converted merchant hulls show among the others but count as the ships they were built as.
        {"auxiliary carrier", kShipTypeAuxiliaryCarrier, kShipCategoryMerchant, kShipGroupMerchant},
        {"merchant cruiser", kShipTypeMerchantCruiser, kShipCategoryMerchant, kShipGroupMerchant},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CClass shipClass;
        shipClass.m_nType = c.type;
        CShip ship;
        // The -2 row leaves the pointer as the constructor set it, so it relies on a new CShip
        // having no class.
        if (c.type != -2) ship.m_pClass = &shipClass;
        // TypeOf hands an out-of-table type such as kShipTypeCount through unchanged; category and
        // group turn it into -1.
        EXPECT_EQ(TypeOf(ship), c.type == -2 ? -1 : c.type);
        EXPECT_EQ(CategoryOf(ship), c.category);
        EXPECT_EQ(GroupOf(ship), c.group);
    }
}

} // namespace
