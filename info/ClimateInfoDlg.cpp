#include "info/ClimateInfoDlg.h"

#include "document/TamrelDoc.h"
#include "info/ClimateInfoLayout.h"
#include "model/Picture24.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/FrameAccess.h"
#include "shell/PictureDialog.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNAMIC(CClimateInfoDlg, CDialog)

using namespace ClimateInfoLayout;

namespace {

constexpr COLORREF kClimateColor = RGB(255, 255, 0);
constexpr COLORREF kTextColor = RGB(255, 255, 255);

} // namespace

CClimateInfoDlg::CClimateInfoDlg(CWnd* parent) : CDialog(IDD_CLIMATE_INFO, parent) {}

CClimateInfoDlg::~CClimateInfoDlg() = default;

BOOL CClimateInfoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The picture paints its own close button; Enter and Esc still end the dialog without them.
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);

    const CTamrelDoc* doc = GetFrameDocument();
    int season = 0;
    if (doc) {
        season = doc->m_SinarioHeader.GetSeason();
        doc->m_SinarioHeader.GetSeasonName(m_strSeason);
    }
    m_info = GetClimateInfo(m_ptCell, season);
    return TRUE;
}

BOOL CClimateInfoDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

void CClimateInfoDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    CDC& canvasDC = paint.Canvas();
    CFont* oldFont = canvasDC.SelectObject(&FontGothic15);
    canvasDC.SetBkMode(TRANSPARENT);
    auto text = [&](const CString& value, CRect rect, UINT align) {
        canvasDC.DrawText(value, &rect, align | DT_VCENTER | DT_SINGLELINE);
    };
    canvasDC.SetTextColor(kClimateColor);
    text(m_info.climateText, kClimate, DT_LEFT);
    canvasDC.SetTextColor(kTextColor);
    text(m_strSeason, kSeason, DT_LEFT);
    for (int code = 0; code < kWeatherCodeCount; ++code)
        text(m_info.chanceTexts[code], ChanceRect(code), DT_RIGHT);
    canvasDC.SelectObject(oldFont);

    if (m_bCloseLit) paint.Face(kCloseButton, kCloseLitFace);
}

void CClimateInfoDlg::OnMouseMove(UINT flags, CPoint point) {
    FollowHover(*this, m_bCloseLit, kCloseButton, point);
    HoldMouseWhileLit(*this, m_bCloseLit);
    CDialog::OnMouseMove(flags, point);
}

void CClimateInfoDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bCloseLit) {
        m_bCloseLit = FALSE;
        InvalidateRect(&kCloseButton, FALSE);
        HoldMouseWhileLit(*this, FALSE);
        PostMessage(WM_CLOSE);
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

void CClimateInfoDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    // A right click inside closes it whatever the right-click check flag says; the keyboard's
    // request (-1, -1) and clicks on the frame get the default handling.
    CPoint client = point;
    ScreenToClient(&client);
    CRect rect;
    GetClientRect(&rect);
    if (point != CPoint(-1, -1) && rect.PtInRect(client)) {
        PostMessage(WM_CLOSE);
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}
