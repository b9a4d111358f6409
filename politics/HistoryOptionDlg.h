#pragma once
// The battle-history settings: what the log records, on the painted picture "option3.bmp"
// (HistoryOptionLayout.h). A click on a choice button writes its value into the scenario header
// at once and moves its row's green marker; the OK button, Enter, Esc, the close box and (with
// the check flag RIGHTCLICK) a right click only close it, keeping what was clicked.
//
//     CHistoryOptionDlg dlg(frame);
//     dlg.DoModal();
#include <array>

#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "politics/HistoryOptionLayout.h"

class CSinarioHeader;

class CHistoryOptionDlg : public CDialog {
    DECLARE_DYNAMIC(CHistoryOptionDlg)
public:
    explicit CHistoryOptionDlg(CWnd* parent = nullptr);
    ~CHistoryOptionDlg() override;

    BOOL OnInitDialog() override;

    // The header the buttons write; the main frame's document when null.
    CSinarioHeader* m_pHeader = nullptr;

    // For tests: whether the row's button is marked, or lit.
    BOOL IsSelected(int row, int button) const;
    BOOL IsLit(int row, int button) const;

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;

private:
    static constexpr int kButtonCount = CHistoryOptions::kButtonCount;
    static constexpr int kOk = kButtonCount;
    // The buttons numbered row by row, then OK.
    static int Index(int row, int button);
    static CRect HitRect(int index);
    CSinarioHeader* Header() const;

    CBitmap m_picture; // converted from the file once; not created while the file is missing
    std::array<int, kButtonCount> m_bSelected{};
    std::array<int, kButtonCount + 1> m_bLit{};
};
