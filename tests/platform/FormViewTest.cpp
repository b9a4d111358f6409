// Form views: a template's controls inside a view in a frame, scrolling when the frame is
// smaller, the dialog keys, the controls' commands and the initial data exchange.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/DataExchange.h"
#include "platform/DialogManager.h"
#include "platform/DocTemplate.h"
#include "platform/FormView.h"
#include "platform/FrameWnd.h"
#include "platform/HeadlessHarness.h"
#include "tests/support/Printers.h"

namespace formview_test {

enum : UINT { kCarrier = 1209, kBattleship = 1210, kCruiser = 1211, kName = 1212, kApply = 1226, kCaption = 1227 };
constexpr UINT kEditorFormId = 9153;

constexpr DialogItem kEditorItems[] = {
    {kCaption, WC_STATIC, "艦種(&K)", SS_LEFT, 0, {4, 4, 60, 8}},
    {kCarrier, WC_BUTTON, "空母", BS_AUTOCHECKBOX | WS_TABSTOP, 0, {4, 16, 60, 10}},
    {kBattleship, WC_BUTTON, "戦艦", BS_AUTOCHECKBOX | WS_TABSTOP, 0, {4, 28, 60, 10}},
    {kCruiser, WC_BUTTON, "巡洋艦", BS_AUTOCHECKBOX | WS_TABSTOP, 0, {4, 40, 60, 10}},
    {kName, WC_EDIT, "", DWORD{ES_AUTOHSCROLL} | WS_TABSTOP | WS_BORDER, 0, {4, 56, 80, 12}},
    {kApply, WC_BUTTON, "適用", BS_PUSHBUTTON | WS_TABSTOP, 0, {400, 360, 50, 14}},
};
constexpr DialogTemplate kEditorForm{kEditorFormId, {0, 0, 510, 389}, nullptr, 9, nullptr, WS_CHILD, 0, kEditorItems};

std::vector<std::pair<int, int>>* g_commands = nullptr;

class CEditorView : public CFormView {
    DECLARE_DYNCREATE(CEditorView)
public:
    CEditorView() : CFormView(kEditorFormId) {}
    int m_carrier = 1;
    int m_cruiser = 0;
    CString m_name = "赤城";

protected:
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Check(dx, kCarrier, m_carrier);
        DDX_Check(dx, kCruiser, m_cruiser);
        DDX_Text(dx, kName, m_name);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (g_commands) g_commands->emplace_back(LOWORD(wParam), HIWORD(wParam));
        return CFormView::OnCommand(wParam, lParam);
    }
};
IMPLEMENT_DYNCREATE(CEditorView, CFormView)

} // namespace formview_test

namespace {

using namespace formview_test;

class FormViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_commands = &commands;
        RegisterDialogTemplate(kEditorForm);
    }
    void TearDown() override {
        if (frame && ::IsWindow(frame->m_hWnd)) frame->DestroyWindow();
        g_commands = nullptr;
    }
    void Open(CSize frameSize) {
        frame = new CFrameWnd;
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CEditorView);
        ASSERT_TRUE(frame->Create(nullptr, "editor", WS_OVERLAPPEDWINDOW, CRect(CPoint(0, 0), frameSize), nullptr,
                                  nullptr, 0, &context));
        view = dynamic_cast<CEditorView*>(frame->GetDlgItem(AFX_IDW_PANE_FIRST));
        ASSERT_NE(view, nullptr);
        frame->InitialUpdateFrame(nullptr, TRUE);
        h.PumpUntilIdle();
        commands.clear();
    }
    static int FocusId() {
        CWnd* focus = CWnd::GetFocus();
        return focus ? focus->GetDlgCtrlID() : -1;
    }
    CRect ControlRect(int id) const {
        CRect r;
        view->GetDlgItem(id)->GetWindowRect(&r);
        view->ScreenToClient(&r);
        return r;
    }

    CHeadlessHarness h;
    std::vector<std::pair<int, int>> commands;
    CFrameWnd* frame = nullptr;
    CEditorView* view = nullptr;
};

TEST_F(FormViewTest, TheViewMakesTheTemplatesControlsInItsFontAndFillsThem) {
    Open(CSize(900, 700));
    CFont* font = GetDialogFont(nullptr, 9);
    for (UINT id : {kCaption, kCarrier, kBattleship, kCruiser, kName, kApply}) {
        SCOPED_TRACE(id);
        ASSERT_NE(view->GetDlgItem(id), nullptr);
        EXPECT_EQ(view->GetDlgItem(id)->GetFont(), font);
    }
    CString label;
    view->GetDlgItemText(kCruiser, label);
    EXPECT_EQ(label, "巡洋艦");
    EXPECT_EQ(ControlRect(kApply), CRect(600, 540, 675, 561));
    // OnInitialUpdate loaded the members.
    EXPECT_EQ(view->IsDlgButtonChecked(kCarrier), 1u);
    EXPECT_EQ(view->IsDlgButtonChecked(kCruiser), 0u);
    view->GetDlgItemText(kName, label);
    EXPECT_EQ(label, "赤城");
    EXPECT_FALSE(view->GetStyle() & (WS_VSCROLL | WS_HSCROLL)); // all of it fits
}

TEST_F(FormViewTest, ASmallerFrameScrollsTheControls) {
    Open(CSize(400, 300));
    EXPECT_TRUE(view->GetStyle() & WS_VSCROLL);
    EXPECT_TRUE(view->GetStyle() & WS_HSCROLL);
    const CRect before = ControlRect(kApply);
    view->ScrollToPosition(CPoint(5000, 5000)); // as far as it goes: the bottom right corner
    h.PumpUntilIdle();
    const CPoint pos = view->GetScrollPosition();
    CRect client;
    view->GetClientRect(&client);
    EXPECT_EQ(pos, CPoint(765 - client.Width(), 584 - client.Height()));
    EXPECT_EQ(ControlRect(kApply), before - pos);
    h.Click(view->GetDlgItem(kApply), CPoint(5, 5));
    EXPECT_EQ(commands, (std::vector<std::pair<int, int>>{{kApply, BN_CLICKED}}));
}

TEST_F(FormViewTest, AControlsScrollMessagesLeaveTheViewWhereItIs) {
    Open(CSize(400, 300));
    const auto control = reinterpret_cast<LPARAM>(view->GetDlgItem(kName)->m_hWnd);
    // A spinner's step: the new position in the high word, the control in lParam.
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 120), control);
    view->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 120), control);
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), control);
    h.PumpUntilIdle();
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 0));
    // The view's own bar moves it.
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 120), 0);
    h.PumpUntilIdle();
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 120));
}

TEST_F(FormViewTest, DialogKeysWorkInsideTheView) {
    Open(CSize(900, 700));
    EXPECT_EQ(FocusId(), static_cast<int>(kCarrier)); // the view gave the focus to its first tab stop
    h.Key(VK_TAB);
    h.Key(VK_TAB);
    EXPECT_EQ(FocusId(), static_cast<int>(kCruiser));
    h.Key(VK_SPACE);
    EXPECT_EQ(view->IsDlgButtonChecked(kCruiser), 1u);
    h.Type("k"); // the caption's letter: the control after it
    EXPECT_EQ(FocusId(), static_cast<int>(kCarrier));
    h.KeyDown(VK_SHIFT);
    h.Key(VK_TAB);
    h.KeyUp(VK_SHIFT);
    EXPECT_EQ(FocusId(), static_cast<int>(kApply));
    EXPECT_EQ(commands, (std::vector<std::pair<int, int>>{{kCruiser, BN_CLICKED}}));
}

TEST_F(FormViewTest, ChildrenDisabledByTheViewAreSkippedAndTheFocusComesBackAfterwards) {
    Open(CSize(900, 700));
    // The editors grey everything but a few controls.
    for (CWnd* c = view->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) {
        const int id = c->GetDlgCtrlID();
        c->EnableWindow(id == kName || id == kApply);
    }
    view->GetDlgItem(kName)->SetFocus();
    h.Key(VK_TAB);
    EXPECT_EQ(FocusId(), static_cast<int>(kApply));
    h.Key(VK_TAB);
    EXPECT_EQ(FocusId(), static_cast<int>(kName));

    // Away to another window and back: the same control has the focus again.
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, AfxRegisterWndClass(0), "other", WS_POPUP | WS_VISIBLE, CRect(600, 600, 700, 700),
                               nullptr, 0));
    other.SetActiveWindow();
    EXPECT_NE(FocusId(), static_cast<int>(kName));
    frame->SetActiveWindow();
    EXPECT_EQ(FocusId(), static_cast<int>(kName));
}

TEST_F(FormViewTest, SavingReadsTheControlsBackAndTheLockKeepsTheirNotificationsAway) {
    Open(CSize(900, 700));
    view->CheckDlgButton(kCruiser, 1);
    view->SetDlgItemText(kName, "加賀");
    commands.clear();
    EXPECT_TRUE(view->UpdateData(TRUE));
    EXPECT_EQ(view->m_cruiser, 1);
    EXPECT_EQ(view->m_name, "加賀");
    EXPECT_TRUE(view->UpdateData(FALSE)); // the edit reports its new text
    EXPECT_TRUE(commands.empty());
}

} // namespace
