#pragma once
// The choice of operation commands a turn allows, asked when a new game starts: 30, 40 or 50,
// picked on the painted picture "iniset3.bmp" (CommandCountLayout.h) and confirmed with its button
// or Enter. The title bar's close box is greyed: the game cannot start without an answer.
//
//     CCommandCountDlg dlg(frame);
//     dlg.DoModal();
//     header.m_nCommandsPerTurn = dlg.m_nResult;
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "shell/CommandCountLayout.h"

class CCommandCountDlg : public CDialog {
    DECLARE_DYNAMIC(CCommandCountDlg)
public:
    explicit CCommandCountDlg(CWnd* parent = nullptr);
    ~CCommandCountDlg() override;

    BOOL OnInitDialog() override;

    // The commands a turn; set only by confirming, so a dialog ended otherwise leaves 30.
    int m_nResult = CommandCountLayout::kChoiceCommands[0];

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    // Enter confirms as the button does.
    void OnOK() override;

private:
    static constexpr int kConfirm = CommandCountLayout::kConfirmFace;
    static constexpr int kItemCount = CommandCountLayout::kFaceCount;
    static CRect ItemRect(int item);

    CBitmap m_picture; // converted from the file once; not created while the file is missing
    // Exactly one choice is selected; the first until the player picks another.
    int m_bSelected[CommandCountLayout::kChoiceCount] = {1, 0, 0};
    // The three choices and the confirm button, under the pointer.
    int m_bLit[kItemCount] = {};
};
