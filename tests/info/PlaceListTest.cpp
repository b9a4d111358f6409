// The rows of the materials overview and of the aircraft and land-unit position lists: which
// bases and ships hold a material or a type, their figures, their place texts and the totals line,
// with and without the data-free flag.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "info/PlaceList.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Corps.h"
#include "model/Materials.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "tests/support/Printers.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

// Main bases 呉 (Japan), ﾗﾊﾞｳﾙ (Allied), a nameless Japanese base and ﾄﾗｯｸ (demilitarised); the
// US-mainland base ｼｱﾄﾙ; a Japanese fleet at sea, one in port at 呉 and an Allied fleet at sea.
class PlaceListTest : public ::testing::Test {
protected:
    // The order of adding matters, because the tests compare rows in sequence: main bases come out
    // in array order. 呉 must also exist before the second fleet is made, since that fleet takes it
    // as its port.
    PlaceListTest() {
        kure = AddBase(doc.m_BaseArray, "呉", kSideJapan);
        rabaul = AddBase(doc.m_BaseArray, "ﾗﾊﾞｳﾙ", kSideAllied);
        nameless = AddBase(doc.m_BaseArray, "", kSideJapan);
        truk = AddBase(doc.m_BaseArray, "ﾄﾗｯｸ", kSideDemilitarised);
        seattle = AddBase(doc.m_UsMainlandBaseArray, "ｼｱﾄﾙ", kSideAllied);
        atSea = AddFleet("日本軍第1艦隊", kSideJapan, nullptr);
        inPort = AddFleet("日本軍第2艦隊", kSideJapan, kure);
        enemy = AddFleet("連合軍第1艦隊", kSideAllied, nullptr);
    }

    // release() hands the base to the array, so the returned pointer is for use only and the tests
    // never delete it. The array is a parameter so that main and US-mainland bases are made alike.
    static CBase* AddBase(CBaseArray& array, const char* name, int side) {
        auto base = std::make_unique<CBase>();
        base->m_strName = name;
        base->m_nSide = side;
        CBase* made = base.get();
        array.Add(base.release());
        return made;
    }
    // The document makes the fleet itself. A null port means the fleet is at sea, which place
    // texts show as (洋上).
    CTF* AddFleet(const char* name, int side, CBasePoint* port) {
        CTF* fleet = doc.CreateFleet();
        fleet->m_strName = name;
        fleet->m_nSide = side;
        fleet->m_pPortBase = port;
        return fleet;
    }
    // An own name, so the program's name pool plays no part; an empty one leaves the ship nameless.
    CShip* AddShip(const char* name, int allegiance, CBasePoint* at) {
        auto ship = std::make_unique<CShip>();
        ship->m_nNameId = -1;
        ship->m_strOwnName = name;
        ship->m_nAllegiance = allegiance;
        // A base, a fleet or a submarine force can be passed here, or null for a ship that is
        // nowhere.
        ship->m_pLocation = at;
        // Carry and Station dereference these two lists without a check, so both must exist before
        // a test loads the ship.
        ship->m_pCargo = std::make_unique<CCarryList>(8);
        ship->m_pAirList = std::make_unique<CAirList>(3);
        CShip* made = ship.get();
        doc.AddShip(ship.release());
        return made;
    }
    // The amounts are added to the material's slot, not assigned. Tests about materials usually
    // leave the second amount at zero.
    static void Carry(CShip* ship, int material, int first, int second = 0) {
        const int slot = ship->m_pCargo->FindOrAddMaterial(material);
        ship->m_pCargo->AddAmount(slot, CCarryList::kNotMoved, first);
        ship->m_pCargo->AddAmount(slot, CCarryList::kMoved, second);
    }
    // The pointer argument selects this overload for land units. Here both amounts matter: a cargo
    // of 2 and 3 is listed as 2/3, whereas a material's second amount is left out.
    static void Carry(CShip* ship, CCorps* type, int first, int second) {
        const int slot = ship->m_pCargo->FindOrAddCorps(type);
        ship->m_pCargo->AddAmount(slot, CCarryList::kNotMoved, first);
        ship->m_pCargo->AddAmount(slot, CCarryList::kMoved, second);
    }
    // Taking the list itself lets one helper serve a base, which holds its list as a member, and a
    // ship, which holds it by pointer.
    static void Station(CAirList& list, CAir* type, int notMoved, int moved) {
        const int slot = list.FindOrAddSlot(type);
        list.AddCount(slot, CAirList::kNotMoved, notMoved);
        list.AddCount(slot, CAirList::kMoved, moved);
    }
    static void Garrison(CBase* base, CCorps* type, int notMoved, int moved) {
        const int slot = base->m_CorpsList.FindOrAdd(type);
        base->m_CorpsList.AddCount(slot, CBase::kNotMoved, notMoved);
        base->m_CorpsList.AddCount(slot, CBase::kMoved, moved);
    }
    // The type gets no name or figures, because the lists are asked for it by pointer. Two types
    // made here are therefore still told apart.
    CAir* NewAir() {
        auto type = std::make_unique<CAir>();
        CAir* made = type.get();
        doc.m_AirArray.Add(type.release());
        return made;
    }
    CCorps* NewCorps() {
        auto type = std::make_unique<CCorps>();
        CCorps* made = type.get();
        doc.m_CorpsArray.Add(type.release());
        return made;
    }

    // Each row as "place text notMoved/moved".
    static std::vector<std::string> Rows(const CPlaceList& list) {
        // Joining text and figures, as in "呉 30/5", lets one vector comparison check the row
        // count, order, place texts and both amounts together.
        std::vector<std::string> rows;
        for (int row = 0; row < list.GetRowCount(); ++row) {
            CString text;
            list.GetPlaceText(row, text);
            CString line;
            line.Format("%s %d/%d", static_cast<const char*>(text), list.GetNotMoved(row), list.GetMoved(row));
            rows.emplace_back(static_cast<const char*>(line));
        }
        return rows;
    }
    // Expected texts pass through CString just as the rows' texts do, so both sides are compared
    // in the same form.
    static std::string S(const char* text) { return std::string(CString(text)); }

    CTamrelDoc doc;
    CBase* kure = nullptr;
    CBase* rabaul = nullptr;
    CBase* nameless = nullptr;
    CBase* truk = nullptr;
    CBase* seattle = nullptr;
    CTF* atSea = nullptr;
    CTF* inPort = nullptr;
    CTF* enemy = nullptr;
};

TEST_F(PlaceListTest, NothingHeldGivesNoRowsAndThreeZeros) {
    // Both types are known to the document but stationed nowhere, so these lists must come out
    // empty even when the data-free flag admits every side.
    CAir* air = NewAir();
    CCorps* corps = NewCorps();
    rabaul->AddStock(kMaterialIron, CBase::kNotMoved, 40); // Allied: never counted
    for (const int dataFree : {0, 1}) {
        SCOPED_TRACE(dataFree);
        const ScopedCheckFlag flag(CFDATAFREE, dataFree);
        CPlaceList list;
        for (int kind = 0; kind < 3; ++kind) {
            if (kind == 0) list.CollectMaterial(doc, kMaterialIron);
            if (kind == 1) list.CollectAirType(doc, air);
            if (kind == 2) list.CollectCorpsType(doc, corps);
            EXPECT_EQ(list.GetRowCount(), 0) << kind;
            // The spacing is part of the expected text: an ordinary space before 移動済合計 and a
            // full-width one before 全合計.
            EXPECT_EQ(list.GetTotalsText(), CString("未移動合計：0 移動済合計：0　全合計：0")) << kind;
        }
    }
}

TEST_F(PlaceListTest, MaterialsAreTheFriendlyBasesThenTheJapaneseShipsWhateverTheDataFreeFlag) {
    kure->AddStock(kMaterialFuel, CBase::kNotMoved, 30);
    kure->AddStock(kMaterialFuel, CBase::kMoved, 5);
    rabaul->AddStock(kMaterialFuel, CBase::kNotMoved, 99);
    nameless->AddStock(kMaterialFuel, CBase::kNotMoved, 7);
    // A demilitarised base counts as friendly, so this amount appears as the row "0/4". A zero in
    // one column doesn't suppress the row.
    truk->AddStock(kMaterialFuel, CBase::kMoved, 4);
    // Neither this 500 nor the Allied 99 and 50 may reach the totals; a wrongly admitted place
    // would show there at once.
    seattle->AddStock(kMaterialFuel, CBase::kNotMoved, 500);
    CShip* tanker = AddShip("あ丸", kSideJapan, atSea);
    Carry(tanker, kMaterialFuel, 12, 3); // a ship counts its first amount only
    Carry(AddShip("ｼﾏﾛﾝ", kSideAllied, enemy), kMaterialFuel, 50);
    Carry(AddShip("い丸", kSideJapan, kure), kMaterialIron, 8); // another material
    // Both passes expect identical rows, since the flag doesn't widen the search for materials as
    // it does for aircraft and land units.
    for (const int dataFree : {0, 1}) {
        SCOPED_TRACE(dataFree);
        const ScopedCheckFlag flag(CFDATAFREE, dataFree);
        CPlaceList list;
        list.CollectMaterial(doc, kMaterialFuel);
        EXPECT_EQ(Rows(list),
                  (std::vector<std::string>{S("呉 30/5"), S("ﾄﾗｯｸ 0/4"), S("あ丸:日本軍第1艦隊(洋上) 12/0")}));
        // The nameless base has no row but its 7 count.
        EXPECT_EQ(list.GetTotalsText(), CString("未移動合計：49 移動済合計：9　全合計：58"));
        EXPECT_EQ(list.GetPlace(0), kure);
        // The nameless base takes no index, so the tanker follows the two named bases as row 2. An
        // index past the last row gives null.
        EXPECT_EQ(list.GetPlace(2), tanker);
        EXPECT_EQ(list.GetPlace(3), nullptr);
    }
}

TEST_F(PlaceListTest, AircraftAreFriendlyBasesAndShipsOfAnySideAndEverythingWithDataFree) {
    CAir* wildcat = NewAir();
    Station(kure->m_AirList, wildcat, 1, 0);
    Station(rabaul->m_AirList, wildcat, 5, 0);
    Station(seattle->m_AirList, wildcat, 6, 2);
    Station(*AddShip("赤城", kSideJapan, inPort)->m_pAirList, wildcat, 2, 0);
    // This Allied ship is listed even without the flag, though the Allied base where it lies is
    // not: for aircraft, side restricts bases but not ships.
    Station(*AddShip("ｴﾝﾀｰﾌﾟﾗｲｽﾞ", kSideAllied, rabaul)->m_pAirList, wildcat, 4, 1);
    AddShip("加賀", kSideJapan, inPort); // no such aircraft aboard
    // Without the flag, 1 + 2 + 4 = 7 not moved and 1 moved. With it, ﾗﾊﾞｳﾙ adds 5 and ｼｱﾄﾙ adds
    // 6/2, giving 18 and 3. US-mainland bases come after the ships, not beside the main bases.
    const struct {
        int dataFree;
        std::vector<std::string> rows;
        const char* totals;
    } cases[] = {
        {0,
         {S("呉 1/0"), S("赤城:日本軍第2艦隊(呉) 2/0"), S("ｴﾝﾀｰﾌﾟﾗｲｽﾞ:ﾗﾊﾞｳﾙ 4/1")},
         "未移動合計：7 移動済合計：1　全合計：8"},
        {1,
         {S("呉 1/0"), S("ﾗﾊﾞｳﾙ 5/0"), S("赤城:日本軍第2艦隊(呉) 2/0"), S("ｴﾝﾀｰﾌﾟﾗｲｽﾞ:ﾗﾊﾞｳﾙ 4/1"), S("ｼｱﾄﾙ 6/2")},
         "未移動合計：18 移動済合計：3　全合計：21"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataFree);
        const ScopedCheckFlag flag(CFDATAFREE, c.dataFree);
        CPlaceList list;
        list.CollectAirType(doc, wildcat);
        EXPECT_EQ(Rows(list), c.rows);
        EXPECT_EQ(list.GetTotalsText(), CString(c.totals));
    }
}

TEST_F(PlaceListTest, LandUnitsAreFriendlyBasesAndJapaneseShipsAndEverythingWithDataFree) {
    CCorps* infantry = NewCorps();
    Garrison(kure, infantry, 4, 1);
    Garrison(rabaul, infantry, 9, 0);
    Garrison(seattle, infantry, 6, 0);
    Carry(AddShip("あ丸", kSideJapan, atSea), infantry, 2, 3);
    Carry(AddShip("", kSideJapan, kure), infantry, 8, 0); // no name: no row, but counted
    // This ship has no location, so its row is the bare name without a colon. Being Allied, it
    // appears only with the flag.
    Carry(AddShip("ﾘﾊﾞﾃｨ", kSideAllied, nullptr), infantry, 5, 0);
    // Without the flag, 4 + 2 + 8 = 14 not moved and 1 + 3 = 4 moved. The flag adds 9, 5 and 6 to
    // the first sum, giving 34, and leaves the second alone.
    const struct {
        int dataFree;
        std::vector<std::string> rows;
        const char* totals;
    } cases[] = {
        {0, {S("呉 4/1"), S("あ丸:日本軍第1艦隊(洋上) 2/3")}, "未移動合計：14 移動済合計：4　全合計：18"},
        {1,
         {S("呉 4/1"), S("ﾗﾊﾞｳﾙ 9/0"), S("あ丸:日本軍第1艦隊(洋上) 2/3"), S("ﾘﾊﾞﾃｨ 5/0"), S("ｼｱﾄﾙ 6/0")},
         "未移動合計：34 移動済合計：4　全合計：38"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataFree);
        const ScopedCheckFlag flag(CFDATAFREE, c.dataFree);
        CPlaceList list;
        list.CollectCorpsType(doc, infantry);
        EXPECT_EQ(Rows(list), c.rows);
        EXPECT_EQ(list.GetTotalsText(), CString(c.totals));
    }
}

TEST_F(PlaceListTest, AnotherCollectionReplacesTheRowsAndTheTotals) {
    kure->AddStock(kMaterialFuel, CBase::kNotMoved, 30);
    truk->AddStock(kMaterialAmmunition, CBase::kMoved, 6);
    Carry(AddShip("あ丸", kSideJapan, kure), kMaterialAmmunition, 9);
    CPlaceList list;
    list.CollectMaterial(doc, kMaterialFuel);
    ASSERT_EQ(Rows(list), std::vector<std::string>{S("呉 30/0")});
    // The same list object is used again on purpose. Had the fuel figures survived, the first
    // total would be 39 instead of 9.
    list.CollectMaterial(doc, kMaterialAmmunition);
    EXPECT_EQ(Rows(list), (std::vector<std::string>{S("ﾄﾗｯｸ 0/6"), S("あ丸:呉 9/0")}));
    EXPECT_EQ(list.GetTotalsText(), CString("未移動合計：9 移動済合計：6　全合計：15"));

    CAir* zero = NewAir();
    CAir* other = NewAir();
    Station(kure->m_AirList, zero, 12, 0);
    Station(truk->m_AirList, other, 3, 4);
    // Switching from a material to an aircraft type must also drop the ship's row, and the next
    // call must drop this type's 12 in turn.
    list.CollectAirType(doc, zero);
    EXPECT_EQ(Rows(list), std::vector<std::string>{S("呉 12/0")});
    list.CollectAirType(doc, other);
    EXPECT_EQ(Rows(list), std::vector<std::string>{S("ﾄﾗｯｸ 3/4")});
    EXPECT_EQ(list.GetTotalsText(), CString("未移動合計：3 移動済合計：4　全合計：7"));
}

TEST_F(PlaceListTest, ARemovedShipTakesOnlyItsOwnRow) {
    CCorps* infantry = NewCorps();
    Garrison(kure, infantry, 4, 1);
    CShip* first = AddShip("あ丸", kSideJapan, atSea);
    Carry(first, infantry, 2, 3);
    CShip* second = AddShip("い丸", kSideJapan, kure);
    Carry(second, infantry, 7, 0);
    CPlaceList list;
    list.CollectCorpsType(doc, infantry);
    ASSERT_EQ(list.GetRowCount(), 3);

    // RemovePlace returns the index the row had, here 1 after 呉, and later rows move up by one.
    // The ship itself stays in the document, so its pointer can be passed again below.
    EXPECT_EQ(list.RemovePlace(first), 1);
    EXPECT_EQ(Rows(list), (std::vector<std::string>{S("呉 4/1"), S("い丸:呉 7/0")}));
    EXPECT_EQ(list.GetPlace(1), second);
    // A place without a row, or null, gives -1 and leaves the remaining two rows in place.
    EXPECT_EQ(list.RemovePlace(first), -1);
    EXPECT_EQ(list.RemovePlace(nullptr), -1);
    EXPECT_EQ(list.GetRowCount(), 2);
}

TEST_F(PlaceListTest, PlaceTextsNameTheShipsWhereaboutsAndAForcesPortOrTheSea) {
    CSF* subs = doc.CreateSubForce();
    subs->m_strName = "第六潜水隊";
    subs->m_nSide = kSideJapan;
    subs->m_pPortBase = truk;
    // With enemy names hidden, the Allied fleet must read 敵艦隊 instead of its own name, while the
    // ship's name and (洋上) stay.
    doc.m_SinarioHeader.m_bShowEnemyNames = 0;
    const struct {
        CObject* place;
        const char* text;
    } cases[] = {
        {kure, "呉"},
        {AddShip("長門", kSideJapan, kure), "長門:呉"},
        {AddShip("大和", kSideJapan, atSea), "大和:日本軍第1艦隊(洋上)"},
        {AddShip("武蔵", kSideJapan, inPort), "武蔵:日本軍第2艦隊(呉)"},
        {AddShip("伊19", kSideJapan, subs), "伊19:第六潜水隊(ﾄﾗｯｸ)"},
        {AddShip("ﾎｰﾈｯﾄ", kSideAllied, enemy), "ﾎｰﾈｯﾄ:敵艦隊(洋上)"},
        {AddShip("未成艦", kSideJapan, nullptr), "未成艦"},
        {nullptr, ""},
    };
    for (const auto& c : cases) {
        // The old content shows that the text is replaced in each case; for a null place it must
        // end up empty, not untouched.
        CString text = "old";
        FormatPlaceText(c.place, text);
        EXPECT_EQ(text, CString(c.text));
    }
}

} // namespace
