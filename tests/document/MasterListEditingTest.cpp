// The master-data editors' list helpers: a deleted type leaves every holder of the game first, the
// windows hearing of it before that, a deleted class hands its ships to class 0 (or 1), and the
// ships' and schedules' ship-name numbers follow the pool's deletions and swaps.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/WorldInvariants.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/ObjectChangedNotice.h"
#include "model/ShipNameArray.h"
#include "tests/document/GameFileWorld.h"
#include "tests/support/TypeHolders.h"

namespace {

constexpr GameWorldSize kWorld{.bases = 6,
                               .usMainlandBases = 2,
                               .airTypes = 5,
                               .corpsTypes = 4,
                               .classes = 7,
                               .ships = 14,
                               .fleets = 2,
                               .subForces = 2,
                               .history = 3,
                               .poolNames = 12};

class MasterListEditingTest : public testing::Test {
protected:
    void SetUp() override {
        m_poolOwned = Pool().m_bOwnsElements;
        Pool().m_bOwnsElements = 1;
        Pool().DeleteOwnedElements();
        BuildGameWorld(m_doc, Pool(), kWorld);
    }
    void TearDown() override {
        Pool().DeleteOwnedElements();
        Pool().m_bOwnsElements = m_poolOwned;
    }
    static CShipNameArray& Pool() { return GetShipNamePool(); }
    CShip& Ship(int i) { return *m_doc.m_ShipArray.GetAtOrNull(i); }

    CTamrelDoc m_doc;

private:
    int m_poolOwned = 0;
};

TEST_F(MasterListEditingTest, DeletedTypeLeavesEveryHolder) {
    struct Case {
        const char* kind;
        const std::set<std::string>& holders;
        const void* (*pick)(CTamrelDoc&);
        bool (*remove)(CTamrelDoc&, int);
    };
    // The second type of each array: deleting it moves the types after it down one place.
    constexpr int kIndex = 1;
    const Case cases[] = {
        {"aircraft type", AirTypeHolderKinds(),
         [](CTamrelDoc& d) -> const void* { return d.m_AirArray.GetAtOrNull(kIndex); },
         [](CTamrelDoc& d, int i) { return d.DeleteAir(i); }},
        {"land-weapon type", CorpsTypeHolderKinds(),
         [](CTamrelDoc& d) -> const void* { return d.m_CorpsArray.GetAtOrNull(kIndex); },
         [](CTamrelDoc& d, int i) { return d.DeleteCorps(i); }},
        {"ship class", ClassHolderKinds(),
         [](CTamrelDoc& d) -> const void* { return d.m_ClassArray.GetAtOrNull(kIndex); },
         [](CTamrelDoc& d, int i) { return d.DeleteClass(i); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CTamrelDoc doc;
        CShipNameArray pool;
        pool.m_bOwnsElements = 1;
        BuildGameWorld(doc, pool, kWorld);
        PlantTypesEverywhere(doc, doc.m_AirArray.GetAtOrNull(kIndex), doc.m_CorpsArray.GetAtOrNull(kIndex),
                             doc.m_ClassArray.GetAtOrNull(kIndex));
        const void* type = c.pick(doc);
        ASSERT_EQ(CollectTypeHolders(doc).HoldersOf(type), c.holders);
        ASSERT_TRUE(c.remove(doc, kIndex));
        EXPECT_EQ(CollectTypeHolders(doc).HoldersOf(type), std::set<std::string>{});
        std::vector<WorldBreak> breaks;
        CheckReferences(doc, breaks);
        CheckSaveRoundTrip(doc, breaks);
        EXPECT_TRUE(breaks.empty()) << DescribeBreaks(breaks);
    }
}

// The notice comes once per deletion, naming the type and its index, while the type is still in its
// array and in every holder; a refused deletion tells nobody.
TEST_F(MasterListEditingTest, TheWindowsHearOfADeletedTypeWhileItIsStillWhole) {
    struct Heard {
        int kind;
        CObject* object;
        int extra;
        std::set<std::string> holders;
        bool inArray;
    };
    struct Case {
        const char* kind;
        const std::set<std::string>& holders;
        CObject* (*at)(CTamrelDoc&, int);
        int (*count)(const CTamrelDoc&);
        bool (*remove)(CTamrelDoc&, int);
    };
    constexpr int kIndex = 2;
    const Case cases[] = {
        {"aircraft type", AirTypeHolderKinds(),
         [](CTamrelDoc& d, int i) -> CObject* { return d.m_AirArray.GetAtOrNull(i); },
         [](const CTamrelDoc& d) { return d.m_AirArray.GetSize(); },
         [](CTamrelDoc& d, int i) { return d.DeleteAir(i); }},
        {"land-weapon type", CorpsTypeHolderKinds(),
         [](CTamrelDoc& d, int i) -> CObject* { return d.m_CorpsArray.GetAtOrNull(i); },
         [](const CTamrelDoc& d) { return d.m_CorpsArray.GetSize(); },
         [](CTamrelDoc& d, int i) { return d.DeleteCorps(i); }},
        {"ship class", ClassHolderKinds(),
         [](CTamrelDoc& d, int i) -> CObject* { return d.m_ClassArray.GetAtOrNull(i); },
         [](const CTamrelDoc& d) { return d.m_ClassArray.GetSize(); },
         [](CTamrelDoc& d, int i) { return d.DeleteClass(i); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CTamrelDoc doc;
        CShipNameArray pool;
        pool.m_bOwnsElements = 1;
        BuildGameWorld(doc, pool, kWorld);
        PlantTypesEverywhere(doc, doc.m_AirArray.GetAtOrNull(kIndex), doc.m_CorpsArray.GetAtOrNull(kIndex),
                             doc.m_ClassArray.GetAtOrNull(kIndex));
        CObject* type = c.at(doc, kIndex);
        std::vector<Heard> heard;
        CObjectChangedWatch watch([&](int kind, CObject* object, int extra) {
            heard.push_back(
                {kind, object, extra, CollectTypeHolders(doc).HoldersOf(object), c.at(doc, extra) == object});
        });
        EXPECT_FALSE(c.remove(doc, c.count(doc)));
        EXPECT_TRUE(heard.empty());
        ASSERT_TRUE(c.remove(doc, kIndex));
        ASSERT_EQ(heard.size(), 1U);
        EXPECT_EQ(heard[0].kind, kObjectChangedTypeRemoving);
        EXPECT_EQ(heard[0].object, type);
        EXPECT_EQ(heard[0].extra, kIndex);
        EXPECT_EQ(heard[0].holders, c.holders);
        EXPECT_TRUE(heard[0].inArray);
    }
}

TEST_F(MasterListEditingTest, DeletedTypeGoesFromItsArrayAndTheOthersMoveDown) {
    CAir* third = m_doc.m_AirArray.GetAtOrNull(2);
    CCorps* third2 = m_doc.m_CorpsArray.GetAtOrNull(2);
    m_doc.SnapshotMasterData();
    ASSERT_TRUE(m_doc.DeleteAir(1));
    ASSERT_TRUE(m_doc.DeleteCorps(1));
    EXPECT_EQ(m_doc.m_AirArray.GetSize(), kWorld.airTypes - 1);
    EXPECT_EQ(m_doc.m_AirArray.GetAtOrNull(1), third);
    EXPECT_EQ(m_doc.m_CorpsArray.GetAtOrNull(1), third2);
    // The scenario editor's reference copies stay index for index.
    EXPECT_EQ(m_doc.m_AirSnapshot.GetSize(), kWorld.airTypes - 1);
    EXPECT_EQ(m_doc.m_AirSnapshot.GetAtOrNull(1)->m_nKind, third->m_nKind);
    EXPECT_EQ(m_doc.m_CorpsSnapshot.GetSize(), kWorld.corpsTypes - 1);
}

TEST_F(MasterListEditingTest, DeletedClassHandsItsShipsToClassZeroOrOne) {
    struct Case {
        int deleted;
        int heir; // index before the deletion
    };
    for (const Case c : {Case{0, 1}, Case{5, 0}}) {
        SCOPED_TRACE(c.deleted);
        CTamrelDoc doc;
        CShipNameArray pool;
        pool.m_bOwnsElements = 1;
        BuildGameWorld(doc, pool, kWorld);
        CClass* deleted = doc.m_ClassArray.GetAtOrNull(c.deleted);
        CClass* heir = doc.m_ClassArray.GetAtOrNull(c.heir);
        heir->m_nUpperSteps = 2;
        std::vector<CShip*> ofClass;
        for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i)
            if (doc.m_ShipArray.GetAtOrNull(i)->m_pClass == deleted) ofClass.push_back(doc.m_ShipArray.GetAtOrNull(i));
        ASSERT_FALSE(ofClass.empty());
        doc.m_UkShipSchedule.GetAtOrNull(0)->m_pClass = deleted;
        ASSERT_TRUE(doc.DeleteClass(c.deleted));
        EXPECT_EQ(doc.m_ClassArray.GetSize(), kWorld.classes - 1);
        for (CShip* ship : ofClass) {
            EXPECT_EQ(ship->m_pClass, heir);
            // Its strengths come from the heir.
            EXPECT_LE(ship->m_nUpperSteps, 2);
        }
        EXPECT_EQ(doc.m_UkShipSchedule.GetAtOrNull(0)->m_pClass, nullptr);
    }
}

TEST_F(MasterListEditingTest, DeletingAPoolEntryRenumbersTheNamesAboveIt) {
    for (int i = 0; i < 4; ++i)
        Ship(i).m_nNameId = 3 + i; // 3, 4, 5, 6
    Ship(4).m_nNameId = 10004;
    Ship(5).m_nNameId = -1; // an own name
    Ship(6).m_nNameId = 2;
    m_doc.m_UsShipSchedule.GetAtOrNull(0)->m_nShipNameIndex = 3;
    m_doc.m_UsShipSchedule.GetAtOrNull(1)->m_nShipNameIndex = 4;
    m_doc.m_UsShipSchedule.GetAtOrNull(2)->m_nShipNameIndex = -1;
    const CString fifth = Pool().GetAtOrNull(4)->m_strName;
    ASSERT_TRUE(m_doc.DeleteShipName(3));
    EXPECT_EQ(Pool().GetSize(), kWorld.poolNames - 1);
    EXPECT_EQ(Pool().GetAtOrNull(3)->m_strName, fifth);
    const int expected[] = {0, 3, 4, 5, 10004, -1, 2};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Ship(i).m_nNameId, expected[i]) << "ship " << i;
    // A planned ship whose name went picks one when it is built.
    EXPECT_EQ(m_doc.m_UsShipSchedule.GetAtOrNull(0)->m_nShipNameIndex, -1);
    EXPECT_EQ(m_doc.m_UsShipSchedule.GetAtOrNull(1)->m_nShipNameIndex, 3);
    EXPECT_EQ(m_doc.m_UsShipSchedule.GetAtOrNull(2)->m_nShipNameIndex, -1);
}

TEST_F(MasterListEditingTest, SwappingPoolEntriesSwapsTheNamesOfTheirShips) {
    Ship(0).m_nNameId = 2;
    Ship(1).m_nNameId = 7;
    Ship(2).m_nNameId = 3;
    Ship(3).m_nNameId = 10002;
    m_doc.m_UkShipSchedule.GetAtOrNull(0)->m_nShipNameIndex = 7;
    const CString second = Pool().GetAtOrNull(2)->m_strName;
    const CString seventh = Pool().GetAtOrNull(7)->m_strName;
    ASSERT_TRUE(m_doc.SwapShipNames(2, 7));
    EXPECT_EQ(Pool().GetAtOrNull(2)->m_strName, seventh);
    EXPECT_EQ(Pool().GetAtOrNull(7)->m_strName, second);
    EXPECT_EQ(Ship(0).m_nNameId, 7);
    EXPECT_EQ(Ship(1).m_nNameId, 2);
    EXPECT_EQ(Ship(2).m_nNameId, 3);
    EXPECT_EQ(Ship(3).m_nNameId, 10002);
    EXPECT_EQ(m_doc.m_UkShipSchedule.GetAtOrNull(0)->m_nShipNameIndex, 2);
    // Each ship still bears the same name.
    CString name;
    Ship(0).GetShipName(name);
    EXPECT_EQ(name, second);
}

TEST_F(MasterListEditingTest, RefusesAnIndexOutsideAndTheLastElement) {
    EXPECT_FALSE(m_doc.DeleteAir(-1));
    EXPECT_FALSE(m_doc.DeleteAir(kWorld.airTypes));
    EXPECT_FALSE(m_doc.DeleteShip(kWorld.ships));
    EXPECT_FALSE(m_doc.DeleteShipName(kWorld.poolNames));
    EXPECT_FALSE(m_doc.SwapShipNames(0, kWorld.poolNames));
    while (m_doc.m_ClassArray.GetSize() > 1)
        ASSERT_TRUE(m_doc.DeleteClass(0));
    // The ships need a class to go to.
    EXPECT_FALSE(m_doc.DeleteClass(0));
    for (int i = 0; i < m_doc.m_ShipArray.GetSize(); ++i)
        EXPECT_EQ(Ship(i).m_pClass, m_doc.m_ClassArray.GetAtOrNull(0));
    EXPECT_EQ(m_doc.m_AirArray.GetSize(), kWorld.airTypes);
    EXPECT_EQ(Pool().GetSize(), kWorld.poolNames);
}

TEST_F(MasterListEditingTest, AppendAddsADefaultElementAndDeleteShipTakesItOut) {
    m_doc.AppendNewAir();
    m_doc.AppendNewClass();
    m_doc.AppendNewCorps();
    m_doc.AppendNewShip();
    ASSERT_EQ(m_doc.m_AirArray.GetSize(), kWorld.airTypes + 1);
    EXPECT_EQ(m_doc.m_AirArray.GetAtOrNull(kWorld.airTypes)->m_strName, CString());
    EXPECT_EQ(m_doc.m_ClassArray.GetSize(), kWorld.classes + 1);
    EXPECT_EQ(m_doc.m_CorpsArray.GetSize(), kWorld.corpsTypes + 1);
    ASSERT_EQ(m_doc.m_ShipArray.GetSize(), kWorld.ships + 1);
    EXPECT_EQ(Ship(kWorld.ships).m_pClass, nullptr);

    // Ship 7 keeps ship 6 as its repair ship: that goes with ship 6.
    ASSERT_EQ(Ship(7).m_pRepairShip, &Ship(6));
    CShip* eighth = &Ship(7);
    ASSERT_TRUE(m_doc.DeleteShip(6));
    EXPECT_EQ(m_doc.m_ShipArray.GetSize(), kWorld.ships);
    EXPECT_EQ(&Ship(6), eighth);
    EXPECT_EQ(eighth->m_pRepairShip, nullptr);
}

} // namespace
