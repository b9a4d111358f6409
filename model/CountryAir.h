#pragma once
// A country's home stock of aircraft: where the Allied air forces draw new aircraft from.
#include "model/AirArray.h"
#include "model/CountryStock.h"

class CCountryAir : public TCountryStock<CAir, CAirArray> {
    DECLARE_SERIAL(CCountryAir)
public:
    CCountryAir() = default;
    ~CCountryAir() override = default;

    void Serialize(CArchive& ar) override { SerializeStock(ar); }

    // 0 when the type is not in stock.
    int GetStock(const CAir* type) const { return GetCount(FindType(type)); }
    // 1 when the entry ran out exactly and went; an entry left below 0 stays.
    int RemoveStock(const CAir* type, int n);
    int GetNewFighterStock() const;
    // Flying boats do not count as bombers here.
    int GetNewBomberStock() const;
    void RemoveNonNewTypes();
    // Shortest move range first, so the nearest-reaching types are handed out before the rest.
    void SortByMoveRange();
    void TraceStock(int channel, int indent) const;
};
