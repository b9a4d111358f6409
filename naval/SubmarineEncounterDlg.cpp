#include "naval/SubmarineEncounterDlg.h"

#include "document/TamrelDoc.h"
#include "model/ClassTables.h"
#include "model/Picture24.h"
#include "model/SF.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "naval/EncounterShipRows.h"
#include "naval/SubmarineEncounterLayout.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/FrameAccess.h"
#include "shell/FrameSheets.h"
#include "shell/PictureDialog.h"
#include "shell/StepStandIns.h"
#include "shell/TamrelApp.h"
#include "shell/WeatherIcon.h"

IMPLEMENT_DYNAMIC(CSubmarineEncounterDlg, CDialog)

using namespace SubmarineEncounterLayout;

namespace {

constexpr COLORREF kTextColor = RGB(255, 255, 255);

CShipArray* ShipsAt(CBasePoint* force, CShipArray& ships) {
    CTamrelDoc* doc = GetFrameDocument();
    if (doc && force) doc->m_ShipArray.CollectShipsAt(force, &ships);
    return &ships;
}

} // namespace

CSubmarineEncounterDlg::CSubmarineEncounterDlg(CWnd* parent) : CDialog(IDD_SUBMARINE_ENCOUNTER, parent) {}

CSubmarineEncounterDlg::~CSubmarineEncounterDlg() = default;

BOOL CSubmarineEncounterDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int id : {static_cast<int>(IDOK), static_cast<int>(IDCANCEL)}) {
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    }
    LoadDialogPicture(kPicture, m_picture);
    if (m_picture.GetSafeHandle()) {
        CDC pictureDC;
        pictureDC.CreateCompatibleDC(nullptr);
        CBitmap* old = pictureDC.SelectObject(&m_picture);
        DrawWeatherIcon(pictureDC, kWeatherIcon.left, kWeatherIcon.top, m_nWeather);
        m_bSubDetailsEnabled = m_pSubForce && m_pSubForce->GetOwner() == kSideJapan ? TRUE : FALSE;
        if (!m_bSubDetailsEnabled)
            pictureDC.FillSolidRect(kSubDetailsButton, RGB(kDisabledRed, kDisabledGreen, kDisabledBlue));
        pictureDC.SelectObject(old);
    } else {
        m_bSubDetailsEnabled = m_pSubForce && m_pSubForce->GetOwner() == kSideJapan ? TRUE : FALSE;
    }
    SetClientSize(*this, kClientSize);
    FillTexts();
    return TRUE;
}

void CSubmarineEncounterDlg::FillTexts() {
    if (m_pSubForce) {
        m_strSubName = m_pSubForce->GetDisplayName();
        CShipArray boats;
        m_strSubShipCount.Format("%d", ShipsAt(m_pSubForce, boats)->GetSize());
    }
    if (m_pSurfaceForce) m_strSurfaceName = m_pSurfaceForce->GetDisplayName();
    CTamrelDoc* doc = GetFrameDocument();
    const CShipArray none;
    FormatEncounterShipRows(doc ? doc->m_ShipArray : none, doc ? m_pSurfaceForce : nullptr, m_strSurfaceCounts);
}

void CSubmarineEncounterDlg::Answer(int answer) {
    ReleaseMouse();
    m_nAnswer = answer;
    EndDialog(IDOK);
}

// Enter attacks, Esc evades; both close the dialog with IDOK.
void CSubmarineEncounterDlg::OnOK() { Answer(kAnswerAttack); }

void CSubmarineEncounterDlg::OnCancel() { Answer(kAnswerEvade); }

void CSubmarineEncounterDlg::ReleaseMouse() { HoldMouseWhileLit(*this, FALSE); }

BOOL CSubmarineEncounterDlg::OnEraseBkgnd(CDC*) { return TRUE; }

void CSubmarineEncounterDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    CDC& canvas = paint.Canvas();
    CFont* oldFont = canvas.SelectObject(&FontGothic15);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kTextColor);
    const auto text = [&](const CString& s, CRect rect, UINT align) {
        canvas.DrawText(s, &rect, align | DT_SINGLELINE | DT_VCENTER);
    };
    text(m_strSubName, kSubNameRect, DT_LEFT);
    text(m_strSubShipCount, kSubCountRect, DT_RIGHT);
    text(m_strSurfaceName, kSurfaceNameRect, DT_LEFT);
    for (int i = 0; i < kSurfaceRows; ++i)
        text(m_strSurfaceCounts[i], SurfaceRow(i), DT_RIGHT);
    canvas.SelectObject(oldFont);
    if (m_bAttackLit) paint.Face(kAttackButton, kAttackLitFace);
    if (m_bEvadeLit) paint.Face(kEvadeButton, kEvadeLitFace);
    if (m_bSubDetailsLit && m_bSubDetailsEnabled) paint.Face(kSubDetailsButton, kDetailsLitFace);
    if (m_bSurfaceDetailsLit) paint.Face(kSurfaceDetailsButton, kDetailsLitFace);
}

void CSubmarineEncounterDlg::OnMouseMove(UINT flags, CPoint point) {
    FollowHover(*this, m_bAttackLit, kAttackButton, point);
    FollowHover(*this, m_bEvadeLit, kEvadeButton, point);
    FollowHover(*this, m_bSubDetailsLit, kSubDetailsButton, point);
    FollowHover(*this, m_bSurfaceDetailsLit, kSurfaceDetailsButton, point);
    HoldMouseWhileLit(*this, m_bAttackLit || m_bEvadeLit || m_bSubDetailsLit || m_bSurfaceDetailsLit);
    CDialog::OnMouseMove(flags, point);
}

void CSubmarineEncounterDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bAttackLit) return Answer(kAnswerAttack);
    if (m_bEvadeLit) return Answer(kAnswerEvade);
    if ((m_bSubDetailsLit && m_bSubDetailsEnabled) || m_bSurfaceDetailsLit) {
        const bool submarines = m_bSubDetailsLit != FALSE;
        ReleaseMouse();
        m_bSubDetailsLit = FALSE;
        m_bSurfaceDetailsLit = FALSE;
        InvalidateRect(&kSubDetailsButton, FALSE);
        InvalidateRect(&kSurfaceDetailsButton, FALSE);
        submarines ? ShowSubForceInfoSheet(m_pSubForce) : ShowFleetInfoSheet(m_pSurfaceForce);
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}
