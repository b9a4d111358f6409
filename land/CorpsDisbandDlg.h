#pragma once
// The disband dialog (template 249, "部隊廃棄"): the player enters how many units of each type of
// a base's garrison to disband; OK writes the smaller garrison back and returns the units'
// production iron to the base's moved iron stock. Cancel changes nothing.
//
//     CCorpsDisbandDlg dlg(parent);
//     dlg.m_pBase = base;
//     if (dlg.DoModal() == IDOK) ... reread the base
#include <memory>

#include "land/CorpsDisbandRules.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "shell/LoadFields.h"

class CBase;

class CCorpsDisbandDlg : public CDialog {
    DECLARE_DYNAMIC(CCorpsDisbandDlg)
public:
    explicit CCorpsDisbandDlg(CWnd* parent = nullptr);
    ~CCorpsDisbandDlg() override;

    // Set by the caller before DoModal; its garrison and iron stock change on OK.
    CBase* m_pBase = nullptr;

    BOOL OnInitDialog() override;
    // The disbanding; Enter runs it even with nothing entered (it then only drops empty slots).
    void OnOK() override;

    // For tests.
    const CCorpsDisbandRules* GetRules() const { return m_pRules.get(); }
    CLoadFields& GetFields() { return m_fields; }
    int GetHoveredRow() const { return m_nHoveredRow; }

    static constexpr COLORREF kTextColor = RGB(255, 255, 255);
    static constexpr COLORREF kTextGround = RGB(0, 0, 0);

protected:
    void OnCancel() override;
    void OnDestroy() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ApplyRequest(int row, int value, bool typed, const CString& text);
    int RowAt(CPoint point) const;
    void DrawTexts(CDC& canvas) const;

    std::unique_ptr<CCorpsDisbandRules> m_pRules;
    CBitmap m_picture;
    CLoadFields m_fields;
    int m_nHoveredRow = -1;
    BOOL m_bCancelLit = FALSE;
    BOOL m_bOkLit = FALSE;
};
