#include "shell/OperationFlows.h"

#include "shell/AirMissionFlow.h"
#include "shell/ForceOrganizeFlow.h"
#include "shell/MainFrame.h"

IAirMissionFlow& GetAirMissionFlow(CMainFrame& frame) { return frame.AirMission(); }

IForceOrganizeFlow& GetForceOrganizeFlow(CMainFrame& frame) { return frame.ForceOrganize(); }
