#pragma once
// The mining step's rules, without a window: what a mining base brings up this turn, and the
// end of the step that adds it to the stocks.
class CBase;
class CBaseArray;

// Civic level × mining scale / 100, never below 0.
int MiningOutput(const CBase& base);
// Each base of the list, in order, adds its output to the moved half of its mined resource
// (capped as every stock half is).
void ApplyMining(const CBaseArray& bases);
