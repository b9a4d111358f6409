// The Allied army at every turn start: the four home countries mobilise land units into their
// stocks, and the stocks go out to the bases where the Allied thinking finds them.
#include "ai/AlliedArmy.h"

#include <algorithm>

#include "ai/AlliedBaseQueries.h"
#include "ai/AlliedTurnStartProduction.h"
#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "core/FlaggedTrace.h"
#include "model/AlliedProduction.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BaseTables.h"
#include "model/CorpsTables.h"
#include "model/SinarioTables.h"
#include "model/TurnDate.h"

namespace {

constexpr int kMobilizationFlag = kArmyMobilizationTrace.flag;
constexpr int kMobilizationChannel = kArmyMobilizationTrace.channel;
constexpr int kDeploymentFlag = kArmyDeploymentTrace.flag;
constexpr int kDeploymentChannel = kArmyDeploymentTrace.channel;

// The US mainland's factories that make tanks; the industrial power counts them in tenths.
constexpr int kTankFactory = 8;
constexpr int kTankManHourDivisor = 10;
// On even periods a draw below this keeps the US infantry at home.
constexpr int kUsDraftSkipBelow = 80;

// Tables by year index (model/AlliedProduction.h).
using YearTable = int[kYearIndexCount];
constexpr YearTable kUsDefence = {20, 20, 30, 30, 40};
constexpr YearTable kUsMaintenance = {15, 20, 20, 25, 30};
constexpr YearTable kUsEngineers = {15, 20, 20, 25, 30};
constexpr YearTable kChineseAttack = {20, 30, 40, 50, 60};
constexpr YearTable kChineseSecurity = {60, 50, 40, 30, 20};
constexpr YearTable kChineseMaintenance = {4, 4, 5, 5, 6};
constexpr YearTable kChineseEngineers = {5, 5, 6, 7, 8};
constexpr YearTable kBritishAttack = {20, 30, 40, 60, 80};
constexpr YearTable kBritishDefence = {30, 30, 30, 20, 20};
constexpr YearTable kBritishMaintenance = {6, 7, 8, 9, 10};
constexpr YearTable kBritishEngineers = {6, 6, 7, 7, 8};
constexpr YearTable kBritishTanks = {6, 10, 12, 14, 20};

// The Soviet army at war, times ten from this date or after a German-Soviet peace.
constexpr int kSovietAttack = 30;
constexpr int kSovietSupport = 3;
constexpr int kSovietTanks = 15;
constexpr int kSovietFullWarFactor = 10;
constexpr CTurnDate kSovietFullWarDate{1945, 5, 1};

// The new models of the Soviet aircraft lines that the special force brings.
constexpr int kSovietFighterCategory = 23;
constexpr int kSovietLightBomberCategory = 24;
constexpr int kSovietHeavyBomberCategory = 25;

// Maintenance units and engineers go to attack units once the stock holds this many of them.
constexpr int kSupportStockLimit = 30;

struct Date {
    int year, month, period;
};
Date DateOf(int turn) {
    CTurnDate date{};
    date.SetTurn(turn);
    return {date.m_nYear, date.m_nMonth, date.m_nPeriod};
}

CString DateText(int turn) {
    CString text;
    FormatTurn(turn, text);
    return text;
}

void TraceStock(int flag, int channel, const CCountry& country, int indent) {
    if (CheckFlags[flag]) country.TraceCorpsStock(channel, indent);
}

void TraceGarrison(int flag, int channel, const CBase& base, int indent) {
    if (CheckFlags[flag]) base.m_CorpsList.TraceContents(channel, indent);
}

// China, the Soviet Union and Britain: maintenance units or engineers while the stock holds
// fewer than 30 of the kind, attack units after that.
void AddSupportUnits(CCountry& country, int kind, int n, const CCorpsArray& types) {
    const int into = country.m_Corps.GetKindCount(kind) < kSupportStockLimit ? kind : kCorpsKindAttack;
    country.AddCorpsStockOfKind(into, n, types);
}

void AddTanks(CCountry& country, CCorps* type, int n) {
    if (type && n > 0) country.AddCorpsStock(type, n);
}

// Every tank factory of the US mainland grows by its extension step, up to the largest scale.
void ExtendUsTankFactories(CBaseArray& usMainland) {
    for (int i = 0; i < usMainland.GetSize(); ++i) {
        CBase* base = usMainland.GetAtOrNull(i);
        if (base && base->m_nFactory == kTankFactory) base->AddFactoryScale(base->GetExtensionStep());
    }
}

// The Soviet, Chinese and British deployment: the stock shared out over the Allied-held
// emergence bases of the category, each drawn at random in turn taking its share of what is left.
struct EmergenceDeployment {
    const char* title;
    int country;
    int emergence;
    bool needsRoad; // a base without a road neighbour gets nothing
};
constexpr EmergenceDeployment kSovietDeployment{"☆ソ連出現根拠地への配備", kSovietHomeCountry, kEmergenceSoviet, false};
constexpr EmergenceDeployment kChineseDeployment{"☆中国出現根拠地への配備", kChineseHomeCountry, kEmergenceChina,
                                                 false};
constexpr EmergenceDeployment kBritishDeployment{"☆英国出現根拠地への配備", kBritishHomeCountry, kEmergenceBritish,
                                                 true};

void DeployToEmergenceBases(const EmergenceDeployment& rule, const CBaseArray& allBases, CCountry* home) {
    FlaggedTrace(kDeploymentFlag, kDeploymentChannel, "%*s%s", 0, "", rule.title);
    if (!home) return;
    CBaseArray bases;
    allBases.CollectByEmergence(rule.emergence, &bases);
    if (rule.needsRoad) bases.RemoveBasesWithoutNeighbours();
    FlaggedTrace(kDeploymentFlag, kDeploymentChannel, "%*s出現根拠地", 2, "");
    for (int i = bases.GetSize() - 1; i >= 0; --i) {
        CBase* base = bases.GetAtOrNull(i);
        if (base && base->IsAllied()) continue;
        if (base) {
            FlaggedTrace(kDeploymentFlag, kDeploymentChannel, "%*s%sは連合領でない", 4, "",
                         base->GetDisplayName().GetString());
        }
        bases.RemoveAt(i);
    }
    if (CheckFlags[kDeploymentFlag]) bases.TraceList(kDeploymentChannel, 4);

    CCountryCorps& stock = home->m_Corps;
    while (bases.GetSize() > 0) {
        const int remaining = bases.GetSize();
        const int drawn = RandomBelow(remaining);
        CBase& base = *bases.GetAtOrNull(drawn);
        bases.RemoveAt(drawn);
        const CString name = base.GetDisplayName();
        FlaggedTrace(kDeploymentFlag, kDeploymentChannel, "%*s%s配備  戦力", 2, "", name.GetString());
        TraceGarrison(kDeploymentFlag, kDeploymentChannel, base, 4);
        FlaggedTrace(kDeploymentFlag, kDeploymentChannel, "%*s本土戦力", 2, "");
        TraceStock(kDeploymentFlag, kDeploymentChannel, *home, 4);

        // This base's share of every type; a share of nothing takes no slot.
        CCorpsList share;
        for (int i = 0; i < stock.GetSize(); ++i) {
            CCorps* type = stock.GetType(i);
            const int n = stock.GetCount(i) / remaining;
            if (!type || n <= 0) continue;
            share.AddCount(share.FindOrAdd(type), CCorpsList::kNotMoved, n);
        }
        CCorpsList moved(share);
        base.TransferCorpsIn(share, false);
        // share keeps what did not fit; the stock gives up only what went in.
        moved.SubtractCounts(share);
        stock.SubtractList(moved);
        stock.RemoveEmptyEntries();
        FlaggedTrace(kDeploymentFlag, kDeploymentChannel, "%*s移動実行後の%s", 2, "", name.GetString());
        TraceGarrison(kDeploymentFlag, kDeploymentChannel, base, 4);
        FlaggedTrace(kDeploymentFlag, kDeploymentChannel, "%*s移動実行後の本国", 2, "");
        TraceStock(kDeploymentFlag, kDeploymentChannel, *home, 4);
    }
}

} // namespace

void CAlliedArmy::RunAlliedArmyMobilization() {
    const bool traced = CheckFlags[CFUSALANDPRODUCT] != 0;
    if (traced) DebugTrace(kMobilizationChannel, nullptr, "連合軍陸軍生産");
    MobilizeUsMainland();
    MobilizeChina();
    MobilizeSoviet();
    if (traced) DebugTraceRefresh(kMobilizationChannel);
    MobilizeBritain();
}

// --- mobilisation

void CAlliedArmy::MobilizeUsMainland() {
    const int turn = m_doc.m_SinarioHeader.m_nTurn;
    const Date date = DateOf(turn);
    FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "%*s☆米本土動員処理 %s", 0, "", DateText(turn).GetString());
    // The first period of a month is given to the tank factories, except in April and October.
    if (date.period == 1 && date.month != 4 && date.month != 10) {
        FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "%*s戦車工場増築", 2, "");
        ExtendUsTankFactories(m_doc.m_UsMainlandBaseArray);
        return;
    }
    CCountry* us = m_doc.m_CountryArray.GetAtOrNull(kUsHomeCountry);
    if (!us) return;

    bool draft = true;
    if (date.period % 2 == 0) {
        const int draw = RandomBelow(100);
        FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "%*s乱数%d", 2, "", draw);
        if (draw < kUsDraftSkipBelow) {
            draft = false;
            FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "%*s動員しない", 2, "");
        }
    }
    FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "%*s米本土部隊", 2, "");
    TraceStock(kMobilizationFlag, kMobilizationChannel, *us, 4);
    const int factor = CAlliedTurnStartProduction(m_doc).GetUsShippingFactor();
    if (factor != 100)
        FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "米本土通商破壊戦により 生産力%d%%に低下", factor);

    if (draft) {
        const int year = YearIndex(turn);
        us->AddCorpsStockOfKind(kCorpsKindDefence, ApplyFactor(kUsDefence[year], factor), m_doc.m_CorpsArray);
        us->AddCorpsStockOfKind(kCorpsKindMaintenance, ApplyFactor(kUsMaintenance[year], factor), m_doc.m_CorpsArray);
        us->AddCorpsStockOfKind(kCorpsKindEngineer, ApplyFactor(kUsEngineers[year], factor), m_doc.m_CorpsArray);
    }

    if (date.month == 10 && (date.period == 1 || date.period == 6)) {
        FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "%*s米本土西部工場増築", 2, "");
        ExtendUsTankFactories(m_doc.m_UsMainlandBaseArray);
    } else {
        FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "%*s米民度 %d", 2, "",
                     m_doc.m_SinarioHeader.m_nUsCivicLevel);
        const int manHours = CAlliedTurnStartProduction(m_doc).GetUsIndustrialPower(kTankFactory, kTankManHourDivisor,
                                                                                    kArmyMobilizationTrace, 4);
        FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "%*s工数 %d", 2, "", manHours);
        CCorps* tank = m_doc.m_CorpsArray.FindDevelopedByCategory(kCorpsCategoryUsTank);
        // A type that costs no man-hours has no number that the man-hours buy: none is made.
        if (tank && tank->m_nMobilization > 0) AddTanks(*us, tank, manHours / tank->m_nMobilization);
    }
    FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "%*s米本土部隊動員・生産後", 2, "");
    TraceStock(kMobilizationFlag, kMobilizationChannel, *us, 4);
}

void CAlliedArmy::MobilizeChina() {
    FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "%*s☆中国軍動員処理", 0, "");
    CCountry* china = m_doc.m_CountryArray.GetAtOrNull(kChineseHomeCountry);
    if (!china) return;
    FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "%*s動員前", 2, "");
    TraceStock(kMobilizationFlag, kMobilizationChannel, *china, 4);
    if (m_doc.m_SinarioHeader.m_anCountryState[kCountryChina] != kStateAllied) {
        FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "  中国中立生産なし");
        return;
    }
    const int turn = m_doc.m_SinarioHeader.m_nTurn;
    if (DateOf(turn).period == 1) {
        const int year = YearIndex(turn);
        china->AddCorpsStockOfKind(kCorpsKindAttack, kChineseAttack[year], m_doc.m_CorpsArray);
        china->AddCorpsStockOfKind(kCorpsKindSecurity, kChineseSecurity[year], m_doc.m_CorpsArray);
        AddSupportUnits(*china, kCorpsKindMaintenance, kChineseMaintenance[year], m_doc.m_CorpsArray);
        AddSupportUnits(*china, kCorpsKindEngineer, kChineseEngineers[year], m_doc.m_CorpsArray);
    }
    FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "%*s動員後", 2, "");
    TraceStock(kMobilizationFlag, kMobilizationChannel, *china, 4);
}

void CAlliedArmy::MobilizeSoviet() {
    FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "%*s☆ソ連軍動員処理", 0, "");
    CCountry* soviet = m_doc.m_CountryArray.GetAtOrNull(kSovietHomeCountry);
    if (!soviet) return;
    FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "%*s動員前", 2, "");
    TraceStock(kMobilizationFlag, kMobilizationChannel, *soviet, 4);
    const CSinarioHeader& header = m_doc.m_SinarioHeader;
    const int turn = header.m_nTurn;
    const bool fullWar = turn >= kSovietFullWarDate.GetTurn();
    const int state = header.m_anCountryState[kCountrySoviet];

    if (state == kStateAllied) {
        FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "%*s参戦状態", 2, "");
        const int k = header.m_bGermanSovietPeace || fullWar ? kSovietFullWarFactor : 1;
        if (DateOf(turn).period == 1) {
            soviet->AddCorpsStockOfKind(kCorpsKindAttack, kSovietAttack * k, m_doc.m_CorpsArray);
            AddSupportUnits(*soviet, kCorpsKindMaintenance, kSovietSupport * k, m_doc.m_CorpsArray);
            AddSupportUnits(*soviet, kCorpsKindEngineer, kSovietSupport * k, m_doc.m_CorpsArray);
        }
        AddTanks(*soviet, m_doc.m_CorpsArray.FindDevelopedByCategory(kCorpsCategorySovietTank), kSovietTanks * k);
        FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "%*s動員・生産後", 2, "");
        TraceStock(kMobilizationFlag, kMobilizationChannel, *soviet, 4);
        return;
    }
    if (state != kStateNeutral || header.m_bJapanSovietTreaty) return;

    // Neutral: the Soviet bases that stand apart renew their garrisons with the new models.
    for (int i = 0; i < m_doc.m_BaseArray.GetSize(); ++i) {
        CBase* base = m_doc.m_BaseArray.GetAtOrNull(i);
        if (base && base->m_nRegion == kRegionSoviet && base->IsNeutral())
            base->m_CorpsList.UpgradeSovietTypes(m_doc.m_CorpsArray);
    }
    if (!fullWar) return;
    CBaseArray candidates;
    CollectSovietReinforcementBases(m_doc.m_BaseArray, &candidates);
    if (candidates.GetSize() == 0) return;
    CBase& chosen = *candidates.GetAtOrNull(RandomBelow(candidates.GetSize()));
    FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "%*s%sに特殊配備", 2, "",
                 chosen.GetDisplayName().GetString());
    chosen.AddSpecialDeployment(
        m_doc.m_CorpsArray.FindByKind(kCorpsKindAttack), m_doc.m_CorpsArray.FindByKind(kCorpsKindMaintenance),
        m_doc.m_CorpsArray.FindByKind(kCorpsKindEngineer), m_doc.m_AirArray.FindNewModel(kSovietFighterCategory),
        m_doc.m_AirArray.FindNewModel(kSovietLightBomberCategory),
        m_doc.m_AirArray.FindNewModel(kSovietHeavyBomberCategory),
        m_doc.m_CorpsArray.FindDevelopedByCategory(kCorpsCategorySovietTank));
}

void CAlliedArmy::MobilizeBritain() {
    FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "%*s☆英軍動員処理", 0, "");
    CCountry* britain = m_doc.m_CountryArray.GetAtOrNull(kBritishHomeCountry);
    if (!britain) return;
    FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "%*s動員前", 2, "");
    TraceStock(kMobilizationFlag, kMobilizationChannel, *britain, 4);
    if (m_doc.m_SinarioHeader.m_anCountryState[kCountryBritain] == kStateNeutral) {
        FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "%*s中立", 2, "");
        return;
    }
    const int factor = CAlliedTurnStartProduction(m_doc).GetIndianOceanFactor();
    if (factor != 100)
        FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "インド洋作戦により 生産力%d%%に低下", factor);
    const int turn = m_doc.m_SinarioHeader.m_nTurn;
    const int year = YearIndex(turn);
    if (DateOf(turn).period == 1) {
        int attack = kBritishAttack[year];
        int defence = kBritishDefence[year];
        int maintenance = kBritishMaintenance[year];
        int engineers = kBritishEngineers[year];
        FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "動員予定 攻撃%d 守備%d 整備%d 設営%d", attack, defence,
                     maintenance, engineers);
        if (factor != 100) {
            attack = ApplyFactor(attack, factor);
            defence = ApplyFactor(defence, factor);
            maintenance = ApplyFactor(maintenance, factor);
            engineers = ApplyFactor(engineers, factor);
            FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "インド洋作戦により 攻撃%d 守備%d 整備%d 設営%d",
                         attack, defence, maintenance, engineers);
        }
        britain->AddCorpsStockOfKind(kCorpsKindAttack, attack, m_doc.m_CorpsArray);
        britain->AddCorpsStockOfKind(kCorpsKindDefence, defence, m_doc.m_CorpsArray);
        AddSupportUnits(*britain, kCorpsKindMaintenance, maintenance, m_doc.m_CorpsArray);
        AddSupportUnits(*britain, kCorpsKindEngineer, engineers, m_doc.m_CorpsArray);
    }
    const int tanks = ApplyFactor(kBritishTanks[year], factor);
    if (factor != 100)
        FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "インド洋作戦により 戦車 %dにダウン", tanks);
    AddTanks(*britain, m_doc.m_CorpsArray.FindDevelopedByCategory(kCorpsCategoryBritishTank), tanks);
    FlaggedTrace(kMobilizationFlag, kMobilizationChannel, "%*s動員・生産後", 2, "");
    TraceStock(kMobilizationFlag, kMobilizationChannel, *britain, 4);
}

// --- deployment

void CAlliedArmy::RunAlliedArmyDeployment() {
    if (CheckFlags[kDeploymentFlag]) {
        const int turn = m_doc.m_SinarioHeader.m_nTurn;
        CString line;
        line.Format("☆陸軍配備 ターン%d %s", turn, DateText(turn).GetString());
        DebugTrace(kDeploymentChannel, line, "連合軍陸軍配備");
    }
    DeployUsArmyToWesternBases();
    DeploySovietArmy();
    DeployChineseArmy();
    DeployBritishArmy();
}

void CAlliedArmy::DeployUsArmyToWesternBases() {
    FlaggedTrace(kDeploymentFlag, kDeploymentChannel, "%*s☆米本土西部根拠地への配備", 0, "");
    CCountry* us = m_doc.m_CountryArray.GetAtOrNull(kUsHomeCountry);
    if (!us) return;
    FlaggedTrace(kDeploymentFlag, kDeploymentChannel, "%*s本土戦力", 2, "");
    TraceStock(kDeploymentFlag, kDeploymentChannel, *us, 4);
    CBaseArray emergence;
    m_doc.m_BaseArray.CollectByEmergence(kEmergencePacific, &emergence);
    FlaggedTrace(kDeploymentFlag, kDeploymentChannel, "%*s出現根拠地", 2, "");
    if (CheckFlags[kDeploymentFlag]) emergence.TraceList(kDeploymentChannel, 4);

    // Each land quota with the kind that fills it; the tank quota is not filled from here.
    struct QuotaKind {
        int quota;
        int kind;
    };
    constexpr QuotaKind kQuotaKinds[] = {{0, kCorpsKindDefence}, {2, kCorpsKindMaintenance}, {3, kCorpsKindEngineer}};

    CCountryCorps& stock = us->m_Corps;
    for (int i = 0; i < emergence.GetSize(); ++i) {
        CBase* base = emergence.GetAtOrNull(i);
        if (!base || !IsBase(base->m_pWestBase)) continue;
        CBase& west = *static_cast<CBase*>(base->m_pWestBase);
        const CString westName = west.GetDisplayName();
        FlaggedTrace(kDeploymentFlag, kDeploymentChannel, "%*s%s=>%s", 4, "", base->GetDisplayName().GetString(),
                     westName.GetString());
        FlaggedTrace(kDeploymentFlag, kDeploymentChannel, "%*s戦力", 4, "");
        TraceGarrison(kDeploymentFlag, kDeploymentChannel, west, 6);
        CCorpsList& garrison = west.m_CorpsList;
        for (const QuotaKind& q : kQuotaKinds) {
            const int held = garrison.GetCount(garrison.FindKind(q.kind), CCorpsList::kBoth);
            const int need = west.m_nLandEstablishment[q.quota] - held;
            const int entry = stock.FindKind(q.kind);
            if (need < 1 || entry < 0) continue;
            const int k = std::min(need, stock.GetCount(entry));
            if (k <= 0) continue;
            // A garrison with every slot taken by other types gets none; the stock keeps them.
            const int slot = garrison.FindOrAdd(stock.GetType(entry));
            if (slot < 0) continue;
            garrison.AddCount(slot, CCorpsList::kMoved, k);
            stock.SubCount(entry, k);
        }
        stock.RemoveEmptyEntries();
        FlaggedTrace(kDeploymentFlag, kDeploymentChannel, "%*s%s配備後", 4, "", westName.GetString());
        TraceGarrison(kDeploymentFlag, kDeploymentChannel, west, 6);
        FlaggedTrace(kDeploymentFlag, kDeploymentChannel, "%*s配備後本土", 4, "");
        TraceStock(kDeploymentFlag, kDeploymentChannel, *us, 6);
    }
}

void CAlliedArmy::DeploySovietArmy() {
    DeployToEmergenceBases(kSovietDeployment, m_doc.m_BaseArray, m_doc.m_CountryArray.GetAtOrNull(kSovietHomeCountry));
}

void CAlliedArmy::DeployChineseArmy() {
    DeployToEmergenceBases(kChineseDeployment, m_doc.m_BaseArray,
                           m_doc.m_CountryArray.GetAtOrNull(kChineseHomeCountry));
}

void CAlliedArmy::DeployBritishArmy() {
    DeployToEmergenceBases(kBritishDeployment, m_doc.m_BaseArray,
                           m_doc.m_CountryArray.GetAtOrNull(kBritishHomeCountry));
}
