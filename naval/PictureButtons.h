#pragma once
// The painted buttons of the port and supply dialogs: each lights from a face below the shown part
// of the picture while the pointer is over it, and a button that cannot act shows its greyed face
// (when the picture has one) and never lights. While any button is lit the dialog holds the mouse.
#include <span>

#include "platform/Geometry.h"

class CPictureCanvas;
class CWnd;

struct PictureButton {
    CRect rect;              // where it is drawn
    CPoint litFace;          // its lit face in the picture
    CRect hit;               // where the pointer lights it; empty: rect
    CPoint greyFace{-1, -1}; // its greyed face, or x -1 when the picture has none
    bool enabled = true;
    int lit = 0;

    const CRect& HitRect() const { return hit.IsRectEmpty() ? rect : hit; }
};

inline PictureButton MakePictureButton(CRect rect, CPoint litFace, CRect hit = CRect(),
                                       CPoint greyFace = CPoint(-1, -1)) {
    PictureButton button;
    button.rect = rect;
    button.litFace = litFace;
    button.hit = hit;
    button.greyFace = greyFace;
    return button;
}

// Lights the button under the point and puts out the others; repaints what changed and holds or
// releases the mouse.
void FollowPictureButtons(CWnd& window, std::span<PictureButton> buttons, CPoint point);
// Puts every button out and releases the mouse.
void DimPictureButtons(CWnd& window, std::span<PictureButton> buttons);
// The lit button, or -1.
int LitPictureButton(std::span<const PictureButton> buttons);
void PaintPictureButtons(CPictureCanvas& paint, std::span<const PictureButton> buttons);
