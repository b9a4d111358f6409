#pragma once
// The player's base page without a window: which bases, aircraft types and land-weapon types it
// lists; for each numeric control of form 269 the value it shows, its bounds for the base shown,
// the message that refuses a value outside them, what an accepted value stores and whether the
// page then loads the base again; the slot combos; and the check that holds a base whose land
// units exceed its capacity (the lists are closed up first).
#include <optional>
#include <span>
#include <vector>

#include "editors/ManualFieldBounds.h"
#include "platform/String.h"
#include "platform/Types.h"

class CAir;
class CAirArray;
class CBase;
class CBaseArray;
class CCorps;
class CCorpsArray;

class CManualBaseEditRules {
public:
    static constexpr int kAircraftSlots = 9;
    static constexpr int kLandSlots = 8;
    static constexpr int kMaterials = 7;

    static constexpr UINT kBaseCombo = 1337;
    static constexpr UINT kResourceName = 1492;
    static constexpr UINT kMining = 1493;
    static constexpr UINT kFactoryName = 1494;
    static constexpr UINT kFactoryOutput = 1495;
    // By material (原油, 鉄鉱石, ボーキサイト, 鉄, アルミ, 燃料, 弾薬), not moved and moved.
    static constexpr UINT kStock[kMaterials][2] = {{1496, 1082}, {1497, 1084}, {1498, 1086}, {1499, 1088},
                                                   {1500, 1090}, {1501, 1092}, {1502, 1094}};
    static constexpr UINT kAirfield = 1503;
    static constexpr UINT kAirfieldRange = 1529;
    static constexpr UINT kFortification = 1504;
    // By slot: the type combo, the count not moved and the count moved.
    static constexpr UINT kAircraftSlot[kAircraftSlots][3] = {
        {1101, 1109, 1110}, {1111, 1112, 1113}, {1114, 1115, 1116}, {1117, 1118, 1119}, {1120, 1121, 1122},
        {1123, 1124, 1125}, {1126, 1127, 1128}, {1129, 1130, 1131}, {1169, 1170, 1171}};
    static constexpr UINT kLandSlot[kLandSlots][3] = {{1102, 1132, 1133}, {1134, 1135, 1136}, {1137, 1138, 1139},
                                                      {1140, 1141, 1155}, {1156, 1157, 1158}, {1159, 1160, 1161},
                                                      {1162, 1163, 1164}, {1165, 1166, 1167}};
    static constexpr UINT kLandTotal = 1530;
    static constexpr UINT kBackToHub = 1523;

    // The types the slot combos list, "なし" after them; a slot whose type is not among them shows
    // "なし" and its counts are closed.
    struct SlotTypes {
        std::span<CAir* const> aircraft;
        std::span<CCorps* const> land;
    };

    struct Field {
        UINT id = 0;
        int (*value)(const CBase& base) = nullptr;
        // None: the edit is closed for this base.
        std::optional<ManualFieldBounds> (*bounds)(const CBase& base, const SlotTypes& types) = nullptr;
        const char* message = "";
        ManualNamedBound named = ManualNamedBound::Low;
        void (*store)(CBase& base, int value) = nullptr;
        // The page loads the base again after the store (the land total follows the counts).
        bool reload = false;
    };

    // The Japanese bases of the main map, in array order.
    static void CollectBases(const CBaseArray& bases, std::vector<CBase*>& out);
    // The aircraft types of the Japanese navy and army, in array order.
    static void CollectAircraftTypes(const CAirArray& types, std::vector<CAir*>& out);
    // In array order, once each: the infantry-type units (vehicle kind "部隊") and the Japanese
    // types that are not hidden.
    static void CollectLandTypes(const CCorpsArray& types, std::vector<CCorps*>& out);

    static std::span<const Field> Fields();
    // Null for a control that is no numeric edit of the page.
    static const Field* FindField(UINT id);
    static bool IsOpen(const Field& field, const CBase& base, const SlotTypes& types);
    // Checks the typed value and, when accepted, stores it into the base; the verdict says whether
    // the page loads the base again.
    static ManualEditVerdict Accept(const Field& field, CBase& base, const SlotTypes& types, int value);

    // The combo item of a slot: the type's place in the page's list, or the "なし" after them.
    static int AircraftSlotItem(const CBase& base, const SlotTypes& types, int slot);
    static int LandSlotItem(const CBase& base, const SlotTypes& types, int slot);
    // The chosen item becomes the slot's type; "なし" empties the slot, counts and all. The page
    // then loads the base again.
    static void ChooseAircraftSlot(CBase& base, const SlotTypes& types, int slot, int item);
    static void ChooseLandSlot(CBase& base, const SlotTypes& types, int slot, int item);

    // " 0～300": the airfield's range.
    static CString FormatAirfieldRange(const CBase& base);
    // "陸上兵力合計   271(最大270)": the land units of the typed slots and the base's capacity.
    static CString FormatLandTotal(const CBase& base);
    // True when the base's land units fit its capacity; otherwise message names the capacity.
    static bool CheckLandTotal(const CBase& base, CString& message);
    // Leaving the base, for another or for the hub: both lists close up (slots whose counts are
    // both 0 go, with their types), then CheckLandTotal; the closing up stays either way.
    static bool LeaveBase(CBase& base, CString& message);
};
