#include "factory/DockWorkDlg.h"

#include "core/Notice.h"
#include "document/DockRows.h"
#include "document/TamrelDoc.h"
#include "factory/ClassSelectDlg.h"
#include "factory/DockAssistDlg.h"
#include "factory/DockShipSelectDlg.h"
#include "model/Base.h"
#include "model/ClassArray.h"
#include "model/Picture24.h"
#include "model/RefusalTexts.h"
#include "model/Ship.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "platform/ResourceTypes.h"
#include "shell/PictureDialog.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNAMIC(CDockWorkDlg, CDialog)

using namespace DockWorkLayout;

namespace {

constexpr DialogItem kTemplateItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
};
constexpr DialogTemplate kTemplate{
    kTemplateId, {0, 0, 141, 147}, "ＭＳ ゴシック",
    9,           kCaption,         DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,           kTemplateItems};

// The keys of the work buttons, in the order of DockWorkButton.
constexpr char kButtonKeys[kDockButtonCount] = {'R', 'M', 'N', 'B', 'O', 'C', 'E', 'S'};

constexpr COLORREF kTitleColor = RGB(255, 255, 0);
constexpr COLORREF kTextColor = RGB(255, 255, 255);

} // namespace

CDockWorkDlg::CDockWorkDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

CDockWorkDlg::~CDockWorkDlg() = default;

bool CDockWorkDlg::Run(CWnd* parent, CTamrelDoc& doc, CBase& yard, DockTable& table, int dock, DockOrder& order) {
    CDockWorkDlg dlg(parent);
    dlg.m_pDoc = &doc;
    dlg.m_pYard = &yard;
    dlg.m_pTable = &table;
    dlg.m_nDock = dock;
    if (dlg.DoModal() != IDOK) return false;
    order.order = dlg.m_nOrder;
    order.dock = dlg.m_nDock;
    // A new ship goes to the document with the order.
    order.ship = dlg.m_pNewShip ? dlg.m_pNewShip.release() : dlg.m_pShip;
    return true;
}

CShip* CDockWorkDlg::DockedShip() const {
    return m_pTable && m_nDock >= 0 && m_nDock < DockTable::kDocks ? m_pTable->ships[m_nDock] : nullptr;
}

BOOL CDockWorkDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    m_strTitle = FormatDockNumber(m_nDock, "番ドック");
    m_pShip = DockedShip();
    m_nOrder = -1;
    m_pNewShip.reset();
    if (m_pShip) {
        m_pShip->GetShipName(m_strShipName);
        m_pShip->FormatDockWork(m_strWorkText);
    } else {
        m_strShipName = "------------";
        m_strWorkText = "未使用";
    }
    if (m_pDoc && m_pYard && m_pTable) {
        ComputeDockWorkButtons(*m_pDoc, *m_pYard, *m_pTable, m_nDock, m_buttons);
    } else {
        for (DockButtonState& button : m_buttons)
            button = {false, kRefusalEmptyDock};
    }
    m_nHover = -1;
    return TRUE;
}

BOOL CDockWorkDlg::OnEraseBkgnd(CDC*) { return TRUE; }

void CDockWorkDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    for (int button = 0; button < kButtonCount; ++button) {
        const bool lit = button == m_nHover;
        const bool refused = button < kDockButtonCount && !m_buttons[button].enabled;
        if (refused)
            paint.Face(kButtons[static_cast<size_t>(button)], FacePoint(button, lit ? kFaceRefusedLit : kFaceRefused));
        else if (lit)
            paint.Face(kButtons[static_cast<size_t>(button)], FacePoint(button, kFaceLit));
    }
    CDC& canvas = paint.Canvas();
    CFont* oldFont = canvas.SelectObject(&FontGothic12);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kTitleColor);
    CRect rect = kTitle;
    canvas.DrawText(m_strTitle, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    canvas.SetTextColor(kTextColor);
    rect = kShipName;
    canvas.DrawText(m_strShipName, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    rect = kWorkText;
    canvas.DrawText(m_strWorkText, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    canvas.SelectObject(oldFont);
}

void CDockWorkDlg::SetHover(int button) {
    if (button == m_nHover) return;
    if (m_nHover >= 0) {
        const CRect old = kButtons[static_cast<size_t>(m_nHover)];
        InvalidateRect(&old, FALSE);
    }
    m_nHover = button;
    if (m_nHover >= 0) {
        const CRect now = kButtons[static_cast<size_t>(m_nHover)];
        InvalidateRect(&now, FALSE);
    }
}

void CDockWorkDlg::OnMouseMove(UINT flags, CPoint point) {
    int hover = -1;
    for (int button = 0; button < kButtonCount && hover < 0; ++button)
        if (ButtonHit(button).PtInRect(point)) hover = button;
    SetHover(hover);
    HoldMouseWhileLit(*this, m_nHover >= 0);
    CDialog::OnMouseMove(flags, point);
}

void CDockWorkDlg::OnCaptureChanged(CWnd* wnd) {
    // A message box or a further dialog took the mouse: no button stays lit under it.
    if (wnd != this) SetHover(-1);
    CDialog::OnCaptureChanged(wnd);
}

void CDockWorkDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_nHover < 0) return CDialog::OnLButtonDown(flags, point);
    const int button = m_nHover;
    HoldMouseWhileLit(*this, FALSE);
    SetHover(-1);
    if (button == kCloseButton) {
        EndDialog(IDCANCEL);
        return;
    }
    PressButton(button);
}

BOOL CDockWorkDlg::PreTranslateMessage(MSG* msg) {
    if (msg && msg->message == WM_KEYDOWN) {
        // Letter keys carry the upper-case code whatever the shift state.
        for (int button = 0; button < kDockButtonCount; ++button) {
            if (msg->wParam == static_cast<WPARAM>(kButtonKeys[button])) {
                PressButton(button);
                return TRUE;
            }
        }
    }
    return CDialog::PreTranslateMessage(msg);
}

void CDockWorkDlg::Close(int order) {
    m_nOrder = order;
    EndDialog(IDOK);
}

void CDockWorkDlg::PressButton(int button) {
    if (button < 0 || button >= kDockButtonCount) return;
    m_nOrder = kDockButtonOrders[button];
    const DockButtonState& state = m_buttons[button];
    if (!state.enabled) {
        ShowNotice(kButtonTexts[static_cast<size_t>(button)], CString(GetRefusalText(state.refusal)));
        return;
    }
    switch (button) {
    case kDockButtonRepair:
        OnRepair();
        break;
    case kDockButtonRefit:
        OnRefit();
        break;
    case kDockButtonNewBuild:
        OnNewBuild();
        break;
    case kDockButtonScrap:
        OnScrap();
        break;
    case kDockButtonUndock:
        OnUndock();
        break;
    case kDockButtonResume:
        m_pShip->m_bWorkStopped = 0;
        Close(kDockWorkResumed);
        break;
    case kDockButtonEmergency:
        OnEmergency();
        break;
    case kDockButtonStop:
        m_pShip->m_bWorkStopped = 1;
        Close(kDockWorkNone);
        break;
    default:
        break;
    }
}

bool CDockWorkDlg::ChoosePortShip(int mode) {
    CDockShipSelectDlg dlg(this);
    dlg.m_pYard = m_pYard;
    dlg.m_nDock = m_nDock;
    dlg.m_nMode = mode;
    if (dlg.DoModal() != IDOK || !dlg.m_pShip) return false;
    m_pShip = dlg.m_pShip;
    return true;
}

bool CDockWorkDlg::ChooseAssistDock(int mode) {
    CDockAssistDlg dlg(this);
    dlg.m_nMode = mode;
    dlg.m_pTable = m_pTable;
    dlg.m_nDock = m_nDock;
    if (dlg.DoModal() != IDOK) return false;
    m_nDock = dlg.m_nDock;
    return true;
}

void CDockWorkDlg::OnRepair() {
    if (!m_pShip) {
        if (ChoosePortShip(kPortShipRepair)) Close(kDockWorkRepair);
        return;
    }
    m_pShip->m_nDockWork = kDockWorkRepair;
    Close(kDockWorkRepair);
}

void CDockWorkDlg::OnRefit() {
    if (!m_pShip) {
        if (ChoosePortShip(kPortShipRefit)) Close(kDockWorkRefit);
        return;
    }
    CClassArray sameHull;
    m_pDoc->GetSameHullClasses(m_pShip->m_pClass, &sameHull);
    CClassSelectDlg dlg(this);
    dlg.m_nMode = CClassSelectDlg::kRefit;
    dlg.m_pClasses = &sameHull;
    dlg.m_pShip = m_pShip;
    if (dlg.DoModal() != IDOK) return;
    CClass* chosen = sameHull.GetAtOrNull(dlg.m_nChosen);
    if (!chosen) return;
    m_pShip->Refit(chosen);
    m_pShip->m_nDockWork = kDockWorkRefit;
    Close(kDockWorkRefit);
}

void CDockWorkDlg::OnNewBuild() {
    CClassArray buildable;
    m_pDoc->GetBuildableClasses(m_pYard->m_nFactory, &buildable);
    CClassSelectDlg dlg(this);
    dlg.m_nMode = CClassSelectDlg::kNewShip;
    dlg.m_pClasses = &buildable;
    if (dlg.DoModal() != IDOK || !dlg.m_pNewShip) return;
    m_pNewShip = std::move(dlg.m_pNewShip);
    m_pShip = m_pNewShip.get();
    Close(kDockWorkNew);
}

void CDockWorkDlg::OnScrap() {
    if (!m_pShip) {
        if (ChoosePortShip(kPortShipScrap)) Close(kDockWorkScrap);
        return;
    }
    Close(kDockWorkScrap);
}

void CDockWorkDlg::OnUndock() {
    const int release = GetUndockReleaseDock(*m_pTable, *m_pShip);
    if (release == kChooseReleaseDock) {
        if (!ChooseAssistDock(kAssistRelease)) return;
    } else {
        m_nDock = release;
    }
    Close(kDockWorkUndock);
}

void CDockWorkDlg::OnEmergency() {
    switch (GetEmergencyStep(*m_pTable, *m_pShip)) {
    case EmergencyStep::AskRelease: {
        Notice question;
        question.style = 1;
        question.caption = "緊急修理";
        question.text = "緊急修理を解除しますか？";
        if (ShowNotice(question) != kNoticeYes) return;
        m_nDock = m_pShip->m_nEmergencyWork;
        Close(kDockWorkEmergencyLifted);
        return;
    }
    case EmergencyStep::ChooseRelease:
        if (ChooseAssistDock(kAssistRelease)) Close(kDockWorkEmergencyLifted);
        return;
    case EmergencyStep::ChooseAssist:
        if (ChooseAssistDock(kAssistRequest)) Close(kDockWorkEmergency);
        return;
    }
}
