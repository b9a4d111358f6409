#include "info/ShipNameChoice.h"

#include "model/Class.h"
#include "model/Ship.h"
#include "model/ShipNameArray.h"
#include "model/ShipNameUse.h"
#include "model/TextHelpers.h"

namespace {

constexpr int kNumbersPerSeries = 1000;
constexpr int kJapaneseAllegiance = 0;

// Allied, reserved and Hunt names are never given to the player's ships.
bool IsAlliedOrReservedType(int nameType) {
    return nameType >= kShipNameTypeAlliedBattleship && nameType <= kShipNameTypeHunt;
}

bool FitsField(const CString& text) { return text.GetLength() <= kShipNameFieldBytes; }

} // namespace

int GetShipNameCategory(const CClass& shipClass) { return GetShipNameTypeOfShipType(shipClass.m_nType); }

std::vector<ShipNameRow> ListShipNameChoices(const CClass& shipClass, int categoryFilter, const CShipNameArray& pool,
                                             const CObArray& ships) {
    if (shipClass.m_nBaseShipNameId != 0) return ListNumberedNames(shipClass.m_nBaseShipNameId, ships);
    return ListPoolNames(pool, categoryFilter ? GetShipNameCategory(shipClass) : -1, ships);
}

std::vector<ShipNameRow> ListPoolNames(const CShipNameArray& pool, int category, const CObArray& ships) {
    std::vector<ShipNameRow> rows;
    for (int i = 0; i < pool.GetSize(); ++i) {
        const CShipName* entry = pool.GetAtOrNull(i);
        if (!entry || IsAlliedOrReservedType(entry->m_nNameType)) continue;
        if (category != -1 && entry->m_nNameType != category) continue;
        if (IsNameInUse(ships, i) || !FitsField(entry->m_strName)) continue;
        rows.push_back({entry->m_strName, i});
    }
    return rows;
}

std::vector<ShipNameRow> ListNumberedNames(int base, const CObArray& ships) {
    int used[kNumbersPerSeries] = {};
    MarkUsedNumbers(ships, used, base, kJapaneseAllegiance);
    std::vector<ShipNameRow> rows;
    for (int k = 1; k < kNumbersPerSeries && static_cast<int>(rows.size()) < kMaxNumberedNameRows; ++k) {
        if (used[k]) continue;
        const int nameId = base + k;
        CString text;
        FormatNumberedShipName(nameId, text);
        if (IsNameInUse(ships, nameId) || !FitsField(text)) continue;
        rows.push_back({text, nameId});
    }
    return rows;
}

bool IsChosenNameInUse(const CObArray& ships, int nameId) { return IsNameInUse(ships, nameId); }

bool IsTypedNameInUse(const CObArray& ships, const char* text) { return IsNameTextInUse(ships, text); }

CString FitTypedShipName(const char* text) {
    CString name(text);
    TruncateToBytes(name, kShipNameFieldBytes);
    return name;
}
