#include "shell/FrameSheets.h"

#include "shell/MainFrame.h"

void ShowBaseDataSheet(CBase* base) {
    if (CMainFrame* frame = GetMainFrame()) frame->ShowBaseData(base);
}

void ShowShipDataSheet(CShip* ship) {
    if (CMainFrame* frame = GetMainFrame()) frame->ShowShipData(ship);
}

void ShowUnitDataSheet(CBasePoint* object) {
    if (CMainFrame* frame = GetMainFrame()) frame->ShowUnitData(object);
}

BOOL ShowFleetInfoSheet(CTF* fleet) {
    CMainFrame* frame = GetMainFrame();
    return frame ? frame->ShowFleetInfo(fleet) : FALSE;
}

BOOL ShowSubForceInfoSheet(CSF* force) {
    CMainFrame* frame = GetMainFrame();
    return frame ? frame->ShowSubForceInfo(force) : FALSE;
}

void ShowAirDataSheet(CAir* air) {
    if (CMainFrame* frame = GetMainFrame()) frame->ShowAirData(air);
}

void ShowAirPositionListSheet(CAir* air) {
    if (CMainFrame* frame = GetMainFrame()) frame->ShowAirPositionList(air);
}

void ShowClassDataSheet(CClass* shipClass) {
    if (CMainFrame* frame = GetMainFrame()) frame->ShowClassData(shipClass);
}

void ShowCorpsDataSheet(CCorps* corps) {
    if (CMainFrame* frame = GetMainFrame()) frame->ShowCorpsData(corps);
}

void ShowSameClassListSheet(CClass* shipClass) {
    if (CMainFrame* frame = GetMainFrame()) frame->ShowSameClassList(shipClass);
}

void ShowCorpsPositionListSheet(CCorps* corps) {
    if (CMainFrame* frame = GetMainFrame()) frame->ShowCorpsPositionList(corps);
}

void ShowClassSpecSheet(CClass* shipClass) {
    if (CMainFrame* frame = GetMainFrame()) frame->ShowClassSpec(shipClass);
}

void ShowTankSpecSheet(CCorps* corps) {
    if (CMainFrame* frame = GetMainFrame()) frame->ShowTankSpec(corps);
}

void ShowAirSpecSheet(CAir* air) {
    if (CMainFrame* frame = GetMainFrame()) frame->ShowAirSpec(air);
}
