// The main map's pick lists and the firepower at a point: which Allied forces the player knows of
// (all of them with データフリー), the Japanese forces not lying at home, Japan's bases, and the
// ships whose upper steps count as firepower.
#include <gtest/gtest.h>

#include <vector>

#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "model/SF.h"
#include "model/TF.h"
#include "tests/support/AlliedSeaWorld.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

using allied_sea::AlliedSeaWorld;

constexpr int kLightCarrier = 2;
constexpr int kSeaplaneTender = 14;
constexpr int kSmallTransport = 21;
constexpr int kAuxiliaryCarrier = 27;

class MapListsWorld : public AlliedSeaWorld {
protected:
    CTF* Fleet(int side, CBasePoint* port = nullptr) {
        auto* fleet = new CTF;
        fleet->m_nSide = side;
        fleet->m_ptPosition = CPoint(200, 200);
        fleet->m_pPortBase = port;
        doc.m_TFArray.Add(fleet);
        return fleet;
    }
    CSF* SubForce(int side, CBasePoint* port = nullptr) {
        auto* force = new CSF;
        force->m_nSide = side;
        force->m_ptPosition = CPoint(210, 200);
        force->m_pPortBase = port;
        doc.m_SFArray.Add(force);
        return force;
    }
    static std::vector<const CObject*> Items(const CBasePointArray& list) {
        std::vector<const CObject*> items;
        for (int i = 0; i < list.GetSize(); ++i)
            items.push_back(list.GetAtOrNull(i));
        return items;
    }
};

TEST_F(MapListsWorld, TheKnownAlliedForcesAreTheDetectedAndScoutedFleetsUnlessDataFreeShowsAll) {
    CTF* hidden = Fleet(kSideAllied);
    CTF* detected = Fleet(kSideAllied);
    detected->m_bDetected = 1;
    CTF* japanese = Fleet(kSideJapan);
    japanese->m_bDetected = 1;
    CTF* scouted = Fleet(kSideAllied);
    scouted->SetScouted(1);
    CSF* alliedSubs = SubForce(kSideAllied);
    SubForce(kSideJapan);
    CBase* already = AddBase("呉", kSideJapan);

    struct Case {
        int dataFree;
        std::vector<const CObject*> expected;
    };
    const Case cases[] = {
        {0, {already, detected, scouted}},
        {1, {already, hidden, detected, scouted, alliedSubs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataFree);
        const ScopedCheckFlag flag(CFDATAFREE, c.dataFree);
        CBasePointArray list;
        list.Add(already);
        doc.CollectKnownAlliedForces(list);
        EXPECT_EQ(Items(list), c.expected);
    }
    (void)japanese;
}

TEST_F(MapListsWorld, TheJapaneseForcesLeaveOutThoseLyingAtHomeButKeepWhatTheListHeldBefore) {
    CBase* kure = AddBase("呉", kSideJapan);
    CCountry* home = Country(0);
    CTF* atHome = Fleet(kSideJapan, home);
    CTF* atSea = Fleet(kSideJapan);
    CTF* inPort = Fleet(kSideJapan, kure);
    Fleet(kSideAllied);
    CSF* subsAtHome = SubForce(kSideJapan, home);
    CSF* subsAtSea = SubForce(kSideJapan);
    SubForce(kSideAllied);
    (void)subsAtHome;

    // An entry already in the list stays, even one lying at home: only the forces added are sifted.
    CBasePointArray list;
    list.Add(atHome);
    doc.CollectJapaneseForcesAtSea(list);
    EXPECT_EQ(Items(list), (std::vector<const CObject*>{atHome, atSea, inPort, subsAtSea}));
}

TEST_F(MapListsWorld, JapansBasesAreTheMainBasesOfItsSideOnly) {
    CBase* kure = AddBase("呉", kSideJapan);
    AddBase("ﾗﾊﾞｳﾙ", kSideAllied);
    AddBase("ﾊﾞﾝｺｸ", kSideNeutral);
    AddBase("ﾊﾉｲ", kSideDemilitarised);
    CBase* truk = AddBase("ﾄﾗｯｸ", kSideJapan);
    auto mainland = std::make_unique<CBase>();
    mainland->m_nSide = kSideJapan;
    doc.m_UsMainlandBaseArray.Add(mainland.release());

    CBasePointArray list;
    doc.CollectJapaneseBases(list);
    EXPECT_EQ(Items(list), (std::vector<const CObject*>{kure, truk}));
}

TEST_F(MapListsWorld, FirepowerCountsTheGunShipsUpperStepsOnly) {
    CTF* fleet = Fleet(kSideAllied);
    CTF* other = Fleet(kSideAllied);
    AddShip(AddClass(allied_sea::kFleetCarrier, 40), fleet);
    AddShip(AddClass(allied_sea::kLargeTransport, 30), fleet);
    AddShip(AddClass(kSmallTransport, 5), fleet);
    AddShip(AddClass(allied_sea::kBattleship, 24), fleet);
    AddShip(AddClass(allied_sea::kBattleship, 24), other);
    // A carrier, a large transport, a small transport and a battleship: the battleship alone.
    EXPECT_EQ(doc.GetFirepowerAt(fleet), 24);

    // The other hulls left out: light carriers, seaplane tenders, merchant hulls of every kind.
    for (const int type : {kLightCarrier, kSeaplaneTender, allied_sea::kTransport, allied_sea::kTanker,
                           kAuxiliaryCarrier})
        AddShip(AddClass(type, 9), fleet);
    EXPECT_EQ(doc.GetFirepowerAt(fleet), 24);

    // Cruisers and destroyers count, by their steps as they are now: a damaged cruiser of 12
    // steps has 8 left.
    CShip* cruiser = AddShip(AddClass(allied_sea::kHeavyCruiser, 12), fleet);
    AddShip(AddClass(allied_sea::kDestroyer, 3), fleet);
    Damage(*cruiser);
    ASSERT_EQ(cruiser->m_nUpperSteps, 8);
    EXPECT_EQ(doc.GetFirepowerAt(fleet), 24 + 8 + 3);

    EXPECT_EQ(doc.GetFirepowerAt(Fleet(kSideJapan)), 0);
}

} // namespace
