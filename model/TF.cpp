#include "model/TF.h"

#include <algorithm>

#include "model/BaseArray.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Corps.h"
#include "model/CorpsList.h"
#include "model/CountryArray.h"
#include "model/ForceWorld.h"
#include "model/LoadedRange.h"
#include "model/PointIndex.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/Weather.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CTF, CForce, 1)

namespace {

// Record versions: 2 saved the route without the move's segment, 3 the whole move, 4 added the
// battle time, 5 the stop short of the destination.
constexpr int kVersionPlainRoute = 2;
constexpr int kVersionMove = 3;
constexpr int kVersionDayBattle = 4;
constexpr int kVersionStopShort = 5;

// The predecessor's references: main bases by index, then the four countries it knew.
constexpr int kOldCountryBase = 185;
constexpr int kOldLastCountry = 188;
constexpr int kOldNoDeparture = 255;
constexpr int kOldTargetKeptFrom = 260;

// Floatplanes are not catapulted off in weather worse than cloud.
constexpr int kFloatplanePatrolWeather = kWeatherCloudy;

} // namespace

CTF::CTF() { m_InitialRoutes.m_bOwnsElements = 1; }

void CTF::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        CBasePoint::Serialize(ar);
        ar << std::int32_t{kRecordVersion} << std::int32_t{m_nNumber} << std::int32_t{m_nSide};
        ar << std::int32_t{m_ptPosition.x} << std::int32_t{m_ptPosition.y};
        ar << std::int32_t{m_nMoveMode} << std::int32_t{m_bSeaCommandDone} << std::int32_t{m_bLandCommandDone};
        ar << std::int32_t{m_nPatrolRadius} << std::int32_t{m_bDetected} << std::int32_t{m_nDirectionFlag};
        ar << std::int32_t{m_nPortIndex} << std::int32_t{m_nDepartureIndex} << std::int32_t{m_nTargetIndex};
        m_Move.Serialize(ar);
        ar << std::int32_t{m_bDayBattle} << std::int32_t{m_bStopShort};
        return;
    }
    CBasePoint head;
    head.CBasePoint::Serialize(ar);
    std::int32_t version = 0, number = 0, side = 0, x = 0, y = 0, mode = 0, seaDone = 0, landDone = 0;
    std::int32_t patrol = 0, detected = 0, direction = 0, port = -1, departure = -1, target = -1;
    ar >> version >> number >> side >> x >> y >> mode >> seaDone >> landDone >> patrol >> detected >> direction;
    ar >> port >> departure >> target;
    CheckLoaded(ar, side, kSideJapan, kSideDemilitarised);
    CheckLoadedPosition(ar, CPoint(x, y));
    CheckLoaded(ar, mode, 0, kMoveModeCount - 1);
    CRuteMove move;
    if (version >= kVersionMove) {
        move.Serialize(ar);
    } else if (version >= kVersionPlainRoute) {
        CRute route;
        route.Serialize(ar);
        move.SetRoute(route);
    }
    std::int32_t dayBattle = 1, stopShort = 0;
    if (version >= kVersionDayBattle) ar >> dayBattle;
    if (version >= kVersionStopShort) ar >> stopShort;

    AdoptBasePointRecord(*this, head);
    m_nNumber = number;
    m_nSide = side;
    m_ptPosition = CPoint(x, y);
    m_nMoveMode = mode;
    m_bSeaCommandDone = seaDone;
    m_bLandCommandDone = landDone;
    m_nPatrolRadius = patrol;
    m_bDetected = detected;
    m_nDirectionFlag = direction;
    m_nPortIndex = port;
    m_nDepartureIndex = departure;
    m_nTargetIndex = target;
    AdoptLoadedMove(m_Move, move);
    m_bDayBattle = dayBattle;
    m_bStopShort = stopShort;
}

void CTF::GetDayNightText(CString& text) {
    if (IsEnemyView(*this))
        text = "????";
    else
        text = IsDayBattle() ? "昼戦" : "夜戦";
}

void CTF::GetCommandText(CString& text) {
    text.Format("海上:%s,陸上:%s", GetDoneText(m_bSeaCommandDone), GetDoneText(m_bLandCommandDone));
}

void CTF::GetMoveModeText(CString& text) {
    // Lying in port is no secret, even of the enemy.
    if (m_pPortBase)
        text = "在泊";
    else if (IsEnemyView(*this))
        text = "-";
    else
        text = GetMoveModeName(m_nMoveMode);
}

void CTF::GetLandCommandText(CString& text) { text = IsEnemyView(*this) ? "？" : GetDoneText(m_bLandCommandDone); }

void CTF::SerializeLinks(CArchive& ar, const IPointIndex& points) {
    CForce::SerializeLinks(ar, points);
    if (ar.IsStoring()) {
        m_nDepartureIndex = points.GetPointIndex(m_pDeparture);
        m_nTargetIndex = points.GetPointIndex(m_pTarget);
    } else {
        m_pDeparture = points.GetPointByIndex(m_nDepartureIndex);
        m_pTarget = points.GetPointByIndex(m_nTargetIndex);
    }
}

CString CTF::GetDisplayName() {
    if (m_nSide == kSideAllied && !GetForceWorld().ShowsEnemyNames()) return CString("敵艦隊");
    return m_strName;
}

void CTF::BuildName() { m_strName.Format(m_nSide == kSideJapan ? "日本軍第%d艦隊" : "連合軍第%d艦隊", m_nNumber + 1); }

void CTF::FormatJapaneseFleetName(int number, CString& text) {
    text.Format("日本軍第%d艦隊", number == kUnnamedForceNumber ? 0 : number + 1);
}

void CTF::ClearTargetIf(const CBasePoint* object) {
    if (object != this && m_pTarget == object) m_pTarget = nullptr;
}

void CTF::ImportPredecessorRecord(std::span<const std::uint8_t, kOldRecordSize> record, int side, int number,
                                  const CBaseArray& mainBases, const CCountryArray& countries) {
    m_nNumber = number;
    m_nSide = side;
    m_ptPosition = CPoint(ReadOldInt16(record, 0), ReadOldInt16(record, 2));
    m_nMoveMode = record[4];
    m_bSeaCommandDone = record[8];
    m_bLandCommandDone = record[9];
    m_nDirectionFlag = record[11];
    m_pPortBase = nullptr;
    if (side == kSideJapan) {
        m_pDeparture = nullptr;
        m_pTarget = nullptr;
        return;
    }
    const int departure = record[12];
    if (departure < kOldCountryBase)
        m_pDeparture = mainBases.GetAtOrNull(departure);
    else if (departure == kOldNoDeparture)
        m_pDeparture = nullptr;
    else
        m_pDeparture = countries.GetAtOrNull(departure - kOldCountryBase);

    const int target = ReadOldInt16(record, 14);
    if (target == -1)
        m_pTarget = nullptr;
    else if (target < kOldCountryBase)
        m_pTarget = mainBases.GetAtOrNull(target);
    else if (target <= kOldLastCountry)
        m_pTarget = countries.GetAtOrNull(target - kOldCountryBase);
    else if (target < kOldTargetKeptFrom)
        m_pTarget = nullptr;
}

void CTF::PlaceBeforeRouteEnd(int turns) {
    const int allowance = GetForceMoveAllowance(*this);
    // Sailing the route backwards from its end, a turn's allowance at a time.
    CRuteMove back;
    back.Copy(m_Move);
    back.SetSegmentIndex(m_Move.GetSegmentIndex());
    back.ReversePoints();
    CRuteMove::SetMoveAllowance(allowance);
    back.SeekPosition(CPoint(0, 0));
    CPoint last(-1, -1);
    for (;;) {
        const CPoint next = back.PeekNextPoint();
        if (next.x == kNotPlaced) {
            if (CRuteMove::IsEndReached()) break;
            if (--turns <= 0) break;
            CRuteMove::SetMoveAllowance(allowance);
            back.SeekPosition(last);
            CRuteMove::SetMoveOrigin(last);
            continue;
        }
        last = next;
        CPoint cell;
        back.Advance(cell);
    }
    SetPosition(last);
}

bool CTF::CanFlyFloatplanePatrol() {
    if (m_nPatrolRadius != 0) return false;
    if (!IsForceWeatherNoWorseThan(*this, kFloatplanePatrolWeather)) return false;
    CShipArray ships;
    CollectForceShips(*this, ships);
    return ships.HasEnoughShipPlanes();
}

void CTF::LoadCorpsOntoShips(const CCorpsList& corps) {
    CShipArray ships;
    CollectForceShips(*this, ships);
    for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot) {
        CCorps* type = corps.GetCorps(slot);
        int remaining = corps.GetCount(slot, CCorpsList::kNotMoved);
        if (!type || remaining == 0) continue;
        const bool vehicle = type->m_nKind == kCorpsKindArmour;
        for (int i = 0; i < ships.GetSize() && remaining > 0; ++i) {
            auto* ship = static_cast<CShip*>(ships.GetAt(i));
            if (!ship || !ship->m_pCargo || !ship->m_pClass) continue;
            const CClass& shipClass = *ship->m_pClass;
            // Troops go by transport ship; vehicles need the large transports' ramps.
            const bool fits = vehicle ? shipClass.GetRoleCategory() == kShipCategoryLargeTransport
                                      : shipClass.m_nType == kShipTypeTransport;
            if (!fits) continue;
            CCarryList& cargo = *ship->m_pCargo;
            int free = shipClass.m_nMaxCargo - cargo.GetTotalWeight();
            const int cargoSlot = cargo.FindOrAddCorps(type);
            if (cargoSlot < 0) continue;
            while (free >= type->m_nWeight && remaining > 0) {
                cargo.AddAmount(cargoSlot, CCarryList::kNotMoved, 1);
                --remaining;
                free -= type->m_nWeight;
            }
        }
    }
}
