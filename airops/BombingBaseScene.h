#pragma once
// What the base raid screen shows, worked out without a window: its steps, the pictures its scene
// is composed of, the ships in the scene's three rows, the texts of the four result tables (hidden
// behind "???" from a Japanese night or high-altitude raid) and the popup's place.
#include <array>

#include "model/ShipArray.h"
#include "platform/Geometry.h"
#include "platform/String.h"

class CAirForce;
class CBase;
class CClassArray;

// The raid's steps: what is shown and what the OK button does next.
enum class BaseRaidStage : int {
    Opening = 0,            // the reveal; no button
    AntiAirShown = 1,       // the guns counted: OK fires
    AntiAirFiring = 2,      // the fire's animation
    AntiAirResult = 3,      // OK: the next attack
    MachineGunsShown = 4,   // a ship's machine guns counted: OK fires
    MachineGunsFiring = 5,  // their animation
    ShipReady = 6,          // OK: the bombs go for the ship, or the next ship
    FortificationRate = 7,  // the hit rates: OK drops the bombs
    FactoryAnnounced = 8,
    UnitRate = 9,
    AirfieldRate = 10,
    ShipAnnounced = 11,     // OK: the ship's machine guns
    ShipRate = 12,
    BombDrop = 13,          // the drop's animation
    FortificationBlasts = 14,
    FactoryBlasts = 15,
    UnitOrAirfieldBlasts = 16,
    HitWindow = 17,         // the ship's hit window is open
    FortificationDamage = 18, // OK: the attack is over
    FactoryDamage = 19,
    UnitDamage = 20,        // OK: the units are strafed
    UnitStrafing = 21,
    AirfieldDamage = 22,    // OK: the parked aircraft are strafed
    ParkedStrafing = 23,
    DocksLost = 24,
    RaidOver = 25,          // OK: the raid ends (66)
    ComputerAttack = 26,    // an Allied slot's attack announced: OK prepares it
    TroopsDropped = 27,     // OK: the land battle of the dropped troops (67)
    AirborneFailed = 28,    // OK: the airborne mission failed (68)
};

namespace BaseRaidScene {

bool IsNightMission(int mission);
bool IsHighAltitudeMission(int mission);
bool IsDayMission(int mission);

// A Japanese night or high-altitude raid cannot read the base: its tables show "???".
bool HidesTables(int side, int mission);

// The background's letter: e by day, g by night, one further under clouds (weather 1).
char SceneLetter(int mission, int weather);
// The town's letter by settlement size 1-4; 0 draws no town.
char TownLetter(int settlement);
// The airfield's letter by scale; 0 draws no airfield.
char AirfieldLetter(int scale);

// The stage an announced ship takes: ShipReady when the attack gets no machine-gun fire (high
// altitude, night or other missions, or a level bomber by day), ShipAnnounced otherwise; the
// reason's line goes to line (empty for ShipAnnounced).
BaseRaidStage ShipAnnouncementStage(int mission, bool levelBomber, CString& line);

// The popup's rectangle of the size, centred across the client width at the popup's top.
CRect PopupRect(CSize size, int clientWidth);

// The ships in port by scene row: three carriers and battleships, three other large ships, both
// filled with merchant hulls, and six small warships and submarines; each row in class order.
struct ShipRows {
    CShipArray front;
    CShipArray middle;
    CShipArray back;
};
void SortShipsIntoRows(const CShipArray& ships, const CClassArray& classes, ShipRows& rows);

// The texts of the four result tables.
struct Tables {
    std::array<CString, 9> aircraftNames;
    std::array<CString, 9> aircraftCounts;
    CString airfield;
    std::array<CString, 10> shipCounts;
    std::array<CString, 8> unitNames;
    std::array<CString, 8> unitCounts;
    CString fortification;
    CString fortificationRatio;
    CString baseName;
    std::array<CString, 6> baseValues;
};
// hidden: the aircraft, ship and unit tables read "???".
void BuildTables(CBase& base, const CShipArray& shipsInPort, bool hidden, Tables& tables);

} // namespace BaseRaidScene
