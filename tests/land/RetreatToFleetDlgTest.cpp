// The dialog that boards a fleet in retreat, on the program started headless: the fleet's cargo
// ships in the list, a damaged ship's fields disabled, a click on another ship selecting it, a
// typed count cut to the ship's room, the cargo rows, auto-load discarding manual entries, the
// question before Cancel or an empty OK loses everything, OK loading the ships, and a fleet
// without a cargo ship.
#include "land/RetreatToFleetDlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "land/RetreatToFleetLayout.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/Materials.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "platform/WindowDefs.h"
#include "tests/model/CorpsListFixture.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/SheetOpenRecorder.h"

namespace {

using namespace RetreatToFleetLayout;

constexpr std::uint32_t kShipGreen = 0x00FF00;
const char* const kAllLostQuestion = "撤退しない兵力は消滅しますが終了しますか？";

class RetreatToFleetDlgTest : public DialogFixture<CRetreatToFleetDlg>, public CorpsListFixture {
protected:
    void SetUp() override {
        WriteCodedPicture(kPicture, kPictureSize);
        ASSERT_TRUE(app.Start());
        notices.emplace();
        battleBase.m_strName = "ブナ";
        fleet.m_strName = "第一輸送隊";
        attack->m_nWeight = 2;
        guard->m_nWeight = 6;
        freighter.m_nType = kShipTypeLargeTransport;
        freighter.m_nUpperSteps = 10;
        freighter.m_nHullId = -1;
        freighter.m_nMaxCargoKinds = 4;
        freighter.m_nMaxCargo = 20;
    }
    void TearDown() override {
        notices.reset();
        DialogFixture<CRetreatToFleetDlg>::TearDown();
    }

    CShip* AddShip(const char* name, CBasePoint* at) {
        auto ship = std::make_unique<CShip>();
        ship->m_pClass = &freighter;
        ship->InitFromClass();
        ship->m_pLocation = at;
        ship->m_nState = kShipStateNotMoved;
        ship->m_nNameId = -1;
        ship->m_strOwnName = name;
        ships.Add(ship.get());
        owned.push_back(std::move(ship));
        return owned.back().get();
    }

    int Run(const std::vector<Step>& steps) {
        CRetreatToFleetDlg dlg(app.Frame());
        dlg.m_pUnits = &units;
        dlg.m_pBase = &battleBase;
        dlg.m_pFleet = &fleet;
        dlg.m_pAllShips = &ships;
        QueueSteps(steps, "RetreatToFleetDlg", "no boarding dialog is waiting");
        const int answer = static_cast<int>(dlg.DoModal());
        ExpectEveryStepMade();
        return answer;
    }

    void TypeInto(CRetreatToFleetDlg& open, int id, const char* text) {
        CWnd* field = open.GetDlgItem(id);
        ASSERT_NE(field, nullptr);
        field->SetFocus();
        app.H().Backend().InjectText(text);
        app.H().PumpUntilIdle();
    }
    std::string FieldText(CRetreatToFleetDlg& open, int id) { return WindowText(*open.GetDlgItem(id)); }
    CRect ShipRow(CRetreatToFleetDlg& open, int row) {
        CRect rect;
        open.GetList().GetItemRect(row, &rect);
        rect.OffsetRect(kShipList.left, kShipList.top);
        return rect;
    }
    int CargoOf(const CShip& ship, const CCorps* type) {
        const int slot = ship.m_pCargo->FindCorps(type);
        return slot < 0 ? 0 : ship.m_pCargo->GetAmount(slot, CCarryList::kNotMoved);
    }

    std::optional<NoticeRecorder> notices;
    CBase battleBase;
    CTF fleet;
    CClass freighter;
    CShipArray ships;
    std::vector<std::unique_ptr<CShip>> owned;
    CCorpsListPlus units;
};

// The damaged first ship takes nothing; a click on the second selects it (its row turns green),
// where 999 guards of weight 6 become the 3 its 20 tons take. OK loads them without a question.
TEST_F(RetreatToFleetDlgTest, ASelectedShipTakesWhatItsRoomAllowsAndOkLoadsIt) {
    CShip* damaged = AddShip("第一丸", &fleet);
    damaged->m_nUpperSteps = 8; // light damage
    CShip* sound = AddShip("第二丸", &fleet);
    AddShip("他所丸", &battleBase);
    Load(units, {{guard, 9, 0}, {attack, 4, 0}});
    units.SetAmmo(50);
    const int answer =
        Run({[&](CRetreatToFleetDlg& open) {
                 EXPECT_EQ(WindowText(open), "退却");
                 EXPECT_EQ(ClientSize(open), kClientSize);
                 EXPECT_EQ(open.GetList().GetCount(), 2) << "only the fleet's ships";
                 EXPECT_EQ(open.GetRules()->GetSelected(), 0);
                 EXPECT_FALSE(open.GetDlgItem(1000)->IsWindowEnabled()) << "損害のため搭載不可";
                 EXPECT_FALSE(open.GetDlgItem(1100)->IsWindowEnabled());
                 EXPECT_FALSE(open.GetDlgItem(1002)->IsWindowVisible()) << "a row without a type";
                 EXPECT_GT(PixelsOf(open, ShipRow(open, 0), kShipGreen), 10);
                 EXPECT_EQ(PixelsOf(open, ShipRow(open, 1), kShipGreen), 0);
                 ClickAt(open, ShipRow(open, 1).TopLeft() + CSize(30, 4));
             },
             [&](CRetreatToFleetDlg& open) {
                 EXPECT_EQ(open.GetRules()->GetSelected(), 1);
                 EXPECT_GT(PixelsOf(open, ShipRow(open, 1), kShipGreen), 10);
                 EXPECT_EQ(PixelsOf(open, ShipRow(open, 0), kShipGreen), 0);
                 EXPECT_TRUE(open.GetDlgItem(1000)->IsWindowEnabled());
                 TypeInto(open, 1000, "999");
                 EXPECT_EQ(FieldText(open, 1000), "3");
                 EXPECT_EQ(open.GetRules()->GetRoom(1), 2);
                 // The guards fill the ship's first cargo row, with its plain data button.
                 const CSize inside(30, 9);
                 EXPECT_EQ(Pixel(open, CargoDataButton(0).TopLeft() + inside), PictureColor(kDataPlainFace + inside));
                 EXPECT_NE(Pixel(open, CargoDataButton(1).TopLeft() + inside),
                           PictureColor(CargoDataButton(1).TopLeft() + inside))
                     << "the empty second row is erased";
                 EXPECT_EQ(sound->m_pCargo->FindCorps(guard), -1) << "nothing loads before OK";
                 MoveNow(open, kOkButton.CenterPoint());
                 EXPECT_EQ(Pixel(open, kOkButton.TopLeft() + CSize(20, 8)), PictureColor(kOkLitFace + CSize(20, 8)));
                 ClickNow(open, kOkButton.CenterPoint());
             }});
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(notices->Count(), 0u);
    EXPECT_EQ(CargoOf(*sound, guard), 3);
    EXPECT_EQ(damaged->m_pCargo->FindCorps(guard), -1);
}

// Auto-load throws the manual entry away and fills the sound ship; Cancel then asks first: No
// keeps the dialog open, Yes ends it with every cargo list as it was.
TEST_F(RetreatToFleetDlgTest, AutoLoadDiscardsManualEntriesAndCancelAsksFirst) {
    CShip* first = AddShip("第一丸", &fleet);
    CShip* second = AddShip("第二丸", &fleet);
    Load(units, {{attack, 16, 0}});
    units.SetAmmo(7);
    notices->Answer(kNoticeNo);
    notices->Answer(kNoticeYes);
    const int answer = Run({[&](CRetreatToFleetDlg& open) {
                                TypeInto(open, 1000, "1");
                                EXPECT_EQ(open.GetRules()->GetEntry(0, 0), 1);
                                ClickNow(open, kAutoLoadButton.CenterPoint());
                                EXPECT_EQ(open.GetRules()->GetEntry(0, 0), 10) << "20 t of two-ton units";
                                EXPECT_EQ(open.GetRules()->GetEntry(1, 0), 6);
                                EXPECT_EQ(open.GetRules()->GetEntry(1, CRetreatToFleetRules::kAmmoRow), 7);
                                EXPECT_EQ(FieldText(open, 1000), "10") << "the selected ship's entry";
                                ClickNow(open, kCancelButton.CenterPoint());
                            },
                            [&](CRetreatToFleetDlg& open) {
                                EXPECT_TRUE(open.IsWindowVisible());
                                Press(VK_ESCAPE);
                            }});
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(notices->Questions(), (std::vector<std::string>{kAllLostQuestion, kAllLostQuestion}));
    EXPECT_EQ(first->m_pCargo->FindCorps(attack), -1);
    EXPECT_EQ(second->m_pCargo->FindCorps(attack), -1);
    EXPECT_EQ(second->m_pCargo->FindMaterial(kMaterialAmmunition), -1);
}

// A unit row's button opens its type's sheet, so does the selected ship's troop row; the fleet
// button opens the fleet's sheet.
TEST_F(RetreatToFleetDlgTest, DataAndFleetButtonsOpenTheirSheets) {
    CShip* ship = AddShip("第一丸", &fleet);
    ship->m_pCargo->AddAmount(ship->m_pCargo->FindOrAddCorps(guard), CCarryList::kNotMoved, 1);
    Load(units, {{attack, 4, 0}});
    notices->AnswerQuestions(kNoticeYes);
    SheetOpenRecorder sheets;
    const int answer = Run({[&](CRetreatToFleetDlg& open) {
        ASSERT_EQ(open.GetRules()->GetSelected(), 0);
        for (const CRect& button : {LeftDataButton(0), CargoDataButton(0), kFleetButton}) {
            ClickNow(open, button.CenterPoint());
            app.H().PumpUntilIdle();
            sheets.CloseOpen();
        }
        EXPECT_EQ(sheets.Opened(),
                  (std::vector<SheetOpen>{
                      {PopupKind::CorpsData, attack}, {PopupKind::CorpsData, guard}, {PopupKind::TFData, &fleet}}));
        open.SendMessage(WM_COMMAND, IDCANCEL, 0);
    }});
    EXPECT_EQ(answer, IDCANCEL);
}

// A fleet without a ship that can take cargo: the list is empty, every field refused, and OK
// (after the question) loads nothing.
TEST_F(RetreatToFleetDlgTest, AFleetWithoutCargoShipsAllowsNothing) {
    AddShip("他所丸", &battleBase);
    Load(units, {{attack, 16, 0}});
    notices->AnswerQuestions(kNoticeYes);
    const int answer = Run({[&](CRetreatToFleetDlg& open) {
        EXPECT_EQ(open.GetList().GetCount(), 0);
        EXPECT_EQ(open.GetRules()->GetSelected(), -1);
        EXPECT_FALSE(open.GetDlgItem(1000)->IsWindowEnabled());
        EXPECT_FALSE(open.GetDlgItem(1100)->IsWindowEnabled());
        TypeInto(open, 1000, "5");
        ClickNow(open, kAutoLoadButton.CenterPoint());
        ClickNow(open, kOkButton.CenterPoint());
    }});
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(notices->Questions(), std::vector<std::string>{kAllLostQuestion});
}

} // namespace
