#include "platform/MenuPainter.h"

#include "platform/FontEngine.h"
#include "platform/GdiObjects.h"
#include "platform/MenuStore.h"
#include "platform/NonClientPainter.h"

CFont& MenuFont() { return *static_cast<CFont*>(GetStockObject(DEFAULT_GUI_FONT)); }

int MenuTextWidth(const CString& text, bool prefixes) {
    const CFontInstance* font = MenuFont().GetInstance();
    if (!font) return 0;
    CString plain = prefixes ? menustore::PlainLabel(text) : text;
    return font->TextWidth(std::string_view(plain.GetString(), static_cast<size_t>(plain.GetLength())));
}

COLORREF MenuTextColor(MenuTextLook look) {
    switch (look) {
    case MenuTextLook::Normal:
        return kNcDarkShadow;
    case MenuTextLook::Selected:
        return kNcActiveCaptionText;
    case MenuTextLook::Greyed:
    case MenuTextLook::SelectedGreyed:
        return kNcShadow;
    }
    return kNcDarkShadow;
}

void DrawMenuText(CDC& dc, const CString& text, const CRect& rect, UINT format, MenuTextLook look) {
    if (text.IsEmpty()) return;
    int saved = dc.SaveDC();
    dc.SelectObject(&MenuFont());
    dc.SetBkMode(TRANSPARENT);
    if (look == MenuTextLook::Greyed) {
        // The etched look of the classic greyed item: a light copy one pixel down and right.
        CRect light = rect;
        light.OffsetRect(1, 1);
        dc.SetTextColor(kNcHighlight);
        dc.DrawText(text, &light, format);
    }
    dc.SetTextColor(MenuTextColor(look));
    CRect r = rect;
    dc.DrawText(text, &r, format);
    dc.RestoreDC(saved);
}

void DrawMenuCheckMark(CDC& dc, const CRect& box, COLORREF color) {
    // A tick seven pixels wide, each column three pixels high: down for three, then up.
    const int left = box.left + (box.Width() - 7) / 2;
    const int cy = box.top + box.Height() / 2;
    for (int c = 0; c < 7; ++c) {
        const int top = c <= 2 ? cy - 1 + c : cy + 1 - (c - 2);
        dc.FillSolidRect(left + c, top, 1, 3, color);
    }
}

void DrawMenuArrow(CDC& dc, const CRect& box, COLORREF color) {
    // A solid triangle pointing right, four columns wide.
    const int left = box.left + (box.Width() - 4) / 2;
    const int cy = box.top + box.Height() / 2;
    for (int c = 0; c < 4; ++c)
        dc.FillSolidRect(left + c, cy - 3 + c, 1, 7 - 2 * c, color);
}
