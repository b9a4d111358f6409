#pragma once
// The climate of one main-map cell: its climate zone in yellow, the season of the moment and the
// chance of each of the nine weather codes in white, over the picture "weather3.bmp"
// (ClimateInfoLayout.h), which carries the labels. Computed once when it opens. Its painted close
// button or a right click inside it closes it.
//
// The main map view and the enlarged map view open it for a clicked cell:
//
//     CClimateInfoDlg dlg(this);
//     dlg.m_ptCell = cell;
//     dlg.DoModal();
#include "info/ClimateInfo.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"

class CClimateInfoDlg : public CDialog {
    DECLARE_DYNAMIC(CClimateInfoDlg)
public:
    explicit CClimateInfoDlg(CWnd* parent = nullptr);
    ~CClimateInfoDlg() override;

    // Set by the caller before DoModal: the map cell, in cells.
    CPoint m_ptCell{0, 0};

    BOOL OnInitDialog() override;

    const ClimateInfo& GetInfo() const { return m_info; }
    const CString& GetSeasonText() const { return m_strSeason; }
    BOOL IsCloseLit() const { return m_bCloseLit; }

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;

private:
    CBitmap m_picture; // converted once; no surface while the file is missing
    ClimateInfo m_info;
    CString m_strSeason;
    BOOL m_bCloseLit = FALSE;
};
