// The title screen's menus as the player meets them, on the whole program started headless: what
// each menu holds, which commands are offered and which are greyed, and every offered command
// chosen in turn on a fresh program, its boxes and dialogs answered, with the program still there
// afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "document/TamrelDoc.h"
#include "platform/CmdTarget.h"
#include "platform/Dialog.h"
#include "platform/Menu.h"
#include "platform/Shell.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/MessageDlg.h"
#include "tests/shell/AppStart.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/Printers.h"

namespace {

// How a command of the title screen's menus is offered there.
enum class Offer {
    Enabled,
    Greyed,
    // Offered everywhere its menu shows it, once the program has its window or dialog; until
    // then greyed.
    WithHandler,
};

struct MenuItemSeen {
    UINT id;
    bool enabled;
};

// Every command of the bar, the sub-menus included, in menu order, after each pop-up was told it
// opens (as the frame's update handlers see it). Top-level commands keep the state of the bar.
void CollectItems(CWnd* frame, CMenu* menu, bool popup, std::vector<MenuItemSeen>& items) {
    if (popup) frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu->m_hMenu), 0);
    for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
        const UINT pos = static_cast<UINT>(i);
        if (CMenu* sub = menu->GetSubMenu(i)) {
            CollectItems(frame, sub, true, items);
            continue;
        }
        const UINT id = menu->GetMenuItemID(i);
        if (id == 0 || id == static_cast<UINT>(-1)) continue;
        items.push_back({id, (menu->GetMenuState(pos, MF_BYPOSITION) & MF_GRAYED) == 0});
    }
}

std::vector<MenuItemSeen> ItemsOfTheBar(CMainFrame* frame) {
    std::vector<MenuItemSeen> items;
    if (CMenu* bar = frame->GetMenu()) CollectItems(frame, bar, false, items);
    return items;
}

bool HasHandler(CMainFrame* frame, UINT id) {
    AFX_CMDHANDLERINFO info;
    return static_cast<CCmdTarget*>(frame)->OnCmdMsg(id, CN_COMMAND, nullptr, &info) != FALSE;
}

using E = Offer;

// The player's title menu: a File menu without the save, the options and the help.
const std::vector<std::pair<UINT, Offer>> kPlayerTitle = {
    {ID_NEW_SCENARIO, E::Enabled},
    {ID_DATA_LOAD, E::Enabled},
    {ID_DATA_DELETE, E::Enabled},
    {ID_DATA_BACKUP, E::Enabled},
    {ID_DATA_RESTORE, E::Enabled},
    {ID_FILE_EXIT, E::Enabled},
    {ID_ALL_CONSTRUCTION_DUTY, E::Greyed},
    {ID_HISTORY_SETTINGS, E::Enabled},
    {ID_ENVIRONMENT_SETTINGS, E::Enabled},
    {ID_SCENARIO_SETTINGS, E::Greyed},
    {ID_HELP_ABOUT, E::Enabled},
    {ID_ADVICE, E::Enabled},
    {ID_HOME_PAGE, E::Enabled},
};

// The developer's title menu: the whole File menu, the information menu, phase end, skip and the
// Debug menu besides. No game runs on the title screen, so the commands refused while the frame is
// busy are greyed, and the save and the map's settings want the main map.
const std::vector<std::pair<UINT, Offer>> kDeveloperTitle = {
    // ﾌｧｲﾙ(&F)
    {ID_NEW_SCENARIO, E::Enabled},
    {ID_DATA_LOAD, E::Enabled},
    {ID_DATA_SAVE, E::Greyed},
    {ID_DATA_DELETE, E::Enabled},
    {ID_DATA_BACKUP, E::Enabled},
    {ID_DATA_RESTORE, E::Enabled},
    {ID_FILE_EXIT, E::Enabled},
    // 情報(&I): 総覧, 一覧, the maps, the turn information and the battle history
    {ID_CLASS_OVERVIEW, E::WithHandler},
    {ID_AIR_OVERVIEW, E::WithHandler},
    {ID_SHIP_OVERVIEW, E::WithHandler},
    {ID_BASE_OVERVIEW, E::WithHandler},
    {ID_FLEET_OVERVIEW, E::WithHandler},
    {ID_SUBMARINE_FORCE_OVERVIEW, E::WithHandler},
    {ID_LAND_FORCE_OVERVIEW, E::WithHandler},
    {ID_MATERIAL_OVERVIEW, E::WithHandler},
    {ID_REGULAR_TRANSPORT_LIST, E::Greyed},
    {ID_REGULAR_PATROL_LIST, E::WithHandler},
    {ID_DOCK_LIST, E::WithHandler},
    {ID_ROUTE_LIST, E::Greyed},
    {ID_ARMAMENT_LIST, E::WithHandler},
    {ID_RAILWAY_LIST, E::Greyed},
    {ID_DIPLOMACY_MAP, E::Greyed},
    {ID_SPECIAL_MISSION_MAP, E::Greyed},
    {ID_USA_MAP, E::Greyed},
    {ID_TURN_INFO, E::WithHandler},
    {ID_BATTLE_HISTORY, E::Greyed},
    // フェイズ終了(&E)
    {ID_PHASE_END, E::Enabled},
    // オプション(&O)
    {ID_ALL_CONSTRUCTION_DUTY, E::Greyed},
    {ID_HISTORY_SETTINGS, E::Enabled},
    {ID_ENVIRONMENT_SETTINGS, E::Enabled},
    {ID_SCENARIO_SETTINGS, E::Greyed},
    // スキップ(&S)
    {ID_SKIP, E::Enabled},
    // ﾍﾙﾌﾟ(&H)
    {ID_HELP_ABOUT, E::Enabled},
    {ID_ADVICE, E::Enabled},
    {ID_HOME_PAGE, E::Enabled},
    // ﾃﾞﾊﾞｯｸﾞ(&D): the editors, the check flags, the master-data files and the tools
    {ID_EDIT_BASE, E::WithHandler},
    {ID_EDIT_USA_BASE, E::WithHandler},
    {ID_EDIT_AIR, E::WithHandler},
    {ID_EDIT_CLASS, E::WithHandler},
    {ID_EDIT_LAND_WEAPON, E::WithHandler},
    {ID_EDIT_SHIP, E::WithHandler},
    {ID_EDIT_SCENARIO, E::WithHandler},
    {ID_EDIT_FLEET, E::WithHandler},
    {ID_EDIT_SUBMARINE_FORCE, E::WithHandler},
    {ID_EDIT_SHIP_NAMES, E::WithHandler},
    {ID_EDIT_US_SHIP_SCHEDULE, E::WithHandler},
    {ID_EDIT_UK_SHIP_SCHEDULE, E::WithHandler},
    {ID_EDIT_UK_SUBMARINE_SCHEDULE, E::WithHandler},
    {ID_EDIT_RAILWAY, E::WithHandler},
    {ID_EDIT_TECHNOLOGY, E::WithHandler},
    {ID_EDIT_HOMELAND, E::WithHandler},
    {ID_EDIT_WEATHER, E::WithHandler},
    {ID_CHECK_FLAGS, E::Enabled},
    {ID_SCENARIO_DATA_LOAD, E::Enabled},
    {ID_SCENARIO_DATA_SAVE, E::Enabled},
    {ID_CLASS_LOAD, E::WithHandler},
    {ID_CLASS_SAVE, E::WithHandler},
    {ID_AIR_TYPE_LOAD, E::WithHandler},
    {ID_AIR_TYPE_SAVE, E::WithHandler},
    {ID_LAND_WEAPON_LOAD, E::WithHandler},
    {ID_LAND_WEAPON_SAVE, E::WithHandler},
    {ID_SHIP_LOAD, E::WithHandler},
    {ID_SHIP_SAVE, E::WithHandler},
    {ID_BASE_LOAD, E::WithHandler},
    {ID_BASE_SAVE, E::WithHandler},
    {ID_ROUTE_PLOT, E::Enabled},
    {ID_SIMPLE_SCALE, E::WithHandler},
    {ID_BRITISH_RESERVE, E::Enabled},
    {ID_CARRIER_GRADES, E::Enabled},
    {ID_CLEAR_TANK_HISTORY, E::Enabled},
    {ID_MEMO, E::Enabled},
    {ID_PROGRAM_CODE_CHECK, E::Enabled},
};

class TitleMenuCommandsTest : public ::testing::Test {
protected:
    // The help pages go to a program that opens nothing.
    void SetUp() override { SetShellOpener("true"); }
    void TearDown() override { SetShellOpener(nullptr); }

    // Answers whatever the command brings up while it waits for the player: a question No, a
    // report OK, any other dialog Esc; then stays ready for the next one.
    void AnswerEverything(AppStart& app) {
        app.H().AddStep([this, &app] {
            CWnd* active = CWnd::GetActiveWindow();
            ASSERT_NE(active, nullptr) << "a wait for the player with nothing up";
            ASSERT_LT(++m_answered, 8) << "a window that does not close";
            if (auto* box = dynamic_cast<CMessageDlg*>(active)) {
                m_boxes.emplace_back(box->m_strCaption.GetString());
                if (box->m_nStyle == 1) {
                    const CPoint no = app.H().ToScreen(box, box->GetNoRect().CenterPoint());
                    ClickScreenPoint(app.H().Backend(), no);
                } else {
                    Press(app, VK_RETURN);
                }
            } else {
                Press(app, VK_ESCAPE);
            }
            AnswerEverything(app);
        });
    }
    static void Press(AppStart& app, UINT vk) { PressKey(app.H().Backend(), vk); }

    // The title menu of the run: each command offered as the table says, and nothing else in it.
    void ExpectOffers(const char* line, const std::vector<std::pair<UINT, Offer>>& table) {
        AppStart app;
        ASSERT_TRUE(app.Start(line));
        CMainFrame* frame = app.Frame();
        const std::vector<MenuItemSeen> items = ItemsOfTheBar(frame);
        std::vector<UINT> ids;
        for (const MenuItemSeen& item : items)
            ids.push_back(item.id);
        std::vector<UINT> expectedIds;
        for (const auto& [id, offer] : table)
            expectedIds.push_back(id);
        EXPECT_EQ(ids, expectedIds) << line;
        std::map<UINT, Offer> offers(table.begin(), table.end());
        for (const MenuItemSeen& item : items) {
            const auto found = offers.find(item.id);
            if (found == offers.end()) continue;
            const bool expected =
                found->second == Offer::Enabled || (found->second == Offer::WithHandler && HasHandler(frame, item.id));
            EXPECT_EQ(item.enabled, expected) << line << " command " << item.id;
        }
        app.Exit();
    }

    // Every offered command of the title menu, each on a fresh program.
    void ChooseEveryOfferedCommand(const char* line) {
        std::vector<UINT> offered;
        {
            AppStart app;
            ASSERT_TRUE(app.Start(line));
            for (const MenuItemSeen& item : ItemsOfTheBar(app.Frame()))
                if (item.enabled) offered.push_back(item.id);
            app.Exit();
        }
        ASSERT_GE(offered.size(), 10u) << line;
        for (UINT id : offered) {
            SCOPED_TRACE(::testing::Message() << line << " command " << id);
            AppStart app;
            ASSERT_TRUE(app.Start(line));
            const int starved = app.H().StarvedCount();
            m_answered = 0;
            m_boxes.clear();
            AnswerEverything(app);
            app.Frame()->SendMessage(WM_COMMAND, id, 0);
            app.H().PumpUntilIdle();
            EXPECT_FALSE(app.H().QuitReceived());
            ASSERT_NE(app.Frame(), nullptr) << "the program is gone";
            EXPECT_TRUE(::IsWindow(app.Frame()->m_hWnd));
            EXPECT_NE(app.Frame()->GetActiveView(), nullptr) << "a frame with no screen";
            EXPECT_EQ(app.H().StarvedCount(), starved) << "a dialog waited for input that never came";
            if (id == ID_FILE_EXIT) { EXPECT_EQ(m_boxes, std::vector<std::string>{"終了"}) << "the end question, No"; }
            app.Exit();
        }
    }

    int m_answered = 0;
    std::vector<std::string> m_boxes;
};

TEST_F(TitleMenuCommandsTest, ThePlayersTitleMenuOffersTheFilesTheSettingsAndTheHelp) {
    ExpectOffers("", kPlayerTitle);
}

TEST_F(TitleMenuCommandsTest, TheDevelopersTitleMenuGreysWhatWantsAGameOrTheMap) {
    ExpectOffers("-qelt", kDeveloperTitle);
}

TEST_F(TitleMenuCommandsTest, EveryOfferedCommandOfThePlayersTitleMenuRunsAndTheProgramStays) {
    ChooseEveryOfferedCommand("");
}

TEST_F(TitleMenuCommandsTest, EveryOfferedCommandOfTheDevelopersTitleMenuRunsAndTheProgramStays) {
    ChooseEveryOfferedCommand("-qelt");
}

// "気候帯マップ表示" is offered on the title screen, and there it chooses the climate-zone ground map.
TEST(TitleClimateMapTest, TheClimateMapCommandIsOfferedOnTheTitleScreen) {
    AppStart app;
    ASSERT_TRUE(app.Start());
    CMainFrame* frame = app.Frame();
    ASSERT_EQ(frame->GetActiveView(), frame->m_pTitleView);
    CMenu popup;
    ASSERT_TRUE(popup.LoadMenu(IDR_MENU_MAP_POPUP));
    CMenu* mapMenu = popup.GetSubMenu(0);
    ASSERT_NE(mapMenu, nullptr);
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(mapMenu->m_hMenu), 0);
    EXPECT_EQ(mapMenu->GetMenuState(ID_CLIMATE_MAP, MF_BYCOMMAND) & MF_GRAYED, 0u);
    // The map's own commands stay greyed away from the map.
    EXPECT_NE(mapMenu->GetMenuState(ID_PLACE_NAME_MAP, MF_BYCOMMAND) & MF_GRAYED, 0u);
    CTamrelDoc* doc = frame->GetTamrelDoc();
    ASSERT_NE(doc->m_nMapMode, kMapModeClimate);
    frame->SendMessage(WM_COMMAND, ID_CLIMATE_MAP, 0);
    EXPECT_EQ(doc->m_nMapMode, kMapModeClimate);
    app.Exit();
}

} // namespace
