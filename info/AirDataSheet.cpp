/*
 * Works out what the aircraft sheet shows without drawing anything: the texts, the five corners of
 * the performance chart and the places of the bomb icons. Each function takes an aircraft type or
 * plain numbers and returns finished values. Chart points are measured against the extents of the
 * whole type array, so the same aircraft can chart differently when other types are added.
 */
#include "info/AirDataSheet.h"

#include "info/AirDataLayout.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/AirTables.h"

using namespace AirDataLayout;

namespace {

// The caps of the chart's axes: the longest range, the most man-hours, bomb load and firepower
// that still count.
constexpr int kRangeCap = 1600;
constexpr int kManHoursCap = 10;
constexpr int kBombLoadCap = 10;
constexpr int kFirepowerCap = 20;
// Small and medium bombs show up to six icons, large ones up to four; more show one and the count.
constexpr int kMostSmallIcons = 6;
constexpr int kMostLargeIcons = 4;
// Distance between stacked torpedoes, and how far the first of one, two or three lies above the
// cell's centre.
constexpr int kTorpedoPitch = 7;
constexpr int kTorpedoRise[] = {0, 3, 7, 10};

int AtMost(int value, int cap) { return value < cap ? value : cap; }

// A bomber that flies no bombing-1 row is charted by its reconnaissance row.
const AirMissionRow& ChartedRow(const CAir& type, bool (*empty)(const AirMissionRow&)) {
    const AirMissionRow& bombing = type.GetMission(kMissionBomb1);
    if (empty(bombing) && type.m_nRole == kAirRoleBomber) return type.GetMission(kMissionRecon);
    return bombing;
}

// The icon's centre on the rectangle's centre, halves rounded toward zero.
CRect CentredIn(const CRect& part, CSize icon) {
    // For a small icon, 19 wide, in a part from 294 to 329, this gives 294 + 17 - 9 = 302.
    const int x = part.left + part.Width() / 2 - icon.cx / 2;
    const int y = part.top + part.Height() / 2 - icon.cy / 2;
    return CRect(CPoint(x, y), icon);
}

// The parts of the cell that hold one icon each, for one to six icons.
std::vector<CRect> IconParts(const CRect& c, int n) {
    const int midX = c.left + c.Width() / 2;
    const int midY = c.top + c.Height() / 2;
    const int third1 = c.top + c.Height() / 3;
    // Multiplies before dividing, so that the rounding loss stays small. A cell 26 high starting
    // at 376 is cut at 384 and 393, giving strips of 8, 9 and 9 pixels.
    const int third2 = c.top + c.Height() * 2 / 3;
    switch (n) {
    case 1: return {c};
    case 2: return {CRect(c.left, c.top, midX, c.bottom), CRect(midX, c.top, c.right, c.bottom)};
    case 3:
        // Two icons share the lower half and the third sits centred above them.
        return {CRect(c.left, midY, midX, c.bottom), CRect(midX, midY, c.right, c.bottom),
                CRect(c.left, c.top, c.right, midY)};
    case 4:
        return {CRect(c.left, c.top, midX, midY), CRect(midX, c.top, c.right, midY), CRect(c.left, midY, midX, c.bottom),
                CRect(midX, midY, c.right, c.bottom)};
    case 5:
        // The four corners come first, then the fifth alone in the middle strip.
        return {CRect(c.left, c.top, midX, third1), CRect(midX, c.top, c.right, third1),
                CRect(c.left, third2, midX, c.bottom), CRect(midX, third2, c.right, c.bottom),
                CRect(c.left, third1, c.right, third2)};
    case 6:
        return {CRect(c.left, c.top, midX, third1),     CRect(midX, c.top, c.right, third1),
                CRect(c.left, third1, midX, third2),    CRect(midX, third1, c.right, third2),
                CRect(c.left, third2, midX, c.bottom), CRect(midX, third2, c.right, c.bottom)};
    // Zero, negative or larger counts have no arrangement and give no parts.
    default: return {};
    }
}

} // namespace

AirSheetTexts FormatAirSheetTexts(const CAir& type, const CAirArray& types) {
    AirSheetTexts t;
    t.name = type.m_strName;
    t.secondName = type.m_strShortName;
    type.GetCountryName(t.nationality);
    type.GetTypeName(t.kind);
    type.GetTakeoffName(t.takeoff);
    type.GetRoleName(t.role);
    type.FormatDefence(t.defence);
    type.FormatFailureRate(t.failureRate);
    type.FormatMaintenance(t.maintenance);
    type.FormatFuel(t.fuel);
    type.FormatFixedGunPower(t.guns[0]);
    type.FormatFixedCannonPower(t.guns[1]);
    type.FormatTurretGunPower(t.guns[2]);
    type.FormatManHours(t.costs[0]);
    type.FormatIronCost(t.costs[1]);
    type.FormatAluminiumCost(t.costs[2]);
    type.FormatNightFlag(t.flags[0]);
    type.FormatHighAltitudeFlag(t.flags[1]);
    type.FormatDiveFlag(t.flags[2]);
    // The status is the one text here that also needs the list of all types.
    type.GetDevelopmentStatusText(types, t.developmentStatus);
    type.GetDevelopmentTimeText(t.developmentTime);
    type.FormatTransportCapacity(t.payload);
    // The row number is both the query and the array slot, so the texts stay in mission order.
    for (int row = 0; row < kMissionCount; ++row) {
        type.FormatMissionMobility(row, t.mobility[static_cast<size_t>(row)], 1);
        type.FormatMissionRangeKm(row, t.range[static_cast<size_t>(row)]);
    }
    return t;
}

CPoint AirChartPoint(CPoint centre, CPoint end, int value, int maximum) {
    // A maximum of 0 (no type of the kind in the array) leaves the point in the centre.
    if (maximum == 0) return centre;
    // The cast keeps the fraction; whole-number division would give 0 for any value below the
    // maximum.
    const double share = static_cast<double>(value) / maximum;
    // The half added before the cut rounds a positive offset to the nearest pixel. From centre
    // (542, 246) to end (485, 227), a share of 0.5 gives offsets 29 and 10, so the point is (513,
    // 236). The share is not limited here: a value above the maximum lands beyond the axis end.
    const int dx = static_cast<int>((centre.x - end.x) * share + 0.5);
    const int dy = static_cast<int>((centre.y - end.y) * share + 0.5);
    return CPoint(centre.x - dx, centre.y - dy);
}

std::array<CPoint, 5> ComputeAirChart(const CAir& type, const CAirArray& types) {
    // The extent calls deliver two numbers, and the chart uses only the second.
    int unused = 0;
    // Slot n of both arrays belongs to axis n of kAxisEnds, so the order of the blocks below must
    // follow the layout.
    std::array<int, 5> values{};
    std::array<int, 5> maxima{};
    values[0] = AtMost(ChartedRow(type, [](const AirMissionRow& r) { return r.m_nRange == 0; }).m_nRange, kRangeCap);
    types.GetAttackRangeExtent(unused, maxima[0]);
    values[1] = ChartedRow(type, [](const AirMissionRow& r) { return r.m_nMobility == 0; }).m_nMobility;
    types.GetAttackMobilityExtent(unused, maxima[1]);
    values[2] = AtMost(type.m_nManHours, kManHoursCap);
    types.GetManHoursExtent(unused, maxima[2]);
    values[3] = type.m_nDefence;
    types.GetDefenceExtent(unused, maxima[3]);
    // Value and maximum have to switch together, or firepower would be measured against bomb
    // loads.
    if (type.m_nRole == kAirRoleFighter) {
        values[4] = AtMost(type.GetGunPower(), kFirepowerCap);
        types.GetGunPowerExtent(unused, maxima[4]);
    } else {
        values[4] = AtMost(type.GetBombLoad(), kBombLoadCap);
        types.GetBombLoadExtent(unused, maxima[4]);
    }
    std::array<CPoint, 5> points;
    for (size_t axis = 0; axis < points.size(); ++axis)
        points[axis] = AirChartPoint(kChartCentre, kAxisEnds[axis], values[axis], maxima[axis]);
    return points;
}

AirLoadoutPlan PlanAirLoadout(const CRect& cell, int bombType, int count) {
    AirLoadoutPlan plan;
    switch (bombType) {
    case kBombNone:
        plan.icon = kNoBombIcon;
        // This icon is as large as a loadout cell, so it goes to the corner and is not centred.
        plan.places.push_back(CRect(cell.TopLeft(), kNoBombIcon.Size()));
        return plan;
    case kBombTorpedo: {
        plan.icon = kTorpedoIcon;
        const CPoint centre(cell.left + cell.Width() / 2, cell.top + cell.Height() / 2);
        // In a cell at (294, 376) the centre is y = 389. Two torpedoes rise by 7 and lie at 382
        // and 389, ending at 396, evenly about the centre. The range test keeps other counts from
        // indexing past kTorpedoRise.
        const int top = centre.y - (count >= 1 && count <= 3 ? kTorpedoRise[count] : 0);
        for (int i = 0; i < count; ++i)
            plan.places.push_back(CRect(CPoint(centre.x - kTorpedoIcon.Width() / 2, top + kTorpedoPitch * i), kTorpedoIcon.Size()));
        return plan;
    }
    case kBombSmall: plan.icon = kSmallIcon; break;
    case kBombMedium: plan.icon = kMediumIcon; break;
    case kBombLarge: plan.icon = kLargeIcon; break;
    // An unknown bomb type gives a plan with no places and no count text.
    default: return plan;
    }
    const int most = bombType == kBombLarge ? kMostLargeIcons : kMostSmallIcons;
    // Seven small bombs become one icon in the left half and the text "×7", which leaves the right
    // half free.
    if (count > most) {
        plan.places.push_back(CentredIn(CRect(cell.left, cell.top, cell.left + cell.Width() / 2, cell.bottom),
                                        plan.icon.Size()));
        plan.count.Format("×%d", count);
        return plan;
    }
    // A count of 0 gets no parts, so the plan names an icon but places none.
    for (const CRect& part : IconParts(cell, count))
        plan.places.push_back(CentredIn(part, plan.icon.Size()));
    return plan;
}
