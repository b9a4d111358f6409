// The air cargo dialog on the program started headless: seven material fields and the garrison's
// unit fields, one kind only (every other field disabled while one is chosen, with the hint over
// it), the capacity in whole tons, and what OK (also with nothing chosen) and Cancel hand back
// through RunAirCargoDialog. The base never changes.
#include "airops/AirCargoDlg.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "airops/AirCargoLayout.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Materials.h"
#include "platform/WindowDefs.h"
#include "shell/NumberEdit.h"
#include "tests/model/CorpsListFixture.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/Printers.h"

namespace {

namespace CargoLayout = AirCargoLayout;

constexpr std::uint32_t kCargoHintYellow = 0xFFFF00;

class AirCargoDlgTest : public DialogFixture<CAirCargoDlg>, public CorpsListFixture {
protected:
    void SetUp() override {
        WriteCodedPicture(CargoLayout::kPicture, CargoLayout::kPictureSize);
        ASSERT_TRUE(app.Start());
        attack->m_nAirTransportWeight = 30;
        tankA->m_nAirTransportWeight = -1;
        carrier.m_strShortName = "輸送機";
        carrier.m_nTransportCapacity = 25;
        aircraft.AddCount(aircraft.FindOrAddSlot(&carrier), CAirList::kNotMoved, 1);
        for (int material = 0; material < kMaterialCount; ++material) {
            base.m_nStock[material][CBase::kNotMoved] = 100;
            base.m_nStock[material][CBase::kMoved] = 7;
        }
        base.m_nStock[kMaterialFuel][CBase::kNotMoved] = 60;
        Load(base.m_CorpsList, {{attack, 5, 1}, {tankA, 2, 0}});
    }

    int Run(const std::vector<Step>& steps, std::unique_ptr<CCarryList>& cargo) {
        QueueSteps(steps, "AirCargoDlg", "no air cargo dialog is waiting");
        // The transfer burns all 60 of the base's fuel.
        const int answer = RunAirCargoDialog(app.Frame(), &base, &aircraft, 60, cargo);
        ExpectEveryStepMade();
        return answer;
    }
    void TypeCargo(CAirCargoDlg& dlg, int id, const char* text) {
        // The typed text replaces what the field shows.
        dlg.GetFields().Field(id)->SetFocus();
        dlg.GetFields().Field(id)->SetSel(0, -1);
        app.H().Backend().InjectText(text);
        app.H().PumpUntilIdle();
    }
    static std::string CargoField(CAirCargoDlg& dlg, int id) { return WindowText(*dlg.GetDlgItem(id)); }
    static bool CargoFieldOpen(CAirCargoDlg& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    static CPoint InsideCargoButton(const CRect& button) { return button.TopLeft() + CSize(9, 7); }
    static std::uint32_t CargoFace(CPoint face) { return PictureColor(face + CSize(9, 7)); }
    void HoverCargo(CAirCargoDlg& dlg, CPoint at) {
        MoveNow(dlg, at);
        app.H().PumpUntilIdle();
    }
    void ExpectBaseUnchanged() {
        EXPECT_EQ(Contents(base.m_CorpsList), (std::vector<CorpsSlot>{{attack, 5, 1}, {tankA, 2, 0}}));
        EXPECT_EQ(base.GetStock(kMaterialIron, CBase::kNotMoved), 100);
        EXPECT_EQ(base.GetStock(kMaterialFuel, CBase::kNotMoved), 60);
    }

    CAir carrier;
    CAirList aircraft;
    CBase base;
};

// 2.5 t lift 2 tons of iron; while iron is chosen every other field is closed, with the hint
// over it; back at 0 they open again, and OK with nothing chosen flies without cargo.
TEST_F(AirCargoDlgTest, OneKindAtATimeAndOkWithNothingChosen) {
    std::unique_ptr<CCarryList> cargo = std::make_unique<CCarryList>();
    const int answer =
        Run({[&](CAirCargoDlg& dlg) {
                EXPECT_EQ(ClientSize(dlg), CargoLayout::kClientSize);
                EXPECT_EQ(dlg.GetDlgItem(IDOK), nullptr);
                for (int material = 0; material < kMaterialCount; ++material)
                    EXPECT_TRUE(CargoFieldOpen(dlg, 1000 + material)) << material;
                EXPECT_TRUE(CargoFieldOpen(dlg, 1100));
                EXPECT_FALSE(CargoFieldOpen(dlg, 1101)) << "tanks cannot fly";
                EXPECT_TRUE(dlg.GetDlgItem(1101)->IsWindowVisible());
                EXPECT_FALSE(dlg.GetDlgItem(1102)->IsWindowVisible());
                EXPECT_EQ(dlg.GetRules()->GetAvailable(kMaterialFuel), 0) << "the base's fuel is the mission's";
                EXPECT_GT(WhitePixels(dlg, CargoLayout::kLoadName), 10) << "なし";
                EXPECT_GT(WhitePixels(dlg, CargoLayout::UnitNameCell(0)), 10);
                EXPECT_EQ(WhitePixels(dlg, CargoLayout::UnitNameCell(2)), 0);

                TypeCargo(dlg, 1000 + kMaterialIron, "9");
                EXPECT_EQ(CargoField(dlg, 1000 + kMaterialIron), "2");
                EXPECT_EQ(dlg.GetRules()->GetLoadNameText(), "鉄");
                EXPECT_TRUE(CargoFieldOpen(dlg, 1000 + kMaterialIron));
                EXPECT_FALSE(CargoFieldOpen(dlg, 1000 + kMaterialCrudeOil));
                EXPECT_FALSE(CargoFieldOpen(dlg, 1100));
                HoverCargo(dlg, CargoLayout::MaterialAmountCell(kMaterialCrudeOil).CenterPoint());
                EXPECT_EQ(dlg.GetHint(), 241);
                EXPECT_TRUE(HasColor(dlg, CargoLayout::kHintLine, kCargoHintYellow));
                HoverCargo(dlg, CargoLayout::UnitCountCell(1).CenterPoint());
                EXPECT_EQ(dlg.GetHint(), 242) << "輸送不可 before the one-kind rule";
                HoverCargo(dlg, CargoLayout::MaterialAmountCell(kMaterialIron).CenterPoint());
                EXPECT_EQ(dlg.GetHint(), 0);
                EXPECT_FALSE(HasColor(dlg, CargoLayout::kHintLine, kCargoHintYellow));

                TypeCargo(dlg, 1000 + kMaterialIron, "0");
                EXPECT_EQ(CargoField(dlg, 1000 + kMaterialIron), "0");
                EXPECT_TRUE(CargoFieldOpen(dlg, 1000 + kMaterialCrudeOil));
                EXPECT_TRUE(CargoFieldOpen(dlg, 1100));
                EXPECT_FALSE(CargoFieldOpen(dlg, 1101));
                EXPECT_FALSE(dlg.HasCargo());
                HoverCargo(dlg, CargoLayout::kOkButton.CenterPoint());
                EXPECT_EQ(Pixel(dlg, InsideCargoButton(CargoLayout::kOkButton)), CargoFace(CargoLayout::kOkLitFace));
                ClickNow(dlg, CargoLayout::kOkButton.CenterPoint());
            }},
            cargo);
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(cargo, nullptr);
    ExpectBaseUnchanged();
}

// Space asks for the most: 2.5 t over 3 t a unit lifts none of the infantry, 2 tons of ammunition.
TEST_F(AirCargoDlgTest, OkHandsBackTheLoadInTheFirstSlot) {
    std::unique_ptr<CCarryList> cargo;
    const int answer = Run({[&](CAirCargoDlg& dlg) {
                               TypeCargo(dlg, 1100, " ");
                               EXPECT_EQ(CargoField(dlg, 1100), "0");
                               TypeCargo(dlg, 1000 + kMaterialAmmunition, " ");
                               EXPECT_EQ(CargoField(dlg, 1000 + kMaterialAmmunition), "2");
                               Press(VK_RETURN);
                           }},
                           cargo);
    EXPECT_EQ(answer, IDOK);
    ASSERT_NE(cargo, nullptr);
    EXPECT_EQ(cargo->m_nSlotCount, CCarryList::kMaxSlots);
    EXPECT_EQ(cargo->GetMaterial(0), kMaterialAmmunition);
    EXPECT_EQ(cargo->GetAmount(0, CCarryList::kNotMoved), 2);
    EXPECT_TRUE(cargo->IsSlotEmpty(1));
    ExpectBaseUnchanged();
}

TEST_F(AirCargoDlgTest, CancelAndEscHandBackNothing) {
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way);
        std::unique_ptr<CCarryList> cargo = std::make_unique<CCarryList>();
        const int answer = Run({[&](CAirCargoDlg& dlg) {
                                   TypeCargo(dlg, 1000 + kMaterialIron, "1");
                                   ASSERT_TRUE(dlg.HasCargo());
                                   if (way == 0) {
                                       HoverCargo(dlg, CargoLayout::kCancelButton.CenterPoint());
                                       EXPECT_EQ(Pixel(dlg, InsideCargoButton(CargoLayout::kCancelButton)),
                                                 CargoFace(CargoLayout::kCancelLitFace));
                                       ClickNow(dlg, CargoLayout::kCancelButton.CenterPoint());
                                   } else {
                                       Press(VK_ESCAPE);
                                   }
                               }},
                               cargo);
        EXPECT_EQ(answer, IDCANCEL);
        EXPECT_EQ(cargo, nullptr);
        ExpectBaseUnchanged();
    }
}

} // namespace
