#pragma once
// The order of a base's aircraft types without its window: a working copy of the base's air list
// that moves a type one row up or down, the texts of each row and of the base's maintenance
// units, and the copy in and out of the base. The rows are the list's slots; every list of the
// base's aircraft follows their order.
#include <array>

#include "airops/AirOrderLayout.h"
#include "model/AirList.h"
#include "platform/String.h"

class CBase;

class CAirOrderRules {
public:
    using RowTexts = std::array<CString, AirOrderLayout::kColumnCount>;
    using MaintenanceTexts = std::array<CString, AirOrderLayout::kMaintenanceTextCount>;
    // A maintenance unit makes this many maintenance points ready a turn.
    static constexpr int kPointsPerMaintenanceUnit = 10;

    // The base's list, and the counts of its first slot of maintenance units (0 and 0 without).
    void TakeFrom(const CBase& base);
    // The working order into the base's list.
    void GiveTo(CBase& base) const;

    CAirList& GetList() { return m_list; }
    const CAirList& GetList() const { return m_list; }
    void SetMaintenanceUnits(int notMoved, int moved);
    int GetMaintenanceUnits(int k) const {
        return k == CAirList::kMoved ? m_nMaintenanceMoved : m_nMaintenanceNotMoved;
    }

    // A row's buttons answer only while the row holds a type.
    bool HasType(int row) const;
    // Up moves a typed row below the first; down a typed row above the last used row. Each
    // swaps the row with its neighbour; false, with nothing moved, where it cannot.
    bool CanMoveUp(int row) const;
    bool CanMoveDown(int row) const;
    bool MoveUp(int row);
    bool MoveDown(int row);

    // Type name, kind, not moved, moved and maintenance points; all empty for a row without a type.
    RowTexts GetRowTexts(int row) const;
    // Units not moved, units moved, and the points both make ready.
    MaintenanceTexts GetMaintenanceTexts() const;

private:
    CAirList m_list;
    int m_nMaintenanceNotMoved = 0;
    int m_nMaintenanceMoved = 0;
};
