// The player's base page without a window: the bases and types it lists, the bounds of each edit
// and which are closed, the slot combos, and the land total that holds a base above its capacity
// after the lists have closed up.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "editors/ManualBaseEditRules.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "model/Materials.h"
#include "tests/support/Printers.h"

namespace {

using BasePageRules = CManualBaseEditRules;

// Area 0 (small): 270 land units; on a plain an airfield of up to 300.
constexpr int kManualBaseSmallArea = 0;
constexpr int kManualBaseLargeArea = 2;
constexpr int kManualBasePlain = 0;

class ManualBaseEditRulesTest : public ::testing::Test {
protected:
    ManualBaseEditRulesTest() {
        airTypes.m_bOwnsElements = 1;
        corpsTypes.m_bOwnsElements = 1;
        zero = AddAir(kAirNationNavy);
        hayabusa = AddAir(kAirNationArmy);
        wildcat = AddAir(kAirNationUsa);
        commonInfantry = AddCorps(kCorpsNationCommon, 4, 0);
        usTank = AddCorps(1, 3, 0);
        japaneseInfantry = AddCorps(kCorpsNationJapan, 4, 0);
        chiha = AddCorps(kCorpsNationJapan, 0, 0);
        secretTank = AddCorps(kCorpsNationJapan, 0, 1);
        BasePageRules::CollectAircraftTypes(airTypes, aircraftListed);
        BasePageRules::CollectLandTypes(corpsTypes, landListed);
        types = {aircraftListed, landListed};
        base.m_nArea = kManualBaseSmallArea;
        base.m_nTerrain = kManualBasePlain;
    }
    CAir* AddAir(int nation) {
        auto* type = new CAir;
        type->m_nNationality = nation;
        airTypes.Add(type);
        return type;
    }
    CCorps* AddCorps(int nation, int vehicleKind, int secret) {
        auto* type = new CCorps;
        type->m_nNationality = nation;
        type->m_nTankKind = vehicleKind;
        type->m_bSecret = secret;
        corpsTypes.Add(type);
        return type;
    }
    void PutLand(int slot, CCorps* type, int notMoved, int moved) {
        base.m_CorpsList.SetSlotType(slot, type);
        base.m_CorpsList.SetCount(slot, CCorpsList::kNotMoved, notMoved);
        base.m_CorpsList.SetCount(slot, CCorpsList::kMoved, moved);
    }
    ManualEditVerdict Type(UINT id, int value) {
        const BasePageRules::Field* field = BasePageRules::FindField(id);
        EXPECT_NE(field, nullptr) << id;
        return BasePageRules::Accept(*field, base, types, value);
    }
    bool Open(UINT id) { return BasePageRules::IsOpen(*BasePageRules::FindField(id), base, types); }

    CAirArray airTypes;
    CCorpsArray corpsTypes;
    CAir* zero;
    CAir* hayabusa;
    CAir* wildcat;
    CCorps* commonInfantry;
    CCorps* usTank;
    CCorps* japaneseInfantry;
    CCorps* chiha;
    CCorps* secretTank;
    std::vector<CAir*> aircraftListed;
    std::vector<CCorps*> landListed;
    BasePageRules::SlotTypes types;
    CBase base;
};

TEST_F(ManualBaseEditRulesTest, ThePageListsJapaneseBasesAircraftAndLandTypes) {
    CBaseArray bases;
    bases.m_bOwnsElements = 1;
    std::vector<CBase*> made;
    for (int owner : {0, 1, 0, 2}) {
        auto* listedBase = new CBase;
        listedBase->SetOwner(owner);
        bases.Add(listedBase);
        made.push_back(listedBase);
    }
    std::vector<CBase*> listed;
    BasePageRules::CollectBases(bases, listed);
    EXPECT_EQ(listed, (std::vector<CBase*>{made[0], made[2]}));
    EXPECT_EQ(aircraftListed, (std::vector<CAir*>{zero, hayabusa}));
    EXPECT_EQ(landListed, (std::vector<CCorps*>{commonInfantry, japaneseInfantry, chiha}));
}

TEST_F(ManualBaseEditRulesTest, ABaseAboveItsCapacityCannotBeLeftUntilItsUnitsFit) {
    PutLand(0, chiha, 200, 71);
    EXPECT_EQ(BasePageRules::FormatLandTotal(base), CString("陸上兵力合計   271(最大270)"));
    CString message;
    EXPECT_FALSE(BasePageRules::LeaveBase(base, message));
    EXPECT_EQ(message, CString("陸上兵力の合計を２７０以下に設定してください"));

    const ManualEditVerdict lowered = Type(BasePageRules::kLandSlot[0][2], 70);
    EXPECT_TRUE(lowered.accepted);
    EXPECT_TRUE(lowered.reload) << "the total line follows";
    EXPECT_EQ(base.m_CorpsList.GetCount(0, CCorpsList::kMoved), 70);
    message.Empty();
    EXPECT_TRUE(BasePageRules::LeaveBase(base, message));
    EXPECT_TRUE(message.IsEmpty());
}

TEST_F(ManualBaseEditRulesTest, ASingleLandCountStopsAt990EvenAtALargeBase) {
    base.m_nArea = kManualBaseLargeArea;
    PutLand(0, chiha, 10, 0);
    const ManualEditVerdict refused = Type(BasePageRules::kLandSlot[0][1], 991);
    EXPECT_FALSE(refused.accepted);
    EXPECT_EQ(refused.message, CString("陸上兵力は０から９９０の範囲に設定してください"));
    EXPECT_TRUE(Type(BasePageRules::kLandSlot[0][1], 990).accepted);
    PutLand(1, japaneseInfantry, 1, 0);
    CString message;
    EXPECT_FALSE(BasePageRules::LeaveBase(base, message));
    EXPECT_EQ(message, CString("陸上兵力の合計を９９０以下に設定してください"));
}

TEST_F(ManualBaseEditRulesTest, ASlotSetToNoneIsEmptiedAndGoesWhenTheListsCloseUp) {
    PutLand(0, chiha, 5, 5);
    PutLand(1, japaneseInfantry, 7, 0);
    PutLand(2, commonInfantry, 0, 0);
    PutLand(3, chiha, 2, 1);
    EXPECT_EQ(BasePageRules::LandSlotItem(base, types, 1), 1);
    const int none = static_cast<int>(landListed.size());
    BasePageRules::ChooseLandSlot(base, types, 1, none);
    EXPECT_EQ(BasePageRules::LandSlotItem(base, types, 1), none);
    EXPECT_EQ(base.m_CorpsList.GetCount(1, CCorpsList::kBoth), 0);
    EXPECT_FALSE(Open(BasePageRules::kLandSlot[1][1]));
    EXPECT_FALSE(Open(BasePageRules::kLandSlot[1][2]));
    EXPECT_TRUE(Open(BasePageRules::kLandSlot[2][1]));

    CString message;
    ASSERT_TRUE(BasePageRules::LeaveBase(base, message));
    // The emptied slot and the typed one without units are gone; the rest close up in order.
    EXPECT_EQ(base.m_CorpsList.GetCorps(0), chiha);
    EXPECT_EQ(base.m_CorpsList.GetCorps(1), chiha);
    EXPECT_EQ(base.m_CorpsList.GetCount(1, CCorpsList::kMoved), 1);
    EXPECT_EQ(base.m_CorpsList.GetCorps(2), nullptr);

    BasePageRules::ChooseLandSlot(base, types, 2, 2);
    EXPECT_EQ(base.m_CorpsList.GetCorps(2), chiha);
    EXPECT_EQ(BasePageRules::LandSlotItem(base, types, 2), 2);
}

// A slot holding a type the page does not list shows "なし" and is left as it is.
TEST_F(ManualBaseEditRulesTest, AnAlliedAircraftSlotIsShownAsNoneClosedAndKept) {
    base.m_AirList.SetSlotType(0, wildcat);
    base.m_AirList.SetCount(0, CAirList::kNotMoved, 5);
    base.m_AirList.SetSlotType(1, zero);
    base.m_AirList.SetCount(1, CAirList::kMoved, 8);
    EXPECT_EQ(BasePageRules::AircraftSlotItem(base, types, 0), 2);
    EXPECT_EQ(BasePageRules::AircraftSlotItem(base, types, 1), 0);
    EXPECT_FALSE(Open(BasePageRules::kAircraftSlot[0][1]));
    EXPECT_TRUE(Open(BasePageRules::kAircraftSlot[1][1]));
    EXPECT_EQ(BasePageRules::FindField(BasePageRules::kAircraftSlot[0][1])->value(base), 5);

    EXPECT_EQ(Type(BasePageRules::kAircraftSlot[1][2], 1000).message,
              CString("航空機機数は０から９９９の範囲に設定してください"));
    const ManualEditVerdict stored = Type(BasePageRules::kAircraftSlot[1][2], 999);
    EXPECT_TRUE(stored.accepted);
    EXPECT_FALSE(stored.reload);
    EXPECT_EQ(base.m_AirList.GetCount(1, CAirList::kMoved), 999);

    CString message;
    ASSERT_TRUE(BasePageRules::LeaveBase(base, message));
    EXPECT_EQ(base.m_AirList.GetAir(0), wildcat);
    EXPECT_EQ(base.m_AirList.GetCount(0, CAirList::kNotMoved), 5);

    BasePageRules::ChooseAircraftSlot(base, types, 1, 2);
    EXPECT_EQ(base.m_AirList.GetAir(1), nullptr);
    EXPECT_EQ(base.m_AirList.GetCount(1, CAirList::kBoth), 0);
}

TEST_F(ManualBaseEditRulesTest, MiningFactoryAirfieldAndFortification) {
    EXPECT_FALSE(Open(BasePageRules::kMining)) << "mines nothing";
    EXPECT_FALSE(Open(BasePageRules::kFactoryOutput)) << "no factory";
    base.m_nResource = kMaterialIronOre;
    base.m_nFactory = 3;
    EXPECT_EQ(Type(BasePageRules::kMining, 0).message, CString("資源採掘量は１から９９９９９の範囲に設定してください"));
    ASSERT_TRUE(Type(BasePageRules::kMining, 1).accepted);
    EXPECT_EQ(base.m_nMiningScale, 1);
    EXPECT_EQ(Type(BasePageRules::kFactoryOutput, 1000).message,
              CString("工場生産力は０から９９９の範囲に設定してください"));
    ASSERT_TRUE(Type(BasePageRules::kFactoryOutput, 999).accepted);
    EXPECT_EQ(base.m_nFactoryScale, 999);

    EXPECT_EQ(BasePageRules::FormatAirfieldRange(base), CString(" 0～300"));
    EXPECT_EQ(Type(BasePageRules::kAirfield, 301).message, CString("飛行場規模は０から３００の範囲に設定してください"));
    ASSERT_TRUE(Type(BasePageRules::kAirfield, 300).accepted);
    EXPECT_EQ(base.m_nAirfield, 300);
    base.m_nArea = kManualBaseLargeArea;
    EXPECT_EQ(BasePageRules::FormatAirfieldRange(base), CString(" 0～900"));

    EXPECT_EQ(Type(BasePageRules::kFortification, -1).message, CString("陣地は０から９９９の範囲に設定してください"));
    ASSERT_TRUE(Type(BasePageRules::kFortification, 999).accepted);
    EXPECT_EQ(base.m_nFortification, 999);
}

// Each stock edit names its material and stores into its own half alone.
TEST_F(ManualBaseEditRulesTest, EachStockEditStoresItsMaterialAndHalf) {
    const char* const messages[BasePageRules::kMaterials] = {
        "原油は０から９９９９９９９の範囲に設定してください",
        "鉄鉱石は０から９９９９９９９の範囲に設定してください",
        "ボーキサイトは０から９９９９９９９の範囲に設定してください",
        "鉄は０から９９９９９９９の範囲に設定してください",
        "アルミは０から９９９９９９９の範囲に設定してください",
        "燃料は０から９９９９９９９の範囲に設定してください",
        "弾薬は０から９９９９９９９の範囲に設定してください",
    };
    for (int material = 0; material < BasePageRules::kMaterials; ++material) {
        for (int half = 0; half < 2; ++half) {
            SCOPED_TRACE(material * 2 + half);
            const UINT id = BasePageRules::kStock[material][half];
            const int otherHalf = base.GetStock(material, 1 - half);
            EXPECT_EQ(Type(id, 10000000).message, CString(messages[material]));
            ASSERT_TRUE(Type(id, 9999999).accepted);
            EXPECT_EQ(base.GetStock(material, half), 9999999);
            EXPECT_EQ(base.GetStock(material, 1 - half), otherHalf);
            ASSERT_TRUE(Type(id, 100 + material * 2 + half).accepted);
        }
    }
    EXPECT_EQ(base.GetStock(kMaterialCrudeOil, CBase::kNotMoved), 100);
    EXPECT_EQ(base.GetStock(kMaterialIron, CBase::kMoved), 107);
    EXPECT_EQ(base.GetStock(kMaterialAmmunition, CBase::kMoved), 113);
}

TEST_F(ManualBaseEditRulesTest, EveryNumericControlHasOneRow) {
    std::set<UINT> ids;
    for (const BasePageRules::Field& field : BasePageRules::Fields()) {
        EXPECT_TRUE(ids.insert(field.id).second) << field.id;
        EXPECT_EQ(BasePageRules::FindField(field.id), &field);
    }
    EXPECT_EQ(ids.size(), 4u + 14u + 18u + 16u);
    EXPECT_EQ(BasePageRules::FindField(BasePageRules::kBaseCombo), nullptr);
}

} // namespace
