#pragma once
// The Allied strike, carrier and return fleets. Traces go to channel 14 under CFUSASEASAIL. It
// keeps no state of the game.
class CBase;
class CShipArray;
class CTamrelDoc;

class CAlliedStrikeFleets {
public:
    explicit CAlliedStrikeFleets(CTamrelDoc& doc) : m_doc(doc) {}

    // Each returns 1 when a fleet sailed.
    // From the battle area's base against a Japanese base of its sector.
    int DepartStrikeFleet();
    // While the battle area is the home country: a raid out of home waters.
    int DepartCarrierFleet();
    // Ships home from the rear bases, or the damaged and the spare escorts of the front.
    int DepartReturnFleet();
    // Each puts the ships that would leave the base into out (emptied first): an Allied base not
    // under a typhoon only. 1 when any ship was picked.
    int PickWithdrawalGroup(CBase* base, CShipArray& out);
    int PickDamagedReturnGroup(CBase* base, CShipArray& out);
    int PickSurplusEscorts(CBase* base, CShipArray& out);

private:
    CTamrelDoc& m_doc;
};
