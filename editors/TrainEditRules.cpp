/*
 * Converts between base pointers and combo items, formats a railway's line, and adds or removes
 * railways in the array the caller passes.
 */
#include "editors/TrainEditRules.h"

#include <memory>

#include "document/TamrelDoc.h"
#include "industry/Train.h"
#include "model/BasePoint.h"

namespace {

CString TrainEditEndName(CBase* base) { return base ? base->GetDisplayName() : CString("なし"); }

} // namespace

int CTrainEditRules::GetBaseItem(const CTamrelDoc& doc, const CBasePoint* base) {
    const int index = doc.GetBaseIndex(base);
    return index < 0 ? kNoBaseItem : index;
}

CBase* CTrainEditRules::GetBaseOfItem(const CTamrelDoc& doc, int item) { return doc.GetBase(item); }

CString CTrainEditRules::FormatRailwayLine(const CTrain& railway) {
    CString line;
    // The width only pads: a name longer than 12 bytes is not cut and pushes the rest along.
    line.Format("%-*s <-> %-*s", kLineNameWidth, TrainEditEndName(railway.m_pBase1).GetString(), kLineNameWidth,
                TrainEditEndName(railway.m_pBase2).GetString());
    return line;
}

int CTrainEditRules::AppendRailway(CTrainArray& trains) {
    auto railway = std::make_unique<CTrain>();
    railway->m_nSection = -1;
    // The array takes ownership here; DeleteRailway later destroys the object through it.
    return trains.Add(railway.release());
}

int CTrainEditRules::DeleteRailway(CTrainArray& trains, int index) {
    if (index < 0 || index >= trains.GetSize()) return -1;
    trains.RemoveOwnedElementAt(index);
    const int count = trains.GetSize();
    if (count == 0) return -1;
    // With 5 railways, deleting index 1 returns 1, and deleting index 4 leaves 4 and returns 3.
    return index < count ? index : count - 1;
}
