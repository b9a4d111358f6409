#pragma once
// The Allied garrison resumes a battle carried over, a decision of the Allied land thinking
// (ai/AlliedLandThinking.h). It keeps no state of the game.
class CTamrelDoc;
class CTF;

class CAlliedContinueBattle {
public:
    explicit CAlliedContinueBattle(CTamrelDoc& doc) : m_doc(doc) {}

    // Whole side only: at a base where the player's attack was carried over, when the garrison is
    // the stronger side.
    int ThinkContinueBattle(CTF* fleet);

private:
    CTamrelDoc& m_doc;
};
