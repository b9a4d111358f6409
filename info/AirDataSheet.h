#pragma once
// What the aircraft data sheet computes from its type: the texts, the five points of its
// performance chart against the best of the whole array, and where the icons of a mission row's
// bomb load go in its cell.
#include <array>
#include <vector>

#include "platform/Geometry.h"
#include "platform/String.h"

class CAir;
class CAirArray;

struct AirSheetTexts {
    CString name;
    CString secondName;
    CString nationality;
    CString kind;
    CString takeoff;
    CString role;
    CString defence;
    CString failureRate;
    CString maintenance;
    CString fuel;
    std::array<CString, 3> guns;  // fixed gun, fixed cannon, turret gun
    std::array<CString, 3> costs; // man-hours, iron, aluminium
    std::array<CString, 3> flags; // night flight, high altitude, dive
    CString developmentStatus;
    CString developmentTime;
    CString payload;
    // Per mission row in the type's order (move, interception, bombing 1, bombing 2,
    // reconnaissance, airborne).
    std::array<CString, 6> mobility;
    std::array<CString, 6> range;
    std::array<CString, 6> count; // "×n" when one icon stands for the load
};

// Every text but the count texts, which come with the loadouts.
AirSheetTexts FormatAirSheetTexts(const CAir& type, const CAirArray& types);

// The point of one axis: v of the maximum M along the way from the centre to the end; the centre
// when M is 0.
CPoint AirChartPoint(CPoint centre, CPoint end, int value, int maximum);
// The five chart points of the type against every type of the array.
std::array<CPoint, 5> ComputeAirChart(const CAir& type, const CAirArray& types);

// Where one mission row's load is drawn in its cell: the icon (a rectangle of the icon sheet), one
// place per icon drawn, and the count text when one icon stands for the whole load.
struct AirLoadoutPlan {
    CRect icon;
    std::vector<CRect> places;
    CString count;
};
AirLoadoutPlan PlanAirLoadout(const CRect& cell, int bombType, int count);
