// The rules of a turn's start that need no screen: the intelligence chance, the Allied refits,
// repairs and transfers between home countries, and the material totals of the turn report.
#include <algorithm>
#include <climits>

#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "core/FlaggedTrace.h"
#include "document/TamrelDoc.h"
#include "model/AlliedProduction.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/ClassTables.h"
#include "model/ShipCategory.h"
#include "model/TurnDate.h"

namespace {

// Countries by their index in the document's array, beside the home countries of the production.
constexpr int kPacificArrivalCountry = kUsHomeCountry;
constexpr int kReinforcementSourceCountry = 1;
constexpr int kFurtherHomeCountry = 3;

// Refits are done at the home yard whose data id is 0.
constexpr int kRefitYardId = 0;

constexpr int kBaseIntelligenceRate = 30;
constexpr int kIntelligencePerEmergenceBase = 5;
constexpr int kMaxIntelligenceRate = 100;

// The bazooka comes into service on this date.
constexpr CTurnDate kBazookaDate{1942, 10, 1};
constexpr int kShipProductChannel = kShipConstructionTrace.channel;

// Ten turns after Attu has fallen, the ships of the further home country head for the Pacific.
constexpr int kAttuFollowUpTurns = 10;

// Ships that sail through the canal wait 15 turns on its far side.
constexpr int kPanamaWaitStart = kShipStatePanamaLast;

// The dated reinforcements of the scenario types.
struct DatedTransfer {
    int scenarioType;
    int year, month, period;
    int battleships, carriers, cruisers, smallShips;
};
constexpr DatedTransfer kDatedTransfers[] = {
    {1, 1942, 2, 8, 3, 2, 4, 16},
    {1, 1942, 7, 2, 3, 1, 4, 14},
    {1, 1944, 8, 1, 3, 1, 5, 14},
    {2, 1942, 7, 3, 200, 200, 200, 200},
};

// The British fleet waits at Attu in exactly this strength before the rest of it follows.
constexpr int kAttuBattleships = 6;
constexpr int kAttuCruisers = 12;
constexpr int kAttuCarriers = 12;
constexpr int kAttuSmallShips = 40;

bool IsAt(const CShip& ship, const CBasePoint* point) { return point && ship.m_pLocation == point; }

template <class Fn> void ForEachShip(const CShipArray& ships, Fn&& fn) {
    for (int i = 0; i < ships.GetSize(); ++i)
        if (CShip* ship = ships.GetAtOrNull(i)) fn(*ship);
}

// The fully fuelled ships at from that pass the test leave dry for to.
template <class Pred>
void SendFuelledShips(const CShipArray& ships, const CBasePoint* from, CBasePoint* to, Pred&& pred) {
    if (!from || !to) return;
    ForEachShip(ships, [&](CShip& ship) {
        if (!IsAt(ship, from) || !ship.IsFullyFuelled() || !pred(ship)) return;
        ship.m_nFuel = 0;
        ship.m_pLocation = to;
    });
}

} // namespace

void CTamrelDoc::ComputeIntelligenceRate() {
    int rate = kBaseIntelligenceRate;
    for (int i = 0; i < CBase::kMainBaseCount; ++i) {
        const CBase* base = GetBase(i);
        if (base && base->m_nEmergence != 0 && base->IsFriendly()) rate += kIntelligencePerEmergenceBase;
    }
    rate = std::min(rate, kMaxIntelligenceRate);
    if (CheckFlags[CFINTELLIGENCE100]) rate = kMaxIntelligenceRate;
    m_SinarioHeader.m_nIntelligenceRate = rate;
}

void CTamrelDoc::RunTurnStartShipSteps() {
    // A refitted ship is repaired as the new class it became; the transfers move the ships that
    // repairs have made ready.
    CompleteRefitsAtHome();
    RunAlliedRepairs();
    RunScenarioEvents();
}

void CTamrelDoc::CompleteRefitsAtHome() {
    const int turn = m_SinarioHeader.m_nTurn;
    ForEachShip(m_ShipArray, [&](CShip& ship) {
        const CBasePoint* location = ship.m_pLocation;
        if (!IsCountry(location) || static_cast<const CCountry*>(location)->m_nDataId != kRefitYardId) return;
        if (!ship.IsFullyFuelled() || ship.m_nRefitPermissionTurn == 0 || turn < ship.m_nRefitPermissionTurn) return;
        // The refitted design is the next class in the list; a ship of the last class has none to
        // become and keeps waiting.
        const int index = m_ClassArray.IndexOfObject(ship.m_pClass);
        CClass* refitted = index < 0 ? nullptr : m_ClassArray.GetAtOrNull(index + 1);
        if (!refitted) return;
        ship.m_pClass = refitted;
        const int limit = 3 * refitted->m_nUpperSteps / 4;
        if (limit < ship.m_nUpperSteps) ship.m_nUpperSteps = limit;
        ship.m_nFuel = 0;
        ship.m_nRefitPermissionTurn = 0;
    });
}

void CTamrelDoc::RunAlliedRepairs() {
    FlaggedTrace(CFUSASHIPPRODUCT, kShipProductChannel, "%*s☆艦船修理", 0, "");
    m_ShipArray.RepairAlliedShipsAtHome();
    m_BaseArray.RepairAtAlliedBases(m_ShipArray);
}

void CTamrelDoc::RunScenarioEvents() {
    MoveEastCoastShips();

    const int turn = m_SinarioHeader.m_nTurn;
    for (const DatedTransfer& transfer : kDatedTransfers) {
        if (m_SinarioHeader.m_nSinarioType != transfer.scenarioType) continue;
        if (turn != DateToTurn(transfer.year, transfer.month, transfer.period)) continue;
        TransferAlliedShips(transfer.battleships, transfer.carriers, transfer.cruisers, transfer.smallShips);
    }

    CCountry* britain = m_CountryArray.GetAtOrNull(kBritishHomeCountry);
    CCountry* eastCoast = m_CountryArray.GetAtOrNull(kUsEastCoastCountry);
    const CBase* attu = FindBaseByName("ｱｯｽﾞ");
    if (attu && attu->IsJapanese()) {
        SendFuelledShips(m_ShipArray, britain, eastCoast, [](const CShip& ship) {
            const int category = CategoryOf(ship);
            return category != kShipCategoryLargeTransport && category != kShipCategorySubmarine &&
                   category != kShipCategoryMerchant;
        });
    }

    const int fallTurn = m_SinarioHeader.m_nAttuFallTurn;
    const CCountry* further = m_CountryArray.GetAtOrNull(kFurtherHomeCountry);
    if (fallTurn != -1 && turn >= fallTurn + kAttuFollowUpTurns && further && eastCoast) {
        ForEachShip(m_ShipArray, [&](CShip& ship) {
            if (!IsAt(ship, further)) return;
            ship.m_pLocation = eastCoast;
            ship.m_nFuel = 0;
        });
    }

    MoveUsShipsFromBritain();
    MoveBritishShipsWest();
}

void CTamrelDoc::MoveEastCoastShips() {
    const CCountry* eastCoast = m_CountryArray.GetAtOrNull(kUsEastCoastCountry);
    CCountry* arrival = m_CountryArray.GetAtOrNull(kPacificArrivalCountry);
    if (!eastCoast || !arrival) return;
    CShipArray atEastCoast;
    m_ShipArray.CollectShipsAt(eastCoast, &atEastCoast);
    if (m_SinarioHeader.m_nPanamaRepairLeft == 0) {
        atEastCoast.SetAllStates(kShipStateNotMoved);
        atEastCoast.SetLocationAll(arrival);
        return;
    }
    atEastCoast.AdvancePanamaWait(arrival);
}

void CTamrelDoc::TransferAlliedShips(int battleships, int carriers, int cruisers, int smallShips) {
    const CCountry* source = m_CountryArray.GetAtOrNull(kReinforcementSourceCountry);
    const bool canalOpen = m_SinarioHeader.m_nPanamaRepairLeft == 0;
    CCountry* destination = m_CountryArray.GetAtOrNull(canalOpen ? kPacificArrivalCountry : kUsEastCoastCountry);
    if (!source || !destination) return;

    CShipArray atSource;
    m_ShipArray.CollectShipsAt(source, &atSource);
    CShipArray battleshipPool;
    CShipArray cruiserPool;
    CShipArray smallPool;
    CShipArray carrierPool;
    atSource.SelectBattleships(false, battleshipPool);
    atSource.SelectCruisers(false, cruiserPool);
    atSource.SelectUsableSmallWarships(false, smallPool);
    atSource.SelectReadyCarriers(false, carrierPool, AirGroupRules{m_SinarioHeader.m_nSinarioNumber, m_AirArray});

    CShipArray transfer;
    battleshipPool.TakeRandomShips(battleships, transfer);
    cruiserPool.TakeRandomShips(cruisers, transfer);
    smallPool.TakeRandomShips(smallShips, transfer);
    carrierPool.TakeRandomShips(carriers, transfer);

    transfer.SetLocationAll(destination);
    // The canal is still under repair: the ships go round and wait their turns on the far side.
    if (!canalOpen) transfer.SetAllStates(kPanamaWaitStart);
}

void CTamrelDoc::MoveUsShipsFromBritain() {
    FlaggedTrace(CFUSASHIPPRODUCT, kShipProductChannel, "%*s☆英本土ー＞米本土東部回航処理", 0, "");
    SendFuelledShips(m_ShipArray, m_CountryArray.GetAtOrNull(kBritishHomeCountry),
                     m_CountryArray.GetAtOrNull(kUsEastCoastCountry),
                     [](const CShip& ship) { return ship.m_pClass->m_nNationality == kClassNationUsa; });
}

void CTamrelDoc::MoveBritishShipsWest() {
    FlaggedTrace(CFUSASHIPPRODUCT, kShipProductChannel, "%*s☆英本土ー＞米本土東部回航処理", 0, "");
    const CBase* attu = FindBaseByName("ｱｯｽﾞ");
    if (!attu) return;
    CShipArray atAttu;
    m_ShipArray.CollectShipsAt(attu, &atAttu);
    if (atAttu.CountOfCategory(kShipCategoryBattleship) != kAttuBattleships ||
        atAttu.CountOfCategory(kShipCategoryCruiser) != kAttuCruisers ||
        atAttu.CountOfCategory(kShipCategoryCarrier) != kAttuCarriers ||
        atAttu.CountOfCategory(kShipCategorySmall) != kAttuSmallShips)
        return;
    SendFuelledShips(m_ShipArray, m_CountryArray.GetAtOrNull(kBritishHomeCountry),
                     m_CountryArray.GetAtOrNull(kUsEastCoastCountry),
                     [](const CShip& ship) { return ship.m_pClass->m_nNationality != kClassNationUsa; });
}

void CTamrelDoc::CollectMaterialTotals(int out[kMaterialCount]) {
    // Every stock half may hold up to CBase::kMaxStock, so 185 bases and a fleet of holds add up
    // past an int: summed wide, and a total beyond an int is shown as the largest one.
    long long totals[kMaterialCount] = {};
    for (int i = 0; i < CBase::kMainBaseCount; ++i) {
        const CBase* base = GetBase(i);
        if (!base || !base->IsFriendly()) continue;
        for (int k = 0; k < kMaterialCount; ++k)
            totals[k] += base->GetStock(k, CBase::kBoth);
    }
    ForEachShip(m_ShipArray, [&](const CShip& ship) {
        if (ship.m_nAllegiance != kSideJapan || !ship.m_pCargo) return;
        const CCarryList& cargo = *ship.m_pCargo;
        for (int slot = 0; slot < cargo.m_nSlotCount; ++slot) {
            if (cargo.GetCorps(slot)) continue;
            // A code outside the seven materials counts nowhere rather than outside the totals.
            const int material = cargo.GetMaterial(slot);
            if (material < 0 || material >= kMaterialCount) continue;
            totals[material] += cargo.GetAmount(slot, CCarryList::kBoth);
        }
    });
    for (int k = 0; k < kMaterialCount; ++k)
        out[k] = static_cast<int>(std::clamp<long long>(totals[k], INT_MIN, INT_MAX));
}

void CTamrelDoc::CompleteAlliedTechnologies(AlliedTurnNews& news) {
    CSinarioHeader& header = m_SinarioHeader;
    const int turn = header.m_nTurn;
    const int rate = header.m_nIntelligenceRate;
    if (turn == kBazookaDate.GetTurn()) {
        header.m_bBazooka = 1;
        news.bazookaReported = RandomBelow(100) < rate ? 1 : 0;
    }
    m_Technology.CompleteAlliedTechnologies(header, news.technologyGroups, news.technologyItems);
    m_AirArray.IntroduceNewModels(news.aircraftTypes, turn, rate);
    m_CorpsArray.UpdateForeignDevelopment(news.landWeaponTypes, turn, rate);
}
