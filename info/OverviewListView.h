#pragma once
// COverviewListView: what the overview and position lists share. The view owns one report-style
// hover list whose rows it draws itself, column by column, in multiples of the list font's digit
// cell; views with page buttons switch between column pages with the buttons of their switch
// picture, a click on a button they hover or Ctrl+Page Up / Ctrl+Page Down in the list. A click on
// a row or Enter on the selected row opens the data sheet of the row's object.
//
// A list derives from it and gives its style, its columns per page, its rows, the texts of its
// cells and the sheet a row opens; it may colour its rows, keep its page for the whole run, show a
// totals line and take column clicks.
#include <array>
#include <span>

#include "model/Picture24.h"
#include "platform/View.h"
#include "shell/HoverListCtrl.h"

class CTamrelDoc;

// Where the list control lies in the view.
enum class OverviewListPlacement {
    BelowButtons,         // under the page buttons
    BelowButtonsOverBand, // under the page buttons, above the totals band
    Whole,                // the whole view, with a margin
    OverBand,             // the whole view above the totals band
};

// Where a right-aligned cell's text ends.
enum class OverviewRightEnd {
    ColumnEdge,
    ThreePixelsIn,
    HalfCellIn,
};

struct OverviewListStyle {
    UINT controlId = 0;
    const char* firstHeader = "";
    // Widths are in half digit cells: 21 is ten and a half cells.
    int firstHalfCells = 0;
    // Null for a list without page buttons.
    const char* switchPicture = nullptr;
    int pageCount = 0;
    OverviewListPlacement placement = OverviewListPlacement::BelowButtons;
    OverviewRightEnd rightEnd = OverviewRightEnd::ColumnEdge;
    // Esc in the list (its key-down notice) closes the frame.
    bool escapeKeyCloses = true;
    // An Esc character sent to the view closes the frame.
    bool escapeCharCloses = false;
    // Pixels between neighbouring buttons, one entry per gap; empty: 3 each.
    std::span<const int> buttonGaps;
};

// One column of a page: centred header, width in half digit cells plus pixels, and how the cells
// of the column align their text (DT_LEFT, DT_CENTER or DT_RIGHT).
struct OverviewColumn {
    const char* header;
    int halfCells;
    int extraPixels;
    UINT align;
};

class COverviewListView : public CView {
    DECLARE_DYNAMIC(COverviewListView)
public:
    static constexpr int kMaxPages = 7;
    static constexpr CSize kButtonSize{94, 25};

    COverviewListView();
    ~COverviewListView() override;

    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // The page's columns in place of those above column 0.
    void BuildColumns();
    // The text the row shows in the column (0: the name column).
    CString GetCellText(int row, int column) const;

    CHoverListCtrl& GetList() { return m_list; }
    CSize GetDigitCell() const { return m_cell; }
    int GetPageCount() const;
    int CurrentPageShown() const { return GetPage(); }
    BOOL IsButtonHovered(int button) const { return m_bHover[static_cast<size_t>(button)]; }
    CRect GetButtonRect(int button) const { return m_buttons[static_cast<size_t>(button)]; }

protected:
    virtual const OverviewListStyle& GetListStyle() const = 0;
    // The page's columns from column 1 on.
    virtual std::span<const OverviewColumn> GetPageColumns(int page) const = 0;
    // Inserts the rows (AddRow) into the empty list.
    virtual void FillRows() = 0;
    // The object of the row: by default the row's item data.
    virtual CObject* GetRowObject(int row) const;
    // The text of the row's object in the column (0: the name column) on the current page.
    virtual void FormatCell(int row, int column, CString& text) const = 0;
    // Opens the data sheet of the row's object.
    virtual void OpenRowSheet(int row) = 0;
    // White, green when selected.
    virtual COLORREF GetRowTextColor(int row, BOOL selected) const;
    // The current page: by default a member that starts at 0 with each opening.
    virtual int GetPage() const { return m_nPage; }
    virtual void SetPage(int page) { m_nPage = page; }
    // After the page changed and its columns were built.
    virtual void OnPageChanged() {}
    // The text of the totals band (lists whose placement leaves one); empty draws nothing.
    virtual CString GetTotalsText() const { return CString(); }
    // A click on a column's header.
    virtual void OnColumnClick(int /*column*/) {}
    // Before a page's columns are built: the figures the page shows brought up to date.
    virtual void OnBuildingColumns() {}
    // Pixels a cell's text ends before the column's right edge: by default the style's inset for
    // right-aligned cells, none for the others.
    virtual int GetCellRightInset(int column, UINT align) const;
    // Drawn after the cell's text, inside the whole cell.
    virtual void DrawCellExtra(CDC& /*dc*/, int /*row*/, int /*column*/, const CRect& /*cell*/) const {}

    // Appends a row with the item data; its index, -1 on failure.
    int AddRow(DWORD_PTR data);
    // Takes out the row whose item data is the object, when there is one.
    void RemoveRowOf(const CObject* object);
    // A width in half digit cells: 21 is 10 w + w / 2.
    int HalfCellsWidth(int halfCells) const;
    CTamrelDoc* GetTamrelDoc() const;

    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    void OnChar(UINT nChar, UINT repeatCount, UINT flags) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void LayOutButtons();
    void PlaceList();
    void ShowPage(int page);
    void DrawRow(const DRAWITEMSTRUCT& item);
    int RightInset() const;

    CHoverListCtrl m_list;
    CSize m_cell{0, 0};
    CPicture24 m_switch;
    std::array<CRect, kMaxPages> m_buttons{};
    std::array<BOOL, kMaxPages> m_bHover{};
    int m_nPage = 0;
};
