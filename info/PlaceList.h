#pragma once
// The rows of the materials overview and of the aircraft and land-unit position lists, without a
// window: the bases and ships that hold a material or a type, each with its count not yet moved
// and its count already moved, and the totals line over all of them. Only a place with a name has
// a row, and row i is the i-th such place, so a nameless place never shifts the figures below it.
// The list points at the game's objects and owns none of them.
#include "platform/Collections.h"
#include "platform/String.h"

class CAir;
class CCorps;
class CObject;
class CTamrelDoc;

class CPlaceList {
public:
    // Each collection replaces what the list held. A material: the friendly main bases holding
    // it, then the Japanese ships carrying it. A type: the bases and ships holding it, as far as
    // the player may see them.
    void CollectMaterial(const CTamrelDoc& doc, int material);
    void CollectAirType(const CTamrelDoc& doc, const CAir* type);
    void CollectCorpsType(const CTamrelDoc& doc, const CCorps* type);

    int GetRowCount() const { return m_Places.GetSize(); }
    // A base or a ship; null outside the rows.
    CObject* GetPlace(int row) const;
    int GetNotMoved(int row) const;
    int GetMoved(int row) const;
    // The sums of the collection, also over the places without a row.
    const CString& GetTotalsText() const { return m_strTotals; }
    // Column 0 of the row.
    void GetPlaceText(int row, CString& text) const;
    // A ship that leaves the game leaves the list: its row is taken out and returned, the rows
    // below move up with their own figures. -1 when the object has no row.
    int RemovePlace(const CObject* object);

private:
    // Formats the totals, then keeps the places with a name.
    void Finish();

    CObArray m_Places;
    CDWordArray m_NotMoved;
    CDWordArray m_Moved;
    CString m_strTotals;
};

// A base: its display name. A ship: its name; with a location, ":" and the location's display name,
// and for a fleet or a submarine force its port base's display name in brackets, or "(洋上)" at sea.
void FormatPlaceText(CObject* place, CString& text);
