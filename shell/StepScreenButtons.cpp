#include "shell/StepScreenButtons.h"

int CStepScreenButtons::Add(const CRect& rect, CPoint face, int refusal) {
    StepButton button;
    button.rect = rect;
    button.drawn = rect;
    button.face = face;
    button.refusal = refusal;
    m_buttons.push_back(button);
    return GetCount() - 1;
}

std::vector<CRect> CStepScreenButtons::Follow(CPoint point) {
    std::vector<CRect> changed;
    for (StepButton& button : m_buttons) {
        const BOOL hover = button.rect.PtInRect(point) ? TRUE : FALSE;
        if (hover == button.hover) continue;
        button.hover = hover;
        changed.push_back(button.drawn);
    }
    return changed;
}

std::vector<CRect> CStepScreenButtons::ClearHover() {
    std::vector<CRect> changed;
    for (StepButton& button : m_buttons) {
        if (!button.hover) continue;
        button.hover = FALSE;
        changed.push_back(button.drawn);
    }
    return changed;
}

int CStepScreenButtons::Clicked() const {
    for (int i = 0; i < GetCount(); ++i)
        if (m_buttons[static_cast<size_t>(i)].hover && m_buttons[static_cast<size_t>(i)].enabled) return i;
    return -1;
}

int CStepScreenButtons::NoticeAt(CPoint point) const {
    for (const StepButton& button : m_buttons)
        if (button.rect.PtInRect(point)) return button.refusal;
    return 0;
}
