#include "assets/gen/CorpsPictures.h"

#include <cstdio>
#include <deque>
#include <iterator>
#include <string>

#include "assets/gen/CorpsSymbolPictures.h"
#include "assets/gen/Paint.h"
#include "info/DataSheetLayout.h"
#include "model/CorpsTables.h"
#include "platform/Sjis.h"
#include "platform/String.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kKeyGreen = Rgb(0, 255, 0);
constexpr std::uint32_t kOlive = Rgb(74, 82, 52);
constexpr std::uint32_t kDark = Rgb(34, 36, 30);
constexpr std::uint32_t kWheel = Rgb(92, 92, 86);

struct CorpsPicture {
    int kind = 0;
    int tankKind = 0;
    CString name;   // CP932
    CString nation; // CP932
};

std::vector<CorpsPicture> g_pictures;
std::deque<std::string> g_names;
std::vector<PictureEntry> g_entries;

void DrawSoldier(CSurface& s, double x, double ground, double height) {
    const double head = height * 0.12;
    FillEllipse(s, x, ground - height + head, head, head, kDark);
    FillPolygon(s,
                {{x - head * 1.3, ground - height + head * 2.2},
                 {x + head * 1.3, ground - height + head * 2.2},
                 {x + head, ground - height * 0.45},
                 {x - head, ground - height * 0.45}},
                kOlive);
    DrawThickLine(s, {x - head * 0.5, ground - height * 0.45}, {x - head * 1.2, ground}, 4, kDark);
    DrawThickLine(s, {x + head * 0.5, ground - height * 0.45}, {x + head * 1.2, ground}, 4, kDark);
    // The rifle on the shoulder.
    DrawThickLine(s, {x + head * 0.8, ground - height * 0.5}, {x + head * 2.6, ground - height * 1.02}, 2, kDark);
}

void DrawTracks(CSurface& s, double left, double right, double ground) {
    FillEllipse(s, (left + right) / 2, ground - 13, (right - left) / 2, 13, kDark);
    for (double x = left + 18; x < right - 10; x += 28)
        FillEllipse(s, x, ground - 13, 9, 9, kWheel);
}

void DrawVehicle(CSurface& s, int tankKind, double ground) {
    switch (tankKind) {
    case 1: // a self-propelled gun: an open casemate and a long gun
        DrawTracks(s, 40, 270, ground);
        FillPolygon(s, {{36, ground - 24}, {274, ground - 24}, {262, ground - 44}, {48, ground - 44}}, kOlive);
        FillPolygon(s, {{70, ground - 44}, {190, ground - 44}, {178, ground - 74}, {82, ground - 74}}, kOlive);
        DrawThickLine(s, {170, ground - 64}, {330, ground - 78}, 7, kOlive);
        break;
    case 2: // a lighter vehicle on wheels
        FillPolygon(s,
                    {{40, ground - 18}, {270, ground - 18}, {270, ground - 48}, {200, ground - 48},
                     {180, ground - 70}, {80, ground - 70}, {40, ground - 44}},
                    kOlive);
        for (double x : {80.0, 230.0})
            FillEllipse(s, x, ground - 14, 16, 16, kDark);
        break;
    default: // a tank: hull, turret and a gun over the front; a medium tank's is longer
        DrawTracks(s, 40, 280, ground);
        FillPolygon(s, {{36, ground - 24}, {284, ground - 24}, {268, ground - 50}, {52, ground - 50}}, kOlive);
        FillPolygon(s, {{110, ground - 50}, {210, ground - 50}, {198, ground - 80}, {122, ground - 80}}, kOlive);
        DrawThickLine(s, {200, ground - 66}, {tankKind == 0 ? 330.0 : 300.0, ground - 68}, 6, kOlive);
        break;
    }
}

void DrawCorpsPicture(CSurface& s, const CorpsPicture& picture) {
    s.Fill(s.Bounds(), kKeyGreen);
    const double ground = s.Height() - 40;
    if (picture.kind == kCorpsKindArmour) {
        DrawVehicle(s, picture.tankKind, ground);
    } else {
        for (int soldier = 0; soldier < 5; ++soldier)
            DrawSoldier(s, 60 + soldier * 56, ground + (soldier % 2) * 6, 76);
    }
    TextStyle style;
    style.height = 16;
    style.bold = true;
    style.color = kYellow;
    DrawOutlinedCaption(s, CRect(12, s.Height() - 30, 420, s.Height() - 8), picture.name, style, kNearBlack, 1,
                        DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    style.height = 14;
    style.bold = false;
    style.color = kWhite;
    DrawOutlinedCaption(s, CRect(12, 6, 200, 24), picture.nation, style, kNearBlack, 1,
                        DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

struct PictureDrawer {
    size_t at;
    void operator()(CSurface& s) const { DrawCorpsPicture(s, g_pictures[at]); }
};

CString Cp932Of(const GenTableRow& row, const char* column) {
    CString text;
    const auto cell = row.find(column);
    if (cell == row.end() || !Utf8ToCp932(cell->second, text)) text = "?";
    return text;
}

} // namespace

void SetCorpsPictureRows(const std::vector<GenTableRow>& rows) {
    // The names stay: a manifest read before may still point at them.
    g_pictures.clear();
    g_entries.clear();
    for (const GenTableRow& row : rows) {
        CorpsPicture picture;
        picture.kind = IntOf(row, "kind");
        picture.tankKind = IntOf(row, "tank_kind");
        picture.name = Cp932Of(row, "name");
        const int nation = IntOf(row, "nation");
        if (nation >= 0 && nation < static_cast<int>(std::size(kCorpsNationNames)))
            picture.nation = kCorpsNationNames[nation];
        g_pictures.push_back(picture);
    }
    for (size_t at = 0; at < g_pictures.size(); ++at) {
        char name[32];
        std::snprintf(name, sizeof name, DataSheetLayout::kTank.picture, CorpsPictureNumber(static_cast<int>(at)));
        g_names.emplace_back(name);
        g_entries.push_back({g_names.back().c_str(), DataSheetLayout::kTank.size, PictureDrawer{at}, {}, true});
    }
}

std::span<const PictureEntry> CorpsPictures() { return g_entries; }

} // namespace assetgen
