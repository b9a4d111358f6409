#include "land/TableCells.h"

#include "platform/DC.h"
#include "platform/Geometry.h"
#include "shell/Palette.h"

namespace LandTable {

namespace {
constexpr int kErasedBorder = 2;
} // namespace

void DrawCellText(CDC& dc, const CRect& rect, const CString& text, UINT align) {
    CRect cell = rect;
    dc.DrawText(text, &cell, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void FillCell(CDC& dc, const CRect& rect, const CString& text, UINT align) {
    dc.FillSolidRect(rect, kFieldGround);
    DrawCellText(dc, rect, text, align);
}

void EraseDataButton(CDC& dc, const CRect& rect) {
    dc.FillSolidRect(rect, kTableTeal);
    CRect inside = rect;
    inside.DeflateRect(0, kErasedBorder);
    dc.FillSolidRect(inside, kFieldGround);
}

CString FormatNumber(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

} // namespace LandTable
