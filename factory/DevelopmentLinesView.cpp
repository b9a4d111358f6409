#include "factory/DevelopmentLinesView.h"

#include <algorithm>
#include <utility>

#include "document/TamrelDoc.h"
#include "factory/DevelopmentLinesLayout.h"
#include "model/AppHelpers.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/DibOps.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"
#include "platform/DC.h"
#include "shell/FrameSheets.h"
#include "shell/MessageDlg.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CDevelopmentLinesView, CStepScreenView)

using namespace DevelopmentLinesLayout;

namespace {

// The box's content: a finished item (with the one that follows) or a prototype.
constexpr int kFinishedContent = 0;
constexpr int kPrototypeContent = 1;
constexpr int kSymbolKey = 0x00FF00;
constexpr const char* kNoName = "-----------";
constexpr const char* kNoDate = "--------------------";
constexpr const char* kSpeedTexts[] = {"難航", "順調", "好調", "----"};
constexpr COLORREF kLampOn = RGB(0, 255, 0);
constexpr COLORREF kLampOff = RGB(0, 0, 0);

int RollSpeed() { return DevelopmentSpeedFromDraw(RandomBelow(100)); }

void FaceAt(CDC& canvas, const CSurface& picture, const CRect& face, const CRect& at) {
    canvas.BitBlt(at.left, at.top, std::min(face.Width(), at.Width()), std::min(face.Height(), at.Height()), picture,
                  face.left, face.top, SRCCOPY);
}

} // namespace

CDevelopmentLinesView::CDevelopmentLinesView(const DevelopmentScreenTexts& texts) : m_texts(texts) {}

CDevelopmentLinesView::~CDevelopmentLinesView() = default;

int CDevelopmentLinesView::CurrentTurn() const {
    const CTamrelDoc* doc = Doc();
    return doc ? doc->m_SinarioHeader.m_nTurn : 0;
}

void CDevelopmentLinesView::OnInitialUpdate() {
    CStepScreenView::OnInitialUpdate();
    LoadBackground(m_texts.picture, kPictureSize);
    if (!m_backdrop.IsLoaded() && !m_backdrop.Load(kSymbolBackdrop, kSymbolSize)) m_backdrop.CreateBlank(kSymbolSize);
    m_nPriorityButton = AddButton(kPriorityHit, kLitPriority.TopLeft());
    Button(m_nPriorityButton).drawn = kPriorityButton;
    m_nStopButton = AddButton(kStopButton, kLitStop.TopLeft());
    m_nEndButton = AddButton(kEndButton, kLitEnd.TopLeft());
    for (int line = 0; line < kDevelopmentLineCount; ++line)
        m_anDataButton[line] = AddButton(Line(kDataButton, line), kLitData.TopLeft());
    if (CTamrelDoc* doc = Doc()) {
        m_pLines = MakeLines(*doc);
        m_pLines->Setup(RollSpeed);
        FormatTurn(CurrentTurn(), m_strDate);
    }
    for (int line = 0; line < kDevelopmentLineCount; ++line)
        DrawLineSymbol(line);
    UpdateDataButtons();
    SetNotice(0);
    StartReveal();
}

bool CDevelopmentLinesView::LoadSymbol(int picture, CPicture24& symbol) const {
    CString name;
    name.Format(m_texts.symbolPattern, picture);
    // A missing symbol shows as the empty line's.
    return (picture >= 0 && symbol.Load(name)) || symbol.Load(kEmptySymbol);
}

void CDevelopmentLinesView::DrawLineSymbol(int line) {
    CPicture24& screen = ComposeBackground();
    const CRect area = Line(kSymbol, line);
    if (!screen.Holds(area)) return;
    CopyDibRect(std::as_const(m_backdrop).Header(), screen.Header(), std::as_const(m_backdrop).Bits(), screen.Bits(),
                CRect(CPoint(0, 0), kSymbolSize), area);
    CPicture24 symbol;
    const bool loaded = m_pLines && m_pLines->HasItem(line) ? LoadSymbol(m_pLines->GetPicture(line), symbol)
                                                            : symbol.Load(kEmptySymbol);
    if (loaded) {
        const CSize size(std::min(symbol.Width(), kSymbolSize.cx), std::min(symbol.Height(), kSymbolSize.cy));
        CopyDibRectKeyed(std::as_const(symbol).Header(), screen.Header(), std::as_const(symbol).Bits(), screen.Bits(),
                         CRect(CPoint(0, 0), size), CRect(area.TopLeft(), size), kSymbolKey);
    }
    BackgroundChanged(area);
    InvalidateRect(&area, FALSE);
}

CString CDevelopmentLinesView::GetNameText(int line) const {
    return m_pLines && m_pLines->HasItem(line) ? m_pLines->GetName(line) : CString(kNoName);
}

CString CDevelopmentLinesView::GetPrototypeText(int line) const {
    if (!m_pLines || !m_pLines->HasItem(line)) return kNoDate;
    if (m_pLines->IsPrototypeDone(line)) return m_texts.prototypeDone;
    CString text;
    FormatTurn(m_pLines->EstimatePrototypeTurn(line, CurrentTurn()), text);
    return text;
}

CString CDevelopmentLinesView::GetCompletionText(int line) const {
    if (!m_pLines || !m_pLines->HasItem(line)) return kNoDate;
    CString text;
    FormatTurn(m_pLines->EstimateCompletionTurn(line, CurrentTurn()), text);
    return text;
}

CString CDevelopmentLinesView::GetSpeedText(int line) const {
    const int speed = m_pLines ? m_pLines->GetSpeed(line) : kDevelopmentNoSpeed;
    return kSpeedTexts[speed >= 0 && speed <= kDevelopmentNoSpeed ? speed : kDevelopmentNoSpeed];
}

void CDevelopmentLinesView::DrawScreen(CDC& canvas, const CSurface& picture) {
    for (int line = 0; line < kDevelopmentLineCount; ++line) {
        DrawLine(canvas, GetNameText(line), Line(kName, line), kStepScreenText);
        DrawLine(canvas, GetPrototypeText(line), Line(kPrototypeDate, line), kStepScreenText);
        DrawLine(canvas, GetCompletionText(line), Line(kCompletionDate, line), kStepScreenText);
        DrawLine(canvas, GetSpeedText(line), Line(kSpeed, line), kStepScreenText, DT_CENTER);
        if (!m_pLines || !m_pLines->HasItem(line)) FaceAt(canvas, picture, kEmptyData, Line(kDataButton, line));
    }
    canvas.FillSolidRect(kPriorityLamp, m_mode == Mode::Priority ? kLampOn : kLampOff);
    canvas.FillSolidRect(kStopLamp, m_mode == Mode::Stop ? kLampOn : kLampOff);
    if (m_mode != Mode::None && m_nHoveredLine >= 0) InvertRectangle(canvas, Line(kSymbol, m_nHoveredLine));
    DrawLine(canvas, m_strDate, kDate, kStepScreenText);
    const int priority = m_pLines ? m_pLines->GetPriority() : -1;
    if (priority >= 0 && priority < kDevelopmentLineCount) FaceAt(canvas, picture, kMarkFace, Line(kMark, priority));
}

void CDevelopmentLinesView::UpdateHover(CPoint point) {
    if (m_mode == Mode::None) {
        CStepScreenView::UpdateHover(point);
        return;
    }
    InvalidateRects(ClearButtonHover());
    int hovered = -1;
    for (int line = kDevelopmentLineCount - 1; line >= 0 && hovered < 0; --line)
        if (m_pLines && m_pLines->HasItem(line) && Line(kSymbol, line).PtInRect(point)) hovered = line;
    if (hovered != m_nHoveredLine) {
        for (int line = 0; line < kDevelopmentLineCount; ++line) {
            const CRect area = Line(kSymbol, line);
            InvalidateRect(&area, FALSE);
        }
        m_nHoveredLine = hovered;
    }
    SetNotice(m_mode == Mode::Priority ? m_texts.priorityNotice : m_texts.stopNotice);
}

std::vector<CRect> CDevelopmentLinesView::ClearButtonHover() {
    std::vector<CRect> lit;
    for (int i = 0; i < Buttons().GetCount(); ++i) {
        StepButton& button = Button(i);
        if (!button.hover) continue;
        button.hover = FALSE;
        lit.push_back(button.drawn);
    }
    return lit;
}

void CDevelopmentLinesView::UpdateDataButtons() {
    // A line without an item shows its data button greyed; it does not answer.
    for (int line = 0; line < kDevelopmentLineCount; ++line)
        if (m_anDataButton[line] >= 0) Button(m_anDataButton[line]).enabled = m_pLines && m_pLines->HasItem(line);
}

void CDevelopmentLinesView::EnterMode(Mode mode) {
    InvalidateRects(ClearButtonHover());
    m_mode = mode;
    SetNotice(mode == Mode::Priority ? m_texts.priorityNotice : m_texts.stopNotice);
    RefreshHover();
    Invalidate(FALSE);
}

void CDevelopmentLinesView::LeaveMode() {
    m_mode = Mode::None;
    m_nHoveredLine = -1;
    RefreshHover();
    Invalidate(FALSE);
}

void CDevelopmentLinesView::OnClick(int button, CPoint point) {
    (void)point;
    if (button >= 0 && button == m_nEndButton) {
        EndStep();
        return;
    }
    if (button >= 0 && button == m_nPriorityButton) {
        EnterMode(Mode::Priority);
        return;
    }
    if (button >= 0 && button == m_nStopButton) {
        EnterMode(Mode::Stop);
        return;
    }
    if (m_mode == Mode::Priority && m_nHoveredLine >= 0) {
        if (m_pLines) m_pLines->SetPriority(m_nHoveredLine);
        LeaveMode();
    } else if (m_mode == Mode::Stop && m_nHoveredLine >= 0) {
        AskStop(m_nHoveredLine);
    }
    for (int line = 0; line < kDevelopmentLineCount; ++line) {
        if (button < 0 || button != m_anDataButton[line] || !m_pLines || !m_pLines->HasItem(line)) continue;
        // The item's data sheet.
        CObject* item = m_pLines->GetItemObject(line);
        if (auto* shipClass = dynamic_cast<CClass*>(item))
            ShowClassDataSheet(shipClass);
        else if (auto* corps = dynamic_cast<CCorps*>(item))
            ShowCorpsDataSheet(corps);
        InvalidateRects(ClearButtonHover());
    }
}

void CDevelopmentLinesView::AskStop(int line) {
    CMessageDlg box(this);
    box.m_bRestoreCursor = 1;
    if (!m_pLines->IsPrototypeDone(line)) {
        box.m_strCaption = "開発中止";
        box.m_strText = m_texts.notReady;
        box.m_nDefaultButton = IDOK;
        box.DoModal();
        RefreshHover();
        return;
    }
    CString question = m_pLines->GetName(line) + "の開発を中止";
    if (m_pLines->HasNext(line))
        question += "し、\n" + m_pLines->GetNextName(line) + "の開発を開始しますか？";
    else
        question += "しますか？";
    box.m_nStyle = 1;
    box.m_strText = question;
    box.m_nDefaultButton = IDNO;
    if (box.DoModal() != IDYES) return;
    m_pLines->Stop(line, RollSpeed);
    DrawLineSymbol(line);
    UpdateDataButtons();
    LeaveMode();
}

bool CDevelopmentLinesView::CancelMode() {
    if (m_mode == Mode::None) return false;
    LeaveMode();
    return true;
}

void CDevelopmentLinesView::EndStep() {
    BeginEnd();
    if (m_pLines) {
        m_pLines->Advance(RollSpeed, [this](const DevelopmentNewsItem& news) {
            m_news = news;
            m_bHaveNews = true;
            DrawLineSymbol(news.line);
            UpdateDataButtons();
            Invalidate(FALSE);
            UpdateWindow();
            const bool finished = news.kind == DevelopmentNews::Finished;
            // The box's symbols, green filled from the backdrop.
            for (int i = 0; i < 2; ++i) {
                m_newsSymbols[i].Free();
                const int picture = i == 0 ? news.picture : news.nextPicture;
                if ((i == 1 && !(finished && news.hasNext)) || !LoadSymbol(picture, m_newsSymbols[i])) continue;
                const CSize size(std::min(m_newsSymbols[i].Width(), kSymbolSize.cx),
                                 std::min(m_newsSymbols[i].Height(), kSymbolSize.cy));
                CopyDibRectIntoKey(m_backdrop.Header(), m_newsSymbols[i].Header(), m_backdrop.Bits(),
                                   m_newsSymbols[i].Bits(), CRect(CPoint(0, 0), size), CRect(CPoint(0, 0), size),
                                   kSymbolKey);
            }
            ShowAnnouncement(finished ? "開発終了" : m_texts.prototypeCaption,
                             finished ? kFinishedContent : kPrototypeContent);
        });
    }
    PostNextStep(m_texts.next);
}

CSize CDevelopmentLinesView::MeasureContent(int contentId, CDC& dc, CFont& font) {
    if (!m_bHaveNews) return CSize(0, 0);
    CSize cell;
    MeasureZeroDigitDC(&dc, &font, cell);
    CFont* old = dc.SelectObject(&font);
    // As wide as what is drawn: the symbols and the lines.
    CString first, second;
    first.Format(contentId == kFinishedContent ? "%s開発完了" : m_texts.prototypeLine, m_news.title.GetString());
    int width = std::max(m_newsSymbols[0].Width(), dc.GetTextExtent(first).cx);
    int height = m_newsSymbols[0].Height() + 2 * cell.cy;
    if (contentId == kFinishedContent && m_news.hasNext) {
        second.Format("%s開発開始", m_news.nextTitle.GetString());
        width = std::max({width, m_newsSymbols[1].Width(), static_cast<int>(dc.GetTextExtent(second).cx)});
        height += 3 * cell.cy + m_newsSymbols[1].Height();
    }
    dc.SelectObject(old);
    return CSize(width, height);
}

void CDevelopmentLinesView::PaintContent(int contentId, CDC& dc, CFont& font, const CRect& rect) {
    if (!m_bHaveNews) return;
    CSize cell;
    MeasureZeroDigitDC(&dc, &font, cell);
    auto line = [&](const CString& text, int top) {
        CFont* old = dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(kStepScreenText);
        CRect place(rect.left, top, rect.right, top + cell.cy);
        dc.DrawText(text, &place, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        dc.SelectObject(old);
    };
    int top = rect.top;
    DrawPicture(dc, m_newsSymbols[0], m_newsConverted[0], CPoint(rect.left, top));
    top += m_newsSymbols[0].Height() + cell.cy;
    CString text;
    text.Format(contentId == kFinishedContent ? "%s開発完了" : m_texts.prototypeLine, m_news.title.GetString());
    line(text, top);
    if (contentId != kFinishedContent || !m_news.hasNext) return;
    top += 2 * cell.cy;
    DrawPicture(dc, m_newsSymbols[1], m_newsConverted[1], CPoint(rect.left, top));
    top += m_newsSymbols[1].Height() + cell.cy;
    text.Format("%s開発開始", m_news.nextTitle.GetString());
    line(text, top);
}
