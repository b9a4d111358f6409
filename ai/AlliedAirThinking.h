#pragma once
// The Allied air operations of the operation phase. Traces go to channel 21 under
// CFUSAAIROPERATION. Each takes the fleet of the driver's per-fleet pass, or null for the whole
// side, and returns 1 once it has posted the mission's step with its AirMissionOrder through the
// document's step poster, else 0. It keeps no state of the game.
class CBase;
class CBomberList;
class CTamrelDoc;
class CTF;
struct StrategicTargetTable;

class CAlliedAirThinking {
public:
    explicit CAlliedAirThinking(CTamrelDoc& doc) : m_doc(doc) {}

    // Strategic, west-coast, fleet and base strikes in the order of one of four patterns drawn.
    int ThinkAirOperation(CTF* fleet);
    // kind 0 strikes at fleets, 1 at bases: from the fleet given, or from every Allied fleet and
    // then every Allied base, each source drawn once in random order.
    int ThinkTacticalBombing(CTF* fleet, int kind);
    int TryFleetStrikeFromFleet(CTF& fleet);
    int TryFleetStrikeFromBase(CBase& base);
    int TryBaseStrikeFromFleet(CTF& fleet);
    int TryBaseStrikeFromBase(CBase& base);
    // Heavy bombers raid Japan's factories from an Allied base within 8,000 km of Tokyo (whole side).
    int ThinkStrategicBombing(CTF* fleet);
    // Long-range bombers raid Japan from the US west coast (whole side).
    int ThinkWestCoastBombing(CTF* fleet);
    // distance: the base's distance from Tokyo in km.
    int TryStrategicBombingFrom(CBase& base, int distance);
    // The Japanese factory base that raids from source should bomb and how (high-altitude or
    // night), weighed with the bombers that would fly; noRangeLimit for the west-coast raids.
    void ChooseStrategicBombingTarget(CBase& source, StrategicTargetTable& table, const CBomberList& bombers,
                                      bool noRangeLimit);

private:
    CTamrelDoc& m_doc;
};
