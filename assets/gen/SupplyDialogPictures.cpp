// The port and supply dialogs' pictures: a dark teal panel with the dialog's title, the labels of
// its figures beside dark wells where the dialog writes them, dark wells under its lists, and its
// buttons; below the shown part the lit faces (and, where a button can be greyed, the greyed ones)
// at the places the dialog copies them from.
#include "assets/gen/SupplyDialogPictures.h"

#include <array>

#include "assets/gen/Paint.h"
#include "naval/FleetRedeploy.h"
#include "naval/FleetRedeployLayout.h"
#include "naval/ForceReorganizeLayout.h"
#include "naval/ForceSplitLayout.h"
#include "naval/PortSupplyLayout.h"
#include "naval/SeaSupplyLayout.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kWell = Rgb(10, 14, 20);
constexpr std::uint32_t kGrey = Rgb(90, 96, 100);

// Starts from TextStyle's defaults, so whatever is not passed here, the typeface among it, keeps
// its default until the caller sets it, as Panel does for the title.
TextStyle Style(int height, std::uint32_t color, bool bold = false) {
    TextStyle style;
    style.height = height;
    style.color = color;
    style.bold = bold;
    return style;
}

// Lowers the text height one step at a time until the caption is no wider than the rectangle, then
// draws it. Only the width is tested: the rectangle must be tall enough for the starting height.
void DrawFitted(CSurface& surface, const CRect& rect, const char* text, int height, std::uint32_t color,
                UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE) {
    TextStyle style = Style(height, color);
    // The floor of 8 ends the loop even for a caption that never fits. One asked for at 12 may end
    // at 11, 10, 9 or 8, and at 8 it is drawn however wide it is.
    while (style.height > 8 && CaptionWidth(text, style) > rect.Width())
        --style.height;
    DrawCaption(surface, rect, text, style, format);
}

// Has to run before anything else is drawn, since the gradient and the navy strip cover what lies
// under them. shown is the part the player sees, picture the whole bitmap with the strip of faces;
// a null title leaves the heading out.
void Panel(CSurface& surface, CSize shown, CSize picture, const char* title) {
    FillVerticalGradient(surface, CRect(CPoint(0, 0), shown), Mix(kPanel, kNavy, 0.2), kNavy);
    DrawBevel(surface, CRect(CPoint(0, 0), shown), kBevelLight, kBevelDark);
    if (title) {
        TextStyle style = Style(18, kWhite, true);
        style.face = Face::PMincho;
        // The rectangle is sized from the measured caption plus 4 pixels, which leaves the
        // one-pixel outline room beyond the plain text.
        DrawOutlinedCaption(surface, CRect(8, 6, 8 + CaptionWidth(title, style) + 4, 38), title, style, kNearBlack, 1,
                            DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    // The strip starts at the first row under the shown part; the lit and greyed faces are painted
    // over it afterwards.
    surface.Fill(CRect(0, shown.cy, picture.cx, picture.cy), kNavy);
}

void Well(CSurface& surface, const CRect& rect) { DrawSunkenWell(surface, rect, kWell); }

// A figure's well with its label left of it.
void Field(CSurface& surface, const CRect& rect, const char* label, int labelWidth) {
    Well(surface, rect);
    // A null label leaves the bare well. Otherwise the label ends 3 pixels before the well: for a
    // well starting at x = 100 and a labelWidth of 40 it lies between 57 and 97, and a longer text
    // is shrunk to those 40 pixels.
    if (label)
        DrawFitted(surface, CRect(rect.left - labelWidth - 3, rect.top - 2, rect.left - 3, rect.bottom + 2), label, 12,
                   kBevelLight, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
}

// A figure's well with its label above it.
void FieldBelow(CSurface& surface, const CRect& rect, const char* label) {
    Well(surface, rect);
    // The label may reach 6 pixels past the well on both sides, so a well 50 wide gives its label
    // 62 before the text has to shrink. Neighbouring wells need that much space between them.
    DrawFitted(surface, CRect(rect.left - 6, rect.top - 16, rect.right + 6, rect.top - 1), label, 11, kBevelLight);
}

// The state picks the fill, the light edge and the text colour in Button; the shape stays the same
// in all three.
enum class Face3 { Normal, Lit, Grey };

// Paints from the back to the front: shading, dark frame, bevel, caption. Normal, lit and greyed
// faces take the same path, so a face copied over the button differs in colour but not in outline.
void Button(CSurface& surface, const CRect& rect, const char* caption, Face3 face) {
    const std::uint32_t fill = face == Face3::Lit ? kPanelLit : face == Face3::Grey ? kGrey : kPanel;
    FillVerticalGradient(surface, rect, Mix(fill, kWhite, 0.18), Mix(fill, kNearBlack, 0.3));
    DrawFrame(surface, rect, kBevelDark);
    // One pixel in, so that the bevel does not paint over the dark frame.
    const CRect inner(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1);
    DrawBevel(surface, inner, face == Face3::Lit ? Mix(kBevelLight, kYellow, 0.5) : kBevelLight, kBevelDark);
    const std::uint32_t text = face == Face3::Lit ? kYellow : face == Face3::Grey ? Rgb(170, 170, 170) : kWhite;
    // The shadow goes first, one pixel right and down, and the caption over it. Both rectangles
    // are equally wide and both start at height 14, so the two texts shrink to the same size and
    // stay aligned.
    DrawFitted(surface, inner + CPoint(1, 1), caption, 14, kBevelDark);
    DrawFitted(surface, inner, caption, 14, text);
}

// The button in the shown part and its lit face (and greyed face) below.
void ButtonWithFaces(CSurface& surface, const CRect& rect, const char* caption, CPoint lit,
                     CPoint grey = CPoint(-1, -1)) {
    // All faces take the size of rect, so each can be copied onto the button without scaling.
    Button(surface, rect, caption, Face3::Normal);
    Button(surface, CRect(lit, rect.Size()), caption, Face3::Lit);
    // The default of -1 stands for a button that is never greyed. Only x is tested, so a greyed
    // face may start at x = 0.
    if (grey.x >= 0) Button(surface, CRect(grey, rect.Size()), caption, Face3::Grey);
}

// The offsets count from the list's left edge and must rise from head to head, because each head
// ends where the next begins; right is the end of the last one. Heads at 3 and 100 give the first
// a width of 97. The texts sit from 18 to 2 pixels above the list.
void ColumnHeads(CSurface& surface, const CRect& list, std::initializer_list<std::pair<int, const char*>> heads,
                 int right) {
    int left = list.left;
    auto it = heads.begin();
    while (it != heads.end()) {
        const int from = list.left + it->first;
        const char* text = it->second;
        // Stepping on before the right edge is worked out makes it point at the following head;
        // from and text had to be read before that.
        ++it;
        const int to = it != heads.end() ? list.left + it->first : list.left + right;
        DrawFitted(surface, CRect(from, list.top - 18, to, list.top - 2), text, 11, kBevelLight);
        left = to;
    }
    (void)left;
}

} // namespace

// Does without Panel: the background is light and the text navy, so the shared dark gradient and
// its white title would not suit. The strip is filled here instead, before the lit face goes onto
// it.
void DrawFleetRedeployPicture(CSurface& surface) {
    using namespace FleetRedeployLayout;
    FillVerticalGradient(surface, CRect(CPoint(0, 0), kClientSize), Rgb(236, 242, 246), Rgb(200, 214, 224));
    surface.Fill(CRect(0, kClientSize.cy, kPictureSize.cx, kPictureSize.cy), kNavy);
    TextStyle title = Style(22, kNavy, true);
    title.face = Face::PMincho;
    DrawCaption(surface, CRect(0, 20, kClientSize.cx, 60), "艦隊再配置", title);
    // DT_SINGLELINE is left out because the text holds a line break.
    DrawCaption(surface, CRect(20, 80, kClientSize.cx - 20, 250),
                "開戦前に第一から第五艦隊の母港を選べます。\n洋上：艦隊は今の位置のまま", Style(14, kNavy),
                DT_CENTER | DT_VCENTER);
    // The lists count from 0 and the fleets from 1: list 0 is labelled 第1艦隊. LabelRect gives the
    // place for the same index.
    for (int list = 0; list < FleetRedeploy::kFleetCount; ++list) {
        CString label;
        label.Format("第%d艦隊", list + 1);
        DrawFitted(surface, LabelRect(list), label, 14, kNavy, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    const CRect lit(kOkLitFace, kOkButton.Size());
    Button(surface, kOkButton, "決定", Face3::Normal);
    Button(surface, lit, "決定", Face3::Lit);
}

void DrawSeaSupplyPicture(CSurface& surface) {
    using namespace SeaSupplyLayout;
    Panel(surface, kClientSize, kPictureSize, "洋上補給");
    Field(surface, kForceName, "部隊", 40);
    Well(surface, kCarrierList);
    // The hint takes the band from 36 to 20 pixels above the list and ColumnHeads the one from 18
    // to 2, so the two lines do not touch. The other lists with column heads are laid out the same
    // way.
    DrawFitted(surface, CRect(kCarrierList.left, kCarrierList.top - 36, kCarrierList.right, kCarrierList.top - 20),
               "補給艦 (クリックで選択)", 12, kYellow);
    ColumnHeads(surface, kCarrierList, {{3, "艦名"}, {kCarrierNameRight, "燃料"}},
                kCarrierNameRight + kCarrierCargoWidth);
    Well(surface, kShipList);
    DrawFitted(surface, CRect(kShipList.left, kShipList.top - 36, kShipList.right, kShipList.top - 20),
               "艦船 (クリックで補給)", 12, kYellow);
    // Entries 0 to 6 of kShipColumns are left edges; entry 7 only closes the last column.
    ColumnHeads(surface, kShipList,
                {{kShipColumns[0], "艦名"},
                 {kShipColumns[1], "艦型"},
                 {kShipColumns[2], "艦種"},
                 {kShipColumns[3], "損傷"},
                 {kShipColumns[4], "消費"},
                 {kShipColumns[5], "燃料"},
                 {kShipColumns[6], "航続km"}},
                kShipColumns[7]);
    const char* labels[] = {"総ｽﾃｯﾌﾟ", "戦闘速力", "巡航速力", "航続距離"};
    // The labels pair with kForceTexts by index, so that table must keep this order and hold no
    // more than four rectangles.
    for (size_t i = 0; i < kForceTexts.size(); ++i)
        Field(surface, kForceTexts[i], labels[i], i == 3 ? 38 : 60);
    ButtonWithFaces(surface, kRefuelAllButton, "全艦補給", kRefuelAllLit);
    ButtonWithFaces(surface, kSmallShipsButton, "小型艦のみ補給", kSmallShipsLit);
    ButtonWithFaces(surface, kResetButton, "リセット", kResetLit);
    ButtonWithFaces(surface, kEndButton, "終了", kEndLit);
}

// Passes a null title, so Panel draws the background alone and the wells carry the only captions
// besides the arrow and buttons.
void DrawRefuelPicture(CSurface& surface) {
    using namespace SeaSupplyLayout;
    Panel(surface, kRefuelClientSize, kRefuelPictureSize, nullptr);
    FieldBelow(surface, kSupplierName, "補給艦");
    FieldBelow(surface, kReceiverName, "受給艦");
    FieldBelow(surface, kCargoAfter, "搭載燃料");
    FieldBelow(surface, kAmountField, "補給量");
    Field(surface, kFuelAfter, "補給後燃料", 80);
    Field(surface, kMaxFuel, "最大燃料", 80);
    DrawFitted(surface, CRect(270, 64, 340, 89), "→", 16, kYellow);
    ButtonWithFaces(surface, kRefuelCancelButton, "キャンセル", kRefuelCancelLit);
    ButtonWithFaces(surface, kRefuelOkButton, "補給", kRefuelOkLit);
}

namespace {

// Paints both port dialogs from one layout. With supply set it shows the amount to supply and the
// ammunition; without it, the amount to unload. The ship, the base's fuel and the buttons keep
// their places in both, so moving one of them changes both pictures.
void DrawPortFuel(CSurface& surface, bool supply) {
    using namespace PortSupplyLayout;
    Panel(surface, kClientSize, kPictureSize, supply ? "港内補給" : "燃料揚陸");
    Well(surface, kShipName);
    DrawFitted(surface, CRect(kShipName.left - 44, kShipName.top, kShipName.left - 4, kShipName.bottom), "艦名", 12,
               kBevelLight, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    FieldBelow(surface, kBaseFuelNotMoved, "未移動");
    FieldBelow(surface, kBaseFuelMoved, "移動済");
    DrawFitted(surface, CRect(4, kBaseFuelNotMoved.top, kBaseFuelNotMoved.left - 4, kBaseFuelNotMoved.bottom),
               "基地燃料", 12, kBevelLight, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    Field(surface, kShipFuelAfter, supply ? "補給後燃料" : "揚陸後燃料", 90);
    Field(surface, kShipMaxFuel, "最大燃料", 90);
    if (supply) {
        FieldBelow(surface, kSupplyAmountField, "補給量");
        // These two wells get no heads of their own, only the shared label at the left; the heads
        // for unmoved and moved stock are drawn with the fuel wells.
        Well(surface, kBaseAmmoNotMoved);
        Well(surface, kBaseAmmoMoved);
        DrawFitted(surface, CRect(4, kBaseAmmoNotMoved.top, kBaseAmmoNotMoved.left - 4, kBaseAmmoNotMoved.bottom),
                   "基地弾薬", 12, kBevelLight, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        Field(surface, kAmmoText, "必要弾薬", 90);
    } else {
        Field(surface, kUnloadAmountField, "揚陸量", 90);
    }
    // The maximum and OK buttons have a greyed face as well; Cancel has only the lit one.
    ButtonWithFaces(surface, kMaxButton, "最大", kMaxLit, kMaxGrey);
    ButtonWithFaces(surface, kCancelButton, "キャンセル", kCancelLit);
    ButtonWithFaces(surface, kOkButton, supply ? "補給" : "揚陸", kOkLit, kOkGrey);
}

} // namespace

void DrawPortSupplyPicture(CSurface& surface) { DrawPortFuel(surface, true); }

namespace {

// The column heads of a ship list of the reorganisation and the split.
void ShipListHeads(CSurface& surface, const CRect& list, bool withLocation) {
    // The first six columns start at the same offsets in both forms. The location column starts
    // 130 pixels before the right edge: in a list 700 wide at 570, which ends the column before it
    // there. The list must be wider than 570, or that column would have no width left.
    if (withLocation)
        ColumnHeads(surface, list,
                    {{3, "艦名"},
                     {100, "艦型"},
                     {196, "艦種"},
                     {283, "損傷"},
                     {340, "燃料"},
                     {440, "搭載"},
                     {list.Width() - 130, "所在"}},
                    list.Width());
    else
        ColumnHeads(surface, list,
                    {{3, "艦名"}, {100, "艦型"}, {196, "艦種"}, {283, "損傷"}, {340, "燃料"}, {440, "搭載"}},
                    list.Width());
}

// The fixed size of four matches the labels, so the index cannot run past them; the rectangles
// must come in the labels' order.
void ForceTextLabels(CSurface& surface, const std::array<CRect, 4>& texts) {
    const char* labels[] = {"総ｽﾃｯﾌﾟ", "戦闘速力", "巡航速力", "航続距離"};
    for (size_t i = 0; i < texts.size(); ++i)
        Field(surface, texts[i], labels[i], i == 3 ? 40 : 56);
}

} // namespace

void DrawForceReorganizePicture(CSurface& surface) {
    using namespace ForceReorganizeLayout;
    Panel(surface, kClientSize, kPictureSize, "部隊再編成");
    Field(surface, kBaseName, "根拠地", 50);
    DrawFitted(surface, CRect(kLeftList.left, kLeftList.top - 36, kLeftList.right, kLeftList.top - 20),
               "編成中の部隊 (クリックで外す)", 12, kYellow);
    Well(surface, kLeftList);
    ShipListHeads(surface, kLeftList, false);
    ForceTextLabels(surface, kCurrentTexts);
    DrawFitted(surface, CRect(kForcesList.left, kForcesList.top - 20, kForcesList.right, kForcesList.top - 2),
               "在泊部隊", 12, kYellow);
    Well(surface, kForcesList);
    // This hint stops 160 pixels short of the list's right edge, unlike the one over the left
    // list, and shrinks if it does not fit.
    DrawFitted(surface, CRect(kRightList.left, kRightList.top - 36, kRightList.right - 160, kRightList.top - 20),
               "在泊艦・他部隊の艦 (クリックで編入)", 12, kYellow);
    Well(surface, kRightList);
    ShipListHeads(surface, kRightList, true);
    Field(surface, kRightSteps, "総ｽﾃｯﾌﾟ", 56);
    Well(surface, kRefusalText);
    ButtonWithFaces(surface, kOkButton, "決定", kOkLit);
    ButtonWithFaces(surface, kAllOutButton, "全艦外す", kAllOutLit);
    ButtonWithFaces(surface, kBaseDataButton, "基地情報", kBaseDataLit);
}

void DrawForceSplitPicture(CSurface& surface) {
    using namespace ForceSplitLayout;
    Panel(surface, kClientSize, kPictureSize, "部隊分割");
    Field(surface, kForceName, "部隊", 40);
    DrawFitted(surface, CRect(kLeftList.left, kLeftList.top - 36, kLeftList.right, kLeftList.top - 20),
               "元の部隊 (クリックで新部隊へ)", 12, kYellow);
    Well(surface, kLeftList);
    ShipListHeads(surface, kLeftList, false);
    DrawFitted(surface, CRect(kRightList.left, kRightList.top - 36, kRightList.right, kRightList.top - 20),
               "新しい部隊 (クリックで元の部隊へ)", 12, kYellow);
    Well(surface, kRightList);
    ShipListHeads(surface, kRightList, false);
    std::array<CRect, 4> left{}, right{};
    // TextRect's first argument is the side, 0 for the old force and 1 for the new. The rectangles
    // are gathered into arrays because ForceTextLabels takes all four of a side at once.
    for (int i = 0; i < 4; ++i) {
        left[static_cast<size_t>(i)] = TextRect(0, i);
        right[static_cast<size_t>(i)] = TextRect(1, i);
    }
    ForceTextLabels(surface, left);
    ForceTextLabels(surface, right);
    ButtonWithFaces(surface, kCancelButton, "キャンセル", kCancelLit);
    ButtonWithFaces(surface, kOkButton, "分割", kOkLit, kOkGrey);
}

void DrawFuelUnloadPicture(CSurface& surface) { DrawPortFuel(surface, false); }

} // namespace assetgen
