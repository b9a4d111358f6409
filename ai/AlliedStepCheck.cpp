#include "ai/AlliedStepCheck.h"

#include <algorithm>

void CAlliedStepCheck::Compare(const char* rule, int answer, int posted) {
    const int expected = answer ? 1 : 0;
    if (posted == expected) return;
    const std::string what = std::string(rule) + " answered " + std::to_string(answer) + " with " +
                             std::to_string(posted) + (posted == 1 ? " step" : " steps") + " posted";
    // A turn left waiting asks again and again: one line, counted.
    auto known =
        std::find_if(m_mismatches.begin(), m_mismatches.end(), [&](const Mismatch& m) { return m.what == what; });
    if (known != m_mismatches.end())
        ++known->times;
    else
        m_mismatches.push_back({what, 1});
}

std::vector<std::string> CAlliedStepCheck::TakeMismatches() {
    std::vector<std::string> taken;
    for (const Mismatch& m : m_mismatches)
        taken.push_back(m.times == 1 ? m.what : m.what + ", " + std::to_string(m.times) + " times");
    m_mismatches.clear();
    return taken;
}
