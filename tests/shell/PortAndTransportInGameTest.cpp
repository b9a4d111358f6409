// The pop-up's entry into port (code 13) and material move (code 23) in a real game of scenario 1,
// headless. In the first operation phase a Japanese fleet lies off 呉: the player opens its sea
// operations, picks "海上作戦：入港", clicks 呉 in the port list and says Yes to the dissolve
// question; the ships are in port, the fleet is gone and the entry used one operation command.
// Then the player opens a base's land operations, picks "陸上作戦：臨時物動", clicks the neighbour
// a railway joins it to and moves iron at once; the move costs no command.
#include <gtest/gtest.h>

#include <vector>

#include "core/TurnPhases.h"
#include "factory/MaterialMoveDlg.h"
#include "factory/MaterialMoveLayout.h"
#include "industry/TrainArray.h"
#include "land/BaseSelectDlg.h"
#include "land/BaseSelectLayout.h"
#include "maps/CommandPopupWnd.h"
#include "maps/MainMapView.h"
#include "maps/PointPanelWnd.h"
#include "model/Base.h"
#include "model/Materials.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "model/TFArray.h"
#include "model/Weather.h"
#include "naval/EntryPortDlg.h"
#include "shell/MessageDlg.h"
#include "shell/OperationState.h"
#include "shell/StepStandIns.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/ModalStep.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/Printers.h"

namespace {

class PortAndTransportInGameTest : public GameInProgressTest {
protected:
    // The player's pointer onto the point of the window, and a click there.
    void InjectClick(CWnd& wnd, CPoint client) {
        const CPoint at = app.H().ToScreen(&wnd, client);
        app.H().Backend().InjectMouseMove(at);
        app.H().Backend().InjectButton(0, true, at);
        app.H().Backend().InjectButton(0, false, at);
    }
    // Clicks the object on the main map, the panel's button and the pop-up's row.
    void GiveCommand(CBasePoint& object, PanelButton button, int row) {
        CMainFrame* frame = app.Frame();
        auto* map = dynamic_cast<CMainMapView*>(frame->GetActiveView());
        ASSERT_NE(map, nullptr);
        app.H().Click(map, object.GetDisplayPosition());
        app.H().PumpUntilIdle();
        auto* panel = dynamic_cast<CPointPanelWnd*>(frame->m_pPointPanel);
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->GetSelectedObject(), &object) << "the object under the click";
        const PanelButtonState& state = panel->GetButtons()[static_cast<size_t>(button)];
        ASSERT_EQ(state.refusal, 0);
        app.H().Click(panel, state.rect.CenterPoint());
        app.H().PumpUntilIdle();
        auto* popup = dynamic_cast<CCommandPopupWnd*>(panel->m_pCommandPopup);
        ASSERT_NE(popup, nullptr) << "the object's operations";
        EXPECT_EQ(popup->GetCommandObject(), &object);
        app.H().Click(popup, CPoint(47, row * 25 + 12));
    }

    // The Japanese fleet with the fewest ships, taken out of its port to lie off the base in fair
    // weather.
    CTF* FleetOff(CBase& base) {
        CTF* fewest = nullptr;
        int count = 0;
        for (int i = 0; i < Doc().m_TFArray.GetSize(); ++i) {
            CTF* fleet = Doc().m_TFArray.GetAtOrNull(i);
            if (!fleet || fleet->GetSide() != kSideJapan) continue;
            CShipArray ships;
            Doc().m_ShipArray.CollectShipsAt(fleet, &ships);
            if (ships.GetSize() > 0 && (!fewest || ships.GetSize() < count)) {
                fewest = fleet;
                count = ships.GetSize();
            }
        }
        if (!fewest) return nullptr;
        fewest->SetPortBase(nullptr);
        fewest->SetPosition(base.GetOffshorePoint());
        fewest->m_bSeaCommandDone = 0;
        Doc().m_Weather.m_anCode[CWeather::GetZoneOfObject(*fewest)] = kWeatherFine;
        return fewest;
    }

    // A Japanese base with a Japanese road neighbour that a railway joins (laid here when the
    // scenario has no such pair).
    CBase* FindRailPair(CBase*& partner) {
        CTamrelDoc& doc = Doc();
        for (bool railwayGiven : {true, false}) {
            for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i) {
                CBase* base = doc.m_BaseArray.GetAtOrNull(i);
                if (!base || base->GetSide() != kSideJapan) continue;
                for (int n = 0; n < 4; ++n) {
                    CBase* other = base->m_pNeighbour[n];
                    if (!other || other->GetSide() != kSideJapan || base->m_nRoadGrade[n] < 1) continue;
                    if (railwayGiven && !doc.m_TrainArray.HasRailway(base, other)) continue;
                    if (!railwayGiven) doc.m_TrainArray.AddRailway(base, other);
                    partner = other;
                    return base;
                }
            }
        }
        return nullptr;
    }
};

TEST_F(PortAndTransportInGameTest, AFleetEntersPortFromThePopUpAndABaseMovesIronToItsNeighbour) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CBase* kure = FindBase("呉");
    ASSERT_NE(kure, nullptr);
    CTF* fleet = FleetOff(*kure);
    ASSERT_NE(fleet, nullptr) << "scenario 1 has Japanese fleets";
    CShipArray ships;
    Doc().m_ShipArray.CollectShipsAt(fleet, &ships);
    const CString name = fleet->GetDisplayName();
    const int commandsBefore = Doc().m_SinarioHeader.m_nCommandsLeft;
    ClearRunStepStandIns();

    // 13: the port list, 呉's row, Yes to the question.
    driver.reset();
    bool listed = false;
    bool asked = false;
    AddModalStep<CEntryPortDlg>(app.H(), [&](CEntryPortDlg& dlg) {
        listed = true;
        EXPECT_TRUE(app.Frame()->IsBusy()) << "the map is held";
        int row = -1;
        for (size_t i = 0; i < dlg.GetCandidates().size(); ++i)
            if (dlg.GetCandidates()[i].base == kure) row = static_cast<int>(i);
        ASSERT_GE(row, 0) << "呉 is offered";
        ASSERT_EQ(dlg.GetCandidates()[static_cast<size_t>(row)].refusal, 0) << "its anchorage takes the fleet";
        CRect item;
        dlg.GetList().GetItemRect(row, &item);
        InjectClick(dlg.GetList(), item.CenterPoint());
    });
    AddModalStep<CMessageDlg>(app.H(), [&](CMessageDlg& box) {
        asked = true;
        CString caption;
        box.GetWindowText(caption);
        EXPECT_EQ(caption, CString("入港"));
        EXPECT_EQ(box.m_strText, name + "\nを解散しますか？");
        box.EndDialog(IDYES);
    });
    driver.emplace(app.H());
    // Row 2 of the sea operations of a force at sea: "海上作戦：入港".
    GiveCommand(*fleet, PanelButton::Sea, 2);
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_TRUE(listed);
    EXPECT_TRUE(asked);
    EXPECT_EQ(Doc().m_TFArray.IndexOfObject(fleet), -1) << "the fleet is dissolved";
    for (int i = 0; i < ships.GetSize(); ++i)
        EXPECT_EQ(ships.GetAtOrNull(i)->m_pLocation, kure) << i << ": in port";
    EXPECT_EQ(Doc().m_SinarioHeader.m_nCommandsLeft, commandsBefore - 1) << "the entry used a command";
    EXPECT_EQ(OperationStateOf(*app.Frame()).PendingOrder(), -1);
    EXPECT_FALSE(app.Frame()->IsBusy());

    // 23: the neighbour picker, then 1,000 iron moved at once.
    CBase* to = nullptr;
    CBase* from = FindRailPair(to);
    ASSERT_NE(from, nullptr) << "scenario 1 has two neighbouring Japanese bases";
    from->SubStock(kMaterialIron, CBase::kNotMoved, from->GetStock(kMaterialIron, CBase::kNotMoved));
    from->AddStock(kMaterialIron, CBase::kNotMoved, 5000);
    const int arrivedBefore = to->GetStock(kMaterialIron, CBase::kMoved);
    const int commandsNow = Doc().m_SinarioHeader.m_nCommandsLeft;
    driver.reset();
    AddModalStep<CBaseSelectDlg>(app.H(), [&](CBaseSelectDlg& picker) {
        EXPECT_EQ(picker.m_nMode, BaseSelectMode::kMaterialTransport);
        EXPECT_TRUE(app.Frame()->IsBusy()) << "the map is held";
        int row = -1;
        for (int i = 0; i < picker.GetList().GetCount() && row < 0; ++i) {
            CString text;
            picker.GetList().GetText(i, text);
            if (text == to->GetDisplayName()) row = i;
        }
        ASSERT_GE(row, 0) << "the neighbour is offered";
        EXPECT_EQ(picker.GetReason(row), 0) << "a railway joins the two";
        CRect item;
        picker.GetList().GetItemRect(row, &item);
        InjectClick(picker, CPoint(BaseSelectLayout::kListRect.left + item.left + 20,
                                   BaseSelectLayout::kListRect.top + item.CenterPoint().y));
    });
    AddModalStep<CMaterialMoveDlg>(app.H(), [&](CMaterialMoveDlg& dlg) {
        EXPECT_EQ(dlg.m_pSource, from);
        EXPECT_EQ(dlg.m_pDest, to);
        CWnd* field = dlg.GetDlgItem(MaterialMoveLayout::kFirstFieldId + kMaterialIron);
        ASSERT_NE(field, nullptr);
        field->SetFocus();
        app.H().Backend().InjectText("1000");
        app.H().PumpUntilIdle();
        InjectClick(dlg, MaterialMoveLayout::kExecuteButton.CenterPoint());
    });
    // Row 4 of a base's land operations: "陸上作戦：臨時物動".
    GiveCommand(*from, PanelButton::Land, 4);
    app.H().PumpUntilIdle();
    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "a dialog closed before every step was made";
    EXPECT_EQ(from->GetStock(kMaterialIron, CBase::kNotMoved), 4000);
    EXPECT_EQ(to->GetStock(kMaterialIron, CBase::kMoved), arrivedBefore + 1000);
    EXPECT_EQ(Doc().m_SinarioHeader.m_nCommandsLeft, commandsNow) << "the material move is no action";
    EXPECT_EQ(OperationStateOf(*app.Frame()).PendingOrder(), -1);
    EXPECT_FALSE(app.Frame()->IsBusy());
    EXPECT_TRUE(GetRunStepStandIns().empty()) << "nothing was stood in for";
}

} // namespace
