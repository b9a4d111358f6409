#pragma once
// A land battle without its screen over a small world: land-weapon types with their firepower, a
// target base with its neighbours, the scenario header, one weather everywhere, the history, the
// fleets, the owner-change services and the player's retreat answers, scripted.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "model/BaseOwnerServices.h"
#include "model/BasePointArray.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/LandBattleInfo.h"
#include "model/LandBattleRules.h"
#include "model/ShipArray.h"
#include "model/SinarioHeader.h"
#include "model/TF.h"
#include "model/TFArray.h"
#include "tests/model/BaseRulesFixture.h"
#include "tests/support/NoticeRecorder.h"

// The document's side of a change of owner; it only counts what it is asked.
class LandBattleOwnerServices : public IBaseOwnerServices {
public:
    // The list owns its ships, so they are deleted along with it.
    LandBattleOwnerServices() { ships.m_bOwnsElements = 1; }
    CShipArray& GetShips() override { return ships; }
    // Gives each side its own value, 3 for side 0 and 4 for side 1, so a test can tell whose
    // morale a captured base received.
    int GetBaseMorale(int side) const override { return 3 + side; }
    void CancelRailwaysAt(CBase&) override {}
    void RemovePatrolOf(CBase&) override {}
    void RemoveTransportOf(CBase&) override {}
    void RecordLostShip(CShip&, int) override {}
    // Deletes the ship as well, so pointers to it are invalid after the call.
    void RemoveShip(CShip* ship) override { ships.RemoveAndDelete(ship); }
    void CollectForcesBySide(int, CBasePointArray&) override {}
    void RemoveForce(CBasePoint*) override {}
    void RemoveSovietShips(int) override {}
    void RemoveEmptyForces() override {}

    CShipArray ships;
};

// The player's answers to the retreat, one per question in the order asked, with a log of what
// was asked.
class ScriptedRetreat : public ILandBattleRetreat {
public:
    // One scripted answer to ChooseOverland. The chosen units are loaded into the caller's list
    // even when ok is false, so a caller has to look at the returned flag before using them.
    struct Overland {
        bool ok = false;
        std::vector<CorpsSlot> chosen; // not-moved counts only
    };

    // The log line holds the title, whether cancelling is allowed, and the choices in the order
    // offered, so a test checks all three with one string. A null in the queue stands for a
    // cancelled dialog.
    CBasePoint* PickDestination(const CString& title, const CBasePointArray& choices, bool cancelAllowed) override {
        std::string line = std::string("pick ") + title.GetString() + (cancelAllowed ? " cancel" : " no-cancel");
        for (int i = 0; i < choices.GetSize(); ++i)
            line += std::string(" ") + choices.GetAtOrNull(i)->GetName().GetString();
        asked.push_back(line);
        // An empty queue marks the test as failed, yet the call still returns, because front() on
        // an empty deque is undefined. ASSERT_FALSE would not compile here, as it needs a function
        // returning void.
        EXPECT_FALSE(picks.empty()) << "an unscripted pick";
        if (picks.empty()) return nullptr;
        CBasePoint* pick = picks.front();
        picks.pop_front();
        return pick;
    }
    bool ChooseOverland(CBase&, CBase& destination, const CCorpsList& units, int ammunition, int fuel,
                        CCorpsList& chosen) override {
        asked.push_back(std::string("overland ") + destination.GetName().GetString() + " units " +
                        std::to_string(units.GetTotal(CCorpsList::kNotMoved)) + " ammo " +
                        std::to_string(ammunition) + " fuel " + std::to_string(fuel));
        EXPECT_FALSE(overland.empty()) << "an unscripted overland retreat";
        if (overland.empty()) return false;
        Overland answer = overland.front();
        overland.pop_front();
        CorpsListFixture::Load(chosen, answer.chosen);
        return answer.ok;
    }
    // Only reports whether the boarding succeeded and moves no units, so a test cannot expect any
    // aboard because of a scripted true.
    bool BoardFleet(CBase&, CTF& fleet, const CCorpsListPlus& units) override {
        asked.push_back(std::string("board ") + fleet.GetName().GetString() + " units " +
                        std::to_string(units.GetTotal(CCorpsList::kNotMoved)) + " ammo " +
                        std::to_string(units.GetAmmo()));
        EXPECT_FALSE(boards.empty()) << "an unscripted boarding";
        if (boards.empty()) return false;
        const bool ok = boards.front();
        boards.pop_front();
        return ok;
    }

    std::deque<CBasePoint*> picks;
    std::deque<Overland> overland;
    std::deque<bool> boards;
    // Grows with each question until a test clears it.
    std::vector<std::string> asked;
};

class LandBattleFixture : public BaseRulesFixture {
public:
    // Starts from a neutral scenario: turn 40, the weapon flags off, no battle area and no
    // recorded fall of Attu. The rules receive pointers to this object's members, so later changes
    // to the header or the scripts are seen by the battle.
    LandBattleFixture() {
        m_fleets.m_bOwnsElements = 1;
        m_header.m_nTurn = 40;
        m_header.m_nCpuMode = 0;
        m_header.m_bBazooka = 0;
        m_header.m_bInfantryHeat = 0;
        m_header.m_bTankHeat = 0;
        m_header.m_pBattleArea = nullptr;
        m_header.m_nAttuFallTurn = 0;
        LandBattleWorld world;
        world.header = &m_header;
        world.weather = &m_weather;
        world.history = &m_history;
        world.fleets = &m_fleets;
        world.firstCountry = &m_country;
        world.owner = &m_owner;
        world.retreat = &m_retreat;
        m_battle.SetWorld(world);
    }

    // A battle for target between the attacker and the defender, each a side as given.
    void SetSides(CBase* target, CBasePoint* source, const std::vector<CorpsSlot>& attacker, int attackerAmmo,
                  const std::vector<CorpsSlot>& defender, int defenderAmmo) {
        m_battle.m_pTarget = target;
        m_battle.m_pSource = source;
        // The defender is whoever owns the target now, so a test that changes the owner must do so
        // before this call. The attacker's code is 1 minus the defender's, which relies on the two
        // sides being 0 and 1.
        const int defenderSide = target->GetSide();
        Fill(m_battle.m_Attacker, attacker, attackerAmmo, 1 - defenderSide);
        Fill(m_battle.m_Defender, defender, defenderAmmo, defenderSide);
        // Taken after both sides are filled, so the battle looks as if no round had been fought.
        // Later changes to m_Attacker or m_Defender leave these copies alone.
        m_battle.m_AttackerStart.Copy(m_battle.m_Attacker);
        m_battle.m_DefenderStart.Copy(m_battle.m_Defender);
    }
    static void Fill(CCorpsListBattle& side, const std::vector<CorpsSlot>& slots, int ammo, int sideCode) {
        // Clearing first lets a test call SetSides several times without piling up units.
        side.Clear();
        Load(side, slots);
        side.SetAmmo(ammo);
        side.m_nSide = sideCode;
        side.ResetDurability();
    }

    // Joins the bases in both directions, using the first free neighbour slot on each and writing
    // the grade at the same index. If a base has no free slot, that direction is silently left
    // out.
    static void Link(CBase& from, CBase& to, int grade) {
        for (int i = 0; i < CBase::kNeighbourCount; ++i) {
            if (from.m_pNeighbour[i]) continue;
            from.m_pNeighbour[i] = &to;
            from.m_nRoadGrade[i] = grade;
            break;
        }
        for (int i = 0; i < CBase::kNeighbourCount; ++i) {
            if (to.m_pNeighbour[i]) continue;
            to.m_pNeighbour[i] = &from;
            to.m_nRoadGrade[i] = grade;
            break;
        }
    }

    // The fleet list owns the new fleet, so callers must not delete it. A null port means that it
    // is at sea.
    CTF* MakeFleet(const char* name, int side, CPoint position, CBasePoint* port = nullptr) {
        auto* fleet = new CTF;
        fleet->SetName(name);
        fleet->SetOwner(side);
        fleet->SetPosition(position);
        fleet->SetPortBase(port);
        m_fleets.Add(fleet);
        return fleet;
    }

    // The entry's kind follows the target's present owner: defence for a Japanese base, attack
    // otherwise. The forces given are the totals from which RecordLosses subtracts the survivors.
    // The entry keeps ownership of the returned record.
    CLandBattleInfo* OpenEntry(CBase* target, int japanForces, int alliedForces) {
        CHistory* entry = m_history.AddEntry(target->GetSide() == kSideJapan ? CHistory::kLandDefence
                                                                             : CHistory::kLandAttack,
                                             target);
        entry->m_pLandBattle->m_nJapanForces = japanForces;
        entry->m_pLandBattle->m_nAlliedForces = alliedForces;
        return entry->m_pLandBattle.get();
    }

    // The last history entry's land-battle record.
    CLandBattleInfo* Record() const {
        // Takes the last entry whether open or closed, so an outcome can be read after the ending
        // has closed it. Returns null for an empty history.
        CHistory* entry = m_history.GetSize() > 0 ? m_history.GetAtOrNull(m_history.GetSize() - 1) : nullptr;
        return entry ? entry->m_pLandBattle.get() : nullptr;
    }

    CSinarioHeader m_header;
    CHistoryArray m_history;
    CTFArray m_fleets;
    CBase m_country; // stands in for the first country
    LandBattleOwnerServices m_owner;
    ScriptedRetreat m_retreat;
    NoticeRecorder m_notices;
    // Declared last and so destroyed first, while the members it points to still exist.
    CLandBattleRules m_battle;
};
