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
#include "naval/SSBattleLayout.h"
#include "naval/ShipFireList.h"
#include "naval/TargetTypeDlg.h"
#include "platform/DC.h"
#include "platform/WindowDefs.h"
#include "shell/ExplosionWnd.h"
#include "shell/FrameAccess.h"
#include "shell/RegisteredMessages.h"
#include "shell/ShipDamageWnd.h"
#include "shell/ShipSymbolLayout.h"
#include "shell/SpriteSheetLayouts.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNCREATE(CSSBattleView, CBattleScreenView)

using namespace SSBattleLayout;
using namespace ShipSymbolLayout;

namespace {

constexpr COLORREF kTextColor = RGB(255, 255, 255);
constexpr COLORREF kValueColor = RGB(255, 255, 0);
const CBattlePanel::Look kPanelLook{&FontGothic16, DT_TOP, true, CBattlePanel::kSharedContinueFace, false};

} // namespace

CSSBattleView::CSSBattleView() : CBattleScreenView(kPanelLook) {}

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
    CBattleScreenView::OnInitialUpdate();
    SSBattleWorld world;
    if (CTamrelDoc* doc = Doc()) {
        world.ships = &doc->m_ShipArray;
        world.header = &doc->m_SinarioHeader;
        world.technology = &doc->m_Technology;
        world.history = &doc->m_HistoryArray;
    }
    world.remover = this;
    world.orders = this;
    m_rules.SetUp(world);
    LoadPictures();
    ComposeScene();
    StartOpening();
}

void CSSBattleView::BeginBattle() { Act(m_rules.Start()); }

void CSSBattleView::LoadPictures() {
    m_background.Load(kBackgroundPicture);
    for (int level = 0; level < kSymbolPictureCount; ++level) {
        CString name;
        name.Format(kSymbolPicture, level + 1);
        if (m_symbols[level].Load(name) && m_symbolsMirror[level].Load(name))
            MirrorDib(m_symbolsMirror[level].Header(), m_symbolsMirror[level].Bits());
    }
    if (m_marks.Load(kMarkPicture) && m_marksMirror.Load(kMarkPicture))
        MirrorDib(m_marksMirror.Header(), m_marksMirror.Bits());
}

void CSSBattleView::ComposeScene() {
    m_sceneBitmap.DeleteObject();
    if (!m_background.Covers(kScreenSize)) return;
    // A copy of the background takes the symbols; the background itself stays clean.
    const CPicture24& background = m_background;
    std::vector<BYTE> bits(background.Bits(), background.Bits() + background.BitsSize());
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
    m_sceneBitmap.CreateFromDib(reinterpret_cast<const BITMAPINFO*>(m_background.Header()), bits.data());
}

const CStringArrayPlus& CSSBattleView::PanelLog() const { return m_rules.GetLog(); }

void CSSBattleView::DrawLayers(CDC& dc) {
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
        ShowLogPanel();
        return;
    case SSBattleStep::Explosion:
        PlayStepExplosion();
        return;
    case SSBattleStep::HitWindow:
        OpenFireHitWindow();
        return;
    case SSBattleStep::End:
        EndBattle();
        return;
    case SSBattleStep::None:
        return;
    }
}

void CSSBattleView::ShowLogPanel() {
    CRect client;
    GetClientRect(&client);
    PanelPlace place = PanelPlace::Centre;
    if (m_rules.GetPlacement() == CSSBattleRules::kPanelUpperRight)
        place = PanelPlace::UpperRight;
    else if (m_rules.GetPlacement() == CSSBattleRules::kPanelLowerLeft)
        place = PanelPlace::LowerLeft;
    ShowPanel(place, client.Size(), CSize(kPanelWidth, kPanelHeight));
}

void CSSBattleView::PlayStepExplosion() {
    // Skipped, or a pop-up that cannot open, does not hold the battle up.
    if (OptionAnimationSkipBitmap ||
        !PlayExplosion(m_rules.GetExplosionWeapon(), m_rules.GetExplosionSide(), ExplosionSpecial::None))
        Act(m_rules.AfterExplosion());
}

void CSSBattleView::OnExplosionDone() { Act(m_rules.AfterExplosion()); }

void CSSBattleView::OpenFireHitWindow() {
    const CSSBattleRules::Fire& fire = m_rules.GetFire();
    if (!OpenHitWindow({fire.ship, fire.attackKind, fire.weapon, fire.rounds, fire.hits, fire.rate, fire.seaVariant}))
        Act(m_rules.AfterHitWindow());
}

void CSSBattleView::OnHitWindowClosed() {
    const SSBattleStep step = m_rules.AfterHitWindow();
    ComposeScene();
    Invalidate(FALSE);
    Act(step);
}

void CSSBattleView::EndBattle() {
    if (!EndOnce()) return;
    CBasePointArray* lost = m_rules.TakeLostForces();
    CWnd* frame = GetMainFrameWnd();
    if (!frame) {
        delete lost;
        return;
    }
    PostStep(*frame, TurnStep::SubmarineBattleOver, reinterpret_cast<LPARAM>(lost));
}

void CSSBattleView::OnContinue() { Act(m_rules.Continue()); }

// The document takes the ship out of the game; it tells the frame's windows first.
void CSSBattleView::RemoveShip(CShip* ship) {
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

void CSSBattleView::OnContextMenu(CWnd* wnd, CPoint point) {
    if (!IsIdle()) return;
    if (RightClickClosesFrame(*this, point)) return;
    CView::OnContextMenu(wnd, point);
}
