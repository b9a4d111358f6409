#pragma once
// The ships a raid on a base finds in port, for the raid screen and its target dialog alike.
class CAirForce;
class CCountryArray;
class CShipArray;

// Appends to out the ships the group's target holds: a strategic bombing of the US mainland finds
// at "ｻﾝﾃﾞｨｴｺﾞ" the fully fuelled surface ships and at "ｻﾝﾌﾗﾝｼｽｺ" the fully fuelled submarines
// lying at the first country; any other target the afloat ships at the base and in the forces in
// its port. ships: every ship of the game.
void CollectRaidShipsInPort(const CAirForce& group, const CShipArray& ships, const CCountryArray& countries,
                            CShipArray& out);
