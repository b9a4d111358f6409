#include "info/ForceDataView.h"

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "info/InfoViewHelpers.h"
#include "model/Base.h"
#include "model/BasePoint.h"
#include "model/DibOps.h"
#include "model/ObjectChangedNotice.h"
#include "model/Ship.h"
#include "platform/DC.h"
#include "platform/FrameWnd.h"
#include "platform/GdiObjects.h"
#include "shell/FrameAccess.h"
#include "shell/FrameBusy.h"
#include "shell/FramePendingNotice.h"
#include "shell/FramePopups.h"
#include "shell/FrameSheets.h"
#include "shell/HoverListBox.h"
#include "shell/MainFrameSeams.h"
#include "shell/MapSelectionCommands.h"
#include "shell/PopupFrameKinds.h"
#include "shell/RegisteredMessages.h"
#include "shell/StepStandIns.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNCREATE(CForceDataView, CView)

namespace {

using namespace ForceDataLayout;

constexpr COLORREF kText = RGB(255, 255, 255);
constexpr COLORREF kBack = RGB(0, 0, 0);
constexpr int kSubmarinePaint = 0x003848; // red 0, green 56, blue 72 as a DIB pixel (0xRRGGBB)
constexpr UINT kLine = DT_VCENTER | DT_SINGLELINE;

// The row columns: left and right edges from the row's left, and the alignment.
struct RowColumn {
    int from;
    int to;
    UINT align;
};
constexpr std::array<RowColumn, 6> kColumns{{
    {3, 100, DT_LEFT},
    {102, 196, DT_LEFT},
    {198, 283, DT_LEFT},
    {283, 338, DT_CENTER},
    {340, 417, DT_CENTER},
    {420, 618, DT_LEFT},
}};
constexpr std::size_t kLoadColumn = 5;

bool DataFree() { return CheckFlags[CFDATAFREE] != 0; }

void DrawField(CDC& dc, const CRect& rect, const CString& text, UINT align) {
    CRect at = rect;
    dc.DrawText(text, &at, align | kLine);
}

} // namespace

CForceDataView::CForceDataView() = default;

CForceDataView::~CForceDataView() = default;

BOOL CForceDataView::PreCreateWindow(CREATESTRUCT& cs) {
    AddClientEdgeStyle(cs);
    return CView::PreCreateWindow(cs);
}

CTamrelDoc* CForceDataView::Doc() const { return dynamic_cast<CTamrelDoc*>(GetDocument()); }

bool CForceDataView::IsBusy() const {
    const CMainFrame* frame = GetMainFrame();
    return !frame || IsFrameBusy(*frame);
}

void CForceDataView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    m_picture.Load(kPicture);
    if (m_pForce) m_bFleet = IsTF(m_pForce) ? TRUE : FALSE;
    if (!m_bFleet && m_picture.Is24Bit())
        FillDibRect(m_picture.Header(), m_picture.Bits(), kBattleTimeArea, kSubmarinePaint);
    m_pShipList = std::make_unique<CHoverListBox>();
    m_pShipList->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS |
                            LBS_NOINTEGRALHEIGHT | LBS_WANTKEYBOARDINPUT,
                        kShipList, this, kShipListId);
    m_pShipList->m_hoverMode = 1;
    UpdateTexts();
    if (auto* frame = dynamic_cast<CInfoFrame*>(GetParentFrame())) {
        frame->CenterOnMainWindow();
        frame->PostMessage(GetTriggerMessage(), kTriggerFramePlaced, 0);
    }
    m_pShipList->SetFocus();
    m_pShipList->SetCurSel(0);
}

void CForceDataView::SetForce(CBasePoint* force) {
    m_pForce = force;
    UpdateTexts();
    Invalidate(TRUE);
}

void CForceDataView::UpdateTexts() {
    CTamrelDoc* doc = Doc();
    if (!m_pForce || !doc) return;
    m_sheet.Compute(*doc, *m_pForce, DataFree());
    FillShipList();
    LoadWeatherIcon();
}

void CForceDataView::FillShipList() {
    if (!m_pShipList || !m_pShipList->GetSafeHwnd()) return;
    m_pShipList->ResetContent();
    for (int row = 0; row < m_sheet.GetRowCount(); ++row) {
        CString name;
        if (const CShip* ship = m_sheet.GetShip(row)) ship->GetShipName(name);
        m_pShipList->AddString(name);
    }
}

void CForceDataView::LoadWeatherIcon() {
    CPicture24 icons;
    if (!m_picture.Is24Bit() || !icons.Load(kWeatherPicture)) return;
    const int left = kWeatherIconSize.cx * m_sheet.GetWeather();
    CopyDibRect(icons.Header(), m_picture.Header(), icons.Bits(), m_picture.Bits(),
                CRect(CPoint(left, 0), kWeatherIconSize), CRect(kWeatherIcon.TopLeft(), kWeatherIconSize));
}

bool CForceDataView::IsButtonUsable(int button) const {
    switch (button) {
    case Close:
        return true;
    case Port:
        return m_sheet.IsInPort();
    case DayNight:
        return m_sheet.CanToggleBattleTime() && !IsBusy();
    case Previous:
    case Next:
        return m_sheet.CanStep();
    case Rename:
        return m_sheet.CanRename() && !IsBusy();
    case Map:
        return m_sheet.CanShowOnMap() && !IsBusy();
    default:
        return false;
    }
}

// ---- drawing

void CForceDataView::OnDraw(CDC* dc) {
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(dc, kSheetSize.cx, kSheetSize.cy);
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    memory.FillSolidRect(CRect(CPoint(0, 0), kSheetSize), kBack);
    if (m_picture.Is24Bit()) {
        // The sheet is the top of the picture; a DIB's rows run bottom-up, so its top rows are the
        // last scans.
        const int height = m_picture.Height();
        memory.SetDIBitsToDevice(0, 0, static_cast<DWORD>(kSheetSize.cx), static_cast<DWORD>(kSheetSize.cy), 0,
                                 height - kSheetSize.cy, 0, static_cast<UINT>(height), m_picture.Bits(),
                                 m_picture.Info(), DIB_RGB_COLORS);
    }
    const ForceSheetTexts& texts = m_sheet.Texts();
    CFont* oldFont = SelectSheetTitleText(memory, FontPMincho16);
    DrawField(memory, kName, texts.name, DT_LEFT);
    SelectSheetValueText(memory);
    DrawField(memory, kLocation, texts.location, DT_LEFT);
    DrawField(memory, kSeaCommand, texts.seaCommand, DT_CENTER);
    DrawField(memory, kLandCommand, texts.landCommand, DT_CENTER);
    DrawField(memory, kBattleSpeed, texts.battleSpeed, DT_RIGHT);
    DrawField(memory, kCruiseSpeed, texts.cruiseSpeed, DT_RIGHT);
    DrawField(memory, kMoveMode, texts.moveMode, DT_LEFT);
    DrawField(memory, kDestination, texts.destination, DT_LEFT);
    DrawField(memory, kRange, texts.range, DT_LEFT);
    DrawField(memory, kTotalSteps, texts.totalSteps, DT_RIGHT);
    for (std::size_t row = 0; row < kAircraftRows; ++row) {
        DrawField(memory, NotMovedCell(static_cast<int>(row)), texts.notMoved[row], DT_RIGHT);
        DrawField(memory, MovedCell(static_cast<int>(row)), texts.moved[row], DT_RIGHT);
    }
    for (std::size_t cell = 0; cell < kShipCountCells; ++cell)
        DrawField(memory, ShipCountCell(static_cast<int>(cell)), texts.shipCounts[cell], DT_RIGHT);
    if (m_bFleet) DrawField(memory, kBattleTime, texts.battleTime, DT_CENTER);
    memory.SelectObject(oldFont);

    // The buttons' faces over their places: disabled, else lit under the pointer.
    for (int button = 0; button < kButtonCount; ++button) {
        if (button == DayNight && !m_bFleet) continue;
        const ButtonFaces& faces = kButtons[static_cast<std::size_t>(button)];
        CPoint face(-1, -1);
        if (!IsButtonUsable(button))
            face = faces.disabled;
        else if (m_hover[static_cast<std::size_t>(button)])
            face = faces.hover;
        if (face.x < 0 || !m_picture.Is24Bit()) continue;
        const int height = m_picture.Height();
        const CSize size = faces.rect.Size();
        memory.SetDIBitsToDevice(faces.rect.left, faces.rect.top, static_cast<DWORD>(size.cx),
                                 static_cast<DWORD>(size.cy), face.x, height - face.y - size.cy, 0,
                                 static_cast<UINT>(height), m_picture.Bits(), m_picture.Info(), DIB_RGB_COLORS);
    }
    dc->BitBlt(0, 0, kSheetSize.cx, kSheetSize.cy, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(oldBitmap);
}

BOOL CForceDataView::OnEraseBkgnd(CDC*) { return NoEraseBackground(); }

HBRUSH CForceDataView::OnCtlColor(CDC* dc, CWnd*, UINT) {
    dc->SetTextColor(kText);
    dc->SetBkColor(kBack);
    return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
}

void CForceDataView::OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) {
    if (id != static_cast<int>(kShipListId) || !measureItem) return CView::OnMeasureItem(id, measureItem);
    CSize cell;
    MeasureZeroDigit(this, &FontGothic12, cell);
    const bool two = m_sheet.IsTwoLineRow(static_cast<int>(measureItem->itemID));
    measureItem->itemHeight = static_cast<UINT>(two ? 2 * cell.cy + 2 : cell.cy + 2);
}

void CForceDataView::OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) {
    if (id != static_cast<int>(kShipListId) || !drawItem) return CView::OnDrawItem(id, drawItem);
    CDC* dc = drawItem->hDC;
    const CRect row = drawItem->rcItem;
    dc->FillSolidRect(row, kBack);
    const int index = static_cast<int>(drawItem->itemID);
    if (index < 0 || index >= m_sheet.GetRowCount()) return;
    std::array<CString, 6> texts;
    m_sheet.GetRowTexts(index, texts);
    CFont* oldFont = dc->SelectObject(&FontGothic12);
    dc->SetTextColor(kText);
    dc->SetBkColor(kBack);
    CSize cell;
    MeasureZeroDigitDC(dc, &FontGothic12, cell);
    const bool two = m_sheet.IsTwoLineRow(index);
    for (std::size_t column = 0; column < kColumns.size(); ++column) {
        const RowColumn& at = kColumns[column];
        CRect rect(row.left + at.from, row.top, row.left + at.to, row.top + cell.cy + 2);
        if (column == kLoadColumn && two) {
            rect.bottom = row.bottom;
            dc->DrawText(texts[column], &rect, at.align);
        } else {
            dc->DrawText(texts[column], &rect, at.align | kLine);
        }
    }
    dc->SelectObject(oldFont);
    if (drawItem->itemState & ODS_FOCUS) dc->DrawFocusRect(row);
}

// ---- the mouse and the keys

void CForceDataView::InvalidateButton(int button) {
    const CRect rect = kButtons[static_cast<std::size_t>(button)].rect;
    InvalidateRect(&rect, FALSE);
}

void CForceDataView::ClearHover(int button) {
    m_hover[static_cast<std::size_t>(button)] = false;
    InvalidateButton(button);
}

void CForceDataView::OnMouseMove(UINT flags, CPoint point) {
    for (int button = 0; button < kButtonCount; ++button) {
        bool over = HitRect(button).PtInRect(point) != FALSE;
        if (button == Port && !m_sheet.IsInPort()) over = false;
        if (button == DayNight && !m_bFleet) over = false;
        if (over == m_hover[static_cast<std::size_t>(button)]) continue;
        m_hover[static_cast<std::size_t>(button)] = over;
        InvalidateButton(button);
    }
    CView::OnMouseMove(flags, point);
}

void CForceDataView::OnLButtonDown(UINT flags, CPoint point) {
    OnMouseMove(flags, point);
    if (m_hover[Close]) return CloseFrame();
    if (m_hover[Port]) return PressPort();
    if (m_hover[DayNight] || m_hover[Previous] || m_hover[Next]) {
        PressRepeatable();
        StartRepeat(CStepRepeat::kFirstMs);
        return;
    }
    if (m_hover[Rename] && IsButtonUsable(Rename)) return PressRename();
    if (m_hover[Map] && IsButtonUsable(Map)) {
        ClearHover(Map);
        SelectForceOnMap();
        return;
    }
    CView::OnLButtonDown(flags, point);
}

void CForceDataView::OnLButtonDblClk(UINT flags, CPoint point) {
    // Fast clicks all count: the second one of a pair steps again.
    OnMouseMove(flags, point);
    if (m_hover[DayNight] || m_hover[Previous] || m_hover[Next]) {
        PressRepeatable();
        StartRepeat(CStepRepeat::kFastMs);
        return;
    }
    CView::OnLButtonDblClk(flags, point);
}

void CForceDataView::OnLButtonUp(UINT flags, CPoint point) {
    StopRepeat();
    CView::OnLButtonUp(flags, point);
}

void CForceDataView::StartRepeat(UINT elapseMs) {
    StopRepeat();
    const int button = m_hover[Previous] ? Previous : m_hover[Next] ? Next : -1;
    if (button < 0 || !IsButtonUsable(button)) return;
    // The pointer is followed outside the sheet too, so leaving it ends the repeat.
    SetCapture();
    m_repeat.Start(elapseMs, button);
}

void CForceDataView::StopRepeat() {
    if (!m_repeat.IsRunning()) return;
    m_repeat.Stop();
    if (GetCapture() == this) ReleaseCapture();
}

void CForceDataView::OnTimer(UINT_PTR idEvent) {
    if (!m_repeat.IsTick(idEvent)) return CView::OnTimer(idEvent);
    const int button = m_repeat.Button();
    // Left or no longer usable: the repeat ends.
    if (button < 0 || !m_hover[static_cast<std::size_t>(button)] || !IsButtonUsable(button)) return StopRepeat();
    if (button == Previous)
        ShowPreviousForce();
    else
        ShowNextForce();
}

void CForceDataView::PressRepeatable() {
    if (!m_pForce) return;
    if (m_hover[DayNight] && IsButtonUsable(DayNight)) {
        m_pForce->SetDayBattle(m_pForce->IsDayBattle() ? 0 : 1);
        m_sheet.RefreshBattleTime(*m_pForce);
        InvalidateRect(&kBattleTime, FALSE);
        InvalidateButton(DayNight);
    } else if (m_hover[Previous] && IsButtonUsable(Previous)) {
        ShowPreviousForce();
    } else if (m_hover[Next] && IsButtonUsable(Next)) {
        ShowNextForce();
    }
}

void CForceDataView::PressPort() {
    if (!m_pForce || RefuseForPendingNotice("根拠地表示")) return;
    CBasePoint* port = m_pForce->GetPortBase();
    // A country has no sheet.
    if (IsBase(port)) ShowBaseDataSheet(static_cast<CBase*>(port));
}

void CForceDataView::PressRename() {
    CMainFrame* frame = GetMainFrame();
    if (!frame || !m_pForce) return;
    SetFrameDataWindowBusy(*frame, 1);
    ClearHover(Rename);
    if (CallFramePart(InstalledFrameParts(), &FrameParts::forceNameDlg, this, *m_pForce)) {
        UpdateTexts();
        Invalidate(TRUE);
        NotifyFramePopups(*frame, kObjectChangedMapPoint, m_pForce);
    }
    SetFrameDataWindowBusy(*frame, 0);
}

void CForceDataView::SelectForceOnMap() {
    CMainFrame* frame = GetMainFrame();
    if (frame && m_pForce) MapSelectionCommands::SelectOnMap(*frame, m_pForce);
}

void CForceDataView::CloseFrame() {
    if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(WM_CLOSE);
}

void CForceDataView::ShowNextForce() {
    const CTamrelDoc* doc = Doc();
    if (!doc) return;
    if (CBasePoint* next = CForceSheet::Stepped(*doc, m_pForce, m_bFleet != FALSE, DataFree(), 1)) SetForce(next);
}

void CForceDataView::ShowPreviousForce() {
    const CTamrelDoc* doc = Doc();
    if (!doc) return;
    if (CBasePoint* previous = CForceSheet::Stepped(*doc, m_pForce, m_bFleet != FALSE, DataFree(), -1))
        SetForce(previous);
}

void CForceDataView::OnChar(UINT nChar, UINT repeatCount, UINT flags) {
    if (nChar == VK_ESCAPE) return CloseFrame();
    if (nChar == VK_RETURN) {
        if (m_sheet.CanShowOnMap()) SelectForceOnMap();
        return;
    }
    CView::OnChar(nChar, repeatCount, flags);
}

void CForceDataView::OnSetFocus(CWnd* oldWnd) {
    CView::OnSetFocus(oldWnd);
    if (m_pShipList && m_pShipList->GetSafeHwnd()) m_pShipList->SetFocus();
}

void CForceDataView::OnContextMenu(CWnd* wnd, CPoint point) { CloseFrameOnRightClick(*this, wnd, point); }

LRESULT CForceDataView::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage()) return CView::OnRegisteredMessage(message, wParam, lParam);
    switch (static_cast<int>(wParam)) {
    case kTriggerRepaint:
        Invalidate(FALSE);
        break;
    case kTriggerListConfirmed:
        if (CShip* ship = m_sheet.GetShip(static_cast<int>(lParam))) ShowShipDataSheet(ship);
        break;
    case kTriggerListEnter:
        SelectForceOnMap();
        break;
    case kTriggerListRefresh:
        if (m_pForce)
            OpenDeveloperEditorAt(m_bFleet ? PopupKind::TaskForceEdit : PopupKind::SubMarineForceEdit, m_pForce);
        break;
    case kTriggerEscape:
        CloseFrame();
        break;
    default:
        break;
    }
    return 0;
}

// ---- the main frame's broadcast

void CForceDataView::OnObjectChanged(int kind, CObject* object) {
    switch (kind) {
    case kObjectChangedForceRemoving:
        OnForceRemoved(dynamic_cast<CBasePoint*>(object));
        break;
    case kObjectChangedShipLeftForce:
        OnShipMoved(dynamic_cast<CShip*>(object));
        break;
    case kObjectChangedShipRemoving:
        OnShipRemoved(dynamic_cast<CShip*>(object));
        break;
    default:
        break;
    }
}

void CForceDataView::OnForceRemoved(CBasePoint* force) {
    if (!force || force != m_pForce) return;
    // The sheet lets go of the force at once and goes with its frame; nothing here runs after.
    m_pForce = nullptr;
    StopRepeat();
    if (CFrameWnd* frame = GetParentFrame()) frame->DestroyWindow();
}

void CForceDataView::OnShipMoved(CShip* ship) {
    if (!ship || !m_pForce) return;
    if (m_sheet.FindRow(ship) >= 0 || ship->m_pLocation == m_pForce) UpdateTexts();
}

void CForceDataView::OnShipRemoved(CShip* ship) {
    const int row = m_sheet.FindRow(ship);
    if (row < 0) return;
    m_sheet.RemoveRow(row);
    if (m_pShipList && m_pShipList->GetSafeHwnd()) m_pShipList->DeleteString(static_cast<UINT>(row));
}
