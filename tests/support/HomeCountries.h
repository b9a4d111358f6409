#pragma once
// The twelve countries of a scenario in a bare document, their data ids equal to their indices
// and named "国0" to "国11", for tests of the rules that address countries by data id.
#include <memory>

#include "document/TamrelDoc.h"

inline void AddHomeCountries(CTamrelDoc& doc) {
    for (int i = 0; i < 12; ++i) {
        auto country = std::make_unique<CCountry>();
        country->m_nDataId = i;
        country->m_strName.Format("国%d", i);
        doc.m_CountryArray.Add(country.release());
    }
}
