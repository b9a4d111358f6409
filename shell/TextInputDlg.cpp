#include "shell/TextInputDlg.h"

#include "model/Picture24.h"
#include "shell/PictureDialog.h"

#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/StringArrayPlus.h"
#include "model/TextHelpers.h"
#include "platform/DC.h"
#include "platform/Edit.h"
#include "platform/FrameLayout.h"
#include "platform/GdiObjects.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/FrameAccess.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CTextInputDlg, CDialog)

using namespace TextInputLayout;

namespace {

constexpr const char* kModeCaptions[] = {nullptr, "部隊名入力", "退避先入力", "復帰元選択"};
constexpr const char* kBackupPreset = "backup1";

constexpr COLORREF kItemBack = RGB(0, 0, 0);
constexpr COLORREF kItemText = RGB(255, 255, 255);
constexpr COLORREF kItemSelected = RGB(0, 255, 0);
constexpr int kEditMargin = 2;

} // namespace

BEGIN_COMMAND_MAP(CTextInputDlg, CDialog)
ON_EN_CHANGE(IDC_TEXT_INPUT_EDIT, OnEditChange)
END_COMMAND_MAP()

CTextInputDlg::CTextInputDlg(CWnd* parent) : CDialog(IDD_TEXT_INPUT, parent) {}

CStringArrayPlus* CTextInputDlg::ChoiceList() const {
    if (m_nMode == kBackupFolder || m_nMode == kRestoreFolder) return m_pList;
    CTamrelDoc* doc = GetFrameDocument();
    if (!doc) return nullptr;
    return m_nMode == kForceName ? &doc->m_UnitNameList : &doc->m_ShipNameList;
}

CWnd* CTextInputDlg::Edit() const { return GetDlgItem(IDC_TEXT_INPUT_EDIT); }

BOOL CTextInputDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The painted list and buttons take the place of the template's.
    if (CWnd* templateList = GetDlgItem(IDC_TEXT_INPUT_LIST)) templateList->DestroyWindow();
    for (int id : {IDOK, IDCANCEL}) {
        if (CWnd* button = GetDlgItem(id)) button->ShowWindow(SW_HIDE);
    }
    const bool restore = m_nMode == kRestoreFolder;
    LoadDialogPicture(restore ? kRestorePicture : kPicture, m_picture);
    SetClientSize(*this, kClientSize);
    CenterWindow();

    m_list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY |
                      LBS_WANTKEYBOARDINPUT | LBS_NOINTEGRALHEIGHT,
                  restore ? kRestoreListRect : kListRect, this, IDC_TEXT_INPUT_LIST);
    m_list.m_hoverMode = 1;
    if (const CStringArrayPlus* names = ChoiceList()) {
        for (int i = 0; i < names->GetSize(); ++i)
            m_list.AddString(*names->GetAt(i));
    }

    if (m_nMode > kShipName && m_nMode <= kRestoreFolder) SetWindowText(kModeCaptions[m_nMode]);

    auto* edit = static_cast<CEdit*>(Edit());
    if (edit) {
        edit->MoveWindow(kEditRect);
        edit->SetFont(&FontGothic15);
        edit->SetMargins(kEditMargin, kEditMargin);
        if (restore) {
            edit->ShowWindow(SW_HIDE);
            m_list.SetFocus();
        } else {
            if (m_nMode == kBackupFolder) edit->SetWindowText(kBackupPreset);
            edit->SetFocus();
            edit->SetSel(0, -1);
        }
    }
    CString text;
    if (edit) edit->GetWindowText(text);
    SetOkEnabled(!text.IsEmpty());
    // The focus is placed above.
    return FALSE;
}

void CTextInputDlg::OnEditChange() {
    if (m_bWritingBack) return;
    CWnd* edit = Edit();
    if (!edit) return;
    CString text;
    edit->GetWindowText(text);
    if (text.GetLength() > kMaxTextBytes) {
        TruncateToBytes(text, kMaxTextBytes);
        m_bWritingBack = TRUE;
        edit->SetWindowText(text);
        static_cast<CEdit*>(edit)->SetSel(text.GetLength(), text.GetLength());
        m_bWritingBack = FALSE;
    }
    SetOkEnabled(!text.IsEmpty());
}

void CTextInputDlg::SetOkEnabled(BOOL enabled) {
    if (m_bOkEnabled == enabled) return;
    m_bOkEnabled = enabled;
    // A disabled OK cannot stay lit.
    if (!enabled) m_bOkLit = FALSE;
    if (m_hWnd) InvalidateRect(&kOkRect, FALSE);
}

LRESULT CTextInputDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == GetTriggerMessage()) return OnTrigger(wParam, lParam);
    return CDialog::OnRegisteredMessage(message, wParam, lParam);
}

LRESULT CTextInputDlg::OnTrigger(WPARAM wParam, LPARAM lParam) {
    if (wParam != static_cast<WPARAM>(kTriggerListConfirmed)) return 0;
    const int row = static_cast<int>(lParam);
    if (row < 0 || row >= m_list.GetCount()) return 0;
    CString text;
    m_list.GetText(row, text);
    if (CWnd* edit = Edit()) {
        edit->SetWindowText(text);
        static_cast<CEdit*>(edit)->SetSel(text.GetLength(), text.GetLength());
    }
    if (m_nMode == kRestoreFolder) {
        m_strText = text;
        EndDialog(IDOK);
    }
    return 0;
}

void CTextInputDlg::OnOK() {
    CString text;
    if (CWnd* edit = Edit()) edit->GetWindowText(text);
    if (text.IsEmpty()) return;
    m_strText = text;
    CStringArrayPlus* names = ChoiceList();
    if (names && names->IndexOf(text) < 0) names->AddLine(text);
    EndDialog(IDOK);
}

BOOL CTextInputDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area.
    return TRUE;
}

void CTextInputDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    if (!m_bOkEnabled)
        paint.Face(kOkRect, kOkDisabledFace);
    else if (m_bOkLit)
        paint.Face(kOkRect, kOkLitFace);
    if (m_bCancelLit) paint.Face(kCancelRect, kCancelLitFace);
}

void CTextInputDlg::OnMouseMove(UINT flags, CPoint point) {
    auto follow = [this](BOOL& lit, BOOL now, const CRect& rect) {
        if (lit == now) return;
        lit = now;
        InvalidateRect(&rect, FALSE);
    };
    follow(m_bOkLit, m_bOkEnabled && kOkRect.PtInRect(point), kOkRect);
    follow(m_bCancelLit, kCancelRect.PtInRect(point), kCancelRect);
    // Over a button the dialog keeps the mouse, so it hears the pointer leave.
    const bool overButton = m_bOkLit || m_bCancelLit;
    if (overButton && CWnd::GetCapture() != this) {
        SetCapture();
    } else if (!overButton && CWnd::GetCapture() == this) {
        ReleaseCapture();
    }
    CDialog::OnMouseMove(flags, point);
}

void CTextInputDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bOkLit) return OnOK();
    if (m_bCancelLit) return OnCancel();
    CDialog::OnLButtonDown(flags, point);
}

HBRUSH CTextInputDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) {
    if (ctlType == CTLCOLOR_EDIT || ctlType == CTLCOLOR_LISTBOX) {
        dc->SetTextColor(kItemText);
        dc->SetBkColor(kItemBack);
        return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    }
    return CDialog::OnCtlColor(dc, wnd, ctlType);
}

void CTextInputDlg::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (id != static_cast<int>(IDC_TEXT_INPUT_LIST) || !measureItem) return CDialog::OnMeasureItem(id, measureItem);
    CSize cell;
    MeasureZeroDigit(this, &FontGothic12, cell);
    measureItem->itemHeight = static_cast<UINT>(cell.cy + 5);
}

void CTextInputDlg::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    if (id != static_cast<int>(IDC_TEXT_INPUT_LIST) || !drawItem) return CDialog::OnDrawItem(id, drawItem);
    CDC* dc = drawItem->hDC;
    const CRect rect = drawItem->rcItem;
    dc->FillSolidRect(rect, kItemBack);
    if (drawItem->itemID != static_cast<UINT>(-1)) {
        CString text;
        m_list.GetText(static_cast<int>(drawItem->itemID), text);
        CFont* oldFont = dc->SelectObject(&FontGothic12);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor((drawItem->itemState & ODS_SELECTED) ? kItemSelected : kItemText);
        CRect textRect = rect;
        textRect.left += kEditMargin;
        dc->DrawText(text, &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        dc->SelectObject(oldFont);
    }
    if (drawItem->itemState & ODS_FOCUS) dc->DrawFocusRect(rect);
}
