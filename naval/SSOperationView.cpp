#include "naval/SSOperationView.h"
#include "core/TurnSteps.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/BasePointArray.h"
#include "model/BitmapFile.h"
#include "model/DibOps.h"
#include "model/Picture24.h"
#include "model/SF.h"
#include "model/TurnDate.h"
#include "naval/ForceSplitDlg.h"
#include "naval/SSOperationLayout.h"
#include "naval/SubmarineEncounterDlg.h"
#include "naval/SubmarineMissionPhase.h"
#include "naval/TheatreForces.h"
#include "platform/Cursor.h"
#include "platform/DC.h"
#include "platform/WindowDefs.h"
#include "shell/AnimationTimer.h"
#include "shell/MainFrame.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/SpriteSheetLayouts.h"
#include "shell/StepStandIns.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNCREATE(CSSOperationView, CView)

using namespace SSOperationLayout;

namespace {

constexpr COLORREF kTextColor = RGB(255, 255, 255);
constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;
// The steps the screen hands the frame: the phase is over, back to the main map.
// OK is face 1 of the shared button faces.
constexpr int kOkFace = 1;
// The faces a paint copies onto the screen lie in the picture's rows below the screen's.
constexpr int kFaceStripTop = static_cast<int>(kClientSize.cy);
static_assert(kReturnLit.y >= kFaceStripTop && kYesNormal.y >= kFaceStripTop && kYesLit.y >= kFaceStripTop &&
              kNoNormal.y >= kFaceStripTop && kNoLit.y >= kFaceStripTop && kDetailsNormal.y >= kFaceStripTop &&
              kDetailsLit.y >= kFaceStripTop);

// Each path has a place for every value its counter takes.
constexpr bool PathsFitTheAreas() {
    for (int area = 0; area < kSpecialMissionAreaCount; ++area) {
        const SpecialMissionArea& a = kSpecialMissionAreas[area];
        if (kMarkerPaths[area].outbound.size() != static_cast<size_t>(a.outboundTurns + 1)) return false;
        if (kMarkerPaths[area].returning.size() != static_cast<size_t>(a.returnTurns + 1)) return false;
    }
    return true;
}
static_assert(PathsFitTheAreas());

CPoint PlaceOnPath(std::span<const CPoint> path, int index) {
    if (path.empty()) return CPoint(-1, -1);
    return path[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(path.size()) - 1))];
}

CRect Sized(CPoint topLeft, CSize size) {
    return CRect(topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy);
}

void CopyLines(const CStringArrayPlus& from, CStringArrayPlus& to) {
    to.Clear();
    for (int i = 0; i < from.GetSize(); ++i)
        if (const CString* line = from.GetAt(i)) to.AddLine(line->GetString());
}

} // namespace

// --- pictures

// --- places

CPoint CSSOperationView::MarkerPlace(int area, int state, int turn, int listIndex) {
    if (area < 0 || area >= kSpecialMissionAreaCount) return CPoint(-1, -1);
    const MarkerPaths& paths = kMarkerPaths[area];
    switch (state) {
    case kMissionOutbound:
        return PlaceOnPath(paths.outbound, turn);
    case kMissionAction:
        return PlaceOnPath(paths.inArea, listIndex);
    case kMissionReturn:
        return PlaceOnPath(paths.returning, turn - 1);
    default:
        return CPoint(-1, -1);
    }
}

CSSOperationView::BlinkCut CSSOperationView::CutBlink(CPoint marker) {
    const CRect whole(marker.x, marker.y - kBlinkRaise, marker.x + kBlinkFrameSize.cx,
                      marker.y - kBlinkRaise + kBlinkFrameSize.cy);
    BlinkCut cut;
    if (!cut.screen.IntersectRect(whole, kBlinkBounds)) {
        cut.screen.SetRectEmpty();
        return cut;
    }
    cut.source = CPoint(cut.screen.left - whole.left, cut.screen.top - whole.top);
    return cut;
}

// --- life

CSSOperationView::CSSOperationView() = default;

CSSOperationView::~CSSOperationView() = default;

CTamrelDoc* CSSOperationView::Doc() const {
    if (auto* doc = dynamic_cast<CTamrelDoc*>(GetDocument())) return doc;
    CMainFrame* frame = GetMainFrame();
    return frame ? frame->GetTamrelDoc() : nullptr;
}

void CSSOperationView::SetReturnFlag(int flag) { m_bMapOnly = flag != 0 ? 1 : 0; }

const CBasePointArray* CSSOperationView::AreaList(int area) const {
    return m_pPhase ? &m_pPhase->GetAreaList(area) : nullptr;
}

void CSSOperationView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    CTamrelDoc* doc = Doc();
    m_buttons.DeleteObject();
    if (doc) {
        m_pPhase = std::make_unique<CSpecialMissionPhase>(*doc, *this, m_bMapOnly != 0);
        m_pPhase->FillAreaLists();
        BITMAPINFOHEADER* header = nullptr;
        BYTE* bits = nullptr;
        doc->GetButtonImage(&header, &bits);
        if (header && bits) m_buttons.CreateFromDib(reinterpret_cast<const BITMAPINFO*>(header), bits);
    }
    ReloadMap();
    // The theatre fleets are set up once a phase, before any force steps; looking at the map
    // leaves them alone.
    if (doc && !m_bMapOnly) {
        doc->MarkUsedShipNames();
        CTheatreForces theatres(*doc);
        theatres.SetUpAtlanticPatrols();
        theatres.SetUpPacificPatrol();
        theatres.SetUpUsConvoys();
        theatres.SetUpIndianOceanConvoy();
    }
    if (doc) {
        CTurnDate date;
        date.SetTurn(doc->m_SinarioHeader.m_nTurn).Format(m_strDate);
    }
    UpdateEffectTexts();
    CRect client;
    GetClientRect(&client);
    if (CheckFlags[NOEFFECT]) {
        m_wipe.ShowAll(client);
        Invalidate(FALSE);
        AfterWipe(kOpeningWipeTag);
        return;
    }
    // Without a timer to run the wipe the phase goes on at once.
    if (!m_wipe.Start(*this, kOpeningWipeTag)) AfterWipe(kOpeningWipeTag);
}

void CSSOperationView::StartReturnWipe() {
    StopBlink();
    if (!m_wipe.Start(*this, kReturnWipeTag)) AfterWipe(kReturnWipeTag);
}

void CSSOperationView::AfterWipe(int tag) {
    if (!m_pPhase || m_bMapOnly) return;
    if (tag == kReturnWipeTag)
        m_pPhase->AfterEncounter();
    else
        m_pPhase->ProcessNextForce();
}

// --- the picture

void CSSOperationView::ReloadMap() {
    // Without its picture the map still has its way back.
    m_bReturnVisible = m_bMapOnly ? TRUE : FALSE;
    Invalidate(FALSE);
    if (!m_background.Load(kBackgroundPicture, kPictureSize)) return;
    const BITMAPINFOHEADER* header = m_background.Header();
    BYTE* bits = m_background.Bits();
    for (int area = 0; area < kSpecialMissionAreaCount; ++area) {
        const CBasePointArray* list = AreaList(area);
        for (int i = 0; list && i < list->GetSize(); ++i) {
            const auto* force = dynamic_cast<const CSF*>(list->GetAtOrNull(i));
            if (!force) continue;
            const CPoint place = MarkerPlace(area, force->m_nMissionState, force->m_nMissionTurns, i);
            if (place.x < 0) continue;
            const CRect at = Sized(place, kMarkerSprite.Size());
            CRect inside;
            // The tables keep every marker on the map; a place off it is skipped, not drawn wrapped.
            if (!inside.IntersectRect(at, kBlinkBounds) || inside != at) continue;
            CopyDibRectKeyedWithin(header, bits, kMarkerSprite, at, kKeyColor);
        }
    }
    if (m_bReturnVisible) CopyDibRectWithin(header, bits, Sized(kReturnNormal, kReturnSize), kReturnRect);
}

BOOL CSSOperationView::OnEraseBkgnd(CDC*) {
    // The picture covers the view; while the wipe runs, what lies below the shown part is the
    // screen before, and stays.
    return TRUE;
}

void CSSOperationView::OnDraw(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    CRect shown = client;
    if (IsWiping()) {
        shown = m_wipe.GetRevealed();
        m_wipe.ResetTickCount();
    }
    // Only what the paint reaches is composed again.
    CRect reached;
    if (dc->GetClipBox(&reached) != NULLREGION) shown = shown & reached;
    if (shown.IsRectEmpty()) return;
    CDC canvas;
    canvas.CreateCompatibleDC(dc);
    CBitmap& scene = m_scene;
    if (m_background.IsLoaded()) {
        // A copy takes what comes and goes: the blink, the lit faces, the message window. Only the
        // rows the window gets and the strip of faces below them are taken from the picture; the
        // other rows are neither read nor shown.
        std::vector<BYTE>& bits = m_sceneBits;
        // Kept at the picture's size, so only the first paint grows it.
        bits.resize(m_background.BitsSize());
        const BITMAPINFOHEADER* header = m_background.Header();
        const int width = static_cast<int>(header->biWidth);
        const int height = std::abs(static_cast<int>(header->biHeight));
        const CRect pictureRows(0, 0, width, height);
        const CRect shownRows = CRect(0, shown.top, width, shown.bottom) & pictureRows;
        const CRect faceRows = CRect(0, kFaceStripTop, width, height) & pictureRows;
        for (const CRect& rows : {shownRows, faceRows})
            if (!rows.IsRectEmpty()) CopyDibRect(header, header, m_background.Bits(), bits.data(), rows, rows);
        if (m_nShownFrame >= 0 && !m_rcBlink.IsRectEmpty() && m_marker.IsLoaded()) {
            const CPoint source(m_ptBlinkSource.x, m_ptBlinkSource.y + kBlinkFrameSize.cy * m_nShownFrame);
            CopyDibRectKeyed(m_marker.Header(), header, m_marker.Bits(), bits.data(), Sized(source, m_rcBlink.Size()),
                             m_rcBlink, kKeyColor);
        }
        if (m_bReturnVisible && m_bReturnHover)
            CopyDibRectWithin(header, bits.data(), Sized(kReturnLit, kReturnSize), kReturnRect);
        if (m_bMessage) {
            FillDibRect(header, bits.data(), m_rcMessage, kBlack);
            FrameDibRect(header, bits.data(), m_rcMessage, kWhite);
        }
        if (m_bChoicesVisible) {
            CopyDibRectWithin(header, bits.data(), Sized(m_bYesHover ? kYesLit : kYesNormal, kChoiceSize), m_rcYes);
            CopyDibRectWithin(header, bits.data(), Sized(m_bNoHover ? kNoLit : kNoNormal, kChoiceSize), m_rcNo);
            CopyDibRectWithin(header, bits.data(), Sized(m_bDetailsHover ? kDetailsLit : kDetailsNormal, kChoiceSize),
                              m_rcDetails);
        }
        // Only the rows that reach the window are made the screen's pixels; the rest keep what an
        // earlier paint left there and are not copied out.
        scene.UpdateFromDibRows(reinterpret_cast<const BITMAPINFO*>(header), bits.data(), shown.top, shown.bottom);
    } else {
        scene.CreateCompatibleBitmap(dc, client.Width(), client.Height());
    }
    CBitmap* oldScene = canvas.SelectObject(&scene);
    if (!m_background.IsLoaded()) {
        canvas.FillSolidRect(client, kMissingPictureColor);
        if (m_bReturnVisible) {
            CBrush frame(kTextColor);
            canvas.FrameRect(kReturnRect, &frame);
        }
    }
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kTextColor);
    // The lists and figures stay out of the message window.
    if (m_bMessage) canvas.ExcludeClipRect(m_rcMessage);
    DrawLists(canvas);
    CFont* oldFont = canvas.SelectObject(&FontGothic16);
    CRect indian = kIndianLossRect, us = kUsLossRect;
    canvas.DrawText(m_strIndian, &indian, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    canvas.DrawText(m_strUs, &us, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    canvas.SelectObject(&FontGothic14);
    CRect date = kDateRect;
    canvas.DrawText(m_strDate, &date, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    canvas.SelectClipRgn(nullptr);
    if (m_bMessage) {
        canvas.SelectObject(&FontGothic16);
        for (int i = 0; i < m_lines.GetSize(); ++i) {
            const int top = m_rcMessage.top + kMessageInset + kMessageLinePitch * i;
            CRect line(m_rcMessage.left + kMessageInset, top, m_rcMessage.right - kMessageInset,
                       top + kMessageLinePitch);
            canvas.DrawText(*m_lines.GetAt(i), &line, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP);
        }
    }
    canvas.SelectObject(oldFont);
    if (m_bOkVisible && m_buttons.GetSafeHandle()) {
        CDC buttons;
        buttons.CreateCompatibleDC(dc);
        CBitmap* old = buttons.SelectObject(&m_buttons);
        CopyFace(canvas, buttons, m_rcOk,
                 m_bOkHover ? SpriteSheetLayouts.buttonFaceLit[kOkFace] : SpriteSheetLayouts.buttonFaceNormal[kOkFace]);
        buttons.SelectObject(old);
    }
    dc->BitBlt(shown.left, shown.top, shown.Width(), shown.Height(), &canvas, shown.left, shown.top, SRCCOPY);
    canvas.SelectObject(oldScene);
}

CString CSSOperationView::FormatListRow(CSF& force) const {
    CString state;
    force.GetMissionStateText(state);
    CString date;
    if (force.m_nMissionState != kMissionNone) {
        CTurnDate returnDate;
        returnDate.SetTurn(force.GetMissionReturnTurn()).Format(date);
    }
    CString row;
    row.Format("%-16s %s %s", force.GetDisplayName().GetString(), state.GetString(), date.GetString());
    return row;
}

void CSSOperationView::DrawLists(CDC& dc) {
    CFont* oldFont = dc.SelectObject(&FontGothic16);
    for (int area = 0; area < kSpecialMissionAreaCount; ++area) {
        const CBasePointArray* list = AreaList(area);
        const CRect& box = kListBoxes[area];
        for (int i = 0; list && i < list->GetSize(); ++i) {
            CRect row(box.left, box.top + kListRowHeight * i, box.right, box.top + kListRowHeight * (i + 1));
            // A list longer than its box shows the rows that fit.
            if (row.bottom > box.bottom) break;
            auto* force = dynamic_cast<CSF*>(list->GetAtOrNull(i));
            if (!force) continue;
            dc.DrawText(FormatListRow(*force), &row, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        }
    }
    dc.SelectObject(oldFont);
}

void CSSOperationView::UpdateEffectTexts() {
    if (CTamrelDoc* doc = Doc()) CTheatreForces(*doc).UpdateEffectTexts(m_strIndian, m_strUs);
    Invalidate(FALSE);
}

// --- the message window

void CSSOperationView::ShowMessage(const CStringArrayPlus& lines, int width, bool centred) {
    CRect client;
    GetClientRect(&client);
    const int left = client.left + (client.Width() - width) / 2;
    const int top = centred ? kCentredBandTop + (client.bottom - kCentredBandTop - kMessageHeight) / 2 : kMessageTop;
    ShowMessageWindow(CRect(left, top, left + width, top + kMessageHeight), lines);
}

void CSSOperationView::ShowQuestion(const CStringArrayPlus& lines) {
    ShowMessageWindow(kQuestionRect, lines);
    ShowChoiceButtons();
}

void CSSOperationView::ShowMessageWindow(const CRect& rect, const CStringArrayPlus& lines) {
    if (m_bMessage) InvalidateRect(&m_rcMessage, FALSE);
    CopyLines(lines, m_lines);
    m_bMessage = 1;
    m_rcMessage = rect;
    m_bChoicesVisible = FALSE;
    m_bYesHover = m_bNoHover = m_bDetailsHover = FALSE;
    const int okLeft = rect.left + (rect.Width() - kOkSize.cx) / 2;
    m_rcOk =
        CRect(okLeft, rect.bottom - kButtonFootGap - kOkSize.cy, okLeft + kOkSize.cx, rect.bottom - kButtonFootGap);
    m_bOkVisible = TRUE;
    m_bOkHover = FALSE;
    InvalidateRect(&m_rcMessage, FALSE);
    CPoint cursor = m_rcOk.CenterPoint();
    ClientToScreen(&cursor);
    SetCursorPos(cursor.x, cursor.y);
}

void CSSOperationView::ShowChoiceButtons() {
    m_bOkVisible = FALSE;
    m_bOkHover = FALSE;
    const int left = m_rcMessage.left + (m_rcMessage.Width() - kChoiceSize.cx) / 2;
    const int top = m_rcMessage.bottom - kButtonFootGap - kChoiceSize.cy;
    m_rcNo = Sized(CPoint(left, top), kChoiceSize);
    m_rcYes = Sized(CPoint(left - kChoiceShift, top), kChoiceSize);
    m_rcDetails = Sized(CPoint(left + kChoiceShift, top), kChoiceSize);
    m_bChoicesVisible = TRUE;
    InvalidateRect(&m_rcMessage, FALSE);
}

void CSSOperationView::HideMessage() {
    if (m_bMessage) InvalidateRect(&m_rcMessage, FALSE);
    m_lines.Clear();
    m_bMessage = 0;
    m_bOkVisible = m_bOkHover = FALSE;
    m_bChoicesVisible = FALSE;
    m_bYesHover = m_bNoHover = m_bDetailsHover = FALSE;
    HoldMouseWhileLit(*this, m_bReturnHover);
}

// --- the blink

void CSSOperationView::SetBlinkingMarker(CSF* force) {
    StopBlink();
    if (!force) return;
    CTamrelDoc* doc = Doc();
    if (!doc) return;
    const int area = doc->GetCountryIndex(force->GetPortBase()) - kFirstMissionCountry;
    const CBasePointArray* list = AreaList(area >= 0 && area < kSpecialMissionAreaCount ? area : 0);
    int place = 0;
    if (list)
        for (int i = 0; i < list->GetSize(); ++i)
            if (list->GetAtOrNull(i) == force) place = i;
    const CPoint marker = MarkerPlace(area, force->m_nMissionState, force->m_nMissionTurns, place);
    if (marker.x < 0) return;
    StartBlinkAt(marker);
}

void CSSOperationView::StartBlinkAt(CPoint marker) {
    StopBlink();
    if (!m_marker.IsLoaded() && !m_marker.Load(kMarkerPicture, kMarkerPictureSize)) return;
    const BlinkCut cut = CutBlink(marker);
    if (cut.screen.IsRectEmpty()) return;
    m_rcBlink = cut.screen;
    m_ptBlinkSource = cut.source;
    m_nBlinkFrame = 0;
    m_nShownFrame = -1;
    auto timer = std::make_unique<CAnimationTimer>(GetSafeHwnd());
    timer->SetTag(kBlinkTag);
    if (!timer->Start(kBlinkPeriodMs)) {
        m_rcBlink.SetRectEmpty();
        return;
    }
    m_pBlinkTimer = std::move(timer);
}

void CSSOperationView::StopBlink() {
    if (m_pBlinkTimer) {
        m_pBlinkTimer->Stop();
        m_pBlinkTimer.reset();
    }
    if (!m_rcBlink.IsRectEmpty()) InvalidateRect(&m_rcBlink, FALSE);
    m_rcBlink.SetRectEmpty();
    m_nShownFrame = -1;
}

void CSSOperationView::OnBlinkTick(LPARAM id) {
    if (!m_pBlinkTimer || static_cast<LPARAM>(m_pBlinkTimer->GetTimerId()) != id) return;
    m_nShownFrame = m_nBlinkFrame;
    m_nBlinkFrame = (m_nBlinkFrame + 1) % kBlinkFrames;
    InvalidateRect(&m_rcBlink, FALSE);
    UpdateWindow();
}

// --- what the phase asks of the frame

bool CSSOperationView::StartSubmarineBattle(CTF* enemy, CSF* force, int detected, int weather) {
    StopBlink();
    CMainFrame* frame = GetMainFrame();
    return frame && frame->SwitchToSSBattleView(enemy, force, detected, weather);
}

void CSSOperationView::ShowSubForceInfo(CSF* force) {
    CMainFrame* frame = GetMainFrame();
    if (frame) frame->ShowSubForceInfo(force);
}

CSF* CSSOperationView::RunSplitDialog(CSF* force) {
    CForceSplitDlg dlg(this);
    dlg.m_pForce = force;
    if (dlg.DoModal() != IDOK) return nullptr;
    return dynamic_cast<CSF*>(dlg.m_pNewForce);
}

int CSSOperationView::RunEncounterDialog(CSF* force, CTF* enemy, int weather) {
    CSubmarineEncounterDlg dlg(this);
    dlg.m_pSubForce = force;
    dlg.m_pSurfaceForce = enemy;
    dlg.m_nWeather = weather;
    dlg.DoModal();
    return dlg.m_nAnswer;
}

void CSSOperationView::PostPhaseEnd() {
    // Stopping a timer drops the queued triggers, so the blink goes before the step is posted.
    StopBlink();
    if (CMainFrame* frame = GetMainFrame()) PostStep(*frame, TurnStep::TurnEnd);
}

// --- input

LRESULT CSSOperationView::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage() || static_cast<int>(wParam) != kTriggerAnimationTick)
        return CView::OnRegisteredMessage(message, wParam, lParam);
    if (m_wipe.IsRunning()) {
        const int tag = m_wipe.GetTag();
        if (m_wipe.OnTick(*this, lParam) == CScreenWipe::TickResult::Finished) AfterWipe(tag);
        return 0;
    }
    OnBlinkTick(lParam);
    return 0;
}

void CSSOperationView::OnMouseMove(UINT flags, CPoint point) {
    if (IsWaitingForWipe()) return;
    if (m_bOkVisible) FollowHover(*this, m_bOkHover, m_rcOk, point);
    if (m_bChoicesVisible) {
        FollowHover(*this, m_bYesHover, m_rcYes, point);
        FollowHover(*this, m_bNoHover, m_rcNo, point);
        FollowHover(*this, m_bDetailsHover, m_rcDetails, point);
    }
    if (m_bReturnVisible) FollowHover(*this, m_bReturnHover, kReturnRect, point);
    HoldMouseWhileLit(*this, m_bOkHover || m_bYesHover || m_bNoHover || m_bDetailsHover || m_bReturnHover);
    CView::OnMouseMove(flags, point);
}

void CSSOperationView::OnLButtonDown(UINT flags, CPoint point) {
    if (IsWaitingForWipe()) return;
    if (m_bReturnVisible && m_bReturnHover) {
        m_bReturnHover = FALSE;
        HoldMouseWhileLit(*this, FALSE);
        InvalidateRect(&kReturnRect, FALSE);
        if (CMainFrame* frame = GetMainFrame()) PostStep(*frame, TurnStep::BackToMap);
        return;
    }
    if (!m_pPhase) return CView::OnLButtonDown(flags, point);
    if (m_bOkVisible && m_bOkHover) {
        m_bOkHover = FALSE;
        HoldMouseWhileLit(*this, FALSE);
        m_pPhase->OnOkClick();
        return;
    }
    if (m_bChoicesVisible && m_bYesHover) {
        m_bYesHover = FALSE;
        HoldMouseWhileLit(*this, FALSE);
        m_pPhase->OnYesClick();
        return;
    }
    if (m_bChoicesVisible && m_bNoHover) {
        m_bNoHover = FALSE;
        HoldMouseWhileLit(*this, FALSE);
        StopBlink();
        m_pPhase->OnNoClick();
        return;
    }
    if (m_bChoicesVisible && m_bDetailsHover) {
        m_bDetailsHover = FALSE;
        HoldMouseWhileLit(*this, FALSE);
        InvalidateRect(&m_rcDetails, FALSE);
        m_pPhase->OnDetailsClick();
        return;
    }
    CView::OnLButtonDown(flags, point);
}

void CSSOperationView::OnLButtonDblClk(UINT flags, CPoint point) { OnLButtonDown(flags, point); }

void CSSOperationView::OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) {
    // A key while the screen wipes in is not lost: the whole screen is there at once.
    if ((nChar == VK_RETURN || nChar == VK_SPACE) && IsWaitingForWipe()) {
        const int tag = m_wipe.GetTag();
        CRect client;
        GetClientRect(&client);
        m_wipe.ShowAll(client);
        Invalidate(FALSE);
        AfterWipe(tag);
        return;
    }
    if ((nChar == VK_RETURN || nChar == VK_SPACE) && m_pPhase && m_bOkVisible && !IsWaitingForWipe()) {
        m_bOkHover = FALSE;
        HoldMouseWhileLit(*this, FALSE);
        InvalidateRect(&m_rcOk, FALSE);
        m_pPhase->OnOkClick();
        return;
    }
    CView::OnKeyDown(nChar, repeatCount, flags);
}

void CSSOperationView::OnContextMenu(CWnd* wnd, CPoint point) {
    if (IsWaitingForWipe()) return;
    if (RightClickClosesFrame(*this, point)) return;
    CView::OnContextMenu(wnd, point);
}
