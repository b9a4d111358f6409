#include "info/CorpsDataView.h"

#include <algorithm>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "info/CorpsDataLayout.h"
#include "info/InfoFrame.h"
#include "info/InfoViewHelpers.h"
#include "info/TypeStepping.h"
#include "model/Corps.h"
#include "model/DibOps.h"
#include "platform/DC.h"
#include "platform/FrameWnd.h"
#include "platform/GdiObjects.h"
#include "shell/MainFrame.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNCREATE(CCorpsDataView, CView)

using namespace CorpsDataLayout;

namespace {

constexpr UINT_PTR kRepeatTimerId = 1;
constexpr UINT kFirstRepeatMs = 500;
constexpr UINT kDoubleClickRepeatMs = 150;
constexpr int kKeyColor = 0x00FF00;
constexpr COLORREF kTitleText = RGB(255, 255, 0);
constexpr COLORREF kTitleBack = RGB(0, 0, 255);
constexpr COLORREF kValueText = RGB(255, 255, 255);
constexpr COLORREF kValueBack = RGB(0, 0, 0);

const CRect kButtons[CCorpsDataView::ButtonCount] = {kClose, kPrevious, kNext, kHistory, kPositionList};
const CPoint kFaces[CCorpsDataView::ButtonCount] = {kCloseFace, kPreviousFace, kNextFace, kHistoryFace,
                                                     kPositionListFace};

// The history button stops one pixel before its right edge; the others are the usual half-open
// rectangles, so previous and next both hold the column x = 350.
bool HitsButton(CCorpsDataView::Button button, CPoint point) {
    CRect rect = kButtons[button];
    if (button == CCorpsDataView::History) rect.right -= 1;
    return rect.PtInRect(point) != FALSE;
}

void CopyFace(CPicture24& picture, CPoint face, const CRect& at) {
    const CRect source(face, at.Size());
    if (!picture.Holds(source) || !picture.Holds(at)) return;
    CopyDibRectWithin(picture.Header(), picture.Bits(), source, at);
}

} // namespace

CCorpsDataView::CCorpsDataView() = default;

CCorpsDataView::~CCorpsDataView() = default;

BOOL CCorpsDataView::PreCreateWindow(CREATESTRUCT& cs) {
    AddClientEdgeStyle(cs);
    return CView::PreCreateWindow(cs);
}

void CCorpsDataView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    // A sheet picture that is missing or too small leaves a black sheet with the texts on it.
    if (!m_sheet.Load(kSheetPicture, kPictureSize)) m_sheet.CreateBlank(kPictureSize);
    BuildSheet();
    if (auto* frame = dynamic_cast<CInfoFrame*>(GetParentFrame())) frame->CenterOnMainWindow();
    if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(GetTriggerMessage(), kTriggerFramePlaced, 0);
}

void CCorpsDataView::SetCorps(CCorps* type) {
    if (type == m_pCorps) return;
    m_pCorps = type;
    BuildSheet();
    Invalidate(TRUE);
}

void CCorpsDataView::BuildSheet() {
    if (!m_pCorps) return;
    DrawPictureBand();
    m_texts = MakeCorpsSheetTexts(*m_pCorps, CheckFlags[CFDATAFREE] != 0);
}

void CCorpsDataView::DrawPictureBand() {
    if (!m_sheet.Is24Bit()) return;
    CPicture24 background;
    // The band keeps the sheet's own pixels where the background is missing.
    CSize area = kPictureBand.Size();
    if (background.Load("landbg1.bmp")) {
        area = CSize(std::min(background.Width(), kPictureBand.Width()),
                     std::min(background.Height(), kPictureBand.Height()));
        const CRect band(CPoint(0, 0), area);
        CopyDibRect(background.Header(), m_sheet.Header(), background.Bits(), m_sheet.Bits(), band, band);
    }
    CString name;
    name.Format("land%d.bmp", m_pCorps->m_nPicture);
    CPicture24 picture;
    if (!picture.Load(name)) picture.Load("land0.bmp");
    if (!picture.IsLoaded()) return;
    const CRect source(0, 0, std::min(picture.Width(), area.cx), std::min(picture.Height(), area.cy));
    CopyDibRectKeyedTo(picture.Header(), m_sheet.Header(), picture.Bits(), m_sheet.Bits(), source, CPoint(0, 0),
                       kKeyColor);
}

void CCorpsDataView::OnDraw(CDC* dc) {
    CPicture24 shown;
    if (!shown.CopyFrom(m_sheet)) return;
    for (Button button : {History, Close, Next, Previous})
        if (m_abHover[button]) CopyFace(shown, kFaces[button], kButtons[button]);
    if (!m_texts.positionListEnabled)
        CopyFace(shown, kPositionListDisabledFace, kPositionList);
    else if (m_abHover[PositionList])
        CopyFace(shown, kPositionListFace, kPositionList);
    if (m_pCorps && m_texts.infantryLabel)
        CopyFace(shown, kInfantryLabelFace.TopLeft(), CRect(kManHoursLabel, kInfantryLabelFace.Size()));

    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap bitmap;
    const int height = shown.Height();
    bitmap.CreateCompatibleBitmap(dc, shown.Width(), height);
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    memory.SetDIBitsToDevice(0, 0, static_cast<DWORD>(shown.Width()), static_cast<DWORD>(height), 0, 0, 0,
                             static_cast<UINT>(height), shown.Bits(), shown.Info(), DIB_RGB_COLORS);
    if (m_pCorps) {
        memory.SetBkMode(OPAQUE);
        CFont* oldFont = memory.SelectObject(&FontPGothic16);
        memory.SetTextColor(kTitleText);
        memory.SetBkColor(kTitleBack);
        auto in = [&](const CString& text, CRect rect, UINT align) {
            memory.DrawText(text, &rect, align | DT_VCENTER | DT_SINGLELINE);
        };
        in(m_texts.title, kTitle, DT_LEFT);
        memory.SelectObject(&FontGothic15);
        memory.SetTextColor(kValueText);
        memory.SetBkColor(kValueBack);
        in(m_texts.shortName, kShortName, DT_LEFT);
        in(m_texts.nation, kNation, DT_LEFT);
        in(m_texts.vehicleKind, kVehicleKind, DT_LEFT);
        in(m_texts.amphibious, kAmphibious, DT_CENTER);
        in(m_texts.antiTank, kAntiTank, DT_RIGHT);
        in(m_texts.antiPersonnel, kAntiPersonnel, DT_RIGHT);
        in(m_texts.antiAir, kAntiAir, DT_RIGHT);
        in(m_texts.security, kSecurity, DT_RIGHT);
        in(m_texts.durability, kDurability, DT_RIGHT);
        in(m_texts.manHours, kManHours, DT_LEFT);
        in(m_texts.iron, kIron, DT_LEFT);
        in(m_texts.airTransport, kAirTransport, DT_RIGHT);
        in(m_texts.seaTransport, kSeaTransport, DT_RIGHT);
        in(m_texts.developmentStatus, kDevelopmentStatus, DT_LEFT);
        in(m_texts.developmentTime, kDevelopmentTime, DT_LEFT);
        memory.SelectObject(oldFont);
    }
    CRect client;
    GetClientRect(&client);
    dc->BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(oldBitmap);
}

void CCorpsDataView::Step(int step) {
    auto* doc = dynamic_cast<CTamrelDoc*>(GetDocument());
    if (!doc || !m_pCorps) return;
    const CCorpsArray& types = doc->m_CorpsArray;
    const bool dataFree = CheckFlags[CFDATAFREE] != 0;
    const int index = StepTypeIndex(types.GetSize(), types.IndexOfObject(m_pCorps), step, [&](int at) {
        const CCorps* type = types.GetAtOrNull(at);
        return !type || (type->m_bSecret && !dataFree);
    });
    if (CCorps* type = types.GetAtOrNull(index)) m_pCorps = type;
    BuildSheet();
    RedrawNow();
}

void CCorpsDataView::ShowPrevious() { Step(-1); }

void CCorpsDataView::ShowNext() { Step(+1); }

void CCorpsDataView::RedrawNow() { RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

void CCorpsDataView::StartRepeat(UINT elapse) { m_nTimer = SetTimer(kRepeatTimerId, elapse); }

void CCorpsDataView::StopRepeat() {
    if (m_nTimer) KillTimer(m_nTimer);
    m_nTimer = 0;
}

void CCorpsDataView::Unlight(Button button) {
    m_abHover[button] = false;
    CRect rect = kButtons[button];
    InvalidateRect(&rect, TRUE);
    UpdateWindow();
}

void CCorpsDataView::ActivateParentFrame() {
    CFrameWnd* frame = GetParentFrame();
    if (frame && CWnd::GetActiveWindow() != frame) frame->SetActiveWindow();
}

void CCorpsDataView::OnMouseMove(UINT flags, CPoint point) {
    for (int button = 0; button < ButtonCount; ++button) {
        const bool hover = HitsButton(static_cast<Button>(button), point);
        if (hover == m_abHover[button]) continue;
        m_abHover[button] = hover;
        CRect rect = kButtons[button];
        InvalidateRect(&rect, TRUE);
    }
    CView::OnMouseMove(flags, point);
}

void CCorpsDataView::OnLButtonDown(UINT flags, CPoint point) {
    if (m_abHover[Close]) {
        if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(WM_CLOSE);
        return;
    }
    if (m_abHover[Previous] || m_abHover[Next]) {
        ActivateParentFrame();
        if (m_abHover[Previous])
            ShowPrevious();
        else
            ShowNext();
        CView::OnLButtonDown(flags, point);
        StartRepeat(kFirstRepeatMs);
        return;
    }
    CMainFrame* mainFrame = GetMainFrame();
    if (m_abHover[History]) {
        Unlight(History);
        if (mainFrame && m_pCorps) mainFrame->ShowTankSpec(m_pCorps);
        return;
    }
    if (m_abHover[PositionList]) {
        if (!m_texts.positionListEnabled) return;
        Unlight(PositionList);
        if (mainFrame && m_pCorps) mainFrame->ShowCorpsPositionList(m_pCorps);
        return;
    }
    CView::OnLButtonDown(flags, point);
}

void CCorpsDataView::OnLButtonDblClk(UINT flags, CPoint point) {
    if (m_abHover[Previous]) {
        ShowPrevious();
        StartRepeat(kDoubleClickRepeatMs);
        return;
    }
    if (m_abHover[Next]) {
        ShowNext();
        StartRepeat(kDoubleClickRepeatMs);
        return;
    }
    CView::OnLButtonDblClk(flags, point);
}

void CCorpsDataView::OnLButtonUp(UINT flags, CPoint point) {
    StopRepeat();
    CView::OnLButtonUp(flags, point);
}

void CCorpsDataView::OnTimer(UINT_PTR idEvent) {
    if (idEvent != kRepeatTimerId || !m_nTimer) return CView::OnTimer(idEvent);
    if (m_abHover[Previous])
        ShowPrevious();
    else if (m_abHover[Next])
        ShowNext();
    else
        StopRepeat();
}

void CCorpsDataView::OnChar(UINT nChar, UINT, UINT) { CloseFrameOnEscapeChar(*this, nChar); }

void CCorpsDataView::OnContextMenu(CWnd* wnd, CPoint point) { CloseFrameOnRightClick(*this, wnd, point); }

BOOL CCorpsDataView::OnEraseBkgnd(CDC*) { return NoEraseBackground(); }
