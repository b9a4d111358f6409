#include "info/BaseDataView.h"

#include "document/TamrelDoc.h"
#include "info/BaseRoadDlg.h"
#include "info/InPortShipDlg.h"
#include "info/InfoViewHelpers.h"
#include "model/Air.h"
#include "model/Base.h"
#include "model/Corps.h"
#include "model/ObjectChangedNotice.h"
#include "model/Picture24.h"
#include "platform/DC.h"
#include "platform/FrameWnd.h"
#include "shell/FrameAccess.h"
#include "shell/FrameBusy.h"
#include "shell/FramePendingNotice.h"
#include "shell/FrameSheets.h"
#include "shell/MainFrameSeams.h"
#include "shell/MapSelectionCommands.h"
#include "shell/OperationState.h"
#include "shell/PictureDialog.h"
#include "shell/PopupFrameKinds.h"
#include "shell/RegisteredMessages.h"
#include "shell/StepStandIns.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"

IMPLEMENT_DYNCREATE(CBaseDataView, CView)

using namespace BaseDataLayout;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kMarkGreen = RGB(0, 255, 0);
constexpr int kLastMainBase = CBase::kMainBaseCount - 1;

int RowAt(CPoint point, int count, CRect (*button)(int)) {
    for (int row = 0; row < count; ++row)
        if (button(row).PtInRect(point)) return row;
    return -1;
}

void TextAt(CDC& dc, const CString& text, CPoint at) { dc.TextOut(at.x, at.y, text); }

void TextIn(CDC& dc, const CString& text, CRect rect, UINT align) {
    dc.DrawText(text, &rect, align | DT_SINGLELINE);
}

// Right-aligned between left and right on the row starting at top.
void RightIn(CDC& dc, const CString& text, int left, int right, int top) {
    TextIn(dc, text, CRect(left, top, right, top + 15), DT_RIGHT);
}

} // namespace

CBaseDataView::CBaseDataView() = default;

CBaseDataView::~CBaseDataView() { *m_pAlive = false; }

CTamrelDoc* CBaseDataView::GetDoc() const { return dynamic_cast<CTamrelDoc*>(GetDocument()); }

BOOL CBaseDataView::PreCreateWindow(CREATESTRUCT& cs) {
    AddClientEdgeStyle(cs);
    return CView::PreCreateWindow(cs);
}

void CBaseDataView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    LoadDialogPicture(kPicture, m_picture);
    LoadDialogPicture(kWeatherPicture, m_weatherPicture);
    BuildSheet();
    if (auto* frame = dynamic_cast<CInfoFrame*>(GetParentFrame())) frame->CenterOnMainWindow();
    if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(GetTriggerMessage(), kTriggerFramePlaced, 0);
}

void CBaseDataView::BuildSheet() {
    CTamrelDoc* doc = GetDoc();
    if (!doc || !m_pBase) return;
    BaseSheetFrameState state;
    if (CMainFrame* frame = GetMainFrame()) {
        state.busy = IsFrameBusy(*frame) != FALSE;
        state.stepRunning = OperationStateOf(*frame).IsStepRunning();
    }
    BuildBaseSheet(*doc, *m_pBase, state, m_sheet);
}

void CBaseDataView::BuildUnitTable() {
    if (m_pBase) BuildBaseUnitTable(*m_pBase, m_sheet);
}

void CBaseDataView::SetBase(CBase* base) {
    if (m_bDialogRunning) return;
    m_pBase = base;
    BuildSheet();
    Invalidate(FALSE);
}

void CBaseDataView::OnObjectChanged(int kind, CObject* object) {
    if (kind == kObjectChangedBase) OnBaseChanged(object);
}

void CBaseDataView::OnBaseChanged(CObject* object) {
    if (!object || object != m_pBase) return;
    BuildSheet();
    Invalidate(FALSE);
}

void CBaseDataView::ShowPrevious() {
    CTamrelDoc* doc = GetDoc();
    if (!doc) return;
    const int index = doc->GetBaseIndex(m_pBase);
    // A US-mainland base has no index: it steps to the last base.
    m_pBase = doc->GetBase(index <= 0 ? kLastMainBase : index - 1);
    BuildSheet();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CBaseDataView::ShowNext() {
    CTamrelDoc* doc = GetDoc();
    if (!doc) return;
    const int index = doc->GetBaseIndex(m_pBase);
    m_pBase = doc->GetBase(index < 0 || index >= kLastMainBase ? 0 : index + 1);
    BuildSheet();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

BOOL CBaseDataView::IsButtonHovered(int button) const {
    return button >= 0 && button < kButtonCount && m_bHover[button];
}

bool CBaseDataView::IsUsable(int button) const {
    if (button < 0 || button >= kButtonCount || !m_sheet.enabled[static_cast<size_t>(button)]) return false;
    return true;
}

int CBaseDataView::HitButton(CPoint point) const {
    for (int button = 0; button < kButtonCount; ++button)
        if (kButtons[button].hit.PtInRect(point) && IsUsable(button)) return button;
    return -1;
}

void CBaseDataView::UpdateHover(CPoint point) {
    bool changed = false;
    const int air = RowAt(point, kAirRowCount, &AirRowButton);
    const int airRow = air >= 0 && m_sheet.air[static_cast<size_t>(air)].button ? air : -1;
    const int unit = RowAt(point, kUnitRowCount, &UnitRowButton);
    const int unitRow = unit >= 0 && m_sheet.units[static_cast<size_t>(unit)].button ? unit : -1;
    changed |= airRow != m_nHoverAir || unitRow != m_nHoverUnit;
    m_nHoverAir = airRow;
    m_nHoverUnit = unitRow;
    for (int button = 0; button < kButtonCount; ++button) {
        const BOOL over = kButtons[button].hit.PtInRect(point) && IsUsable(button) ? TRUE : FALSE;
        changed |= over != m_bHover[button];
        m_bHover[button] = over;
    }
    if (changed) Invalidate(FALSE);
}

void CBaseDataView::RefreshHover() {
    CPoint point;
    GetCursorPos(&point);
    ScreenToClient(&point);
    UpdateHover(point);
}

void CBaseDataView::OnMouseMove(UINT flags, CPoint point) {
    UpdateHover(point);
    CView::OnMouseMove(flags, point);
}

void CBaseDataView::OnLButtonDown(UINT flags, CPoint point) {
    const int air = RowAt(point, kAirRowCount, &AirRowButton);
    if (air >= 0 && m_sheet.air[static_cast<size_t>(air)].button && m_pBase) {
        // The base lost the type since the rows were built: they are brought up to date instead.
        if (!m_pBase->m_AirList.GetAir(air)) return RebuildAfterStaleRow();
        ShowAirDataSheet(m_pBase->m_AirList.GetAir(air));
        m_nHoverAir = -1;
        Invalidate(FALSE);
        return;
    }
    const int unit = RowAt(point, kUnitRowCount, &UnitRowButton);
    if (unit >= 0 && m_sheet.units[static_cast<size_t>(unit)].button && m_pBase) {
        // The list the row was built from, if it is still there and still holds a type at the row.
        const CCorpsList* list = m_sheet.showsAttacker ? static_cast<const CCorpsList*>(m_pBase->GetBattleAttacker())
                                                       : &m_pBase->m_CorpsList;
        if (!list || !list->GetCorps(unit)) return RebuildAfterStaleRow();
        ShowCorpsDataSheet(list->GetCorps(unit));
        m_nHoverUnit = -1;
        Invalidate(FALSE);
        return;
    }
    const int button = HitButton(point);
    if (button < 0) {
        CView::OnLButtonDown(flags, point);
        return;
    }
    ClickButton(button);
}

void CBaseDataView::RebuildAfterStaleRow() {
    BuildSheet();
    UpdateHover(CPoint(-1, -1));
    Invalidate(FALSE);
}

void CBaseDataView::OnLButtonDblClk(UINT flags, CPoint point) {
    const int button = HitButton(point);
    if (button == kPrevious || button == kNext) {
        Step(button);
        m_repeat.Start(kRepeatFastMs, button);
        return;
    }
    CView::OnLButtonDblClk(flags, point);
}

void CBaseDataView::OnLButtonUp(UINT flags, CPoint point) {
    m_repeat.Stop();
    CView::OnLButtonUp(flags, point);
}

void CBaseDataView::OnTimer(UINT_PTR idEvent) {
    if (!m_repeat.IsTick(idEvent)) {
        CView::OnTimer(idEvent);
        return;
    }
    const int button = m_repeat.Button();
    if (button >= 0 && m_bHover[button] && IsUsable(button))
        Step(button);
    else
        m_repeat.Stop();
}

void CBaseDataView::Step(int button) {
    if (button == kPrevious)
        ShowPrevious();
    else
        ShowNext();
}

void CBaseDataView::ClickButton(int button) {
    CMainFrame* frame = GetMainFrame();
    // The buttons that act on the base wait while the frame is busy.
    const bool busyButton = button == kShowOnMap || button == kDisband || button == kAirOrder ||
                            button == kAirScrap || button == kConstruction;
    if (busyButton && frame && IsFrameBusy(*frame)) return;
    switch (button) {
    case kClose:
        if (CFrameWnd* parent = GetParentFrame()) parent->PostMessage(WM_CLOSE);
        return;
    case kPrevious:
    case kNext:
        Step(button);
        m_repeat.Start(kRepeatFirstMs, button);
        return;
    case kRoads:
        RunRoads();
        return;
    case kDockyard:
        m_bHover[kDockyard] = FALSE;
        Invalidate(FALSE);
        RunDockyard();
        return;
    case kShowOnMap:
        ShowOnMap();
        return;
    case kShipsInPort:
        RunShipsInPort();
        return;
    case kJapanSide:
        SelectSide(BaseSheetSide::Japan);
        return;
    case kAlliedSide:
        SelectSide(BaseSheetSide::Allied);
        return;
    default:
        break;
    }
    m_bHover[button] = FALSE;
    Invalidate(FALSE);
    if (button == kDisband) RunCorpsDisband();
    if (button == kAirOrder) RunAirOrder();
    if (button == kAirScrap) RunAirScrap();
    if (button == kConstruction) RunConstructionTask();
}

void CBaseDataView::SelectSide(BaseSheetSide side) {
    m_sheet.side = side;
    m_bHover[side == BaseSheetSide::Japan ? kJapanSide : kAlliedSide] = FALSE;
    BuildUnitTable();
    Invalidate(FALSE);
    RefreshHover();
}

void CBaseDataView::ShowOnMap() {
    if (CMainFrame* frame = GetMainFrame(); frame && m_pBase) MapSelectionCommands::SelectOnMap(*frame, m_pBase);
}

template <class Run> void CBaseDataView::RunBaseDialog(bool busy, Run run) {
    CMainFrame* frame = GetMainFrame();
    if (!m_pBase) return;
    const std::shared_ptr<bool> alive = m_pAlive;
    m_bDialogRunning = TRUE;
    if (busy && frame) SetFrameDataWindowBusy(*frame, 1);
    const bool changed = run(*m_pBase);
    if (busy && frame) SetFrameDataWindowBusy(*frame, 0);
    // The main frame closed the sheet under its dialog (a game loaded meanwhile): nothing of the
    // view is left to touch.
    if (!*alive) return;
    m_bDialogRunning = FALSE;
    m_pInPortDlg = nullptr;
    if (changed) {
        BuildSheet();
        Invalidate(FALSE);
    }
}

void CBaseDataView::RunCorpsDisband() {
    BaseDialogRunner runner = s_pfnCorpsDisbandDlg;
    if (!runner) return RunStepStandIn(StepStandIn::ScreenWithoutView, "部隊廃棄");
    RunBaseDialog(true, [&](CBase& base) { return runner(GetParentFrame(), base); });
}

void CBaseDataView::RunAirOrder() {
    BaseDialogRunner runner = InstalledFrameParts().airOrderDlg;
    if (!runner) return RunStepStandIn(StepStandIn::ScreenWithoutView, "序列変更");
    // The dialog holds only the sheet's frame: the other windows refuse to open another object
    // until it closes.
    CMainFrame* frame = GetMainFrame();
    if (frame) SetFramePendingNotice(*frame, kPendingNoticeAirOrder);
    RunBaseDialog(true, [&](CBase& base) { return runner(GetParentFrame(), base); });
    if (frame) SetFramePendingNotice(*frame, kPendingNoticeNone);
}

void CBaseDataView::RunAirScrap() {
    BaseDialogRunner runner = s_pfnAirScrapDlg;
    if (!runner) return RunStepStandIn(StepStandIn::ScreenWithoutView, "航空機廃棄");
    RunBaseDialog(true, [&](CBase& base) { return runner(GetParentFrame(), base); });
}

void CBaseDataView::RunConstructionTask() {
    BaseDialogRunner runner = InstalledFrameParts().railwayTaskDlg;
    if (!runner) return RunStepStandIn(StepStandIn::ScreenWithoutView, "設営任務変更");
    RunBaseDialog(true, [&](CBase& base) { return runner(GetParentFrame(), base); });
}

void CBaseDataView::RunDockyard() {
    BaseDialogRunner runner = s_pfnDockyardDlg;
    if (!runner) return RunStepStandIn(StepStandIn::ScreenWithoutView, "ドック");
    RunBaseDialog(false, [&](CBase& base) { return runner(GetParentFrame(), base); });
}

void CBaseDataView::RunShipsInPort() {
    m_bHover[kShipsInPort] = FALSE;
    Invalidate(FALSE);
    RunBaseDialog(false, [&](CBase& base) {
        CInPortShipDlg dlg(GetParentFrame());
        dlg.m_pBase = &base;
        m_pInPortDlg = &dlg;
        dlg.DoModal();
        return false;
    });
}

void CBaseDataView::RunRoads() {
    m_bHover[kRoads] = FALSE;
    Invalidate(FALSE);
    RunBaseDialog(false, [&](CBase& base) {
        CBaseRoadDlg dlg(this);
        dlg.m_pBase = &base;
        dlg.DoModal();
        return false;
    });
}

void CBaseDataView::OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) {
    if (const int step = StepKeyDirection(nChar)) {
        if (step < 0)
            ShowPrevious();
        else
            ShowNext();
        RefreshHover();
        return;
    }
    if (OpenDeveloperEditorOnF5(nChar, PopupKind::BaseEdit, m_pBase)) return;
    CView::OnKeyDown(nChar, repeatCount, flags);
}

void CBaseDataView::OnChar(UINT nChar, UINT repeatCount, UINT flags) {
    if (nChar == 13 && m_sheet.enabled[kShowOnMap]) ShowOnMap();
    if (nChar == 27) {
        if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(WM_CLOSE);
    }
    CView::OnChar(nChar, repeatCount, flags);
}

void CBaseDataView::OnContextMenu(CWnd* wnd, CPoint point) { CloseFrameOnRightClick(*this, wnd, point); }

BOOL CBaseDataView::OnEraseBkgnd(CDC*) { return NoEraseBackground(); }

LRESULT CBaseDataView::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == GetTriggerMessage()) {
        // Repaint only: the texts are rebuilt when the frame is activated.
        if (static_cast<int>(wParam) == kTriggerRepaint) Invalidate(FALSE);
        // A ship that leaves the game leaves the open ships-in-port list too.
        if (static_cast<int>(wParam) == kTriggerObjectChanged && m_pInPortDlg && m_pInPortDlg->GetSafeHwnd())
            m_pInPortDlg->SendMessage(message, wParam, lParam);
        return 0;
    }
    return CView::OnRegisteredMessage(message, wParam, lParam);
}

void CBaseDataView::DrawOwnerBadge(CDC& canvas, CDC& picture) {
    CopyFace(canvas, picture, CRect(kBadgeAt, kIconSize), BadgeFace(m_sheet.badge));
}

void CBaseDataView::DrawWeatherIcon(CDC& canvas) {
    if (!m_weatherPicture.GetSafeHandle() || m_sheet.weatherCode < 0) return;
    CDC icons;
    icons.CreateCompatibleDC(&canvas);
    CBitmap* old = icons.SelectObject(&m_weatherPicture);
    canvas.BitBlt(kWeatherIconAt.x, kWeatherIconAt.y, kIconSize.cx, kIconSize.cy, &icons,
                  kIconSize.cx * m_sheet.weatherCode, 0, SRCCOPY);
    icons.SelectObject(old);
}

void CBaseDataView::OnDraw(CDC* dc) {
    CPictureCanvas paint(*dc, m_picture, kSheetSize, kMissingPictureColor);
    CDC& canvas = paint.Canvas();
    if (!m_pBase) return;
    const BaseSheet& s = m_sheet;

    // The faces copied onto the sheet: row buttons, the region flag, the badge, the buttons.
    for (int row = 0; row < kAirRowCount; ++row)
        if (s.air[static_cast<size_t>(row)].button)
            paint.Face(AirRowButton(row), row == m_nHoverAir ? kRowButtonLitFace : kRowButtonFace);
    for (int row = 0; row < kUnitRowCount; ++row)
        if (s.units[static_cast<size_t>(row)].button)
            paint.Face(UnitRowButton(row), row == m_nHoverUnit ? kRowButtonLitFace : kRowButtonFace);
    if (s.regionFlag) paint.Face(CRect(kRegionFlagAt, kRegionFlagSize), kRegionFlagFace);
    CMainFrame* frame = GetMainFrame();
    const bool busy = frame && IsFrameBusy(*frame);
    for (int button = 0; button < kButtonCount; ++button) {
        const ButtonPlace& place = kButtons[button];
        bool usable = s.enabled[static_cast<size_t>(button)];
        if (busy && (button == kShowOnMap || button == kDisband || button == kAirOrder || button == kAirScrap ||
                     button == kConstruction))
            usable = false;
        if (!usable && place.hasGreyFace)
            paint.Face(place.hit, place.greyFace);
        else if (m_bHover[button])
            paint.Face(place.hit, place.litFace);
    }
    if (paint.HasPicture()) {
        CDC picture;
        picture.CreateCompatibleDC(dc);
        CBitmap* old = picture.SelectObject(&m_picture);
        DrawOwnerBadge(canvas, picture);
        picture.SelectObject(old);
    }
    DrawWeatherIcon(canvas);

    // The side marks: green for the side shown, black for the other.
    canvas.FillSolidRect(kJapanMark, s.side == BaseSheetSide::Japan ? kMarkGreen : kBlack);
    canvas.FillSolidRect(kAlliedMark, s.side == BaseSheetSide::Allied ? kMarkGreen : kBlack);

    CFont* oldFont = canvas.SelectObject(&FontPMincho16);
    canvas.SetBkMode(OPAQUE);
    canvas.SetTextColor(kYellow);
    canvas.SetBkColor(kBlue);
    TextIn(canvas, s.title, kTitle, DT_LEFT | DT_VCENTER);

    canvas.SelectObject(&FontGothic15);
    canvas.SetTextColor(kWhite);
    canvas.SetBkColor(kBlack);
    const CString* geography[6] = {&s.owner, &s.region, &s.terrain, &s.settlement, &s.area, &s.portSize};
    for (size_t i = 0; i < 6; ++i) TextAt(canvas, *geography[i], CPoint(kGeographyX, kGeographyY[i]));
    const CString* industry[4] = {&s.resource, &s.miningScale, &s.factory, &s.factoryScale};
    for (size_t i = 0; i < 4; ++i) TextAt(canvas, *industry[i], CPoint(kIndustryX, kIndustryY[i]));
    TextAt(canvas, s.publicOrder, kPublicOrder);
    TextAt(canvas, s.requiredPower, kRequiredPower);
    TextAt(canvas, s.currentPower, kCurrentPower);

    for (size_t i = 0; i < s.air.size(); ++i) {
        const int top = kAirRowTop + kRowPitch * static_cast<int>(i);
        TextAt(canvas, s.air[i].name, CPoint(kAirNameX, top));
        TextAt(canvas, s.air[i].kind, CPoint(kAirKindX, top));
        RightIn(canvas, s.air[i].count0, kAirCount0Left, kAirCount0Right, top);
        RightIn(canvas, s.air[i].count1, kAirCount1Left, kAirCount1Right, top);
    }
    TextIn(canvas, s.airTotal, kAirTotal, DT_CENTER | DT_VCENTER);

    for (size_t i = 0; i < 5; ++i) {
        RightIn(canvas, s.ships[i], kShipLeftColumn[0], kShipLeftColumn[1], kShipRowY[i]);
        RightIn(canvas, s.ships[i + 5], kShipRightColumn[0], kShipRightColumn[1], kShipRowY[i]);
    }
    TextAt(canvas, s.shipSteps, kShipSteps);
    TextIn(canvas, s.position, kPosition, DT_CENTER | DT_VCENTER);
    TextIn(canvas, s.offshore, kOffshore, DT_CENTER | DT_VCENTER);
    const CString* works[3] = {&s.airfield, &s.fortification, &s.construction};
    for (size_t i = 0; i < 3; ++i) TextAt(canvas, *works[i], CPoint(kWorksX, kWorksY[i]));
    TextAt(canvas, s.climate, kClimate);
    TextIn(canvas, s.patrolRadius, kPatrolRadius, DT_RIGHT | DT_VCENTER);
    TextIn(canvas, s.patrolMark, kPatrolMark, DT_CENTER | DT_VCENTER);
    TextIn(canvas, s.weatherName, kWeatherName, DT_CENTER | DT_VCENTER);
    TextIn(canvas, s.morale, kMorale, DT_RIGHT | DT_VCENTER);

    for (size_t i = 0; i < s.units.size(); ++i) {
        const int top = kUnitRowTop + kRowPitch * static_cast<int>(i);
        TextAt(canvas, s.units[i].name, CPoint(kUnitNameX, top));
        RightIn(canvas, s.units[i].count0, kUnitCount0Left, kUnitCount0Right, top);
        RightIn(canvas, s.units[i].count1, kUnitCount1Left, kUnitCount1Right, top);
    }
    TextIn(canvas, s.unitTotal, kUnitTotal, DT_CENTER | DT_VCENTER);
    for (size_t m = 0; m < s.stocks.size(); ++m) {
        const int top = kStockTop + kStockPitch * static_cast<int>(m);
        RightIn(canvas, s.stocks[m][0], kStockNotMoved[0], kStockNotMoved[1], top);
        RightIn(canvas, s.stocks[m][1], kStockMoved[0], kStockMoved[1], top);
    }
    canvas.SelectObject(oldFont);
}
