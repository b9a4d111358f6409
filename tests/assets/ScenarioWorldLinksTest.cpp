// The links between the bases and the opening garrisons of each scenario file with a world, as the
// game loads them: roads that are one road from both ends, the Allied searches that find their
// targets on the opening day, return fleets that reach every Japanese-held sector centre, a Soviet
// front the Japanese garrisons hold, interception fleets that reach their centres by sea, and
// garrisons their bases can hold and service.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ai/AlliedBaseQueries.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/RefusalTexts.h"
#include "platform/Sjis.h"
#include "tests/assets/AssetFiles.h"
#include "tests/assets/ScenarioFiles.h"
#include "tests/assets/ScenarioWorldFixture.h"

namespace {

std::string NameOf(const CBase* base) { return Cp932ToUtf8(base->GetName().GetString()); }

// The document reads the land mask from the program folder, which is the build's.
class ScenarioWorldLinksTest : public ScenarioWorldFileTest {
protected:
    ScenarioWorldLinksTest() : ScenarioWorldFileTest({.landMask = true}) {}

    const CBaseArray& Bases() { return m_doc->m_BaseArray; }
};

INSTANTIATE_SCENARIO_WORLD_TEST(ScenarioWorldLinksTest);

// The load sets 大阪's first three roads; every road, those included, is listed at its other end
// with the same grade.
TEST_P(ScenarioWorldLinksTest, EveryRoadIsOneRoadFromBothEnds) {
    int roads = 0;
    for (int i = 0; i < Bases().GetSize(); ++i) {
        const CBase* base = Bases().GetAtOrNull(i);
        for (int k = 0; k < CBase::kNeighbourCount; ++k) {
            const CBase* next = base->m_pNeighbour[k];
            if (!next) continue;
            ++roads;
            EXPECT_EQ(next->GetRoadGrade(base), base->m_nRoadGrade[k]) << NameOf(base) << " - " << NameOf(next);
        }
    }
    EXPECT_GT(roads, 0);
}

// On 8 December the first slow target Japan holds is ﾒｼﾞｭﾛ (ﾊﾜｲ, ｻﾓｱ, ﾆｭｰｶﾚﾄﾞﾆｱ and ﾀﾞｯﾁﾊｰﾊﾞｰ are
// Allied), the fast carriers find a Japanese-held centre to raid, and the supply fleets' upward walk
// over the levels finds every level.
TEST_P(ScenarioWorldLinksTest, TheAlliedSearchesFindTheirTargetsOnTheOpeningDay) {
    const CBase* slow = SearchSlowTarget(Bases());
    ASSERT_NE(slow, nullptr);
    EXPECT_EQ(NameOf(slow), Utf8(u8"ﾒｼﾞｭﾛ"));
    EXPECT_NE(SearchFastTarget(Bases()), nullptr);
    int top = 0;
    for (int i = 0; i < Bases().GetSize(); ++i)
        top = std::max(top, Bases().GetAtOrNull(i)->m_nReinforceLevel);
    CBaseArray targets;
    CollectReinforcementTargetsAscending(Bases(), &targets);
    EXPECT_EQ(targets.GetSize(), top);
}

// The transfer fleets gather the Allied warships at the battle area, and once the area moves on
// only the return fleets' walk over the supply levels brings them home: every centre Japan holds at
// the opening, where the battle area goes once it is taken, is on that walk.
TEST_P(ScenarioWorldLinksTest, TheReturnFleetsReachEveryCentreJapanHoldsAtTheOpening) {
    int centres = 0;
    for (int i = 0; i < Bases().GetSize(); ++i) {
        const CBase* base = Bases().GetAtOrNull(i);
        if (!base->m_bBattleAreaCentre || !base->IsJapanese()) continue;
        ++centres;
        EXPECT_GT(base->m_nReinforceLevel, 0) << NameOf(base);
    }
    EXPECT_GT(centres, 0);
}

// The Soviet front is judged by the Japanese garrisons on the roads into the Soviet Far East: on the
// opening day they hold it.
TEST_P(ScenarioWorldLinksTest, TheJapaneseGarrisonsHoldTheSovietFront) {
    EXPECT_FALSE(Bases().IsSovietFrontWeak(Doc().m_SinarioHeader));
}

// An interception fleet sails from the base's anchorage to its interception centre.
TEST_P(ScenarioWorldLinksTest, InterceptionFleetsReachTheirCentresBySea) {
    int bases = 0;
    for (int i = 0; i < Bases().GetSize(); ++i) {
        const CBase* base = Bases().GetAtOrNull(i);
        if (!base->m_bFleetIntercept) continue;
        ++bases;
        EXPECT_GT(base->m_nFleetInterceptRange, 0) << NameOf(base);
        EXPECT_TRUE(Doc().IsSeaSegment(base->m_ptOffshore, base->m_ptFleetInterceptCentre)) << NameOf(base);
    }
    EXPECT_GT(bases, 0);
}

// The garrisons fit: no more units than the area holds, no more runway aircraft than the airfield,
// and nothing the game would not let land there.
TEST_P(ScenarioWorldLinksTest, GarrisonsFitTheirBases) {
    for (int i = 0; i < Bases().GetSize(); ++i) {
        const CBase* base = Bases().GetAtOrNull(i);
        EXPECT_LE(base->m_CorpsList.GetTotal(CCorpsList::kBoth), base->GetUnitCapacity()) << NameOf(base);
        EXPECT_LE(base->m_AirList.CountAirfieldAircraft(), base->m_nAirfield) << NameOf(base);
        EXPECT_EQ(base->m_AirList.CheckAirfield(base->m_nAirfield), kRefusalAllowed) << NameOf(base);
        EXPECT_EQ(base->m_AirList.CheckSeaplaneAnchorage(base->m_nPortSize), kRefusalAllowed) << NameOf(base);
    }
}

// Aircraft that fly need ground crews to be ready again, and the Allied deployment passes a base
// whose crews cannot service what it holds: every base with aircraft holds enough of them.
TEST_P(ScenarioWorldLinksTest, EveryAirBaseHasTheGroundCrewsItsAircraftNeed) {
    int airBases = 0;
    for (int i = 0; i < Bases().GetSize(); ++i) {
        CBase* base = Doc().m_BaseArray.GetAtOrNull(i);
        if (base->m_AirList.GetTotal(CAirList::kBoth) == 0) continue;
        ++airBases;
        EXPECT_TRUE(base->HasEnoughMaintenance(Doc().GetCurrentTurn())) << NameOf(base);
    }
    EXPECT_GT(airBases, 0);
}

} // namespace
