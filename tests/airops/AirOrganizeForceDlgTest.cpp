// The fleet air-mission dialog over a Japanese carrier fleet of the opening scenario: counts typed
// into a carrier's slot form the group, OK hands the organiser over, Cancel deletes the one handed
// in, and the rows, markers and group rows are drawn as the ship and the mission say.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "air/AirMissionCodes.h"
#include "air/ResponseLevel.h"
#include "airops/AirOrganizeForceDlg.h"
#include "airops/AirOrganizeForceLayout.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "model/TFArray.h"
#include "platform/Menu.h"
#include "platform/PopupMenuWnd.h"
#include "shell/NumberEdit.h"
#include "shell/RegisteredMessages.h"
#include "shell/TriggerCodes.h"
#include "tests/platform/MenuTestSupport.h"
#include "tests/support/CarrierFleet.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/ModalStep.h"
#include "tests/support/PlayerInput.h"

namespace {

using namespace AirOrganizeForceLayout;

// An organiser that says when it is deleted.
class WatchedFleetOrganiser : public CAirOrganizeForce {
public:
    explicit WatchedFleetOrganiser(bool* deleted) : m_pDeleted(deleted) {}
    ~WatchedFleetOrganiser() override { *m_pDeleted = true; }

private:
    bool* m_pDeleted;
};

class FleetAirDlgTest : public GameInProgressTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartOpeningGame());
        driver.reset();
        ASSERT_TRUE(FindCarrierFleet()) << "the opening scenario has a Japanese fleet with a working carrier";
    }
    void TearDown() override {
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog closed before every step was made";
    }
    bool FindCarrierFleet() {
        const CarrierFleet found = ::FindCarrierFleet(Doc(), 4);
        fleet = found.fleet;
        carrier = found.carrier;
        type = found.type;
        return found.fleet != nullptr;
    }
    void Click(CWnd& wnd, CPoint client) {
        wnd.ClientToScreen(&client);
        ClickScreenPoint(app.H().Backend(), client);
    }
    // The carrier chosen in the list, as the player's click does.
    void SelectCarrier(CAirOrganizeForceDlg& dlg) {
        int row = -1;
        for (int i = 0; i < dlg.GetRules()->Organiser().GetShipCount(); ++i)
            if (dlg.GetRules()->Organiser().GetShip(i) == carrier) row = i;
        ASSERT_GE(row, 0);
        dlg.GetShipList().SetCurSel(row);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(kShipListId, LBN_SELCHANGE), 0);
        ASSERT_EQ(dlg.GetRules()->SelectedShip(), row);
    }
    static void Type(CAirOrganizeForceDlg& dlg, int slot, const char* text) {
        dlg.GetCountEdit(slot)->SetWindowText(text);
        dlg.SendMessage(GetTriggerMessage(), kTriggerNumberEditChanged, kFirstCountId + static_cast<UINT>(slot));
    }
    std::unique_ptr<CAirOrganizeForce> Run(int mission, std::unique_ptr<CAirOrganizeForce> resume = nullptr) {
        return RunAirOrganizeForceDialog(app.Frame(), fleet, mission, std::move(resume), nullptr, nullptr);
    }
    std::uint32_t Pixel(CWnd& dlg, CPoint at) { return app.H().ClientPixel(&dlg, at) & 0xFFFFFF; }

    CTF* fleet = nullptr;
    CShip* carrier = nullptr;
    CAir* type = nullptr;
};

constexpr std::uint32_t kHiddenPixel = 0x0D4F5F; // RGB(13, 79, 95) as the screen reads it

TEST_F(FleetAirDlgTest, TypedCountsFormTheGroupAndOkHandsItOver) {
    const CAirList before = *carrier->m_pAirList;
    AddModalStep<CAirOrganizeForceDlg>(app.H(), [&](CAirOrganizeForceDlg& dlg) {
        CRect client;
        dlg.GetClientRect(&client);
        EXPECT_EQ(client.Size(), kClientSize);
        ASSERT_NE(dlg.GetRules(), nullptr);
        EXPECT_EQ(dlg.GetShipList().GetCount(), dlg.GetRules()->Organiser().GetShipCount());
        SelectCarrier(dlg);
        EXPECT_EQ(dlg.GetRules()->RangeText(), "0km") << "nothing assigned yet";
        EXPECT_FALSE(dlg.GetRules()->IsOkEnabled());
        Type(dlg, 0, "3");
        EXPECT_EQ(dlg.GetRules()->Organiser().m_nAssignedTotal, 3);
        // More than the slot holds is cut, and shown so.
        Type(dlg, 0, "9999");
        CString shown;
        dlg.GetCountEdit(0)->GetWindowText(shown);
        const int most = dlg.GetRules()->Organiser().GetAssigned(dlg.GetRules()->SelectedShip(), 0);
        EXPECT_LT(most, 9999);
        EXPECT_EQ(shown, std::to_string(most).c_str());
        Type(dlg, 0, "4");
        EXPECT_TRUE(dlg.GetRules()->IsOkEnabled());
        Click(dlg, kOkButton.CenterPoint());
    });
    std::unique_ptr<CAirOrganizeForce> org = Run(kAirMissionReconnaissance);
    ASSERT_NE(org, nullptr);
    EXPECT_EQ(org->m_nMission, kAirMissionReconnaissance);
    EXPECT_EQ(org->m_nAssignedTotal, 4);
    EXPECT_EQ(org->GetAirGroup().GetAir(0), type);
    EXPECT_EQ(org->GetAirGroup().GetLoadout(0), kMissionRecon);
    EXPECT_EQ(carrier->m_pAirList->GetCount(0, CAirList::kNotMoved), before.GetCount(0, CAirList::kNotMoved))
        << "nothing leaves a ship before the launch";
}

TEST_F(FleetAirDlgTest, CancelAfterAResumedOrganisationDeletesIt) {
    bool deleted = false;
    auto resume = std::make_unique<WatchedFleetOrganiser>(&deleted);
    resume->m_nMission = kAirMissionDayBombing;
    resume->SetFleet(fleet, Doc().m_ShipArray);
    AddModalStep<CAirOrganizeForceDlg>(app.H(), [&](CAirOrganizeForceDlg& dlg) {
        EXPECT_EQ(dlg.GetRules()->Mission(), kAirMissionDayBombing) << "the resumed mission stands";
        EXPECT_FALSE(deleted);
        PressKey(app.H().Backend(), VK_ESCAPE);
    });
    EXPECT_EQ(Run(kAirMissionReconnaissance, std::move(resume)), nullptr);
    EXPECT_TRUE(deleted);
}

TEST_F(FleetAirDlgTest, ADamagedDeckDisablesTheFieldsAndSaysWhy) {
    carrier->m_nUpperSteps = carrier->GetFullUpperSteps() / 2;
    AddModalStep<CAirOrganizeForceDlg>(app.H(), [&](CAirOrganizeForceDlg& dlg) {
        SelectCarrier(dlg);
        EXPECT_EQ(dlg.GetRules()->CountRefusal(0), CAirOrganizeForceRules::kRefuseDeckDamaged);
        EXPECT_FALSE(dlg.GetCountEdit(0)->IsWindowEnabled());
        app.H().MoveMouse(&dlg, SlotCell(0, kSlotAssigned).CenterPoint());
        EXPECT_EQ(dlg.GetRules()->GetHover().hint, CAirOrganizeForceRules::kRefuseDeckDamaged);
        // The help line is written in yellow somewhere along its row.
        bool yellow = false;
        for (int x = kHintLine.left; x < kHintLine.right && !yellow; ++x)
            for (int y = kHintLine.top; y < kHintLine.bottom && !yellow; ++y)
                yellow = Pixel(dlg, CPoint(x, y)) == 0xFFFF00;
        EXPECT_TRUE(yellow);
        PressKey(app.H().Backend(), VK_ESCAPE);
    });
    EXPECT_EQ(Run(kAirMissionReconnaissance), nullptr);
}

TEST_F(FleetAirDlgTest, RowsPastTheAirGroupAreCoveredAndManyBombsShowOneMarker) {
    carrier->m_pAirList->m_nCapacity = 2;
    type->m_missions[kMissionRecon].m_nBombType = kBombSmall;
    type->m_missions[kMissionRecon].m_nBombCount = 8;
    AddModalStep<CAirOrganizeForceDlg>(app.H(), [&](CAirOrganizeForceDlg& dlg) {
        SelectCarrier(dlg);
        EXPECT_EQ(dlg.GetRules()->ShownSlots(), 2);
        for (int slot = 2; slot < kSlotRows; ++slot) {
            EXPECT_EQ(Pixel(dlg, SlotCell(slot, kSlotType).CenterPoint()), kHiddenPixel) << slot;
            EXPECT_FALSE(dlg.GetCountEdit(slot)->IsWindowVisible()) << slot;
        }
        EXPECT_NE(Pixel(dlg, SlotCell(0, kSlotRole).TopLeft()), kHiddenPixel);
        EXPECT_EQ(dlg.GetMarkerText(0), "×8");
        // Four group rows outside a patrol.
        EXPECT_NE(Pixel(dlg, GroupCell(3, kGroupRole).TopLeft()), kHiddenPixel);
        PressKey(app.H().Backend(), VK_ESCAPE);
    });
    EXPECT_EQ(Run(kAirMissionReconnaissance), nullptr);
}

TEST_F(FleetAirDlgTest, APatrolShowsOneGroupRowAndOkWaitsForEight) {
    AddModalStep<CAirOrganizeForceDlg>(app.H(), [&](CAirOrganizeForceDlg& dlg) {
        SelectCarrier(dlg);
        EXPECT_NE(Pixel(dlg, GroupCell(0, kGroupRole).TopLeft()), kHiddenPixel);
        for (int row = 1; row < kGroupRows; ++row)
            EXPECT_EQ(Pixel(dlg, GroupCell(row, kGroupRole).TopLeft()), kHiddenPixel) << row;
        PressKey(app.H().Backend(), VK_RETURN); // OK is not yet enabled: nothing happens
        app.H().MoveMouse(&dlg, kOkButton.CenterPoint());
        EXPECT_EQ(dlg.GetRules()->GetHover().hint, CAirOrganizeForceRules::kRefusePatrolNeedsEight);
        PressKey(app.H().Backend(), VK_ESCAPE);
    });
    EXPECT_EQ(Run(kAirMissionPatrol), nullptr);
}

// A grey OK pressed, by a click or by Enter, says in the hint line what it waits for and the
// dialog stays; the line goes when the pointer moves on to another button.
TEST_F(FleetAirDlgTest, AGreyOkPressedSaysWhatItWaitsFor) {
    struct Case {
        const char* what;
        int mission;
        int counterMaximum; // -1: no counter level
        bool enter;
        const char* hint;
    };
    const Case cases[] = {
        {"reconnaissance, none assigned, Enter", kAirMissionReconnaissance, -1, true, "飛ばす機数を入力してください"},
        {"reconnaissance, none assigned, clicked", kAirMissionReconnaissance, -1, false,
         "飛ばす機数を入力してください"},
        {"patrol, none assigned, Enter", kAirMissionPatrol, -1, true, "哨戒には８機必要です"},
        {"counter-attack none may fly, clicked", kAirMissionCounterAttack, 0, false, "飛べる機がありません"},
    };
    const auto yellowInHintLine = [&](CAirOrganizeForceDlg& dlg) {
        int n = 0;
        for (int x = kHintLine.left; x < kHintLine.right; ++x)
            for (int y = kHintLine.top; y < kHintLine.bottom; ++y)
                n += Pixel(dlg, CPoint(x, y)) == 0xFFFF00 ? 1 : 0;
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CResponseLevel counter;
        counter.m_nLevel = 1;
        counter.m_nMaximum = c.counterMaximum;
        AddModalStep<CAirOrganizeForceDlg>(app.H(), [&](CAirOrganizeForceDlg& dlg) {
            app.H().MoveMouse(&dlg, CPoint(5, 5));
            EXPECT_FALSE(dlg.GetRules()->IsOkEnabled());
            EXPECT_EQ(yellowInHintLine(dlg), 0);
            if (c.enter)
                PressKey(app.H().Backend(), VK_RETURN);
            else
                Click(dlg, kOkButton.CenterPoint());
        });
        AddModalStep<CAirOrganizeForceDlg>(app.H(), [&](CAirOrganizeForceDlg& dlg) {
            ASSERT_NE(dlg.GetRules()->GreyOkText(), nullptr);
            EXPECT_STREQ(dlg.GetRules()->GreyOkText(), c.hint);
            EXPECT_GT(yellowInHintLine(dlg), 0);
            app.H().MoveMouse(&dlg, kClearAllButton.CenterPoint());
            EXPECT_EQ(dlg.GetRules()->GreyOkText(), nullptr);
            EXPECT_EQ(yellowInHintLine(dlg), 0);
            PressKey(app.H().Backend(), VK_ESCAPE);
        });
        EXPECT_EQ(RunAirOrganizeForceDialog(app.Frame(), fleet, c.mission, nullptr, nullptr,
                                            c.counterMaximum >= 0 ? &counter : nullptr),
                  nullptr);
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u);
    }
}

} // namespace

namespace {

// A right-click on a ship in the list: its data item first, then 全力編成, which fills every
// ship's slots as far as each may fly.
TEST_F(FleetAirDlgTest, TheShipMenuOffersFullStrength) {
    CString carrierName;
    carrier->GetShipName(carrierName);
    std::vector<std::string> items;
    AddModalStep<CAirOrganizeForceDlg>(app.H(), [&](CAirOrganizeForceDlg& dlg) {
        int row = -1;
        for (int i = 0; i < dlg.GetRules()->Organiser().GetShipCount(); ++i)
            if (dlg.GetRules()->Organiser().GetShip(i) == carrier) row = i;
        ASSERT_GE(row, 0);
        CRect rect;
        dlg.GetShipList().GetItemRect(row, &rect);
        CPoint at = rect.CenterPoint();
        dlg.GetShipList().ClientToScreen(&at);
        ClickScreenPoint(app.H().Backend(), at, 1);
    });
    app.H().AddStep([&] {
        const std::vector<CPopupMenuWnd*> popups = menutest::OpenPopups(app.H().Wm());
        ASSERT_EQ(popups.size(), 1u);
        items = menutest::ItemTexts(*popups[0]);
        menutest::QueueKeys(app.H().Backend(), {VK_DOWN, VK_DOWN, VK_RETURN});
    });
    AddModalStep<CAirOrganizeForceDlg>(app.H(), [&](CAirOrganizeForceDlg& dlg) {
        const CAirOrganizeForce& org = dlg.GetRules()->Organiser();
        int carrierRow = -1;
        for (int i = 0; i < org.GetShipCount(); ++i)
            if (org.GetShip(i) == carrier) carrierRow = i;
        EXPECT_EQ(org.GetAssigned(carrierRow, 0), carrier->m_pAirList->GetCount(0, CAirList::kNotMoved))
            << "a reconnaissance takes every ready aircraft of the carrier's first slot";
        EXPECT_TRUE(dlg.GetRules()->IsOkEnabled());
        PressKey(app.H().Backend(), VK_ESCAPE);
    });
    EXPECT_EQ(Run(kAirMissionReconnaissance), nullptr);
    EXPECT_EQ(items, (std::vector<std::string>{std::string(carrierName.GetString()) + "の表示(&I)", "全力編成"}));
}

} // namespace

namespace {

// The level panel: blanked without a level; a counter-attack shows its level tile and labels, and
// a space in a field asks for as many as the level leaves.
TEST_F(FleetAirDlgTest, TheLevelPanelFollowsTheCounterAttackLevel) {
    constexpr std::uint32_t kNoLevelPixel = 0x003848; // RGB(0, 56, 72)
    AddModalStep<CAirOrganizeForceDlg>(app.H(), [&](CAirOrganizeForceDlg& dlg) {
        EXPECT_EQ(Pixel(dlg, CPoint(kLevelPanel.left + 2, kLevelPanel.top + 2)), kNoLevelPixel);
        PressKey(app.H().Backend(), VK_ESCAPE);
    });
    EXPECT_EQ(Run(kAirMissionDayBombing), nullptr);

    CResponseLevel counter;
    counter.m_nLevel = 3;
    counter.m_nMaximum = 2;
    AddModalStep<CAirOrganizeForceDlg>(app.H(), [&](CAirOrganizeForceDlg& dlg) {
        EXPECT_NE(Pixel(dlg, CPoint(kLevelPanel.left + 2, kLevelPanel.top + 2)), kNoLevelPixel);
        EXPECT_NE(Pixel(dlg, kLevelPicture.CenterPoint()), kNoLevelPixel);
        EXPECT_EQ(dlg.GetRules()->Level(), 3);
        SelectCarrier(dlg);
        dlg.SendMessage(GetTriggerMessage(), kTriggerUseMaximum, kFirstCountId);
        EXPECT_EQ(dlg.GetRules()->Organiser().m_nAssignedTotal, 2);
        CString shown;
        dlg.GetCountEdit(0)->GetWindowText(shown);
        EXPECT_EQ(shown, "2");
        PressKey(app.H().Backend(), VK_RETURN);
    });
    std::unique_ptr<CAirOrganizeForce> org =
        RunAirOrganizeForceDialog(app.Frame(), fleet, kAirMissionCounterAttack, nullptr, nullptr, &counter);
    ASSERT_NE(org, nullptr) << "Enter confirms once aircraft are assigned";
    EXPECT_EQ(org->m_nAssignedTotal, 2);
}

// A counter-attack whose level lets no aircraft fly can only be closed: Enter closes it as Cancel
// does. With a level that lets some fly, Enter waits for them to be assigned.
TEST_F(FleetAirDlgTest, EnterClosesACounterAttackNoAircraftCanFly) {
    for (const int maximum : {0, 2}) {
        CResponseLevel counter;
        counter.m_nLevel = 1;
        counter.m_nMaximum = maximum;
        AddModalStep<CAirOrganizeForceDlg>(app.H(), [&](CAirOrganizeForceDlg& dlg) {
            EXPECT_FALSE(dlg.GetRules()->IsOkEnabled());
            EXPECT_EQ(dlg.GetRules()->CanFlyAny(), maximum > 0);
            PressKey(app.H().Backend(), VK_RETURN);
        });
        if (maximum > 0)
            AddModalStep<CAirOrganizeForceDlg>(app.H(),
                                               [&](CAirOrganizeForceDlg&) { PressKey(app.H().Backend(), VK_ESCAPE); });
        EXPECT_EQ(RunAirOrganizeForceDialog(app.Frame(), fleet, kAirMissionCounterAttack, nullptr, nullptr, &counter),
                  nullptr);
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << maximum;
    }
}

} // namespace
