// Scenario 1 in the whole program with the Allied computer player installed as the program installs
// it, played turn by turn by the play harness: the Allies form strike, landing, transfer, supply and
// submarine forces of their own accord and each sails out to sea, while every turn leaves the world
// whole and every answer of the Allied rules had its step. (Interception fleets need a Japanese
// fleet in reach of an interception base, which a plain game seldom gives: AlliedSeaInGameTest
// arranges one.)
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/AlliedPlayerInstall.h"
#include "app/PlayDriver.h"
#include "document/TamrelDoc.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "tests/support/GameInProgress.h"

namespace {

// The kinds of Allied force looked for, by the mode they are formed with.
enum class AlliedForceKind { Strike, Landing, Transfer, Supply, Submarine, Count };
constexpr int kAlliedForceKinds = static_cast<int>(AlliedForceKind::Count);
constexpr const char* kAlliedForceKindNames[kAlliedForceKinds] = {"strike", "landing", "transfer", "supply",
                                                                  "submarine"};

int AlliedForceKindOf(const CBasePoint& force) {
    if (IsSF(&force)) return static_cast<int>(AlliedForceKind::Submarine);
    switch (force.GetMoveMode()) {
    case kMoveModeAlliedStrike:
        return static_cast<int>(AlliedForceKind::Strike);
    case kMoveModeAlliedLanding:
        return static_cast<int>(AlliedForceKind::Landing);
    case kMoveModeAlliedTransfer:
        return static_cast<int>(AlliedForceKind::Transfer);
    case kMoveModeAlliedReinforce:
        return static_cast<int>(AlliedForceKind::Supply);
    default:
        return -1;
    }
}

int NumberOf(const CBasePoint& force) {
    return IsSF(&force) ? static_cast<const CSF&>(force).m_nNumber : static_cast<const CTF&>(force).m_nNumber;
}

// Watches the Allied forces: a force is formed when the rules hand on its first move from port (it
// stands on no cell yet), and it has sailed when it is later seen on a cell of the map, at a move
// the rules begin or at the end of a turn, or when it is gone by the end of a turn with its ships
// lying at its destination, a place other than its port (it made harbour within one move). A
// force keeps the kind it was formed as, whatever it turns to later (a return home). It stands
// between the rules and the computer player, handing every step on.
class AlliedForceWatch : public CTamrelDoc::IAlliedStepPoster {
public:
    explicit AlliedForceWatch(CTamrelDoc& doc) : m_doc(doc) {
        for (int i = 0; i < doc.m_TFArray.GetSize(); ++i)
            m_start.insert(KeyOf(*doc.m_TFArray.GetAtOrNull(i)));
        for (int i = 0; i < doc.m_SFArray.GetSize(); ++i)
            m_start.insert(KeyOf(*doc.m_SFArray.GetAtOrNull(i)));
        doc.m_pAlliedStepPoster = this;
    }
    ~AlliedForceWatch() { m_doc.m_pAlliedStepPoster = nullptr; }
    AlliedForceWatch(const AlliedForceWatch&) = delete;
    AlliedForceWatch& operator=(const AlliedForceWatch&) = delete;

    void PostAlliedStep(TurnStep step, CBasePoint* force) override {
        if (force) Look(*force, true);
        GetInstalledAlliedComputerPlayer()->PostAlliedStep(step, force);
    }
    void PostAlliedOrder(TurnStep step, std::unique_ptr<AlliedOrder> order) override {
        GetInstalledAlliedComputerPlayer()->PostAlliedOrder(step, std::move(order));
    }
    // The end of a turn: every Allied force at sea, and the fleets gone since they were formed.
    void LookAtSea() {
        std::set<const void*> fleets;
        for (int i = 0; i < m_doc.m_TFArray.GetSize(); ++i) {
            CTF* fleet = m_doc.m_TFArray.GetAtOrNull(i);
            if (fleet) fleets.insert(fleet);
            if (fleet && fleet->GetOwner() == kSideAllied) Look(*fleet, false);
        }
        for (int i = 0; i < m_doc.m_SFArray.GetSize(); ++i)
            if (CSF* force = m_doc.m_SFArray.GetAtOrNull(i); force && force->GetSide() == kSideAllied)
                Look(*force, false);
        for (auto voyage = m_voyages.begin(); voyage != m_voyages.end();) {
            if (fleets.count(voyage->first.first)) {
                ++voyage;
                continue;
            }
            if (ShipsLieAt(voyage->second)) m_sailed.insert(m_kinds.at(voyage->first));
            voyage = m_voyages.erase(voyage);
        }
    }

    bool Formed(int kind) const { return m_formed.count(kind) > 0; }
    bool Sailed(int kind) const { return m_sailed.count(kind) > 0; }

private:
    using Key = std::pair<const void*, int>;
    static Key KeyOf(const CBasePoint& force) { return {&force, NumberOf(force)}; }

    // A fleet's ships as it left port, and where it was bound.
    struct Voyage {
        std::vector<const void*> ships;
        const CBasePoint* destination = nullptr;
    };
    // Some ship of the voyage (still in the game: known by its address among the game's ships)
    // lies at its destination.
    bool ShipsLieAt(const Voyage& voyage) const {
        for (int i = 0; i < m_doc.m_ShipArray.GetSize(); ++i) {
            const CShip* ship = m_doc.m_ShipArray.GetAtOrNull(i);
            if (ship && ship->m_pLocation == voyage.destination &&
                std::find(voyage.ships.begin(), voyage.ships.end(), ship) != voyage.ships.end())
                return true;
        }
        return false;
    }

    void Look(const CBasePoint& force, bool departure) {
        const Key key = KeyOf(force);
        const bool atSea =
            IsSF(&force) ? static_cast<const CSF&>(force).IsAtSea() : static_cast<const CTF&>(force).IsAtSea();
        const bool onMap = atSea && force.GetPosition().x >= 0;
        auto known = m_kinds.find(key);
        if (known == m_kinds.end()) {
            // Only a move from port forms a force; one first met at sea was there before.
            const int kind = AlliedForceKindOf(force);
            if (m_start.count(key) || !departure || onMap || kind < 0) return;
            m_kinds.emplace(key, kind);
            m_formed.insert(kind);
            if (IsTF(&force)) {
                const auto& fleet = static_cast<const CTF&>(force);
                Voyage voyage;
                CShipArray ships;
                m_doc.m_ShipArray.CollectShipsAt(&fleet, &ships);
                for (int i = 0; i < ships.GetSize(); ++i)
                    voyage.ships.push_back(ships.GetAt(i));
                if (fleet.m_pTarget != fleet.m_pDeparture) voyage.destination = fleet.m_pTarget;
                if (voyage.destination) m_voyages.emplace(key, std::move(voyage));
            }
            return;
        }
        if (onMap) m_sailed.insert(known->second);
    }

    CTamrelDoc& m_doc;
    std::set<Key> m_start;
    std::map<Key, int> m_kinds;
    std::map<Key, Voyage> m_voyages;
    std::set<int> m_formed;
    std::set<int> m_sailed;
};

// Sixty turns of scenario 1 from the seed, as `tamrel --play-turns 60 --seed S --scenario 1` plays
// them.
class AlliedForcesInGameTest : public GameInProgressTest, public ::testing::WithParamInterface<unsigned int> {
protected:
    static constexpr int kTurns = 60;

    ~AlliedForcesInGameTest() override {
        if (app.Frame()) {
            app.Frame()->m_pAlliedPlayer = nullptr;
            if (CTamrelDoc* doc = app.Frame()->GetTamrelDoc()) doc->m_pAlliedStepPoster = nullptr;
        }
        UninstallAlliedComputerPlayer();
    }
};

TEST_P(AlliedForcesInGameTest, EachKindOfAlliedForceIsFormedAndSailsWhileEveryTurnStaysWhole) {
    ASSERT_TRUE(StartOpeningGameWithComputerPlayer(kOpeningScenario, GetParam()));
    AlliedForceWatch watch(Doc());
    for (int turn = 0; turn < kTurns; ++turn) {
        const CPlayDriver::Outcome outcome = driver->PlayTurns(1);
        ASSERT_EQ(outcome.turnsPlayed, 1) << "turn " << turn << outcome.Describe();
        ASSERT_TRUE(outcome.AllWhole()) << "turn " << turn << outcome.Describe();
        watch.LookAtSea();
    }
    for (int kind = 0; kind < kAlliedForceKinds; ++kind) {
        EXPECT_TRUE(watch.Formed(kind)) << kAlliedForceKindNames[kind];
        EXPECT_TRUE(watch.Sailed(kind)) << kAlliedForceKindNames[kind];
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, AlliedForcesInGameTest, ::testing::Values(1u, 2u, 3u));

} // namespace
