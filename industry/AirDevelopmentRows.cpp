/*
 * Runs one service's aircraft development for a turn on rows that cache, per category, the target
 * type, its threshold, its speed and its display texts. InitRows must come first: it settles the
 * priority, draws the speeds and fills the rows the other methods read. A change of target, speed
 * or priority is followed by a refresh of the rows concerned, since thresholds and dates are
 * derived from them. The types and the header are the caller's own objects, so a stop, spent
 * points or a new priority take effect there at once.
 */
#include "industry/AirDevelopmentRows.h"

#include "core/Notice.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/RandomSource.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"

namespace {

constexpr int kSpeedDrawBound = 100;
constexpr int kSlowBelow = 10;  // draws 0-9: speed 0
constexpr int kFastFrom = 90;   // draws 90-99: speed 2
constexpr int kThresholdDivisor = 4;
constexpr const char* kNoName = "-----------";              // 11
constexpr const char* kNoDate = "--------------------";     // 20
constexpr const char* kStopCaption = "開発中止";
constexpr const char* kNoPrototype = "試作機が完成していません";

} // namespace

CAirDevelopmentRows::CAirDevelopmentRows(CAirArray& types, CSinarioHeader& header, int army)
    : m_types(types), m_header(header), m_nArmy(army ? 1 : 0) {}

int CAirDevelopmentRows::SpeedOfDraw(int draw) {
    if (draw < kSlowBelow) return 0;
    return draw < kFastFrom ? 1 : 2;
}

int CAirDevelopmentRows::RollSpeed(IRandomSource& random) { return SpeedOfDraw(random.Below(kSpeedDrawBound)); }

CAir* CAirDevelopmentRows::FindTarget(const CAirArray& types, int category) {
    if (category < 0 || category >= kCategoryCount) return nullptr;
    return types.FindNextToDevelop(category);
}

bool CAirDevelopmentRows::IsServiceCategory(int category) const {
    if (category < 0 || category >= kCategoryCount) return false;
    return m_nArmy ? category >= kNavyCategoryCount : category < kNavyCategoryCount;
}

// Returned by reference so that InitRows and SetPriority can write through it to this service's
// field in the header.
int& CAirDevelopmentRows::HeaderPriority() { return m_nArmy ? m_header.m_nArmyAirPriority : m_header.m_nNavyAirPriority; }

// Targets and priority are settled before the first UpdateRow, because the dates it formats depend
// on both.
void CAirDevelopmentRows::InitRows(IRandomSource& random) {
    m_nPriority = HeaderPriority();
    for (int category = 0; category < kCategoryCount; ++category) {
        m_rows[category].m_bInScreen = IsServiceCategory(category);
        m_rows[category].m_pTarget = FindTarget(m_types, category);
    }
    // A stored priority that no longer names one of this service's targets moves to the first.
    if (!IsServiceCategory(m_nPriority) || !m_rows[m_nPriority].m_pTarget) {
        // -1 doubles as the loop's stop condition; when no category of the service has a target it
        // remains the priority and is stored in the header as such.
        m_nPriority = -1;
        for (int category = 0; category < kCategoryCount && m_nPriority < 0; ++category)
            if (m_rows[category].m_bInScreen && m_rows[category].m_pTarget) m_nPriority = category;
    }
    HeaderPriority() = m_nPriority;
    // Runs over both services' categories with one draw for each target; leaving out the other
    // service would shift the later draws of a seeded game.
    for (int category = 0; category < kCategoryCount; ++category)
        UpdateRow(category, m_rows[category].m_pTarget ? RollSpeed(random) : kNoSpeed);
    CTurnDate date{};
    date.SetTurn(m_header.m_nTurn);
    date.FormatPadded(m_strDate);
}

void CAirDevelopmentRows::UpdateRow(int category, int speed) {
    Row& row = m_rows[category];
    // Without a target the caller's speed is dropped for kNoSpeed, whose value 3 is a marker and
    // must not be spent as points.
    row.m_nSpeed = row.m_pTarget ? speed : kNoSpeed;
    RefreshRow(category);
}

void CAirDevelopmentRows::RefreshRow(int category) {
    Row& row = m_rows[category];
    if (!row.m_pTarget) {
        row.m_strName = kNoName;
        row.m_nThreshold = -1;
        row.m_nSpeed = kNoSpeed;
        row.m_strPrototype = kNoDate;
        row.m_strCompletion = kNoDate;
        return;
    }
    row.m_strName = row.m_pTarget->m_strShortName;
    // Integer division rounds down, so 30 points give a threshold of 7. It has to be set before
    // the dates, because HasPrototype and the prototype estimate read it.
    row.m_nThreshold = row.m_pTarget->m_nDevelopmentPoints / kThresholdDivisor;
    const int prototype = GetPrototypeTurn(category);
    // The row has a target here, so a negative turn means the prototype already exists.
    row.m_strPrototype = prototype < 0 ? CString(kPrototypeDone) : FormatTurn(prototype);
    row.m_strCompletion = FormatTurn(GetCompletionTurn(category));
}

CString CAirDevelopmentRows::FormatTurn(int turn) const {
    CTurnDate date{};
    date.SetTurn(turn);
    CString text;
    date.FormatPadded(text);
    return text;
}

int CAirDevelopmentRows::EstimateTurn(int category, int left) const {
    const Row& row = m_rows[category];
    // Counts one point per turn, with this turn's speed and the priority bonus taken off once. At
    // turn 10 with 20 points remaining, speed 1 and left 5 the result is 10 + 20 - 1 - 5 = 24, or
    // 23 for the priority category.
    int turn = m_header.m_nTurn + row.m_pTarget->m_nDevelopment - row.m_nSpeed - left;
    if (category == m_nPriority) --turn;
    // A fast row with little remaining would land in the past: turn 10, 1 point and speed 2 give
    // 9, which is raised to 10.
    return turn < m_header.m_nTurn ? m_header.m_nTurn : turn;
}

bool CAirDevelopmentRows::HasPrototype(int category) const {
    const Row& row = m_rows[category];
    return row.m_pTarget && row.m_pTarget->m_nDevelopment <= row.m_nThreshold;
}

int CAirDevelopmentRows::GetPrototypeTurn(int category) const {
    if (!m_rows[category].m_pTarget || HasPrototype(category)) return -1;
    return EstimateTurn(category, m_rows[category].m_nThreshold);
}

int CAirDevelopmentRows::GetCompletionTurn(int category) const {
    return m_rows[category].m_pTarget ? EstimateTurn(category, 0) : -1;
}

bool CAirDevelopmentRows::SetPriority(int category) {
    if (category == m_nPriority || !IsServiceCategory(category) || !m_rows[category].m_pTarget) return false;
    const int old = m_nPriority;
    // Changed before the two refreshes, since EstimateTurn compares against it: the old row loses
    // its one-turn gain and the new row receives it.
    m_nPriority = category;
    if (old >= 0) RefreshRow(old);
    RefreshRow(category);
    HeaderPriority() = category;
    return true;
}

CString CAirDevelopmentRows::GetStopQuestion(int category) const {
    const CAir* type = m_rows[category].m_pTarget;
    // The row must have a target; AskAndStop checks that before it calls here.
    CString text = type->m_strShortName;
    text += "の開発を中止";
    // Looks up the same successor that AskAndStop will install, so the question names the type
    // that really follows.
    if (const CAir* next = m_types.FindByCategoryOrder(category, type->m_nDevelopmentOrder + 1)) {
        text += "し、\n";
        text += next->m_strShortName;
        text += "の開発を開始しますか？";
    } else {
        text += "しますか？";
    }
    return text;
}

bool CAirDevelopmentRows::AskAndStop(int category, IRandomSource& random) {
    if (!IsServiceCategory(category) || !m_rows[category].m_pTarget) return false;
    if (!HasPrototype(category)) {
        ShowNotice(kStopCaption, CString(kNoPrototype));
        return false;
    }
    Notice question;
    question.style = 1;
    question.text = GetStopQuestion(category);
    question.defaultButton = kNoticeNo;
    question.restoreCursor = true;
    // Any answer but Yes leaves the type, the row and the random sequence as they were.
    if (ShowNotice(question) != kNoticeYes) return false;
    CAir* stopped = m_rows[category].m_pTarget;
    stopped->m_nDevelopment = kAirDevelopmentCancelled;
    // The successor is found from the stopped type's order, and only then is the row updated, so
    // threshold and dates are those of the new target. With no successor the row turns to dashes.
    m_rows[category].m_pTarget = m_types.FindByCategoryOrder(category, stopped->m_nDevelopmentOrder + 1);
    UpdateRow(category, m_rows[category].m_pTarget ? RollSpeed(random) : kNoSpeed);
    return true;
}

std::optional<CAirDevelopmentRows::Announcement> CAirDevelopmentRows::Advance(int category, IRandomSource& random) {
    if (!IsServiceCategory(category) || !m_rows[category].m_pTarget) return std::nullopt;
    Row& row = m_rows[category];
    CAir* type = row.m_pTarget;
    // Taken before the points are spent, so that the prototype is announced only in the turn that
    // crosses the threshold.
    const bool hadPrototype = HasPrototype(category);
    // Yields 0 to 3 points: the speed of 0 to 2 plus the priority bonus.
    const int points = row.m_nSpeed + (category == m_nPriority ? 1 : 0);
    const int left = type->SpendDevelopmentPoints(points);
    // Tested ahead of the prototype case, so a type that crosses its threshold and finishes in the
    // same turn is announced as finished only.
    if (type->m_nDevelopment == kAirDevelopmentFinished) {
        CAir* next = m_types.FindByCategoryOrder(category, type->m_nDevelopmentOrder + 1);
        // The left-over points are spent before UpdateRow, so the new row's dates already count
        // them.
        if (next) next->SpendDevelopmentPoints(left);
        row.m_pTarget = next;
        UpdateRow(category, next ? RollSpeed(random) : kNoSpeed);
        return Announcement{Announcement::Finished, category, type, next};
    }
    // With a threshold of 5, going from 6 remaining points to 4 gets here, while going from 4 to 3
    // does not. A row with nothing to tell keeps its speed and takes no draw.
    if (!hadPrototype && HasPrototype(category)) {
        UpdateRow(category, RollSpeed(random));
        return Announcement{Announcement::Prototype, category, type, nullptr};
    }
    return std::nullopt;
}

std::vector<CAirDevelopmentRows::Announcement> CAirDevelopmentRows::AdvanceAll(IRandomSource& random) {
    std::vector<Announcement> told;
    // Advance returns nothing for the other service's categories, so they neither progress nor
    // draw here.
    for (int category = 0; category < kCategoryCount; ++category)
        if (std::optional<Announcement> announcement = Advance(category, random)) told.push_back(*announcement);
    return told;
}

std::vector<CString> CAirDevelopmentRows::GetAnnouncementLines(const Announcement& announcement) {
    std::vector<CString> lines;
    CString line = announcement.m_pType->m_strShortName;
    if (announcement.m_nKind == Announcement::Prototype) {
        line += "試作機完成";
        lines.push_back(line);
        return lines;
    }
    line += "開発完了";
    lines.push_back(line);
    if (announcement.m_pNext) {
        CString next = announcement.m_pNext->m_strShortName;
        next += "開発開始";
        lines.push_back(next);
    }
    return lines;
}

const char* CAirDevelopmentRows::GetAnnouncementCaption(const Announcement& announcement) {
    return announcement.m_nKind == Announcement::Prototype ? "試作機完成" : "開発終了";
}
