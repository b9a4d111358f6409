/*
 * Runs one service's aircraft development screen as a small state machine over a rows object. The
 * first update loads the service's background, adds three buttons and builds the rows. The type
 * pictures are painted into the background itself, while texts, lamps and highlights are left to
 * DrawScreen. Hovering records a category, and a click acts on that recorded category, not on its
 * own point. Without a document there are no rows, so methods test for them directly or through
 * RowOf. Ending the step advances the categories one after another, shows a box for each
 * announcement and then posts the next step.
 */
#include "factory/AirDevelopmentView.h"

#include <algorithm>
#include <utility>

#include "core/TurnPhases.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "factory/AirDevelopmentLayout.h"
#include "model/Air.h"
#include "model/DibOps.h"
#include "model/SinarioHeader.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "shell/FrameSheets.h"
#include "shell/PictureDialog.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNCREATE(CAirDevelopmentView, CStepScreenView)

using namespace AirDevelopmentLayout;

namespace {

constexpr int kPriorityNotice = 44;
constexpr int kStopNotice = 45;
// EndStep passes one of these two ids with each announcement. MeasureContent and PaintContent
// answer to no other id, and only the finished one can have a second picture and line.
constexpr int kFinishedContent = 0;
constexpr int kPrototypeContent = 1;
constexpr COLORREF kLampOn = RGB(0, 255, 0);
constexpr COLORREF kLampOff = RGB(0, 0, 0);
constexpr int kFirstArmyCategory = CAirDevelopmentRows::kNavyCategoryCount;
// Room for a row's texts right of where they start.
constexpr int kNameWidth = 100;
constexpr int kDateWidth = 166;
constexpr int kSpeedWidth = 48;

CRect TextAt(CPoint at, int width) { return CRect(at.x, at.y, at.x + width, at.y + kTextHeight); }

// The type's side view, or the one for no type when it has none or its file cannot be read.
void LoadSymbol(const CAir* type, CPicture24& picture) {
    if (type) {
        CString name;
        name.Format(kSymbolPattern, type->m_nPicture);
        if (picture.Load(name)) return;
    }
    picture.Load(kNoSymbolPicture);
}

} // namespace

CAirDevelopmentView::CAirDevelopmentView() = default;

CAirDevelopmentView::~CAirDevelopmentView() = default;

// Also -1 while there are no rows, which lets callers loop over every category and skip the
// negative results. Army categories follow the navy's, so taking off the navy's count puts the
// first army category on row 0.
int CAirDevelopmentView::RowOf(int category) const {
    if (!m_rows || !m_rows->IsServiceCategory(category)) return -1;
    return m_nArmy ? category - kFirstArmyCategory : category;
}

void CAirDevelopmentView::OnInitialUpdate() {
    CStepScreenView::OnInitialUpdate();
    LoadBackground(m_nArmy ? kArmyPicture : kNavyPicture, kPictureSize);
    m_nPriorityButton = AddButton(kPriorityHit, kLitPriorityFace);
    // The button reacts on a rectangle ending at x 583 but its face is drawn to 584, so the drawn
    // rectangle is set apart from the one used for hits.
    Button(m_nPriorityButton).drawn = kPriorityButton;
    m_nStopButton = AddButton(kStopButton, kLitStopFace);
    m_nEndButton = AddButton(kEndButton, kLitEndFace);
    // Has to follow LoadBackground, because the row pictures are painted into the loaded
    // background; without one DrawRowPicture gives up at its Holds test.
    InitRows();
    SetNotice(0);
    StartReveal();
}

void CAirDevelopmentView::InitRows() {
    CTamrelDoc* doc = Doc();
    if (!doc) return;
    // Any earlier rows are destroyed here, so pointers or references into them do not outlive this
    // call.
    m_rows.emplace(doc->m_AirArray, doc->m_SinarioHeader, m_nArmy);
    m_rows->InitRows(m_random);
    // The loop covers both services; DrawRowPicture returns at once for a category that has no row
    // on this screen.
    for (int category = 0; category < CAirDevelopmentRows::kCategoryCount; ++category)
        DrawRowPicture(category);
}

void CAirDevelopmentView::LoadBlankGraphic() {
    // Loaded at the first need and then kept. After a failed load the next call tries again.
    if (!m_blank.IsLoaded()) m_blank.Load(kBlankGraphicPicture);
}

void CAirDevelopmentView::DrawRowPicture(int category) {
    const int row = RowOf(category);
    if (row < 0) return;
    CPicture24& background = ComposeBackground();
    const CRect area = AtRow(kGraphicArea, row);
    if (!background.Holds(area)) return;
    // The first picture goes onto the untouched background. Later ones need the blank area copied
    // in first, because the keyed copy leaves the background standing under green pixels and the
    // former aircraft would show through.
    if (m_abDrawn[category]) {
        LoadBlankGraphic();
        const CRect from(0, 0, area.Width(), area.Height());
        if (m_blank.Holds(from))
            CopyDibRect(std::as_const(m_blank).Header(), background.Header(), std::as_const(m_blank).Bits(),
                        background.Bits(), from, area);
    }
    CPicture24 symbol;
    LoadSymbol(m_rows->GetRow(category).m_pTarget, symbol);
    if (symbol.IsLoaded()) {
        // Only what symbol and area have in common is copied. The area is 203 x 50, so a symbol of
        // 220 x 40 would be copied as 203 x 40.
        const CRect from(0, 0, std::min(symbol.Width(), area.Width()), std::min(symbol.Height(), area.Height()));
        CopyDibRectKeyedTo(std::as_const(symbol).Header(), background.Header(), std::as_const(symbol).Bits(),
                           background.Bits(), from, area.TopLeft(), kKeyColor);
    }
    m_abDrawn[category] = true;
    BackgroundChanged(area);
}

void CAirDevelopmentView::DrawScreen(CDC& canvas, const CSurface& picture) {
    if (!m_rows) return;
    for (int category = 0; category < CAirDevelopmentRows::kCategoryCount; ++category) {
        const int row = RowOf(category);
        if (row < 0) continue;
        const CAirDevelopmentRows::Row& texts = m_rows->GetRow(category);
        DrawLine(canvas, texts.m_strName, TextAt(AtRow(kNameAt, row), kNameWidth), kStepScreenText);
        // The clamp keeps the index within the four speed words used here: a speed of 5 shows word
        // 3, a negative one word 0.
        DrawLine(canvas, CAirDevelopmentRows::kSpeedWords[std::clamp(texts.m_nSpeed, 0, 3)],
                 TextAt(AtRow(kSpeedAt, row), kSpeedWidth), kStepScreenText);
        DrawLine(canvas, texts.m_strPrototype, TextAt(AtRow(kPrototypeAt, row), kDateWidth), kStepScreenText);
        DrawLine(canvas, texts.m_strCompletion, TextAt(AtRow(kCompletionAt, row), kDateWidth), kStepScreenText);
        // A row without a type has no data to open, so the empty face covers the button that is
        // part of the background.
        if (!texts.m_pTarget) CopyFace(canvas, picture, AtRow(kInfoButton, row), kEmptyInfoFace);
    }
    canvas.FillSolidRect(kPriorityLamp, m_mode == Mode::Priority ? kLampOn : kLampOff);
    canvas.FillSolidRect(kStopLamp, m_mode == Mode::Stop ? kLampOn : kLampOff);
    if (m_mode != Mode::None && m_nHoveredGraphic >= 0)
        InvertRectangle(canvas, AtRow(kGraphicArea, RowOf(m_nHoveredGraphic)));
    DrawLine(canvas, m_rows->GetDateText(), TextAt(kDateAt, kDateWidth), kStepScreenText);
    if (m_nInfoRow >= 0) CopyFace(canvas, picture, AtRow(kInfoButton, RowOf(m_nInfoRow)), kLitInfoFace);
    const int priorityRow = RowOf(m_rows->GetPriority());
    if (priorityRow >= 0) CopyFace(canvas, picture, AtRow(kPriorityMarker, priorityRow), kMarkerFace);
}

// Rows lie 62 apart and the rectangles passed in are at most 50 high, so no more than one row can
// match. A row without a target never matches, which is why OnClick can use the recorded row's
// target without testing it.
int CAirDevelopmentView::CategoryAt(CPoint point, const CRect& rowZero) const {
    if (!m_rows) return -1;
    for (int category = CAirDevelopmentRows::kCategoryCount - 1; category >= 0; --category) {
        const int row = RowOf(category);
        if (row >= 0 && m_rows->GetRow(category).m_pTarget && AtRow(rowZero, row).PtInRect(point)) return category;
    }
    return -1;
}

void CAirDevelopmentView::UpdateHover(CPoint point) {
    // While a mode is on the base class is not called, so the ordinary buttons do not light up and
    // only the graphic areas follow the mouse.
    if (m_mode != Mode::None) {
        const int graphic = CategoryAt(point, kGraphicArea);
        if (graphic != m_nHoveredGraphic) {
            // Both the area left and the area entered need a repaint, since the highlight is an
            // inversion made in DrawScreen.
            if (m_nHoveredGraphic >= 0) InvalidateRects({AtRow(kGraphicArea, RowOf(m_nHoveredGraphic))});
            if (graphic >= 0) InvalidateRects({AtRow(kGraphicArea, RowOf(graphic))});
            m_nHoveredGraphic = graphic;
        }
        SetNotice(m_mode == Mode::Priority ? kPriorityNotice : kStopNotice);
        return;
    }
    CStepScreenView::UpdateHover(point);
    const int info = CategoryAt(point, kInfoButton);
    if (info != m_nInfoRow) {
        if (m_nInfoRow >= 0) InvalidateRects({AtRow(kInfoButton, RowOf(m_nInfoRow))});
        if (info >= 0) InvalidateRects({AtRow(kInfoButton, RowOf(info))});
        m_nInfoRow = info;
    }
}

void CAirDevelopmentView::EnterMode(Mode mode, int button) {
    // The button and the info row are put out by hand, because UpdateHover stops looking after
    // them once the mode is on.
    Button(button).hover = FALSE;
    if (m_nInfoRow >= 0) m_nInfoRow = -1;
    m_mode = mode;
    SetNotice(mode == Mode::Priority ? kPriorityNotice : kStopNotice);
    // The mode is already set at this point, so a hover update takes the mode's branch and finds a
    // graphic area under a resting mouse.
    RefreshHover();
    Invalidate(FALSE);
}

void CAirDevelopmentView::LeaveMode() {
    m_mode = Mode::None;
    // Outside a mode UpdateHover no longer maintains this value, so an old category must not stay
    // behind for the next mode.
    m_nHoveredGraphic = -1;
    SetNotice(0);
    RefreshHover();
    Invalidate(FALSE);
}

void CAirDevelopmentView::OnClick(int button, CPoint) {
    if (!m_rows) return;
    switch (m_mode) {
    case Mode::None:
        if (button == m_nEndButton)
            EndStep();
        else if (button == m_nPriorityButton)
            EnterMode(Mode::Priority, button);
        else if (button == m_nStopButton)
            EnterMode(Mode::Stop, button);
        else if (m_nInfoRow >= 0)
            ShowAirDataSheet(m_rows->GetRow(m_nInfoRow).m_pTarget);
        return;
    case Mode::Priority:
        // A click beside the graphic areas changes nothing and leaves the mode on.
        if (m_nHoveredGraphic < 0) return;
        m_rows->SetPriority(m_nHoveredGraphic);
        LeaveMode();
        return;
    case Mode::Stop:
        if (m_nHoveredGraphic < 0) return;
        // When nothing was stopped the mode stays on, and another row can be chosen.
        if (!m_rows->AskAndStop(m_nHoveredGraphic, m_random)) return;
        // Must come before LeaveMode, which resets m_nHoveredGraphic to -1.
        DrawRowPicture(m_nHoveredGraphic);
        LeaveMode();
        return;
    }
}

// True means there was a mode and it has been left; false means there was nothing to cancel.
bool CAirDevelopmentView::CancelMode() {
    if (m_mode == Mode::None) return false;
    LeaveMode();
    return true;
}

void CAirDevelopmentView::EndStep() {
    BeginEnd();
    CTamrelDoc* doc = Doc();
    if (m_rows) {
        for (int category = 0; category < CAirDevelopmentRows::kCategoryCount; ++category) {
            const std::optional<CAirDevelopmentRows::Announcement> told = m_rows->Advance(category, m_random);
            if (!told) continue;
            // A finished type gives up its place in the row, so the picture is redrawn; a
            // prototype leaves the same type in development.
            if (told->m_nKind == CAirDevelopmentRows::Announcement::Finished) DrawRowPicture(category);
            // The pictures must be ready before the box is shown, because MeasureContent takes its
            // size from them.
            PrepareAnnouncement(*told);
            Invalidate(FALSE);
            // Paints at once, so the screen behind the box already shows the row's new state.
            UpdateWindow();
            ShowAnnouncement(CAirDevelopmentRows::GetAnnouncementCaption(*told),
                             told->m_nKind == CAirDevelopmentRows::Announcement::Finished ? kFinishedContent
                                                                                          : kPrototypeContent);
        }
    }
    // The document's phase decides what follows, not m_nArmy. Without a document the first phase
    // is assumed.
    const bool navy = !doc || doc->m_SinarioHeader.m_nPhase == TurnPhase::AirDevelopmentFirst;
    PostNextStep(navy ? TurnStep::AirDevelopmentSecond : TurnStep::TankDevelopment);
}

void CAirDevelopmentView::PrepareAnnouncement(const CAirDevelopmentRows::Announcement& announcement) {
    m_announcement = announcement;
    LoadBlankGraphic();
    const auto prepare = [&](const CAir* type, CPicture24& picture) {
        // Freed even when there is no type, so that a picture from the previous announcement
        // cannot appear in this one.
        picture.Free();
        if (!type) return;
        LoadSymbol(type, picture);
        if (!picture.IsLoaded() || !m_blank.IsLoaded()) return;
        const CRect rect(0, 0, std::min(picture.Width(), m_blank.Width()),
                         std::min(picture.Height(), m_blank.Height()));
        CopyDibRectIntoKey(m_blank.Header(), picture.Header(), m_blank.Bits(), picture.Bits(), rect, rect, kKeyColor);
    };
    prepare(announcement.m_pType, m_typePicture);
    // A prototype has no successor to show; the null pointer just empties the second picture.
    prepare(announcement.m_nKind == CAirDevelopmentRows::Announcement::Finished ? announcement.m_pNext : nullptr,
            m_nextPicture);
}

CSize CAirDevelopmentView::MeasureContent(int contentId, CDC& dc, CFont& font) {
    if (!m_announcement.m_pType || (contentId != kFinishedContent && contentId != kPrototypeContent)) return {0, 0};
    CSize cell;
    MeasureZeroDigitDC(&dc, &font, cell);
    CFont* old = dc.SelectObject(&font);
    // As wide as what is drawn: the pictures and the lines.
    const std::vector<CString> lines = CAirDevelopmentRows::GetAnnouncementLines(m_announcement);
    int width = std::max(m_typePicture.Width(), m_nextPicture.Width());
    for (const CString& line : lines)
        width = std::max(width, static_cast<int>(dc.GetTextExtent(line).cx));
    dc.SelectObject(old);
    // The height must match PaintContent's steps. With pictures 50 high and a cell height of 16,
    // one picture and its line take 50 + 32 = 82, and a successor adds 50 + 48, making 180.
    // PaintContent then puts the first line at 66, the second picture at 98 and the second line at
    // 164, which ends at 180.
    int height = m_typePicture.Height() + 2 * cell.cy;
    if (contentId == kFinishedContent && m_announcement.m_pNext) height += m_nextPicture.Height() + 3 * cell.cy;
    return CSize(width, height);
}

void CAirDevelopmentView::PaintContent(int contentId, CDC& dc, CFont& font, const CRect& rect) {
    if (!m_announcement.m_pType || (contentId != kFinishedContent && contentId != kPrototypeContent)) return;
    CSize cell;
    MeasureZeroDigitDC(&dc, &font, cell);
    const std::vector<CString> lines = CAirDevelopmentRows::GetAnnouncementLines(m_announcement);
    const auto line = [&](const CString& text, int top) {
        CFont* old = dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(kStepScreenText);
        dc.TextOut(rect.left, top, text);
        dc.SelectObject(old);
    };
    const int typeHeight = m_typePicture.Height();
    DrawPicture(dc, m_typePicture, m_typeConverted, rect.TopLeft());
    if (!lines.empty()) line(lines[0], rect.top + typeHeight + cell.cy);
    // The second half needs a finished type, a successor and a second line; the first two
    // conditions are those under which MeasureContent reserved the room.
    if (contentId != kFinishedContent || !m_announcement.m_pNext || lines.size() < 2) return;
    DrawPicture(dc, m_nextPicture, m_nextConverted, CPoint(rect.left, rect.top + typeHeight + 3 * cell.cy));
    line(lines[1], rect.top + typeHeight + 4 * cell.cy + m_nextPicture.Height());
}

void CAirDevelopmentView::OnTrigger(int code, LPARAM) {
    // The developer's check-flag screen asks for the rows again.
    if (code != static_cast<int>(TurnStep::CheckFlagView)) return;
    InitRows();
    // The row texts and speeds lie outside the picture areas that InitRows reports as changed, so
    // the whole screen is repainted.
    Invalidate(FALSE);
}
