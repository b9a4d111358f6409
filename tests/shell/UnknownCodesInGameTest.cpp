// Codes no table names, in a real game of scenario 1 with the Allied computer player: the developer
// editors store any integer, so a base may stand in region 99, a ship in state 40 and a ship class
// have nationality 9. Their sheets and the overviews show an empty name for such a code, the lists
// sort and page over them, a whole turn is played with them (the sanitizer build watches every
// lookup), and the codes a file keeps come back from a saved game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/TurnPhases.h"
#include "info/BaseDataView.h"
#include "info/ClassDataView.h"
#include "info/OverviewListView.h"
#include "info/ShipDataView.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/BaseTables.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/ClassTables.h"
#include "model/ForceWorld.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "platform/FrameWnd.h"
#include "platform/HeaderCtrl.h"
#include "platform/ListCtrlDefs.h"
#include "resources/ResourceIds.h"
#include "shell/StepStandIns.h"
#include "tests/support/GameInProgress.h"

namespace unknown_codes_in_game_test {

constexpr int kUnknownRegion = 99;
constexpr int kUnknownShipState = 40;
constexpr int kUnknownNation = 9;

using CodesFrameSlot = CFrameWnd* CMainFrame::*;

class UnknownCodesInGameTest : public GameInProgressTest {
protected:
    void Pump() { app.H().PumpUntilIdle(); }
    void Command(UINT id) {
        app.Frame()->SendMessage(WM_COMMAND, id, 0);
        Pump();
    }
    void Close(CodesFrameSlot slot) {
        if (CFrameWnd* popup = app.Frame()->*slot) popup->SendMessage(WM_CLOSE);
        Pump();
    }
    template <typename View> View* Pane(CodesFrameSlot slot) {
        CFrameWnd* popup = app.Frame()->*slot;
        return popup ? dynamic_cast<View*>(popup->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
    }

    // The first Allied base of the first Pacific region, the first Japanese ship at sea in a fleet,
    // and the class of the first American ship: objects the rules of both sides look at.
    CBase* AlliedPacificBase() {
        for (int i = 0; i < Doc().m_BaseArray.GetSize(); ++i) {
            CBase* base = Doc().m_BaseArray.GetAtOrNull(i);
            if (base && base->GetOwner() == kSideAllied && base->m_nRegion == kRegionPacific1) return base;
        }
        return nullptr;
    }
    CShip* JapaneseShipAtSea() {
        for (int i = 0; i < Doc().m_ShipArray.GetSize(); ++i) {
            CShip* ship = Doc().m_ShipArray.GetAtOrNull(i);
            if (ship && ship->m_pClass && ship->m_nAllegiance == kSideJapan && ship->IsAfloat() &&
                dynamic_cast<CTF*>(ship->m_pLocation))
                return ship;
        }
        return nullptr;
    }
    CClass* AmericanClassWithShips() {
        for (int i = 0; i < Doc().m_ShipArray.GetSize(); ++i) {
            CShip* ship = Doc().m_ShipArray.GetAtOrNull(i);
            if (ship && ship->m_pClass && ship->m_pClass->m_nNationality == kClassNationUsa) return ship->m_pClass;
        }
        return nullptr;
    }

    // Every overview of the menu: each column sorted, each page shown.
    void SortAndPageEveryOverview() {
        const struct {
            UINT command;
            CodesFrameSlot list;
        } overviews[] = {
            {ID_AIR_OVERVIEW, &CMainFrame::m_pAirListFrame},
            {ID_BASE_OVERVIEW, &CMainFrame::m_pBaseListFrame},
            {ID_CLASS_OVERVIEW, &CMainFrame::m_pClassListFrame},
            {ID_LAND_FORCE_OVERVIEW, &CMainFrame::m_pCorpsListFrame},
            {ID_SHIP_OVERVIEW, &CMainFrame::m_pShipListFrame},
            {ID_FLEET_OVERVIEW, &CMainFrame::m_pTFListFrame},
            {ID_SUBMARINE_FORCE_OVERVIEW, &CMainFrame::m_pSFListFrame},
            {ID_MATERIAL_OVERVIEW, &CMainFrame::m_pStockListFrame},
        };
        for (const auto& overview : overviews) {
            SCOPED_TRACE(overview.command);
            Command(overview.command);
            auto* view = Pane<COverviewListView>(overview.list);
            ASSERT_NE(view, nullptr);
            CHeaderCtrl* header = view->GetList().GetHeaderCtrl();
            ASSERT_NE(header, nullptr);
            for (int column = 0; column < header->GetItemCount(); ++column) {
                CRect bounds;
                ASSERT_TRUE(header->GetItemRect(column, &bounds));
                app.H().Click(header, bounds.CenterPoint());
                Pump();
                for (int page = 0; page < view->GetPageCount(); ++page) {
                    app.H().KeyDown(VK_CONTROL);
                    app.H().Key(VK_NEXT);
                    app.H().KeyUp(VK_CONTROL);
                    Pump();
                }
            }
            Close(overview.list);
        }
    }

    // The three objects' sheets, and the list of the class's ships.
    void ShowTheSheets(CBase* base, CShip* ship, CClass* shipClass) {
        CMainFrame& frame = *app.Frame();
        frame.ShowBaseData(base);
        Pump();
        auto* baseSheet = Pane<CBaseDataView>(&CMainFrame::m_pBaseDataFrame);
        ASSERT_NE(baseSheet, nullptr);
        EXPECT_EQ(baseSheet->GetSheet().region, CString());
        frame.ShowShipData(ship);
        Pump();
        auto* shipSheet = Pane<CShipDataView>(&CMainFrame::m_pShipDataFrame);
        ASSERT_NE(shipSheet, nullptr);
        EXPECT_EQ(shipSheet->GetText(CShipDataView::kTextState), CString());
        frame.ShowClassData(shipClass);
        Pump();
        auto* classSheet = Pane<CClassDataView>(&CMainFrame::m_pClassDataFrame);
        ASSERT_NE(classSheet, nullptr);
        EXPECT_EQ(classSheet->GetTexts().nation, CString());
        frame.ShowSameClassList(shipClass);
        Pump();
        EXPECT_NE(frame.m_pClassPositionListFrame, nullptr);
        // Where the ship is: its fleet's sheet lists it among the fleet's ships.
        frame.ShowUnitData(ship->m_pLocation);
        Pump();
        for (CodesFrameSlot slot :
             {&CMainFrame::m_pClassPositionListFrame, &CMainFrame::m_pClassDataFrame, &CMainFrame::m_pShipDataFrame,
              &CMainFrame::m_pBaseDataFrame, &CMainFrame::m_pTFDataFrame, &CMainFrame::m_pSFDataFrame})
            Close(slot);
    }
};

TEST_F(UnknownCodesInGameTest, SheetsListsAndATurnTakeCodesNoTableNamesAndAFileKeepsThem) {
    ASSERT_TRUE(StartOpeningGameWithComputerPlayer());
    ASSERT_TRUE(EndPhasesFightingUntil(TurnPhase::Operation));
    ClearRunStepStandIns();
    CBase* base = AlliedPacificBase();
    CShip* ship = JapaneseShipAtSea();
    CClass* shipClass = AmericanClassWithShips();
    ASSERT_NE(base, nullptr);
    ASSERT_NE(ship, nullptr);
    ASSERT_NE(shipClass, nullptr);
    const int shipState = ship->m_nState;
    const int alliedInPacific = Doc().m_BaseArray.CountAlliedInRegions();
    base->m_nRegion = kUnknownRegion;
    EXPECT_EQ(Doc().m_BaseArray.CountAlliedInRegions(), alliedInPacific - 1)
        << "a region no table names counts as none";
    ship->m_nState = kUnknownShipState;
    shipClass->m_nNationality = kUnknownNation;

    CString name = "x";
    base->GetRegionName(name);
    EXPECT_EQ(name, CString());
    name = "x";
    ship->GetStateText(name);
    EXPECT_EQ(name, CString());
    name = "x";
    shipClass->GetNationName(name);
    EXPECT_EQ(name, CString());

    ShowTheSheets(base, ship, shipClass);
    SortAndPageEveryOverview();

    // The rest of the turn, as a player who ends every phase, the Allies acting, to where the next
    // turn first waits for the player.
    const int turn = Doc().m_SinarioHeader.m_nTurn;
    const CPlayDriver::Outcome outcome = driver->PlayTurns(1);
    ASSERT_EQ(outcome.turnsPlayed, 1) << outcome.Describe();
    EXPECT_EQ(Doc().m_SinarioHeader.m_nTurn, turn + 1);
    EXPECT_EQ(base->m_nRegion, kUnknownRegion) << "no rule rewrites a region";
    EXPECT_EQ(shipClass->m_nNationality, kUnknownNation);
    ShowTheSheets(base, ship, shipClass);
    SortAndPageEveryOverview();
    EXPECT_TRUE(GetRunStepStandIns().empty());

    // A ship's state outside 0-20 is one a file cannot keep (the loader refuses it), so the editor
    // refuses it too; the region and the nationality have no such bound and are saved as they are.
    if (ship->m_nState == kUnknownShipState) ship->m_nState = shipState;
    const int baseIndex = Doc().GetBaseIndex(base);
    const int classIndex = Doc().m_ClassArray.IndexOfObject(shipClass);
    ASSERT_GE(baseIndex, 0);
    ASSERT_GE(classIndex, 0);
    const std::string path = (std::filesystem::path(app.folder.Path()) / "codes.sav").string();
    ASSERT_TRUE(Doc().SaveGameFile(path.c_str()));
    struct PlayedWorldBack {
        CTamrelDoc& m_doc;
        ~PlayedWorldBack() { SetForceWorld(&m_doc); }
    } playedBack{Doc()};
    CTamrelDoc again;
    CString damage;
    ASSERT_EQ(again.LoadGameFile(path.c_str(), &damage), 1) << damage.GetString();
    ASSERT_NE(again.GetBase(baseIndex), nullptr);
    EXPECT_EQ(again.GetBase(baseIndex)->m_nRegion, kUnknownRegion);
    ASSERT_NE(again.m_ClassArray.GetAtOrNull(classIndex), nullptr);
    EXPECT_EQ(again.m_ClassArray.GetAtOrNull(classIndex)->m_nNationality, kUnknownNation);
}

} // namespace unknown_codes_in_game_test
