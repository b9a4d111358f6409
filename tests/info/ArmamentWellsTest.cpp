// The class and ship sheets' armament wells: all four slots' wells lie inside their sheet, and
// every weapon's name, in the sheets' value font, shows whole in its well.
#include <gtest/gtest.h>

#include <vector>

#include "info/ClassDataLayout.h"
#include "info/ShipDataLayout.h"
#include "model/ClassTables.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "platform/Surface.h"
#include "tests/support/TextFit.h"

namespace {

struct ArmamentSheet {
    const char* name;
    CSize sheet;
    std::vector<CPoint> texts; // each slot's weapon and mounts text
    CRect (*well)(CPoint);
};

std::vector<ArmamentSheet> ArmamentSheets() {
    ArmamentSheet classSheet{"class sheet", ClassDataLayout::kSheetSize, {}, ClassDataLayout::ArmamentWell};
    ArmamentSheet shipSheet{"ship sheet", ShipDataLayout::kSheetSize, {}, ShipDataLayout::ArmamentWell};
    for (int slot = 0; slot < 4; ++slot) {
        classSheet.texts.push_back(ClassDataLayout::WeaponAt(slot));
        classSheet.texts.push_back(ClassDataLayout::MountsAt(slot));
        shipSheet.texts.push_back(ShipDataLayout::WeaponName(slot));
        shipSheet.texts.push_back(ShipDataLayout::Mounts(slot));
    }
    return {classSheet, shipSheet};
}

TEST(ArmamentWellsTest, EveryWellLiesInsideItsSheetAndHoldsEveryWeaponName) {
    CFont valueFont; // the sheets' value text
    ASSERT_TRUE(valueFont.CreateFont(-15, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                                     "ＭＳ ゴシック"));
    CSurface scratch(1, 1);
    CDC dc;
    dc.AttachToSurface(&scratch, CPoint(0, 0), scratch.Bounds());
    dc.SelectObject(&valueFont);
    std::vector<CString> texts{kWeaponNoneName, "12門", "--"};
    for (const ShipWeaponSpec& weapon : kShipWeapons)
        texts.emplace_back(weapon.name);
    for (const ArmamentSheet& sheet : ArmamentSheets()) {
        SCOPED_TRACE(sheet.name);
        for (const CPoint& at : sheet.texts) {
            const CRect well = sheet.well(at);
            EXPECT_TRUE(BoxInside(well, CRect(CPoint(0, 0), sheet.sheet)));
            const CRect room(at, CPoint(well.right, well.bottom));
            for (const CString& text : texts)
                EXPECT_TRUE(TextFitsBox(dc, text, room));
        }
    }
}

} // namespace
