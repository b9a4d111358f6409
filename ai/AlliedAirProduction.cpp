// The Allied aircraft production of every turn start: the United States build from the man-hours of
// their three kinds of aircraft plants, with a mix that follows the war in the Pacific; China, the
// Soviet Union and Britain receive fixed numbers by year. Everything goes into the home stocks;
// the deployment moves it on.
#include "ai/AlliedAirProduction.h"

#include <memory>

#include "ai/AlliedBaseQueries.h"
#include "ai/AlliedTurnStartProduction.h"
#include "core/DebugTrace.h"
#include "core/FlaggedTrace.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/AlliedProduction.h"
#include "model/Base.h"
#include "model/BaseTables.h"
#include "model/SinarioTables.h"
#include "model/TurnDate.h"

namespace {

constexpr int kFlag = kAirProductionTrace.flag;
constexpr int kChannel = kAirProductionTrace.channel;

// The US aircraft plants: factory types of large, medium and small aircraft.
constexpr int kLargePlant = 12;
constexpr int kMediumPlant = 13;
constexpr int kSmallPlant = 14;
constexpr int kPowerDivisor = 5;

// The development categories the production makes.
constexpr int kUsLandFighter = 13;
constexpr int kUsTwinFighter = 14;
constexpr int kUsHeavyBomber = 17;
constexpr int kUsLightBomber = 18;
constexpr int kBritishFighter = 19;
constexpr int kBritishBomber = 20;
constexpr int kSovietFighter = 23;
constexpr int kSovietLightBomber = 24;
constexpr int kSovietHeavyBomber = 25;

// The plants grow instead of producing on these periods of a month.
constexpr int kExtensionPeriods[] = {1, 6};
// This many lost Pacific emergence bases switch the US to the special production.
constexpr int kLostBasesForSpecialMode = 7;
// Heavy-bomber priority while the heavy bombers are below these tenths of all US aircraft.
constexpr int kMediumPriorityTenths = 2;
constexpr int kSmallPriorityTenths = 4;
// The PBYs are short below twelve tenths of the quota; PBYs get four tenths of the medium plants.
constexpr int kPbyShortTenths = 12;
constexpr int kPbyShareTenths = 4;

// By year index.
constexpr int kChineseFighters[kYearIndexCount] = {4, 6, 8, 10, 12};
constexpr int kBritishFighters[kYearIndexCount] = {12, 15, 18, 20, 20};
constexpr int kBritishBombers[kYearIndexCount] = {8, 12, 18, 20, 24};

// The Soviet output grows tenfold once the war in Europe is over.
constexpr CTurnDate kEuropeanWarOver{1945, 5, 1};
constexpr int kSovietPeaceMultiplier = 10;
constexpr int kSovietFighters = 10;
constexpr int kSovietBombers = 5;

// Britain's diplomatic state while it stays out of the war: 中立国.
constexpr int kBritainNeutral = 1;

// No Sunderland on the last period of a month.
constexpr int kNoSunderlandPeriod = 10;

const char* OnOff(bool on) { return on ? "ON" : "OFF"; }

int PeriodOf(int turn) {
    CTurnDate date;
    date.SetTurn(turn);
    return date.m_nPeriod;
}

bool IsPacificCountingRegion(int region) {
    return region == kRegionPacific1 || region == kRegionPacific2 || region == kRegionNewGuinea ||
           region == kRegionAustralia;
}

// Adds n of the category's new model to the country's stock; nothing without a model or a count.
void AddNewModels(CCountry& country, const CAirArray& types, int category, int n) {
    CAir* type = types.FindNewModel(category);
    if (!type || n <= 0) return;
    country.AddAirStock(type, n);
    FlaggedTrace(kFlag, kChannel, "%*s%s %d機生産", 2, "", type->m_strShortName.GetString(), n);
}

} // namespace

void CAlliedAirProduction::RunAlliedAirProduction() {
    if (CheckFlags[kFlag]) DebugTrace(kChannel, nullptr, "連合軍航空機生産");
    ProduceUsAircraft();
    ProduceChineseAircraft();
    ProduceSovietAircraft();
    ProduceBritishAircraft();
}

void CAlliedAirProduction::ProduceUsAircraft() {
    const CSinarioHeader& header = m_doc.m_SinarioHeader;
    if (CheckFlags[kFlag]) {
        CString date;
        header.FormatCurrentTurn(date);
        FlaggedTrace(kFlag, kChannel, "%*s☆米軍航空機生産 ターン%d %s", 0, "", header.m_nTurn, date.GetString());
    }
    const int period = PeriodOf(header.m_nTurn);
    for (int extension : kExtensionPeriods) {
        if (period != extension) continue;
        FlaggedTrace(kFlag, kChannel, "%*s航空機工場増築", 2, "");
        for (int i = 0; i < m_doc.m_UsMainlandBaseArray.GetSize(); ++i) {
            CBase* base = m_doc.m_UsMainlandBaseArray.GetAtOrNull(i);
            if (base && base->m_nFactory >= kLargePlant && base->m_nFactory <= kSmallPlant)
                base->AddFactoryScale(base->GetExtensionStep());
        }
        return;
    }
    if (!m_doc.m_CountryArray.GetAtOrNull(kUsHomeCountry)) return;

    FlaggedTrace(kFlag, kChannel, "%*s米民度 %d", 2, "", header.m_nUsCivicLevel);
    const int lost = m_doc.m_BaseArray.CountEmergence1NotAllied();
    FlaggedTrace(kFlag, kChannel, "%*s太平洋出現根拠地非連合領数 %d", 2, "", lost);
    if (lost >= kLostBasesForSpecialMode) {
        FlaggedTrace(kFlag, kChannel, "%*s特殊生産モード", 2, "");
        CAir* b36 = m_doc.m_AirArray.FindB36();
        if (b36 && b36->m_nDevelopment != kAirStateUndeveloped)
            ProduceUsSpecialB36(b36);
        else if (m_doc.m_AirArray.FindNewModel(kUsTwinFighter))
            ProduceUsSpecialHeavyFighter();
        else
            ProduceUsSpecialFighter();
        return;
    }

    int total = 0;
    int heavy = 0;
    CountUsPacificAircraft(total, heavy);
    const bool mediumPriority = heavy < total * kMediumPriorityTenths / 10;
    const bool smallPriority = heavy < total * kSmallPriorityTenths / 10;
    FlaggedTrace(kFlag, kChannel, "%*s総機数 %d 爆撃機数 %d 中型機重爆優先モード %s", 2, "", total, heavy,
                 OnOff(mediumPriority));
    FlaggedTrace(kFlag, kChannel, "%*s総機数 %d 爆撃機数 %d 小型機重爆優先モード %s", 2, "", total, heavy,
                 OnOff(smallPriority));
    ProduceUsLargePlants();
    ProduceUsMediumPlants(mediumPriority);
    ProduceUsSmallPlants(smallPriority);
}

int CAlliedAirProduction::ProduceUsAircraftType(CAir* type, int manHours) {
    CCountry* home = m_doc.m_CountryArray.GetAtOrNull(kUsHomeCountry);
    // A type that costs nothing would divide by zero; it is simply not built.
    if (!type || !home || type->m_nManHours <= 0 || manHours <= 0) return manHours;
    const int n = manHours / type->m_nManHours;
    if (n <= 0) return manHours;
    home->AddAirStock(type, n);
    FlaggedTrace(kFlag, kChannel, "%*s%s %d機生産", 4, "", type->m_strShortName.GetString(), n);
    return manHours - n * type->m_nManHours;
}

int CAlliedAirProduction::ProduceNewModel(int category, int manHours) {
    return ProduceUsAircraftType(m_doc.m_AirArray.FindNewModel(category), manHours);
}

int CAlliedAirProduction::ProducePbyShare(int manHours) {
    const int share = kPbyShareTenths * manHours / 10;
    return ProduceUsAircraftType(m_doc.m_AirArray.FindPby(), share) + manHours - share;
}

int CAlliedAirProduction::ProduceHalfOf(int category, int manHours) {
    const int half = manHours / 2;
    return manHours - half + ProduceNewModel(category, half);
}

void CAlliedAirProduction::ProduceUsSpecialB36(CAir* b36) {
    FlaggedTrace(kFlag, kChannel, "%*sB36開発済み", 2, "");
    const int small =
        CAlliedTurnStartProduction(m_doc).GetUsIndustrialPower(kSmallPlant, kPowerDivisor, kAirProductionTrace, 4);
    FlaggedTrace(kFlag, kChannel, "%*s工場（小）生産力 %d", 2, "", small);
    // Half of the small plants make land fighters, everything else B36s.
    const int rest =
        CAlliedTurnStartProduction(m_doc).GetUsIndustrialPower(kLargePlant, kPowerDivisor, kAirProductionTrace, 4) +
        CAlliedTurnStartProduction(m_doc).GetUsIndustrialPower(kMediumPlant, kPowerDivisor, kAirProductionTrace, 4) +
        ProduceHalfOf(kUsLandFighter, small);
    FlaggedTrace(kFlag, kChannel, "%*s残り全生産力 %d", 2, "", rest);
    ProduceUsAircraftType(b36, rest);
}

int CAlliedAirProduction::GetUsAllPlantsPower() const {
    int power = 0;
    for (int plant : {kLargePlant, kMediumPlant, kSmallPlant})
        power += CAlliedTurnStartProduction(m_doc).GetUsIndustrialPower(plant, kPowerDivisor, kAirProductionTrace, 4);
    FlaggedTrace(kFlag, kChannel, "%*s総生産力 %d", 2, "", power);
    return power;
}

void CAlliedAirProduction::ProduceUsSpecialHeavyFighter() {
    FlaggedTrace(kFlag, kChannel, "%*sB36未開発 重戦あり", 2, "");
    const int power = GetUsAllPlantsPower();
    ProduceNewModel(kUsLandFighter, ProduceHalfOf(kUsTwinFighter, power));
}

void CAlliedAirProduction::ProduceUsSpecialFighter() {
    FlaggedTrace(kFlag, kChannel, "%*sB36未開発 重戦なし", 2, "");
    const int power = GetUsAllPlantsPower();
    ProduceNewModel(kUsLandFighter, power);
}

void CAlliedAirProduction::ProduceUsLargePlants() {
    FlaggedTrace(kFlag, kChannel, "%*s☆大型機生産", 2, "");
    const int power =
        CAlliedTurnStartProduction(m_doc).GetUsIndustrialPower(kLargePlant, kPowerDivisor, kAirProductionTrace, 4);
    FlaggedTrace(kFlag, kChannel, "%*s総生産力 %d", 2, "", power);
    ProduceNewModel(kUsHeavyBomber, power);
}

void CAlliedAirProduction::ProduceUsMediumPlants(bool heavyPriority) {
    FlaggedTrace(kFlag, kChannel, "%*s☆中型機生産", 2, "");
    int power =
        CAlliedTurnStartProduction(m_doc).GetUsIndustrialPower(kMediumPlant, kPowerDivisor, kAirProductionTrace, 4);
    FlaggedTrace(kFlag, kChannel, "%*s生産力 %d", 2, "", power);

    if (AllEmergence1PbyFull(m_doc.m_BaseArray) && AllPbyRelaysFull(m_doc.m_BaseArray)) {
        FlaggedTrace(kFlag, kChannel, "%*s出現根拠地 中継根拠地所要以上", 4, "");
    } else {
        const int pbys = CountAlliedPby(m_doc.m_BaseArray) + CountAlliedPby(m_doc.m_UsMainlandBaseArray) +
                         m_doc.m_CountryArray.GetPbyStockTotal();
        const int quota = GetPbyRequirement(m_doc.m_BaseArray);
        FlaggedTrace(kFlag, kChannel, "%*sＰＢＹ合計 %d 定数 %d", 4, "", pbys, quota);
        if (pbys < quota * kPbyShortTenths / 10) power = ProducePbyShare(power);
    }
    if (heavyPriority) {
        power = ProduceHalfOf(kUsHeavyBomber, power);
        FlaggedTrace(kFlag, kChannel, "%*s残り生産力 %d", 4, "", power);
    }
    power = ProduceHalfOf(kUsLightBomber, power);
    FlaggedTrace(kFlag, kChannel, "%*s残り生産力 %d", 4, "", power);
    const int left = ProduceNewModel(kUsTwinFighter, power);
    FlaggedTrace(kFlag, kChannel, "%*s残り生産力 %d", 4, "", left);
    // No twin-engine fighter made: its man-hours make land fighters.
    if (left == power) ProduceNewModel(kUsLandFighter, power);
}

void CAlliedAirProduction::ProduceUsSmallPlants(bool heavyPriority) {
    FlaggedTrace(kFlag, kChannel, "%*s☆小型機生産", 2, "");
    int power =
        CAlliedTurnStartProduction(m_doc).GetUsIndustrialPower(kSmallPlant, kPowerDivisor, kAirProductionTrace, 4);
    FlaggedTrace(kFlag, kChannel, "%*s生産力 %d", 2, "", power);
    if (heavyPriority) {
        power = ProduceHalfOf(kUsHeavyBomber, power);
        FlaggedTrace(kFlag, kChannel, "%*s残り生産力 %d", 4, "", power);
    }
    ProduceNewModel(kUsLandFighter, power);
}

void CAlliedAirProduction::CountUsPacificAircraft(int& total, int& heavy) const {
    FlaggedTrace(kFlag, kChannel, "%*s総機数と総重爆数算定", 2, "");
    total = 0;
    heavy = 0;
    // The Pacific emergence bases, then the advance bases of each, every base once.
    CBaseArray area;
    m_doc.m_BaseArray.CollectByEmergence(kEmergencePacific, &area);
    const int emergenceBases = area.GetSize();
    for (int i = 0; i < emergenceBases; ++i)
        for (CBase* advance : area.GetAtOrNull(i)->m_pAirAdvance)
            if (advance) area.AddUnique(advance);

    for (int i = 0; i < area.GetSize(); ++i) {
        CBase* base = area.GetAtOrNull(i);
        if (!base->IsAllied() || !IsPacificCountingRegion(base->m_nRegion)) continue;
        int baseTotal = 0;
        int baseHeavy = 0;
        base->CountUsAircraft(baseTotal, baseHeavy);
        total += baseTotal;
        heavy += baseHeavy;
        FlaggedTrace(kFlag, kChannel, "%*s%13s 総機数 %3d 爆撃機数 %3d", 4, "", base->GetDisplayName().GetString(),
                     baseTotal, baseHeavy);
    }
}

void CAlliedAirProduction::ProduceChineseAircraft() {
    const CSinarioHeader& header = m_doc.m_SinarioHeader;
    FlaggedTrace(kFlag, kChannel, "%*s ", 0, "");
    FlaggedTrace(kFlag, kChannel, "%*s☆中国軍航空機生産", 0, "");
    if (header.m_bJapanBritainTreaty) {
        FlaggedTrace(kFlag, kChannel, "%*s日英不戦条約の為生産なし", 2, "");
        return;
    }
    // China's aircraft come over the Himalaya from India: no Delhi, no aircraft.
    const CBase* delhi = m_doc.m_BaseArray.FindByName("ﾃﾞﾘｰ");
    if (!delhi || delhi->GetOwner() == kSideJapan) {
        FlaggedTrace(kFlag, kChannel, "%*sデリー陥落生産なし", 2, "");
        return;
    }
    if (header.m_anCountryState[kCountryChina] != kStateAllied) {
        FlaggedTrace(kFlag, kChannel, "%*s中国中立生産なし", 2, "");
        return;
    }
    CCountry* home = m_doc.m_CountryArray.GetAtOrNull(kChineseHomeCountry);
    if (!home) return;
    AddNewModels(*home, m_doc.m_AirArray, kUsLandFighter, kChineseFighters[YearIndex(header.m_nTurn)]);
}

void CAlliedAirProduction::ProduceSovietAircraft() {
    const CSinarioHeader& header = m_doc.m_SinarioHeader;
    FlaggedTrace(kFlag, kChannel, "%*s ", 0, "");
    FlaggedTrace(kFlag, kChannel, "%*s☆ソ連軍航空機生産", 0, "");
    if (header.m_anCountryState[kCountrySoviet] == kStateAllied) {
        FlaggedTrace(kFlag, kChannel, "%*s参戦状態", 2, "");
        CCountry* home = m_doc.m_CountryArray.GetAtOrNull(kSovietHomeCountry);
        if (!home) return;
        const bool peaceInEurope = header.m_bGermanSovietPeace || header.m_nTurn >= kEuropeanWarOver.GetTurn();
        const int k = peaceInEurope ? kSovietPeaceMultiplier : 1;
        AddNewModels(*home, m_doc.m_AirArray, kSovietFighter, kSovietFighters * k);
        AddNewModels(*home, m_doc.m_AirArray, kSovietLightBomber, kSovietBombers * k);
        AddNewModels(*home, m_doc.m_AirArray, kSovietHeavyBomber, kSovietBombers * k);
        return;
    }
    FlaggedTrace(kFlag, kChannel, "%*s未参戦", 2, "");
    if (header.m_bJapanSovietTreaty) return;
    FlaggedTrace(kFlag, kChannel, "%*s日ソ不戦条約未締結", 2, "");
    // The neutral Soviet bases of the Far East re-equip with the new models as they come.
    for (int i = 0; i < m_doc.m_BaseArray.GetSize(); ++i) {
        CBase* base = m_doc.m_BaseArray.GetAtOrNull(i);
        if (base && base->m_nRegion == kRegionSoviet && base->GetSide() == kSideNeutral)
            base->m_AirList.UpgradeSovietTypes(m_doc.m_AirArray);
    }
}

void CAlliedAirProduction::ProduceBritishAircraft() {
    const CSinarioHeader& header = m_doc.m_SinarioHeader;
    FlaggedTrace(kFlag, kChannel, "%*s ", 0, "");
    FlaggedTrace(kFlag, kChannel, "%*s☆英軍航空機生産", 0, "");
    if (header.m_anCountryState[kCountryBritain] == kBritainNeutral) {
        FlaggedTrace(kFlag, kChannel, "%*s中立生産無し", 2, "");
        return;
    }
    CCountry* home = m_doc.m_CountryArray.GetAtOrNull(kBritishHomeCountry);
    if (!home) return;
    const int year = YearIndex(header.m_nTurn);
    int fighters = kBritishFighters[year];
    int bombers = kBritishBombers[year];
    FlaggedTrace(kFlag, kChannel, "%*s生産予定機数 F%d B%d", 2, "", fighters, bombers);
    // The merchant ships left in the Indian Ocean carry the British aircraft east.
    const int factor = CAlliedTurnStartProduction(m_doc).GetIndianOceanFactor();
    if (factor != 100) {
        fighters = ApplyFactor(fighters, factor);
        bombers = ApplyFactor(bombers, factor);
        FlaggedTrace(kFlag, kChannel, "%*sインド洋作戦により F%d B%d", 2, "", fighters, bombers);
    }
    AddNewModels(*home, m_doc.m_AirArray, kBritishFighter, fighters);
    AddNewModels(*home, m_doc.m_AirArray, kBritishBomber, bombers);
    if (PeriodOf(header.m_nTurn) == kNoSunderlandPeriod) return;
    if (CAir* sunderland = m_doc.m_AirArray.FindSunderland()) {
        home->AddAirStock(sunderland, 1);
        FlaggedTrace(kFlag, kChannel, "%*s%s 1機生産", 2, "", sunderland->m_strShortName.GetString());
    }
}
