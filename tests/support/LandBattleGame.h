#pragma once
// A whole game whose land battles take their commands from a script instead of the pop-up, with
// the notices recorded and the animations skipped once the test asks for it.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "land/LandBattleCommandPopup.h"
#include "land/LandBattleLayout.h"
#include "land/LandBattleRoundWnd.h"
#include "land/LandBattleView.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "model/CorpsList.h"
#include "model/LandBattleCommandAvailability.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/NoticeRecorder.h"

// The player's commands, one each time the pop-up opens, taken when the round allows them. Past
// the end of the script the pop-up gives afterScript, or the script's last command when it is -1.
class ScriptedLandBattlePopup : public ILandBattleCommandPopup {
public:
    bool Open(CWnd& screen, int, const CRect&, int, const ILandBattleCommandAvailability& availability) override {
        m_open = true;
        const int size = static_cast<int>(commands.size());
        const int command = round < size                    ? commands[round]
                            : afterScript >= 0 || size == 0 ? afterScript
                                                            : commands.back();
        ++round;
        if (availability.GetCommandRefusal(command) == 0)
            screen.PostMessage(GetTriggerMessage(), kTriggerLandBattleCommand, command);
        return true;
    }
    void Close() override { m_open = false; }
    bool IsOpen() const override { return m_open; }

    std::vector<int> commands;
    int afterScript = -1;
    int round = 0;

private:
    bool m_open = false;
};

class LandBattleGameTest : public GameInProgressTest {
protected:
    void SetUp() override {
        m_previousPopup = SetLandBattleCommandPopup(&popup);
        m_skipBitmap = OptionAnimationSkipBitmap;
    }
    void TearDown() override {
        OptionAnimationSkipBitmap = m_skipBitmap;
        notices.reset();
        SetLandBattleCommandPopup(m_previousPopup);
    }

    // From here on the notices are recorded and the animations skipped.
    void RecordNoticesAndSkipAnimations() {
        notices.emplace();
        OptionAnimationSkipBitmap = 1;
    }

    // The first Japanese base with a garrison next to an Allied base, and that neighbour.
    bool FindFront(CBase*& source, CBase*& target) {
        CTamrelDoc& doc = Doc();
        for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i) {
            CBase* base = doc.m_BaseArray.GetAtOrNull(i);
            if (!base || base->GetSide() != kSideJapan || base->m_CorpsList.GetTotal(CCorpsList::kNotMoved) == 0)
                continue;
            for (CBase* neighbour : base->m_pNeighbour)
                if (neighbour && neighbour->GetSide() == kSideAllied) {
                    source = base;
                    target = neighbour;
                    return true;
                }
        }
        return false;
    }

    bool OnScreen(const CLandBattleView* view) const {
        return view && app.Frame()->m_pLandBattleView == view && view->IsWindowVisible();
    }
    CLandBattleView* BattleScreen() const { return dynamic_cast<CLandBattleView*>(app.Frame()->m_pLandBattleView); }
    // The order's step runs on while its battle is fought: the clock moves on until the screen has
    // opened, or until the frame waits for the player without one.
    CLandBattleView* WaitForBattleScreen() {
        for (int step = 0; step < 2000; ++step) {
            app.H().PumpUntilIdle();
            CLandBattleView* view = BattleScreen();
            if (OnScreen(view) && !view->IsRevealing()) return view;
            if (!app.Frame()->IsBusy()) return nullptr;
            app.H().AdvanceTime(50);
        }
        return nullptr;
    }
    // Up to four rounds of the screen's command and execution, each round's window pressed on.
    void FightRounds(CLandBattleView* view) {
        for (int round = 0; round < 4 && OnScreen(view); ++round) {
            app.H().Click(view, LandBattleLayout::kCommandButton.CenterPoint());
            app.H().PumpUntilIdle();
            app.H().Click(view, LandBattleLayout::kExecuteButton.CenterPoint());
            app.H().PumpUntilIdle();
            for (int press = 0; press < 4 && OnScreen(view) && view->GetRoundWnd(); ++press) {
                app.H().Click(view->GetRoundWnd(), CLandBattleRoundWnd::kButton.CenterPoint());
                app.H().PumpUntilIdle();
            }
        }
    }
    // The rounds, then on until the player is asked again.
    void Fight(CLandBattleView* view) {
        FightRounds(view);
        RunUntilPlayerWaits();
    }

    ScriptedLandBattlePopup popup;
    std::optional<NoticeRecorder> notices;

private:
    ILandBattleCommandPopup* m_previousPopup = nullptr;
    int m_skipBitmap = 0;
};
