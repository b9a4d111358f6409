#pragma once
// The data sheets of the map objects, opened by the main frame: the open sheet shows the object
// and is restored, otherwise a new sheet opens on it.
class CBase;
class CBasePoint;
class CMainFrame;

// The base data sheet "根拠地データ"; nothing for null.
void ShowBaseData(CMainFrame& frame, CBase* base);
// A base's, a fleet's or a submarine force's sheet; nothing for null. When the sheet is not
// there the player is told so.
void ShowUnitData(CMainFrame& frame, CBasePoint* object);
