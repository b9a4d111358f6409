#pragma once
// What a reconnaissance flight over its target tells and leaves behind, without a window: the
// notice of its arrival, and the target scouted (an Allied flight over a Japanese target is kept
// in the computer player's memory of its reconnaissance).
#include "platform/String.h"

class CBasePoint;
class CSinarioHeader;

struct ReconnaissanceReport {
    CString caption;
    CString text;
};

// The target's name (over a Japanese target "：上空" after it) and "偵察写真撮影成功！" for a Japanese
// group, "敵偵察機上空通過！" for an Allied one.
ReconnaissanceReport ReportReconnaissance(CBasePoint& target, bool japaneseGroup);
// The target is scouted; a Japanese target goes into the memory of reconnaissance targets (a base
// only) and marks that a reconnaissance was flown.
void RecordReconnaissance(CSinarioHeader& header, CBasePoint& target);
