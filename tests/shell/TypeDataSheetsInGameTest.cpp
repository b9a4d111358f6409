// The ship-class and land-weapon data sheets in a game of scenario 1: the development screens' data
// buttons open them on the type in development, their buttons step through the game's types, and
// their history buttons open the history sheets of the type shown.
#include <gtest/gtest.h>

#include "document/TamrelDoc.h"
#include "factory/ClassDevelopmentView.h"
#include "factory/DevelopmentLinesLayout.h"
#include "factory/TankDevelopmentView.h"
#include "info/ClassDataLayout.h"
#include "info/ClassDataView.h"
#include "info/ClassSpecView.h"
#include "info/CorpsDataLayout.h"
#include "info/CorpsDataView.h"
#include "info/TankSpecView.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "shell/StepStandIns.h"
#include "tests/support/StepScreenGame.h"

namespace {

// Plays one opening game through the land-weapon screen and then the ship-class screen, so the
// second half of the test depends on the first having ended its screen. On each screen the sheet
// is reached by mouse clicks at layout positions, and its model pointer is compared with the entry
// worked out from the document's own array.
class TypeDataSheetsInGameTest : public StepScreenGameTest {
protected:
    // The view is looked up as the frame's first pane. A missing frame and a pane of another view
    // class both give null, so one ASSERT_NE at the caller covers both failures.
    template <typename View> static View* SheetIn(CFrameWnd* popup) {
        return popup ? dynamic_cast<View*>(popup->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
    }
};

TEST_F(TypeDataSheetsInGameTest, TheDevelopmentScreensOpenTheSheetsWhichStepAndOpenTheHistory) {
    ASSERT_TRUE(StartOpeningGame());
    CTamrelDoc& doc = Doc();
    CMainFrame* frame = app.Frame();

    auto* tanks = PlayUntilScreen<CTankDevelopmentView>(RUNTIME_CLASS(CTankDevelopmentView));
    ASSERT_NE(tanks, nullptr) << "the land-weapon screen";
    CCorps* tank = doc.m_CorpsArray.FindInDevelopmentByCategory(0);
    ASSERT_NE(tank, nullptr);
    // Cleared here so that both later emptiness checks count only what the sheets' own clicks
    // cause, not what happened while the game was played to this screen.
    ClearRunStepStandIns();
    ClickAt(tanks, DevelopmentLinesLayout::Line(DevelopmentLinesLayout::kDataButton, 0).CenterPoint());
    auto* corpsSheet = SheetIn<CCorpsDataView>(frame->m_pCorpsDataFrame);
    ASSERT_NE(corpsSheet, nullptr) << "the tank's data sheet opened";
    EXPECT_TRUE(GetRunStepStandIns().empty());
    EXPECT_EQ(corpsSheet->m_pCorps, tank);
    EXPECT_EQ(corpsSheet->GetTexts().title, tank->m_strName);
    // Next steps to the following type of the game's array that is not secret.
    const int at = doc.m_CorpsArray.IndexOfObject(tank);
    // The modulo wraps past the end: with 5 types and the tank at index 4, the search starts at 0.
    // The loop below ends only if some type is not secret.
    int expected = (at + 1) % doc.m_CorpsArray.GetSize();
    while (doc.m_CorpsArray.GetAtOrNull(expected)->m_bSecret)
        expected = (expected + 1) % doc.m_CorpsArray.GetSize();
    ClickAt(corpsSheet, CorpsDataLayout::kNext.CenterPoint());
    EXPECT_EQ(corpsSheet->m_pCorps, doc.m_CorpsArray.GetAtOrNull(expected));
    // Pressed after stepping, so a history sheet still tied to the type in development would fail
    // the check.
    ClickAt(corpsSheet, CorpsDataLayout::kHistory.CenterPoint());
    auto* tankSpec = SheetIn<CTankSpecView>(frame->m_pTankSpecFrame);
    ASSERT_NE(tankSpec, nullptr) << "the history sheet of the type shown";
    EXPECT_EQ(tankSpec->m_pCorps, doc.m_CorpsArray.GetAtOrNull(expected));
    // Esc closes the sheet; the screen goes on.
    corpsSheet->SendMessage(WM_CHAR, 27);
    // The frame pointer is read only after the queue has drained; corpsSheet is not used again
    // from here on.
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->m_pCorpsDataFrame, nullptr);
    EndScreen(tanks);

    auto* classes = PlayUntilScreen<CClassDevelopmentView>(RUNTIME_CLASS(CClassDevelopmentView), 1);
    ASSERT_NE(classes, nullptr) << "the ship-class screen follows in the same turn";
    CClass* developed = doc.m_ClassArray.FindFirstInDevelopment(0);
    ASSERT_NE(developed, nullptr);
    ClickAt(classes, DevelopmentLinesLayout::Line(DevelopmentLinesLayout::kDataButton, 0).CenterPoint());
    auto* classSheet = SheetIn<CClassDataView>(frame->m_pClassDataFrame);
    ASSERT_NE(classSheet, nullptr) << "the class's data sheet opened";
    EXPECT_EQ(classSheet->m_pClass, developed);
    EXPECT_TRUE(classSheet->GetTexts().sameClassListEnabled) << "a Japanese class";
    const int classAt = doc.m_ClassArray.IndexOfObject(developed);
    const int count = doc.m_ClassArray.GetSize();
    ClickAt(classSheet, ClassDataLayout::kPrevious.CenterPoint());
    // Adding count before the modulo keeps the index from going negative: with 10 classes, index 0
    // gives 9. Unlike the land-weapon step, no entry is skipped here.
    EXPECT_EQ(classSheet->m_pClass, doc.m_ClassArray.GetAtOrNull((classAt + count - 1) % count));
    ClickAt(classSheet, ClassDataLayout::kHistory.CenterPoint());
    auto* classSpec = SheetIn<CClassSpecView>(frame->m_pClassSpecFrame);
    ASSERT_NE(classSpec, nullptr);
    EXPECT_EQ(classSpec->m_pClass, classSheet->m_pClass);
    // Nothing has cleared the record since the land-weapon screen, so this covers both halves of
    // the test.
    EXPECT_TRUE(GetRunStepStandIns().empty()) << "no stand-in answered for these sheets";
    EndScreen(classes);
}

} // namespace
