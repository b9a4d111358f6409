#pragma once
// The choice of a strategic bombing target without its window: one row for each of the first seven
// US-mainland bases, refused while the base's weather forbids bombing, and the selected row. The
// first row that may be bombed starts selected; with none, nothing is selected and only giving up
// remains. A world with fewer than seven US-mainland bases leaves the rows past its list without a
// base: refused, never selected.
#include <array>

#include "airops/BombTargetLayout.h"

class CBase;
class CBaseArray;
class CWeather;

class CBombTargetRules {
public:
    static constexpr int kRowCount = BombTargetLayout::kTargetRows;
    // "悪天候により爆撃不可"
    static constexpr int kRefuseBadWeather = 129;

    // 0 for 晴, 曇 and 時化, the bad-weather refusal for every other code.
    static int WeatherRefusal(int weatherCode);

    // The rows from the first seven bases of usBases and their weather; the selection starts on
    // the first row that is not refused.
    void Evaluate(const CBaseArray& usBases, const CWeather& weather);

    CBase* GetBase(int row) const;
    // The row's refusal code. A row without a base reads 0: it is refused (IsRefused) but has no
    // text to show.
    int GetRefusal(int row) const;
    bool IsRefused(int row) const;
    int GetSelected() const { return m_nSelected; }
    CBase* GetSelectedBase() const { return GetBase(m_nSelected); }
    bool IsOkEnabled() const { return m_nSelected >= 0; }
    // Selects the row; false, with the selection kept, for a refused row or one outside the list.
    bool Select(int row);

private:
    std::array<CBase*, kRowCount> m_bases{};
    std::array<int, kRowCount> m_refusal{};
    int m_nSelected = -1;
};
