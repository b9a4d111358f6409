#include "politics/HistoryOptionDlg.h"

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "model/Picture24.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/FrameAccess.h"
#include "shell/PictureDialog.h"

IMPLEMENT_DYNAMIC(CHistoryOptionDlg, CDialog)

using namespace HistoryOptionLayout;

namespace {

constexpr COLORREF kMarkerOn = RGB(0, 255, 0);
constexpr COLORREF kMarkerOff = RGB(0, 0, 0);

struct RowButton {
    int row;
    int button;
};

constexpr std::array<RowButton, CHistoryOptions::kButtonCount> kButtons = [] {
    std::array<RowButton, CHistoryOptions::kButtonCount> buttons{};
    int index = 0;
    for (int row = 0; row < kRowCount; ++row)
        for (int button = 0; button < ButtonsInRow(row); ++button)
            buttons[index++] = {row, button};
    return buttons;
}();

} // namespace

CHistoryOptionDlg::CHistoryOptionDlg(CWnd* parent) : CDialog(IDD_HISTORY_OPTION, parent) {}

CHistoryOptionDlg::~CHistoryOptionDlg() = default;

int CHistoryOptionDlg::Index(int row, int button) {
    for (int index = 0; index < kButtonCount; ++index)
        if (kButtons[index].row == row && kButtons[index].button == button) return index;
    return -1;
}

CRect CHistoryOptionDlg::HitRect(int index) {
    if (index == kOk) return kOkButton;
    return HistoryOptionLayout::HitRect(kButtons[index].row, kButtons[index].button);
}

CSinarioHeader* CHistoryOptionDlg::Header() const {
    if (m_pHeader) return m_pHeader;
    CTamrelDoc* doc = GetFrameDocument();
    return doc ? &doc->m_SinarioHeader : nullptr;
}

BOOL CHistoryOptionDlg::IsSelected(int row, int button) const {
    const int index = Index(row, button);
    return index >= 0 && m_bSelected[index];
}

BOOL CHistoryOptionDlg::IsLit(int row, int button) const {
    const int index = Index(row, button);
    return index >= 0 && m_bLit[index];
}

BOOL CHistoryOptionDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The picture paints its own OK button; Enter and Esc still close the dialog without them.
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    if (const CSinarioHeader* header = Header()) {
        for (int index = 0; index < kButtonCount; ++index) {
            const RowButton& b = kButtons[index];
            m_bSelected[index] = CHistoryOptions::ReadButton(*header, b.row) == b.button;
        }
    }
    return TRUE;
}

BOOL CHistoryOptionDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

void CHistoryOptionDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    for (int index = 0; index < kButtonCount; ++index) {
        if (!m_bLit[index]) continue;
        const RowButton& b = kButtons[index];
        paint.Face(ButtonRect(b.row, b.button), LitFace(b.row, b.button));
    }
    if (m_bLit[kOk]) paint.Face(kOkButton, kOkLitFace);
    // The markers over the faces: a lit button still shows whether it is the chosen one.
    for (int index = 0; index < kButtonCount; ++index) {
        const RowButton& b = kButtons[index];
        paint.Canvas().FillSolidRect(MarkerRect(b.row, b.button), m_bSelected[index] ? kMarkerOn : kMarkerOff);
    }
}

void CHistoryOptionDlg::OnMouseMove(UINT flags, CPoint point) {
    BOOL anyLit = FALSE;
    for (int index = 0; index <= kOk; ++index) {
        FollowHover(*this, m_bLit[index], HitRect(index), point);
        anyLit = anyLit || m_bLit[index];
    }
    // Held while over a button, so that leaving it (even out of the window) puts its light out.
    HoldMouseWhileLit(*this, anyLit);
    CDialog::OnMouseMove(flags, point);
}

void CHistoryOptionDlg::OnLButtonDown(UINT flags, CPoint point) {
    for (int index = 0; index < kButtonCount; ++index) {
        if (!m_bLit[index]) continue;
        m_bLit[index] = 0;
        const RowButton& b = kButtons[index];
        for (int other = 0; other < kButtonCount; ++other)
            if (kButtons[other].row == b.row) m_bSelected[other] = other == index;
        if (CSinarioHeader* header = Header()) CHistoryOptions::WriteButton(*header, b.row, b.button);
        Invalidate(FALSE);
    }
    if (m_bLit[kOk]) {
        m_bLit[kOk] = 0;
        const CRect rect = kOkButton;
        InvalidateRect(&rect, FALSE);
        // Ends as a cancel would: the settings are stored already.
        PostMessage(WM_CLOSE);
    }
    if (CWnd::GetCapture() == this) ReleaseCapture();
    CDialog::OnLButtonDown(flags, point);
}

void CHistoryOptionDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (CheckFlags[RIGHTCLICK]) {
        CRect client;
        GetClientRect(&client);
        CPoint inClient = point;
        ScreenToClient(&inClient);
        if (client.PtInRect(inClient)) {
            PostMessage(WM_CLOSE);
            return;
        }
    }
    CDialog::OnContextMenu(wnd, point);
}
