// The Allied side's new forces at every turn start, in one fixed order, without a screen; the
// shipping factors and the US industrial power its steps share; the dated airborne reinforcement.
#include "document/TamrelDoc.h"
#include "model/AlliedProduction.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/CorpsTables.h"
#include "model/TurnDate.h"

namespace {

// The bazooka comes into service on this date.
constexpr CTurnDate kBazookaDate{1942, 10, 1};

// The airborne force flown into "ﾃﾞﾘｰ": on each date this many C47s and as many airborne units.
struct DatedAirborne {
    CTurnDate date;
    int count;
};
constexpr DatedAirborne kDelhiReinforcements[] = {
    {{1943, 2, 1}, 30},
    {{1944, 2, 1}, 60},
    {{1945, 2, 1}, 90},
    {{1946, 2, 1}, 90},
};

int DelhiReinforcementOn(int turn) {
    for (const DatedAirborne& entry : kDelhiReinforcements)
        if (entry.date.GetTurn() == turn) return entry.count;
    return 0;
}

} // namespace

void CTamrelDoc::RunAlliedTurnStartProduction(AlliedTurnNews& news) {
    news.previousBattleArea = m_SinarioHeader.m_pBattleArea;
    news.battleAreaDecided = DecideBattleArea();
    CompleteAlliedTechnologies(news);
    RunAlliedProduction(news.ships);
}

void CTamrelDoc::RunAlliedProduction(CShipArray& completed) {
    RunTurnStartShipSteps();
    RunAlliedShipConstruction(completed);
    RunAlliedAirProduction();
    RunAlliedAirDeployment();
    RunAlliedArmyMobilization();
    RunAlliedArmyDeployment();
    RunDatedReinforcements();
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

int CTamrelDoc::GetUsShippingFactor() const { return UsShippingFactor(CountMerchantsOfFleetsAt(kUsShippingCountry)); }

int CTamrelDoc::GetIndianOceanFactor() const {
    return IndianOceanFactor(CountMerchantsOfFleetsAt(kIndianOceanCountry));
}

int CTamrelDoc::GetUsIndustrialPower(int factoryType, int divisor, const ProductionTrace& trace, int indent) const {
    return m_UsMainlandBaseArray.IndustrialPower(factoryType, divisor, trace.flag, trace.channel, indent, *this);
}

void CTamrelDoc::RunDatedReinforcements() {
    const int n = DelhiReinforcementOn(m_SinarioHeader.m_nTurn);
    if (n == 0) return;
    CBase* delhi = FindBaseByName("ﾃﾞﾘｰ");
    if (!delhi || !delhi->IsAllied()) return;
    CAir* c47 = m_AirArray.FindC47();
    CCorps* airborne = m_CorpsArray.FindByKind(kCorpsKindAirborne);
    if (!c47 || !airborne) return;

    CAirList& air = delhi->m_AirList;
    if (delhi->m_nAirfield - air.GetTotal(CAirList::kBoth) < n || air.FindSlotOrEmpty(c47) < 0) return;
    CCorpsList& units = delhi->m_CorpsList;
    if (delhi->GetUnitCapacity() - units.GetTotal(CCorpsList::kBoth) < n || units.FindSlot(airborne) < 0) return;

    air.AddCount(air.FindOrAddSlot(c47), CAirList::kMoved, n);
    units.AddCount(units.FindOrAdd(airborne), CCorpsList::kMoved, n);
}
