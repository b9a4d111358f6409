#pragma once
// The land-weapon data sheet "陸上兵力データ": one type's picture, names, firepower, production
// and transport figures and development state on the sheet picture. Buttons open the type's
// history sheet, step to the previous and next type (held down they repeat; secret types are
// passed over unless the data-free flag is on), open the list of places that hold the type, and
// close the sheet.
#include "info/CorpsSheetTexts.h"
#include "model/Picture24.h"
#include "platform/View.h"

class CCorps;

class CCorpsDataView : public CView {
    DECLARE_DYNCREATE(CCorpsDataView)
public:
    CCorpsDataView();
    ~CCorpsDataView() override;

    // Shows the type; nothing when it is the one shown. Painted at the next paint.
    void SetCorps(CCorps* type);
    // The type before or after the one shown in the document's array, going round at the ends.
    void ShowPrevious();
    void ShowNext();

    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // Set by the main frame before the set-up.
    CCorps* m_pCorps = nullptr;

    const CorpsSheetTexts& GetTexts() const { return m_texts; }
    // The sheet picture as composed by the last build; black when "landback1.bmp" is missing.
    const CPicture24& GetSheetPicture() const { return m_sheet; }
    bool IsRepeating() const { return m_nTimer != 0; }

    enum Button { Close, Previous, Next, History, PositionList, ButtonCount };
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
    void Step(int step);
    void RedrawNow();
    void StartRepeat(UINT elapse);
    void StopRepeat();
    void Unlight(Button button);
    void ActivateParentFrame();

    CPicture24 m_sheet;
    CorpsSheetTexts m_texts;
    bool m_abHover[ButtonCount] = {};
    UINT_PTR m_nTimer = 0;
};
