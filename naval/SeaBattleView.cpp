/*
 * Shows the battle that CSeaBattleRules decides and leads the player through it. SetBattle stores
 * the inputs, OnInitialUpdate starts the rules and composes the scene, and BeginBattle enters the
 * first round. From there each step asks the rules for a result and then shows a panel, starts an
 * animation or window, or goes directly to the next step; OnContinue picks the way on from the
 * rules' phase. The ships are composed into a bitmap that is renewed place by place, while markers
 * and texts are drawn over it from the current state.
 */
#include "naval/SeaBattleView.h"
#include "core/TurnSteps.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/BasePointArray.h"
#include "model/BitmapFile.h"
#include "model/Class.h"
#include "model/DibOps.h"
#include "model/Picture24.h"
#include "model/TF.h"
#include "model/Weather.h"
#include "naval/SeaBattleLayout.h"
#include "naval/ShipFireList.h"
#include "naval/TargetTypeDlg.h"
#include "platform/DC.h"
#include "shell/ExplosionWnd.h"
#include "shell/FrameAccess.h"
#include "shell/RegisteredMessages.h"
#include "shell/ShipDamageWnd.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNCREATE(CSeaBattleView, CBattleScreenView)

using namespace SeaBattleLayout;
using namespace ShipSymbolLayout;

namespace {

constexpr int kTraceChannel = 24;
constexpr int kSideJapanese = 0;
constexpr int kSideAlliedIndex = 1;
constexpr int kEvade = 2;
constexpr const char* kChoiceNames[] = {"積極", "消極", "退避"};
constexpr const char* kNightChoice = "----";
// Indexed by battle type; OnInitialUpdate shows the first name for any type other than 1.
constexpr const char* kBattleTypeNames[] = {"遭遇戦", "追撃戦"};
const CBattlePanel::Look kPanelLook{&FontGothic14, DT_VCENTER, false, kContinueFace, true};

constexpr COLORREF kTextColor = RGB(255, 255, 255);
constexpr COLORREF kValueColor = RGB(255, 255, 0);
constexpr COLORREF kEndMarkerColor = RGB(255, 64, 64);
constexpr COLORREF kMovingMarkerColor = RGB(255, 255, 0);

// The client place of a line position.
CPoint LinePosition(int side, int position) {
    // The line is cut into equal blocks, and a block fills downwards, column by column. With
    // twenty slots to a block, position 43 is the fourth place (index 3) of the third block, the
    // merchants.
    const int left = kSideLeft[side];
    const int group = position / CShipArray::kBattleLineSlots;
    const int index = position % CShipArray::kBattleLineSlots;
    if (group == 0)
        return CPoint(left + (index / kLargeRows) * kLargeColumnPitch, kLinesTop + (index % kLargeRows) * kRowPitch);
    // Small ships and merchants share one grid and differ in its top edge.
    const int top = group == 1 ? kSmallTop : kMerchantTop;
    return CPoint(left + (index / kSmallRows) * kSmallColumnPitch, top + (index % kSmallRows) * kRowPitch);
}

} // namespace

// AskGroupOrder calls through this pointer, so another runner with the same signature can answer
// for the player without a dialog.
Seam<CSeaBattleView::OrderDialogRunner> CSeaBattleView::s_pfnOrderDialog{"CSeaBattleView::s_pfnOrderDialog",
                                                                         &CSeaBattleView::RunTargetTypeDialog};

// The dialog works directly on the caller's fire list and targets, which stay alive because
// DoModal returns only after it closes. Any result other than OK means the group holds its fire.
bool CSeaBattleView::RunTargetTypeDialog(CWnd* parent, CShipFireList& fire, const CShipArray& targets, int round,
                                         int range, bool longRange) {
    CTargetTypeDlg dlg(parent);
    dlg.m_nMode = TargetTypeLayout::kModeGunfire;
    dlg.m_nRound = round;
    dlg.m_nRange = range;
    dlg.m_bLongRange = longRange ? 1 : 0;
    dlg.m_pTargets = &targets;
    dlg.m_pFireList = &fire;
    return dlg.DoModal() == IDOK;
}

// --- pictures

CSeaBattleView::CSeaBattleView() : CBattleScreenView(kPanelLook) {}

// Stores the inputs without acting on them, so it must be called before OnInitialUpdate reads
// them. The mover's side decides whose position gives the weather.
void CSeaBattleView::SetBattle(CTF* japanese, CTF* allied, int battleType, int rounds, int day, int moverSide) {
    m_pJapanese = japanese;
    m_pAllied = allied;
    m_nBattleType = battleType;
    m_nRounds = rounds;
    m_bDay = day ? 1 : 0;
    m_nMoverSide = moverSide;
}

// Loads one symbol sheet per damage level, with the file numbers starting at 1 for level 0, and
// makes a mirrored copy of each. A sheet that fails to load or has the wrong width is released and
// the other levels are still loaded.
void CSeaBattleView::LoadPictures() {
    m_background.Load(m_bDay ? kBackgroundDay : kBackgroundNight, kClientSize);
    m_diagram.Load(kDiagram, kDiagramSize);
    for (int level = 0; level < kSymbolPictureCount; ++level) {
        CString name;
        name.Format(kSymbolPicture, level + 1);
        CPicture24& plain = m_symbols[0][level];
        if (!plain.Load(name) || plain.Width() != kSymbolSize.cx) {
            plain.Free();
            continue;
        }
        // The mirrored sheet turns every symbol round in place, its rows staying where they are.
        if (m_symbols[1][level].CopyFrom(plain)) MirrorDib(m_symbols[1][level].Header(), m_symbols[1][level].Bits());
    }
    // The marks are mirrored like the symbols, so DrawLine can use one index for both.
    if (m_marks[0].Load(kMarkPicture, kMarkSheetSize)) {
        if (m_marks[1].CopyFrom(m_marks[0])) MirrorDib(m_marks[1].Header(), m_marks[1].Bits());
    }
}

// Takes the class's own picture number if it is a valid row, else its type, else row 0, so the
// result is always a row within kSymbolRows.
int CSeaBattleView::GetSymbolRow(const CShip& ship) {
    const CClass* shipClass = ship.m_pClass;
    if (!shipClass) return 0;
    if (shipClass->m_nMiniPicture >= 0 && shipClass->m_nMiniPicture < kSymbolRows) return shipClass->m_nMiniPicture;
    return shipClass->m_nType >= 0 && shipClass->m_nType < kSymbolRows ? shipClass->m_nType : 0;
}

// Used both for drawing and for the scene's content, so a change of facing is noticed as well as
// drawn.
bool CSeaBattleView::FacesEnemy(int side) const {
    const CTF* force = side == kSideJapanese ? m_pJapanese : m_pAllied;
    // By night nobody chose; by day a fleet that chose to evade turns away.
    return !(m_bDay && force && force->m_nEncounterChoice == kEvade);
}

// Draws one side's line into the scene, limited to the given area, so the same code serves the
// whole scene and a single place.
void CSeaBattleView::DrawLine(int side, const CRect& area) {
    const CShipArray& line = m_rules.GetLine(side);
    // The symbols face right in the sheets: Japan, on the left, faces the enemy as drawn.
    const bool facesRight = (side == kSideJapanese) == FacesEnemy(side);
    // Japan facing the enemy and an evading Allied fleet both look right and use the plain sheets;
    // an Allied fleet facing the enemy and an evading Japanese one use the mirrored ones.
    const int mirrored = facesRight ? 0 : 1;
    for (int position = 0; position < line.GetSize(); ++position) {
        const CShip* ship = line.GetAtOrNull(position);
        if (!ship) continue;
        const CPoint at = LinePosition(side, position);
        const int level = std::clamp(ship->GetDamageLevel(), 0, kSymbolPictureCount - 1);
        const CPicture24& sheet = m_symbols[mirrored][level];
        const int row = GetSymbolRow(*ship);
        // A row below the end of the sheet is not copied; the mark next to it is still drawn.
        if ((row + 1) * kSymbolSize.cy <= sheet.Height())
            CopyBattleSceneCell(sheet, m_scene, SymbolCell(row, kSymbolSize), at, area);
        // The mark of the same row stands 11 pixels left of the symbol, cut at the screen's edges.
        const CPicture24& marks = m_marks[mirrored];
        if (marks.IsLoaded()) {
            CRect cell = SymbolCell(row, kMarkSize);
            CPoint to(at.x - kMarkOffset, at.y);
            // What sticks out on the left is cut from the cell and the target moves in by as much:
            // a symbol at x 4 puts its mark at -7, so 7 columns go and drawing starts at 0. The
            // overhang on the right is measured before the target moves, as it depends on the
            // uncut position.
            const int cutLeft = std::max(0, -to.x);
            cell.left += cutLeft;
            cell.right -= std::max(0, to.x + kMarkSize.cx - kClientSize.cx);
            to.x += cutLeft;
            if (!cell.IsRectEmpty()) CopyBattleSceneCell(marks, m_scene, cell, to, area);
        }
    }
}

// Records what DrawLine's picture depends on: ship, damage level, row and facing. Anything new
// that changes the drawing must be added here too, or ComposeScene will not see that a place needs
// renewing.
BattleSceneLine CSeaBattleView::SceneContent(int side) const {
    BattleSceneLine content;
    content.facing = FacesEnemy(side);
    const CShipArray& line = m_rules.GetLine(side);
    content.places.resize(static_cast<size_t>(std::max(0, line.GetSize())));
    for (int position = 0; position < line.GetSize(); ++position) {
        const CShip* ship = line.GetAtOrNull(position);
        if (!ship) continue;
        content.places[static_cast<size_t>(position)] = {
            ship, std::clamp(ship->GetDamageLevel(), 0, kSymbolPictureCount - 1), GetSymbolRow(*ship)};
    }
    return content;
}

// Covers whatever a ship puts on the screen at this position: symbol, the visible part of its mark
// and, in the first block, the name label. The label is not part of the scene, but the area is
// also used for repainting, so the name of a sunk ship goes with its symbol.
CRect CSeaBattleView::PlaceArea(int side, int position) {
    const CPoint at = LinePosition(side, position);
    CRect area(at, kSymbolSize);
    area.UnionRect(area, CRect(CPoint(at.x - kMarkOffset, at.y), kMarkSize) & CRect(CPoint(0, 0), kClientSize));
    if (position < CShipArray::kBattleLineSlots)
        area.UnionRect(area, CRect(CPoint(at.x + kNameLabelOffsetX, at.y + 2), kNameLabelSize));
    return area;
}

// Rebuilds one area of the scene from the bottom layer up. Both lines are drawn again, since ships
// of either side may reach into it.
void CSeaBattleView::ComposeArea(const CRect& area) {
    CopyDibRect(std::as_const(m_background).Header(), m_scene.Header(), std::as_const(m_background).Bits(),
                m_scene.Bits(), area, area);
    // The overlap is in scene coordinates; taking off kDiagramAt gives the matching part of the
    // diagram picture.
    const CRect diagram = CRect(kDiagramAt, kDiagramSize) & area;
    if (m_diagram.IsLoaded() && !diagram.IsRectEmpty())
        CopyDibRect(std::as_const(m_diagram).Header(), m_scene.Header(), std::as_const(m_diagram).Bits(),
                    m_scene.Bits(), diagram - kDiagramAt, diagram);
    DrawLine(kSideJapanese, area);
    DrawLine(kSideAlliedIndex, area);
}

// Brings the scene bitmap up to date with the rules' lines and returns the areas the caller has to
// repaint. Nothing is invalidated here.
std::vector<CRect> CSeaBattleView::ComposeScene() {
    BattleSceneLine content[2] = {SceneContent(kSideJapanese), SceneContent(kSideAlliedIndex)};
    std::vector<CRect> areas;
    // The bitmap's handle shows whether a scene exists, which is why RecomposeWholeScene deletes
    // it.
    if (!m_sceneBitmap.GetSafeHandle()) {
        // The first composition, or the background missing: the whole scene.
        for (int side : {kSideJapanese, kSideAlliedIndex})
            m_composedLines[side] = std::move(content[side]);
        CRect client;
        GetClientRect(&client);
        areas.push_back(client);
        // Without a background no bitmap is made, so the next call comes through here again and
        // returns the whole client area.
        if (!m_scene.CopyFrom(m_background)) return areas;
        const CRect scene(0, 0, m_scene.Width(), m_scene.Height());
        if (m_diagram.IsLoaded())
            CopyDibRect(std::as_const(m_diagram).Header(), m_scene.Header(), std::as_const(m_diagram).Bits(),
                        m_scene.Bits(), CRect(CPoint(0, 0), kDiagramSize), CRect(kDiagramAt, kDiagramSize));
        DrawLine(kSideJapanese, scene);
        DrawLine(kSideAlliedIndex, scene);
        m_sceneBitmap.CreateFromDib(reinterpret_cast<const BITMAPINFO*>(m_scene.Header()), m_scene.Bits());
        return areas;
    }
    // A place changed when it shows another ship, damage level or row, or its side turned round
    // with a ship there; its area is put together again from the background up, in the order of
    // a whole composition, so the areas of neighbouring places may overlap.
    const CRect scene(0, 0, m_scene.Width(), m_scene.Height());
    for (int side : {kSideJapanese, kSideAlliedIndex}) {
        // The earlier content can still hold the pointer of a ship that has sunk and been deleted,
        // so it may be compared but not followed.
        for (int position : content[side].ChangedSince(m_composedLines[side])) {
            const CRect area = PlaceArea(side, position) & scene;
            if (!area.IsRectEmpty()) areas.push_back(area);
        }
        m_composedLines[side] = std::move(content[side]);
    }
    // Runs after both sides have been compared, so an area shared by two changed places is drawn
    // from the final state each time.
    for (const CRect& area : areas) {
        ComposeArea(area);
        m_sceneBitmap.UpdateFromDibRows(reinterpret_cast<const BITMAPINFO*>(std::as_const(m_scene).Header()),
                                        std::as_const(m_scene).Bits(), area.top, area.bottom);
    }
    return areas;
}

// With the bitmap gone, ComposeScene takes its first-time path. The areas it returns are not
// needed, as the whole window is repainted.
void CSeaBattleView::RecomposeWholeScene() {
    m_sceneBitmap.DeleteObject();
    ComposeScene();
    Invalidate(FALSE);
}

// --- set-up

void CSeaBattleView::OnInitialUpdate() {
    // The rules must have begun before the ship counts and speeds are read from their lists, and
    // the pictures must be loaded before the scene is composed and the opening shown.
    CBattleScreenView::OnInitialUpdate();
    if (CheckFlags[CFSEABATTLE]) {
        CString line;
        line.Format("%*s", 0, "");
        DebugTrace(kTraceChannel, line, "海戦チェック");
    }
    CTamrelDoc* doc = Doc();
    CTF* mover = m_nMoverSide == kSideJapanese ? m_pJapanese : m_pAllied;
    // The weather is that at the moving fleet's place, or code 0 without a document or mover.
    m_nWeather = doc && mover ? doc->m_Weather.AtUnit(*mover) : 0;
    m_strWeather = CWeather::GetCodeName(m_nWeather);
    SeaBattleWorld world;
    // Without a document the world stays empty; the rules then gather no ships and write no
    // history.
    if (doc) world = {&doc->m_SinarioHeader, &doc->m_Technology, &doc->m_HistoryArray, &doc->m_ShipArray, doc};
    m_rules.Begin(world, m_pJapanese, m_pAllied, m_nBattleType, m_nRounds, m_bDay, m_nWeather);
    m_rules.RecordShipCounts();

    CTF* forces[2] = {m_pJapanese, m_pAllied};
    for (int side = 0; side < 2; ++side) {
        m_strForceName[side] = forces[side] ? forces[side]->GetDisplayName() : CString();
        const int choice = forces[side] ? forces[side]->m_nEncounterChoice : 0;
        // By night the fleets made no choice, so dashes are shown; by day a value outside the
        // three choices shows as blank.
        m_strChoice[side] = !m_bDay ? kNightChoice : choice >= 0 && choice <= kEvade ? kChoiceNames[choice] : "";
        m_rules.GetShips(side).FormatMinBattleSpeed(m_strSpeed[side]);
    }
    m_strBattleType = m_nBattleType == 1 ? kBattleTypeNames[1] : kBattleTypeNames[0];

    LoadPictures();
    ComposeScene();
    StartOpening();
}

void CSeaBattleView::BeginBattle() {
    // The wipe uncovered the scene alone: the markers and texts come with the battle.
    Invalidate(FALSE);
    // Opens the order dialogs, so the repaint has to be requested before it.
    StartRound();
}

// --- drawing

void CSeaBattleView::DrawLayers(CDC& dc) {
    // The wipe uncovers the scene alone.
    if (IsWiping()) return;
    // The markers: the last round's over the scale, the current round's under it.
    const int endX = kDiagramAt.x + kMarkerFirstX + kMarkerStep * (m_rules.GetRounds() - 1);
    // The first round's marker sits at the start of the scale, so a battle of 19 rounds ends 18
    // steps along it and a battle of one round at the start itself.
    dc.FillSolidRect(CRect(CPoint(endX, kDiagramAt.y + kEndMarkerY), kMarkerSize), kEndMarkerColor);
    dc.FillSolidRect(CRect(CPoint(GetMovingMarkerX(), kDiagramAt.y + kMovingMarkerY), kMarkerSize), kMovingMarkerColor);
    DrawTexts(dc);
}

// In round 3 the marker stands two steps along the scale, plus one pixel for each tick of a
// running approach. OnApproachTick uses the same place to work out what to repaint.
int CSeaBattleView::GetMovingMarkerX() const {
    return kDiagramAt.x + kMarkerFirstX + kMarkerStep * (m_rules.GetRound() - 1) + ApproachTicks();
}

// Round, range and ship names come from the rules at every painting, whereas force names, choices,
// speeds and weather are the texts made in OnInitialUpdate.
void CSeaBattleView::DrawTexts(CDC& dc) {
    CFont* oldFont = dc.SelectObject(&FontGothic14);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kTextColor);
    for (int side = 0; side < 2; ++side) {
        CRect name = kForceName[side];
        dc.DrawText(m_strForceName[side], &name, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    dc.SetTextColor(kValueColor);
    // DrawText wants a rectangle it may change, so the layout constant is copied first.
    auto value = [&](const CRect& rect, const CString& text, UINT align) {
        CRect r = rect;
        dc.DrawText(text, &r, align | DT_VCENTER | DT_SINGLELINE);
    };
    for (int side = 0; side < 2; ++side) {
        value(kChoiceValue[side], m_strChoice[side], DT_LEFT);
        value(kSpeedValue[side], m_strSpeed[side], DT_RIGHT);
    }
    CString text;
    value(kBattleTypeValue, m_strBattleType, DT_LEFT);
    text.Format("%d", m_rules.GetRound());
    value(kRoundValue, text, DT_RIGHT);
    text.Format("%d", m_rules.GetRounds());
    value(kRoundsValue, text, DT_RIGHT);
    text.Format("%d", m_rules.GetRange());
    value(kRangeValue, text, DT_RIGHT);
    value(kWeatherValue, m_strWeather, DT_LEFT);
    // Name labels of the large warships.
    dc.SelectObject(&FontGothic12);
    dc.SetTextColor(kTextColor);
    for (int side = 0; side < 2; ++side) {
        const CShipArray& line = m_rules.GetLine(side);
        // Stops after the first block, the large warships; PlaceArea reserves room for a label in
        // the same block alone.
        for (int position = 0; position < CShipArray::kBattleLineSlots && position < line.GetSize(); ++position) {
            const CShip* ship = line.GetAtOrNull(position);
            if (!ship) continue;
            const CPoint at = LinePosition(side, position);
            CRect label(CPoint(at.x + kNameLabelOffsetX, at.y + 2), kNameLabelSize);
            CString name;
            ship->GetShipName(name);
            dc.DrawText(name, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        }
    }
    // The caller's font goes back into the device context.
    dc.SelectObject(oldFont);
}

void CSeaBattleView::ShowLogPanel(PanelPlace place) { ShowPanel(place, kClientSize, kPanelSize); }

// --- the round

bool CSeaBattleView::AskGroupOrder(CShipFireList& fire, const CShipArray& targets, int round, int range,
                                   bool longRange) {
    // Answers the rules' question for one weapon group while OrderJapaneseFire is still running,
    // so the dialog holds up the round until it closes.
    return s_pfnOrderDialog(this, fire, targets, round, range, longRange);
}

// Both sides' orders are complete before anything is fired, and the Allied plan is made after the
// player's dialogs.
void CSeaBattleView::StartRound() {
    m_rules.OrderJapaneseFire(*this);
    if (!m_hWnd) return; // the program closed while a dialog was open
    m_rules.OrderAlliedFire();
    FireJapaneseStep();
}

// A night range without fire skips both salvoes and the resolution; a side without orders is
// passed over silently.
void CSeaBattleView::FireJapaneseStep() {
    switch (m_rules.FireJapanese(m_log)) {
    case CSeaBattleRules::Fire::NoExchange:
        return EndRoundStep();
    case CSeaBattleRules::Fire::NoOrders:
        return FireAlliedStep();
    case CSeaBattleRules::Fire::Announced:
        return ShowLogPanel(PanelPlace::Centre);
    }
}

// With no Allied orders the resolution starts at once. If neither side fired, it finds no fire and
// ends the round.
void CSeaBattleView::FireAlliedStep() {
    if (m_rules.FireAllied(m_log) == CSeaBattleRules::Fire::Announced) return ShowLogPanel(PanelPlace::Centre);
    BeginResolution();
}

// Both salvoes are on the target list before any damage is done, so a ship that sinks during the
// resolution has still had its shots of this round.
void CSeaBattleView::BeginResolution() {
    m_rules.ResetFireCursor();
    ResolveNextStep();
}

// Runs once per fire until the list is used up. The panel goes to the shooter's side of the
// screen: lower left for Japan, upper right for the Allies.
void CSeaBattleView::ResolveNextStep() {
    if (!m_rules.ResolveNextFire(m_log)) return EndRoundStep();
    ShowLogPanel(m_rules.GetCurrentFire().attackerSide == kSideJapanese ? PanelPlace::LowerLeft
                                                                        : PanelPlace::UpperRight);
}

void CSeaBattleView::PlaySalvo(int side) {
    // Without its window the salvo is not shown, and the battle goes on.
    if (!PlayExplosion(m_rules.GetDisplayWeapon(), side, ExplosionSpecial::None, m_bDay)) OnExplosionDone();
}

// The phase still names the salvo just shown: after the Japanese one the Allies fire, after the
// Allied one the resolution begins.
void CSeaBattleView::OnExplosionDone() {
    if (m_rules.GetPhase() == CSeaBattleRules::kPhaseJapaneseSalvo) return FireAlliedStep();
    BeginResolution();
}

// Hands the rate and hits already rolled by the rules to the hit window, with 1 as the last value
// by night. If the window opens, the battle goes on from OnHitWindowClosed.
void CSeaBattleView::OpenDamageWindow() {
    const CSeaBattleRules::CurrentFire& fire = m_rules.GetCurrentFire();
    // No target or no window, no damage: the fire is lost and the battle goes on.
    if (!fire.target || !OpenHitWindow({fire.target, kShipAttackShips, fire.weapon, fire.rounds, fire.hits,
                                        fire.hitRate, m_bDay ? 0 : 1}))
        ResolveNextStep();
}

void CSeaBattleView::OnHitWindowClosed() {
    // The sunk ship has to leave the line before the scene is composed, or its symbol would stay.
    // A ship that is only damaged can change its picture too, so the scene is checked in either
    // case.
    m_rules.AfterDamage(m_rules.GetCurrentFire().target, m_rules.GetCurrentFire().weapon);
    // A fire that changed no line leaves the view to repaint only what the window covered.
    for (const CRect& area : ComposeScene())
        InvalidateRect(&area, FALSE);
    // Comes last, since it may put up the next panel or end the round.
    ResolveNextStep();
}

// When the battle is over, the panel's button leads to EndBattle through the phase the rules have
// just set.
void CSeaBattleView::EndRoundStep() {
    switch (m_rules.EndRound(m_log)) {
    case CSeaBattleRules::RoundEnd::Annihilated:
    case CSeaBattleRules::RoundEnd::LastRound:
        return ShowLogPanel(PanelPlace::Centre);
    case CSeaBattleRules::RoundEnd::NextRound:
        break;
    }
    // With animations skipped the marker jumps to the next round without the approach.
    if (OptionAnimationSkipBitmap) return AdvanceRoundStep();
    StartRoundApproach();
}

void CSeaBattleView::StartRoundApproach() {
    // No timer: the fleets close in at once.
    if (!StartApproach(kApproachTag, kApproachPeriodMs)) AdvanceRoundStep();
}

// Moves the marker until the approach has run its ticks, then enters the next round. The timer is
// stopped first, because the new round opens dialogs during which further ticks could arrive.
void CSeaBattleView::OnApproachTick() {
    if (CheckFlags[CFNOSEABATTLEEFFECT] || ApproachTicks() >= kApproachTicks) {
        StopApproach();
        AdvanceRoundStep();
        return;
    }
    // A tick moves the current round's marker one pixel on: only where it was and is changes.
    const CRect marker(CPoint(GetMovingMarkerX(), kDiagramAt.y + kMovingMarkerY), kMarkerSize);
    // The marker now stands one pixel further right, so widening its area by one pixel on the left
    // also clears the column it left.
    CRect changed = marker;
    changed.left -= 1;
    RedrawAfterTick(&changed);
}

// The rules move on first, so the repaint shows the new round and range. StartRound comes last
// because it waits in the order dialogs, and the repaints must be pending by then.
void CSeaBattleView::AdvanceRoundStep() {
    m_rules.AdvanceRound();
    // Besides what the lines changed, only the round, the range and the marker over the new round change.
    for (const CRect& area : ComposeScene())
        InvalidateRect(&area, FALSE);
    const CRect diagram(kDiagramAt, kDiagramSize);
    InvalidateRect(&diagram, FALSE);
    InvalidateRect(&kRoundValue, FALSE);
    InvalidateRect(&kRangeValue, FALSE);
    StartRound();
}

// Reports the end once, however often it is called. The list of wiped-out forces travels with the
// posted message and then belongs to the receiver; after the last round it is null.
void CSeaBattleView::EndBattle() {
    if (!EndOnce()) return;
    CBasePointArray* lost =
        m_rules.GetPhase() == CSeaBattleRules::kPhaseAnnihilated ? m_rules.MakeAnnihilatedList() : nullptr;
    CWnd* frame = GetMainFrameWnd();
    // If there is no frame or the message cannot be posted, nobody else will free the list, so it
    // is deleted here; deleting null is harmless.
    if (!frame || !PostStep(*frame, TurnStep::SeaBattleOver, reinterpret_cast<LPARAM>(lost))) delete lost;
}

// The phase says what the panel on the screen was about, and so what follows it. With animations
// skipped the explosion is left out and the step after it is taken directly. In kPhaseNone the
// button does nothing.
void CSeaBattleView::OnContinue() {
    switch (m_rules.GetPhase()) {
    case CSeaBattleRules::kPhaseJapaneseSalvo:
        if (OptionAnimationSkipBitmap) return FireAlliedStep();
        return PlaySalvo(kSideJapanese);
    case CSeaBattleRules::kPhaseAlliedSalvo:
        if (OptionAnimationSkipBitmap) return BeginResolution();
        return PlaySalvo(kSideAlliedIndex);
    case CSeaBattleRules::kPhaseHitRate:
        return OpenDamageWindow();
    case CSeaBattleRules::kPhaseAnnihilated:
    case CSeaBattleRules::kPhaseLastRound:
        return EndBattle();
    default:
        break;
    }
}

// --- input

void CSeaBattleView::OnRButtonDown(UINT flags, CPoint point) {
    // Closing is held back during the approach and the opening wipe; the click then gets the
    // normal handling. The close request is posted, so this handler finishes before the parent
    // acts on it.
    if (CheckFlags[RIGHTCLICK] && !IsApproaching() && !IsWiping()) {
        if (CWnd* parent = GetParent()) parent->PostMessage(WM_CLOSE, 0, 0);
        return;
    }
    CView::OnRButtonDown(flags, point);
}
