#pragma once
// What an order of the operation pop-up does around its dialogs. While the scope is open the
// order is pending, the frame is busy, the enlarged map is hidden and the ordering object is marked
// on the map; at its end the marks are cleared, the enlarged map closes (the order goes ahead) or
// comes back, the frame is free and no order is pending. An order that is the player's action of
// the step then hands on to the next operation.
class CBasePoint;
class CMainFrame;

class COrderScope {
public:
    struct Options {
        // The enlarged map hides while the dialogs are up.
        bool hideLargeMap = true;
        // The board is redrawn once the marks are cleared (the order may have changed forces).
        bool refreshBoard = false;
    };
    // How the next operation follows an order that was the player's action.
    enum class NextOperation {
        Posted, // TurnStep::NextOperation posted to the frame
        Now,    // the frame's next operation step at once
    };

    COrderScope(CMainFrame& frame, int command, CBasePoint* marked);
    COrderScope(CMainFrame& frame, int command, CBasePoint* marked, Options options);
    // Ends as not gone ahead unless End ran.
    ~COrderScope();
    COrderScope(const COrderScope&) = delete;
    COrderScope& operator=(const COrderScope&) = delete;

    // The dialogs are over; goneAhead: the order is carried out and the enlarged map closes.
    void End(bool goneAhead);

    // An order that ends before its dialogs: no order is pending.
    static void EndUnstarted(CMainFrame& frame);
    // Both marks of the map cleared (the map may have gone while a dialog ran), the board redrawn
    // when asked.
    static void ClearMarks(CMainFrame& frame, bool refreshBoard);
    // The step's action is the player's, and the next operation follows.
    static void EndAsPlayerAction(CMainFrame& frame, NextOperation next);

private:
    CMainFrame& m_frame;
    Options m_options;
    bool m_bEnded = false;
};
