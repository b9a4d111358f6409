#pragma once
// The air unit order dialog (template 170, "序列変更"): the aircraft types kept at a base, one a
// row in the order of the base's air list, with arrow buttons that move a type one row up or down,
// a data button per type, and the base's maintenance units. OK gives the reordered list back to the
// caller; the dialog never touches the base itself. Painted on "airoder1.bmp" (AirOrderLayout.h).
#include "airops/AirOrderRules.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"

class CBase;

class CAirOrderDlg : public CDialog {
    DECLARE_DYNAMIC(CAirOrderDlg)
public:
    explicit CAirOrderDlg(CWnd* parent = nullptr);
    ~CAirOrderDlg() override;

    // The order of the base's aircraft, modal over the parent: the dialog is filled from the base
    // and OK copies its order into the base. True when the base took the new order. Both openers,
    // the panel's order step and the base's data sheet, come through here.
    static bool RunForBase(CWnd* parent, CBase& base);

    BOOL OnInitDialog() override;

    // Filled by the creator before the dialog runs; read after OK.
    CAirOrderRules m_order;

    // For tests.
    int GetHoveredUp() const { return m_nHoverUp; }
    int GetHoveredDown() const { return m_nHoverDown; }
    int GetHoveredData() const { return m_nHoverData; }

    static constexpr COLORREF kText = RGB(255, 255, 255);
    static constexpr COLORREF kTextBack = RGB(0, 0, 0);

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;

private:
    // The hovered buttons follow the point; each change repaints the old and the new button.
    void UpdateHover(CPoint point);
    // After a move: the dialog shows the new order and the cursor sits on the button at its centre.
    void FollowMovedType(const CRect& button);

    CBitmap m_picture;
    int m_nHoverUp = -1;
    int m_nHoverDown = -1;
    int m_nHoverData = -1;
    BOOL m_bOkLit = FALSE;
    BOOL m_bCancelLit = FALSE;
};
