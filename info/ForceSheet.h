#pragma once
// What the fleet and submarine-force sheet shows of one force, computed from the game without a
// window: the texts, the ships listed, the buttons' states, and the force the previous and next
// buttons step to. What the player may not know of an enemy force is hidden unless it has been
// scouted (some of it even then); the developer's data-free flag shows everything.
#include <array>
#include <cstddef>
#include <vector>

#include "info/ForceDataLayout.h"
#include "model/ShipArray.h"
#include "platform/String.h"

class CBasePoint;
class CShip;
class CTamrelDoc;

struct ForceSheetTexts {
    CString name;
    CString location;
    CString seaCommand;
    CString landCommand;
    CString battleSpeed;
    CString cruiseSpeed;
    CString moveMode;
    CString destination;
    CString range;
    CString totalSteps;
    CString battleTime; // fleets only
    std::array<CString, ForceDataLayout::kAircraftRows> notMoved;
    std::array<CString, ForceDataLayout::kAircraftRows> moved;
    std::array<CString, ForceDataLayout::kShipCountCells> shipCounts;
};

class CForceSheet {
public:
    CForceSheet() = default;
    CForceSheet(const CForceSheet&) = delete;
    CForceSheet& operator=(const CForceSheet&) = delete;

    // Everything again for the force (a fleet or a submarine force).
    void Compute(CTamrelDoc& doc, CBasePoint& force, bool dataFree);
    // The battle time alone again, after a toggle: the rows stay as they are.
    void RefreshBattleTime(CBasePoint& force);

    const ForceSheetTexts& Texts() const { return m_texts; }
    bool IsFleet() const { return m_bFleet; }
    bool IsInPort() const { return m_bInPort; }
    // The weather code whose icon the sheet shows.
    int GetWeather() const { return m_nWeather; }
    // Usable before the main frame's busy state is asked (the day/night, rename and map buttons
    // also need it not busy).
    bool CanToggleBattleTime() const { return m_bFleet && m_bOpen; }
    bool CanStep() const { return m_bOpen; }
    bool CanRename() const { return m_bJapanese; }
    bool CanShowOnMap() const { return m_bMapUsable; }
    // The fuel and the load of the rows stay hidden.
    bool HidesCargo() const { return !m_bOpen; }

    // The rows: the ships in row order, each one line or two.
    int GetRowCount() const { return m_ships.GetSize(); }
    CShip* GetShip(int row) const { return m_ships.GetAtOrNull(row); }
    bool IsTwoLineRow(int row) const;
    int FindRow(const CShip* ship) const { return m_ships.IndexOfObject(ship); }
    // The row goes (its ship is being removed); the rows below keep their own line counts.
    void RemoveRow(int row);
    // The texts of a row's columns: name, class, type, damage, fuel, load.
    void GetRowTexts(int row, std::array<CString, 6>& texts) const;

    // The force of the same kind after (step 1) or before (step -1) the shown one: the player's
    // forces in array order, then with the data-free flag the enemy's; the ends wrap. A force not
    // in that list goes to the first (next) or the last (previous). Null when there is none.
    static CBasePoint* Stepped(const CTamrelDoc& doc, const CBasePoint* shown, bool fleet, bool dataFree, int step);

private:
    ForceSheetTexts m_texts;
    CShipArray m_ships;
    std::vector<bool> m_twoLines;
    bool m_bFleet = true;
    bool m_bInPort = false;
    bool m_bJapanese = false;
    bool m_bOpen = false; // Japanese, or data-free
    bool m_bMapUsable = false;
    int m_nWeather = 0;
};
