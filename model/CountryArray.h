#pragma once
// The document's countries. A country's index here is its data id, which the country rules key
// on, so the developer command that repairs the list renumbers them all.
#include "model/Country.h"
#include "model/OwningArrays.h"

class CCountryArray : public TypedObArrayOwner<CCountry> {
    DECLARE_SERIAL(CCountryArray)
public:
    static constexpr int kCountryCount = 12;
    static constexpr int kReserveIndex = 10;

    CCountryArray() = default;
    ~CCountryArray() override = default;

    void Serialize(CArchive& ar) override { SerializeElements(ar); }

    CCountry* FindById(int dataId) const;
    // Files made before the British strategic reserve existed hold eleven countries.
    void EnsureTwelve();
    int GetPbyStockTotal() const;
    void NormalizeAllRoutes(CBasePoint* firstBase);
};
