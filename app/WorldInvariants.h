#pragma once
// What must hold of a game's world between turns, whoever played them (a rules test, the headless
// play harness, a fuzzer that loaded a file): every reference points at an object the document
// holds, every count lies within its bounds, every force is at sea on a sea cell or in a port, and
// the game saves, loads into a fresh document and saves again to the same bytes.
//
//     const std::vector<WorldBreak> breaks = CheckWorldInvariants(doc);
//     EXPECT_TRUE(breaks.empty()) << DescribeBreaks(breaks);
//
// The forces' cells are judged on the land mask "mapbase1.bmp" of the program folder, which the
// document loads; without it that check reports the missing mask rather than passing.
#include <string>
#include <vector>

class CTamrelDoc;

// AlliedSteps and HeldMission are no checks of the world: the play harness adds them for a turn in
// which a rule of the Allied computer player answered otherwise than the steps it posted
// (ai/AlliedStepCheck.h), and for a turn that ended with the frame still holding a strike group or
// an air mission organiser.
enum class WorldInvariant { Reference, Count, ForcePlace, SaveRoundTrip, AlliedSteps, HeldMission };

struct WorldBreak {
    WorldInvariant invariant;
    std::string what;
};

// Each check appends what it finds broken.
void CheckReferences(const CTamrelDoc& doc, std::vector<WorldBreak>& breaks);
void CheckCounts(const CTamrelDoc& doc, std::vector<WorldBreak>& breaks);
void CheckForcePlaces(CTamrelDoc& doc, std::vector<WorldBreak>& breaks);
// Leaves the document, the program's ship-name pool and the force world as they were.
void CheckSaveRoundTrip(CTamrelDoc& doc, std::vector<WorldBreak>& breaks);

// All four, in the order above.
std::vector<WorldBreak> CheckWorldInvariants(CTamrelDoc& doc);

const char* InvariantName(WorldInvariant invariant);
// One line per break, for a test's failure message; at most limit lines and a count of the rest.
std::string DescribeBreaks(const std::vector<WorldBreak>& breaks, size_t limit = 20);
