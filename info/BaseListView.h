#pragma once
// The base overview "根拠地総覧": the main bases over six pages of columns (land and settlement,
// facilities, stocks, land units, ships, aircraft). A click on a sortable column header orders the
// rows afresh; a page switch keeps the rows and their order. What the player has not scouted of an
// enemy base stays hidden, and a Japanese base whose garrison is too weak for public order is drawn
// in red. The page stays for the rest of the run; the sort column starts at 0 with each opening.
#include "info/OverviewListView.h"
#include "shell/ObjectChangedListener.h"

class CBase;

class CBaseListView : public COverviewListView, public IObjectChangedListener {
    DECLARE_DYNCREATE(CBaseListView)
public:
    // The page shown, kept from one opening to the next.
    static int CurrentPage;

    // Every row again, in the order of the sort column on the current page.
    void FillRows() override;
    // Repaints the first row of the base; nothing when it has none.
    void RedrawBase(const CBase* base);
    // A base changed (kind 2): its row is repainted.
    void OnObjectChanged(int kind, CObject* object) override;
    // The main frame's operation in progress refuses the sheet and tells the player why.
    static bool CanOpenBaseData();

    CBase* GetRowBase(int row) const;
    int GetSortColumn() const { return m_nSortColumn; }

protected:
    const OverviewListStyle& GetListStyle() const override;
    std::span<const OverviewColumn> GetPageColumns(int page) const override;
    void FormatCell(int row, int column, CString& text) const override;
    void OpenRowSheet(int row) override;
    // Red for a weak garrison, else white; the same whether selected or not.
    COLORREF GetRowTextColor(int row, BOOL selected) const override;
    int GetPage() const override { return CurrentPage; }
    void SetPage(int page) override { CurrentPage = page; }
    // The facilities and ships pages show figures counted afresh.
    void OnBuildingColumns() override;
    void OnColumnClick(int column) override;

private:
    // 0: base index order.
    int m_nSortColumn = 0;
};
