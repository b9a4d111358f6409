/*
 * Builds the manifest entries for the diplomacy map, the command menus and the peace-terms
 * dialogs. The map has its own painter, while the menus and the dialogs each share one that is
 * told by a mode or an index which variant to draw. MakeEntries binds that number into a lambda
 * and stores it with the picture's name, size and list of cells. The cell lists are worked out by
 * separate functions from the same layout calls as the painters use, so a cell added to a painter
 * must be added to its list too.
 */
#include "assets/gen/DiplomacyPictures.h"

#include <string>
#include <vector>

#include "assets/gen/Paint.h"
#include "politics/DiplomacyDialogLayout.h"
#include "politics/DiplomacyLayout.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kSea = Rgb(22, 48, 86);
constexpr std::uint32_t kLand = Rgb(112, 100, 70);
constexpr std::uint32_t kJapan = Rgb(170, 70, 60);
constexpr std::uint32_t kGreyFace = Rgb(64, 66, 70);
constexpr std::uint32_t kGreyText = Rgb(140, 142, 146);
constexpr std::uint32_t kGreyLitText = Rgb(200, 190, 120);

// A face no click acts on: grey, its caption dim (brighter while the pointer is over it).
void DrawDisabledButton(CSurface& surface, const CRect& rect, const char* caption, bool lit, const CRect* marker,
                        int textHeight) {
    // The lit flag changes only the caption's colour here; the grey face and the frame stay the
    // same.
    surface.Fill(rect, kGreyFace);
    DrawFrame(surface, rect, kNearBlack);
    CRect text(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1);
    // The marker is given in surface coordinates, not relative to the button. When there is one,
    // the caption's room begins 3 pixels to its right, so the text is centred in what is left
    // rather than in the whole button.
    if (marker) {
        surface.Fill(*marker, kNearBlack);
        text.left = marker->right + 3;
    }
    DrawFittedCaption(surface, text, caption, textHeight, lit ? kGreyLitText : kGreyText,
                      DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// ---- the diplomacy map

using namespace DiplomacyLayout;

// The order must follow the country index that StateRect and RelationRect take, because the
// table's loop uses one index for all three.
constexpr const char* kShortNames[kCountryButtons] = {"米国", "英国", "中国", "ソ連", "満州",
                                                      "仏印", "タイ", "濠州", "自由印"};

void DrawLands(CSurface& surface) {
    // Siberia and the continent, India, the islands of Japan, Australia and America's west coast.
    FillPolygon(surface, {{150.0, 40.0}, {560.0, 36.0}, {540.0, 120.0}, {470.0, 160.0}, {430.0, 230.0},
                          {360.0, 260.0}, {300.0, 250.0}, {230.0, 230.0}, {150.0, 230.0}},
                kLand);
    FillPolygon(surface, {{60.0, 170.0}, {160.0, 170.0}, {200.0, 240.0}, {150.0, 300.0}, {110.0, 250.0}}, kLand);
    FillPolygon(surface, {{490.0, 150.0}, {510.0, 130.0}, {530.0, 150.0}, {500.0, 200.0}, {480.0, 210.0}}, kJapan);
    FillPolygon(surface, {{310.0, 300.0}, {460.0, 300.0}, {470.0, 370.0}, {390.0, 380.0}, {300.0, 350.0}}, kLand);
    FillPolygon(surface, {{690.0, 60.0}, {790.0, 60.0}, {790.0, 260.0}, {720.0, 250.0}, {680.0, 150.0}}, kLand);
}

// The look is 0 for the plain button, 1 for the lit one and 2 for the disabled one. The same
// routine draws the button on the map and its cells below, which keeps them alike in size and in
// the place of the marker.
void DrawCountryButton(CSurface& surface, const CountryButton& button, CPoint at, int look) {
    const CRect rect(at, kCountryButtonSize);
    CRect marker = button.colourBox;
    // The colour box is given for the button's place on the map, so it moves by the same distance
    // as the button. A button at (100, 50) drawn at (300, 550) shifts its box by (200, 500); drawn
    // in place, the shift is zero.
    marker.OffsetRect(at.x - button.rect.left, at.y - button.rect.top);
    if (look == 2)
        DrawDisabledButton(surface, rect, button.label, false, &marker, 13);
    else
        DrawPanelButton(surface, rect, button.label, look == 1, &marker, 13);
}

void DrawDiplomacyMap(CSurface& surface) {
    const CRect map(CPoint(0, 0), kMapSize);
    surface.Fill(surface.Bounds(), kNavy);
    // The sea fills only the map's part of the picture, leaving the navy around the cells below
    // it. The lands come next, before the captions, wells and buttons that lie over them.
    surface.Fill(map, kSea);
    DrawLands(surface);
    DrawOutlinedCaption(surface, CRect(10, 6, 300, 32), "外交マップ", CaptionStyle(22, kWhite, true), kNearBlack, 1,
                        DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawSunkenWell(surface, kDateRect, kNearBlack);
    for (const CountryButton& button : kButtons)
        DrawCountryButton(surface, button, button.rect.TopLeft(), 0);

    // The table of states and relations, and the US war will.
    const CRect table(4, 386, 796, 466);
    // The table's panel has to come before its names and wells, since its gradient would paint
    // over them.
    FillVerticalGradient(surface, table, Mix(kPanel, kWhite, 0.06), Mix(kPanel, kNavy, 0.55));
    DrawBevel(surface, table, kBevelLight, kBevelDark);
    DrawCaption(surface, CRect(10, 390, 400, 408), "各国の状況（状態・親日度）", CaptionStyle(13, kBevelLight),
                DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    for (int country = 0; country < kCountryButtons; ++country) {
        const CRect state = StateRect(country);
        // The name is set flush right in a box 60 pixels wide that ends 3 pixels before the state
        // well. For a well starting at x 100 the box runs from 37 to 97.
        const int labelRight = state.left - 3;
        DrawFittedCaption(surface, CRect(labelRight - 60, state.top, labelRight, state.bottom), kShortNames[country],
                          13, kWhite, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        DrawSunkenWell(surface, state, kNearBlack);
        DrawSunkenWell(surface, RelationRect(country), kNearBlack);
    }
    DrawCaption(surface, CRect(kWarWillRect.left - 70, kWarWillRect.top, kWarWillRect.left - 4, kWarWillRect.bottom),
                "米国戦意", CaptionStyle(13, kWhite), DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    DrawSunkenWell(surface, kWarWillRect, kNearBlack);
    // The black band runs the full width from the status line's top to the bottom of the map. It
    // is filled before the end button, which therefore stays on top wherever the two meet.
    surface.Fill(CRect(0, kStatusLine.top, kMapSize.cx, kMapSize.cy), kNearBlack);
    DrawPanelButton(surface, kEndButton, "外交終了", false, nullptr, 14);

    // The cells below the map.
    for (const CountryButton& button : kButtons) {
        // Both cells take the size of the button itself, so either can replace it on the map
        // without a seam.
        DrawCountryButton(surface, button, button.litCell, 1);
        DrawCountryButton(surface, button, button.disabledCell, 2);
    }
    DrawPanelButton(surface, CRect(kEndLitCell, kEndButton.Size()), "外交終了", true, nullptr, 14);
    DrawPanelButton(surface, CRect(kReturnCell, kEndButton.Size()), "戻る", false, nullptr, 14);
    DrawPanelButton(surface, CRect(kReturnLitCell, kEndButton.Size()), "戻る", true, nullptr, 14);
}

// ---- the command menus

void DrawCommandMenu(CSurface& surface, int mode) {
    using namespace DiplomacyCommandLayout;
    surface.Fill(surface.Bounds(), kNavy);
    // A menu picture has no separate face: it is a grid with one row per command and four looks
    // side by side. The mode indexes both the row counts and the labels, so it must lie from 0 to
    // kModeCount - 1.
    for (int row = 0; row < kRowCounts[static_cast<size_t>(mode)]; ++row) {
        const char* label = kRowLabels[static_cast<size_t>(mode)][static_cast<size_t>(row)];
        DrawPanelButton(surface, CRect(RowCell(row, kNormalColumn), kRowSize), label, false, nullptr, 13);
        DrawPanelButton(surface, CRect(RowCell(row, kLitColumn), kRowSize), label, true, nullptr, 13);
        DrawDisabledButton(surface, CRect(RowCell(row, kDisabledColumn), kRowSize), label, false, nullptr, 13);
        DrawDisabledButton(surface, CRect(RowCell(row, kDisabledLitColumn), kRowSize), label, true, nullptr, 13);
    }
}

// ---- the peace terms

void DrawOption(CSurface& surface, const CRect& rect, CPoint boxAt, const char* label, bool lit) {
    FillVerticalGradient(surface, rect, lit ? Mix(kPanelLit, kWhite, 0.15) : Mix(kPanel, kNavy, 0.2),
                         lit ? kPanelLit : Mix(kPanel, kNavy, 0.5));
    DrawFrame(surface, rect, kBevelDark);
    // Only the box's size is fixed here; the caller gives its corner in surface coordinates, and
    // the label starts 8 pixels right of the box.
    const CRect box(boxAt, CSize(7, 9));
    DrawSunkenWell(surface, box, kNearBlack);
    DrawCaption(surface, CRect(box.right + 8, rect.top, rect.right - 4, rect.bottom), label,
                CaptionStyle(14, lit ? kYellow : kWhite), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void DrawPeaceTerms(CSurface& surface, size_t index) {
    using namespace PeaceTalkLayout;
    // The index is the place in kModes and selects the labels and the title, while the mode found
    // there is what the layout functions expect. The two numbers must not be swapped.
    const int mode = kModes[index];
    const CSize client = ClientSize(mode);
    DrawDialogPanel(surface, client);
    for (int option = 0; option < OptionCount(mode); ++option) {
        const char* label = kOptionLabels[index][static_cast<size_t>(option)];
        const CRect row = OptionRect(option);
        const CPoint box = SelectionBox(option).TopLeft();
        DrawOption(surface, row, box, label, false);
        // The lit cell holds the row as it is drawn over the option.
        const CPoint cell = OptionLitCell(mode, option);
        // The box keeps its offset within the row when the row is drawn in its lit cell. With the
        // row at left 20, the box at 26 and the cell at 0, the box goes to x 6.
        DrawOption(surface, CRect(cell, kOptionCellSize), CPoint(box.x - row.left + cell.x, box.y - row.top + cell.y),
                   label, true);
    }
    const CRect cancel = CancelButton(mode);
    // The title uses the space to the left of the cancel button, on the same height, and ends 8
    // pixels before it.
    DrawCaption(surface, CRect(kOptionLeft, cancel.top, cancel.left - 8, cancel.bottom), kTitles[index],
                CaptionStyle(15, kBevelLight, true), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawPanelButton(surface, cancel, "取消", false, nullptr, 14);
    DrawPanelButton(surface, DecideButton(mode), "決定", false, nullptr, 14);
    DrawPanelButton(surface, CRect(CancelLitCell(mode), kButtonSize), "取消", true, nullptr, 14);
    DrawPanelButton(surface, CRect(DecideLitCell(mode), kButtonSize), "決定", true, nullptr, 14);
}

std::vector<CRect> CommandCells(int mode) {
    using namespace DiplomacyCommandLayout;
    // Row by row, with the columns in order inside each row. The plain look is listed as well,
    // since it is a cell of the grid like the others.
    std::vector<CRect> cells;
    for (int row = 0; row < kRowCounts[static_cast<size_t>(mode)]; ++row)
        for (int column = 0; column < kColumns; ++column)
            cells.emplace_back(RowCell(row, column), kRowSize);
    return cells;
}

std::vector<CRect> PeaceCells(int mode) {
    using namespace PeaceTalkLayout;
    // The lit options come first, then the lit cancel and decide buttons, so a dialog with three
    // options yields five cells.
    std::vector<CRect> cells;
    for (int option = 0; option < OptionCount(mode); ++option)
        cells.emplace_back(OptionLitCell(mode, option), kOptionCellSize);
    cells.emplace_back(CancelLitCell(mode), kButtonSize);
    cells.emplace_back(DecideLitCell(mode), kButtonSize);
    return cells;
}

std::vector<PictureEntry> MakeEntries() {
    std::vector<PictureEntry> entries = {{kPicture, kPictureSize, DrawDiplomacyMap, kFaceCells}};
    // The lists are static so that they outlive this function, and an entry that merely refers to
    // its cells stays usable.
    static std::vector<std::vector<CRect>> cells;
    // A further call would empty the lists that earlier entries were made from. DiplomacyPictures
    // runs this function once, through its static local.
    cells.clear();
    // This is the exact number of lists pushed below, one per menu and one per dialog, so the
    // outer vector does not reallocate while it is being filled.
    cells.reserve(DiplomacyCommandLayout::kModeCount + PeaceTalkLayout::kModes.size());
    for (int mode = 0; mode < DiplomacyCommandLayout::kModeCount; ++mode) {
        cells.push_back(CommandCells(mode));
        // The mode is captured by value because the lambda runs after the loop variable is gone.
        entries.push_back({DiplomacyCommandLayout::kPictures[static_cast<size_t>(mode)],
                           DiplomacyCommandLayout::PictureSize(mode),
                           [mode](CSurface& surface) { DrawCommandMenu(surface, mode); }, cells.back()});
    }
    for (size_t index = 0; index < PeaceTalkLayout::kModes.size(); ++index) {
        const int mode = PeaceTalkLayout::kModes[index];
        cells.push_back(PeaceCells(mode));
        // The lambda keeps the index and not the mode, because DrawPeaceTerms looks up the mode
        // itself and also needs the index for its texts.
        entries.push_back({PeaceTalkLayout::PictureOf(mode), PeaceTalkLayout::PictureSize(mode),
                           [index](CSurface& surface) { DrawPeaceTerms(surface, index); }, cells.back()});
    }
    return entries;
}

} // namespace

std::span<const PictureEntry> DiplomacyPictures() {
    // Built on the first call and kept until the program ends, so the returned span stays valid
    // and later calls give the same entries.
    static const std::vector<PictureEntry> entries = MakeEntries();
    return entries;
}

} // namespace assetgen
