// The airborne troops and air cargo dialogs over a base of the opening scenario's world, as the
// mission dialog runs them: the base's own garrison and stocks, the game's own transport type.
#include <gtest/gtest.h>

#include <memory>

#include "airops/AirCargoDlg.h"
#include "airops/AirCargoRules.h"
#include "airops/AirborneCorpsDlg.h"
#include "airops/AirborneCorpsRules.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/AirList.h"
#include "model/CarryList.h"
#include "model/Materials.h"
#include "platform/WindowDefs.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/ModalStep.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/Printers.h"

namespace {

// Each dialog is modal, so a test queues its checks and the closing key first and only then makes
// the call that opens the dialog.
class AirTransportInGameTest : public GameInProgressTest {
protected:
    // A Japanese base with land units, and a type of the game's that carries loads.
    bool FindBaseAndTransport(CBase*& base, CAir*& transport) {
        CTamrelDoc& doc = Doc();
        base = nullptr;
        transport = nullptr;
        // The loop stops at the first match. Slot 0 must hold a unit so the troops dialog has a
        // row to show, and unmoved fuel must be above zero because the test later passes the stock
        // less one as the fuel to burn.
        for (int i = 0; i < doc.m_BaseArray.GetSize() && !base; ++i) {
            CBase* candidate = doc.m_BaseArray.GetAtOrNull(i);
            if (candidate && candidate->IsJapanese() && candidate->m_CorpsList.GetCorps(0) &&
                candidate->GetStock(kMaterialFuel, CBase::kNotMoved) > 0)
                base = candidate;
        }
        // A capacity of zero would make the expected lift zero whatever number of aircraft is
        // assigned.
        for (int i = 0; i < doc.m_AirArray.GetSize() && !transport; ++i) {
            CAir* type = doc.m_AirArray.GetAtOrNull(i);
            if (type && type->m_nTransportCapacity > 0) transport = type;
        }
        return base && transport;
    }
    void PressInGame(UINT vk) { PressKey(app.H().Backend(), vk); }
};

TEST_F(AirTransportInGameTest, BothDialogsOpenOverABaseOfTheOpeningScenario) {
    ASSERT_TRUE(StartOpeningGame());
    driver.reset();
    CBase* base = nullptr;
    CAir* transport = nullptr;
    ASSERT_TRUE(FindBaseAndTransport(base, transport)) << "a Japanese garrison with fuel, and a transport type";
    CAirList assigned;
    // The three are entered as not moved, since moved transports add nothing to the lift.
    assigned.AddCount(assigned.FindOrAddSlot(transport), CAirList::kNotMoved, 3);
    // A copy by value, taken before either dialog runs, so the last loop can show that neither
    // changed the garrison.
    const CCorpsList garrisonBefore = base->m_CorpsList;
    const int fuel = base->GetStock(kMaterialFuel, CBase::kNotMoved);

    // Queued before the dialog exists; the lambda runs while RunAirborneCorpsDialog below is still
    // waiting, so the locals it captures by reference are alive.
    AddModalStep<CAirborneCorpsDlg>(app.H(), [&](CAirborneCorpsDlg& dlg) {
        const CAirborneCorpsRules* rules = dlg.GetRules();
        ASSERT_NE(rules, nullptr);
        // Capacity counts tenths of a ton: a type lifting 25 would give 75, or 7.5 t.
        EXPECT_EQ(rules->GetCapacity(), 3 * transport->m_nTransportCapacity);
        for (int row = 0; row < CAirborneCorpsRules::kRows; ++row) {
            CWnd* field = dlg.GetDlgItem(1000 + row);
            ASSERT_NE(field, nullptr);
            // Row and garrison slot share an index, so a field shows exactly when its slot holds a
            // unit.
            EXPECT_EQ(field->IsWindowVisible() != FALSE, base->m_CorpsList.GetCorps(row) != nullptr) << row;
        }
        PressInGame(VK_ESCAPE);
    });
    // Escape cancels, and a cancelled dialog returns no troop list.
    EXPECT_EQ(RunAirborneCorpsDialog(app.Frame(), &base->m_CorpsList, &assigned), nullptr);

    // The transfer burns one less than the base holds: one unit of fuel is left to load.
    AddModalStep<CAirCargoDlg>(app.H(), [&](CAirCargoDlg& dlg) {
        ASSERT_NE(dlg.GetRules(), nullptr);
        // With 500 in stock, 499 would be burnt and 1 left.
        EXPECT_EQ(dlg.GetRules()->GetAvailable(kMaterialFuel), 1);
        EXPECT_EQ(dlg.GetRules()->GetLoadNameText(), "なし");
        PressInGame(VK_RETURN);
    });
    std::unique_ptr<CCarryList> cargo;
    EXPECT_EQ(RunAirCargoDialog(app.Frame(), base, &assigned, fuel - 1, cargo), IDOK);
    EXPECT_EQ(cargo, nullptr) << "OK with nothing chosen: the flight carries only its aircraft";
    // OK leaves the stock whole: neither the fuel to burn nor any cargo is deducted here.
    EXPECT_EQ(base->GetStock(kMaterialFuel, CBase::kNotMoved), fuel);
    for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot)
        EXPECT_EQ(base->m_CorpsList.GetCount(slot, CCorpsList::kBoth),
                  garrisonBefore.GetCount(slot, CCorpsList::kBoth));
}

} // namespace
