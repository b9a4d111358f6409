#include "model/TFArray.h"

#include <cstdlib>
#include <vector>

#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "model/AppHelpers.h"
#include "model/ForceWorld.h"
#include "model/ShipArray.h"
#include "model/Weather.h"
#include "platform/Collections.h"

IMPLEMENT_SERIAL(CTFArray, CObArrayOwner, 1)

namespace {

// A fleet meets what comes within 6 cells of it on its way, a submarine force what comes within 3.
constexpr int kFleetMeetingCells = 6;
constexpr int kSubForceMeetingCells = 3;
// "Near" for the fleets around a map object, in kilometres.
constexpr int kNearKm = 50;
// A fleet covers the cells this close to it whatever its patrol.
constexpr int kCoverCells = 6;

// Not worth an Allied strike: a value below this or weather worse than snow.
constexpr int kMinTargetValue = 200;
constexpr int kTargetWeatherLimit = kWeatherSnow;
// Reconnaissance flies in anything short of worse than a rough sea.
constexpr int kReconWeatherLimit = kWeatherRoughSea;
constexpr int kLandingWeatherLimit = kWeatherCloudy;

constexpr int kNoScore = -1;
constexpr int kFarthestScore = 100000;

constexpr int kSeaSailChannel = 14;
constexpr int kLandOperationChannel = 9;

// Old scenarios named the patrol fleets with "部隊"; the game calls them "隊".
struct PatrolRename {
    const char* oldName;
    const char* newName;
};
constexpr PatrolRename kPatrolRenames[] = {
    {"米太平洋哨戒部隊", "米太平洋哨戒隊"},
    {"英大西洋哨戒部隊", "英大西洋哨戒隊"},
    {"米大西洋哨戒部隊", "米大西洋哨戒隊"},
};

bool IsRouteMoverMode(int mode) {
    return mode == kMoveModeRoute || mode == kMoveModeWaypoints || mode == kMoveModeAlliedReinforce ||
           mode == kMoveModeAlliedReturn || mode == kMoveModeAlliedTransfer;
}

void Trace(int channel, int indent, const char* line) {
    CString text;
    text.Format("%*s%s", indent, "", line);
    DebugTrace(channel, text);
}

bool IsSeaSailTraced() { return CheckFlags[CFUSASEASAIL] != 0; }

} // namespace

template <class Pred> void CTFArray::RemoveWhere(Pred&& pred) {
    for (int i = GetSize() - 1; i >= 0; --i) {
        if (At(i) && pred(*At(i))) RemoveAt(i);
    }
}

CTF* CTFArray::FindByCode(int code) const {
    const int side = code / CTF::kCodeSideFactor;
    const int number = code % CTF::kCodeSideFactor;
    for (int i = 0; i < GetSize(); ++i) {
        CTF* tf = At(i);
        if (tf && tf->GetOwner() == side && tf->m_nNumber == number) return tf;
    }
    return nullptr;
}

void CTFArray::ClearTargetRefs(const CBasePoint* object) {
    for (int i = 0; i < GetSize(); ++i)
        if (CTF* tf = At(i)) tf->ClearTargetIf(object);
}

void CTFArray::UpdateSightingReportedAll() {
    for (int i = 0; i < GetSize(); ++i)
        if (CTF* tf = At(i)) tf->UpdateSightingReported();
}

void CTFArray::ClearEncounteredAll() {
    for (int i = 0; i < GetSize(); ++i)
        if (CTF* tf = At(i)) tf->SetEncountered(0);
}

void CTFArray::ResetTurnFlags() {
    for (int i = 0; i < GetSize(); ++i) {
        CTF* tf = At(i);
        if (!tf) continue;
        tf->m_bSeaCommandDone = 0;
        tf->m_bLandCommandDone = 0;
        tf->SetScouted(0);
        tf->m_nPatrolRadius = 0;
    }
}

void CTFArray::RenamePatrolFleets() {
    for (int i = 0; i < GetSize(); ++i) {
        CTF* tf = At(i);
        if (!tf) continue;
        const CString name = tf->GetDisplayName();
        for (const PatrolRename& r : kPatrolRenames) {
            if (name == r.oldName) {
                tf->SetName(r.newName);
                break;
            }
        }
    }
}

void CTFArray::NormalizeRoutes(CBasePoint* firstBase) {
    for (int i = 0; i < GetSize(); ++i)
        if (CTF* tf = At(i)) tf->NormalizeRoute(firstBase);
}

int CTFArray::PickFreeAlliedNumber() const {
    bool used[kForceNumberCount] = {};
    for (int i = 0; i < GetSize(); ++i) {
        const CTF* tf = At(i);
        // Only a fleet at sea holds its number; one in port may share it.
        if (tf && tf->GetOwner() == kSideAllied && tf->IsAtSea() && tf->m_nNumber >= 0 &&
            tf->m_nNumber < kForceNumberCount)
            used[tf->m_nNumber] = true;
    }
    return DrawFreeForceNumber(used);
}

int CTFArray::CountBySide(int side) const {
    int count = 0;
    for (int i = 0; i < GetSize(); ++i)
        if (At(i) && At(i)->GetOwner() == side) ++count;
    return count;
}

bool CTFArray::HasAlliedSupplyFleetTo(const CBasePoint* object) const {
    for (int i = 0; i < GetSize(); ++i) {
        const CTF* tf = At(i);
        if (tf && tf->GetOwner() == kSideAllied && tf->m_nMoveMode == kMoveModeAlliedReinforce &&
            tf->m_Move.m_pEnd == object)
            return true;
    }
    return false;
}

bool CTFArray::HasAlliedLandingFleet() const { return FindAlliedLandingFleet() != nullptr; }

CTF* CTFArray::FindAlliedLandingFleet() const {
    for (int i = 0; i < GetSize(); ++i) {
        CTF* tf = At(i);
        if (tf && tf->GetOwner() == kSideAllied && tf->m_nMoveMode == kMoveModeAlliedLanding) return tf;
    }
    return nullptr;
}

void CTFArray::TraceList(int channel, int indent) const {
    for (int i = 0; i < GetSize(); ++i)
        if (CTF* tf = At(i)) Trace(channel, indent, tf->GetDisplayName());
}

void CTFArray::CollectEnemiesNear(const CBasePoint& mover, CObArray& out) const {
    const int reach = IsTF(&mover) ? kFleetMeetingCells : kSubForceMeetingCells;
    const CPoint from = mover.GetPosition();
    for (int i = 0; i < GetSize(); ++i) {
        CTF* tf = At(i);
        if (!tf || tf->GetSide() == mover.GetSide() || tf->IsEncountered()) continue;
        const CPoint at = tf->GetPosition();
        if (std::abs(at.x - from.x) > reach || std::abs(at.y - from.y) > reach) continue;
        if (PointDistance(from, at) <= reach) out.Add(tf);
    }
}

CBasePointArray& CTFArray::CollectSameSideNear(const CBasePoint& object, CBasePointArray& out) const {
    for (int i = 0; i < GetSize(); ++i) {
        CTF* tf = At(i);
        if (tf && tf->GetOwner() == object.GetSide() &&
            PointDistance(object.GetPosition(), tf->GetPosition()) * kKmPerCell <= kNearKm)
            out.Add(tf);
    }
    return out;
}

std::unique_ptr<CBasePointArray> CTFArray::CollectSameSideNear(const CBasePoint& object) const {
    auto out = std::make_unique<CBasePointArray>();
    CollectSameSideNear(object, *out);
    return out;
}

void CTFArray::CollectSpottedAtSea(int side, CPoint point, int distance, CObArray& out) const {
    for (int i = 0; i < GetSize(); ++i) {
        CTF* tf = At(i);
        if (tf && tf->GetOwner() == side && (tf->m_bDetected || tf->IsScouted()) && tf->IsAtSea() &&
            PointDistance(tf->GetPosition(), point) <= distance)
            out.Add(tf);
    }
}

void CTFArray::CollectBySide(int side, CObArray& out) const {
    for (int i = 0; i < GetSize(); ++i)
        if (At(i) && At(i)->GetOwner() == side) out.Add(At(i));
}

void CTFArray::CollectVisibleAllied(CObArray& out) const {
    for (int i = 0; i < GetSize(); ++i) {
        CTF* tf = At(i);
        if (tf && tf->GetOwner() == kSideAllied && (tf->m_bDetected || tf->IsScouted() || CheckFlags[CFDATAFREE]))
            out.Add(tf);
    }
}

void CTFArray::CollectSpottedAllied(CObArray& out) const {
    for (int i = 0; i < GetSize(); ++i) {
        CTF* tf = At(i);
        if (tf && tf->GetOwner() == kSideAllied && (tf->m_bDetected || tf->IsScouted())) out.Add(tf);
    }
}

void CTFArray::CollectAlliedIdleByMode(int mode, CObArray& out) const {
    for (int i = 0; i < GetSize(); ++i) {
        CTF* tf = At(i);
        if (tf && tf->GetOwner() == kSideAllied && !tf->m_bSeaCommandDone && tf->m_nMoveMode == mode) out.Add(tf);
    }
}

void CTFArray::CollectRouteMovers(int side, CObArray& out) const {
    for (int i = 0; i < GetSize(); ++i) {
        CTF* tf = At(i);
        if (tf && tf->GetOwner() == side && !tf->m_bSeaCommandDone && tf->IsAtSea() &&
            IsRouteMoverMode(tf->m_nMoveMode))
            out.Add(tf);
    }
}

void CTFArray::CollectReconTargets(const CBasePoint& object, int rangeKm, CObArray& out) const {
    const CWeather& weather = GetForceWorld().GetWeather();
    for (int i = 0; i < GetSize(); ++i) {
        CTF* tf = At(i);
        if (tf && tf->GetOwner() == kSideJapan && tf->m_bDetected && !tf->IsScouted() &&
            weather.IsNoWorseThan(*tf, kReconWeatherLimit) &&
            PointDistance(object.GetPosition(), tf->GetPosition()) * kKmPerCell <= rangeKm)
            out.Add(tf);
    }
}

void CTFArray::CollectJapaneseNear(const CBasePoint& object, CObArray& out) const {
    for (int i = 0; i < GetSize(); ++i) {
        CTF* tf = At(i);
        if (tf && tf->GetOwner() == kSideJapan &&
            PointDistance(object.GetPosition(), tf->GetPosition()) * kKmPerCell <= kNearKm)
            out.Add(tf);
    }
}

void CTFArray::CollectBySideWithin(int side, CPoint point, int cells, const CWeather* fairWeather,
                                   CBasePointArray& out) const {
    for (int i = 0; i < GetSize(); ++i) {
        CTF* tf = At(i);
        if (!tf || tf->GetOwner() != side || PointDistance(point, tf->GetPosition()) > cells) continue;
        if (fairWeather && !fairWeather->IsNoWorseThan(*tf, kWeatherCloudy)) continue;
        out.Add(tf);
    }
}

void CTFArray::CollectJapaneseAtSeaNear(const CBasePoint& object, CObArray& out) const {
    for (int i = 0; i < GetSize(); ++i) {
        CTF* tf = At(i);
        if (tf && tf->GetOwner() == kSideJapan && tf->IsAtSea() &&
            PointDistance(object.GetPosition(), tf->GetPosition()) * kKmPerCell <= kNearKm)
            out.Add(tf);
    }
}

void CTFArray::CollectLandingCandidates(CObArray& out) const {
    const bool traced = CheckFlags[CFUSALANDOPERATION] != 0;
    auto skip = [traced](const char* reason) {
        if (traced) Trace(kLandOperationChannel, 2, reason);
    };
    for (int i = 0; i < GetSize(); ++i) {
        CTF* tf = At(i);
        if (!tf) continue;
        if (traced) Trace(kLandOperationChannel, 0, tf->GetDisplayName());
        if (tf->GetOwner() == kSideJapan) {
            skip("日本軍");
        } else if (!tf->IsAtSea()) {
            skip("洋上でない");
        } else if (!IsForceWeatherNoWorseThan(*tf, kLandingWeatherLimit)) {
            skip("悪天候");
        } else if (tf->m_bLandCommandDone) {
            skip("陸上作戦済み");
        } else if (tf->m_nMoveMode == kMoveModeAlliedLanding || tf->m_nMoveMode == kMoveModeAlliedReturn) {
            out.Add(tf);
        } else {
            skip("モードが違う");
        }
    }
}

void CTFArray::CollectAtSea(int side, CObArray& out) const {
    for (int i = 0; i < GetSize(); ++i)
        if (At(i) && At(i)->GetOwner() == side && At(i)->IsAtSea()) out.Add(At(i));
}

bool CTFArray::IsJapaneseFleetCovering(CPoint point, int ignorePatrol) const {
    for (int i = 0; i < GetSize(); ++i) {
        const CTF* tf = At(i);
        if (!tf || tf->GetOwner() != kSideJapan || !tf->IsAtSea()) continue;
        const int d = PointDistance(tf->GetPosition(), point);
        if (d <= kCoverCells || (!ignorePatrol && d <= tf->m_nPatrolRadius)) return true;
    }
    return false;
}

bool CTFArray::IsAlliedFleetNear(CPoint point) const {
    for (int i = 0; i < GetSize(); ++i) {
        const CTF* tf = At(i);
        if (tf && tf->GetOwner() == kSideAllied && tf->IsAtSea() &&
            PointDistance(tf->GetPosition(), point) <= kCoverCells)
            return true;
    }
    return false;
}

void CTFArray::RemoveUnworthyTargets() {
    IForceWorld& world = GetForceWorld();
    const CWeather& weather = world.GetWeather();
    RemoveWhere([&](CTF& tf) {
        return world.CalcTargetValue(&tf) < kMinTargetValue || !weather.IsNoWorseThan(tf, kTargetWeatherLimit);
    });
}

void CTFArray::RemoveUnreachableBySea(CPoint point) {
    IForceWorld& world = GetForceWorld();
    RemoveWhere([&](CTF& tf) { return !world.IsSeaSegment(tf.GetPosition(), point); });
}

void CTFArray::RemoveAtPosition(CPoint point) {
    RemoveWhere([&](CTF& tf) { return tf.GetPosition() == point; });
}

CTF* CTFArray::ChooseNearestTarget(CPoint point, int byValue) const {
    const bool traced = IsSeaSailTraced();
    if (traced) {
        Trace(kSeaSailChannel, 2, "迎撃目標決定処理");
        Trace(kSeaSailChannel, 4, "迎撃目標リスト");
    }
    IForceWorld& world = GetForceWorld();
    std::vector<int> scores(static_cast<size_t>(GetSize()), kNoScore);
    for (int i = 0; i < GetSize(); ++i) {
        CTF* tf = At(i);
        if (!tf) continue;
        const int score = byValue ? world.CalcTargetValue(tf) : PointDistance(point, tf->GetPosition());
        scores[static_cast<size_t>(i)] = score;
        if (traced) {
            CString line;
            line.Format("%*s%s ｽﾃｯﾌﾟ又は距離%d", 6, "", static_cast<const char*>(tf->GetDisplayName()), score);
            DebugTrace(kSeaSailChannel, line);
        }
    }
    // By value, candidates worth nothing still tie at 0 when nobody is worth more.
    int best = byValue ? 0 : kFarthestScore;
    for (int score : scores) {
        if (score == kNoScore) continue;
        if (byValue ? score > best : score < best) best = score;
    }
    int ties = 0;
    for (int score : scores)
        if (score != kNoScore && score == best) ++ties;
    if (ties == 0) return nullptr;
    int pick = RandomBelow(ties);
    for (int i = 0; i < GetSize(); ++i) {
        const int score = scores[static_cast<size_t>(i)];
        if (score == kNoScore || score != best) continue;
        if (pick-- == 0) return At(i);
    }
    return nullptr;
}

CTF* CTFArray::ChooseInterceptTarget(CPoint point, int firepower, int range) {
    const bool traced = IsSeaSailTraced();
    CString line;
    if (traced) {
        line.Format("%*s迎撃目標決定処理 迎撃艦隊火力%d", 2, "", firepower);
        DebugTrace(kSeaSailChannel, line);
    }
    std::vector<CObject*> kept;
    CDWordArray scores;
    for (int i = 0; i < GetSize(); ++i) {
        CTF* tf = At(i);
        if (!tf) continue;
        CShipArray ships;
        CollectForceShips(*tf, ships);
        const int power = ships.GetFirepower();
        const int strength = ships.GetTargetValue();
        const int distance = PointDistance(point, tf->GetPosition());
        if (traced) {
            line.Format("%*s目標%s 火力%d 兵力%d 距離%d", 4, "", static_cast<const char*>(tf->GetDisplayName()), power,
                        strength, distance);
            DebugTrace(kSeaSailChannel, line);
        }
        if (power >= 2 * firepower) {
            if (traced) Trace(kSeaSailChannel, 6, "火力２倍以上で除外");
        } else if (distance > range) {
            if (traced) Trace(kSeaSailChannel, 6, "航続半径外で除外");
        } else {
            kept.push_back(tf);
            scores.Add(static_cast<DWORD>(strength));
        }
    }
    m_data = std::move(kept);
    if (m_data.empty()) return nullptr;
    const int index = RandomArgMaxOf(-1, scores);
    return index < 0 ? nullptr : At(index);
}
