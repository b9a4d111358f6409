#pragma once
// The ship overview "個艦総覧": the player's ships (every ship with the data-free flag) grouped by
// class, over three pages (state and damage with step gauges, fuel and load, armament). The page
// stays for the rest of the run; a ship leaves the list only when it is removed from the game.
#include "info/OverviewListView.h"
#include "model/ShipArray.h"
#include "shell/ObjectChangedListener.h"

class CShip;

class CShipListView : public COverviewListView, public IObjectChangedListener {
    DECLARE_DYNCREATE(CShipListView)
public:
    // The page shown, kept from one opening to the next.
    static int CurrentPage;

    CShip* GetRowShip(int row) const;
    // The ship's row goes, when it has one; the rows below move up.
    void RemoveShip(CShip* ship);
    // A ship is removed (kind 0).
    void OnObjectChanged(int kind, CObject* object) override;
    // The 50-pixel gauge of current against full steps, 2 pixels inside the cell's left, top and
    // bottom edges: cyan for the steps left, red for the rest.
    static void DrawStepGauge(CDC& dc, const CRect& cell, int current, int full);

protected:
    const OverviewListStyle& GetListStyle() const override;
    std::span<const OverviewColumn> GetPageColumns(int page) const override;
    void FillRows() override;
    CObject* GetRowObject(int row) const override;
    void FormatCell(int row, int column, CString& text) const override;
    void OpenRowSheet(int row) override;
    int GetPage() const override { return CurrentPage; }
    void SetPage(int page) override { CurrentPage = page; }
    int GetCellRightInset(int column, UINT align) const override;
    void DrawCellExtra(CDC& dc, int row, int column, const CRect& cell) const override;

private:
    // Every ship (data-free) or the Japanese ones, sorted by class.
    void CollectShips(CShipArray& ships) const;

    // The ships that have rows: row i shows element i. The array does not own them.
    CShipArray m_rows;
};
