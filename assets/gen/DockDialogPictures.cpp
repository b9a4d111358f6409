/*
 * Paints seven dock dialog pictures, two of which, the class choices, share one painter. The
 * painters follow a common order: the panel first, then heads and wells, then the buttons with
 * their lit copies in cells of their own. The small helpers at the top keep the heads, titles and
 * close buttons alike across the dialogs. Rectangles come from one layout namespace per dialog,
 * opened inside its painter because the same names, such as kClientSize and kList, recur in
 * several of them. The last function lists the pictures with their sizes, painters and cells.
 */
#include "assets/gen/DockDialogPictures.h"

#include <array>

#include "assets/gen/Paint.h"
#include "factory/DockDialogsLayout.h"
#include "factory/DockWorkLayout.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kWell = Rgb(0, 0, 0);
constexpr std::uint32_t kHead = Rgb(200, 230, 236);
constexpr const char* kClose = "閉じる";
constexpr int kHeadHeight = 12;

// The caller passes only the horizontal alignment; vertical centring and the single line are added
// here, since DT_VCENTER works only together with DT_SINGLELINE.
void DrawHead(CSurface& surface, const CRect& rect, const char* text, UINT align = DT_LEFT) {
    DrawFittedCaption(surface, rect, text, kHeadHeight, kHead, align | DT_VCENTER | DT_SINGLELINE);
}

void DrawTitle(CSurface& surface, CSize client, const char* text) {
    DrawFittedCaption(surface, CRect(8, 8, client.cx - 8, 28), text, 15, kYellow, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// The lit copy takes its size from the button and only its corner from the caller, so the two
// cannot differ in size.
void DrawClose(CSurface& surface, const CRect& button, CPoint litFace) {
    DrawPanelButton(surface, button, kClose, false, nullptr, 13);
    DrawPanelButton(surface, CRect(litFace, button.Size()), kClose, true, nullptr, 13);
}

void DrawClassPicture(CSurface& surface, bool refit) {
    using namespace ClassSelectLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawTitle(surface, kClientSize, refit ? "改装艦型選択" : "新造艦型選択");
    // The two variants differ in their title, list rectangle and heads; the refit one also shows
    // the ship's present class above the list.
    const CRect list = refit ? kRefitList : kNewList;
    if (refit) {
        DrawHead(surface, CRect(kCurrentType.left, 32, kCurrentClass.right, 48), "現在の艦型");
        // One well spans the type and the class, from the left edge of the first to the right edge
        // of the second, so the two texts appear as a single field.
        DrawSunkenWell(surface, CRect(kCurrentType.left, kCurrentType.top, kCurrentClass.right, kCurrentClass.bottom),
                       kWell);
        DrawHead(surface, CRect(list.left, 74, list.right, 90), "改装後の艦型");
    } else {
        // The column edges are offsets from the list's left side, not surface coordinates. The
        // class head ignores its column's right edge and runs to the end of the list.
        DrawHead(surface, CRect(list.left + kTypeLeft, 32, list.left + kTypeRight, 48), "艦種");
        DrawHead(surface, CRect(list.left + kClassLeft, 32, list.right, 48), "艦型");
    }
    DrawSunkenWell(surface, list, kWell);
    DrawClose(surface, kCloseButton, kCloseLitFace);
}

void DrawAssistPicture(CSurface& surface) {
    using namespace DockAssistLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawTitle(surface, kClientSize, "支援ドック選択");
    // A running left edge: each head starts where the one before it ended, and the last takes what
    // remains. With a list at 10 and widths 40 and 60, the heads run from 10 to 50, from 50 to 110
    // and from 110 to the list's right side.
    int left = kList.left;
    DrawHead(surface, CRect(left, 32, left + kNumberWidth, 48), "ドック", DT_CENTER);
    left += kNumberWidth;
    DrawHead(surface, CRect(left, 32, left + kStateWidth, 48), "工事");
    left += kStateWidth;
    DrawHead(surface, CRect(left, 32, kList.right, 48), "艦名");
    DrawSunkenWell(surface, kList, kWell);
    DrawClose(surface, kCloseButton, kCloseLitFace);
}

void DrawPortPicture(CSurface& surface) {
    using namespace DockShipSelectLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawTitle(surface, kClientSize, "在泊艦一覧");
    const CRect heads(kList.left, 31, kList.right, 47);
    DrawHead(surface, CRect(heads.left + kNameLeft, heads.top, heads.left + kNameRight, heads.bottom), "艦名");
    DrawHead(surface, CRect(heads.left + kClassLeft, heads.top, heads.left + kClassRight, heads.bottom), "艦型");
    DrawHead(surface, CRect(heads.left + kTypeLeft, heads.top, heads.left + kTypeRight, heads.bottom), "艦種");
    // The last head covers everything right of the type column and names two values at once, so it
    // is centred over them.
    DrawHead(surface, CRect(heads.left + kTypeRight, heads.top, heads.right, heads.bottom), "上部／船体", DT_CENTER);
    DrawSunkenWell(surface, kList, kWell);
    DrawClose(surface, kCloseButton, kCloseLitFace);
}

void DrawYardListPicture(CSurface& surface) {
    using namespace DockyardListLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawTitle(surface, kClientSize, kCaption);
    const CRect heads(kList.left, 28, kList.right, 44);
    int left = heads.left;
    DrawHead(surface, CRect(left + kNameLeft, heads.top, left + kNameRight, heads.bottom), "造船所");
    // kNameRight is an offset from the list's left side, so adding it moves straight to the end of
    // the name column. The later steps add plain widths. With the list at 10 and kNameRight at 90,
    // the next head starts at 100.
    left += kNameRight;
    DrawHead(surface, CRect(left, heads.top, left + kFactoryWidth, heads.bottom), "工場");
    left += kFactoryWidth;
    // The two number columns have their heads set flush right.
    DrawHead(surface, CRect(left, heads.top, left + kScaleWidth, heads.bottom), "規模", DT_RIGHT);
    left += kScaleWidth;
    DrawHead(surface, CRect(left, heads.top, left + kIronWidth, heads.bottom), "鉄", DT_RIGHT);
    DrawSunkenWell(surface, kList, kWell);
    DrawClose(surface, kCloseButton, kCloseLitFace);
}

void DrawYardPicture(CSurface& surface) {
    using namespace DockyardLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawHead(surface, CRect(20, kTitle.top, kTitle.left - 4, kTitle.bottom), "造船所", DT_RIGHT);
    DrawSunkenWell(surface, kTitle, kWell);
    // The order must match the column numbers that RowCell takes. Too many texts would not
    // compile, but too few would leave null pointers at the end.
    constexpr std::array<const char*, kColumnCount> kHeads{"工事", "艦名", "艦型", "艦種", "上部", "船体"};
    for (int column = 0; column < kColumnCount; ++column) {
        // Only the left and right edges of the first row's cell are used; the head's height is
        // fixed at y 34 to 50.
        const CRect cell = RowCell(0, column);
        DrawHead(surface, CRect(cell.left, 34, cell.right, 50), kHeads[static_cast<size_t>(column)], DT_CENTER);
    }
    DrawHead(surface, CRect(kCellColumn.left, 34, kCellColumn.right, 50), "艦", DT_CENTER);
    static constexpr std::array<const char*, kDockRows> kDocks{"１番", "２番", "３番", "４番", "５番",
                                                               "６番", "７番", "８番", "９番"};
    for (int dock = 0; dock < kDockRows; ++dock) {
        // The dock's number stands in the margin between x 8 and 4 pixels before the first cell,
        // at the height of its own row.
        const CRect first = RowCell(dock, 0);
        DrawHead(surface, CRect(8, first.top, first.left - 4, first.bottom), kDocks[static_cast<size_t>(dock)],
                 DT_RIGHT);
        // The table's cells are plain fills without the sunken edge that the title's well has.
        for (int column = 0; column < kColumnCount; ++column)
            surface.Fill(RowCell(dock, column), kWell);
        surface.Fill(PictureCell(dock), kWell);
    }
    DrawClose(surface, kCloseButton, kCloseLitFace);
    // The lit picture cell: a framed ship silhouette the player may click.
    const CRect cell(kCellLitFace, kCellSize);
    surface.Fill(cell, kPanelLit);
    DrawFrame(surface, cell, kYellow);
    // The hull is a trapezoid, wider at the deck: its top edge is 6 pixels in from the cell's
    // sides and its bottom edge 12. The coordinates are doubles because FillPolygon takes its
    // points that way.
    FillPolygon(surface,
                {{cell.left + 6.0, cell.top + 9.0},
                 {cell.right - 6.0, cell.top + 9.0},
                 {cell.right - 12.0, cell.bottom - 4.0},
                 {cell.left + 12.0, cell.bottom - 4.0}},
                kWhite);
    // The superstructure is 10 pixels wide and 5 high and rests on the deck line at 9 pixels below
    // the cell's top. Its x offsets are fixed, so it does not follow a change in the cell's width.
    surface.Fill(CRect(cell.left + 28, cell.top + 4, cell.left + 38, cell.top + 9), kWhite);
}

// The work buttons' lit faces and, for the eight work buttons, the refused ones, as the generator
// checks them.
constexpr std::array<CRect, DockWorkLayout::kButtonCount + 2 * DockWorkLayout::kCloseButton> WorkFaceCells() {
    using namespace DockWorkLayout;
    // Each button has one lit face, and those other than the close button have two more. The size
    // is right only while the close button is the last index: with kCloseButton at 8 there are
    // nine buttons and 9 + 16 = 25 cells.
    std::array<CRect, kButtonCount + 2 * kCloseButton> cells{};
    size_t i = 0;
    for (int button = 0; button < kButtonCount; ++button) {
        cells[i++] = CRect(FacePoint(button, kFaceLit), kButtonSize);
        // The close button has no refused faces, and DrawWorkPicture skips them for it in the same
        // way.
        if (button == kCloseButton) continue;
        cells[i++] = CRect(FacePoint(button, kFaceRefused), kButtonSize);
        cells[i++] = CRect(FacePoint(button, kFaceRefusedLit), kButtonSize);
    }
    return cells;
}
// Evaluated at compile time, so a write past the end of the array in the loop would stop the
// build. Too few writes would pass and leave empty rectangles at the end.
constexpr auto kWorkFaceCells = WorkFaceCells();

constexpr std::uint32_t kRefusedFace = Rgb(60, 64, 70);
constexpr std::uint32_t kRefusedLitFace = Rgb(110, 50, 50);
constexpr std::uint32_t kRefusedCaption = Rgb(150, 150, 150);

void DrawRefusedButton(CSurface& surface, const CRect& rect, const char* text, bool lit) {
    surface.Fill(rect, lit ? kRefusedLitFace : kRefusedFace);
    // Both edges get the dark colour, so the button looks flat instead of raised.
    DrawBevel(surface, rect, kBevelDark, kBevelDark);
    DrawFittedCaption(surface, CRect(rect.left + 3, rect.top, rect.right - 3, rect.bottom), text, 13,
                      lit ? kWhite : kRefusedCaption, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void DrawWorkPicture(CSurface& surface) {
    using namespace DockWorkLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawSunkenWell(surface, kTitle, kWell);
    DrawHead(surface, CRect(12, kShipName.top, kShipName.left - 4, kShipName.bottom), "艦名", DT_RIGHT);
    DrawSunkenWell(surface, kShipName, kWell);
    DrawHead(surface, CRect(12, kWorkText.top, kWorkText.left - 4, kWorkText.bottom), "工事", DT_RIGHT);
    DrawSunkenWell(surface, kWorkText, kWell);
    // Each button is drawn in place and then in its alternative cells. The cells' corners come
    // from the same FacePoint calls as in WorkFaceCells, so a new look has to be added in both.
    for (int button = 0; button < kButtonCount; ++button) {
        const char* text = kButtonTexts[static_cast<size_t>(button)];
        const CRect at = kButtons[static_cast<size_t>(button)];
        DrawPanelButton(surface, at, text, false, nullptr, 13);
        DrawPanelButton(surface, CRect(FacePoint(button, kFaceLit), kButtonSize), text, true, nullptr, 13);
        if (button == kCloseButton) continue;
        DrawRefusedButton(surface, CRect(FacePoint(button, kFaceRefused), kButtonSize), text, false);
        DrawRefusedButton(surface, CRect(FacePoint(button, kFaceRefusedLit), kButtonSize), text, true);
    }
}

} // namespace

std::span<const PictureEntry> DockDialogPictures() {
    // Both class pictures use the same size and cells, since only the inside of the face differs.
    // The work picture is the one whose cells are computed in this source rather than taken from
    // its layout.
    static const std::array<PictureEntry, 7> entries{{
        {ClassSelectLayout::kRefitPicture, ClassSelectLayout::kPictureSize,
         [](CSurface& surface) { DrawClassPicture(surface, true); }, ClassSelectLayout::kFaceCells},
        {ClassSelectLayout::kNewPicture, ClassSelectLayout::kPictureSize,
         [](CSurface& surface) { DrawClassPicture(surface, false); }, ClassSelectLayout::kFaceCells},
        {DockAssistLayout::kPicture, DockAssistLayout::kPictureSize, DrawAssistPicture, DockAssistLayout::kFaceCells},
        {DockShipSelectLayout::kPicture, DockShipSelectLayout::kPictureSize, DrawPortPicture,
         DockShipSelectLayout::kFaceCells},
        {DockyardListLayout::kPicture, DockyardListLayout::kPictureSize, DrawYardListPicture,
         DockyardListLayout::kFaceCells},
        {DockyardLayout::kPicture, DockyardLayout::kPictureSize, DrawYardPicture, DockyardLayout::kFaceCells},
        {DockWorkLayout::kPicture, DockWorkLayout::kPictureSize, DrawWorkPicture, kWorkFaceCells},
    }};
    return entries;
}

} // namespace assetgen
