// The editor frame and form every developer editor is built on, with a small test editor over a
// few elements: showing writes nothing, a change is stored at once into the element shown, the ID
// edit, the selector combo and ＵＰ / ＤＯＷＮ choose the element, Ctrl+PgUp / Ctrl+PgDn reach the
// view through the editors' accelerator table, the frames marked for it show the data afresh when
// the developer comes back to them, a right click inside closes the frame, no element means a
// disabled form, and a value a file could not hold is refused or clamped.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "editors/EditorFormView.h"
#include "editors/EditorFrame.h"
#include "editors/EditorValueRange.h"
#include "platform/ComboBox.h"
#include "platform/ControlDefs.h"
#include "platform/DataExchange.h"
#include "platform/MessageBox.h"
#include "platform/ResourceTypes.h"
#include "platform/SpinButtonCtrl.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "tests/shell/AppStart.h"
#include "tests/support/Printers.h"

namespace editor_form_view_test {

// The five IDs from kIdEdit to kDown go to the base form, which runs the choice of element with
// them. The last three are the test editor's own value edits.
enum : UINT {
    kFormId = 9190,
    kIdEdit = 1001,
    kIdSpin = 1002,
    kSelector = 1003,
    kUp = 1004,
    kDown = 1005,
    kScaleEdit = 1006,
    kWeatherEdit = 1007,
    kAnyEdit = 1008,
};

constexpr DWORD kEditStyle = DWORD{ES_AUTOHSCROLL} | WS_TABSTOP | WS_BORDER;
// The order matters: with UDS_AUTOBUDDY the spin takes the window before it as its buddy, so it
// has to follow the ID edit directly. UDS_SETBUDDYINT then writes the spin's position into that
// edit.
constexpr DialogItem kFormItems[] = {
    {kIdEdit, WC_EDIT, "", kEditStyle, 0, {40, 4, 30, 12}},
    {kIdSpin,
     UPDOWN_CLASS,
     nullptr,
     DWORD{UDS_WRAP} | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT | UDS_AUTOBUDDY,
     0,
     {70, 4, 10, 12}},
    {kSelector, WC_COMBOBOX, "", DWORD{CBS_DROPDOWNLIST} | WS_VSCROLL | WS_TABSTOP, 0, {90, 4, 80, 80}},
    {kUp, WC_BUTTON, "ＵＰ", BS_PUSHBUTTON | WS_TABSTOP, 0, {180, 4, 30, 14}},
    {kDown, WC_BUTTON, "ＤＯＷＮ", BS_PUSHBUTTON | WS_TABSTOP, 0, {214, 4, 30, 14}},
    {kScaleEdit, WC_EDIT, "", kEditStyle, 0, {40, 24, 40, 12}},
    {kWeatherEdit, WC_EDIT, "", kEditStyle, 0, {40, 40, 40, 12}},
    {kAnyEdit, WC_EDIT, "", kEditStyle, 0, {40, 56, 40, 12}},
};
constexpr DialogTemplate kForm{kFormId, {0, 0, 260, 120}, "ＭＳ ゴシック", 9, nullptr, DS_SETFONT | WS_CHILD,
                               0,       kFormItems};

// The comparison covers all four fields, so one check of the whole vector against kThreeElements
// shows that nothing was written.
struct Element {
    CString name;
    int scale = 0;
    int weather = 0;
    int any = 0;
    bool operator==(const Element& other) const {
        return name == other.name && scale == other.scale && weather == other.weather && any == other.any;
    }
};

// The live objects the test editor writes.
std::vector<Element> g_elements;

// The smallest editor that uses the base form's hooks. LoadElement copies an element into the
// members and DoDataExchange moves them to and from the controls. An edit's change goes through
// the command map to a handler, which stores one member into the element shown. The counters and
// the list of typed numbers let the tests see calls that leave no trace in the form.
class CTestEditView : public CEditorFormView {
    DECLARE_DYNCREATE(CTestEditView)
public:
    // The template is registered in the constructor because the form's window is later created
    // from kFormId and needs it by then.
    CTestEditView() : CEditorFormView(kFormId, {kIdEdit, kIdSpin, kSelector, kUp, kDown}) {
        RegisterDialogTemplate(kForm);
    }
    // The three values start at -1, which no element of kThreeElements holds, so a form that was
    // never loaded cannot pass for a loaded one.
    int m_scale = -1;
    int m_weather = -1;
    int m_any = -1;
    int m_fills = 0;
    std::vector<int> m_typedOutOfRange;

protected:
    // The count is read from the live vector on every call, so a test may empty or replace
    // g_elements behind an open form.
    int GetElementCount() const override { return static_cast<int>(g_elements.size()); }
    // The index is not checked here or in the other overrides: it has to lie from 0 to the element
    // count less one.
    void LoadElement(int index) override {
        const Element& element = g_elements[static_cast<size_t>(index)];
        m_scale = element.scale;
        m_weather = element.weather;
        m_any = element.any;
    }
    CString GetElementName(int index) const override { return g_elements[static_cast<size_t>(index)].name; }
    void FillLists() override { ++m_fills; }
    // Page Up raises the index and Page Down lowers it. With true the step wraps: among three
    // elements, one down from 0 gives 2 and one up from 2 gives 0.
    void OnCtrlPageUp() override { StepElement(1, true); }
    void OnCtrlPageDown() override { StepElement(-1, true); }
    void OnIdOutOfRange(int typed) override { m_typedOutOfRange.push_back(typed); }
    // Whole elements change places, so the name moves together with its values.
    BOOL SwapElements(int first, int second) override {
        std::swap(g_elements[static_cast<size_t>(first)], g_elements[static_cast<size_t>(second)]);
        return TRUE;
    }
    void DoDataExchange(CDataExchange* dx) override {
        CEditorFormView::DoDataExchange(dx);
        // The three edits differ on purpose: scale refuses a number outside its range, weather
        // takes the nearer end, and the last accepts any integer. Scale is exchanged first, so
        // text in it that is no number also keeps the two after it from being exchanged.
        DDX_TextInRange(dx, kScaleEdit, m_scale, kFactoryScaleValueRange);
        DDX_TextClamped(dx, kWeatherEdit, m_weather, kWeatherCodeValueRange);
        DDX_Text(dx, kAnyEdit, m_any);
    }
    // The lambda gets the index of the element shown, not the number in the ID edit. It reads
    // m_scale when it runs, so the edit's text has to be in the member by then.
    void OnScaleChange() {
        StoreOnChange([this](int i) { g_elements[static_cast<size_t>(i)].scale = m_scale; });
    }
    void OnWeatherChange() {
        StoreOnChange([this](int i) { g_elements[static_cast<size_t>(i)].weather = m_weather; });
    }
    void OnAnyChange() {
        StoreOnChange([this](int i) { g_elements[static_cast<size_t>(i)].any = m_any; });
    }
    DECLARE_COMMAND_MAP()
};
IMPLEMENT_DYNCREATE(CTestEditView, CEditorFormView)

BEGIN_COMMAND_MAP(CTestEditView, CEditorFormView)
ON_EN_CHANGE(kScaleEdit, OnScaleChange)
ON_EN_CHANGE(kWeatherEdit, OnWeatherChange)
ON_EN_CHANGE(kAnyEdit, OnAnyChange)
END_COMMAND_MAP()

// The railway editor's row: accelerators and refresh on activation.
class CSteppingEditFrame : public CEditorFrame {
    DECLARE_DYNCREATE(CSteppingEditFrame)
public:
    // The popup kind picks the row of frame settings. The constructor takes no arguments because
    // the frame is created through its runtime class.
    CSteppingEditFrame() : CEditorFrame(PopupKind::TrainEdit) {}
};
IMPLEMENT_DYNCREATE(CSteppingEditFrame, CEditorFrame)

// The technology editor's row: neither.
class CPlainEditFrame : public CEditorFrame {
    DECLARE_DYNCREATE(CPlainEditFrame)
public:
    CPlainEditFrame() : CEditorFrame(PopupKind::TechnologyEdit) {}
};
IMPLEMENT_DYNCREATE(CPlainEditFrame, CEditorFrame)

const std::vector<Element> kThreeElements = {{"赤城", 10, 1, 100}, {"加賀", 20, 2, 200}, {"蒼龍", 30, 3, 300}};

// Runs the test editor inside the real program, put in place of the railway and technology
// editors. Both kinds show the same view class over the same elements, so what differs between
// them comes from the frame.
class EditorFormViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The elements have to be there before a test opens an editor, since the form shows the
        // first one as it is set up. A test that needs other data replaces them before Open.
        g_elements = kThreeElements;
        // Install returns the classes that were registered before, and TearDown puts them back so
        // that later tests find the program's own editors.
        m_saved.emplace_back(PopupKind::TrainEdit,
                             CPopupFrameKinds::Install(PopupKind::TrainEdit, {RUNTIME_CLASS(CSteppingEditFrame),
                                                                              RUNTIME_CLASS(CTestEditView)}));
        m_saved.emplace_back(PopupKind::TechnologyEdit,
                             CPopupFrameKinds::Install(PopupKind::TechnologyEdit,
                                                       {RUNTIME_CLASS(CPlainEditFrame), RUNTIME_CLASS(CTestEditView)}));
        ASSERT_TRUE(app.Start("-qelt"));
        // Boxes shown during the start are forgotten, so the tests can count from zero.
        ClearShownMessageBoxes();
    }
    void TearDown() override {
        ClearMessageBoxScript();
        // The program ends while the elements still exist, because an editor left open reads them
        // until its window is gone.
        app.Exit();
        for (const auto& [kind, classes] : m_saved)
            CPopupFrameKinds::Install(kind, classes);
        g_elements.clear();
    }

    // Opens an editor by its menu command and returns its view, or null if there is no frame or
    // its pane is no test view. The railway command leads to the railway frame; any other is taken
    // as the technology editor's.
    CTestEditView* Open(UINT command) {
        app.Frame()->SendMessage(WM_COMMAND, command, 0);
        app.H().PumpUntilIdle();
        CFrameWnd* frame =
            command == ID_EDIT_RAILWAY ? app.Frame()->m_pTrainEditFrame : app.Frame()->m_pTechnologyEditFrame;
        return frame ? dynamic_cast<CTestEditView*>(frame->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
    }
    // Typed into the edit as the developer does: the old text selected, then the keys one by one.
    void TypeInto(CTestEditView* view, UINT id, const char* text) {
        CWnd* edit = view->GetDlgItem(static_cast<int>(id));
        edit->SetFocus();
        // With the whole text selected the first key replaces it. Without this, 42 typed into an
        // edit showing 100 would be joined to the old digits.
        edit->SendMessage(EM_SETSEL, 0, -1);
        app.H().Type(text);
        app.H().PumpUntilIdle();
    }
    static CString Text(CTestEditView* view, UINT id) {
        CString text;
        view->GetDlgItemText(static_cast<int>(id), text);
        return text;
    }
    // The cast relies on kFormItems, where this ID is a combo box.
    static CComboBox* Selector(CTestEditView* view) {
        return static_cast<CComboBox*>(view->GetDlgItem(static_cast<int>(kSelector)));
    }
    // The element's values as the form shows them.
    static std::vector<CString> Shown(CTestEditView* view) {
        // The order is ID, scale, weather, any; the expected lists in the tests follow it.
        return {Text(view, kIdEdit), Text(view, kScaleEdit), Text(view, kWeatherEdit), Text(view, kAnyEdit)};
    }
    // Ctrl is held while the key goes through, so the pair can match an accelerator, and is
    // released before anything else is typed.
    void PressCtrl(UINT vk) {
        app.H().KeyDown(VK_CONTROL);
        app.H().Key(vk);
        app.H().KeyUp(VK_CONTROL);
        app.H().PumpUntilIdle();
    }

    AppStart app;
    std::vector<std::pair<PopupKind, PopupFrameClasses>> m_saved;
};

TEST_F(EditorFormViewTest, TheSetUpShowsTheFirstElementAndWritesNothing) {
    CTestEditView* view = Open(ID_EDIT_TECHNOLOGY);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsInitialised());
    EXPECT_EQ(view->GetCurrentIndex(), 0);
    EXPECT_EQ(Shown(view), (std::vector<CString>{"0", "10", "1", "100"}));
    CComboBox* selector = Selector(view);
    ASSERT_EQ(selector->GetCount(), 3);
    CString name;
    selector->GetLBText(2, name);
    EXPECT_EQ(name, "蒼龍");
    EXPECT_EQ(selector->GetCurSel(), 0);
    int low = -1;
    int high = -1;
    static_cast<CSpinButtonCtrl*>(view->GetDlgItem(kIdSpin))->GetRange32(low, high);
    // The spin runs over the indices, so three elements give 0 to 2.
    EXPECT_EQ(std::make_pair(low, high), std::make_pair(0, 2));
    // Filling an edit raises the same change notification as typing. Unchanged elements show that
    // the set-up is not taken for input.
    EXPECT_EQ(g_elements, kThreeElements);
    EXPECT_TRUE(ShownMessageBoxes().empty());
}

TEST_F(EditorFormViewTest, EveryKeystrokeIsStoredIntoTheElementShownAndShowingAnotherWritesNothing) {
    CTestEditView* view = Open(ID_EDIT_TECHNOLOGY);
    ASSERT_NE(view, nullptr);
    TypeInto(view, kAnyEdit, "42");
    EXPECT_EQ(g_elements[0].any, 42);
    EXPECT_EQ(Text(view, kAnyEdit), "42");
    // A lone "-" is no integer yet: set as a whole, as a paste does.
    view->SetDlgItemText(kAnyEdit, "-1234567");
    app.H().PumpUntilIdle();
    EXPECT_EQ(g_elements[0].any, -1234567) << "any integer, no range";
    EXPECT_TRUE(ShownMessageBoxes().empty());
    // This value stays in element 0 and is checked again once another element is shown.
    view->SetDlgItemText(kAnyEdit, "1234567");
    app.H().PumpUntilIdle();

    // The selector combo: element 2 shown as it is, nothing written into it or the first.
    Selector(view)->SetFocus();
    // Each key moves the closed combo by one item, so element 1 is shown on the way to 2. That is
    // why element 1 is compared at the end as well.
    app.H().Key(VK_DOWN);
    app.H().Key(VK_DOWN);
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->GetCurrentIndex(), 2);
    EXPECT_EQ(Shown(view), (std::vector<CString>{"2", "30", "3", "300"}));
    EXPECT_EQ(g_elements[2], kThreeElements[2]);
    EXPECT_EQ(g_elements[0].any, 1234567);

    TypeInto(view, kAnyEdit, "7");
    EXPECT_EQ(g_elements[2].any, 7);
    EXPECT_EQ(g_elements[1], kThreeElements[1]);
}

TEST_F(EditorFormViewTest, TheIdEditShowsATypedIndexInsideTheArrayAndIgnoresOthers) {
    CTestEditView* view = Open(ID_EDIT_TECHNOLOGY);
    ASSERT_NE(view, nullptr);
    TypeInto(view, kIdEdit, "1");
    EXPECT_EQ(view->GetCurrentIndex(), 1);
    EXPECT_EQ(Shown(view), (std::vector<CString>{"1", "20", "2", "200"}));
    EXPECT_EQ(Selector(view)->GetCurSel(), 1);

    // Valid indices are 0 to 2, so 3 is the first one past the end. The smallest int is written as
    // a subtraction because 2147483648 itself does not fit an int.
    const struct {
        const char* typed;
        int value;
    } outside[] = {{"3", 3}, {"-1", -1}, {"99", 99}, {"-2147483648", -2147483647 - 1}};
    for (const auto& c : outside) {
        SCOPED_TRACE(c.typed);
        view->m_typedOutOfRange.clear();
        // The text is set as a whole. Typed key by key, 99 would first report 9, and the hook's
        // list would hold two numbers instead of one.
        view->SetDlgItemText(kIdEdit, c.typed);
        app.H().PumpUntilIdle();
        EXPECT_EQ(view->GetCurrentIndex(), 1) << "still the element shown";
        EXPECT_EQ(Text(view, kScaleEdit), "20");
        // The editor's hook hears the number.
        EXPECT_EQ(view->m_typedOutOfRange, std::vector<int>{c.value});
    }
    // A store after a number outside writes the element shown, not the number typed.
    TypeInto(view, kAnyEdit, "5");
    // Element 1 takes the 5 although the ID edit was last given a number outside the array; its
    // neighbours on both sides stay as they were.
    EXPECT_EQ(g_elements[1].any, 5);
    EXPECT_EQ(g_elements[0], kThreeElements[0]);
    EXPECT_EQ(g_elements[2], kThreeElements[2]);

    // Text that is no number: the data exchange's message, and the element stays.
    ScriptMessageBoxAnswers({IDOK});
    TypeInto(view, kIdEdit, "x");
    ASSERT_EQ(ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(ShownMessageBoxes()[0].text, "整数を入力してください。");
    EXPECT_EQ(view->GetCurrentIndex(), 1);
}

// Each digit shows the element it makes so far; the next digit goes on after it.
TEST_F(EditorFormViewTest, AnIndexTypedDigitByDigitShowsTheWholeNumbersElement) {
    // Two-digit indices need more than ten elements, and the twelve have to be in place before the
    // form is opened.
    g_elements.clear();
    for (int i = 0; i < 12; ++i)
        g_elements.push_back({"艦", 10 * i, 1, i});
    CTestEditView* view = Open(ID_EDIT_TECHNOLOGY);
    ASSERT_NE(view, nullptr);
    // For 10 the first digit already shows element 1. If that moved the caret to the front, the 0
    // would make 01; if it selected the text, the 0 would replace the 1. The 7 then shows a
    // shorter number replacing a longer one.
    const struct {
        const char* typed;
        int index;
    } cases[] = {{"11", 11}, {"10", 10}, {"7", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeInto(view, kIdEdit, c.typed);
        EXPECT_EQ(view->GetCurrentIndex(), c.index);
        EXPECT_EQ(Text(view, kIdEdit), c.typed);
        // The spin has to follow the typed index, or its next arrow click would start from the old
        // position.
        EXPECT_EQ(static_cast<CSpinButtonCtrl*>(view->GetDlgItem(kIdSpin))->GetPos32(), c.index);
    }
}

TEST_F(EditorFormViewTest, UpAndDownMoveTheElementShownAndStopAtTheEnds) {
    CTestEditView* view = Open(ID_EDIT_TECHNOLOGY);
    ASSERT_NE(view, nullptr);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(kUp, BN_CLICKED), reinterpret_cast<LPARAM>(view->GetDlgItem(kUp)->m_hWnd));
    app.H().PumpUntilIdle();
    EXPECT_EQ(g_elements, kThreeElements) << "nothing above the first";

    // Swaps elements 0 and 1, giving 加賀, 赤城, 蒼龍. The form stays with 赤城, so the index becomes 1
    // while the values shown are still 10, 1 and 100.
    app.H().Click(view->GetDlgItem(kDown), CPoint(5, 5));
    app.H().PumpUntilIdle();
    EXPECT_EQ(g_elements[0].name, "加賀");
    EXPECT_EQ(g_elements[1].name, "赤城");
    EXPECT_EQ(view->GetCurrentIndex(), 1) << "the moved element, at its new place";
    EXPECT_EQ(Shown(view), (std::vector<CString>{"1", "10", "1", "100"}));
    CString name;
    Selector(view)->GetLBText(0, name);
    EXPECT_EQ(name, "加賀") << "the selector refilled";

    // The first click takes 赤城 from 1 to 2, the last place; the second finds nothing below it and
    // changes nothing.
    app.H().Click(view->GetDlgItem(kDown), CPoint(5, 5));
    app.H().Click(view->GetDlgItem(kDown), CPoint(5, 5));
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->GetCurrentIndex(), 2);
    EXPECT_EQ(g_elements[2].name, "赤城") << "nothing below the last";
}

TEST_F(EditorFormViewTest, CtrlPageUpAndDownReachTheViewOnlyInAFrameWithTheTable) {
    CTestEditView* view = Open(ID_EDIT_RAILWAY);
    ASSERT_NE(view, nullptr);
    // The focus is in an edit, so the keys reach the view only if the accelerator table turns them
    // into commands before the edit gets them.
    view->GetDlgItem(kAnyEdit)->SetFocus();
    // From 0, Page Down wraps to 2 and then goes to 1; Page Up goes to 2, wraps to 0 and ends at
    // 1. The form is therefore left on element 1, whose last value is 200.
    const struct {
        UINT key;
        int index;
    } steps[] = {{VK_NEXT, 2}, {VK_NEXT, 1}, {VK_PRIOR, 2}, {VK_PRIOR, 0}, {VK_PRIOR, 1}};
    for (const auto& step : steps) {
        PressCtrl(step.key);
        EXPECT_EQ(view->GetCurrentIndex(), step.index);
    }
    EXPECT_EQ(Text(view, kAnyEdit), "200");
    EXPECT_EQ(g_elements, kThreeElements) << "stepping writes nothing";

    CTestEditView* plain = Open(ID_EDIT_TECHNOLOGY);
    ASSERT_NE(plain, nullptr);
    plain->GetDlgItem(kAnyEdit)->SetFocus();
    PressCtrl(VK_PRIOR);
    PressCtrl(VK_NEXT);
    EXPECT_EQ(plain->GetCurrentIndex(), 0);
}

TEST_F(EditorFormViewTest, AFrameMarkedForItShowsTheDataAfreshWhenActivatedNotWhenLeft) {
    CTestEditView* stepping = Open(ID_EDIT_RAILWAY);
    CTestEditView* plain = Open(ID_EDIT_TECHNOLOGY);
    ASSERT_NE(stepping, nullptr);
    ASSERT_NE(plain, nullptr);
    CFrameWnd* steppingFrame = stepping->GetParentFrame();
    CFrameWnd* plainFrame = plain->GetParentFrame();

    // Changed by the game while the editors lie in the background.
    app.Frame()->SetActiveWindow();
    app.H().PumpUntilIdle();
    // Written straight into the data, with no notice to either form, so both still show 100 until
    // something refreshes them.
    g_elements[0].any = 111;
    g_elements[0].name = "翔鶴";
    // Counted after both editors were opened and left, so only the activations below add to it.
    const int fillsBefore = stepping->m_fills;

    steppingFrame->SetActiveWindow(); // WA_ACTIVE
    app.H().PumpUntilIdle();
    EXPECT_EQ(Text(stepping, kAnyEdit), "111");
    CString name;
    Selector(stepping)->GetLBText(0, name);
    EXPECT_EQ(name, "翔鶴");
    // One activation refills the lists exactly once.
    EXPECT_EQ(stepping->m_fills, fillsBefore + 1);

    // Switching here also sends the railway frame an activation message, the one for being left;
    // the unchanged count shows that it is told apart.
    plainFrame->SetActiveWindow(); // the other one left: no refresh there
    app.H().PumpUntilIdle();
    EXPECT_EQ(stepping->m_fills, fillsBefore + 1);
    EXPECT_EQ(Text(plain, kAnyEdit), "100") << "a frame without the mark keeps what it showed";

    // A new value, so that the second refresh can be told from the first.
    g_elements[0].any = 222;
    CRect caption;
    // The window rectangle is in screen coordinates. The click goes to the middle of the frame's
    // top edge, 8 pixels down, so it activates the frame without pressing a control of the form.
    steppingFrame->GetWindowRect(&caption);
    app.H().Click(CPoint(caption.left + caption.Width() / 2, caption.top + 8)); // WA_CLICKACTIVE
    app.H().PumpUntilIdle();
    EXPECT_EQ(CWnd::GetActiveWindow(), steppingFrame);
    EXPECT_EQ(Text(stepping, kAnyEdit), "222");
    EXPECT_EQ(stepping->m_fills, fillsBefore + 2);
    EXPECT_EQ(g_elements[0].any, 222) << "refreshing writes nothing";
}

TEST_F(EditorFormViewTest, ARightClickInsideClosesTheFrameAndOneFromOutsideDoesNot) {
    CTestEditView* view = Open(ID_EDIT_TECHNOLOGY);
    ASSERT_NE(view, nullptr);
    // The menu key: the point lies outside the client area.
    view->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(view->m_hWnd), MAKELPARAM(-1, -1));
    app.H().PumpUntilIdle();
    // The frame has to be open still, or the right click below would prove nothing.
    ASSERT_NE(app.Frame()->m_pTechnologyEditFrame, nullptr);

    CRect client;
    view->GetClientRect(&client);
    // Ten pixels in from the far corner lies inside the client area and away from the controls, so
    // the form itself gets the click.
    app.H().RightClick(view, CPoint(client.right - 10, client.bottom - 10));
    app.H().PumpUntilIdle();
    // Closing clears the main frame's pointer. The view belongs to the closed frame, so it is not
    // used after this point.
    EXPECT_EQ(app.Frame()->m_pTechnologyEditFrame, nullptr);
}

TEST_F(EditorFormViewTest, WithoutElementsTheFormIsDisabledAndWritesNothingUntilThereAreSome) {
    // Emptied before opening, so the form is set up without an element and has the index -1.
    g_elements.clear();
    CTestEditView* view = Open(ID_EDIT_RAILWAY);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetCurrentIndex(), -1);
    EXPECT_FALSE(view->HasElement());
    for (UINT id : {kIdEdit, kIdSpin, kSelector, kUp, kDown, kScaleEdit, kWeatherEdit, kAnyEdit})
        EXPECT_FALSE(view->GetDlgItem(static_cast<int>(id))->IsWindowEnabled()) << id;
    // Tried in the frame that has the accelerators: a wrapping step over zero elements has nowhere
    // to go and must leave -1.
    PressCtrl(VK_NEXT);
    EXPECT_EQ(view->GetCurrentIndex(), -1);
    EXPECT_TRUE(g_elements.empty());

    // A game loaded behind it: coming back shows its first element.
    app.Frame()->SetActiveWindow();
    app.H().PumpUntilIdle();
    // The elements arrive while the editor is in the background. Its frame is one of those
    // refreshed on activation, so coming back selects element 0 and enables the controls.
    g_elements = kThreeElements;
    view->GetParentFrame()->SetActiveWindow();
    app.H().PumpUntilIdle();
    EXPECT_EQ(view->GetCurrentIndex(), 0);
    EXPECT_TRUE(view->GetDlgItem(kAnyEdit)->IsWindowEnabled());
    EXPECT_EQ(Shown(view), (std::vector<CString>{"0", "10", "1", "100"}));
    EXPECT_EQ(g_elements, kThreeElements);
}

TEST_F(EditorFormViewTest, AValueAFileCannotHoldIsRefusedOrClamped) {
    CTestEditView* view = Open(ID_EDIT_TECHNOLOGY);
    ASSERT_NE(view, nullptr);
    // Refused: the range named, the element keeping its last value inside it.
    ScriptMessageBoxAnswers({IDOK});
    // Each key is a change of its own, so three values are stored before the fourth digit leaves
    // the range and brings the one message.
    TypeInto(view, kScaleEdit, "9990");
    EXPECT_EQ(g_elements[0].scale, 999) << "9, 99, 999 stored; 9990 refused";
    EXPECT_EQ(Text(view, kScaleEdit), "999");
    // A single box also shows that putting 999 back into the edit raises no second message.
    ASSERT_EQ(ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(ShownMessageBoxes()[0].text, "0 から 999 までの整数を入力してください。");
    // A number outside the range, even the largest int, gets the message naming the range; letters
    // and empty text are no integers and get the other one.
    const struct {
        const char* text;
        const char* message;
    } refused[] = {
        {"-1", "0 から 999 までの整数を入力してください。"},
        {"2147483647", "0 から 999 までの整数を入力してください。"},
        {"abc", "整数を入力してください。"},
        {"", "整数を入力してください。"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.text);
        ClearShownMessageBoxes();
        // One answer for the one box each case is expected to show.
        ScriptMessageBoxAnswers({IDOK});
        // Set as a whole because a lone "-" typed on the way to -1 would be refused as no integer
        // and bring a box of its own.
        view->SetDlgItemText(kScaleEdit, c.text);
        app.H().PumpUntilIdle();
        EXPECT_EQ(g_elements[0].scale, 999);
        ASSERT_EQ(ShownMessageBoxes().size(), 1u);
        EXPECT_EQ(ShownMessageBoxes()[0].text, c.message);
    }
    // A number outside the range is taken back in the edit; text that is no number stays there,
    // and every later exchange stops at it, as the data exchange does.
    ClearShownMessageBoxes();
    ScriptMessageBoxAnswers({IDOK});
    // Also replaces the empty text left by the last case. As long as that stood in the scale edit,
    // the weather values further down could not be stored.
    view->SetDlgItemText(kScaleEdit, "1000");
    app.H().PumpUntilIdle();
    EXPECT_EQ(Text(view, kScaleEdit), "999");
    // A refusal does not block the edit: the next number inside the range is stored as usual.
    view->SetDlgItemText(kScaleEdit, "998");
    app.H().PumpUntilIdle();
    EXPECT_EQ(g_elements[0].scale, 998);
    ClearShownMessageBoxes();

    // Clamped: stored as the nearer end, without a message.
    const struct {
        // Typing 12 stores 1 first; the second digit makes 12, which is above the upper end and
        // becomes 8. 0 and 5 lie inside and are stored as typed.
        const char* typed;
        int stored;
    } clamped[] = {{"12", 8}, {"0", 0}, {"5", 5}};
    for (const auto& c : clamped) {
        TypeInto(view, kWeatherEdit, c.typed);
        EXPECT_EQ(g_elements[0].weather, c.stored) << c.typed;
    }
    EXPECT_TRUE(ShownMessageBoxes().empty());
}

// These rules are plain functions, so they are checked without starting the program.
TEST(EditorValueRangeTest, TheRangesAreTheLoadersAndTheRuleKeepsInsideThem) {
    // Both ends of a range are inside it. A value inside comes back from the clamp unchanged and
    // one outside becomes the nearer end: 1000 gives 999, -1 gives 0 and -111 gives -110.
    const struct {
        EditorValueRange range;
        int value;
        bool inside;
        int clamped;
    } cases[] = {
        {kFactoryScaleValueRange, 999, true, 999},
        {kFactoryScaleValueRange, 1000, false, 999},
        {kFactoryScaleValueRange, -1, false, 0},
        {kStockValueRange, -9999999, true, -9999999},
        {kStockValueRange, 10000000, false, 9999999},
        {kSideValueRange, 3, true, 3},
        {kSideValueRange, 4, false, 3},
        {kWeatherCodeValueRange, 9, false, 8},
        {kTurnValueRange, -110, true, -110},
        {kTurnValueRange, -111, false, -110},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(IsInValueRange(c.value, c.range), c.inside);
        EXPECT_EQ(ClampToValueRange(c.value, c.range), c.clamped);
    }
    // The message takes its two numbers from the range itself, here 0 and 3.
    EXPECT_EQ(FormatValueRangeMessage(kSideValueRange), "0 から 3 までの整数を入力してください。");
}

} // namespace editor_form_view_test
