#pragma once
// A game of scenario 1 played by the player up to one step screen of the next turns (research,
// development, production), where the test takes the player's place: it picks on the screen with
// the mouse and ends it, then reads the document.
//
//     class MyScreenInGameTest : public StepScreenGameTest {};
//     TEST_F(MyScreenInGameTest, ...) {
//         ASSERT_TRUE(StartOpeningGame());
//         auto* view = PlayUntilScreen<CTechnologyDevelopmentView>(RUNTIME_CLASS(CTechnologyDevelopmentView));
//         ASSERT_NE(view, nullptr);
//         ClickAt(view, point);
//         EndScreen(view);           // Esc; the screens' boxes are answered with OK
#include <gtest/gtest.h>

#include "platform/View.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/StepScreenView.h"
#include "tests/support/GameInProgress.h"

class StepScreenGameTest : public GameInProgressTest {
protected:
    // Plays on as the driver does, ending the phases and every other step screen on the way,
    // until a screen of the class waits for the player; null when the game never gets there
    // within the turns.
    template <class TScreen> TScreen* PlayUntilScreen(const CRuntimeClass* screenClass, int turns = 2) {
        return dynamic_cast<TScreen*>(driver->PlayUntilStepScreen(screenClass, turns));
    }
    // The player points at the screen's place and clicks there; a click that ended the step is
    // followed until the screen has handed on.
    void ClickAt(CWnd* view, CPoint client) {
        app.H().MoveMouse(view, client);
        app.H().Click(view, client);
        WaitWhileClosing(view);
    }
    // Esc, the end of the step, from the player's keyboard; the closing wipe runs to its end.
    void EndScreen(CWnd* view) {
        view->SetFocus();
        app.H().Key(VK_ESCAPE);
        WaitWhileClosing(view);
    }
    // While the screen is still shown and turns black, the clock moves on; the screen is not read
    // once another has taken its place.
    void WaitWhileClosing(CWnd* view) {
        for (int tick = 0; tick < 200 && app.Frame()->GetActiveView() == view; ++tick) {
            auto* screen = dynamic_cast<CStepScreenView*>(view);
            if (!screen || !screen->IsClosing()) return;
            app.H().AdvanceTime(10);
        }
    }
};
