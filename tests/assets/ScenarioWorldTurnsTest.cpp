// Each scenario file with a world, played for a few turns by the rules that need no screen: the
// new-game set-up, then per turn the turn start, the turn events (Allied ships, technologies, new
// types), the statistics totals, the patrol and operation phase set-ups, the transports, the
// construction, the public order, the fuel of the Japanese forces at sea, the end test and the
// turn end. After every turn the world must still hold together: every ship somewhere real, every
// force manned and at sea on sea cells, every count within its range, and a game that saves and
// loads again unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/WorldInvariants.h"
#include "document/AlliedTurnDriver.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/Country.h"
#include "model/ForceWorld.h"
#include "model/Materials.h"
#include "model/SF.h"
#include "model/SFArray.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "model/TFArray.h"
#include "tests/assets/AssetFiles.h"
#include "tests/assets/ScenarioFiles.h"
#include "tests/assets/ScenarioWorldFixture.h"
#include "tests/support/DocumentAlliedPlayer.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kMapWidth = 800;
constexpr int kMapHeight = 500;
constexpr int kStockLimit = 9999999;
constexpr int kMaxPublicOrder = 100;
constexpr int kMaxFortification = 999;
constexpr int kLastSide = 3;
// The opening turn of the war gives Japan the first action.
constexpr int kJapanFirstTurn = 2;
constexpr int kEndGoesOn = -1;
constexpr int kOpeningScenario = 1;

std::string NameOf(const CBasePoint* point) {
    // The display name is the object's own for every object these tests name.
    return point ? std::string(const_cast<CBasePoint*>(point)->GetDisplayName().GetString()) : std::string("(none)");
}

// The game's own files (the land mask) come from the built program folder; the hulls are the
// program's own, as it puts them in force when it starts.
class ScenarioTurnsTest : public ScenarioProgramTest {
protected:
    // Loads the scenario's file and sets the game up as a new game from the seed.
    static void StartGame(CTamrelDoc& doc, int scenario, unsigned int seed) {
        ASSERT_EQ(doc.LoadScenarioFile(GameFilePath(ScenarioFileName(scenario)).c_str()), 1);
        SeedRandom(seed);
        doc.SetupNewGame();
    }

    // Plays turns until the count is reached or the scenario ends, checking the world after each.
    // Some Allied base and some Allied fleet offer a patrol on the way.
    static void PlayTurns(CTamrelDoc& doc, int turns) {
        TempFolder folder;
        PatrolOffers offers;
        doc.m_pAlliedTurnServices = &offers;
        for (int t = 0; t < turns; ++t) {
            SCOPED_TRACE("turn " + std::to_string(doc.m_SinarioHeader.m_nTurn));
            const int end = PlayTurn(doc);
            ExpectWorldHoldsTogether(doc, end == kEndGoesOn);
            ExpectSavesAndLoadsAgain(doc, folder);
            if (testing::Test::HasFatalFailure() || end != kEndGoesOn) break;
        }
        doc.m_pAlliedTurnServices = nullptr;
        EXPECT_GT(offers.m_nBases, 0) << "no Allied base could fly a patrol";
        EXPECT_GT(offers.m_nFleets, 0) << "no Allied fleet at sea could fly a floatplane patrol";
    }

private:
    // Counts the patrols the Allies would fly and lets none take off: the air missions are not
    // part of these rules.
    struct PatrolOffers : CTamrelDoc::IAlliedTurnServices {
        int m_nBases = 0;
        int m_nFleets = 0;
        bool LaunchBasePatrol(CBase&) override {
            ++m_nBases;
            return false;
        }
        bool LaunchFleetPatrol(CTF&) override {
            ++m_nFleets;
            return false;
        }
    };

    // One turn of the rules in the order of the turn's steps; the end test's answer.
    static int PlayTurn(CTamrelDoc& doc) {
        CSinarioHeader& header = doc.m_SinarioHeader;

        // Turn start.
        header.m_nCpuMode = RandomBelow(100) / 50;
        doc.m_Weather.UpdateTurn(header);
        doc.ComputeIntelligenceRate();
        EXPECT_GE(header.m_nIntelligenceRate, 30);
        EXPECT_LE(header.m_nIntelligenceRate, 100);

        // The turn events: the battle area, the technologies and types due, the Allied ship
        // steps and the production.
        {
            DocumentAlliedPlayer allies(doc);
            CTamrelDoc::AlliedTurnNews news;
            RunAlliedTurnStartProduction(doc, &allies.player, news);
        }

        // The statistics step.
        int totals[kMaterialCount] = {};
        doc.CollectMaterialTotals(totals);
        for (int m = 0; m < kMaterialCount; ++m)
            EXPECT_GE(totals[m], 0) << "material " << kMaterialShortNames[m];

        // The patrol phase's set-up; the Allied patrols are offered and none takes off.
        doc.UpdateBaseMorale();
        doc.UpdateCombatUnitFactor();
        doc.UpdateFleetDetection();
        EXPECT_EQ(doc.LaunchAlliedPatrol(), 0);

        // The operation phase's set-up.
        doc.UpdateFleetDetection();
        header.ResetOperationCommands();
        header.m_bAlliedInitiative = header.m_nTurn == kJapanFirstTurn ? 0 : RandomBelow(100) / 50 == 0;
        header.UpdateOpeningSurprise();

        // Materials and construction.
        doc.RunScheduledTransports();
        doc.EndConstructionPhase();

        // Public order: the Japanese-held bases may rise, then every base's order changes.
        CBaseArray japanese;
        doc.m_BaseArray.CollectBySide(kSideJapan, &japanese);
        for (int i = 0; i < japanese.GetSize(); ++i) {
            CBase* base = japanese.GetAtOrNull(i);
            if (base && base->CheckUprising()) doc.RaiseUprising(*base);
        }
        doc.m_BaseArray.RaisePublicOrderAll();

        // Maintenance: the Japanese forces at sea burn a step's fuel; ships left dry are lost,
        // and a force left without ships with them.
        BurnFuelAtSea(doc, doc.m_TFArray);
        BurnFuelAtSea(doc, doc.m_SFArray);

        const int end = doc.CheckScenarioEnd();
        if (end == kEndGoesOn) doc.EndTurn();
        return end;
    }

    template <class Forces> static void BurnFuelAtSea(CTamrelDoc& doc, Forces& forces) {
        std::vector<CBasePoint*> atSea;
        for (int i = 0; i < forces.GetSize(); ++i) {
            CBasePoint* force = forces.GetAtOrNull(i);
            if (force && !force->GetPortBase() && force->GetSide() == kSideJapan && !force->IsSeaCommandDone())
                atSea.push_back(force);
        }
        for (CBasePoint* force : atSea) {
            CShipArray ships;
            doc.m_ShipArray.CollectShipsAt(force, &ships);
            CShipArray dry;
            ships.ConsumeFuel(dry);
            const bool allDry = dry.GetSize() == ships.GetSize();
            doc.RemoveShips(dry);
            if (allDry)
                doc.RemoveForce(force);
            else
                force->SetSeaCommandDone();
        }
    }

    // turnEnded: the turn end ran, which leaves nothing moved; the last turn of a scenario ends
    // without it.
    static void ExpectWorldHoldsTogether(CTamrelDoc& doc, bool turnEnded) {
        std::set<const CBasePoint*> places;
        for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i)
            places.insert(doc.m_BaseArray.GetAtOrNull(i));
        for (int i = 0; i < doc.m_UsMainlandBaseArray.GetSize(); ++i)
            places.insert(doc.m_UsMainlandBaseArray.GetAtOrNull(i));
        for (int i = 0; i < doc.m_CountryArray.GetSize(); ++i)
            places.insert(doc.m_CountryArray.GetAtOrNull(i));
        std::set<const CBasePoint*> forces;
        for (int i = 0; i < doc.m_TFArray.GetSize(); ++i)
            forces.insert(doc.m_TFArray.GetAtOrNull(i));
        for (int i = 0; i < doc.m_SFArray.GetSize(); ++i)
            forces.insert(doc.m_SFArray.GetAtOrNull(i));
        std::set<const CShip*> ships;
        for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i)
            ships.insert(doc.m_ShipArray.GetAtOrNull(i));

        // Every ship lies at a base, a country or a force of this game, with its counts in range.
        std::set<const CBasePoint*> manned;
        for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i) {
            const CShip* ship = doc.m_ShipArray.GetAtOrNull(i);
            ASSERT_NE(ship, nullptr) << "ship " << i;
            CString shipName;
            ship->GetShipName(shipName);
            const std::string name = "ship " + std::to_string(i) + " " + shipName.GetString();
            const CBasePoint* at = ship->m_pLocation;
            EXPECT_TRUE(places.contains(at) || forces.contains(at)) << name << " lies nowhere in this game";
            manned.insert(at);
            ASSERT_NE(ship->m_pClass, nullptr) << name;
            EXPECT_GE(ship->m_nFuel, 0) << name;
            EXPECT_LE(ship->m_nFuel, ship->m_pClass->m_nMaxFuel) << name;
            EXPECT_GE(ship->m_nUpperSteps, 0) << name;
            EXPECT_LE(ship->m_nUpperSteps, ship->m_pClass->m_nUpperSteps) << name;
            EXPECT_GE(ship->m_nLowerSteps, 0) << name;
            EXPECT_GE(ship->m_nState, kShipStateNotBuilt) << name;
            EXPECT_LE(ship->m_nState, kShipStatePanamaLast) << name;
            if (turnEnded) {
                EXPECT_NE(ship->m_nState, kShipStateMoved) << name << " is still moved after the turn end";
            }
            EXPECT_GE(ship->m_nAllegiance, 0) << name;
            EXPECT_LE(ship->m_nAllegiance, 2) << name;
            if (ship->m_pAirList) {
                EXPECT_LE(ship->m_pAirList->GetTotal(CAirList::kBoth), ship->m_pClass->m_nMaxAircraft)
                    << name << " carries more aircraft than its class holds";
            }
            if (ship->m_pRepairShip) {
                EXPECT_TRUE(ships.contains(ship->m_pRepairShip)) << name << " is repaired by a ship that is gone";
            }
        }

        // Every force has a ship; one at sea stands on a sea cell of the map, one in port at a
        // base or country of the game.
        for (const CBasePoint* force : forces) {
            ASSERT_NE(force, nullptr);
            const std::string name = NameOf(force);
            EXPECT_TRUE(manned.contains(force)) << "force " << name << " has no ship";
            const CBasePoint* goal = force->GetDestination();
            if (goal) {
                EXPECT_TRUE(places.contains(goal) || forces.contains(goal))
                    << "force " << name << " heads for an object that is gone";
            }
            if (force->GetPortBase()) {
                EXPECT_TRUE(places.contains(force->GetPortBase()))
                    << "force " << name << " lies in a port that is gone";
                continue;
            }
            const CPoint at = force->GetPosition();
            ASSERT_TRUE(at.x >= 0 && at.x < kMapWidth && at.y >= 0 && at.y < kMapHeight)
                << "force " << name << " stands off the map at " << at.x << "," << at.y;
        }
        std::vector<WorldBreak> placeBreaks;
        CheckForcePlaces(doc, placeBreaks);
        EXPECT_TRUE(placeBreaks.empty()) << DescribeBreaks(placeBreaks);

        // Bases: a side, stocks below the cap, unit counts and public order within their ranges.
        for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i) {
            const CBase* base = doc.m_BaseArray.GetAtOrNull(i);
            ASSERT_NE(base, nullptr) << "base " << i;
            const std::string name = "base " + std::to_string(i) + " " + NameOf(base);
            EXPECT_GE(base->GetSide(), 0) << name;
            EXPECT_LE(base->GetSide(), kLastSide) << name;
            EXPECT_GE(base->m_nPublicOrder, 0) << name;
            EXPECT_LE(base->m_nPublicOrder, kMaxPublicOrder) << name;
            EXPECT_GE(base->m_nAirfield, 0) << name;
            EXPECT_LE(base->m_nAirfield, base->GetMaxAirfield()) << name << " airfield beyond what its ground allows";
            EXPECT_GE(base->m_nFortification, 0) << name;
            EXPECT_LE(base->m_nFortification, kMaxFortification) << name;
            EXPECT_LE(base->m_CorpsList.GetTotal(CCorpsList::kBoth), base->GetUnitCapacity())
                << name << " holds more land units than it has room for";
            for (int m = 0; m < kMaterialCount; ++m)
                for (int half = 0; half < 2; ++half) {
                    EXPECT_GE(base->GetStock(m, half), 0) << name << " " << kMaterialShortNames[m];
                    EXPECT_LE(base->GetStock(m, half), kStockLimit) << name << " " << kMaterialShortNames[m];
                }
            for (int slot = 0; slot < CAirList::kMaxSlots; ++slot)
                for (int k = 0; k < 2; ++k) {
                    EXPECT_GE(base->m_AirList.GetCount(slot, k), 0) << name << " air slot " << slot;
                    EXPECT_LE(base->m_AirList.GetCount(slot, k), CAirList::kMaxCount) << name << " air slot " << slot;
                }
            for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot)
                for (int k = 0; k < 2; ++k) {
                    EXPECT_GE(base->m_CorpsList.GetCount(slot, k), 0) << name << " land slot " << slot;
                    EXPECT_LE(base->m_CorpsList.GetCount(slot, k), CCorpsList::kMaxCount)
                        << name << " land slot " << slot;
                }
        }
    }

    // The game has one document, and a document makes itself the world the forces ask when it is
    // made; the played one takes that place back when the second one goes.
    struct PlayedWorld {
        CTamrelDoc& m_doc;
        ~PlayedWorld() { SetForceWorld(&m_doc); }
    };

    // The game saves, loads into a fresh document with the same objects, and saves again to the
    // same bytes.
    static void ExpectSavesAndLoadsAgain(CTamrelDoc& doc, const TempFolder& folder) {
        const std::string first = folder / "game.sav";
        const std::string second = folder / "again.sav";
        ASSERT_TRUE(doc.SaveGameFile(first.c_str()));
        const PlayedWorld played{doc};
        CTamrelDoc again;
        CString damage;
        ASSERT_EQ(again.LoadGameFile(first.c_str(), &damage), 1) << damage.GetString();
        EXPECT_EQ(again.m_SinarioHeader.m_nTurn, doc.m_SinarioHeader.m_nTurn);
        EXPECT_EQ(again.m_ShipArray.GetSize(), doc.m_ShipArray.GetSize());
        EXPECT_EQ(again.m_TFArray.GetSize(), doc.m_TFArray.GetSize());
        EXPECT_EQ(again.m_SFArray.GetSize(), doc.m_SFArray.GetSize());
        EXPECT_EQ(again.m_BaseArray.GetSize(), doc.m_BaseArray.GetSize());
        ASSERT_TRUE(again.SaveGameFile(second.c_str()));
        EXPECT_TRUE(ReadBytes(first) == ReadBytes(second)) << "the loaded game saves to other bytes";
    }
};

class ScenarioWorldTurnsTest : public ScenarioTurnsTest, public testing::WithParamInterface<int> {};

INSTANTIATE_SCENARIO_WORLD_TEST(ScenarioWorldTurnsTest);

std::string Describe(const std::vector<RecordedNotice>& notices) {
    std::ostringstream out;
    for (const RecordedNotice& notice : notices)
        out << "\n  [" << notice.caption.GetString() << "] " << notice.text.GetString();
    return out.str();
}

TEST_P(ScenarioWorldTurnsTest, SixTurnsOfRulesKeepTheWorldWhole) {
    for (const unsigned int seed : {1u, 2u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        NoticeRecorder notices;
        CTamrelDoc doc;
        StartGame(doc, GetParam(), seed);
        ASSERT_FALSE(HasFatalFailure());
        const int firstTurn = doc.m_SinarioHeader.m_nTurn;
        PlayTurns(doc, 6);
        EXPECT_EQ(doc.m_SinarioHeader.m_nTurn, firstTurn + 6);
        EXPECT_EQ(notices.Count(), 0u) << Describe(notices.Notices());
    }
}

// The opening scenario, over ten weeks of the war.
TEST_F(ScenarioTurnsTest, ThirtyTurnsOfTheOpeningKeepTheWorldWhole) {
    if (std::find(kScenariosWithAWorld.begin(), kScenariosWithAWorld.end(), kOpeningScenario) ==
        kScenariosWithAWorld.end())
        GTEST_SKIP() << "the opening scenario has no world yet";
    NoticeRecorder notices;
    CTamrelDoc doc;
    StartGame(doc, kOpeningScenario, 7);
    ASSERT_FALSE(HasFatalFailure());
    const int firstTurn = doc.m_SinarioHeader.m_nTurn;
    PlayTurns(doc, 30);
    EXPECT_EQ(doc.m_SinarioHeader.m_nTurn, firstTurn + 30);
    EXPECT_EQ(notices.Count(), 0u) << Describe(notices.Notices());
}

} // namespace
