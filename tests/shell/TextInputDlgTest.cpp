// The text-input dialog headless: its four modes, the 12-byte cut, the list, the painted buttons
// and the names it adds to its list.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/TamrelDoc.h"
#include "model/StringArrayPlus.h"
#include "platform/Edit.h"
#include "resources/ResourceIds.h"
#include "shell/TextInputDlg.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BmpFile.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/Printers.h"

namespace {

using namespace TextInputLayout;

// A picture whose every pixel tells its position; the two pictures differ in their blue.
std::uint32_t PictureColor(int x, int y, int which) {
    // Red holds x, green holds y and blue the picture, so (1, 1) of picture 6 is 0x010106. Each
    // coordinate has one byte: a y above 255 would run into the bits of x.
    return (static_cast<std::uint32_t>(x) << 16) | (static_cast<std::uint32_t>(y) << 8) |
           static_cast<std::uint32_t>(which);
}

// Copies the list into plain strings, so that one comparison covers the content, the order and any
// duplicate.
std::vector<std::string> Lines(const CStringArrayPlus& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.GetSize(); ++i)
        lines.emplace_back(list.GetAt(i)->GetString());
    return lines;
}

// Each test starts its own program and so gets its own document, which is why the name lists hold
// just what the test itself put there.
class TextInputDlgTest : public ::testing::Test {
protected:
    // Both pictures are written before the program starts, so they are in place whenever they are
    // loaded. Blue 6 marks the ordinary picture and 8 the one of the restore mode.
    void SetUp() override {
        app.folder.WriteFile(
            kPicture, MakeBmp24(kPictureSize.cx, kPictureSize.cy, [](int x, int y) { return PictureColor(x, y, 6); }));
        app.folder.WriteFile(kRestorePicture, MakeBmp24(kPictureSize.cx, kPictureSize.cy,
                                                        [](int x, int y) { return PictureColor(x, y, 8); }));
        ASSERT_TRUE(app.Start());
    }
    void TearDown() override { app.Exit(); }

    // Runs the dialog; each step runs once the dialog waits for input, the next one at the next wait.
    int Run(CTextInputDlg& dlg, std::vector<std::function<void()>> steps) {
        // All steps are queued first, because DoModal returns only when the dialog has closed. One
        // of the steps must therefore close it, by a key, a click on a button or a click on a row.
        for (auto& step : steps)
            app.H().AddStep(std::move(step));
        const int result = dlg.DoModal();
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog ended before every step ran";
        return result;
    }

    // The control exists only while the dialog has its window, so this is for use inside the steps
    // and not after Run has returned. There m_strText holds the result.
    CEdit* Edit(CTextInputDlg& dlg) { return static_cast<CEdit*>(dlg.GetDlgItem(IDC_TEXT_INPUT_EDIT)); }
    CString EditText(CTextInputDlg& dlg) {
        CString text;
        Edit(dlg)->GetWindowText(text);
        return text;
    }
    // Injected mouse input takes screen coordinates, while the tests think in client coordinates
    // of the dialog or of its list.
    CPoint Screen(CWnd& wnd, CPoint client) { return app.H().ToScreen(&wnd, client); }
    void MoveTo(CWnd& wnd, CPoint client) { app.H().Backend().InjectMouseMove(Screen(wnd, client)); }
    void ClickAt(CWnd& wnd, CPoint client) {
        const CPoint pt = Screen(wnd, client);
        ClickScreenPoint(app.H().Backend(), pt);
    }
    // The point is in the list's client coordinates, so it must be passed on together with
    // dlg.GetList() and not with the dialog.
    CPoint RowCentre(CTextInputDlg& dlg, int row) {
        CRect rect;
        dlg.GetList().GetItemRect(row, &rect);
        return rect.CenterPoint();
    }
    // Whether the row shows a pixel of the colour, read from the dialog's surface.
    bool RowHasColor(CTextInputDlg& dlg, int row, std::uint32_t color) {
        CRect rect;
        dlg.GetList().GetItemRect(row, &rect);
        // Searches the whole row, since the text covers only some of its pixels and a fixed point
        // could fall between the strokes. One exact match is enough.
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                if (app.H().ClientPixel(&dlg.GetList(), CPoint(x, y)) == color) return true;
        return false;
    }
    std::uint32_t Pixel(CTextInputDlg& dlg, CPoint client) { return app.H().ClientPixel(&dlg, client); }

    CTamrelDoc& Doc() { return *app.Frame()->GetTamrelDoc(); }

    AppStart app;
};

TEST_F(TextInputDlgTest, EachModeHasItsCaptionPictureFieldAndList) {
    // The preset also decides whether OK starts enabled, and picture is the blue value expected in
    // the pixels.
    const struct {
        int mode;
        const char* caption;
        bool field;
        const char* preset;
        CRect list;
        int picture;
    } cases[] = {
        {CTextInputDlg::kShipName, "艦名入力", true, "", kListRect, 6},
        {CTextInputDlg::kForceName, "部隊名入力", true, "", kListRect, 6},
        {CTextInputDlg::kBackupFolder, "退避先入力", true, "backup1", kListRect, 6},
        {CTextInputDlg::kRestoreFolder, "復帰元選択", false, "", kRestoreListRect, 8},
    };
    // One ship name, two force names and three folders: the lists differ in length, so the row
    // count alone tells which of them a mode shows.
    Doc().m_ShipNameList.AddLine("長門");
    Doc().m_UnitNameList.AddLine("第一艦隊");
    Doc().m_UnitNameList.AddLine("第二艦隊");
    for (const auto& c : cases) {
        CStringArrayPlus folders;
        folders.AddLine("a");
        folders.AddLine("b");
        folders.AddLine("c");
        CTextInputDlg dlg(app.Frame());
        dlg.m_nMode = c.mode;
        // Handed over in every mode, although the ship and force modes must show the document's
        // names instead and leave this list alone.
        dlg.m_pList = &folders;
        const int result = Run(
            dlg, {[&] {
                CString caption;
                dlg.GetWindowText(caption);
                EXPECT_EQ(caption, c.caption);
                CRect client;
                dlg.GetClientRect(&client);
                EXPECT_EQ(client.Size(), kClientSize) << c.mode;
                EXPECT_EQ(Edit(dlg)->IsWindowVisible() != FALSE, c.field) << c.mode;
                EXPECT_EQ(EditText(dlg), c.preset) << c.mode;
                // OK is enabled from the start only where the field opens with text, here just for
                // "backup1".
                EXPECT_EQ(dlg.IsOkEnabled() != FALSE, *c.preset != '\0') << c.mode;
                if (c.field) {
                    CRect edit;
                    Edit(dlg)->GetWindowRect(&edit);
                    // GetWindowRect gives screen coordinates, while the layout rectangles are
                    // relative to the dialog's client area.
                    dlg.ScreenToClient(&edit);
                    EXPECT_EQ(edit, kEditRect) << c.mode;
                    EXPECT_EQ(CWnd::GetFocus(), static_cast<CWnd*>(Edit(dlg))) << c.mode;
                }
                CRect list;
                dlg.GetList().GetWindowRect(&list);
                dlg.ScreenToClient(&list);
                EXPECT_EQ(list, c.list) << c.mode;
                const int rows = c.mode == CTextInputDlg::kShipName ? 1 : c.mode == CTextInputDlg::kForceName ? 2 : 3;
                EXPECT_EQ(dlg.GetList().GetCount(), rows) << c.mode;
                // The template's own buttons give way to the painted ones.
                EXPECT_FALSE(dlg.GetDlgItem(IDOK)->IsWindowVisible()) << c.mode;
                EXPECT_FALSE(dlg.GetDlgItem(IDCANCEL)->IsWindowVisible()) << c.mode;
                // Two points far apart show that the picture is drawn unscaled from the corner.
                // The second must read 0x8CE306, or 0x8CE308 in the restore mode.
                EXPECT_EQ(Pixel(dlg, CPoint(1, 1)), PictureColor(1, 1, c.picture)) << c.mode;
                EXPECT_EQ(Pixel(dlg, CPoint(140, 227)), PictureColor(140, 227, c.picture)) << c.mode;
                PressKey(app.H().Backend(), VK_ESCAPE);
            }});
        EXPECT_EQ(result, IDCANCEL) << c.mode;
        EXPECT_EQ(Lines(folders), (std::vector<std::string>{"a", "b", "c"})) << "a cancel adds nothing";
    }
}

TEST_F(TextInputDlgTest, TheTextIsCutTo12BytesWithoutSplittingACharacter) {
    // The limit counts bytes, not characters, and a two-byte character is kept whole or dropped
    // whole. The kept text can thus be 11 bytes long, as in the second case.
    const struct {
        const char* text;
        const char* kept;
    } cases[] = {
        {"ABCDEFGHIJKLM", "ABCDEFGHIJKL"},  // 13 single bytes
        {"ABCDEFGHIJK大", "ABCDEFGHIJK"},   // the 12th and 13th bytes are one character
        {"あいうえおかき", "あいうえおか"}, // 14 bytes
        {"ABCDEFGHIJKｱ", "ABCDEFGHIJKｱ"},   // half-width katakana are one byte each
        {"ABCDEFGHIJK", "ABCDEFGHIJK"},
    };
    CTextInputDlg dlg(app.Frame());
    Run(dlg, {[&] {
                  for (const auto& c : cases) {
                      Edit(dlg)->SetWindowText(c.text);
                      EXPECT_EQ(EditText(dlg), c.kept) << c.text;
                      // The caret is checked only where something was cut off. For the second case
                      // it must stand at 11, the byte length of what is left.
                      if (CString(c.kept) == CString(c.text)) continue;
                      int start = -1;
                      int end = -1;
                      Edit(dlg)->GetSel(start, end);
                      EXPECT_EQ(start, CString(c.kept).GetLength()) << "the caret at the end: " << c.text;
                      EXPECT_EQ(end, start) << c.text;
                  }
                  // Typed the same way: the key that would make a 13th byte is dropped.
                  Edit(dlg)->SetWindowText("");
                  // Fills the field to exactly 12 bytes. Injected keys are handled only after this
                  // step returns, so the result is read in a later one.
                  app.H().Backend().InjectText("0123456789AB");
              },
              [&] {
                  // One byte too many, then two: neither may get in, nor push out what is already
                  // there.
                  app.H().Backend().InjectText("C");
                  app.H().Backend().InjectText("大");
              },
              [&] {
                  EXPECT_EQ(EditText(dlg), "0123456789AB");
                  app.H().Backend().InjectKey(VK_ESCAPE, true);
              }});
}

TEST_F(TextInputDlgTest, OkFollowsTheTextItsFaceAndEnterTakesTheNameOnce) {
    // Listed beforehand, so that taking the same name below shows whether a duplicate is added.
    Doc().m_ShipNameList.AddLine("大和");
    CTextInputDlg dlg(app.Frame());
    // The same offset is used in three places of the picture: the button's own place, its disabled
    // face and its lit face. As each pixel tells its position, the colour read shows which face
    // was drawn.
    const CPoint okInside = kOkRect.TopLeft() + CPoint(10, 5);
    const CPoint disabledFace = kOkDisabledFace + CPoint(10, 5);
    const CPoint litFace = kOkLitFace + CPoint(10, 5);
    const int result = Run(dlg, {[&] {
                                     EXPECT_FALSE(dlg.IsOkEnabled());
                                     EXPECT_EQ(Pixel(dlg, okInside), PictureColor(disabledFace.x, disabledFace.y, 6));
                                     // Neither the pointer nor Enter takes an empty name.
                                     ClickAt(dlg, okInside);
                                     // Either action would end the dialog if OK took it. That the
                                     // next step still runs shows the dialog stayed open.
                                     PressKey(app.H().Backend(), VK_RETURN);
                                 },
                                 [&] {
                                     // The click left the pointer over the button, but a disabled
                                     // OK does not light.
                                     EXPECT_FALSE(dlg.IsOkLit());
                                     app.H().Backend().InjectText("大和");
                                 },
                                 [&] {
                                     // Lit only once the pointer moves over it again.
                                     EXPECT_TRUE(dlg.IsOkEnabled());
                                     // Enabled but unlit, the button has no face of its own: the
                                     // background picture shows through at its own coordinates.
                                     EXPECT_EQ(Pixel(dlg, okInside), PictureColor(okInside.x, okInside.y, 6));
                                     // A move of one pixel stays inside the button and is enough
                                     // to have the pointer noticed again.
                                     MoveTo(dlg, okInside + CPoint(1, 0));
                                 },
                                 [&] {
                                     EXPECT_TRUE(dlg.IsOkLit());
                                     EXPECT_EQ(Pixel(dlg, okInside), PictureColor(litFace.x, litFace.y, 6));
                                     MoveTo(dlg, CPoint(5, 5));
                                 },
                                 [&] {
                                     EXPECT_FALSE(dlg.IsOkLit());
                                     EXPECT_EQ(Pixel(dlg, okInside), PictureColor(okInside.x, okInside.y, 6));
                                     // Enter takes the name although the pointer is away from the
                                     // button and OK is dark.
                                     PressKey(app.H().Backend(), VK_RETURN);
                                 }});
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_strText, "大和");
    EXPECT_EQ(Lines(Doc().m_ShipNameList), std::vector<std::string>{"大和"}) << "a name already listed is not added";

    // A new force name joins the document's list of force names.
    CTextInputDlg force(app.Frame());
    force.m_nMode = CTextInputDlg::kForceName;
    // Typing and clicking are separate steps, because OK is enabled only once the typed text has
    // reached the field.
    EXPECT_EQ(Run(force, {[&] { app.H().Backend().InjectText("第三艦隊"); }, [&] { ClickAt(force, okInside); }}), IDOK);
    EXPECT_EQ(Lines(Doc().m_UnitNameList), std::vector<std::string>{"第三艦隊"});
    EXPECT_EQ(Lines(Doc().m_ShipNameList), std::vector<std::string>{"大和"});
}

TEST_F(TextInputDlgTest, TheBackupFolderIsTakenOnceAndANewOneIsAdded) {
    // The expected lists also fix the order: a new folder goes to the end, while the preset and
    // "old" are already there and change nothing.
    const struct {
        const char* typed; // null: the preset
        std::vector<std::string> after;
    } cases[] = {
        {nullptr, {"backup1", "old"}},
        {"old", {"backup1", "old"}},
        {"new1", {"backup1", "old", "new1"}},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so that a folder added by one does not show up in the next.
        CStringArrayPlus folders;
        folders.AddLine("backup1");
        folders.AddLine("old");
        CTextInputDlg dlg(app.Frame());
        dlg.m_nMode = CTextInputDlg::kBackupFolder;
        dlg.m_pList = &folders;
        const int result = Run(dlg, {[&] {
                                         if (c.typed) {
                                             // Emptied first, so the field ends up with the typed
                                             // characters alone and nothing left of the preset.
                                             Edit(dlg)->SetWindowText("");
                                             app.H().Backend().InjectText(c.typed);
                                         }
                                     },
                                     [&] { ClickAt(dlg, kOkRect.CenterPoint()); }});
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dlg.m_strText, c.typed ? c.typed : "backup1");
        EXPECT_EQ(Lines(folders), c.after) << (c.typed ? c.typed : "preset");
    }
}

TEST_F(TextInputDlgTest, InTheRestoreOneClickOnAFolderChoosesIt) {
    CStringArrayPlus folders;
    for (const char* name : {"alpha", "beta", "gamma"})
        folders.AddLine(name);
    CTextInputDlg dlg(app.Frame());
    dlg.m_nMode = CTextInputDlg::kRestoreFolder;
    dlg.m_pList = &folders;
    const int result = Run(dlg, {[&] {
                                     // This mode has no visible field and no preset, so OK has
                                     // nothing to take.
                                     EXPECT_FALSE(dlg.IsOkEnabled());
                                     MoveTo(dlg.GetList(), RowCentre(dlg, 2));
                                 },
                                 [&] {
                                     // The row under the pointer is drawn green, the others white.
                                     EXPECT_EQ(dlg.GetList().GetCurSel(), 2);
                                     EXPECT_TRUE(RowHasColor(dlg, 2, 0x00FF00));
                                     EXPECT_TRUE(RowHasColor(dlg, 0, 0xFFFFFF));
                                     EXPECT_FALSE(RowHasColor(dlg, 0, 0x00FF00));
                                     // The pointer rested on row 2 until now. Getting "beta" shows
                                     // that the clicked row counts and not the one highlighted
                                     // before, and the dialog closes without OK being pressed.
                                     ClickAt(dlg.GetList(), RowCentre(dlg, 1));
                                 }});
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_strText, "beta");
    EXPECT_EQ(Lines(folders), (std::vector<std::string>{"alpha", "beta", "gamma"}));
}

TEST_F(TextInputDlgTest, AChosenShipNameGoesIntoTheFieldAndTheDialogStays) {
    Doc().m_ShipNameList.AddLine("陸奥");
    Doc().m_ShipNameList.AddLine("扶桑");
    // No mode is set here, and the dialog then works on the ship names.
    CTextInputDlg dlg(app.Frame());
    const int result = Run(dlg, {[&] { ClickAt(dlg.GetList(), RowCentre(dlg, 1)); },
                                 [&] {
                                     // The second step can run only because the click on the row
                                     // left the dialog open, unlike in the restore mode. Row 1 is
                                     // the second name, since rows count from 0.
                                     EXPECT_EQ(EditText(dlg), "扶桑");
                                     EXPECT_TRUE(dlg.IsOkEnabled());
                                     ClickAt(dlg, kOkRect.CenterPoint());
                                 }});
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_strText, "扶桑");
    // The chosen name came from the list itself, so accepting it must not add it a second time.
    EXPECT_EQ(Lines(Doc().m_ShipNameList), (std::vector<std::string>{"陸奥", "扶桑"}));
}

TEST_F(TextInputDlgTest, CancelLightsUnderThePointerHoldsTheMouseAndCancels) {
    CTextInputDlg dlg(app.Frame());
    const CPoint cancelInside = kCancelRect.TopLeft() + CPoint(3, 4);
    const CPoint litFace = kCancelLitFace + CPoint(3, 4);
    const int result =
        Run(dlg, {[&] { MoveTo(dlg, cancelInside); },
                  [&] {
                      EXPECT_TRUE(dlg.IsCancelLit());
                      EXPECT_FALSE(dlg.IsOkLit());
                      // With the capture the dialog keeps receiving mouse moves outside its
                      // window. Without it the move to x = -30 below would not reach the dialog,
                      // and Cancel would stay lit.
                      EXPECT_EQ(CWnd::GetCapture(), &dlg);
                      EXPECT_EQ(Pixel(dlg, cancelInside), PictureColor(litFace.x, litFace.y, 6));
                      // The pointer leaves the dialog: the button goes dark and the
                      // mouse is let go.
                      app.H().Backend().InjectMouseMove(Screen(dlg, CPoint(-30, 100)));
                  },
                  [&] {
                      EXPECT_FALSE(dlg.IsCancelLit());
                      // The capture has to be given back, or other windows would go without mouse
                      // input.
                      EXPECT_NE(CWnd::GetCapture(), &dlg);
                      EXPECT_EQ(Pixel(dlg, cancelInside), PictureColor(cancelInside.x, cancelInside.y, 6));
                      // Cancel still works after it has been lit and gone dark once, and it leaves
                      // m_strText empty.
                      ClickAt(dlg, cancelInside);
                  }});
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dlg.m_strText, "");
}

} // namespace
