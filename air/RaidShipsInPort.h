#pragma once
// The ships a raid on a base finds in port, for the raid screen and its target dialog alike.
class CAirForce;
class CBasePoint;
class CCountryArray;
class CShipArray;

// Appends to out the ships the group's target holds: a strategic bombing of the US mainland finds
// at "ｻﾝﾃﾞｨｴｺﾞ" (surfacePort) the fully fuelled surface ships and at "ｻﾝﾌﾗﾝｼｽｺ" (submarinePort) the
// fully fuelled submarines lying at the first country; any other target the afloat ships at the
// base and in the forces in its port. ships: every ship of the game; the two ports as the document
// found them after the load (null when the game lacks one).
void CollectRaidShipsInPort(const CAirForce& group, const CShipArray& ships, const CCountryArray& countries,
                            const CBasePoint* surfacePort, const CBasePoint* submarinePort, CShipArray& out);
