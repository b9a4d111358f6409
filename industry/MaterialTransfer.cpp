/*
 * Works out how much of each material can go from one base to another, then moves it or writes it
 * into a transport order. Two parallel arrays are kept: the request as it was asked, and the
 * amount cut to what stock and room allow. Execute works from the amounts, while MakeOrder and
 * WriteRequests pass on the requests.
 */
#include "industry/MaterialTransfer.h"

#include <algorithm>

#include "model/Base.h"
#include "model/MoveStock.h"

CMaterialTransfer::CMaterialTransfer(CBase& source, CBase& destination)
    : m_source(source), m_destination(destination) {}

void CMaterialTransfer::LoadRequests(const CMoveStock& order) {
    for (int i = 0; i < kMaterialCount; ++i) {
        m_request[Index(i)] = order.m_nAmount[i];
        const int maximum = GetMaximum(i);
        m_amount[Index(i)] = order.m_nAmount[i] == kMaximum ? maximum : std::clamp(order.m_nAmount[i], 0, maximum);
    }
}

int CMaterialTransfer::GetMaximum(int material) const {
    if (!IsMaterial(material)) return 0;
    const int available = std::max(0, m_source.GetStock(material, 0));
    // With 5000 at the source and 9,998,000 already in the destination's moved half, the room is
    // 1,999 and that is the maximum.
    const int room = std::max(0, CBase::kMaxStock - std::max(0, m_destination.GetStock(material, 1)));
    return std::min(available, room);
}

void CMaterialTransfer::Apply(int material, int value) {
    if (!IsMaterial(material)) return;
    const int maximum = GetMaximum(material);
    if (value == kMaximum) {
        // The request stays -1 instead of today's figure, so an order written from it still asks
        // for as much as possible.
        m_request[Index(material)] = kMaximum;
        m_amount[Index(material)] = maximum;
        return;
    }
    // Only the typed digits reach here; a stray negative asks for nothing.
    value = std::max(0, value);
    m_request[Index(material)] = value;
    m_amount[Index(material)] = std::min(maximum, value);
}

int CMaterialTransfer::GetSourceNotMoved(int material) const {
    return IsMaterial(material) ? m_source.GetStock(material, 0) - GetAmount(material) : 0;
}

int CMaterialTransfer::GetSourceMoved(int material) const {
    return IsMaterial(material) ? m_source.GetStock(material, 1) : 0;
}

int CMaterialTransfer::GetDestinationNotMoved(int material) const {
    return IsMaterial(material) ? m_destination.GetStock(material, 0) : 0;
}

int CMaterialTransfer::GetDestinationMoved(int material) const {
    return IsMaterial(material) ? m_destination.GetStock(material, 1) + GetAmount(material) : 0;
}

bool CMaterialTransfer::CanExecute() const {
    return std::any_of(m_amount.begin(), m_amount.end(), [](int n) { return n != 0; });
}

bool CMaterialTransfer::CanRegister() const {
    return std::any_of(m_request.begin(), m_request.end(), [](int n) { return n != 0; });
}

void CMaterialTransfer::Execute() {
    for (int i = 0; i < kMaterialCount; ++i) {
        // The stocks may have changed since the amount was set, so the limit is taken afresh.
        const int n = std::min(m_amount[Index(i)], GetMaximum(i));
        if (n <= 0) continue;
        m_source.SubStock(i, 0, n);
        m_destination.AddStock(i, 1, n);
    }
    // With the amounts at 0 the stock columns don't count the move twice and CanExecute turns
    // false; the requests stay for registering.
    m_amount.fill(0);
}

std::unique_ptr<CMoveStock> CMaterialTransfer::MakeOrder() const {
    auto order = std::make_unique<CMoveStock>();
    order->m_pSource = &m_source;
    order->m_pDest = &m_destination;
    WriteRequests(*order);
    return order;
}

void CMaterialTransfer::WriteRequests(CMoveStock& order) const {
    for (int i = 0; i < kMaterialCount; ++i)
        order.m_nAmount[i] = m_request[Index(i)];
}
