#include "maps/ForceMover.h"

#include <vector>

#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "core/Notice.h"
#include "document/PhaseStepRules.h"
#include "document/RoutePhaseMove.h"
#include "document/TamrelDoc.h"
#include "maps/ForceMoveRules.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/ClassTables.h"
#include "model/Country.h"
#include "model/ForceHelpers.h"
#include "model/LineStepper.h"
#include "model/RuteArray.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/ShipTypeCount.h"
#include "model/TF.h"
#include "model/Weather.h"

using namespace ForceMoveRules;

namespace {

// The patrol torpedo whose stock decides whether an Allied submarine force attacks, and the
// weapon class it is counted in.
constexpr int kPatrolTorpedoWeapon = 26;
constexpr int kPatrolTorpedoCalibreClass = 2;
constexpr int kTraceSubmarineBattle = 15;
constexpr int kRollRange = 100;
// An Allied interceptor waiting on its route's middle point: routes of exactly three points.
constexpr int kInterceptRoutePoints = 3;
constexpr int kInterceptWaitPoint = 1;
// A fleet setting out may refuel at sea in weather up to a rough sea.
constexpr int kMoveStartRefuelWeatherLimit = kWeatherRoughSea;

class WeaponCount : public IWeaponTally {
public:
    int FindOrAddWeapon(int key) override {
        for (size_t i = 0; i < m_keys.size(); ++i)
            if (m_keys[i] == key) return static_cast<int>(i);
        m_keys.push_back(key);
        m_counts.push_back(0);
        return static_cast<int>(m_keys.size() - 1);
    }
    void AddCount(int index, int n) override { m_counts[static_cast<size_t>(index)] += n; }
    int CountOf(int key) const {
        for (size_t i = 0; i < m_keys.size(); ++i)
            if (m_keys[i] == key) return m_counts[i];
        return 0;
    }

private:
    std::vector<int> m_keys;
    std::vector<int> m_counts;
};

CForce* AsForce(CBasePoint* object) { return IsTF(object) || IsSF(object) ? static_cast<CForce*>(object) : nullptr; }

CBasePoint* DestinationOf(CBasePoint& force) { return force.GetDestination(); }

void ClearDestination(CBasePoint& force) {
    if (IsTF(&force)) static_cast<CTF&>(force).m_pTarget = nullptr;
    if (IsSF(&force)) static_cast<CSF&>(force).m_pDestination = nullptr;
}

int SideOf(const CBasePoint* object) { return object ? object->GetSide() : kNoSide; }

} // namespace

bool CForceMover::IsUnseenMove() const {
    return m_pForce && IsSF(m_pForce) && m_pForce->GetSide() != kSideJapan && !CheckFlags[CFDATAFREE];
}

// ---- start, step, continue

void CForceMover::Start(CBasePoint* force) {
    m_met.RemoveAll();
    m_pEncountered = nullptr;
    m_bFuelUsed = 0;
    m_pForce = AsForce(force);
    if (!m_pForce) {
        m_host.InvalidateMap();
        return;
    }
    // Only what comes into sight during this move is announced.
    for (int i = 0; i < m_doc.m_TFArray.GetSize(); ++i)
        if (CTF* fleet = m_doc.m_TFArray.GetAtOrNull(i)) fleet->UpdateSightingReported();
    OfferRefuelAtSea(*static_cast<CForce*>(m_pForce));
    m_doc.ClearEncounters();
    m_bTyphoonDamaged = false;
    m_bTyphoonWarned = false;
    m_host.StartMoveTimer(IsUnseenMove());
}

void CForceMover::Step() {
    CForce* force = AsForce(m_pForce);
    if (!force) return;
    CPoint next;
    force->GetNextStepPoint(next);
    if (next.x == kNotPlaced) {
        Arrive();
        return;
    }
    auto* fleet = IsTF(force) ? static_cast<CTF*>(force) : nullptr;
    if (fleet && fleet->GetSide() != kSideJapan) {
        const int mode = fleet->GetMoveMode();
        CBasePoint* target = fleet->m_pTarget;
        // A strike that must not come too close turns back short of its target.
        if ((mode == kMoveModeAlliedStrike || mode == kMoveModeAlliedManoeuvre) && fleet->m_bStopShort && target &&
            fleet->m_Move.m_pEnd == target &&
            PointDistance(target->GetPosition(), fleet->GetPosition()) < kStopShortCells) {
            m_host.StopMoveTimer();
            if (fleet->HasMoved()) ConsumeMoveFuel(*fleet, false);
            fleet->m_Move.Reverse();
            fleet->m_Move.SetSegmentIndex(-1);
            fleet->SetSeaCommandDone();
            EndMove();
            return;
        }
        // An interceptor waits on its route's middle point for a target it can face.
        if (mode == kMoveModeAlliedIntercept && IsTF(target) && fleet->m_Move.GetCount() == kInterceptRoutePoints &&
            fleet->GetPosition() == fleet->m_Move.GetPoint(kInterceptWaitPoint) &&
            m_doc.GetFirepowerAt(target) >= 2 * m_doc.GetFirepowerAt(fleet)) {
            m_host.StopMoveTimer();
            if (fleet->HasMoved()) ConsumeMoveFuel(*fleet, false);
            fleet->m_pTarget = nullptr;
            fleet->SetSeaCommandDone();
            EndMove();
            return;
        }
    }
    if (fleet && fleet->GetSide() == kSideJapan && !m_bTyphoonWarned &&
        m_doc.m_Weather.GetCodeAtPoint(next) == kWeatherTyphoon) {
        if (WarnOfTyphoon(*force, next)) return;
    }
    m_bFuelUsed = force->StepMove();
    if (!IsUnseenMove()) m_host.RepaintNow();
    CheckTyphoonDamage(*force);
    ReportSightings();
    if (CheckEncounters()) return;
    Continue();
}

void CForceMover::Continue() {
    CForce* force = AsForce(m_pForce);
    if (!force) return;
    m_met.RemoveAll();
    if (m_bFuelUsed) {
        m_bFuelUsed = 0;
        if (ConsumeMoveFuel(*force, true)) {
            m_host.StopMoveTimer();
            RemoveMovingForce();
            EndMove();
            return;
        }
    }
    // An Allied submarine force lies in wait off a Japanese harbour.
    if (IsSF(force) && force->GetSide() != kSideJapan && force->GetMoveMode() != kMoveModeAlliedLanding &&
        IsJapaneseOffshorePoint(m_doc, force->GetPosition())) {
        m_host.StopMoveTimer();
        force->SetSeaCommandDone();
        EndMove();
        return;
    }
    if (m_host.HasMoveTimer()) {
        if (IsUnseenMove()) m_host.PostUnseenStep();
        return;
    }
    m_host.StartMoveTimer(IsUnseenMove());
}

void CForceMover::EndMove() {
    m_host.StopMoveTimer();
    m_host.PostMoveOver();
}

void CForceMover::RemoveMovingForce() {
    CBasePoint* force = m_pForce;
    m_pForce = nullptr;
    m_met.RemoveAll();
    m_pEncountered = nullptr;
    if (force) m_doc.RemoveForce(force);
    m_host.RepaintNow();
}

void CForceMover::ForgetForce(const CBasePoint* force) {
    if (!force) return;
    m_met.RemoveObject(force);
    if (m_pEncountered == force) m_pEncountered = nullptr;
}

void CForceMover::ShowAbout(CBasePoint* object, const char* caption, const CString& text) {
    m_host.BlinkMarker(object);
    ShowNotice(caption, text);
    m_host.BlinkMarker(nullptr);
}

// ---- the refuelling offer

void CForceMover::OfferRefuelAtSea(CForce& force) {
    // A Japanese fleet at sea is offered the refuelling, or told why it cannot have it.
    if (!IsTF(&force) || force.GetSide() != kSideJapan || !force.IsAtSea()) return;
    auto& fleet = static_cast<CTF&>(force);
    CShipArray ships;
    CollectForceShips(fleet, ships);
    CShipArray carriers;
    ships.SelectFuelCarriers(carriers);
    const char* refusal = nullptr;
    if (carriers.GetSize() == 0)
        refusal = "補給可能艦なし！洋上補給不可";
    else if (!m_doc.m_Weather.IsNoWorseThan(fleet, kMoveStartRefuelWeatherLimit))
        refusal = "悪天候により洋上補給不可";
    else if (m_doc.m_TFArray.IsAlliedFleetNear(fleet.GetPosition()))
        refusal = "敵艦隊近接中！洋上補給不可";
    if (refusal) {
        ShowAbout(&fleet, "洋上補給", refusal);
        return;
    }
    Notice question;
    question.style = 1;
    question.caption = "洋上補給";
    question.text = fleet.GetDisplayName() + "\n洋上補給を実行しますか？";
    question.defaultButton = kNoticeYes;
    m_host.BlinkMarker(&fleet);
    const int answer = ShowNotice(question);
    m_host.BlinkMarker(nullptr);
    if (answer == kNoticeYes) m_host.RunSeaSupply(&fleet);
}

// ---- fuel

bool CForceMover::ConsumeMoveFuel(CForce& force, bool losses) {
    CShipArray ships;
    CollectForceShips(force, ships);
    CShipArray dry;
    ships.ConsumeFuel(dry);
    if (!losses || force.GetSide() != kSideJapan || dry.GetSize() == 0) return false;
    m_host.StopMoveTimer();
    const bool allDry = dry.GetSize() >= ships.GetSize();
    for (const CString& text : FormatFuelSinkings(dry))
        ShowNotice("", text);
    m_doc.RemoveShips(dry);
    if (!allDry) return false;
    CString destroyed;
    destroyed.Format("%sは壊滅しました", static_cast<const char*>(force.GetDisplayName()));
    ShowNotice("壊滅", destroyed);
    return true;
}

bool CForceMover::FinishTurnAtSea(CForce& force) {
    if (force.HasMoved() && ConsumeMoveFuel(force, true)) {
        RemoveMovingForce();
        return true;
    }
    force.SetSeaCommandDone();
    return false;
}

// ---- arrival

void CForceMover::Arrive() {
    m_host.StopMoveTimer();
    CForce* force = AsForce(m_pForce);
    if (!force) return;
    if (!force->IsRouteEnd()) {
        // The turn's allowance is spent.
        FinishTurnAtSea(*force);
    } else if (force->GetSide() != kSideJapan) {
        if (force->HasMoved()) ConsumeMoveFuel(*force, false);
        ArriveAllied(*force);
    } else {
        ArriveJapanese(*force);
    }
    EndMove();
}

void CForceMover::ArriveJapanese(CForce& force) {
    // The voyage is over: the force waits for new orders where it is.
    force.SetMoveMode(kMoveModeOperation);
    ClearDestination(force);
    CBasePoint* end = force.m_Move.m_pEnd;
    if (IsBase(end) && end->IsFriendly()) {
        auto* base = static_cast<CBase*>(end);
        if (m_doc.CanEnterPort(base, &force)) {
            if (force.HasMoved()) ConsumeMoveFuel(force, false);
            int dissolve = 1;
            if (!m_doc.m_SinarioHeader.m_bAutoPortEntry) {
                CShipArray ships;
                CollectForceShips(force, ships);
                CShipTypeCount tally;
                ships.CountTypes(tally);
                Notice question;
                question.style = 1;
                question.caption = "入港";
                question.text = force.GetDisplayName();
                question.text += "\nを解散しますか？\n";
                CString composition;
                tally.FormatComposition(composition);
                question.text += composition;
                dissolve = ShowNotice(question) == kNoticeYes ? 1 : 0;
            }
            m_doc.EnterPort(base, &force, dissolve);
            if (dissolve) m_pForce = nullptr;
            return;
        }
        CString text = force.GetDisplayName();
        text += "は\n泊地オーバーのため入港できません";
        ShowAbout(&force, "入港", text);
    }
    FinishTurnAtSea(force);
}

void CForceMover::ReturnToCountry(CBasePoint* country, CForce& force) {
    // A force sent home to a place that is no country goes to the first country, its home.
    if (!IsCountry(country)) country = m_doc.m_CountryArray.GetAtOrNull(0);
    if (!country) {
        force.SetSeaCommandDone();
        return;
    }
    // The country takes the ships in and the force goes.
    m_doc.SendForceHome(static_cast<CCountry*>(country), &force);
    if (m_pForce == &force) m_pForce = nullptr;
}

void CForceMover::GiveHomeRoute(CTF& fleet, CBasePoint* from, bool newDeparture) {
    const CRuteArray* routes = nullptr;
    if (IsBase(from)) routes = &static_cast<CBase*>(from)->m_SurfaceRutes;
    if (IsCountry(from)) routes = &static_cast<CCountry*>(from)->m_SurfaceRoutes;
    const CRute* home = routes ? routes->PickRandomHomeRoute(&m_doc.m_SinarioHeader.m_DangerousRoute, 0) : nullptr;
    if (!home) {
        // No way home from there: the fleet is taken home at once.
        ReturnToCountry(nullptr, fleet);
        return;
    }
    fleet.m_Move.SetRoute(*home);
    fleet.m_Move.SetSegmentIndex(-1);
    fleet.m_pTarget = home->m_pEnd;
    if (newDeparture) fleet.m_pDeparture = home->m_pStart ? home->m_pStart : from;
    fleet.SetMoveMode(kMoveModeAlliedReturn);
    fleet.SetSeaCommandDone();
}

void CForceMover::ArriveAllied(CForce& force) {
    CBasePoint* destination = DestinationOf(force);
    CTF* fleet = IsTF(&force) ? static_cast<CTF*>(&force) : nullptr;
    CBasePoint* departure = fleet ? fleet->m_pDeparture : nullptr;
    AlliedArrivalFacts facts;
    facts.submarine = IsSF(&force);
    facts.mode = force.GetMoveMode();
    facts.destinationIsBase = IsBase(destination);
    facts.destinationSide = SideOf(destination);
    facts.destinationIsRouteEnd = destination && destination == force.m_Move.m_pEnd;
    facts.departureSide = SideOf(departure);
    const auto enterPortAt = [&](CBasePoint* port) {
        if (!IsBase(port)) {
            ReturnToCountry(port, force);
            return;
        }
        m_doc.EnterPort(static_cast<CBase*>(port), &force, 1);
        m_pForce = nullptr;
    };
    switch (DecideAlliedArrival(facts)) {
    case AlliedArrival::Nothing:
        // No order for the route's end: the force waits there, its turn over, so the route phase
        // does not take it up again.
        force.SetSeaCommandDone();
        break;
    case AlliedArrival::CountryOfRouteEnd:
        ReturnToCountry(force.m_Move.m_pEnd, force);
        break;
    case AlliedArrival::CountryOfDestination:
        ReturnToCountry(IsCountry(destination) ? destination : departure, force);
        break;
    case AlliedArrival::CountryOfDeparture:
        ReturnToCountry(departure, force);
        break;
    case AlliedArrival::EnterDestinationPort:
        enterPortAt(destination);
        break;
    case AlliedArrival::EnterDeparturePort:
        enterPortAt(departure);
        break;
    case AlliedArrival::InterceptorHome:
        if (fleet) {
            fleet->m_pDeparture = destination;
            GiveHomeRoute(*fleet, destination, false);
        }
        break;
    case AlliedArrival::ClearDestination:
        ClearDestination(force);
        force.SetSeaCommandDone();
        break;
    case AlliedArrival::ReverseRoute:
        force.m_Move.Reverse();
        force.m_Move.SetSegmentIndex(-1);
        force.SetSeaCommandDone();
        break;
    case AlliedArrival::StrikerHome:
        if (fleet) {
            GiveHomeRoute(*fleet, departure, false);
            // The way home starts with a fresh allowance next time it moves.
            CRuteMove::SetMoveAllowance(GetForceMoveAllowance(*fleet));
        }
        break;
    case AlliedArrival::ReturnHome:
        if (fleet) GiveHomeRoute(*fleet, destination, true);
        break;
    case AlliedArrival::HomeRouteFromDestination:
        if (fleet) {
            const int mode = fleet->GetMoveMode();
            GiveHomeRoute(*fleet, destination, false);
            if (fleet->GetMoveMode() == kMoveModeAlliedReturn) fleet->SetMoveMode(mode);
        }
        break;
    }
}

// ---- typhoons

bool CForceMover::WarnOfTyphoon(CForce& force, CPoint) {
    m_bTyphoonWarned = true;
    m_host.StopMoveTimer();
    Notice question;
    question.style = 1;
    question.caption = "台風";
    question.text.Format("%sは\nこのまま移動を行うと台風に遭遇します\n移動を停止しますか？",
                         static_cast<const char*>(force.GetDisplayName()));
    m_host.BlinkMarker(&force);
    const int answer = ShowNotice(question);
    m_host.BlinkMarker(nullptr);
    if (answer != kNoticeYes) return false;
    if (!force.IsAtSea()) {
        force.SetMoveMode(kMoveModeOperation);
        ClearDestination(force);
        force.SetSeaCommandDone();
    } else {
        FinishTurnAtSea(force);
    }
    EndMove();
    return true;
}

void CForceMover::CheckTyphoonDamage(CForce& force) {
    if (m_bTyphoonDamaged || IsSF(&force)) return;
    if (m_doc.m_Weather.AtUnit(force) != kWeatherTyphoon) return;
    m_host.StopMoveTimer();
    m_bTyphoonDamaged = true;
    CShipArray ships;
    CollectForceShips(force, ships);
    ships.ApplyTyphoonDamage();
    if (force.GetSide() != kSideJapan) return;
    CString text = force.GetDisplayName();
    text += "\n航行中台風に遭遇！\n各艦損傷せり";
    ShowAbout(&force, "台風", text);
}

// ---- sightings

void CForceMover::ReportSightings() {
    m_doc.UpdateFleetDetection();
    for (int i = 0; i < m_doc.m_TFArray.GetSize(); ++i) {
        CTF* fleet = m_doc.m_TFArray.GetAtOrNull(i);
        if (!fleet || fleet->GetSide() == kSideJapan || fleet->IsScouted() || !fleet->IsAtSea()) continue;
        if (!fleet->m_bDetected || fleet->m_bSightingReported) continue;
        m_host.StopMoveTimer();
        CString text;
        if (CBase* base = m_doc.m_BaseArray.FindNearestInRange(*fleet, kSightingRangeKm)) {
            const int direction = CLineStepper::GetDirection(fleet->GetPosition(), base->GetPosition());
            text = FormatSightingText(base->GetDisplayName(), direction,
                                      PointDistance(fleet->GetPosition(), base->GetPosition()));
        } else {
            text = FormatSightingFallback(fleet->GetDisplayName());
        }
        ShowAbout(fleet, "敵発見！", text);
        fleet->m_bSightingReported = 1;
    }
}

// ---- encounters

bool CForceMover::CheckEncounters() {
    CForce* force = AsForce(m_pForce);
    if (!force || !IsForceWeatherNoWorseThan(*force, kWeatherSnow)) return false;
    m_met.RemoveAll();
    m_doc.CollectEnemiesNear(*force, m_met);
    if (m_met.GetSize() == 0) return false;
    m_host.StopMoveTimer();
    return ResolveEncounters();
}

bool CForceMover::ResolveEncounters() {
    while (m_pForce && m_met.GetSize() > 0) {
        CBasePoint* met = m_met.TakeRandomNearest(m_pForce);
        // What is left lies nowhere the search can reach: nothing more is met.
        if (!met) break;
        if (!m_doc.IsSeaSegment(m_pForce->GetPosition(), met->GetPosition())) continue;
        met->SetEncountered(1);
        const bool moverIsFleet = IsTF(m_pForce);
        const bool metIsFleet = IsTF(met);
        if (moverIsFleet && metIsFleet) {
            auto& metFleet = static_cast<CTF&>(*met);
            if (!IsForceWeatherNoWorseThan(metFleet, kWeatherSnow)) continue;
            const bool day = IsDayBattle(m_pForce->IsDayBattle(), RandomBelow(kRollRange), CheckFlags[CFDAYFIX] != 0,
                                         CheckFlags[CFNIGHTFIX] != 0);
            if (day && OfferDayAirStrike(metFleet)) return true;
            if (CheckSeaEncounter(metFleet, day)) return true;
        } else if (moverIsFleet != metIsFleet) {
            if (CheckSubmarineEncounter(*met)) return true;
        }
    }
    return false;
}

bool CForceMover::OfferDayAirStrike(CTF& met) {
    auto& mover = static_cast<CTF&>(*m_pForce);
    if (!IsForceWeatherNoWorseThan(met, kWeatherCloudy) || !IsForceWeatherNoWorseThan(mover, kWeatherRoughSea))
        return false;
    CTF* japanese = mover.GetSide() == kSideJapan ? &mover : &met;
    CTF* allied = japanese == &mover ? &met : &mover;
    m_host.BlinkMarker(japanese);
    m_host.AskAttackOrder(japanese, allied, GetForceWeather(mover), 1);
    m_host.BlinkMarker(nullptr);
    m_pEncountered = &met;
    return m_host.LaunchEncounterAirStrike(&met, &mover);
}

bool CForceMover::CheckSeaEncounter(CTF& met, bool day) {
    auto& mover = static_cast<CTF&>(*m_pForce);
    CTF* japanese = mover.GetSide() == kSideJapan ? &mover : &met;
    CTF* allied = japanese == &mover ? &met : &mover;
    int outcome = kOutcomeEncounterBattle;
    int rounds = kEncounterRounds;
    if (day) {
        const int c = m_host.AskAttackOrder(japanese, allied, GetForceWeather(mover), 0);
        japanese->m_nEncounterChoice = c;
        CShipArray alliedShips;
        CollectForceShips(*allied, alliedShips);
        CShipArray japaneseShips;
        CollectForceShips(*japanese, japaneseShips);
        const int a = AlliedCombatChoice(alliedShips.GetSize(), alliedShips.CountOfCategory(kShipCategoryMerchant),
                                         alliedShips.GetFirepower(), japaneseShips.GetFirepower());
        allied->m_nEncounterChoice = a;
        outcome = EncounterOutcome(c, a);
        if (outcome == kOutcomeNoBattle) {
            m_doc.m_HistoryArray.CloseEntry();
            return false;
        }
        if (outcome == kOutcomePursuitBattle) {
            CTF* fugitive = c == kChoiceEvade ? japanese : allied;
            CTF* pursuer = fugitive == japanese ? allied : japanese;
            rounds = PursuitRounds(m_doc.m_ShipArray.GetMinBattleSpeedAt(pursuer) -
                                   m_doc.m_ShipArray.GetMinBattleSpeedAt(fugitive));
        }
    } else {
        CString text;
        text.Format("%s、%sと遭遇", static_cast<const char*>(japanese->GetDisplayName()),
                    static_cast<const char*>(allied->GetDisplayName()));
        ShowAbout(japanese, "", text);
    }
    if (CheckFlags[CFSEABATTLECANCEL]) {
        m_doc.m_HistoryArray.CloseEntry();
        return false;
    }
    if (!m_doc.m_HistoryArray.GetOpenEntry()) m_doc.m_HistoryArray.AddEntry(kHistorySeaBattle, &mover);
    if (m_host.SwitchToSeaBattle(&mover, &met, outcome, rounds, day ? 1 : 0, mover.GetOwner())) return true;
    // No battle screen: the meeting is over and the move goes on.
    m_doc.m_HistoryArray.CloseEntry();
    return false;
}

bool CForceMover::CheckSubmarineEncounter(CBasePoint& met) {
    if (!IsForceWeatherNoWorseThan(met, kWeatherSnow)) return false;
    CTF* fleet = static_cast<CTF*>(IsTF(m_pForce) ? m_pForce : &met);
    CSF* subs = static_cast<CSF*>(IsSF(m_pForce) ? m_pForce : &met);
    const int weather = GetForceWeather(*static_cast<CForce*>(m_pForce));
    int attackRate = 0;
    int evasionRate = 0;
    m_doc.CalcDetectionRates(*fleet, *subs, attackRate, evasionRate);
    if (subs->GetSide() == kSideJapan) {
        CString text;
        text.Format("%s、%sと遭遇！", static_cast<const char*>(subs->GetDisplayName()),
                    static_cast<const char*>(fleet->GetDisplayName()));
        ShowAbout(subs, "", text);
        subs->m_nEncounterChoice = m_host.AskSubmarineIntent(subs, fleet, weather);
    } else {
        CShipArray boats;
        CollectForceShips(*subs, boats);
        WeaponCount weapons;
        boats.TallyWeapons(kPatrolTorpedoCalibreClass, weapons);
        CShipArray ships;
        CollectForceShips(*fleet, ships);
        subs->m_nEncounterChoice =
            AlliedSubmarineIntent(weapons.CountOf(kPatrolTorpedoWeapon), ships.GetSize(),
                                  ships.CountOfCategory(kShipCategorySmall), evasionRate, boats.GetSize());
    }
    // The battle that follows reads the choice from the force.
    const int intent = subs->m_nEncounterChoice;
    const int threshold = DetectionThreshold(intent, attackRate, evasionRate);
    const int roll = RandomBelow(kRollRange);
    const bool detected = roll < threshold;
    if (CheckFlags[CFSSBATTLE]) {
        CString line;
        line.Format("%*s%sと%sの潜水艦戦チェック 発見率%d 乱数%d 結果%s", 0, "",
                    static_cast<const char*>(m_pForce->GetDisplayName()),
                    static_cast<const char*>(met.GetDisplayName()), threshold, roll, detected ? "発見" : "未発見");
        DebugTrace(kTraceSubmarineBattle, line, "潜水艦戦チェック");
        DebugTraceRefresh(kTraceSubmarineBattle);
    }
    if (intent == kIntentEvade && !detected) return false;
    if (IsTF(m_pForce) && m_pForce->GetSide() == kSideJapan) {
        CString text;
        text.Format("%s、%sと遭遇！", static_cast<const char*>(m_pForce->GetDisplayName()),
                    static_cast<const char*>(subs->GetDisplayName()));
        ShowAbout(m_pForce, "", text);
    }
    if (IsTF(m_pForce) && m_pForce->GetSide() != kSideJapan) {
        const int mode = m_pForce->GetMoveMode();
        // The Allies keep clear of the route where they lost ships to submarines.
        if (mode >= kMoveModeAlliedReinforce && mode <= kMoveModeAlliedManoeuvre)
            m_doc.m_SinarioHeader.m_DangerousRoute.Copy(static_cast<CTF*>(m_pForce)->m_Move);
    }
    if (CheckFlags[CFSSBATTLECANCEL]) return false;
    m_doc.m_HistoryArray.AddEntry(kHistorySubmarineBattle, m_pForce);
    if (m_host.SwitchToSubmarineBattle(fleet, subs, detected ? 1 : 0, weather)) return true;
    m_doc.m_HistoryArray.CloseEntry();
    return false;
}

// ---- back from a battle or a strike

bool CForceMover::AfterBattleContinue() {
    if (!m_pForce) return false;
    m_doc.m_HistoryArray.CloseEntry();
    if (!m_doc.m_ShipArray.HasShipAt(m_pForce)) {
        m_met.RemoveAll();
        CString text;
        text.Format("%s全滅！", static_cast<const char*>(m_pForce->GetDisplayName()));
        ShowNotice("", text);
        RemoveMovingForce();
        EndMove();
        return true;
    }
    if (!ResolveEncounters()) Continue();
    return true;
}

bool CForceMover::AfterAirStrikeContinue() {
    if (!m_pForce) return false;
    if (!m_doc.m_ShipArray.HasShipAt(m_pForce)) {
        m_doc.m_HistoryArray.CloseEntry();
        m_met.RemoveAll();
        CString text;
        text.Format("%s全滅！", static_cast<const char*>(m_pForce->GetDisplayName()));
        ShowAbout(m_pForce, "", text);
        RemoveMovingForce();
        EndMove();
        return true;
    }
    CBasePoint* met = m_pEncountered;
    m_pEncountered = nullptr;
    if (IsTF(met) && CheckSeaEncounter(static_cast<CTF&>(*met), true)) return true;
    if (!ResolveEncounters()) Continue();
    return true;
}
