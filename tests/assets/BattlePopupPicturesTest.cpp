// The battle pop-ups' pictures, read where the screens read them: every strip the explosion
// pop-up can choose is there with whole frames that change from one to the next, and the target
// dialog's pictures have faces that stand out from the buttons they cover.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "naval/TargetTypeLayout.h"
#include "shell/ExplosionLayout.h"
#include "tests/assets/GamePicture.h"

namespace {

// Every weapon group (and the values around them), both sides, both variants and each special
// picture: the strip is there, 340 wide, whole frames of 200, at least four of them (so no pass
// sounds during the lead-in), and each frame differs from the one before.
TEST(BattlePopupPicturesTest, EveryStripTheExplosionCanChooseHasWholeChangingFrames) {
    using namespace ExplosionLayout;
    std::set<std::string> names;
    for (int weapon = -1; weapon <= 29; ++weapon)
        for (int flags = 0; flags < 16; ++flags)
            names.insert(ChooseExplosion(weapon, flags & 1, flags & 2, flags & 4, flags & 8).picture);
    EXPECT_EQ(names.size(), 22u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        GamePicture strip(name);
        ASSERT_TRUE(strip.Loaded());
        EXPECT_EQ(strip.Size().cx, kFrameSize.cx);
        EXPECT_EQ(strip.Size().cy % kFrameSize.cy, 0);
        const int frames = strip.Size().cy / kFrameSize.cy;
        EXPECT_GE(frames, 4);
        for (int f = 1; f < frames; ++f) {
            const CRect frame(CPoint(0, f * kFrameSize.cy), kFrameSize);
            EXPECT_GT(strip.Differences(frame, CPoint(0, (f - 1) * kFrameSize.cy)), 1000) << "frame " << f;
        }
    }
}

TEST(BattlePopupPicturesTest, TheTargetDialogsFacesStandOutFromTheirButtons) {
    using namespace TargetTypeLayout;
    struct Face {
        const char* what;
        CRect button;
        CPoint face;
    };
    const Face faces[] = {
        {"cancel lit", kCancelButton, kCancelLitFace},
        {"OK lit", kOkButton, kOkLitFace},
        {"mount list lit", kMountListButton, kMountListLitFace},
        {"mount list used", kMountListButton, kMountListDisabledFace},
        {"long-range marker", kLongRangeMarker, kLongRangeFace},
    };
    for (const char* name : kPictures) {
        SCOPED_TRACE(name);
        GamePicture picture(name);
        ASSERT_TRUE(picture.Loaded());
        EXPECT_EQ(picture.Size(), kPictureSize);
        for (const Face& face : faces) {
            SCOPED_TRACE(face.what);
            EXPECT_GT(picture.Differences(face.button, face.face), face.button.Width() * face.button.Height() / 10);
        }
    }
}

} // namespace
