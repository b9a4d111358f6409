#pragma once
// The railway list (template 266, "鉄道一覧"): the line under construction with its progress, and
// every railway of the game, one a row. It only shows; the close button or Esc ends it. Painted
// on "railsel1.bmp" (RailwayListLayout.h).
#include "platform/String.h"
#include "shell/PictureListDlg.h"

class CTamrelDoc;
class CTrain;

class CRailwayListDlg : public CPictureListDlg {
    DECLARE_DYNAMIC(CRailwayListDlg)
public:
    explicit CRailwayListDlg(CWnd* parent = nullptr);
    ~CRailwayListDlg() override;

    BOOL OnInitDialog() override;
    // A row picked shows nothing more.
    void ChooseRow(int row) override;

    // Whose railways are listed; the main frame's document when null.
    CTamrelDoc* m_pDoc = nullptr;

    // For tests.
    const CString& GetLineText() const { return m_strLine; }
    const CString& GetProgressText() const { return m_strProgress; }
    CString GetRowText(int row) const;
    bool IsCloseLit() const { return m_bCloseLit != FALSE; }

    static constexpr COLORREF kTextColor = RGB(255, 255, 255);

protected:
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    // Every row white on black, wherever the pointer is.
    void DrawRow(CDC& dc, const CRect& rect, int row, bool selected) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;

private:
    const CTrain* Railway(int row) const;

    CString m_strLine;
    CString m_strProgress;
    BOOL m_bCloseLit = FALSE;
};
