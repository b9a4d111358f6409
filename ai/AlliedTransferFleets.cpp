// The Allied computer player's transfer and supply fleets: warships moved between fixed bases or
// to the battle area, and convoys that carry land units from the US west coast to a base short of
// them. A plan only reads the game (and draws its random choices); the fleet sails from the plan.
#include <algorithm>
#include <iterator>
#include <vector>

#include "ai/AlliedBaseQueries.h"
#include "ai/AlliedFleetMovement.h"
#include "ai/AlliedSeaThinking.h"
#include "ai/AlliedTransferFleets.h"
#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"
#include "document/TamrelDoc.h"
#include "model/AlliedProduction.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/ClassTables.h"
#include "model/CorpsTables.h"
#include "model/Materials.h"
#include "model/TF.h"
#include "model/TurnDate.h"

namespace {

constexpr int kFlag = CFUSASEASAIL;
constexpr int kChannel = 14;

constexpr const char* kSingapore = "ｼﾝｶﾞﾎﾟｰﾙ";
constexpr const char* kLingga = "ﾘﾝｶﾞ";
constexpr const char* kAddu = "ｱｯｽﾞ";
constexpr const char* kBangkok = "ﾊﾞﾝｺｸ";

// Singapore's ships leave for Lingga in this period only.
constexpr int kSingaporeYear = 1941;
constexpr int kSingaporeMonth = 12;
constexpr int kSingaporePeriod = 3;

// A fleet takes at most 6 carriers and 20 large ships in all, and 20 small warships besides.
constexpr int kMaxCarriers = 6;
constexpr int kMaxLargeShips = 20;
constexpr int kMaxSmallShips = 20;

// What Addu is filled up to, and what the British home fleet needs to send anything there.
constexpr int kAdduCarriers = 12;
constexpr int kAdduBattleships = 6;
constexpr int kAdduCruisers = 12;
constexpr int kAdduSmallShips = 40;
constexpr int kAdduEscortsWithLargeShips = 4;
constexpr int kAdduEscortsAlone = 8;

// The battle-area transfer: the tankers it needs, the escorts a group of large ships needs and
// leaves at home, and the small-ship force that may sail alone.
constexpr int kBattleAreaTankers = 2;
constexpr int kGroupEscorts = 6;
constexpr int kGroupEscortsKept = 3;
constexpr int kLargeShipsPerTanker = 10;
constexpr int kGroupCore = 3;
constexpr int kEscortForce = 30;
constexpr int kEscortForceKept = 15;
// Small warships already in the battle area beyond which ships without a large one stay home.
constexpr int kBattleAreaSmallShipsFull = 40;

// The supply convoy.
constexpr int kFastTransport = 3;
constexpr int kTypeCUnits = 40;
constexpr int kTypeDUnits = 15;
constexpr int kTypeDEngineers = 10;
constexpr int kTypeCPerTransport = 20;
constexpr int kTypeDMainUnits = 15;
constexpr int kTypeDEngineersPerTransport = 5;
constexpr int kTypeDMaintenanceUnits = 15;
constexpr int kSmallPort = 1;
constexpr int kSmallPortEscortSteps = 80;
constexpr int kEscortSteps = 100;
constexpr int kMinEscorts = 2;
constexpr int kTankerFuel = 10000;
constexpr int kSupplyStatusTroops = 1;
constexpr int kSupplyStatusSupport = 2;
// Scenarios whose convoys always take the first candidate.
constexpr int kFixedChoiceScenarios[] = {3, 4};
constexpr int kRandomCandidates = 3;

enum class ConvoyType { None, C, D };

CString NameOf(CBasePoint* point) { return point ? point->GetDisplayName() : CString("なし"); }

// Carriers ≤ 6, then capital ships ≤ 20 − carriers taken, strongest first; returns how many.
int PickCarriersAndCapital(CShipArray& carriers, CShipArray& capital, CShipArray& out) {
    const int taken = carriers.PickStrongest(kMaxCarriers, out);
    return taken + capital.PickStrongest(kMaxLargeShips - taken, out);
}

int UndamagedSmallShipsAt(const CShipArray& all, const CBasePoint* base) {
    CShipArray ships;
    all.CollectShipsAtBase(base, &ships);
    return ships.CountUndamagedSmallShips();
}

bool IsFixedChoiceScenario(int scenario) {
    return std::find(std::begin(kFixedChoiceScenarios), std::end(kFixedChoiceScenarios), scenario) !=
           std::end(kFixedChoiceScenarios);
}

bool HasCargoSlots(const CShip* ship, int slots) {
    return ship && ship->m_pCargo && ship->m_pCargo->m_nSlotCount >= slots;
}

void ResetPlan(CAlliedTransferFleets::AlliedFleetPlan& plan) {
    plan.launch = CAlliedSeaThinking::AlliedFleetLaunch{};
    plan.ships.RemoveAll();
}

// Port and departure base, target, mode and route of the fleet, and whether it takes the standard
// air groups of its mode aboard.
void SetVoyage(CAlliedTransferFleets::AlliedFleetPlan& plan, CBasePoint* port, CBasePoint* target, int mode,
               const CRute& route, bool aircraft) {
    plan.launch.port = port;
    plan.launch.departure = port;
    plan.launch.target = target;
    plan.launch.mode = mode;
    plan.launch.route = route;
    plan.launch.loadAircraft = aircraft;
}

CTF* Launch(CTamrelDoc& doc, CAlliedTransferFleets::AlliedFleetPlan& plan) {
    plan.launch.ships = &plan.ships;
    return CAlliedSeaThinking(doc).LaunchAlliedFleet(plan.launch);
}

// The convoy's cargo: each transport's list emptied and filled with its units from the home
// stock, the tanker's with fuel.
void LoadConvoy(const CAlliedTransferFleets::AlliedSupplyPlan& plan, CCountry& home, const CCorpsArray& types) {
    for (int t = 0; t < CAlliedTransferFleets::AlliedSupplyPlan::kTransports; ++t) {
        CCarryList& cargo = *plan.transports[t]->m_pCargo;
        cargo.Clear();
        for (int l = 0; l < CAlliedTransferFleets::AlliedSupplyPlan::kLoadsPerTransport; ++l) {
            const int n = plan.counts[t][l];
            if (n <= 0) continue;
            CCorps* type = types.FindByKind(plan.kinds[t][l]);
            cargo.AddAmount(cargo.FindOrAddCorps(type), CCarryList::kNotMoved, n);
            home.TakeCorpsStockOfKind(type, n);
        }
    }
    CCarryList& fuel = *plan.tanker->m_pCargo;
    fuel.Clear();
    fuel.AddAmount(fuel.FindOrAddMaterial(kMaterialFuel), CCarryList::kNotMoved, kTankerFuel);
}

} // namespace

// --- transfers

int CAlliedTransferFleets::DepartTransferFleet() {
    FlaggedTrace(kFlag, kChannel, "%*s☆回航艦隊出港", 2, "");
    if (TransferSingaporeToLingga() || TransferToAddu() || TransferToBattleArea() || TransferBangkokToLingga())
        return 1;
    return 0;
}

int CAlliedTransferFleets::TransferSingaporeToLingga() {
    if (m_doc.m_SinarioHeader.m_nTurn != DateToTurn(kSingaporeYear, kSingaporeMonth, kSingaporePeriod)) return 0;
    AlliedFleetPlan plan;
    return PlanTransferToLingga(kSingapore, plan) && Launch(m_doc, plan) ? 1 : 0;
}

int CAlliedTransferFleets::TransferToAddu() {
    AlliedFleetPlan plan;
    return PlanTransferToAddu(plan) && Launch(m_doc, plan) ? 1 : 0;
}

int CAlliedTransferFleets::TransferToBattleArea() {
    AlliedFleetPlan plan;
    if (!PlanTransferToBattleArea(plan) ||
        !CAlliedFleetMovement(m_doc).CanSailUndetected(plan.launch.route, plan.ships))
        return 0;
    return Launch(m_doc, plan) ? 1 : 0;
}

int CAlliedTransferFleets::TransferBangkokToLingga() {
    const CBase* bangkok = m_doc.FindBaseByName(kBangkok);
    if (!bangkok || !bangkok->IsAllied()) return 0;
    AlliedFleetPlan plan;
    return PlanTransferToLingga(kBangkok, plan) && Launch(m_doc, plan) ? 1 : 0;
}

bool CAlliedTransferFleets::PlanTransferToLingga(const char* source, AlliedFleetPlan& plan) {
    ResetPlan(plan);
    CBase* from = m_doc.FindBaseByName(source);
    CBase* lingga = m_doc.FindBaseByName(kLingga);
    if (!from || !lingga) return false;
    const AirGroupRules rules{m_doc.m_SinarioHeader.m_nSinarioNumber, m_doc.m_AirArray};
    CShipArray atSource, carriers, capital, small;
    m_doc.m_ShipArray.CollectAfloatShipsAt(from, &atSource);
    atSource.SelectReadyCarriers(false, carriers, rules);
    atSource.SelectCapitalShips(false, capital);
    atSource.SelectUsableSmallWarships(false, small);
    PickCarriersAndCapital(carriers, capital, plan.ships);
    small.PickStrongest(kMaxSmallShips, plan.ships);
    if (plan.ships.GetSize() == 0) return false;
    const CRute* route = from->m_SurfaceRutes.PickRandomRouteTo(lingga);
    if (!route) return false;
    SetVoyage(plan, from, lingga, kMoveModeAlliedTransfer, *route, false);
    return true;
}

bool CAlliedTransferFleets::PlanTransferToAddu(AlliedFleetPlan& plan) {
    ResetPlan(plan);
    CBase* addu = m_doc.FindBaseByName(kAddu);
    CCountry* home = m_doc.m_CountryArray.GetAtOrNull(kBritishHomeCountry);
    if (!addu || !addu->IsAllied() || !home) return false;
    const AirGroupRules rules{m_doc.m_SinarioHeader.m_nSinarioNumber, m_doc.m_AirArray};
    CShipArray atHome, carriers, capital, battleships, cruisers, small;
    m_doc.m_ShipArray.CollectAfloatShipsAt(home, &atHome);
    atHome.SelectReadyCarriers(true, carriers, rules);
    atHome.SelectCapitalShips(true, capital);
    atHome.SelectBattleships(true, battleships);
    atHome.SelectCruisers(true, cruisers);
    atHome.SelectUsableSmallWarships(true, small);
    const bool large = carriers.GetSize() + capital.GetSize() > 0;
    if (!(large && small.GetSize() >= kAdduEscortsWithLargeShips) && small.GetSize() < kAdduEscortsAlone) return false;

    CShipArray atAddu;
    m_doc.m_ShipArray.CollectShipsAtBase(addu, &atAddu);
    const int carriersThere = atAddu.CountCarriers();
    const int battleshipsThere = atAddu.CountBattleships();
    const int cruisersThere = atAddu.CountCruisers();
    const int smallThere = atAddu.CountSmallShips();
    int room = kMaxLargeShips;
    if (kAdduCarriers - carriersThere > 0)
        room -= carriers.PickStrongest(std::min(kAdduCarriers - carriersThere, kMaxCarriers), plan.ships);
    if (kAdduBattleships - battleshipsThere > 0)
        room -= battleships.PickStrongest(std::min(room, kAdduBattleships - battleshipsThere), plan.ships);
    if (kAdduCruisers - cruisersThere > 0)
        cruisers.PickStrongest(std::min(room, kAdduCruisers - cruisersThere), plan.ships);
    if (kAdduSmallShips - smallThere > 0)
        small.PickStrongest(std::min(kAdduSmallShips - smallThere, kMaxSmallShips), plan.ships);
    if (plan.ships.GetSize() == 0) return false;

    const CRute* route = home->m_SurfaceRoutes.PickRandomOtherRouteTo(addu, &m_doc.m_SinarioHeader.m_DangerousRoute);
    if (!route) return false;
    SetVoyage(plan, home, addu, kMoveModeAlliedTransfer, *route, true);
    return true;
}

bool CAlliedTransferFleets::PlanTransferToBattleArea(AlliedFleetPlan& plan) {
    ResetPlan(plan);
    CBasePoint* area = m_doc.m_SinarioHeader.m_pBattleArea;
    CCountry* home = m_doc.m_CountryArray.GetAtOrNull(kUsHomeCountry);
    if (!IsBase(area) || !home) return false;
    const AirGroupRules rules{m_doc.m_SinarioHeader.m_nSinarioNumber, m_doc.m_AirArray};
    CShipArray atHome, small, tankers, repairShips;
    m_doc.m_ShipArray.CollectAfloatShipsAt(home, &atHome);
    atHome.SelectUsableSmallWarships(true, small);
    atHome.SelectTankers(true, tankers);
    atHome.SelectRepairShips(true, repairShips);
    if (tankers.GetSize() < kBattleAreaTankers) return false;
    const int escorts = small.GetSize();

    CShipArray fastCapital, fastCarriers, slowCapital, slowCarriers;
    atHome.SelectFastCapitalShips(true, fastCapital);
    atHome.SelectFastStrikeCarriers(true, fastCarriers, rules);
    atHome.SelectSlowCapitalShips(true, slowCapital);
    atHome.SelectSlowStrikeCarriers(true, slowCarriers, rules);
    int large = 0;
    int tankersTaken = 0;
    if (escorts >= kGroupEscorts && fastCapital.GetSize() + fastCarriers.GetSize() >= kGroupCore) {
        large = PickCarriersAndCapital(fastCarriers, fastCapital, plan.ships);
        small.PickStrongest(std::min(escorts - kGroupEscortsKept, kMaxSmallShips), plan.ships);
        tankersTaken = (large + kLargeShipsPerTanker - 1) / kLargeShipsPerTanker;
    } else if (escorts >= kGroupEscorts && slowCapital.GetSize() + slowCarriers.GetSize() >= kGroupCore) {
        large = PickCarriersAndCapital(slowCarriers, slowCapital, plan.ships);
        large += repairShips.PickStrongest(kMaxLargeShips - large, plan.ships);
        small.PickStrongest(std::min(escorts - kGroupEscortsKept, kMaxSmallShips), plan.ships);
        tankersTaken = (large + kLargeShipsPerTanker - 1) / kLargeShipsPerTanker;
    } else if (escorts >= kEscortForce) {
        CShipArray carriers, capital;
        carriers.AppendList(fastCarriers);
        carriers.AppendList(slowCarriers);
        atHome.SelectCapitalShips(true, capital);
        large = PickCarriersAndCapital(carriers, capital, plan.ships);
        small.PickStrongest(std::min(escorts - kEscortForceKept, kMaxSmallShips), plan.ships);
        tankersTaken = kBattleAreaTankers;
    } else {
        return false;
    }
    tankers.PickStrongest(tankersTaken, plan.ships);
    if (plan.ships.CountLargeShips() == 0 &&
        UndamagedSmallShipsAt(m_doc.m_ShipArray, area) >= kBattleAreaSmallShipsFull)
        return false;

    const CRute* route = home->m_SurfaceRoutes.PickRandomOtherRouteTo(area, &m_doc.m_SinarioHeader.m_DangerousRoute);
    if (!route) return false;
    SetVoyage(plan, home, area, kMoveModeAlliedTransfer, *route, true);
    return true;
}

// --- supply convoys

int CAlliedTransferFleets::DepartSupplyFleet() {
    AlliedSupplyPlan plan;
    if (!PlanSupplyFleet(plan) ||
        !CAlliedFleetMovement(m_doc).CanSailUndetected(plan.fleet.launch.route, plan.fleet.ships))
        return 0;
    // The convoy is certain to sail only once it has its fleet: until then what the loading changes
    // is kept, to be put back when no fleet can be formed.
    CCountry& home = *static_cast<CCountry*>(plan.fleet.launch.port);
    CCountryCorps stockBefore;
    stockBefore.CopyFrom(home.m_Corps);
    CShip* const loaded[] = {plan.transports[0], plan.transports[1], plan.tanker};
    CCarryList cargoBefore[std::size(loaded)];
    for (size_t i = 0; i < std::size(loaded); ++i)
        cargoBefore[i].Copy(*loaded[i]->m_pCargo);
    LoadConvoy(plan, home, m_doc.m_CorpsArray);
    if (Launch(m_doc, plan.fleet)) return 1;
    home.m_Corps.CopyFrom(stockBefore);
    for (size_t i = 0; i < std::size(loaded); ++i)
        loaded[i]->m_pCargo->Copy(cargoBefore[i]);
    return 0;
}

void CAlliedTransferFleets::CollectSupplyCandidates(CBaseArray& bases, CDWordArray& statuses) {
    bases.RemoveAll();
    statuses.RemoveAll();
    CollectReinforcementTargetsAscending(m_doc.m_BaseArray, &bases);
    m_doc.m_SinarioHeader.MoveLostConvoyTargetsLast(bases);
    // One pass over the ships for every candidate, not one per candidate.
    const std::vector<const CBasePoint*> withTransport = m_doc.m_ShipArray.BasesWithShipOfType(kShipTypeTransport);
    const auto hasTransport = [&withTransport](const CBase* base) {
        return std::binary_search(withTransport.begin(), withTransport.end(), static_cast<const CBasePoint*>(base));
    };
    for (int i = 0; i < bases.GetSize(); ++i) {
        CBase* base = bases.GetAtOrNull(i);
        int status = 0;
        if (base && base->IsAllied() && !hasTransport(base) && !m_doc.m_TFArray.HasAlliedSupplyFleetTo(base))
            status = base->CheckLandEstablishment();
        FlaggedTrace(kFlag, kChannel, "%*s%sステータス%d", 4, "", NameOf(base).GetString(), status);
        statuses.Add(static_cast<DWORD>(status));
    }
}

bool CAlliedTransferFleets::PlanSupplyFleet(AlliedSupplyPlan& plan) {
    ResetPlan(plan.fleet);
    for (int t = 0; t < AlliedSupplyPlan::kTransports; ++t) {
        plan.transports[t] = nullptr;
        for (int l = 0; l < AlliedSupplyPlan::kLoadsPerTransport; ++l) {
            plan.kinds[t][l] = 0;
            plan.counts[t][l] = 0;
        }
    }
    plan.tanker = nullptr;
    FlaggedTrace(kFlag, kChannel, "%*s☆補充艦隊出港", 2, "");

    CBaseArray bases;
    CDWordArray statuses;
    CollectSupplyCandidates(bases, statuses);
    CCountry* home = m_doc.m_CountryArray.GetAtOrNull(kUsHomeCountry);
    if (!home) return false;
    CShipArray atHome, transports;
    m_doc.m_ShipArray.CollectAfloatShipsAt(home, &atHome);
    atHome.SelectTransportsOfSpeed(true, kFastTransport, transports);
    if (transports.GetSize() < AlliedSupplyPlan::kTransports) return false;

    const CCountryCorps& stock = home->m_Corps;
    const int attack = stock.GetKindCount(kCorpsKindAttack);
    const int defence = stock.GetKindCount(kCorpsKindDefence);
    const int engineers = stock.GetKindCount(kCorpsKindEngineer);
    const int maintenance = stock.GetKindCount(kCorpsKindMaintenance);
    const bool typeC = attack >= kTypeCUnits || defence >= kTypeCUnits;
    const bool typeD = defence >= kTypeDUnits && maintenance >= kTypeDUnits && engineers >= kTypeDEngineers;

    std::vector<CBase*> targets;
    std::vector<int> targetStatuses;
    for (int i = 0; i < bases.GetSize(); ++i) {
        const int status = static_cast<int>(statuses[i]);
        if ((status == kSupplyStatusTroops && (typeC || typeD)) || (status == kSupplyStatusSupport && typeD)) {
            targets.push_back(bases.GetAtOrNull(i));
            targetStatuses.push_back(status);
        }
    }
    if (targets.empty()) return false;
    FlaggedTrace(kFlag, kChannel, "%*s目標リスト", 4, "");
    for (size_t i = 0; i < targets.size(); ++i)
        FlaggedTrace(kFlag, kChannel, "%*s%s ステータス%d", 6, "", NameOf(targets[i]).GetString(), targetStatuses[i]);

    size_t chosen = 0;
    if (!IsFixedChoiceScenario(m_doc.m_SinarioHeader.m_nSinarioNumber)) {
        chosen = static_cast<size_t>(RandomBelow(std::min(static_cast<int>(targets.size()), kRandomCandidates)));
        FlaggedTrace(kFlag, kChannel, "%*s乱数%d", 4, "", static_cast<int>(chosen));
    }
    CBase* target = targets[chosen];
    const int status = targetStatuses[chosen];
    FlaggedTrace(kFlag, kChannel, "%*s目標%s ステータス%d typeC%d typeD%d", 4, "", NameOf(target).GetString(), status,
                 typeC ? 1 : 0, typeD ? 1 : 0);
    ConvoyType type = ConvoyType::None;
    if (status == kSupplyStatusTroops && typeC)
        type = ConvoyType::C;
    else if ((status == kSupplyStatusTroops || status == kSupplyStatusSupport) && typeD)
        type = ConvoyType::D;
    if (type == ConvoyType::None || !target) return false;

    // A base reached over land from a neighbour takes attack units in place of defence units.
    const bool landNeighbour = target->m_pNeighbour[0] != nullptr;
    if (landNeighbour && attack < (type == ConvoyType::C ? kTypeCUnits : kTypeDUnits)) return false;

    const bool smallPort = target->m_nPortSize == kSmallPort;
    const int budget = smallPort ? kSmallPortEscortSteps : kEscortSteps;
    CShipArray escortLarge;
    if (!smallPort)
        atHome.SelectEscortFlaggedShips(true, escortLarge,
                                        AirGroupRules{m_doc.m_SinarioHeader.m_nSinarioNumber, m_doc.m_AirArray});
    FlaggedTrace(kFlag, kChannel, "%*s駆逐艦ｽﾃｯﾌﾟ%d以下を使用", 4, "", budget);
    CShipArray small, escorts, tankers;
    atHome.SelectUsableSmallWarships(true, small);
    if (small.PickWithinStepBudget(budget, escorts) < kMinEscorts) return false;
    atHome.SelectTankers(true, tankers);
    if (tankers.GetSize() == 0) return false;

    CShipArray convoy;
    transports.PickStrongest(AlliedSupplyPlan::kTransports, convoy);
    plan.transports[0] = convoy.GetAtOrNull(0);
    plan.transports[1] = convoy.GetAtOrNull(1);
    if (type == ConvoyType::C) {
        const int kind = landNeighbour || defence < kTypeCUnits ? kCorpsKindAttack : kCorpsKindDefence;
        FlaggedTrace(kFlag, kChannel, "%*sタイプC編成", 4, "");
        for (int t = 0; t < AlliedSupplyPlan::kTransports; ++t) {
            plan.kinds[t][0] = kind;
            plan.counts[t][0] = kTypeCPerTransport;
        }
    } else {
        FlaggedTrace(kFlag, kChannel, "%*sタイプD編成", 4, "");
        plan.kinds[0][0] = landNeighbour ? kCorpsKindAttack : kCorpsKindDefence;
        plan.counts[0][0] = kTypeDMainUnits;
        plan.kinds[0][1] = kCorpsKindEngineer;
        plan.counts[0][1] = kTypeDEngineersPerTransport;
        plan.kinds[1][0] = kCorpsKindEngineer;
        plan.counts[1][0] = kTypeDEngineersPerTransport;
        plan.kinds[1][1] = kCorpsKindMaintenance;
        plan.counts[1][1] = kTypeDMaintenanceUnits;
    }
    tankers.PickStrongest(1, convoy);
    plan.tanker = convoy.GetAtOrNull(AlliedSupplyPlan::kTransports);
    convoy.AppendList(escorts);
    if (!smallPort) escortLarge.PickWeakest(1, convoy);

    // Every cargo must find its slots and its land-weapon type, or nothing can be loaded.
    for (int t = 0; t < AlliedSupplyPlan::kTransports; ++t) {
        const int loads = plan.counts[t][1] > 0 ? 2 : 1;
        if (!HasCargoSlots(plan.transports[t], loads)) return false;
        for (int l = 0; l < loads; ++l)
            if (!m_doc.m_CorpsArray.FindByKind(plan.kinds[t][l])) return false;
    }
    if (!HasCargoSlots(plan.tanker, 1)) return false;

    if (target == m_doc.m_SinarioHeader.m_pBattleArea &&
        (UndamagedSmallShipsAt(m_doc.m_ShipArray, target) > kBattleAreaSmallShipsFull || convoy.CountLargeShips() == 0))
        return false;
    const CRute* route = home->m_SurfaceRoutes.PickRandomOtherRouteTo(target, &m_doc.m_SinarioHeader.m_DangerousRoute);
    if (!route) return false;
    plan.fleet.ships.AppendList(convoy);
    SetVoyage(plan.fleet, home, target, kMoveModeAlliedReinforce, *route, true);
    return true;
}
