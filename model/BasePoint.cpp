#include "model/BasePoint.h"

#include <cstdint>
#include <cstring>
#include <iterator>

#include "model/Class.h"
#include "model/HullTable.h"
#include "model/LoadedRange.h"
#include "model/PointIndex.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CBasePoint, CObject, 1)

namespace {

constexpr const char* kMoveModeNames[kMoveModeCount] = {
    "作戦航海", "航路航海", "経路航海",   "連合軍迎撃", "連合軍打撃", "予備",       "予備",
    "予備",     "予備",     "連合軍補充", "連合軍上陸", "連合軍帰港", "連合軍回航", "連合軍機動",
};

// "連合", not "連合軍": the side column is narrow.
constexpr const char* kSideNames[] = {"日本", "連合", "中立", "非武装"};

void FormatCount(CString& text, int count, int dash) {
    if (count == 0 && dash)
        text = "-";
    else
        text.Format("%d", count);
}

// Going by the runtime class's name along the chain of base classes keeps this layer free of the
// headers of the kinds built on it.
bool IsKindOfNamed(const CObject* object, const char* className) {
    if (!object) return false;
    for (const CRuntimeClass* cls = object->GetRuntimeClass(); cls; cls = cls->m_pBaseClass) {
        if (std::strcmp(cls->m_lpszClassName, className) == 0) return true;
    }
    return false;
}

} // namespace

const char* GetMoveModeName(int code) { return code >= 0 && code < kMoveModeCount ? kMoveModeNames[code] : ""; }

const char* GetSideText(int side) {
    return side >= 0 && side < static_cast<int>(std::size(kSideNames)) ? kSideNames[side] : "";
}

void CBasePoint::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << std::int32_t{kRecordVersion} << m_strName;
        ar << std::int32_t{m_ptPosition.x} << std::int32_t{m_ptPosition.y};
        ar << std::int32_t{m_nSide} << std::int32_t{m_bScouted} << std::int32_t{m_nLinkIndex};
        return;
    }
    std::int32_t version = 0, x = 0, y = 0, side = 0, scouted = 0, linkIndex = 0;
    ar >> version >> m_strName >> x >> y >> side >> scouted >> linkIndex;
    m_ptPosition = CheckLoadedPosition(ar, CPoint(x, y));
    CheckLoaded(ar, side, kSideJapan, kSideDemilitarised);
    m_nSide = side;
    m_bScouted = scouted;
    m_nLinkIndex = linkIndex;
}

void CBasePoint::SerializePartial(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << std::int32_t{kRecordVersion} << m_strName;
        ar << std::int32_t{m_ptPosition.x} << std::int32_t{m_ptPosition.y} << std::int32_t{m_nSide};
        return;
    }
    std::int32_t version = 0, x = 0, y = 0, side = 0;
    ar >> version >> m_strName >> x >> y >> side;
    m_ptPosition = CPoint(x, y);
    m_nSide = side;
}

void CBasePoint::SerializeLinks(CArchive& ar) {
    if (const IPointIndex* points = GetPointIndexOf(ar)) SerializeLinks(ar, *points);
}

void CBasePoint::SerializeLinks(CArchive& ar, const IPointIndex& points) {
    if (ar.IsStoring())
        m_nLinkIndex = points.GetPointIndex(m_pLink);
    else
        m_pLink = points.GetPointByIndex(m_nLinkIndex);
}

int CBasePoint::AddShipSteps(const CClass* shipClass) {
    if (shipClass) m_nShipSteps += GetHullLowerSteps(shipClass->m_nHullId) + shipClass->m_nUpperSteps;
    return m_nShipSteps;
}

void CBasePoint::GetShipCategoryText(int category, CString& text, int dash) const {
    FormatCount(text, CountShipsByCategory(category), dash);
}

void CBasePoint::GetShipTypeCountText(int type, CString& text, int dash) const {
    FormatCount(text, GetShipTypeCount(type), dash);
}

void CBasePoint::GetShipGroupText(int group, CString& text) const { text.Format("%d", CountShipsByGroup(group)); }

void CBasePoint::GetShipCountText(CString& text) const { text.Format("%d", m_ShipTypeCount.GetTotal()); }

bool IsBase(const CObject* object) { return IsKindOfNamed(object, "CBase"); }
bool IsCountry(const CObject* object) { return IsKindOfNamed(object, "CCountry"); }
bool IsTF(const CObject* object) { return IsKindOfNamed(object, "CTF"); }
bool IsSF(const CObject* object) { return IsKindOfNamed(object, "CSF"); }
bool IsForce(const CObject* object) { return IsTF(object) || IsSF(object); }
bool IsForceOrganize(const CObject* object) { return IsKindOfNamed(object, "CForceOrganize"); }
