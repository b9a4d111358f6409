#pragma once
// The research step's rules, without a window: this turn's points of a group, the priority group
// the screen may show, the estimated completion of a group's current item, and the spending of a
// group's points at the end of the step.
#include <optional>

class CTechnology;

// The U-boat aid of the turn that brings science technology: research runs six times as fast.
inline constexpr int kUboatAidScience = 1;

// A finished item, and the item its group starts next (CTechnology::kJapaneseItemCount when the
// group is finished).
struct ResearchCompletion {
    int group;
    int finished;
    int next;
};

namespace ResearchRules {

// 2 points a turn, 3 for the priority group; six times that with the science aid.
int PointsPerTurn(int group, int priorityGroup, int uboatAid);
// The stored priority group, or when it names a finished group or none, the first unfinished
// group; -1 when every group is finished.
int ValidPriority(const CTechnology& technology, int storedPriority);
// The turn the group's current item is expected to finish: this turn + (x + 1) / 2 where x is
// what remains after this turn's points, never before this turn. -1 for a finished group.
int EstimateTurn(const CTechnology& technology, int group, int priorityGroup, int uboatAid, int currentTurn);
// Spends the group's points on its current item. When that item finishes, what it did not need
// goes to the next item (any surplus beyond it is lost, and that item is not reported even when it
// finishes too) and the finished item is returned. Nothing for a finished group or an item that
// goes on.
std::optional<ResearchCompletion> SpendTurn(CTechnology& technology, int group, int priorityGroup, int uboatAid);

} // namespace ResearchRules
