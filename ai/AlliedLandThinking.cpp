// The Allied land thinking of the operation phase: the four land decisions in a drawn order, and the
// land attack of an Allied base on a Japanese road neighbour.
#include <algorithm>
#include <memory>

#include "ai/AlliedBaseQueries.h"
#include "ai/AlliedContinueBattle.h"
#include "ai/AlliedLandThinking.h"
#include "ai/AlliedLandingThinking.h"
#include "ai/LandThinkingTrace.h"
#include "core/DebugTrace.h"
#include "document/LandAttackOrder.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/CorpsTables.h"
#include "model/LandRatings.h"

namespace {

// The land decisions, tried in the order of the pattern drawn; the resumed battle always first.
enum class LandDecision { ContinueBattle, LandAttack, Landing, Bombardment };
constexpr int kLandPatternCount = 4;
constexpr int kLandDecisionCount = 4;
constexpr LandDecision kLandDecisionOrders[kLandPatternCount][kLandDecisionCount] = {
    {LandDecision::ContinueBattle, LandDecision::LandAttack, LandDecision::Landing, LandDecision::Bombardment},
    {LandDecision::ContinueBattle, LandDecision::Landing, LandDecision::LandAttack, LandDecision::Bombardment},
    {LandDecision::ContinueBattle, LandDecision::Bombardment, LandDecision::Landing, LandDecision::LandAttack},
    {LandDecision::ContinueBattle, LandDecision::Landing, LandDecision::Bombardment, LandDecision::LandAttack},
};
constexpr const char* kPatternTraces[kLandPatternCount] = {"☆ﾊﾟﾀｰﾝ０", "☆ﾊﾟﾀｰﾝ１", "☆ﾊﾟﾀｰﾝ２", "☆ﾊﾟﾀｰﾝ3"};

constexpr int kCpuModeRash = 1;
// The full combat establishment, in tenths.
constexpr int kFullQuotaTenths = 10;
// What the base keeps must hold the threat base's fire one and a half times over.
constexpr double kKeepMargin = 1.5;
// A cautious attacker wants a tenth more fire than the defence.
constexpr double kCautiousMargin = 1.1;
// Below this fire of either kind the attack is not worth making.
constexpr int kMinimumFire = 20;

void TraceBases(const CBaseArray& bases, int indent) {
    if (!CheckFlags[CFUSALANDOPERATION]) return;
    for (int i = 0; i < bases.GetSize(); ++i)
        if (CBase* base = bases.GetAtOrNull(i)) LAND_TRACE(indent, "%s", base->GetDisplayName().GetString());
}

void TraceCorps(const CCorpsList& list, int indent) {
    if (CheckFlags[CFUSALANDOPERATION]) list.TraceContents(kLandThinkingChannel, indent);
}

} // namespace

int CAlliedLandThinking::ThinkLandBattle(CTF* fleet) {
    if (CheckFlags[CFUSALANDOPERATIONSKIP]) return 0;
    if (CheckFlags[CFUSALANDOPERATION]) DebugTrace(kLandThinkingChannel, nullptr, "陸軍コマンド");
    const int pattern = RandomBelow(100) / 25;
    LAND_TRACE(0, "%s", kPatternTraces[pattern]);
    for (const LandDecision decision : kLandDecisionOrders[pattern]) {
        int started = 0;
        switch (decision) {
        case LandDecision::ContinueBattle:
            started = CAlliedContinueBattle(m_doc).ThinkContinueBattle(fleet);
            break;
        case LandDecision::LandAttack:
            started = ThinkLandAttack(fleet);
            break;
        case LandDecision::Landing:
            started = CAlliedLandingThinking(m_doc).ThinkLanding(fleet);
            break;
        case LandDecision::Bombardment:
            started = CAlliedLandingThinking(m_doc).ThinkBombardment(fleet);
            break;
        }
        if (started) return 1;
    }
    return 0;
}

namespace {

// One attack of source on target, with threat the other neighbour that could strike at the source
// meanwhile (null when there is none): the units that go, or null when the attack is given up.
std::unique_ptr<CCorpsListPlus> PlanLandAttack(CBase& source, CBase& target, CBase* threat,
                                               const CSinarioHeader& header, const CWeather& weather) {
    if (target.GetTerrainBonus(weather) == -1) {
        LAND_TRACE(4, "悪天候攻略不可");
        return nullptr;
    }
    const bool rash = header.m_nCpuMode == kCpuModeRash;
    const bool badRoad = IsBadRoad(source, target);

    // What stays at the source.
    LAND_TRACE(4, "%s戦力 残置編成開始", source.GetDisplayName().GetString());
    LAND_TRACE(4, "残置指定 戦闘%d 戦車%d 整備%d 工兵%d", source.m_nLandEstablishment[CBase::kEstablishCombat],
               source.m_nLandEstablishment[CBase::kEstablishTanks],
               source.m_nLandEstablishment[CBase::kEstablishMaintenance],
               source.m_nLandEstablishment[CBase::kEstablishEngineers]);
    CCorpsListBattle kept;
    kept.SetFromList(source.m_CorpsList);
    kept.ClearCounts(CCorpsList::kBoth);
    kept.SetAmmo(CCorpsListPlus::kUnlimitedAmmo);
    kept.LeaveInitial(source, badRoad);
    LAND_TRACE(4, "残置初期設定後");
    TraceCorps(kept, 6);
    kept.LeaveTanks(source, false);
    LAND_TRACE(4, "戦車残置後");
    TraceCorps(kept, 6);
    kept.LeaveCombatUnits(source, threat ? header.m_nCombatQuotaFactor : kFullQuotaTenths);
    LAND_TRACE(4, "戦闘部隊残置後");
    TraceCorps(kept, 6);

    if (threat) {
        LAND_TRACE(4, "脅威根拠地の戦力に対抗できるまで戦闘部隊を残置する");
        CCorpsListBattle striker = MakeThreatList(*threat, source, rash);
        LAND_TRACE(4, "脅威根拠地戦力");
        TraceCorps(striker, 6);
        for (;;) {
            const LandDefence defence = RateLandDefence(kept, source, kept.GetDefenceTroopTotal(CCorpsList::kBoth),
                                                        source.GetTerrainBonusFor(kWeatherFine), threat, true);
            const LandAttack attack = RateLandAttack(striker, kept, CCorpsList::kBoth, JapaneseAntiTankFlags(header));
            LAND_TRACE(4, "残置部隊");
            TraceCorps(kept, 6);
            LAND_TRACE(4, "部隊攻撃力%d 戦車攻撃力%d 部隊比率%d 戦車比率%d 部隊防御力%d 戦車防御力%d", attack.unit,
                       attack.tank, striker.m_nUnitShare, striker.m_nTankShare, defence.unit, defence.tank);
            LAND_TRACE(4, "実質部隊火力%d 実質戦車火力%d", static_cast<int>(attack.unit * kKeepMargin),
                       static_cast<int>(attack.tank * kKeepMargin));
            if ((defence.unit >= static_cast<int>(attack.unit * kKeepMargin) && striker.m_nUnitShare != 0) ||
                (defence.tank >= static_cast<int>(attack.tank * kKeepMargin) && striker.m_nTankShare != 0))
                break;
            if (kept.AddLeaveCombatUnits(source)) {
                LAND_TRACE(4, "治安・攻撃残置追加");
            } else if (kept.AddLeaveTanks(source)) {
                LAND_TRACE(4, "戦車残置追加");
            } else {
                LAND_TRACE(4, "対抗戦力残置不可陸戦断念");
                return nullptr;
            }
        }
    }

    // What the source can spare: no airborne, militia, engineer or maintenance units, nothing that
    // moved this turn, and no vehicles over a bad road.
    CCorpsListBattle spare;
    spare.SetFromList(source.m_CorpsList);
    spare.SubtractCounts(kept);
    for (const int kind : {kCorpsKindAirborne, kCorpsKindMilitia, kCorpsKindEngineer, kCorpsKindMaintenance})
        spare.ClearKind(kind, CCorpsList::kBoth);
    spare.ClearCounts(CCorpsList::kMoved);
    spare.SetAmmo(CCorpsListPlus::kUnlimitedAmmo);
    if (badRoad) {
        LAND_TRACE(4, "３級道路以上のため戦車は戦力外通告");
        spare.ClearVehicles();
    }
    LAND_TRACE(4, "残置除外後の余剰戦力");
    TraceCorps(spare, 6);

    // The defender in its positions, attacked from the source.
    CCorpsListBattle defender;
    defender.SetFromList(target.m_CorpsList);
    const LandDefence defence = RateLandDefence(defender, target, defender.GetTroopTotal(CCorpsList::kBoth),
                                                target.GetTerrainBonus(weather), &source, false);
    LAND_TRACE(4, "%s戦力", target.GetDisplayName().GetString());
    TraceCorps(defender, 6);
    const AntiTankFlags flags = AlliedAntiTankFlags(header, target);
    const LandAttack attack = RateLandAttack(spare, defender, CCorpsList::kNotMoved, flags);
    LAND_TRACE(4, "部隊攻撃力%d 戦車攻撃力%d 部隊比率%d 戦車比率%d", attack.unit, attack.tank, spare.m_nUnitShare,
               spare.m_nTankShare);
    LAND_TRACE(4, "実質部隊攻撃力%d 実質戦車攻撃力%d 部隊防御力%d 戦車防御力%d", attack.unit, attack.tank, defence.unit,
               defence.tank);

    // A kind the defender does not hold needs no fire against it.
    const bool unitsShort =
        spare.m_nUnitShare != 0 && (rash ? attack.unit < defence.unit : defence.unit * kCautiousMargin > attack.unit);
    const bool tanksShort =
        spare.m_nTankShare != 0 && (rash ? attack.tank < defence.tank : defence.tank * kCautiousMargin > attack.tank);
    if (unitsShort || tanksShort) {
        LAND_TRACE(4, "攻撃力不足陸戦断念");
        return nullptr;
    }
    const int unitFire = spare.GetAntiPersonnelPower(CCorpsList::kNotMoved);
    const int tankFire =
        spare.GetAntiTankPower(CCorpsList::kNotMoved, flags.bazooka, flags.infantryHeat, flags.tankHeat);
    if (unitFire < kMinimumFire || tankFire < kMinimumFire) {
        LAND_TRACE(4, "部隊火力%d 戦車火力%d 陸戦断念", unitFire, tankFire);
        return nullptr;
    }
    auto units = std::make_unique<CCorpsListPlus>();
    units->Copy(spare);
    units->SetAmmo(CCorpsListPlus::kUnlimitedAmmo);
    return units;
}

} // namespace

int CAlliedLandThinking::ThinkLandAttack(CTF* fleet) {
    if (fleet) return 0;
    LAND_TRACE(0, "☆陸戦思考");
    CBaseArray candidates;
    CollectAttackReadyBases(m_doc.m_BaseArray, m_doc.m_Weather, &candidates);
    LAND_TRACE(2, "陸戦可能根拠地");
    TraceBases(candidates, 4);
    const bool rash = m_doc.m_SinarioHeader.m_nCpuMode == kCpuModeRash;
    while (candidates.GetSize() > 0) {
        const int drawn = RandomBelow(candidates.GetSize());
        CBase* source = candidates.GetAtOrNull(drawn);
        candidates.RemoveAt(drawn);
        if (!source) continue;
        LAND_TRACE(2, "☆乱数%d 根拠地%s", drawn, source->GetDisplayName().GetString());
        CBaseArray neighbours;
        source->GetJapaneseNeighbours(&neighbours);
        LAND_TRACE(2, "隣接敵根拠地");
        TraceBases(neighbours, 4);
        const int count = std::min(static_cast<int>(neighbours.GetSize()), CBase::kNeighbourCount);
        if (count == 0) continue;

        // How hard each neighbour could strike at the source.
        LAND_TRACE(2, "☆脅威度算定");
        int threats[CBase::kNeighbourCount] = {};
        for (int i = 0; i < count; ++i) {
            CBase& neighbour = *neighbours.GetAtOrNull(i);
            LAND_TRACE(2, "☆%s戦力", neighbour.GetDisplayName().GetString());
            TraceCorps(neighbour.m_CorpsList, 4);
            const CCorpsListBattle striker = MakeThreatList(neighbour, *source, rash);
            LAND_TRACE(2, "除外後戦力");
            TraceCorps(striker, 4);
            threats[i] = striker.GetAntiPersonnelPowerWithAmmo(CCorpsList::kBoth);
            LAND_TRACE(2, "脅威度%d", threats[i]);
        }

        // The most threatening neighbour is tried first.
        int untried[CBase::kNeighbourCount];
        std::copy(std::begin(threats), std::end(threats), std::begin(untried));
        for (int i = count; i < CBase::kNeighbourCount; ++i)
            untried[i] = -1;
        for (;;) {
            const int t = RandomArgMax(-1, count, untried);
            if (t < 0) break;
            untried[t] = -1;
            int others[CBase::kNeighbourCount];
            std::copy(std::begin(threats), std::end(threats), std::begin(others));
            others[t] = -1;
            const int r = RandomArgMax(-1, count, others);
            CBase* target = neighbours.GetAtOrNull(t);
            CBase* threat = r >= 0 ? neighbours.GetAtOrNull(r) : nullptr;
            LAND_TRACE(2, "☆%s攻略チェック(脅威%s)", target->GetDisplayName().GetString(),
                       threat ? threat->GetDisplayName().GetString() : "なし");
            std::unique_ptr<CCorpsListPlus> units =
                PlanLandAttack(*source, *target, threat, m_doc.m_SinarioHeader, m_doc.m_Weather);
            if (!units) continue;
            LAND_TRACE(4, "陸戦実行");
            auto order = std::make_unique<LandAttackOrder>();
            order->units = std::move(units);
            order->source = source;
            order->target = target;
            if (m_doc.m_pAlliedStepPoster)
                m_doc.m_pAlliedStepPoster->PostAlliedOrder(TurnStep::AlliedInvasion, std::move(order));
            return 1;
        }
    }
    return 0;
}
