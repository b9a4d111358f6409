#include "land/LandBattleScreenRules.h"

#include "land/LandBattleCommandLayout.h"
#include "land/LandBattleLayout.h"

namespace LandBattleScreenRules {

namespace {

void KeepInside(CRect& rect) {
    if (rect.left < kZoomLimits.left) rect.OffsetRect(kZoomLimits.left - rect.left, 0);
    if (rect.right > kZoomLimits.right) rect.OffsetRect(kZoomLimits.right - rect.right, 0);
    if (rect.top < kZoomLimits.top) rect.OffsetRect(0, kZoomLimits.top - rect.top);
    if (rect.bottom > kZoomLimits.bottom) rect.OffsetRect(0, kZoomLimits.bottom - rect.bottom);
}

void ShiftToShow(CRect& rect, CPoint cell) {
    const CPoint at(cell.x * kZoomScale, cell.y * kZoomScale);
    const CRect box(at.x - kZoomMarkHalf, at.y - kZoomMarkHalf, at.x + kZoomMarkHalf, at.y + kZoomMarkHalf);
    if (box.left < rect.left) rect.OffsetRect(box.left - rect.left, 0);
    if (box.top < rect.top) rect.OffsetRect(0, box.top - rect.top);
    if (box.right > rect.right) rect.OffsetRect(box.right - rect.right, 0);
    if (box.bottom > rect.bottom) rect.OffsetRect(0, box.bottom - rect.bottom);
}

} // namespace

CRect ZoomRect(CPoint base, const CPoint* source) {
    CRect rect(CPoint(base.x * kZoomScale - kZoomSize.cx / 2, base.y * kZoomScale - kZoomSize.cy / 2), kZoomSize);
    KeepInside(rect);
    ShiftToShow(rect, base);
    if (source) ShiftToShow(rect, *source);
    // A place at the very edge of the map cannot pull the panel off the large map.
    KeepInside(rect);
    return rect;
}

CPoint OverviewMarker(CPoint base) {
    const CRect& panel = LandBattleLayout::kOverviewPanel;
    return CPoint(panel.left + panel.Width() * base.x / kMainMapSize.cx, panel.top + panel.Height() * base.y / kMainMapSize.cy);
}

int ComputerPicture(int attackerSide) { return attackerSide == 1 ? 0 : 1; }

CRect CommandFace(int command) {
    return LandBattleCommandLayout::Cell(command, LandBattleCommandLayout::kFaceNormal);
}

CRect HiddenCommandFace() {
    return LandBattleCommandLayout::Cell(LandBattleCommandLayout::kHiddenRow, LandBattleCommandLayout::kFaceNormal);
}

bool RoundFace(int round, CRect& face) {
    if (round < 1 || round > LandBattleLayout::kRoundPictureCount) return false;
    face = CRect(LandBattleLayout::kRoundFaces[round - 1], LandBattleLayout::kRoundPictureSize);
    return true;
}

Button ButtonAt(CPoint point) {
    if (LandBattleLayout::kCommandButtonHover.PtInRect(point)) return Button::Command;
    if (LandBattleLayout::kExecuteButton.PtInRect(point)) return Button::Execute;
    return Button::None;
}

} // namespace LandBattleScreenRules
