#include "naval/LandCannonView.h"
#include "core/TurnSteps.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BitmapFile.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/DibOps.h"
#include "model/Picture24.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "model/Weather.h"
#include "naval/BattlePanel.h"
#include "naval/BombardTargetDlg.h"
#include "naval/CoastGunTargetDlg.h"
#include "naval/LandCannonLayout.h"
#include "naval/ShipDamageWnd.h"
#include "naval/ShipFireList.h"
#include "naval/ShipSymbolLayout.h"
#include "platform/Cursor.h"
#include "platform/DC.h"
#include "platform/WindowDefs.h"
#include "shell/AnimationTimer.h"
#include "shell/ExplosionWnd.h"
#include "shell/MainFrame.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/SpriteSheetLayouts.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNCREATE(CLandCannonView, CView)

using namespace LandCannonLayout;
using namespace ShipSymbolLayout;

namespace {

constexpr COLORREF kTextColor = RGB(255, 255, 255);
constexpr COLORREF kValueColor = RGB(255, 255, 0);
// The step the main frame ends the bombardment on.
// Every sixteenth tick paints at once, so the marker keeps moving while ticks queue up.
constexpr int kTicksPerRedraw = 16;
constexpr int kFleetPanelHalf = 60;

// The row of the class's symbol in the symbol sheets: its symbol number, else its ship type.
int SymbolRow(const CShip& ship) {
    const CClass* shipClass = ship.m_pClass;
    if (!shipClass) return 0;
    if (shipClass->m_nMiniPicture >= 0 && shipClass->m_nMiniPicture < kSymbolRows) return shipClass->m_nMiniPicture;
    return std::clamp(shipClass->m_nType, 0, kSymbolRows - 1);
}

CRect Offset(const CRect& rect, CPoint by) {
    return CRect(rect.left + by.x, rect.top + by.y, rect.right + by.x, rect.bottom + by.y);
}

// The approach's cells: one a round from 19 to the final distance.
int TrackCells(int finalDistance) {
    return std::clamp(CShoreBombardmentRules::kStartDistance + 1 - finalDistance, 1, kTrackMaxCells);
}

} // namespace

CLandCannonView::TargetDialogRunner CLandCannonView::s_pfnTargetDialog = &RunBombardTargetDialog;

CLandCannonView::CLandCannonView() = default;

CLandCannonView::~CLandCannonView() {
    // A running timer goes first: its ticks must not reach a view that is going.
    StopApproach();
    if (m_pDamage && m_pDamage->GetSafeHwnd()) m_pDamage->DestroyWindow();
    if (m_pExplosion && m_pExplosion->GetSafeHwnd()) m_pExplosion->DestroyWindow();
}

CTamrelDoc* CLandCannonView::Doc() const {
    if (auto* doc = dynamic_cast<CTamrelDoc*>(GetDocument())) return doc;
    CMainFrame* frame = GetMainFrame();
    return frame ? frame->GetTamrelDoc() : nullptr;
}

void CLandCannonView::SetBombardment(CTF* fleet, CBase* base, int finalDistance) {
    m_pFleet = fleet;
    m_pBase = base;
    m_rules.SetBombardment(fleet, base, finalDistance);
}

// --- set-up

void CLandCannonView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    ShoreBombardmentWorld world;
    if (CTamrelDoc* doc = Doc()) {
        world.ships = &doc->m_ShipArray;
        world.header = &doc->m_SinarioHeader;
        world.weather = &doc->m_Weather;
        world.history = &doc->m_HistoryArray;
        world.shipRemover = doc;
    }
    world.host = this;
    m_rules.SetUp(world);
    m_bAlliedFleet = m_pFleet && m_pFleet->GetSide() != kSideJapan ? 1 : 0;
    LoadPictures();
    PrepareTexts();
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

void CLandCannonView::LoadPictures() {
    char name[32];
    std::snprintf(name, sizeof name, kBackgroundPattern, kBackgroundLetter);
    m_background.Load(name);
    m_basePanel.Load(kBasePanel);
    m_airPanel.Load(kAirPanel);
    m_landPanel.Load(kLandPanel);
    m_fleetPanel.Load(kFleetPanel);
    m_roundPanel.Load(kRoundPanel);
    m_track.Load(kTrackPicture);
    for (int level = 0; level < kSymbolPictureCount; ++level) {
        std::snprintf(name, sizeof name, kSymbolPicture, level + 1);
        m_symbols[level].Load(name);
    }
    m_marks.Load(kMarkPicture);
    m_buttons.DeleteObject();
    if (CTamrelDoc* doc = Doc()) {
        BITMAPINFOHEADER* header = nullptr;
        BYTE* bits = nullptr;
        doc->GetButtonImage(&header, &bits);
        if (header && bits) m_buttons.CreateFromDib(reinterpret_cast<const BITMAPINFO*>(header), bits);
    }
}

void CLandCannonView::PrepareTexts() {
    CTamrelDoc* doc = Doc();
    if (m_pBase) {
        CBase& base = *m_pBase;
        m_strBaseName = base.GetDisplayName();
        if (doc) base.GetWeatherText(doc->m_Weather, m_strBaseRows[0]);
        base.GetRegionName(m_strBaseRows[1]);
        base.GetSettlementName(m_strBaseRows[2]);
        base.GetTerrainName(m_strBaseRows[3]);
        base.FormatPublicOrder(m_strBaseRows[4]);
        base.GetFactoryNameOrNone(m_strBaseRows[5]);
        base.FormatFactoryScale(m_strBaseRows[6]);
        base.FormatAirfield(m_strAirfield);
        m_aircraft.clear();
        for (int slot = 0; slot < CAirList::kMaxSlots; ++slot) {
            const CAir* type = base.m_AirList.GetAir(slot);
            const int count = base.m_AirList.GetCount(slot, CAirList::kBoth);
            if (!type || count <= 0) continue;
            CString line;
            line.Format("%-12s%4d", type->m_strName.GetString(), count);
            m_aircraft.push_back(line);
        }
        base.FormatFortificationScale(m_strFortification);
        const int ratio = base.GetFortificationRatio(-1);
        if (ratio == 0)
            m_strRatio = "0";
        else
            m_strRatio.Format("%d.%d", ratio / 10, ratio % 10);
        m_units.clear();
        for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot) {
            const CCorps* type = base.m_CorpsList.GetCorps(slot);
            const int count = base.m_CorpsList.GetCount(slot, CCorpsList::kBoth);
            if (!type || count <= 0) continue;
            const CString& name = type->m_strShortName.IsEmpty() ? type->m_strName : type->m_strShortName;
            CString line;
            line.Format("%-12s%4d", name.GetString(), count);
            m_units.push_back(line);
        }
    }
    if (m_pFleet) m_strFleetName = m_pFleet->GetDisplayName();
    const char* weather = CWeather::GetCodeName(m_rules.GetFleetWeather());
    m_strFleetWeather = weather ? weather : "";
}

void CLandCannonView::ComposeScene() {
    m_sceneBits.clear();
    if (!m_background.Covers(kClientSize)) {
        ComposeMarker();
        return;
    }
    const BITMAPINFOHEADER* scene = m_background.Header();
    const size_t size = m_background.BitsSize();
    m_sceneBits.assign(m_background.Bits(), m_background.Bits() + size);
    BYTE* bits = m_sceneBits.data();
    const auto panel = [&](const CPicture24& sheet, const CRect& at, CPoint from) {
        if (!sheet.Covers(CSize(from.x + at.Width(), from.y + at.Height()))) return;
        CopyDibRect(sheet.Header(), scene, sheet.Bits(), bits, CRect(from, at.Size()), at);
    };
    panel(m_basePanel, kBasePanelRect, CPoint(0, 0));
    panel(m_airPanel, kAirPanelRect, CPoint(0, 0));
    panel(m_landPanel, kLandPanelRect, CPoint(0, 0));
    panel(m_fleetPanel, kFleetPanelRect, CPoint(0, m_bAlliedFleet ? kFleetPanelHalf : 0));
    panel(m_roundPanel, kRoundPanelRect, CPoint(0, 0));
    // As much of the track as the approach has cells.
    const int cells = TrackCells(m_rules.GetFinalDistance());
    const int trackWidth = std::min(kTrackRect.Width(), kTrackFirstCell + cells * kTrackCellPitch);
    panel(m_track, CRect(kTrackRect.left, kTrackRect.top, kTrackRect.left + trackWidth, kTrackRect.bottom),
          CPoint(0, 0));
    // The ships, each with its mark; what falls beyond the screen's edges is cut off.
    const CShipArray& slots = m_rules.GetShipSlots();
    const CRect screen(CPoint(0, 0), kClientSize);
    for (int i = 0; i < slots.GetSize() && i < CShoreBombardmentRules::kShipSlots; ++i) {
        const CShip* ship = slots.GetAtOrNull(i);
        if (!ship) continue;
        const CRect place = ShipPlace(i);
        const int row = SymbolRow(*ship);
        const CPicture24& sheet = m_symbols[std::clamp(ship->GetDamageLevel(), 0, 3)];
        const CRect markAt(place.left - kMarkOffset, place.top, place.left - kMarkOffset + kMarkSize.cx,
                           place.top + kMarkSize.cy);
        CRect visible;
        if (m_marks.Covers(CSize(kMarkSize.cx, (row + 1) * kMarkSize.cy)) && visible.IntersectRect(markAt, screen)) {
            const CRect cell = SymbolCell(row, kMarkSize);
            const CRect from(cell.left + visible.left - markAt.left, cell.top, cell.left + visible.right - markAt.left,
                             cell.bottom);
            CopyDibRectKeyedTo(m_marks.Header(), scene, m_marks.Bits(), bits, from, visible.TopLeft(), kKeyColor);
        }
        if (sheet.Covers(CSize(kSymbolSize.cx, (row + 1) * kSymbolSize.cy)) && visible.IntersectRect(place, screen)) {
            const CRect cell = SymbolCell(row, kSymbolSize);
            const CRect from(cell.left + visible.left - place.left, cell.top, cell.left + visible.right - place.left,
                             cell.bottom);
            CopyDibRectKeyedTo(sheet.Header(), scene, sheet.Bits(), bits, from, visible.TopLeft(), kKeyColor);
        }
    }
    ComposeMarker();
}

int CLandCannonView::GetMarkerX() const {
    return kTrackRect.left + kTrackFirstCell + (m_rules.GetRound() - 1) * kTrackCellPitch + m_nApproachTicks;
}

void CLandCannonView::ComposeMarker() {
    m_scene.DeleteObject();
    if (m_sceneBits.empty()) return;
    std::vector<BYTE> bits = m_sceneBits;
    if (m_track.Covers(CSize(kMarkerCell.right, kMarkerCell.bottom)))
        CopyDibRectKeyedTo(m_track.Header(), m_background.Header(), m_track.Bits(), bits.data(), kMarkerCell,
                           CPoint(GetMarkerX(), kTrackRect.top + kMarkerTop), kMarkerKey);
    m_scene.CreateFromDib(reinterpret_cast<const BITMAPINFO*>(m_background.Header()), bits.data());
}

BOOL CLandCannonView::OnEraseBkgnd(CDC*) {
    // The scene covers the view; while the wipe runs, what lies below the shown part is the
    // screen before, and stays.
    return TRUE;
}

void CLandCannonView::OnDraw(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    CRect shown = client;
    if (IsWiping()) {
        shown = m_wipe.GetRevealed();
        m_wipe.ResetTickCount();
    }
    m_nTickCount = 0;
    if (shown.IsRectEmpty()) return;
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

void CLandCannonView::DrawTexts(CDC& dc) {
    CFont* oldFont = dc.SelectObject(&FontGothic12);
    dc.SetBkMode(TRANSPARENT);
    const auto text = [&](const CString& value, const CRect& rect, CPoint panel, COLORREF color) {
        CRect at = Offset(rect, panel);
        dc.SetTextColor(color);
        dc.DrawText(value, &at, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    };
    // The base.
    const CPoint base = kBasePanelRect.TopLeft();
    text(m_strBaseName, kBaseName, base, kValueColor);
    for (int row = 0; row < kBaseRows; ++row) {
        const int top = kBaseRowTop + row * kBaseRowPitch;
        text(m_strBaseRows[row], CRect(kBaseValueLeft, top, kBaseValueRight, top + kBaseRowPitch), base, kValueColor);
    }
    // The airfield and its aircraft.
    const CPoint air = kAirPanelRect.TopLeft();
    text(m_strAirfield, kAirfieldValue, air, kValueColor);
    for (size_t i = 0; i < m_aircraft.size() && i < static_cast<size_t>(kAirRows * kAirColumns) - 1; ++i) {
        const int column = static_cast<int>(i) / kAirRows;
        const int top = kAirListTop + (static_cast<int>(i) % kAirRows) * kAirRowPitch;
        const int left = kAirColumnLeft[column];
        text(m_aircraft[i], CRect(left, top, left + kAirColumnWidth, top + kAirRowPitch), air, kTextColor);
    }
    // The positions and the land units.
    const CPoint land = kLandPanelRect.TopLeft();
    text(m_strFortification, kFortificationValue, land, kValueColor);
    text(m_strRatio, kRatioValue, land, kValueColor);
    for (size_t i = 0; i < m_units.size() && i < static_cast<size_t>(kLandRows * kLandColumns); ++i) {
        const int column = static_cast<int>(i) / kLandRows;
        const int top = kLandListTop + (static_cast<int>(i) % kLandRows) * kLandRowPitch;
        const int left = kLandColumnLeft[column];
        text(m_units[i], CRect(left, top, left + kLandColumnWidth, top + kLandRowPitch), land, kTextColor);
    }
    // The fleet, the round and the distance.
    const CPoint fleet = kFleetPanelRect.TopLeft();
    text(m_strFleetName, kFleetName, fleet, kValueColor);
    text(m_strFleetWeather, kFleetWeatherValue, fleet, kValueColor);
    CString number;
    number.Format("%d", m_rules.GetFinalDistance());
    text(number, kFinalDistanceValue, fleet, kValueColor);
    const CPoint round = kRoundPanelRect.TopLeft();
    number.Format("%d", m_rules.GetRound());
    text(number, kRoundValue, round, kValueColor);
    number.Format("%d", m_rules.GetDistance());
    text(number, kDistanceValue, round, kValueColor);
    // The large ships' names.
    dc.SetTextColor(kTextColor);
    const CShipArray& slots = m_rules.GetShipSlots();
    for (int i = 0; i < slots.GetSize() && i < CShipArray::kBattleLineSlots; ++i) {
        const CShip* ship = slots.GetAtOrNull(i);
        if (!ship) continue;
        const CRect place = ShipPlace(i);
        CString name;
        ship->GetShipName(name);
        CRect label(place.left, place.bottom + 1, place.left + kLabelSize.cx, place.bottom + 1 + kLabelSize.cy);
        dc.DrawText(name, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    dc.SelectObject(oldFont);
}

// --- the battle's steps

void CLandCannonView::Act(BombardStep step) {
    // Whatever the step changed (ships, base, round) shows from here on.
    PrepareTexts();
    ComposeScene();
    Invalidate(FALSE);
    switch (step) {
    case BombardStep::Panel:
        ShowPanel();
        return;
    case BombardStep::Explosion:
        PlayExplosion();
        return;
    case BombardStep::HitWindow:
        OpenHitWindow();
        return;
    case BombardStep::Approach:
        StartApproach();
        return;
    case BombardStep::End:
        EndBattle();
        return;
    case BombardStep::None:
        return;
    }
}

void CLandCannonView::ShowPanel() {
    CRect client;
    GetClientRect(&client);
    const int left = (client.Width() - kPanelSize.cx) / 2;
    m_panel.Open(*this, CRect(left, kPanelTop, left + kPanelSize.cx, kPanelTop + kPanelSize.cy));
}

void CLandCannonView::HidePanel() { m_panel.Close(*this); }

void CLandCannonView::PlayExplosion() {
    if (OptionAnimationSkipBitmap) {
        Act(m_rules.AfterExplosion());
        return;
    }
    const CShoreBombardmentRules::Explosion& shot = m_rules.GetExplosion();
    auto explosion = std::make_unique<CExplosionWnd>();
    GetClientRect(&explosion->m_rcArea);
    explosion->m_nWeapon = shot.weapon;
    explosion->m_bSide = shot.side;
    switch (shot.special) {
    case CShoreBombardmentRules::Special::CoastalFire:
        explosion->SetSpecial(ExplosionSpecial::CoastalFire);
        break;
    case CShoreBombardmentRules::Special::FactoryShelling:
        explosion->SetSpecial(ExplosionSpecial::FactoryShelling);
        break;
    case CShoreBombardmentRules::Special::None:
        explosion->SetSpecial(ExplosionSpecial::None);
        break;
    }
    if (!explosion->Create(this)) {
        // A pop-up that cannot open does not hold the battle up.
        Act(m_rules.AfterExplosion());
        return;
    }
    m_pExplosion = std::move(explosion);
    m_pExplosion->StartAnimation();
}

void CLandCannonView::OpenHitWindow() {
    const CShoreBombardmentRules::CoastalFire& fire = m_rules.GetCoastalFire();
    auto window = std::make_unique<CShipDamageWnd>();
    window->m_pShip = fire.ship;
    window->m_nAttackKind = CShoreBombardmentRules::kHitKindGunfire;
    window->m_nWeapon = fire.weapon;
    window->m_nShots = fire.shells;
    window->m_nHits = fire.hits;
    window->m_nHitRate = fire.rate;
    if (!fire.ship || !window->Create(this)) {
        Act(m_rules.AfterHitWindow());
        return;
    }
    m_pDamage = std::move(window);
}

void CLandCannonView::StartApproach() {
    m_nApproachTicks = 0;
    if (OptionAnimationSkipBitmap) {
        Act(m_rules.AfterApproach());
        return;
    }
    m_pApproach = std::make_unique<CAnimationTimer>(GetSafeHwnd());
    m_pApproach->SetTag(kApproachTag);
    if (!m_pApproach->Start(kApproachPeriodMs)) {
        // No timer: the fleet closes in at once.
        m_pApproach.reset();
        Act(m_rules.AfterApproach());
    }
}

void CLandCannonView::StopApproach() {
    if (!m_pApproach) return;
    m_pApproach->Stop();
    m_pApproach.reset();
}

void CLandCannonView::ApproachTick(LPARAM id) {
    if (!m_pApproach || static_cast<UINT>(id) != m_pApproach->GetTimerId()) return;
    ++m_nApproachTicks;
    if (m_nApproachTicks >= kApproachTicks) {
        // The timer stops before the next round, which may ask a dialog or post the end.
        StopApproach();
        m_nApproachTicks = 0;
        Act(m_rules.AfterApproach());
        return;
    }
    ComposeMarker();
    Invalidate(FALSE);
    if (++m_nTickCount >= kTicksPerRedraw) UpdateWindow();
}

void CLandCannonView::EndBattle() {
    if (m_bEnded) return;
    m_bEnded = 1;
    StopApproach();
    if (CMainFrame* frame = GetMainFrame()) PostStep(*frame, TurnStep::BombardmentOver);
}

bool CLandCannonView::IsIdle() const {
    return !m_bEnded && !m_wipe.IsRunning() && !m_pApproach && !m_pExplosion && !m_pDamage;
}

void CLandCannonView::Continue() {
    if (!m_panel.IsShown() || !IsIdle()) return;
    HidePanel();
    Act(m_rules.Continue());
}

// --- what the rules ask

void CLandCannonView::AimCoastalGuns(const CShipArray& ships, int weapon, int guns, int distance, int& type,
                                     int& count) {
    CCoastGunTargetDlg dlg(this);
    dlg.m_pShips = &ships;
    dlg.m_nWeapon = weapon;
    dlg.m_nGuns = guns;
    dlg.m_nDistance = distance;
    dlg.DoModal();
    type = dlg.GetTargetType();
    count = dlg.GetTargetCount();
}

bool CLandCannonView::ChooseShellingTarget(CBase& base, int weaponGroup, int distance, CShipFireList& fire,
                                           int& target) {
    return s_pfnTargetDialog && s_pfnTargetDialog(this, &base, weaponGroup, distance, fire, target) == IDOK;
}

void CLandCannonView::RemoveFleet(CTF* fleet) {
    if (CTamrelDoc* doc = Doc()) doc->RemoveForce(fleet);
    if (fleet == m_pFleet) m_pFleet = nullptr;
}

// --- input

LRESULT CLandCannonView::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage()) return CView::OnRegisteredMessage(message, wParam, lParam);
    switch (static_cast<int>(wParam)) {
    case kTriggerAnimationTick:
        if (IsWiping()) {
            if (m_wipe.OnTick(*this, lParam) == CScreenWipe::TickResult::Finished) Act(m_rules.Start());
        } else {
            ApproachTick(lParam);
        }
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
        Act(m_rules.AfterHitWindow());
        return 0;
    default:
        return 0;
    }
}

void CLandCannonView::OnMouseMove(UINT flags, CPoint point) {
    if (m_panel.IsShown() && IsIdle()) {
        FollowHover(*this, m_panel.ContinueLit(), m_panel.GetContinueRect(), point);
        HoldMouseWhileLit(*this, m_panel.ContinueLit());
    }
    CView::OnMouseMove(flags, point);
}

void CLandCannonView::OnLButtonDown(UINT flags, CPoint point) {
    if (m_panel.IsShown() && IsIdle() && m_panel.IsContinueLit() && m_panel.GetContinueRect().PtInRect(point)) {
        Continue();
        return;
    }
    CView::OnLButtonDown(flags, point);
}

void CLandCannonView::OnLButtonDblClk(UINT flags, CPoint point) { OnLButtonDown(flags, point); }

void CLandCannonView::OnRButtonDown(UINT flags, CPoint point) {
    if (CheckFlags[RIGHTCLICK] && IsIdle()) {
        if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(WM_CLOSE);
        return;
    }
    CView::OnRButtonDown(flags, point);
}

void CLandCannonView::OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) {
    if ((nChar == VK_RETURN || nChar == VK_SPACE) && m_panel.IsShown() && IsIdle()) {
        Continue();
        return;
    }
    CView::OnKeyDown(nChar, repeatCount, flags);
}
