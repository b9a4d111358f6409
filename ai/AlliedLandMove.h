#pragma once
// Allied land units move forward. Traces go to channel 9 under CFUSALANDOPERATION. It keeps no
// state of the game.
class CTamrelDoc;

class CAlliedLandMove {
public:
    explicit CAlliedLandMove(CTamrelDoc& doc) : m_doc(doc) {}

    // Units go from an Allied base to one of its land-advance bases, while the source keeps enough
    // to hold against its most threatening Japanese neighbour. The move is made at once.
    int ThinkLandMove();

private:
    CTamrelDoc& m_doc;
};
