#include "naval/SSBattleView.h"
#include "core/TurnSteps.h"

#include <algorithm>
#include <cstdio>
#include <utility>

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

BattleSceneLine CSSBattleView::SceneContent(int line) const {
    BattleSceneLine content;
    // The escorts face left, towards the boats; the boats face them unless they turn away.
    content.facing = line == 0 || m_rules.IsEvading();
    const CShipArray& ships = line == 0 ? m_rules.GetEscortLine() : m_rules.GetSubLine();
    const int slots = line == 0 ? CSSBattleRules::kEscortLineSlots : CSSBattleRules::kSubLineSlots;
    const int count = std::clamp(ships.GetSize(), 0, slots);
    content.places.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        if (const CShip* ship = ships.GetAtOrNull(i))
            content.places[static_cast<size_t>(i)] = {ship, std::clamp(ship->GetDamageLevel(), 0, 3), SymbolRow(*ship)};
    return content;
}

CRect CSSBattleView::PlaceArea(int line, int position) {
    const CRect place = line == 0 ? EscortPlace(position) : SubPlace(position);
    CRect area = place;
    area.UnionRect(area, CRect(CPoint(place.left - kMarkOffset, place.top), kMarkSize));
    area.UnionRect(area, CRect(CPoint(place.left, place.bottom + 1), kLabelSize));
    return area;
}

void CSSBattleView::DrawLines(const CRect& area) {
    const auto drawShip = [&](const CShip& ship, const CRect& place, bool faceLeft) {
        const int level = std::clamp(ship.GetDamageLevel(), 0, 3);
        const CPicture24& sheet = faceLeft ? m_symbolsMirror[level] : m_symbols[level];
        const CPicture24& marks = faceLeft ? m_marksMirror : m_marks;
        const int row = SymbolRow(ship);
        if (marks.Height() >= (row + 1) * kMarkSize.cy)
            CopyBattleSceneCell(marks, m_scene, SymbolCell(row, kMarkSize), CPoint(place.left - kMarkOffset, place.top),
                                area);
        if (sheet.Height() >= (row + 1) * kSymbolSize.cy)
            CopyBattleSceneCell(sheet, m_scene, SymbolCell(row, kSymbolSize), place.TopLeft(), area);
    };
    const CShipArray& escorts = m_rules.GetEscortLine();
    for (int i = 0; i < escorts.GetSize() && i < CSSBattleRules::kEscortLineSlots; ++i)
        if (const CShip* ship = escorts.GetAtOrNull(i)) drawShip(*ship, EscortPlace(i), true);
    const CShipArray& subs = m_rules.GetSubLine();
    for (int i = 0; i < subs.GetSize() && i < CSSBattleRules::kSubLineSlots; ++i)
        if (const CShip* ship = subs.GetAtOrNull(i)) drawShip(*ship, SubPlace(i), m_rules.IsEvading());
}

std::vector<CRect> CSSBattleView::ComposeScene() {
    BattleSceneLine content[2] = {SceneContent(0), SceneContent(1)};
    std::vector<CRect> areas;
    if (!m_sceneBitmap.GetSafeHandle()) {
        // The first composition, or the background missing: the whole scene. A copy of the
        // background takes the symbols; the background itself stays clean.
        for (int line : {0, 1})
            m_composedLines[line] = std::move(content[line]);
        CRect client;
        GetClientRect(&client);
        areas.push_back(client);
        if (!m_background.Covers(kScreenSize) || !m_scene.CopyFrom(m_background)) return areas;
        DrawLines(CRect(0, 0, m_scene.Width(), m_scene.Height()));
        m_sceneBitmap.CreateFromDib(m_scene.Info(), std::as_const(m_scene).Bits());
        return areas;
    }
    // A changed place is put together again from the background up, in the order of a whole
    // composition, so the areas of neighbouring places may overlap.
    const CRect scene(0, 0, m_scene.Width(), m_scene.Height());
    for (int line : {0, 1}) {
        for (int position : content[line].ChangedSince(m_composedLines[line])) {
            const CRect area = PlaceArea(line, position) & scene;
            if (!area.IsRectEmpty()) areas.push_back(area);
        }
        m_composedLines[line] = std::move(content[line]);
    }
    for (const CRect& area : areas) {
        CopyDibRect(std::as_const(m_background).Header(), m_scene.Header(), std::as_const(m_background).Bits(),
                    m_scene.Bits(), area, area);
        DrawLines(area);
        m_sceneBitmap.UpdateFromDibRows(m_scene.Info(), std::as_const(m_scene).Bits(), area.top, area.bottom);
    }
    return areas;
}

void CSSBattleView::RecomposeWholeScene() {
    m_sceneBitmap.DeleteObject();
    ComposeScene();
    Invalidate(FALSE);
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
    // Only what the fire changed of the lines is repainted, besides what the window covered.
    for (const CRect& area : ComposeScene())
        InvalidateRect(&area, FALSE);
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
