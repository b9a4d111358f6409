#pragma once
// The mining screen of the turn: every Japanese base with a mine, with its resource, mining
// scale, civic level and this turn's output, and the chart of crude oil, iron ore and bauxite
// over the last eleven turns. At the end every output goes into its base's stock and the
// processing step follows.
#include "factory/ProductionListView.h"

class CMineProductView : public CProductionListView {
    DECLARE_DYNCREATE(CMineProductView)
public:
    CMineProductView();
    ~CMineProductView() override;

    void OnInitialUpdate() override;

    // The texts of a row as drawn: region, base, resource, scale, civic level, output.
    std::vector<CString> GetRowTexts(int row) const;

protected:
    void CollectBases(CTamrelDoc& doc, CBaseArray& bases) override;
    void DrawRow(CDC& dc, const CRect& rect, int row, bool selected) override;
    void ApplyStep() override;
    TurnStep NextStep() const override { return TurnStep::Processing; }
};
