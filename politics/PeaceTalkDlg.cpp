#include "politics/PeaceTalkDlg.h"

#include "model/Picture24.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "politics/DiplomacyDialogLayout.h"
#include "resources/ResourceIds.h"
#include "shell/PictureDialog.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CPeaceTalkDlg, CDialog)

using namespace PeaceTalkLayout;

namespace {

constexpr COLORREF kSelectedBox = RGB(0, 255, 0);
constexpr COLORREF kUnselectedBox = RGB(0, 0, 0);

static_assert(kUsOptions <= CPeaceTalkDlg::kMaxOptions);

} // namespace

CPeaceTalkDlg::CPeaceTalkDlg(CWnd* parent) : CDialog(IDD_PEACE_TALK, parent) {}

CPeaceTalkDlg::~CPeaceTalkDlg() = default;

int CPeaceTalkDlg::GetOptionCount() const { return OptionCount(m_nMode); }

int CPeaceTalkDlg::GetSelected() const {
    for (int option = 0; option < GetOptionCount(); ++option)
        if (m_abSelected[static_cast<size_t>(option)]) return option;
    return 0;
}

BOOL CPeaceTalkDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // A mode without terms of its own takes the four options of the countries.
    const char* picture = PictureOf(m_nMode);
    if (!picture) {
        m_nMode = PeaceTalkLayout::kModes[0];
        picture = PictureOf(m_nMode);
    }
    m_abLit.fill(FALSE);
    m_abSelected.fill(FALSE);
    m_abSelected[0] = TRUE;
    SetUpPictureDialog(*this, picture, m_picture, ClientSize(m_nMode));
    return TRUE;
}

BOOL CPeaceTalkDlg::OnEraseBkgnd(CDC*) { return TRUE; }

void CPeaceTalkDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, ClientSize(m_nMode), kMissingPictureColor);
    for (int option = 0; option < GetOptionCount(); ++option) {
        if (m_abLit[static_cast<size_t>(option)])
            paint.Face(OptionRect(option), OptionLitCell(m_nMode, option));
        paint.Canvas().FillSolidRect(SelectionBox(option),
                                     m_abSelected[static_cast<size_t>(option)] ? kSelectedBox : kUnselectedBox);
    }
    if (m_bCancelLit) paint.Face(CancelButton(m_nMode), CancelLitCell(m_nMode));
    if (m_bDecideLit) paint.Face(DecideButton(m_nMode), DecideLitCell(m_nMode));
}

void CPeaceTalkDlg::OnMouseMove(UINT flags, CPoint point) {
    for (int option = 0; option < GetOptionCount(); ++option)
        FollowHover(*this, m_abLit[static_cast<size_t>(option)], OptionRect(option), point);
    FollowHover(*this, m_bCancelLit, CancelButton(m_nMode), point);
    FollowHover(*this, m_bDecideLit, DecideButton(m_nMode), point);
    CDialog::OnMouseMove(flags, point);
}

void CPeaceTalkDlg::OnLButtonDown(UINT flags, CPoint point) {
    for (int option = 0; option < GetOptionCount(); ++option) {
        const auto at = static_cast<size_t>(option);
        if (!m_abLit[at] || m_abSelected[at]) continue;
        for (int other = 0; other < GetOptionCount(); ++other) {
            m_abSelected[static_cast<size_t>(other)] = other == option ? TRUE : FALSE;
            const CRect box = SelectionBox(other);
            InvalidateRect(&box, FALSE);
        }
        return;
    }
    if (m_bCancelLit) {
        EndDialog(IDCANCEL);
        return;
    }
    if (m_bDecideLit) {
        m_nResult = GetSelected() + (IsUs(m_nMode) ? 1 : 0);
        EndDialog(IDOK);
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

void CPeaceTalkDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (RightClickCloses(*this, point)) {
        PostMessage(WM_CLOSE);
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}
