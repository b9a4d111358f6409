/*
 * Gives the base editor its combo names and converts between stored codes and combo items.
 * ComboNames supplies the count that ItemOfCode and CodeOfItem need for the factory combo, so both
 * must be given the count of the same mode. The continued flags are read from and written to the
 * attacking force of the base's battle, not the base.
 */
#include "editors/BaseEditRules.h"

#include "model/AirList.h"
#include "model/Base.h"
#include "model/BaseTables.h"
#include "model/CorpsListPlus.h"
#include "model/LoadedRange.h"
#include "model/Materials.h"

namespace {

// The editor's own region names, wider than the screens' short ones.
constexpr const char* kBaseEditRegionNames[kRegionCount] = {
    "日本",   "満州",   "朝鮮",     "台湾",   "仏印", "太平洋１",   "太平洋２",     "中国", "タイ",
    "ビルマ", "インド", "インド洋", "マレー", "蘭印", "フィリピン", "ニューギニア", "豪州", "ソ連"};

// The main map's bases have the first nine factory kinds.
constexpr int kBaseEditMainFactoryKinds = 9;

} // namespace

const EditorValueRange CBaseEditRules::kAirfieldRange{0, CBase::kMaxLoadedAirfield};
const EditorValueRange CBaseEditRules::kFortificationRange{0, CBase::kMaxFortification};
const EditorValueRange CBaseEditRules::kPublicOrderRange{0, CBase::kMaxPublicOrder};
// Symmetric around 0, so negative counts are accepted too.
const EditorValueRange CBaseEditRules::kAircraftCountRange{-CAirList::kMaxLoadedCount, CAirList::kMaxLoadedCount};
const EditorValueRange CBaseEditRules::kUnitCountRange{-CCorpsList::kMaxLoadedCount, CCorpsList::kMaxLoadedCount};

std::span<const char* const> CBaseEditRules::ComboNames(UINT id, bool usMainland) {
    switch (id) {
    case kRegion:
        return kBaseEditRegionNames;
    case kTerrain:
        return kTerrainNames;
    case kSettlement:
        return kSettlementNames;
    case kMinedMaterial:
        return kMaterialNames;
    case kFactoryKind:
        // The main map sees a prefix of the same table, so a factory code means the same kind in
        // both modes.
        return std::span<const char* const>(kFactoryNames)
            .first(static_cast<size_t>(usMainland ? kFactoryCount : kBaseEditMainFactoryKinds));
    case kConstructionTask:
        return kConstructionNames;
    case kPortSize:
        return kPortSizeNames;
    case kEmergence:
        return kEmergenceNames;
    case kArea:
        return kAreaNames;
    default:
        return {};
    }
}

bool CBaseEditRules::EndsWithNone(UINT id) { return id == kMinedMaterial || id == kFactoryKind; }

// With 9 names, code -1 gives item 9 and code 3 gives item 3.
int CBaseEditRules::ItemOfCode(int code, int names) { return code < 0 ? names : code; }

// The reverse: item 9 of 9 names, or -1 for no selection, gives -1.
int CBaseEditRules::CodeOfItem(int item, int names) { return item < 0 || item >= names ? -1 : item; }

// With 185 bases, -1 gives 184, 20 gives 20, and 500 gives the current index.
int CBaseEditRules::BaseOfTypedId(int typed, int count, int current) {
    if (typed == -1) return count - 1;
    return typed >= 0 && typed < count ? typed : current;
}

void CBaseEditRules::LoadContinuedFlags(const CBase& base, int& japan, int& allied) {
    const CCorpsListPlus* attacker = base.GetBattleAttacker();
    japan = attacker ? attacker->m_bJapanContinued : 0;
    allied = attacker ? attacker->m_bAlliedContinued : 0;
}

void CBaseEditRules::StoreContinuedFlag(CBase& base, UINT id, int value) {
    CCorpsListPlus* attacker = base.GetBattleAttacker();
    if (!attacker) return;
    if (id == kJapanContinued) attacker->m_bJapanContinued = value;
    if (id == kAlliedContinued) attacker->m_bAlliedContinued = value;
}
