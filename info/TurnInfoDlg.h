#pragma once
// The turn information of the Information menu: the scenario, the current and the last turn, the
// season, the Japanese bases at the start and now, the home factory scale and the aircrew skills,
// in white over the picture "info1a.bmp" (TurnInfoLayout.h), which carries every caption. The
// texts are taken once when it opens; its painted OK button closes it.
//
//     CTurnInfoDlg dlg(this);
//     dlg.DoModal();
#include "info/TurnInfoTexts.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"

class CTurnInfoDlg : public CDialog {
    DECLARE_DYNAMIC(CTurnInfoDlg)
public:
    explicit CTurnInfoDlg(CWnd* parent = nullptr);
    ~CTurnInfoDlg() override;

    BOOL OnInitDialog() override;
    // From the main window's document; nothing without one.
    void UpdateTexts();

    const TurnInfoTexts& GetTexts() const { return m_texts; }
    BOOL IsOkLit() const { return m_bOkLit; }

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    CBitmap m_picture; // converted once; no surface while the file is missing
    TurnInfoTexts m_texts;
    BOOL m_bOkLit = FALSE;
};
