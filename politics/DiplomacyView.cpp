/*
 * Runs the diplomacy phase on the map screen as a loop between the player and a rules object. Each
 * player action calls a CDiplomacyRules method, and the DiplomacyResult it returns goes to Handle,
 * which shows a page, frees the map for clicks or ends the phase. Closing a page asks the rules
 * for the answer that follows m_nScene, so pages form chains: an opening chain, those of the
 * player's commands and a closing one. In view-only mode there is no rules object, and only the
 * return button works.
 */
#include "politics/DiplomacyView.h"

#include <algorithm>

#include "core/Notice.h"
#include "document/EndingChoice.h"
#include "document/TamrelDoc.h"
#include "info/InPortShipDlg.h"
#include "model/PointRectHelpers.h"
#include "model/TurnDate.h"
#include "platform/Cursor.h"
#include "platform/DC.h"
#include "platform/WinApp.h"
#include "politics/DiplomacyCommandDlg.h"
#include "politics/PeaceTalkDlg.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"

IMPLEMENT_DYNCREATE(CDiplomacyView, CStepScreenView)

using namespace DiplomacyLayout;

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr int kAllyState = 0;
constexpr int kNeutralState = 1;
constexpr int kAlliedState = 2;
// Pages a pass through the chains may run before it gives up on the rules and ends the phase.
constexpr int kMaxPassedPages = 500;

// The state colour box of a country button.
COLORREF StateColour(int country, int state) {
    switch (country) {
    case kSoviet:
    case kBritain:
    case kChina:
    case kAustralia:
        // These four have no blue: kAllyState, like any state but neutral and allied, gives black.
        return state == kNeutralState ? kYellow : state == kAlliedState ? kRed : kBlack;
    case kThailand:
    case kIndochina:
        return state == kAllyState ? kBlue : state == kNeutralState ? kYellow : state == kAlliedState ? kRed : kGrey;
    case kFreeIndia:
    case kManchukuo:
        return state == kAllyState ? kBlue : kGrey;
    default: // the United States
        // Only kAlliedState turns the box red; every other state is yellow.
        return state == kAlliedState ? kRed : kYellow;
    }
}

} // namespace

CDiplomacyView::CDiplomacyView() = default;

CDiplomacyView::~CDiplomacyView() = default;

void CDiplomacyView::OnInitialUpdate() {
    CStepScreenView::OnInitialUpdate();
    SetNoticeLine(kStatusLine);
    LoadBackground(kPicture, kPictureSize);
    // Added in the order of kButtons, because the code below uses one index for both the button
    // and its kButtons entry. The end button has to follow the nine countries.
    for (const CountryButton& button : kButtons)
        AddButton(button.rect, button.litCell);
    AddButton(kEndButton, kEndLitCell);
    if (m_bViewOnly) {
        // The end button reads as a return button.
        CopyWithinBackground(CRect(kReturnCell, kEndButton.Size()), kEndButton);
        // The lit face is replaced too, or the button would read as the end button again under the
        // pointer.
        CopyWithinBackground(CRect(kReturnLitCell, kEndButton.Size()), CRect(kEndLitCell, kEndButton.Size()));
        BackgroundChanged();
    } else if (CTamrelDoc* doc = Doc()) {
        // Made only for a playable screen with a document; elsewhere a null m_pRules means that
        // there is nothing to play.
        m_pRules = std::make_unique<CDiplomacyRules>(*doc, m_random);
    }
    UpdateStatusTexts();
    EnableCountryButtons();
    StartReveal();
}

void CDiplomacyView::OnRevealed() {
    // The opening chain may begin only once. EndStep also tests m_bStarted and does nothing before
    // this point.
    if (m_bStarted) return;
    m_bStarted = true;
    BeginEvents();
}

void CDiplomacyView::BeginEvents() {
    if (m_bViewOnly || !m_pRules) {
        m_bMapActive = FALSE;
        return;
    }
    Handle(m_pRules->BeginOpening());
}

// --- texts and buttons

void CDiplomacyView::UpdateStatusTexts() {
    CTamrelDoc* doc = Doc();
    if (!doc) return;
    const CSinarioHeader& h = doc->m_SinarioHeader;
    CTurnDate date;
    date.SetTurn(h.m_nTurn);
    date.FormatPadded(m_strDate);
    // Counts diplomacy numbers, not button positions: m_astrState[0] is the United States, while
    // kButtons[0] is the Soviet Union.
    for (int country = 0; country < kCountryButtons; ++country) {
        const auto at = static_cast<size_t>(country);
        h.GetCountryStateName(country, m_astrState[at]);
        // A degree of relation is shown only for a country in the ally state; the others get
        // dashes.
        if (h.m_anCountryState[country] == kAllyState)
            h.FormatProJapaneseDegree(country, m_astrRelation[at]);
        else
            m_astrRelation[at] = "--";
    }
    h.FormatUsWarWill(m_strWarWill);
    Invalidate(FALSE);
}

void CDiplomacyView::EnableCountryButtons() {
    for (int i = 0; i < kCountryButtons; ++i) {
        const int reason = m_bViewOnly || !m_pRules ? 0 : m_pRules->ButtonReason(kButtons[static_cast<size_t>(i)].country);
        StepButton& button = Button(i);
        // In view-only mode or without rules a button is disabled although its reason is 0, so it
        // carries no refusal to tell.
        const BOOL enabled = !m_bViewOnly && m_pRules && reason == 0 ? TRUE : FALSE;
        // Handle calls this for every answer, so only buttons that really changed are repainted.
        if (button.enabled == enabled && button.refusal == reason) continue;
        button.enabled = enabled;
        button.refusal = reason;
        InvalidateRect(&button.drawn, FALSE);
    }
}

// --- the rules' answers

void CDiplomacyView::Handle(const DiplomacyResult& first) {
    // Carries out one answer of the rules. In normal play a page or the map ends the work in the
    // first round, and the player's next action brings a new call. While m_bPassing is set the
    // loop supplies the following answers itself. The copy is needed because later rounds replace
    // the result.
    DiplomacyResult result = first;
    for (int passed = 0; passed < kMaxPassedPages; ++passed) {
        UpdateStatusTexts();
        EnableCountryButtons();
        switch (result.next) {
        case DiplomacyNext::kShowPage:
            m_nScene = result.scene;
            m_bMapActive = FALSE;
            // Passing leaves the page unseen and goes on as if its OK had been clicked.
            if (m_bPassing) {
                result = m_pRules->AfterOk(m_nScene);
                continue;
            }
            ShowText(result.text, result.wrapWidth, result.windowWidth);
            return;
        case DiplomacyNext::kMapActive:
        case DiplomacyNext::kUnchanged:
            m_nScene = -1;
            // The first return to the map while passing stands for the end button and starts the
            // closing chain. With that chain already begun, the break below leaves the switch, the
            // one after the switch leaves the loop, and the phase ends.
            if (m_bPassing && !m_bClosingChain) {
                m_bClosingChain = true;
                result = m_pRules->BeginClosing();
                continue;
            }
            if (m_bPassing) break;
            // kUnchanged leaves m_bMapActive as it was; only kMapActive opens the map for clicks.
            if (result.next == DiplomacyNext::kMapActive) {
                m_bMapActive = TRUE;
                if (result.cursorToEndButton) MoveCursorTo(kEndButton);
            }
            RefreshHover();
            return;
        case DiplomacyNext::kPhaseDone:
            EndPhase(TurnStep::TechnologyDevelopment, 0);
            return;
        case DiplomacyNext::kUsPeace:
            EndPhase(TurnStep::Ending, EndingKind::kPeace);
            return;
        case DiplomacyNext::kSurrender:
            EndPhase(TurnStep::Ending, EndingKind::kSurrender);
            return;
        }
        break;
    }
    // The rules never closed the chain: the phase ends all the same rather than wait for ever.
    EndPhase(TurnStep::TechnologyDevelopment, 0);
}

// Leaves the screen once, whichever path gets here first; m_bFinished turns later calls into
// nothing. A zero lParam takes the ordinary step message, while an ending has to carry its kind
// and is posted to the main window directly.
void CDiplomacyView::EndPhase(TurnStep step, LPARAM lParam) {
    if (m_bFinished) return;
    m_bFinished = true;
    m_bMapActive = FALSE;
    BeginEnd();
    if (lParam == 0) {
        PostNextStep(step);
        return;
    }
    if (CWnd* main = AfxGetMainWnd()) ::PostStep(*main, step, lParam);
}

// --- the message window

void CDiplomacyView::ShowText(const CString& text, int wrapWidth, int windowWidth) {
    CStringArrayPlus& lines = m_page.Lines();
    lines.Clear();
    lines.AddWrappedWidth(text, wrapWidth);
    // At 16 pixels a line, 8 lines give 168 and are raised to 170, while 9 lines give 184. The
    // default 378 pixel window, centred on the 800 pixel map, starts at x 211.
    const int height = std::max(kWindowMinHeight, CPageWindow::kLineHeight * lines.GetSize() + 40);
    CRect rect(0, kWindowTop, windowWidth, kWindowTop + height);
    CenterRectHorizontally(CRect(CPoint(0, 0), kMapSize), rect);
    m_page.Show(ComposeBackground(), rect);
    BackgroundChanged();
    Invalidate(FALSE);
    m_page.MoveCursorToOk(*this);
    RefreshHover();
}

void CDiplomacyView::HideText() {
    m_page.Hide(ComposeBackground());
    m_page.Lines().Clear();
    BackgroundChanged();
    Invalidate(FALSE);
}

void CDiplomacyView::MoveCursorTo(const CRect& rect) {
    // The rectangle is in client coordinates, but SetCursorPos takes screen coordinates.
    CPoint centre = rect.CenterPoint();
    ClientToScreen(&centre);
    ::SetCursorPos(centre.x, centre.y);
}

// --- the player's clicks

void CDiplomacyView::OnOk() {
    // Hidden before the rules are asked, because their answer may show the next page at once and a
    // later hide would remove that one.
    HideText();
    if (!m_pRules) return;
    Handle(m_pRules->AfterOk(m_nScene));
}

void CDiplomacyView::OnEndButton() {
    if (!m_pRules) return;
    // Closed before the rules run, so that clicks on the map are ignored during the closing chain.
    // m_bClosingChain keeps a later EndStep from starting that chain a second time.
    m_bMapActive = FALSE;
    m_bClosingChain = true;
    InvalidateRects({kEndButton});
    Handle(m_pRules->BeginClosing());
}

void CDiplomacyView::OnReturnButton() {
    // Shares m_bFinished with EndPhase, so the screen posts only one closing step.
    if (m_bFinished) return;
    m_bFinished = true;
    BeginEnd();
    PostNextStep(TurnStep::DiplomacyClosed);
}

// The index is a position in kButtons, not a diplomacy number: index 0 is the Soviet Union, whose
// number is 3. The menu and the rules get the number.
void CDiplomacyView::RunCountryCommand(int index) {
    if (!m_pRules || index < 0 || index >= kCountryButtons) return;
    const CountryButton& button = kButtons[static_cast<size_t>(index)];
    CDiplomacyCommandDlg menu(this);
    menu.m_nMode = button.country;
    CRect anchor = button.rect;
    ClientToScreen(&anchor);
    menu.m_rcAnchor = anchor;
    menu.m_aReason = m_pRules->MenuReasons(button.country);
    const auto answer = menu.DoModal();
    // A row has a meaning only together with its country: the first row reads as peace talks for
    // country 0 but as annexation for country 4.
    if (answer == IDOK) RunMenuCommand(button.country, CDiplomacyRules::MenuCommand(button.country, menu.m_nRow));
    // The command may have ended the phase, and then the hover is left alone.
    if (!m_bFinished) RefreshHover();
}

void CDiplomacyView::RunMenuCommand(int country, DiplomacyCommand command) {
    switch (command) {
    case DiplomacyCommand::kCancel:
        return;
    case DiplomacyCommand::kPeaceTalks: {
        CPeaceTalkDlg talks(this);
        talks.m_nMode = country;
        if (talks.DoModal() == IDOK) {
            Handle(m_pRules->PeaceTalks(country, talks.m_nResult));
        } else {
            m_pRules->CancelPeaceTalks(country);
            // The default result still passes through Handle, which refreshes the texts and
            // buttons after the cancelled talks.
            Handle(DiplomacyResult{});
        }
        return;
    }
    case DiplomacyCommand::kMediation: {
        Notice question;
        question.style = 1;
        question.text = m_pRules->MediationQuestion(country);
        // No is the default button, and any answer but yes leaves without calling the rules again.
        question.defaultButton = kNoticeNo;
        if (ShowNotice(question) == kNoticeYes) Handle(m_pRules->RequestMediation(country));
        return;
    }
    case DiplomacyCommand::kAid: {
        CShip* ship = CInPortShipDlg::s_pfnPickTransferShip(this, country);
        Handle(m_pRules->GiveAid(country, ship));
        return;
    }
    default:
        Handle(m_pRules->Command(country, command));
        return;
    }
}

// --- drawing and input

void CDiplomacyView::DrawScreen(CDC& canvas, const CSurface& picture) {
    // Disabled faces come before the colour boxes, since each box lies inside its button and a
    // face copied later would cover it.
    for (int i = 0; i < kCountryButtons; ++i) {
        const StepButton& button = GetButton(i);
        if (!button.enabled) CopyFace(canvas, picture, button.rect, kButtons[static_cast<size_t>(i)].disabledCell);
    }
    if (CTamrelDoc* doc = Doc()) {
        for (const CountryButton& button : kButtons)
            canvas.FillSolidRect(button.colourBox,
                                 StateColour(button.country, doc->m_SinarioHeader.m_anCountryState[button.country]));
    }
    for (int country = 0; country < kCountryButtons; ++country) {
        const auto at = static_cast<size_t>(country);
        DrawLine(canvas, m_astrState[at], StateRect(country), kStepScreenText);
        DrawLine(canvas, m_astrRelation[at], RelationRect(country), kStepScreenText, DT_RIGHT);
    }
    DrawLine(canvas, m_strWarWill, kWarWillRect, kStepScreenText, DT_RIGHT);
    DrawLine(canvas, m_strDate, kDateRect, kStepScreenText);
    // Drawn last, so that the page's own drawing lies over the boxes and texts.
    m_page.Draw(canvas, Doc());
}

void CDiplomacyView::UpdateHover(CPoint point) {
    if (m_page.FollowHover(point)) InvalidateRect(&m_page.GetOkRect(), FALSE);
    if (m_bViewOnly || m_bMapActive) {
        CStepScreenView::UpdateHover(point);
        return;
    }
    // While a page or a chain holds the map, the buttons must not light up. A hover left from
    // before is cleared, and only those buttons are repainted.
    for (int i = 0; i < Buttons().GetCount(); ++i) {
        StepButton& button = Button(i);
        if (!button.hover) continue;
        button.hover = FALSE;
        InvalidateRect(&button.drawn, FALSE);
    }
    SetNotice(0);
}

void CDiplomacyView::OnClick(int button, CPoint point) {
    // The page gets the click first, because its window can lie over country buttons.
    if (m_page.TakeClick(point)) {
        InvalidateRect(&m_page.GetOkRect(), FALSE);
        OnOk();
        return;
    }
    if (m_bViewOnly) {
        if (button == kEndButtonIndex) OnReturnButton();
        return;
    }
    if (!m_bMapActive) return;
    if (button == kEndButtonIndex)
        OnEndButton();
    else if (button >= 0 && button < kCountryButtons)
        RunCountryCommand(button);
}

bool CDiplomacyView::PressOk() {
    // False tells the caller that no page took the key.
    if (!m_page.TakeKey()) return false;
    InvalidateRect(&m_page.GetOkRect(), FALSE);
    OnOk();
    return true;
}

void CDiplomacyView::EndStep() {
    // Nothing to end before the reveal has finished or after a closing step was posted.
    if (m_bFinished || !m_bStarted) return;
    if (m_bViewOnly) {
        OnReturnButton();
        return;
    }
    if (!m_pRules) {
        EndPhase(TurnStep::TechnologyDevelopment, 0);
        return;
    }
    // Through to the end: the page shown is left, the rest of the chains run without pages.
    m_bPassing = true;
    // A shown page has a chain waiting behind it, so passing resumes from its scene just as OK
    // would.
    if (m_page.IsShown()) {
        HideText();
        Handle(m_pRules->AfterOk(m_nScene));
        return;
    }
    // With no page up, a made-up map answer enters Handle, which then starts the closing chain
    // because m_bPassing is set.
    DiplomacyResult active;
    active.next = DiplomacyNext::kMapActive;
    Handle(active);
}
