// The Allied garrison resumes a land battle that the player carried over into this turn, when it
// is the stronger side.
#include "ai/AlliedContinueBattle.h"
#include "ai/LandThinkingTrace.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/CorpsTables.h"
#include "model/LandRatings.h"

namespace {

void TraceRatings(const LandAttack& attack, const LandDefence& defence) {
    LAND_TRACE(4, "連合軍能力 部隊攻撃%d 戦車攻撃%d 部隊防御%d 戦車防御%d", attack.unit, attack.tank, defence.unit,
               defence.tank);
}

// Whether the garrison beats the attached attackers at the base under the weather's terrain bonus.
bool GarrisonPrevails(CBase& base, const CCorpsListPlus& attached, int terrainBonus, const CSinarioHeader& header) {
    CCorpsListBattle attackers;
    attackers.SetFromPlus(attached);
    attackers.ResetDurability();
    attackers.DurabilityToDefence();

    // Engineers and maintenance units take no part; the positions are rated on every troop, then
    // the units that moved this turn fight beside the rest.
    CCorpsListBattle garrison;
    garrison.SetFromList(base.m_CorpsList);
    garrison.SetAmmo(CCorpsListPlus::kUnlimitedAmmo);
    garrison.ClearKind(kCorpsKindEngineer, CCorpsList::kBoth);
    garrison.ClearKind(kCorpsKindMaintenance, CCorpsList::kBoth);
    RateLandDefence(garrison, base, garrison.GetTroopTotal(CCorpsList::kBoth), terrainBonus, nullptr, false);
    garrison.ResetMoved();

    const LandAttack ours = RateLandAttack(garrison, attackers, CCorpsList::kBoth, AlliedAntiTankFlags(header, base));
    const LandDefence ourDefence{garrison.GetUnitDefence(false), garrison.GetTankDefence()};
    TraceRatings(ours, ourDefence);
    const LandAttack theirs = RateLandAttack(attackers, garrison, CCorpsList::kBoth, JapaneseAntiTankFlags(header));
    const LandDefence theirDefence{attackers.GetUnitDefence(false), attackers.GetTankDefence()};
    TraceRatings(theirs, theirDefence);

    // A kind that the other side does not hold is not compared.
    if (attackers.m_nUnitShare != 0 && theirs.unit > ourDefence.unit) return false;
    if (attackers.m_nTankShare != 0 && theirs.tank > ourDefence.tank) return false;
    if (garrison.m_nUnitShare != 0 && ours.unit <= theirDefence.unit) return false;
    if (garrison.m_nTankShare != 0 && ours.tank <= theirDefence.tank) return false;
    return true;
}

} // namespace

int CAlliedContinueBattle::ThinkContinueBattle(CTF* fleet) {
    if (fleet) return 0;
    LAND_TRACE(0, "☆継戦思考");
    CBaseArray bases;
    m_doc.m_BaseArray.CollectBattleBases(&bases);
    LAND_TRACE(2, "継戦可能根拠地");
    if (CheckFlags[CFUSALANDOPERATION])
        for (int i = 0; i < bases.GetSize(); ++i)
            LAND_TRACE(4, "%s", bases.GetAtOrNull(i)->GetDisplayName().GetString());
    while (bases.GetSize() > 0) {
        const int drawn = RandomBelow(bases.GetSize());
        CBase* base = bases.GetAtOrNull(drawn);
        bases.RemoveAt(drawn);
        LAND_TRACE(2, "☆乱数%d 根拠地%s", drawn, base->GetDisplayName().GetString());
        CCorpsListPlus* attached = base->GetBattleAttacker();
        if (!attached) continue;
        if (attached->m_bAlliedContinued) {
            LAND_TRACE(4, "継戦済み");
            continue;
        }
        const int terrainBonus = base->GetTerrainBonusFor(m_doc.m_Weather.AtUnit(*base));
        if (terrainBonus == -1) {
            LAND_TRACE(4, "陸戦不能天候");
            continue;
        }
        if (!GarrisonPrevails(*base, *attached, terrainBonus, m_doc.m_SinarioHeader)) continue;
        LAND_TRACE(4, "再戦実行");
        attached->m_bAlliedContinued = 1;
        if (m_doc.m_pAlliedStepPoster) m_doc.m_pAlliedStepPoster->PostAlliedStep(TurnStep::AlliedLandBattle, base);
        return 1;
    }
    return 0;
}
