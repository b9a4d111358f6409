#pragma once
// A random source that hands out a scripted list of draws and records every bound it was asked
// for, so a test fixes each roll of a rule and checks the order of its draws. A draw past the end
// of the script, or one not below its bound, fails the test.
#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <vector>

#include "model/RandomSource.h"

class CScriptedRandomSource final : public IRandomSource {
public:
    CScriptedRandomSource() = default;
    CScriptedRandomSource(std::initializer_list<int> draws) : m_draws(draws) {}

    void Push(std::initializer_list<int> draws) { m_draws.insert(m_draws.end(), draws); }
    int Below(int n) override {
        m_bounds.push_back(n);
        if (m_draws.empty()) {
            ADD_FAILURE() << "no scripted draw left for Below(" << n << ")";
            return 0;
        }
        const int draw = m_draws.front();
        m_draws.pop_front();
        EXPECT_GE(draw, 0);
        EXPECT_LT(draw, n) << "scripted draw out of range";
        return draw;
    }
    // The draws the script still holds.
    size_t Left() const { return m_draws.size(); }
    const std::vector<int>& Bounds() const { return m_bounds; }

private:
    std::deque<int> m_draws;
    std::vector<int> m_bounds;
};
