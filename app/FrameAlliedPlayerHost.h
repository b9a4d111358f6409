#pragma once
// The main frame as the Allied computer player's host: the player plays on the frame's document,
// and the steps its rules start are posted to the frame, an order held with its step.
#include "ai/AlliedComputerPlayer.h"

class CMainFrame;

class CFrameAlliedPlayerHost : public IAlliedPlayerHost {
public:
    explicit CFrameAlliedPlayerHost(CMainFrame& frame) : m_frame(frame) {}

    CTamrelDoc* GetAlliedPlayerDocument() override;
    void HandOnAlliedStep(TurnStep step, CBasePoint* force) override;
    void HandOnAlliedOrder(TurnStep step, std::unique_ptr<AlliedOrder> order) override;

private:
    CMainFrame& m_frame;
};
