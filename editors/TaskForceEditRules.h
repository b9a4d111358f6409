#pragma once
// The fleet editor's form without a window: the ids of form 143, the names its fixed lists show
// (item = code) and the rules of the fields that are not stored as typed: the departure list
// (main bases, then countries, then "なし"), the port list (every base and country, then "洋上")
// and the number and side, which rebuild the fleet's name at once.
#include <span>

#include "platform/Types.h"

class CBasePoint;
class CTamrelDoc;
class CTF;

class CTaskForceEditRules {
public:
    static constexpr UINT kSelector = 2284;
    static constexpr UINT kName = 1271;
    static constexpr UINT kNumber = 1219;
    static constexpr UINT kSide = 1220;
    static constexpr UINT kPositionX = 2272;
    static constexpr UINT kPositionY = 2273;
    static constexpr UINT kPort = 1278;
    static constexpr UINT kMoveMode = 2274;
    static constexpr UINT kRouteId = 2275;
    static constexpr UINT kMoved = 1031;
    static constexpr UINT kLandCommandDone = 1032;
    static constexpr UINT kScouted = 1033;
    static constexpr UINT kDirection = 2279;
    static constexpr UINT kDeparture = 1034;
    static constexpr UINT kTarget = 1035;
    static constexpr UINT kPatrolRange = 2298;
    static constexpr UINT kDetected = 1036;
    static constexpr UINT kDayBattle = 1350;
    static constexpr UINT kStopShort = 1408;
    static constexpr UINT kPlottedRoute = 1337;
    static constexpr UINT kInitialRoutes = 1389;
    static constexpr UINT kAddInitialRoute = 1390;
    static constexpr UINT kAppend = 1216;
    static constexpr UINT kDelete = 1217;
    static constexpr UINT kSort = 1218;

    static std::span<const char* const> MoveModeNames();
    static std::span<const char* const> SideNames();

    // A main base gives its index, a country the main-base count plus its index, none the item
    // after the countries; a US-mainland base is not in the list (-1).
    static int DepartureItem(const CTamrelDoc& doc, const CBasePoint* departure);
    static CBasePoint* DepartureAt(const CTamrelDoc& doc, int item);
    // The port's index among the bases and countries, or the "洋上" item after them.
    static int PortItem(const CTamrelDoc& doc, const CBasePoint* port);
    // Sets the port of the item; a base takes the fleet off the map (-1, -1), a country or "洋上"
    // leaves its position.
    static void ChoosePort(const CTamrelDoc& doc, CTF& fleet, int item);
    static void SetNumber(CTF& fleet, int number);
    static void SetSide(CTF& fleet, int side);
};
