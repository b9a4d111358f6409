#pragma once
// The message panel of the battle screens: a black box framed in white with the battle's log
// lines, and the "次へ" button centred at its foot, lit under the mouse. The screen decides where
// the box stands, how its lines and button look, and what a click on the button does.
#include "platform/Geometry.h"
#include "platform/Types.h"

class CBitmap;
class CDC;
class CFont;
class CStringArrayPlus;
class CWnd;

class CBattlePanel {
public:
    // The log lines inset 4 pixels, 16 apart; the button 5 pixels above the box's foot.
    static constexpr int kInset = 4;
    static constexpr int kLinePitch = 16;
    static constexpr CSize kContinueSize{77, 25};
    static constexpr int kContinueGap = 5;
    // The "次へ" face the submarine and bombardment screens share.
    static constexpr int kSharedContinueFace = 3;

    // How one screen's panel looks.
    struct Look {
        CFont* font;
        // DT_TOP or DT_VCENTER in a line 16 pixels high.
        UINT lineAlign;
        // A log too long for the box closes up so that every line shows; otherwise the lines that
        // would reach the button are left out.
        bool closeUpLongLog;
        // The button's face in the button sheet.
        int continueFace;
        // Without the sheet the button is a box of the panel colour (lit: a lighter blue); otherwise
        // a white frame stands for it.
        bool fillMissingButton;
    };

    explicit CBattlePanel(const Look& look) : m_look(look) {}

    bool IsShown() const { return m_bShown != 0; }
    const CRect& GetRect() const { return m_rcPanel; }
    const CRect& GetContinueRect() const { return m_rcContinue; }
    bool IsContinueLit() const { return m_bContinueLit != FALSE; }
    // The lit state the hover helpers follow.
    BOOL& ContinueLit() { return m_bContinueLit; }

    // Shows the box at `at` in `view`, the button lit with the mouse moved onto it and the
    // keyboard's focus on the view. Only the box's area is painted again (and where it stood, if
    // it moves): the screen repaints what else it changes.
    void Open(CWnd& view, const CRect& at);
    // Takes the box away, painting again only what it covered; nothing when it is not shown.
    void Close(CWnd& view);
    // Paints the box and `log`, each line in its own colour; the button's faces come from
    // `buttons`, or without that picture the look says what stands for the button.
    void Draw(CDC& dc, const CStringArrayPlus& log, CBitmap& buttons) const;

private:
    Look m_look;
    int m_bShown = 0;
    CRect m_rcPanel;
    CRect m_rcContinue;
    BOOL m_bContinueLit = FALSE;
};
