#pragma once
// What the aircraft scrapping dialog decides, without its window: a scrap count per slot of a
// base's air units or of a ship's aircraft, each cut to what the slot still holds once the other
// rows are taken off (moved aircraft go first), the list as it would stand, and OK: the list
// closed up and written back, and at a base the scrapped aircraft's iron and aluminium returned
// to the moved stock halves. A ship returns nothing.
//
//     CAirScrapRules rules(&base, nullptr);
//     rules.SetRowCount(0, CAirScrapRules::kMaximum);
//     rules.Apply();
#include "model/AirList.h"
#include "platform/String.h"

class CBase;
class CShip;

class CAirScrapRules {
public:
    static constexpr int kRows = 9;
    static constexpr int kMaximum = -1; // the whole slot

    // One of the two; a ship without aircraft is a list of none.
    CAirScrapRules(CBase* base, CShip* ship);

    // The row's count: value cut to what the row's slot holds with the other rows taken off;
    // kMaximum for all of it. Returns the count.
    int SetRowCount(int row, int value);
    int GetRowCount(int row) const { return IsRow(row) ? m_nScrap[row] : 0; }
    bool HasType(int row) const { return m_source.GetAir(row) != nullptr; }
    // OK acts (the painted button) once a row scraps something.
    bool CanConfirm() const;
    const CAirList& GetWorkingList() const { return m_working; }
    // The airfield scale of the base or the class's aircraft maximum of the ship.
    int GetCapacity() const { return m_nCapacity; }
    // "%5d/%5d/%3d": the working list's aircraft, those that stand on an airfield, the capacity.
    CString GetCountLine() const;
    // The iron and aluminium the scrapping returns (0 aboard a ship).
    int GetReturnedIron() const;
    int GetReturnedAluminium() const;
    // Writes the working list back, closed up, and returns the materials at a base.
    void Apply();

private:
    static bool IsRow(int row) { return row >= 0 && row < kRows; }
    // The source with every row's count but skip's taken off (skip -1: every row's).
    void Rebuild(int skip);

    CBase* m_pBase;
    CShip* m_pShip;
    CAirList m_source;
    CAirList m_working;
    int m_nScrap[kRows] = {};
    int m_nCapacity = 0;
};
