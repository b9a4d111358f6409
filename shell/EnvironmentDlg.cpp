#include "shell/EnvironmentDlg.h"

#include "model/Picture24.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/FrameSound.h"
#include "shell/PictureDialog.h"
#include "shell/Sound.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNAMIC(CEnvironmentDlg, CDialog)

using namespace EnvironmentLayout;

namespace {

constexpr COLORREF kLampOn = RGB(0, 255, 0);
constexpr COLORREF kLampOff = RGB(0, 0, 0);

constexpr int kTitleMusic = 0;

// The skip options of rows 3 to 5, in row order.
int* SkipOption(int row) {
    switch (row) {
    case kRowSkipEffect:
        return &OptionAnimationSkipEffect;
    case kRowSkipShipDamage:
        return &OptionAnimationSkipShipDamage;
    case kRowSkipBitmap:
        return &OptionAnimationSkipBitmap;
    default:
        return nullptr;
    }
}

} // namespace

CEnvironmentDlg::CEnvironmentDlg(CWnd* parent) : CDialog(IDD_ENVIRONMENT, parent) {}

CEnvironmentDlg::~CEnvironmentDlg() = default;

CRect CEnvironmentDlg::ButtonRect(int index) {
    if (index == kCloseButton) return EnvironmentLayout::kCloseButton;
    return EnvironmentLayout::ButtonRect(index / 2, index % 2);
}

BOOL CEnvironmentDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The picture paints its own buttons; Enter and Esc still end the dialog without them. The
    // picture is converted once here: a paint only copies out of it.
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    CenterWindow();

    m_bMusicOnUsable = m_bMusicOffUsable = MusicDeviceUsable ? 1 : 0;
    m_bEffectOnUsable = m_bEffectOffUsable = WaveDeviceUsable ? 1 : 0;

    SetRowLamps(kRowMusic, OptionMidi ? kLeft : kRight);
    SetRowLamps(kRowEffects, OptionWave ? kLeft : kRight);
    for (int row = kRowSkipEffect; row < kRowCount; ++row)
        SetRowLamps(row, *SkipOption(row) ? kRight : kLeft);
    return TRUE;
}

void CEnvironmentDlg::SetRowLamps(int row, int side) {
    m_bLamp[ButtonIndex(row, kLeft)] = side == kLeft;
    m_bLamp[ButtonIndex(row, kRight)] = side == kRight;
}

BOOL CEnvironmentDlg::IsAvailable(int row, int side) const {
    if (row == kRowMusic) return side == kLeft ? m_bMusicOnUsable : m_bMusicOffUsable;
    if (row == kRowEffects) return side == kLeft ? m_bEffectOnUsable : m_bEffectOffUsable;
    return TRUE;
}

BOOL CEnvironmentDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

void CEnvironmentDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    for (int row = 0; row < kRowCount; ++row) {
        for (int side : {kLeft, kRight}) {
            const int index = ButtonIndex(row, side);
            if (!IsAvailable(row, side))
                paint.Face(ButtonRect(index), DisabledFace(side));
            else if (m_bLit[index])
                paint.Face(ButtonRect(index), LitFace(side));
        }
    }
    if (m_bLit[kCloseButton]) paint.Face(ButtonRect(kCloseButton), kLitCloseFace);

    for (int row = 0; row < kRowCount; ++row) {
        for (int side : {kLeft, kRight})
            paint.Canvas().FillSolidRect(LampRect(row, side), m_bLamp[ButtonIndex(row, side)] ? kLampOn : kLampOff);
    }
}

void CEnvironmentDlg::OnMouseMove(UINT flags, CPoint point) {
    BOOL anyLit = FALSE;
    for (int index = 0; index < kButtonCount; ++index) {
        FollowHover(*this, m_bLit[index], ButtonRect(index), point);
        anyLit = anyLit || m_bLit[index];
    }
    // Held while over a button, so that leaving it (even out of the window) puts its light out.
    HoldMouseWhileLit(*this, anyLit);
    CDialog::OnMouseMove(flags, point);
}

void CEnvironmentDlg::OnLButtonDown(UINT flags, CPoint point) {
    // Each rule on its own, in this order: a click on the column the two buttons of a row share
    // runs both.
    if (m_bLit[ButtonIndex(kRowMusic, kLeft)] && m_bMusicOnUsable && MusicDeviceUsable) {
        OptionMidi = 1;
        PlayFrameMusic(kTitleMusic);
        SetRowLamps(kRowMusic, kLeft);
        Invalidate(FALSE);
    }
    if (m_bLit[ButtonIndex(kRowMusic, kRight)] && m_bMusicOffUsable) {
        StopFrameMusic();
        OptionMidi = 0;
        SetRowLamps(kRowMusic, kRight);
        Invalidate(FALSE);
    }
    if (m_bLit[ButtonIndex(kRowEffects, kLeft)] && m_bEffectOnUsable && WaveDeviceUsable) {
        OptionWave = 1;
        SetRowLamps(kRowEffects, kLeft);
        Invalidate(FALSE);
    }
    if (m_bLit[ButtonIndex(kRowEffects, kRight)] && m_bEffectOffUsable) {
        OptionWave = 0;
        SetRowLamps(kRowEffects, kRight);
        Invalidate(FALSE);
    }
    for (int row = kRowSkipEffect; row < kRowCount; ++row) {
        for (int side : {kLeft, kRight}) {
            const int index = ButtonIndex(row, side);
            if (!m_bLit[index] || m_bLamp[index]) continue;
            SetRowLamps(row, side);
            *SkipOption(row) = side == kRight ? 1 : 0;
            Invalidate(FALSE);
        }
    }
    if (m_bLit[kCloseButton]) {
        m_bLit[kCloseButton] = 0;
        const CRect rect = ButtonRect(kCloseButton);
        InvalidateRect(&rect, FALSE);
        if (CWnd::GetCapture() == this) ReleaseCapture();
        EndDialog(IDOK);
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}
