#include "land/LandBattleRoundWnd.h"

#include "core/CheckFlags.h"
#include "model/Base.h"
#include "model/BaseTables.h"
#include "model/DibOps.h"
#include "model/SinarioHeader.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "platform/WindowDefs.h"
#include "shell/AnimationTimer.h"
#include "shell/FrameSound.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

namespace Cmd = LandBattleCommand;

namespace {

constexpr int kAttacker = 0;
constexpr int kDefender = 1;
constexpr int kFirstExchange = 0;
constexpr int kResults = 2;
constexpr int kTimerTag = 100;
constexpr COLORREF kTextColor = RGB(255, 255, 255);
constexpr COLORREF kBackColor = RGB(0, 0, 0);
constexpr int N = CCorpsList::kNotMoved;

// Sound effects of the fire: rifles, tanks, guns, a charge.
constexpr int kSoundNone = -1;
constexpr int kSoundRifles = 3;
constexpr int kSoundTanks = 4;
constexpr int kSoundGuns = 5;
constexpr int kSoundCharge = 6;

constexpr CSize kNameSize{300, 24};
constexpr CSize kFlagSize{23, 16};
constexpr CRect kExplosionArea[2] = {{13, 31, 313, 211}, {372, 31, 672, 211}};
constexpr CRect kCommandName[2] = {{13, 213, 313, 237}, {372, 213, 672, 237}};
constexpr CRect kFlag[2] = {{289, 11, 312, 27}, {648, 11, 671, 27}};
// The six values of a side, in the order of m_values.
constexpr CRect kValue[2][6] = {
    {{92, 268, 143, 283}, {158, 268, 196, 283}, {225, 268, 261, 283},
     {92, 285, 143, 300}, {158, 285, 196, 300}, {225, 285, 261, 300}},
    {{499, 268, 550, 283}, {565, 268, 603, 283}, {632, 268, 668, 283},
     {499, 285, 550, 300}, {565, 285, 603, 300}, {632, 285, 668, 300}},
};
constexpr CRect kWeaponLabel[2] = {{77, 305, 261, 337}, {484, 305, 668, 337}};
constexpr CRect kLosses[2] = {{16, 269, 282, 336}, {403, 269, 669, 336}};
constexpr CRect kLossPercentage[2] = {{76, 341, 120, 356}, {463, 341, 507, 356}};
constexpr CRect kMoraleMessage[2] = {{16, 358, 282, 390}, {403, 358, 669, 390}};

// The Allied strips by the base's region: a the Pacific and the rest, b South-East Asia and
// India, c China, d the north.
char AlliedTheatre(int region) {
    switch (region) {
    case kRegionManchuria:
    case kRegionKorea:
    case kRegionSoviet: return 'd';
    case kRegionChina: return 'c';
    case kRegionIndochina:
    case kRegionThailand:
    case kRegionBurma:
    case kRegionIndia:
    case kRegionIndianOcean:
    case kRegionMalaya:
    case kRegionDutchIndies: return 'b';
    default: return 'a';
    }
}

} // namespace

CLandBattleRoundWnd::CLandBattleRoundWnd() = default;

CLandBattleRoundWnd::~CLandBattleRoundWnd() { StopTimer(); }

BOOL CLandBattleRoundWnd::Create(CWnd* parent) {
    if (!m_pRules) return FALSE;
    return CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(CPoint(0, 0), kExchangeSize), parent, kId);
}

int CLandBattleRoundWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    m_background.Load("lndbtl1.bmp");
    SetWindowPos(static_cast<const CWnd*>(nullptr), 0, 0, kExchangeSize.cx, kExchangeSize.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CenterWindow();
    m_attackerAtStart.Copy(m_pRules->m_Attacker);
    m_defenderAtStart.Copy(m_pRules->m_Defender);
    m_pRules->m_Defender.BeginHitCount();
    m_pRules->m_Attacker.BeginHitCount();
    LoadPictures();
    UpdateTexts();
    return 0;
}

// --- pictures

void CLandBattleRoundWnd::LoadStrip(int side, const char* name, bool mirror) {
    CPicture24& strip = m_strip[side];
    m_nFrames[side] = 0;
    if (!strip.Load(name) || strip.Width() < kFrameSize.cx) {
        strip.Free();
        return;
    }
    if (mirror) MirrorDib(strip.Header(), strip.Bits());
    // A strip shorter than one frame has none to play.
    m_nFrames[side] = strip.Height() / kFrameSize.cy;
}

void CLandBattleRoundWnd::LoadPictures() {
    m_names.Load("lndbtl3.bmp");
    m_flags.Load("flag1.bmp");
    const CCorpsListBattle& attacker = m_pRules->m_Attacker;
    const CCorpsListBattle& defender = m_pRules->m_Defender;
    const int region = m_pRules->m_pTarget ? m_pRules->m_pTarget->m_nRegion : 0;
    CString theatre;
    const auto allied = [&](const char* stem) {
        theatre.Format("%s%c.bmp", stem, AlliedTheatre(region));
        return theatre.GetString();
    };
    const bool japaneseAttacker = attacker.m_nSide == kSideJapan;
    const char* strip = japaneseAttacker ? "exp23.bmp" : "exp30.bmp";
    int sound = kSoundRifles;
    switch (attacker.m_nCommand) {
    case Cmd::Assault:
        if (attacker.GetTroopTotal(N) > attacker.GetVehicleTotal(N)) {
            strip = "exp25.bmp";
            sound = kSoundCharge;
        } else {
            strip = "exp28.bmp";
            sound = kSoundTanks;
        }
        break;
    case Cmd::Breakthrough:
        strip = "exp28.bmp";
        sound = kSoundTanks;
        break;
    case Cmd::BayonetCharge:
        strip = "exp25.bmp";
        sound = kSoundCharge;
        break;
    case Cmd::NightAttack:
        strip = "exp26.bmp";
        sound = kSoundCharge;
        break;
    case Cmd::Withdraw:
        strip = japaneseAttacker ? "exp29.bmp" : allied("exp36");
        sound = kSoundNone;
        break;
    default: break;
    }
    LoadStrip(kAttacker, strip, false);
    m_nSound[kAttacker] = sound;

    const bool japaneseDefender = defender.m_nSide == kSideJapan;
    strip = japaneseDefender ? "exp23.bmp" : "exp30.bmp";
    sound = kSoundRifles;
    switch (defender.m_nCommand) {
    case Cmd::Ambush:
    case Cmd::HoldToTheLast:
        strip = japaneseDefender ? "exp24.bmp" : allied("exp31");
        sound = kSoundGuns;
        break;
    case Cmd::Retreat:
        strip = japaneseDefender ? "exp29.bmp" : allied("exp36");
        sound = kSoundNone;
        break;
    default: break;
    }
    LoadStrip(kDefender, strip, true);
    m_nSound[kDefender] = sound;
    m_nFrameShown[kAttacker] = 0;
    m_nFrameShown[kDefender] = 0;
}

// --- texts

void CLandBattleRoundWnd::UpdateTexts() {
    CCorpsListBattle* sides[2] = {&m_pRules->m_Attacker, &m_pRules->m_Defender};
    if (m_nStage < kResults) {
        for (int side = 0; side < 2; ++side) {
            CCorpsListBattle& list = *sides[side];
            list.CountHits();
            list.FormatUnitAttack(m_values[side][0]);
            list.FormatUnitShare(m_values[side][1]);
            list.FormatUnitHits(m_values[side][2]);
            list.FormatTankAttack(m_values[side][3]);
            list.FormatTankShare(m_values[side][4]);
            list.FormatTankHits(m_values[side][5]);
            m_weapon[side].Empty();
            const CSinarioHeader* header = m_pRules->GetWorld().header;
            if (!header) continue;
            if (list.m_nSide == kSideJapan) {
                if (header->m_bTankHeat) m_weapon[side] = "戦車用タ弾";
                if (header->m_bInfantryHeat) {
                    if (!m_weapon[side].IsEmpty()) m_weapon[side] += "\n";
                    m_weapon[side] += "歩兵用タ弾";
                }
            } else if (header->m_bBazooka && m_pRules->m_pTarget && m_pRules->m_pTarget->IsPacificRegion()) {
                m_weapon[side] = "バズーカ";
            }
        }
        return;
    }
    for (int side = 0; side < 2; ++side) {
        m_losses[side].Empty();
        sides[side]->FormatLosses(m_losses[side]);
    }
    m_pRules->ApplyRoundMorale(m_attackerAtStart, m_defenderAtStart, m_morale);
}

// --- the stages

void CLandBattleRoundWnd::Fire() {
    m_pRules->Exchange(m_bAirborneDouble != 0);
    m_bButtonHover = 0;
    const CCorpsListBattle& attacker = m_pRules->m_Attacker;
    const CCorpsListBattle& defender = m_pRules->m_Defender;
    m_nStep[kAttacker] = m_nStep[kDefender] = 0;
    const int attackerCycles =
        attacker.m_nCommand == Cmd::AllOutAttack && defender.m_nCommand != Cmd::Ambush ? 6 : 4;
    const int defenderCycles = defender.m_nCommand == Cmd::Counterattack ? 6 : 4;
    const bool attackerHits = attacker.m_nUnitHitCount + attacker.m_nTankHitCount > 0;
    const bool defenderHits = defender.m_nUnitHitCount + defender.m_nTankHitCount > 0;
    m_nLength[kAttacker] = attackerHits ? m_nFrames[kAttacker] * attackerCycles : 0;
    m_nLength[kDefender] = defenderHits ? m_nFrames[kDefender] * defenderCycles : 0;
    Invalidate(FALSE);
    if (OptionAnimationSkipBitmap) return PostStageEnd();
    m_pTimer = std::make_unique<CAnimationTimer>(GetSafeHwnd());
    m_pTimer->SetTag(kTimerTag);
    // Without a timer the round does not wait for ticks that never come.
    if (!m_pTimer->Start(kFramePeriodMs)) {
        m_pTimer.reset();
        PostStageEnd();
    }
}

void CLandBattleRoundWnd::AnimateStep() {
    const CCorpsListBattle& attacker = m_pRules->m_Attacker;
    // Whose sound goes first when both start a cycle on one tick.
    const bool attackerFirst = attacker.m_nSide == kSideJapan ||
                               (attacker.m_nCommand == Cmd::AllOutAttack &&
                                m_pRules->m_Defender.m_nCommand != Cmd::Ambush);
    const int order[2] = {attackerFirst ? kAttacker : kDefender, attackerFirst ? kDefender : kAttacker};
    bool soundStarted = false;
    for (int side : order) {
        if (m_nStep[side] >= m_nLength[side]) continue;
        const int frames = m_nFrames[side];
        if (m_nStep[side] % frames == 0 && m_nSound[side] != kSoundNone && !soundStarted &&
            (m_nSound[side] != kSoundCharge || m_nStep[side] == 0)) {
            PlayFrameSoundEffect(m_nSound[side]);
            soundStarted = true;
        }
        m_nFrameShown[side] = (m_nStep[side] + 1) % frames;
        ++m_nStep[side];
        InvalidateRect(&kExplosionArea[side], FALSE);
    }
    const bool done = m_nStep[kAttacker] >= m_nLength[kAttacker] && m_nStep[kDefender] >= m_nLength[kDefender];
    if (soundStarted && !done) {
        // A new timer with each sound, so the frames keep pace with it.
        m_pTimer->Stop();
        m_pTimer = std::make_unique<CAnimationTimer>(GetSafeHwnd());
        m_pTimer->SetTag(kTimerTag);
        if (m_pTimer->Start(kFramePeriodMs)) return;
        // No timer to go on with: the fire has been shown as far as it could be.
        m_nStep[kAttacker] = m_nLength[kAttacker];
        m_nStep[kDefender] = m_nLength[kDefender];
    }
    if (m_nStep[kAttacker] >= m_nLength[kAttacker] && m_nStep[kDefender] >= m_nLength[kDefender]) {
        // The timer stops before the stage's end is posted: stopping drains the queued TRIGGERs.
        StopTimer();
        Invalidate(FALSE);
        PostStageEnd();
    }
}

void CLandBattleRoundWnd::StopTimer() {
    if (!m_pTimer) return;
    m_pTimer->Stop();
    m_pTimer.reset();
}

void CLandBattleRoundWnd::PostStageEnd() {
    static constexpr int kCodes[3] = {kTriggerLandRoundFirstShown, kTriggerLandRoundSecondShown,
                                      kTriggerLandRoundClosed};
    if (CWnd* parent = GetParent()) parent->PostMessage(GetTriggerMessage(), kCodes[m_nStage], 0);
}

void CLandBattleRoundWnd::BeginSecondExchange() {
    m_nStage = 1;
    UpdateTexts();
    m_nFrameShown[kAttacker] = m_nFrameShown[kDefender] = 0;
    Invalidate(FALSE);
}

void CLandBattleRoundWnd::ShowResults() {
    m_nStage = kResults;
    m_background.Load("lndbtl2.bmp");
    SetWindowPos(static_cast<const CWnd*>(nullptr), 0, 0, kResultsSize.cx, kResultsSize.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_nFrameShown[kAttacker] = m_nFrameShown[kDefender] = 0;
    UpdateTexts();
    Invalidate(FALSE);
}

// --- drawing

BOOL CLandBattleRoundWnd::OnEraseBkgnd(CDC*) { return TRUE; }


void CLandBattleRoundWnd::OnPaint() {
    CPaintDC dc(this);
    const CSize size = m_nStage == kResults ? kResultsSize : kExchangeSize;
    const CRect client(CPoint(0, 0), size);
    CDC canvas;
    canvas.CreateCompatibleDC(&dc);
    CBitmap surface;
    surface.CreateCompatibleBitmap(&dc, size.cx, size.cy);
    CBitmap* oldSurface = canvas.SelectObject(&surface);
    // Whatever picture is missing stays black at its size.
    canvas.FillSolidRect(client, kBackColor);
    const auto blit = [&](const CPicture24& picture, const CRect& from, const CRect& to) {
        if (!picture.Holds(from)) return;
        CBitmap bitmap;
        bitmap.CreateFromDib(picture.Info(), picture.Bits());
        CDC source;
        source.CreateCompatibleDC(&dc);
        CBitmap* old = source.SelectObject(&bitmap);
        canvas.BitBlt(to.left, to.top, to.Width(), to.Height(), &source, from.left, from.top, SRCCOPY);
        source.SelectObject(old);
    };
    blit(m_background, client, client);
    if (m_bButtonHover) blit(m_background, CRect(CPoint(0, size.cy), kButton.Size()), kButton);
    const CCorpsListBattle* sides[2] = {&m_pRules->m_Attacker, &m_pRules->m_Defender};
    for (int side = 0; side < 2; ++side) {
        blit(m_names, CRect(CPoint(0, kNameSize.cy * sides[side]->m_nCommand), kNameSize), kCommandName[side]);
        blit(m_flags, CRect(CPoint(0, kFlagSize.cy * sides[side]->m_nSide), kFlagSize), kFlag[side]);
        if (m_nFrames[side] > 0)
            blit(m_strip[side], CRect(CPoint(0, kFrameSize.cy * m_nFrameShown[side]), kFrameSize),
                 kExplosionArea[side]);
    }
    CFont* oldFont = canvas.SelectObject(&FontGothic12);
    canvas.SetTextColor(kTextColor);
    canvas.SetBkColor(kBackColor);
    const auto text = [&](const CString& value, CRect rect, UINT align) {
        if (!value.IsEmpty()) canvas.DrawText(value, &rect, align);
    };
    for (int side = 0; side < 2; ++side) {
        if (m_nStage < kResults) {
            for (int item = 0; item < 6; ++item)
                text(m_values[side][item], kValue[side][item], DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
            text(m_weapon[side], kWeaponLabel[side], DT_LEFT);
        } else {
            text(m_losses[side], kLosses[side], DT_LEFT);
            const CString& loss = side == kAttacker ? m_morale.attackerLoss : m_morale.defenderLoss;
            const CString& message = side == kAttacker ? m_morale.attackerMessage : m_morale.defenderMessage;
            text(loss, kLossPercentage[side], DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
            text(message, kMoraleMessage[side], DT_LEFT);
        }
    }
    canvas.SelectObject(oldFont);
    dc.BitBlt(0, 0, size.cx, size.cy, &canvas, 0, 0, SRCCOPY);
    canvas.SelectObject(oldSurface);
}

// --- input

void CLandBattleRoundWnd::OnMouseMove(UINT flags, CPoint point) {
    if (!m_pTimer) {
        const int hover = kButton.PtInRect(point) ? 1 : 0;
        if (hover != m_bButtonHover) {
            m_bButtonHover = hover;
            InvalidateRect(&kButton, FALSE);
        }
        if (hover && !m_bCaptured) {
            SetCapture();
            m_bCaptured = 1;
        } else if (!hover && m_bCaptured) {
            ReleaseCapture();
            m_bCaptured = 0;
        }
    }
    CWnd::OnMouseMove(flags, point);
}

void CLandBattleRoundWnd::OnLButtonDown(UINT flags, CPoint point) {
    if (m_pTimer || !kButton.PtInRect(point)) return CWnd::OnLButtonDown(flags, point);
    if (m_bCaptured) {
        ReleaseCapture();
        m_bCaptured = 0;
    }
    if (m_nStage == kResults) return PostStageEnd();
    // A round of withdrawal or retreat has no fighting.
    if (m_pRules->m_Attacker.m_nCommand == Cmd::Withdraw || m_pRules->m_Defender.m_nCommand == Cmd::Retreat) {
        m_nStage = kResults;
        return PostStageEnd();
    }
    Fire();
}

void CLandBattleRoundWnd::OnContextMenu(CWnd* wnd, CPoint point) {
    if (m_pTimer) return;
    if (CheckFlags[RIGHTCLICK] && m_bCaptured) {
        ReleaseCapture();
        m_bCaptured = 0;
    }
    CWnd::OnContextMenu(wnd, point);
}

LRESULT CLandBattleRoundWnd::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage() || static_cast<int>(wParam) != kTriggerAnimationTick)
        return CWnd::OnRegisteredMessage(message, wParam, lParam);
    if (m_pTimer && static_cast<UINT>(lParam) == m_pTimer->GetTimerId()) AnimateStep();
    return 0;
}
