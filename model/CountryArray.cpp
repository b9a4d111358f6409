/*
 * Finds countries by data id, sums or passes on work over the whole list, and restores the match
 * between index and data id. Null slots are skipped in each walk, so they neither match an id nor
 * add to a total.
 */
#include "model/CountryArray.h"

#include <memory>

IMPLEMENT_SERIAL(CCountryArray, CObArrayOwner, 1)

CCountry* CCountryArray::FindById(int dataId) const {
    for (int i = 0; i < GetSize(); ++i)
        if (CCountry* country = GetAtOrNull(i); country && country->m_nDataId == dataId) return country;
    return nullptr;
}

// One call adds one country at most: in a list of eleven, the former entry 10 moves to 11 and is
// renumbered.
void CCountryArray::EnsureTwelve() {
    if (GetSize() != kCountryCount) {
        auto reserve = std::make_unique<CCountry>();
        reserve->SetName("英軍戦略予備");
        // A short list gets the reserve at its end rather than a gap of empty slots.
        InsertAt(GetSize() < kReserveIndex ? GetSize() : kReserveIndex, reserve.release());
    }
    for (int i = 0; i < GetSize(); ++i)
        if (CCountry* country = GetAtOrNull(i)) country->m_nDataId = i;
}

int CCountryArray::GetPbyStockTotal() const {
    int total = 0;
    for (int i = 0; i < GetSize(); ++i)
        if (const CCountry* country = GetAtOrNull(i)) total += country->GetPbyStock();
    return total;
}

void CCountryArray::NormalizeAllRoutes(CBasePoint* firstBase) {
    for (int i = 0; i < GetSize(); ++i)
        if (CCountry* country = GetAtOrNull(i)) country->NormalizeRoutes(firstBase);
}
