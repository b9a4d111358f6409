#pragma once
// The pictures of the two route dialogs: "routetbl1.bmp", the route list of every base, and
// "routsel1.bmp", the routes of one base for a force. Each shows its list well, the delete-mode
// button with its indicator lamp and the close (cancel) button; the lit faces of the two buttons
// lie in the strip below the shown part, straight under the buttons. The dialogs and the picture
// generator both draw from these. Rectangles exclude their right and bottom edges.
#include <array>

#include "platform/Geometry.h"

namespace RouteListLayout {

inline constexpr CSize kButtonSize{94, 25};

struct Layout {
    const char* picture;
    CSize client;
    CRect list;
    CRect deleteButton;
    CRect deleteLamp;
    CRect closeButton;
    // Where the strip of lit faces starts.
    int stripTop;

    constexpr CSize PictureSize() const { return CSize(client.cx, client.cy + kButtonSize.cy); }
    constexpr CPoint DeleteLitFace() const { return CPoint(deleteButton.left, stripTop); }
    constexpr CPoint CloseLitFace() const { return CPoint(closeButton.left, stripTop); }
};

inline constexpr Layout kRouteList{
    "routetbl1.bmp", {257, 286}, {14, 29, 244, 248}, {60, 261, 154, 286}, {68, 268, 75, 279}, {163, 261, 257, 286}, 286,
};
inline constexpr Layout kRouteSelect{
    "routsel1.bmp", {197, 331}, {10, 51, 187, 293}, {100, 302, 194, 327}, {108, 309, 115, 320}, {3, 302, 97, 327}, 331,
};
// The base's name over the selection's list.
inline constexpr CRect kSelectTitle{76, 9, 186, 24};
// The selection's row: the destination, then the length right-aligned.
inline constexpr int kSelectNameWidth = 108;
inline constexpr int kSelectLengthWidth = 54;

inline constexpr const char* kDeleteCaption = "削除モード";
inline constexpr const char* kCloseCaption = "閉じる";
inline constexpr const char* kCancelCaption = "キャンセル";

constexpr std::array<CRect, 2> FaceCells(const Layout& layout) {
    return {CRect(layout.DeleteLitFace(), kButtonSize), CRect(layout.CloseLitFace(), kButtonSize)};
}
inline constexpr std::array<CRect, 2> kRouteListFaceCells = FaceCells(kRouteList);
inline constexpr std::array<CRect, 2> kRouteSelectFaceCells = FaceCells(kRouteSelect);

} // namespace RouteListLayout
