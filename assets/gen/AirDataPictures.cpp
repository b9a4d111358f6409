#include "assets/gen/AirDataPictures.h"

#include <array>
#include <cstdio>
#include <deque>
#include <set>
#include <vector>

#include "assets/gen/GenTables.h"
#include "assets/gen/Paint.h"
#include "assets/gen/Silhouettes.h"
#include "info/AirDataLayout.h"
#include "model/AirTables.h"
#include "platform/Sjis.h"
#include "platform/String.h"

namespace assetgen {

namespace {

using namespace AirDataLayout;

constexpr std::uint32_t kKeyGreen = Rgb(0, 255, 0);
constexpr std::uint32_t kSheet = Rgb(18, 42, 58);
constexpr std::uint32_t kLabel = Rgb(170, 210, 220);
constexpr std::uint32_t kField = Rgb(0, 0, 0);
constexpr std::uint32_t kTitleField = Rgb(0, 0, 255);
constexpr std::uint32_t kAxis = Rgb(90, 120, 130);
constexpr std::uint32_t kJapaneseBody = Rgb(74, 92, 60);
constexpr std::uint32_t kAlliedBody = Rgb(96, 108, 124);
constexpr int kLabelHeight = 12;
constexpr int kValueHeight = 16;

void Label(CSurface& s, const CRect& rect, const char* text, UINT align = DT_RIGHT) {
    DrawCaption(s, rect, text, CaptionStyle(kLabelHeight, kLabel), align | DT_VCENTER | DT_SINGLELINE);
}

// A black value field of the given width at the text's place, with its label to the left.
void Field(CSurface& s, CPoint at, int width, int labelWidth, const char* label) {
    s.Fill(CRect(at.x, at.y, at.x + width, at.y + kValueHeight), kField);
    Label(s, CRect(at.x - labelWidth - 4, at.y, at.x - 4, at.y + kValueHeight), label);
}

void Button(CSurface& s, const CRect& rect, const char* caption, bool lit) {
    DrawPanelButton(s, rect, caption, lit, nullptr, 14);
}

void DrawAirDataSheet(CSurface& s) {
    s.Fill(s.Bounds(), kSheet);
    FillVerticalGradient(s, kPictureArea, Rgb(30, 62, 104), Rgb(86, 124, 160));
    DrawFrame(s, CRect(0, 0, kSheetSize.cx, kSheetSize.cy), kBevelDark);

    s.Fill(kName, kTitleField);
    Field(s, kSecondName, 130, 56, "略称");
    Field(s, kNationality, 90, 56, "国籍");
    Field(s, kKind, 90, 56, "機種");
    Field(s, kTakeoff, 100, 44, "離着陸");
    Field(s, kRole, 70, 30, "分類");
    Field(s, kDefence, 40, 40, "防御力");
    Field(s, kFailureRate, 40, 44, "故障率");
    Field(s, kMaintenance, 40, 44, "整備");
    Field(s, kFuel, 40, 44, "燃料");

    static constexpr std::array<const char*, 3> kFlagLabels{"夜間飛行", "高々度", "急降下"};
    static constexpr std::array<const char*, 3> kGunLabels{"固定銃", "固定砲", "旋回銃"};
    static constexpr std::array<const char*, 3> kCostLabels{"工数", "鉄", "アルミ"};
    for (size_t i = 0; i < 3; ++i) {
        s.Fill(kFlags[i], kField);
        Label(s, CRect(10, kFlags[i].top, kFlags[i].left - 4, kFlags[i].bottom), kFlagLabels[i]);
        Field(s, kGuns[i], 20, 96, kGunLabels[i]);
        s.Fill(kCosts[i], kField);
        Label(s, CRect(kCosts[i].left - 50, kCosts[i].top, kCosts[i].left - 4, kCosts[i].bottom), kCostLabels[i]);
    }
    Label(s, CRect(10, 352, 130, 368), "武装", DT_LEFT);
    Label(s, CRect(150, 352, 230, 368), "生産", DT_LEFT);
    s.Fill(kPayload, kField);
    Label(s, CRect(170, kPayload.top, kPayload.left - 4, kPayload.bottom), "輸送力");
    Field(s, kDevelopmentStatus, 120, 80, "開発状況");
    Field(s, kDevelopmentTime, 120, 80, "開発期間");

    // The mission rows: name, mobility and range over each loadout cell.
    static constexpr std::array<const char*, 6> kMissionLabels{"移動", "迎撃", "爆撃１", "爆撃２", "偵察", "空挺"};
    for (size_t row = 0; row < 6; ++row) {
        const CPoint cell = kCells[row];
        const CPoint mobility = cell + kMobilityOffset;
        const CPoint range = cell + kRangeOffset;
        Label(s, CRect(cell.x, mobility.y - 16, cell.x + kCellSize.cx, mobility.y), kMissionLabels[row], DT_LEFT);
        s.Fill(CRect(mobility.x, mobility.y, mobility.x + 24, mobility.y + kValueHeight), kField);
        Label(s, CRect(cell.x, mobility.y, mobility.x, mobility.y + kValueHeight), "機", DT_LEFT);
        s.Fill(CRect(range.x, range.y, range.x + 56, range.y + kValueHeight), kField);
        s.Fill(CRect(cell, kCellSize), kField);
    }

    // The chart's axes and their names; a fighter's firepower name lies below the sheet.
    const PointF centre{static_cast<double>(kChartCentre.x), static_cast<double>(kChartCentre.y)};
    for (const CPoint& end : kAxisEnds)
        DrawThickLine(s, centre, {static_cast<double>(end.x), static_cast<double>(end.y)}, 1.0, kAxis);
    Label(s, CRect(440, 220, 482, 236), "航続");
    Label(s, CRect(522, 168, 562, 184), "機動", DT_CENTER);
    Label(s, CRect(602, 220, 638, 236), "工数", DT_LEFT);
    Label(s, CRect(580, 290, 622, 306), "防御", DT_LEFT);
    const CRect patch(kFighterPatchAt, kFighterPatch.Size());
    s.Fill(patch, kSheet);
    Label(s, patch, "爆装", DT_CENTER);
    s.Fill(kFighterPatch, kSheet);
    Label(s, kFighterPatch, "火力", DT_CENTER);

    // The buttons, then their hover images and the position list's disabled image below.
    static constexpr std::array<const char*, kButtonCount> kCaptions{"閉じる", "前へ", "次へ", "史実", "所在地"};
    for (size_t b = 0; b < kCaptions.size(); ++b) {
        Button(s, kButtonFaces[b], kCaptions[b], false);
        Button(s, CRect(kHoverImages[b], kButtonFaces[b].Size()), kCaptions[b], true);
    }
    const CRect disabled(kPositionListDisabledImage, kButtonFaces[kPositionList].Size());
    s.Fill(disabled, Rgb(40, 48, 52));
    DrawCaption(s, disabled, "所在地", CaptionStyle(14, Rgb(96, 100, 104)));
}

// --- the types' own pictures

struct AirTypePicture {
    int number = 0;
    int kind = 0;
    bool japanese = true;
    CString name; // CP932
};

std::vector<AirTypePicture> g_types;
std::deque<std::string> g_names;
std::vector<PictureEntry> g_entries;

void DrawAirTypePicture(CSurface& s, const AirTypePicture& type) {
    s.Fill(s.Bounds(), kKeyGreen);
    // Fighters small, bombers larger, the four-engined, flying boats and transports largest.
    const bool large = type.kind == 5 || type.kind >= 8;
    const double span = type.kind <= 2 ? 150 : large ? 240 : 190;
    DrawAircraftTopView(s, 180, 70, span, type.japanese ? kJapaneseBody : kAlliedBody);
    CString caption;
    caption.Format("%d %s", type.number, type.name.GetString());
    TextStyle style = CaptionStyle(16, kYellow, true);
    DrawOutlinedCaption(s, CRect(12, s.Height() - 30, 400, s.Height() - 8), caption, style, kNearBlack, 1,
                        DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

struct AirTypeDrawer {
    size_t index;
    void operator()(CSurface& s) const { DrawAirTypePicture(s, g_types[index]); }
};

} // namespace

std::span<const PictureEntry> AirDataPictures() {
    static const std::array<PictureEntry, 1> entries{{
        {kSheetPicture, kPictureSize, DrawAirDataSheet, {}},
    }};
    return entries;
}

void SetAirPictureTableFolder(const std::string& folder) {
    // The names stay: a manifest read before may still point at them.
    g_types.clear();
    g_entries.clear();
    std::set<int> seen;
    for (const auto& row : ReadGenTable(folder + "/air.tsv")) {
        AirTypePicture type;
        type.number = IntOf(row, "picture");
        if (type.number < 1 || !seen.insert(type.number).second) continue;
        type.kind = IntOf(row, "kind");
        type.japanese = IntOf(row, "nation") <= kAirNationArmy;
        const auto name = row.find("name");
        if (name == row.end() || !Utf8ToCp932(name->second, type.name)) type.name = "?";
        g_types.push_back(type);
    }
    for (size_t i = 0; i < g_types.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "air%d.bmp", g_types[i].number);
        g_names.emplace_back(name);
        g_entries.push_back({g_names.back().c_str(), kPictureArea.Size(), AirTypeDrawer{i}, {}, true});
    }
}

std::span<const PictureEntry> AirTypePictures() { return g_entries; }

} // namespace assetgen
