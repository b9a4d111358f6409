// The five endings of a land battle and the capture of its base: the losses go into the history
// entry, the survivors go back to garrisons, onto fleets or to neighbouring bases, the base
// changes hands when it falls, and the history entry is closed.
#include <algorithm>

#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"
#include "core/Notice.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BaseOwnerServices.h"
#include "model/BasePoint.h"
#include "model/BasePointArray.h"
#include "model/ForceHelpers.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "model/LandBattleInfo.h"
#include "model/LandBattleRules.h"
#include "model/Materials.h"
#include "model/SinarioHeader.h"
#include "model/TF.h"
#include "model/TFArray.h"
#include "model/Weather.h"

namespace {

constexpr int N = CCorpsList::kNotMoved;
constexpr int B = CCorpsList::kBoth;

// Retreat roads of this grade cost half the units and supplies on the way.
constexpr int kWorstRoadGrade = 5;
// Fleets within this many cells may take the retreating units aboard.
constexpr int kFleetReachCells = 3;
constexpr int kContinueIndent = 2;

const char* const kSurrenderCaption = "降伏";
const char* const kJapanSurrenders = "日本軍降伏！";
const char* const kJapanCutOff = "退路なし！日本軍降伏！";
const char* const kAlliesCutOff = "退路なし！連合軍降伏！";
const char* const kWithdrawalTitle = "撤退先選択";
const char* const kRetreatTitle = "退却先選択";
// CaptureBase compares this with the base's name exactly, so the half-width spelling matters.
const char* const kAttuName = "ｱｯｽﾞ";

void Surrender(const char* text) { ShowNotice(kSurrenderCaption, CString(text)); }

// A count of units, or an amount of supplies, after a road of the grade: halved rounding up on
// the worst road.
int AfterRoad(int amount, int grade) { return grade == kWorstRoadGrade ? (amount + 1) / 2 : amount; }

// Ammunition a side brings back: an unlimited supply has nothing to hand over.
int CarriedAmmo(const CCorpsListPlus& side) { return std::max(side.GetAmmo(), 0); }

// Every unit of the list as a not-moved count.
CCorpsList AllAsNotMoved(const CCorpsList& list) {
    // The moved and not-moved counts are merged because AddUnits and the lists built here work on
    // the not-moved column: 3 not moved and 2 moved become 5. The source list is left alone.
    CCorpsList out;
    for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot) {
        CCorps* type = list.GetCorps(slot);
        const int n = list.GetCount(slot, B);
        if (!type || n == 0) continue;
        out.AddCount(out.FindOrAdd(type), N, n);
    }
    return out;
}

// Only the not-moved units are taken over, which for a battle side means the living ones. Units of
// a type already in the target join its slot.
void AddUnits(CCorpsList& to, const CCorpsList& from) {
    for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot) {
        CCorps* type = from.GetCorps(slot);
        const int n = from.GetCount(slot, N);
        if (!type || n == 0) continue;
        to.AddCount(to.FindOrAdd(type), N, n);
    }
}

} // namespace

// --- history

CLandBattleInfo* CLandBattleRules::OpenRecord() const {
    // Null comes back when there is no history, no open entry or no land battle in the entry, so
    // callers have to test it. The entry keeps ownership of the record.
    if (!m_world.history) return nullptr;
    CHistory* entry = m_world.history->GetOpenEntry();
    return entry ? entry->m_pLandBattle.get() : nullptr;
}

void CLandBattleRules::CloseRecord() const {
    if (m_world.history) m_world.history->CloseEntry();
}

// Losses are the forces noted at set-up less the living: 40 at the start and 28 left give 12. They
// are worked out afresh at each call, so calling twice does no harm. The owner decides which side
// is which, so this has to run before the base is captured.
void CLandBattleRules::RecordLosses() {
    CLandBattleInfo* record = OpenRecord();
    if (!record || !m_pTarget) return;
    const bool japaneseBase = m_pTarget->GetOwner() == kSideJapan;
    const CCorpsListBattle& japan = japaneseBase ? m_Defender : m_Attacker;
    const CCorpsListBattle& allies = japaneseBase ? m_Attacker : m_Defender;
    record->m_nJapanLosses = record->m_nJapanForces - japan.GetTotal(N);
    record->m_nAlliedLosses = record->m_nAlliedForces - allies.GetTotal(N);
}

// --- helpers of the endings

int CLandBattleRules::EndWithoutBase() const {
    // The way out of every ending when the target is gone: the history entry is still closed, and
    // 0 says that no base was taken.
    CloseRecord();
    return 0;
}

// Drops the battle's pointers to the given object. The endings cope with the gaps: without a
// target they go to EndWithoutBase, and a Japanese attacker without a source looks for a new
// destination in WithdrawWithoutSource.
void CLandBattleRules::ForgetObject(const CObject* object) {
    if (!object) return;
    if (object == m_pSource) m_pSource = nullptr;
    if (object == m_pTarget) m_pTarget = nullptr;
}

// Defenders out of ammunition can end a round at morale 0, but the base keeps at least 1. Callers
// must have checked the target.
void CLandBattleRules::SettleDefenderMorale() const { m_pTarget->m_nMorale = std::max(m_Defender.m_nMorale, 1); }

void CLandBattleRules::ReturnDefenders(bool withAmmunition) const {
    // A copy is moved in, so m_Defender keeps its own counts. Only Japanese defenders hand back
    // ammunition, since SetUpSides drew theirs from the base's stock.
    CCorpsListBattle defenders;
    defenders.Copy(m_Defender);
    m_pTarget->MoveCorpsIn(defenders);
    if (withAmmunition && m_Defender.m_nSide == kSideJapan)
        m_pTarget->AddStock(kMaterialAmmunition, CBase::kNotMoved, CarriedAmmo(m_Defender));
}

void CLandBattleRules::CollectNearbyFleets(bool fairWeather, bool atSeaOnly, CBasePointArray& out) const {
    if (!m_world.fleets || !m_pTarget) return;
    CBasePointArray near;
    // The weather reaches the search only when fairWeather is asked for. The finds are appended to
    // out, so callers can gather neighbouring bases and fleets in one list.
    m_world.fleets->CollectBySideWithin(kSideJapan, m_pTarget->GetPosition(), kFleetReachCells,
                                        fairWeather ? m_world.weather : nullptr, near);
    for (int i = 0; i < near.GetSize(); ++i) {
        auto* fleet = static_cast<CTF*>(near.GetAtOrNull(i));
        if (!atSeaOnly || fleet->IsAtSea()) out.Add(fleet);
    }
}

// --- ending 1: the attacker withdraws

int CLandBattleRules::EndByWithdrawal() {
    if (!m_pTarget) return EndWithoutBase();
    CCorpsListBattle attackers;
    attackers.Copy(m_Attacker);
    // Allied attackers go back to their base or fleet without any ammunition being credited. For
    // Japanese attackers returning to a base, the remaining ammunition goes into its moved stock.
    if (m_Attacker.m_nSide != kSideJapan) {
        if (m_pSource && IsBase(m_pSource)) {
            static_cast<CBase*>(m_pSource)->MoveCorpsIn(attackers);
        } else if (m_pSource && IsForce(m_pSource)) {
            // What finds no room aboard is lost.
            static_cast<CTF*>(m_pSource)->LoadCorpsOntoShips(attackers);
        }
        ReturnDefenders(true);
    } else {
        if (m_pSource && IsBase(m_pSource)) {
            auto* home = static_cast<CBase*>(m_pSource);
            home->MoveCorpsIn(attackers);
            home->AddStock(kMaterialAmmunition, CBase::kMoved, CarriedAmmo(m_Attacker));
        } else if (m_pSource && IsForce(m_pSource)) {
            // Whatever the fleet cannot take is lost; the answer changes nothing more.
            if (m_world.retreat) m_world.retreat->BoardFleet(*m_pTarget, *static_cast<CTF*>(m_pSource), m_Attacker);
        } else {
            WithdrawWithoutSource();
        }
        // The attacker is Japanese here, so the defenders are Allied and have no ammunition to
        // hand back.
        ReturnDefenders(false);
    }
    // Clearing the attached attacker keeps a finished battle from being resumed next turn. The
    // record is closed last, after everything else is settled.
    m_pTarget->ClearBattleAttacker();
    SettleDefenderMorale();
    CloseRecord();
    return 0;
}

void CLandBattleRules::WithdrawWithoutSource() {
    // The choices are the Japanese neighbours and the fleets at sea within three cells. The player
    // is asked again until the units have found a place; giving up the choice means surrender.
    CBasePointArray choices;
    m_pTarget->GetNeighboursOfSide(kSideJapan, &choices);
    CollectNearbyFleets(false, true, choices);
    if (choices.GetSize() == 0) {
        Surrender(kJapanCutOff);
        return;
    }
    const CString title(kWithdrawalTitle);
    for (;;) {
        // A missing retreat service gives no destination and so ends in surrender, which is why
        // the rest of the loop can use the service without a test.
        CBasePoint* chosen = m_world.retreat ? m_world.retreat->PickDestination(title, choices, true) : nullptr;
        if (!chosen) {
            Surrender(kJapanSurrenders);
            return;
        }
        if (IsForce(chosen)) {
            if (m_world.retreat->BoardFleet(*m_pTarget, *static_cast<CTF*>(chosen), m_Attacker)) return;
            continue;
        }
        if (!IsBase(chosen)) continue;
        auto* destination = static_cast<CBase*>(chosen);
        const int grade = m_pTarget->GetRoadGrade(destination);
        CCorpsList units;
        // The halving is done on a copy, so m_Attacker still has its full numbers if the player
        // must choose units or start over.
        units.Copy(m_Attacker);
        if (grade == kWorstRoadGrade) units.HalveCounts();
        if (destination->MoveCorpsIn(units) != 0) {
            // Not everything fits: the player chooses what marches.
            CCorpsList marching;
            // The player picks from the full, unhalved force, so the worst road has to be charged
            // again on what was picked. Declining leads back to the choice of destination.
            if (!m_world.retreat->ChooseOverland(*m_pTarget, *destination, m_Attacker, CarriedAmmo(m_Attacker), 0,
                                                 marching))
                continue;
            if (grade == kWorstRoadGrade) marching.HalveCounts();
            destination->MoveCorpsIn(marching);
        }
        const int ammo = CarriedAmmo(m_Attacker);
        // On the worst road the ammunition is halved rounding down, so 7 arrives as 3.
        destination->AddStock(kMaterialAmmunition, CBase::kMoved, grade == kWorstRoadGrade ? ammo / 2 : ammo);
        return;
    }
}

// --- ending 2: the defenders retreat

int CLandBattleRules::EndByRetreat() {
    if (!m_pTarget) return EndWithoutBase();
    // The side has to be read before the retreat, because both ways end in CaptureBase. The record
    // stays open until then, since the capture writes its outcome into it.
    if (m_pTarget->GetSide() == kSideJapan)
        RetreatFromJapaneseBase();
    else
        RetreatFromAlliedBase();
    m_pTarget->ClearBattleAttacker();
    CloseRecord();
    return 1;
}

void CLandBattleRules::RetreatFromAlliedBase() {
    if (CBase* destination = m_pTarget->ChooseRetreatBase(nullptr)) {
        // The garrison marches with the defenders; its first militia stay at home.
        CCorpsList garrison;
        // The militia are removed from a copy, so the base's own list is not touched here.
        garrison.Copy(m_pTarget->m_CorpsList);
        garrison.RemoveFirstMilitia();
        CCorpsList marching = AllAsNotMoved(garrison);
        AddUnits(marching, m_Defender);
        // Halving comes after the garrison and the surviving defenders are joined, so both pay for
        // the bad road.
        if (m_pTarget->GetRoadGrade(destination) == kWorstRoadGrade) marching.HalveCounts();
        destination->MoveCorpsIn(marching);
    } else {
        Surrender(kAlliesCutOff);
    }
    // The base falls whether or not the defenders found a way out.
    CaptureBase(kSideJapan);
}

void CLandBattleRules::RetreatFromJapaneseBase() {
    // Two lists are kept apart: open only decides whether any way out exists, counting open
    // neighbours and fleets searched with the weather. The player then picks from the wider
    // choices, with all neighbours and fleets regardless of weather.
    CBasePointArray open;
    m_pTarget->GetOpenNeighboursOfSide(kSideJapan, &open);
    CollectNearbyFleets(true, false, open);
    // Testing the retreat service here lets the loop below use it without further checks.
    if (open.GetSize() == 0 || !m_world.retreat) {
        Surrender(kJapanCutOff);
        CaptureBase(kSideAllied);
        return;
    }
    CBasePointArray choices;
    m_pTarget->GetNeighbours(&choices);
    CollectNearbyFleets(false, false, choices);
    CCorpsListPlus leaving;
    // Everyone leaves: the whole garrison, moved or not, together with the living defenders.
    leaving.CopyFromList(AllAsNotMoved(m_pTarget->m_CorpsList));
    AddUnits(leaving, m_Defender);
    // The defenders' ammunition and the base's whole stock are pooled. Each part is held at 0 or
    // above, so a negative amount on one side does not eat into the other.
    const int ammo = CarriedAmmo(m_Defender) + std::max(m_pTarget->GetStock(kMaterialAmmunition, CBase::kBoth), 0);
    const int fuel = std::max(m_pTarget->GetStock(kMaterialFuel, CBase::kBoth), 0);
    leaving.SetAmmo(ammo);
    const CString title(kRetreatTitle);
    for (;;) {
        CBasePoint* chosen = m_world.retreat->PickDestination(title, choices, false);
        // Breaking off the choice is a surrender. It leaves the loop like a successful retreat
        // does, and the base is captured in either case.
        if (!chosen) {
            Surrender(kJapanSurrenders);
            break;
        }
        if (IsForce(chosen)) {
            if (m_world.retreat->BoardFleet(*m_pTarget, *static_cast<CTF*>(chosen), leaving)) break;
            continue;
        }
        if (!IsBase(chosen)) continue;
        auto* destination = static_cast<CBase*>(chosen);
        CCorpsList marching;
        if (!m_world.retreat->ChooseOverland(*m_pTarget, *destination, leaving, ammo, fuel, marching)) continue;
        const int grade = m_pTarget->GetRoadGradeOrOne(destination);
        if (grade == kWorstRoadGrade) marching.HalveCounts();
        destination->MoveCorpsIn(marching);
        // On the worst road supplies are halved rounding up, so 7 arrives as 4 and a single unit
        // of supply still arrives.
        destination->AddStock(kMaterialFuel, CBase::kMoved, AfterRoad(fuel, grade));
        destination->AddStock(kMaterialAmmunition, CBase::kMoved, AfterRoad(ammo, grade));
        break;
    }
    CaptureBase(kSideAllied);
}

// --- endings 3 and 4: one side annihilated

int CLandBattleRules::EndByAttackerLoss() {
    if (!m_pTarget) return EndWithoutBase();
    // The wiped-out attacker is detached so that it cannot be resumed, and then the surviving
    // defenders and their morale go back to the base.
    m_pTarget->ClearBattleAttacker();
    ReturnDefenders(true);
    SettleDefenderMorale();
    CloseRecord();
    return 0;
}

int CLandBattleRules::EndByDefenderLoss() {
    if (!m_pTarget) return EndWithoutBase();
    m_pTarget->ClearBattleAttacker();
    // The new owner is the opposite of the base's present side, read before the capture changes
    // it. No defenders are left to return, so there is no morale to settle either.
    CaptureBase(m_pTarget->GetSide() == kSideAllied ? kSideJapan : kSideAllied);
    CloseRecord();
    return 1;
}

// --- ending 5: a Japanese attack goes on next turn

int CLandBattleRules::ContinueNextTurn() {
    if (!m_pTarget) return EndWithoutBase();
    // With a base present, this is the one ending that keeps the attached attacker: SetUpSides
    // loads it when the battle resumes. Both continuation flags are set when the force is first
    // attached, and a later continuation leaves them as they are.
    CCorpsListPlus* attached = m_pTarget->GetBattleAttacker();
    if (!attached) {
        m_pTarget->EnsureBattleAttacker();
        attached = m_pTarget->GetBattleAttacker();
        attached->m_bJapanContinued = 1;
        attached->m_bAlliedContinued = 1;
        FlaggedTrace(CFLANDBATTLE, kContinueChannel, "%*s☆新規継戦", kContinueIndent, "");
    } else {
        FlaggedTrace(CFLANDBATTLE, kContinueChannel, "%*s☆継続継戦", kContinueIndent, "");
    }
    // The stored force is overwritten with the present survivors, so losses carry over from turn
    // to turn.
    attached->Copy(m_Attacker);
    m_pTarget->SetScouted(1);
    ReturnDefenders(false);
    SettleDefenderMorale();
    FlaggedTrace(CFLANDBATTLE, kContinueChannel, "%*s☆継続ステータス日本%d 連合%d", kContinueIndent, "",
                 attached->m_bJapanContinued, attached->m_bAlliedContinued);
    CloseRecord();
    return 0;
}

// --- capture

void CLandBattleRules::CaptureBase(int side) {
    if (!m_pTarget) return;
    CString text;
    text.Format("%s陥落！", m_pTarget->GetDisplayName().GetString());
    ShowNotice("占領", text);
    // The second argument says whether the base fell in the very first round. The victors are
    // moved in only after this call, so they enter the base once it has changed hands.
    if (m_world.owner) m_pTarget->Capture(side, m_nRound == 1, m_bAirborneAssault != 0, false, *m_world.owner);
    if (CLandBattleInfo* record = OpenRecord())
        record->m_nOutcome = side == kSideJapan ? CLandBattleInfo::kOutcomeTaken : CLandBattleInfo::kOutcomeFallen;
    CCorpsListBattle victors;
    victors.Copy(m_Attacker);
    m_pTarget->MoveCorpsIn(victors);
    // The moved ammunition is overwritten rather than added to: after a Japanese capture it is
    // exactly what the attackers had left.
    if (side == kSideJapan) m_pTarget->m_nStock[kMaterialAmmunition][CBase::kMoved] = CarriedAmmo(m_Attacker);
    if (!m_world.header) return;
    if (m_pTarget->GetName() == kAttuName) m_world.header->m_nAttuFallTurn = m_world.header->m_nTurn;
    // The header must not go on naming the captured base as its battle area, so that falls back to
    // the first country.
    if (m_world.header->m_pBattleArea == m_pTarget) m_world.header->m_pBattleArea = m_world.firstCountry;
}
