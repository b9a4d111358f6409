/*
 * Gives views one shared way to close their frame, set window styles, colour sheet texts and open
 * a developer editor. The right-click and Esc paths post WM_CLOSE, so the frame goes only after
 * the calling handler has returned, while the removal path destroys it on the spot. The
 * right-click and character handlers pass whatever they do not take to Default.
 */
#include "info/InfoViewHelpers.h"

#include "core/CheckFlags.h"
#include "model/ObjectChangedNotice.h"
#include "platform/DC.h"
#include "platform/FrameWnd.h"
#include "platform/ListCtrlDefs.h"
#include "platform/Wnd.h"
#include "shell/FrameAccess.h"
#include "shell/PopupFrameKinds.h"
#include "shell/TamrelApp.h"

namespace {

void CloseParentFrame(CWnd& view) {
    if (CFrameWnd* frame = view.GetParentFrame()) frame->PostMessage(WM_CLOSE);
}

} // namespace

void CloseFrameOnRightClick(CWnd& view, CWnd* /*wnd*/, CPoint point) {
    if (CheckFlags[RIGHTCLICK]) {
        CRect client;
        view.GetClientRect(&client);
        CPoint inClient = point;
        view.ScreenToClient(&inClient);
        if (client.PtInRect(inClient)) {
            CloseParentFrame(view);
            return;
        }
    }
    view.Default();
}

// The two pointers are compared, not followed. A null object matches nothing, so a view that shows
// nothing stays open.
bool CloseFrameOnTypeRemoving(CWnd& view, int kind, const CObject* object, const CObject* shown) {
    if (kind != kObjectChangedTypeRemoving || !object || object != shown) return false;
    // A posted close would leave the sheet to paint the type after it is gone.
    CFrameWnd* frame = view.GetParentFrame();
    if (!frame) return false;
    frame->DestroyWindow();
    return true;
}

void CloseFrameOnEscapeChar(CWnd& view, UINT nChar) {
    constexpr UINT kEscapeChar = 0x1B;
    if (nChar == kEscapeChar) {
        CloseParentFrame(view);
        return;
    }
    view.Default();
}

LRESULT CloseFrameOnEscapeKey(CWnd& view, const NMLVKEYDOWN& key) {
    if (key.wVKey == VK_ESCAPE) CloseParentFrame(view);
    return 0;
}

void AddClientEdgeStyle(CREATESTRUCT& cs) { cs.dwExStyle |= WS_EX_CLIENTEDGE; }

void AddClipChildrenStyle(CREATESTRUCT& cs) { cs.style |= static_cast<LONG>(WS_CLIPCHILDREN); }

// Only the replaced font is handed back; the background mode and both colours stay set in the DC.
CFont* SelectSheetTitleText(CDC& dc, CFont& font) {
    CFont* old = dc.SelectObject(&font);
    dc.SetBkMode(OPAQUE);
    dc.SetTextColor(RGB(255, 255, 0));
    dc.SetBkColor(RGB(0, 0, 255));
    return old;
}

// The replaced font is dropped here, because SelectSheetTitleText, called first, has already
// returned the one to restore.
void SelectSheetValueText(CDC& dc) {
    dc.SelectObject(&FontGothic15);
    dc.SetBkMode(OPAQUE);
    dc.SetTextColor(RGB(255, 255, 255));
    dc.SetBkColor(RGB(0, 0, 0));
}

void OpenDeveloperEditorAt(PopupKind editor, CObject* object) {
    CMainFrame* frame = GetMainFrame();
    if (!frame) return;
    // Opened as the command opens it (an editor still to come says so), showing its first element;
    // then, as an open frame is, given the object to show.
    if (CPopupFrameKinds::OpenOrTell(*frame, editor, nullptr) && object)
        CPopupFrameKinds::OpenOrActivate(*frame, editor, object);
}

// In developer mode F5 counts as taken even with a null object; no editor opens then.
bool OpenDeveloperEditorOnF5(UINT nChar, PopupKind editor, CObject* object) {
    if (nChar != VK_F5 || !DeveloperMode) return false;
    if (object) OpenDeveloperEditorAt(editor, object);
    return true;
}
