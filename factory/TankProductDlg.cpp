/*
 * Turns a vehicle count into its cost and the stock left over, in a modal dialog. The caller sets
 * the type, stocks and maximum before DoModal, and OnInitDialog formats the fixed texts from them
 * once. A new count comes in as a registered message from the number field or the calculator and
 * goes through SetCount, after which UpdateFigures derives the cost texts and the OK state.
 * Painting only draws the stored strings, so a changed figure needs both a recalculation and an
 * Invalidate.
 */
#include "factory/TankProductDlg.h"

#include <algorithm>
#include <string>

#include "factory/TankProductLayout.h"
#include "model/Corps.h"
#include "model/Picture24.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "platform/ResourceTypes.h"
#include "shell/CalcFieldMessages.h"
#include "shell/CalcWnd.h"
#include "shell/NumberEdit.h"
#include "shell/NumberText.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CTankProductDlg, CDialog)

using namespace TankProductDlgLayout;

namespace {

constexpr COLORREF kTankDlgText = RGB(255, 255, 255);
constexpr const char* kMaximumText = "最大";
// The field's margins, left and right.
constexpr int kFieldMargin = 2;

constexpr DialogItem kTemplateItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
};
constexpr DialogTemplate kTemplate{
    kTemplateId, {0, 0, 194, 119}, "ＭＳ ゴシック",
    9,           kCaption,         DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,           kTemplateItems};

CString Number(int n) {
    CString text;
    text.Format("%d", n);
    return text;
}

} // namespace

CTankProductDlg::CTankProductDlg(CWnd* parent) : CDialog(kTemplate, parent) {
    m_calcPos[0] = kCalcUnplaced;
    m_calcPos[1] = 0;
}

// Defaulted here because the header only forward-declares CNumberEdit, and the unique_ptr needs
// the full type to delete it.
CTankProductDlg::~CTankProductDlg() = default;

BOOL CTankProductDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    m_strTypeName = m_pType ? m_pType->m_strShortName : CString();
    m_pNumberEdit = std::make_unique<CNumberEdit>();
    m_pNumberEdit->CreateEx(0, WC_EDIT, "0", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL,
                            kNumberEdit, this, kNumberEditId);
    m_pNumberEdit->SetFont(&FontGothic12);
    m_pNumberEdit->SetMargins(kFieldMargin, kFieldMargin);
    m_pNumberEdit->SetNumberText("0");
    // Starting from 0 makes UpdateFigures leave OK disabled until a count has been entered.
    m_nCount = 0;
    m_strManHours = Number(m_nManHours);
    m_strIron = Number(m_nIron);
    m_strMaximumLine.Format("最大%d両まで生産可", m_nMaximum);
    UpdateFigures();
    SetClientSize(*this, kClientSize);
    return TRUE;
}

// Keeps -1 as it is, so GetCount passes "as many as possible" on to the caller and the field shows
// a word instead of a number. Other values are held between 0 and the maximum: with a maximum of
// 12, 20 becomes 12 and -5 becomes 0. The null and m_hWnd tests let it run without a window.
void CTankProductDlg::SetCount(int n) {
    if (n == kMaximumCount) {
        m_nCount = kMaximumCount;
        if (m_pNumberEdit) m_pNumberEdit->SetNumberText(kMaximumText);
    } else {
        m_nCount = std::min(std::max(n, 0), m_nMaximum);
        if (m_pNumberEdit) m_pNumberEdit->SetNumberText(CNumberText::Format(m_nCount).c_str());
    }
    UpdateFigures();
    if (m_hWnd) Invalidate(FALSE);
}

// Prices -1 as the maximum. Three vehicles at 40 man-hours each, out of 500, give 120 needed and
// 380 left. The remainders rely on the caller's maximum to stay at 0 or above, since the stocks
// are not compared here.
void CTankProductDlg::UpdateFigures() {
    const int c = m_nCount == kMaximumCount ? m_nMaximum : m_nCount;
    m_bOkEnabled = c != 0 ? TRUE : FALSE;
    const int hours = m_pType ? c * m_pType->m_nMobilization : 0;
    const int iron = m_pType ? c * m_pType->m_nIron : 0;
    m_strManHoursNeeded = Number(hours);
    m_strIronNeeded = Number(iron);
    m_strManHoursLeft = Number(m_nManHours - hours);
    m_strIronLeft = Number(m_nIron - iron);
}

void CTankProductDlg::OpenCalculator() {
    if (!m_pNumberEdit) return;
    if (m_pCalc) {
        m_pNumberEdit->SetHighlight(FALSE);
        m_pCalc->SetActiveWindow();
    } else {
        // Held by the unique_ptr only until Create succeeds, so a failed creation frees the object
        // and leaves m_pCalc null.
        auto calc = std::make_unique<CCalcWnd>();
        // The position array belongs to the dialog, so it outlives each calculator and can serve
        // the next one.
        calc->m_pSavedPos = m_calcPos;
        if (!calc->Create(this)) return;
        // It deletes itself when destroyed.
        m_pCalc = calc.release();
    }
    m_pCalc->m_nTargetId = static_cast<int>(kNumberEditId);
    m_pNumberEdit->SetHighlight(TRUE);
}

// The drawn button can be lit and clicked even at a count of 0; this test is what then keeps the
// dialog open.
void CTankProductDlg::OnOK() {
    if (m_bOkEnabled) EndDialog(IDOK);
}

void CTankProductDlg::OnCancel() { EndDialog(IDCANCEL); }

void CTankProductDlg::OnDestroy() {
    // The calculator is the dialog's: it goes with it.
    if (m_pCalc) m_pCalc->DestroyWindow();
    // The window has deleted itself by now, so the pointer must not be used again.
    m_pCalc = nullptr;
    CDialog::OnDestroy();
}

LRESULT CTankProductDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == GetCloseMessage()) {
        ForgetClosedCalculator(wParam, m_pCalc, m_pNumberEdit.get());
        return 0;
    }
    if (message != GetTriggerMessage()) return CDialog::OnRegisteredMessage(message, wParam, lParam);
    const int code = static_cast<int>(wParam);
    if (code == kTriggerNumberEditClicked) {
        OpenCalculator();
        return 0;
    }
    // No value and a value of 0 differ: without one the field stays as it is, while 0 goes through
    // SetCount and disables OK.
    const std::optional<int> count = RequestedFieldCount(code, m_pNumberEdit.get(), m_pCalc, kMaximumCount);
    if (!count) return 0;
    SetCount(*count);
    // After a value came in, the calculator has done its work.
    if (m_pCalc) m_pCalc->DestroyWindow();
    return 0;
}

void CTankProductDlg::OnMouseMove(UINT flags, CPoint point) {
    FollowHover(*this, m_bOkLit, kOkButton, point);
    FollowHover(*this, m_bCancelLit, kCancelButton, point);
    // Both flags must be current before they are joined, so that the condition is false only when
    // neither button is lit.
    HoldMouseWhileLit(*this, m_bOkLit || m_bCancelLit);
    CDialog::OnMouseMove(flags, point);
}

void CTankProductDlg::OnLButtonDown(UINT flags, CPoint point) {
    // Gives up the mouse capture before the action, because OnOK may leave the dialog open and the
    // capture would then stay with it.
    const auto release = [this](BOOL& lit, const CRect& button) {
        lit = FALSE;
        InvalidateRect(&button, FALSE);
        if (CWnd::GetCapture() == this) ReleaseCapture();
    };
    if (m_bOkLit) {
        release(m_bOkLit, kOkButton);
        OnOK();
        return;
    }
    if (m_bCancelLit) {
        release(m_bCancelLit, kCancelButton);
        OnCancel();
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

void CTankProductDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (RightClickCloses(*this, point)) {
        OnCancel();
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}

BOOL CTankProductDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

void CTankProductDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    // Disabled wins over lit, so at a count of 0 the button keeps its disabled face even under the
    // mouse.
    if (!m_bOkEnabled)
        paint.Face(kOkButton, kOkDisabledFace);
    else if (m_bOkLit)
        paint.Face(kOkButton, kOkLitFace);
    if (m_bCancelLit) paint.Face(kCancelButton, kCancelLitFace);
    CDC& canvas = paint.Canvas();
    CFont* oldFont = canvas.SelectObject(&FontGothic12);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kTankDlgText);
    const auto text = [&canvas](const CString& value, CRect rect, UINT align) {
        canvas.DrawText(value, &rect, align | DT_VCENTER | DT_SINGLELINE);
    };
    text(m_strTypeName, kTypeName, DT_LEFT);
    text(m_strManHours, kManHoursAvailable, DT_RIGHT);
    text(m_strIron, kIronAvailable, DT_RIGHT);
    text(m_strManHoursNeeded, kManHoursNeeded, DT_RIGHT);
    text(m_strIronNeeded, kIronNeeded, DT_RIGHT);
    text(m_strManHoursLeft, kManHoursLeft, DT_RIGHT);
    text(m_strIronLeft, kIronLeft, DT_RIGHT);
    text(m_strMaximumLine, kMaximumLine, DT_LEFT);
    canvas.SelectObject(oldFont);
}
