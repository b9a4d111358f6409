#pragma once
// A country's home stock of land units, from which the Allied army draws and to which returning
// transports deliver.
#include "model/CorpsArray.h"
#include "model/CountryStock.h"

class CCarryList;
class CCorpsList;

class CCountryCorps : public TCountryStock<CCorps, CCorpsArray> {
    DECLARE_SERIAL(CCountryCorps)
public:
    CCountryCorps() = default;
    ~CCountryCorps() override = default;

    void Serialize(CArchive& ar) override { SerializeStock(ar); }

    // The first entry whose type has the kind; -1 when none.
    int FindKind(int kind) const;
    int GetKindCount(int kind) const { return GetCount(FindKind(kind)); }
    // The stack's not-moved units of the types held here leave the stock.
    void SubtractList(const CCorpsList& stack);
    // Each land-unit slot's not-moved amount joins the stock; 1 when any of them was not 0.
    int AddCargo(const CCarryList& cargo);
    int GetVehicleTotal() const;
    // The vehicle entry completed last before type (before turn 10000 for null), -1 when none;
    // types that never complete (-1) are not vehicles in stock for this purpose.
    int FindPrevVehicleByCompletion(const CCorps* type) const;
    void TraceStock(int channel, int indent) const;
};
