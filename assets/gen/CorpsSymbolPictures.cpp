#include "assets/gen/CorpsSymbolPictures.h"

#include <cstdio>
#include <deque>
#include <vector>

#include "assets/gen/CorpsPictures.h"
#include "assets/gen/Paint.h"
#include "assets/gen/GenTables.h"
#include "factory/DevelopmentLinesLayout.h"
#include "model/CorpsTables.h"
#include "platform/Sjis.h"
#include "platform/String.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kKeyGreen = Rgb(0, 255, 0);
constexpr std::uint32_t kHull = Rgb(78, 84, 60);
constexpr std::uint32_t kTrack = Rgb(40, 40, 36);

struct CorpsSymbol {
    int index = 0;
    int line = 0; // 0 tank, 1 self-propelled gun, 2 other
    CString name; // CP932
};

std::vector<CorpsSymbol> g_symbols;
std::deque<std::string> g_names;
std::vector<PictureEntry> g_entries;

void DrawTracks(CSurface& s, double left, double right, double ground) {
    FillEllipse(s, (left + right) / 2, ground - 6, (right - left) / 2, 6, kTrack);
    for (double x = left + 8; x < right - 4; x += 12)
        FillEllipse(s, x, ground - 6, 4, 4, Rgb(90, 90, 84));
}

void DrawCorpsSymbol(CSurface& s, const CorpsSymbol& symbol) {
    s.Fill(s.Bounds(), kKeyGreen);
    const double ground = s.Height() - 3;
    switch (symbol.line) {
    case 0: // a tank: hull, turret and a gun over the front
        DrawTracks(s, 60, 150, ground);
        FillPolygon(s, {{58, ground - 10}, {152, ground - 10}, {146, ground - 20}, {64, ground - 20}}, kHull);
        FillPolygon(s, {{84, ground - 20}, {124, ground - 20}, {120, ground - 30}, {90, ground - 30}}, kHull);
        DrawThickLine(s, {122, ground - 25}, {168, ground - 25}, 3, kHull);
        break;
    case 1: // a self-propelled gun: an open casemate and a long gun
        DrawTracks(s, 56, 146, ground);
        FillPolygon(s, {{54, ground - 10}, {148, ground - 10}, {144, ground - 18}, {58, ground - 18}}, kHull);
        FillPolygon(s, {{66, ground - 18}, {112, ground - 18}, {108, ground - 30}, {70, ground - 30}}, kHull);
        DrawThickLine(s, {104, ground - 26}, {178, ground - 31}, 3, kHull);
        break;
    default: // a lighter vehicle on wheels
        FillPolygon(s, {{60, ground - 8}, {150, ground - 8}, {150, ground - 20}, {120, ground - 20},
                        {112, ground - 28}, {72, ground - 28}, {60, ground - 18}},
                    kHull);
        for (double x : {76.0, 134.0})
            FillEllipse(s, x, ground - 6, 6, 6, kTrack);
        break;
    }
    TextStyle style;
    style.height = 12;
    style.color = kWhite;
    DrawOutlinedCaption(s, CRect(3, 1, s.Width() - 3, 15), symbol.name, style, kNearBlack, 1,
                        DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

struct SymbolDrawer {
    size_t at;
    void operator()(CSurface& s) const { DrawCorpsSymbol(s, g_symbols[at]); }
};

} // namespace

void SetCorpsTableFolder(const std::string& folder) {
    const std::vector<GenTableRow> rows = ReadGenTable(folder + "/corps.tsv");
    SetCorpsPictureRows(rows);
    // The names stay: a manifest read before may still point at them.
    g_symbols.clear();
    g_entries.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        const int line = IntOf(rows[i], "category");
        if (IntOf(rows[i], "nation") != kCorpsNationJapan || line < 0 || line > 2) continue;
        CorpsSymbol symbol;
        symbol.index = static_cast<int>(i);
        symbol.line = line;
        const auto name = rows[i].find("short_name");
        if (name == rows[i].end() || !Utf8ToCp932(name->second, symbol.name)) symbol.name = "?";
        g_symbols.push_back(symbol);
    }
    for (size_t at = 0; at < g_symbols.size(); ++at) {
        char name[32];
        std::snprintf(name, sizeof name, DevelopmentLinesLayout::kTankSymbol, CorpsPictureNumber(g_symbols[at].index));
        g_names.emplace_back(name);
        g_entries.push_back({g_names.back().c_str(), DevelopmentLinesLayout::kSymbolSize, SymbolDrawer{at}, {}, true});
    }
}

std::span<const PictureEntry> CorpsSymbolPictures() { return g_entries; }

} // namespace assetgen
