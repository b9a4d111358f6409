/*
 * Holds the list of map objects a mission or dialog chooses from, and answers which may be
 * targeted and which lies nearest. FillReasonCodes stores one code per index in m_nReasonCodes,
 * and GetReasonCode reads it back. The removing methods shift the items but not the codes, so fill
 * the codes after the last removal. The distance searches all go through SearchDistance, whose
 * far-away value doubles as their "not found" starting point. Slots may be null, because
 * ClearObject empties one in place.
 */
#include "model/BasePointArray.h"

#include <cstdlib>

#include "core/DebugTrace.h"
#include "model/AirMissionTargets.h"
#include "model/AppHelpers.h"
#include "model/RefusalTexts.h"

IMPLEMENT_SERIAL(CBasePointArray, CObArrayOwner, 1)

int SearchDistance(CPoint a, CPoint b) {
    // Widened before subtracting, so that two coordinates of opposite sign cannot overflow an int.
    const long long dx = static_cast<long long>(a.x) - b.x;
    const long long dy = static_cast<long long>(a.y) - b.y;
    // Objects off the grid sit a million cells out; squaring that overflows an int.
    if (std::llabs(dx) >= kSearchFarAway || std::llabs(dy) >= kSearchFarAway) return kSearchFarAway;
    return PointDistance(a, b);
}

// Null slots get a code too, which keeps the codes' indices equal to the items'.
void CBasePointArray::AllocReasonCodes() { m_nReasonCodes.assign(static_cast<size_t>(GetSize()), kRefusalAllowed); }

namespace {

constexpr int kOutOfRange = 4;         // "航続範囲オーバー"
constexpr int kNotAlliedBase = 10;     // "連合軍根拠地ではありません"
constexpr int kNotJapaneseBase = 11;   // "日本軍根拠地ではありません"
constexpr int kAlreadyScouted = 25;    // "偵察済です"
constexpr int kBattleContinues = 221;  // "継戦根拠地不可"
constexpr int kNoJapaneseNeighbour = 234; // "日本軍根拠地が隣接していません"

// The cast yields null for an object without land-target facts, and that counts as no battle.
bool LandBattleContinues(const CBasePoint& item) {
    const auto* facts = dynamic_cast<const ILandTargetFacts*>(&item);
    return IsBase(&item) && facts && facts->IsLandBattleContinuing();
}

bool CutOffFromJapan(const CBasePoint& item) {
    const auto* facts = dynamic_cast<const ILandTargetFacts*>(&item);
    return IsBase(&item) && facts && facts->HasNeighboursButNoneJapanese();
}

// The first failing test decides the code, so the order matters: a Japanese base out of range
// gives a bombing mission 4, not 10. A distance equal to the reach is still allowed.
int TargetCode(const IAirMissionOrganiser& organiser, CBasePoint& item, CPoint origin, int reach) {
    const bool outOfReach = SearchDistance(origin, item.GetPosition()) > reach;
    switch (organiser.GetMissionCode()) {
    case 0: // move: a force at anchor lands at its port, wherever that is
        if (!(IsForce(&item) && item.GetPortBase()) && outOfReach) return kOutOfRange;
        if (!item.IsFriendly()) return kNotJapaneseBase;
        // The landing check's own result becomes the item's code, so it has to use the same
        // numbering.
        return organiser.CheckLanding(item);
    case 2:
    case 3:
    case 4: // bombing
        if (outOfReach) return kOutOfRange;
        if (!item.IsAllied()) return kNotAlliedBase;
        if (LandBattleContinues(item)) return kBattleContinues;
        return kRefusalAllowed;
    case 9: // reconnaissance
        if (outOfReach) return kOutOfRange;
        if (item.GetSide() != kSideAllied) return kNotAlliedBase;
        if (item.IsScouted()) return kAlreadyScouted;
        return kRefusalAllowed;
    case 10: // airborne
        if (outOfReach) return kOutOfRange;
        // Stricter than bombing and reconnaissance: the target must be a base, not just on the
        // Allied side.
        if (!IsBase(&item) || item.GetSide() != kSideAllied) return kNotAlliedBase;
        if (LandBattleContinues(item)) return kBattleContinues;
        if (CutOffFromJapan(item)) return kNoJapaneseNeighbour;
        return kRefusalAllowed;
    // Other missions accept every item, whatever its distance.
    default:
        return kRefusalAllowed;
    }
}

} // namespace

void CBasePointArray::FillReasonCodes(const IAirMissionOrganiser& organiser) {
    AllocReasonCodes();
    const CBasePoint* source = organiser.GetSource();
    // Without a source nothing is in reach: every rule that measures refuses.
    const CPoint origin = source ? source->GetPosition() : CPoint(kNotPlaced, kNotPlaced);
    // Whole cells, rounded down: a range of 100 gives 6, so a target 6 cells away passes and one 7
    // away is refused.
    const int reach = organiser.GetRange() / 16;
    for (int i = 0; i < GetSize(); ++i) {
        CBasePoint* item = GetAtOrNull(i);
        // An empty slot keeps the 0 from AllocReasonCodes.
        if (item) m_nReasonCodes[static_cast<size_t>(i)] = TargetCode(organiser, *item, origin, reach);
    }
}

int CBasePointArray::GetReasonCode(int index) const {
    // Before the first fill the codes are empty, so every index answers with the error.
    if (index < 0 || index >= static_cast<int>(m_nReasonCodes.size())) return kRefusalCodeError;
    return m_nReasonCodes[static_cast<size_t>(index)];
}

// Null excludes nothing and also switches off the fallback to the first other item.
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
        // Strictly less: distances 7, 5, 5 give index 1, and an item at kSearchFarAway can never
        // win.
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

// Works in two passes: the first finds the smallest distance and counts the items sharing it, the
// second walks to the drawn one. Distances 5, 3, 3 leave best at 3 and count at 2.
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
        // With three ties and a roll of 17, k is 1 and the second tie is taken.
        if (k-- == 0) {
            // The list does not own its items, so the pointer outlives its removal.
            RemoveAt(i);
            return point;
        }
    }
    return nullptr;
}

void CBasePointArray::RemoveForcesAtHome() {
    // Runs backwards so that a removal shifts only items already looked at.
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

// Counts the idle items, draws a number below that count, then walks to the item it names.
CBasePoint* CBasePointArray::PickRandomIdle() const {
    if (IsEmpty()) return nullptr;
    int idle = 0;
    for (int i = 0; i < GetSize(); ++i) {
        const CBasePoint* point = GetAtOrNull(i);
        if (point && !point->IsSeaCommandDone()) ++idle;
    }
    // With nobody idle, any slot may be drawn, and an empty one gives null.
    if (idle == 0) return GetAtOrNull(RandomBelow(GetSize()));
    int k = RandomBelow(idle);
    for (int i = 0; i < GetSize(); ++i) {
        CBasePoint* point = GetAtOrNull(i);
        // k drops only on idle items, because the tests before it stop the evaluation: with idle
        // items at 1, 3 and 4, k = 1 returns the one at 3.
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
    // Null is turned away first, so it is never looked up among slots that ClearObject emptied.
    const int index = object ? IndexOfObject(object) : -1;
    if (index >= 0) RemoveAt(index);
}
