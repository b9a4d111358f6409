#pragma once
// The Allied submarine forces that leave their home ports on patrol routes. It keeps no state of
// the game.
class CBasePoint;
class CRute;
class CShipArray;
class CTamrelDoc;

class CAlliedSubmarineDepartures {
public:
    explicit CAlliedSubmarineDepartures(CTamrelDoc& doc) : m_doc(doc) {}

    // The home ports of the Allied submarine forces, tried in this order: the US west coast (US
    // boats), Britain (British and Dutch boats), the US west coast again (Soviet boats),
    // "ﾍﾟﾄﾛﾊﾟﾌﾞﾛﾌｽｸ" and "ｳﾗｼﾞｵｽﾄｯｸ" (Soviet boats, while the base is Allied).
    static constexpr int kSubmarinePortUs = 0;
    static constexpr int kSubmarinePortBritish = 1;
    static constexpr int kSubmarinePortSovietUs = 2;
    static constexpr int kSubmarinePortPetropavlovsk = 3;
    static constexpr int kSubmarinePortVladivostok = 4;
    static constexpr int kSubmarinePortCount = 5;
    // 1 when one force sailed from the first port that could send one; none while 80 Allied
    // forces exist.
    int DepartSubmarineForces();
    // 1 when a force sailed from the port on its patrol route; 0, with nothing changed, without
    // the port, the submarines, the route or a free force number.
    int DepartSubmarineForceFrom(int port);
    // The submarines a new force takes: the base count and one more for every 10 submarines
    // sunk, at most 10.
    int GetSubmarineForceSize() const;
    // The home port of a force that could sail from the port, with its submarines (weakest
    // first) and patrol route; null, with the list empty, when none can.
    CBasePoint* PlanSubmarineForce(int port, CShipArray& ships, const CRute*& route);

private:
    CTamrelDoc& m_doc;
};
