#include "model/BasePointArray.h"

#include <cstdlib>

#include "model/AppHelpers.h"
#include "model/RefusalTexts.h"
#include "shell/DebugTrace.h"

IMPLEMENT_SERIAL(CBasePointArray, CObArrayOwner, 1)

int SearchDistance(CPoint a, CPoint b) {
    const long long dx = static_cast<long long>(a.x) - b.x;
    const long long dy = static_cast<long long>(a.y) - b.y;
    // Objects off the grid sit a million cells out; squaring that overflows an int.
    if (std::llabs(dx) >= kSearchFarAway || std::llabs(dy) >= kSearchFarAway) return kSearchFarAway;
    return PointDistance(a, b);
}

void CBasePointArray::AllocReasonCodes() { m_nReasonCodes.assign(static_cast<size_t>(GetSize()), kRefusalAllowed); }

int CBasePointArray::GetReasonCode(int index) const {
    if (index < 0 || index >= static_cast<int>(m_nReasonCodes.size())) return kRefusalCodeError;
    return m_nReasonCodes[static_cast<size_t>(index)];
}

int CBasePointArray::FindNearest() const { return FindNearestExcept(nullptr); }

int CBasePointArray::FindNearestExcept(const CBasePoint* excluded) const {
    int best = kSearchFarAway;
    int result = -1;
    int firstOther = -1;
    for (int i = 0; i < GetSize(); ++i) {
        const CBasePoint* point = GetAtOrNull(i);
        if (!point || (excluded && point == excluded)) continue;
        if (firstOther < 0) firstOther = i;
        const int d = SearchDistance(m_ptReference, point->GetPosition());
        if (d < best) {
            best = d;
            result = i;
        }
    }
    if (result >= 0 || !excluded) return result;
    return firstOther;
}

int CBasePointArray::FindForceOrganize() const {
    for (int i = 0; i < GetSize(); ++i) {
        if (IsForceOrganize(GetAt(i))) return i;
    }
    return -1;
}

CBasePoint* CBasePointArray::TakeRandomNearest(const CBasePoint* from) {
    if (!from) return nullptr;
    const CPoint origin = from->GetPosition();
    int best = kSearchFarAway;
    int count = 0;
    for (int i = 0; i < GetSize(); ++i) {
        const CBasePoint* point = GetAtOrNull(i);
        if (!point) continue;
        const int d = SearchDistance(origin, point->GetPosition());
        if (d < best) {
            best = d;
            count = 1;
        } else if (d == best && d < kSearchFarAway) {
            ++count;
        }
    }
    if (count == 0) return nullptr;
    // Drawn from ten times the choices: the game's rolls are made that way here.
    int k = RandomBelow(10 * count) / 10;
    for (int i = 0; i < GetSize(); ++i) {
        CBasePoint* point = GetAtOrNull(i);
        if (!point || SearchDistance(origin, point->GetPosition()) != best) continue;
        if (k-- == 0) {
            RemoveAt(i);
            return point;
        }
    }
    return nullptr;
}

void CBasePointArray::RemoveForcesAtHome() {
    for (int i = GetSize() - 1; i >= 0; --i) {
        const CBasePoint* point = GetAtOrNull(i);
        if (point && IsCountry(point->GetPortBase())) RemoveAt(i);
    }
}

int CBasePointArray::ClearObject(const CBasePoint* object) {
    const int index = object ? IndexOfObject(object) : -1;
    if (index >= 0) SetAt(index, nullptr);
    return index;
}

CBasePoint* CBasePointArray::PickRandomIdle() const {
    if (IsEmpty()) return nullptr;
    int idle = 0;
    for (int i = 0; i < GetSize(); ++i) {
        const CBasePoint* point = GetAtOrNull(i);
        if (point && !point->IsSeaCommandDone()) ++idle;
    }
    if (idle == 0) return GetAtOrNull(RandomBelow(GetSize()));
    int k = RandomBelow(idle);
    for (int i = 0; i < GetSize(); ++i) {
        CBasePoint* point = GetAtOrNull(i);
        if (point && !point->IsSeaCommandDone() && k-- == 0) return point;
    }
    return nullptr;
}

void CBasePointArray::TraceList(int channel, int indent) const {
    CString line;
    for (int i = 0; i < GetSize(); ++i) {
        CBasePoint* point = GetAtOrNull(i);
        if (!point) continue;
        const CString name = point->GetDisplayName();
        line.Format("%*s%s", indent, "", name.GetString());
        DebugTrace(channel, line);
    }
}

CBasePoint* CBasePointArray::FindByName(const char* name) const {
    for (int i = 0; i < GetSize(); ++i) {
        CBasePoint* point = GetAtOrNull(i);
        if (point && point->GetName() == name) return point;
    }
    return nullptr;
}

CBasePoint* CBasePointArray::FindLastByName(const char* name) const {
    for (int i = GetSize() - 1; i >= 0; --i) {
        CBasePoint* point = GetAtOrNull(i);
        if (point && point->GetName() == name) return point;
    }
    return nullptr;
}

void CBasePointArray::RemoveObject(const CBasePoint* object) {
    const int index = object ? IndexOfObject(object) : -1;
    if (index >= 0) RemoveAt(index);
}
