#include "model/ShipTypeCount.h"

#include "model/Class.h"

namespace {

// Sums are taken wide and wrap like the counters they add up.
int Wrap(long long value) { return static_cast<int>(value); }

struct CompositionLine {
    const char* format;
    bool byType; // the counter of one type, else the sum of a display category
    int code;
};

// Transports and tankers are listed apart; the auxiliary carriers and merchant cruisers, which
// count as merchant hulls elsewhere, show among the others.
constexpr CompositionLine kCompositionLines[] = {
    {"\n戦艦　　　：%2d隻", false, kShipCategoryBattleship},
    {"\n空母　　　：%2d隻", false, kShipCategoryCarrier},
    {"\n巡洋艦　　：%2d隻", false, kShipCategoryCruiser},
    {"\n小型艦　　：%2d隻", false, kShipCategorySmall},
    {"\n潜水艦　　：%2d隻", false, kShipCategorySubmarine},
    {"\n水上機母艦：%2d隻", false, kShipCategorySeaplaneTender},
    {"\n大型輸送艦：%2d隻", false, kShipCategoryLargeTransport},
    {"\n輸送船　　：%2d隻", true, kShipTypeTransport},
    {"\nタンカー　：%2d隻", true, kShipTypeTanker},
    {"\nその他　　：%2d隻", false, kShipCategoryOther},
};

} // namespace

void CShipTypeCount::Clear() {
    for (int& count : m_nCounts)
        count = 0;
}

void CShipTypeCount::AddShipType(int type) {
    if (type >= 0 && type < kShipTypeCount) m_nCounts[type] = Wrap(static_cast<long long>(m_nCounts[type]) + 1);
}

void CShipTypeCount::AddClass(const CClass* shipClass) {
    if (shipClass) AddShipType(shipClass->m_nType);
}

int CShipTypeCount::GetCount(int type) const { return type >= 0 && type < kShipTypeCount ? m_nCounts[type] : 0; }

void CShipTypeCount::GetTypeCountText(int type, CString& text) const { text.Format("%d", GetCount(type)); }

int CShipTypeCount::GetTotal() const {
    long long total = 0;
    for (int count : m_nCounts)
        total += count;
    return Wrap(total);
}

int CShipTypeCount::CountByCategory(int category) const {
    long long total = 0;
    for (int type = 0; type < kShipTypeCount; ++type) {
        if (kShipTypes[type].displayCategory == category) total += m_nCounts[type];
    }
    return Wrap(total);
}

void CShipTypeCount::GetCategoryText(int category, CString& text) const {
    text.Format("%d", CountByCategory(category));
}

int CShipTypeCount::CountByRoleCategory(int category) const {
    long long total = 0;
    for (int type = 0; type < kShipTypeCount; ++type) {
        if (kShipTypes[type].roleCategory == category) total += m_nCounts[type];
    }
    return Wrap(total);
}

int CShipTypeCount::CountByGroup(int group) const {
    long long total = 0;
    for (int type = 0; type < kShipTypeCount; ++type) {
        if (kShipGroupOfRoleCategory[kShipTypes[type].roleCategory] == group) total += m_nCounts[type];
    }
    return Wrap(total);
}

void CShipTypeCount::FormatComposition(CString& text) const {
    for (const CompositionLine& line : kCompositionLines)
        text.AppendFormat(line.format, line.byType ? GetCount(line.code) : CountByCategory(line.code));
}
