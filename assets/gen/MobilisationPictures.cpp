/*
 * Paints the mobilisation screen and the civic level dialog, both with the names of the home
 * cities already in place and black boxes left for the values. SetHomeCityTableFolder reads the
 * names into three lists shared by the whole file, and the drawing functions look them up by row
 * through NameAt. It has to run before the pictures are drawn, or the name columns stay blank.
 * MobilisationPictures only returns the fixed entry table and loads nothing.
 */
#include "assets/gen/MobilisationPictures.h"

#include <vector>

#include "assets/gen/GenTables.h"
#include "assets/gen/Paint.h"
#include "factory/CivicLevelLayout.h"
#include "factory/InfProLayout.h"
#include "platform/Sjis.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kWell = Rgb(0, 0, 0);
constexpr std::uint32_t kLabel = Rgb(200, 230, 236);
constexpr std::uint32_t kGreyFace = Rgb(70, 80, 84);
constexpr std::uint32_t kGreyText = Rgb(130, 136, 140);
constexpr int kHomeRegion = 0;
// These three are values of the table's settlement column. A home row with another value, such as
// 1, is left out of the lists.
constexpr int kLargeCity = 4;
constexpr int kMediumCity = 3;
constexpr int kSmallCity = 2;

// The home cities' names (CP932) by settlement size, in table order.
std::vector<CString> g_large;
std::vector<CString> g_medium;
std::vector<CString> g_small;

// An index past the end gives an empty string, so a short or unloaded list leaves blank rows.
// Otherwise the pointer belongs to the string in the list and must not be kept across a reload.
const char* NameAt(const std::vector<CString>& names, size_t i) {
    return i < names.size() ? names[i].GetString() : "";
}

void DrawLabel(CSurface& surface, const CRect& rect, const char* text,
               UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE) {
    DrawFittedCaption(surface, rect, text, 12, kLabel, format);
}

void DrawName(CSurface& surface, const CRect& rect, const char* text) {
    DrawFittedCaption(surface, rect, text, 12, kWhite, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void DrawGreyButton(CSurface& surface, const CRect& rect, const char* caption) {
    surface.Fill(rect, kGreyFace);
    // The light edge uses the caption's grey in place of kBevelLight, so the button looks dull
    // next to the active ones.
    DrawBevel(surface, rect, kGreyText, kBevelDark);
    DrawCaption(surface, rect, caption, CaptionStyle(14, kGreyText));
}

// ---- infpro1.bmp

void DrawMobilisationColumn(CSurface& surface, const InfProLayout::RowColumns& c, int rows,
                            const std::vector<CString>& names, const char* title) {
    using namespace InfProLayout;
    // This gives 90: the column heads fill y 90 to 106 and the group title 70 to 88, two pixels
    // above them.
    const int headTop = 110 - 20;
    DrawLabel(surface, CRect(c.nameLeft, headTop - 20, c.boxRight, headTop - 2), title, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawLabel(surface, CRect(c.civicLeft, headTop, c.civicRight, headTop + 16), "民度");
    DrawLabel(surface, CRect(c.ironLeftLeft, headTop, c.ironLeftRight, headTop + 16), "鉄残");
    DrawLabel(surface, CRect(c.ironUsedLeft, headTop, c.ironUsedRight, headTop + 16), "鉄消費");
    DrawLabel(surface, CRect(c.boxLeft, headTop, c.boxRight, headTop + 16), "動員");
    // The layout fixes the number of rows, not the list. Boxes are painted even where a name is
    // missing, and names beyond the last row are not drawn.
    for (int i = 0; i < rows; ++i) {
        DrawName(surface, RowBand(i, c.nameLeft, c.nameRight), NameAt(names, static_cast<size_t>(i)));
        for (const auto& [left, right] : {std::pair{c.civicLeft, c.civicRight}, std::pair{c.ironLeftLeft, c.ironLeftRight},
                                          std::pair{c.ironUsedLeft, c.ironUsedRight}, std::pair{c.boxLeft, c.boxRight}})
            surface.Fill(RowBand(i, left, right), kWell);
    }
}

void DrawMobilisationScreen(CSurface& surface) {
    using namespace InfProLayout;
    surface.Fill(surface.Bounds(), kNavy);
    // The gradient covers only the top 519 pixel rows; the picture below them keeps the navy fill.
    FillVerticalGradient(surface, CRect(0, 0, 800, 519), Rgb(18, 44, 70), Rgb(6, 16, 30));
    DrawCaption(surface, CRect(20, 8, 400, 38), "部隊動員", CaptionStyle(22, kYellow, true),
                DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawSunkenWell(surface, kDateText, kWell);
    DrawMobilisationColumn(surface, kLargeColumns, kLargeRows, g_large, "大都市");
    // Small cities have no column on this screen; g_small is used only by the civic level dialog.
    DrawMobilisationColumn(surface, kMediumColumns, kMediumRows, g_medium, "中都市");
    // The order must match the rows of TotalLabel and TotalRect. A missing text would compile and
    // leave a null pointer in the array.
    const char* totals[kTotalRows] = {"攻撃部隊", "守備部隊", "工兵部隊", "整備部隊", "空挺部隊", "治安部隊", "民度"};
    for (int i = 0; i < kTotalRows; ++i) {
        DrawLabel(surface, TotalLabel(i), totals[i], DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        surface.Fill(TotalRect(i), kWell);
    }
    DrawPanelButton(surface, kResetButton, "リセット", false, nullptr, 14);
    DrawPanelButton(surface, kEndButton, "終了", false, nullptr, 14);
    DrawSunkenWell(surface, kNoticeLine, kWell);
    // The strip: the lit buttons and the greyed end, each as large as its button.
    DrawPanelButton(surface, CRect(kResetFace, kResetButton.Size()), "リセット", true, nullptr, 14);
    DrawPanelButton(surface, CRect(kEndFace, kEndButton.Size()), "終了", true, nullptr, 14);
    DrawGreyButton(surface, CRect(kEndDisabledFace, kEndButton.Size()), "終了");
}

// ---- infpro2.bmp

void DrawCivicDialog(CSurface& surface) {
    using namespace CivicLevelLayout;
    surface.Fill(surface.Bounds(), kNavy);
    FillVerticalGradient(surface, CRect(CPoint(0, 0), kClientSize), Rgb(18, 44, 70), Rgb(6, 16, 30));
    const int headTop = 12;
    DrawLabel(surface, CRect(kSideColumn.left, headTop, kSideColumn.right, headTop + 16), "所属");
    DrawLabel(surface, CRect(kCivicColumn.left, headTop, kCivicColumn.right, headTop + 16), "民度");
    DrawLabel(surface, CRect(kResourceColumn.left, headTop, kResourceColumn.right, headTop + 16), "資源");
    DrawLabel(surface, CRect(kFactoryColumn.left, headTop, kFactoryColumn.right, headTop + 16), "工場");
    // Large, medium and small cities, each group below a small gap.
    const struct {
        // Dialog row of the group's first city. The groups follow on without a break: 0 + 5 = 5, 5
        // + 8 = 13, and the last row is 13 + 6 - 1 = 18.
        int first;
        int rows;
        const std::vector<CString>* names;
    } groups[] = {{0, 5, &g_large}, {5, 8, &g_medium}, {13, 6, &g_small}};
    DrawLabel(surface, CRect(kNameColumn.left, headTop, kNameColumn.right, headTop + 16), "都市",
              DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    for (const auto& g : groups) {
        for (int i = 0; i < g.rows; ++i) {
            // Two indexes are in play: i counts within the group's list and row counts down the
            // whole dialog. The third medium city has i = 2 and row 5 + 2 = 7.
            const int row = g.first + i;
            DrawName(surface, Cell(kNameColumn, row), NameAt(*g.names, static_cast<size_t>(i)));
            for (const CRect& column : {kSideColumn, kCivicColumn, kResourceColumn, kFactoryColumn})
                surface.Fill(Cell(column, row), kWell);
            DrawPanelButton(surface, RowButton(row), "情報", false, nullptr, 12);
        }
    }
    DrawLabel(surface, CRect(4, kRaisesText.top, kRaisesText.left - 2, kRaisesText.bottom), "残り",
              DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    DrawSunkenWell(surface, kRaisesText, kWell);
    DrawPanelButton(surface, kRaiseAllButton, "全体上昇", false, nullptr, 14);
    DrawPanelButton(surface, kResetButton, "リセット", false, nullptr, 14);
    DrawPanelButton(surface, kFinishButton, "終了", false, nullptr, 14);
    // The strip: the lit buttons and the lit row button.
    DrawPanelButton(surface, CRect(kRaiseAllFace, kRaiseAllButton.Size()), "全体上昇", true, nullptr, 14);
    DrawPanelButton(surface, CRect(kResetFace, kResetButton.Size()), "リセット", true, nullptr, 14);
    DrawPanelButton(surface, CRect(kFinishFace, kFinishButton.Size()), "終了", true, nullptr, 14);
    // One lit face serves the buttons of all 19 rows. It takes its size from row 0, so the row
    // buttons must be equally large.
    DrawPanelButton(surface, CRect(kRowButtonFace, RowButton(0).Size()), "情報", true, nullptr, 12);
}

// The empty cell lists mark both as whole pictures, and keyed keeps its default of false. The
// array lives as long as the program, so the span handed out stays valid.
const PictureEntry kEntries[] = {
    {InfProLayout::kPicture, InfProLayout::kPictureSize, DrawMobilisationScreen, {}},
    {CivicLevelLayout::kPicture, CivicLevelLayout::kPictureSize, DrawCivicDialog, {}},
};

} // namespace

void SetHomeCityTableFolder(const std::string& folder) {
    const std::vector<GenTableRow> rows = ReadGenTable(folder + "/bases.tsv");
    // Clearing first makes a second call replace the names; without it the new ones would be added
    // after the old and the rows would show stale cities.
    g_large.clear();
    g_medium.clear();
    g_small.clear();
    for (const GenTableRow& row : rows) {
        if (IntOf(row, "region") != kHomeRegion) continue;
        const int settlement = IntOf(row, "settlement");
        // The settlement value picks the list: 3 leads to g_medium, for example, and an unlisted
        // value to null, which skips the row below.
        std::vector<CString>* names = settlement == kLargeCity    ? &g_large
                                      : settlement == kMediumCity ? &g_medium
                                      : settlement == kSmallCity  ? &g_small
                                                                  : nullptr;
        if (!names) continue;
        CString name;
        const auto found = row.find("name");
        // A missing name column or a failed conversion gives "?". The city is still added, so the
        // ones after it keep their rows. The test for end() must come first, as found->second may
        // not be read without a match.
        if (found == row.end() || !Utf8ToCp932(found->second, name)) name = "?";
        names->push_back(name);
    }
}

std::span<const PictureEntry> MobilisationPictures() { return kEntries; }

} // namespace assetgen
