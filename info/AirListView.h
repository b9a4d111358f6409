#pragma once
// The aircraft type overview "航空機総覧": every aircraft type with a name, in array order, over
// four pages (basic data, armament and abilities, two pages of mission figures). The page stays
// for the rest of the run; Esc in the list leaves the window open.
#include "info/OverviewListView.h"
#include "shell/ObjectChangedListener.h"

class CAir;

class CAirListView : public COverviewListView, public IObjectChangedListener {
    DECLARE_DYNCREATE(CAirListView)
public:
    // The page shown, kept from one opening to the next.
    static int CurrentPage;

    CAir* GetRowAir(int row) const;
    // An aircraft type being deleted (kind 6): its row goes.
    void OnObjectChanged(int kind, CObject* object) override;

protected:
    const OverviewListStyle& GetListStyle() const override;
    std::span<const OverviewColumn> GetPageColumns(int page) const override;
    void FillRows() override;
    void FormatCell(int row, int column, CString& text) const override;
    void OpenRowSheet(int row) override;
    int GetPage() const override { return CurrentPage; }
    void SetPage(int page) override { CurrentPage = page; }
};
