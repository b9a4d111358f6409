#pragma once
// The fleet overview "艦隊総覧" (mode 0) and the submarine-force overview "潜水隊総覧" (mode 1): the
// player's forces (every force with the data-free flag) in array order, over three pages
// (movement, ships, load). Each page's figures are counted again whenever it is shown; each mode
// keeps its page for the rest of the run. A force leaves the list only when it is removed.
#include <array>

#include "info/OverviewListView.h"
#include "model/BasePointArray.h"
#include "shell/ObjectChangedListener.h"

class CBasePoint;

class CTFListView : public COverviewListView, public IObjectChangedListener {
    DECLARE_DYNCREATE(CTFListView)
public:
    static constexpr int kFleetMode = 0;
    static constexpr int kSubForceMode = 1;
    // The page shown in each mode, kept from one opening to the next.
    static std::array<int, 2> CurrentPage;

    // Set before the initial update.
    void SetMode(int mode) { m_nMode = mode == kSubForceMode ? kSubForceMode : kFleetMode; }
    int GetMode() const { return m_nMode; }
    CBasePoint* GetRowForce(int row) const;
    // The force's row goes, when it has one; the rows below move up.
    void RemoveForce(CBasePoint* force);
    // A force is removed (kind 1): the fleet window hears of fleets, the submarine window of the
    // others.
    void OnObjectChanged(int kind, CObject* object) override;

protected:
    const OverviewListStyle& GetListStyle() const override;
    std::span<const OverviewColumn> GetPageColumns(int page) const override;
    void FillRows() override;
    CObject* GetRowObject(int row) const override;
    void FormatCell(int row, int column, CString& text) const override;
    void OpenRowSheet(int row) override;
    int GetPage() const override { return CurrentPage[static_cast<size_t>(m_nMode)]; }
    void SetPage(int page) override { CurrentPage[static_cast<size_t>(m_nMode)] = page; }
    void OnBuildingColumns() override;

private:
    void FormatWeather(CBasePoint& force, CString& text) const;

    int m_nMode = kFleetMode;
    // The forces that have rows: row i shows element i. The array does not own them.
    CBasePointArray m_rows;
};
