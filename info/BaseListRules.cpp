#include "info/BaseListRules.h"

#include <algorithm>
#include <array>

#include "core/CheckFlags.h"
#include "core/Notice.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/BaseTables.h"
#include "model/Materials.h"
#include "model/ShipArray.h"

namespace BaseList {

namespace {

using enum Align;

constexpr Column kLandColumns[] = {
    {"領有", 12, Centre}, {"地域", 16, Centre}, {"地形", 12, Centre},       {"集落規模", 20, Centre},
    {"地積", 12, Centre}, {"治安", 36, Left},   {"資源／採掘量", 38, Left}, {"工場／生産力", 38, Left},
    {"天候", 12, Left},   {"継戦", 16, Centre},
};
constexpr Column kFacilityColumns[] = {
    {"飛行場", 16, Right},    {"陣地", 12, Right},         {"設営任務", 20, Right},  {"哨戒状況", 20, Right},
    {"港湾規模", 20, Centre}, {"在泊艦総ｽﾃｯﾌﾟ", 32, Left}, {"根拠地座標", 24, Left}, {"出港座標", 24, Left},
};
constexpr Column kStockColumns[] = {
    {"原油", 18, Right},   {"鉄鉱石", 18, Right}, {"ﾎﾞｰｷｻｲﾄ", 20, Right}, {"鉄", 18, Right},
    {"アルミ", 18, Right}, {"燃料", 18, Right},   {"弾薬", 18, Right},
};
constexpr Column kUnitColumns[] = {
    {"攻撃部隊", 20, Right}, {"守備部隊", 20, Right}, {"治安部隊", 20, Right}, {"空挺部隊", 20, Right},
    {"民兵部隊", 20, Right}, {"工兵部隊", 20, Right}, {"整備部隊", 20, Right}, {"戦車", 18, Right},
    {"燃料", 18, Right},     {"弾薬", 18, Right},     {"総部隊数", 20, Right},
};
constexpr Column kShipPageColumns[] = {
    {"戦艦", 12, Right},     {"空母", 12, Right},       {"巡洋艦", 16, Right},     {"小型艦", 16, Right},
    {"潜水艦", 16, Right},   {"水上機母艦", 24, Right}, {"大型輸送艦", 24, Right}, {"輸送船", 16, Right},
    {"タンカー", 18, Right}, {"その他", 16, Right},     {"燃料", 18, Right},       {"弾薬", 18, Right},
    {"総隻数", 18, Right},
};
constexpr Column kAirColumns[] = {
    {"戦闘機", 18, Right}, {"爆撃機", 18, Right}, {"偵察機", 18, Right}, {"輸送機", 18, Right},
    {"水上機", 18, Right}, {"燃料", 18, Right},   {"弾薬", 18, Right},   {"総機数", 20, Right},
};
constexpr std::span<const Column> kPages[kPageCount] = {kLandColumns, kFacilityColumns, kStockColumns,
                                                        kUnitColumns, kShipPageColumns, kAirColumns};

enum Page { kLandPage, kFacilityPage, kStockPage, kUnitPage, kShipPage, kAirPage };

// Land-unit kinds of the unit page's columns 1 to 8.
constexpr int kUnitKinds[] = {0, 1, 6, 5, 4, 2, 3, 7};
// Ship page, columns 1 to 10: a display category, or -1 and -2 for the ship types 25 and 26.
constexpr int kTransportShipTypeCode = 25;
constexpr int kTankerTypeCode = 26;
constexpr int kShipCategories[] = {1, 0, 2, 6, 7, 4, 3, -1, -2, 5};
// Aircraft page, columns 1 to 5: the aircraft kinds each adds up. Flying boats and transport
// flying boats (8 and 9) count only in the total.
constexpr std::array<std::array<int, 3>, 5> kAirKinds = {
    {{0, 1, 2}, {5, 6, 7}, {4, -1, -1}, {10, -1, -1}, {3, -1, -1}}};

// The group sorts' codes in their order.
constexpr int kOwnerOrder[] = {kSideJapan, kSideAllied, kSideNeutral, kSideDemilitarised};
constexpr int kResourceOrder[] = {0, 1, 2, kMaterialNone};
constexpr int kFactoryOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, kFactoryNone};

constexpr int kFullPublicOrder = 100;
// The public-order key of every base that is not friendly: after any public order.
constexpr int kNotFriendlyOrderKey = 1000;
// The figure key of every base that is not friendly: after any figure.
constexpr int kNotFriendlyFigureKey = -1;

bool IsDataFreeShown() { return CheckFlags[CFDATAFREE] != 0; }

// What the player may know of the base's garrison, ships, aircraft and airfield.
bool IsOpen(const CBase& base) { return base.IsFriendly() || base.IsScouted() || IsDataFreeShown(); }
// Stocks and patrols are known only of friendly bases.
bool AreStocksShown(const CBase& base) { return base.IsFriendly() || IsDataFreeShown(); }

bool IsFigureColumn(int page, int column) {
    return column >= 1 && column <= static_cast<int>(PageColumns(page).size());
}

// The aircraft of the kinds of the aircraft page's column 1 to 5, both counts.
int SumAircraftOfColumn(CBase& base, int column) {
    int counts[11];
    base.GetAircraftCountsByKind(counts);
    int sum = 0;
    for (const int kind : kAirKinds[column - 1])
        if (kind >= 0) sum += counts[kind];
    return sum;
}

// The figure a descending sort orders friendly bases by; the columns without a figure give 0.
int FigureKey(const CTamrelDoc& doc, CBase& base, int page, int column) {
    switch (page) {
    case kFacilityPage: {
        CShipArray ships;
        doc.m_ShipArray.CollectShipsAtBase(&base, &ships);
        return ships.GetTotalSteps();
    }
    case kStockPage:
        return base.GetStock(column - 1, CBase::kBoth);
    case kUnitPage:
        if (column <= 8) return base.m_CorpsList.GetKindTotal(kUnitKinds[column - 1]);
        if (column == 9) return base.GetStock(kMaterialFuel, CBase::kBoth);
        if (column == 10) return base.GetStock(kMaterialAmmunition, CBase::kBoth);
        return 0;
    case kShipPage:
        if (column <= 10) {
            const int category = kShipCategories[column - 1];
            if (category == -1) return base.GetShipTypeCount(kTransportShipTypeCode);
            if (category == -2) return base.GetShipTypeCount(kTankerTypeCode);
            return base.CountShipsByCategory(category);
        }
        if (column == 11) return base.GetStock(kMaterialFuel, CBase::kBoth);
        if (column == 12) return base.GetStock(kMaterialAmmunition, CBase::kBoth);
        return 0;
    case kAirPage:
        if (column <= 5) return SumAircraftOfColumn(base, column);
        if (column == 6) return base.GetStock(kMaterialFuel, CBase::kBoth);
        if (column == 7) return base.GetStock(kMaterialAmmunition, CBase::kBoth);
        return 0;
    default:
        return 0;
    }
}

// Where the code stands in the order; a code outside it after all of them.
template <size_t N> int GroupRank(const int (&order)[N], int code) {
    return static_cast<int>(std::find(order, order + N, code) - order);
}

void FormatStockCell(const CBase& base, int material, CString& text) {
    if (AreStocksShown(base))
        base.FormatStock(material, CBase::kBoth, text);
    else
        text = "-";
}

void FormatLandCell(CTamrelDoc& doc, CBase& base, int column, CString& text) {
    switch (column) {
    case 1:
        base.GetOwnerName(text);
        break;
    case 2:
        base.GetRegionName(text);
        break;
    case 3:
        base.GetTerrainName(text);
        break;
    case 4:
        base.GetSettlementName(text);
        break;
    case 5:
        base.GetAreaName(text);
        break;
    case 6: {
        CString firepower;
        base.FormatPublicOrder(text);
        base.FormatOrderFirepower(firepower);
        text += firepower;
        break;
    }
    case 7:
        base.FormatResource(text);
        break;
    case 8:
        if (IsOpen(base)) {
            base.FormatFactory(text);
        } else {
            base.GetFactoryName(text);
            if (base.m_nFactory != kFactoryNone) text += ":???";
        }
        break;
    case 9:
        base.GetWeatherText(doc.m_Weather, text);
        break;
    case 10:
        text = base.GetBattleAttacker() ? "継戦中" : "-";
        break;
    default:
        text.Empty();
        break;
    }
}

void FormatFacilityCell(CBase& base, int column, CString& text) {
    switch (column) {
    case 1:
        if (IsOpen(base))
            base.FormatAirfield(text);
        else
            text = "???";
        break;
    case 2:
        if (IsDataFreeShown())
            base.FormatFortificationScale(text);
        else
            base.FormatFortification(text);
        break;
    case 3:
        base.GetConstructionTaskName(text);
        break;
    case 4:
        if (AreStocksShown(base))
            base.GetPatrolRadiusText(text);
        else
            text = "?";
        break;
    case 5:
        base.GetPortSizeName(text);
        break;
    case 6:
        base.GetShipStepsText(text);
        break;
    case 7:
        base.GetLocationText(text);
        break;
    case 8:
        base.GetOffshorePointText(text);
        break;
    default:
        text.Empty();
        break;
    }
}

void FormatUnitCell(CBase& base, int column, CString& text) {
    if (column == 9) return FormatStockCell(base, kMaterialFuel, text);
    if (column == 10) return FormatStockCell(base, kMaterialAmmunition, text);
    if (!IsOpen(base)) {
        text = "?";
    } else if (column <= 8) {
        base.m_CorpsList.GetKindTotalText(kUnitKinds[column - 1], text);
    } else {
        text.Format("%d", base.m_CorpsList.GetTotal(CCorpsList::kBoth));
    }
}

void FormatShipCell(CBase& base, int column, CString& text) {
    if (column == 11) return FormatStockCell(base, kMaterialFuel, text);
    if (column == 12) return FormatStockCell(base, kMaterialAmmunition, text);
    if (!IsOpen(base)) {
        text = "?";
    } else if (column <= 10) {
        const int category = kShipCategories[column - 1];
        if (category == -1)
            base.GetShipTypeCountText(kTransportShipTypeCode, text, 0);
        else if (category == -2)
            base.GetShipTypeCountText(kTankerTypeCode, text, 0);
        else
            base.GetShipCategoryText(category, text, 0);
    } else {
        base.GetShipCountText(text);
    }
}

void FormatAirCell(CBase& base, int column, CString& text) {
    if (column == 6) return FormatStockCell(base, kMaterialFuel, text);
    if (column == 7) return FormatStockCell(base, kMaterialAmmunition, text);
    if (!IsOpen(base)) {
        text = "?";
    } else if (column <= 5) {
        text.Format("%d", SumAircraftOfColumn(base, column));
    } else {
        base.GetAircraftCountText(text);
    }
}

} // namespace

std::span<const Column> PageColumns(int page) {
    return page >= 0 && page < kPageCount ? kPages[page] : std::span<const Column>{};
}

void PreparePage(CTamrelDoc& doc, int page) {
    if (page == kFacilityPage) doc.RecountShipSteps(nullptr);
    if (page == kShipPage) doc.RecountShipTypes(nullptr);
}

bool IsSortColumn(int page, int column) {
    if (column == 0) return page >= 0 && page < kPageCount;
    switch (page) {
    case kLandPage:
        return column == 1 || column == 6 || column == 7 || column == 8;
    case kFacilityPage:
        return column == 6;
    default:
        return page < kPageCount && IsFigureColumn(page, column);
    }
}

std::vector<CBase*> OrderRows(CTamrelDoc& doc, int page, int sortColumn) {
    std::vector<CBase*> bases;
    for (int i = 0; i < CBase::kMainBaseCount; ++i)
        if (CBase* base = doc.GetBase(i)) bases.push_back(base);

    // Each order ranks every base and keeps index order among equal ranks, so no base is ever
    // left out, whatever its codes or figures.
    std::vector<std::pair<int, CBase*>> ranked;
    auto rankAll = [&](auto rank) {
        for (CBase* base : bases)
            ranked.emplace_back(rank(*base), base);
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<CBase*> rows;
        for (const auto& entry : ranked)
            rows.push_back(entry.second);
        return rows;
    };

    if (page == kLandPage && sortColumn == 1)
        return rankAll([](const CBase& b) { return GroupRank(kOwnerOrder, b.GetOwner()); });
    if (page == kLandPage && sortColumn == 6)
        return rankAll([](const CBase& b) { return b.IsFriendly() ? b.m_nPublicOrder : kNotFriendlyOrderKey; });
    if (page == kLandPage && sortColumn == 7)
        return rankAll([](const CBase& b) { return GroupRank(kResourceOrder, b.m_nResource); });
    if (page == kLandPage && sortColumn == 8)
        return rankAll([](const CBase& b) { return GroupRank(kFactoryOrder, b.m_nFactory); });
    const bool figureSort =
        page != kLandPage && (page != kFacilityPage || sortColumn == 6) && IsFigureColumn(page, sortColumn);
    if (figureSort) {
        if (page == kShipPage) doc.RecountShipTypes(nullptr);
        // Descending: the rank is the negated figure.
        return rankAll(
            [&](CBase& b) { return b.IsFriendly() ? -FigureKey(doc, b, page, sortColumn) : -kNotFriendlyFigureKey; });
    }

    std::vector<CBase*> rows;
    for (CBase* base : bases)
        if (!base->GetDisplayName().IsEmpty()) rows.push_back(base);
    return rows;
}

void FormatCell(CTamrelDoc& doc, CBase& base, int page, int column, CString& text) {
    text.Empty();
    if (column == 0) {
        text = base.GetDisplayName();
        return;
    }
    if (!IsFigureColumn(page, column)) return;
    switch (page) {
    case kLandPage:
        FormatLandCell(doc, base, column, text);
        break;
    case kFacilityPage:
        FormatFacilityCell(base, column, text);
        break;
    case kStockPage:
        FormatStockCell(base, column - 1, text);
        break;
    case kUnitPage:
        FormatUnitCell(base, column, text);
        break;
    case kShipPage:
        FormatShipCell(base, column, text);
        break;
    case kAirPage:
        FormatAirCell(base, column, text);
        break;
    default:
        break;
    }
}

bool IsWeakGarrison(const CBase& base) {
    return base.GetOwner() == kSideJapan && base.m_nRegion != kRegionJapan && base.m_nPublicOrder != kFullPublicOrder &&
           base.m_CorpsList.GetSecurityFire(true) < base.GetRequiredOrderPower();
}

bool CanOpenBaseData(int pendingNotice) {
    if (pendingNotice != 1) return true;
    ShowNotice("根拠地情報", CString("現在実行中の根拠地航空機序列変更を\n終了して下さい"));
    return false;
}

} // namespace BaseList
