#pragma once
// The operation phase's state that the frame's steps, the screens and the orders share: the order
// whose target is being chosen, whether an automatic step runs, and whose action of the step has
// just ended. The frame owns it; screens and orders reach it here, without the frame's header.
class CMainFrame;

class COperationState {
public:
    // The operation order whose target is being chosen on the map (0-25), -1 none.
    int m_nPendingOrder = -1;
    // An automatic step runs.
    int m_bStepRunning = 0;
    // The side whose operation action has just ended: 1 the player, 0 the Allied computer player.
    int m_bPlayerActed = 0;

    // The step's action is the player's and runs on: a screen or a posted step ends it.
    void MarkPlayerAction() {
        m_bPlayerActed = 1;
        m_bStepRunning = 1;
    }
};

// The frame's operation state.
COperationState& OperationStateOf(CMainFrame& frame);
const COperationState& OperationStateOf(const CMainFrame& frame);
