#include "factory/AllBaseConstructionDlg.h"

#include "document/TamrelDoc.h"
#include "factory/ConstructionDutyLayout.h"
#include "industry/ConstructionDuty.h"
#include "model/Picture24.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "platform/ResourceTypes.h"
#include "shell/FrameAccess.h"
#include "shell/PictureDialog.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CAllBaseConstructionDlg, CDialog)

using namespace AllBaseConstructionLayout;

namespace {

constexpr DialogItem kAllBaseConstructionItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
};
constexpr DialogTemplate kAllBaseConstructionTemplate{
    kTemplateId, {0, 0, 237, 96}, "ＭＳ ゴシック",
    9,           kCaption,        DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,           kAllBaseConstructionItems};

// The area's column (false "from", true "to") and duty.
constexpr bool IsToArea(int area) { return area >= kChoiceCount; }
constexpr int DutyOfArea(int area) { return area % kChoiceCount; }

} // namespace

CAllBaseConstructionDlg::CAllBaseConstructionDlg(CWnd* parent) : CDialog(kAllBaseConstructionTemplate, parent) {}

CAllBaseConstructionDlg::~CAllBaseConstructionDlg() = default;

BOOL CAllBaseConstructionDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    if (!m_pDoc) m_pDoc = GetFrameDocument();
    m_nFrom = ConstructionDuty::kNone;
    m_nTo = ConstructionDuty::kNone;
    if (CWnd* frame = GetMainFrameWnd()) CenterWindow(frame);
    return TRUE;
}

CRect CAllBaseConstructionDlg::AreaRect(int area) const {
    if (area < 2 * kChoiceCount) return Choice(IsToArea(area), DutyOfArea(area));
    return area == kCancelArea ? kCancelButton : kOkButton;
}

BOOL CAllBaseConstructionDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

void CAllBaseConstructionDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    CDC& canvas = paint.Canvas();
    for (int area = 0; area < 2 * kChoiceCount; ++area)
        if (m_hover[static_cast<size_t>(area)])
            paint.Face(AreaRect(area), kChoiceLitFaces[static_cast<size_t>(DutyOfArea(area))]);
    if (m_hover[kCancelArea]) paint.Face(kCancelButton, kCancelLitFace);
    if (m_hover[kOkArea]) paint.Face(kOkButton, kOkLitFace);
    for (int duty = 0; duty < kChoiceCount; ++duty) {
        canvas.FillSolidRect(Lamp(false, duty), duty == m_nFrom ? kLampOn : kLampOff);
        canvas.FillSolidRect(Lamp(true, duty), duty == m_nTo ? kLampOn : kLampOff);
    }
}

void CAllBaseConstructionDlg::OnMouseMove(UINT flags, CPoint point) {
    BOOL any = FALSE;
    for (int area = 0; area < static_cast<int>(m_hover.size()); ++area) {
        BOOL& hover = m_hover[static_cast<size_t>(area)];
        const CRect rect = AreaRect(area);
        const BOOL now = rect.PtInRect(point);
        if (now != hover) {
            hover = now;
            InvalidateRect(&rect, FALSE);
        }
        any = any || now;
    }
    HoldMouseWhileLit(*this, any);
    CDialog::OnMouseMove(flags, point);
}

void CAllBaseConstructionDlg::ClearHover() {
    for (BOOL& hover : m_hover)
        hover = FALSE;
    Invalidate(FALSE);
}

void CAllBaseConstructionDlg::OnLButtonDown(UINT flags, CPoint point) {
    for (int area = 0; area < 2 * kChoiceCount; ++area) {
        if (!AreaRect(area).PtInRect(point)) continue;
        (IsToArea(area) ? m_nTo : m_nFrom) = DutyOfArea(area);
        // The choice shows as chosen, not as pointed at, until the pointer moves on.
        ClearHover();
        return;
    }
    if (kCancelButton.PtInRect(point)) return OnCancel();
    if (kOkButton.PtInRect(point)) return OnOK();
    CDialog::OnLButtonDown(flags, point);
}

void CAllBaseConstructionDlg::OnOK() {
    if (m_pDoc) m_pDoc->m_BaseArray.ReplaceConstructionTask(m_nFrom, m_nTo);
    HoldMouseWhileLit(*this, FALSE);
    EndDialog(IDOK);
}

void CAllBaseConstructionDlg::OnCancel() {
    HoldMouseWhileLit(*this, FALSE);
    EndDialog(IDCANCEL);
}

void CAllBaseConstructionDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (RightClickCloses(*this, point)) {
        OnCancel();
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}
