// Turns of scenario 1 in the whole program with the Allied computer player installed as the
// program installs it: a Japanese fleet seen off an Allied interception base draws interception
// fleets out of port, they sail, and the saved world stays whole.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/AlliedPlayerInstall.h"
#include "app/PlayDriver.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "tests/support/GameInProgress.h"

namespace {

class AlliedSeaInGameTest : public GameInProgressTest {
protected:
    ~AlliedSeaInGameTest() override {
        if (app.Frame()) {
            app.Frame()->m_pAlliedPlayer = nullptr;
            if (CTamrelDoc* doc = app.Frame()->GetTamrelDoc()) doc->m_pAlliedStepPoster = nullptr;
        }
        UninstallAlliedComputerPlayer();
    }
    // Allied interception fleets that have left their port: at sea on a cell of the map.
    int CountInterceptorsUnderWay() {
        int count = 0;
        CTamrelDoc& doc = Doc();
        for (int i = 0; i < doc.m_TFArray.GetSize(); ++i) {
            const CTF* fleet = doc.m_TFArray.GetAtOrNull(i);
            if (fleet && fleet->GetOwner() == kSideAllied && fleet->GetMoveMode() == kMoveModeAlliedIntercept &&
                fleet->IsAtSea() && fleet->GetPosition().x >= 0)
                ++count;
        }
        return count;
    }

    // Scenario 1 from the seed, played turn by turn until interception fleets are under way; a
    // battle they meet on the way takes the player's continues for as long as it lasts.
    void PlayInterceptionGame(unsigned int seed) {
        ASSERT_TRUE(StartOpeningGameWithComputerPlayer(kOpeningScenario, seed));
        // A Japanese fleet worth intercepting is seen off an Allied interception base that has ships.
        CTamrelDoc& doc = Doc();
        CBase* source = nullptr;
        for (int i = 0; i < doc.m_BaseArray.GetSize() && !source; ++i) {
            CBase* base = doc.m_BaseArray.GetAtOrNull(i);
            CShipArray ships;
            doc.m_ShipArray.CollectShipsAt(base, &ships);
            if (base->m_bFleetIntercept && base->IsAllied() && ships.GetSize() > 3) source = base;
        }
        ASSERT_NE(source, nullptr);
        CTF* enemy = nullptr;
        for (int i = 0; i < doc.m_TFArray.GetSize() && !enemy; ++i) {
            CTF* fleet = doc.m_TFArray.GetAtOrNull(i);
            if (fleet->GetOwner() == kSideJapan && fleet->IsAtSea() && doc.CalcTargetValue(fleet) >= 200) enemy = fleet;
        }
        ASSERT_NE(enemy, nullptr);
        enemy->SetPosition(source->m_ptFleetInterceptCentre);
        enemy->m_bDetected = 1;
        int mostUnderWay = 0;
        for (int turn = 0; turn < 12 && mostUnderWay == 0; ++turn) {
            const CPlayDriver::Outcome outcome = driver->PlayTurns(1);
            ASSERT_EQ(outcome.turnsPlayed, 1) << outcome.Describe();
            ASSERT_TRUE(outcome.AllWhole()) << outcome.Describe();
            mostUnderWay = std::max(mostUnderWay, CountInterceptorsUnderWay());
        }
        EXPECT_GT(mostUnderWay, 0);
    }
};

TEST_F(AlliedSeaInGameTest, InterceptionFleetsAreFormedAndSailWhileTheWorldStaysWhole) { PlayInterceptionGame(7); }

// Other draws of the dice: other routes, other meetings and battles of other lengths.
class AlliedSeaSeedsInGameTest : public AlliedSeaInGameTest, public ::testing::WithParamInterface<unsigned int> {};

TEST_P(AlliedSeaSeedsInGameTest, InterceptionGameGoesOnWhateverTheSeed) { PlayInterceptionGame(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Seeds, AlliedSeaSeedsInGameTest, ::testing::Values(1u, 2u, 3u, 8u));

} // namespace
