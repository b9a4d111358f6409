/*
 * Reduces one selected base or force to plain values: facts for the button rules, and strings set
 * into the boxes of one page. FillTexts clears the page, decides whether the object is hidden from
 * the player and picks a filler by page number, 0 to 2 for bases and 3 to 5 for forces. The
 * fillers address the PointPanelLayout tables by index, so the order used here and the order of
 * those tables must change together. A force being organised is a special case throughout, since
 * its values come from the plot and the clicked cell.
 */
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
#include "model/ForceOrganize.h"
#include "model/ShipArray.h"
#include "model/ShipTypeCount.h"

namespace {

// A base the plotted force may enter lies within this many cells of the clicked point (40 km).
constexpr int kEntryPortCells = 3;

// Allied and neutral objects stay hidden until scouted, unless the CFDATAFREE flag is set. An
// object of another side, Japan's or a demilitarised one, is not hidden even when unscouted.
bool IsHidden(CBasePoint& object) {
    const int side = object.GetSide();
    return (side == kSideAllied || side == kSideNeutral) && !object.IsScouted() && !CheckFlags[CFDATAFREE];
}

// The first test that accepts the object decides; an object that none accepts becomes Other.
PanelObjectKind KindOf(const CBasePoint& object) {
    if (IsBase(&object)) return PanelObjectKind::Base;
    if (IsTF(&object)) return PanelObjectKind::Fleet;
    if (IsSF(&object)) return PanelObjectKind::SubForce;
    if (IsForceOrganize(&object)) return PanelObjectKind::ForceOrganize;
    return PanelObjectKind::Other;
}

// Stops at the first base that qualifies. The limit is inclusive, so a base exactly 3 cells away
// counts. Empty slots are skipped, and with friendlyOnly so are bases that are not friendly.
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

// Of these eleven fields, hidden masks only the present airfield size; the others show whatever
// the base returns.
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

// Boxes 0 to 3 take the ship groups, 4 to 6 the fighters, bombers and seaplanes, and 7 to 14 the
// eight corps kinds. A hidden base gets a question mark in each.
void FillBaseForces(CTamrelDoc& doc, CBase& base, bool hidden, PanelPageTexts& texts) {
    // The recount goes before the ship groups are read below.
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
        // A stock is kept in two parts, moved and not yet moved. The page shows their sum: 300 not
        // moved and 200 moved read as 500.
        const CString text = shown ? Number(base.GetStock(m, CBase::kNotMoved) + base.GetStock(m, CBase::kMoved)) : "-";
        Put(texts, PointPanelLayout::kMaterials[static_cast<size_t>(m)], text);
    }
}

// The range the plot has left, in km: the plotted legs measure it in map cells. A voyage not
// held to a range shows what its ships can still sail.
void FormatPlottedRange(CForceOrganize& organiser, CString& text) {
    if (organiser.HasRangeLimit())
        text.Format("%5dkm", organiser.GetRemainingRange() * kKmPerCell);
    else
        organiser.GetRangeText(text);
}

void FillForceOverview(CTamrelDoc& doc, CBasePoint& force, int kind, CPoint clicked, bool hidden,
                       PanelPageTexts& texts) {
    const auto& f = PointPanelLayout::kForceOverview;
    CString text;
    const bool plotted = IsForceOrganize(&force);
    // Stricter than hidden: the commands and destination of a force that is not Japan's stay
    // masked even after it is scouted.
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
        // A submarine force gets a dash for the land command whichever side it is on, so this test
        // comes before the text is asked for.
        if (IsSF(&force)) {
            text = "－";
        } else {
            force.GetLandCommandText(text);
        }
        Put(texts, f[1], text);
    }
    if (plotted) {
        // The chosen ships' slowest.
        static_cast<CForceOrganize&>(force).FormatBattleSpeed(text);
        Put(texts, f[2], text);
        static_cast<CForceOrganize&>(force).FormatCruiseSpeed(text);
        Put(texts, f[3], text);
    } else {
        Put(texts, f[2], hidden ? CString("?") : Number(force.GetBattleSpeed()));
        Put(texts, f[3], hidden ? CString("?") : Number(force.GetCruiseSpeed()));
    }
    // Null unless the force lies in a port. When set, the port stands in for the force in the
    // weather, movement and location fields below.
    CBasePoint* port = force.GetPortBase();
    // Plotting asks for the weather at the clicked cell, because the player is judging that point
    // and not the place where the force lies now.
    if (plotted || kind == kPanelKindRoutePlot)
        doc.m_Weather.GetNameAtPoint(clicked, text);
    else if (port)
        doc.m_Weather.GetNameAtUnit(*port, text);
    else
        doc.m_Weather.GetNameAtUnit(force, text);
    Put(texts, f[4], text);
    if (plotted)
        static_cast<CForceOrganize&>(force).FormatMoveMode(text);
    else if (port)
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
        // An empty destination is shown as "なし" (none), so the box is not left blank.
        if (text.IsEmpty()) text = "なし";
    }
    Put(texts, f[6], text);
    if (plotted)
        FormatPlottedRange(static_cast<CForceOrganize&>(force), text);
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

// The ships a force's pages count: the ships lying with a fleet or submarine force; for the
// force being organised the ships of the force it routes again, or the ships chosen at a base.
// The array lists them without owning them.
void CollectForceShips(CTamrelDoc& doc, CBasePoint& force, CShipArray& ships) {
    if (!IsForceOrganize(&force)) {
        doc.m_ShipArray.CollectShipsAt(&force, &ships);
        return;
    }
    auto& organiser = static_cast<CForceOrganize&>(force);
    // The force being routed again takes precedence over chosen ships. With neither, the array
    // stays empty and the pages count no ships.
    if (CForce* origin = organiser.GetOriginForce()) {
        doc.m_ShipArray.CollectShipsAt(origin, &ships);
    } else if (const CShipArray* chosen = organiser.GetShips()) {
        for (int i = 0; i < chosen->GetSize(); ++i)
            ships.Add(chosen->GetAtOrNull(i));
    }
}

void FillForceShips(CTamrelDoc& doc, CBasePoint& force, bool hidden, PanelPageTexts& texts) {
    const auto& f = PointPanelLayout::kForceShips;
    const CString unknown("?");
    // Returns before any ship is collected, so nothing of a hidden force is counted.
    if (hidden) {
        for (const PointPanelLayout::Field& field : f)
            Put(texts, field, unknown);
        return;
    }
    CShipArray ships;
    CollectForceShips(doc, force, ships);
    CShipTypeCount tally;
    if (IsForceOrganize(&force)) {
        ships.CountTypes(tally);
    } else {
        // The force's own tally, counted again from its afloat ships.
        doc.RecountShipTypes(&force);
        // Must follow the recount, which brings the force's stored tally up to date before it is
        // copied.
        tally = force.m_ShipTypeCount;
    }
    // Maps box order to category number: box 0 shows category 1, box 1 category 0 and box 3
    // category 6. Reordering the layout means reordering this list.
    constexpr int kCategories[] = {1, 0, 2, 6, 7, 4, 3, 5};
    for (size_t i = 0; i < std::size(kCategories); ++i)
        Put(texts, f[i], Number(tally.CountByCategory(kCategories[i])));
    Put(texts, f[8], Number(tally.GetCount(kShipTypeTransport)));
    Put(texts, f[9], Number(tally.GetCount(kShipTypeTanker)));
    int aircraft[3];
    ships.AddAircraftByKind(aircraft);
    for (int kind = 0; kind < 3; ++kind)
        Put(texts, f[static_cast<size_t>(10 + kind)], Number(aircraft[kind]));
    int corps[2];
    ships.SumEmbarkedCorps(corps);
    Put(texts, f[13], Number(corps[0]));
    Put(texts, f[14], Number(corps[1]));
    // Drops the borrowed pointers before the array goes out of scope. An early return added after
    // the collection has to do the same.
    ships.RemoveAll();
}

void FillForceCargo(CTamrelDoc& doc, CBasePoint& force, bool hidden, PanelPageTexts& texts) {
    // Starts at zero, so a visible force without ships shows 0 for each material, while a hidden
    // one shows a question mark.
    int amounts[kMaterialCount] = {};
    if (!hidden) {
        CShipArray ships;
        CollectForceShips(doc, force, ships);
        ships.SumCargo(amounts);
        ships.RemoveAll();
    }
    for (int m = 0; m < kMaterialCount; ++m)
        Put(texts, PointPanelLayout::kMaterials[static_cast<size_t>(m)],
            hidden ? CString("?") : Number(amounts[static_cast<size_t>(m)]));
}

} // namespace

namespace PointPanelContent {

// Kind, side, weather and port are read for each object; the rest depends on its class. Facts that
// do not apply keep the defaults of PanelObjectFacts, so a base keeps a remainingRange of 1.
PanelObjectFacts GatherFacts(CTamrelDoc& doc, CBasePoint& object, const CBasePointArray& objects, int index,
                             const IAirMissionOrganiser* organiser) {
    PanelObjectFacts f;
    f.kind = KindOf(object);
    f.side = object.GetSide();
    CBasePoint* port = object.GetPortBase();
    f.inPort = port != nullptr;
    f.weather = doc.m_Weather.AtUnit(object);
    // An index outside the list, such as -1, gives code 0 instead of reading past the array.
    f.listCode = index >= 0 && index < objects.GetSize() ? objects.GetReasonCode(index) : 0;
    f.isMissionOrigin = organiser && organiser->GetSource() == &object;
    if (auto* base = dynamic_cast<CBase*>(&object)) {
        CShipArray ships;
        doc.m_ShipArray.CollectShipsAtBase(base, &ships);
        f.hasAfloatShips = ships.GetSize() > 0;
        ships.RemoveAll();
        f.hasAircraft = base->m_AirList.GetTotal(0) + base->m_AirList.GetTotal(1) > 0;
        // A patrol radius other than zero is what marks the object as having patrolled.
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
        // The move mode has to be read first, as it decides which bases count: in
        // kMoveModeOperation only friendly ones, in other modes any base near the list's reference
        // point.
        f.portNearClickedPoint = AnyBaseNear(doc, objects.m_ptReference, f.moveMode == kMoveModeOperation);
    }
    return f;
}

void FillTexts(CTamrelDoc& doc, CBasePoint& object, int page, int kind, CPoint clicked, PanelPageTexts& texts) {
    // Put only adds texts, so those of the page shown before must be cleared first.
    texts.Clear();
    texts.name = object.GetDisplayName();
    const bool hidden = IsHidden(object);
    auto* base = dynamic_cast<CBase*>(&object);
    switch (page) {
    case 0:
        // A base page asked for an object that is not a base shows just the name, as does an
        // unknown page number.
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
        FillForceCargo(doc, object, hidden, texts);
        break;
    default:
        break;
    }
}

} // namespace PointPanelContent
