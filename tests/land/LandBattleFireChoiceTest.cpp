// The explosion strip and sound of each side's fire in a land battle round: by the command, by
// the side, and for the Allies by the theatre of the base's region; and the frames a strip holds.
#include <gtest/gtest.h>

#include <cstring>

#include "land/LandBattleRoundLayout.h"
#include "model/BaseTables.h"
#include "model/LandBattleCommands.h"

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
    {"Japanese normal attack", NormalAttack, true, kRegionPacific1, false, "exp23.bmp", 3},
    {"Japanese all-out attack", AllOutAttack, true, kRegionChina, true, "exp23.bmp", 3},
    {"Allied normal attack in China", NormalAttack, false, kRegionChina, true, "exp30.bmp", 3},
    {"an assault of mostly troops", Assault, true, kRegionMalaya, true, "exp25.bmp", 6},
    {"an assault of as many vehicles as troops", Assault, false, kRegionMalaya, false, "exp28.bmp", 4},
    {"an armoured breakthrough", Breakthrough, true, kRegionJapan, true, "exp28.bmp", 4},
    {"a bayonet charge", BayonetCharge, false, kRegionJapan, false, "exp25.bmp", 6},
    {"a night attack", NightAttack, false, kRegionBurma, false, "exp26.bmp", 6},
    {"Japanese withdrawal", Withdraw, true, kRegionSoviet, false, "exp29.bmp", -1},
    {"Allied withdrawal in the Pacific", Withdraw, false, kRegionPacific2, false, "exp36a.bmp", -1},
    {"Allied withdrawal in Thailand", Withdraw, false, kRegionThailand, false, "exp36b.bmp", -1},
    {"Allied withdrawal in China", Withdraw, false, kRegionChina, false, "exp36c.bmp", -1},
    {"Allied withdrawal in Korea", Withdraw, false, kRegionKorea, false, "exp36d.bmp", -1},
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
    {"Japanese normal defence", NormalDefence, true, kRegionPhilippines, "exp23.bmp", 3},
    {"Japanese counterattack", Counterattack, true, kRegionPhilippines, "exp23.bmp", 3},
    {"Allied riposte", Riposte, false, kRegionAustralia, "exp30.bmp", 3},
    {"Japanese ambush", Ambush, true, kRegionNewGuinea, "exp24.bmp", 5},
    {"Japanese hold", HoldToTheLast, true, kRegionNewGuinea, "exp24.bmp", 5},
    {"Allied ambush on New Guinea", Ambush, false, kRegionNewGuinea, "exp31a.bmp", 5},
    {"Allied hold in the Dutch Indies", HoldToTheLast, false, kRegionDutchIndies, "exp31b.bmp", 5},
    {"Allied hold in Indochina", HoldToTheLast, false, kRegionIndochina, "exp31b.bmp", 5},
    {"Allied hold in the Indian Ocean", HoldToTheLast, false, kRegionIndianOcean, "exp31b.bmp", 5},
    {"Allied ambush in China", Ambush, false, kRegionChina, "exp31c.bmp", 5},
    {"Allied hold in Manchuria", HoldToTheLast, false, kRegionManchuria, "exp31d.bmp", 5},
    {"Allied hold in the Soviet Union", HoldToTheLast, false, kRegionSoviet, "exp31d.bmp", 5},
    {"Allied hold in Formosa", HoldToTheLast, false, kRegionFormosa, "exp31a.bmp", 5},
    {"Japanese retreat", Retreat, true, kRegionJapan, "exp29.bmp", -1},
    {"Allied retreat in Burma", Retreat, false, kRegionBurma, "exp36b.bmp", -1},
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
