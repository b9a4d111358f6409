#pragma once
// The save-slot screen: the full-screen view on which the player saves the running game into one
// of the 200 slots, loads a slot or deletes one (mode 0, 1, 2, set by the main frame before the
// first update). The picture "datasel1.bmp" slides in from the top unless the developer's NOEFFECT
// flag is on; then the list of slots appears, one line per slot. Choosing a line opens the save
// information dialog; the back button returns to where the screen was opened from. What a choice
// does lives in CDataFileRules.
#include <memory>

#include "platform/GdiObjects.h"
#include "platform/View.h"
#include "shell/DataFileRules.h"
#include "shell/HoverListBox.h"
#include "shell/ScreenInputs.h"

class CAnimationTimer;
class CTamrelDoc;

class CDataFileView : public CView, public IDataFileScreen {
    DECLARE_DYNCREATE(CDataFileView)
public:
    CDataFileView();
    ~CDataFileView() override;

    void SetMode(int mode) override { m_rules.SetMode(mode); }
    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;

    // The wipe's step: the shown part grows this much down each tick of this period.
    static constexpr int kWipeStep = 10;
    static constexpr unsigned kWipePeriodMs = 10;

    // For tests.
    int GetMode() const { return m_rules.GetMode(); }
    const CDataFileRules& Rules() const { return m_rules; }
    CHoverListBox& GetList() { return m_list; }
    BOOL IsWiping() const { return m_pWipeTimer != nullptr; }
    BOOL IsBackLit() const { return m_bBackLit; }

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CTamrelDoc* Doc() const;
    // The screen picture with the mode's caption copied in, converted for drawing once.
    void LoadScreenPicture();
    void WipeTick();
    void FillList();
    void ChooseSlot(int slot);

    CDataFileRules m_rules;
    CBitmap m_screen; // not created while the picture is missing
    CHoverListBox m_list;
    std::unique_ptr<CAnimationTimer> m_pWipeTimer; // only while the wipe runs
    CRect m_rectRevealed;                          // the part the wipe has shown so far
    int m_nWipeTicks = 0;
    BOOL m_bBackLit = FALSE;
};
