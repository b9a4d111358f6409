/*
 * One table ties each control ID to a kind and to an integer member of the class, and the loading,
 * storing and lookups work from it. Load reads every member into the form's values in table order,
 * and Store writes back the single value whose control changed. The slot that FieldSlot returns is
 * therefore the index into both the table and the values. Weapon codes are converted on the way in
 * and out, because a combo has no item for a negative code.
 */
#include "editors/ClassEditRules.h"

#include <iterator>

#include "model/Class.h"
#include "model/HullTable.h"

namespace {

using ClassEditKind = CClassEditRules::Kind;

// clang-format off
#define CLASS_EDIT_FIELD(id, kind, member) {id, ClassEditKind::kind, [](CClass& c) -> int& { return c.member; }}
// clang-format on
constexpr CClassEditRules::Field kClassEditFields[] = {
    CLASS_EDIT_FIELD(1056, Combo, m_nNationality),
    CLASS_EDIT_FIELD(1057, Combo, m_nType),
    CLASS_EDIT_FIELD(1058, Combo, m_nHullId),
    CLASS_EDIT_FIELD(1059, Number, m_nUpperSteps),
    CLASS_EDIT_FIELD(1060, Number, m_nSpeed),
    CLASS_EDIT_FIELD(1061, Number, m_nMaxFuel),
    CLASS_EDIT_FIELD(1062, Number, m_nFuelConsumption),
    CLASS_EDIT_FIELD(1063, Number, m_nDeckArmour),
    CLASS_EDIT_FIELD(1064, Number, m_nSideArmour),
    CLASS_EDIT_FIELD(1065, Weapon, m_nWeapon[0]),
    CLASS_EDIT_FIELD(1066, Number, m_nCount[0]),
    CLASS_EDIT_FIELD(1067, Number, m_nUses[0]),
    CLASS_EDIT_FIELD(1069, Weapon, m_nWeapon[1]),
    CLASS_EDIT_FIELD(1070, Number, m_nCount[1]),
    CLASS_EDIT_FIELD(1071, Number, m_nUses[1]),
    CLASS_EDIT_FIELD(1072, Weapon, m_nWeapon[2]),
    CLASS_EDIT_FIELD(1073, Number, m_nCount[2]),
    CLASS_EDIT_FIELD(1074, Number, m_nUses[2]),
    CLASS_EDIT_FIELD(1075, Weapon, m_nWeapon[3]),
    CLASS_EDIT_FIELD(1076, Number, m_nCount[3]),
    CLASS_EDIT_FIELD(1077, Number, m_nUses[3]),
    CLASS_EDIT_FIELD(1068, Number, m_nMaxAircraft),
    CLASS_EDIT_FIELD(1211, Number, m_nMaxAircraftTypes),
    CLASS_EDIT_FIELD(1078, Number, m_nMaxCargo),
    CLASS_EDIT_FIELD(1212, Number, m_nMaxCargoKinds),
    CLASS_EDIT_FIELD(1213, Number, m_nPicture),
    CLASS_EDIT_FIELD(1215, Number, m_nMiniPicture),
    CLASS_EDIT_FIELD(1349, Number, m_nHistorical),
    CLASS_EDIT_FIELD(1365, Number, m_nModelPicture),
    CLASS_EDIT_FIELD(1257, Number, m_nDivingDepth),
    CLASS_EDIT_FIELD(1294, Number, m_nBaseShipNameId),
    CLASS_EDIT_FIELD(1342, Check, m_bLandingAfterMove),
    CLASS_EDIT_FIELD(1388, Check, m_bLargeEscort),
    CLASS_EDIT_FIELD(1396, Combo, m_nTransportLevel),
    CLASS_EDIT_FIELD(1403, Check, m_bRo500),
    CLASS_EDIT_FIELD(1425, Check, m_bHunt),
    CLASS_EDIT_FIELD(1428, Number, m_nDevelopmentRemaining),
    CLASS_EDIT_FIELD(1429, Number, m_nDevelopmentCost),
    CLASS_EDIT_FIELD(1430, Combo, m_nDevelopmentCategory),
    CLASS_EDIT_FIELD(1431, Number, m_nDevelopmentOrder),
    CLASS_EDIT_FIELD(1432, Combo, m_nDevelopmentStatus),
};
#undef CLASS_EDIT_FIELD
// The loops and the value array are sized by kFieldCount, so a row added or removed without
// changing the count stops the build.
static_assert(std::size(kClassEditFields) == CClassEditRules::kFieldCount);

bool IsClassEditWeaponCombo(UINT id) { return id == 1065 || id == 1069 || id == 1072 || id == 1075; }

} // namespace

std::span<const CClassEditRules::Field> CClassEditRules::Fields() { return kClassEditFields; }

// A linear search, because the table is not in ID order: 1069 is at slot 12 but 1068 at slot 21.
int CClassEditRules::FieldSlot(UINT id) {
    for (int i = 0; i < kFieldCount; ++i)
        if (kClassEditFields[i].id == id) return i;
    return -1;
}

// Only the empty code is converted. With 29 weapons, -1 becomes item 29, while codes 0 to 28 pass
// through unchanged; WeaponCode turns 29 back into -1.
int CClassEditRules::WeaponItem(int code) { return code == kWeaponNone ? kWeaponNoneItem : code; }

int CClassEditRules::WeaponCode(int item) { return item == kWeaponNoneItem ? kWeaponNone : item; }

int CClassEditRules::ComboItemCount(UINT id) {
    // One more than the weapons, for the closing "なし": 29 weapons give items 0 to 29.
    if (IsClassEditWeaponCombo(id)) return kShipWeaponCount + 1;
    switch (id) {
    case 1056:
        return static_cast<int>(std::size(kClassNationNames));
    case 1057:
        return kShipTypeCount;
    case 1058:
        // Asked of the hull table at each call, so the count is that of the table then in force.
        return static_cast<int>(GetHullTable().size());
    case 1396:
        return static_cast<int>(std::size(kTransportLevelNames));
    case 1430:
        return static_cast<int>(std::size(kClassDevelopmentCategoryNames));
    case 1432:
        return static_cast<int>(std::size(kClassStatusNames));
    default:
        // Zero items also makes ComboItemText return an empty text for a control that is not a
        // code combo.
        return 0;
    }
}

CString CClassEditRules::ComboItemText(UINT id, int item) {
    // This check guards the array lookups below, which do none of their own. An item of -1, a
    // combo's "nothing selected", ends here.
    if (item < 0 || item >= ComboItemCount(id)) return CString();
    if (IsClassEditWeaponCombo(id)) return item == kWeaponNoneItem ? kWeaponNoneName : kShipWeapons[item].name;
    switch (id) {
    case 1056:
        return kClassNationNames[item];
    case 1057:
        return kShipTypes[item].name;
    case 1058:
        return GetHullName(item);
    case 1396:
        return kTransportLevelNames[item];
    case 1430:
        return kClassDevelopmentCategoryNames[item];
    case 1432:
        return kClassStatusNames[item];
    default:
        return CString();
    }
}

void CClassEditRules::Load(const CClass& shipClass, Values& values) {
    // The accessors give a writable member: they read a copy.
    CClass source(shipClass);
    // The name is copied apart from the table, whose accessors return integer references only.
    values.name = shipClass.m_strName;
    for (int i = 0; i < kFieldCount; ++i) {
        const Field& field = kClassEditFields[i];
        const int stored = field.member(source);
        values.value[i] = field.kind == ClassEditKind::Weapon ? WeaponItem(stored) : stored;
    }
}

bool CClassEditRules::Store(CClass& shipClass, const Values& values, UINT id) {
    const int slot = FieldSlot(id);
    // The form's message ranges take in IDs that have no field, so an unknown ID is an ordinary
    // case and leaves the class untouched.
    if (slot < 0) return false;
    const Field& field = kClassEditFields[slot];
    const int shown = values.value[slot];
    field.member(shipClass) = field.kind == ClassEditKind::Weapon ? WeaponCode(shown) : shown;
    return true;
}
