#pragma once
// The game changes that the turn-event screen's pages make: the intelligence rumour, the US
// president's statements, the dates of the European war and the German U-boat's arrival with its
// aid. The screen shows what these return; questions go to the player through the notices.
#include "platform/String.h"

class CBasePoint;
class CTamrelDoc;

namespace TurnEvents {

// The rumour of the Allied secret operation or strategy after the battle-area decision; empty when
// the intelligence hears nothing this turn.
CString DrawIntelligenceRumour(CTamrelDoc& doc, const CBasePoint* previousArea, int areaDecided);

// The president speaks once a game after each of five disasters, in this order.
inline constexpr int kUsStatementCount = 5;
// The statement's disaster has happened and the president has not yet spoken of it.
bool IsUsStatementDue(CTamrelDoc& doc, int statement);
// Marks the statement made, raises the US public opinion, and returns its text; the measure
// follows the number of statements made before it.
CString MakeUsStatement(CTamrelDoc& doc, int statement);

// The fixed changes on the European war's dates: the wartime president leaves office, and
// Germany's surrender ends the U-boat arrivals and calls the Germany dispatch home.
void ApplyEuropeanWarDates(CTamrelDoc& doc);
// The map picture number of the dispatch (1-8 first timeline, 9-16 second), 0 outside both.
int EuropeanDispatchMap(int dispatch);

// The aid items a U-boat brings.
enum UboatAid {
    kAidNone = 0,
    kAidScience = 1,
    kAidSyntheticOil = 2,
    kAidIndianLeader = 3,
    kAidSubmarine = 4,
    kAidInfantryHeat = 5,
    kAidTankHeat = 6,
    kAidTiger2 = 7,
};
// Takes this turn's entry off the arrival schedule; when a U-boat arrives, counts it, chooses its
// aid (the secret weapon offered to the player where it is open) and applies it. Returns the aid
// item, kAidNone when none arrives; it is kept in the header's last aid item either way.
int ReceiveUboat(CTamrelDoc& doc);
// The page line of the aid item.
const char* UboatAidLine(int item);
// After the submarine aid: asks whether to develop its class and, on Yes, starts it.
void OfferSubmarineDevelopment(CTamrelDoc& doc);

} // namespace TurnEvents
