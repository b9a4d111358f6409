#include "assets/gen/ClassPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <stdexcept>
#include <vector>

#include "assets/gen/GenTables.h"
#include "assets/gen/Paint.h"
#include "assets/gen/Silhouettes.h"
#include "factory/DevelopmentLinesLayout.h"
#include "model/ClassTables.h"
#include "platform/Sjis.h"
#include "platform/String.h"
#include "shell/ShipDamageLayout.h"

namespace assetgen {

namespace {

using ShipDamageLayout::kSeaSize;

constexpr std::uint32_t kKeyGreen = Rgb(0, 255, 0);
constexpr std::uint32_t kSilhouette = Rgb(64, 68, 76);
constexpr std::uint32_t kSubmerged = Rgb(34, 40, 48);
constexpr double kWaterline = 108;

struct ClassRow {
    CString name; // CP932
    int nation = 0;
    int type = 0;
    int lowerSteps = 0;
    int category = kClassDevelopmentNone; // development line, 0-2 on the development screen
};

std::vector<ClassRow> g_classes;
std::deque<std::string> g_names;
std::vector<PictureEntry> g_entries;

// A merchant hull: raised bow and stern, the bridge and funnel aft of the middle, two masts.
void DrawMerchantProfile(CSurface& s, double x, double waterline, double length, std::uint32_t color) {
    const double f = length * 0.07;
    FillPolygon(s,
                {{x, waterline - f * 1.1},
                 {x + length * 0.97, waterline - f * 1.3},
                 {x + length, waterline - f * 1.45},
                 {x + length * 0.94, waterline},
                 {x + length * 0.04, waterline},
                 {x - length * 0.01, waterline - f * 0.5}},
                color);
    FillPolygon(s,
                {{x + length * 0.52, waterline - f * 1.1},
                 {x + length * 0.7, waterline - f * 1.1},
                 {x + length * 0.7, waterline - f * 2.3},
                 {x + length * 0.52, waterline - f * 2.3}},
                color);
    FillPolygon(s,
                {{x + length * 0.58, waterline - f * 2.3},
                 {x + length * 0.64, waterline - f * 2.3},
                 {x + length * 0.63, waterline - f * 3.2},
                 {x + length * 0.59, waterline - f * 3.2}},
                color);
    for (double at : {0.25, 0.82})
        DrawThickLine(s, {x + length * at, waterline - f}, {x + length * at, waterline - f * 3.6}, 2.0, color);
}

// A submarine: a long low hull with the conning tower; submerged it lies wholly under the line.
void DrawSubmarineProfile(CSurface& s, double x, double waterline, double length, bool surfaced) {
    const double h = length * 0.05;
    const double axis = surfaced ? waterline - h * 0.3 : waterline + h * 1.8;
    const std::uint32_t color = surfaced ? kSilhouette : kSubmerged;
    FillEllipse(s, x + length / 2, axis, length / 2, h, color);
    FillPolygon(s,
                {{x + length * 0.4, axis - h * 0.6},
                 {x + length * 0.54, axis - h * 0.6},
                 {x + length * 0.52, axis - h * 2.4},
                 {x + length * 0.42, axis - h * 2.4}},
                color);
    DrawThickLine(s, {x + length * 0.49, axis - h * 2.4}, {x + length * 0.49, axis - h * 4.2}, 2.0, color);
}

// About 6.5 m per cube root of a ton of displacement; a hull step is 200 tons. Two pixels a metre
// keep the largest battleship inside the area.
double LengthOf(const ClassRow& row) {
    const double tons = std::max(1, row.lowerSteps) * 200.0;
    return std::clamp(2.1 * 6.5 * std::cbrt(tons), 90.0, kSeaSize.cx - 60.0);
}

void DrawClassPicture(CSurface& s, const ClassRow& row, bool surfaced) {
    s.Fill(s.Bounds(), kKeyGreen);
    const double length = LengthOf(row);
    const double x = (kSeaSize.cx - length) / 2;
    const int role = row.type >= 0 && row.type < kShipTypeCount ? kShipTypes[row.type].roleCategory : 0;
    switch (role) {
    case kShipCategoryCarrier:
        DrawCarrierProfile(s, x, kWaterline, length, kSilhouette);
        break;
    case kShipCategoryBattleship:
    case kShipCategoryCruiser:
        DrawBattleshipProfile(s, x, kWaterline, length, kSilhouette);
        break;
    case kShipCategorySmall:
        DrawDestroyerProfile(s, x, kWaterline, length, kSilhouette);
        break;
    case kShipCategorySubmarine:
        DrawSubmarineProfile(s, x, kWaterline, length, surfaced);
        break;
    default:
        DrawMerchantProfile(s, x, kWaterline, length, kSilhouette);
        break;
    }
    const char* typeName = row.type >= 0 && row.type < kShipTypeCount ? kShipTypes[row.type].name : "";
    const char* nation = row.nation >= 0 && row.nation < static_cast<int>(std::size(kClassNationNames))
                             ? kClassNationNames[row.nation]
                             : "";
    CString label;
    label.Format("%s　%s（%s）%s", row.name.GetString(), typeName, nation,
                 role == kShipCategorySubmarine ? (surfaced ? "浮上" : "潜航") : "");
    TextStyle style;
    style.height = 12;
    style.color = kWhite;
    DrawOutlinedCaption(s, CRect(4, 2, kSeaSize.cx - 4, 18), label, style, kNearBlack, 1,
                        DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

// The development screen's symbol: the side view at a third of its length (a small boat no
// shorter than 60 pixels), the name above it.
void DrawClassSymbol(CSurface& s, const ClassRow& row) {
    s.Fill(s.Bounds(), kKeyGreen);
    const double length = std::clamp(LengthOf(row) / 3, 60.0, s.Width() - 10.0);
    const double x = (s.Width() - length) / 2;
    const double waterline = s.Height() - 8;
    const int role = row.type >= 0 && row.type < kShipTypeCount ? kShipTypes[row.type].roleCategory : 0;
    switch (role) {
    case kShipCategoryCarrier:
        DrawCarrierProfile(s, x, waterline, length, kSilhouette);
        break;
    case kShipCategoryBattleship:
    case kShipCategoryCruiser:
        DrawBattleshipProfile(s, x, waterline, length, kSilhouette);
        break;
    case kShipCategorySmall:
        DrawDestroyerProfile(s, x, waterline, length, kSilhouette);
        break;
    case kShipCategorySubmarine:
        DrawSubmarineProfile(s, x, waterline, length, true);
        break;
    default:
        DrawMerchantProfile(s, x, waterline, length, kSilhouette);
        break;
    }
    TextStyle style;
    style.height = 12;
    style.color = kWhite;
    DrawOutlinedCaption(s, CRect(3, 1, s.Width() - 3, 15), row.name, style, kNearBlack, 1,
                        DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

struct SymbolDrawer {
    size_t classIndex;
    void operator()(CSurface& s) const { DrawClassSymbol(s, g_classes[classIndex]); }
};

template <bool Surfaced> struct Drawer {
    size_t classIndex;
    void operator()(CSurface& s) const { DrawClassPicture(s, g_classes[classIndex], Surfaced); }
};

} // namespace

void SetClassTableFolder(const std::string& folder) {
    std::map<int, int> hullSteps;
    for (const auto& hull : ReadGenTable(folder + "/hulls.tsv"))
        hullSteps[IntOf(hull, "hull")] = IntOf(hull, "lower_steps");
    // The names stay: a manifest read before may still point at them.
    g_classes.clear();
    g_entries.clear();
    for (const auto& row : ReadGenTable(folder + "/classes.tsv")) {
        ClassRow shipClass;
        const auto name = row.find("name");
        if (name == row.end() || !Utf8ToCp932(name->second, shipClass.name)) shipClass.name = "?";
        shipClass.nation = IntOf(row, "nation");
        shipClass.type = IntOf(row, "type");
        shipClass.lowerSteps = hullSteps[IntOf(row, "hull")];
        const auto category = row.find("category");
        if (category != row.end() && !category->second.empty()) shipClass.category = std::atoi(category->second.c_str());
        g_classes.push_back(shipClass);
    }
    for (size_t i = 0; i < g_classes.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, ShipDamageLayout::kClassPicture, ClassPictureNumber(static_cast<int>(i)));
        g_names.emplace_back(name);
        g_entries.push_back({g_names.back().c_str(), kSeaSize, Drawer<false>{i}, {}, true});
        const int type = g_classes[i].type;
        if (type >= 0 && type < kShipTypeCount && kShipTypes[type].roleCategory == kShipCategorySubmarine) {
            std::snprintf(name, sizeof name, ShipDamageLayout::kSurfacedClassPicture,
                          ClassPictureNumber(static_cast<int>(i)));
            g_names.emplace_back(name);
            g_entries.push_back({g_names.back().c_str(), kSeaSize, Drawer<true>{i}, {}, true});
        }
        // Only the classes of Japan's development lines show on the development screen.
        if (g_classes[i].nation == kClassNationJapan && g_classes[i].category >= 0 &&
            g_classes[i].category < kClassDevelopmentNone) {
            std::snprintf(name, sizeof name, DevelopmentLinesLayout::kClassSymbol,
                          ClassPictureNumber(static_cast<int>(i)));
            g_names.emplace_back(name);
            g_entries.push_back({g_names.back().c_str(), DevelopmentLinesLayout::kSymbolSize, SymbolDrawer{i}, {}, true});
        }
    }
}

std::span<const PictureEntry> ClassPictures() { return g_entries; }

} // namespace assetgen
