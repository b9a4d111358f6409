/*
 * Runs the turn's opening reports as a chain of numbered steps, each of which does its work and
 * then either shows a page or lets the chain move on. RunChain drives the loop: it stops at a
 * page, and OnClick or PressOk resumes it with the step that LeavePage returns. The steps share
 * m_news, which the technology and production steps hand over to be filled and the later pages
 * read one entry at a time, so the step order matters. Pages are composed into the background
 * picture: lines and pictures first, the message window last. Passing through uses the same steps
 * and the same LeavePage, with the drawing functions returning early.
 */
#include "politics/EventView.h"

#include <algorithm>
#include <cstdlib>

#include "core/CheckFlags.h"
#include "core/Notice.h"
#include "core/TurnSteps.h"
#include "document/AlliedTurnDriver.h"
#include "industry/Technology.h"
#include "info/HistoryTextReader.h"
#include "model/Air.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/DibOps.h"
#include "model/PointRectHelpers.h"
#include "model/Ship.h"
#include "model/TurnDate.h"
#include "platform/Cursor.h"
#include "platform/DC.h"
#include "platform/WinApp.h"
#include "politics/EventLayout.h"
#include "politics/TurnEventRules.h"
#include "shell/FrameAccess.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNCREATE(CEventView, CStepScreenView)

using namespace EventLayout;

namespace {

// The European war's dispatches, one section each, the historical ones first.
constexpr const char* kDispatchTexts = "eurnews.txt";
// Pure green has its only non-zero byte in the middle, so the value is the same whichever end red
// is counted from.
constexpr int kKey = 0x00FF00;

// The format must hold exactly one %s. The cast is needed because a class object cannot portably
// go through a variable argument list.
CString Formatted(const char* format, const CString& value) {
    CString text;
    text.Format(format, static_cast<const char*>(value));
    return text;
}

} // namespace

CEventView::CEventView() = default;

CEventView::~CEventView() = default;

void CEventView::OnInitialUpdate() {
    CStepScreenView::OnInitialUpdate();
    SetNoticeLine(CRect());
    // The background must be in place before the reveal starts uncovering it. The chain itself
    // waits for OnRevealed.
    ReloadBackground();
    StartReveal();
}

void CEventView::ReloadBackground() { LoadBackground(kBackgroundPicture, kBackgroundSize); }

// The flag keeps a second call from starting the chain again, and until it is set EndStep does
// nothing.
void CEventView::OnRevealed() {
    if (m_bStarted) return;
    m_bStarted = true;
    ShowTurnStart();
}

// Without a document the chain never starts and no next step is posted.
void CEventView::ShowTurnStart() {
    CTamrelDoc* doc = Doc();
    if (!doc) return;
    CTurnDate turn;
    turn.SetTurn(doc->m_SinarioHeader.m_nTurn);
    CString date;
    turn.Format(date);
    ShowNotice(doc->m_SinarioHeader.m_strSinarioName, date + "開始");
    // The box may have ended the screen (a game loaded in its place).
    if (m_bFinished) return;
    RunChain(kStepRumour);
}

// --- the chain

void CEventView::RunChain(int step) {
    // A step without a page falls through to the next number, so the order of the Step enum is the
    // order of the reports. kStepProduction, for example, always answers false and leads straight
    // on to kStepShips.
    while (step != kStepFinished) {
        if (!RunStep(step)) {
            step = step == kStepEnd ? kStepFinished : step + 1;
            continue;
        }
        // A page on screen ends the loop here, and the OK handlers start it again. When passing
        // through, the page is left at once, so whatever LeavePage does for it still happens.
        if (!m_bPassing) return;
        step = LeavePage();
    }
    Finish();
}

bool CEventView::RunStep(int step) {
    switch (step) {
    case kStepRumour:
        return ShowIntelligenceRumour();
    case kStepTechnology:
        return ShowAlliedTechnology();
    case kStepAircraft:
        return ShowNewAircraft();
    case kStepLandWeapons:
        return ShowNewLandWeapon();
    case kStepProduction:
        RunAlliedProduction();
        return false;
    case kStepShips:
        return ShowNewShip();
    case kStepEurope:
        return ShowEuropeDispatch();
    case kStepUboat:
        return ShowUboatArrival();
    case kStepEnd:
        return ShowNoEvent();
    default:
        // The five statements have no cases of their own: kStepFirstStatement + 2, for example,
        // becomes statement 2. Their range ends just below kStepUboat.
        if (step >= kStepFirstStatement && step < kStepUboat) return ShowStatement(step - kStepFirstStatement);
        return false;
    }
}

// Clears the page and turns its number into the step to run next. The aircraft, land weapon and
// ship pages return their own step, so that step repeats until its list is used up and then falls
// through.
int CEventView::LeavePage() {
    const int page = m_nPage;
    HideMessageWindow();
    m_page.Lines().Clear();
    // The rumour and technology pages draw no picture, so hiding the window is enough for them.
    // Other pages may have drawn into the background, which is loaded afresh so that the next page
    // does not show their remains.
    if (page != kPageRumour && page != kPageTechnology) ReloadBackground();
    Invalidate(FALSE);
    switch (page) {
    case kPageRumour:
        return kStepTechnology;
    case kPageTechnology:
    case kPageAircraft:
        return kStepAircraft;
    case kPageLandWeapon:
        return kStepLandWeapons;
    case kPageShip:
        return kStepShips;
    case kPageEurope:
        return kStepFirstStatement;
    case kPageUboat:
        // The offer waits until the arrival page is left, so the player has read what came before
        // being asked.
        if (CTamrelDoc* doc = Doc(); doc && doc->m_SinarioHeader.m_nUboatAid == TurnEvents::kAidSubmarine)
            TurnEvents::OfferSubmarineDevelopment(*doc);
        return kStepEnd;
    case kPageNoEvent:
        return kStepFinished;
    default:
        // Statement page 9 is statement 2 and leads to kStepFirstStatement + 3. Page 11, the last,
        // leads to kStepFirstStatement + 5, which is kStepUboat.
        return kStepFirstStatement + (page - kPageFirstStatement) + 1;
    }
}

void CEventView::Finish() {
    // Keeps the next step from being posted twice. ShowTurnStart and EndStep test the same flag.
    if (m_bFinished) return;
    m_bFinished = true;
    BeginEnd();
    PostNextStep(TurnStep::Diplomacy);
}

bool CEventView::ShowIntelligenceRumour() {
    CTamrelDoc* doc = Doc();
    if (!doc || m_bDecided) return false;
    m_bDecided = true;
    // Read before DecideBattleArea, so that the rumour is drawn from the area that stood before
    // the decision as well as the new one.
    const CBasePoint* previous = doc->m_SinarioHeader.m_pBattleArea;
    const int decided = DecideBattleArea(AlliedPlayer());
    const CString text = TurnEvents::DrawIntelligenceRumour(*doc, previous, decided);
    // An empty rumour gives no page, but the decision already taken stands.
    if (text.IsEmpty()) return false;
    m_bEventShown = TRUE;
    m_page.Lines().AddWrapped(text);
    m_nPage = kPageRumour;
    ShowMessageWindow(TextWindow(kReportTop));
    return true;
}

bool CEventView::ShowAlliedTechnology() {
    CTamrelDoc* doc = Doc();
    if (!doc || m_bTechnologies) return false;
    m_bTechnologies = true;
    // Fills m_news, from which the aircraft and land weapon steps also read. They therefore have
    // to come later, and they run even when this step has no page.
    doc->CompleteAlliedTechnologies(m_news);
    const int count = m_news.technologyGroups.GetSize();
    if (count == 0 && !m_news.bazookaReported) return false;
    m_bEventShown = TRUE;
    AddIntelligenceHeader();
    // technologyGroups and technologyItems run in parallel: entry i of both together names one
    // technology.
    for (int i = 0; i < count; ++i) {
        const char* name = CTechnology::GetAlliedItemName(static_cast<int>(m_news.technologyGroups.GetAt(i)),
                                                          static_cast<int>(m_news.technologyItems.GetAt(i)));
        m_page.Lines().AddLine(Formatted("連合軍は%sの開発に", name ? name : ""));
        m_page.Lines().AddLine("成功した模様です");
    }
    if (m_news.bazookaReported) {
        m_page.Lines().AddLine("連合軍はバズーカ砲の開発に");
        m_page.Lines().AddLine("成功した模様です");
    }
    m_nPage = kPageTechnology;
    ShowMessageWindow(kTechnologyWindow);
    return true;
}

// Shows one new type per call, with m_nAircraftShown as the place in the list. The index moves on
// before the entry is tested, so the call that skips a null entry ends at the list's end at the
// latest.
bool CEventView::ShowNewAircraft() {
    if (m_nAircraftShown >= m_news.aircraftTypes.GetSize()) return false;
    auto* type = static_cast<CAir*>(m_news.aircraftTypes.GetAt(m_nAircraftShown++));
    if (!type) return ShowNewAircraft();
    m_bEventShown = TRUE;
    DrawTypePicture("air", type->m_nPicture, kAircraftBackdrop);
    AddIntelligenceHeader();
    CString nation, kind;
    type->GetCountryName(nation);
    type->GetTypeName(kind);
    CString line;
    line.Format("%sは新型%s", static_cast<const char*>(nation), static_cast<const char*>(kind));
    m_page.Lines().AddLine(line);
    m_page.Lines().AddLine(Formatted("%sの配備を開始した模様です", type->m_strName));
    m_nPage = kPageAircraft;
    ShowMessageWindow(kTypeWindow);
    return true;
}

// Works through landWeaponTypes as ShowNewAircraft does through its list, with its own index.
bool CEventView::ShowNewLandWeapon() {
    if (m_nLandWeaponsShown >= m_news.landWeaponTypes.GetSize()) return false;
    auto* type = static_cast<CCorps*>(m_news.landWeaponTypes.GetAt(m_nLandWeaponsShown++));
    if (!type) return ShowNewLandWeapon();
    m_bEventShown = TRUE;
    DrawTypePicture("land", type->m_nPicture, kLandWeaponBackdrop);
    AddIntelligenceHeader();
    CString nation, kind;
    type->GetNationName(nation);
    type->GetVehicleKindName(kind);
    CString line;
    line.Format("%sは新型%s", static_cast<const char*>(nation), static_cast<const char*>(kind));
    m_page.Lines().AddLine(line);
    m_page.Lines().AddLine(Formatted("%sの配備を開始した模様です", type->m_strName));
    m_nPage = kPageLandWeapon;
    ShowMessageWindow(kTypeWindow);
    return true;
}

IAlliedPlayer* CEventView::AlliedPlayer() { return GetFrameAlliedPlayer(); }

// Has to run before kStepShips, which reads the ships this puts into m_news. The counter blocks a
// second run if the chain is started again from the top.
void CEventView::RunAlliedProduction() {
    CTamrelDoc* doc = Doc();
    if (!doc || m_nProductionRuns > 0) return;
    ++m_nProductionRuns;
    ::RunAlliedProduction(AlliedPlayer(), m_news.ships);
}

bool CEventView::ShowNewShip() {
    if (m_nShipsShown >= m_news.ships.GetSize()) return false;
    CShip* ship = m_news.ships.GetAtOrNull(m_nShipsShown++);
    // A ship without a class is skipped like a missing one, because both the picture and the text
    // need the class.
    if (!ship || !ship->m_pClass) return ShowNewShip();
    m_bEventShown = TRUE;
    DrawTypePicture("cls", ship->m_pClass->m_nPicture, kShipBackdrop);
    AddIntelligenceHeader();
    CString name;
    ship->GetNameWithType(name);
    CString line;
    line.Format("米軍は%s型%sを", static_cast<const char*>(ship->m_pClass->m_strName), static_cast<const char*>(name));
    m_page.Lines().AddLine(line);
    m_page.Lines().AddLine("完成させた模様です");
    m_nPage = kPageShip;
    ShowMessageWindow(kTypeWindow);
    return true;
}

bool CEventView::ShowEuropeDispatch() {
    CTamrelDoc* doc = Doc();
    if (!doc) return false;
    CSinarioHeader& h = doc->m_SinarioHeader;
    const int dispatch = h.GetEuropeanEventIndex();
    if (dispatch < 0) return false;
    // Applied before anything is drawn, so the dates take effect even when the page is passed
    // over.
    TurnEvents::ApplyEuropeanWarDates(*doc);
    m_bEventShown = TRUE;

    CString name;
    name.Format("eurmap%d.bmp", TurnEvents::EuropeanDispatchMap(dispatch));
    CPicture24 map;
    if (!map.Load(name)) map.CreateBlank(kEuropeanMapSize);
    DrawPagePicture(map, kMapAt, true);
    const EuropeanMarker marker = CSinarioHeader::GetEuropeanMarker(dispatch);
    int markerY = 0;
    // A marker at (0, 0) means the dispatch has none. markerY then stays 0 and the window keeps
    // its usual place.
    if (marker.x != 0 || marker.y != 0) {
        CPicture24 mark;
        if (mark.Load(kMarkerPicture)) DrawPagePicture(mark, CPoint(marker.x, marker.y + kMarkerShift), true);
        markerY = marker.y + kMarkerShift;
    }
    CString refusal;
    for (const CString& line : ReadHistorySectionFile(kDispatchTexts, dispatch, &refusal))
        m_page.Lines().AddWrapped(line);
    // If the reader refuses the text file or section, its message appears on the page in the
    // ordinary lines.
    if (!refusal.IsEmpty()) m_page.Lines().AddWrapped(refusal);
    CRect window = TextWindow(kDispatchTop);
    if (markerY != 0) {
        // Away from the marker: in the half of the screen it does not lie in.
        const int middle = kBackgroundSize.cy / 2;
        // The middle is 519 / 2 = 259. A marker with y 100 lands at 189, in the upper half, so the
        // window is centred in the lower one; with y 200 it lands at 289 and the window goes to
        // the upper half.
        const CRect half = markerY < middle ? CRect(0, middle, kBackgroundSize.cx, kBackgroundSize.cy)
                                            : CRect(0, 0, kBackgroundSize.cx, middle);
        CenterRectVertically(half, window);
    }
    m_nPage = kPageEurope;
    ShowMessageWindow(window);
    return true;
}

bool CEventView::ShowStatement(int statement) {
    CTamrelDoc* doc = Doc();
    if (!doc || !TurnEvents::IsUsStatementDue(*doc, statement)) return false;
    m_bEventShown = TRUE;
    const CString text = TurnEvents::MakeUsStatement(*doc, statement);
    CPicture24 president;
    if (!president.Load(kStatementPicture)) president.CreateBlank(kStatementPictureSize);
    DrawPagePicture(president, CPoint(kPictureCentre - president.Width() / 2, kStatementPictureTop), false);
    m_page.Lines().AddWrapped(text);
    m_nPage = kPageFirstStatement + statement;
    ShowMessageWindow(TextWindow(kReportTop));
    return true;
}

bool CEventView::ShowUboatArrival() {
    CTamrelDoc* doc = Doc();
    if (!doc) return false;
    // This receives the boat as well as asking about it, so it must not be called merely to test
    // for an arrival.
    const int item = TurnEvents::ReceiveUboat(*doc);
    if (item == TurnEvents::kAidNone) return false;
    m_bEventShown = TRUE;
    m_page.Lines().AddLine("Ｕボートが到着しました。");
    m_page.Lines().AddLine(TurnEvents::UboatAidLine(item));
    CPicture24 uboat;
    if (!uboat.Load(kUboatPicture)) uboat.CreateBlank(kUboatPictureSize);
    DrawPagePicture(uboat, CPoint(kPictureCentre - uboat.Width() / 2, kUboatPictureTop), false);
    m_nPage = kPageUboat;
    ShowMessageWindow(kTypeWindow);
    return true;
}

bool CEventView::ShowNoEvent() {
    // The page appears only if no step before it had anything to report, and never when passing
    // through. Returning false here takes RunChain to its end.
    if (m_bEventShown || m_bPassing) return false;
    m_page.Lines().AddLine("現在、イベントなし");
    m_nPage = kPageNoEvent;
    ShowMessageWindow(kNoEventWindow);
    return true;
}

// The header goes on the first intelligence page of the turn only; later pages start directly with
// their report.
void CEventView::AddIntelligenceHeader() {
    if (m_bHeaderShown) return;
    m_bHeaderShown = TRUE;
    CTamrelDoc* doc = Doc();
    CString line;
    line.Format("情報部より報告(連絡確率%d%%)", doc ? doc->m_SinarioHeader.m_nIntelligenceRate : 0);
    m_page.Lines().AddLine(line);
}

// --- the message window and the pictures

CRect CEventView::TextWindow(int top) const {
    // Measures the lines already added, so call it after the last of them. Three lines give 16 * 3
    // + 40 = 88 pixels. From a top of 350 eight lines (168) still fit the 519 pixel screen, while
    // a ninth makes ShowMessageWindow cut the window at the bottom edge.
    return CRect(0, top, kTextWindowWidth, top + kLineHeight * m_page.Lines().GetSize() + kTextWindowMargin);
}

// Takes the rectangle's top and size and centres it across the screen: a width of 490 ends up from
// 155 to 645. Draw the page's pictures before calling this, since they go into the same background
// and would cover the window.
void CEventView::ShowMessageWindow(CRect rect) {
    if (m_bPassing) return;
    CenterRectHorizontally(CRect(CPoint(0, 0), kBackgroundSize), rect);
    rect.IntersectRect(rect, CRect(CPoint(0, 0), kBackgroundSize));
    // A window at another place is taken off first, or it would remain beside the new one.
    if (m_page.GetRect() != rect) HideMessageWindow();
    m_page.Show(ComposeBackground(), rect);
    BackgroundChanged();
    Invalidate(FALSE);
    m_page.MoveCursorToOk(*this);
    RefreshHover();
}

void CEventView::HideMessageWindow() {
    // Copied by value, because GetRect returns a reference into m_page and the area to repaint is
    // still needed after Hide.
    const CRect shown = m_page.GetRect();
    m_page.Hide(ComposeBackground());
    if (shown.IsRectEmpty()) return;
    BackgroundChanged();
    InvalidateRect(&shown, FALSE);
}

void CEventView::DrawPagePicture(const CPicture24& picture, CPoint at, bool keyed) {
    if (m_bPassing || !picture.IsLoaded()) return;
    CPicture24& background = ComposeBackground();
    const CRect place(at, CSize(picture.Width(), picture.Height()));
    CRect shown;
    shown.IntersectRect(place, CRect(CPoint(0, 0), kBackgroundSize));
    if (shown.IsRectEmpty() || !background.Holds(shown)) return;
    // The source is cut by the same amounts as the target. A picture placed at x = -10 is shown
    // from 0, and its copy starts at its own column 10.
    const CRect from(shown.left - at.x, shown.top - at.y, shown.right - at.x, shown.bottom - at.y);
    if (keyed)
        CopyDibRectKeyed(picture.Header(), background.Header(), picture.Bits(), background.Bits(), from, shown, kKey);
    else
        CopyDibRect(picture.Header(), background.Header(), picture.Bits(), background.Bits(), from, shown);
    BackgroundChanged();
}

void CEventView::DrawTypePicture(const char* family, int number, const char* backdrop) {
    if (m_bPassing) return;
    CString name;
    name.Format("%s%d.bmp", family, number);
    CPicture24 picture;
    if (!picture.Load(name)) {
        // The family's picture 0 stands in for a missing number: "air" with 12 tries air12.bmp,
        // then air0.bmp. If that fails too, the page has text only.
        name.Format("%s0.bmp", family);
        picture.Load(name);
    }
    if (!picture.IsLoaded()) return;
    CPicture24 back;
    if (back.Load(backdrop)) {
        const CRect all(0, 0, std::min(picture.Width(), back.Width()), std::min(picture.Height(), back.Height()));
        // The backdrop fills the key-coloured pixels of the picture itself, within the size both
        // share. The result is then drawn unkeyed; without a backdrop the key colour stays
        // visible.
        CopyDibRectIntoKey(back.Header(), picture.Header(), back.Bits(), picture.Bits(), all, all, kKey);
    }
    DrawPagePicture(picture, CPoint(kPictureCentre - picture.Width() / 2, kTypePictureTop), false);
}

// --- drawing and input

void CEventView::DrawScreen(CDC& canvas, const CSurface&) { m_page.Draw(canvas, Doc()); }

void CEventView::UpdateHover(CPoint point) {
    // Repaints the button only when the hover state has changed, not on every mouse move.
    if (m_page.FollowHover(point)) InvalidateRect(&m_page.GetOkRect(), FALSE);
}

void CEventView::OnClick(int, CPoint point) {
    if (!m_page.TakeClick(point)) return;
    InvalidateRect(&m_page.GetOkRect(), FALSE);
    RunChain(LeavePage());
}

// The keyboard's way to the same path as OnClick. The answer tells the caller whether the key was
// used.
bool CEventView::PressOk() {
    if (!m_page.TakeKey()) return false;
    InvalidateRect(&m_page.GetOkRect(), FALSE);
    RunChain(LeavePage());
    return true;
}

void CEventView::EndStep() {
    if (m_bFinished || !m_bStarted) return;
    // Through to the end: the page shown is left, the rest of the chain runs without pages.
    m_bPassing = true;
    if (m_page.IsShown()) {
        RunChain(LeavePage());
        return;
    }
    // With no page to resume from, the chain restarts at the top. The decision, technology and
    // production flags and the list indexes keep what has already been done there from being
    // repeated.
    RunChain(kStepRumour);
}
