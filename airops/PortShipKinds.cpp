#include "airops/PortShipKinds.h"

#include <cstddef>

#include "model/ClassTables.h"
#include "model/ShipTypeCount.h"

namespace PortShipKinds {

namespace {

struct KindItem {
    const char* text;
    int refusal;
};
constexpr KindItem kItems[kCount] = {
    {"戦艦　(%d)", 139}, {"空母　(%d)", 140}, {"巡洋艦(%d)", 141}, {"小型艦(%d)", 143},
    {"潜水艦(%d)", 144}, {"その他(%d)", 146}, {"無指定", 0},        {"任意", 0},
};

} // namespace

bool IsCounted(int kind) { return kind >= 0 && kind < kUnspecified; }

int CountOf(const CShipTypeCount& tally, int kind) {
    switch (kind) {
    case 0:
        return tally.CountByCategory(kShipCategoryBattleship);
    case 1:
        return tally.CountByCategory(kShipCategoryCarrier);
    case 2:
        return tally.CountByCategory(kShipCategoryCruiser);
    case 3:
        return tally.CountByCategory(kShipCategorySmall);
    case 4:
        return tally.CountByCategory(kShipCategorySubmarine);
    case 5:
        // Transports and tankers, other ships, seaplane tenders and large transports.
        return tally.CountByCategory(kShipCategoryMerchant) + tally.CountByCategory(kShipCategoryOther) +
               tally.CountByCategory(kShipCategorySeaplaneTender) +
               tally.CountByCategory(kShipCategoryLargeTransport);
    default:
        return 0;
    }
}

int RefusalWhenNone(int kind) { return IsCounted(kind) ? kItems[static_cast<size_t>(kind)].refusal : 0; }

CString Text(int kind, int count) {
    if (kind < 0 || kind >= kCount) return CString();
    if (!IsCounted(kind)) return CString(kItems[static_cast<size_t>(kind)].text);
    CString text;
    text.Format(kItems[static_cast<size_t>(kind)].text, count);
    return text;
}

} // namespace PortShipKinds
