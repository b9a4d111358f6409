#pragma once
// The submarine-force editor's form without a window: the controls of form 145 and the two port
// lists (port base and destination). Both list every main-map base, every US-mainland base and
// every country in point-index order, then "洋上" for none. Choosing a port puts the force off the
// map at (-1, -1); choosing "洋上" puts it at sea at (400, 250).
#include "platform/Types.h"

class CBasePoint;
class CSF;
class CTamrelDoc;

class CSubMarineForceEditRules {
public:
    static constexpr UINT kSelector = 2288;
    static constexpr UINT kName = 1272;
    static constexpr UINT kNumber = 1224;
    static constexpr UINT kSide = 1225;
    static constexpr UINT kPositionX = 2289;
    static constexpr UINT kPositionY = 2290;
    static constexpr UINT kPortBase = 1346;
    static constexpr UINT kMoveMode = 2291;
    static constexpr UINT kRouteId = 2292;
    static constexpr UINT kMoveDone = 1037;
    static constexpr UINT kDirection = 2294;
    static constexpr UINT kAmbushCounter = 2295;
    static constexpr UINT kPatrolRadius = 2299;
    static constexpr UINT kReturnX = 1423;
    static constexpr UINT kReturnY = 1424;
    static constexpr UINT kAttackOrEvade = 1404;
    static constexpr UINT kMissionState = 1409;
    static constexpr UINT kMissionTarget = 1410;
    static constexpr UINT kDestination = 1347;
    static constexpr UINT kRouteList = 1338;
    static constexpr UINT kAppend = 1221;
    static constexpr UINT kDelete = 1222;
    static constexpr UINT kSort = 1223;

    // The map position of a force put at sea by the port list.
    static constexpr int kAtSeaX = 400;
    static constexpr int kAtSeaY = 250;

    // The number of ports in a port list; "洋上" is the item after them.
    static int PortCount(const CTamrelDoc& doc);
    // The list item of a port; "洋上" for none or for a point that is no base or country.
    static int PortItem(const CTamrelDoc& doc, const CBasePoint* port);
    // The port of a list item; null for "洋上" and anything past it.
    static CBasePoint* PortAt(const CTamrelDoc& doc, int item);
    // Port base chosen: the force lies there off the map, or at sea at (400, 250).
    static void SetPortBase(const CTamrelDoc& doc, CSF& force, int item);
};
