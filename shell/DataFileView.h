#pragma once
// The save-slot screen: the full-screen view on which the player saves the running game into one
// of the 200 slots, loads a slot or deletes one (mode 0, 1, 2, set by the main frame before the
// first update). The picture "datasel1.bmp" slides in from the top unless the developer's NOEFFECT
// flag is on; then the list of slots appears, one line per slot. Choosing a line opens the save
// information dialog; the back button returns to where the screen was opened from. What a choice
// does lives in CDataFileRules.

#include "platform/GdiObjects.h"
#include "platform/View.h"
#include "shell/DataFileRules.h"
#include "shell/HoverListBox.h"
#include "shell/ScreenInputs.h"
#include "shell/ScreenWipe.h"

class CTamrelDoc;

class CDataFileView : public CView, public IDataFileScreen {
    DECLARE_DYNCREATE(CDataFileView)
public:
    CDataFileView();
    ~CDataFileView() override;

    void SetMode(int mode) override { m_rules.SetMode(mode); }
    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;

    // For tests.
    int GetMode() const { return m_rules.GetMode(); }
    const CDataFileRules& Rules() const { return m_rules; }
    CHoverListBox& GetList() { return m_list; }
    BOOL IsWiping() const { return m_wipe.IsRunning() ? TRUE : FALSE; }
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
    void FillList();
    void ChooseSlot(int slot);

    CDataFileRules m_rules;
    CBitmap m_screen; // not created while the picture is missing
    CHoverListBox m_list;
    CScreenWipe m_wipe;
    BOOL m_bBackLit = FALSE;
};
