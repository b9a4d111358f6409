#pragma once
// The battle-history window's view: one page of the document's log at a time, white text on black,
// scrolled over the page's extent. It keeps no copy of the log: every pagination and every paint
// read the document, in the display mode its scenario header holds.
#include "platform/ScrollView.h"
#include "politics/HistoryPages.h"

class CHistoryArray;
class CTamrelDoc;

class CHistoryView : public CScrollView {
    DECLARE_DYNCREATE(CHistoryView)
public:
    CHistoryView() = default;

    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;

    // Nothing when the page (0-19) does not exist; else it is shown from its top.
    void ShowPage(int page);
    // The log paginated again, keeping the shown page while it exists (page 1 otherwise).
    void Repaginate();
    // The whole log into the file at path; FALSE when it could not be written.
    BOOL ExportText(const char* path);

    const CHistoryPages& GetPages() const { return m_pages; }
    CTamrelDoc* GetTamrelDoc() const;

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;

private:
    const CHistoryArray* Log() const;
    void SetScrollSizesOfShownPage();

    CHistoryPages m_pages;
};
