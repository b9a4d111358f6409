#pragma once
// The ship-class editor's form without a window: which control of form 135 shows which field of a
// class, the items of its code combos, and what a change of one control stores. A combo item is
// the stored code itself; a weapon slot lists the 29 weapons by code with "なし" last, which stands
// for the empty slot's -1. The class record loads any integer, so every field stores what is typed
// and a saved game gives it back.
#include <span>

#include "model/ClassTables.h"
#include "platform/String.h"
#include "platform/Types.h"

class CClass;

class CClassEditRules {
public:
    enum class Kind : unsigned char { Number, Check, Combo, Weapon };
    struct Field {
        UINT id;
        Kind kind;
        int& (*member)(CClass&);
    };
    static constexpr int kFieldCount = 41;
    // The weapon combos' last item.
    static constexpr int kWeaponNoneItem = kShipWeaponCount;

    // What the form shows: the name and, by field slot, each control's value (a combo's item).
    struct Values {
        CString name;
        int value[kFieldCount] = {};
    };

    static std::span<const Field> Fields();
    // The slot of a control's field; -1 for a control that shows none.
    static int FieldSlot(UINT id);

    // The weapon combo's item of a stored weapon code, and back.
    static int WeaponItem(int code);
    static int WeaponCode(int item);

    // The items of a code combo in item order (the hulls: the rows of the hull table in force);
    // none for any other control.
    static int ComboItemCount(UINT id);
    static CString ComboItemText(UINT id, int item);

    // Every field of the class as the form shows it.
    static void Load(const CClass& shipClass, Values& values);
    // Stores the control's value into its field, a weapon item as its code. False for a control
    // that shows no field (nothing is written).
    static bool Store(CClass& shipClass, const Values& values, UINT id);
};
