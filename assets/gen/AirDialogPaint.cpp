/*
 * Draws the greyed buttons, labels, value wells and loadout buttons that the air mission dialogs'
 * pictures share.
 */
#include "assets/gen/AirDialogPaint.h"

namespace assetgen {

void DrawAirGreyedButton(CSurface& surface, const CRect& rect, const char* caption, int textHeight) {
    FillVerticalGradient(surface, rect, Mix(kPanel, kNearBlack, 0.35), Mix(kPanel, kNearBlack, 0.6));
    DrawBevel(surface, rect, Mix(kBevelLight, kNearBlack, 0.5), kBevelDark);
    DrawCaption(surface, rect, caption, CaptionStyle(textHeight, Rgb(110, 130, 136)));
}

void DrawAirLabel(CSurface& surface, const CRect& rect, const char* text, UINT align) {
    DrawFittedCaption(surface, rect, text, 12, kAirHead, align | DT_VCENTER | DT_SINGLELINE);
}

void DrawAirValueWell(CSurface& surface, const CRect& value, const char* label, int labelWidth) {
    DrawSunkenWell(surface, value, kAirWell);
    // The label ends 4 pixels before the well: a well at left 100 with a label width of 50 puts it
    // from 46 to 96.
    DrawAirLabel(surface, CRect(value.left - labelWidth - 4, value.top, value.left - 4, value.bottom), label);
}

void DrawAirLoadoutButton(CSurface& surface, const CRect& rect, const char* caption, bool lit, bool locked) {
    // Locked wins over lit: a locked button is greyed whatever lit says.
    if (locked)
        DrawAirGreyedButton(surface, rect, caption, 12);
    else
        DrawPanelButton(surface, rect, caption, lit, nullptr, 12);
}

} // namespace assetgen
