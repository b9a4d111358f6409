#pragma once
// The ship-class overview "艦型総覧": every ship class with a name, in array order, over three
// pages (hull and protection, movement and load, armament). Each opening starts on the first page.
#include "info/OverviewListView.h"
#include "shell/ObjectChangedListener.h"

class CClass;

class CClassListView : public COverviewListView, public IObjectChangedListener {
    DECLARE_DYNCREATE(CClassListView)
public:
    CClass* GetRowClass(int row) const;
    // A class being deleted (kind 6): its row goes.
    void OnObjectChanged(int kind, CObject* object) override;

protected:
    const OverviewListStyle& GetListStyle() const override;
    std::span<const OverviewColumn> GetPageColumns(int page) const override;
    void FillRows() override;
    void FormatCell(int row, int column, CString& text) const override;
    void OpenRowSheet(int row) override;
};
