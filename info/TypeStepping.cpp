#include "info/TypeStepping.h"

int StepTypeIndex(int count, int current, int step, const std::function<bool(int)>& passedOver) {
    if (count <= 0) return -1;
    const bool inArray = current >= 0 && current < count;
    int index = inArray ? current : (step > 0 ? -1 : count);
    // count tries reach every other index once and, last, the one shown.
    for (int tries = 0; tries < count; ++tries) {
        index = ((index + step) % count + count) % count;
        if (inArray && index == current) return current;
        if (!passedOver || !passedOver(index)) return index;
    }
    return inArray ? current : -1;
}
