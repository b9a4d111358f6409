#pragma once
// The message panel of the bombardment and submarine battle screens: a black box framed in
// white with the battle's log lines, and the "次へ" button centred at its foot, lit under the
// mouse. The screen decides where the box stands and what a click on the button does.
#include "platform/Geometry.h"
#include "platform/Types.h"

class CBitmap;
class CDC;
class CStringArrayPlus;
class CWnd;

class CBattlePanel {
public:
    // The log lines inset 4 pixels, 16 apart; the button 5 pixels above the box's foot.
    static constexpr int kInset = 4;
    static constexpr int kLinePitch = 16;
    static constexpr CSize kContinueSize{77, 25};
    static constexpr int kContinueGap = 5;

    bool IsShown() const { return m_bShown != 0; }
    const CRect& GetRect() const { return m_rcPanel; }
    const CRect& GetContinueRect() const { return m_rcContinue; }
    bool IsContinueLit() const { return m_bContinueLit != FALSE; }
    // The lit state the hover helpers follow.
    BOOL& ContinueLit() { return m_bContinueLit; }

    // Shows the box at `at` in `view`, the button lit with the mouse moved onto it and the
    // keyboard's focus on the view.
    void Open(CWnd& view, const CRect& at);
    // Takes the box away; nothing when it is not shown.
    void Close(CWnd& view);
    // Paints the box and `log`; the button's faces come from `buttons`, or without that picture
    // a white frame stands for the button.
    void Draw(CDC& dc, const CStringArrayPlus& log, CBitmap& buttons) const;

private:
    int m_bShown = 0;
    CRect m_rcPanel;
    CRect m_rcContinue;
    BOOL m_bContinueLit = FALSE;
};
