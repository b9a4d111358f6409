#include "shell/CalcWnd.h"

#include "model/AppHelpers.h"
#include "model/DibOps.h"
#include "platform/Cursor.h"
#include "platform/DC.h"
#include "platform/FrameLayout.h"
#include "platform/GdiObjects.h"
#include "platform/PaintDC.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"

CCalcWnd::CCalcWnd() = default;

CCalcWnd::~CCalcWnd() = default;

BOOL CCalcWnd::Create(CWnd* owner) {
    m_pOwner = owner;
    // The window is the client plus the frame this style gets, so the client is exactly the picture's.
    constexpr DWORD kStyle = WS_POPUP | WS_BORDER | WS_SYSMENU | WS_DLGFRAME | WS_VISIBLE;
    CRect frame(0, 0, kCalcClientWidth, kCalcClientHeight);
    AdjustWindowRectEx(&frame, kStyle, FALSE, WS_EX_TOOLWINDOW);
    const int width = frame.Width();
    const int height = frame.Height();
    CPoint topLeft;
    if (m_pSavedPos && m_pSavedPos[0] != kCalcUnplaced) {
        topLeft = CPoint(m_pSavedPos[0], m_pSavedPos[1]);
    } else {
        CRect ownerRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
        if (owner) owner->GetWindowRect(&ownerRect);
        topLeft =
            CPoint(ownerRect.left + (ownerRect.Width() - width) / 2, ownerRect.top + (ownerRect.Height() - height) / 2);
        if (m_pSavedPos) {
            m_pSavedPos[0] = topLeft.x;
            m_pSavedPos[1] = topLeft.y;
        }
    }
    const CTamrelApp* app = GetTamrelApp();
    const char* className =
        app && !app->m_strPopupClass.IsEmpty() ? static_cast<const char*>(app->m_strPopupClass) : nullptr;
    return CreateEx(WS_EX_TOOLWINDOW, className, "電卓", kStyle, topLeft.x, topLeft.y, width, height,
                    owner ? owner->GetSafeHwnd() : nullptr, nullptr);
}

int CCalcWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    m_picture.LoadAnyDepth(kCalcPicture);
    DrawValue();
    m_bCreated = TRUE;
    GetCursorPos(&m_savedCursor);
    const CRect& maximum = GetCalcKeyFace(CalcKey::Maximum).rect;
    CPoint centre((maximum.left + maximum.right) / 2, (maximum.top + maximum.bottom) / 2);
    ClientToScreen(&centre);
    SetCursorPos(centre.x, centre.y);
    return 0;
}

void CCalcWnd::OnDestroy() {
    if (m_pOwner)
        m_pOwner->SendMessage(GetCloseMessage(), reinterpret_cast<WPARAM>(this), reinterpret_cast<LPARAM>(m_hWnd));
    CWnd::OnDestroy();
}

void CCalcWnd::PostNcDestroy() { delete this; }

void CCalcWnd::DrawValue() {
    m_nValue = m_keypad.Value();
    // The glyphs are copied within the picture, which must be 24-bit, stored bottom-up and reach the last glyph.
    if (!m_picture.Is24Bit() || !m_picture.IsBottomUp()) return;
    if (!m_picture.Covers(CSize(kCalcGlyphWidth * (kCalcBlankGlyph + 1), kCalcGlyphTop + kCalcGlyphHeight))) return;
    for (int place = 0; place < kCalcDisplayDigits; ++place) {
        const int glyph = m_keypad.GlyphAt(place);
        const CRect source(CPoint(kCalcGlyphWidth * glyph, kCalcGlyphTop), CSize(kCalcGlyphWidth, kCalcGlyphHeight));
        const CRect target(CPoint(kCalcDisplayRect.left + kCalcGlyphWidth * place, kCalcDisplayRect.top),
                           CSize(kCalcGlyphWidth, kCalcGlyphHeight));
        CopyDibRectWithin(m_picture.Header(), m_picture.Bits(), source, target);
    }
}

BOOL CCalcWnd::OnEraseBkgnd(CDC*) { return TRUE; }

void CCalcWnd::OnPaint() {
    CPaintDC dc(this);
    if (!m_picture.IsLoaded()) return;
    CBitmap picture;
    if (!picture.CreateFromDib(m_picture.Info(), m_picture.Bits())) return;
    CDC source;
    source.CreateCompatibleDC(&dc);
    CBitmap* oldSource = source.SelectObject(&picture);
    CBitmap composed;
    composed.CreateCompatibleBitmap(&dc, kCalcClientWidth, kCalcClientHeight);
    CDC target;
    target.CreateCompatibleDC(&dc);
    CBitmap* oldTarget = target.SelectObject(&composed);
    target.BitBlt(0, 0, kCalcClientWidth, kCalcClientHeight, &source, 0, 0, SRCCOPY);
    for (int i = 0; i < kCalcKeyCount; ++i) {
        const CalcKey key = static_cast<CalcKey>(i);
        if (!m_keypad.IsPressed(key)) continue;
        const CalcKeyFace& face = GetCalcKeyFace(key);
        target.BitBlt(face.rect.left, face.rect.top, face.rect.Width(), face.rect.Height(), &source,
                      face.pressedImage.x, face.pressedImage.y, SRCCOPY);
    }
    dc.BitBlt(0, 0, kCalcClientWidth, kCalcClientHeight, &target, 0, 0, SRCCOPY);
    target.SelectObject(oldTarget);
    source.SelectObject(oldSource);
}

bool CCalcWnd::Apply(const CalcOutcome& outcome) {
    if (!outcome.handled) return false;
    for (int i = 0; i < kCalcKeyCount; ++i) {
        if (outcome.repaint[static_cast<size_t>(i)])
            InvalidateRect(&GetCalcKeyFace(static_cast<CalcKey>(i)).rect, FALSE);
    }
    if (outcome.valueChanged) {
        DrawValue();
        InvalidateRect(&kCalcDisplayRect, FALSE);
    }
    if (outcome.report != 0 && m_pOwner)
        m_pOwner->PostMessage(GetTriggerMessage(), static_cast<WPARAM>(outcome.report), 0);
    if (outcome.restoreCursor) SetCursorPos(m_savedCursor.x, m_savedCursor.y);
    if (outcome.close) DestroyWindow();
    return true;
}

void CCalcWnd::OnMouseMove(UINT, CPoint point) { Apply(m_keypad.MouseMove(point)); }

void CCalcWnd::OnLButtonDown(UINT, CPoint point) {
    Apply(m_keypad.ButtonDown(point));
    SetCapture();
}

void CCalcWnd::OnLButtonDblClk(UINT flags, CPoint point) { OnLButtonDown(flags, point); }

void CCalcWnd::OnLButtonUp(UINT, CPoint point) {
    if (!m_keypad.IsCaptured()) return;
    const CalcOutcome outcome = m_keypad.ButtonUp(point);
    ReleaseCapture();
    Apply(outcome);
}

void CCalcWnd::OnContextMenu(CWnd* wnd, CPoint point) {
    CPoint client = point;
    ScreenToClient(&client);
    if (CCalcKeypad::RightClickCloses(client)) {
        DestroyWindow();
        return;
    }
    CWnd::OnContextMenu(wnd, point);
}

void CCalcWnd::OnChar(UINT nChar, UINT repeatCount, UINT flags) {
    if (!Apply(m_keypad.Char(nChar))) CWnd::OnChar(nChar, repeatCount, flags);
}

void CCalcWnd::OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) {
    if (!Apply(m_keypad.KeyDown(nChar))) CWnd::OnKeyDown(nChar, repeatCount, flags);
}

void CCalcWnd::OnMove(int x, int y) {
    CWnd::OnMove(x, y);
    if (!m_pSavedPos || !m_bCreated) return;
    CRect window;
    GetWindowRect(&window);
    m_pSavedPos[0] = window.left;
    m_pSavedPos[1] = window.top;
}
