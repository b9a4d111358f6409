#include "land/LandBattleView.h"

#include <algorithm>
#include <vector>

#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "core/Notice.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "land/LandBattleCommandPopup.h"
#include "land/LandBattleLayout.h"
#include "land/LandBattleRoundWnd.h"
#include "land/LandBattleScreenRules.h"
#include "land/LandBattleZoomMap.h"
#include "model/Base.h"
#include "model/Corps.h"
#include "model/DibOps.h"
#include "model/RefusalTexts.h"
#include "model/SinarioHeader.h"
#include "model/TF.h"
#include "model/Weather.h"
#include "platform/Cursor.h"
#include "platform/DC.h"
#include "platform/WindowDefs.h"
#include "shell/FrameAccess.h"
#include "shell/FrameSteps.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNCREATE(CLandBattleView, CView)

using namespace LandBattleLayout;
namespace Cmd = LandBattleCommand;

namespace {

constexpr COLORREF kTextColor = RGB(255, 255, 255);
constexpr COLORREF kBackColor = RGB(0, 0, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kCrossHair = RGB(0, 255, 255);
constexpr int kSetUpTraceChannel = 7;
constexpr int kAttacker = 0;
constexpr int kDefender = 1;
constexpr int N = CCorpsList::kNotMoved;
constexpr int kWorldWidth = 800;
constexpr int kWorldHeight = 500;
// "btlcom1.bmp": a row of 110 x 24 a command, and under the thirteen the hidden command.
constexpr CSize kCommandPictureSize{110, 24};
constexpr int kHiddenCommandRow = Cmd::Count;
// "flag1.bmp": the flags stacked, one a side from the top.
constexpr CSize kFlagSize{23, 16};

void Tenths(int value, CString& text) { text.Format("%d.%d", value / 10, value % 10); }

} // namespace

CLandBattleView::CLandBattleView()
    : m_removals([this](int kind, CObject* object, int) {
          if (kind == kObjectChangedShipRemoving || kind == kObjectChangedForceRemoving) ForgetObject(object);
      }) {}

CLandBattleView::~CLandBattleView() {
    CloseCommandPopup();
    if (m_pRound && m_pRound->GetSafeHwnd()) m_pRound->DestroyWindow();
}

void CLandBattleView::SetBattle(CBasePoint* source, CBase* target, CCorpsListPlus* attackers,
                                CCorpsListPlus* defenders, CCorpsList* airborne) {
    m_rules.m_pSource = source;
    m_rules.m_pTarget = target;
    m_pAttackers.reset(attackers);
    m_pDefenders.reset(defenders);
    m_pAirborne = airborne;
}

CTamrelDoc* CLandBattleView::Doc() const {
    if (auto* doc = dynamic_cast<CTamrelDoc*>(GetDocument())) return doc;
    return GetFrameDocument();
}

int CLandBattleView::PlayerSide() const { return m_rules.IsAttackByJapan() ? kAttacker : kDefender; }

void CLandBattleView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    if (CheckFlags[CFUSALANDBATTLE]) DebugTrace(kSetUpTraceChannel, "", "陸戦チェック");
    LandBattleWorld world;
    if (CTamrelDoc* doc = Doc()) {
        world.header = &doc->m_SinarioHeader;
        world.weather = &doc->m_Weather;
        world.history = &doc->m_HistoryArray;
        world.fleets = &doc->m_TFArray;
        world.owner = doc;
        world.retreat = &m_retreat;
    }
    m_rules.SetWorld(world);
    m_background.Load(kBackground, kBackgroundSize);
    m_bLanding = m_rules.m_pSource && IsForce(m_rules.m_pSource) ? 1 : 0;
    PrepareZoomMap();
    m_commands.Load("btlcom1.bmp");
    m_flags.Load("flag1.bmp");
    if (m_rules.m_pTarget) {
        m_rules.SetUpSides(m_pAttackers.get(), m_pDefenders.get(), m_pAirborne, m_drowned);
        m_rules.UpdateAvailability();
    }
    m_pAttackers.reset();
    m_pDefenders.reset();
    m_pAirborne = nullptr;
    FormatBattleTexts();
    FormatTable(kAttacker);
    FormatTable(kDefender);
    ComposeScene();
    CRect client;
    GetClientRect(&client);
    if (CheckFlags[NOEFFECT]) {
        m_wipe.ShowAll(client);
        BeginBattle();
        return;
    }
    // Without a timer to run the reveal the battle begins at once.
    if (!m_wipe.Start(*this, CScreenWipe::kOpeningTag)) BeginBattle();
}

// --- texts

void CLandBattleView::FormatBattleTexts() {
    CBase* base = m_rules.m_pTarget;
    if (!base) return;
    m_strBaseName = base->GetDisplayName();
    CBasePoint* source = m_rules.m_pSource;
    m_strSourceName = source ? source->GetDisplayName() : CString("なし");
    Tenths(m_rules.m_nFortificationRatio, m_strRatio);
    FormatModifier();
    base->GetApproachText(source, m_strApproach);
    m_strWeather.Empty();
    if (const CWeather* weather = m_rules.GetWorld().weather) weather->GetNameAtUnit(*base, m_strWeather);
    base->GetTerrainName(m_strTerrain);
    base->FormatFortificationScale(m_strScale);
}

void CLandBattleView::FormatModifier() {
    const int command = m_rules.m_Defender.m_nCommand;
    const bool counter = command == Cmd::Counterattack || command == Cmd::Riposte;
    m_strModifier.Format("%+d", counter ? m_rules.m_nModifierWithoutFortification
                                        : m_rules.m_nModifierWithFortification);
}

void CLandBattleView::FormatTable(int side) {
    const CCorpsListBattle& list = side == kAttacker ? m_rules.m_Attacker : m_rules.m_Defender;
    // The anti-tank weapons of the side: the Japanese shaped charges, the Allied bazooka in the Pacific.
    int bazooka = 0, infantryCharge = 0, tankCharge = 0;
    if (const CSinarioHeader* header = m_rules.GetWorld().header) {
        if (list.m_nSide == kSideJapan) {
            infantryCharge = header->m_bInfantryHeat;
            tankCharge = header->m_bTankHeat;
        } else if (m_rules.m_pTarget && m_rules.m_pTarget->IsPacificRegion()) {
            bazooka = header->m_bBazooka;
        }
    }
    for (int slot = 0; slot < CCorpsList::kMaxSlots && slot < kTableRows; ++slot) {
        TableRow& row = m_table[side][slot];
        row = TableRow{};
        const CCorps* type = list.GetCorps(slot);
        if (!type) continue;
        row.name = type->m_strShortName;
        Tenths(type->m_nAntiPersonnelFire, row.unitAttack);
        Tenths(type->GetAntiTankFire(bazooka, infantryCharge, tankCharge), row.tankAttack);
        list.FormatDurability(slot, row.durability);
        row.count.Format("%d", list.GetCount(slot, N));
    }
    list.FormatAmmo(m_ammunition[side]);
    list.FormatMorale(m_morale[side]);
}

// --- drawing

void CLandBattleView::PrepareZoomMap() {
    const CBase* base = m_rules.m_pTarget;
    if (!base) return;
    const CBasePoint* from = m_rules.m_pSource;
    const CPoint source = from ? from->GetPosition() : CPoint();
    m_zoomRect = LandBattleScreenRules::ZoomRect(base->GetPosition(), from ? &source : nullptr);
    CWaitCursor wait;
    CPicture24 map;
    CPicture24 marks;
    // Without the map the panel keeps the background's face.
    if (!map.LoadAnyDepth(LandBattleZoomMap::kMapPicture)) return;
    marks.LoadAnyDepth(LandBattleZoomMap::kMarkPicture);
    std::vector<LandBattleZoomMap::BaseMark> bases;
    if (CTamrelDoc* doc = Doc())
        for (int i = 0; i < doc->m_BaseArray.GetSize(); ++i)
            if (const CBase* each = doc->m_BaseArray.GetAtOrNull(i))
                bases.push_back({each->GetPosition(), each->GetSide()});
    LandBattleZoomMap::DrawPanel(m_background, kMapPanel, map, m_zoomRect, marks, bases);
}

void CLandBattleView::ComposeScene() {
    m_sceneBitmap.DeleteObject();
    // A missing background leaves the screen blank at its size; the battle goes on.
    if (!m_background.Covers(kBackgroundSize)) return;
    CPicture24 scene;
    if (!scene.CopyFrom(m_background)) return;
    const auto copy = [&](const CPicture24& from, const CRect& source, const CRect& target) {
        if (from.Holds(source)) CopyDibRect(from.Header(), scene.Header(), from.Bits(), scene.Bits(), source, target);
    };
    const auto within = [&](const CRect& source, const CRect& target) { copy(m_background, source, target); };
    if (m_bLanding) within(kLandingMarkFace, kLandingMark);
    const int round = std::clamp(m_rules.m_nRound, 1, kRoundPictureCount) - 1;
    within(CRect(kRoundFaces[round], kRoundPictureSize), kRoundNumber);
    const auto flag = [&](int side, const CRect& at) {
        copy(m_flags, CRect(CPoint(0, kFlagSize.cy * side), kFlagSize), at);
    };
    flag(m_rules.m_Attacker.m_nSide, kAttackerFlag);
    flag(m_rules.m_Defender.m_nSide, kDefenderFlag);
    const auto command = [&](int row, const CRect& at) {
        copy(m_commands, CRect(CPoint(0, kCommandPictureSize.cy * row), kCommandPictureSize), at);
    };
    command(m_rules.m_Attacker.m_nCommand, kCommandPicture[kAttacker]);
    command(m_rules.m_Defender.m_nCommand, kCommandPicture[kDefender]);
    // The computer's command is never shown.
    command(kHiddenCommandRow, kCommandPicture[1 - PlayerSide()]);
    if (m_rules.m_bAirborneAssault) within(kAirborneAssaultFace, kAirborneAssaultLabel);
    if (m_rules.m_bAirbornePresent) within(kAirborneTroopsFace, kAirborneTroopsLabel);
    m_sceneBitmap.CreateFromDib(scene.Info(), scene.Bits());
}

BOOL CLandBattleView::OnEraseBkgnd(CDC*) { return TRUE; }

void CLandBattleView::OnDraw(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    CRect shown = IsRevealing() ? m_wipe.GetRevealed() : client;
    m_wipe.ResetTickCount();
    // Only the part the paint may change is put together and copied out.
    CRect area;
    dc->GetClipBox(&area);
    area.IntersectRect(area, shown);
    if (area.IsRectEmpty()) return;
    CDC canvas;
    canvas.CreateCompatibleDC(dc);
    // The frame is put together in a bitmap kept between paints: every pixel of the part is drawn
    // anew.
    if (!m_frameBitmap.GetSafeHandle() || m_frameBitmap.GetSize() != client.Size()) {
        m_frameBitmap.DeleteObject();
        m_frameBitmap.CreateCompatibleBitmap(dc, client.Width(), client.Height());
    }
    CBitmap* oldSurface = canvas.SelectObject(&m_frameBitmap);
    canvas.IntersectClipRect(area);
    canvas.FillSolidRect(client, kBackColor);
    if (m_sceneBitmap.GetSafeHandle()) {
        CDC scene;
        scene.CreateCompatibleDC(dc);
        CBitmap* old = scene.SelectObject(&m_sceneBitmap);
        canvas.BitBlt(0, 0, kClientSize.cx, kClientSize.cy, &scene, 0, 0, SRCCOPY);
        // The lit buttons lie below the shown part of the background.
        if (m_bCommandHover)
            canvas.BitBlt(kCommandButton.left, kCommandButton.top, kCommandButton.Width(), kCommandButton.Height(),
                          &scene, kCommandButtonLitFace.left, kCommandButtonLitFace.top, SRCCOPY);
        if (m_bExecuteHover)
            canvas.BitBlt(kExecuteButton.left, kExecuteButton.top, kExecuteButton.Width(), kExecuteButton.Height(),
                          &scene, kExecuteButtonLitFace.left, kExecuteButtonLitFace.top, SRCCOPY);
        scene.SelectObject(old);
    }
    CFont* oldFont = canvas.SelectObject(&FontGothic12);
    canvas.SetTextColor(kTextColor);
    canvas.SetBkColor(kBackColor);
    canvas.SetBkMode(OPAQUE);
    const auto text = [&](const CString& value, CRect rect, UINT align) {
        if (!value.IsEmpty()) canvas.DrawText(value, &rect, align | DT_VCENTER | DT_SINGLELINE);
    };
    for (int side = 0; side < 2; ++side) {
        for (int row = 0; row < kTableRows; ++row) {
            const TableRow& r = m_table[side][row];
            text(r.name, TableCell(side, row, 0), DT_LEFT);
            text(r.unitAttack, TableCell(side, row, 1), DT_RIGHT);
            text(r.tankAttack, TableCell(side, row, 2), DT_RIGHT);
            text(r.durability, TableCell(side, row, 3), DT_RIGHT);
            text(r.count, TableCell(side, row, 4), DT_RIGHT);
        }
        text(m_morale[side], kMorale[side], DT_RIGHT);
        text(m_ammunition[side], kAmmunition[side], DT_RIGHT);
    }
    text(m_strSourceName, kSourceName, DT_LEFT);
    text(m_strApproach, kApproach, DT_CENTER);
    text(m_strWeather, kWeather, DT_CENTER);
    text(m_strTerrain, kTerrain, DT_CENTER);
    text(m_strScale, kFortificationScale, DT_CENTER);
    text(m_strRatio, kFortificationRatio, DT_CENTER);
    text(m_strModifier, kDurabilityModifier, DT_RIGHT);
    // The proportional face keeps the longest help text within its line.
    canvas.SelectObject(&FontPGothic16);
    canvas.SetTextColor(kYellow);
    canvas.SetBkMode(TRANSPARENT);
    text(m_strBaseName, kBaseName, DT_CENTER);
    if (m_nHoverText > 0) text(CString(GetRefusalText(m_nHoverText)), kHelpLine, DT_LEFT);
    canvas.SelectObject(oldFont);
    // The base's place on the overview map.
    if (const CBase* base = m_rules.m_pTarget) {
        const CRect& panel = kOverviewPanel;
        const int x = panel.left + panel.Width() * base->m_ptPosition.x / kWorldWidth;
        const int y = panel.top + panel.Height() * base->m_ptPosition.y / kWorldHeight;
        canvas.FillSolidRect(CRect(panel.left, y, panel.right, y + 1), kCrossHair);
        canvas.FillSolidRect(CRect(x, panel.top, x + 1, panel.bottom), kCrossHair);
        CRect square(x - 3, y - 3, x + 3, y + 3);
        square.IntersectRect(square, panel);
        canvas.FillSolidRect(CRect(square.left, square.top, square.right, square.top + 1), kCrossHair);
        canvas.FillSolidRect(CRect(square.left, square.bottom - 1, square.right, square.bottom), kCrossHair);
        canvas.FillSolidRect(CRect(square.left, square.top, square.left + 1, square.bottom), kCrossHair);
        canvas.FillSolidRect(CRect(square.right - 1, square.top, square.right, square.bottom), kCrossHair);
    }
    dc->BitBlt(area.left, area.top, area.Width(), area.Height(), &canvas, area.left, area.top, SRCCOPY);
    canvas.SelectObject(oldSurface);
}

// --- the course of the battle

bool CLandBattleView::IsBusy() const {
    return m_bEnded || IsRevealing() || m_pRound || GetLandBattleCommandPopup()->IsOpen();
}

void CLandBattleView::Settle(int result) {
    if (result < 0 || m_bEnded) return;
    m_bEnded = 1;
    CloseCommandPopup();
    PostFrameStep(TurnStep::LandBattleOver, result);
}

void CLandBattleView::BeginBattle() {
    Invalidate(FALSE);
    if (m_bEnded) return;
    Settle(m_rules.BeginBattle(m_drowned));
}

void CLandBattleView::ForgetObject(const CObject* object) {
    if (!object) return;
    const bool base = object == m_rules.m_pTarget;
    m_rules.ForgetObject(object);
    if (!base || m_bEnded) return;
    CloseRoundWindow();
    // Without its base every ending only closes the battle's record.
    Settle(m_rules.EndByWithdrawal());
    Invalidate(FALSE);
}

void CLandBattleView::OpenCommandPopup() {
    m_rules.UpdateAvailability();
    const int side = PlayerSide();
    const CCorpsListBattle& player = side == kAttacker ? m_rules.m_Attacker : m_rules.m_Defender;
    GetLandBattleCommandPopup()->Open(*this, side, kCommandPicture[side], player.m_nCommand, m_rules);
}

void CLandBattleView::CloseCommandPopup() {
    ILandBattleCommandPopup* popup = GetLandBattleCommandPopup();
    if (popup->IsOpen()) popup->Close();
}

void CLandBattleView::OnCommandChosen(int command) {
    const int first = PlayerSide() == kAttacker ? Cmd::FirstAttack : Cmd::FirstDefence;
    const int count = PlayerSide() == kAttacker ? Cmd::AttackCount : Cmd::DefenceCount;
    // Only a command of the player's side that the round allows.
    if (command >= first && command < first + count && m_rules.GetAvailability(command) == 0 &&
        m_rules.SetPlayerCommand(command)) {
        FormatModifier();
        FormatTable(kDefender);
    }
    CloseCommandPopup();
    m_nHoverText = 0;
    ComposeScene();
    Invalidate(FALSE);
}

void CLandBattleView::StartRound() {
    m_rules.ChooseComputerCommand();
    m_rules.StartRound();
    m_pRound = std::make_unique<CLandBattleRoundWnd>();
    m_pRound->m_pRules = &m_rules;
    m_pRound->m_bAirborneDouble = m_rules.m_bAirbornePresent;
    if (!m_pRound->Create(this)) {
        // A round that cannot show its window is still fought.
        m_pRound.reset();
        m_rules.Exchange(m_rules.m_bAirbornePresent != 0);
        CLandBattleRules::RoundMorale texts;
        m_rules.ApplyRoundMorale(m_rules.m_Attacker, m_rules.m_Defender, texts);
        EndOfRound();
    }
}

void CLandBattleView::OnFirstExchangeShown() {
    if (!m_pRound) return;
    if (Cmd::HasTwoExchanges(m_rules.m_Attacker.m_nCommand)) {
        m_rules.SetAttackerFire(LandBattleExchange::Second);
        m_rules.SetDefenderFire(LandBattleExchange::Second);
        m_pRound->BeginSecondExchange();
    } else {
        m_pRound->ShowResults();
    }
}

void CLandBattleView::CloseRoundWindow() {
    if (!m_pRound) return;
    if (m_pRound->GetSafeHwnd()) m_pRound->DestroyWindow();
    m_pRound.reset();
}

void CLandBattleView::EndOfRound() {
    CloseRoundWindow();
    const int result = m_rules.EndRound();
    FormatTable(kAttacker);
    FormatTable(kDefender);
    FormatModifier();
    ComposeScene();
    Invalidate(FALSE);
    Settle(result);
}

// --- input

void CLandBattleView::OnMouseMove(UINT flags, CPoint point) {
    if (!IsBusy()) {
        const int command = kCommandButtonHover.PtInRect(point) ? 1 : 0;
        const int execute = !command && kExecuteButton.PtInRect(point) ? 1 : 0;
        if (command != m_bCommandHover || execute != m_bExecuteHover) {
            m_bCommandHover = command;
            m_bExecuteHover = execute;
            InvalidateRect(&kCommandButton, FALSE);
            InvalidateRect(&kExecuteButton, FALSE);
        }
    }
    CView::OnMouseMove(flags, point);
}

void CLandBattleView::OnLButtonDown(UINT flags, CPoint point) {
    if (IsBusy()) return CView::OnLButtonDown(flags, point);
    if (kCommandButtonHover.PtInRect(point)) return OpenCommandPopup();
    if (kExecuteButton.PtInRect(point)) {
        m_bExecuteHover = 0;
        return StartRound();
    }
    CView::OnLButtonDown(flags, point);
}

void CLandBattleView::OnContextMenu(CWnd* wnd, CPoint point) {
    if (IsRevealing()) return;
    if (CheckFlags[RIGHTCLICK]) {
        CRect client;
        GetClientRect(&client);
        CPoint local = point;
        ScreenToClient(&local);
        if (client.PtInRect(local)) {
            CloseCommandPopup();
            CloseRoundWindow();
        }
    }
    if (RightClickClosesFrame(*this, point)) return;
    CView::OnContextMenu(wnd, point);
}

LRESULT CLandBattleView::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage()) return CView::OnRegisteredMessage(message, wParam, lParam);
    switch (static_cast<int>(wParam)) {
    case kTriggerAnimationTick:
        if (m_wipe.OnTick(*this, lParam) == CScreenWipe::TickResult::Finished) BeginBattle();
        return 0;
    case kTriggerLandBattleCommand:
        if (!m_bEnded) OnCommandChosen(static_cast<int>(lParam));
        return 0;
    case kTriggerLandBattleHelp:
        m_nHoverText = static_cast<int>(lParam);
        InvalidateRect(&kHelpLine, FALSE);
        return 0;
    case kTriggerLandRoundFirstShown:
        OnFirstExchangeShown();
        return 0;
    case kTriggerLandRoundSecondShown:
        if (m_pRound) m_pRound->ShowResults();
        return 0;
    case kTriggerLandRoundClosed:
        if (m_pRound && !m_bEnded) EndOfRound();
        return 0;
    default:
        return CView::OnRegisteredMessage(message, wParam, lParam);
    }
}
