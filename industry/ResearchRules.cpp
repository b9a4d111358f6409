/*
 * Works out a group's research points, spends them and predicts when the current item ends.
 * FindCurrentItem drives it all: it names the item being worked on, or kJapaneseItemCount once the
 * group is finished, and that value must be ruled out before it is used as an index.
 */
#include "industry/ResearchRules.h"

#include <algorithm>

#include "industry/Technology.h"

namespace ResearchRules {

namespace {

constexpr int kPoints = 2;
constexpr int kPriorityPoints = 3;
constexpr int kScienceFactor = 6;

bool Finished(const CTechnology& technology, int group) {
    return technology.FindCurrentItem(group) == CTechnology::kJapaneseItemCount;
}

} // namespace

int PointsPerTurn(int group, int priorityGroup, int uboatAid) {
    const int points = group == priorityGroup ? kPriorityPoints : kPoints;
    // With the science aid, the priority group gets 3 * 6 = 18 points and the others 12.
    return uboatAid == kUboatAidScience ? points * kScienceFactor : points;
}

int ValidPriority(const CTechnology& technology, int storedPriority) {
    int priority = storedPriority;
    if (priority < 0 || priority >= CTechnology::kGroupCount || Finished(technology, priority)) priority = -1;
    if (priority >= 0) return priority;
    for (int group = 0; group < CTechnology::kGroupCount; ++group)
        if (!Finished(technology, group)) return group;
    return -1;
}

int EstimateTurn(const CTechnology& technology, int group, int priorityGroup, int uboatAid, int currentTurn) {
    const int item = technology.FindCurrentItem(group);
    if (item == CTechnology::kJapaneseItemCount) return -1;
    const int remaining = technology.m_Research[group][item].m_nRemaining;
    const int left = std::max(0, remaining - PointsPerTurn(group, priorityGroup, uboatAid));
    // Later turns count as 2 points each, whatever the priority or aid: 10 remaining less 2 now
    // leaves 8, giving (8 + 1) / 2 = 4 turns more.
    return currentTurn + std::max(0, (left + 1) / 2);
}

std::optional<ResearchCompletion> SpendTurn(CTechnology& technology, int group, int priorityGroup, int uboatAid) {
    const int item = technology.FindCurrentItem(group);
    if (item == CTechnology::kJapaneseItemCount) return std::nullopt;
    const int surplus = technology.SpendPoints(group, item, PointsPerTurn(group, priorityGroup, uboatAid));
    if (technology.m_Research[group][item].m_nRemaining != 0) return std::nullopt;
    // Asked again after the spending, so it now names the following item. With 1 remaining and 3
    // points, that item receives the surplus 2.
    const int next = technology.FindCurrentItem(group);
    if (next != CTechnology::kJapaneseItemCount) technology.SpendPoints(group, next, surplus);
    return ResearchCompletion{group, item, next};
}

} // namespace ResearchRules
