#include "editors/OptionRules.h"

#include <array>

#include "model/SinarioHeader.h"

namespace {

using OptionLayout::kMaxButtons;
using OptionLayout::kSettingsRowCount;

// A header field and what each button of its row stores. An on/off field reads back by whether
// it is non-zero, so a stored 5 still shows as on.
struct SettingsRow {
    int CSinarioHeader::*field;
    bool onOff;
    std::array<int, kMaxButtons> values;
};

// In row order, top to bottom; the button counts are the layout's.
constexpr std::array<SettingsRow, kSettingsRowCount> kRows{{
    {&CSinarioHeader::m_bLandCountAll, true, {1, 0}},
    {&CSinarioHeader::m_nAllianceMorale, true, {1, 0}},
    {&CSinarioHeader::m_bShowEnemyNames, true, {1, 0}},
    {&CSinarioHeader::m_nUboatStrength, false, {0, 1, 2}},
    {&CSinarioHeader::m_nAttackCountLimit, false, {0, 1, 2, 3}},
    {&CSinarioHeader::m_bTorpedoDuds, true, {1, 0}},
    {&CSinarioHeader::m_bDetection, true, {1, 0}},
    {&CSinarioHeader::m_bYearModifier, true, {1, 0}},
    {&CSinarioHeader::m_bMoraleByDate, true, {1, 0}},
    // Button 0 gives a new fleet the day-battle flag, button 1 the night-battle one.
    {&CSinarioHeader::m_bNightBattle, true, {0, 1}},
    {&CSinarioHeader::m_bAutoPortEntry, true, {1, 0}},
    {&CSinarioHeader::m_bInitiativePenalty, true, {1, 0}},
    {&CSinarioHeader::m_nScrapConfirmation, true, {1, 0}},
    {&CSinarioHeader::m_nBaseAaLimit, false, {0, 1, 2}},
    {&CSinarioHeader::m_nFleetAaLimit, false, {0, 1, 2}},
    {&CSinarioHeader::m_nLevelBombingShip, false, {0, 1, 2}},
    {&CSinarioHeader::m_bTargetLostCheck, true, {1, 0}},
    {&CSinarioHeader::m_nReturnBaseRule, true, {1, 0}},
}};

static_assert(OptionLayout::kHitRateRowCount == kHitRateKindCount * kSideCount, "a row for each kind and side");
static_assert(OptionLayout::kHitRateButtons == kHitRateLevelCount, "a button for each level");

bool IsSettingsRow(int row) { return row >= 0 && row < kSettingsRowCount; }
bool IsButton(int page, int row, int button) { return button >= 0 && button < OptionLayout::ButtonCount(page, row); }
bool IsHitRateRow(int row) { return row >= 0 && row < OptionLayout::kHitRateRowCount; }

} // namespace

int COptionRules::GetSettingsButton(const CSinarioHeader& header, int row) {
    if (!IsSettingsRow(row)) return -1;
    const SettingsRow& r = kRows[row];
    int value = header.*r.field;
    if (r.onOff) value = value != 0 ? 1 : 0;
    for (int button = 0; button < OptionLayout::ButtonCount(OptionLayout::kSettingsPage, row); ++button)
        if (r.values[button] == value) return button;
    return -1;
}

void COptionRules::StoreSettingsButton(CSinarioHeader& header, int row, int button) {
    if (!IsSettingsRow(row) || !IsButton(OptionLayout::kSettingsPage, row, button)) return;
    header.*kRows[row].field = kRows[row].values[button];
}

int COptionRules::GetStoredValue(int row, int button) {
    if (!IsSettingsRow(row) || !IsButton(OptionLayout::kSettingsPage, row, button)) return -1;
    return kRows[row].values[button];
}

int COptionRules::GetHitRateButton(const CSinarioHeader& header, int row) {
    if (!IsHitRateRow(row)) return -1;
    const int level = header.m_anHitRateLevel[row];
    return level >= 0 && level < OptionLayout::kHitRateButtons ? level : -1;
}

void COptionRules::StoreHitRateButton(CSinarioHeader& header, int row, int button) {
    if (!IsHitRateRow(row) || !IsButton(OptionLayout::kHitRatePage, row, button)) return;
    header.m_anHitRateLevel[row] = button;
}

int COptionRules::GetButton(const CSinarioHeader& header, int page, int row) {
    return page == OptionLayout::kSettingsPage ? GetSettingsButton(header, row) : GetHitRateButton(header, row);
}

void COptionRules::StoreButton(CSinarioHeader& header, int page, int row, int button) {
    if (page == OptionLayout::kSettingsPage)
        StoreSettingsButton(header, row, button);
    else
        StoreHitRateButton(header, row, button);
}
