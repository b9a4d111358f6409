#pragma once
// The sums behind the material move dialog: what the player asked for per material (-1 = as much
// as possible), what a move now would carry, the two bases' stocks as the move would leave them,
// and the move itself, the regular transport it registers or the order it rewrites. Everything is
// read from the bases again after each change, so no figure goes stale.
#include <array>
#include <memory>

#include "model/Materials.h"

class CBase;
class CMoveStock;

class CMaterialTransfer {
public:
    static constexpr int kMaximum = -1;

    CMaterialTransfer(CBase& source, CBase& destination);

    // Edit mode: the order's amounts become the requests, each amount limited to its maximum.
    void LoadRequests(const CMoveStock& order);
    // As much of the material as may go now: the source's not-moved stock, no more than the
    // destination's moved half still holds. A negative stock counts as 0.
    int GetMaximum(int material) const;
    // The player's value for one row: -1 asks for the maximum; a larger value than the maximum is
    // kept as the request and limited in the amount.
    void Apply(int material, int value);

    int GetRequest(int material) const { return m_request[Index(material)]; }
    int GetAmount(int material) const { return m_amount[Index(material)]; }
    // The four stock columns as the move would leave them.
    int GetSourceNotMoved(int material) const;
    int GetSourceMoved(int material) const;
    int GetDestinationNotMoved(int material) const;
    int GetDestinationMoved(int material) const;

    bool CanExecute() const;  // some amount is not 0
    bool CanRegister() const; // some request is not 0 (-1 counts)

    // Moves the amounts now: off the source's not-moved half, into the destination's moved half.
    // Each row is limited to its maximum again, so no half passes 9,999,999.
    void Execute();
    // A new regular transport between the two bases with the requests as they stand.
    std::unique_ptr<CMoveStock> MakeOrder() const;
    // The requests into an existing order; its bases stay.
    void WriteRequests(CMoveStock& order) const;

    CBase& GetSource() const { return m_source; }
    CBase& GetDestination() const { return m_destination; }

private:
    static size_t Index(int material) { return static_cast<size_t>(material); }
    static bool IsMaterial(int material) { return material >= 0 && material < kMaterialCount; }

    CBase& m_source;
    CBase& m_destination;
    std::array<int, kMaterialCount> m_request{};
    std::array<int, kMaterialCount> m_amount{};
};
