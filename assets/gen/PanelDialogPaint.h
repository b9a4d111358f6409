#pragma once
// The dialog pictures' common parts on the panel: black sunken wells, light-blue labels and
// 13-pixel buttons; the heads of the scrapping and disbanding tables and their Cancel and OK.
#include "assets/gen/Paint.h"

namespace assetgen {

// The labels' colour.
inline constexpr std::uint32_t kPanelLabel = Rgb(200, 230, 236);
inline constexpr UINT kLabelLeft = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
inline constexpr UINT kLabelRight = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
inline constexpr UINT kLabelCentre = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

void DrawBlackWell(CSurface& surface, const CRect& rect);
void DrawPanelLabel(CSurface& surface, const CRect& rect, const char* text, UINT format = kLabelLeft);
void DrawSmallButton(CSurface& surface, const CRect& rect, const char* caption, bool lit);
// An unlit button with its caption grey.
void DrawGreyedButton(CSurface& surface, const CRect& rect, const char* caption);

// The heads over the count table's first row: typeHead, "区分", "未移動", "移動済" and "廃棄数" over
// the count column's cell.
void DrawCountTableHeads(CSurface& surface, const char* typeHead, const CRect& countCell);
// "取消" and "決定" on the face; below it the lit Cancel, the lit OK and the greyed OK, each
// faceSize at its corner.
void DrawCancelOk(CSurface& surface, const CRect& cancel, const CRect& ok, CPoint cancelLit, CPoint okLit,
                  CPoint okGreyed, CSize faceSize);

} // namespace assetgen
