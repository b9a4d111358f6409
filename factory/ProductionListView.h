#pragma once
// What the mining and processing screens share: the background picture with its end button, the
// date, a hover list of the step's bases drawn by the screen row by row, the chart of the last
// eleven turns' materials, the base menu of a row, and Esc in the list as the end of the step.
// The list shows once the screen is revealed, its first row selected and focused, and hides
// when the step ends.
#include <memory>
#include <vector>

#include "core/TurnSteps.h"
#include "industry/MaterialChart.h"
#include "model/BaseArray.h"
#include "platform/String.h"
#include "shell/FittedFont.h"
#include "shell/HoverListBox.h"
#include "shell/StepScreenView.h"

class CBase;
class CTamrelDoc;

class CProductionListView : public CStepScreenView {
    DECLARE_DYNAMIC(CProductionListView)
public:
    CProductionListView();
    ~CProductionListView() override;

    // For tests and the screens.
    const CBaseArray& GetBases() const { return m_bases; }
    CHoverListBox* GetList() const { return m_pList.get(); }
    const CString& GetDateText() const { return m_strDate; }
    // The chart's lines, one per series in the order the screen gave them.
    const std::vector<std::vector<CPoint>>& GetChart() const { return m_chart; }
    // The base of the last row menu.
    CBase* GetMenuBase() const { return m_pMenuBase; }

protected:
    struct ChartLine {
        MaterialChart::Series series;
        COLORREF color;
    };
    // The screen's set-up: picture, list and chart, then the bases it lists and the reveal.
    void Open(const char* picture, UINT listId, const CRect& listRect, std::vector<ChartLine> lines);
    virtual void CollectBases(CTamrelDoc& doc, CBaseArray& bases) = 0;
    // The list's row, on the black cleared rectangle.
    virtual void DrawRow(CDC& dc, const CRect& rect, int row, bool selected) = 0;
    // The rules of the end; then the list hides and the step is posted.
    virtual void ApplyStep() = 0;
    virtual TurnStep NextStep() const = 0;

    void DrawScreen(CDC& canvas, const CSurface& picture) override;
    void OnClick(int button, CPoint point) override;
    void EndStep() override;
    void OnTrigger(int code, LPARAM lParam) override;
    void OnRevealed() override;

    void OnContextMenu(CWnd* wnd, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;

    // The list row under a point of the view's client area, or -1.
    int RowAt(CPoint client) const;
    CBase* BaseOfRow(int row) const { return row >= 0 && row < m_bases.GetSize() ? m_bases.GetAtOrNull(row) : nullptr; }
    // Text in a cell of a row, one line, vertically centred.
    static void Cell(CDC& dc, const CString& text, const CRect& row, int left, int width, UINT align);
    // The same in the list font, set a size smaller where the text would not fit the cell whole.
    void FittedCell(CDC& dc, const CString& text, const CRect& row, int left, int width, UINT align);

private:
    CBaseArray m_bases;
    std::unique_ptr<CHoverListBox> m_pList;
    UINT m_nListId = 0;
    CRect m_listRect;
    std::vector<ChartLine> m_lines;
    std::vector<std::vector<CPoint>> m_chart;
    CString m_strDate;
    CBase* m_pMenuBase = nullptr;
    int m_nEndButton = -1;
    CFittedFont m_cellFont;
};
