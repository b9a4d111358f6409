#pragma once
// The painted buttons of a step screen, without a window: each is a rectangle of the screen with
// the place of its lit face in the picture's strip, a hover flag, an enabled flag and the refusal
// code the notice line shows while the mouse is over it. A click acts only on the hovered,
// enabled button.
#include <vector>

#include "platform/Geometry.h"
#include "platform/Types.h"

struct StepButton {
    CRect rect;          // on the screen, where it answers the mouse
    CRect drawn;         // where its lit face is drawn: rect unless the screen says otherwise
    CPoint face;         // top left of the lit face in the picture
    BOOL hover = FALSE;  // the mouse is over it
    BOOL enabled = TRUE; // a click on it acts
    int refusal = 0;     // the notice shown while the mouse is over it; 0 none
};

class CStepScreenButtons {
public:
    // The new button's index.
    int Add(const CRect& rect, CPoint face, int refusal = 0);
    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    StepButton& operator[](int index) { return m_buttons.at(static_cast<size_t>(index)); }
    const StepButton& operator[](int index) const { return m_buttons.at(static_cast<size_t>(index)); }

    // Every hover flag follows whether the point lies in its button. The drawn rectangles of
    // the buttons whose flag changed, for repainting.
    std::vector<CRect> Follow(CPoint point);
    // Every hover flag off; the drawn rectangles of those that were on.
    std::vector<CRect> ClearHover();
    // The hovered, enabled button a click acts on, or -1.
    int Clicked() const;
    // The refusal code of the button under the point (enabled or not), 0 over none.
    int NoticeAt(CPoint point) const;

private:
    std::vector<StepButton> m_buttons;
};
