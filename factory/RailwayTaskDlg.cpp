#include "factory/RailwayTaskDlg.h"

#include "document/TamrelDoc.h"
#include "factory/ConstructionDutyLayout.h"
#include "industry/ConstructionDuty.h"
#include "land/BaseSelectDlg.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "model/Picture24.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "platform/ResourceTypes.h"
#include "shell/FrameAccess.h"
#include "shell/PictureDialog.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CRailwayTaskDlg, CDialog)

using namespace RailwayTaskLayout;

namespace {

constexpr DialogItem kRailwayTaskItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
};
constexpr DialogTemplate kRailwayTaskTemplate{
    kTemplateId, {0, 0, 175, 72}, "ＭＳ ゴシック",
    9,           kCaption,        DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,           kRailwayTaskItems};

} // namespace

CRailwayTaskDlg::CRailwayTaskDlg(CWnd* parent) : CDialog(kRailwayTaskTemplate, parent) {}

CRailwayTaskDlg::~CRailwayTaskDlg() = default;

bool CRailwayTaskDlg::RunForBase(CWnd* parent, CBase& base) {
    CTamrelDoc* doc = GetFrameDocument();
    if (!doc) return false;
    CRailwayTaskDlg dlg(parent);
    dlg.m_pBase = &base;
    dlg.m_pDoc = doc;
    if (dlg.DoModal() != IDOK) return false;
    CConstructionDutyRules::Apply(doc->m_TrainArray, base, dlg.m_nDuty, dlg.m_pPartner);
    return true;
}

BOOL CRailwayTaskDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    if (!m_pDoc) m_pDoc = GetFrameDocument();
    m_nDuty = m_pBase ? m_pBase->m_nConstruction : ConstructionDuty::kNone;
    if (m_nDuty < 0 || m_nDuty >= ConstructionDuty::kCount) m_nDuty = ConstructionDuty::kNone;
    LightLamp(m_nDuty);
    if (m_nDuty == ConstructionDuty::kRailway && m_pBase && m_pDoc)
        m_pPartner = CConstructionDutyRules::PartnerOf(m_pDoc->m_TrainArray, *m_pBase);
    m_strPartner = CConstructionDutyRules::PartnerText(m_pPartner);
    if (CWnd* frame = GetMainFrameWnd()) CenterWindow(frame);
    return TRUE;
}

bool CRailwayTaskDlg::IsLampLit(int duty) const {
    return duty >= 0 && duty < kChoiceCount && m_lamps[static_cast<size_t>(duty)] != 0;
}

void CRailwayTaskDlg::LightLamp(int duty) {
    for (int i = 0; i < kChoiceCount; ++i)
        m_lamps[static_cast<size_t>(i)] = i == duty;
    for (const CRect& lamp : kLamps)
        InvalidateRect(&lamp, FALSE);
}

CRect CRailwayTaskDlg::AreaRect(int area) const {
    if (area < kChoiceCount) return kChoices[static_cast<size_t>(area)];
    return area == kCancelArea ? kCancelButton : kOkButton;
}

BOOL CRailwayTaskDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

void CRailwayTaskDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    CDC& canvas = paint.Canvas();
    for (int area = 0; area < kChoiceCount; ++area)
        if (m_hover[static_cast<size_t>(area)])
            paint.Face(kChoices[static_cast<size_t>(area)], kChoiceLitFaces[static_cast<size_t>(area)]);
    if (m_hover[kCancelArea]) paint.Face(kCancelButton, kCancelLitFace);
    if (m_hover[kOkArea]) paint.Face(kOkButton, kOkLitFace);
    CFont* oldFont = canvas.SelectObject(&FontGothic12);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kPartnerColor);
    CRect partner = kPartnerText;
    canvas.DrawText(m_strPartner, &partner, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    canvas.SelectObject(oldFont);
    for (int duty = 0; duty < kChoiceCount; ++duty)
        canvas.FillSolidRect(kLamps[static_cast<size_t>(duty)], IsLampLit(duty) ? kLampOn : kLampOff);
}

void CRailwayTaskDlg::FollowPointer(CPoint point) {
    BOOL any = FALSE;
    for (int area = 0; area < static_cast<int>(m_hover.size()); ++area) {
        BOOL& hover = m_hover[static_cast<size_t>(area)];
        const CRect rect = AreaRect(area);
        const BOOL now = rect.PtInRect(point);
        if (now != hover) {
            hover = now;
            InvalidateRect(&rect, FALSE);
        }
        any = any || now;
    }
    HoldMouseWhileLit(*this, any);
}

void CRailwayTaskDlg::ReleaseMouse() {
    HoldMouseWhileLit(*this, FALSE);
    for (BOOL& hover : m_hover)
        hover = FALSE;
    Invalidate(FALSE);
}

void CRailwayTaskDlg::OnMouseMove(UINT flags, CPoint point) {
    FollowPointer(point);
    CDialog::OnMouseMove(flags, point);
}

void CRailwayTaskDlg::OnLButtonDown(UINT flags, CPoint point) {
    for (int duty = 0; duty < kChoiceCount; ++duty) {
        if (!kChoices[static_cast<size_t>(duty)].PtInRect(point)) continue;
        if (duty == ConstructionDuty::kRailway) {
            ChoosePartner();
        } else {
            m_nDuty = duty;
            LightLamp(duty);
        }
        return;
    }
    if (kCancelButton.PtInRect(point)) return OnCancel();
    if (kOkButton.PtInRect(point)) return OnOK();
    CDialog::OnLButtonDown(flags, point);
}

void CRailwayTaskDlg::ChoosePartner() {
    ReleaseMouse();
    if (!m_pBase) return;
    CBasePointArray neighbours;
    m_pBase->GetNeighbours(&neighbours);
    CBaseSelectDlg picker(this);
    picker.m_pOrigin = m_pBase;
    picker.m_pCandidates = &neighbours;
    picker.m_nMode = BaseSelectMode::kRailway;
    picker.m_pDoc = m_pDoc;
    if (picker.DoModal() != IDOK) return;
    auto* partner = dynamic_cast<CBase*>(picker.m_pChosen);
    if (!partner) return;
    m_nDuty = ConstructionDuty::kRailway;
    m_pPartner = partner;
    m_strPartner = CConstructionDutyRules::PartnerText(partner);
    LightLamp(m_nDuty);
    InvalidateRect(&kPartnerText, FALSE);
}

void CRailwayTaskDlg::OnOK() {
    if (!m_pBase || !m_pDoc) return;
    if (!CConstructionDutyRules::ConfirmChoice(m_pDoc->m_TrainArray, *m_pBase, m_nDuty, m_pPartner)) return;
    ReleaseMouse();
    EndDialog(IDOK);
}

void CRailwayTaskDlg::OnCancel() {
    ReleaseMouse();
    EndDialog(IDCANCEL);
}

void CRailwayTaskDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (RightClickCloses(*this, point)) {
        OnCancel();
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}
