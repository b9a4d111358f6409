#include "shell/BattleScreenView.h"

#include <algorithm>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "model/Class.h"
#include "model/Picture24.h"
#include "model/Ship.h"
#include "platform/DC.h"
#include "platform/WindowDefs.h"
#include "shell/AnimationTimer.h"
#include "shell/ExplosionWnd.h"
#include "shell/FrameAccess.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/ShipDamageWnd.h"
#include "shell/ShipSymbolLayout.h"

IMPLEMENT_DYNAMIC(CBattleScreenView, CView)

namespace {

constexpr int kTicksPerRedraw = 16;

} // namespace

CBattleScreenView::CBattleScreenView(const CBattlePanel::Look& look) : m_panel(look) {}

CBattleScreenView::~CBattleScreenView() {
    // A running timer goes first: its ticks must not reach a view that is going.
    StopApproach();
    if (m_pDamage && m_pDamage->GetSafeHwnd()) m_pDamage->DestroyWindow();
    if (m_pExplosion && m_pExplosion->GetSafeHwnd()) m_pExplosion->DestroyWindow();
}

CTamrelDoc* CBattleScreenView::Doc() const {
    if (auto* doc = dynamic_cast<CTamrelDoc*>(GetDocument())) return doc;
    return GetFrameDocument();
}

int CBattleScreenView::SymbolRow(const CShip& ship) {
    using ShipSymbolLayout::kSymbolRows;
    const CClass* shipClass = ship.m_pClass;
    if (!shipClass) return 0;
    if (shipClass->m_nMiniPicture >= 0 && shipClass->m_nMiniPicture < kSymbolRows) return shipClass->m_nMiniPicture;
    return std::clamp(shipClass->m_nType, 0, kSymbolRows - 1);
}

void CBattleScreenView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    m_buttons.DeleteObject();
    if (CTamrelDoc* doc = Doc()) {
        BITMAPINFOHEADER* header = nullptr;
        BYTE* bits = nullptr;
        doc->GetButtonImage(&header, &bits);
        if (header && bits) m_buttons.CreateFromDib(reinterpret_cast<const BITMAPINFO*>(header), bits);
    }
}

void CBattleScreenView::StartOpening() {
    if (CheckFlags[NOEFFECT]) {
        CRect client;
        GetClientRect(&client);
        m_wipe.ShowAll(client);
        Invalidate(FALSE);
        BeginBattle();
        return;
    }
    // Without a timer to run the wipe the battle starts at once.
    if (!m_wipe.Start(*this, CScreenWipe::kOpeningTag)) BeginBattle();
}

// --- drawing

BOOL CBattleScreenView::OnEraseBkgnd(CDC*) {
    // The scene covers the view; while the wipe runs, what lies below the shown part is the
    // screen before, and stays.
    return TRUE;
}

void CBattleScreenView::OnDraw(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    CRect shown = client;
    if (IsWiping()) shown = m_wipe.GetRevealed();
    m_wipe.ResetTickCount();
    m_nTickCount = 0;
    // Only the part the paint may change is drawn. The window's surface is already off the screen
    // until it is composed, so the frame is put together right there.
    CRect area;
    dc->GetClipBox(&area);
    area.IntersectRect(area, shown);
    if (area.IsRectEmpty()) return;
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(area);
    if (m_sceneBitmap.GetSafeHandle()) {
        // Black where the scene does not reach.
        const CSize sceneSize = m_sceneBitmap.GetSize();
        if (sceneSize.cx < client.Width() || sceneSize.cy < client.Height()) dc->FillSolidRect(client, RGB(0, 0, 0));
        CDC scene;
        scene.CreateCompatibleDC(dc);
        CBitmap* old = scene.SelectObject(&m_sceneBitmap);
        dc->BitBlt(0, 0, client.Width(), client.Height(), &scene, 0, 0, SRCCOPY);
        scene.SelectObject(old);
    } else {
        dc->FillSolidRect(client, kMissingPictureColor);
    }
    DrawLayers(*dc);
    if (m_panel.IsShown()) m_panel.Draw(*dc, PanelLog(), m_buttons);
    dc->RestoreDC(saved);
}

void CBattleScreenView::RedrawAfterTick(const CRect* changed) {
    InvalidateRect(changed, FALSE);
    if (++m_nTickCount >= kTicksPerRedraw) UpdateWindow();
}

// --- the steps

bool CBattleScreenView::IsIdle() const {
    return !m_bEnded && !IsWiping() && !m_pApproach && !m_pExplosion && !m_pDamage;
}

bool CBattleScreenView::WaitsForContinue() const {
    if (m_pDamage) return m_pDamage->IsFinished();
    return IsPanelShown() && !IsWiping() && !m_pApproach && !m_pExplosion;
}

bool CBattleScreenView::EndOnce() {
    if (m_bEnded) return false;
    m_bEnded = 1;
    return true;
}

void CBattleScreenView::Continue() {
    if (!m_panel.IsShown() || !IsIdle()) return;
    HidePanel();
    OnContinue();
}

void CBattleScreenView::ShowPanel(PanelPlace place, CSize area, CSize size) {
    CPoint centre(area.cx / 2, area.cy / 2);
    if (place == PanelPlace::LowerLeft) centre = CPoint(area.cx / 4, area.cy * 3 / 4);
    if (place == PanelPlace::UpperRight) centre = CPoint(area.cx * 3 / 4, area.cy / 4);
    ShowPanel(CRect(CPoint(centre.x - size.cx / 2, centre.y - size.cy / 2), size));
}

bool CBattleScreenView::PlayExplosion(int weapon, int side, ExplosionSpecial special, int variant) {
    auto explosion = std::make_unique<CExplosionWnd>();
    GetClientRect(&explosion->m_rcArea);
    explosion->m_nWeapon = weapon;
    explosion->m_bSide = side;
    explosion->m_bVariant = variant;
    explosion->SetSpecial(special);
    if (!explosion->Create(this)) return false;
    m_pExplosion = std::move(explosion);
    m_pExplosion->StartAnimation();
    return true;
}

void CBattleScreenView::CloseExplosion() {
    if (m_pExplosion->GetSafeHwnd()) m_pExplosion->DestroyWindow();
    m_pExplosion.reset();
    OnExplosionDone();
}

bool CBattleScreenView::OpenHitWindow(const HitWindowFire& fire) {
    auto window = std::make_unique<CShipDamageWnd>();
    window->m_pShip = fire.ship;
    window->m_nAttackKind = fire.attackKind;
    window->m_nWeapon = fire.weapon;
    window->m_nShots = fire.shots;
    window->m_nHits = fire.hits;
    window->m_nHitRate = fire.rate;
    window->m_nSeaVariant = fire.seaVariant;
    if (!window->Create(this)) return false;
    m_pDamage = std::move(window);
    return true;
}

void CBattleScreenView::CloseHitWindow() {
    // The window lets go of the ship before the battle may take a sunk one out of the game.
    if (m_pDamage->GetSafeHwnd()) m_pDamage->DestroyWindow();
    m_pDamage.reset();
    OnHitWindowClosed();
}

bool CBattleScreenView::StartApproach(int tag, UINT periodMs) {
    m_nApproachTicks = 0;
    m_pApproach = std::make_unique<CAnimationTimer>(GetSafeHwnd());
    m_pApproach->SetTag(tag);
    if (m_pApproach->Start(periodMs)) {
        // What moves shows its first frame at the next paint.
        Invalidate(FALSE);
        return true;
    }
    m_pApproach.reset();
    return false;
}

void CBattleScreenView::StopApproach() {
    m_nApproachTicks = 0;
    if (!m_pApproach) return;
    m_pApproach->Stop();
    m_pApproach.reset();
}

// --- input

LRESULT CBattleScreenView::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage()) return CView::OnRegisteredMessage(message, wParam, lParam);
    switch (static_cast<int>(wParam)) {
    case kTriggerAnimationTick:
        if (IsWiping()) {
            if (m_wipe.OnTick(*this, lParam) == CScreenWipe::TickResult::Finished) BeginBattle();
        } else if (m_pApproach && static_cast<UINT>(lParam) == m_pApproach->GetTimerId()) {
            ++m_nApproachTicks;
            OnApproachTick();
        }
        return 0;
    case kTriggerExplosionDone:
        if (m_pExplosion) CloseExplosion();
        return 0;
    case kTriggerShipDamageDone:
        if (m_pDamage) CloseHitWindow();
        return 0;
    default:
        return 0;
    }
}

void CBattleScreenView::OnMouseMove(UINT flags, CPoint point) {
    if (m_panel.IsShown() && IsIdle()) {
        FollowHover(*this, m_panel.ContinueLit(), m_panel.GetContinueRect(), point);
        HoldMouseWhileLit(*this, m_panel.ContinueLit());
    }
    CView::OnMouseMove(flags, point);
}

void CBattleScreenView::OnLButtonDown(UINT flags, CPoint point) {
    if (m_panel.IsShown() && IsIdle() && m_panel.IsContinueLit() && m_panel.GetContinueRect().PtInRect(point)) {
        Continue();
        return;
    }
    CView::OnLButtonDown(flags, point);
}

void CBattleScreenView::OnLButtonDblClk(UINT flags, CPoint point) { OnLButtonDown(flags, point); }

void CBattleScreenView::OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) {
    if ((nChar == VK_RETURN || nChar == VK_SPACE) && m_panel.IsShown() && IsIdle()) {
        Continue();
        return;
    }
    CView::OnKeyDown(nChar, repeatCount, flags);
}
