#pragma once
// The land-force overview "陸上兵力総覧": the land-weapon types with a name in array order, on one
// page of fourteen columns. A secret type has a row only while the data-free flag is on when the
// rows are built; they are built at the opening and again whenever the land units change.
#include <vector>

#include "info/OverviewListView.h"
#include "shell/ObjectChangedListener.h"

class CCorps;

class CCorpsListView : public COverviewListView, public IObjectChangedListener {
    DECLARE_DYNCREATE(CCorpsListView)
public:
    // Every row again, by the rule above.
    void FillRows() override;
    // Land units changed (kind 4): the rows are built again. A type being deleted (kind 6): its row
    // goes.
    void OnObjectChanged(int kind, CObject* object) override;

    CCorps* GetRowCorps(int row) const;

protected:
    const OverviewListStyle& GetListStyle() const override;
    std::span<const OverviewColumn> GetPageColumns(int page) const override;
    CObject* GetRowObject(int row) const override;
    void FormatCell(int row, int column, CString& text) const override;
    void OpenRowSheet(int row) override;

private:
    // Row i shows element i.
    std::vector<CCorps*> m_rows;
};
