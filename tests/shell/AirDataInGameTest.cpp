// The aircraft sheet in a game of scenario 1: a Japanese air base's sheet opens from the map's
// point panel, its first aircraft row opens that type's sheet, the sheet steps to the next type
// and back, and its history button opens the type's "史実" sheet.
#include <gtest/gtest.h>

#include <string>

#include "core/TurnPhases.h"
#include "core/TurnSteps.h"
#include "info/AirDataLayout.h"
#include "info/AirDataView.h"
#include "info/AirSpecView.h"
#include "info/BaseDataLayout.h"
#include "info/BaseDataView.h"
#include "maps/PanelCommandRules.h"
#include "maps/PointPanelWnd.h"
#include "model/Air.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "shell/MapSelectionCommands.h"
#include "tests/support/GameInProgress.h"

namespace {

class AirDataInGameTest : public GameInProgressTest {
protected:
    template <class View> static View* SheetIn(CFrameWnd* frame) {
        return frame ? dynamic_cast<View*>(frame->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
    }
    // The first Japanese base with aircraft on its field.
    CBase* JapaneseAirBase() {
        CTamrelDoc& doc = Doc();
        for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i) {
            CBase* base = doc.m_BaseArray.GetAtOrNull(i);
            if (base && base->IsJapanese() && base->m_AirList.GetAir(0)) return base;
        }
        return nullptr;
    }
    void ClickOn(CWnd* view, CPoint point) {
        app.H().MoveMouse(view, point);
        app.H().Click(view, point);
        app.H().PumpUntilIdle();
    }
};

TEST_F(AirDataInGameTest, AnAircraftRowOfABaseSheetOpensTheTypeWhichStepsAndShowsItsHistory) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CMainFrame* frame = app.Frame();
    CBase* base = JapaneseAirBase();
    ASSERT_NE(base, nullptr) << "scenario 1 has aircraft at a Japanese base";

    MapSelectionCommands::MapClickSelect(*frame, base->GetPosition());
    auto* panel = dynamic_cast<CPointPanelWnd*>(frame->m_pPointPanel);
    ASSERT_NE(panel, nullptr);
    const int row = panel->GetObjects()->IndexOfObject(base);
    ASSERT_GE(row, 0);
    SendStep(*panel, TurnStep::SwitchObject, row);
    ASSERT_EQ(panel->GetSelectedObject(), base);
    panel->PressButton(PanelButton::Details);
    app.H().PumpUntilIdle();
    auto* baseSheet = SheetIn<CBaseDataView>(frame->m_pBaseDataFrame);
    ASSERT_NE(baseSheet, nullptr);
    ASSERT_EQ(baseSheet->m_pBase, base);
    ASSERT_TRUE(baseSheet->GetSheet().air[0].button) << "the first aircraft row has its data button";

    CAir* type = base->m_AirList.GetAir(0);
    ClickOn(baseSheet, BaseDataLayout::AirRowButton(0).CenterPoint());
    auto* airSheet = SheetIn<CAirDataView>(frame->m_pAirDataFrame);
    ASSERT_NE(airSheet, nullptr) << "the aircraft sheet opened";
    EXPECT_EQ(airSheet->m_pAir, type);

    // Next shows another type; previous comes back. (Time passes between the presses, or the
    // second would be a double click.)
    using AirDataLayout::kButtonHits;
    ClickOn(airSheet, kButtonHits[AirDataLayout::kNext].CenterPoint());
    airSheet->SendMessage(WM_LBUTTONUP, 0, 0);
    ASSERT_NE(airSheet->m_pAir, nullptr);
    EXPECT_NE(airSheet->m_pAir, type);
    app.H().AdvanceTime(1000);
    ClickOn(airSheet, kButtonHits[AirDataLayout::kPrevious].CenterPoint());
    airSheet->SendMessage(WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(airSheet->m_pAir, type);

    app.H().AdvanceTime(1000);
    ClickOn(airSheet, kButtonHits[AirDataLayout::kHistory].CenterPoint());
    CFrameWnd* specFrame = frame->m_pAirSpecFrame;
    auto* spec = SheetIn<CAirSpecView>(specFrame);
    ASSERT_NE(spec, nullptr) << "the history sheet opened";
    EXPECT_EQ(spec->m_pAir, type);
    CString title;
    specFrame->GetWindowText(title);
    EXPECT_EQ(std::string(title.GetString()), "史実");

    for (CFrameWnd* CMainFrame::*slot :
         {&CMainFrame::m_pAirSpecFrame, &CMainFrame::m_pAirDataFrame, &CMainFrame::m_pBaseDataFrame})
        if (CFrameWnd* open = frame->*slot) open->SendMessage(WM_CLOSE);
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->m_pAirDataFrame, nullptr);
}

} // namespace
