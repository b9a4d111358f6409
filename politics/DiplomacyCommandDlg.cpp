/*
 * Runs a modal picture menu whose rows are parts of one bitmap, with no child controls.
 * OnInitDialog picks the bitmap and row count from m_nMode and places the window, so the caller
 * fills the public fields before DoModal. Mouse moves and clicks both go through RowAt, painting
 * and clicks both ask ReasonOf, and m_nRow carries the lit row and finally the answer.
 */
#include "politics/DiplomacyCommandDlg.h"

#include "core/Notice.h"
#include "model/Picture24.h"
#include "model/RefusalTexts.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "politics/DiplomacyDialogLayout.h"
#include "resources/ResourceIds.h"
#include "shell/PictureDialog.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CDiplomacyCommandDlg, CDialog)

using namespace DiplomacyCommandLayout;

CDiplomacyCommandDlg::CDiplomacyCommandDlg(CWnd* parent) : CDialog(IDD_DIPLOMACY_COMMAND, parent) {}

CDiplomacyCommandDlg::~CDiplomacyCommandDlg() = default;

int CDiplomacyCommandDlg::ReasonOf(int row) const {
    return row >= 0 && row < static_cast<int>(m_aReason.size()) ? m_aReason[static_cast<size_t>(row)] : 0;
}

BOOL CDiplomacyCommandDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The layout tables are indexed without a check, so a mode outside 0 to 8 falls back to 0
    // first.
    if (m_nMode < 0 || m_nMode >= kModeCount) m_nMode = 0;
    m_nRows = kRowCounts[static_cast<size_t>(m_nMode)];
    m_nRow = -1;
    SetUpPictureDialog(*this, kPictures[static_cast<size_t>(m_nMode)], m_picture, ClientSize(m_nMode));
    // Hung from the button: the window's top at its bottom, centred under it.
    CRect window;
    GetWindowRect(&window);
    // A 98 pixel wide window under a button from 259 to 351 starts at 305 - 49 = 256.
    const int left = (m_rcAnchor.left + m_rcAnchor.right) / 2 - window.Width() / 2;
    SetWindowPos(static_cast<const CWnd*>(nullptr), left, m_rcAnchor.bottom, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

int CDiplomacyCommandDlg::RowAt(CPoint point) const {
    for (int row = 0; row < m_nRows; ++row)
        if (RowRect(row).PtInRect(point)) return row;
    return -1;
}

BOOL CDiplomacyCommandDlg::OnEraseBkgnd(CDC*) { return TRUE; }

void CDiplomacyCommandDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, ClientSize(m_nMode), kMissingPictureColor);
    // A row neither lit nor refused gets no face: its normal cell is column 0, already where the
    // client area shows it.
    for (int row = 0; row < m_nRows; ++row) {
        const bool refused = ReasonOf(row) != 0;
        if (row == m_nRow)
            paint.Face(RowRect(row), RowCell(row, refused ? kDisabledLitColumn : kLitColumn));
        else if (refused)
            paint.Face(RowRect(row), RowCell(row, kDisabledColumn));
    }
}

void CDiplomacyCommandDlg::OnMouseMove(UINT flags, CPoint point) {
    const int row = RowAt(point);
    if (row != m_nRow) {
        if (m_nRow >= 0) {
            const CRect old = RowRect(m_nRow);
            InvalidateRect(&old, FALSE);
        }
        m_nRow = row;
        if (m_nRow >= 0) {
            const CRect now = RowRect(m_nRow);
            InvalidateRect(&now, FALSE);
        }
    }
    CDialog::OnMouseMove(flags, point);
}

void CDiplomacyCommandDlg::OnLButtonDown(UINT flags, CPoint point) {
    const int row = RowAt(point);
    if (row < 0) return CDialog::OnLButtonDown(flags, point);
    // Taken from the click itself, so the answer does not depend on an earlier mouse move.
    m_nRow = row;
    if (const int reason = ReasonOf(row)) {
        // The reason only: the menu stays open.
        ShowNotice("", GetRefusalText(reason));
        return;
    }
    EndDialog(IDOK);
}

void CDiplomacyCommandDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (RightClickCloses(*this, point)) {
        // Posted, so the dialog closes after this handler has returned.
        PostMessage(WM_CLOSE);
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}
