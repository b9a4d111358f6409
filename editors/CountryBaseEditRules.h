#pragma once
// The country editor's rules without a window: a home-stock entry's line in its list, the type
// combo's item of an entry both ways (the document's types in array order, no "なし"), and 追加,
// which starts an entry at the first type with count 0. A stock count loads within seven digits
// either way, so the form stores no other count.
#include "editors/EditorValueRange.h"
#include "model/CountryAir.h"
#include "model/CountryCorps.h"
#include "platform/String.h"

class CCountryBaseEditRules {
public:
    static constexpr EditorValueRange kCountRange{-CCountryCorps::kMaxLoadedCount, CCountryCorps::kMaxLoadedCount};

    // "NAME COUNT": the land-weapon name, or the aircraft type's short name as its combo shows it.
    static CString FormatCorpsLine(const CCountryCorps& stock, int entry);
    static CString FormatAirLine(const CCountryAir& stock, int entry);

    // The type's index in the document's array; -1 for no entry or a type not found.
    static int GetCorpsTypeItem(const CCountryCorps& stock, int entry, const CCorpsArray& types);
    static int GetAirTypeItem(const CCountryAir& stock, int entry, const CAirArray& types);
    // Sets the entry's type to the item's; an item outside the types changes nothing.
    static void SetCorpsTypeItem(CCountryCorps& stock, int entry, const CCorpsArray& types, int item);
    static void SetAirTypeItem(CCountryAir& stock, int entry, const CAirArray& types, int item);

    // Appends an entry of the first type with count 0; its index. Without any type nothing is
    // added (an entry without a type would name none) and -1 comes back.
    static int AppendCorpsEntry(CCountryCorps& stock, const CCorpsArray& types);
    static int AppendAirEntry(CCountryAir& stock, const CAirArray& types);
};
