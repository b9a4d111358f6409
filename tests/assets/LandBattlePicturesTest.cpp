// The land battle's pictures, read where the screens read them: every strip the round window can
// choose is there with whole frames of 300 x 180 that change from one to the next; the faces
// below the shown parts stand out from what they cover; the command picture's faces differ by
// state and the hidden command looks like no command.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "land/LandBattleCommandLayout.h"
#include "land/LandBattleLayout.h"
#include "land/LandBattleRoundLayout.h"
#include "model/BaseTables.h"
#include "model/LandBattleCommands.h"
#include "tests/assets/GamePicture.h"

namespace {

// Every command of both roles, both sides, every region and both make-ups of an assault.
TEST(LandBattlePicturesTest, EveryStripTheRoundWindowCanChooseHasWholeChangingFrames) {
    using namespace LandBattleRoundLayout;
    std::set<std::string> names;
    for (int command = 0; command < LandBattleCommand::Count; ++command)
        for (int region = 0; region < kRegionCount; ++region)
            for (bool japanese : {false, true}) {
                if (command < LandBattleCommand::FirstDefence)
                    for (bool moreTroops : {false, true})
                        names.insert(ChooseAttackerFire(command, japanese, region, moreTroops).strip);
                else
                    names.insert(ChooseDefenderFire(command, japanese, region).strip);
            }
    EXPECT_EQ(names.size(), 15u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        GamePicture strip(name);
        ASSERT_TRUE(strip.Loaded());
        EXPECT_EQ(strip.Size().cx, kFrameSize.cx);
        EXPECT_EQ(strip.Size().cy % kFrameSize.cy, 0);
        const int frames = FramesOfStrip(strip.Size().cy);
        EXPECT_GE(frames, 4);
        for (int f = 1; f < frames; ++f) {
            const CRect frame(CPoint(0, f * kFrameSize.cy), kFrameSize);
            EXPECT_GT(strip.Differences(frame, CPoint(0, (f - 1) * kFrameSize.cy)), 1000) << "frame " << f;
        }
    }
}

// An Allied side holding fast shows its theatre's mark in the corner; the rifle fire that every
// theatre's side shares must show none of them, or a Chinese defender turns American mid-battle.
TEST(LandBattlePicturesTest, TheAlliedFireEveryTheatreSharesShowsNoTheatresMark) {
    using namespace LandBattleRoundLayout;
    const CRect mark(14, 10, 27, 23); // inside the mark drawn round (20, 16)
    const auto differing = [&](const GamePicture& a, const GamePicture& b) {
        int count = 0;
        for (int y = mark.top; y < mark.bottom; ++y)
            for (int x = mark.left; x < mark.right; ++x)
                count += a.Pixel(x, y) != b.Pixel(x, y);
        return count;
    };
    for (int region = 0; region < kRegionCount; ++region) {
        SCOPED_TRACE(region);
        GamePicture fire(ChooseDefenderFire(LandBattleCommand::NormalDefence, false, region).strip);
        GamePicture hold(ChooseDefenderFire(LandBattleCommand::HoldToTheLast, false, region).strip);
        ASSERT_TRUE(fire.Loaded());
        ASSERT_TRUE(hold.Loaded());
        EXPECT_GT(differing(fire, hold), mark.Width() * mark.Height() / 4);
    }
}

TEST(LandBattlePicturesTest, TheLitButtonsStandOutFromTheButtonsTheyCover) {
    struct Face {
        const char* picture;
        CSize size;
        CRect button;
        CPoint face;
    };
    using namespace LandBattleLayout;
    namespace Round = LandBattleRoundLayout;
    const Face faces[] = {
        {kBackground, kBackgroundSize, kCommandButton, kCommandButtonLitFace.TopLeft()},
        {kBackground, kBackgroundSize, kExecuteButton, kExecuteButtonLitFace.TopLeft()},
        {Round::kExchangePicture, Round::kExchangePictureSize, Round::kButton, Round::kExchangeLitFace},
        {Round::kResultsPicture, Round::kResultsPictureSize, Round::kButton, Round::kResultsLitFace},
    };
    for (const Face& face : faces) {
        SCOPED_TRACE(face.picture);
        GamePicture picture(face.picture);
        ASSERT_TRUE(picture.Loaded());
        EXPECT_EQ(picture.Size(), face.size);
        EXPECT_GT(picture.Differences(face.button, face.face), face.button.Width() * face.button.Height() / 10);
    }
}

// Each round's picture differs from the others, so the screen tells the rounds apart.
TEST(LandBattlePicturesTest, TheFourRoundPicturesDiffer) {
    using namespace LandBattleLayout;
    GamePicture picture(kBackground);
    ASSERT_TRUE(picture.Loaded());
    for (int a = 0; a < kRoundPictureCount; ++a) {
        for (int b = a + 1; b < kRoundPictureCount; ++b) {
            EXPECT_GT(picture.Differences(CRect(kRoundFaces[a], kRoundPictureSize), kRoundFaces[b]), 30)
                << a + 1 << " against " << b + 1;
        }
    }
}

TEST(LandBattlePicturesTest, EachCommandsFacesDifferByStateAndTheHiddenCommandFromAllOfThem) {
    using namespace LandBattleCommandLayout;
    GamePicture picture(kPicture);
    ASSERT_TRUE(picture.Loaded());
    EXPECT_EQ(picture.Size(), kPictureSize);
    const int area = kCell.cx * kCell.cy;
    for (int row = 0; row < kCommandRows; ++row) {
        SCOPED_TRACE(row);
        const CRect normal = Cell(row, kFaceNormal);
        for (int column : {kFaceLit, kFaceRefused, kFaceRefusedLit})
            EXPECT_GT(picture.Differences(normal, Cell(row, column).TopLeft()), area / 10) << "column " << column;
        EXPECT_GT(picture.Differences(Cell(row, kFaceRefused), Cell(row, kFaceRefusedLit).TopLeft()), area / 10);
        EXPECT_GT(picture.Differences(Cell(kHiddenRow, kFaceNormal), normal.TopLeft()), area / 10);
        if (row > 0) {
            EXPECT_GT(picture.Differences(normal, Cell(row - 1, kFaceNormal).TopLeft()), 20);
        }
    }
}

// The command names of the round window: one row each, and no two alike.
TEST(LandBattlePicturesTest, TheCommandNamesAreOneDistinctRowEach) {
    using namespace LandBattleRoundLayout;
    GamePicture picture(kCommandNamesPicture);
    ASSERT_TRUE(picture.Loaded());
    EXPECT_EQ(picture.Size(), kCommandNamesPictureSize);
    for (int a = 0; a < LandBattleCommand::Count; ++a) {
        for (int b = a + 1; b < LandBattleCommand::Count; ++b) {
            EXPECT_GT(picture.Differences(CRect(CPoint(0, a * kCommandNameSize.cy), kCommandNameSize),
                                          CPoint(0, b * kCommandNameSize.cy)),
                      20)
                << a << " against " << b;
        }
    }
}

} // namespace
