/*
 * Moves values between a window's controls and its members, in the direction that the exchange
 * object carries. UpdateData builds that object, locks out the window's notifications and runs
 * DoDataExchange, where the DDX_ functions record the control they prepare so that a following
 * DDV_ check or Fail acts on it. A refused value unwinds by exception from Fail to UpdateData,
 * which turns it into FALSE. The lockout is a single global handle, so UpdateData puts the
 * previous one back to let exchanges nest.
 */
#include "platform/DataExchange.h"

#include <cstdint>

#include "platform/ControlDefs.h"
#include "platform/MessageBox.h"
#include "platform/ResourceTypes.h"
#include "platform/WinApp.h"
#include "platform/WindowManager.h"

IMPLEMENT_DYNAMIC(CUserException, CException)

namespace {

HWND g_lockout = nullptr;

// Whole-text integer: blanks, an optional sign, digits, blanks; nothing else, and it must fit.
bool ParseInt(const CString& text, int& value) {
    // The result is written only after the whole text has passed, so a refused text leaves the
    // caller's variable as it was. An empty text or a lone "-" fails at the first digit test.
    const char* p = text.GetString();
    while (*p == ' ' || *p == '\t')
        ++p;
    bool negative = false;
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    if (*p < '0' || *p > '9') return false;
    std::int64_t magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        magnitude = magnitude * 10 + (*p - '0');
        // Testing inside the loop keeps the 64-bit total small however many digits follow.
        // 2147483648 gets through here because "-2147483648" is a valid int; without the minus it
        // is turned down after the trailing blanks.
        if (magnitude > 0x80000000LL) return false;
    }
    while (*p == ' ' || *p == '\t')
        ++p;
    if (*p != '\0') return false;
    if (!negative && magnitude > 0x7FFFFFFFLL) return false;
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

HWND ControlOf(CDataExchange* dx, int id) {
    CWnd* item = dx->m_pDlgWnd ? dx->m_pDlgWnd->GetDlgItem(id) : nullptr;
    return item ? item->m_hWnd : nullptr;
}

// A control that already shows the text is left alone: its caret and selection stay where the user
// has them, so a form that reloads itself while the user types does not move the caret.
void SetTextIfChanged(CWnd& control, const CString& text) {
    CString shown;
    control.GetWindowText(shown);
    if (shown != text) control.SetWindowText(text);
}

} // namespace

HWND SetNotifyLockout(HWND hwnd) {
    HWND old = g_lockout;
    g_lockout = hwnd;
    return old;
}

// Null is answered with false because a null g_lockout means that no window is locked out.
bool IsNotifyLockedOut(HWND hwnd) { return hwnd && hwnd == g_lockout; }

CString FormatResourceString(UINT id, const char* arg1) {
    CString format;
    if (!LoadStringResource(id, format)) {
        switch (id) {
        case AFX_IDP_PARSE_INT:
            format = "整数を入力してください。";
            break;
        case AFX_IDP_PARSE_STRING_SIZE:
            format = "%1 文字以内で入力してください。";
            break;
        default:
            break;
        }
    }
    // An id with neither a resource nor a fallback gives an empty string. With arg1 "16" the size
    // text starts with "16 文字以内"; a null arg1 just removes the marker.
    format.Replace("%1", arg1 ? arg1 : "");
    return format;
}

CDataExchange::CDataExchange(CWnd* dlgWnd, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlgWnd) {}

HWND CDataExchange::PrepareCtrl(int id) {
    m_hWndLastControl = ControlOf(this, id);
    m_bEditLastControl = FALSE;
    return m_hWndLastControl;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
    HWND control = PrepareCtrl(id);
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail() {
    // The refusing functions show a message box before they call Fail, and messages run while it
    // is open, so the control may be gone by now.
    if (m_hWndLastControl && ::IsWindow(m_hWndLastControl)) {
        // The user is sent back to the value that was refused.
        ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl) ::SendMessage(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    throw CUserException();
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
    HWND control = dx->PrepareEditCtrl(id);
    CWnd* wnd = CWnd::FromHandle(control);
    if (!wnd) return;
    if (dx->m_bSaveAndValidate) {
        CString text;
        wnd->GetWindowText(text);
        int parsed = 0;
        // The box has to come before Fail, which throws. That order also lets the focus return to
        // the control after the box has closed, and the assignment below is skipped, so the member
        // keeps its old value.
        if (!ParseInt(text, parsed)) {
            AfxMessageBox(FormatResourceString(AFX_IDP_PARSE_INT), MB_OK, AFX_IDP_PARSE_INT);
            dx->Fail();
        }
        value = parsed;
    } else {
        CString text;
        text.Format("%d", value);
        SetTextIfChanged(*wnd, text);
    }
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
    HWND control = dx->PrepareEditCtrl(id);
    CWnd* wnd = CWnd::FromHandle(control);
    if (!wnd) return;
    if (dx->m_bSaveAndValidate) {
        wnd->GetWindowText(value);
    } else {
        SetTextIfChanged(*wnd, value);
    }
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars) {
    if (dx->m_bSaveAndValidate) {
        // Bind this right after the DDX_Text of the same control: both Fail and the limit set on
        // load act on the last prepared control, not on one named here.
        if (value.GetLength() > maxChars) {
            CString limit;
            limit.Format("%d", maxChars);
            AfxMessageBox(FormatResourceString(AFX_IDP_PARSE_STRING_SIZE, limit), MB_OK, AFX_IDP_PARSE_STRING_SIZE);
            dx->Fail();
        }
    } else if (dx->m_hWndLastControl && dx->m_bEditLastControl) {
        ::SendMessage(dx->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(maxChars), 0);
    }
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
    HWND control = dx->PrepareCtrl(id);
    if (!control) return;
    if (dx->m_bSaveAndValidate) {
        value = static_cast<int>(::SendMessage(control, BM_GETCHECK, 0, 0));
    } else {
        ::SendMessage(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
    }
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
    HWND first = dx->PrepareCtrl(id);
    CWindowManager* wm = CWindowManager::Current();
    if (!first || !wm) return;
    if (dx->m_bSaveAndValidate) value = -1;
    // The group: this button and the ones after it up to the next WS_GROUP control.
    int index = 0;
    for (HWND h = first; h; h = wm->GetWindow(h, GW_HWNDNEXT)) {
        const CWindowManager::Window* w = wm->Find(h);
        if (!w || (h != first && (w->style & WS_GROUP))) break;
        // Controls of other kinds take no index: radio, static, radio numbers the two buttons 0
        // and 1. On load, a value of -1 matches no index and so unchecks the whole group.
        if (!(::SendMessage(h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) continue;
        if (dx->m_bSaveAndValidate) {
            if (::SendMessage(h, BM_GETCHECK, 0, 0) == BST_CHECKED && value < 0) value = index;
        } else {
            ::SendMessage(h, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
    HWND control = dx->PrepareCtrl(id);
    if (!control) return;
    if (dx->m_bSaveAndValidate) {
        index = static_cast<int>(::SendMessage(control, CB_GETCURSEL, 0, 0));
    } else {
        ::SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
    HWND control = dx->PrepareCtrl(id);
    if (!control) return;
    if (dx->m_bSaveAndValidate) {
        index = static_cast<int>(::SendMessage(control, LB_GETCURSEL, 0, 0));
    } else {
        ::SendMessage(control, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    // Leaving before PrepareCtrl also means that later exchanges keep the previously prepared
    // control as the last one.
    if (control.m_hWnd) return; // attached by an earlier exchange
    HWND hwnd = dx->PrepareCtrl(id);
    if (hwnd) control.SubclassWindow(hwnd);
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    // The old handle is restored below on success and on refusal alike, so an exchange started
    // inside another one does not end the outer lockout.
    HWND oldLockout = SetNotifyLockout(m_hWnd);
    // Boxes that the exchange shows belong to this window.
    CWinApp* app = AfxGetApp();
    CWnd* oldOwner = app ? app->m_pMsgBoxOwner : nullptr;
    // An owner that is already set, as by an outer exchange, is kept; only the call that claimed
    // the role clears it again.
    if (app && !oldOwner) app->m_pMsgBoxOwner = this;
    BOOL ok = FALSE;
    try {
        DoDataExchange(&dx);
        ok = TRUE;
    } catch (const CUserException&) { ok = FALSE; }
    if (app && !oldOwner) app->m_pMsgBoxOwner = nullptr;
    SetNotifyLockout(oldLockout);
    return ok;
}
