#pragma once
// Sets one developer check flag for the life of the object and puts back the value it had, so a
// failing assertion between set and reset cannot leave the flag on for the next test.
#include "core/CheckFlags.h"

class ScopedCheckFlag {
public:
    explicit ScopedCheckFlag(int index, int value = 1) : m_index(index), m_previous(CheckFlags[index]) {
        CheckFlags[index] = value;
    }
    ~ScopedCheckFlag() { CheckFlags[m_index] = m_previous; }
    ScopedCheckFlag(const ScopedCheckFlag&) = delete;
    ScopedCheckFlag& operator=(const ScopedCheckFlag&) = delete;

private:
    int m_index;
    int m_previous;
};
