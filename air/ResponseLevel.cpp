/*
 * Turns a response level into a percentage and then into a maximum number of aircraft. The level
 * and the base count must be set first, then the percentage, then the amount, because each step
 * reads the field that the one before it filled.
 */
#include "air/ResponseLevel.h"

namespace {

constexpr int kInterceptPercent[CResponseLevel::kMaxLevel] = {0,   25,  50,  75,  100,
                                                              125, 150, 175, 200, CResponseLevel::kUnlimitedPercent};
constexpr int kCounterPercent[CResponseLevel::kMaxLevel] = {0, 0, 10, 20, 30, 40, 60, 80, 100, 100};

int PercentAt(const int (&table)[CResponseLevel::kMaxLevel], int level) {
    if (level < CResponseLevel::kMinLevel || level > CResponseLevel::kMaxLevel) return 0;
    return table[level - CResponseLevel::kMinLevel];
}

// A share of count, rounded up.
int PercentOf(int percent, int count) { return (percent * count + 99) / 100; }

} // namespace

int CResponseLevel::InterceptPercentAt(int level) { return PercentAt(kInterceptPercent, level); }

int CResponseLevel::CounterPercentAt(int level) { return PercentAt(kCounterPercent, level); }

void CResponseLevel::CalcInterceptAmount() {
    // The unlimited percentage is a marker and is not multiplied: for 12 aircraft it would give
    // 120 instead of no limit. An ordinary 25% of 13 gives (325 + 99) / 100 = 4.
    m_nMaximum = m_nPercent == kUnlimitedPercent ? kUnlimitedAmount : PercentOf(m_nPercent, m_nBaseCount);
}

void CResponseLevel::CalcCounterAmount() { m_nMaximum = PercentOf(m_nPercent, m_nBaseCount); }

void CResponseLevel::FormatAmount(CString& text) const {
    if (m_nMaximum == kUnlimitedAmount)
        text = "無制限";
    else
        text.Format("%d", m_nMaximum);
}

void CResponseLevel::FormatLevel(CString& text) const {
    // Read from the table by kind, not from m_nPercent, so the text is right before the percentage
    // is set.
    const int percent = m_nKind == kKindInterception ? InterceptPercentAt(m_nLevel) : CounterPercentAt(m_nLevel);
    if (percent == kUnlimitedPercent)
        text.Format("%d", m_nLevel);
    else
        text.Format("%d(%d%%)", m_nLevel, percent);
}
