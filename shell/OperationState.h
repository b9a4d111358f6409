#pragma once
// The operation phase's state that the frame's steps, the screens and the orders share: the order
// whose target is being chosen, whether an automatic step runs, and whose action of the step has
// just ended. The frame owns it; screens and orders reach it here, without the frame's header.
class CMainFrame;

class COperationState {
public:
    // The operation order whose target is being chosen on the map (0-25), -1 none.
    int PendingOrder() const { return m_nPendingOrder; }
    void SetPendingOrder(int command) { m_nPendingOrder = command; }
    void ClearPendingOrder() { m_nPendingOrder = -1; }

    // An automatic step runs: the player can give no order meanwhile.
    bool IsStepRunning() const { return m_bStepRunning != 0; }
    void BeginStep() { m_bStepRunning = 1; }
    void EndStep() { m_bStepRunning = 0; }

    // Whose action of the step has just ended: the player's, or else the Allied computer player's.
    bool PlayerActed() const { return m_bPlayerActed != 0; }
    void CountActionAsPlayers() { m_bPlayerActed = 1; }
    void CountActionAsAllies() { m_bPlayerActed = 0; }

    // The step's action is the player's and runs on: a screen or a posted step ends it.
    void MarkPlayerAction() {
        m_bPlayerActed = 1;
        m_bStepRunning = 1;
    }
    // The step's action is the Allies' and runs on: a screen or a posted step ends it.
    void MarkAlliedAction() {
        m_bPlayerActed = 0;
        m_bStepRunning = 1;
    }

private:
    int m_nPendingOrder = -1;
    int m_bStepRunning = 0;
    int m_bPlayerActed = 0;
};

// The frame's operation state.
COperationState& OperationStateOf(CMainFrame& frame);
const COperationState& OperationStateOf(const CMainFrame& frame);
