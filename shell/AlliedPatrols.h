#pragma once
// The Allied patrols at the end of the patrol phase: the computer fills a patrol of one of its
// bases or fleets, and the frame's patrol step flies it. The frame hands these to the document
// while it asks for the next Allied patrol.
#include "document/TamrelDoc.h"

class CMainFrame;

class CAlliedPatrolLauncher final : public CTamrelDoc::IAlliedTurnServices {
public:
    CAlliedPatrolLauncher(CMainFrame& frame, CTamrelDoc& doc) : m_frame(frame), m_doc(doc) {}

    // Eight aircraft of the base (or of the fleet's battleships and cruisers) on a patrol; when the
    // computer finds them, the mission goes to the frame's TurnStep::AlliedPatrol.
    bool LaunchBasePatrol(CBase& base) override;
    bool LaunchFleetPatrol(CTF& fleet) override;

private:
    CMainFrame& m_frame;
    CTamrelDoc& m_doc;
};

// The document's next Allied patrol, through the frame's launcher unless other services are
// installed: 1 when one was handed to the frame, 0 when none is left.
int LaunchAlliedPatrolFrom(CMainFrame& frame, CTamrelDoc& doc);
