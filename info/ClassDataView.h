#pragma once
// The ship-class data sheet "艦型データ": one class's picture, figures, armament with its remaining
// uses as pips, capacities and development state on the sheet picture. Buttons step to the previous
// and next class (held down they repeat), open the class's history sheet and the list of its ships,
// and close the sheet.
#include "info/ClassSheetTexts.h"
#include "model/Picture24.h"
#include "platform/View.h"

class CClass;

class CClassDataView : public CView {
    DECLARE_DYNCREATE(CClassDataView)
public:
    CClassDataView();
    ~CClassDataView() override;

    // Shows the class and repaints at once.
    void SetClass(CClass* shipClass);
    // The class before or after the one shown in the document's array, going round at the ends.
    void ShowPrevious();
    void ShowNext();

    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;

    // Set by the main frame before the set-up.
    CClass* m_pClass = nullptr;

    const ClassSheetTexts& GetTexts() const { return m_texts; }
    // The sheet picture as composed by the last build; nothing held when "clsback1.bmp" is missing.
    const CPicture24& GetSheetPicture() const { return m_sheet; }
    bool IsRepeating() const { return m_nTimer != 0; }

    enum Button { Close, Next, Previous, History, SameClass, ButtonCount };
    bool IsHovered(Button button) const { return m_abHover[button]; }

protected:
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnTimer(UINT_PTR idEvent) override;
    void OnChar(UINT nChar, UINT repeatCount, UINT flags) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    BOOL OnEraseBkgnd(CDC* dc) override;

private:
    void BuildSheet();
    void DrawPictureBand();
    void DrawPips();
    void Step(int step);
    void RedrawNow();
    void StartRepeat(UINT elapse);
    void StopRepeat();
    // Clears a button's hover and repaints it before a window opens over the sheet.
    void Unlight(Button button);

    CPicture24 m_sheet;
    ClassSheetTexts m_texts;
    bool m_abHover[ButtonCount] = {};
    UINT_PTR m_nTimer = 0;
};
