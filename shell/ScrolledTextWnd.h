#pragma once
// A text window scrolled by its two bars and the mouse wheel. It keeps both positions and turns a
// bar's code into a move of a line or a page back or on, or to the thumb; the window says how long
// its lines and pages are and where a move may go.
#include "platform/Wnd.h"

class CScrolledTextWnd : public CWnd {
public:
    int GetHorzPos() const { return m_nHorzPos; }
    int GetVertPos() const { return m_nVertPos; }

protected:
    // How a bar's code moves the position.
    enum class ScrollMove { Back, On, Thumb };
    // A line and a page along a bar, in the units of its position.
    struct ScrollSteps {
        int line;
        int page;
    };

    void OnVScroll(UINT code, UINT pos, CScrollBar* scrollBar) override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* scrollBar) override;

    virtual ScrollSteps VertSteps() const = 0;
    virtual ScrollSteps HorzSteps() const = 0;
    // Moves towards the target a code asked for; the window keeps it inside what its text allows.
    virtual void MoveVert(int target, ScrollMove move) = 0;
    virtual void MoveHorz(int target, ScrollMove move) = 0;

    // Sets the position, the bar's thumb with it, and repaints.
    void SetVertPos(int pos);
    void SetHorzPos(int pos);

    // The wheel's turns pile up; past half a notch three lines scroll (on when turned towards the
    // player) and what is left over is kept modulo carry. FALSE when the pile stays under half a
    // notch and nothing scrolled.
    BOOL ScrollWheelLines(short delta, int carry);

    int m_nHorzPos = 0;
    int m_nVertPos = 0;
    int m_nWheelRest = 0;

private:
    // The move a bar's code asks for from pos; false for the codes that move nothing.
    static bool TargetOf(UINT code, UINT thumb, int pos, ScrollSteps steps, int& target, ScrollMove& move);
};
