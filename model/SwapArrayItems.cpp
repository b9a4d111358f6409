#include "model/SwapArrayItems.h"

#include <utility>

void SwapArrayItems(CObArray& array, int i, int j) {
    const int size = array.GetSize();
    if (i < 0 || j < 0 || i >= size || j >= size) return;
    std::swap(array[i], array[j]);
}
