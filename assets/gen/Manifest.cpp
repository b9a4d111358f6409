/*
 * Gathers the generated pictures into one table that pairs a file name with its size, its painter
 * and the cells cut from it. The cell grids are worked out at compile time and handed to the
 * entries of kPictures, so a picture's painter and its cells have to agree on one layout.
 * PictureManifest joins that fixed table with the lists of kPictureLists and with four lists that
 * may grow while the program runs. The result is held in one static vector, rebuilt when the total
 * count changes, and callers receive a view into it.
 */
#include "assets/gen/Manifest.h"

#include <array>
#include <vector>

#include "assets/gen/AirDataPictures.h"
#include "assets/gen/AirDevelopmentPictures.h"
#include "assets/gen/AirOrderPictures.h"
#include "assets/gen/AirOrganizePictures.h"
#include "assets/gen/AirProductionPictures.h"
#include "assets/gen/AirTransportPictures.h"
#include "assets/gen/BaseBombPictures.h"
#include "assets/gen/BaseDataPictures.h"
#include "assets/gen/BaseRaidPictures.h"
#include "assets/gen/BattlePopupPictures.h"
#include "assets/gen/BombardmentPictures.h"
#include "assets/gen/CarrierAirPictures.h"
#include "assets/gen/ClassPictures.h"
#include "assets/gen/CommandPopupPictures.h"
#include "assets/gen/ConstructionDutyPictures.h"
#include "assets/gen/CorpsPictures.h"
#include "assets/gen/CorpsSymbolPictures.h"
#include "assets/gen/DevelopmentPictures.h"
#include "assets/gen/DiplomacyPictures.h"
#include "assets/gen/DisbandPictures.h"
#include "assets/gen/DockDialogPictures.h"
#include "assets/gen/DogFightPictures.h"
#include "assets/gen/EndingPictures.h"
#include "assets/gen/EventPictures.h"
#include "assets/gen/FleetAirOrganizePictures.h"
#include "assets/gen/FleetBombPictures.h"
#include "assets/gen/FleetRaidPictures.h"
#include "assets/gen/ForceDataPictures.h"
#include "assets/gen/InvasionOrganizePictures.h"
#include "assets/gen/LandBattlePictures.h"
#include "assets/gen/LandCannonPictures.h"
#include "assets/gen/LandMovePictures.h"
#include "assets/gen/LandingOrganizePictures.h"
#include "assets/gen/MaterialMovePictures.h"
#include "assets/gen/MobilisationPictures.h"
#include "assets/gen/PatrolListPictures.h"
#include "assets/gen/Pictures.h"
#include "assets/gen/PointPanelPictures.h"
#include "assets/gen/PortLoadPictures.h"
#include "assets/gen/ProductionPictures.h"
#include "assets/gen/RetreatPictures.h"
#include "assets/gen/SSBattlePictures.h"
#include "assets/gen/SSOperationPictures.h"
#include "assets/gen/SeaBattlePictures.h"
#include "assets/gen/SheetLayouts.h"
#include "assets/gen/ShipBuildPictures.h"
#include "assets/gen/ShipDataPictures.h"
#include "assets/gen/ShipSymbolPictures.h"
#include "assets/gen/SpecPictures.h"
#include "assets/gen/SupplyDialogPictures.h"
#include "assets/gen/TankProductPictures.h"
#include "assets/gen/TechnologyDevelopmentPictures.h"
#include "assets/gen/TypeSheetPictures.h"
#include "document/PhaseStepRules.h"
#include "editors/OptionLayout.h"
#include "info/ArmamentListLayout.h"
#include "info/ClimateInfoLayout.h"
#include "info/DataSheetLayout.h"
#include "info/ShipRenameLayout.h"
#include "info/TurnInfoLayout.h"
#include "land/AttackOrderLayout.h"
#include "maps/LargeMapRules.h"
#include "maps/MainMapLayout.h"
#include "maps/PointPanelRules.h"
#include "naval/EntryPortLayout.h"
#include "naval/FleetRedeployLayout.h"
#include "naval/ForceReorganizeLayout.h"
#include "naval/ForceShipSelectLayout.h"
#include "naval/ForceSplitLayout.h"
#include "naval/LoadingLayout.h"
#include "naval/MoveModeLayout.h"
#include "naval/PortSupplyLayout.h"
#include "naval/RouteListLayout.h"
#include "naval/SSOperationLayout.h"
#include "naval/SeaBattleLayout.h"
#include "naval/SeaSupplyLayout.h"
#include "naval/SubmarineEncounterLayout.h"
#include "politics/HistoryOptionLayout.h"
#include "politics/ShipClassChoiceLayout.h"
#include "politics/SinarioInfoLayout.h"
#include "politics/SinarioSelectLayout.h"
#include "shell/CommandCountLayout.h"
#include "shell/DataFileLayout.h"
#include "shell/EnvironmentLayout.h"
#include "shell/SaveInfoLayout.h"
#include "shell/ShipDamageLayout.h"
#include "shell/TextInputLayout.h"

namespace assetgen {

namespace {

// Face k of the button sheet: normal at 25k, lit at 225 + 25k. The message box shows 1 as OK,
// 7 as Yes and 8 as No; the battle and event screens use 1 as their OK or continue button.
constexpr std::array<const char*, kButtonFaceCount> kButtonCaptions{
    "閉じる", "OK", "戻る", "次へ", "決定", "中止", "終了", "はい", "いいえ",
};

// Eighteen cells for nine captions: the normal faces fill indices 0 to 8 and the lit ones 9 to 17,
// so the lit face of k lies kButtonFaceCount further on. For OK, k = 1, the normal cell is 1 with
// its top at 25 and the lit cell is 10 with its top at 250.
constexpr auto kButtonCells = [] {
    std::array<CRect, 2 * kButtonFaceCount> cells{};
    for (int k = 0; k < kButtonFaceCount; ++k) {
        cells[k] = CRect(CPoint(0, kButtonFace.cy * k), kButtonFace);
        cells[kButtonFaceCount + k] = CRect(CPoint(0, kButtonLitTop + kButtonFace.cy * k), kButtonFace);
    }
    return cells;
}();

// Page captions of the overview lists, in page order.
constexpr std::array<const char*, 6> kBaseListPages{"土地・住民", "施設", "物資", "陸上部隊", "艦船", "航空機"};
constexpr std::array<const char*, 3> kClassListPages{"船体・防御", "移動・搭載", "武装"};
// The number of captions in each of these arrays sets both the width of its sheet and the number
// of its cells in kPictures, so neither is written down there a second time. These four give a
// sheet four columns wide.
constexpr std::array<const char*, 4> kAirListPages{"基本", "武装・能力", "移動/迎撃/偵察", "爆撃/空挺"};
constexpr std::array<const char*, 3> kShipListPages{"状態", "燃料・搭載", "武装"};
constexpr std::array<const char*, 3> kFleetListPages{"移動", "艦船", "搭載"};
// Seven pages make this the longest of the lists, and kSwitch7Cells is built for exactly that
// many. An eighth page would need a wider grid as well.
constexpr std::array<const char*, 7> kStockListPages{"原油", "鉄鉱石", "ﾎﾞｰｷｻｲﾄ", "鉄", "アルミ", "燃料", "弾薬"};

// Cells run down a column before moving to the next page: page c in state r is at c *
// kSwitchStates + r. With three states, page 2 in state 1 is cell 7, two columns to the right and
// one row down. This order lets a narrower sheet use the front of a wider grid, since the cells of
// a page don't depend on how many pages follow.
template <size_t Pages> constexpr auto SwitchCells() {
    std::array<CRect, Pages * kSwitchStates> cells{};
    for (size_t c = 0; c < Pages; ++c)
        for (int r = 0; r < kSwitchStates; ++r)
            cells[c * kSwitchStates + r] =
                CRect(CPoint(kSwitchCell.cx * static_cast<int>(c), kSwitchCell.cy * r), kSwitchCell);
    return cells;
}
// One grid serves all six switch sheets. It has static storage, so the spans that SwitchCellsOf
// hands out stay valid for the whole run.
constexpr auto kSwitch7Cells = SwitchCells<7>();

// A sheet of n page buttons is n columns wide; its cells are the first 3n of the seven-column grid.
constexpr std::span<const CRect> SwitchCellsOf(size_t pages) {
    // pages must not exceed seven, as first() requires a count within the grid. Four pages take
    // the first twelve of the twenty-one cells, columns 0 to 3 in full.
    return std::span<const CRect>(kSwitch7Cells).first(pages * kSwitchStates);
}
// The height is the same for each sheet, one row per state; only the width follows the page count.
// It has to agree with SwitchCellsOf, so kPictures gives both the size of the same caption array.
constexpr CSize SwitchSheetSize(size_t pages) {
    return CSize(kSwitchCell.cx * static_cast<int>(pages), kSwitchCell.cy * kSwitchStates);
}

// Symbols stand side by side, so only the left edge moves: symbol i begins at kWeatherCell.cx * i.
// Two entries of kPictures, "weather1.bmp" and the enlarged map's sheet, share these cells because
// one painter draws both.
constexpr auto kWeatherCells = [] {
    std::array<CRect, kWeatherCount> cells{};
    for (int i = 0; i < kWeatherCount; ++i)
        cells[i] = CRect(CPoint(kWeatherCell.cx * i, 0), kWeatherCell);
    return cells;
}();

// One row of equal cells, as with the weather symbols. The sheet size in kPictures is built from
// the same cell size and count, so a further icon widens grid and sheet together, while
// DrawOrgSubIcons has to paint it.
constexpr auto kOrgSubCells = [] {
    std::array<CRect, kOrgSubCount> cells{};
    for (int i = 0; i < kOrgSubCount; ++i)
        cells[i] = CRect(CPoint(kOrgSubCell.cx * i, 0), kOrgSubCell);
    return cells;
}();

// Titles differ in width but not in height, hence a width table in place of an even grid. Tops are
// kMissionTitlePitch apart, and each cell is cut to the title's own width, so the rest of its row
// stays outside the cell.
constexpr auto kMissionTitleCells = [] {
    std::array<CRect, kMissionTitleWidths.size()> cells{};
    for (size_t i = 0; i < cells.size(); ++i) {
        const int top = kMissionTitlePitch * static_cast<int>(i);
        cells[i] = CRect(0, top, kMissionTitleWidths[i], top + kMissionTitleHeight);
    }
    return cells;
}();
// A plain number, not worked out from kMissionTitleWidths: a title wider than 265 needs a larger
// value here, or its cell would reach past the sheet's right edge.
constexpr int kMissionTitleSheetWidth = 265;
// The last title adds its height and not a whole pitch, so no gap is counted below it. With three
// titles, for instance, the sheet would be two pitches and one height tall.
constexpr int kMissionTitleSheetHeight =
    kMissionTitlePitch * (static_cast<int>(kMissionTitleWidths.size()) - 1) + kMissionTitleHeight;

constexpr auto kFlagCells = [] {
    std::array<CRect, kFlagCount> cells{};
    for (int i = 0; i < kFlagCount; ++i)
        cells[i] = CRect(CPoint(0, kFlagCell.cy * i), kFlagCell);
    return cells;
}();

// The calculator's pressed-key images, beside and below the pad it shows.
constexpr std::array<CRect, 15> kCalcPressedCells{{
    {111, 221, 148, 254},
    {148, 221, 185, 254},
    {185, 221, 222, 254},
    {0, 221, 37, 254},
    {37, 221, 74, 254},
    {74, 221, 111, 254},
    {112, 188, 149, 221},
    {149, 188, 186, 221},
    {186, 188, 223, 221},
    {0, 188, 56, 221},
    {56, 188, 112, 221},
    {176, 0, 222, 33},
    {176, 33, 222, 66},
    {176, 66, 222, 99},
    {176, 99, 222, 132},
}};

// The lit faces of the turn and climate information's single buttons.
constexpr std::array<CRect, 1> kTurnInfoCells{{CRect(TurnInfoLayout::kOkLitFace, TurnInfoLayout::kOkButton.Size())}};
constexpr std::array<CRect, 1> kClimateInfoCells{
    {CRect(ClimateInfoLayout::kCloseLitFace, ClimateInfoLayout::kCloseButton.Size())}};
// The scenario-settings pages: the lit bottom button and the disabled look of a two-button row.
constexpr std::array<CRect, 2> kOptionPageCells{
    {CRect(OptionLayout::kBottomLitFace, OptionLayout::kBottomButton.Size()), OptionLayout::kDisabledFace}};

// The main map's sheets: the digit cells of the date panel, one symbol per side, the sprite
// rows of the markers, a frame per direction and per blink, a circle per radius.
constexpr auto kBoardDigitCells = [] {
    // kBlankDigit serves as the count here: the digits below it get a cell, and the blank itself
    // gets none. DigitSource gives the place, so the arrangement of the digits stays in
    // MainMapLayout.
    std::array<CRect, MainMapLayout::kBlankDigit> cells{};
    for (int d = 0; d < MainMapLayout::kBlankDigit; ++d)
        cells[d] = MainMapLayout::DigitSource(d);
    return cells;
}();
// Sides run across and bands run down, and the index goes along a row first: band b, side s is b *
// kSideCount + s. Band 1 therefore starts at cell kSideCount. That is the opposite of the switch
// sheets, where the index goes down a column first, so the two formulas can't be swapped.
constexpr auto kBaseMarkCells = [] {
    std::array<CRect, MainMapLayout::kSideCount * MainMapLayout::kBaseMarkBands> cells{};
    for (int b = 0; b < MainMapLayout::kBaseMarkBands; ++b)
        for (int s = 0; s < MainMapLayout::kSideCount; ++s)
            cells[b * MainMapLayout::kSideCount + s] =
                CRect(CPoint(MainMapLayout::kBaseMark.cx * s, MainMapLayout::kBaseMark.cy * b), MainMapLayout::kBaseMark);
    return cells;
}();
// Four markers follow one another every 8 pixels, but the fifth starts at 34 and not 32, which
// leaves two rows between them. A loop over 8 * r would cut the last marker two pixels too high.
constexpr std::array<CRect, 5> kFleetMarkerCells{{
    {0, 0, 8, 8}, {0, 8, 8, 16}, {0, 16, 8, 24}, {0, 24, 8, 32}, {0, 34, 8, 42}}};
// Rows 0 to 6 are a regular grid, row 6 for instance running from 48 to 56. The eighth cell is
// placed by kLargePinRow instead, which is a pixel position and not a row number, so it isn't
// multiplied by 8.
constexpr auto kLargeMarkerCells = [] {
    std::array<CRect, 8> cells{};
    for (int r = 0; r < 7; ++r)
        cells[r] = CRect(0, 8 * r, 8, 8 * r + 8);
    cells[7] = CRect(0, MainMapLayout::kLargePinRow, 8, MainMapLayout::kLargePinRow + 8);
    return cells;
}();
constexpr auto kFlightCells = [] {
    using MainMapLayout::kFlightSprite;
    std::array<CRect, MainMapLayout::kFlightFrames> cells{};
    for (int r = 0; r < MainMapLayout::kFlightFrames; ++r)
        cells[r] = CRect(0, kFlightSprite * r, kFlightSprite, kFlightSprite * r + kFlightSprite);
    return cells;
}();
// The frame size is the literal 16 here, so kBlinkSheet and DrawBlinkMarker have to keep to it:
// frame 1 is cut from 16 to 32.
constexpr auto kBlinkCells = [] {
    std::array<CRect, MainMapLayout::kBlinkFrames> cells{};
    for (int f = 0; f < MainMapLayout::kBlinkFrames; ++f)
        cells[f] = CRect(0, 16 * f, 16, 16 * f + 16);
    return cells;
}();
constexpr auto kPatrolCircleCells = [] {
    std::array<CRect, MainMapLayout::kPatrolCircleCount> cells{};
    for (int i = 0; i < MainMapLayout::kPatrolCircleCount; ++i)
        cells[i] = CRect(0, MainMapLayout::kPatrolCircle * i, MainMapLayout::kPatrolCircle,
                         MainMapLayout::kPatrolCircle * (i + 1));
    return cells;
}();

// The special-mission screen: the marker, the return button's and the question buttons' faces.
constexpr std::array<CRect, 9> kSSOperationCells{{
    SSOperationLayout::kMarkerSprite,
    CRect(SSOperationLayout::kReturnNormal, SSOperationLayout::kReturnSize),
    CRect(SSOperationLayout::kReturnLit, SSOperationLayout::kReturnSize),
    CRect(SSOperationLayout::kYesNormal, SSOperationLayout::kChoiceSize),
    CRect(SSOperationLayout::kYesLit, SSOperationLayout::kChoiceSize),
    CRect(SSOperationLayout::kNoNormal, SSOperationLayout::kChoiceSize),
    CRect(SSOperationLayout::kNoLit, SSOperationLayout::kChoiceSize),
    CRect(SSOperationLayout::kDetailsNormal, SSOperationLayout::kChoiceSize),
    CRect(SSOperationLayout::kDetailsLit, SSOperationLayout::kChoiceSize),
}};

// The hit window: the empty bar and the close button's faces; each strip's frames.
constexpr std::array<CRect, 3> kShipDamageCells{
    {ShipDamageLayout::kEmptyBar, ShipDamageLayout::kCloseFace, ShipDamageLayout::kCloseLitFace}};
// Width and Height are template arguments, which lets strips of different frame sizes share one
// loop while the results remain compile-time arrays. The frame count is common to them; frame f
// covers f * Height up to (f + 1) * Height, the lower edge being excluded as usual for Windows
// rectangles.
template <int Width, int Height> constexpr auto SpriteFrameCells() {
    std::array<CRect, ShipDamageLayout::kSpriteFrames> cells{};
    for (int f = 0; f < ShipDamageLayout::kSpriteFrames; ++f)
        cells[f] = CRect(0, f * Height, Width, (f + 1) * Height);
    return cells;
}
// Used by both the splash strip and the torpedo strip, whose entries also share kColumnStripSize.
// Changing the column frame therefore changes the cells of both, and both painters must follow.
constexpr auto kColumnFrameCells =
    SpriteFrameCells<ShipDamageLayout::kColumnFrame.cx, ShipDamageLayout::kColumnFrame.cy>();
// The explosion, depth charge and no-effect strips are cut with this one set, so the three
// painters must keep to the same frame size and count.
constexpr auto kExplosionFrameCells =
    SpriteFrameCells<ShipDamageLayout::kExplosionFrame.cx, ShipDamageLayout::kExplosionFrame.cy>();

// The point panel: its six pages, and its lit tabs with the overseas marker.
constexpr auto kPanelPageCells = [] {
    // Pages are stacked at the full panel width: page k runs from kPanelPageHeight * k to the
    // start of page k + 1. The entry in kPictures multiplies the same height by the page count, so
    // the pages fill the picture without a remainder.
    std::array<CRect, kPanelPageCount> cells{};
    for (int k = 0; k < kPanelPageCount; ++k)
        cells[k] = CRect(0, kPanelPageHeight * k, kPanelWidth, kPanelPageHeight * (k + 1));
    return cells;
}();
// The tabs' lit faces come first, in tab order, so a tab's number is also its cell index; the
// overseas marker follows at index 3. Faces are listed one by one, so a further tab needs its own
// line before the marker.
constexpr std::array<CRect, kPanelTabCount + 1> kPanelTabCells{{
    CRect(kPanelTabFaces[0], kPanelTabRects[0].Size()),
    CRect(kPanelTabFaces[1], kPanelTabRects[1].Size()),
    CRect(kPanelTabFaces[2], kPanelTabRects[2].Size()),
    kPanelOverseasMarkerFace,
}};

constexpr CSize kAppIconSize{32, 32};
constexpr std::array<CRect, 1> kAppIconCells{{CRect(CPoint(0, 0), kAppIconSize)}};

// Each entry gives name, size, painter and cells in that order, with a last flag set to true on
// some; where it's left out, the field keeps its default. The painter takes a surface alone, so a
// drawing function that needs a further argument, such as the menu or the scenario number, is
// wrapped in a small lambda. An empty pair of braces means no cells. Where two names share one
// painter, as with the fleet markers, size and cells are shared too, and a change to one has to
// suit both.
const PictureEntry kPictures[] = {
    {"title1.bmp", CSize(800, 519), DrawTitlePicture, {}},
    {kUprisingPictureNorth, kUprisingPictureSize, [](CSurface& s) { DrawUprisingPicture(s, true); }, {}},
    {kUprisingPictureSouth, kUprisingPictureSize, [](CSurface& s) { DrawUprisingPicture(s, false); }, {}},
    {"aircom1.bmp", CommandMenuSize(3), [](CSurface& s) { DrawCommandMenu(s, kMenuAirCom1); }, {}},
    {"aircom2.bmp", CommandMenuSize(3), [](CSurface& s) { DrawCommandMenu(s, kMenuAirCom2); }, {}},
    {"aircom3.bmp", CommandMenuSize(5), [](CSurface& s) { DrawCommandMenu(s, kMenuAirCom3); }, {}},
    {"aircom4.bmp", CommandMenuSize(3), [](CSurface& s) { DrawCommandMenu(s, kMenuAirCom4); }, {}},
    {"seacom1.bmp", CommandMenuSize(2), [](CSurface& s) { DrawCommandMenu(s, kMenuSeaCom1); }, {}},
    {"seacom2.bmp", CommandMenuSize(2), [](CSurface& s) { DrawCommandMenu(s, kMenuSeaCom2); }, {}},
    {"seacom3.bmp", CommandMenuSize(4), [](CSurface& s) { DrawCommandMenu(s, kMenuSeaCom3); }, {}},
    {"seacom4.bmp", CommandMenuSize(3), [](CSurface& s) { DrawCommandMenu(s, kMenuSeaCom4); }, {}},
    {"seacom6.bmp", CommandMenuSize(5), [](CSurface& s) { DrawCommandMenu(s, kMenuSeaCom6); }, {}},
    {"landcom1.bmp", CommandMenuSize(4), [](CSurface& s) { DrawCommandMenu(s, kMenuLandCom1); }, {}},
    {"landcom2.bmp", CommandMenuSize(2), [](CSurface& s) { DrawCommandMenu(s, kMenuLandCom2); }, {}},
    {kPanelPagePicture, CSize(kPanelWidth, kPanelPageHeight * kPanelPageCount), DrawPanelPages, kPanelPageCells},
    {kPanelButtonPicture, CSize(5 * kPanelButtonWidth, 17 * kPanelButtonHeight), DrawPanelButtons, {}},
    {kPanelPlotButtonPicture, CSize(5 * kPanelButtonWidth, 4 * kPanelButtonHeight), DrawPanelPlotButtons, {}},
    {kPanelTabPicture, CSize(220, 64), DrawPanelTabs, kPanelTabCells},
    {"appicon.bmp", kAppIconSize, DrawAppIcon, kAppIconCells},
    {"button1.bmp", CSize(kButtonFace.cx, 2 * kButtonLitTop), [](CSurface& s) { DrawButtonFaces(s, kButtonCaptions); },
     kButtonCells},
    {"switch1.bmp", SwitchSheetSize(kBaseListPages.size()), [](CSurface& s) { DrawSwitchSheet(s, kBaseListPages); },
     SwitchCellsOf(kBaseListPages.size())},
    {"switch2.bmp", SwitchSheetSize(kClassListPages.size()), [](CSurface& s) { DrawSwitchSheet(s, kClassListPages); },
     SwitchCellsOf(kClassListPages.size())},
    {"switch3.bmp", SwitchSheetSize(kAirListPages.size()), [](CSurface& s) { DrawSwitchSheet(s, kAirListPages); },
     SwitchCellsOf(kAirListPages.size())},
    {"switch4.bmp", SwitchSheetSize(kShipListPages.size()), [](CSurface& s) { DrawSwitchSheet(s, kShipListPages); },
     SwitchCellsOf(kShipListPages.size())},
    {"switch5.bmp", SwitchSheetSize(kFleetListPages.size()), [](CSurface& s) { DrawSwitchSheet(s, kFleetListPages); },
     SwitchCellsOf(kFleetListPages.size())},
    {"switch6.bmp", SwitchSheetSize(kStockListPages.size()), [](CSurface& s) { DrawSwitchSheet(s, kStockListPages); },
     SwitchCellsOf(kStockListPages.size())},
    {"weather1.bmp", CSize(kWeatherCell.cx* kWeatherCount, kWeatherCell.cy), DrawWeatherSymbols, kWeatherCells},
    // The enlarged map's weather layer: the same symbols, one in the middle of each zone.
    {LargeMapRules::kWeatherSymbols, CSize(kWeatherCell.cx* kWeatherCount, kWeatherCell.cy), DrawWeatherSymbols,
     kWeatherCells},
    {"bombmarker.bmp", CSize(71, 53), DrawBombMarkers, kBombMarkerCells},
    {"orgsub3.bmp", CSize(kOrgSubCell.cx* kOrgSubCount, kOrgSubCell.cy), DrawOrgSubIcons, kOrgSubCells},
    {"orgtit1.bmp", CSize(kMissionTitleSheetWidth, kMissionTitleSheetHeight), DrawMissionTitles, kMissionTitleCells},
    {"calc1.bmp", CSize(223, 283), DrawCalcPicture, kCalcPressedCells},
    {kPanelFlagPicture, CSize(kFlagCell.cx, kFlagCell.cy* kFlagCount), DrawFlags, kFlagCells},
    {EnvironmentLayout::kPicture, EnvironmentLayout::kPictureSize, DrawOptionPicture, EnvironmentLayout::kFaceCells},
    {CommandCountLayout::kPicture, CommandCountLayout::kPictureSize, DrawCommandCountPicture,
     CommandCountLayout::kFaceCells},
    {TextInputLayout::kPicture, TextInputLayout::kPictureSize, DrawTextInputPicture, TextInputLayout::kFaceCells},
    {TextInputLayout::kRestorePicture, TextInputLayout::kPictureSize, DrawRestoreChoicePicture,
     TextInputLayout::kFaceCells},
    {TurnInfoLayout::kPicture, TurnInfoLayout::kPictureSize, DrawTurnInfoPicture, kTurnInfoCells},
    {ArmamentListLayout::kPicture, ArmamentListLayout::kClientSize, DrawArmamentTablePicture, {}},
    {ClimateInfoLayout::kPicture, ClimateInfoLayout::kPictureSize, DrawClimateInfoPicture, kClimateInfoCells},
    {ShipRenameLayout::kPicture, ShipRenameLayout::kPictureSize, DrawShipRenamePicture, ShipRenameLayout::kFaceCells},
    {ForceShipSelectLayout::kPicture, ForceShipSelectLayout::kPictureSize, DrawForceShipSelectPicture,
     ForceShipSelectLayout::kFaceCells},
    {ForceShipSelectLayout::kSubmarineTitlePicture, ForceShipSelectLayout::kSubmarineTitleSize,
     DrawSubmarineTitlePicture, {}},
    {ForceNameLayout::kPicture, ForceNameLayout::kPictureSize, DrawForceNamePicture, ForceNameLayout::kFaceCells},
    {MoveModeLayout::kPicture, MoveModeLayout::kPictureSize, DrawMoveModePicture, MoveModeLayout::kFaceCells},
    {RouteListLayout::kRouteList.picture, RouteListLayout::kRouteList.PictureSize(), DrawRouteListPicture,
     RouteListLayout::kRouteListFaceCells},
    {RouteListLayout::kRouteSelect.picture, RouteListLayout::kRouteSelect.PictureSize(), DrawRouteSelectPicture,
     RouteListLayout::kRouteSelectFaceCells},
    {EntryPortLayout::kPicture, EntryPortLayout::kPictureSize, DrawEntryPortPicture, EntryPortLayout::kFaceCells},
    {SubmarineEncounterLayout::kPicture, SubmarineEncounterLayout::kPictureSize, DrawSubmarineEncounterPicture,
     SubmarineEncounterLayout::kFaceCells},
    {AttackOrderLayout::kPicture, AttackOrderLayout::kPictureSize, DrawAttackOrderPicture, AttackOrderLayout::kFaceCells},
    {OptionLayout::kSettingsPicture, OptionLayout::kPictureSize, DrawOptionSettingsPicture, kOptionPageCells},
    {OptionLayout::kHitRatePicture, OptionLayout::kPictureSize, DrawOptionHitRatePicture, kOptionPageCells},
    {DataFileLayout::kScreenPicture, DataFileLayout::kScreenPictureSize, DrawDataFileScreen,
     DataFileLayout::kFaceCells},
    {DataFileLayout::kCaptionPicture, DataFileLayout::kCaptionPictureSize, DrawDataFileCaptions,
     DataFileLayout::kCaptionSources},
    {SaveInfoLayout::kPictures[0], SaveInfoLayout::kPictureSize, DrawSaveInfoSavePicture, SaveInfoLayout::kFaceCells},
    {SaveInfoLayout::kPictures[1], SaveInfoLayout::kPictureSize, DrawSaveInfoLoadPicture, SaveInfoLayout::kFaceCells},
    {SaveInfoLayout::kPictures[2], SaveInfoLayout::kPictureSize, DrawSaveInfoDeletePicture, SaveInfoLayout::kFaceCells},
    {ShipClassChoiceLayout::kPicture, ShipClassChoiceLayout::kPictureSize, DrawShipClassChoicePicture,
     ShipClassChoiceLayout::kFaceCells},
    {HistoryOptionLayout::kPicture, HistoryOptionLayout::kPictureSize, DrawHistoryOptionPicture,
     HistoryOptionLayout::kFaceCells},
    {LoadingLayout::kPicture, LoadingLayout::kPictureSize, DrawLoadingPicture, LoadingLayout::kFaceCells},
    {LoadingLayout::kRepairPicture, LoadingLayout::kRepairPictureSize, DrawLoadingRepairHeading, {}},
    {DataSheetLayout::kAir.background, DataSheetLayout::kAir.size, DrawAirSpecBackground, {}},
    {DataSheetLayout::kAir.fallback, DataSheetLayout::kAir.size, DrawAirFallbackPicture, {}, true},
    {DataSheetLayout::kClass.background, DataSheetLayout::kClass.size, DrawShipSpecBackground, {}},
    {DataSheetLayout::kClass.fallback, DataSheetLayout::kClass.size, DrawClassFallbackPicture, {}, true},
    {DataSheetLayout::kTank.background, DataSheetLayout::kTank.size, DrawLandSpecBackground, {}},
    {DataSheetLayout::kTank.fallback, DataSheetLayout::kTank.size, DrawLandFallbackPicture, {}, true},
    {MainMapLayout::kBoardNormal, MainMapLayout::kBoardSize, DrawBoardNormal, {}},
    {MainMapLayout::kBoardNavigation, MainMapLayout::kBoardSize, DrawBoardNavigation, {}},
    {MainMapLayout::kBoardCircleScale, MainMapLayout::kBoardSize, DrawBoardCircleScale, {}},
    {MainMapLayout::kBoardLineScale, MainMapLayout::kBoardSize, DrawBoardLineScale, {}},
    {MainMapLayout::kBoardPanel, MainMapLayout::kPanelPictureSize, DrawBoardDatePanel, kBoardDigitCells},
    {MainMapLayout::kBaseMarks, MainMapLayout::kBaseMarkSheet, DrawBaseMarks, kBaseMarkCells},
    {MainMapLayout::kFleetMarkers, MainMapLayout::kFleetMarkerSheet, DrawFleetMarkers, kFleetMarkerCells},
    // The enlarged map's markers: every force as a whole sprite, in the rows of the moving ones.
    {LargeMapRules::kFleetMarkers, MainMapLayout::kFleetMarkerSheet, DrawFleetMarkers, kFleetMarkerCells},
    {MainMapLayout::kLargeFleetMarkers, MainMapLayout::kLargeMarkerSheet, DrawLargeFleetMarkers, kLargeMarkerCells},
    {MainMapLayout::kFlightMarkers, MainMapLayout::kFlightSheet, DrawFlightMarkers, kFlightCells},
    {MainMapLayout::kBlinkMarker, MainMapLayout::kBlinkSheet, DrawBlinkMarker, kBlinkCells, true},
    {MainMapLayout::kPatrolCircles, MainMapLayout::kPatrolSheet, DrawPatrolCircles, kPatrolCircleCells, true},
    {ShipDamageLayout::kPicture, ShipDamageLayout::kPictureSize, DrawShipDamagePicture, kShipDamageCells},
    {"shpbg1.bmp", ShipDamageLayout::kSeaSize, DrawSeaDay, {}},
    {"shpbg2.bmp", ShipDamageLayout::kSeaSize, DrawSeaNight, {}},
    {"shpbg3.bmp", ShipDamageLayout::kSeaSize, DrawSeaUnderwater, {}},
    {SeaBattleLayout::kBackgroundDay, SeaBattleLayout::kClientSize, DrawSeaBattleDay, {}},
    {SeaBattleLayout::kBackgroundNight, SeaBattleLayout::kClientSize, DrawSeaBattleNight, {}},
    {SeaBattleLayout::kDiagram, SeaBattleLayout::kDiagramSize, DrawRangeDiagram, {}},
    {ShipDamageLayout::kSplashStrip, ShipDamageLayout::kColumnStripSize, DrawSplashStrip, kColumnFrameCells},
    {ShipDamageLayout::kTorpedoStrip, ShipDamageLayout::kColumnStripSize, DrawTorpedoColumnStrip, kColumnFrameCells},
    {ShipDamageLayout::kExplosionStrip, ShipDamageLayout::kExplosionStripSize, DrawExplosionStrip,
     kExplosionFrameCells},
    {ShipDamageLayout::kDepthChargeStrip, ShipDamageLayout::kExplosionStripSize, DrawDepthChargeStrip,
     kExplosionFrameCells},
    {ShipDamageLayout::kNoEffectStrip, ShipDamageLayout::kExplosionStripSize, DrawNoEffectStrip,
     kExplosionFrameCells},
    // The submarine battle's screen.
    {SSBattleLayout::kBackgroundPicture, SSBattleLayout::kScreenSize, DrawSSBattleBackground, {}},
    // The shore bombardment's screen.
    {LandCannonLayout::kBackground, LandCannonLayout::kClientSize, DrawLandCannonScene, {}},
    {LandCannonLayout::kBasePanel, LandCannonLayout::kBasePanelRect.Size(), DrawBombardedBasePanel, {}},
    {LandCannonLayout::kAirPanel, LandCannonLayout::kAirPanelRect.Size(), DrawBombardedAirPanel, {}},
    {LandCannonLayout::kLandPanel, LandCannonLayout::kLandPanelRect.Size(), DrawBombardedLandPanel, {}},
    {LandCannonLayout::kFleetPanel, LandCannonLayout::kFleetPanelPictureSize, DrawBombardingFleetPanel,
     kFleetPanelFaces},
    {LandCannonLayout::kRoundPanel, LandCannonLayout::kRoundPanelRect.Size(), DrawBombardmentRoundPanel, {}},
    {LandCannonLayout::kTrackPicture, LandCannonLayout::kTrackPictureSize, DrawApproachTrack, kApproachTrackCells,
     true},
    // The special-mission screen: its picture keeps the marker with the green key; its blink is the
    // main map's "marker1.bmp".
    {SSOperationLayout::kBackgroundPicture, SSOperationLayout::kPictureSize, DrawSSOperationPicture,
     kSSOperationCells, true},
    // Both battle screens' ship symbols of damage levels 0-3 and their marks.
    {"shipsym1.bmp", ShipSymbolLayout::kSymbolSheetSize, DrawShipSymbolsLevel0, kShipSymbolCells, true},
    {"shipsym2.bmp", ShipSymbolLayout::kSymbolSheetSize, DrawShipSymbolsLevel1, kShipSymbolCells, true},
    {"shipsym3.bmp", ShipSymbolLayout::kSymbolSheetSize, DrawShipSymbolsLevel2, kShipSymbolCells, true},
    {"shipsym4.bmp", ShipSymbolLayout::kSymbolSheetSize, DrawShipSymbolsLevel3, kShipSymbolCells, true},
    {ShipSymbolLayout::kMarkPicture, ShipSymbolLayout::kMarkSheetSize, DrawShipSymbolMarks, kShipMarkCells, true},
    {SinarioSelectLayout::kPicture, SinarioSelectLayout::kPictureSize, DrawScenarioSelectPicture,
     SinarioSelectLayout::kFaceCells},
    {SinarioSelectLayout::kTitlePictures,
     CSize(SinarioSelectLayout::kTitleStripSize.cx,
           SinarioSelectLayout::kTitleStripSize.cy * SinarioSelectLayout::kTitleStripCount),
     DrawScenarioTitleStrips, SinarioSelectLayout::kTitleStripCells},
    {SinarioInfoLayout::kPicture, SinarioInfoLayout::kPictureSize, DrawScenarioInfoPicture,
     SinarioInfoLayout::kFaceCells},
    {SinarioInfoLayout::kTitleStrips, SinarioInfoLayout::kTitleStripsSize, DrawScenarioGuideStrips,
     SinarioInfoLayout::kTitleStripCells},
    {"scnmap1.bmp", SinarioInfoLayout::kMapRect.Size(), [](CSurface& s) { DrawScenarioMap(s, 1); }, {}},
    {"scnmap2.bmp", SinarioInfoLayout::kMapRect.Size(), [](CSurface& s) { DrawScenarioMap(s, 2); }, {}},
    {"scnmap3.bmp", SinarioInfoLayout::kMapRect.Size(), [](CSurface& s) { DrawScenarioMap(s, 3); }, {}},
    {"scnmap4.bmp", SinarioInfoLayout::kMapRect.Size(), [](CSurface& s) { DrawScenarioMap(s, 4); }, {}},
    {"scnmap5.bmp", SinarioInfoLayout::kMapRect.Size(), [](CSurface& s) { DrawScenarioMap(s, 5); }, {}},
    // The port and supply dialogs.
    {FleetRedeployLayout::kPicture, FleetRedeployLayout::kPictureSize, DrawFleetRedeployPicture,
     FleetRedeployLayout::kFaceCells},
    {SeaSupplyLayout::kPicture, SeaSupplyLayout::kPictureSize, DrawSeaSupplyPicture, SeaSupplyLayout::kFaceCells},
    {SeaSupplyLayout::kRefuelPicture, SeaSupplyLayout::kRefuelPictureSize, DrawRefuelPicture,
     SeaSupplyLayout::kRefuelFaceCells},
    {PortSupplyLayout::kSupplyPicture, PortSupplyLayout::kPictureSize, DrawPortSupplyPicture,
     PortSupplyLayout::kFaceCells},
    {PortSupplyLayout::kUnloadPicture, PortSupplyLayout::kPictureSize, DrawFuelUnloadPicture,
     PortSupplyLayout::kFaceCells},
    {ForceReorganizeLayout::kPicture, ForceReorganizeLayout::kPictureSize, DrawForceReorganizePicture,
     ForceReorganizeLayout::kFaceCells},
    {ForceSplitLayout::kPicture, ForceSplitLayout::kPictureSize, DrawForceSplitPicture, ForceSplitLayout::kFaceCells},
};

} // namespace

// The lists other files keep with the code that draws them, one per line.
using PictureList = std::span<const PictureEntry> (*)();
// Functions are kept here, not their results, so a list is fetched when PictureManifest runs and
// not while static data is being set up. A new list needs one line here and its header above; both
// loops in PictureManifest walk this table, so counting and copying stay in step. The order here
// is the order in the manifest. The class, aircraft and corps symbol lists aren't named here,
// since PictureManifest appends them itself and a line here would add them twice.
constexpr PictureList kPictureLists[] = {
    BattlePopupPictures,
    PortLoadPictures,
    BombardmentPictures,
    LandBattlePictures,
    RetreatPictures,
    DisbandPictures,
    LandMovePictures,
    InvasionOrganizePictures,
    PatrolListPictures,
    CarrierAirPictures,
    AirTransportPictures,
    AirOrganizePictures,
    AirOrderPictures,
    FleetAirOrganizePictures,
    FleetBombPictures,
    DogFightPictures,
    FleetRaidPictures,
    BaseBombPictures,
    BaseRaidPictures,
    LandingOrganizePictures,
    TechnologyDevelopmentPictures,
    AirDevelopmentPictures,
    DevelopmentPictures,
    TankProductPictures,
    ConstructionDutyPictures,
    DockDialogPictures,
    MobilisationPictures,
    AirProductionPictures,
    ProductionPictures,
    MaterialMovePictures,
    ShipBuildPictures,
    BaseDataPictures,
    ForceDataPictures,
    EventPictures,
    DiplomacyPictures,
    EndingPictures,
    AirDataPictures,
    TypeSheetPictures,
    CorpsPictures,
    ShipDataPictures,
};

// Returns a view into a static vector, not a copy. The view lasts until a later call rebuilds the
// vector, so a caller should ask again after the class, aircraft or corps tables have been read
// instead of keeping an old view.
std::span<const PictureEntry> PictureManifest() {
    // The fixed list, then the other lists; the class and aircraft pictures and the land
    // weapons' symbols join once their tables have been read.
    static std::vector<PictureEntry> all;
    // The four lists are asked for on each call, rebuild or not, because their lengths tell
    // whether more entries have arrived. The spans are kept, so the count and the copy below work
    // from the same ones.
    const std::span<const PictureEntry> classes = ClassPictures();
    const std::span<const PictureEntry> airSymbols = AirSymbolPictures();
    const std::span<const PictureEntry> corps = CorpsSymbolPictures();
    const std::span<const PictureEntry> airTypes = AirTypePictures();
    // The total the vector has to reach: the fixed table, the four spans and, from the loop that
    // follows, each list of kPictureLists. A list copied below but left out of this sum would make
    // the totals differ on each call and force a rebuild each time.
    size_t size = std::size(kPictures) + classes.size() + airSymbols.size() + corps.size() + airTypes.size();
    for (PictureList list : kPictureLists)
        size += list().size();
    // On the first call the vector is empty and the total isn't, so it's built. Later calls with
    // the same total skip the copying and leave earlier views valid. If the class list grows from
    // 0 to 12 entries, the total is 12 higher than all.size() and the table is made anew.
    if (all.size() != size) {
        // assign drops the former contents before copying the fixed table, so a rebuild doesn't
        // leave entries in twice. Views handed out earlier are invalid from here on.
        all.assign(std::begin(kPictures), std::end(kPictures));
        for (PictureList list : kPictureLists) {
            // The span is held in a variable so that begin and end come from one call of the list
            // function.
            const std::span<const PictureEntry> part = list();
            all.insert(all.end(), part.begin(), part.end());
        }
        // Appended last, and in the same order on each rebuild: classes, aircraft symbols, corps
        // symbols, aircraft types. Growth in one of them moves the entries behind it but not those
        // in front, so an index into this last part must not be kept across a rebuild.
        all.insert(all.end(), classes.begin(), classes.end());
        all.insert(all.end(), airSymbols.begin(), airSymbols.end());
        all.insert(all.end(), corps.begin(), corps.end());
        all.insert(all.end(), airTypes.begin(), airTypes.end());
    }
    return all;
}

} // namespace assetgen
