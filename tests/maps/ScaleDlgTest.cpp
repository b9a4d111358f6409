// The developer's simple scale: the distance between two bases in kilometres, always a multiple of
// 16 (a map cell), 0 for the same base; and the dialog itself, whose OK measures and stays open.
#include <gtest/gtest.h>

#include "document/TamrelDoc.h"
#include "maps/ScaleDlg.h"
#include "model/Base.h"
#include "platform/ComboBox.h"
#include "platform/WindowDefs.h"
#include "resources/ResourceIds.h"
#include "tests/shell/AppStart.h"
#include "tests/support/Printers.h"

namespace {

// The distance is rounded to whole cells before it is multiplied by 16. (200,50) to (210,40) is
// 14.14 cells, so 14 x 16 = 224; rounding after the multiplication would give 226, which is not a
// multiple of 16.
TEST(ScaleDlgTest, TheDistanceIsTheRoundedCellDistanceTimesSixteen) {
    const struct {
        CPoint a, b;
        const char* text;
    } cases[] = {
        {{100, 100}, {100, 100}, "0km"}, {{0, 0}, {3, 4}, "80km"}, // 5 cells
        {{10, 10}, {11, 11}, "16km"},                              // 1.41 rounds to 1
        {{10, 10}, {12, 11}, "32km"},                              // 2.24 rounds to 2
        {{200, 50}, {210, 40}, "224km"},                           // 14.14 rounds to 14
        {{0, 0}, {1, 1}, "16km"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CBase from, to;
        from.SetPosition(c.a);
        to.SetPosition(c.b);
        const CString text = CScaleDlg::FormatDistance(from, to);
        EXPECT_EQ(text, CString(c.text));
        // atoi stops at the "k" of "km", so the formatted text can be checked as a number.
        EXPECT_EQ(std::atoi(text) % 16, 0) << "a multiple of 16";
    }
}

TEST(ScaleDlgTest, TheDialogListsTheMainBasesAndMeasuresEachPairItIsGiven) {
    AppStart app;
    ASSERT_TRUE(app.Start());
    CMainFrame* frame = app.Frame();
    CTamrelDoc* doc = frame->GetTamrelDoc();
    // The first two places lie 3 and 4 cells apart on the axes, 5 cells or 80 km in all. The third
    // is 30 cells from the first, so measuring the wrong row would show as 480 km.
    const CPoint places[] = {{100, 100}, {103, 104}, {130, 100}};
    const char* names[] = {"甲", "乙", "丙"};
    for (int i = 0; i < 3; ++i) {
        auto* base = new CBase;
        base->SetName(names[i]);
        base->SetPosition(places[i]);
        doc->m_BaseArray.Add(base);
    }
    CString first, second, stillOpen;
    int rows = -1;
    // The step is queued before the command is sent, because the dialog is modal and the send
    // comes back only once it is closed. An ASSERT inside the lambda leaves just the lambda; the
    // results therefore travel out through the captured locals, and rows keeps -1 if the step
    // never gets that far.
    app.H().AddStep([&] {
        auto* dialog = dynamic_cast<CScaleDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(dialog, nullptr);
        CString caption;
        dialog->GetWindowText(caption);
        EXPECT_EQ(caption, CString("ﾀﾞｲｱﾛｸﾞ"));
        auto* a = static_cast<CComboBox*>(dialog->GetDlgItem(CScaleDlg::kFirstList));
        auto* b = static_cast<CComboBox*>(dialog->GetDlgItem(CScaleDlg::kSecondList));
        rows = a->GetCount();
        EXPECT_EQ(b->GetCount(), rows);
        EXPECT_EQ(a->GetCurSel(), 0);
        EXPECT_EQ(b->GetCurSel(), 0);
        // The same base on both sides.
        dialog->SendMessage(WM_COMMAND, IDOK, 0);
        dialog->GetDlgItemText(CScaleDlg::kDistanceEdit, first);
        // Moving only the second list pairs row 0 with row 1, the pair 5 cells apart.
        b->SetCurSel(1);
        dialog->SendMessage(WM_COMMAND, IDOK, 0);
        dialog->GetDlgItemText(CScaleDlg::kDistanceEdit, second);
        // The active window has to be compared before Cancel is sent, since afterwards the frame
        // is active again in either case.
        stillOpen = CWnd::GetActiveWindow() == dialog ? "open" : "closed";
        dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    frame->SendMessage(WM_COMMAND, ID_SIMPLE_SCALE, 0);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(first, CString("0km"));
    EXPECT_EQ(second, CString("80km"));
    EXPECT_EQ(stillOpen, CString("open")) << "OK measures and keeps the dialog";
    EXPECT_EQ(CWnd::GetActiveWindow(), frame) << "Cancel closed it";
    app.Exit();
}

} // namespace
