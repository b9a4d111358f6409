#pragma once
// The fixtures of modal dialogs' tests on the program started headless: the steps the test takes
// while a dialog waits, each made on the dialog found among the active windows (a step that fails
// saves the canvas), and the keys, clicks and pixels as the player makes and sees them. A picture
// written with WriteCodedPicture tells by the colour of a pixel where in the picture it came from.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/WinTypes.h"
#include "platform/WindowDefs.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BmpFile.h"
#include "tests/support/ModalStep.h"
#include "tests/support/PlayerInput.h"

// The colour of a coded picture at a point: x in the high bits, y + 1 in the low, so never black.
inline std::uint32_t PictureColor(CPoint at) {
    return (static_cast<std::uint32_t>(at.x) << 12) | (static_cast<std::uint32_t>(at.y) + 1);
}

// For a test of several dialogs, or of one opened from another: each step names the window it
// expects, and the keys and clicks are queued for the modal loop that waits.
class ModalDialogTest : public ::testing::Test {
protected:
    // Runs once the program waits for the player in a modal window, on the active window cast to T.
    template <class T> void Step(std::function<void(T&)> step) { AddModalStep(app.H(), std::move(step)); }
    // Writes a coded picture of the size into the program folder.
    void WriteCodedPicture(const char* name, CSize size) {
        app.folder.WriteFile(name,
                             MakeBmp24(size.cx, size.cy, [](int x, int y) { return PictureColor(CPoint(x, y)); }));
    }

    void Press(UINT vk) { PressKey(app.H().Backend(), vk); }
    void MoveTo(CWnd& wnd, CPoint client) {
        wnd.ClientToScreen(&client);
        app.H().Backend().InjectMouseMove(client);
    }
    // Button 0 left, 1 right.
    void ClickAt(CWnd& wnd, CPoint client, int button = 0) {
        wnd.ClientToScreen(&client);
        ClickScreenPoint(app.H().Backend(), client, button);
    }
    // The pointer's move and click handed to the window at once, while the step runs.
    void MoveNow(CWnd& wnd, CPoint client) { app.H().MoveMouse(&wnd, client); }
    void ClickNow(CWnd& wnd, CPoint client) {
        app.H().MoveMouse(&wnd, client);
        app.H().Click(&wnd, client);
    }
    static std::string WindowText(CWnd& wnd) {
        CString text;
        wnd.GetWindowText(text);
        return text.GetString();
    }
    static CSize ClientSize(CWnd& wnd) {
        CRect rect;
        wnd.GetClientRect(&rect);
        return rect.Size();
    }

    std::uint32_t Pixel(CWnd& wnd, CPoint at) { return app.H().ClientPixel(&wnd, at) & 0xFFFFFF; }
    int PixelsOf(CWnd& wnd, const CRect& rect, std::uint32_t color) {
        int found = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                found += Pixel(wnd, CPoint(x, y)) == color;
        return found;
    }
    bool HasColor(CWnd& wnd, const CRect& rect, std::uint32_t color) { return PixelsOf(wnd, rect, color) > 0; }
    int WhitePixels(CWnd& wnd, const CRect& rect) { return PixelsOf(wnd, rect, 0xFFFFFF); }

    AppStart app;
};

// For the test of one dialog class: the steps are made on that dialog, wherever the focus is in it.
template <class Dlg> class DialogFixture : public ModalDialogTest {
protected:
    using Step = std::function<void(Dlg&)>;

    // The program ends with the test, if the test did not end it.
    void TearDown() override {
        if (AfxGetMainWnd()) app.Exit();
    }

    // Each step is made on the dialog once it waits; canvasName names the PNG a failing step
    // leaves, missing says what was not there.
    void QueueSteps(const std::vector<Step>& steps, const char* canvasName, const char* missing) {
        for (const Step& step : steps) {
            app.H().AddStep([this, step, canvasName, missing] {
                app.H().PumpUntilIdle();
                Dlg* dlg = Dialog();
                ASSERT_NE(dlg, nullptr) << missing;
                const bool failedBefore = HasFailure();
                step(*dlg);
                if (!failedBefore && HasFailure()) SaveTestCanvas(app.H(), canvasName);
            });
        }
    }
    // After the dialog ended: no step was left unmade.
    void ExpectEveryStepMade() {
        app.H().PumpUntilIdle();
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog closed before every step was made";
    }

    // The dialog waiting now, whatever window has the focus in it.
    static Dlg* Dialog() {
        for (CWnd* wnd = CWnd::GetActiveWindow(); wnd; wnd = wnd->GetOwner())
            if (auto* dlg = dynamic_cast<Dlg*>(wnd)) return dlg;
        return nullptr;
    }

    // For a dialog with a type box: Up and Down move the closed box's selection one entry.
    void ChooseType(Dlg& dlg, int entry) {
        dlg.GetTypeCombo()->SetFocus();
        const int from = dlg.GetTypeCombo()->GetCurSel();
        for (int i = from; i > entry; --i)
            Press(VK_UP);
        for (int i = from; i < entry; ++i)
            Press(VK_DOWN);
    }
    // For a dialog with a mount list placed at listPlace: a row in the dialog's client area, and a
    // point on the row's text.
    CRect MountRowRect(Dlg& dlg, const CRect& listPlace, int row) {
        CRect rect;
        dlg.GetMountList()->GetItemRect(row, &rect);
        rect.OffsetRect(listPlace.left, listPlace.top);
        return rect;
    }
    CPoint MountRowPoint(Dlg& dlg, const CRect& listPlace, int row) {
        const CRect rect = MountRowRect(dlg, listPlace, row);
        return CPoint(rect.left + 60, rect.top + rect.Height() / 2);
    }
    // For a dialog with a type box: pixels of one colour in its field, left of the arrow.
    int ComboPixels(Dlg& dlg, std::uint32_t color) {
        CRect field;
        dlg.GetTypeCombo()->GetWindowRect(&field);
        dlg.ScreenToClient(&field);
        field.right -= 20; // the arrow
        field.bottom = field.top + 14;
        return PixelsOf(dlg, field, color);
    }
};
