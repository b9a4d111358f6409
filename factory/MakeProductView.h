#pragma once
// The processing screen of the turn: every Japanese factory that processes, with its capacity,
// input stock, this turn's output, iron stock and whether it may be extended, and the chart of
// iron, aluminium, fuel and ammunition over the last eleven turns. In the first and sixth period
// of a month a click on a row that may be extended marks it (and a second click unmarks it). At
// the end the marked factories are extended, the others produce, and the mobilisation step
// follows.
#include <vector>

#include "factory/ProductionListView.h"
#include "industry/ProcessingRules.h"

class CMakeProductView : public CProductionListView {
    DECLARE_DYNCREATE(CMakeProductView)
public:
    CMakeProductView();
    ~CMakeProductView() override;

    void OnInitialUpdate() override;

    // For tests.
    const ProcessingRow& GetRow(int row) const { return m_rows[static_cast<size_t>(row)]; }
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    bool IsMarked(int row) const { return m_marks[static_cast<size_t>(row)] != 0; }
    // The extension cell as drawn: "不可", "増築" or "可".
    static const char* ExtensionText(const ProcessingRow& row, bool marked);

protected:
    void CollectBases(CTamrelDoc& doc, CBaseArray& bases) override;
    void DrawRow(CDC& dc, const CRect& rect, int row, bool selected) override;
    void ApplyStep() override;
    TurnStep NextStep() const override { return TurnStep::Mobilisation; }
    void UpdateHover(CPoint point) override;
    void OnTrigger(int code, LPARAM lParam) override;
    void OnRevealed() override;

private:
    void UpdateRows();
    int Period() const;

    std::vector<ProcessingRow> m_rows;
    std::vector<int> m_marks;
};
