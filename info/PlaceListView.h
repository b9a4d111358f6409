#pragma once
// CPlaceListView: what the materials overview and the aircraft and land-unit position lists share.
// Their rows are the places (bases and ships) of one collection, each with its count not yet
// moved, its count already moved and their sum, and a totals line in the band below the list. A
// row opens its base's or ship's sheet. A ship or force that leaves the game takes its row with
// it; the rows below keep their own figures.
#include "info/OverviewListView.h"
#include "info/PlaceList.h"
#include "shell/ObjectChangedListener.h"

class CPlaceListView : public COverviewListView, public IObjectChangedListener {
    DECLARE_DYNAMIC(CPlaceListView)
public:
    // Collects the places and inserts a row for each; the first row is selected.
    void FillRows() override;
    // A ship or a force removed (kinds 0 and 1): its row goes.
    void OnObjectChanged(int kind, CObject* object) override;

    CObject* GetRowPlace(int row) const { return m_places.GetPlace(row); }
    CString GetTotalsText() const override { return m_places.GetTotalsText(); }

protected:
    // Fills the place list with the view's collection.
    virtual void CollectPlaces(CPlaceList& places) const = 0;
    // Every row again from a new collection, and the view repainted.
    void RefillRows();

    CObject* GetRowObject(int row) const override { return GetRowPlace(row); }
    // Column 0 the place text; 1 to 3 not moved, moved, their sum.
    void FormatCell(int row, int column, CString& text) const override;
    void OpenRowSheet(int row) override;

private:
    CPlaceList m_places;
};

// A base opens its sheet, a ship its sheet.
void OpenPlaceSheet(CObject* place);
