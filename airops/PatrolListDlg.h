#pragma once
// The regular-patrol list (template 240, "定期哨戒一覧"): one row per regular patrol of the game
// with the base, the type, its aircraft there, its patrol radius, the base's fuel and airfield. In
// delete mode a click on a row deletes that patrol after a question. Opened from the menu; painted
// on "ptrlsel1.bmp" (PatrolListLayout.h).
#include <memory>

#include "airops/PatrolListRules.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "shell/HoverListBox.h"

class CPatrolListDlg : public CDialog {
    DECLARE_DYNAMIC(CPatrolListDlg)
public:
    explicit CPatrolListDlg(CWnd* parent = nullptr);
    ~CPatrolListDlg() override;

    BOOL OnInitDialog() override;

    // For tests.
    CHoverListBox& GetList() { return m_list; }
    int IsDeleteMode() const { return m_bDeleteMode; }

    static constexpr COLORREF kItemBack = RGB(0, 0, 0);
    static constexpr COLORREF kItemText = RGB(255, 255, 255);
    static constexpr COLORREF kLampOn = RGB(0, 255, 0);
    static constexpr COLORREF kLampOff = RGB(0, 0, 0);

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The question, and on Yes the patrol and its row go.
    void AskToDelete(int row);
    void DrawRow(CDC& dc, const CRect& rect, int row) const;

    std::unique_ptr<CPatrolListRules> m_pRules; // null without a document
    CHoverListBox m_list;
    CBitmap m_picture;
    BOOL m_bOkLit = FALSE;
    BOOL m_bDeleteLit = FALSE;
    int m_bDeleteMode = 0;
};
