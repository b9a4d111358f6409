/*
 * Answers questions about a force through the registered world: its ships are gathered afresh into
 * a local array on each call, and its weather is looked up there too. A turn's move opens with
 * BeginForceMove, which sets the allowance and origin, and goes on through StepForceMove calls.
 * While a force has a port, the port stands in for the force's own cell in texts, drawing and
 * weather. The remaining functions serve loading, saving and the numbering of new forces.
 */
#include "model/ForceHelpers.h"

#include "core/CheckFlags.h"
#include "model/AirList.h"
#include "model/AppHelpers.h"
#include "model/BasePoint.h"
#include "model/CarryList.h"
#include "model/Country.h"
#include "model/ForceWorld.h"
#include "model/PointIndex.h"
#include "model/RuteMove.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/Weather.h"

namespace {

constexpr int kCruiseSpeedPerRangeStep = 3;
constexpr int kRefuseAircraftCannotLand = 24;

} // namespace

void ForceTotals::ClearCargo() {
    for (int& total : m_anCargo)
        total = 0;
}

void ForceTotals::AddCargo(const CCarryList* cargo) {
    if (!cargo) return;
    cargo->TallyMaterials(m_anCargo);
    // TallyCorps gets the tail of the same array, so the units and vehicles totals must stay next
    // to each other, right behind the materials.
    cargo->TallyCorps(&m_anCargo[kCargoTotalUnits]);
}

void ForceTotals::GetCargoText(int index, CString& text) const {
    if (index < 0 || index >= kCargoTotalCount) {
        text.Empty();
        return;
    }
    text.Format("%d", m_anCargo[index]);
}

// The width of 5 is a minimum: 3 steps of 400 km give " 1200km", and a larger figure is written in
// full.
void ForceTotals::GetRangeText(CString& text) const { text.Format("%5dkm", m_nRange * kRangeStepKm); }

void ForceTotals::GetSpeedText(CString& text) const {
    text.Format("戦闘：%2d,巡航：%2d", m_nBattleSpeed, m_nCruiseSpeed);
}

// Any side other than Japan counts as the enemy here, and the flag lifts the restriction for all
// of them at once.
bool IsEnemyView(const CBasePoint& force) { return force.GetSide() != kSideJapan && !CheckFlags[CFDATAFREE]; }

const char* GetDoneText(bool done) { return done ? "済" : "未"; }

void CollectForceShips(CBasePoint& force, CShipArray& ships) {
    GetForceWorld().GetShips().CollectShipsAt(&force, &ships);
}

int GetForceMoveAllowance(CBasePoint& force) {
    CShipArray ships;
    CollectForceShips(force, ships);
    // Without ships the speed of 10,000 gives 3333 whole thirds, so 83,325 cells: in effect no
    // limit.
    return GetMoveAllowanceForSpeed(ships.GetMinCruiseSpeed());
}

int GetMoveAllowanceForSpeed(int slowestCruiseSpeed) {
    // Integer division comes first: a speed of 14 gives 4 × 25 = 100 cells, where multiplying
    // first would give 116. Speeds below 3 give 0.
    return slowestCruiseSpeed / kCruiseSpeedPerRangeStep * CRuteMove::kReportCells;
}

void MarkForceShipsMoved(CBasePoint& force) {
    CShipArray ships;
    CollectForceShips(force, ships);
    // The array is local but points at the world's own ships, so the mark outlives it.
    ships.SetAllMoved();
}

void BeginForceMove(CBasePoint& force, CRuteMove& move) {
    if (!force.GetPortBase() && move.GetSegmentIndex() < 0) move.SetSegmentIndex(0);
    move.SeekPosition(force.GetPosition());
    // Allowance and origin are static in CRuteMove and so shared by all moves. Each force needs
    // its own BeginForceMove before its steps, and starting another force in between would
    // overwrite both values.
    CRuteMove::SetMoveAllowance(GetForceMoveAllowance(force));
    CRuteMove::SetMoveOrigin(force.GetPosition());
}

int StepForceMove(CBasePoint& force, CRuteMove& move) {
    // The port has to go, or the location text, the drawing and the weather would still answer for
    // the port while the cell moves on.
    force.SetPortBase(nullptr);
    CPoint cell;
    const int rangeStep = move.Advance(cell);
    force.SetPosition(cell);
    return rangeStep;
}

// One fitting pair of aircraft type and ship is enough, so the search stops at the first. A force
// without ships or a list with only empty slots ends in the refusal.
int CheckForceAirLanding(CBasePoint& force, const CAirList* list) {
    if (!list) return kRefuseAircraftCannotLand;
    CShipArray ships;
    CollectForceShips(force, ships);
    for (int slot = 0; slot < CAirList::kMaxSlots; ++slot) {
        const CAir* type = list->GetAir(slot);
        if (!type) continue;
        for (int i = 0; i < ships.GetSize(); ++i) {
            const auto* ship = static_cast<const CShip*>(ships.GetAt(i));
            if (ship && ship->CheckAircraftLanding(*type) == 0) return 0;
        }
    }
    return kRefuseAircraftCannotLand;
}

void GetForceLocationText(const CBasePoint& force, CString& text) {
    if (CBasePoint* port = force.GetPortBase())
        text = port->GetDisplayName();
    else
        text.Format("X=%3d,Y=%3d", force.GetPosition().x, force.GetPosition().y);
}

// The port is asked first because a force in port need not have a valid cell:
// CForceOrganize::CreateForce sets it to (-1, -1).
CPoint GetForceDisplayPosition(const CBasePoint& force) {
    const CBasePoint* port = force.GetPortBase();
    return port ? port->GetPosition() : force.GetPosition();
}

void GetForceDestinationText(const CBasePoint& force, CBasePoint* destination, CString& text) {
    // Tested before the destination, so that the enemy view does not even tell whether there is
    // one.
    if (IsEnemyView(force))
        text = "-";
    else if (destination)
        text = destination->GetDisplayName();
    else
        text = "なし";
}

int GetForceWeather(CBasePoint& force) {
    const CWeather& weather = GetForceWorld().GetWeather();
    CBasePoint* port = force.GetPortBase();
    if (!port) return weather.AtUnit(force);
    if (IsCountry(port)) {
        // A theatre off the map has the weather of the zone it stands for; the rest are fair.
        const int zone = static_cast<const CCountry*>(port)->GetWeatherZone();
        return zone < 0 ? kWeatherFine : weather.GetCode(zone);
    }
    return weather.AtUnit(*port);
}

bool IsForceWeatherNoWorseThan(CBasePoint& force, int code) {
    CBasePoint* port = force.GetPortBase();
    // A country is passed on as it stands here, without the change to its weather zone that
    // GetForceWeather makes.
    return GetForceWorld().GetWeather().IsNoWorseThan(port ? *port : force, code);
}

// Only these five fields are taken over; the port and whatever else the force holds stay
// untouched.
void AdoptBasePointRecord(CBasePoint& force, const CBasePoint& record) {
    force.m_strName = record.m_strName;
    force.m_ptPosition = record.m_ptPosition;
    force.m_nSide = record.m_nSide;
    force.m_bScouted = record.m_bScouted;
    force.m_nLinkIndex = record.m_nLinkIndex;
}

void AdoptLoadedMove(CRuteMove& move, const CRuteMove& loaded) {
    move = loaded;
    move.m_nStartIndex = loaded.m_nStartIndex;
    move.m_nEndIndex = loaded.m_nEndIndex;
}

CBasePoint* GetBaseOrCountryByIndex(const IPointIndex& points, int index) {
    CBasePoint* point = points.GetPointByIndex(index);
    return IsBase(point) || IsCountry(point) ? point : nullptr;
}

int GetBaseOrCountryIndex(const IPointIndex& points, const CBasePoint* point) {
    return IsBase(point) || IsCountry(point) ? points.GetPointIndex(point) : -1;
}

// The record must hold both offset and offset + 1. The cast restores the sign: bytes 2C 01 give
// 300, and FF FF give 65535, which becomes -1.
std::int16_t ReadOldInt16(std::span<const std::uint8_t> record, int offset) {
    const auto at = static_cast<size_t>(offset);
    return static_cast<std::int16_t>(record[at] | (record[at + 1] << 8));
}

// The caller marks the number as used; nothing is reserved here. The first pass over the flags
// guards the endless loop below, which could not finish without a free number.
int DrawFreeForceNumber(const bool used[kForceNumberCount]) {
    bool anyFree = false;
    for (int n = 0; n < kForceNumberCount; ++n)
        anyFree = anyFree || !used[n];
    if (!anyFree) return -1;
    // The generator runs through its whole period, so every number comes up in the end.
    for (;;) {
        const int n = RandomBelow(kForceNumberCount);
        if (!used[n]) return n;
    }
}
