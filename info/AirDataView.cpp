#include "info/AirDataView.h"

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "info/InfoFrame.h"
#include "info/InfoViewHelpers.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/AirTables.h"
#include "model/DibOps.h"
#include "model/ObjectChangedNotice.h"
#include "platform/Cursor.h"
#include "platform/DC.h"
#include "platform/FrameWnd.h"
#include "platform/GdiObjects.h"
#include "shell/FrameAccess.h"
#include "shell/FrameSheets.h"
#include "shell/PopupFrameKinds.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNCREATE(CAirDataView, CView)

using namespace AirDataLayout;

namespace {

constexpr const char* kBackgroundPicture = "airbg1.bmp";
constexpr const char* kTypePicture = "air%d.bmp";
constexpr const char* kNoTypePicture = "air0.bmp";
constexpr int kKeyColor = 0x00FF00;
constexpr COLORREF kChartPen = RGB(0, 255, 0);

bool IsJapanese(const CAir& type) {
    return type.m_nNationality == kAirNationNavy || type.m_nNationality == kAirNationArmy;
}

} // namespace

CAirDataView::CAirDataView() = default;

CAirDataView::~CAirDataView() = default;

BOOL CAirDataView::PreCreateWindow(CREATESTRUCT& cs) {
    AddClientEdgeStyle(cs);
    return CView::PreCreateWindow(cs);
}

const CAirArray* CAirDataView::Types() const {
    const CTamrelDoc* doc = GetFrameDocument();
    return doc ? &doc->m_AirArray : nullptr;
}

void CAirDataView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    // Without its picture the sheet is drawn on black, so the figures still show.
    if (!m_sheet.Load(kSheetPicture, kPictureSize)) m_sheet.CreateBlank(kPictureSize);
    if (!m_background.Load(kBackgroundPicture, kPictureArea.Size())) m_background.Free();
    BuildSheet();
    if (auto* frame = dynamic_cast<CInfoFrame*>(GetParentFrame())) frame->CenterOnMainWindow();
    if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(GetTriggerMessage(), kTriggerFramePlaced, 0);
}

void CAirDataView::SetAir(CAir* air) {
    m_pAir = air;
    BuildSheet();
    Invalidate(TRUE);
}

void CAirDataView::Step(int direction) {
    const CAirArray* types = Types();
    if (!types || types->GetSize() == 0) return;
    const int count = types->GetSize();
    // A type that is not in the array counts as index -1: previous gives the last, next the first.
    int index = m_pAir ? types->IndexOfObject(m_pAir) : -1;
    if (direction < 0)
        index = index <= 0 ? count - 1 : index - 1;
    else
        index = index + 1 >= count ? 0 : index + 1;
    m_pAir = types->GetAtOrNull(index);
    BuildSheet();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CAirDataView::ShowPrevious() { Step(-1); }

void CAirDataView::ShowNext() { Step(1); }

void CAirDataView::BuildSheet() {
    if (!m_sheet.Is24Bit()) return;
    DrawPicture();
    const CAirArray* types = Types();
    if (!m_pAir || !types) {
        m_texts = AirSheetTexts{};
        m_chart.fill(kChartCentre);
        m_bFighter = FALSE;
        m_bPositionListEnabled = FALSE;
        return;
    }
    m_texts = FormatAirSheetTexts(*m_pAir, *types);
    m_bFighter = m_pAir->m_nRole == kAirRoleFighter;
    m_chart = ComputeAirChart(*m_pAir, *types);
    CPicture24 icons;
    if (!icons.Load(kIconSheet, kIconSheetSize)) icons.Free();
    for (int row = 0; row < kMissionCount; ++row)
        DrawLoadout(row, icons);
    m_bPositionListEnabled = IsJapanese(*m_pAir) || CheckFlags[CFDATAFREE];
}

void CAirDataView::DrawPicture() {
    if (m_background.Is24Bit())
        CopyDibRect(m_background.Header(), m_sheet.Header(), m_background.Bits(), m_sheet.Bits(), kPictureArea,
                    kPictureArea);
    else
        FillDibRect(m_sheet.Header(), m_sheet.Bits(), kPictureArea, 0x000000);
    CPicture24 picture;
    CString name;
    name.Format(kTypePicture, m_pAir ? m_pAir->m_nPicture : 0);
    if (!picture.Load(name, kPictureArea.Size()) && !picture.Load(kNoTypePicture, kPictureArea.Size())) return;
    CopyDibRectKeyedFrom(picture.Header(), m_sheet.Header(), picture.Bits(), m_sheet.Bits(), CPoint(0, 0),
                         kPictureArea, kKeyColor);
}

void CAirDataView::DrawLoadout(int row, const CPicture24& icons) {
    const size_t index = static_cast<size_t>(row);
    const CRect cell(kCells[index], kCellSize);
    FillDibRect(m_sheet.Header(), m_sheet.Bits(), cell, 0x000000);
    const AirMissionRow& mission = m_pAir->GetMission(row);
    const AirLoadoutPlan plan = PlanAirLoadout(cell, mission.m_nBombType, mission.m_nBombCount);
    m_texts.count[index] = plan.count;
    if (!icons.Is24Bit()) return;
    const CRect sheet(CPoint(0, 0), kSheetSize);
    for (const CRect& place : plan.places) {
        // A stack of torpedoes may reach past the cell; nothing is drawn off the sheet.
        if (place.left < sheet.left || place.top < sheet.top || place.right > sheet.right ||
            place.bottom > sheet.bottom)
            continue;
        CopyDibRect(icons.Header(), m_sheet.Header(), icons.Bits(), m_sheet.Bits(), plan.icon, place);
    }
}

void CAirDataView::OnDraw(CDC* dc) {
    if (!m_sheet.Is24Bit()) return;
    CBitmap bitmap;
    if (!bitmap.CreateFromDib(m_sheet.Info(), m_sheet.Bits())) return;
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);

    CFont* oldFont = SelectSheetTitleText(memory, FontPMincho16);
    CRect title = kName;
    memory.DrawText(m_texts.name, &title, DT_LEFT | DT_VCENTER | DT_SINGLELINE);

    SelectSheetValueText(memory);
    auto at = [&](CPoint point, const CString& text) { memory.TextOut(point.x, point.y, text); };
    auto in = [&](CRect rect, const CString& text, UINT align) {
        memory.DrawText(text, &rect, align | DT_VCENTER | DT_SINGLELINE);
    };
    at(kSecondName, m_texts.secondName);
    at(kNationality, m_texts.nationality);
    at(kKind, m_texts.kind);
    at(kTakeoff, m_texts.takeoff);
    at(kRole, m_texts.role);
    at(kDefence, m_texts.defence);
    at(kFailureRate, m_texts.failureRate);
    at(kMaintenance, m_texts.maintenance);
    at(kFuel, m_texts.fuel);
    for (size_t i = 0; i < m_texts.guns.size(); ++i) {
        at(kGuns[i], m_texts.guns[i]);
        in(kCosts[i], m_texts.costs[i], DT_RIGHT);
        in(kFlags[i], m_texts.flags[i], DT_CENTER);
    }
    at(kDevelopmentStatus, m_texts.developmentStatus);
    at(kDevelopmentTime, m_texts.developmentTime);
    in(kPayload, m_texts.payload, DT_LEFT);
    for (size_t row = 0; row < m_texts.mobility.size(); ++row) {
        const CPoint cell = kCells[row];
        at(cell + kMobilityOffset, m_texts.mobility[row]);
        at(cell + kRangeOffset, m_texts.range[row]);
        const CRect rightHalf(cell.x + kCellSize.cx / 2, cell.y, cell.x + kCellSize.cx, cell.y + kCellSize.cy);
        in(rightHalf, m_texts.count[row], DT_LEFT);
    }
    memory.SelectObject(oldFont);

    if (m_pAir) {
        CPen pen(PS_SOLID, 1, kChartPen);
        CPen* oldPen = memory.SelectObject(&pen);
        std::array<CPoint, 6> outline{};
        for (size_t i = 0; i < m_chart.size(); ++i)
            outline[i] = m_chart[i];
        outline[5] = m_chart[0];
        memory.Polyline(outline.data(), static_cast<int>(outline.size()));
        memory.SelectObject(oldPen);
        if (m_bFighter)
            memory.BitBlt(kFighterPatchAt.x, kFighterPatchAt.y, kFighterPatch.Width(), kFighterPatch.Height(), &memory,
                          kFighterPatch.left, kFighterPatch.top, SRCCOPY);
    }
    for (size_t button = 0; button < m_bHover.size(); ++button) {
        if (!m_bHover[button]) continue;
        const CRect& face = kButtonFaces[button];
        memory.BitBlt(face.left, face.top, face.Width(), face.Height(), &memory, kHoverImages[button].x,
                      kHoverImages[button].y, SRCCOPY);
    }
    if (!m_bPositionListEnabled) {
        const CRect& face = kButtonFaces[kPositionList];
        memory.BitBlt(face.left, face.top, face.Width(), face.Height(), &memory, kPositionListDisabledImage.x,
                      kPositionListDisabledImage.y, SRCCOPY);
    }

    CRect client;
    GetClientRect(&client);
    dc->BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(oldBitmap);
}

BOOL CAirDataView::OnEraseBkgnd(CDC*) { return NoEraseBackground(); }

void CAirDataView::UpdateHover(CPoint point) {
    for (int button = 0; button < kButtonCount; ++button) {
        const BOOL over = kButtonHits[button].PtInRect(point);
        if (over == m_bHover[static_cast<size_t>(button)]) continue;
        InvalidateRect(&kButtonFaces[button], TRUE);
        m_bHover[static_cast<size_t>(button)] = over;
    }
}

void CAirDataView::OnMouseMove(UINT flags, CPoint point) {
    UpdateHover(point);
    CView::OnMouseMove(flags, point);
}

void CAirDataView::OnLButtonDown(UINT flags, CPoint point) {
    if (kButtonHits[kClose].PtInRect(point)) {
        if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(WM_CLOSE);
        return;
    }
    if (kButtonHits[kPrevious].PtInRect(point)) {
        ShowPrevious();
        m_repeat.Start(CStepRepeat::kFirstMs);
        return;
    }
    if (kButtonHits[kNext].PtInRect(point)) {
        ShowNext();
        m_repeat.Start(CStepRepeat::kFirstMs);
        return;
    }
    if (kButtonHits[kHistory].PtInRect(point)) {
        m_bHover[kHistory] = FALSE;
        InvalidateRect(&kButtonFaces[kHistory], TRUE);
        ShowAirSpecSheet(m_pAir);
        return;
    }
    if (kButtonHits[kPositionList].PtInRect(point)) {
        if (!m_bPositionListEnabled) return;
        m_bHover[kPositionList] = FALSE;
        InvalidateRect(&kButtonFaces[kPositionList], TRUE);
        ShowAirPositionListSheet(m_pAir);
        return;
    }
    CView::OnLButtonDown(flags, point);
}

void CAirDataView::OnLButtonDblClk(UINT flags, CPoint point) {
    if (kButtonHits[kPrevious].PtInRect(point)) {
        ShowPrevious();
        m_repeat.Start(CStepRepeat::kFastMs);
        return;
    }
    if (kButtonHits[kNext].PtInRect(point)) {
        ShowNext();
        m_repeat.Start(CStepRepeat::kFastMs);
        return;
    }
    CView::OnLButtonDblClk(flags, point);
}

void CAirDataView::OnLButtonUp(UINT flags, CPoint point) {
    m_repeat.Stop();
    CView::OnLButtonUp(flags, point);
}

void CAirDataView::OnTimer(UINT_PTR idEvent) {
    if (!m_repeat.IsTick(idEvent)) {
        CView::OnTimer(idEvent);
        return;
    }
    CPoint cursor;
    GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    if (kButtonHits[kPrevious].PtInRect(cursor)) {
        ShowPrevious();
    } else if (kButtonHits[kNext].PtInRect(cursor)) {
        ShowNext();
    } else {
        m_repeat.Stop();
    }
}

void CAirDataView::OnObjectChanged(int kind, CObject* object) {
    if (kind == kObjectChangedTypeRemoving && object && object == m_pAir) m_repeat.Stop();
    CloseFrameOnTypeRemoving(*this, kind, object, m_pAir);
}

void CAirDataView::OnChar(UINT nChar, UINT, UINT) { CloseFrameOnEscapeChar(*this, nChar); }

void CAirDataView::OnContextMenu(CWnd* wnd, CPoint point) { CloseFrameOnRightClick(*this, wnd, point); }

void CAirDataView::OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) {
    if (const int step = StepKeyDirection(nChar)) Step(step);
    if (OpenDeveloperEditorOnF5(nChar, PopupKind::AirEdit, m_pAir)) return;
    CView::OnKeyDown(nChar, repeatCount, flags);
}
