#pragma once
// "同型艦": the ships of one class, of any side and in any state, in the order of the ship array,
// each with where it is. A row opens its ship's sheet; a ship that leaves the game takes its row
// with it.
#include "info/OverviewListView.h"
#include "model/ShipArray.h"
#include "shell/ObjectChangedListener.h"

class CClass;

class CClassPositionListView : public COverviewListView, public IObjectChangedListener {
    DECLARE_DYNCREATE(CClassPositionListView)
public:
    // Collects the ships and inserts a row for each named one; the first row is selected.
    void FillRows() override;
    // A ship removed (kind 0): its row goes. The class shown being deleted: the list goes with its
    // frame.
    void OnObjectChanged(int kind, CObject* object) override;
    // Another class's ships in new rows; the class shown already changes nothing.
    void SetClass(CClass* shipClass);

    CShip* GetRowShip(int row) const { return m_Ships.GetAtOrNull(row); }

    // The class shown; the opener sets it before the set-up.
    CClass* m_pClass = nullptr;

protected:
    const OverviewListStyle& GetListStyle() const override;
    std::span<const OverviewColumn> GetPageColumns(int page) const override;
    CObject* GetRowObject(int row) const override;
    void FormatCell(int row, int column, CString& text) const override;
    void OpenRowSheet(int row) override;

private:
    // The ships with a row, not owned: row i shows ship i.
    CShipArray m_Ships;
};
