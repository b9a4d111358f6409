#pragma once
// The message window of the turn screens' pages (turn events, diplomacy): a black window with a
// one-pixel white frame drawn into the screen's background picture over the pixels it saves, the
// page's lines in white one every 16 pixels 4 pixels inside it, and one OK button 77 x 25 centred
// 5 pixels above its bottom, from the shared button sheet. Showing a window puts the cursor on
// its OK button. The screen owns the background; the window only draws into it and gives the
// pixels back when it hides.
#include "model/Picture24.h"
#include "model/StringArrayPlus.h"
#include "platform/DC.h"
#include "platform/Geometry.h"
#include "platform/Types.h"

class CTamrelDoc;
class CWnd;

class CPageWindow {
public:
    static constexpr int kLineHeight = 16;
    static constexpr int kTextInset = 4;
    static constexpr CSize kOkSize{77, 25};
    static constexpr int kOkBottomGap = 5;

    CStringArrayPlus& Lines() { return m_lines; }
    const CStringArrayPlus& Lines() const { return m_lines; }

    // The window at rect (clipped to the background), the OK button placed in it; the window shown
    // before at another place gives its pixels back first. The view repaints and moves the cursor
    // (MoveCursorToOk).
    void Show(CPicture24& background, CRect rect);
    // Gives the pixels back and hides the button; the lines stay.
    void Hide(CPicture24& background);
    // The cursor onto the OK button's centre.
    void MoveCursorToOk(CWnd& view) const;
    // The window's face, its lines and the OK button onto the canvas, over what the screen drew.
    void Draw(CDC& canvas, CTamrelDoc* doc) const;
    // The OK button's highlight follows the point; true when it changed (the button wants a repaint).
    bool FollowHover(CPoint point);
    // The OK button is lit and the point lies on it: the click acts; the highlight goes.
    bool TakeClick(CPoint point);
    // Enter or Space while the OK button is shown: it acts as its click; the highlight goes.
    bool TakeKey();

    bool IsShown() const { return !m_rect.IsRectEmpty(); }
    BOOL IsOkVisible() const { return m_bOkVisible; }
    BOOL IsOkLit() const { return m_bOkLit; }
    const CRect& GetOkRect() const { return m_rectOk; }
    const CRect& GetRect() const { return m_rect; }

private:
    CStringArrayPlus m_lines;
    CRect m_rect;
    CPicture24 m_saved; // the background under the window
    BOOL m_bOkVisible = FALSE;
    BOOL m_bOkLit = FALSE;
    CRect m_rectOk;
};
