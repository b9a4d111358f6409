#pragma once
// The construction duty replaced on every Japanese base at once (template 234, "全設営任務設定"):
// one duty of the "from" column (なし, 飛行場, 陣地) becomes the one of the "to" column. OK
// applies it before the dialog ends; the railway duty is not among the choices, so bases laying a
// railway keep it. Painted on "baseeng2.bmp" (ConstructionDutyLayout.h).
#include <array>

#include "platform/Dialog.h"
#include "platform/GdiObjects.h"

class CTamrelDoc;

class CAllBaseConstructionDlg : public CDialog {
    DECLARE_DYNAMIC(CAllBaseConstructionDlg)
public:
    explicit CAllBaseConstructionDlg(CWnd* parent = nullptr);
    ~CAllBaseConstructionDlg() override;

    BOOL OnInitDialog() override;

    // Whose bases change; the main frame's document when null.
    CTamrelDoc* m_pDoc = nullptr;

    // For tests.
    int GetFrom() const { return m_nFrom; }
    int GetTo() const { return m_nTo; }
    // The areas: the three "from" choices, the three "to" choices, cancel, OK.
    static constexpr int kCancelArea = 6;
    static constexpr int kOkArea = 7;
    bool IsHovered(int area) const { return m_hover[static_cast<size_t>(area)] != FALSE; }

    static constexpr COLORREF kLampOn = RGB(0, 255, 0);
    static constexpr COLORREF kLampOff = RGB(0, 0, 0);

protected:
    // Enter and the OK button: every Japanese base with the "from" duty gets the "to" duty.
    void OnOK() override;
    void OnCancel() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;

private:
    CRect AreaRect(int area) const;
    void ClearHover();

    CBitmap m_picture;
    int m_nFrom = 0;
    int m_nTo = 0;
    std::array<BOOL, 8> m_hover{};
};
