// The Allied planner's test whether a landing at a Japanese base is worth making.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Base.h"
#include "model/CorpsListPlus.h"
#include "model/Materials.h"
#include "tests/model/BaseRulesFixture.h"

namespace {

class BaseLandAttackTest : public ::testing::Test, public BaseRulesFixture {
protected:
    BaseLandAttackTest() {
        guard->m_nDurability = 50;
        tankA->m_nDurability = 70;
        attack->m_nDurability = 50;
        attack->m_nAntiPersonnelFire = 30;
        attack->m_nAntiTankFire = 10;
        attack->m_nExtraAntiTankFire = 10; // what a bazooka adds
        base.m_nTerrain = 0;               // 平地: 15 in fine weather, 20 in rain
        base.m_nRegion = 0;
        // The garrison's own ammunition does not enter the test.
        base.AddStock(kMaterialAmmunition, CBase::kNotMoved, 500);
    }

    CCorpsListPlus Landing(int units, int ammo) {
        CCorpsListPlus force;
        Load(force, {{attack, units, 0}});
        force.SetAmmo(ammo);
        return force;
    }

    CBase& base = *MakeBase("守備基地");
};

TEST_F(BaseLandAttackTest, FireMustBeatSixTenthsOfTheDefence) {
    const std::vector<CorpsSlot> guards = {{guard, 20, 0}};
    const std::vector<CorpsSlot> mixed = {{guard, 15, 0}, {tankA, 5, 0}};
    struct Case {
        const char* what;
        std::vector<CorpsSlot> garrison;
        int fortification, weather, region, bazooka, attackers, ammo;
        bool worthwhile;
    };
    // 20 guards at durability 50 + 10 (landing) + 15 (terrain) = 75 defend with 33 each: 660, of which
    // six tenths are 396. An attacker fires 3 points a unit, four times over with full ammunition.
    const Case cases[] = {
        {"the garrison holds against equal fire", guards, 0, kWeatherFine, 0, 0, 33, -1, false},
        {"the garrison falls short", guards, 0, kWeatherFine, 0, 0, 34, -1, true},
        {"positions raise durability to 90", {{guard, 10, 10}}, 10, kWeatherFine, 0, 0, 100, -1, false},
        {"overwhelming the positions", {{guard, 10, 10}}, 10, kWeatherFine, 0, 0, 101, -1, true},
        {"rain favours the defender", guards, 0, kWeatherRain, 0, 0, 34, -1, false},
        {"without ammunition the fire counts once", guards, 0, kWeatherFine, 0, 0, 67, 0, false},
        {"with half the ammunition twice", guards, 0, kWeatherFine, 0, 0, 67, 34, true},
        {"tanks hold without bazookas", mixed, 0, kWeatherFine, 0, 0, 60, -1, false},
        {"bazookas beat the tanks", mixed, 0, kWeatherFine, 0, 1, 60, -1, true},
        {"no bazookas off the Pacific front", mixed, 0, kWeatherFine, 1, 1, 60, -1, false},
        {"an empty garrison", {}, 0, kWeatherFine, 0, 0, 1, -1, true},
    };
    for (const Case& c : cases) {
        base.m_CorpsList.Clear();
        Load(base.m_CorpsList, c.garrison);
        base.m_nFortification = c.fortification;
        base.m_nRegion = c.region;
        SetWeather(c.weather);
        EXPECT_EQ(base.IsAlliedAttackWorthwhile(Landing(c.attackers, c.ammo), m_weather, c.bazooka), c.worthwhile)
            << c.what;
        EXPECT_EQ(Contents(base.m_CorpsList), c.garrison) << c.what;
    }
}

TEST_F(BaseLandAttackTest, TracesTheFireAndTheDefence) {
    Load(base.m_CorpsList, {{guard, 20, 0}});
    RecordTraces(CFUSALANDOPERATION);
    EXPECT_FALSE(base.IsAlliedAttackWorthwhile(Landing(33, -1), m_weather, 0));
    base.m_CorpsList.Clear();
    Load(base.m_CorpsList, {{guard, 15, 0}, {tankA, 5, 0}});
    EXPECT_TRUE(base.IsAlliedAttackWorthwhile(Landing(60, -1), m_weather, 1));
    EXPECT_EQ(Traced(), (std::vector<std::string>{
                            "    連合軍能力 部隊攻撃396 戦車攻撃132 部隊比率100 戦車比率0",
                            "    実質部隊攻撃396 戦車攻撃0 日本防御 部隊660 戦車0",
                            "    連合軍能力 部隊攻撃720 戦車攻撃480 部隊比率75 戦車比率25",
                            "    実質部隊攻撃540 戦車攻撃120 日本防御 部隊495 戦車165",
                        }));
}

} // namespace
