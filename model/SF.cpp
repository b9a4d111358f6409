#include "model/SF.h"

#include <algorithm>

#include "model/ForceWorld.h"
#include "model/LoadedRange.h"
#include "model/PointIndex.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CSF, CForce, 1)

namespace {

// Record versions: 1 saved the route without the move's segment, 3 added the mission, 4 the
// return point, 5 the destination port.
constexpr int kVersionMove = 2;
constexpr int kVersionMission = 3;
constexpr int kVersionReturnPoint = 4;
constexpr int kVersionDestination = 5;

// Where forces saved before the return point existed go back to.
constexpr CPoint kOldReturnPoint{400, 300};

constexpr const char* kMissionStateNames[] = {"非任務", "往路", "遂行", "復路"};

} // namespace

CSF::CSF() = default;

void CSF::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        CBasePoint::Serialize(ar);
        ar << std::int32_t{kRecordVersion} << std::int32_t{m_nNumber} << std::int32_t{m_nSide};
        ar << std::int32_t{m_ptPosition.x} << std::int32_t{m_ptPosition.y};
        ar << std::int32_t{m_nMoveMode} << std::int32_t{m_bSeaCommandDone} << std::int32_t{m_nPatrolRadius};
        ar << std::int32_t{m_nMoveDirection} << std::int32_t{m_nAmbushCounter};
        m_Move.Serialize(ar);
        ar << std::int32_t{m_nPortIndex} << std::int32_t{m_nMissionState} << std::int32_t{m_nMissionTurns};
        ar << std::int32_t{m_ptReturn.x} << std::int32_t{m_ptReturn.y} << std::int32_t{m_nDestinationIndex};
        return;
    }
    CBasePoint head;
    head.CBasePoint::Serialize(ar);
    std::int32_t version = 0, number = 0, side = 0, x = 0, y = 0, mode = 0, seaDone = 0, patrol = 0;
    std::int32_t direction = 0, ambush = 0, port = -1;
    ar >> version >> number >> side >> x >> y >> mode >> seaDone >> patrol >> direction >> ambush;
    CheckLoaded(ar, side, kSideJapan, kSideDemilitarised);
    CheckLoadedPosition(ar, CPoint(x, y));
    CheckLoaded(ar, mode, 0, kMoveModeCount - 1);
    CRuteMove move;
    if (version >= kVersionMove) {
        move.Serialize(ar);
    } else {
        CRute route;
        route.Serialize(ar);
        move.SetRoute(route);
    }
    ar >> port;
    std::int32_t state = kMissionNone, turns = 0, returnX = kOldReturnPoint.x, returnY = kOldReturnPoint.y;
    std::int32_t destination = -1;
    if (version >= kVersionMission) ar >> state >> turns;
    if (version >= kVersionReturnPoint) ar >> returnX >> returnY;
    if (version >= kVersionDestination) ar >> destination;
    CheckLoadedPosition(ar, CPoint(returnX, returnY));
    CheckLoaded(ar, state, kMissionNone, kMissionReturn);

    AdoptBasePointRecord(*this, head);
    m_nNumber = number;
    m_nSide = side;
    m_ptPosition = CPoint(x, y);
    m_nMoveMode = mode;
    m_bSeaCommandDone = seaDone;
    m_nPatrolRadius = patrol;
    m_nMoveDirection = direction;
    m_nAmbushCounter = ambush;
    AdoptLoadedMove(m_Move, move);
    m_nPortIndex = port;
    m_nMissionState = state;
    m_nMissionTurns = turns;
    m_ptReturn = CPoint(returnX, returnY);
    m_nDestinationIndex = destination;
}

void CSF::GetMoveModeText(CString& text) { text = IsEnemyView(*this) ? "-" : GetMoveModeName(m_nMoveMode); }

void CSF::SerializeLinks(CArchive& ar, const IPointIndex& points) {
    CForce::SerializeLinks(ar, points);
    if (ar.IsStoring())
        m_nDestinationIndex = GetBaseOrCountryIndex(points, m_pDestination);
    else
        m_pDestination = GetBaseOrCountryByIndex(points, m_nDestinationIndex);
}

CString CSF::GetDisplayName() {
    if (m_nSide == kSideAllied && !GetForceWorld().ShowsEnemyNames()) return CString("敵潜水隊");
    return m_strName;
}

void CSF::BuildName() {
    m_strName.Format(m_nSide == kSideJapan ? "日本軍第%d潜水隊" : "連合軍第%d潜水隊", m_nNumber + 1);
}

void CSF::FormatJapaneseForceName(int number, CString& text) {
    text.Format("日本軍第%d潜水隊", number == kUnnamedForceNumber ? 0 : number + 1);
}

void CSF::ImportPredecessorRecord(std::span<const std::uint8_t, kOldRecordSize> record, int side, int number) {
    m_nSide = side;
    m_nNumber = number;
    m_ptPosition = CPoint(ReadOldInt16(record, 0), ReadOldInt16(record, 2));
    m_nMoveMode = record[4];
    m_bSeaCommandDone = record[8];
    m_nMoveDirection = record[9];
    m_nAmbushCounter = record[10];
    m_pPortBase = nullptr;
}

void CSF::GetMissionStateText(CString& text) const {
    text =
        m_nMissionState >= kMissionNone && m_nMissionState <= kMissionReturn ? kMissionStateNames[m_nMissionState] : "";
}

int CSF::GetMissionReturnTurn() const {
    if (m_nMissionState == kMissionNone) return 0;
    const IForceWorld& world = GetForceWorld();
    const int area = world.GetCountryIndex(m_pPortBase) - kFirstMissionCountry;
    // Only the four mission countries have legs to count; anywhere else there is no end to give.
    if (area < 0 || area >= kSpecialMissionAreaCount) return 0;
    const SpecialMissionArea& a = kSpecialMissionAreas[area];
    int remaining = 0;
    switch (m_nMissionState) {
    case kMissionOutbound:
        remaining = a.outboundTurns + a.actionTurns + a.returnTurns;
        break;
    case kMissionAction:
        remaining = a.actionTurns + a.returnTurns;
        break;
    case kMissionReturn:
        remaining = a.returnTurns;
        break;
    default:
        return 0;
    }
    return world.GetCurrentTurn() + remaining - m_nMissionTurns + (m_bSeaCommandDone ? 1 : 0);
}
