// The explosion strip and sound of each side's fire in a land battle round: by the command, by
// the side, and for the Allies by the theatre of the base's region; and the frames a strip holds.
#include <gtest/gtest.h>

#include <cstring>

#include "land/LandBattleRoundLayout.h"
#include "model/BaseTables.h"
#include "model/LandBattleCommand.h"

namespace {

using namespace LandBattleRoundLayout;
using namespace LandBattleCommand;

struct AttackerCase {
    const char* what;
    int command;
    bool japanese;
    int region;
    bool moreTroops;
    const char* strip;
    int sound;
};

const AttackerCase kAttackerCases[] = {
    {"Japanese normal attack", kNormalAttack, true, kRegionPacific1, false, "exp23.bmp", 3},
    {"Japanese all-out attack", kAllOutAttack, true, kRegionChina, true, "exp23.bmp", 3},
    {"Allied normal attack in China", kNormalAttack, false, kRegionChina, true, "exp30.bmp", 3},
    {"an assault of mostly troops", kAssault, true, kRegionMalaya, true, "exp25.bmp", 6},
    {"an assault of as many vehicles as troops", kAssault, false, kRegionMalaya, false, "exp28.bmp", 4},
    {"an armoured breakthrough", kBreakthrough, true, kRegionJapan, true, "exp28.bmp", 4},
    {"a bayonet charge", kBayonetCharge, false, kRegionJapan, false, "exp25.bmp", 6},
    {"a night attack", kNightAttack, false, kRegionBurma, false, "exp26.bmp", 6},
    {"Japanese withdrawal", kWithdraw, true, kRegionSoviet, false, "exp29.bmp", -1},
    {"Allied withdrawal in the Pacific", kWithdraw, false, kRegionPacific2, false, "exp36a.bmp", -1},
    {"Allied withdrawal in Thailand", kWithdraw, false, kRegionThailand, false, "exp36b.bmp", -1},
    {"Allied withdrawal in China", kWithdraw, false, kRegionChina, false, "exp36c.bmp", -1},
    {"Allied withdrawal in Korea", kWithdraw, false, kRegionKorea, false, "exp36d.bmp", -1},
};

TEST(LandBattleFireChoiceTest, TheAttackersCommandChoosesItsStripAndSound) {
    for (const AttackerCase& c : kAttackerCases) {
        SCOPED_TRACE(c.what);
        const FireChoice choice = ChooseAttackerFire(c.command, c.japanese, c.region, c.moreTroops);
        EXPECT_STREQ(choice.strip, c.strip);
        EXPECT_EQ(choice.sound, c.sound);
    }
}

struct DefenderCase {
    const char* what;
    int command;
    bool japanese;
    int region;
    const char* strip;
    int sound;
};

const DefenderCase kDefenderCases[] = {
    {"Japanese normal defence", kNormalDefence, true, kRegionPhilippines, "exp23.bmp", 3},
    {"Japanese counterattack", kCounterattack, true, kRegionPhilippines, "exp23.bmp", 3},
    {"Allied riposte", kRiposte, false, kRegionAustralia, "exp30.bmp", 3},
    {"Japanese ambush", kAmbush, true, kRegionNewGuinea, "exp24.bmp", 5},
    {"Japanese hold", kHold, true, kRegionNewGuinea, "exp24.bmp", 5},
    {"Allied ambush on New Guinea", kAmbush, false, kRegionNewGuinea, "exp31a.bmp", 5},
    {"Allied hold in the Dutch Indies", kHold, false, kRegionDutchIndies, "exp31b.bmp", 5},
    {"Allied hold in Indochina", kHold, false, kRegionIndochina, "exp31b.bmp", 5},
    {"Allied hold in the Indian Ocean", kHold, false, kRegionIndianOcean, "exp31b.bmp", 5},
    {"Allied ambush in China", kAmbush, false, kRegionChina, "exp31c.bmp", 5},
    {"Allied hold in Manchuria", kHold, false, kRegionManchuria, "exp31d.bmp", 5},
    {"Allied hold in the Soviet Union", kHold, false, kRegionSoviet, "exp31d.bmp", 5},
    {"Allied hold in Formosa", kHold, false, kRegionFormosa, "exp31a.bmp", 5},
    {"Japanese retreat", kRetreat, true, kRegionJapan, "exp29.bmp", -1},
    {"Allied retreat in Burma", kRetreat, false, kRegionBurma, "exp36b.bmp", -1},
};

TEST(LandBattleFireChoiceTest, TheDefendersCommandChoosesItsStripAndSound) {
    for (const DefenderCase& c : kDefenderCases) {
        SCOPED_TRACE(c.what);
        const FireChoice choice = ChooseDefenderFire(c.command, c.japanese, c.region);
        EXPECT_STREQ(choice.strip, c.strip);
        EXPECT_EQ(choice.sound, c.sound);
    }
}

TEST(LandBattleFireChoiceTest, AStripShorterThanOneFrameHasNoFrames) {
    EXPECT_EQ(FramesOfStrip(1080), 6);
    EXPECT_EQ(FramesOfStrip(1079), 5);
    EXPECT_EQ(FramesOfStrip(180), 1);
    EXPECT_EQ(FramesOfStrip(179), 0);
    EXPECT_EQ(FramesOfStrip(0), 0);
    EXPECT_EQ(FramesOfStrip(-180), 0);
}

} // namespace
