#pragma once
// The editors' up and down buttons move an element by swapping it with its neighbour. References
// between game objects are pointers, so only the two entries change places.
#include "platform/Collections.h"

// Nothing happens when either index lies outside the array.
void SwapArrayItems(CObArray& array, int i, int j);
