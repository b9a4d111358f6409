#pragma once
// The processing step's rules, without a window: which factories process, a factory's capacity
// and its row texts, whether it may be extended this turn (as a refusal code), and the end of the
// step that extends the marked factories and lets the others produce.
#include <vector>

#include "industry/FactoryExtension.h"
#include "platform/String.h"

class CBase;
class CBaseArray;


// 製鉄所, 精錬所, 精油所, 弾薬工場 and 人造精油所: the factories of the processing step.
bool IsProcessingFactory(int factory);
// Factory scale × civic level / 100.
int ProcessingCapacity(const CBase& base);
// The first reason that applies: a period other than 1 or 6, the largest scale, civic level
// below 90, less iron (both halves) than the extension uses; else 0.
int ExtensionCode(const CBase& base, int period);

// A factory's row as the screen lists it.
struct ProcessingRow {
    int capacity = 0;
    int output = 0;   // what it makes this turn unless extended
    CString input;    // "<material>:<stock of both halves>", dashes without an input
    CString produced; // "<material>:<amount>"
    int code = 0;     // ExtensionCode
};
ProcessingRow MakeProcessingRow(const CBase& base, int period, int syntheticOilLevel);

// Each factory of the list, in order: a marked one (marks[i] != 0) pays its extension iron from
// the moved half of its iron, the rest from the not-moved half, grows by its extension step
// (capped at the largest scale) and makes nothing; any other makes its output, uses its input
// and adds the output to the moved half of its product. Marks past the list's end count as 0.
void ApplyProcessing(const CBaseArray& factories, const std::vector<int>& marks, int syntheticOilLevel);
