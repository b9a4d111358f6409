#pragma once
// The hulls a class's hull id indexes: a name (a ship's name, which the data sheets show as the
// class's hull) and the lower steps, the damage the hull takes before the ship is lost. Classes
// on one hull can be refitted into one another.
//
// The rows come with the game's data; until they are installed the table is empty and every
// lookup answers as for an unknown hull.
#include <span>

struct HullSpec {
    const char* name;
    int lowerSteps;
};

// Hull ids run from 0 to kHullCount - 1 in the full table.
constexpr int kHullCount = 177;

// The rows in force.
std::span<const HullSpec> GetHullTable();
// Puts rows in force and returns the ones they replace. The rows are kept by reference, so they
// must outlive their use.
std::span<const HullSpec> SetHullTable(std::span<const HullSpec> rows);

// The program's own rows, compiled in from the game data's hull table; the program puts them in
// force when it starts.
std::span<const HullSpec> GetBuiltInHullTable();

// An empty name for an id outside the table.
const char* GetHullName(int hullId);
// 0 for an id outside the table: an unknown hull adds no strength.
int GetHullLowerSteps(int hullId);
