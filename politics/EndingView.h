#pragma once
// The ending screen that closes a game: one of the 21 endings, its picture centred at the top of
// the screen and its text scrolling below it. The ending comes from the kind the frame hands over
// (document/EndingChoice.h). The screen wipes in from the top (at once with the check flag
// NOEFFECT) and then gives its text window the keyboard focus. It changes nothing in the game and
// posts no step: the player leaves it through the menu (a new scenario, a saved game, the end).
#include "document/EndingChoice.h"
#include "platform/GdiObjects.h"
#include "platform/View.h"
#include "shell/ScreenInputs.h"
#include "shell/ScreenWipe.h"

class CClassHistoryWnd;

class CEndingView : public CView, public IEndingScreen {
    DECLARE_DYNCREATE(CEndingView)
public:
    CEndingView();
    ~CEndingView() override;

    // 0-4 (EndingKind), set before the initial update.
    void SetEndingKind(int kind) override { m_nEndingKind = kind; }
    int GetEndingKind() const { return m_nEndingKind; }

    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // 1-21 and 1-5 once the initial update has chosen them; 0 before.
    int GetEndingNumber() const { return m_nEndingNumber; }
    int GetPictureNumber() const { return m_nPictureNumber; }
    const CRect& GetTextRect() const { return m_textRect; }
    const CScreenWipe& GetWipe() const { return m_wipe; }
    // Null until the wipe is over.
    CClassHistoryWnd* GetTextWindow() const { return m_pTextWnd; }

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void BuildPicture(const CRect& client);
    void CreateTextWindow();

    int m_nEndingKind = EndingKind::kLastTurn;
    int m_nEndingNumber = 0;
    int m_nPictureNumber = 0;
    // A child window: it goes with the view.
    CClassHistoryWnd* m_pTextWnd = nullptr;
    CRect m_textRect;
    CScreenWipe m_wipe;
    // The background with the ending's picture drawn in, converted for drawing once.
    CBitmap m_picture;
};
