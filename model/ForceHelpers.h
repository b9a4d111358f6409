#pragma once
// What fleets and submarine forces do alike: the turn's move along the route, aircraft landing on
// their ships, the totals taken from their ships, their texts, the weather where they are, and the
// link pass of ports over bases and countries. CTF and CSF both build on these.
#include <cstdint>
#include <span>

#include "model/ClassTables.h"
#include "model/Materials.h"
#include "platform/Geometry.h"
#include "platform/String.h"

class CAirList;
class CBasePoint;
class CCarryList;
class CRuteMove;
class CShipArray;
class IPointIndex;

// Distances in cells count as this many kilometres where a rule measures in kilometres.
constexpr int kKmPerCell = 16;
// Numbers of forces run 0-98 on each side; the name shows number + 1.
constexpr int kForceNumberCount = 99;
// The formatters' stand-in number for 99, which names no force.
constexpr int kUnnamedForceNumber = 99;
// Cargo totals: the seven materials, then land units (kinds 0-6) and vehicles (kind 7).
constexpr int kCargoTotalCount = kMaterialCount + 2;
constexpr int kCargoTotalUnits = kMaterialCount;
constexpr int kCargoTotalVehicles = kMaterialCount + 1;

// The totals a force takes from its ships. The document sets the speeds to 10,000 and the range to
// 100,000 and lowers them ship by ship.
struct ForceTotals {
    int m_nBattleSpeed = 0;
    int m_nCruiseSpeed = 0;
    int m_nRange = 0; // steps of 400 km
    int m_nCarriedAircraft = 0;
    int m_anCargo[kCargoTotalCount] = {};

    void ClearCargo();
    // Null adds nothing.
    void AddCargo(const CCarryList* cargo);
    // Empty for an index outside 0-8.
    void GetCargoText(int index, CString& text) const;
    void GetRangeText(CString& text) const;
    void GetSpeedText(CString& text) const;
};

// What the player may not see of an Allied force unless the data-free flag is on.
bool IsEnemyView(const CBasePoint& force);
// "済" or "未".
const char* GetDoneText(bool done);

// Empties ships and fills it with the ships lying at the force.
void CollectForceShips(CBasePoint& force, CShipArray& ships);
// The cells a force sails in a turn: (slowest cruise speed / 3) × 25; a force without ships
// counts with 10,000 knots.
int GetForceMoveAllowance(CBasePoint& force);
// The same from the slowest cruise speed; the speed is cut to whole thirds before it is scaled.
int GetMoveAllowanceForSpeed(int slowestCruiseSpeed);
// Every ship of the force has moved this turn.
void MarkForceShipsMoved(CBasePoint& force);
// Starts the turn's move from the force's cell. A force already at sea that never started its
// route goes on along the first segment.
void BeginForceMove(CBasePoint& force, CRuteMove& move);
// One cell on, leaving port; 1 at every completed range step.
int StepForceMove(CBasePoint& force, CRuteMove& move);
// 0 when some type of the list can land on some ship of the force, else refusal 24.
int CheckForceAirLanding(CBasePoint& force, const CAirList* list);

// In port the port's name, at sea the cell.
void GetForceLocationText(const CBasePoint& force, CString& text);
// A force in port is drawn at its port.
CPoint GetForceDisplayPosition(const CBasePoint& force);
// The destination's display name, "なし" without one, "-" in the enemy view.
void GetForceDestinationText(const CBasePoint& force, CBasePoint* destination, CString& text);

// At anchor in a country the weather of its theatre; at a base or at sea the weather there.
int GetForceWeather(CBasePoint& force);
// The severity test at the port when anchored (a country is always fair there), else at the force.
bool IsForceWeatherNoWorseThan(CBasePoint& force, int code);

// Takes over the map-object part read from a record into a stand-in, once the whole record has
// been read: a record that breaks off leaves the force as it was.
void AdoptBasePointRecord(CBasePoint& force, const CBasePoint& record);
// Takes over a move read from a record. Assigning a route keeps the saved end indices of the
// target, so those of the record are carried over by hand for the link pass to find.
void AdoptLoadedMove(CRuteMove& move, const CRuteMove& loaded);

// Ports and destinations are saved over bases and countries only; anything else is none.
CBasePoint* GetBaseOrCountryByIndex(const IPointIndex& points, int index);
int GetBaseOrCountryIndex(const IPointIndex& points, const CBasePoint* point);

// The predecessor's records keep positions and references as little-endian signed words.
std::int16_t ReadOldInt16(std::span<const std::uint8_t> record, int offset);

// A random number 0-98 that used marks free, drawn with RandomBelow(99) until one is; -1, with no
// draw at all, when every number is used.
int DrawFreeForceNumber(const bool used[kForceNumberCount]);
