#pragma once
// What the tests of the overview and position lists share: the running program (started by the
// derived fixture), a list frame's pane, menu commands, the page keys, closing a window, a column's
// header and a click on a row.
#include <gtest/gtest.h>

#include "document/TamrelDoc.h"
#include "info/OverviewListView.h"
#include "platform/FrameWnd.h"
#include "platform/ListCtrlDefs.h"
#include "shell/MainFrame.h"
#include "tests/shell/AppStart.h"

class OverviewListFixture : public ::testing::Test {
protected:
    template <typename View> View* Pane(CFrameWnd* popup) const {
        return popup ? dynamic_cast<View*>(popup->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
    }
    void Pump() { app.H().PumpUntilIdle(); }
    void Command(UINT id) {
        frame->SendMessage(WM_COMMAND, id, 0);
        Pump();
    }
    // Ctrl with the key: Page Up and Page Down switch the page.
    void CtrlKey(UINT vk) {
        app.H().KeyDown(VK_CONTROL);
        app.H().Key(vk);
        app.H().KeyUp(VK_CONTROL);
        Pump();
    }
    void Close(CFrameWnd* popup) {
        if (popup) popup->SendMessage(WM_CLOSE);
        Pump();
    }
    static CString Header(CListCtrl& list, int column) {
        char buffer[64] = {};
        LVCOLUMN info;
        info.mask = LVCF_TEXT;
        info.pszText = buffer;
        info.cchTextMax = sizeof buffer;
        return list.GetColumn(column, &info) ? CString(buffer) : CString();
    }
    void ClickRow(COverviewListView* view, int row) {
        CRect bounds;
        ASSERT_TRUE(view->GetList().GetItemRect(row, &bounds, LVIR_BOUNDS));
        app.H().Click(&view->GetList(), bounds.CenterPoint());
        Pump();
    }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
};
