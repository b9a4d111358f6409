// Whether a submarine force at sea may go on a special mission, and the order that sends it: the
// area its cell lies in, the range of its boats, the room left in the area; and what the
// operation pop-up reads of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/TamrelDoc.h"
#include "maps/CommandPopupRules.h"
#include "model/Class.h"
#include "model/Country.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "naval/SubmarineMissionArea.h"
#include "tests/support/Printers.h"

namespace {

constexpr int kTypeSubmarine = 22;

// Ten countries (data id = index), a submarine class burning 100 fuel a range step of 400 km.
class SpecialMissionAreaTest : public ::testing::Test {
protected:
    SpecialMissionAreaTest() {
        for (int i = 0; i < 10; ++i) {
            auto country = std::make_unique<CCountry>();
            country->m_nDataId = i;
            doc.m_CountryArray.Add(country.release());
        }
        auto type = std::make_unique<CClass>();
        type->m_strName = "伊号";
        type->m_nType = kTypeSubmarine;
        type->m_nMaxFuel = 10000;
        type->m_nFuelConsumption = 100;
        subClass = type.get();
        doc.m_ClassArray.Add(type.release());
    }

    // A force whose boats have the given fuel each; the lowest fixes its range.
    CSF* AddForce(CPoint at, std::initializer_list<int> fuels, int side = kSideJapan, CBasePoint* port = nullptr) {
        auto force = std::make_unique<CSF>();
        force->m_nNumber = doc.m_SFArray.GetSize();
        force->m_strName = "潜水隊";
        force->SetOwner(side);
        force->SetPortBase(port);
        force->SetPosition(at);
        CSF* made = force.get();
        doc.AddSubForce(force.release());
        for (int fuel : fuels) {
            auto ship = std::make_unique<CShip>();
            ship->m_pClass = subClass;
            ship->InitFromClass();
            ship->m_pLocation = made;
            ship->m_nFuel = fuel;
            doc.m_ShipArray.Add(ship.release());
        }
        return made;
    }
    // Forces already on a mission in the area.
    void FillArea(int area, int forces, int side = kSideJapan) {
        for (int i = 0; i < forces; ++i)
            AddForce({-1, -1}, {10000}, side, doc.m_CountryArray.GetAtOrNull(6 + area));
    }

    CTamrelDoc doc;
    CClass* subClass = nullptr;
};

TEST_F(SpecialMissionAreaTest, AreaRangeAndRoomDecide) {
    struct Case {
        const char* what;
        CPoint at;
        int fuel; // 100 a step of 400 km
        int area; // filled to the limit when >= 0
        int alliedThere;
        int expected;
    };
    const Case cases[] = {
        {"Indian Ocean with room", {3, 390}, 1500, -1, 0, 0},
        {"Indian Ocean full", {3, 390}, 1500, 0, 0, 225},
        {"outside every area", {100, 390}, 99999, -1, 0, 217},
        {"5600 km short of 6000", {3, 390}, 1400, -1, 0, 218},
        {"short also when full", {3, 390}, 1400, 0, 0, 218},
        {"Germany with 24800 km", {1, 465}, 6200, -1, 0, 1},
        {"Germany with 24400 km", {1, 465}, 6100, -1, 0, 218},
        {"Germany full", {6, 496}, 6200, 1, 0, 226},
        {"US west coast", {791, 136}, 3000, -1, 0, 2},
        {"US west coast full", {798, 167}, 3000, 2, 0, 227},
        {"Panama", {795, 340}, 4000, -1, 0, 3},
        {"Panama full", {795, 340}, 4000, 3, 0, 228},
        {"Allied forces take no Japanese place", {795, 340}, 4000, -1, 1, 3},
        {"right edge is outside", {799, 150}, 99999, -1, 0, 217},
        {"bottom edge is outside", {795, 168}, 99999, -1, 0, 217},
        {"left of the area", {0, 390}, 99999, -1, 0, 217},
        {"above the area", {795, 325}, 99999, -1, 0, 217},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc.m_SFArray.DeleteOwnedElements();
        doc.m_ShipArray.DeleteOwnedElements();
        if (c.area >= 0) FillArea(c.area, kSpecialMissionNeeds[c.area].maxForces);
        FillArea(3, c.alliedThere, kSideAllied);
        CSF* force = AddForce(c.at, {10000, c.fuel});
        EXPECT_EQ(CheckSpecialMissionArea(doc, *force), c.expected);
    }
}

TEST_F(SpecialMissionAreaTest, TheOrderSendsTheForceOffTheMap) {
    CSF* force = AddForce({795, 150}, {9000, 3000});
    force->m_nPatrolRadius = 7;
    EXPECT_EQ(StartSpecialMission(doc, *force), 2);
    EXPECT_EQ(force->m_pPortBase, doc.m_CountryArray.GetAtOrNull(8));
    EXPECT_EQ(force->m_nPatrolRadius, 0);
    EXPECT_EQ(force->m_nMissionState, kMissionOutbound);
    EXPECT_EQ(force->m_nMissionTurns, 0);
    EXPECT_EQ(force->m_ptReturn, CPoint(795, 150));
    EXPECT_EQ(force->GetPosition(), CPoint(-1, -1));
    EXPECT_FALSE(force->IsAtSea());

    // The next one in the area counts the first.
    FillArea(2, 4);
    CSF* last = AddForce({795, 150}, {3000});
    EXPECT_EQ(StartSpecialMission(doc, *last), 2);
    CSF* refused = AddForce({795, 150}, {3000});
    EXPECT_EQ(StartSpecialMission(doc, *refused), 227);
    EXPECT_EQ(refused->m_pPortBase, nullptr);
    EXPECT_EQ(refused->m_nMissionState, kMissionNone);
    EXPECT_EQ(refused->GetPosition(), CPoint(795, 150));
}

TEST_F(SpecialMissionAreaTest, OrderRefusedWithoutTheAreasCountry) {
    doc.m_CountryArray.RemoveOwnedElementAt(9);
    doc.m_CountryArray.RemoveOwnedElementAt(8);
    CSF* force = AddForce({795, 150}, {3000});
    EXPECT_EQ(StartSpecialMission(doc, *force), 217);
    EXPECT_EQ(force->m_nMissionState, kMissionNone);
    EXPECT_EQ(force->GetPosition(), CPoint(795, 150));
}

TEST_F(SpecialMissionAreaTest, ThePopUpReadsTheCheckForASubmarineAtSea) {
    using namespace CommandPopupRules;
    CSF* far = AddForce({100, 100}, {3000});
    CSF* ready = AddForce({3, 390}, {3000});
    CSF* shortRange = AddForce({3, 390}, {1000});
    EXPECT_EQ(GatherFacts(doc, *far, kForceAtSea).missionArea, 217);
    EXPECT_EQ(GatherFacts(doc, *ready, kForceAtSea).missionArea, 0);
    EXPECT_EQ(GatherFacts(doc, *shortRange, kForceAtSea).missionArea, 218);
    // Only the sea operations of a force at sea ask.
    EXPECT_EQ(GatherFacts(doc, *ready, kFleetInPort).missionArea, -1);
    auto fleet = std::make_unique<CTF>();
    fleet->SetPosition({3, 390});
    CTF* made = fleet.get();
    doc.AddFleet(fleet.release());
    EXPECT_EQ(GatherFacts(doc, *made, kForceAtSea).missionArea, -1);

    // What the row shows: the check's own refusal.
    int codes[kCodeSlots];
    FillRefusals(kForceAtSea, GatherFacts(doc, *shortRange, kForceAtSea), codes);
    EXPECT_EQ(codes[5], 218);
    FillRefusals(kForceAtSea, GatherFacts(doc, *ready, kForceAtSea), codes);
    EXPECT_EQ(codes[5], 0);
}

} // namespace
