#pragma once
// The Allied land thinking of the operation phase. Traces go to channel 9 under
// CFUSALANDOPERATION. Each decision takes the fleet of the driver's per-fleet pass, or null for the
// whole side, and returns 1 once it has posted the step that starts its action through the
// document's step poster, else 0. It keeps no state of the game.
class CTamrelDoc;
class CTF;

class CAlliedLandThinking {
public:
    explicit CAlliedLandThinking(CTamrelDoc& doc) : m_doc(doc) {}

    // The four land decisions in the order of one of four patterns drawn at random.
    int ThinkLandBattle(CTF* fleet);
    // An Allied base attacks a Japanese road neighbour with what it can spare (whole side only).
    int ThinkLandAttack(CTF* fleet);

private:
    CTamrelDoc& m_doc;
};
