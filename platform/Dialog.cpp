/*
 * Builds dialog windows from templates and runs them modal or modeless. DoModal and Create both
 * lead to CreateFromTemplate, which makes the hidden window and its controls, sends WM_INITDIALOG,
 * settles position and focus, and then shows the result. Two flags, m_starting and m_endedEarly,
 * let EndDialog work even from OnInitDialog, before the modal loop exists. Keyboard messages pass
 * through PreTranslateMessage to the dialog manager, and the commands it sends come back through
 * OnCommand to OnOK and OnCancel.
 */
#include "platform/Dialog.h"

#include "platform/DialogManager.h"
#include "platform/FrameLayout.h"
#include "platform/GdiObjects.h"
#include "platform/WinApp.h"
#include "platform/WindowManager.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

CWnd* GetSafeOwner(CWnd* parent) {
    CWindowManager* wm = CWindowManager::Current();
    if (!wm) return nullptr;
    HWND top = parent ? wm->GetTopLevel(parent->m_hWnd) : nullptr;
    if (!top) {
        CWnd* main = AfxGetMainWnd();
        top = main ? main->m_hWnd : nullptr;
    }
    HWND active = wm->GetActiveWindow();
    // Without a usable top-level window the active one becomes the owner, which may itself be
    // null.
    if (!top || !wm->IsWindow(top)) return CWnd::FromHandle(active);
    // A modal window running over the owner takes what opens now, or it could be clicked under it.
    if (!wm->IsWindowEnabled(top) && active && wm->IsWindowEnabled(active)) {
        // Only a window that top owns, directly or through others, may replace it. With a message
        // box over a dialog over the main window, the walk goes box, dialog, main, and the box is
        // returned.
        for (HWND o = wm->GetOwner(active); o; o = wm->GetOwner(o)) {
            if (o == top) return CWnd::FromHandle(active);
        }
    }
    return CWnd::FromHandle(top);
}

CDialog::CDialog() = default;

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::CDialog(const DialogTemplate& dialog, CWnd* parent) : CDialog(dialog.id, parent) {
    RegisterDialogTemplate(dialog);
}

CDialog::~CDialog() = default;

void CDialog::InitModalIndirect(const DialogTemplate* dialog, CWnd* parent) {
    m_lpDialogTemplate = dialog;
    m_pParentWnd = parent;
}

BOOL CDialog::CreateFromTemplate(const DialogTemplate& dialog, CWnd* owner, bool modal) {
    CWindowManager* wm = CWindowManager::Current();
    // An object that already has a window is refused rather than given a second one.
    if (!wm || m_hWnd) return FALSE;
    CFont* font = GetDialogFont(dialog.fontFace, dialog.pointSize);
    m_baseUnits = GetDialogBaseUnits(font);

    DWORD style = dialog.style;
    DWORD exStyle = dialog.exStyle;
    if (style & DS_MODALFRAME) exStyle |= WS_EX_DLGMODALFRAME;
    const bool visible = (style & WS_VISIBLE) != 0;
    style &= ~static_cast<DWORD>(WS_VISIBLE); // shown once it is complete

    const CRect place = DialogUnitsToPixels(m_baseUnits, dialog.rect);
    // The template's size is that of the client area, so the frame is added around it. The
    // rectangle then starts at negative coordinates, and the offset below moves its outer corner
    // to origin while the client size stays as computed.
    CRect window(0, 0, place.Width(), place.Height());
    ::AdjustWindowRectEx(&window, style, FALSE, exStyle);
    CPoint origin = place.TopLeft();
    if (!(style & DS_ABSALIGN) && owner) origin += wm->ClientOrigin(owner->m_hWnd);
    if (style & WS_CHILD) origin = place.TopLeft();
    window.OffsetRect(origin.x - window.left, origin.y - window.top);

    if (!CreateEx(exStyle, WC_DIALOG, dialog.caption ? dialog.caption : "", style, window.left, window.top,
                  window.Width(), window.Height(), owner ? owner->m_hWnd : nullptr, nullptr))
        return FALSE;
    // Handlers called below may destroy the window, so the handle is kept in a local and checked
    // with the window manager after each such call.
    HWND self = m_hWnd;
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (!CreateDialogItems(self, dialog, font)) {
        DestroyWindow();
        return FALSE;
    }

    // From here until DoModal clears it, EndDialog only notes the result, as there is no loop yet
    // to stop.
    m_starting = modal;
    CRect before;
    GetWindowRect(&before);
    HWND first = ::GetNextDlgTabItem(self, nullptr, false);
    const BOOL focusFirst = static_cast<BOOL>(SendMessage(WM_INITDIALOG, reinterpret_cast<WPARAM>(first), 0));
    if (!wm->IsWindow(self)) return FALSE;
    if (focusFirst) {
        // Looked up anew, because OnInitDialog may have hidden, disabled or enabled controls since
        // the first search.
        SetDialogFocusSave(self, ::GetNextDlgTabItem(self, nullptr, false));
    } else if (HWND focus = ::GetFocus(); focus && wm->GetTopLevel(focus) == self && focus != self) {
        SetDialogFocusSave(self, focus);
    }

    // Left where it was put, a dialog is centred on its owner.
    CRect after;
    GetWindowRect(&after);
    // Equal rectangles mean that the WM_INITDIALOG handler did not move the dialog. DS_CENTER
    // centres it even if it did.
    if ((style & DS_CENTER) || (before == after && !(style & (DWORD{WS_CHILD} | DWORD{DS_ABSALIGN})))) CenterWindow();

    if (modal || visible) {
        ShowWindow(SW_SHOWNORMAL);
        if (!wm->IsWindow(self)) return FALSE;
        if (focusFirst) {
            if (HWND target = GetDialogFocusSave(self)) DialogSetFocus(target);
        }
    }
    return TRUE;
}

int CDialog::DoModal() {
    const DialogTemplate* dialog = m_lpDialogTemplate ? m_lpDialogTemplate : FindDialogTemplate(m_nIDTemplate);
    if (!dialog || m_hWnd) return -1;
    m_endedEarly = false;
    m_nModalResult = -1;
    const BOOL created = CreateFromTemplate(*dialog, GetSafeOwner(m_pParentWnd), true);
    m_starting = false;
    // Creation also reports failure when OnInitDialog ended the dialog and destroyed its window;
    // the code given to EndDialog is still returned then.
    if (!created) return m_endedEarly ? m_nModalResult : -1;
    int result = m_nModalResult;
    if (!m_endedEarly) result = RunModalLoop();
    if (m_hWnd) DestroyWindow();
    return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    m_nIDTemplate = templateId;
    const DialogTemplate* dialog = FindDialogTemplate(templateId);
    return dialog ? CreateIndirect(*dialog, parent) : FALSE;
}

BOOL CDialog::CreateIndirect(const DialogTemplate& dialog, CWnd* parent) {
    m_pParentWnd = parent;
    CWnd* owner = parent ? parent->GetTopLevelParent() : AfxGetMainWnd();
    return CreateFromTemplate(dialog, owner, false);
}

void CDialog::EndDialog(int result) {
    m_nModalResult = result;
    // The order matters: a running loop is stopped, a modal dialog still starting records that it
    // must not enter one, and anything else is modeless and is hidden with its window kept.
    if (m_nFlags & WF_MODALLOOP) {
        EndModalLoop(result);
    } else if (m_starting) {
        m_endedEarly = true;
    } else if (m_hWnd) {
        ShowWindow(SW_HIDE);
    }
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // When a value is refused the dialog stays open; the exchange has already told the user and
    // moved the focus.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::SetDefID(UINT id) { SendMessage(DM_SETDEFID, id); }

DWORD CDialog::GetDefID() const { return static_cast<DWORD>(::SendMessage(m_hWnd, DM_GETDEFID, 0, 0)); }

void CDialog::GotoDlgCtrl(CWnd* control) {
    if (control) SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->m_hWnd), TRUE);
}

void CDialog::NextDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 0, FALSE); }

void CDialog::PrevDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 1, FALSE); }

void CDialog::MapDialogRect(CRect* rect) const { ::MapDialogRect(m_baseUnits, rect); }

BOOL CDialog::PreTranslateMessage(MSG* msg) {
    if (msg && ::IsDialogMessage(m_hWnd, msg)) return TRUE;
    return CWnd::PreTranslateMessage(msg);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The return value travels back to CreateFromTemplate, where TRUE asks for the focus to go to
    // the first tab stop.
    if (message == WM_INITDIALOG) return OnInitDialog();
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Buttons, Enter and Esc, and menu or accelerator commands alike.
    if (HIWORD(wParam) == BN_CLICKED || lParam == 0) {
        switch (LOWORD(wParam)) {
        case IDOK:
            OnOK();
            return TRUE;
        case IDCANCEL:
            OnCancel();
            return TRUE;
        default:
            break;
        }
    }
    return CWnd::OnCommand(wParam, lParam);
}
