/*
 * Formats the home-stock lines and changes the stock entries for the country form. Land weapons
 * and aircraft follow the same rules, so templates hold the logic and the public methods pass in
 * the matching stock and type array. An entry refers to its type by pointer, whereas the combo
 * works with indexes into the document's array, and the helpers convert between the two.
 */
#include "editors/CountryBaseEditRules.h"

#include "model/Air.h"
#include "model/AirArray.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"

namespace {

// Format takes variable arguments, so the name is passed as a plain character pointer. A name X
// with count 12 gives "X 12"; an entry without a type gives an empty name, a space and the count.
CString CountryBaseEditLine(const CString& name, int count) {
    CString line;
    line.Format("%s %d", name.GetString(), count);
    return line;
}

// The result -1 is also the combo's value for no selection, so it can go to the form unchanged.
template <class TStock, class TArray> int CountryBaseEditTypeItem(const TStock& stock, int entry, const TArray& types) {
    const auto* type = stock.GetType(entry);
    return type ? types.IndexOfObject(type) : -1;
}

template <class TStock, class TArray>
void CountryBaseEditSetType(TStock& stock, int entry, const TArray& types, int item) {
    // The entry's count is left alone. An item of -1, from a combo with nothing selected, finds no
    // type and is ignored.
    if (auto* type = types.GetAtOrNull(item)) stock.SetType(entry, type);
}

template <class TStock, class TArray> int CountryBaseEditAppend(TStock& stock, const TArray& types) {
    auto* first = types.GetAtOrNull(0);
    // Tested before AppendEntry, so a failure leaves the stock as it was.
    if (!first) return -1;
    const int entry = stock.AppendEntry();
    stock.SetType(entry, first);
    stock.SetCount(entry, 0);
    return entry;
}

} // namespace

CString CCountryBaseEditRules::FormatCorpsLine(const CCountryCorps& stock, int entry) {
    const CCorps* type = stock.GetType(entry);
    return CountryBaseEditLine(type ? type->m_strName : CString(), stock.GetCount(entry));
}

CString CCountryBaseEditRules::FormatAirLine(const CCountryAir& stock, int entry) {
    const CAir* type = stock.GetType(entry);
    // Uses the short name, where the land-weapon line uses the full one.
    return CountryBaseEditLine(type ? type->m_strShortName : CString(), stock.GetCount(entry));
}

int CCountryBaseEditRules::GetCorpsTypeItem(const CCountryCorps& stock, int entry, const CCorpsArray& types) {
    return CountryBaseEditTypeItem(stock, entry, types);
}

int CCountryBaseEditRules::GetAirTypeItem(const CCountryAir& stock, int entry, const CAirArray& types) {
    return CountryBaseEditTypeItem(stock, entry, types);
}

void CCountryBaseEditRules::SetCorpsTypeItem(CCountryCorps& stock, int entry, const CCorpsArray& types, int item) {
    CountryBaseEditSetType(stock, entry, types, item);
}

void CCountryBaseEditRules::SetAirTypeItem(CCountryAir& stock, int entry, const CAirArray& types, int item) {
    CountryBaseEditSetType(stock, entry, types, item);
}

int CCountryBaseEditRules::AppendCorpsEntry(CCountryCorps& stock, const CCorpsArray& types) {
    return CountryBaseEditAppend(stock, types);
}

int CCountryBaseEditRules::AppendAirEntry(CCountryAir& stock, const CAirArray& types) {
    return CountryBaseEditAppend(stock, types);
}
