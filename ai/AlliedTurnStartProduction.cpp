// The Allied side's new forces at every turn start, in one fixed order, without a screen; the
// shipping factors and the US industrial power its steps share; the dated airborne reinforcement.
#include "ai/AlliedTurnStartProduction.h"

#include "ai/AlliedAirDeployment.h"
#include "ai/AlliedAirProduction.h"
#include "ai/AlliedArmy.h"
#include "ai/AlliedShipBuilding.h"
#include "model/AlliedProduction.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/CorpsTables.h"
#include "model/TurnDate.h"

namespace {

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

void CAlliedTurnStartProduction::RunAlliedProduction(CShipArray& completed) {
    m_doc.RunTurnStartShipSteps();
    CAlliedShipBuilding(m_doc).RunAlliedShipConstruction(completed);
    CAlliedAirProduction(m_doc).RunAlliedAirProduction();
    CAlliedAirDeployment(m_doc).RunAlliedAirDeployment();
    CAlliedArmy army(m_doc);
    army.RunAlliedArmyMobilization();
    army.RunAlliedArmyDeployment();
    RunDatedReinforcements();
}

int CAlliedTurnStartProduction::GetUsShippingFactor() const {
    return UsShippingFactor(m_doc.CountMerchantsOfFleetsAt(kUsShippingCountry));
}

int CAlliedTurnStartProduction::GetIndianOceanFactor() const {
    return IndianOceanFactor(m_doc.CountMerchantsOfFleetsAt(kIndianOceanCountry));
}

int CAlliedTurnStartProduction::GetUsIndustrialPower(int factoryType, int divisor, const ProductionTrace& trace,
                                                     int indent) const {
    return m_doc.m_UsMainlandBaseArray.IndustrialPower(factoryType, divisor, trace.flag, trace.channel, indent, m_doc);
}

void CAlliedTurnStartProduction::RunDatedReinforcements() {
    const int n = DelhiReinforcementOn(m_doc.m_SinarioHeader.m_nTurn);
    if (n == 0) return;
    CBase* delhi = m_doc.FindBaseByName("ﾃﾞﾘｰ");
    if (!delhi || !delhi->IsAllied()) return;
    CAir* c47 = m_doc.m_AirArray.FindC47();
    CCorps* airborne = m_doc.m_CorpsArray.FindByKind(kCorpsKindAirborne);
    if (!c47 || !airborne) return;

    CAirList& air = delhi->m_AirList;
    if (delhi->m_nAirfield - air.GetTotal(CAirList::kBoth) < n || air.FindSlotOrEmpty(c47) < 0) return;
    CCorpsList& units = delhi->m_CorpsList;
    if (delhi->GetUnitCapacity() - units.GetTotal(CCorpsList::kBoth) < n || units.FindSlot(airborne) < 0) return;

    air.AddCount(air.FindOrAddSlot(c47), CAirList::kMoved, n);
    units.AddCount(units.FindOrAdd(airborne), CCorpsList::kMoved, n);
}
