#include "naval/SSBattleView.h"
#include "core/TurnSteps.h"

#include <algorithm>
#include <cstdio>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/BasePointArray.h"
#include "model/BitmapFile.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/DibOps.h"
#include "model/Picture24.h"
#include "model/Ship.h"
#include "naval/BattlePanel.h"
#include "naval/SSBattleLayout.h"
#include "naval/ShipDamageWnd.h"
#include "naval/ShipFireList.h"
#include "naval/ShipSymbolLayout.h"
#include "naval/TargetTypeDlg.h"
#include "platform/Cursor.h"
#include "platform/DC.h"
#include "platform/WindowDefs.h"
#include "shell/ExplosionWnd.h"
#include "shell/MainFrame.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/SpriteSheetLayouts.h"
#include "shell/StepStandIns.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNCREATE(CSSBattleView, CView)

using namespace SSBattleLayout;
using namespace ShipSymbolLayout;

namespace {

constexpr COLORREF kTextColor = RGB(255, 255, 255);
constexpr COLORREF kValueColor = RGB(255, 255, 0);
// The step the main frame ends the battle on.

// --- the seams of what does not exist yet

ShipRemovedNotice g_shipRemovedNotice = nullptr;

struct NoiseSeam : ISubmarineNoise {
    bool IsNoisy(const CShip&) override {
        RunStepStandIn(StepStandIn::SubmarineNoise);
        return false;
    }
};
NoiseSeam g_noiseSeam;

// The row of the class's symbol in the symbol sheets: its symbol number, else its ship type.
int SymbolRow(const CShip& ship) {
    const CClass* shipClass = ship.m_pClass;
    if (!shipClass) return 0;
    if (shipClass->m_nMiniPicture >= 0 && shipClass->m_nMiniPicture < kSymbolRows) return shipClass->m_nMiniPicture;
    return std::clamp(shipClass->m_nType, 0, kSymbolRows - 1);
}

} // namespace

void SetShipRemovedNotice(ShipRemovedNotice notice) { g_shipRemovedNotice = notice; }

CSSBattleView::CSSBattleView() = default;

CSSBattleView::~CSSBattleView() {
    if (m_pDamage && m_pDamage->GetSafeHwnd()) m_pDamage->DestroyWindow();
    if (m_pExplosion && m_pExplosion->GetSafeHwnd()) m_pExplosion->DestroyWindow();
}

CTamrelDoc* CSSBattleView::Doc() const {
    if (auto* doc = dynamic_cast<CTamrelDoc*>(GetDocument())) return doc;
    CMainFrame* frame = GetMainFrame();
    return frame ? frame->GetTamrelDoc() : nullptr;
}

void CSSBattleView::SetBattle(CTF* escorts, CSF* submarines, int detected, int weather) {
    m_rules.SetBattle(escorts, submarines, detected, weather);
}

CRect CSSBattleView::EscortPlace(int position) {
    const int group = position / CShipArray::kBattleLineSlots;
    const int k = position % CShipArray::kBattleLineSlots;
    const int x = kEscortLeft + (k % kEscortColumns) * kEscortPitchX;
    const int y = kEscortGroupTop[group] + (k / kEscortColumns) * kEscortGroupPitchY[group];
    return CRect(x, y, x + kSymbolSize.cx, y + kSymbolSize.cy);
}

CRect CSSBattleView::SubPlace(int position) {
    const int x = kSubLeft + (position / kSubRows) * kSubPitchX;
    const int y = kSubTop + (position % kSubRows) * kSubPitchY;
    return CRect(x, y, x + kSymbolSize.cx, y + kSymbolSize.cy);
}

void CSSBattleView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    SSBattleWorld world;
    if (CTamrelDoc* doc = Doc()) {
        world.ships = &doc->m_ShipArray;
        world.header = &doc->m_SinarioHeader;
        world.technology = &doc->m_Technology;
        world.history = &doc->m_HistoryArray;
    }
    world.remover = this;
    world.orders = this;
    world.noise = &g_noiseSeam;
    m_rules.SetUp(world);
    LoadPictures();
    ComposeScene();
    CRect client;
    GetClientRect(&client);
    if (CheckFlags[NOEFFECT]) {
        m_wipe.ShowAll(client);
        Invalidate(FALSE);
        Act(m_rules.Start());
        return;
    }
    // Without a timer to run the wipe the battle starts at once.
    if (!m_wipe.Start(*this, CScreenWipe::kOpeningTag)) Act(m_rules.Start());
}

void CSSBattleView::LoadPictures() {
    m_background.Load(kBackgroundPicture);
    for (int level = 0; level < kSymbolPictureCount; ++level) {
        char name[32];
        std::snprintf(name, sizeof name, kSymbolPicture, level + 1);
        if (m_symbols[level].Load(name) && m_symbolsMirror[level].Load(name))
            MirrorDib(m_symbolsMirror[level].Header(), m_symbolsMirror[level].Bits());
    }
    if (m_marks.Load(kMarkPicture) && m_marksMirror.Load(kMarkPicture))
        MirrorDib(m_marksMirror.Header(), m_marksMirror.Bits());
    m_buttons.DeleteObject();
    if (CTamrelDoc* doc = Doc()) {
        BITMAPINFOHEADER* header = nullptr;
        BYTE* bits = nullptr;
        doc->GetButtonImage(&header, &bits);
        if (header && bits) m_buttons.CreateFromDib(reinterpret_cast<const BITMAPINFO*>(header), bits);
    }
}

void CSSBattleView::ComposeScene() {
    m_scene.DeleteObject();
    if (!m_background.Covers(kScreenSize)) return;
    // A copy of the background takes the symbols; the background itself stays clean.
    std::vector<BYTE> bits(m_background.Bits(), m_background.Bits() + m_background.BitsSize());
    const auto drawShip = [&](const CShip& ship, const CRect& place, bool faceLeft) {
        const int level = std::clamp(ship.GetDamageLevel(), 0, 3);
        const CPicture24& sheet = faceLeft ? m_symbolsMirror[level] : m_symbols[level];
        const CPicture24& marks = faceLeft ? m_marksMirror : m_marks;
        const int row = SymbolRow(ship);
        if (marks.Height() >= (row + 1) * kMarkSize.cy)
            CopyDibRectKeyedTo(marks.Header(), m_background.Header(), marks.Bits(), bits.data(),
                               SymbolCell(row, kMarkSize), CPoint(place.left - kMarkOffset, place.top), kKeyColor);
        if (sheet.Height() >= (row + 1) * kSymbolSize.cy)
            CopyDibRectKeyedTo(sheet.Header(), m_background.Header(), sheet.Bits(), bits.data(),
                               SymbolCell(row, kSymbolSize), place.TopLeft(), kKeyColor);
    };
    const CShipArray& escorts = m_rules.GetEscortLine();
    for (int i = 0; i < escorts.GetSize() && i < CSSBattleRules::kEscortLineSlots; ++i)
        if (const CShip* ship = escorts.GetAtOrNull(i)) drawShip(*ship, EscortPlace(i), true);
    const CShipArray& subs = m_rules.GetSubLine();
    for (int i = 0; i < subs.GetSize() && i < CSSBattleRules::kSubLineSlots; ++i)
        if (const CShip* ship = subs.GetAtOrNull(i)) drawShip(*ship, SubPlace(i), m_rules.IsEvading());
    m_scene.CreateFromDib(reinterpret_cast<const BITMAPINFO*>(m_background.Header()), bits.data());
}

BOOL CSSBattleView::OnEraseBkgnd(CDC*) {
    // The scene covers the view; while the wipe runs, what lies below the shown part is the
    // screen before, and stays.
    return TRUE;
}

void CSSBattleView::OnDraw(CDC* dc) {
    CRect shown;
    GetClientRect(&shown);
    if (IsWiping()) shown = m_wipe.GetRevealed();
    if (shown.IsRectEmpty()) return;
    CRect client;
    GetClientRect(&client);
    CDC canvas;
    canvas.CreateCompatibleDC(dc);
    CBitmap surface;
    surface.CreateCompatibleBitmap(dc, client.Width(), client.Height());
    CBitmap* oldSurface = canvas.SelectObject(&surface);
    if (m_scene.GetSafeHandle()) {
        CDC scene;
        scene.CreateCompatibleDC(dc);
        CBitmap* old = scene.SelectObject(&m_scene);
        canvas.BitBlt(0, 0, client.Width(), client.Height(), &scene, 0, 0, SRCCOPY);
        scene.SelectObject(old);
    } else {
        canvas.FillSolidRect(client, kMissingPictureColor);
    }
    DrawTexts(canvas);
    if (m_panel.IsShown()) m_panel.Draw(canvas, m_rules.GetLog(), m_buttons);
    dc->BitBlt(shown.left, shown.top, shown.Width(), shown.Height(), &canvas, shown.left, shown.top, SRCCOPY);
    canvas.SelectObject(oldSurface);
}

void CSSBattleView::DrawTexts(CDC& dc) {
    CFont* oldFont = dc.SelectObject(&FontGothic16);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kValueColor);
    const auto text = [&](const CString& value, CRect rect) {
        dc.DrawText(value, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    };
    text(m_rules.GetSubName(), kSubNameRect);
    text(m_rules.GetEscortName(), kEscortNameRect);
    text(m_rules.GetWeatherName(), kWeatherRect);
    text(m_rules.GetModeText(), kModeRect);
    text(m_rules.GetChoiceText(), kChoiceRect);
    dc.SelectObject(&FontGothic12);
    dc.SetTextColor(kTextColor);
    const auto label = [&](const CShip& ship, const CRect& place) {
        CString name;
        ship.GetShipName(name);
        CRect rect(place.left, place.bottom + 1, place.left + kLabelSize.cx, place.bottom + 1 + kLabelSize.cy);
        dc.DrawText(name, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    };
    const CShipArray& escorts = m_rules.GetEscortLine();
    for (int i = 0; i < escorts.GetSize() && i < CShipArray::kBattleLineSlots; ++i)
        if (const CShip* ship = escorts.GetAtOrNull(i)) label(*ship, EscortPlace(i));
    const CShipArray& subs = m_rules.GetSubLine();
    for (int i = 0; i < subs.GetSize() && i < CSSBattleRules::kSubLineSlots; ++i)
        if (const CShip* ship = subs.GetAtOrNull(i)) label(*ship, SubPlace(i));
    dc.SelectObject(oldFont);
}

// --- the battle's steps

void CSSBattleView::Act(SSBattleStep step) {
    switch (step) {
    case SSBattleStep::Panel:
        ShowPanel();
        return;
    case SSBattleStep::Explosion:
        PlayExplosion();
        return;
    case SSBattleStep::HitWindow:
        OpenHitWindow();
        return;
    case SSBattleStep::End:
        EndBattle();
        return;
    case SSBattleStep::None:
        return;
    }
}

void CSSBattleView::ShowPanel() {
    CRect client;
    GetClientRect(&client);
    CPoint centre = client.CenterPoint();
    if (m_rules.GetPlacement() == CSSBattleRules::kPanelUpperRight)
        centre = CPoint(client.Width() * 3 / 4, client.Height() / 4);
    else if (m_rules.GetPlacement() == CSSBattleRules::kPanelLowerLeft)
        centre = CPoint(client.Width() / 4, client.Height() * 3 / 4);
    m_panel.Open(*this, CRect(centre.x - kPanelWidth / 2, centre.y - kPanelHeight / 2,
                              centre.x - kPanelWidth / 2 + kPanelWidth, centre.y - kPanelHeight / 2 + kPanelHeight));
}

void CSSBattleView::HidePanel() { m_panel.Close(*this); }

void CSSBattleView::PlayExplosion() {
    if (OptionAnimationSkipBitmap) {
        Act(m_rules.AfterExplosion());
        return;
    }
    auto explosion = std::make_unique<CExplosionWnd>();
    GetClientRect(&explosion->m_rcArea);
    explosion->m_nWeapon = m_rules.GetExplosionWeapon();
    explosion->m_bSide = m_rules.GetExplosionSide();
    explosion->SetSpecial(ExplosionSpecial::None);
    if (!explosion->Create(this)) {
        // A pop-up that cannot open does not hold the battle up.
        Act(m_rules.AfterExplosion());
        return;
    }
    m_pExplosion = std::move(explosion);
    m_pExplosion->StartAnimation();
}

void CSSBattleView::OpenHitWindow() {
    const CSSBattleRules::Fire& fire = m_rules.GetFire();
    auto window = std::make_unique<CShipDamageWnd>();
    window->m_pShip = fire.ship;
    window->m_nAttackKind = fire.attackKind;
    window->m_nWeapon = fire.weapon;
    window->m_nShots = fire.rounds;
    window->m_nHits = fire.hits;
    window->m_nHitRate = fire.rate;
    window->m_nSeaVariant = fire.seaVariant;
    if (!window->Create(this)) {
        Act(m_rules.AfterHitWindow());
        return;
    }
    m_pDamage = std::move(window);
}

void CSSBattleView::EndBattle() {
    if (m_bEnded) return;
    m_bEnded = 1;
    CBasePointArray* lost = m_rules.TakeLostForces();
    CMainFrame* frame = GetMainFrame();
    if (!frame) {
        delete lost;
        return;
    }
    PostStep(*frame, TurnStep::SubmarineBattleOver, reinterpret_cast<LPARAM>(lost));
}

bool CSSBattleView::IsIdle() const { return !m_wipe.IsRunning() && !m_pExplosion && !m_pDamage; }

void CSSBattleView::Continue() {
    if (!m_panel.IsShown() || !IsIdle()) return;
    HidePanel();
    Act(m_rules.Continue());
}

// The frame hears of the ship first, then the document takes it out of the game.
void CSSBattleView::RemoveShip(CShip* ship) {
    if (g_shipRemovedNotice)
        g_shipRemovedNotice(ship);
    else
        RunStepStandIn(StepStandIn::ShipRemovedBroadcast);
    if (CTamrelDoc* doc = Doc()) doc->RemoveShip(ship);
}

// --- the Japanese orders

bool CSSBattleView::OrderDepthCharges(CShipFireList& mounts, const CShipArray& submarines) {
    CTargetTypeDlg dlg(this);
    dlg.m_nMode = TargetTypeLayout::kModeDepthCharges;
    dlg.m_pTargets = &submarines;
    dlg.m_pFireList = &mounts;
    return dlg.DoModal() == IDOK;
}

bool CSSBattleView::OrderTorpedoes(CShipFireList& mounts, const CShipArray& escorts) {
    CTargetTypeDlg dlg(this);
    dlg.m_nMode = TargetTypeLayout::kModeTorpedoes;
    dlg.m_pTargets = &escorts;
    dlg.m_pFireList = &mounts;
    return dlg.DoModal() == IDOK;
}

// --- input

LRESULT CSSBattleView::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage()) return CView::OnRegisteredMessage(message, wParam, lParam);
    switch (static_cast<int>(wParam)) {
    case kTriggerAnimationTick:
        if (m_wipe.OnTick(*this, lParam) == CScreenWipe::TickResult::Finished) Act(m_rules.Start());
        return 0;
    case kTriggerExplosionDone:
        if (!m_pExplosion) return 0;
        m_pExplosion->DestroyWindow();
        m_pExplosion.reset();
        Act(m_rules.AfterExplosion());
        return 0;
    case kTriggerShipDamageDone:
        if (!m_pDamage) return 0;
        // The window lets go of the ship before the battle may take a sunk one out of the game.
        m_pDamage->DestroyWindow();
        m_pDamage.reset();
        {
            const SSBattleStep step = m_rules.AfterHitWindow();
            ComposeScene();
            Invalidate(FALSE);
            Act(step);
        }
        return 0;
    default:
        return 0;
    }
}

void CSSBattleView::OnMouseMove(UINT flags, CPoint point) {
    if (m_panel.IsShown() && IsIdle()) {
        FollowHover(*this, m_panel.ContinueLit(), m_panel.GetContinueRect(), point);
        HoldMouseWhileLit(*this, m_panel.ContinueLit());
    }
    CView::OnMouseMove(flags, point);
}

void CSSBattleView::OnLButtonDown(UINT flags, CPoint point) {
    if (m_panel.IsShown() && IsIdle() && m_panel.IsContinueLit() && m_panel.GetContinueRect().PtInRect(point)) {
        Continue();
        return;
    }
    CView::OnLButtonDown(flags, point);
}

void CSSBattleView::OnLButtonDblClk(UINT flags, CPoint point) { OnLButtonDown(flags, point); }

void CSSBattleView::OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) {
    if ((nChar == VK_RETURN || nChar == VK_SPACE) && m_panel.IsShown() && IsIdle()) {
        Continue();
        return;
    }
    CView::OnKeyDown(nChar, repeatCount, flags);
}

void CSSBattleView::OnContextMenu(CWnd* wnd, CPoint point) {
    if (!IsIdle()) return;
    if (RightClickClosesFrame(*this, point)) return;
    CView::OnContextMenu(wnd, point);
}
