#pragma once
// The foreign aircraft and land-weapon types in service on a scenario's first turn. The turn start
// brings a foreign type in on its completion turn only, so a file that opens later holds every
// introduction up to and including its first turn, made turn by turn as the turn starts made them
// (each new model retires the one before it in its line).
class CAirArray;
class CCorpsArray;

void BringTypesIntoService(CAirArray& air, CCorpsArray& corps, int firstTurn);
