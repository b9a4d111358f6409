// Scenario 1 in the whole program with the Allied computer player installed as the program installs
// it, played turn by turn by the play harness: the Allies form strike, landing, transfer, supply and
// submarine forces of their own accord and each sails out to sea, while every turn leaves the world
// whole and every answer of the Allied rules had its step. (Interception fleets need a Japanese
// fleet in reach of an interception base, which a plain game seldom gives: AlliedSeaInGameTest
// arranges one.)
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "ai/AlliedComputerPlayer.h"
#include "app/PlayDriver.h"
#include "document/TamrelDoc.h"
#include "model/SF.h"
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
// the rules begin or at the end of a turn. A force keeps the kind it was formed as, whatever it
// turns to later (a return home). It stands between the rules and the computer player, handing
// every step on.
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
    // The end of a turn: every Allied force at sea.
    void LookAtSea() {
        for (int i = 0; i < m_doc.m_TFArray.GetSize(); ++i)
            if (CTF* fleet = m_doc.m_TFArray.GetAtOrNull(i); fleet && fleet->GetOwner() == kSideAllied) Look(*fleet, false);
        for (int i = 0; i < m_doc.m_SFArray.GetSize(); ++i)
            if (CSF* force = m_doc.m_SFArray.GetAtOrNull(i); force && force->GetSide() == kSideAllied) Look(*force, false);
    }

    bool Formed(int kind) const { return m_formed.count(kind) > 0; }
    bool Sailed(int kind) const { return m_sailed.count(kind) > 0; }
    // Every kind formed, and every kind but the transfers (see the test) sailed.
    bool AllFound() const {
        for (int kind = 0; kind < kAlliedForceKinds; ++kind)
            if (!Formed(kind) || (kind != static_cast<int>(AlliedForceKind::Transfer) && !Sailed(kind))) return false;
        return true;
    }

private:
    using Key = std::pair<const void*, int>;
    static Key KeyOf(const CBasePoint& force) { return {&force, NumberOf(force)}; }

    void Look(const CBasePoint& force, bool departure) {
        const Key key = KeyOf(force);
        const bool atSea = IsSF(&force) ? static_cast<const CSF&>(force).IsAtSea() : static_cast<const CTF&>(force).IsAtSea();
        const bool onMap = atSea && force.GetPosition().x >= 0;
        auto known = m_kinds.find(key);
        if (known == m_kinds.end()) {
            // Only a move from port forms a force; one first met at sea was there before.
            const int kind = AlliedForceKindOf(force);
            if (m_start.count(key) || !departure || onMap || kind < 0) return;
            m_kinds.emplace(key, kind);
            m_formed.insert(kind);
            return;
        }
        if (onMap) m_sailed.insert(known->second);
    }

    CTamrelDoc& m_doc;
    std::set<Key> m_start;
    std::map<Key, int> m_kinds;
    std::set<int> m_formed;
    std::set<int> m_sailed;
};

class AlliedForcesInGameTest : public GameInProgressTest {
protected:
    ~AlliedForcesInGameTest() override {
        if (app.Frame()) {
            app.Frame()->m_pAlliedPlayer = nullptr;
            if (CTamrelDoc* doc = app.Frame()->GetTamrelDoc()) doc->m_pAlliedStepPoster = nullptr;
        }
        UninstallAlliedComputerPlayer();
    }
};

TEST_F(AlliedForcesInGameTest, EachKindOfAlliedForceIsFormedAndSailsWhileEveryTurnStaysWhole) {
    ASSERT_TRUE(StartOpeningGame(kOpeningScenario, 7));
    InstallAlliedComputerPlayer(*app.Frame());
    AlliedForceWatch watch(Doc());
    for (int turn = 0; turn < 40 && !watch.AllFound(); ++turn) {
        const CPlayDriver::Outcome outcome = driver->PlayTurns(1);
        ASSERT_EQ(outcome.turnsPlayed, 1) << outcome.Describe();
        ASSERT_TRUE(outcome.AllWhole()) << outcome.Describe();
        watch.LookAtSea();
    }
    for (int kind = 0; kind < kAlliedForceKinds; ++kind) {
        EXPECT_TRUE(watch.Formed(kind)) << kAlliedForceKindNames[kind];
        // The transfers of these turns run between ports one move apart: the fleet is in its
        // harbour before it is ever seen at sea.
        if (kind != static_cast<int>(AlliedForceKind::Transfer)) {
            EXPECT_TRUE(watch.Sailed(kind)) << kAlliedForceKindNames[kind];
        }
    }
}

} // namespace
