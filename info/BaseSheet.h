#pragma once
// What the base data sheet shows of one base: every text, the row buttons, the badge, the weather
// icon and which buttons may be used. What an enemy or neutral base shows depends on its owner, on
// whether it was scouted and on the developer's data-free flag: a base is open when Japan or
// nobody (demilitarised) holds it, or with the data-free flag.
#include <array>

#include "info/BaseDataLayout.h"
#include "platform/String.h"

class CBase;
class CTamrelDoc;

// The side whose land units the sheet shows during a continued land battle.
enum class BaseSheetSide : int { None, Japan, Allied };

struct BaseSheet {
    struct AirRow {
        CString name, kind, count0, count1;
        bool button = false;
    };
    struct UnitRow {
        CString name, count0, count1;
        bool button = false;
    };

    CString title, owner, region, terrain, settlement, area, portSize;
    CString resource, miningScale, factory, factoryScale;
    CString publicOrder, requiredPower, currentPower;
    bool regionFlag = false;
    std::array<AirRow, BaseDataLayout::kAirRowCount> air;
    CString airTotal;
    CString patrolRadius, patrolMark;
    // Battleships, carriers, cruisers, small ships, submarines, seaplane tenders, large
    // transports, transport ships, tankers, others.
    std::array<CString, 10> ships;
    CString shipSteps, position, offshore, airfield, fortification, construction, climate;
    CString weatherName, morale;
    int badge = 0;
    int weatherCode = 0;
    std::array<bool, BaseDataLayout::kButtonCount> enabled{};
    BaseSheetSide side = BaseSheetSide::None;
    // The attacking force is the list shown.
    bool showsAttacker = false;
    std::array<UnitRow, BaseDataLayout::kUnitRowCount> units;
    CString unitTotal;
    // Material m: not moved, moved.
    std::array<std::array<CString, 2>, 7> stocks;
};

// What the sheet asks of the main frame for its buttons.
struct BaseSheetFrameState {
    // Any busy flag set, or a phase in which the player may not act.
    bool busy = false;
    // An automatic step runs.
    bool stepRunning = false;
};

// The whole sheet, the side chosen anew (the owner's side during a continued land battle).
void BuildBaseSheet(CTamrelDoc& doc, CBase& base, const BaseSheetFrameState& frame, BaseSheet& sheet);
// The land-unit rows, their totals and the stocks for the side in sheet.side.
void BuildBaseUnitTable(CBase& base, BaseSheet& sheet);
// A base whose data the player may see in full.
bool IsBaseOpen(const CBase& base);
