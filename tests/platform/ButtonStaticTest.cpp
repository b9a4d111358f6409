// The Button and Static classes: what clicks, keys and messages do to them, what they tell their
// parent, and how they look.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/DialogManager.h"
#include "platform/HeadlessHarness.h"
#include "platform/NonClientPainter.h"
#include "platform/Static.h"
#include "platform/SurfaceColor.h"
#include "tests/platform/DialogTestSupport.h"
#include "tests/platform/WndTestSupport.h"

using namespace dlgtest;

namespace {

// A COLORREF keeps red in its lowest byte, while canvas pixels keep it in the third. RGB(255, 0,
// 0) is 0x0000FF and becomes 0xFF0000 here, so colours must pass through this before they are
// compared with ClientPixel.
std::uint32_t Rgb(COLORREF c) {
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
           GetBValue(c);
}

// Gives each test a fresh headless desktop with a white 400 by 300 parent window. Buttons made by
// MakeButton sit directly on that parent and their notifications collect in commands; tests that
// need a dialog open one from the registered template and read the dialog's own record instead.
class ButtonStaticTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_icon.CreateBitmap(16, 16, 1, 32, nullptr);
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap* old = dc.SelectObject(&m_icon);
        dc.FillSolidRect(0, 0, 16, 16, RGB(255, 0, 0));
        // The bitmap is taken out of the DC again before the DC goes away at the end of SetUp.
        dc.SelectObject(old);
        RegisterIconResource(kIconResource, &m_icon);
        RegisterDialogTemplate(kEveryControl);

        // When this fails, the framework skips the test body, so no test runs without a parent.
        ASSERT_TRUE(
            parent.CreateTop(WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0,
                             AfxRegisterWndClass(0, nullptr, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)))));
        // WM_COMMAND packs the control's id in the low word and the notification code in the high
        // word; each entry keeps them in that order.
        parent.m_onMessage = [this](UINT message, WPARAM wParam, LPARAM) {
            if (message == WM_COMMAND) commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
        };
        h.PumpUntilIdle();
    }
    void TearDown() override {
        // The registry hands out the address of m_icon, as the icon test shows, so the entry has
        // to go before the fixture and its bitmap do.
        RegisterIconResource(kIconResource, nullptr);
        // Most checks here are pixels: keep a picture of what was on the desktop.
        if (HasFailure())
            h.SaveCanvasPng(std::string("button-static-") +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    // The fixture owns the button; the returned pointer stays good for the whole test, even after
    // DestroyWindow and while the vector grows. EXPECT is used because a fatal ASSERT cannot stand
    // in a function that returns a value. Each call without a rectangle uses the same place, so
    // tests that loop destroy one window before making the next.
    CButton* MakeButton(DWORD style, UINT id = 50, CRect rect = CRect(10, 10, 110, 34), const char* text = "Push") {
        auto& button = buttons.emplace_back(std::make_unique<CButton>());
        EXPECT_TRUE(button->Create(text, WS_CHILD | WS_VISIBLE | style, rect, &parent, id));
        h.PumpUntilIdle();
        return button.get();
    }
    // The dialog is modeless, so the test carries on while it is open. Handlers that should see
    // the first painting must be set before this call, because the pump here already paints.
    void OpenDialog(CRecordingDialog& dialog) {
        ASSERT_TRUE(dialog.Create(kEveryControlId, &parent));
        dialog.ShowWindow(SW_SHOW);
        h.PumpUntilIdle();
    }
    // Whether any pixel inside the rectangle (client coordinates of wnd) has this colour.
    bool AnyPixel(const CWnd* wnd, const CRect& rect, COLORREF colour) const {
        // Right and bottom are exclusive, as in any CRect, so an empty rectangle gives false.
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                if (h.ClientPixel(wnd, CPoint(x, y)) == Rgb(colour)) return true;
            }
        }
        return false;
    }

    // Members are destroyed from the bottom up, so the order matters: the buttons go before their
    // parent, the parent before the log it points to, and the desktop outlives all windows.
    CHeadlessHarness h;
    CBitmap m_icon;
    wndtest::Log log;
    wndtest::CLogWnd parent{&log, "parent"};
    std::vector<std::unique_ptr<CButton>> buttons;
    Commands commands;
};

TEST_F(ButtonStaticTest, ClicksNotifyAndAutomaticButtonsStepTheirCheck) {
    struct Case {
        const char* name;
        DWORD style;
        std::vector<int> checks; // after each of three clicks
    };
    // Only the automatic styles change their own check. The 3-state box runs from unchecked to
    // checked (1), to indeterminate (2) and back to 0, while an automatic radio button cannot be
    // clicked off again.
    const Case cases[] = {
        {"push", BS_PUSHBUTTON, {0, 0, 0}},
        {"check box: the owner checks it", BS_CHECKBOX, {0, 0, 0}},
        {"auto check box", BS_AUTOCHECKBOX, {1, 0, 1}},
        {"auto 3-state", BS_AUTO3STATE, {1, 2, 0}},
        {"radio: the owner checks it", BS_RADIOBUTTON, {0, 0, 0}},
        {"auto radio stays chosen", BS_AUTORADIOBUTTON, {1, 1, 1}},
    };
    UINT id = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CButton* button = MakeButton(c.style, ++id);
        commands.clear();
        std::vector<int> seen;
        for (int i = 0; i < 3; ++i) {
            h.Click(button, CPoint(5, 5));
            h.AdvanceTime(1000); // no double clicks
            seen.push_back(button->GetCheck());
        }
        EXPECT_EQ(seen, c.checks);
        // Three equal entries: each click tells the parent exactly once, whether or not the check
        // moved.
        EXPECT_EQ(commands, (Commands(3, {static_cast<int>(id), BN_CLICKED})));
        button->DestroyWindow();
    }
}

TEST_F(ButtonStaticTest, APressIsAClickOnlyWhenReleasedOverTheButton) {
    CButton* button = MakeButton(BS_AUTOCHECKBOX);
    const CPoint inside = h.ToScreen(button, CPoint(5, 5));
    // The button is 100 pixels wide, so x = 200 is well outside it but still over the parent.
    const CPoint outside = h.ToScreen(button, CPoint(200, 5));

    h.ButtonDown(inside);
    // GetState mixes the check, pushed and focus bits, hence the mask.
    EXPECT_EQ(button->GetState() & BST_PUSHED, static_cast<UINT>(BST_PUSHED));
    EXPECT_EQ(CWnd::GetFocus(), button);
    h.MoveMouse(outside);
    // Leaving the button only lifts the pushed look. The press is still pending, and it is the
    // release outside that cancels it, with neither a notification nor a new check.
    EXPECT_EQ(button->GetState() & BST_PUSHED, 0u);
    h.ButtonUp(outside);
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(button->GetCheck(), BST_UNCHECKED);

    // Without the pause the next press could count as the second half of a double click.
    h.AdvanceTime(1000);
    h.ButtonDown(inside);
    h.MoveMouse(outside);
    h.MoveMouse(inside); // back over it before letting go
    h.ButtonUp(inside);
    EXPECT_EQ(commands, (Commands{{50, BN_CLICKED}}));
    EXPECT_EQ(button->GetCheck(), BST_CHECKED);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(ButtonStaticTest, SpaceClicksTheFocusedButtonAndADisabledOneHearsNothing) {
    CButton* button = MakeButton(BS_AUTOCHECKBOX);
    button->SetFocus();
    h.KeyDown(VK_SPACE);
    EXPECT_EQ(button->GetState() & BST_PUSHED, static_cast<UINT>(BST_PUSHED));
    // The key going down only pushes the button; the click comes when it goes up.
    EXPECT_TRUE(commands.empty());
    h.KeyUp(VK_SPACE);
    EXPECT_EQ(commands, (Commands{{50, BN_CLICKED}}));
    EXPECT_EQ(button->GetCheck(), BST_CHECKED);

    commands.clear();
    button->EnableWindow(FALSE);
    // Emptied here so that the "parent:LDOWN" line looked for below can only stem from what
    // follows. The search with rfind at position 0 is a test for a prefix.
    log.clear();
    h.Click(button, CPoint(5, 5));
    // Being disabled must stop a click sent as a message too, not just one made with the mouse.
    button->SendMessage(BM_CLICK);
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(button->GetCheck(), BST_CHECKED);
    // The click went through to the parent.
    EXPECT_NE(
        std::find_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("parent:LDOWN", 0) == 0; }),
        log.end());
}

TEST_F(ButtonStaticTest, AnAutoRadioButtonUnchecksTheOthersOfItsGroupOnly) {
    // WS_GROUP starts a group that runs, in order of creation, up to the next button with that
    // style. This gives the groups 71 and 72, and 73 and 74.
    CButton* a1 = MakeButton(BS_AUTORADIOBUTTON | WS_GROUP, 71, CRect(10, 10, 100, 30));
    CButton* a2 = MakeButton(BS_AUTORADIOBUTTON, 72, CRect(10, 40, 100, 60));
    CButton* b1 = MakeButton(BS_AUTORADIOBUTTON | WS_GROUP, 73, CRect(10, 70, 100, 90));
    CButton* b2 = MakeButton(BS_AUTORADIOBUTTON, 74, CRect(10, 100, 100, 120));
    // Checked beforehand, so that a click in the first group which reached too far would clear it.
    b2->SetCheck(BST_CHECKED);
    h.Click(a1, CPoint(5, 5));
    h.AdvanceTime(1000);
    h.Click(a2, CPoint(5, 5));
    EXPECT_EQ(a1->GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(a2->GetCheck(), BST_CHECKED);
    EXPECT_EQ(b1->GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(b2->GetCheck(), BST_CHECKED);
    // The checked one carries the group's tab stop.
    EXPECT_FALSE(a1->GetStyle() & WS_TABSTOP);
    EXPECT_TRUE(a2->GetStyle() & WS_TABSTOP);
    // The first two arguments bound the buttons that are touched: 71 gets the check, 72 loses it,
    // and 74 lies outside the range.
    parent.CheckRadioButton(71, 72, 71);
    // Button 74 is checked as well, but the search reports the first checked one in the range,
    // which is 71.
    EXPECT_EQ(parent.GetCheckedRadioButton(71, 74), 71);
    EXPECT_EQ(a2->GetCheck(), BST_UNCHECKED);
}

TEST_F(ButtonStaticTest, DoubleClicksAreReportedByRadioOwnerDrawnAndNotifyingButtons) {
    struct Case {
        const char* name;
        DWORD style;
        Commands expected;
    };
    // A plain push button treats the second press as another click, whereas the other three report
    // it as BN_DOUBLECLICKED. BS_NOTIFY also makes the button report its focus, and that entry
    // comes first because the press moves the focus before the release makes the click.
    const Case cases[] = {
        {"push: two clicks", BS_PUSHBUTTON, {{90, BN_CLICKED}, {90, BN_CLICKED}}},
        {"push with notify", BS_PUSHBUTTON | BS_NOTIFY, {{90, BN_SETFOCUS}, {90, BN_CLICKED}, {90, BN_DOUBLECLICKED}}},
        {"radio", BS_RADIOBUTTON, {{90, BN_CLICKED}, {90, BN_DOUBLECLICKED}}},
        {"owner-drawn", BS_OWNERDRAW, {{90, BN_CLICKED}, {90, BN_DOUBLECLICKED}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CButton* button = MakeButton(c.style, 90);
        commands.clear();
        h.DoubleClick(button, CPoint(5, 5));
        EXPECT_EQ(commands, c.expected);
        button->DestroyWindow();
        // The next button takes the same place, so time must pass or its first press could join
        // the clicks made here.
        h.AdvanceTime(1000);
    }
}

TEST_F(ButtonStaticTest, AnOwnerDrawnButtonIsDrawnByItsParentWithItsState) {
    CRecordingDialog dialog;
    std::vector<UINT> states;
    // Every drawing request leaves its state in the list, and the fill colour repeats the selected
    // bit, so state and pixels can be checked against each other.
    dialog.m_onDrawItem = [&](DRAWITEMSTRUCT* item) {
        ASSERT_EQ(item->CtlType, static_cast<UINT>(ODT_BUTTON));
        ASSERT_EQ(item->CtlID, static_cast<UINT>(kOwnerDraw));
        states.push_back(item->itemState);
        item->hDC->FillSolidRect(item->rcItem, (item->itemState & ODS_SELECTED) ? RGB(0, 0, 255) : RGB(255, 0, 0));
    };
    OpenDialog(dialog);
    CWnd* button = dialog.GetDlgItem(kOwnerDraw);
    // Calling back() on an empty vector is undefined, so the test has to stop here if nothing was
    // drawn.
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), 0u);
    EXPECT_EQ(h.ClientPixel(button, CPoint(3, 3)), 0xFF0000u);

    h.ButtonDown(h.ToScreen(button, CPoint(3, 3)));
    // The whole value is compared, not single bits, so an unexpected extra flag fails too.
    EXPECT_EQ(states.back(), static_cast<UINT>(ODS_SELECTED | ODS_FOCUS));
    EXPECT_EQ(h.ClientPixel(button, CPoint(3, 3)), 0x0000FFu);
    h.ButtonUp(h.ToScreen(button, CPoint(3, 3)));
    EXPECT_EQ(states.back(), static_cast<UINT>(ODS_FOCUS));
    button->EnableWindow(FALSE);
    h.PumpUntilIdle();
    // The focus flag from the click is gone once the button is disabled.
    EXPECT_EQ(states.back(), static_cast<UINT>(ODS_DISABLED));
    EXPECT_EQ(dialog.m_commands, (Commands{{kOwnerDraw, BN_CLICKED}}));
}

// A derived button drawing itself gets the parent's WM_DRAWITEM when the parent leaves it.
class CPictureButton : public CButton {
public:
    int m_draws = 0;
    void DrawItem(DRAWITEMSTRUCT* item) override {
        ++m_draws;
        item->hDC->FillSolidRect(item->rcItem, RGB(0, 255, 0));
    }
};

TEST_F(ButtonStaticTest, ASubclassedOwnerDrawnButtonDrawsItself) {
    CRecordingDialog dialog;
    OpenDialog(dialog);
    // Declared after the dialog, so it is destroyed, and its window with it, while the dialog
    // still exists.
    CPictureButton picture;
    ASSERT_TRUE(picture.SubclassDlgItem(kOwnerDraw, &dialog));
    // The dialog was already painted when it opened; without this nothing would ask the new object
    // to draw.
    picture.Invalidate();
    h.PumpUntilIdle();
    EXPECT_GT(picture.m_draws, 0);
    EXPECT_EQ(h.ClientPixel(&picture, CPoint(3, 3)), 0x00FF00u);
}

TEST_F(ButtonStaticTest, TheDefaultFrameFollowsTheFocusAmongPushButtons) {
    CRecordingDialog dialog;
    OpenDialog(dialog);
    CWnd* ok = dialog.GetDlgItem(IDOK);
    CWnd* apply = dialog.GetDlgItem(kApply);
    CWnd* check = dialog.GetDlgItem(kCheck);
    // The default frame is an outer line in this colour, so the corner pixel alone tells whether a
    // button wears it.
    const std::uint32_t black = Rgb(kNcDarkShadow);
    // The focus starts on Apply, a push button: it wears the default frame, OK gives it up.
    EXPECT_EQ(h.ClientPixel(apply, CPoint(0, 0)), black);
    EXPECT_NE(h.ClientPixel(ok, CPoint(0, 0)), black);
    // A check box cannot wear the frame, so it returns to OK, the dialog's own default button.
    check->SetFocus();
    h.PumpUntilIdle();
    EXPECT_NE(h.ClientPixel(apply, CPoint(0, 0)), black);
    EXPECT_EQ(h.ClientPixel(ok, CPoint(0, 0)), black);
}

TEST_F(ButtonStaticTest, DisabledTextIsEngravedGrey) {
    CButton* on = MakeButton(BS_PUSHBUTTON, 81, CRect(10, 10, 110, 34), "ON");
    CButton* off = MakeButton(BS_PUSHBUTTON | WS_DISABLED, 82, CRect(10, 50, 110, 74), "ON");
    // The bevel uses the shadow and highlight colours too, so the search must keep clear of the
    // edges. That the enabled button shows no shadow colour in here confirms that the area misses
    // the bevel.
    const CRect inside(4, 4, 96, 20); // within the bevel
    EXPECT_TRUE(AnyPixel(on, inside, RGB(0, 0, 0)));
    EXPECT_FALSE(AnyPixel(on, inside, kNcShadow));
    EXPECT_FALSE(AnyPixel(off, inside, RGB(0, 0, 0)));
    EXPECT_TRUE(AnyPixel(off, inside, kNcShadow));
    EXPECT_TRUE(AnyPixel(off, inside, kNcHighlight));
}

TEST_F(ButtonStaticTest, ChecksAndRadiosShowTheirState) {
    // The captions are empty, so a black pixel can only belong to the mark.
    CButton* check = MakeButton(BS_AUTOCHECKBOX, 83, CRect(10, 10, 110, 30), "");
    CButton* radio = MakeButton(BS_AUTORADIOBUTTON, 84, CRect(10, 40, 110, 60), "");
    const CRect checkBox(2, 5, 11, 14);
    const CRect radioDot(4, 8, 8, 12);
    // Looking at the unchecked state first proves that the areas leave out any black in the
    // outlines.
    EXPECT_FALSE(AnyPixel(check, checkBox, RGB(0, 0, 0)));
    EXPECT_FALSE(AnyPixel(radio, radioDot, RGB(0, 0, 0)));
    check->SetCheck(BST_CHECKED);
    radio->SetCheck(BST_CHECKED);
    // SetCheck comes from the program, not from the harness, so the repaint has to be pumped
    // before looking at pixels.
    h.PumpUntilIdle();
    EXPECT_TRUE(AnyPixel(check, checkBox, RGB(0, 0, 0)));
    EXPECT_TRUE(AnyPixel(radio, radioDot, RGB(0, 0, 0)));
    EXPECT_EQ(h.ClientPixel(radio, CPoint(6, 10)), 0x000000u);
}

TEST_F(ButtonStaticTest, TheParentChoosesStaticAndDialogColours) {
    CRecordingDialog dialog;
    std::vector<UINT> kinds;
    dialog.m_onCtlColor = [&](CDC* dc, CWnd*, UINT kind) -> HBRUSH {
        kinds.push_back(kind);
        dc->SetTextColor(RGB(255, 255, 255));
        // With an opaque background the text would fill its cells with the DC's background colour
        // instead of letting the brush show.
        dc->SetBkMode(TRANSPARENT);
        return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    };
    OpenDialog(dialog);
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), CTLCOLOR_DLG), kinds.end());
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), CTLCOLOR_STATIC), kinds.end());
    EXPECT_EQ(h.ClientPixel(&dialog, CPoint(2, 168)), 0x000000u); // the dialog's own background
    CWnd* label = dialog.GetDlgItem(kLabel);
    CRect r;
    label->GetClientRect(&r);
    // White can only come from the text colour set above, and the missing face colour shows that
    // the returned brush replaced the default one.
    EXPECT_TRUE(AnyPixel(label, r, RGB(255, 255, 255)));
    EXPECT_FALSE(AnyPixel(label, r, kNcFace));
}

// A label of the game's own that picks its colours itself (a reflected WM_CTLCOLORSTATIC).
class CRedLabel : public CStatic {
public:
    // The answer hands out this brush's address, so it must live as long as the label can be
    // painted.
    CBrush m_red{RGB(255, 0, 0)};

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        if (message != WM_CTLCOLORSTATIC) return CStatic::OnChildNotify(message, wParam, lParam, result);
        *result = reinterpret_cast<LRESULT>(&m_red);
        // TRUE says that the question is answered and that result holds the brush.
        return TRUE;
    }
};

TEST_F(ButtonStaticTest, AControlWithAnObjectMayAnswerItsOwnColourQuestion) {
    CRecordingDialog dialog;
    OpenDialog(dialog);
    CRedLabel label;
    ASSERT_TRUE(label.SubclassDlgItem(kLabel, &dialog));
    label.Invalidate();
    h.PumpUntilIdle();
    CRect r;
    label.GetClientRect(&r);
    // No colour handler is set on the dialog yet, so the question comes back to the label itself.
    EXPECT_EQ(h.ClientPixel(&label, CPoint(r.right - 1, r.bottom - 1)), 0xFF0000u);

    // The parent still comes first: what it answers stands.
    dialog.m_onCtlColor = [](CDC*, CWnd*, UINT) { return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)); };
    label.Invalidate();
    h.PumpUntilIdle();
    EXPECT_EQ(h.ClientPixel(&label, CPoint(r.right - 1, r.bottom - 1)), 0x000000u);
}

TEST_F(ButtonStaticTest, StaticsPassTheMouseThroughUnlessTheyNotify) {
    CRecordingDialog dialog;
    OpenDialog(dialog);
    // A radio button inside a group box: the box lies over it but takes no click.
    h.Click(dialog.GetDlgItem(kRadioY), CPoint(3, 3));
    EXPECT_EQ(dialog.GetCheckedRadioButton(kRadioX, kRadioZ), static_cast<int>(kRadioY));

    CWnd* icon = dialog.GetDlgItem(kIcon);
    // Drops what the radio click reported, leaving only the icon's notifications.
    dialog.Clear();
    h.AdvanceTime(1000);
    h.Click(icon, CPoint(2, 2));
    // Keeps the single click from merging with the double click that follows. Together they give
    // three entries: one click, then a click and a double click.
    h.AdvanceTime(1000);
    h.DoubleClick(icon, CPoint(2, 2));
    EXPECT_EQ(dialog.m_commands, (Commands{{kIcon, STN_CLICKED}, {kIcon, STN_CLICKED}, {kIcon, STN_DBLCLK}}));
}

TEST_F(ButtonStaticTest, AnIconStaticShowsItsTemplatePictureAtThePicturesSize) {
    CRecordingDialog dialog;
    OpenDialog(dialog);
    CStatic icon;
    ASSERT_TRUE(icon.SubclassDlgItem(kIcon, &dialog));
    EXPECT_EQ(icon.GetIcon(), &m_icon);
    CRect r;
    icon.GetClientRect(&r);
    // The control takes the size of its picture, whatever the template says; the smaller bitmap
    // below shrinks it again to 8 by 4.
    EXPECT_EQ(r.Size(), CSize(16, 16));
    EXPECT_EQ(h.ClientPixel(&icon, CPoint(8, 8)), 0xFF0000u);

    CBitmap other;
    other.CreateBitmap(8, 4, 1, 32, nullptr); // black
    // SetIcon returns the picture it replaces.
    EXPECT_EQ(icon.SetIcon(&other), &m_icon);
    h.PumpUntilIdle();
    icon.GetClientRect(&r);
    EXPECT_EQ(r.Size(), CSize(8, 4));
    EXPECT_EQ(h.ClientPixel(&icon, CPoint(2, 2)), 0x000000u);
    // The second bitmap was declared after the control and is destroyed first, so the control must
    // let go of it here.
    icon.SetIcon(nullptr);
}

TEST_F(ButtonStaticTest, StaticTextAlignsAndWrapsAsItsStyleSays) {
    struct Case {
        const char* name;
        DWORD style;
        bool leftInk;  // ink at the left end of the first line
        bool rightInk; // ink at its right end
        bool secondLine;
    };
    // Two six-letter words in 6-pixel cells: 78 pixels on one line, so 60 pixels wrap them.
    const Case cases[] = {
        {"left, wrapping", SS_LEFT, true, false, true},
        {"right", SS_RIGHT, false, true, true},
        {"no word wrap: cut off", SS_LEFTNOWORDWRAP, true, true, false},
        {"simple", SS_SIMPLE, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CStatic label;
        ASSERT_TRUE(label.Create("WWWWWW WWWWWW", WS_CHILD | WS_VISIBLE | c.style, CRect(10, 10, 70, 40), &parent, 99));
        // The cell width that these numbers rest on belongs to this fixed-pitch font, so it must
        // be set before any pixel is read.
        label.SetFont(GetDialogFont("ＭＳ ゴシック", 9));
        h.PumpUntilIdle();
        const std::uint32_t face = Rgb(kNcFace);
        auto ink = [&](const CRect& r) {
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x)
                    if (h.ClientPixel(&label, CPoint(x, y)) != face) return true;
            return false;
        };
        EXPECT_EQ(ink(CRect(0, 0, 15, 11)), c.leftInk);
        EXPECT_EQ(ink(CRect(45, 0, 60, 11)), c.rightInk);
        EXPECT_EQ(ink(CRect(0, 13, 60, 24)), c.secondLine);
    }
}

TEST_F(ButtonStaticTest, FramesAndRectanglesUseTheClassicColours) {
    struct Case {
        DWORD style;
        CPoint at;
        COLORREF colour;
    };
    // An etched edge is a shadow line with a highlight line one pixel further in, which is why the
    // etched frame is sampled at (0,0) and at (1,1), and the horizontal line in its second row.
    const Case cases[] = {
        {SS_BLACKRECT, CPoint(5, 5), kNcDarkShadow},  {SS_WHITERECT, CPoint(5, 5), kNcHighlight},
        {SS_GRAYFRAME, CPoint(0, 5), kNcShadow},      {SS_ETCHEDFRAME, CPoint(0, 0), kNcShadow},
        {SS_ETCHEDFRAME, CPoint(1, 1), kNcHighlight}, {SS_ETCHEDHORZ, CPoint(5, 1), kNcHighlight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        CStatic shape;
        ASSERT_TRUE(shape.Create(nullptr, WS_CHILD | WS_VISIBLE | c.style, CRect(10, 10, 40, 30), &parent, 98));
        h.PumpUntilIdle();
        EXPECT_EQ(h.ClientPixel(&shape, c.at), Rgb(c.colour));
    }
}

} // namespace
