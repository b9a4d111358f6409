#include "naval/PictureButtons.h"

#include "platform/Wnd.h"
#include "shell/PictureDialog.h"

void FollowPictureButtons(CWnd& window, std::span<PictureButton> buttons, CPoint point) {
    BOOL anyLit = FALSE;
    for (PictureButton& button : buttons) {
        const int lit = button.enabled && button.HitRect().PtInRect(point) ? 1 : 0;
        if (lit != button.lit) {
            button.lit = lit;
            window.InvalidateRect(&button.rect, FALSE);
        }
        anyLit = anyLit || lit;
    }
    HoldMouseWhileLit(window, anyLit);
}

void DimPictureButtons(CWnd& window, std::span<PictureButton> buttons) {
    for (PictureButton& button : buttons) {
        if (!button.lit) continue;
        button.lit = 0;
        window.InvalidateRect(&button.rect, FALSE);
    }
    HoldMouseWhileLit(window, FALSE);
}

int LitPictureButton(std::span<const PictureButton> buttons) {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].lit) return static_cast<int>(i);
    return -1;
}

void PaintPictureButtons(CPictureCanvas& paint, std::span<const PictureButton> buttons) {
    for (const PictureButton& button : buttons) {
        if (!button.enabled && button.greyFace.x >= 0)
            paint.Face(button.rect, button.greyFace);
        else if (button.lit)
            paint.Face(button.rect, button.litFace);
    }
}
