#pragma once
// A base's roads: up to four bases linked to it by road, each with its side, the road's grade,
// whether a railway links the two, and its terrain and weather, over "baseroad1.bmp"
// (BaseRoadLayout.h). Read-only; its painted close button, Enter or Esc end it.
//
//     CBaseRoadDlg dlg(this);
//     dlg.m_pBase = base;
//     dlg.DoModal();
#include <array>

#include "info/BaseRoadLayout.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/String.h"

class CBase;
class CTamrelDoc;

class CBaseRoadDlg : public CDialog {
    DECLARE_DYNAMIC(CBaseRoadDlg)
public:
    explicit CBaseRoadDlg(CWnd* parent = nullptr);
    ~CBaseRoadDlg() override;

    // Set by the caller before DoModal.
    CBase* m_pBase = nullptr;

    BOOL OnInitDialog() override;

    using Row = std::array<CString, BaseRoadLayout::kColumnCount>;
    // The rows for the base's road neighbours in slot order; rows without one stay empty.
    static void FillRows(CTamrelDoc& doc, CBase& base, std::array<Row, BaseRoadLayout::kRowCount>& rows);
    const std::array<Row, BaseRoadLayout::kRowCount>& GetRows() const { return m_rows; }
    const CString& GetBaseName() const { return m_strBaseName; }
    BOOL IsCloseLit() const { return m_bCloseLit; }

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnOK() override;
    void OnCancel() override;

private:
    CBitmap m_picture;
    std::array<Row, BaseRoadLayout::kRowCount> m_rows;
    CString m_strBaseName;
    BOOL m_bCloseLit = FALSE;
};
