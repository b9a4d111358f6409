// The two aircraft production screens in a game of scenario 1, as the player meets them: at the
// navy's plant the player builds as many of a listed type as fit and registers that as the navy's
// pattern; at the army's plant the player registers a production and builds it again with the
// pattern button the next turn, and scraps aircraft of the plant in the scrapping dialog; in a first
// period of a month the factory is extended instead of producing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "document/TamrelDoc.h"
#include "factory/AirProductDlg.h"
#include "factory/AirProductDlgLayout.h"
#include "factory/AirProductLayout.h"
#include "factory/AirProductView.h"
#include "factory/AirScrapDlg.h"
#include "factory/AirScrapLayout.h"
#include "info/AirDataView.h"
#include "model/Air.h"
#include "model/Base.h"
#include "model/Materials.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"
#include "platform/FrameWnd.h"
#include "platform/Menu.h"
#include "platform/PopupMenuWnd.h"
#include "platform/WindowDefs.h"
#include "tests/platform/MenuTestSupport.h"
#include "tests/support/ModalStep.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/StepScreenGame.h"

namespace {

class AirProductionInGameTest : public StepScreenGameTest {
protected:
    CAirProductView* NextScreen(int turns = 2) {
        return PlayUntilScreen<CAirProductView>(RUNTIME_CLASS(CAirProductView), turns);
    }
    // The first listed type that can be built now; -1 none.
    static int ProducibleItem(const CAirProductView& view) {
        const CAirProductSession& session = *view.GetSession();
        for (int i = 0; i < session.GetListedCount(); ++i)
            if (session.GetMark(i) == 0 && session.GetMaximum(*session.GetListed(i)) > 0) return i;
        return -1;
    }
    static int Moved(const CBase& plant, const CAir* type) {
        const int slot = plant.m_AirList.FindSlot(type);
        return slot < 0 ? 0 : plant.m_AirList.GetCount(slot, CAirList::kMoved);
    }
    // The player answers the production dialog with Space ("最大") and Enter.
    void AnswerMaximum() {
        AddModalStep<CAirProductDlg>(app.H(), [this](CAirProductDlg& dlg) {
            dlg.GetDlgItem(AirProductDlgLayout::kCountEditId)->SetFocus();
            app.H().Backend().InjectText(" ");
            app.H().PumpUntilIdle();
            EXPECT_EQ(dlg.GetCount(), CAirProductDlg::kMaximum);
            PressKey(app.H().Backend(), VK_RETURN);
        });
    }
    // The scrap button, answered by the player: the count typed into the slot's row, then OK
    // clicked. The driver's Enter would close the dialog first, so it stands aside meanwhile.
    void ScrapInDialog(CAirProductView* view, CBase& plant, int slot, const char* count) {
        driver.reset();
        AddModalStep<CAirScrapDlg>(app.H(), [&, slot, count](CAirScrapDlg& dlg) {
            EXPECT_EQ(dlg.m_pBase, &plant);
            CWnd* field = dlg.GetDlgItem(AirScrapLayout::kFirstEditId + static_cast<UINT>(slot));
            ASSERT_NE(field, nullptr);
            ASSERT_TRUE(field->IsWindowVisible());
            field->SetFocus();
            app.H().Backend().InjectText(count);
            app.H().PumpUntilIdle();
            CString text;
            field->GetWindowText(text);
            EXPECT_EQ(text, CString(count));
            const CPoint ok = AirScrapLayout::kOkButton.CenterPoint();
            app.H().MoveMouse(&dlg, ok);
            ClickScreenPoint(app.H().Backend(), app.H().ToScreen(&dlg, ok));
        });
        ClickAt(view, AirProductLayout::kScrapButton.CenterPoint());
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog closed before the player answered it";
        driver.emplace(app.H());
    }
    static int Period(const CTamrelDoc& doc) {
        CTurnDate date{};
        TurnToDate(doc.m_SinarioHeader.m_nTurn, date);
        return date.m_nPeriod;
    }
};

TEST_F(AirProductionInGameTest, TheNavyBuildsTheArmyAppliesItsPatternAndScraps) {
    ASSERT_TRUE(StartOpeningGame());
    CAirProductView* navy = NextScreen();
    ASSERT_NE(navy, nullptr) << "the navy's production screen";
    ASSERT_FALSE(navy->IsArmy());
    ASSERT_NE(navy->GetSession(), nullptr);
    CBase& navyPlant = navy->GetSession()->GetPlant();
    EXPECT_EQ(&navyPlant, Doc().FindAircraftPlantBase(0));
    const int item = ProducibleItem(*navy);
    ASSERT_GE(item, 0) << "the navy's plant can build something";
    CAir* type = navy->GetSession()->GetListed(item);
    const int maximum = navy->GetSession()->GetMaximum(*type);
    const int before = Moved(navyPlant, type);
    AnswerMaximum();
    navy->OpenProductDialog(item);
    EXPECT_EQ(Moved(navyPlant, type), before + maximum);
    EXPECT_EQ(navy->GetSession()->GetWorkingPattern().GetCount(0), CAirProductHistory::kMaximum);
    // The register button: the driver answers the question with Yes.
    ClickAt(navy, AirProductLayout::kRegisterButton.CenterPoint());
    EXPECT_EQ(Doc().GetAirProductHistory(0)->GetType(0), type);
    EXPECT_EQ(Doc().GetAirProductHistory(0)->GetCount(0), CAirProductHistory::kMaximum);
    EndScreen(navy);

    CAirProductView* army = NextScreen();
    ASSERT_NE(army, nullptr) << "the army's screen of the same turn";
    ASSERT_TRUE(army->IsArmy());
    CBase& armyPlant = army->GetSession()->GetPlant();
    const int armyItem = ProducibleItem(*army);
    ASSERT_GE(armyItem, 0) << "the army's plant can build something";
    CAir* armyType = army->GetSession()->GetListed(armyItem);
    AnswerMaximum();
    army->OpenProductDialog(armyItem);
    const int built = Moved(armyPlant, armyType);
    ASSERT_GT(built, 0);
    ClickAt(army, AirProductLayout::kRegisterButton.CenterPoint());
    EXPECT_EQ(Doc().GetAirProductHistory(1)->GetType(0), armyType);

    // The scrap button opens the scrapping dialog on the plant: the player types 2 into the type's
    // row and clicks OK; two aircraft go and their iron and aluminium come back as moved.
    const int slot = armyPlant.m_AirList.FindSlot(armyType);
    ASSERT_GE(slot, 0);
    ASSERT_LT(slot, AirScrapLayout::kRows);
    const int total = armyPlant.m_AirList.GetCount(slot, CAirList::kBoth);
    ASSERT_GE(total, 3) << "the maximum built more than two";
    const int ironBefore = armyPlant.GetStock(kMaterialIron, CBase::kMoved);
    const int aluminiumBefore = armyPlant.GetStock(kMaterialAluminium, CBase::kMoved);
    ScrapInDialog(army, armyPlant, slot, "2");
    EXPECT_EQ(armyPlant.m_AirList.GetAir(slot), armyType);
    EXPECT_EQ(armyPlant.m_AirList.GetCount(slot, CAirList::kBoth), total - 2);
    EXPECT_EQ(armyPlant.GetStock(kMaterialIron, CBase::kMoved), ironBefore + 2 * armyType->m_nIron);
    EXPECT_EQ(armyPlant.GetStock(kMaterialAluminium, CBase::kMoved), aluminiumBefore + 2 * armyType->m_nAluminium);
    EXPECT_EQ(app.Frame()->GetActiveView(), army) << "the screen waits on after the dialog";
    EndScreen(army);

    // The next turn the army's pattern is built again with one click.
    navy = NextScreen();
    ASSERT_NE(navy, nullptr);
    EndScreen(navy);
    army = NextScreen();
    ASSERT_NE(army, nullptr) << "the army's screen of the next turn";
    ASSERT_TRUE(army->GetSession()->CanApply());
    const int movedBefore = Moved(armyPlant, armyType);
    ClickAt(army, AirProductLayout::kApplyButton.CenterPoint());
    EXPECT_GT(Moved(armyPlant, armyType), movedBefore) << "the pattern built more of the type";
    EXPECT_EQ(army->GetSession()->GetExtensionRefusal() != 0, true);
    EndScreen(army);
    EXPECT_NE(app.Frame()->GetActiveView(), army) << "the step is over";
}

TEST_F(AirProductionInGameTest, TheFactoryIsExtendedInAFirstPeriod) {
    ASSERT_TRUE(StartOpeningGame());
    // The player raises the navy plant's civic level and keeps iron there for the extension.
    const auto prepare = [this] {
        CBase* plant = Doc().FindAircraftPlantBase(0);
        ASSERT_NE(plant, nullptr);
        plant->m_nPublicOrder = 95;
        const int iron = plant->GetStock(kMaterialIron, CBase::kNotMoved);
        if (iron < 1000) plant->AddStock(kMaterialIron, CBase::kNotMoved, 1000 - iron);
    };
    prepare();
    CAirProductView* navy = NextScreen();
    // On to the navy's screen in the first period of a month.
    for (int screens = 0; navy && (navy->IsArmy() || Period(Doc()) != 1) && screens < 40; ++screens) {
        prepare();
        EndScreen(navy);
        navy = NextScreen();
    }
    ASSERT_NE(navy, nullptr);
    ASSERT_FALSE(navy->IsArmy());
    ASSERT_EQ(Period(Doc()), 1);
    CBase& plant = navy->GetSession()->GetPlant();
    ASSERT_EQ(navy->GetSession()->GetExtensionRefusal(), 0);
    const int scale = plant.m_nFactoryScale;
    const int iron = plant.GetStock(kMaterialIron, CBase::kNotMoved);
    // The box that tells the new scale is answered with OK by the driver.
    ClickAt(navy, AirProductLayout::kExtensionButton.CenterPoint());
    EXPECT_EQ(plant.m_nFactoryScale, std::min(scale + plant.GetExtensionStep(), 999));
    EXPECT_EQ(plant.GetStock(kMaterialIron, CBase::kNotMoved), iron - plant.GetExtensionIron());
    EXPECT_NE(app.Frame()->GetActiveView(), navy) << "the extension ends the step";
}

// A listed type's menu names it and opens its aircraft sheet.
TEST_F(AirProductionInGameTest, ATypesMenuOpensItsAircraftSheet) {
    ASSERT_TRUE(StartOpeningGame());
    CAirProductView* navy = NextScreen();
    ASSERT_NE(navy, nullptr);
    ASSERT_GT(navy->GetSession()->GetListedCount(), 0);
    CAir* type = navy->GetSession()->GetListed(0);
    CRect row;
    ASSERT_NE(navy->GetTypeList().GetItemRect(0, &row), LB_ERR);
    CPoint at = row.CenterPoint();
    navy->GetTypeList().ClientToScreen(&at);
    // The driver's Enter would answer the menu first, so it stands aside meanwhile.
    driver.reset();
    std::vector<std::string> items;
    app.H().AddStep([&] {
        const std::vector<CPopupMenuWnd*> popups = menutest::OpenPopups(app.H().Wm());
        ASSERT_EQ(popups.size(), 1u);
        items = menutest::ItemTexts(*popups[0]);
        menutest::QueueKeys(app.H().Backend(), {VK_DOWN, VK_RETURN});
    });
    ClickScreenPoint(app.H().Backend(), at, 1);
    app.H().PumpUntilIdle();
    EXPECT_EQ(items, std::vector<std::string>{std::string(type->m_strShortName.GetString()) + "の表示(&I)"});
    CFrameWnd* popup = app.Frame()->m_pAirDataFrame;
    auto* sheet = popup ? dynamic_cast<CAirDataView*>(popup->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
    ASSERT_NE(sheet, nullptr) << "the aircraft sheet opened";
    EXPECT_EQ(sheet->m_pAir, type);
    popup->SendMessage(WM_CLOSE);
    app.H().PumpUntilIdle();
    driver.emplace(app.H());
}

} // namespace
