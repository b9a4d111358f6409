#pragma once
// The regular-transport list (template 239, "定期物動一覧"): the game's regular transports in the
// order they run, the current one's seven amounts, and the buttons that move it up or down, sort
// the orders by their bases, edit its amounts in the material move dialog or cancel it. The
// current order's bases are marked on the main map. Every change goes to the document at once.
// Painted on "movesel1.bmp" (MoveStockListLayout.h).
#include <array>

#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/String.h"
#include "shell/HoverListBox.h"

class CMoveStock;
class CMoveStockArray;
class CTamrelDoc;

class CMoveStockListDlg : public CDialog {
    DECLARE_DYNAMIC(CMoveStockListDlg)
public:
    explicit CMoveStockListDlg(CWnd* parent = nullptr);
    ~CMoveStockListDlg() override;

    BOOL OnInitDialog() override;

    // Without a document the main frame's is used.
    CTamrelDoc* m_pDoc = nullptr;

    // The menu command's dialog, run over the frame.
    static void Run(CWnd* parent);

    // For tests.
    CHoverListBox& GetList() { return m_list; }
    int GetCurrent() const { return m_nCurrent; }
    const CString& GetAmountText(int material) const { return m_amounts[static_cast<size_t>(material)]; }
    bool IsLit(int button) const;

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CMoveStockArray* Orders() const;
    CMoveStock* Current() const;
    int Count() const;
    void Select(int index);
    void Swap(int a, int b);
    void MoveUp();
    void MoveDown();
    void Sort();
    void Edit();
    void CancelOrder();
    void UpdateTexts();
    void UpdateMarks();
    void DrawRow(CDC& dc, const CRect& rect, int row) const;

    CTamrelDoc* m_pDocument = nullptr;
    CHoverListBox m_list;
    CBitmap m_picture;
    int m_nCurrent = 0;
    std::array<CString, 7> m_amounts;
    std::array<BOOL, 6> m_bLit{};
};
