// The sort of the regular transports by their pair of bases, 1000 × source + destination: the
// first of equal keys first, and orders without a source never picked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "industry/MoveStockArray.h"
#include "model/Base.h"
#include "tests/support/PointList.h"

namespace {

constexpr int kNoSource = -1;

TEST(MoveStockSortTest, EqualKeysKeepTheirOrderAndOrdersWithoutASourceAreLeftWhereTheSortStops) {
    std::vector<std::unique_ptr<CBase>> bases;
    CPointList world;
    for (int i = 0; i < 10; ++i) {
        bases.push_back(std::make_unique<CBase>());
        world.Add(bases.back().get());
    }
    CMoveStockArray orders;
    orders.m_bOwnsElements = 1;
    const struct {
        const char* name;
        int source, dest;
    } setup[] = {
        {"A", kNoSource, 2}, // key -998: never picked
        {"B", 3, 7},         // key 3007
        {"C", kNoSource, 9}, // key -991: never picked
        {"D", 3, 7},         // key 3007, after B
        {"E", 0, 5},         // key 5
    };
    std::vector<const CMoveStock*> byName;
    for (const auto& s : setup) {
        auto order = std::make_unique<CMoveStock>();
        order->m_pSource = s.source >= 0 ? bases[static_cast<size_t>(s.source)].get() : nullptr;
        order->m_pDest = bases[static_cast<size_t>(s.dest)].get();
        byName.push_back(order.get());
        orders.Add(order.release());
    }

    orders.SortByBases(world);
    // E is swapped to the front (A goes to E's place), B stays, D swaps with C; then only A and C
    // are left and the sort stops with them as the swaps left them.
    std::string sorted;
    for (int i = 0; i < orders.GetSize(); ++i)
        for (size_t k = 0; k < byName.size(); ++k)
            if (orders.GetAtOrNull(i) == byName[k]) sorted += setup[k].name;
    EXPECT_EQ(sorted, "EBDCA");
}

} // namespace
