/*
 * Checks the transfer of materials between two bases, as a request that is entered, previewed and
 * then either carried out or stored as an order. Apply records what was asked for and the getters
 * work out what would really move, while both bases stay untouched until Execute. A request of -1
 * stands for the maximum and is kept as -1, so a stored order can take whatever is there later.
 * LoadRequests and WriteRequests take the requests from an existing order and back again.
 */
#include "industry/MaterialTransfer.h"

#include <gtest/gtest.h>

#include "model/Base.h"
#include "model/MoveStock.h"

namespace {

// These index the first dimension of m_nStock and the order's m_nAmount. The second dimension of
// the stock is the half: 0 not moved, 1 moved.
constexpr int kTransferOil = 0;
constexpr int kTransferIron = 3;
constexpr int kTransferAmmo = 6;

class MaterialTransferTest : public ::testing::Test {
protected:
    CBase from;
    CBase to;
};

// The amount is the smallest of the request, the source's not moved half and the room left in the
// destination's moved half, and not less than 0. In the first case that is the smallest of 2000,
// 1200 and 499, which leaves 1200 - 499 = 701.
TEST_F(MaterialTransferTest, AmountIsLimitedByTheSourceAndTheDestinationsRoom) {
    struct Case {
        int sourceNotMoved, sourceMoved, destinationMoved, value;
        int amount, sourceLeft, destinationAfter;
    } cases[] = {
        // 1,200 iron into a moved half 499 short of the limit: the request stays 2000, 499 go.
        {1200, 0, CBase::kMaxStock - 499, 2000, 499, 701, CBase::kMaxStock},
        {1200, 800, 0, 2000, 1200, 0, 1200},  // the moved half never leaves
        {1200, 0, 0, 300, 300, 900, 300},     // as asked
        {1200, 0, 5, -1, 1200, 0, 1205},      // the maximum
        {-300, 0, 0, 50, 0, -300, 0},         // an overdrawn stock gives nothing
        {1200, 0, CBase::kMaxStock, -1, 0, 1200, CBase::kMaxStock}, // a full destination takes nothing
    };
    for (const Case& c : cases) {
        CBase source, destination;
        source.m_nStock[kTransferIron][0] = c.sourceNotMoved;
        source.m_nStock[kTransferIron][1] = c.sourceMoved;
        destination.m_nStock[kTransferIron][1] = c.destinationMoved;
        CMaterialTransfer transfer(source, destination);
        transfer.Apply(kTransferIron, c.value);
        EXPECT_EQ(transfer.GetRequest(kTransferIron), c.value) << c.value;
        EXPECT_EQ(transfer.GetAmount(kTransferIron), c.amount) << c.sourceNotMoved << " " << c.value;
        // These figures are read before Execute, so they are a preview; the stocks compared after
        // it must come to the same numbers.
        EXPECT_EQ(transfer.GetSourceNotMoved(kTransferIron), c.sourceLeft);
        EXPECT_EQ(transfer.GetSourceMoved(kTransferIron), c.sourceMoved);
        EXPECT_EQ(transfer.GetDestinationMoved(kTransferIron), c.destinationAfter);
        EXPECT_EQ(transfer.CanExecute(), c.amount != 0);
        EXPECT_TRUE(transfer.CanRegister()) << "a request that moves nothing now still registers";
        transfer.Execute();
        EXPECT_EQ(source.GetStock(kTransferIron, 0), c.sourceLeft);
        EXPECT_EQ(destination.GetStock(kTransferIron, 1), c.destinationAfter);
        EXPECT_EQ(destination.GetStock(kTransferIron, 0), 0) << "deliveries land in the moved half";
    }
}

// Execute needs an amount that would move now, registering just a request other than 0. Both look
// across the materials, so one left above zero keeps the action open.
TEST_F(MaterialTransferTest, ZerosEverywhereDisableBothActions) {
    from.m_nStock[kTransferOil][0] = 100;
    from.m_nStock[kTransferAmmo][0] = 100;
    CMaterialTransfer transfer(from, to);
    EXPECT_FALSE(transfer.CanExecute());
    EXPECT_FALSE(transfer.CanRegister());
    transfer.Apply(kTransferOil, 40);
    transfer.Apply(kTransferAmmo, -1);
    EXPECT_TRUE(transfer.CanExecute());
    EXPECT_TRUE(transfer.CanRegister());
    transfer.Apply(kTransferOil, 0);
    EXPECT_TRUE(transfer.CanExecute()) << "the maximum of ammunition still moves";
    transfer.Apply(kTransferAmmo, 0);
    EXPECT_FALSE(transfer.CanExecute());
    EXPECT_FALSE(transfer.CanRegister());
}

TEST_F(MaterialTransferTest, RegisteringKeepsTheRequestsAndMovesNothing) {
    from.m_nStock[kTransferIron][0] = 1200;
    CMaterialTransfer transfer(from, to);
    transfer.Apply(kTransferIron, -1);
    // The source holds no oil at all. Cutting the request to the stock would store 0 in the order
    // and lose the 5000.
    transfer.Apply(kTransferOil, 5000); // more than there is: registered as asked
    const std::unique_ptr<CMoveStock> order = transfer.MakeOrder();
    EXPECT_EQ(order->m_pSource, &from);
    EXPECT_EQ(order->m_pDest, &to);
    EXPECT_EQ(order->m_nAmount[kTransferIron], -1);
    EXPECT_EQ(order->m_nAmount[kTransferOil], 5000);
    EXPECT_EQ(order->m_nAmount[kTransferAmmo], 0);
    EXPECT_EQ(from.GetStock(kTransferIron, 0), 1200);
    EXPECT_EQ(to.GetStock(kTransferIron, 1), 0);
}

// The dialog's bases and the order's may differ. Amounts are worked out from the bases given to
// the constructor, and writing back leaves the order's two pointers alone.
TEST_F(MaterialTransferTest, EditingAnOrderStartsFromItsAmountsAndRewritesOnlyThem) {
    from.m_nStock[kTransferIron][0] = 1200;
    from.m_nStock[kTransferOil][0] = 30;
    CBase elsewhere;
    CMoveStock order;
    order.m_pSource = &from;
    order.m_pDest = &elsewhere; // the order's own bases are not the dialog's business
    order.m_nAmount[kTransferIron] = -1;
    order.m_nAmount[kTransferOil] = 100;
    CMaterialTransfer transfer(from, to);
    transfer.LoadRequests(order);
    EXPECT_EQ(transfer.GetRequest(kTransferIron), -1);
    EXPECT_EQ(transfer.GetAmount(kTransferIron), 1200);
    EXPECT_EQ(transfer.GetRequest(kTransferOil), 100);
    EXPECT_EQ(transfer.GetAmount(kTransferOil), 30);
    // The request of 100 meets 30 in stock, so the preview falls to 0 while the request stays 100
    // and is written back as such.
    EXPECT_EQ(transfer.GetSourceNotMoved(kTransferOil), 0);
    transfer.Apply(kTransferIron, 250);
    transfer.WriteRequests(order);
    EXPECT_EQ(order.m_nAmount[kTransferIron], 250);
    EXPECT_EQ(order.m_nAmount[kTransferOil], 100);
    EXPECT_EQ(order.m_pSource, &from);
    EXPECT_EQ(order.m_pDest, &elsewhere);
}

} // namespace
