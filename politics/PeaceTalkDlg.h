#pragma once
// The peace terms "和平交渉" of the diplomacy screen: four options mildest first (six for the
// United States) on the picture of the country ("diplosel1.bmp" to "diplosel5.bmp",
// DiplomacyDialogLayout.h), the first selected at the start, and a cancel and a decide button.
// Decide answers IDOK with the terms of the selected option: 0-3, or 1-6 for the United States.
// Cancel, Esc and a right click while the check flag RIGHTCLICK is on answer IDCANCEL.
//
//     CPeaceTalkDlg talks(view);
//     talks.m_nMode = country; // 0 United States, 1 Britain, 2 China, 3 USSR, 7 Australia
//     if (talks.DoModal() == IDOK) demand(talks.m_nResult);
#include <array>

#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/Geometry.h"

class CPeaceTalkDlg : public CDialog {
    DECLARE_DYNAMIC(CPeaceTalkDlg)
public:
    static constexpr int kMaxOptions = 6;

    explicit CPeaceTalkDlg(CWnd* parent = nullptr);
    ~CPeaceTalkDlg() override;

    int m_nMode = 0;
    int m_nResult = 0;

    BOOL OnInitDialog() override;

    int GetOptionCount() const;
    int GetSelected() const;
    BOOL IsOptionLit(int option) const { return m_abLit[static_cast<size_t>(option)]; }
    BOOL IsCancelLit() const { return m_bCancelLit; }
    BOOL IsDecideLit() const { return m_bDecideLit; }

protected:
    // Enter chooses nothing: only a click on a row (a button) answers.
    void OnOK() override {}
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;

private:
    CBitmap m_picture;
    std::array<BOOL, kMaxOptions> m_abLit{};
    std::array<BOOL, kMaxOptions> m_abSelected{};
    BOOL m_bCancelLit = FALSE;
    BOOL m_bDecideLit = FALSE;
};
