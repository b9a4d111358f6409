#include "info/TurnInfoDlg.h"

#include "document/TamrelDoc.h"
#include "info/TurnInfoLayout.h"
#include "model/Picture24.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/FrameAccess.h"
#include "shell/PictureDialog.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNAMIC(CTurnInfoDlg, CDialog)

using namespace TurnInfoLayout;

namespace {

constexpr COLORREF kTextColor = RGB(255, 255, 255);

} // namespace

CTurnInfoDlg::CTurnInfoDlg(CWnd* parent) : CDialog(IDD_TURN_INFO, parent) {}

CTurnInfoDlg::~CTurnInfoDlg() = default;

BOOL CTurnInfoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The picture paints its own OK button; Enter and Esc still end the dialog without them.
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    UpdateTexts();
    return TRUE;
}

void CTurnInfoDlg::UpdateTexts() {
    const CTamrelDoc* doc = GetFrameDocument();
    if (doc) m_texts = TurnInfoTexts::FromDocument(*doc);
}

BOOL CTurnInfoDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

void CTurnInfoDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    CDC& canvasDC = paint.Canvas();
    CFont* oldFont = canvasDC.SelectObject(&FontGothic15);
    canvasDC.SetBkMode(TRANSPARENT);
    canvasDC.SetTextColor(kTextColor);
    auto text = [&](const CString& value, CRect rect, UINT align) {
        canvasDC.DrawText(value, &rect, align | DT_VCENTER | DT_SINGLELINE);
    };
    text(m_texts.scenarioName, kScenarioName, DT_LEFT);
    text(m_texts.currentDate, kCurrentDate, DT_LEFT);
    text(m_texts.lastDate, kLastDate, DT_LEFT);
    text(m_texts.season, kSeason, DT_CENTER);
    text(m_texts.basesAtStart, kBasesAtStart, DT_RIGHT);
    text(m_texts.basesNow, kBasesNow, DT_RIGHT);
    text(m_texts.homeFactoryScale, kHomeFactoryScale, DT_RIGHT);
    for (int force = 0; force < kTurnInfoSkillForces; ++force)
        for (int role = 0; role < 2; ++role)
            text(m_texts.skills[force][role], SkillRect(force, role), DT_RIGHT);
    canvasDC.SelectObject(oldFont);

    if (m_bOkLit) paint.Face(kOkButton, kOkLitFace);
}

void CTurnInfoDlg::OnMouseMove(UINT flags, CPoint point) {
    FollowHover(*this, m_bOkLit, kOkButton, point);
    HoldMouseWhileLit(*this, m_bOkLit);
    CDialog::OnMouseMove(flags, point);
}

void CTurnInfoDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bOkLit) {
        m_bOkLit = FALSE;
        InvalidateRect(&kOkButton, FALSE);
        HoldMouseWhileLit(*this, FALSE);
        EndDialog(IDOK);
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}
