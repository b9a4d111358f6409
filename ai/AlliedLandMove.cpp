// Allied land units move forward along the land-advance links, the source keeping enough to hold
// against its most threatening Japanese neighbour. The move is made at once; the step posted only
// lets the operation phase go on.
#include <algorithm>

#include "ai/AlliedBaseQueries.h"
#include "ai/AlliedLandMove.h"
#include "ai/LandThinkingTrace.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/LandRatings.h"

namespace {

constexpr int kCpuModeRash = 1;
constexpr int kFullQuotaTenths = 10;
// The garrison is topped up at most this often against the threat before the move is given up.
constexpr int kMaxKeepRounds = 100;
constexpr int kRouteNameWidth = 12;

void TraceGarrisonAfterMove(CBase& base) {
    if (!CheckFlags[CFUSALANDOPERATION]) return;
    LAND_TRACE(4, "移動実行後の%s", base.GetDisplayName().GetString());
    base.m_CorpsList.TraceContents(kLandThinkingChannel, 6);
}

void TraceCorps(const CCorpsList& list) {
    if (CheckFlags[CFUSALANDOPERATION]) list.TraceContents(kLandThinkingChannel, 6);
}

// The Japanese neighbour that could strike hardest at the source with the units that have not moved
// this turn; null when the source has none.
CBase* FindThreatBase(CBase& source) {
    CBaseArray neighbours;
    source.GetJapaneseNeighbours(&neighbours);
    LAND_TRACE(4, "隣接敵根拠地");
    const int count = std::min(static_cast<int>(neighbours.GetSize()), CBase::kNeighbourCount);
    if (count == 0) return nullptr;
    LAND_TRACE(4, "☆脅威度算定");
    int threats[CBase::kNeighbourCount] = {};
    for (int i = 0; i < count; ++i) {
        CBase& neighbour = *neighbours.GetAtOrNull(i);
        LAND_TRACE(4, "☆%s戦力", neighbour.GetDisplayName().GetString());
        const CCorpsListBattle striker = MakeThreatList(neighbour, source, true);
        LAND_TRACE(4, "除外後戦力");
        TraceCorps(striker);
        threats[i] = striker.GetAntiPersonnelPowerWithAmmo(CCorpsList::kNotMoved);
        LAND_TRACE(4, "脅威度%d", threats[i]);
    }
    const int best = RandomArgMax(-1, count, threats);
    return best >= 0 ? neighbours.GetAtOrNull(best) : nullptr;
}

// Tops kept up until it holds against the threat base's strike; false when it cannot.
bool KeepAgainstThreat(CCorpsListBattle& kept, CBase& source, CBase& threat, const CSinarioHeader& header) {
    LAND_TRACE(4, "脅威根拠地の戦力に対抗できるまで戦闘部隊を残置する");
    CCorpsListBattle striker = MakeThreatList(threat, source, header.m_nCpuMode == kCpuModeRash);
    LAND_TRACE(4, "脅威根拠地戦力");
    TraceCorps(striker);
    for (int round = 0; round < kMaxKeepRounds; ++round) {
        const LandDefence defence = RateLandDefence(kept, source, kept.GetDefenceTroopTotal(CCorpsList::kBoth),
                                                    source.GetTerrainBonusFor(kWeatherFine), &threat, true);
        const LandAttack attack = RateLandAttack(striker, kept, CCorpsList::kBoth, JapaneseAntiTankFlags(header));
        LAND_TRACE(4, "残置部隊");
        TraceCorps(kept);
        LAND_TRACE(4, "部隊攻撃力%d 戦車攻撃力%d 部隊比率%d 戦車比率%d 部隊防御力%d 戦車防御力%d", attack.unit,
                   attack.tank, striker.m_nUnitShare, striker.m_nTankShare, defence.unit, defence.tank);
        LAND_TRACE(4, "実質部隊火力%d 実質戦車火力%d", attack.unit, attack.tank);
        if ((defence.unit >= attack.unit && striker.m_nUnitShare != 0) ||
            (defence.tank >= attack.tank && striker.m_nTankShare != 0))
            return true;
        if (kept.AddLeaveDefenceUnits(source)) {
            LAND_TRACE(4, "守備・治安・攻撃残置追加");
        } else if (kept.AddLeaveTanks(source)) {
            LAND_TRACE(4, "戦車残置追加");
        } else {
            break;
        }
    }
    LAND_TRACE(4, "対抗戦力残置不可移動断念");
    return false;
}

} // namespace

int CAlliedLandMove::ThinkLandMove() {
    if (CheckFlags[CFUSALANDMOVESKIP]) return 0;
    LAND_TRACE(0, "☆陸上移動思考");
    CBaseArray sources;
    CBaseArray destinations;
    CollectLandAdvanceLinks(m_doc.m_BaseArray, sources, destinations);
    LAND_TRACE(2, "移動可能経路");
    if (CheckFlags[CFUSALANDOPERATION])
        for (int i = 0; i < sources.GetSize(); ++i)
            FlaggedTrace(CFUSALANDOPERATION, kLandThinkingChannel, "%-*s->%-*s", kRouteNameWidth,
                         sources.GetAtOrNull(i)->GetDisplayName().GetString(), kRouteNameWidth,
                         destinations.GetAtOrNull(i)->GetDisplayName().GetString());
    while (sources.GetSize() > 0) {
        const int drawn = RandomBelow(10 * sources.GetSize()) / 10;
        CBase* source = sources.GetAtOrNull(drawn);
        CBase* destination = destinations.GetAtOrNull(drawn);
        sources.RemoveAt(drawn);
        destinations.RemoveAt(drawn);
        if (!source || !destination) continue;
        LAND_TRACE(2, "%-*s->%-*s", kRouteNameWidth, source->GetDisplayName().GetString(), kRouteNameWidth,
                   destination->GetDisplayName().GetString());

        CBase* threat = FindThreatBase(*source);
        const int tenths = threat ? m_doc.m_SinarioHeader.m_nCombatQuotaFactor : kFullQuotaTenths;
        LAND_TRACE(4, "%s戦力 残置編成開始", source->GetDisplayName().GetString());
        LAND_TRACE(4, "残置指定 戦闘%d 戦車%d 整備%d 工兵%d", source->m_nLandEstablishment[CBase::kEstablishCombat],
                   source->m_nLandEstablishment[CBase::kEstablishTanks],
                   source->m_nLandEstablishment[CBase::kEstablishMaintenance],
                   source->m_nLandEstablishment[CBase::kEstablishEngineers]);
        CCorpsListBattle kept;
        kept.SetFromList(source->m_CorpsList);
        kept.ClearCounts(CCorpsList::kBoth);
        kept.SetAmmo(CCorpsListPlus::kUnlimitedAmmo);
        kept.LeaveInitialForMove(*source, tenths);
        LAND_TRACE(4, "残置初期設定後");
        TraceCorps(kept);
        kept.LeaveTanks(*source, true);
        LAND_TRACE(4, "戦車残置後");
        TraceCorps(kept);
        kept.LeaveCombatUnits(*source, tenths);
        LAND_TRACE(4, "戦闘部隊残置後");
        TraceCorps(kept);
        if (threat && !KeepAgainstThreat(kept, *source, *threat, m_doc.m_SinarioHeader)) continue;
        kept.LeaveMaintenance(*source);
        kept.LeaveEngineers(*source);
        kept.LeaveMilitiaAndAirborne(*source);
        LAND_TRACE(4, "整備・工兵・民兵・空挺部隊残置後");
        TraceCorps(kept);

        CCorpsListPlus moving;
        moving.CopyFromList(source->m_CorpsList);
        moving.SubtractCounts(kept);
        LAND_TRACE(4, "残置部隊除外後の余剰戦力");
        TraceCorps(moving);
        const CCorpsList offered(moving);
        if (!destination->TransferCorpsIn(moving, true)) continue;
        // What the destination took leaves the source.
        CCorpsList taken(offered);
        taken.SubtractCounts(moving);
        source->m_CorpsList.SubtractCounts(taken);
        source->m_CorpsList.Compact();
        TraceGarrisonAfterMove(*source);
        TraceGarrisonAfterMove(*destination);
        if (m_doc.m_pAlliedStepPoster) m_doc.m_pAlliedStepPoster->PostAlliedStep(TurnStep::AlliedLandMove, nullptr);
        return 1;
    }
    return 0;
}
