#include "maps/SubmarineMissionOrder.h"

#include "core/Notice.h"
#include "core/OperationCommands.h"
#include "document/TamrelDoc.h"
#include "maps/CommandPopupRules.h"
#include "model/RefusalTexts.h"
#include "model/SF.h"
#include "naval/SubmarineMissionArea.h"
#include "shell/MainFrame.h"
#include "shell/OrderScope.h"

bool RunSpecialMissionOrder(CMainFrame& frame, int, CBasePoint* object) {
    CTamrelDoc* doc = frame.GetTamrelDoc();
    CSF* force = object && IsSF(object) ? static_cast<CSF*>(object) : nullptr;
    COrderScope::EndUnstarted(frame);
    if (!doc || !force) return true;
    const int area = StartSpecialMission(*doc, *force);
    if (area < 0 || area >= kSpecialMissionAreaCount) {
        // The pop-up refuses the row first; should the force have changed under it, the player
        // is told why and keeps the turn.
        ShowNotice(CommandPopupRules::CommandCaption(OperationCommand::SpecialMission), CString(GetRefusalText(area)));
        return true;
    }
    COrderScope::ClearMarks(frame, true);
    COrderScope::EndAsPlayerAction(frame, COrderScope::NextOperation::Now);
    return true;
}
