#pragma once
// The ships the ships-in-port dialog lists, without a window: the ships lying at one base, and
// the ships Japan may hand over to a partner by the diplomatic aid command.
class CBase;
class CShipArray;
class CTamrelDoc;

// Appends the afloat ships at the base or in a fleet or submarine force in its port, sorted by
// class. Nothing for a null base.
void CollectShipsInPort(const CTamrelDoc& doc, const CBase* base, CShipArray& out);

// Appends Japan's undamaged merchant ships (transports, tankers, auxiliary carriers, merchant
// cruisers) at the Japanese-held bases of Japan and then at the bases of the partner's area:
// Manchukuo's, French Indochina's and Thailand's Japanese-held bases of their regions, and for
// Free India the base "ｼﾝｶﾞﾎﾟｰﾙ" whoever holds it. A partner area without such a base adds none.
void CollectTransferCandidates(const CTamrelDoc& doc, int partner, CShipArray& out);
