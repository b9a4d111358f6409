/*
 * Checks transport orders between bases at three levels: one order run by its source base, a whole
 * array of orders run, sorted or pruned together, and the array's record written and read back.
 * The fixture shares 41 bases, listed in a world list whose order gives each base its index.
 * Orders made through the fixture belong to the order array, while the bases belong to the
 * fixture.
 */
#include "industry/MoveStockArray.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/Base.h"
#include "tests/model/RecordBytes.h"
#include "tests/support/PointList.h"
#include "tests/support/Printers.h"

namespace {

constexpr int kIron = 3;
constexpr int kNotMoved = 0;
constexpr int kMoved = 1;

class MoveStockTest : public ::testing::Test {
protected:
    MoveStockTest() {
        // Indices 0 to 40 are valid; the tests use base 40 as the last one.
        for (int i = 0; i < 41; ++i) {
            m_bases.push_back(std::make_unique<CBase>());
            m_world.Add(m_bases.back().get());
        }
        m_orders.m_bOwnsElements = 1;
    }
    CBase* B(int i) { return m_bases[static_cast<size_t>(i)].get(); }
    // A negative from makes an order without a source. The order is added while the unique_ptr
    // still holds it and released only afterwards, because from then on the owning array deletes
    // it.
    CMoveStock* Order(int from, int to, int iron) {
        auto order = std::make_unique<CMoveStock>();
        order->m_pSource = from >= 0 ? B(from) : nullptr;
        order->m_pDest = B(to);
        order->m_nAmount[kIron] = iron;
        m_orders.Add(order.get());
        return order.release();
    }

    // Members are destroyed in reverse order, so the orders and the world list go before the bases
    // they point to.
    std::vector<std::unique_ptr<CBase>> m_bases;
    CPointList m_world;
    CMoveStockArray m_orders;
};

TEST_F(MoveStockTest, OrdersTakeNotMovedAndDeliverMoved) {
    struct Case {
        int amount, sourceNotMoved, sourceMoved, destMoved, moved;
    } cases[] = {
        {500, 300, 900, 0, 300},                        // only the not-moved half goes
        {200, 300, 0, 0, 200},                          // the order's amount
        {-1, 5000, 0, CBase::kMaxStock - 999, 999},     // as much as the destination can hold
        {0, 300, 0, 0, 0},                              // none of it
    };
    for (const Case& c : cases) {
        CBase from, to;
        from.AddStock(kIron, kNotMoved, c.sourceNotMoved);
        from.AddStock(kIron, kMoved, c.sourceMoved);
        to.AddStock(kIron, kMoved, c.destMoved);
        CMoveStock order;
        order.m_pSource = &from;
        order.m_pDest = &to;
        order.m_nAmount[kIron] = c.amount;
        // In the third case 5000 lie ready but the destination has room for 999, so 4001 stay
        // behind.
        from.RunRegularTransport(&order);
        EXPECT_EQ(from.GetStock(kIron, kNotMoved), c.sourceNotMoved - c.moved) << c.amount;
        EXPECT_EQ(from.GetStock(kIron, kMoved), c.sourceMoved);
        EXPECT_EQ(to.GetStock(kIron, kMoved), c.destMoved + c.moved);
    }
}

TEST_F(MoveStockTest, MaterialsTravelOneStepPerTurn) {
    B(0)->AddStock(kIron, kNotMoved, 100);
    Order(0, 1, -1);
    Order(1, 2, -1);
    // The first order brings 100 to base 1 as moved stock. The second order, run in the same pass,
    // must not find it as not-moved stock, or the iron would cross two bases in one turn.
    m_orders.ExecuteAll();
    EXPECT_EQ(B(1)->GetStock(kIron, kMoved), 100);
    EXPECT_EQ(B(2)->GetStock(kIron, kMoved), 0);
}

TEST_F(MoveStockTest, SortByBasesAndRemoveByBase) {
    Order(12, 5, 1);
    Order(3, 40, 2);
    Order(-1, 9, 4); // no source: never picked, stays behind
    Order(3, 7, 3);
    // Orders sort by the source's place in the world list, then by the destination's: 3→7 comes
    // before 3→40, then 12→5.
    m_orders.SortByBases(m_world);
    std::vector<int> amounts;
    for (int i = 0; i < m_orders.GetSize(); ++i)
        amounts.push_back(m_orders.GetAtOrNull(i)->m_nAmount[kIron]);
    EXPECT_EQ(amounts, (std::vector<int>{3, 2, 1, 4}));

    // 3→7, 3→40, 12→5, none→9: base 12 is the source of one order and the destination of
    // another, and a third runs 12→12; all three go, the others keep their order.
    Order(40, 12, 5);
    Order(12, 12, 6);
    m_orders.RemoveByBase(B(12));
    std::vector<int> left;
    for (int i = 0; i < m_orders.GetSize(); ++i)
        left.push_back(m_orders.GetAtOrNull(i)->m_nAmount[kIron]);
    EXPECT_EQ(left, (std::vector<int>{3, 2, 4}));
    m_orders.RemoveByBase(B(30)); // in no order: nothing goes
    EXPECT_EQ(m_orders.GetSize(), 3);
}

TEST_F(MoveStockTest, RecordRoundTripAndAmountTexts) {
    CMoveStock* order = Order(7, 40, -1);
    order->m_nAmount[0] = 12;
    RecordBytes bytes = WriteRecord([&](CArchive& ar) {
        // Storing runs the fixup before the write and loading runs it after the read, both against
        // the same base list.
        m_orders.FixupPointers(ar, m_world);
        m_orders.Serialize(ar);
    });
    ASSERT_EQ(bytes.size(), 8u + 10 * 4);
    CMoveStockArray back;
    back.m_bOwnsElements = 1;
    ReadRecord(bytes, [&](CArchive& ar) {
        back.Serialize(ar);
        back.FixupPointers(ar, m_world);
    });
    ASSERT_EQ(back.GetSize(), 1);
    const CMoveStock* read = back.GetAtOrNull(0);
    EXPECT_EQ(read->m_pSource, B(7));
    EXPECT_EQ(read->m_pDest, B(40));
    CString text;
    read->FormatAmount(kIron, text);
    EXPECT_EQ(text, CString("最大"));
    read->FormatAmount(0, text);
    EXPECT_EQ(text, CString("12"));
}

} // namespace
