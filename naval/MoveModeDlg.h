#pragma once
// The movement mode of a force about to sail: an operation voyage under the range limit, a new
// route registered at the base, a registered route of the base, a free path, or cancel. Five
// buttons painted from "seacom5.bmp" (MoveModeLayout.h); the registered-route button is greyed at a
// base without routes and answers a click with a message box.
//
//     CMoveModeDlg dlg(frame);
//     dlg.m_pBase = base;        // the base, or the port of a force in port
//     dlg.m_bForce = 1;          // a force that already exists: its cancel says so
//     if (dlg.DoModal() == IDOK) button = dlg.m_nHover;   // 0-3
#include "naval/MoveModeLayout.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"

class CBasePoint;

class CMoveModeDlg : public CDialog {
    DECLARE_DYNAMIC(CMoveModeDlg)
public:
    explicit CMoveModeDlg(CWnd* parent = nullptr);
    ~CMoveModeDlg() override;

    // Set by the caller.
    CBasePoint* m_pBase = nullptr;
    int m_bForce = 0;
    // The button under the pointer, -1 for none; after IDOK the button chosen.
    int m_nHover = -1;

    BOOL OnInitDialog() override;
    bool IsButtonEnabled(int button) const;

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnCaptureChanged(CWnd* wnd) override;

private:
    void SetHover(int button);

    CBitmap m_picture;
    int m_bEnabled[MoveModeLayout::kButtonCount] = {1, 1, 1, 1, 1};
};
