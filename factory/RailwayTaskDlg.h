#pragma once
// The construction duty of one base (template 232, "設営任務変更"): なし, 飛行場, 陣地 or 鉄道 with
// the other end of the railway picked among the base's road neighbours. The dialog changes
// nothing itself; RunForBase applies the duty chosen with OK. Painted on "baseeng1.bmp"
// (ConstructionDutyLayout.h).
#include <array>

#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/String.h"

class CBase;
class CTamrelDoc;

class CRailwayTaskDlg : public CDialog {
    DECLARE_DYNAMIC(CRailwayTaskDlg)
public:
    explicit CRailwayTaskDlg(CWnd* parent = nullptr);
    ~CRailwayTaskDlg() override;

    // The duty of the base, modal over the parent; OK applies the choice to the base and the
    // railways of the main frame's document. True when it was applied. The panel's duty step and
    // the base's data sheet both come through here.
    static bool RunForBase(CWnd* parent, CBase& base);

    BOOL OnInitDialog() override;

    // Set by the caller before DoModal.
    CBase* m_pBase = nullptr;
    // Where the railways are read; the main frame's document when null.
    CTamrelDoc* m_pDoc = nullptr;
    // After IDOK: the duty chosen and, for the railway, its other end.
    int m_nDuty = 0;
    CBase* m_pPartner = nullptr;

    // For tests.
    bool IsLampLit(int duty) const;
    const CString& GetPartnerText() const { return m_strPartner; }
    bool IsHovered(int area) const { return m_hover[static_cast<size_t>(area)] != FALSE; }
    // The hover areas: the four duties, then cancel and OK.
    static constexpr int kCancelArea = 4;
    static constexpr int kOkArea = 5;

    static constexpr COLORREF kLampOn = RGB(0, 255, 0);
    static constexpr COLORREF kLampOff = RGB(0, 0, 0);
    static constexpr COLORREF kPartnerColor = RGB(0, 0, 0);

protected:
    // Enter and the OK button: a railway needs its other end, and taking the work from the line
    // under construction asks first.
    void OnOK() override;
    void OnCancel() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;

private:
    void LightLamp(int duty);
    // The base picker over the road neighbours; a base picked becomes the railway's other end.
    void ChoosePartner();
    void ReleaseMouse();
    void FollowPointer(CPoint point);
    CRect AreaRect(int area) const;

    CBitmap m_picture;
    CString m_strPartner;
    std::array<BOOL, 6> m_hover{};
    std::array<int, 4> m_lamps{};
};
