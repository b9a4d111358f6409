#pragma once
// The fixture of a modal dialog's test on the program started headless: the steps the test takes
// while the dialog waits, each made on the dialog found among the active windows (a step that fails
// saves the canvas), and the keys, clicks and pixels as the player makes and sees them. A picture
// written with WriteCodedPicture tells by the colour of a pixel where in the picture it came from.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/WinTypes.h"
#include "platform/WindowDefs.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BmpFile.h"
#include "tests/support/PlayerInput.h"

// The colour of a coded picture at a point: x in the high bits, y + 1 in the low, so never black.
inline std::uint32_t PictureColor(CPoint at) {
    return (static_cast<std::uint32_t>(at.x) << 12) | (static_cast<std::uint32_t>(at.y) + 1);
}

template <class Dlg> class DialogFixture : public ::testing::Test {
protected:
    using Step = std::function<void(Dlg&)>;

    // The program ends with the test, if the test did not end it.
    void TearDown() override {
        if (AfxGetMainWnd()) app.Exit();
    }

    // Writes a coded picture of the size into the program folder.
    void WriteCodedPicture(const char* name, CSize size) {
        app.folder.WriteFile(name,
                             MakeBmp24(size.cx, size.cy, [](int x, int y) { return PictureColor(CPoint(x, y)); }));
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
                if (!failedBefore && HasFailure())
                    app.H().SaveCanvasPng(std::string(canvasName) + "-" +
                                          testing::UnitTest::GetInstance()->current_test_info()->name());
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

    void Press(UINT vk) { PressKey(app.H().Backend(), vk); }
    void MoveTo(CWnd& dlg, CPoint client) {
        dlg.ClientToScreen(&client);
        app.H().Backend().InjectMouseMove(client);
    }
    void ClickAt(CWnd& dlg, CPoint client, bool right = false) {
        dlg.ClientToScreen(&client);
        ClickScreenPoint(app.H().Backend(), client, right ? 1 : 0);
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
    static std::string WindowText(CWnd& wnd) {
        CString text;
        wnd.GetWindowText(text);
        return text.GetString();
    }

    std::uint32_t Pixel(CWnd& dlg, CPoint at) { return app.H().ClientPixel(&dlg, at) & 0xFFFFFF; }
    int PixelsOf(CWnd& dlg, const CRect& rect, std::uint32_t color) {
        int found = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                found += Pixel(dlg, CPoint(x, y)) == color;
        return found;
    }
    int WhitePixels(CWnd& dlg, const CRect& rect) { return PixelsOf(dlg, rect, 0xFFFFFF); }
    // For a dialog with a type box: pixels of one colour in its field, left of the arrow.
    int ComboPixels(Dlg& dlg, std::uint32_t color) {
        CRect field;
        dlg.GetTypeCombo()->GetWindowRect(&field);
        dlg.ScreenToClient(&field);
        field.right -= 20; // the arrow
        field.bottom = field.top + 14;
        return PixelsOf(dlg, field, color);
    }

    AppStart app;
};
