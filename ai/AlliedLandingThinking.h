#pragma once
// Landings and shore bombardments of the Allied fleets, decisions of the Allied land thinking
// (ai/AlliedLandThinking.h). It keeps no state of the game.
class CTamrelDoc;
class CTF;

class CAlliedLandingThinking {
public:
    explicit CAlliedLandingThinking(CTamrelDoc& doc) : m_doc(doc) {}

    // The units a fleet carries land on a Japanese base within 50 km.
    int ThinkLanding(CTF* fleet);
    // A fleet with a ready battleship shells the first Japanese base within 50 km.
    int ThinkBombardment(CTF* fleet);

private:
    CTamrelDoc& m_doc;
};
