#include "shell/MapSelection.h"
#include "core/TurnPhases.h"

#include "document/TamrelDoc.h"
#include "model/BasePointArray.h"
#include "shell/OperationOrderTable.h"

namespace MapSelection {

namespace {

void AppendAtSea(const CBasePointArray& found, CBasePointArray& list) {
    for (int i = 0; i < found.GetSize(); ++i) {
        CBasePoint* force = found.GetAtOrNull(i);
        if (force && !force->GetPortBase()) list.Add(force);
    }
}

} // namespace

void CollectAtPoint(const CTamrelDoc& doc, CPoint point, bool dataFree, CBasePointArray& list) {
    CBasePointArray bases;
    doc.GetBasesNear(point, CTamrelDoc::kAnySide, &bases);
    for (int i = 0; i < bases.GetSize(); ++i)
        list.Add(bases.GetAtOrNull(i));
    for (int i = 0; i < bases.GetSize(); ++i)
        doc.GetFleetsAtBase(bases.GetAtOrNull(i), &list);

    CBasePointArray fleets;
    if (dataFree) {
        doc.GetFleetsNear(point, CTamrelDoc::kAnySide, &fleets);
    } else {
        doc.GetFleetsNear(point, kSideJapan, &fleets);
        doc.GetVisibleFleetsNear(point, kSideAllied, &fleets);
    }
    AppendAtSea(fleets, list);

    for (int i = 0; i < bases.GetSize(); ++i)
        doc.GetSubForcesAtBase(bases.GetAtOrNull(i), &list);
    CBasePointArray subs;
    doc.GetSubForcesNear(point, dataFree ? CTamrelDoc::kAnySide : kSideJapan, &subs);
    AppendAtSea(subs, list);
    list.m_ptReference = point;
}

void CollectForModifiers(const CTamrelDoc& doc, int keys, CBasePointArray& list) {
    if ((keys & kShift) && (keys & kCtrl))
        doc.CollectJapaneseBases(list);
    else if (keys & kShift)
        doc.CollectKnownAlliedForces(list);
    else if (keys & kCtrl)
        doc.CollectJapaneseForcesAtSea(list);
}

int PanelKind(int command, ScaleMode scale, bool lineStartChosen) {
    if (const int kind = OperationOrderTable::PanelKindOf(command); kind != OperationOrderTable::kNoPanelKind)
        return kind;
    if (scale == kCircleScale) return kPanelCircleScale;
    if (scale == kLineScale) return lineStartChosen ? kPanelLineEnd : kPanelLineStart;
    return kPanelNormal;
}

ClickOutcome OutcomeOf(int count, ScaleMode scale) {
    if (count == 0) return ClickOutcome::ClosePanels;
    if (count == 1 && scale == kLineScale) return ClickOutcome::MeasureScale;
    return ClickOutcome::ShowPanel;
}

TurnStep LineScaleStep(bool lineStartChosen) { return lineStartChosen ? TurnStep::ScaleEnd : TurnStep::ScaleStart; }

DisplayDefaults DisplayEndDefaults(int phase) {
    DisplayDefaults d;
    switch (phase) {
    case TurnPhase::Materials:
        d = {true, 0, 0, kMapModeRailway};
        break;
    case TurnPhase::Patrol:
        d = {true, 0, 1, kMapModeNormal};
        break;
    case TurnPhase::Operation:
    case TurnPhase::Construction:
    case TurnPhase::Maintenance:
        d = {true, 0, 0, kMapModeNormal};
        break;
    default:
        break;
    }
    return d;
}

bool IsInsidePinArea(CPoint point) { return point.x >= 1 && point.x <= 799 && point.y >= 1 && point.y <= 499; }

} // namespace MapSelection
