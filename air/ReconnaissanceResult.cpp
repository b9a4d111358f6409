/*
 * Turns a reconnaissance flight into a two-string notice and, separately, into marks on the header
 * and the target; neither function calls the other, so a caller wanting both effects calls both.
 */
#include "air/ReconnaissanceResult.h"

#include "model/BasePoint.h"
#include "model/SinarioHeader.h"

ReconnaissanceReport ReportReconnaissance(CBasePoint& target, bool japaneseGroup) {
    ReconnaissanceReport report;
    report.caption = target.GetDisplayName();
    if (target.IsJapanese()) report.caption += "：上空";
    report.text = japaneseGroup ? "偵察写真撮影成功！" : "敵偵察機上空通過！";
    return report;
}

void RecordReconnaissance(CSinarioHeader& header, CBasePoint& target) {
    if (target.IsJapanese()) {
        header.PushReconTarget(&target);
        header.m_bReconDone = 1;
    }
    target.SetScouted(1);
}
