#pragma once
// The main frame's pop-ups as the screens close them or tell them of a change (CMainFrame's
// ClosePointPanels, CloseAllPopups and NotifyObjectChanged).
class CMainFrame;
class CObject;

// The point panels, on the frame and on the large map.
void CloseFramePointPanels(CMainFrame& frame);
// The panels, the air group window, the large map and every information frame; editors stay.
void CloseFramePopups(CMainFrame& frame);
// The object-changed broadcast to the open pop-ups and panels (the kinds of
// model/ObjectChangedNotice.h and kObjectChangedMapPoint).
void NotifyFramePopups(CMainFrame& frame, int kind, CObject* object, int extra = 0);
