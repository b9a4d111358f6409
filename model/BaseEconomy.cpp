// The base's economy: what ships, air transports and regular transports bring and take, what the
// factory makes, how stocks settle at the end of a turn and what the engineers build.
#include <algorithm>
#include <memory>

#include "core/CheckFlags.h"
#include "core/FlaggedTrace.h"
#include "model/Air.h"
#include "model/Base.h"
#include "model/BaseTables.h"
#include "model/CarryList.h"
#include "model/Corps.h"
#include "model/CorpsTables.h"
#include "model/Rute.h"

namespace {

constexpr int kConstructionAirfield = 1;
constexpr int kConstructionFortification = 2;
// What the engineers will not raise a fortification past, whatever the garrison.
constexpr int kMaxFortification = CBase::kMaxFortification;
constexpr int kSettingChannel = 19;

// Land units a garrison may hold, by area.
constexpr int kUnitCapacity[kAreaCount] = {270, 540, 990};
// A large anchorage has no practical limit; the screens show it as unlimited.
constexpr int kPortSteps[kPortSizeCount] = {0, 200, 2000, 100000000};
// Highest airfield by area (rows) and terrain column: mountains, broken ground, plain.
constexpr int kMaxAirfieldTable[kAreaCount * 3] = {100, 200, 300, 200, 400, 600, 300, 600, 900};
constexpr int kTerrainPlain = 0;
constexpr int kTerrainMountain = 2;

struct Processing {
    int input; // material, -1 none
    int inputPerBatch;
    int output; // material, -1 none
    int outputPerBatch;
};
// By factory code 0-8; yards, plants and arsenals make nothing out of stock.
constexpr Processing kProcessing[] = {
    {kMaterialIronOre, 40, kMaterialIron, 2},      // 製鉄所
    {kMaterialBauxite, 20, kMaterialAluminium, 1}, // 精錬所
    {kMaterialCrudeOil, 10, kMaterialFuel, 5},     // 精油所
    {kMaterialNone, 0, kMaterialNone, 0},          // 造船所
    {kMaterialNone, 0, kMaterialNone, 0},          // 海軍工廠
    {kMaterialNone, 0, kMaterialNone, 0},          // 航空機工場
    {kMaterialIron, 2, kMaterialAmmunition, 1},    // 弾薬工場
    {kMaterialNone, 0, kMaterialFuel, 5},          // 人造精油所
    {kMaterialNone, 0, kMaterialNone, 0},          // 戦車工場
};
constexpr int kFactorySyntheticOil = 7;
constexpr Processing kNoProcessing = {kMaterialNone, 0, kMaterialNone, 0};

// Iron one extension uses and the factory scale it adds, by factory code 0-14.
constexpr int kExtensionIron[kFactoryCount] = {700, 700, 700, 700, 700, 400, 500, 1000,
                                               500, 700, 700, 700, 400, 400, 400};
constexpr int kExtensionStep[kFactoryCount] = {50, 50, 50, 50, 50, 15, 30, 10, 10, 50, 50, 50, 15, 15, 15};

// Construction divisors by terrain and weather code 晴 曇 雨 豪雨 雪 吹雪 霧 時化 台風; 0: nothing
// gets built in that weather.
constexpr int kAirfieldDivisor[kTerrainCount][9] = {
    {1, 1, 2, 0, 2, 0, 0, 1, 0}, // 平地
    {2, 2, 3, 0, 3, 0, 0, 2, 0}, // 荒地
    {3, 3, 0, 0, 0, 0, 0, 3, 0}, // 山地
    {2, 2, 2, 3, 2, 3, 0, 2, 0}, // 密林
    {2, 2, 2, 3, 2, 3, 0, 2, 0}, // 森林
    {1, 1, 0, 0, 0, 0, 0, 1, 0}, // 湿地
};
constexpr int kFortificationDivisor[kTerrainCount][9] = {
    {1, 1, 2, 0, 2, 0, 0, 1, 0}, // 平地
    {1, 1, 2, 0, 2, 0, 0, 1, 0}, // 荒地
    {2, 2, 3, 0, 0, 0, 0, 2, 0}, // 山地
    {1, 1, 2, 3, 2, 3, 0, 1, 0}, // 密林
    {1, 1, 2, 3, 2, 3, 0, 1, 0}, // 森林
    {1, 1, 0, 0, 0, 0, 0, 1, 0}, // 湿地
};

int Divisor(const int (&table)[kTerrainCount][9], int terrain, int weather) {
    if (terrain < 0 || terrain >= kTerrainCount || weather < 0 || weather >= 9) return 0;
    return table[terrain][weather];
}

const Processing& ProcessingOf(int factory) {
    return factory >= 0 && factory < static_cast<int>(std::size(kProcessing)) ? kProcessing[factory] : kNoProcessing;
}

const char* ShortMaterialName(int material) {
    return material >= 0 && material < kMaterialCount ? kMaterialShortNames[material] : "";
}

// The Allied construction decision: each level is a list of tests taken in order; the first that
// holds names the task.
enum class Test { WBelowT, WBelowHalfT, WUnder, FBelowRPlus30, FBelowA, FBelow100AndM, FBelow200AndM, FBelowM };
struct Rule {
    Test test;
    int k; // WUnder: the multiple of the troops
    int task;
};
constexpr int kA = kConstructionAirfield;
constexpr int kF = kConstructionFortification;
constexpr Rule kLevel1[] = {{Test::WBelowT, 0, kF},       {Test::FBelowRPlus30, 0, kA}, {Test::FBelowA, 0, kA},
                            {Test::FBelow100AndM, 0, kA}, {Test::WUnder, 3, kF},        {Test::FBelow200AndM, 0, kA},
                            {Test::WUnder, 5, kF},        {Test::FBelowM, 0, kA}};
constexpr Rule kLevel2[] = {{Test::WBelowHalfT, 0, kF},   {Test::FBelowRPlus30, 0, kA}, {Test::FBelowA, 0, kA},
                            {Test::FBelow100AndM, 0, kA}, {Test::WBelowT, 0, kF},       {Test::FBelow200AndM, 0, kA},
                            {Test::WUnder, 3, kF},        {Test::FBelowM, 0, kA},       {Test::WUnder, 5, kF}};
constexpr Rule kLevel3[] = {{Test::WUnder, 2, kF},        {Test::FBelowRPlus30, 0, kA}, {Test::FBelowA, 0, kA},
                            {Test::FBelow100AndM, 0, kA}, {Test::WUnder, 3, kF},        {Test::FBelow200AndM, 0, kA},
                            {Test::WUnder, 5, kF},        {Test::FBelowM, 0, kA}};
constexpr Rule kLevel4[] = {{Test::WUnder, 2, kF},
                            {Test::FBelowA, 0, kA},
                            {Test::FBelow100AndM, 0, kA},
                            {Test::WUnder, 5, kF},
                            {Test::FBelowM, 0, kA}};
constexpr Rule kOtherLevel[] = {{Test::WUnder, 5, kF}};

struct Figures {
    int t, r, a, f, w, m;
};

bool Holds(const Rule& rule, const Figures& x) {
    switch (rule.test) {
    case Test::WBelowT:
        return x.w < x.t;
    case Test::WBelowHalfT:
        return x.w < x.t / 2;
    case Test::WUnder:
        return x.w < kMaxFortification && x.w < rule.k * x.t;
    case Test::FBelowRPlus30:
        return x.f < x.r + 30;
    case Test::FBelowA:
        return x.f < x.a;
    case Test::FBelow100AndM:
        return x.f < 100 && x.f < x.m;
    case Test::FBelow200AndM:
        return x.f < 200 && x.f < x.m;
    case Test::FBelowM:
        return x.f < x.m;
    }
    return false;
}

template <size_t N> int FirstTask(const Rule (&rules)[N], const Figures& x) {
    for (const Rule& rule : rules)
        if (Holds(rule, x)) return rule.task;
    return kConstructionNone;
}

} // namespace

int CBase::GetUnitCapacity() const { return m_nArea >= 0 && m_nArea < kAreaCount ? kUnitCapacity[m_nArea] : 0; }

int CBase::GetPortStepCapacity() const {
    return m_nPortSize >= 0 && m_nPortSize < kPortSizeCount ? kPortSteps[m_nPortSize] : 0;
}

int CBase::GetMaxAirfield() const {
    if (m_nArea < 0 || m_nArea >= kAreaCount) return 0;
    const int column = m_nTerrain == kTerrainMountain ? 0 : m_nTerrain == kTerrainPlain ? 2 : 1;
    return kMaxAirfieldTable[m_nArea * 3 + column];
}

// --- deliveries and withdrawals

void CBase::ReceiveAircraft(const CAirList& list) {
    for (int from = 0; from < CAirList::kMaxSlots; ++from) {
        CAir* type = list.GetAir(from);
        if (!type) continue;
        int n = list.GetCount(from, CAirList::kBoth);
        const int found = m_AirList.FindSlotOrEmpty(type);
        const int m = found < 0 ? 0 : std::min(n, CAirList::kMaxCount - m_AirList.GetCount(found, kMoved));
        if (m > 0) {
            m_AirList.AddCount(m_AirList.FindOrAddSlot(type), kMoved, m);
            n -= m;
        }
        AddStock(kMaterialIron, kMoved, n * type->m_nIron);
        AddStock(kMaterialAluminium, kMoved, n * type->m_nAluminium);
    }
}

void CBase::ReceiveCargo(const CCarryList& cargo) {
    int room = std::max(0, GetUnitCapacity() - m_CorpsList.GetTotal(CCorpsList::kBoth));
    for (int from = 0; from < CCarryList::kMaxSlots; ++from) {
        if (cargo.IsSlotEmpty(from)) continue;
        CCorps* type = cargo.GetCorps(from);
        if (!type) {
            const int material = cargo.GetMaterial(from);
            if (material != kMaterialNone) AddStock(material, kMoved, cargo.GetAmount(from, CCarryList::kBoth));
            continue;
        }
        int n = cargo.GetAmount(from, CCarryList::kBoth);
        if (m_CorpsList.FindSlot(type) >= 0 && room > 0) {
            const int slot = m_CorpsList.FindOrAdd(type);
            const int m = std::min(room, n);
            m_CorpsList.AddCount(slot, kMoved, m);
            n -= m;
            room -= m;
        }
        AddStock(kMaterialIron, kMoved, n * type->m_nIron);
    }
}

bool CBase::UnloadAlliedCargo(CCarryList& cargo) {
    bool handled = false;
    for (int from = 0; from < CCarryList::kMaxSlots; ++from) {
        if (cargo.IsSlotEmpty(from)) continue;
        const int amount = cargo.GetAmount(from, CCarryList::kNotMoved);
        if (CCorps* type = cargo.GetCorps(from)) {
            int slot = m_CorpsList.FindSlot(type);
            if (slot < 0) {
                m_CorpsList.DropMilitiaOrOldestVehicle();
                slot = m_CorpsList.FindSlot(type);
            }
            if (slot >= 0) m_CorpsList.AddCount(m_CorpsList.FindOrAdd(type), kMoved, amount);
        } else if (cargo.GetMaterial(from) == kMaterialNone) {
            continue;
        }
        cargo.SubtractAmount(from, CCarryList::kNotMoved, amount);
        handled = true;
    }
    const int capacity = GetUnitCapacity();
    if (m_CorpsList.GetTotal(CCorpsList::kBoth) > capacity) m_CorpsList.CutToTotal(capacity);
    cargo.Compact();
    return handled;
}

void CBase::TakeAirTransportLoad(const CCarryList& cargo) {
    for (int from = 0; from < CCarryList::kMaxSlots; ++from) {
        const int amount = cargo.GetAmount(from, CCarryList::kNotMoved);
        if (const CCorps* type = cargo.GetCorps(from)) {
            const int slot = m_CorpsList.FindType(type);
            if (slot >= 0) m_CorpsList.SubCount(slot, kNotMoved, amount);
        } else if (cargo.GetMaterial(from) != kMaterialNone) {
            SubStock(cargo.GetMaterial(from), kNotMoved, amount);
        }
    }
    m_CorpsList.Compact();
}

void CBase::ReceiveAirTransportLoad(const CCarryList& cargo) {
    for (int from = 0; from < CCarryList::kMaxSlots; ++from) {
        const int amount = cargo.GetAmount(from, CCarryList::kNotMoved);
        if (CCorps* type = cargo.GetCorps(from)) {
            const int slot = m_CorpsList.FindOrAdd(type);
            if (slot >= 0) m_CorpsList.AddCount(slot, kMoved, amount);
        } else if (cargo.GetMaterial(from) != kMaterialNone) {
            AddStock(cargo.GetMaterial(from), kMoved, amount);
        }
    }
}

void CBase::AddRegisteredRoute(const CRute& route) {
    auto copy = std::make_unique<CRute>();
    copy->Copy(route);
    m_RegisteredRutes.Add(copy.release());
}

// --- factory

int CBase::GetProcessingInput() const { return ProcessingOf(m_nFactory).input; }

int CBase::GetFactoryMaterial() const { return ProcessingOf(m_nFactory).output; }

void CBase::GetProcessingInputName(CString& text) const { text = ShortMaterialName(GetProcessingInput()); }

void CBase::GetFactoryMaterialName(CString& text) const { text = ShortMaterialName(GetFactoryMaterial()); }

int CBase::GetProcessingOutput(int syntheticOilLevel) const {
    const Processing& p = ProcessingOf(m_nFactory);
    const int limit = p.input == kMaterialNone ? kMaxStock : GetStock(p.input, kBoth) / p.inputPerBatch;
    const int batches = std::min(m_nPublicOrder * m_nFactoryScale / 100, limit);
    int output = batches * p.outputPerBatch;
    // Synthetic oil gets better with the scenario's level: half output at level 0, full at 5.
    if (m_nFactory == kFactorySyntheticOil) output = batches * (5 + syntheticOilLevel) / 10;
    return std::min(output, GetStockRoom(p.output, kMoved));
}

void CBase::FormatProcessingOutput(int syntheticOilLevel, CString& text) const {
    text.Format("%d", GetProcessingOutput(syntheticOilLevel));
}

void CBase::ConsumeProcessingInput(int output) {
    const Processing& p = ProcessingOf(m_nFactory);
    // Synthetic oil needs no input; a factory that makes nothing has nothing to use up.
    if (m_nFactory == kFactorySyntheticOil || p.input == kMaterialNone || p.outputPerBatch <= 0) return;
    const int batches = (output + p.outputPerBatch - 1) / p.outputPerBatch;
    UseStock(p.input, kMoved, batches * p.inputPerBatch);
}

int CBase::GetExtensionIron() const {
    return m_nFactory >= 0 && m_nFactory < kFactoryCount ? kExtensionIron[m_nFactory] : 0;
}

int CBase::GetExtensionStep() const {
    return m_nFactory >= 0 && m_nFactory < kFactoryCount ? kExtensionStep[m_nFactory] : 0;
}

// --- turn bookkeeping

void CBase::EndTurn() {
    const int maintenance = m_CorpsList.FindKind(kCorpsKindMaintenance);
    const int points = maintenance < 0 ? 0 : 10 * m_CorpsList.GetCount(maintenance, kNotMoved);
    m_AirList.RestoreWithMaintenance(points);
    for (auto& stock : m_nStock) {
        const long long sum = static_cast<long long>(stock[kNotMoved]) + stock[kMoved];
        // What does not fit waits in the moved half rather than being lost.
        if (sum <= kMaxStock) {
            stock[kNotMoved] = static_cast<int>(sum);
            stock[kMoved] = 0;
        } else {
            stock[kNotMoved] = kMaxStock;
            stock[kMoved] = static_cast<int>(sum - kMaxStock);
        }
    }
    m_CorpsList.ResetMoved();
}

void CBase::ResetTurnFlags() {
    m_bScouted = 0;
    if (m_pAttacker) m_pAttacker->ClearContinueFlags();
    m_bConfusion = 0;
    m_nPatrolRadius = 0;
}

// --- construction

namespace {

// The engineers' day's work: all of them are spent; returns how many worked, doubled for the
// Allies, whose construction units are far better equipped.
int SpendEngineers(CCorpsList& corps, int slot, int side) {
    const int n = corps.GetCount(slot, CCorpsList::kNotMoved);
    corps.SubCount(slot, CCorpsList::kNotMoved, n);
    corps.AddCount(slot, CCorpsList::kMoved, n);
    return side == kSideAllied ? n * 2 : n;
}

} // namespace

int CBase::BuildAirfield(const CWeather& weather) {
    const int engineers = m_CorpsList.FindKind(kCorpsKindEngineer);
    if (engineers < 0) return -1;
    const int d = Divisor(kAirfieldDivisor, m_nTerrain, GetWeather(weather));
    if (d == 0) return 0;
    m_nAirfield += SpendEngineers(m_CorpsList, engineers, GetSide()) / d;
    const int built = m_nAirfield;
    m_nAirfield = std::min(m_nAirfield, GetMaxAirfield());
    return built;
}

int CBase::BuildFortification(const CWeather& weather) {
    const int engineers = m_CorpsList.FindKind(kCorpsKindEngineer);
    if (engineers < 0) return -1;
    const int d = Divisor(kFortificationDivisor, m_nTerrain, GetWeather(weather));
    if (d == 0) return 0;
    const int n = SpendEngineers(m_CorpsList, engineers, GetSide());
    // Positions only make sense for the troops there to man them.
    const int cap = 5 * m_CorpsList.GetTroopTotal(CCorpsList::kBoth);
    if (m_nFortification >= cap || m_nFortification >= kMaxFortification) return m_nFortification;
    const int built = m_nFortification + n / d;
    m_nFortification = std::min({built, cap, kMaxFortification});
    return built;
}

void CBase::ChooseConstructionTask(int level, const CWeather& weather) {
    const CString name = GetDisplayName();
    FlaggedTrace(CFUSASETTING, kSettingChannel, "%*s☆%s設営", 0, "", name.GetString());
    const int engineers = m_CorpsList.FindKind(kCorpsKindEngineer);
    if (engineers < 0) {
        FlaggedTrace(CFUSASETTING, kSettingChannel, "%*s設営なし", 2, "");
        return;
    }
    if (m_CorpsList.GetCount(engineers, kNotMoved) == 0) {
        FlaggedTrace(CFUSASETTING, kSettingChannel, "%*s設営未整備なし", 2, "");
        return;
    }
    Figures x{};
    x.t = m_CorpsList.GetTroopTotal(CCorpsList::kBoth);
    x.r = m_nAirEstablishment[0] + m_nAirEstablishment[1];
    x.a = m_AirList.GetTotal(CAirList::kBoth);
    x.f = m_nAirfield;
    x.w = m_nFortification;
    x.m = GetMaxAirfield();
    FlaggedTrace(CFUSASETTING, kSettingChannel, "%*s部隊数%d 航空機所要%d 航空機数%d 飛行場%d 陣地%d", 2, "", x.t, x.r,
                 x.a, x.f, x.w);
    int task = kConstructionNone;
    switch (level) {
    case 1:
        task = FirstTask(kLevel1, x);
        break;
    case 2:
        task = FirstTask(kLevel2, x);
        break;
    case 3:
        task = FirstTask(kLevel3, x);
        break;
    case 4:
        task = FirstTask(kLevel4, x);
        break;
    default:
        task = FirstTask(kOtherLevel, x);
        break;
    }
    FlaggedTrace(CFUSASETTING, kSettingChannel, "%*sコマンド%s", 2, "", kConstructionNames[task]);
    m_nConstruction = task;
    if (task == kConstructionAirfield)
        BuildAirfield(weather);
    else if (task == kConstructionFortification)
        BuildFortification(weather);
}
