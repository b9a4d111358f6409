// The open data sheets follow the main frame's object-changed broadcast over the opening
// scenario: a base whose construction task the player changes for all bases at once shows the new
// task in its open sheet.
#include <gtest/gtest.h>

#include "document/TamrelDoc.h"
#include "info/BaseDataView.h"
#include "info/InfoFrameKinds.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "tests/shell/AppStart.h"
#include "tests/support/OpeningScenario.h"

namespace sheet_broadcast_test {

// Runs the real application with the opening scenario loaded, so a change made in the document
// reaches an open sheet through the main frame. The registered base-sheet classes are shared
// between tests, so they are saved first and put back last.
class SheetBroadcastTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = CPopupFrameKinds::Install(PopupKind::BaseData, {});
        InstallInfoFrames();
        app.LinkBuiltFiles({"kvrsnr1.snr"});
        ASSERT_TRUE(app.Start());
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_TRUE(LoadOpeningScenario(*doc));
    }
    // Popups are closed and their messages handled while the application still runs; the saved
    // classes return only after it has exited.
    void TearDown() override {
        frame->CloseAllPopups();
        app.H().PumpUntilIdle();
        app.Exit();
        CPopupFrameKinds::Install(PopupKind::BaseData, m_saved);
    }
    // Gives null if no popup opened or its pane holds another kind of view, so callers must check
    // the result.
    CBaseDataView* OpenBaseSheet(CBase* base) {
        frame->ShowBaseData(base);
        app.H().PumpUntilIdle();
        CFrameWnd* popup = frame->m_pBaseDataFrame;
        return popup ? dynamic_cast<CBaseDataView*>(popup->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
    }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    PopupFrameClasses m_saved;
};

TEST_F(SheetBroadcastTest, TheOpenBaseSheetShowsATaskChangedForAllBases) {
    CBase* base = nullptr;
    for (int i = 0; i < doc->m_BaseArray.GetSize() && !base; ++i)
        if (CBase* candidate = doc->m_BaseArray.GetAtOrNull(i); candidate && candidate->GetOwner() == kSideJapan)
            base = candidate;
    ASSERT_NE(base, nullptr);
    const int task = base->m_nConstruction;
    // Any task other than the current one will do: 0 becomes 1, and 3, say, becomes 0.
    const int other = task == 0 ? 1 : 0;
    CString before;
    base->GetConstructionTaskName(before);
    CBaseDataView* view = OpenBaseSheet(base);
    ASSERT_NE(view, nullptr);
    // Proves the sheet showed the old task before the change.
    ASSERT_EQ(view->GetSheet().construction, before);

    // No messages are pumped after this call, so the sheet must already be rebuilt when it
    // returns.
    doc->m_BaseArray.ReplaceConstructionTask(task, other);
    ASSERT_EQ(base->m_nConstruction, other);
    CString after;
    base->GetConstructionTaskName(after);
    // If both tasks had the same name, a stale sheet would pass the last check.
    ASSERT_NE(after, before);
    EXPECT_EQ(view->GetSheet().construction, after) << "rebuilt without being activated";
}

} // namespace sheet_broadcast_test
