#include "shell/ExplosionWnd.h"

#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "shell/AnimationTimer.h"
#include "shell/ExplosionLayout.h"
#include "shell/FrameSound.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"

using namespace ExplosionLayout;

namespace {

// Only ticks of a timer with this tag move the strip on.
constexpr int kAnimationTag = 100;

} // namespace

CExplosionWnd::CExplosionWnd() = default;

CExplosionWnd::~CExplosionWnd() { StopTimer(); }

BOOL CExplosionWnd::Create(CWnd* parent) {
    return CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), parent, kExplosionWndId);
}

void CExplosionWnd::SetSpecial(ExplosionSpecial special) {
    m_bFirstSpecial = special == ExplosionSpecial::CoastalFire ? 1 : 0;
    m_bSecondSpecial = special == ExplosionSpecial::FactoryShelling ? 1 : 0;
}

int CExplosionWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    ChoosePicture();
    const CPoint at(m_rcArea.left + (m_rcArea.Width() - kFrameSize.cx) / 2,
                    m_rcArea.top + (m_rcArea.Height() - kFrameSize.cy) / 2);
    SetWindowPos(static_cast<const CWnd*>(nullptr), at.x, at.y, kFrameSize.cx, kFrameSize.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

void CExplosionWnd::ChoosePicture() {
    const ExplosionChoice choice =
        ChooseExplosion(m_nWeapon, m_bSide != 0, m_bVariant != 0, m_bFirstSpecial != 0, m_bSecondSpecial != 0);
    m_strPicture = choice.picture;
    m_nSound = choice.sound;
    m_nPeriod = choice.period;
    m_picture.DeleteObject();
    LoadDialogPicture(choice.picture, m_picture);
    // A missing strip, or one shorter than a frame, has no frames: the window then stays empty
    // through the lead-in and reports at once after it, so the battle goes on.
    m_nFrameCount = m_picture.GetSafeHandle() ? m_picture.GetSize().cy / kFrameSize.cy : 0;
    m_nStepCount = choice.passes * m_nFrameCount;
    m_nStep = -kLeadInSteps;
    m_bDone = 0;
}

void CExplosionWnd::StartAnimation() {
    if (!m_hWnd || m_bDone) return;
    StartTimer();
}

void CExplosionWnd::StartTimer() {
    m_pTimer = std::make_unique<CAnimationTimer>(m_hWnd);
    m_pTimer->Start(m_nPeriod);
}

void CExplosionWnd::StopTimer() {
    if (!m_pTimer) return;
    m_pTimer->Stop();
    m_pTimer.reset();
}

int CExplosionWnd::GetShownFrame() const {
    if (m_nStep < 0 || m_nFrameCount <= 0) return 0;
    return m_nStep % m_nFrameCount;
}

LRESULT CExplosionWnd::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage() || static_cast<int>(wParam) != kTriggerAnimationTick)
        return CWnd::OnRegisteredMessage(message, wParam, lParam);
    if (m_pTimer && static_cast<UINT>(lParam) == m_pTimer->GetTimerId() && m_pTimer->GetTag() == kAnimationTag) Tick();
    return 0;
}

void CExplosionWnd::Tick() {
    if (m_nStep < m_nStepCount) {
        // Each pass starts with its sound. The timer starts afresh after it, so the pass keeps
        // its pace from the sound on.
        if (m_nFrameCount > 0 && m_nStep % m_nFrameCount == 0) {
            StopTimer();
            PlayFrameSoundEffect(m_nSound);
            StartTimer();
        }
        ++m_nStep;
        Invalidate(FALSE);
        return;
    }
    StopTimer();
    if (m_bDone) return;
    m_bDone = 1;
    if (CWnd* parent = GetParent()) parent->PostMessage(GetTriggerMessage(), kTriggerExplosionDone, 0);
}

void CExplosionWnd::OnDestroy() {
    StopTimer();
    CWnd::OnDestroy();
}

BOOL CExplosionWnd::OnEraseBkgnd(CDC*) {
    // The frame covers the whole window.
    return TRUE;
}

void CExplosionWnd::OnPaint() {
    CPaintDC dc(this);
    if (!m_picture.GetSafeHandle() || m_nFrameCount <= 0) {
        dc.FillSolidRect(CRect(CPoint(0, 0), kFrameSize), RGB(0, 0, 0));
        return;
    }
    CDC strip;
    strip.CreateCompatibleDC(&dc);
    CBitmap* old = strip.SelectObject(&m_picture);
    dc.BitBlt(0, 0, kFrameSize.cx, kFrameSize.cy, &strip, 0, GetShownFrame() * kFrameSize.cy, SRCCOPY);
    strip.SelectObject(old);
}
