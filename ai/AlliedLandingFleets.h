#pragma once
// The Allied landing fleets that sail from the US west coast. Traces go to channel 14 under
// CFUSASEASAIL. It keeps no state of the game.
class CTamrelDoc;

class CAlliedLandingFleets {
public:
    explicit CAlliedLandingFleets(CTamrelDoc& doc) : m_doc(doc) {}

    // A landing fleet out of the US west coast: the home troops, tanks and ships are matched
    // against every Japanese base in reach of the battle area, one target is drawn and the loaded
    // transports sail to it. 1 when the fleet sailed; a check that fails leaves stock and ships
    // as they were.
    int DepartLandingFleet();

private:
    CTamrelDoc& m_doc;
};
