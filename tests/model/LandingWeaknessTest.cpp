// Whether the Allied planner sees a base as weakly held against a landing.
#include <gtest/gtest.h>

#include <vector>

#include "model/Base.h"
#include "model/LandingWeakness.h"
#include "tests/model/BaseRulesFixture.h"

namespace {

class LandingWeaknessTest : public ::testing::Test, public BaseRulesFixture {
protected:
    LandingWeaknessTest() {
        guard->m_nDurability = 50;
        engineer->m_nDurability = 50;
        tankA->m_nDurability = 70;
        base.m_nTerrain = 0; // 平地: 15 in fine weather, 20 in rain
    }

    CBase& base = *MakeBase("守備基地");
};

// Guards and engineers at durability 50 stand at 75 in fine weather on the plain with a landing's
// bonus and defend with 33 each; the tanks keep their 70, which also defends with 33.
TEST_F(LandingWeaknessTest, WeaklyHeldWhenUnitsOrTanksFallShortOfTheArea) {
    struct Case {
        const char* what;
        std::vector<CorpsSlot> garrison;
        int area, weather;
        bool weak;
    };
    const Case cases[] = {
        {"small: 1419 units, 2112 tanks", {{guard, 43, 0}, {tankA, 0, 64}}, 0, kWeatherFine, false},
        {"small: 1386 units", {{guard, 42, 0}, {tankA, 64, 0}}, 0, kWeatherFine, true},
        {"small: 2079 tanks", {{guard, 43, 0}, {tankA, 63, 0}}, 0, kWeatherFine, true},
        {"engineers count", {{guard, 40, 0}, {engineer, 3, 0}, {tankA, 64, 0}}, 0, kWeatherFine, false},
        {"no tanks at all", {{guard, 200, 0}}, 0, kWeatherFine, true},
        {"medium needs 2800 and 4200", {{guard, 43, 0}, {tankA, 64, 0}}, 1, kWeatherFine, true},
        {"medium: 2805 units, 4224 tanks", {{guard, 85, 0}, {tankA, 128, 0}}, 1, kWeatherFine, false},
        {"large needs 4900 and 7300", {{guard, 85, 0}, {tankA, 128, 0}}, 2, kWeatherFine, true},
        // In rain the guards would stand at 80 and defend with 50 each: the test is always in clear weather.
        {"judged in clear weather", {{guard, 42, 0}, {tankA, 64, 0}}, 0, kWeatherRain, true},
        {"an unknown area is never weak", {}, 3, kWeatherFine, false},
    };
    for (const Case& c : cases) {
        base.m_CorpsList.Clear();
        Load(base.m_CorpsList, c.garrison);
        base.m_nArea = c.area;
        base.m_nFortification = 0;
        SetWeather(c.weather);
        EXPECT_EQ(IsWeaklyHeldAgainstLanding(base), c.weak) << c.what;
        EXPECT_EQ(Contents(base.m_CorpsList), c.garrison) << c.what;
    }
}

} // namespace
