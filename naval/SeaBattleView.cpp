#include "naval/SeaBattleView.h"
#include "core/TurnSteps.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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
#include "naval/ShipDamageWnd.h"
#include "naval/ShipFireList.h"
#include "naval/TargetTypeDlg.h"
#include "platform/DC.h"
#include "platform/WindowDefs.h"
#include "shell/AnimationTimer.h"
#include "shell/ExplosionWnd.h"
#include "shell/MainFrame.h"
#include "shell/RegisteredMessages.h"
#include "shell/SpriteSheetLayouts.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNCREATE(CSeaBattleView, CView)

using namespace SeaBattleLayout;
using namespace ShipSymbolLayout;

namespace {

constexpr int kTraceChannel = 24;
constexpr int kTimerTick = 99;
constexpr int kSideJapanese = 0;
constexpr int kSideAlliedIndex = 1;
constexpr int kEvade = 2;
constexpr const char* kChoiceNames[] = {"積極", "消極", "退避"};
constexpr const char* kNightChoice = "----";
constexpr const char* kBattleTypeNames[] = {"遭遇戦", "追撃戦"};
// Every sixteenth tick paints at once, so the scene keeps moving while ticks queue up.
constexpr int kTicksPerRedraw = 16;

constexpr COLORREF kTextColor = RGB(255, 255, 255);
constexpr COLORREF kValueColor = RGB(255, 255, 0);
constexpr COLORREF kPanelBack = RGB(0, 0, 0);
constexpr COLORREF kPanelFrame = RGB(255, 255, 255);
constexpr COLORREF kEndMarkerColor = RGB(255, 64, 64);
constexpr COLORREF kMovingMarkerColor = RGB(255, 255, 0);

// The client place of a line position.
CPoint LinePosition(int side, int position) {
    const int left = kSideLeft[side];
    const int group = position / CShipArray::kBattleLineSlots;
    const int index = position % CShipArray::kBattleLineSlots;
    if (group == 0)
        return CPoint(left + (index / kLargeRows) * kLargeColumnPitch, kLinesTop + (index % kLargeRows) * kRowPitch);
    const int top = group == 1 ? kSmallTop : kMerchantTop;
    return CPoint(left + (index / kSmallRows) * kSmallColumnPitch, top + (index % kSmallRows) * kRowPitch);
}

} // namespace

CSeaBattleView::OrderDialogRunner CSeaBattleView::s_pfnOrderDialog = &CSeaBattleView::RunTargetTypeDialog;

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

CSeaBattleView::CSeaBattleView() = default;

CSeaBattleView::~CSeaBattleView() {
    // A running timer goes first: its ticks must not reach a view that is going.
    if (m_pApproach) m_pApproach->Stop();
    if (m_pExplosion && m_pExplosion->GetSafeHwnd()) m_pExplosion->DestroyWindow();
    if (m_pDamage && m_pDamage->GetSafeHwnd()) m_pDamage->DestroyWindow();
}

CTamrelDoc* CSeaBattleView::Doc() const {
    if (auto* doc = dynamic_cast<CTamrelDoc*>(GetDocument())) return doc;
    CMainFrame* frame = GetMainFrame();
    return frame ? frame->GetTamrelDoc() : nullptr;
}

void CSeaBattleView::SetBattle(CTF* japanese, CTF* allied, int battleType, int rounds, int day, int moverSide) {
    m_pJapanese = japanese;
    m_pAllied = allied;
    m_nBattleType = battleType;
    m_nRounds = rounds;
    m_bDay = day ? 1 : 0;
    m_nMoverSide = moverSide;
}

void CSeaBattleView::LoadPictures() {
    m_background.Load(m_bDay ? kBackgroundDay : kBackgroundNight, kClientSize);
    m_diagram.Load(kDiagram, kDiagramSize);
    for (int level = 0; level < kSymbolPictureCount; ++level) {
        char name[32];
        std::snprintf(name, sizeof name, kSymbolPicture, level + 1);
        CPicture24& plain = m_symbols[0][level];
        if (!plain.Load(name) || plain.Width() != kSymbolSize.cx) {
            plain.Free();
            continue;
        }
        // The mirrored sheet turns every symbol round in place, its rows staying where they are.
        if (m_symbols[1][level].CopyFrom(plain)) MirrorDib(m_symbols[1][level].Header(), m_symbols[1][level].Bits());
    }
    if (m_marks[0].Load(kMarkPicture, kMarkSheetSize)) {
        if (m_marks[1].CopyFrom(m_marks[0])) MirrorDib(m_marks[1].Header(), m_marks[1].Bits());
    }
}

int CSeaBattleView::GetSymbolRow(const CShip& ship) {
    const CClass* shipClass = ship.m_pClass;
    if (!shipClass) return 0;
    if (shipClass->m_nMiniPicture >= 0 && shipClass->m_nMiniPicture < kSymbolRows) return shipClass->m_nMiniPicture;
    return shipClass->m_nType >= 0 && shipClass->m_nType < kSymbolRows ? shipClass->m_nType : 0;
}

bool CSeaBattleView::FacesEnemy(int side) const {
    const CTF* force = side == kSideJapanese ? m_pJapanese : m_pAllied;
    // By night nobody chose; by day a fleet that chose to evade turns away.
    return !(m_bDay && force && force->m_nEncounterChoice == kEvade);
}

void CSeaBattleView::DrawLine(int side) {
    const CShipArray& line = m_rules.GetLine(side);
    // The symbols face right in the sheets: Japan, on the left, faces the enemy as drawn.
    const bool facesRight = (side == kSideJapanese) == FacesEnemy(side);
    const int mirrored = facesRight ? 0 : 1;
    for (int position = 0; position < line.GetSize(); ++position) {
        const CShip* ship = line.GetAtOrNull(position);
        if (!ship) continue;
        const CPoint at = LinePosition(side, position);
        const int level = std::clamp(ship->GetDamageLevel(), 0, kSymbolPictureCount - 1);
        const CPicture24& sheet = m_symbols[mirrored][level];
        const int row = GetSymbolRow(*ship);
        if ((row + 1) * kSymbolSize.cy <= sheet.Height())
            CopyDibRectKeyedTo(sheet.Header(), m_scene.Header(), sheet.Bits(), m_scene.Bits(),
                               SymbolCell(row, kSymbolSize), at, kKeyColor);
        // The mark of the same row stands 11 pixels left of the symbol, cut at the screen's edges.
        const CPicture24& marks = m_marks[mirrored];
        if (marks.IsLoaded()) {
            CRect cell = SymbolCell(row, kMarkSize);
            CPoint to(at.x - kMarkOffset, at.y);
            const int cutLeft = std::max(0, -to.x);
            cell.left += cutLeft;
            cell.right -= std::max(0, to.x + kMarkSize.cx - kClientSize.cx);
            to.x += cutLeft;
            if (!cell.IsRectEmpty())
                CopyDibRectKeyedTo(marks.Header(), m_scene.Header(), marks.Bits(), m_scene.Bits(), cell, to, kKeyColor);
        }
    }
}

void CSeaBattleView::ComposeScene() {
    m_sceneBitmap.DeleteObject();
    if (!m_scene.CopyFrom(m_background)) return;
    if (m_diagram.IsLoaded())
        CopyDibRect(m_diagram.Header(), m_scene.Header(), m_diagram.Bits(), m_scene.Bits(),
                    CRect(CPoint(0, 0), kDiagramSize), CRect(kDiagramAt, kDiagramSize));
    DrawLine(kSideJapanese);
    DrawLine(kSideAlliedIndex);
    m_sceneBitmap.CreateFromDib(reinterpret_cast<const BITMAPINFO*>(m_scene.Header()), m_scene.Bits());
}

// --- set-up

void CSeaBattleView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    if (CheckFlags[CFSEABATTLE]) {
        CString line;
        line.Format("%*s", 0, "");
        DebugTrace(kTraceChannel, line, "海戦チェック");
    }
    CTamrelDoc* doc = Doc();
    CTF* mover = m_nMoverSide == kSideJapanese ? m_pJapanese : m_pAllied;
    m_nWeather = doc && mover ? doc->m_Weather.AtUnit(*mover) : 0;
    m_strWeather = CWeather::GetCodeName(m_nWeather);
    SeaBattleWorld world;
    if (doc) world = {&doc->m_SinarioHeader, &doc->m_Technology, &doc->m_HistoryArray, &doc->m_ShipArray, doc};
    m_rules.Begin(world, m_pJapanese, m_pAllied, m_nBattleType, m_nRounds, m_bDay, m_nWeather);
    m_rules.RecordShipCounts();

    CTF* forces[2] = {m_pJapanese, m_pAllied};
    for (int side = 0; side < 2; ++side) {
        m_strForceName[side] = forces[side] ? forces[side]->GetDisplayName() : CString();
        const int choice = forces[side] ? forces[side]->m_nEncounterChoice : 0;
        m_strChoice[side] = !m_bDay ? kNightChoice : choice >= 0 && choice <= kEvade ? kChoiceNames[choice] : "";
        m_rules.GetShips(side).FormatMinBattleSpeed(m_strSpeed[side]);
    }
    m_strBattleType = m_nBattleType == 1 ? kBattleTypeNames[1] : kBattleTypeNames[0];

    LoadPictures();
    ComposeScene();
    if (CheckFlags[NOEFFECT]) {
        CRect client;
        GetClientRect(&client);
        m_wipe.ShowAll(client);
        Invalidate(FALSE);
        StartRound();
        return;
    }
    // Without a timer to run the wipe the battle starts at once.
    if (!m_wipe.Start(*this, CScreenWipe::kOpeningTag)) StartRound();
}

// --- drawing

BOOL CSeaBattleView::OnEraseBkgnd(CDC*) {
    // The scene covers the view; during the wipe what lies below the band is the screen before.
    return TRUE;
}

void CSeaBattleView::OnDraw(CDC* dc) {
    CRect shown;
    GetClientRect(&shown);
    if (IsWiping()) shown = m_wipe.GetRevealed();
    if (shown.IsRectEmpty()) return;
    m_nTickCount = 0;
    m_wipe.ResetTickCount();
    if (!m_sceneBitmap.GetSafeHandle()) {
        dc->FillSolidRect(shown, kMissingPictureColor);
    } else {
        CDC memory;
        memory.CreateCompatibleDC(dc);
        CBitmap* old = memory.SelectObject(&m_sceneBitmap);
        dc->BitBlt(shown.left, shown.top, shown.Width(), shown.Height(), &memory, shown.left, shown.top, SRCCOPY);
        memory.SelectObject(old);
    }
    if (IsWiping()) return;
    // The markers: the last round's over the scale, the current round's under it.
    const int endX = kDiagramAt.x + kMarkerFirstX + kMarkerStep * (m_rules.GetRounds() - 1);
    dc->FillSolidRect(CRect(CPoint(endX, kDiagramAt.y + kEndMarkerY), kMarkerSize), kEndMarkerColor);
    dc->FillSolidRect(CRect(CPoint(GetMovingMarkerX(), kDiagramAt.y + kMovingMarkerY), kMarkerSize),
                      kMovingMarkerColor);
    DrawTexts(*dc);
    if (m_bPanel) DrawPanel(*dc);
}

int CSeaBattleView::GetMovingMarkerX() const {
    return kDiagramAt.x + kMarkerFirstX + kMarkerStep * (m_rules.GetRound() - 1) + m_nApproachTicks;
}

void CSeaBattleView::DrawTexts(CDC& dc) {
    CFont* oldFont = dc.SelectObject(&FontGothic14);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kTextColor);
    for (int side = 0; side < 2; ++side) {
        CRect name = kForceName[side];
        dc.DrawText(m_strForceName[side], &name, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    dc.SetTextColor(kValueColor);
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
    dc.SelectObject(oldFont);
}

CRect CSeaBattleView::GetContinueRect() const {
    const int left = m_rcPanel.left + (m_rcPanel.Width() - kContinueSize.cx) / 2;
    const int top = m_rcPanel.bottom - kContinueLift - kContinueSize.cy;
    return CRect(CPoint(left, top), kContinueSize);
}

void CSeaBattleView::DrawPanel(CDC& dc) {
    dc.FillSolidRect(m_rcPanel, kPanelBack);
    CBrush frame;
    frame.CreateSolidBrush(kPanelFrame);
    dc.FrameRect(m_rcPanel, &frame);
    CFont* oldFont = dc.SelectObject(&FontGothic14);
    dc.SetBkMode(TRANSPARENT);
    const CRect button = GetContinueRect();
    for (int i = 0; i < m_panel.GetSize(); ++i) {
        CRect line(m_rcPanel.left + kPanelInset, m_rcPanel.top + kPanelInset + i * kPanelLineHeight,
                   m_rcPanel.right - kPanelInset, m_rcPanel.top + kPanelInset + (i + 1) * kPanelLineHeight);
        if (line.bottom > button.top) break;
        dc.SetTextColor(m_panel.GetLineColor(i));
        dc.DrawText(*m_panel.GetAt(i), &line, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    dc.SelectObject(oldFont);
    BITMAPINFOHEADER* header = nullptr;
    BYTE* bits = nullptr;
    if (CTamrelDoc* doc = Doc()) doc->GetButtonImage(&header, &bits);
    if (!header || !bits) {
        dc.FillSolidRect(button, m_bContinueLit ? RGB(30, 124, 146) : kMissingPictureColor);
        return;
    }
    const CPoint source = m_bContinueLit ? SpriteSheetLayouts.buttonFaceLit[kContinueFace]
                                         : SpriteSheetLayouts.buttonFaceNormal[kContinueFace];
    const int sheetHeight = std::abs(header->biHeight);
    // The sheet is stored bottom-up: its rows count from the lower edge.
    dc.SetDIBitsToDevice(button.left, button.top, kContinueSize.cx, kContinueSize.cy, source.x,
                         sheetHeight - source.y - kContinueSize.cy, 0, sheetHeight, bits,
                         reinterpret_cast<const BITMAPINFO*>(header), DIB_RGB_COLORS);
}

void CSeaBattleView::ShowPanel(PanelPlace place) {
    CPoint centre(kClientSize.cx / 2, kClientSize.cy / 2);
    if (place == PanelPlace::LowerLeft) centre = CPoint(kClientSize.cx / 4, kClientSize.cy * 3 / 4);
    if (place == PanelPlace::UpperRight) centre = CPoint(kClientSize.cx * 3 / 4, kClientSize.cy / 4);
    m_rcPanel = CRect(CPoint(centre.x - kPanelSize.cx / 2, centre.y - kPanelSize.cy / 2), kPanelSize);
    m_bPanel = 1;
    m_bContinueLit = 0;
    InvalidateRect(&m_rcPanel, FALSE);
    SetFocus();
    CPoint cursor = GetContinueRect().CenterPoint();
    ClientToScreen(&cursor);
    SetCursorPos(cursor.x, cursor.y);
}

void CSeaBattleView::HidePanel() {
    if (!m_bPanel) return;
    m_bPanel = 0;
    m_bContinueLit = 0;
    InvalidateRect(&m_rcPanel, FALSE);
}

// --- the round

bool CSeaBattleView::AskGroupOrder(CShipFireList& fire, const CShipArray& targets, int round, int range,
                                   bool longRange) {
    return s_pfnOrderDialog && s_pfnOrderDialog(this, fire, targets, round, range, longRange);
}

void CSeaBattleView::StartRound() {
    m_rules.OrderJapaneseFire(*this);
    if (!m_hWnd) return; // the program closed while a dialog was open
    m_rules.OrderAlliedFire();
    FireJapaneseStep();
}

void CSeaBattleView::FireJapaneseStep() {
    switch (m_rules.FireJapanese(m_panel)) {
    case CSeaBattleRules::Fire::NoExchange:
        return EndRoundStep();
    case CSeaBattleRules::Fire::NoOrders:
        return FireAlliedStep();
    case CSeaBattleRules::Fire::Announced:
        return ShowPanel(PanelPlace::Centre);
    }
}

void CSeaBattleView::FireAlliedStep() {
    if (m_rules.FireAllied(m_panel) == CSeaBattleRules::Fire::Announced) return ShowPanel(PanelPlace::Centre);
    BeginResolution();
}

void CSeaBattleView::BeginResolution() {
    m_rules.ResetFireCursor();
    ResolveNextStep();
}

void CSeaBattleView::ResolveNextStep() {
    if (!m_rules.ResolveNextFire(m_panel)) return EndRoundStep();
    ShowPanel(m_rules.GetCurrentFire().attackerSide == kSideJapanese ? PanelPlace::LowerLeft : PanelPlace::UpperRight);
}

void CSeaBattleView::PlayExplosion(int side) {
    m_pExplosion = std::make_unique<CExplosionWnd>();
    GetClientRect(&m_pExplosion->m_rcArea);
    m_pExplosion->m_nWeapon = m_rules.GetDisplayWeapon();
    m_pExplosion->m_bSide = side;
    m_pExplosion->m_bVariant = m_bDay;
    m_pExplosion->SetSpecial(ExplosionSpecial::None);
    if (!m_pExplosion->Create(this)) {
        // Without its window the salvo is not shown, and the battle goes on.
        m_pExplosion.reset();
        ExplosionFinished();
        return;
    }
    m_pExplosion->StartAnimation();
}

void CSeaBattleView::ExplosionFinished() {
    if (m_pExplosion) {
        if (m_pExplosion->GetSafeHwnd()) m_pExplosion->DestroyWindow();
        m_pExplosion.reset();
    }
    if (m_rules.GetPhase() == CSeaBattleRules::kPhaseJapaneseSalvo) return FireAlliedStep();
    BeginResolution();
}

void CSeaBattleView::OpenDamageWindow() {
    const CSeaBattleRules::CurrentFire& fire = m_rules.GetCurrentFire();
    if (!fire.target) return ResolveNextStep();
    m_pDamage = std::make_unique<CShipDamageWnd>();
    m_pDamage->m_pShip = fire.target;
    m_pDamage->m_nAttackKind = kShipAttackShips;
    m_pDamage->m_nWeapon = fire.weapon;
    m_pDamage->m_nShots = fire.rounds;
    m_pDamage->m_nHits = fire.hits;
    m_pDamage->m_nHitRate = fire.hitRate;
    m_pDamage->m_nSeaVariant = m_bDay ? 0 : 1;
    if (!m_pDamage->Create(this)) {
        // No window, no damage: the fire is lost and the battle goes on.
        m_pDamage.reset();
        ResolveNextStep();
    }
}

void CSeaBattleView::DamageWindowClosed() {
    if (!m_pDamage) return;
    CShip* ship = m_rules.GetCurrentFire().target;
    const int weapon = m_rules.GetCurrentFire().weapon;
    // The window lets go of the ship before a sunk ship is deleted.
    if (m_pDamage->GetSafeHwnd()) m_pDamage->DestroyWindow();
    m_pDamage.reset();
    m_rules.AfterDamage(ship, weapon);
    ComposeScene();
    Invalidate(FALSE);
    ResolveNextStep();
}

void CSeaBattleView::EndRoundStep() {
    switch (m_rules.EndRound(m_panel)) {
    case CSeaBattleRules::RoundEnd::Annihilated:
    case CSeaBattleRules::RoundEnd::LastRound:
        return ShowPanel(PanelPlace::Centre);
    case CSeaBattleRules::RoundEnd::NextRound:
        break;
    }
    if (OptionAnimationSkipBitmap) return AdvanceRoundStep();
    StartApproach();
}

void CSeaBattleView::StartApproach() {
    m_nApproachTicks = 0;
    m_pApproach = std::make_unique<CAnimationTimer>(GetSafeHwnd());
    m_pApproach->SetTag(kApproachTag);
    if (!m_pApproach->Start(kApproachPeriodMs)) {
        // No timer: the fleets close in at once.
        m_pApproach.reset();
        AdvanceRoundStep();
    }
}

void CSeaBattleView::StopApproach() {
    if (!m_pApproach) return;
    m_pApproach->Stop();
    m_pApproach.reset();
}

void CSeaBattleView::ApproachTick(LPARAM id) {
    if (!m_pApproach || static_cast<UINT>(id) != m_pApproach->GetTimerId()) return;
    ++m_nApproachTicks;
    if (CheckFlags[CFNOSEABATTLEEFFECT] || m_nApproachTicks >= kApproachTicks) {
        StopApproach();
        AdvanceRoundStep();
        return;
    }
    Invalidate(FALSE);
    if (++m_nTickCount >= kTicksPerRedraw) UpdateWindow();
}

void CSeaBattleView::AdvanceRoundStep() {
    m_nApproachTicks = 0;
    m_rules.AdvanceRound();
    ComposeScene();
    Invalidate(FALSE);
    StartRound();
}

void CSeaBattleView::EndBattle() {
    if (m_bOver) return;
    m_bOver = 1;
    CBasePointArray* lost =
        m_rules.GetPhase() == CSeaBattleRules::kPhaseAnnihilated ? m_rules.MakeAnnihilatedList() : nullptr;
    CMainFrame* frame = GetMainFrame();
    if (!frame || !PostStep(*frame, TurnStep::SeaBattleOver, reinterpret_cast<LPARAM>(lost))) delete lost;
}

void CSeaBattleView::Continue() {
    if (!m_bPanel || !AcceptsInput()) return;
    HidePanel();
    switch (m_rules.GetPhase()) {
    case CSeaBattleRules::kPhaseJapaneseSalvo:
        if (OptionAnimationSkipBitmap) return FireAlliedStep();
        return PlayExplosion(kSideJapanese);
    case CSeaBattleRules::kPhaseAlliedSalvo:
        if (OptionAnimationSkipBitmap) return BeginResolution();
        return PlayExplosion(kSideAlliedIndex);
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

bool CSeaBattleView::AcceptsInput() const {
    return !m_bOver && !IsWiping() && !m_pApproach && !m_pExplosion && !m_pDamage;
}

void CSeaBattleView::UpdateContinueHover(CPoint point) {
    const int lit = m_bPanel && AcceptsInput() && GetContinueRect().PtInRect(point) ? 1 : 0;
    if (lit == m_bContinueLit) return;
    m_bContinueLit = lit;
    const CRect button = GetContinueRect();
    InvalidateRect(&button, FALSE);
}

void CSeaBattleView::OnMouseMove(UINT, CPoint point) { UpdateContinueHover(point); }

void CSeaBattleView::OnLButtonDown(UINT, CPoint point) {
    UpdateContinueHover(point);
    if (m_bContinueLit) Continue();
}

void CSeaBattleView::OnLButtonDblClk(UINT flags, CPoint point) { OnLButtonDown(flags, point); }

void CSeaBattleView::OnRButtonDown(UINT flags, CPoint point) {
    if (CheckFlags[RIGHTCLICK] && !m_pApproach && !IsWiping()) {
        if (CWnd* parent = GetParent()) parent->PostMessage(WM_CLOSE, 0, 0);
        return;
    }
    CView::OnRButtonDown(flags, point);
}

void CSeaBattleView::OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) {
    if ((nChar == VK_RETURN || nChar == VK_SPACE) && m_bPanel) {
        Continue();
        return;
    }
    CView::OnKeyDown(nChar, repeatCount, flags);
}

LRESULT CSeaBattleView::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage()) return CView::OnRegisteredMessage(message, wParam, lParam);
    switch (static_cast<int>(wParam)) {
    case kTimerTick:
        if (IsWiping()) {
            if (m_wipe.OnTick(*this, lParam) == CScreenWipe::TickResult::Finished) StartRound();
        } else {
            ApproachTick(lParam);
        }
        break;
    case kTriggerExplosionDone:
        if (m_pExplosion) ExplosionFinished();
        break;
    case kTriggerShipDamageDone:
        DamageWindowClosed();
        break;
    default:
        break;
    }
    return 0;
}
