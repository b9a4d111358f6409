#include "maps/PointPanelWnd.h"

#include "model/ObjectChangedNotice.h"
#include "core/TurnSteps.h"

#include "air/AirOrganize.h"
#include "core/Notice.h"
#include "document/TamrelDoc.h"
#include "maps/PointPanelContent.h"
#include "maps/PointPanelLayout.h"
#include "model/BasePointArray.h"
#include "model/ObjectChangedNotice.h"
#include "model/Picture24.h"
#include "model/RefusalTexts.h"
#include "platform/Cursor.h"
#include "platform/DC.h"
#include "platform/FrameLayout.h"
#include "platform/PaintDC.h"
#include "platform/WinApp.h"
#include "shell/FrameAccess.h"
#include "shell/FrameSheets.h"
#include "shell/OperationFlows.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"

namespace {

PointPanelPopupHooks g_hooks;

constexpr int kNoHover = -1;

// Cell columns of the button pictures: enabled, enabled lit, (unused), refused, refused lit.
constexpr int kColumnEnabled = 0;
constexpr int kColumnEnabledLit = 94;
constexpr int kColumnRefused = 282;
constexpr int kColumnRefusedLit = 376;

UINT Trigger() { return GetTriggerMessage(); }

} // namespace

void SetPointPanelPopupHooks(const PointPanelPopupHooks& hooks) { g_hooks = hooks; }
const PointPanelPopupHooks& GetPointPanelPopupHooks() { return g_hooks; }

CPointPanelWnd::CPointPanelWnd() = default;

CPointPanelWnd::~CPointPanelWnd() {
    if (m_pObjects) m_pObjects->RemoveAll();
}

void CPointPanelWnd::SetObjectList(CBasePointArray* objects) {
    if (m_pObjects) m_pObjects->RemoveAll();
    m_pObjects.reset(objects);
}

CTamrelDoc* CPointPanelWnd::Doc() const {
    if (m_pDoc) return m_pDoc;
    return GetFrameDocument();
}

CWnd* CPointPanelWnd::StepTarget() const { return m_pStepTarget ? m_pStepTarget : AfxGetMainWnd(); }

void CPointPanelWnd::PostStep(TurnStep step, LPARAM lParam) const {
    if (CWnd* target = StepTarget()) ::PostStep(*target, step, lParam);
}

BOOL CPointPanelWnd::Create(CWnd* frame, bool mainFrameType, bool visible) {
    m_pFrame = frame;
    m_bMainFrameType = mainFrameType;
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_DLGFRAME | (visible ? WS_VISIBLE : 0);
    const CTamrelApp* app = GetTamrelApp();
    const char* className =
        app && !app->m_strPopupClass.IsEmpty() ? static_cast<const char*>(app->m_strPopupClass) : nullptr;
    return CreateEx(WS_EX_TOOLWINDOW, className, "", style, 0, 0, kPanelWidth, kPanelPageHeight,
                    frame ? frame->GetSafeHwnd() : nullptr, nullptr);
}

int CPointPanelWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    LoadDialogPicture(m_nKind == kPanelKindRoutePlot ? kPanelPlotButtonPicture : kPanelButtonPicture, m_buttonPicture);
    LoadDialogPicture(kPanelTabPicture, m_tabPicture);
    LoadDialogPicture(kPanelFlagPicture, m_flagPicture);
    if (CTamrelDoc* doc = Doc()) m_nKind = PointPanelRules::ResolveKind(m_nKind, doc->m_SinarioHeader.m_nPhase);
    if (m_pObjects) m_pSelectedObject = PointPanelRules::ChooseObject(*m_pObjects, m_nKind, m_pPresetObject);
    Rebuild();
    Place();
    m_bCreated = true;
    OpenOrRefreshForceList();
    if (PointPanelRules::MarksAtOpening(m_nKind)) PostMark(m_pSelectedObject);
    m_pPresetObject = nullptr;
    return 0;
}

void CPointPanelWnd::Place() {
    CRect window(CPoint(0, 0), m_clientSize);
    AdjustWindowRectEx(&window, GetStyle(), FALSE, GetExStyle());
    CPoint topLeft = PointPanelRules::GetRememberedPosition(m_bMainFrameType);
    if (topLeft.x == kNotPlaced) {
        CRect frameRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
        if (m_pFrame) m_pFrame->GetWindowRect(&frameRect);
        topLeft = CPoint(frameRect.left + (frameRect.Width() - window.Width()) / 2,
                         frameRect.top + (frameRect.Height() - window.Height()) / 2);
    }
    m_bPlacing = true;
    SetWindowPos(static_cast<const CWnd*>(nullptr), topLeft.x, topLeft.y, window.Width(), window.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    m_bPlacing = false;
}

void CPointPanelWnd::OnDestroy() {
    CloseCommandPopup();
    if (m_pForceList) {
        CWnd* list = m_pForceList;
        m_pForceList = nullptr;
        list->DestroyWindow();
    }
    if (m_nHover != kNoHover && GetCapture() == this) ReleaseCapture();
    if (m_pFrame)
        m_pFrame->SendMessage(GetCloseMessage(), reinterpret_cast<WPARAM>(this), reinterpret_cast<LPARAM>(m_hWnd));
    CWnd::OnDestroy();
}

void CPointPanelWnd::PostNcDestroy() { delete this; }

void CPointPanelWnd::OnClose() {
    PostMark(nullptr);
    DestroyWindow();
}

void CPointPanelWnd::PostMark(CBasePoint* object) {
    // The force being organised is not a map object the frame can mark.
    if (object && IsForceOrganize(object)) object = nullptr;
    PostStep(TurnStep::PanelMark, reinterpret_cast<LPARAM>(object));
}

// ---- content

int CPointPanelWnd::SelectedIndex() const {
    if (!m_pObjects) return -1;
    for (int i = 0; i < m_pObjects->GetSize(); ++i)
        if (m_pObjects->GetAtOrNull(i) == m_pSelectedObject) return i;
    return -1;
}

void CPointPanelWnd::Rebuild() {
    m_buttons = PanelButtonBar{};
    m_texts.Clear();
    m_nHover = kNoHover;
    m_clientSize = CSize(kPanelWidth, kPanelPageHeight);
    LoadDialogPicture(kPanelPagePicture, m_pagePicture);
    CBasePoint* object = m_pSelectedObject;
    if (!object) return;
    m_nPage = PointPanelRules::ChoosePage(IsBase(object));
    m_nFlagRow = PointPanelRules::FlagRow(IsForceOrganize(object) ? kSideJapan : object->GetSide(),
                                          IsBase(object) && static_cast<CBase*>(object)->IsLandBattleContinuing());
    m_bOverseas = IsBase(object) && static_cast<CBase*>(object)->m_nRegion != 0;
    CTamrelDoc* doc = Doc();
    PanelObjectFacts facts;
    if (doc) {
        const CPoint clicked = m_pObjects ? m_pObjects->m_ptReference : object->GetPosition();
        PointPanelContent::FillTexts(*doc, *object, m_nPage, m_nKind, clicked, m_texts);
        facts = PointPanelContent::GatherFacts(*doc, *object, *m_pObjects, SelectedIndex(), AirOrganiser());
    } else {
        m_texts.name = object->GetDisplayName();
    }
    m_facts = facts;
    m_clientSize.cy = PanelCommandRules::BuildBar(m_nKind, facts, m_buttons);
}

void CPointPanelWnd::SelectObject(CBasePoint* object) { m_pSelectedObject = object; }

const IAirMissionOrganiser* CPointPanelWnd::AirOrganiser() const {
    if (g_hooks.airOrganiser) return g_hooks.airOrganiser();
    // Else the mission the main frame is planning, when its organiser tells its targets.
    CMainFrame* frame = GetMainFrame();
    return frame ? GetAirMissionFlow(*frame).GetAirOrganize() : nullptr;
}

void CPointPanelWnd::Refresh() {
    Rebuild();
    if (m_bCreated) {
        SetClientSize(*this, m_clientSize);
        Invalidate(FALSE);
    }
}

void CPointPanelWnd::SetObjects(CBasePointArray* objects) {
    SetObjectList(objects);
    CloseCommandPopup();
    m_pSelectedObject = m_pObjects ? PointPanelRules::ChooseObject(*m_pObjects, kPanelKindOperation, nullptr) : nullptr;
    OpenOrRefreshForceList();
    PostMark(m_pSelectedObject);
    Refresh();
}

CBasePointArray* CPointPanelWnd::DetachObjectsAndClose() {
    CBasePointArray* objects = m_pObjects.release();
    DestroyWindow();
    return objects;
}

void CPointPanelWnd::CloneCommandPopups(CPointPanelWnd& old) {
    if (old.m_pCommandPopup && g_hooks.cloneCommandPopups) g_hooks.cloneCommandPopups(*this, *old.m_pCommandPopup);
}

void CPointPanelWnd::RefreshObject(CBasePoint* object) {
    if (object && object == m_pSelectedObject) {
        m_texts.name = object->GetDisplayName();
        Invalidate(FALSE);
    }
    if (m_pForceList && g_hooks.refreshForceListRow) g_hooks.refreshForceListRow(*m_pForceList, object);
}

void CPointPanelWnd::OnObjectChanged(int kind, CObject* object) {
    auto* point = dynamic_cast<CBasePoint*>(object);
    if (!point) return;
    if (kind == kObjectChangedMapPoint) {
        RefreshObject(point);
    } else if (kind == kObjectChangedForceRemoving && m_pObjects) {
        for (int i = 0; i < m_pObjects->GetSize(); ++i) {
            if (m_pObjects->GetAt(i) != point) continue;
            OnClose();
            return;
        }
    }
}

void CPointPanelWnd::OpenOrRefreshForceList() {
    const int count = m_pObjects ? m_pObjects->GetSize() : 0;
    if (count <= 1) {
        if (m_pForceList) {
            CWnd* list = m_pForceList;
            m_pForceList = nullptr;
            list->DestroyWindow();
        }
        return;
    }
    if (m_pForceList) {
        if (g_hooks.refreshForceList) g_hooks.refreshForceList(*m_pForceList, *m_pObjects, SelectedIndex());
    } else if (g_hooks.openForceList) {
        m_pForceList = g_hooks.openForceList(*this, *m_pObjects, SelectedIndex());
    }
}

void CPointPanelWnd::CloseCommandPopup() {
    if (!m_pCommandPopup) return;
    CWnd* popup = m_pCommandPopup;
    m_pCommandPopup = nullptr;
    popup->DestroyWindow();
}

CRect CPointPanelWnd::GetButtonScreenRect(PanelButton button) const {
    CRect rect = m_buttons[static_cast<size_t>(button)].rect;
    if (rect.IsRectEmpty() || !m_hWnd) return rect;
    CPoint topLeft(rect.left, rect.top);
    ClientToScreen(&topLeft);
    return CRect(topLeft, rect.Size());
}

// ---- painting

BOOL CPointPanelWnd::OnEraseBkgnd(CDC*) { return TRUE; }

void CPointPanelWnd::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas canvas(dc, m_pagePicture, m_clientSize, kMissingPictureColor);
    CDC& out = canvas.Canvas();
    if (canvas.HasPicture() && m_nPage != 0)
        canvas.Face(CRect(0, 0, kPanelWidth, kPanelPageHeight), CPoint(0, kPanelPageHeight * m_nPage));
    CDC parts;
    parts.CreateCompatibleDC(&dc);
    if (m_flagPicture.GetSurface() && m_pSelectedObject) {
        CBitmap* old = parts.SelectObject(&m_flagPicture);
        out.BitBlt(kPanelFlagAt.x, kPanelFlagAt.y, kPanelFlagSize.cx, kPanelFlagSize.cy, &parts, 0,
                   kPanelFlagSize.cy * m_nFlagRow, SRCCOPY);
        parts.SelectObject(old);
    }
    if (m_tabPicture.GetSurface()) {
        CBitmap* old = parts.SelectObject(&m_tabPicture);
        if (m_nPage == 0 && m_bOverseas)
            out.BitBlt(kPanelOverseasMarkerAt.x, kPanelOverseasMarkerAt.y, kPanelOverseasMarkerFace.Width(),
                       kPanelOverseasMarkerFace.Height(), &parts, kPanelOverseasMarkerFace.left,
                       kPanelOverseasMarkerFace.top, SRCCOPY);
        if (m_nHover >= kPanelTabHoverBase) {
            const int tab = m_nHover - kPanelTabHoverBase;
            const CRect& r = kPanelTabRects[tab];
            out.BitBlt(r.left, r.top, r.Width(), r.Height(), &parts, kPanelTabFaces[tab].x, kPanelTabFaces[tab].y,
                       SRCCOPY);
        }
        parts.SelectObject(old);
    }
    if (m_buttonPicture.GetSurface()) {
        CBitmap* old = parts.SelectObject(&m_buttonPicture);
        for (int i = 0; i < kPanelButtonCount; ++i) {
            const PanelButtonState& state = m_buttons[static_cast<size_t>(i)];
            if (state.rect.IsRectEmpty()) continue;
            const bool lit = m_nHover == i;
            const int column =
                state.refusal ? (lit ? kColumnRefusedLit : kColumnRefused) : (lit ? kColumnEnabledLit : kColumnEnabled);
            out.BitBlt(state.rect.left, state.rect.top, state.rect.Width(), state.rect.Height(), &parts, column,
                       state.pictureRow, SRCCOPY);
        }
        parts.SelectObject(old);
    }
    out.SetBkMode(TRANSPARENT);
    CFont* oldFont = out.SelectObject(&FontGothic14);
    out.SetTextColor(RGB(255, 255, 0));
    CRect nameBox = kPanelNameRect;
    out.DrawText(m_texts.name, &nameBox, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    out.SelectObject(&FontGothic12);
    out.SetTextColor(RGB(255, 255, 255));
    for (int i = 0; i < m_texts.count; ++i) {
        const PanelText& item = m_texts.items[static_cast<size_t>(i)];
        CRect box = item.box;
        const UINT align = item.align == PanelAlign::Right    ? DT_RIGHT
                           : item.align == PanelAlign::Centre ? DT_CENTER
                                                              : DT_LEFT;
        out.DrawText(item.text, &box, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    out.SelectObject(oldFont);
}

// ---- mouse and keys

int CPointPanelWnd::ItemAt(CPoint point) const {
    for (int i = 0; i < kPanelButtonCount; ++i) {
        if (m_buttons[static_cast<size_t>(i)].rect.PtInRect(point)) return i;
    }
    const int tab = PointPanelRules::TabAt(point);
    // Only the tabs of the other two pages react.
    if (tab >= 0 && m_pSelectedObject && tab != m_nPage % kPanelTabCount) return kPanelTabHoverBase + tab;
    return kNoHover;
}

void CPointPanelWnd::SetHover(int item) {
    if (item == m_nHover) return;
    m_nHover = item;
    Invalidate(FALSE);
    if (item != kNoHover) {
        if (GetCapture() != this) SetCapture();
    } else if (GetCapture() == this) {
        ReleaseCapture();
    }
}

void CPointPanelWnd::OnMouseMove(UINT flags, CPoint point) {
    CRect client(CPoint(0, 0), m_clientSize);
    if (!client.PtInRect(point)) {
        // Over another window (a command pop-up or the force list over the panel): let it light its row.
        SetHover(kNoHover);
        CPoint screen = point;
        ClientToScreen(&screen);
        if (CWnd* other = WindowFromPoint(screen); other && other != this) {
            other->ScreenToClient(&screen);
            other->SendMessage(WM_MOUSEMOVE, flags, MAKELPARAM(screen.x, screen.y));
        }
        return;
    }
    SetHover(ItemAt(point));
}

void CPointPanelWnd::OnLButtonDown(UINT, CPoint point) {
    const int item = ItemAt(point);
    if (item == kNoHover) return;
    if (item >= kPanelTabHoverBase) {
        const int tab = item - kPanelTabHoverBase;
        PointPanelRules::SetSharedPage(tab);
        SetHover(kNoHover);
        Refresh();
        return;
    }
    PressButton(static_cast<PanelButton>(item));
}

void CPointPanelWnd::OnContextMenu(CWnd* wnd, CPoint point) {
    CPoint inside = point;
    ScreenToClient(&inside);
    if (!CRect(CPoint(0, 0), m_clientSize).PtInRect(inside)) {
        // The caption and the frame keep their own menu.
        CWnd::OnContextMenu(wnd, point);
        return;
    }
    if (GetCapture() == this) ReleaseCapture();
    OnClose();
}

void CPointPanelWnd::OnChar(UINT nChar, UINT, UINT) {
    if (m_pCommandPopup) {
        if (SendStep(*m_pCommandPopup, TurnStep::PopupKey, static_cast<LPARAM>(nChar)) != 0 && GetCapture() == this)
            ReleaseCapture();
        return;
    }
    const PanelButton button = PanelCommandRules::ButtonForKey(nChar, m_buttons);
    if (button != PanelButton::Count) PressButton(button);
}

void CPointPanelWnd::OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) {
    if (nChar == VK_ESCAPE) {
        CloseCommandPopup();
        return;
    }
    CWnd::OnKeyDown(nChar, repeatCount, flags);
}

void CPointPanelWnd::OnMove(int x, int y) {
    CWnd::OnMove(x, y);
    if (!m_bCreated || m_bPlacing) return;
    CRect window;
    GetWindowRect(&window);
    PointPanelRules::SetRememberedPosition(m_bMainFrameType, window.TopLeft());
    if (m_pCommandPopup && g_hooks.repositionCommandPopup && g_hooks.commandPopupMode) {
        const int mode = g_hooks.commandPopupMode(*m_pCommandPopup);
        const PanelButton anchor = mode <= 1 ? PanelButton::Air : mode <= 6 ? PanelButton::Sea : PanelButton::Land;
        g_hooks.repositionCommandPopup(*m_pCommandPopup, GetButtonScreenRect(anchor));
    }
    if (m_pForceList)
        m_pForceList->SetWindowPos(static_cast<const CWnd*>(nullptr), window.right, window.top, 0, 0,
                                   SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CPointPanelWnd::OnShowWindow(BOOL show, UINT status) {
    CWnd::OnShowWindow(show, status);
    if (m_pForceList) m_pForceList->ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE);
}

LRESULT CPointPanelWnd::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == Trigger() && IsStep(wParam, TurnStep::SwitchObject)) {
        CloseCommandPopup();
        if (m_pObjects) {
            SelectObject(m_pObjects->GetAtOrNull(static_cast<int>(lParam)));
            PostMark(m_pSelectedObject);
            Refresh();
        }
        return 0;
    }
    if (message == GetCloseMessage()) {
        if (reinterpret_cast<CWnd*>(wParam) == m_pCommandPopup) m_pCommandPopup = nullptr;
        if (reinterpret_cast<CWnd*>(wParam) == m_pForceList) m_pForceList = nullptr;
        return 0;
    }
    return CWnd::OnRegisteredMessage(message, wParam, lParam);
}

// ---- the buttons

void CPointPanelWnd::PressButton(PanelButton button) {
    const PanelButtonState& state = m_buttons[static_cast<size_t>(button)];
    if (state.rect.IsRectEmpty()) return;
    if (GetCapture() == this) ReleaseCapture();
    if (state.refusal != 0) {
        ShowRefusal(button, state.refusal);
        CPoint cursor;
        GetCursorPos(&cursor);
        ScreenToClient(&cursor);
        m_nHover = kNoHover;
        SetHover(ItemAt(cursor));
        return;
    }
    m_nHover = kNoHover;
    Invalidate(FALSE);
    CBasePoint* object = m_pSelectedObject;
    switch (button) {
    case PanelButton::Details:
        CloseCommandPopup();
        if (g_hooks.showUnitData)
            g_hooks.showUnitData(object);
        else
            ShowUnitDataSheet(object);
        return;
    case PanelButton::Sea:
    case PanelButton::Air:
    case PanelButton::Land:
        CloseCommandPopup();
        if (g_hooks.openCommandPopup)
            m_pCommandPopup = g_hooks.openCommandPopup(*this, object, PanelCommandRules::PopupMode(button, m_facts),
                                                       GetButtonScreenRect(button));
        return;
    case PanelButton::Landing:
        if (IsBase(object) && !ConfirmLanding()) return;
        PostStep(TurnStep::AirTarget, reinterpret_cast<LPARAM>(object));
        return;
    case PanelButton::CourseChange:
    case PanelButton::StartMove:
        if (const std::optional<TurnStep> step = PanelCommandRules::StepOf(button)) PostStep(*step);
        OnClose();
        return;
    case PanelButton::EnterPort:
        EnterPort();
        return;
    case PanelButton::CircleLabel:
    case PanelButton::Filler:
        return;
    default:
        if (const std::optional<TurnStep> step = PanelCommandRules::StepOf(button))
            PostStep(*step, reinterpret_cast<LPARAM>(object));
        return;
    }
}

void CPointPanelWnd::ShowRefusal(PanelButton button, int code) {
    if (m_pFrame) SendStep(*m_pFrame, TurnStep::EnableLargeMap);
    ShowNotice(PanelCommandRules::Caption(button), CString(GetRefusalText(code)));
    if (m_pFrame) SendStep(*m_pFrame, TurnStep::EnableLargeMap, 1);
}

bool CPointPanelWnd::ConfirmLanding() {
    if (!g_hooks.landingWarnings) return true;
    auto* base = dynamic_cast<CBase*>(m_pSelectedObject);
    if (!base) return true;
    return PanelCommandRules::AskLandingWarnings(g_hooks.landingWarnings(*base));
}

void CPointPanelWnd::EnterPort() {
    // The program installs the dialog; a panel without it has no port to offer.
    if (!g_hooks.runEntryPortDialog) return;
    CBasePoint* port = g_hooks.runEntryPortDialog(*this, m_pSelectedObject);
    if (port) PostStep(TurnStep::EnterPort, reinterpret_cast<LPARAM>(port));
}
