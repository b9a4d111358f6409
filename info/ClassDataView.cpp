#include "info/ClassDataView.h"

#include <algorithm>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "info/ClassDataLayout.h"
#include "info/InfoFrame.h"
#include "info/InfoViewHelpers.h"
#include "info/TypeStepping.h"
#include "model/Class.h"
#include "model/DibOps.h"
#include "platform/DC.h"
#include "platform/FrameWnd.h"
#include "platform/GdiObjects.h"
#include "shell/MainFrame.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNCREATE(CClassDataView, CView)

using namespace ClassDataLayout;

namespace {

constexpr UINT_PTR kRepeatTimerId = 1;
constexpr UINT kFirstRepeatMs = 500;
constexpr UINT kDoubleClickRepeatMs = 150;
constexpr int kKeyColor = 0x00FF00;
constexpr COLORREF kTitleText = RGB(255, 255, 0);
constexpr COLORREF kTitleBack = RGB(0, 0, 255);
constexpr COLORREF kValueText = RGB(255, 255, 255);
constexpr COLORREF kValueBack = RGB(0, 0, 0);

const CRect kButtons[CClassDataView::ButtonCount] = {kClose, kNext, kPrevious, kHistory, kSameClass};
const CPoint kFaces[CClassDataView::ButtonCount] = {kCloseFace, kNextFace, kPreviousFace, kHistoryFace,
                                                     kSameClassFace};

// Close, next and previous answer on their right edge column too; history and the same-class list
// stop one pixel before theirs.
bool HitsButton(CClassDataView::Button button, CPoint point) {
    const CRect& rect = kButtons[button];
    const bool rightInclusive = button == CClassDataView::Close || button == CClassDataView::Next ||
                                button == CClassDataView::Previous;
    const int right = rightInclusive ? rect.right + 1 : rect.right - 1;
    return point.x >= rect.left && point.x < right && point.y >= rect.top && point.y < rect.bottom;
}

// The face below the sheet over the button, when the picture holds both.
void CopyFace(CPicture24& picture, CPoint face, const CRect& at) {
    const CRect source(face, at.Size());
    if (!picture.Holds(source) || !picture.Holds(at)) return;
    CopyDibRectWithin(picture.Header(), picture.Bits(), source, at);
}

} // namespace

CClassDataView::CClassDataView() = default;

CClassDataView::~CClassDataView() = default;

void CClassDataView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    // A sheet picture that is missing or too small leaves a black sheet with the texts on it.
    if (!m_sheet.Load(kSheetPicture, kPictureSize)) m_sheet.CreateBlank(kPictureSize);
    BuildSheet();
    if (auto* frame = dynamic_cast<CInfoFrame*>(GetParentFrame())) frame->CenterOnMainWindow();
    if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(GetTriggerMessage(), kTriggerFramePlaced, 0);
}

void CClassDataView::SetClass(CClass* shipClass) {
    m_pClass = shipClass;
    BuildSheet();
    RedrawNow();
}

void CClassDataView::BuildSheet() {
    if (!m_pClass) return;
    DrawPictureBand();
    m_texts = MakeClassSheetTexts(*m_pClass, CheckFlags[CFDATAFREE] != 0);
    DrawPips();
}

void CClassDataView::DrawPictureBand() {
    if (!m_sheet.Is24Bit()) return;
    CPicture24 background;
    if (background.Load("shpbg0.bmp")) {
        const CRect band(0, 0, std::min(background.Width(), m_sheet.Width()),
                         std::min(background.Height(), kSheetSize.cy));
        CopyDibRect(background.Header(), m_sheet.Header(), background.Bits(), m_sheet.Bits(), band, band);
    }
    CString name;
    name.Format("cls%d.bmp", m_pClass->m_nPicture);
    CPicture24 picture;
    if (!picture.Load(name)) picture.Load("cls0.bmp");
    if (!picture.IsLoaded()) return;
    // What lies outside the sheet is cut off.
    const CRect area(0, 0, std::min(picture.Width(), m_sheet.Width()), std::min(picture.Height(), kSheetSize.cy));
    CopyDibRectKeyedFrom(picture.Header(), m_sheet.Header(), picture.Bits(), m_sheet.Bits(), CPoint(0, 0), area,
                         kKeyColor);
}

void CClassDataView::DrawPips() {
    if (!m_sheet.Is24Bit()) return;
    for (size_t slot = 0; slot < m_texts.uses.size(); ++slot) {
        CPoint at = PipRowStart(static_cast<int>(slot));
        for (bool used : ClassArmamentPips(m_texts.uses[slot])) {
            // A slot with more uses than the row has room for stops at the sheet's edge.
            if (at.x + kPipSize.cx > kSheetSize.cx) break;
            CopyFace(m_sheet, used ? kUsePip : kEmptyPip, CRect(at, kPipSize));
            at.x += kPipSize.cx;
        }
    }
}

void CClassDataView::OnDraw(CDC* dc) {
    // The buttons' faces are laid over a copy, so the sheet keeps its plain buttons.
    CPicture24 shown;
    if (!shown.CopyFrom(m_sheet)) return;
    for (int button = 0; button < ButtonCount; ++button)
        if (m_abHover[button]) CopyFace(shown, kFaces[button], kButtons[button]);
    if (!m_texts.sameClassListEnabled) CopyFace(shown, kSameClassDisabledFace, kSameClass);

    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap bitmap;
    const int height = shown.Height();
    bitmap.CreateCompatibleBitmap(dc, shown.Width(), height);
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    memory.SetDIBitsToDevice(0, 0, static_cast<DWORD>(shown.Width()), static_cast<DWORD>(height), 0, 0, 0,
                             static_cast<UINT>(height), shown.Bits(), shown.Info(), DIB_RGB_COLORS);
    if (m_pClass) {
        memory.SetBkMode(OPAQUE);
        CFont* oldFont = memory.SelectObject(&FontPMincho16);
        memory.SetTextColor(kTitleText);
        memory.SetBkColor(kTitleBack);
        CRect title = kName;
        memory.DrawText(m_texts.name, &title, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        memory.SelectObject(&FontGothic15);
        memory.SetTextColor(kValueText);
        memory.SetBkColor(kValueBack);
        auto at = [&](const CString& text, int x, int y) { memory.TextOut(x, y, text); };
        auto in = [&](const CString& text, CRect rect) {
            memory.DrawText(text, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        };
        at(m_texts.nation, kColumnNation, kRows[0]);
        at(m_texts.type, kColumnNation, kRows[1]);
        at(m_texts.hull, kColumnNation, kRows[2]);
        at(m_texts.sideArmour, kColumnArmour, kRows[0]);
        at(m_texts.deckArmour, kColumnArmour, kRows[1]);
        at(m_texts.divingDepth, kColumnArmour, kRows[2]);
        at(m_texts.speed, kColumnArmour, kRows[3]);
        at(m_texts.upperSteps, kColumnSteps, kRows[0]);
        at(m_texts.hullSteps, kColumnSteps, kRows[1]);
        at(m_texts.fuelConsumption, kColumnFuel, kRows[0]);
        at(m_texts.maxFuel, kColumnFuel, kRows[1]);
        at(m_texts.range, kColumnFuel, kRows[2]);
        for (size_t slot = 0; slot < m_texts.weapon.size(); ++slot) {
            const CPoint weapon = WeaponAt(static_cast<int>(slot));
            const CPoint mounts = MountsAt(static_cast<int>(slot));
            at(m_texts.weapon[slot], weapon.x, weapon.y);
            at(m_texts.mounts[slot], mounts.x, mounts.y);
        }
        in(m_texts.aircraft, kAircraft);
        in(m_texts.cargo, kCargo);
        in(m_texts.developmentStatus, kDevelopmentStatus);
        in(m_texts.developmentTime, kDevelopmentTime);
        memory.SelectObject(oldFont);
    }
    dc->BitBlt(0, 0, kSheetSize.cx, kSheetSize.cy, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(oldBitmap);
}

void CClassDataView::Step(int step) {
    auto* doc = dynamic_cast<CTamrelDoc*>(GetDocument());
    if (!doc || !m_pClass) return;
    const CClassArray& classes = doc->m_ClassArray;
    const int index = StepTypeIndex(classes.GetSize(), classes.IndexOfObject(m_pClass), step, nullptr);
    if (CClass* shipClass = classes.GetAtOrNull(index)) m_pClass = shipClass;
    BuildSheet();
    RedrawNow();
}

void CClassDataView::ShowPrevious() { Step(-1); }

void CClassDataView::ShowNext() { Step(+1); }

void CClassDataView::RedrawNow() { RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

void CClassDataView::StartRepeat(UINT elapse) { m_nTimer = SetTimer(kRepeatTimerId, elapse); }

void CClassDataView::StopRepeat() {
    if (m_nTimer) KillTimer(m_nTimer);
    m_nTimer = 0;
}

void CClassDataView::Unlight(Button button) {
    m_abHover[button] = false;
    CRect rect = kButtons[button];
    InvalidateRect(&rect, FALSE);
    UpdateWindow();
}

void CClassDataView::OnMouseMove(UINT flags, CPoint point) {
    for (int button = 0; button < ButtonCount; ++button) {
        const bool hover = HitsButton(static_cast<Button>(button), point);
        if (hover == m_abHover[button]) continue;
        m_abHover[button] = hover;
        CRect rect = kButtons[button];
        InvalidateRect(&rect, FALSE);
    }
    CView::OnMouseMove(flags, point);
}

void CClassDataView::OnLButtonDown(UINT flags, CPoint point) {
    if (m_abHover[Close]) {
        if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(WM_CLOSE);
        return;
    }
    if (m_abHover[Next]) {
        ShowNext();
        StartRepeat(kFirstRepeatMs);
        return;
    }
    if (m_abHover[Previous]) {
        ShowPrevious();
        StartRepeat(kFirstRepeatMs);
        return;
    }
    CMainFrame* mainFrame = GetMainFrame();
    if (m_abHover[History]) {
        Unlight(History);
        if (mainFrame && m_pClass) mainFrame->ShowClassSpec(m_pClass);
        return;
    }
    if (m_abHover[SameClass]) {
        if (!m_texts.sameClassListEnabled) return;
        Unlight(SameClass);
        if (mainFrame && m_pClass) mainFrame->ShowSameClassList(m_pClass);
        return;
    }
    CView::OnLButtonDown(flags, point);
}

void CClassDataView::OnLButtonDblClk(UINT flags, CPoint point) {
    if (m_abHover[Previous]) {
        ShowPrevious();
        StartRepeat(kDoubleClickRepeatMs);
        return;
    }
    if (m_abHover[Next]) {
        ShowNext();
        StartRepeat(kDoubleClickRepeatMs);
        return;
    }
    CView::OnLButtonDblClk(flags, point);
}

void CClassDataView::OnLButtonUp(UINT flags, CPoint point) {
    StopRepeat();
    CView::OnLButtonUp(flags, point);
}

void CClassDataView::OnTimer(UINT_PTR idEvent) {
    if (idEvent != kRepeatTimerId || !m_nTimer) return CView::OnTimer(idEvent);
    if (m_abHover[Previous])
        ShowPrevious();
    else if (m_abHover[Next])
        ShowNext();
    else
        StopRepeat();
}

void CClassDataView::OnChar(UINT nChar, UINT, UINT) { CloseFrameOnEscapeChar(*this, nChar); }

void CClassDataView::OnContextMenu(CWnd* wnd, CPoint point) { CloseFrameOnRightClick(*this, wnd, point); }

BOOL CClassDataView::OnEraseBkgnd(CDC*) { return NoEraseBackground(); }
