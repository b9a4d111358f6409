#include "maps/PointPanelRules.h"
#include "core/TurnPhases.h"

#include "model/BasePoint.h"
#include "model/BasePointArray.h"

void PanelPageTexts::Add(const CRect& box, const CString& text, PanelAlign align) {
    if (count >= kPanelMaxTexts) return;
    items[static_cast<size_t>(count)] = PanelText{box, text, align};
    ++count;
}

namespace {

// One index for every panel of the program, kept while panels come and go, so the player finds
// the page he last looked at.
int g_sharedPage = 0;
CPoint g_rememberedPosition[2] = {{kNotPlaced, kNotPlaced}, {kNotPlaced, kNotPlaced}};

} // namespace

namespace PointPanelRules {

int ResolveKind(int kind, int phaseCode) {
    if (kind != kPanelKindOperation) return kind;
    switch (phaseCode) {
    case TurnPhase::Patrol:
        return kPanelKindPatrol;
    case TurnPhase::Materials:
        return kPanelKindMaterials;
    case TurnPhase::Construction:
        return kPanelKindConstruction;
    case TurnPhase::Maintenance:
        return kPanelKindMaintenance;
    default:
        return kind;
    }
}

int ChoosePage(bool isBase) {
    const int tab = ((g_sharedPage % kPanelTabCount) + kPanelTabCount) % kPanelTabCount;
    g_sharedPage = isBase ? tab : tab + kPanelTabCount;
    return g_sharedPage;
}

int GetSharedPage() { return g_sharedPage; }

void SetSharedPage(int page) { g_sharedPage = page; }

int TabAt(CPoint point) {
    for (int tab = 0; tab < kPanelTabCount; ++tab) {
        if (kPanelTabRects[tab].PtInRect(point)) return tab;
    }
    return -1;
}

CBasePoint* ChooseObject(const CBasePointArray& objects, int kind, CBasePoint* preset) {
    if (preset) {
        for (int i = 0; i < objects.GetSize(); ++i) {
            if (objects.GetAtOrNull(i) == preset) return preset;
        }
    }
    const int index = kind == kPanelKindRoutePlot ? objects.FindForceOrganize() : objects.FindNearest();
    return index < 0 ? nullptr : objects.GetAtOrNull(index);
}

bool MarksAtOpening(int kind) { return kind != kPanelKindRoutePlot; }

CPoint GetRememberedPosition(bool mainFrameType) { return g_rememberedPosition[mainFrameType ? 0 : 1]; }

void SetRememberedPosition(bool mainFrameType, CPoint topLeft) {
    g_rememberedPosition[mainFrameType ? 0 : 1] = topLeft;
}

int FlagRow(int side, bool continuedLandBattle) {
    if (continuedLandBattle) return kPanelFlagLandBattle;
    if (side == kSideDemilitarised || side < 0 || side > kSideNeutral) return kSideJapan;
    return side;
}

} // namespace PointPanelRules
