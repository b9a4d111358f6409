// The ship-class editor's form without a window: which control shows which field of a class, the
// items of its code combos, and what a change of one control stores ("なし" of a weapon slot as -1).
#include <gtest/gtest.h>

#include <set>
#include <span>

#include "editors/ClassEditRules.h"
#include "model/Class.h"
#include "model/HullTable.h"

namespace {

using ClassRules = CClassEditRules;

// A class whose fields all differ, so that a control reading or writing the wrong one shows.
CClass DistinctFieldsClass() {
    // Slot 1 has no weapon (-1), so the conversion between that code and the combo's "なし" item is
    // covered along with real weapon codes. The shown values in the table below are taken from
    // here, so the two must be changed together.
    CClass c;
    c.m_strName = "陽炎型";
    c.m_nNationality = 2;
    c.m_nType = 16;
    c.m_nHullId = 120;
    c.m_nUpperSteps = 3;
    c.m_nSpeed = 35;
    c.m_nMaxFuel = 500;
    c.m_nFuelConsumption = 7;
    c.m_nDeckArmour = 1;
    c.m_nSideArmour = 2;
    const int weapons[] = {14, -1, 25, 28};
    for (int slot = 0; slot < CClass::kSlotCount; ++slot) {
        c.m_nWeapon[slot] = weapons[slot];
        // The number differs from slot to slot, 10 to 13 here and 20 to 23 for the uses, so a
        // control tied to the wrong slot shows up.
        c.m_nCount[slot] = 10 + slot;
        c.m_nUses[slot] = 20 + slot;
    }
    c.m_nMaxAircraft = 4;
    c.m_nMaxAircraftTypes = 5;
    c.m_nMaxCargo = 600;
    c.m_nMaxCargoKinds = 6;
    c.m_nPicture = 41;
    c.m_nMiniPicture = 42;
    c.m_nHistorical = 43;
    c.m_nModelPicture = 44;
    c.m_nDivingDepth = 5;
    c.m_nBaseShipNameId = 301;
    c.m_bLandingAfterMove = 1;
    c.m_bLargeEscort = 0;
    c.m_nTransportLevel = 2;
    c.m_bRo500 = 1;
    c.m_bHunt = 0;
    c.m_nDevelopmentRemaining = 75;
    c.m_nDevelopmentCost = 76;
    c.m_nDevelopmentCategory = 4;
    c.m_nDevelopmentOrder = 77;
    c.m_nDevelopmentStatus = 1;
    return c;
}

// One row of the table: a control and the field it must read and write. For a plain number typed
// and stored are equal; they part only where a weapon combo's "なし" item is chosen, which goes in
// as 29 and is stored as -1.
struct ClassRulesCase {
    UINT id;
    int shown;  // what the form shows of DistinctFieldsClass()
    int typed;  // a value the developer gives it
    int stored; // what that stores
    // Returns a reference to the field, so one function serves for reading it in any copy of the
    // class. It takes a class that is not const, which is why the tests pass it copies.
    int& (*member)(CClass&);
};

// A lambda without captures turns into a plain function pointer, which lets the table hold it. The
// argument may also be an array element such as m_nWeapon[0].
#define CLASS_RULES_MEMBER(m) [](CClass& c) -> int& { return c.m; }
// In each row the typed value differs from the shown one and the stored value from the field's
// first value, so a store that did nothing would fail. Control 1069 shows 29 because slot 1 holds
// -1, and 1065 given 29 stores -1.
const ClassRulesCase kClassRulesCases[] = {
    {1056, 2, 7, 7, CLASS_RULES_MEMBER(m_nNationality)},
    {1057, 16, 28, 28, CLASS_RULES_MEMBER(m_nType)},
    {1058, 120, 176, 176, CLASS_RULES_MEMBER(m_nHullId)},
    {1059, 3, 9, 9, CLASS_RULES_MEMBER(m_nUpperSteps)},
    {1060, 35, 18, 18, CLASS_RULES_MEMBER(m_nSpeed)},
    {1061, 500, 1200, 1200, CLASS_RULES_MEMBER(m_nMaxFuel)},
    {1062, 7, 12, 12, CLASS_RULES_MEMBER(m_nFuelConsumption)},
    {1063, 1, 20, 20, CLASS_RULES_MEMBER(m_nDeckArmour)},
    {1064, 2, 41, 41, CLASS_RULES_MEMBER(m_nSideArmour)},
    {1065, 14, 29, -1, CLASS_RULES_MEMBER(m_nWeapon[0])},
    {1066, 10, 8, 8, CLASS_RULES_MEMBER(m_nCount[0])},
    {1067, 20, 3, 3, CLASS_RULES_MEMBER(m_nUses[0])},
    {1069, 29, 0, 0, CLASS_RULES_MEMBER(m_nWeapon[1])},
    {1070, 11, 2, 2, CLASS_RULES_MEMBER(m_nCount[1])},
    {1071, 21, 4, 4, CLASS_RULES_MEMBER(m_nUses[1])},
    {1072, 25, 26, 26, CLASS_RULES_MEMBER(m_nWeapon[2])},
    {1073, 12, 16, 16, CLASS_RULES_MEMBER(m_nCount[2])},
    {1074, 22, 1, 1, CLASS_RULES_MEMBER(m_nUses[2])},
    {1075, 28, 29, -1, CLASS_RULES_MEMBER(m_nWeapon[3])},
    {1076, 13, 0, 0, CLASS_RULES_MEMBER(m_nCount[3])},
    {1077, 23, 9, 9, CLASS_RULES_MEMBER(m_nUses[3])},
    {1068, 4, 84, 84, CLASS_RULES_MEMBER(m_nMaxAircraft)},
    {1211, 5, 3, 3, CLASS_RULES_MEMBER(m_nMaxAircraftTypes)},
    {1078, 600, 9000, 9000, CLASS_RULES_MEMBER(m_nMaxCargo)},
    {1212, 6, 2, 2, CLASS_RULES_MEMBER(m_nMaxCargoKinds)},
    {1213, 41, 7, 7, CLASS_RULES_MEMBER(m_nPicture)},
    {1215, 42, -1, -1, CLASS_RULES_MEMBER(m_nMiniPicture)},
    {1349, 43, 8, 8, CLASS_RULES_MEMBER(m_nHistorical)},
    {1365, 44, 9, 9, CLASS_RULES_MEMBER(m_nModelPicture)},
    {1257, 5, -1, -1, CLASS_RULES_MEMBER(m_nDivingDepth)},
    {1294, 301, 12, 12, CLASS_RULES_MEMBER(m_nBaseShipNameId)},
    {1342, 1, 0, 0, CLASS_RULES_MEMBER(m_bLandingAfterMove)},
    {1388, 0, 1, 1, CLASS_RULES_MEMBER(m_bLargeEscort)},
    {1396, 2, 3, 3, CLASS_RULES_MEMBER(m_nTransportLevel)},
    {1403, 1, 0, 0, CLASS_RULES_MEMBER(m_bRo500)},
    {1425, 0, 1, 1, CLASS_RULES_MEMBER(m_bHunt)},
    {1428, 75, 0, 0, CLASS_RULES_MEMBER(m_nDevelopmentRemaining)},
    {1429, 76, 150, 150, CLASS_RULES_MEMBER(m_nDevelopmentCost)},
    {1430, 4, 0, 0, CLASS_RULES_MEMBER(m_nDevelopmentCategory)},
    {1431, 77, 2, 2, CLASS_RULES_MEMBER(m_nDevelopmentOrder)},
    {1432, 1, 4, 4, CLASS_RULES_MEMBER(m_nDevelopmentStatus)},
};
#undef CLASS_RULES_MEMBER

TEST(ClassEditRulesTest, EachControlShowsAndStoresItsOwnFieldAlone) {
    // Ties the table to the form's field list: a field added to the rules needs a row here before
    // the test passes again.
    ASSERT_EQ(std::size(kClassRulesCases), static_cast<std::size_t>(ClassRules::kFieldCount));
    const CClass original = DistinctFieldsClass();
    ClassRules::Values shown;
    ClassRules::Load(original, shown);
    EXPECT_EQ(shown.name, CString("陽炎型"));
    for (const ClassRulesCase& c : kClassRulesCases) {
        const int slot = ClassRules::FieldSlot(c.id);
        // FieldSlot gives -1 for an unknown control, so this must hold before slot is used as an
        // index.
        ASSERT_GE(slot, 0) << c.id;
        EXPECT_EQ(shown.value[slot], c.shown) << c.id;

        CClass edited = original;
        // All other values stay as loaded and just one is changed. Store gets the control's ID and
        // has to write that field alone.
        ClassRules::Values typed = shown;
        typed.value[slot] = c.typed;
        EXPECT_TRUE(ClassRules::Store(edited, typed, c.id)) << c.id;
        EXPECT_EQ(c.member(edited), c.stored) << c.id;
        // Goes through the remaining fields after each store, so a value written to a second field
        // is reported with both control IDs.
        for (const ClassRulesCase& other : kClassRulesCases) {
            if (other.id == c.id) continue;
            // The accessor needs a class it could change, so the constant original is copied
            // first.
            CClass unchanged = original;
            EXPECT_EQ(other.member(edited), other.member(unchanged)) << c.id << " wrote " << other.id;
        }
        // The name is text and has no row in the table, so it is compared separately.
        EXPECT_EQ(edited.m_strName, original.m_strName);
    }
}

// For a control that is not tied to a field, FieldSlot gives -1 and Store returns false, which
// lets a caller tell "nothing stored" from a real change.
TEST(ClassEditRulesTest, ControlsWithoutAFieldStoreNothing) {
    const CClass original = DistinctFieldsClass();
    ClassRules::Values shown;
    ClassRules::Load(original, shown);
    for (UINT id : {1001u, 1053u, 1054u, 1055u, 1194u, 1197u, 1210u, 1433u}) {
        EXPECT_EQ(ClassRules::FieldSlot(id), -1) << id;
        CClass edited = original;
        EXPECT_FALSE(ClassRules::Store(edited, shown, id)) << id;
    }
    std::set<UINT> ids;
    for (const ClassRules::Field& field : ClassRules::Fields())
        ids.insert(field.id);
    // A set drops repeated values, so its size reaches the field count only when no ID stands
    // twice in the list.
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(ClassRules::kFieldCount)) << "no control twice";
}

TEST(ClassEditRulesTest, AWeaponSlotListsTheWeaponsByCodeWithNoneLast) {
    // The weapons have codes 0 to 28 and the same item numbers, which leaves item 29 for "なし".
    // Each pair is checked in both directions.
    const struct {
        int code;
        int item;
    } weapons[] = {{-1, 29}, {0, 0}, {14, 14}, {28, 28}};
    for (const auto& w : weapons) {
        EXPECT_EQ(ClassRules::WeaponItem(w.code), w.item) << w.code;
        EXPECT_EQ(ClassRules::WeaponCode(w.item), w.code) << w.item;
    }
    // "なし" stored and shown again.
    CClass c;
    c.m_nWeapon[2] = 8;
    ClassRules::Values values;
    ClassRules::Load(c, values);
    // The value goes in as the combo item and not as a code. Store turns 29 into -1, and the load
    // after it turns -1 back into 29.
    values.value[ClassRules::FieldSlot(1072)] = ClassRules::kWeaponNoneItem;
    ClassRules::Store(c, values, 1072);
    EXPECT_EQ(c.m_nWeapon[2], -1);
    ClassRules::Load(c, values);
    EXPECT_EQ(values.value[ClassRules::FieldSlot(1072)], 29);
}

TEST(ClassEditRulesTest, TheCodeCombosListTheGamesNamesInCodeOrder) {
    // The array is static because the table is passed as a span, which only points to the entries
    // and does not keep them alive.
    static const HullSpec hulls[] = {{"長門", 10}, {"大和", 12}};
    // The hull combo takes its items from this table, so two made-up entries give it a known count
    // of 2. The table that was set before is kept, to be put back at the end.
    const std::span<const HullSpec> previous = SetHullTable(hulls);
    // Control 1060 is a number box, not a combo, so it must report no items and an empty text.
    const struct {
        UINT id;
        int count;
        int item;
        const char* text;
    } combos[] = {
        {1056, 8, 0, "日本"},           {1056, 8, 7, "連合軍"},
        {1057, 29, 0, "装甲空母"},      {1057, 29, 28, "特設巡洋艦"},
        {1058, 2, 1, "大和"},           {1065, 30, 0, "51cm砲"},
        {1069, 30, 13, "13.3cm高角砲"}, {1072, 30, 28, "爆雷投射機"},
        {1075, 30, 29, "なし"},         {1396, 4, 0, "なし"},
        {1396, 4, 3, "高速"},           {1430, 5, 3, "開発外"},
        {1430, 5, 4, "特殊開発潜水艦"}, {1432, 5, 0, "未開発"},
        {1432, 5, 4, "開発中止"},       {1060, 0, 0, ""},
    };
    for (const auto& c : combos) {
        EXPECT_EQ(ClassRules::ComboItemCount(c.id), c.count) << c.id;
        EXPECT_EQ(ClassRules::ComboItemText(c.id, c.item), CString(c.text)) << c.id << " item " << c.item;
        // The item equal to the count is one past the end, for instance 30 in a weapon combo. It
        // must give an empty text and not read beyond the list.
        EXPECT_TRUE(ClassRules::ComboItemText(c.id, c.count).IsEmpty()) << "past the last item";
    }
    // The hull table is shared by the whole test program, so it is put back for the tests that run
    // later.
    SetHullTable(previous);
}

} // namespace
