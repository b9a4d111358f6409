#pragma once
// The environment settings: background music, sound effects and the three animation skips, each
// switched with a painted on and off button whose lamp shows the choice. The whole dialog is the
// picture "option4.bmp" (EnvironmentLayout.h). A click takes effect at once: the options are the
// program's globals, written to the settings file at exit, so Enter, Esc and the close button
// all keep what was clicked.
//
//     CEnvironmentDlg dlg(this);
//     dlg.DoModal();
//
// Without a music (or effect) device the row's buttons are drawn disabled and do nothing.
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "shell/EnvironmentLayout.h"

class CEnvironmentDlg : public CDialog {
    DECLARE_DYNAMIC(CEnvironmentDlg)
public:
    explicit CEnvironmentDlg(CWnd* parent = nullptr);
    ~CEnvironmentDlg() override;

    BOOL OnInitDialog() override;

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    static constexpr int kButtonCount = 2 * EnvironmentLayout::kRowCount + 1;
    static constexpr int kCloseButton = kButtonCount - 1;
    static constexpr int ButtonIndex(int row, int side) { return 2 * row + side; }
    static CRect ButtonRect(int index);

    // Lights the lamp of side in the row and puts out the other one.
    void SetRowLamps(int row, int side);
    // Row 1 for music, row 2 for effects: whether the button may be used at all.
    BOOL IsAvailable(int row, int side) const;

    CBitmap m_picture; // converted from the file once; not created while the file is missing
    int m_bLit[kButtonCount] = {};
    int m_bLamp[2 * EnvironmentLayout::kRowCount] = {};
    // Taken from the devices at set-up: the left and right music and effect buttons.
    int m_bMusicOnUsable = 1;
    int m_bMusicOffUsable = 1;
    int m_bEffectOnUsable = 1;
    int m_bEffectOffUsable = 1;
};
