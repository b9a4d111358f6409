#pragma once
// The twelve countries of a scenario in a bare document, their data ids equal to their indices
// and named "国0" to "国11", for tests of the rules that address countries by data id.
#include <memory>

#include "document/TamrelDoc.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Ship.h"
#include "model/TF.h"

inline void AddHomeCountries(CTamrelDoc& doc) {
    for (int i = 0; i < 12; ++i) {
        auto country = std::make_unique<CCountry>();
        country->m_nDataId = i;
        country->m_strName.Format("国%d", i);
        doc.m_CountryArray.Add(country.release());
    }
}

// A fleet based at the country holding that many US merchant ships, which set the shipping
// factors. The merchant class is made on first use and kept in merchantClass.
inline CTF* AddMerchantFleetAt(CTamrelDoc& doc, int country, int merchants, CClass*& merchantClass) {
    constexpr int kMerchantType = 25;
    CTF* fleet = doc.CreateFleet();
    fleet->m_pPortBase = doc.m_CountryArray.GetAtOrNull(country);
    if (!merchantClass) {
        auto shipClass = std::make_unique<CClass>();
        shipClass->m_nType = kMerchantType;
        shipClass->m_nNationality = kClassNationUsa;
        merchantClass = shipClass.get();
        doc.m_ClassArray.Add(shipClass.release());
    }
    for (int i = 0; i < merchants; ++i) {
        auto ship = std::make_unique<CShip>();
        ship->m_pClass = merchantClass;
        ship->m_pLocation = fleet;
        ship->m_nAllegiance = kSideAllied;
        doc.m_ShipArray.Add(ship.release());
    }
    return fleet;
}
