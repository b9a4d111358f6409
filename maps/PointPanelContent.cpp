#include "maps/PointPanelContent.h"

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "maps/PointPanelLayout.h"
#include "model/AirMissionTargets.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "model/Force.h"
#include "model/ForceHelpers.h"
#include "model/ShipArray.h"
#include "naval/ForceOrganize.h"

namespace {

// A base the plotted force may enter lies within this many cells of the clicked point (40 km).
constexpr int kEntryPortCells = 3;

bool IsHidden(CBasePoint& object) {
    const int side = object.GetSide();
    return (side == kSideAllied || side == kSideNeutral) && !object.IsScouted() && !CheckFlags[CFDATAFREE];
}

PanelObjectKind KindOf(const CBasePoint& object) {
    if (IsBase(&object)) return PanelObjectKind::Base;
    if (IsTF(&object)) return PanelObjectKind::Fleet;
    if (IsSF(&object)) return PanelObjectKind::SubForce;
    if (IsForceOrganize(&object)) return PanelObjectKind::ForceOrganize;
    return PanelObjectKind::Other;
}

bool AnyBaseNear(CTamrelDoc& doc, CPoint point, bool friendlyOnly) {
    for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i) {
        CBase* base = doc.m_BaseArray.GetAtOrNull(i);
        if (!base || (friendlyOnly && !base->IsFriendly())) continue;
        if (PointDistance(base->GetPosition(), point) <= kEntryPortCells) return true;
    }
    return false;
}

CString Number(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

void Put(PanelPageTexts& texts, const PointPanelLayout::Field& field, const CString& text) {
    texts.Add(field.valueBox, text, field.align);
}

void FillBaseOverview(CTamrelDoc& doc, CBase& base, bool hidden, PanelPageTexts& texts) {
    const auto& f = PointPanelLayout::kBaseOverview;
    CString text;
    base.GetRegionName(text);
    Put(texts, f[0], text);
    base.GetSettlementName(text);
    Put(texts, f[1], text);
    if (hidden)
        text.Format("\?\?\?/%3d", base.GetMaxAirfield());
    else
        text.Format("%3d/%3d", base.GetAirfield(), base.GetMaxAirfield());
    Put(texts, f[2], text);
    base.GetPortSizeName(text);
    Put(texts, f[3], text);
    base.GetConstructionTaskName(text);
    Put(texts, f[4], text);
    base.GetResourceName(text);
    Put(texts, f[5], text);
    base.GetFactoryName(text);
    Put(texts, f[6], text);
    base.GetTerrainName(text);
    Put(texts, f[7], text);
    base.GetWeatherText(doc.m_Weather, text);
    Put(texts, f[8], text);
    base.FormatFortification(text);
    Put(texts, f[9], text);
    base.FormatPublicOrder(text);
    Put(texts, f[10], text);
}

void FillBaseForces(CTamrelDoc& doc, CBase& base, bool hidden, PanelPageTexts& texts) {
    doc.RecountShipTypes(&base);
    const auto& f = PointPanelLayout::kBaseForces;
    const CString unknown("?");
    for (int group = 0; group < 4; ++group)
        Put(texts, f[static_cast<size_t>(group)], hidden ? unknown : Number(base.CountShipsByGroup(group)));
    Put(texts, f[4], hidden ? unknown : Number(base.m_AirList.CountFighters()));
    Put(texts, f[5], hidden ? unknown : Number(base.m_AirList.CountBombers()));
    Put(texts, f[6], hidden ? unknown : Number(base.m_AirList.CountSeaplanes()));
    for (int kind = 0; kind < 8; ++kind)
        Put(texts, f[static_cast<size_t>(7 + kind)], hidden ? unknown : Number(base.m_CorpsList.GetKindTotal(kind)));
}

void FillBaseStocks(CBase& base, PanelPageTexts& texts) {
    // The stocks of every base not Japan's stay unknown, scouted or not.
    const bool shown = base.IsFriendly() || CheckFlags[CFDATAFREE];
    for (int m = 0; m < kMaterialCount; ++m) {
        const CString text = shown ? Number(base.GetStock(m, CBase::kNotMoved) + base.GetStock(m, CBase::kMoved)) : "-";
        Put(texts, PointPanelLayout::kMaterials[static_cast<size_t>(m)], text);
    }
}

void FillForceOverview(CTamrelDoc& doc, CBasePoint& force, int kind, CPoint clicked, bool hidden,
                       PanelPageTexts& texts) {
    const auto& f = PointPanelLayout::kForceOverview;
    CString text;
    const bool plotted = IsForceOrganize(&force);
    const bool enemy = force.GetSide() != kSideJapan;
    if (plotted) {
        Put(texts, f[0], "-");
        Put(texts, f[1], "-");
    } else {
        if (enemy) {
            text = "？";
        } else {
            force.GetSeaCommandText(text);
        }
        Put(texts, f[0], text);
        if (IsSF(&force)) {
            text = "－";
        } else {
            force.GetLandCommandText(text);
        }
        Put(texts, f[1], text);
    }
    Put(texts, f[2], hidden ? CString("?") : Number(force.GetBattleSpeed()));
    Put(texts, f[3], hidden ? CString("?") : Number(force.GetCruiseSpeed()));
    CBasePoint* port = force.GetPortBase();
    if (plotted || kind == kPanelKindRoutePlot)
        doc.m_Weather.GetNameAtPoint(clicked, text);
    else if (port)
        doc.m_Weather.GetNameAtUnit(*port, text);
    else
        doc.m_Weather.GetNameAtUnit(force, text);
    Put(texts, f[4], text);
    if (port && !plotted)
        text = "在泊";
    else
        force.GetMoveModeText(text);
    Put(texts, f[5], text);
    if (plotted) {
        text = "-------------";
    } else if (enemy) {
        text = "-";
    } else {
        force.GetDestinationText(text);
        if (text.IsEmpty()) text = "なし";
    }
    Put(texts, f[6], text);
    if (plotted)
        text.Format("%5dkm", static_cast<CForceOrganize&>(force).GetRemainingRange());
    else if (hidden)
        text = "?????km";
    else
        force.GetRangeText(text);
    Put(texts, f[7], text);
    if (hidden)
        text = "?";
    else
        force.GetShipStepsText(text);
    Put(texts, f[8], text);
    if (plotted)
        text.Format("X=%3d,Y=%3d", clicked.x, clicked.y);
    else if (port)
        text = port->GetName();
    else
        force.GetLocationText(text);
    Put(texts, f[9], text);
}

void FillForceShips(CTamrelDoc& doc, CBasePoint& force, bool hidden, PanelPageTexts& texts) {
    if (!IsForceOrganize(&force)) doc.RecountShipTypes(&force);
    const auto& f = PointPanelLayout::kForceShips;
    constexpr int kCategories[] = {1, 0, 2, 6, 7, 4, 3, 5};
    const CString unknown("?");
    for (size_t i = 0; i < std::size(kCategories); ++i)
        Put(texts, f[i], hidden ? unknown : Number(force.CountShipsByCategory(kCategories[i])));
    Put(texts, f[8], hidden ? unknown : Number(force.GetShipTypeCount(kShipTypeTransport)));
    Put(texts, f[9], hidden ? unknown : Number(force.GetShipTypeCount(kShipTypeTanker)));
    CString text;
    force.GetCarriedAircraftText(text);
    Put(texts, f[10], hidden ? unknown : text);
    Put(texts, f[11], hidden ? unknown : CString("-"));
    Put(texts, f[12], hidden ? unknown : CString("-"));
    force.GetCargoText(kCargoTotalUnits, text);
    Put(texts, f[13], hidden ? unknown : text);
    force.GetCargoText(kCargoTotalVehicles, text);
    Put(texts, f[14], hidden ? unknown : text);
}

void FillForceCargo(CBasePoint& force, bool hidden, PanelPageTexts& texts) {
    CString text;
    for (int m = 0; m < kMaterialCount; ++m) {
        force.GetCargoText(m, text);
        Put(texts, PointPanelLayout::kMaterials[static_cast<size_t>(m)], hidden ? CString("?") : text);
    }
}

} // namespace

namespace PointPanelContent {

PanelObjectFacts GatherFacts(CTamrelDoc& doc, CBasePoint& object, const CBasePointArray& objects, int index,
                             const IAirMissionOrganiser* organiser) {
    PanelObjectFacts f;
    f.kind = KindOf(object);
    f.side = object.GetSide();
    CBasePoint* port = object.GetPortBase();
    f.inPort = port != nullptr;
    f.weather = doc.m_Weather.AtUnit(object);
    f.listCode = index >= 0 && index < objects.GetSize() ? objects.GetReasonCode(index) : 0;
    f.isMissionOrigin = organiser && organiser->GetSource() == &object;
    if (auto* base = dynamic_cast<CBase*>(&object)) {
        CShipArray ships;
        doc.m_ShipArray.CollectShipsAtBase(base, &ships);
        f.hasAfloatShips = ships.GetSize() > 0;
        ships.RemoveAll();
        f.hasAircraft = base->m_AirList.GetTotal(0) + base->m_AirList.GetTotal(1) > 0;
        f.patrolled = base->m_nPatrolRadius != 0;
        CBasePointArray neighbours;
        base->GetNeighbours(&neighbours);
        f.hasRoadNeighbour = neighbours.GetSize() > 0;
        neighbours.RemoveAll();
    } else if (auto* force = dynamic_cast<CForce*>(&object)) {
        f.patrolled = force->m_nPatrolRadius != 0;
    } else if (auto* plotted = dynamic_cast<CForceOrganize*>(&object)) {
        f.moveMode = plotted->GetMoveMode();
        f.remainingRange = plotted->GetRemainingRange();
        f.portNearClickedPoint = AnyBaseNear(doc, objects.m_ptReference, f.moveMode == kMoveModeOperation);
    }
    return f;
}

void FillTexts(CTamrelDoc& doc, CBasePoint& object, int page, int kind, CPoint clicked, PanelPageTexts& texts) {
    texts.Clear();
    texts.name = object.GetDisplayName();
    const bool hidden = IsHidden(object);
    auto* base = dynamic_cast<CBase*>(&object);
    switch (page) {
    case 0:
        if (base) FillBaseOverview(doc, *base, hidden, texts);
        break;
    case 1:
        if (base) FillBaseForces(doc, *base, hidden, texts);
        break;
    case 2:
        if (base) FillBaseStocks(*base, texts);
        break;
    case 3:
        FillForceOverview(doc, object, kind, clicked, hidden, texts);
        break;
    case 4:
        FillForceShips(doc, object, hidden, texts);
        break;
    case 5:
        FillForceCargo(object, hidden, texts);
        break;
    default:
        break;
    }
}

} // namespace PointPanelContent
