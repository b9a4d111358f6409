// The single-line edit control: typing CP932 text, caret and selection by characters, the byte
// limit, change notifications, read-only and number edits, colours from the parent, the blinking
// caret, alignment, scrolling and the mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/DC.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "platform/HeadlessHarness.h"
#include "platform/NonClientPainter.h"
#include "platform/SurfaceColor.h"
#include "tests/support/Printers.h"

namespace {

constexpr UINT kEditId = 1291;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kHighlight = RGB(0, 128, 255);

// Records what its child edits tell it, and answers their colour questions when told to.
class CEditParent : public CWnd {
public:
    std::vector<int> m_codes;       // notification codes, in order
    std::vector<UINT> m_colourAsks; // WM_CTLCOLOR… messages
    // Runs inside the notification, while the edit is still in the middle of its own work.
    std::function<void(int)> m_onCode;
    bool m_answerColours = false;
    COLORREF m_text = kBlack;
    COLORREF m_back = kWhite;
    // Made from m_back at the first question and then kept. After changing m_back, delete the
    // brush, or the old colour goes on being returned.
    CBrush m_brush;

    int Count(int code) const { return static_cast<int>(std::count(m_codes.begin(), m_codes.end(), code)); }
    // Drops the focus and EN_MAXTEXT codes, so a test can compare just the update and change
    // pairs, in order.
    std::vector<int> Changes() const {
        std::vector<int> out;
        for (int c : m_codes) {
            if (c == EN_UPDATE || c == EN_CHANGE) out.push_back(c);
        }
        return out;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // A control's notification carries its window in lParam; menu and accelerator commands
        // have 0 there and go on to the base class.
        if (message == WM_COMMAND && lParam != 0) {
            m_codes.push_back(HIWORD(wParam));
            if (m_onCode) m_onCode(HIWORD(wParam));
            return 0;
        }
        if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORSTATIC) {
            m_colourAsks.push_back(message);
            // No brush means no answer, and the edit falls back on its default colours.
            if (!m_answerColours) return 0;
            // In this platform layer the message carries a CDC pointer and the answer is a CBrush
            // pointer, not the raw handles of Win32. Sender and receiver have to agree on this, as
            // the casts check nothing.
            CDC* dc = reinterpret_cast<CDC*>(wParam);
            dc->SetTextColor(m_text);
            dc->SetBkColor(m_back);
            if (!m_brush.GetSafeHandle()) m_brush.CreateSolidBrush(m_back);
            return reinterpret_cast<LRESULT>(&m_brush);
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// What a game edit does with some keys before the edit sees them: '+' is taken for itself.
class CPlusTakingEdit : public CEdit {
public:
    int m_plus = 0;

protected:
    // Returning without the base class keeps the '+' out of the text.
    void OnChar(UINT ch, UINT repeat, UINT flags) override {
        if (ch == '+') {
            ++m_plus;
            return;
        }
        CEdit::OnChar(ch, repeat, flags);
    }
};

class EditTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixed-pitch Gothic: 6 pixels a byte at this size, so positions are easy to reckon.
        m_font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, FIXED_PITCH, "ＭＳ ゴシック");
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200,
                                      nullptr, nullptr));
        m_parent.SetActiveWindow();
    }
    void TearDown() override {
        // Keeps a picture of the canvas under the test's name, taken while the windows still
        // exist.
        if (HasFailure()) m_h.SaveCanvasPng(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    // A 120 x 24 edit with a sunken edge (a 116 x 20 client area) and 2-pixel margins.
    void Make(CEdit& edit, DWORD style = ES_AUTOHSCROLL, int width = 120) {
        ASSERT_TRUE(edit.CreateEx(WS_EX_CLIENTEDGE, WC_EDIT, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style,
                                  CRect(10, 10, 10 + width, 34), &m_parent, kEditId));
        edit.SetFont(&m_font);
        // With this margin and 6 pixels a byte, byte offset n of unscrolled, left-aligned text
        // starts at client x = 2 + 6n. The pixel and mouse tests reckon with this.
        edit.SetMargins(2, 2);
        m_h.PumpUntilIdle();
    }

    CString TextOf(const CWnd& wnd) const {
        CString text;
        wnd.GetWindowText(text);
        return text;
    }
    std::pair<int, int> Sel(const CEdit& edit) const {
        // Starting from -1, which is no valid offset, makes a GetSel that writes nothing show up.
        int start = -1;
        int end = -1;
        edit.GetSel(start, end);
        return {start, end};
    }
    void ShiftKey(UINT vk) {
        m_h.KeyDown(VK_SHIFT);
        m_h.Key(vk);
        m_h.KeyUp(VK_SHIFT);
    }
    int MidRow(const CEdit& edit) const {
        CRect client;
        edit.GetClientRect(&client);
        return client.Height() / 2;
    }
    // The caret: the one column of the middle row that changes when the caret blinks off.
    int CaretX(const CEdit& edit) {
        CRect client;
        edit.GetClientRect(&client);
        const int y = MidRow(edit);
        std::vector<std::uint32_t> on;
        for (int x = 0; x < client.Width(); ++x)
            on.push_back(m_h.ClientPixel(&edit, CPoint(x, y)));
        // Half a second is one blink phase, so a caret that was on is now off. The edit must have
        // the focus and its caret must just have been shown, for example by a key press, or the
        // two samples do not straddle exactly one change.
        m_h.AdvanceTime(500);
        std::vector<int> changed;
        for (int x = 0; x < client.Width(); ++x) {
            if (m_h.ClientPixel(&edit, CPoint(x, y)) != on[static_cast<size_t>(x)]) changed.push_back(x);
        }
        m_h.AdvanceTime(500); // on again
        // A failure is a negative number that tells how many columns changed: -1000 for none,
        // -1003 for three. It cannot be mistaken for a column.
        return changed.size() == 1 ? changed[0] : -1000 - static_cast<int>(changed.size());
    }

    // Declared first, so it is built before the font and the parent window and destroyed after
    // them.
    CHeadlessHarness m_h;
    CFont m_font;
    CEditParent m_parent;
};

TEST_F(EditTest, TypedTextArrivesAsCp932WithDoubleByteCharactersWhole) {
    CEdit edit;
    Make(edit);
    edit.SetFocus();
    m_h.Type("ab東京ﾊﾟc");
    EXPECT_EQ(TextOf(edit), "ab東京ﾊﾟc");
    // Lengths and offsets count bytes: three ASCII letters, two double-byte characters and two
    // half-width ones make 3 + 4 + 2 = 9.
    EXPECT_EQ(edit.SendMessage(WM_GETTEXTLENGTH), 9);
    EXPECT_EQ(Sel(edit), std::make_pair(9, 9));
}

// One input step. When typed is set, vk and shift are ignored.
struct Stroke {
    UINT vk = 0;
    bool shift = false;
    const char* typed = nullptr; // typed text instead of a key
};

// Selections are byte offsets, given as start and end with the smaller one first.
struct CaretCase {
    const char* name;
    int selStart;
    int selEnd;
    std::vector<Stroke> strokes;
    std::pair<int, int> want;
    const char* wantText;
};

TEST_F(EditTest, CaretAndSelectionMoveByWholeCharacters) {
    // a | ソ (83 5C) | 表 (95 5C) | ﾊ | b: boundaries at 0, 1, 3, 5, 6, 7.
    const char* const kText = "aソ表ﾊb";
    // The trail byte 5C is also the ASCII backslash, so code that looks at single bytes would take
    // half a character for a whole one. Three steps left from 7 go to 6, 5 and 3; with Shift the
    // anchor stays at 7 and the selection is {3, 7}. Setting 2 to 4 points into ソ and 表, and each
    // end moves back to its character's start, 1 and 3. Typing 東 over 1 to 5 leaves the caret at 1
    // + 2 = 3.
    const CaretCase cases[] = {
        {"right steps over a double-byte character", 1, 1, {{VK_RIGHT}}, {3, 3}, kText},
        {"left steps back over one", 5, 5, {{VK_LEFT}}, {3, 3}, kText},
        {"left from the end over half-width and double-byte", 7, 7, {{VK_LEFT}, {VK_LEFT}, {VK_LEFT}}, {3, 3}, kText},
        {"shift-right selects whole characters", 0, 0, {{VK_RIGHT, true}, {VK_RIGHT, true}}, {0, 3}, kText},
        {"shift-left from the end", 7, 7, {{VK_LEFT, true}, {VK_LEFT, true}, {VK_LEFT, true}}, {3, 7}, kText},
        {"a selection set inside characters starts them", 2, 4, {}, {1, 3}, kText},
        {"end and home", 3, 3, {{VK_END}}, {7, 7}, kText},
        {"home", 3, 3, {{VK_HOME}}, {0, 0}, kText},
        {"left drops a selection at its start", 1, 5, {{VK_LEFT}}, {1, 1}, kText},
        {"right drops a selection at its end", 1, 5, {{VK_RIGHT}}, {5, 5}, kText},
        {"backspace removes a whole character with a 5C trail", 5, 5, {{VK_BACK}}, {3, 3}, "aソﾊb"},
        {"delete removes a whole character", 1, 1, {{VK_DELETE}}, {1, 1}, "a表ﾊb"},
        {"delete removes the selection", 1, 5, {{VK_DELETE}}, {1, 1}, "aﾊb"},
        {"backspace at the start does nothing", 0, 0, {{VK_BACK}}, {0, 0}, kText},
        {"typing replaces the selection", 1, 5, {{0, false, "東"}}, {3, 3}, "a東ﾊb"},
    };
    for (const CaretCase& c : cases) {
        SCOPED_TRACE(c.name);
        CEdit edit;
        Make(edit);
        edit.SetWindowText(kText);
        edit.SetFocus();
        // Set last, so the case starts from this selection whatever the new text and the focus did
        // to it.
        edit.SetSel(c.selStart, c.selEnd);
        for (const Stroke& s : c.strokes) {
            if (s.typed) {
                m_h.Type(s.typed);
            } else if (s.shift) {
                ShiftKey(s.vk);
            } else {
                m_h.Key(s.vk);
            }
        }
        EXPECT_EQ(Sel(edit), c.want);
        EXPECT_EQ(TextOf(edit), c.wantText);
        edit.DestroyWindow();
    }
}

TEST_F(EditTest, SetSelMinusOneMeansTheEndOrNoSelection) {
    CEdit edit;
    Make(edit);
    edit.SetWindowText("abcd");
    edit.SetSel(0, -1);
    EXPECT_EQ(Sel(edit), std::make_pair(0, 4));
    // The packed form holds the start in the low word and the end in the high word.
    EXPECT_EQ(edit.GetSel(), static_cast<DWORD>(MAKELPARAM(0, 4)));
    edit.SetSel(-1, 0);
    // A start of -1 drops the selection and leaves the caret at its end, here 4.
    EXPECT_EQ(Sel(edit), std::make_pair(4, 4));
    // A packed selection carries -1 as a 16-bit word.
    edit.SetSel(static_cast<DWORD>(MAKELPARAM(1, -1)));
    // The high word FFFF has to be read as -1, meaning the end of the text, and not as 65535.
    EXPECT_EQ(Sel(edit), std::make_pair(1, 4));
}

struct LimitCase {
    const char* name;
    int limit; // 0: the default
    std::string start;
    const char* typed;
    bool replaceSel; // inserted with ReplaceSel instead of typed
    std::string want;
    // Whether EN_MAXTEXT is expected at all, not how often.
    bool wantMaxText;
};

TEST_F(EditTest, TheByteLimitRefusesWhatWouldPassItWithoutSplittingACharacter) {
    // One byte below the default limit, so "b" still fits and "c" is refused.
    const std::string almostFull(29999, 'a');
    // Typed characters are taken or refused whole: with limit 5, "abcd" and 東 would make 6 bytes,
    // so 東 is dropped, yet a following "e" fits. ReplaceSel instead keeps as many whole characters
    // as it can: "ab" leaves room for 4 bytes, which is 東京 without 都. Filling the limit exactly is
    // not a refusal and sends no EN_MAXTEXT.
    const LimitCase cases[] = {
        {"ascii fills up to the limit", 5, "", "abcdefg", false, "abcde", true},
        {"a double-byte character one byte short is refused", 5, "abcd", "東", false, "abcd", true},
        {"a double-byte character that fits", 6, "abcd", "東", false, "abcd東", false},
        {"after a refusal a single byte still fits", 5, "abcd", "東e", false, "abcde", true},
        {"the default limit is 30000 bytes", 0, almostFull, "bc", false, almostFull + "b", true},
        {"a replacement is cut to whole characters", 6, "ab", "東京都", true, "ab東京", true},
        {"a replacement that fits", 6, "ab", "東京", true, "ab東京", false},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        CEdit edit;
        Make(edit);
        if (c.limit) edit.LimitText(c.limit);
        edit.SetWindowText(c.start.c_str());
        edit.SetFocus();
        const int end = static_cast<int>(c.start.size());
        edit.SetSel(end, end);
        // SetWindowText sends notifications of its own, so the record starts after the set-up.
        m_parent.m_codes.clear();
        if (c.replaceSel) {
            edit.ReplaceSel(c.typed);
        } else {
            m_h.Type(c.typed);
        }
        EXPECT_EQ(TextOf(edit), CString(c.want));
        EXPECT_EQ(m_parent.Count(EN_MAXTEXT) > 0, c.wantMaxText);
        edit.DestroyWindow();
    }
}

TEST_F(EditTest, ChangesAreAnnouncedOncePerChangeByTheUserOrTheProgram) {
    CEdit edit;
    Make(edit);
    edit.SetFocus();
    const std::vector<int> once = {EN_UPDATE, EN_CHANGE};
    struct Step {
        const char* name;
        std::function<void()> act;
        int changes;
    };
    // The steps share one edit and build on each other: the selection made while moving the caret
    // is what the first backspace removes, and that leaves the empty edit for the second one.
    // Reordering them changes the counts.
    const Step steps[] = {
        {"two typed characters", [&] { m_h.Type("ab"); }, 2},
        {"a double-byte character is one change", [&] { m_h.Type("東"); }, 1},
        {"SetWindowText", [&] { edit.SetWindowText("xyz"); }, 1},
        {"ReplaceSel", [&] { edit.ReplaceSel("q"); }, 1},
        {"moving the caret and selecting",
         [&] {
             edit.SetSel(0, -1);
             m_h.Key(VK_HOME);
             ShiftKey(VK_END);
         },
         0},
        {"backspace over the selection", [&] { m_h.Key(VK_BACK); }, 1},
        {"backspace in an empty edit", [&] { m_h.Key(VK_BACK); }, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        m_parent.m_codes.clear();
        s.act();
        // Each change must give EN_UPDATE and then EN_CHANGE, so two changes give the pair twice
        // and not two updates followed by two changes.
        std::vector<int> want;
        for (int i = 0; i < s.changes; ++i)
            want.insert(want.end(), once.begin(), once.end());
        EXPECT_EQ(m_parent.Changes(), want);
    }
}

TEST_F(EditTest, AChangeHandlerMayDestroyTheEdit) {
    CEdit edit;
    Make(edit);
    edit.SetFocus();
    m_parent.m_onCode = [&](int code) {
        // EN_UPDATE comes first, so the window is gone before EN_CHANGE is due. After a
        // notification the edit has to check that it still exists before it touches its state or
        // sends anything more.
        if (code == EN_UPDATE) edit.DestroyWindow();
    };
    m_h.Type("ab");
    EXPECT_FALSE(::IsWindow(edit.m_hWnd));
    EXPECT_EQ(m_parent.Count(EN_CHANGE), 0);
}

TEST_F(EditTest, ReadOnlyRefusesTheUserButTheCaretStillMoves) {
    CEdit edit;
    Make(edit, ES_AUTOHSCROLL | ES_READONLY);
    edit.SetWindowText("abc");
    edit.SetFocus();
    m_parent.m_codes.clear();
    // Backspace is tried at the end and Delete at the start, so both have a character they could
    // remove.
    m_h.Key(VK_END);
    m_h.Type("x");
    m_h.Key(VK_BACK);
    m_h.Key(VK_HOME);
    m_h.Key(VK_DELETE);
    EXPECT_EQ(TextOf(edit), "abc");
    EXPECT_TRUE(m_parent.Changes().empty());
    ShiftKey(VK_RIGHT);
    EXPECT_EQ(Sel(edit), std::make_pair(0, 1));

    edit.SetReadOnly(FALSE);
    EXPECT_EQ(edit.GetStyle() & ES_READONLY, 0u);
    // The selection of "a" outlives the change of mode, so "x" replaces it.
    m_h.Type("x");
    EXPECT_EQ(TextOf(edit), "xbc");
}

TEST_F(EditTest, ANumberEditTakesDigitsOnly) {
    CEdit edit;
    Make(edit, ES_AUTOHSCROLL | ES_NUMBER);
    edit.SetFocus();
    // The double-byte character is refused whole; neither of its bytes gets into the text.
    m_h.Type("1a2東-3 ");
    EXPECT_EQ(TextOf(edit), "123");
}

TEST_F(EditTest, ControlCharactersTypeNothing) {
    CEdit edit;
    Make(edit);
    edit.SetFocus();
    m_h.Type("a");
    // These keys also arrive as the characters 13, 27 and 9, which must not be inserted. The
    // parent is a plain window, so no dialog takes Tab or Enter first.
    m_h.Key(VK_RETURN);
    m_h.Key(VK_ESCAPE);
    m_h.Key(VK_TAB);
    m_h.Type("b");
    EXPECT_EQ(TextOf(edit), "ab");
}

TEST_F(EditTest, FocusComingAndGoingIsAnnounced) {
    CEdit edit;
    CEdit other;
    Make(edit);
    ASSERT_TRUE(other.CreateEx(WS_EX_CLIENTEDGE, WC_EDIT, "", WS_CHILD | WS_VISIBLE, CRect(10, 50, 130, 74), &m_parent,
                               kEditId + 1));
    // Forgets what creating the two edits announced, so the focus counts start at zero.
    m_parent.m_codes.clear();
    m_h.Click(&edit, CPoint(5, 10));
    EXPECT_EQ(::GetFocus(), edit.m_hWnd);
    EXPECT_EQ(m_parent.Count(EN_SETFOCUS), 1);
    other.SetFocus();
    EXPECT_EQ(m_parent.Count(EN_KILLFOCUS), 1);
}

// Records what its controls tell it.
class CNotedDialog : public CDialog {
public:
    std::vector<std::pair<int, int>> m_notes; // id, code

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // A non-zero lParam marks a notification from a control. It is recorded before the base
        // class can act on it.
        if (lParam) m_notes.emplace_back(LOWORD(wParam), HIWORD(wParam));
        return CDialog::OnCommand(wParam, lParam);
    }
};

TEST_F(EditTest, TabbingToTheNextEditInADialogMovesTheFocusAndSelectsItsText) {
    constexpr DWORD kStyle = static_cast<DWORD>(ES_AUTOHSCROLL) | WS_TABSTOP;
    // The template refers to this array instead of holding a copy, so the array needs static
    // storage to be usable in a constexpr object.
    static constexpr DialogItem kItems[] = {
        {kEditId, WC_EDIT, "one", kStyle, WS_EX_CLIENTEDGE, {7, 7, 60, 12}},
        {kEditId + 1, WC_EDIT, "two", kStyle, WS_EX_CLIENTEDGE, {7, 25, 60, 12}},
    };
    static constexpr DialogTemplate kEdits{
        175, {0, 0, 100, 50}, nullptr, 9, "edits", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, kItems};
    CNotedDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(kEdits, &m_parent));
    m_h.PumpUntilIdle();
    HWND one = dialog.GetDlgItem(kEditId)->m_hWnd;
    HWND two = dialog.GetDlgItem(kEditId + 1)->m_hWnd;
    ASSERT_EQ(::GetFocus(), one);
    // The first edit got the focus when the dialog opened; its notifications are not part of this
    // check.
    dialog.m_notes.clear();

    m_h.Key(VK_TAB);
    EXPECT_EQ(::GetFocus(), two);
    // The edit losing the focus reports before the one gaining it.
    const std::vector<std::pair<int, int>> want = {{kEditId, EN_KILLFOCUS}, {kEditId + 1, EN_SETFOCUS}};
    EXPECT_EQ(dialog.m_notes, want);
    // All three bytes of "two" are selected, which is why the "x" typed next replaces the whole
    // text.
    EXPECT_EQ(::SendMessage(two, EM_GETSEL), MAKELPARAM(0, 3));
    m_h.Type("x");
    EXPECT_EQ(TextOf(*dialog.GetDlgItem(kEditId + 1)), "x");
    EXPECT_EQ(TextOf(*dialog.GetDlgItem(kEditId)), "one");
    dialog.DestroyWindow();
}

TEST_F(EditTest, AGameSubclassSeesEveryKeyFirstAndPassesTheRestOn) {
    CEdit made;
    Make(made);
    // Releases the window from its first object without destroying it, so that a second object can
    // take over the same handle.
    HWND hwnd = made.UnsubclassWindow();
    CPlusTakingEdit edit;
    ASSERT_TRUE(edit.SubclassWindow(hwnd));
    edit.SetFocus();
    m_h.Type("1+2");
    EXPECT_EQ(TextOf(edit), "12");
    // The '+' was counted by the subclass and never reached the text, while the digits went
    // through to CEdit.
    EXPECT_EQ(edit.m_plus, 1);
    edit.DestroyWindow();
}

TEST_F(EditTest, AnEditWithoutAnObjectKeepsItsOwnState) {
    // As a dialog template makes it: nothing but the handle.
    HWND hwnd = CreateWindowEx(WS_EX_CLIENTEDGE, WC_EDIT, "init", WS_CHILD | WS_VISIBLE, 10, 10, 120, 24,
                               m_parent.m_hWnd, kEditId);
    ASSERT_NE(hwnd, nullptr);
    ::SendMessage(hwnd, EM_SETSEL, 0, -1);
    ::SendMessage(hwnd, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("東"));
    char buffer[16] = {};
    // WM_GETTEXT returns the bytes copied without the terminator. The selection from 0 to -1
    // covered all of "init", so just the 2 bytes of 東 remain.
    EXPECT_EQ(::SendMessage(hwnd, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer)), 2);
    EXPECT_EQ(CString(buffer), "東");
    // The replacement is the single change reported; the initial text given at creation is not
    // one.
    EXPECT_EQ(m_parent.Count(EN_CHANGE), 1);
    ::DestroyWindow(hwnd);
}

struct ColourCase {
    const char* name;
    DWORD style;
    bool disabled;
    bool parentAnswers;
    // This colour and the next are used just when parentAnswers is set.
    COLORREF parentText;
    COLORREF parentBack;
    UINT wantAsk;
    COLORREF wantBack;
    COLORREF wantText;
};

TEST_F(EditTest, ColoursComeFromTheParentAndReachThePixels) {
    // Read-only and disabled edits ask with WM_CTLCOLORSTATIC, and a plain one with
    // WM_CTLCOLOREDIT. A parent's answer wins over the default white or grey.
    const ColourCase cases[] = {
        {"a plain edit is black on white", 0, false, false, 0, 0, WM_CTLCOLOREDIT, kWhite, kBlack},
        {"highlighted: white on light blue", 0, false, true, kWhite, kHighlight, WM_CTLCOLOREDIT, kHighlight, kWhite},
        {"the game's white on black", 0, false, true, kWhite, kBlack, WM_CTLCOLOREDIT, kBlack, kWhite},
        {"read-only asks as a static and is grey", ES_READONLY, false, false, 0, 0, WM_CTLCOLORSTATIC, kNcFace, kBlack},
        {"read-only in the parent's colours", ES_READONLY, false, true, kWhite, kBlack, WM_CTLCOLORSTATIC, kBlack,
         kWhite},
        {"disabled text is grey", 0, true, false, 0, 0, WM_CTLCOLORSTATIC, kNcFace, kNcShadow},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_parent.m_answerColours = c.parentAnswers;
        m_parent.m_text = c.parentText;
        m_parent.m_back = c.parentBack;
        // Without this the brush of an earlier case would still fill the background in that case's
        // colour.
        m_parent.m_brush.DeleteObject();
        m_parent.m_colourAsks.clear();
        CEdit edit;
        Make(edit, ES_AUTOHSCROLL | c.style);
        edit.SetWindowText("WW");
        if (c.disabled) edit.EnableWindow(FALSE);
        m_h.PumpUntilIdle();
        ASSERT_FALSE(m_parent.m_colourAsks.empty());
        // The last question counts: Make has already painted the edit once, before it was given
        // its text or disabled.
        EXPECT_EQ(m_parent.m_colourAsks.back(), c.wantAsk);
        CRect client;
        edit.GetClientRect(&client);
        // Four pixels from the right edge is x = 112, well past "WW", which ends at 14, so this is
        // pure background.
        EXPECT_EQ(m_h.ClientPixel(&edit, CPoint(client.right - 4, MidRow(edit))), ToSurfaceColor(c.wantBack));
        // Searches the 12 columns of the two letters for one pixel in the text colour. The edit
        // has no focus here, so a caret cannot be taken for text.
        bool textSeen = false;
        for (int x = 2; x < 14 && !textSeen; ++x) {
            for (int y = 0; y < client.Height() && !textSeen; ++y)
                textSeen = m_h.ClientPixel(&edit, CPoint(x, y)) == ToSurfaceColor(c.wantText);
        }
        EXPECT_TRUE(textSeen);
        edit.DestroyWindow();
    }
}

TEST_F(EditTest, TheCaretBlinksEveryHalfSecondWhileTheEditHasTheFocus) {
    CEdit edit;
    Make(edit);
    edit.SetFocus();
    m_h.Type("ab");
    const CPoint caret(2 + 12, MidRow(edit)); // the margin and two half-width characters
    const std::uint32_t black = ToSurfaceColor(kBlack);
    const std::uint32_t white = ToSurfaceColor(kWhite);
    EXPECT_EQ(m_h.ClientPixel(&edit, caret), black);
    // One millisecond short of the half second the caret is still on; the next one turns it off.
    m_h.AdvanceTime(499);
    EXPECT_EQ(m_h.ClientPixel(&edit, caret), black);
    m_h.AdvanceTime(1);
    EXPECT_EQ(m_h.ClientPixel(&edit, caret), white);
    m_h.AdvanceTime(500);
    EXPECT_EQ(m_h.ClientPixel(&edit, caret), black);
    m_h.AdvanceTime(250);
    // Typing shows the caret at once and starts the half second again.
    m_h.Key(VK_LEFT);
    // The key comes 1250 ms after typing, in a phase that would have ended at 1500. With the half
    // second started again, the caret is still on 499 ms later, at 1749. The old column must be
    // cleared at once.
    const CPoint moved(2 + 6, caret.y);
    EXPECT_EQ(m_h.ClientPixel(&edit, moved), black);
    EXPECT_EQ(m_h.ClientPixel(&edit, caret), white);
    m_h.AdvanceTime(499);
    EXPECT_EQ(m_h.ClientPixel(&edit, moved), black);

    m_parent.SetFocus();
    // Four steps of 250 ms cover a whole blink cycle, so a caret that was merely in its off phase
    // would be caught.
    for (int i = 0; i < 4; ++i) {
        m_h.AdvanceTime(250);
        EXPECT_EQ(m_h.ClientPixel(&edit, moved), white) << "no caret without the focus";
    }
}

struct AlignCase {
    const char* name;
    DWORD style;
    UINT key;
    int wantCaretX;
};

TEST_F(EditTest, AlignmentPlacesTheTextAndItsCaret) {
    // "abc" is 18 pixels; the text lies between the 2-pixel margins of a 116-pixel client area,
    // and a caret at the right end keeps its own column inside them.
    const AlignCase cases[] = {
        {"left, caret at the end", ES_LEFT, VK_END, 2 + 18},
        {"left, caret at the start", ES_LEFT, VK_HOME, 2},
        {"right, caret at the end", ES_RIGHT, VK_END, 116 - 2 - 1},
        {"right, caret at the start", ES_RIGHT, VK_HOME, 116 - 2 - 1 - 18},
        {"centre, caret at the start", ES_CENTER, VK_HOME, 2 + (112 - 1 - 18) / 2},
    };
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(c.name);
        CEdit edit;
        Make(edit, ES_AUTOHSCROLL | c.style);
        edit.SetWindowText("abc");
        edit.SetFocus();
        // Besides placing the caret, the key press shows it afresh, which CaretX depends on.
        m_h.Key(c.key);
        EXPECT_EQ(CaretX(edit), c.wantCaretX);
        edit.DestroyWindow();
    }
}

TEST_F(EditTest, WithoutAutoScrollTheTextStopsAtTheVisibleWidth) {
    CEdit edit;
    // 60 wide: 52 pixels between the margins, room for eight 6-pixel characters and the caret.
    Make(edit, ES_LEFT, 60);
    edit.SetFocus();
    m_h.Type("abcdefghijkl");
    // Eight characters and the caret take 49 of the 52 pixels; a ninth would need 55, so "i" and
    // everything after it is refused and reported as EN_MAXTEXT.
    EXPECT_EQ(TextOf(edit), "abcdefgh");
    EXPECT_GT(m_parent.Count(EN_MAXTEXT), 0);
}

TEST_F(EditTest, AutoScrollKeepsTheCaretInView) {
    CEdit edit;
    Make(edit, ES_AUTOHSCROLL, 60);
    edit.SetFocus();
    m_h.Type("abcdefghijklmnop");
    EXPECT_EQ(TextOf(edit), "abcdefghijklmnop");
    // Sixteen characters are 96 pixels wide, so the text must have scrolled for the caret to lie
    // inside the margins.
    const int atEnd = CaretX(edit);
    EXPECT_GE(atEnd, 2);
    EXPECT_LT(atEnd, 56 - 2);
    m_h.Key(VK_HOME);
    EXPECT_EQ(CaretX(edit), 2);
    m_h.Key(VK_END);
    // Going to the start and back has to end at the same scroll offset as typing did.
    EXPECT_EQ(CaretX(edit), atEnd);
}

TEST_F(EditTest, AClickPutsTheCaretOnTheNearestCharacterBoundary) {
    // a | ソ | 表 | b: boundaries at x = 2, 8, 20, 32, 38.
    struct Case {
        int x;
        int want;
    };
    // The middle of a character decides: "a" covers 2 to 8, so 4 goes to offset 0 and 6 to offset
    // 1; ソ covers 8 to 20, so 13 stays at 1 and 15 goes to 3. Clicks left of the text or beyond it
    // give the first and the last offset.
    const Case cases[] = {{0, 0}, {4, 0}, {6, 1}, {13, 1}, {15, 3}, {27, 5}, {37, 6}, {100, 6}};
    CEdit edit;
    Make(edit);
    edit.SetWindowText("aソ表b");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        m_h.AdvanceTime(1000); // no double clicks
        m_h.Click(&edit, CPoint(c.x, MidRow(edit)));
        EXPECT_EQ(Sel(edit), std::make_pair(c.want, c.want));
    }
    EXPECT_EQ(::GetFocus(), edit.m_hWnd);
}

TEST_F(EditTest, DraggingSelectsAndShiftClickExtends) {
    CEdit edit;
    Make(edit);
    edit.SetWindowText("aソ表b");
    const int y = MidRow(edit);
    m_h.ButtonDown(m_h.ToScreen(&edit, CPoint(3, y)));
    m_h.MoveMouse(&edit, CPoint(30, y));
    m_h.ButtonUp(m_h.ToScreen(&edit, CPoint(30, y)));
    // The press at 3 is nearest to offset 0 and the release at 30 nearest to offset 5, at x = 32.
    EXPECT_EQ(Sel(edit), std::make_pair(0, 5));
    // The edit must give the mouse back when the button goes up, or later clicks elsewhere would
    // still reach it.
    EXPECT_EQ(::GetCapture(), nullptr);

    m_h.AdvanceTime(1000);
    // Sets a new anchor at offset 1; the Shift click at 37 moves just the other end, to offset 6.
    m_h.Click(&edit, CPoint(9, y));
    m_h.KeyDown(VK_SHIFT);
    m_h.AdvanceTime(1000);
    m_h.Click(&edit, CPoint(37, y));
    m_h.KeyUp(VK_SHIFT);
    EXPECT_EQ(Sel(edit), std::make_pair(1, 6));
}

TEST_F(EditTest, ADoubleClickSelectsAWord) {
    CEdit edit;
    Make(edit);
    edit.SetWindowText("ab 東京　cd"); // a full-width space before "cd"
    const int y = MidRow(edit);
    // x = 23 is inside 東, which starts at byte 3, at x = 20. The word runs over 東京 to byte 7: the
    // full-width space ends it just as the ASCII space before it does, and neither is selected.
    m_h.DoubleClick(m_h.ToScreen(&edit, CPoint(2 + 3 * 6 + 3, y)));
    EXPECT_EQ(Sel(edit), std::make_pair(3, 7));
}

} // namespace
