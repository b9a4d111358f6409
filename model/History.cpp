/*
 * Keeps one entry of the game's history: its type, turn, subject and the optional lists of ships,
 * battles, raids or production that go with it. MeasureEntry, DrawEntry and WriteEntryText walk
 * through the same parts in the same order, for the size, the window and the text output, so a
 * change to one usually needs its match in the other two. The header's display setting decides
 * which parts appear. Serialize stores the plain values, while FixupPointers translates between
 * pointers and saved indices.
 */
#include "model/History.h"

#include <algorithm>
#include <cstdint>

#include "model/AirBombingInfo.h"
#include "model/AirList.h"
#include "model/Base.h"
#include "model/BasePoint.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/CorpsList.h"
#include "model/DeadShipArray.h"
#include "model/LandBattleInfo.h"
#include "model/PointIndex.h"
#include "model/Ship.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"

IMPLEMENT_SERIAL(CHistory, CObject, 1)

namespace {

// Record versions: 2 added whether a peace negotiation ended in a treaty, 3 the aircraft, tank
// and unit lists of a production entry.
constexpr int kVersionTreaty = 2;
constexpr int kVersionProductionLists = 3;

// Any other value still shows titles, battles and losses but leaves out the production parts,
// since those are tied to kModeNormal.
constexpr int kModeNormal = 0;
constexpr int kModeShipsOnly = 1;
constexpr int kModeCapturesOnly = 2;

// A setting other than these two records no losses at all; see AddSunkShip.
constexpr int kSunkEveryShip = 0;
constexpr int kSunkLargeShipsOnly = 1;

// Titles of the types 0-27; null where an entry has no title. A %d takes the ordinal and a %s
// the subject's name, in the order they stand.
constexpr const char* kTitles[28] = {
    "　　第%d次%s攻略戦", "　　第%d次%s防衛戦", "　　%sで蜂起発生", "　　第%d次%s沖海戦", nullptr,
    "　　第%d次%s爆撃戦", "　　第%d次%s防空戦", "　　第%d次%s沖空海戦", "　　第%d次%s沖海空戦", nullptr, nullptr,
    "　　日タイ同盟締結", "　　ソ連中立条約破棄", "　　ソ連国交断絶", "　　日ソ戦勃発", "　　第%d次日ソ和平交渉",
    "　　第%d次日中和平交渉", "　　第%d次日英和平交渉", "　　第%d次日濠和平交渉", "　　タイ併合", "　　満州併合",
    "　　仏印併合", "　　タイ親日政権失脚", "　　満州親日政権失脚", "　　仏印親日政権失脚",
    "　　自由インド仮政府解散", "　　自由インド仮政府樹立", "　　日タイ戦勃発",
};
// Widths of the title lines in bytes, as the window counts them.
constexpr int kTitleWidths[28] = {30, 30, 26, 30, 0,  30, 30, 32, 32, 0,  0,  18, 20, 16,
                                  14, 22, 22, 22, 22, 12, 12, 12, 20, 20, 20, 24, 24, 16};
constexpr const char* kTreatyLines[4] = {"　　日ソ不戦条約締結", "　　日中不戦条約締結", "　　日英不戦条約締結",
                                         "　　日濠不戦条約締結"};

// These four types also index kTreatyLines by type - 15, so the range and that table must keep the
// same order.
bool IsPeaceNegotiation(int type) { return type >= 15 && type <= 18; }
bool HasRaidLines(int type) { return type == 3 || (type >= 5 && type <= 8); }

// Null means that the type is not production. IsProduction rests on this, and drawing and writing
// go on to FormatTitle only then.
const char* ProductionTitle(int type) {
    switch (type) {
    case CHistory::kNavyAircraftProduction: return "　　　海軍機生産";
    case CHistory::kArmyAircraftProduction: return "　　　陸軍機生産";
    case CHistory::kTankProduction: return "　　　戦車生産";
    case CHistory::kMobilisation: return "　　　部隊動員";
    default: return nullptr;
    }
}

void WriteLine(CArchive& ar, const CString& text) {
    CString line = text;
    line += "\r\n";
    // Writes the bare bytes with no length in front and no closing zero, so the result reads as
    // plain text.
    ar.Write(line.GetString(), static_cast<unsigned int>(line.GetLength()));
}

// The point is passed by reference and moves down one line, so successive calls stack their lines.
void DrawLine(TextLines& lines, CPoint& point, const CString& text) {
    lines.push_back({point, text});
    point.y += CHistory::kLineHeight;
}

// A presence flag, then the object's own record; loading makes or drops the object to match.
template <class T> void SerializeOptional(CArchive& ar, std::unique_ptr<T>& object) {
    if (ar.IsStoring()) {
        ar << std::int32_t{object ? 1 : 0};
        if (object) object->Serialize(ar);
        return;
    }
    std::int32_t present = 0;
    ar >> present;
    if (!present) {
        object.reset();
        return;
    }
    // An object that already exists is loaded into rather than replaced.
    if (!object) object = std::make_unique<T>();
    object->Serialize(ar);
}

} // namespace

CHistory::CHistory() = default;
CHistory::~CHistory() = default;

void CHistory::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << std::int32_t{kRecordVersion};
        SerializeOptional(ar, m_pDeadShips);
        SerializeOptional(ar, m_pLandBattle);
        SerializeOptional(ar, m_pAirBombing);
        // The subject goes out as an index, never as a pointer. The order of the fields here is
        // the record format and must match the reading below.
        ar << std::int32_t{m_nTurn} << std::int32_t{m_nSubjectIndex} << std::int32_t{m_nType}
           << std::int32_t{m_nOrdinal} << std::int32_t{m_bFirstOfTurn} << std::int32_t{m_bTreaty};
        SerializeOptional(ar, m_pAirList);
        SerializeOptional(ar, m_pTankList);
        SerializeOptional(ar, m_pUnitList);
        return;
    }
    std::int32_t version = 0;
    ar >> version;
    SerializeOptional(ar, m_pDeadShips);
    SerializeOptional(ar, m_pLandBattle);
    SerializeOptional(ar, m_pAirBombing);
    ar >> m_nTurn >> m_nSubjectIndex >> m_nType >> m_nOrdinal >> m_bFirstOfTurn;
    // A version 1 record has no treaty flag, so the value is cleared first in case this object
    // held one before.
    m_bTreaty = 0;
    // Reads only what the version contains: version 1 stops before the flag, version 2 after it,
    // and version 3 goes on with the three lists. Reading further would eat into the data that
    // follows.
    if (version >= kVersionTreaty) ar >> m_bTreaty;
    if (version >= kVersionProductionLists) {
        SerializeOptional(ar, m_pAirList);
        SerializeOptional(ar, m_pTankList);
        SerializeOptional(ar, m_pUnitList);
    } else {
        // Older records have no lists, and any left from earlier use of this object must not
        // survive the load.
        m_pAirList.reset();
        m_pTankList.reset();
        m_pUnitList.reset();
    }
}

void CHistory::FixupPointers(CArchive& ar, const IPointIndex& points, const CClassArray& classes,
                             const CAirArray& airTypes, const CCorpsArray& corpsTypes) {
    if (m_pDeadShips) m_pDeadShips->FixupPointers(ar, classes);
    if (m_pAirList) m_pAirList->SerializeLinks(ar, airTypes);
    if (m_pTankList) m_pTankList->SerializeLinks(ar, corpsTypes);
    if (m_pUnitList) m_pUnitList->SerializeLinks(ar, corpsTypes);
    // When storing, this sets the index that Serialize writes, so it has to run before it. When
    // loading, it needs the index that Serialize has read, so it runs after.
    if (ar.IsStoring())
        m_nSubjectIndex = GetBaseOrCountryIndexOf(points, m_pSubject);
    else
        m_pSubject = GetBaseOrCountryAt(points, m_nSubjectIndex);
}

// Commissioned ships use the same list as losses but skip the recording setting. Without a header
// nothing is filtered either.
void CHistory::AddSunkShip(const CShip& ship, int cause) {
    if (cause != CDeadShip::kCauseCommissioned && m_pHeader) {
        const int setting = m_pHeader->m_nSunkRecording;
        if (setting != kSunkEveryShip && setting != kSunkLargeShipsOnly) return;
        if (setting == kSunkLargeShipsOnly) {
            // A ship without a class gets -1, which fails the range test and counts as not large.
            // The range test must come before the table lookups, because the type is used as an
            // index.
            const int type = ship.m_pClass ? ship.m_pClass->m_nType : -1;
            const bool large = type >= 0 && type < kShipTypeCount &&
                               kShipGroupOfRoleCategory[kShipTypes[type].roleCategory] == kShipGroupWarship;
            if (!large) return;
        }
    }
    if (!m_pDeadShips) m_pDeadShips = std::make_unique<CDeadShipArray>();
    auto line = std::make_unique<CDeadShip>();
    // The name is copied as text and only the class is kept as a pointer, so the line does not
    // refer to the ship itself.
    ship.GetShipName(line->m_strShipName);
    line->m_nCause = cause;
    line->m_pClass = ship.m_pClass;
    m_pDeadShips->Add(line.release());
}

// Asking for the list creates it, even if nothing is added, and Serialize then stores it as
// present. The tank and unit lists below work the same way.
CAirList* CHistory::GetAircraftList() {
    if (!m_pAirList) m_pAirList = std::make_unique<CAirList>();
    return m_pAirList.get();
}

CCorpsList* CHistory::GetTankList() {
    if (!m_pTankList) m_pTankList = std::make_unique<CCorpsList>();
    return m_pTankList.get();
}

CCorpsList* CHistory::GetUnitList() {
    if (!m_pUnitList) m_pUnitList = std::make_unique<CCorpsList>();
    return m_pUnitList.get();
}

bool CHistory::HasSunkShips() const { return m_pDeadShips && m_pDeadShips->GetSize() > 0; }

bool CHistory::IsProduction() const { return ProductionTitle(m_nType) != nullptr; }

int CHistory::GetDisplayMode() const { return m_pHeader ? m_pHeader->m_nHistoryDisplay : kModeNormal; }

// Passed to the raid report; -1 stands for a subject that is not a base.
int CHistory::GetFactoryKind() const {
    return IsBase(m_pSubject) ? static_cast<const CBase*>(m_pSubject)->m_nFactory : -1;
}

bool CHistory::FormatTitle(CString& title) const {
    if (m_nType < 0 || m_nType >= 28 || !kTitles[m_nType]) return false;
    const CString name = m_pSubject ? m_pSubject->GetDisplayName() : CString();
    // An uprising title has a %s but no %d, so it is caught before the battle branch, which passes
    // the ordinal first.
    if (m_nType == kUprising)
        title.Format(kTitles[m_nType], name.GetString());
    else if (IsPeaceNegotiation(m_nType))
        title.Format(kTitles[m_nType], m_nOrdinal);
    else if (m_nType <= kAlliedRaidOnFleet)
        title.Format(kTitles[m_nType], m_nOrdinal, name.GetString());
    else
        title = kTitles[m_nType];
    return true;
}

void CHistory::MeasureEntry(CSize& size) const {
    // The first entry of a turn begins with an empty line and the date. Height counts in line
    // heights, width in bytes of text.
    size = CSize(0, m_bFirstOfTurn ? 2 * kLineHeight : 0);
    const int mode = GetDisplayMode();
    if (mode == kModeShipsOnly) {
        // One line for each ship, with a least width of 50; an entry without sunk ships adds
        // nothing in this mode.
        if (HasSunkShips()) {
            size.cy += kLineHeight * m_pDeadShips->GetSize();
            size.cx = std::max<int>(size.cx, 50);
        }
        return;
    }
    if (mode == kModeCapturesOnly) {
        if (m_pLandBattle && m_pLandBattle->m_nOutcome != CLandBattleInfo::kOutcomeNone) {
            size.cy += kLineHeight;
            size.cx = std::max<int>(size.cx, 42);
        }
        return;
    }
    if (m_nType >= 0 && m_nType < 28 && kTitles[m_nType]) {
        size.cx = kTitleWidths[m_nType];
        size.cy += kLineHeight;
        // The treaty line comes on top of the title. A negotiation that ends in a treaty takes
        // four lines as the first entry of its turn, and three otherwise: the gap above, the title
        // and the treaty.
        if (IsPeaceNegotiation(m_nType) && m_bTreaty) size.cy += kLineHeight;
    }
    // Must follow the same condition as the drawing, or hidden production would leave a gap in the
    // window.
    if (mode == kModeNormal) {
        if ((m_nType == kNavyAircraftProduction || m_nType == kArmyAircraftProduction) && m_pAirList)
            m_pAirList->MeasureReportLine(size);
        if (m_nType == kTankProduction && m_pTankList) m_pTankList->MeasureHistoryLines(size);
        if (m_nType == kMobilisation && m_pUnitList) m_pUnitList->MeasureHistoryLines(size);
    }
    if (m_pLandBattle) m_pLandBattle->Measure(size);
    if (HasSunkShips()) {
        size.cy += kLineHeight * m_pDeadShips->GetSize();
        size.cx = std::max<int>(size.cx, 50);
    }
    if (m_pAirBombing) m_pAirBombing->MeasureReport(size);
    // Later entries of a turn are set off by an empty line, but only if they show something; an
    // entry with no content keeps the height 0.
    if (!m_bFirstOfTurn && size.cy != 0) size.cy += kLineHeight;
}

void CHistory::DrawEntry(TextLines& lines, CPoint& point) const {
    // The date is drawn whatever the display mode hides, because later entries of the same turn do
    // not repeat it.
    if (m_bFirstOfTurn) {
        point.y += kLineHeight;
        CTurnDate date;
        date.SetTurn(m_nTurn);
        CString text;
        date.Format(text);
        DrawLine(lines, point, text);
    }
    const int mode = GetDisplayMode();
    if (mode == kModeShipsOnly) {
        if (m_pDeadShips) m_pDeadShips->DrawLines(lines, point, m_pSubject);
        return;
    }
    if (mode == kModeCapturesOnly) {
        if (m_pLandBattle) m_pLandBattle->DrawOutcome(lines, point, m_pSubject);
        return;
    }
    if (!m_bFirstOfTurn) point.y += kLineHeight;
    // Taken after the gap has been added, so that the last line of this method can tell whether
    // anything was drawn.
    const CPoint start = point;
    CString title;
    // Production is tested first. When the mode hides it, the title branch is not tried either,
    // and only the ship lines can follow.
    if (const char* production = ProductionTitle(m_nType)) {
        if (mode == kModeNormal) {
            DrawLine(lines, point, production);
            if (m_pAirList && (m_nType == kNavyAircraftProduction || m_nType == kArmyAircraftProduction))
                m_pAirList->PaintReportLine(lines, point);
            if (m_pTankList && m_nType == kTankProduction) m_pTankList->DrawHistoryLines(lines, point);
            if (m_pUnitList && m_nType == kMobilisation) m_pUnitList->DrawHistoryLines(lines, point);
        }
    } else if (FormatTitle(title)) {
        DrawLine(lines, point, title);
        if (m_pLandBattle && (m_nType == kLandAttack || m_nType == kLandDefence)) {
            m_pLandBattle->DrawForces(lines, point);
            // The outcome line appears only when the place changed hands: taken in an attack,
            // fallen in a defence. Any other outcome shows the forces alone.
            const int shown = m_nType == kLandAttack ? CLandBattleInfo::kOutcomeTaken : CLandBattleInfo::kOutcomeFallen;
            if (m_pLandBattle->m_nOutcome == shown) m_pLandBattle->DrawOutcome(lines, point, m_pSubject);
        }
        if (m_pAirBombing && HasRaidLines(m_nType)) m_pAirBombing->PaintReport(lines, point, GetFactoryKind());
        if (IsPeaceNegotiation(m_nType) && m_bTreaty) DrawLine(lines, point, kTreatyLines[m_nType - 15]);
    }
    if (m_pDeadShips) m_pDeadShips->DrawLines(lines, point, m_pSubject);
    // Nothing was drawn, so the gap is taken back and the next entry starts where this one did.
    if (!m_bFirstOfTurn && point == start) point.y -= kLineHeight;
}

void CHistory::WriteEntryText(CArchive& ar) const {
    if (m_bFirstOfTurn) {
        WriteLine(ar, CString());
        CTurnDate date;
        date.SetTurn(m_nTurn);
        CString text;
        date.Format(text);
        WriteLine(ar, text);
    }
    const int mode = GetDisplayMode();
    // The two reduced modes return before the separating empty line is written, so their lines
    // follow one another directly.
    if (mode == kModeShipsOnly) {
        if (m_pDeadShips) m_pDeadShips->WriteLines(ar, m_pSubject);
        return;
    }
    if (mode == kModeCapturesOnly) {
        if (m_pLandBattle) m_pLandBattle->WriteOutcome(ar, m_pSubject);
        return;
    }
    // Written before it is known whether anything follows; unlike the drawing position, text
    // already in the archive is not taken back.
    if (!m_bFirstOfTurn) WriteLine(ar, CString());
    CString title;
    if (const char* production = ProductionTitle(m_nType)) {
        if (mode != kModeNormal) return; // hidden: nothing more
        WriteLine(ar, production);
        if (m_pAirList && (m_nType == kNavyAircraftProduction || m_nType == kArmyAircraftProduction))
            m_pAirList->WriteReportLine(ar);
        if (m_pTankList && m_nType == kTankProduction) m_pTankList->WriteHistoryText(ar);
        if (m_pUnitList && m_nType == kMobilisation) m_pUnitList->WriteHistoryText(ar);
    } else if (FormatTitle(title)) {
        WriteLine(ar, title);
        if (m_pLandBattle && (m_nType == kLandAttack || m_nType == kLandDefence)) {
            m_pLandBattle->WriteForces(ar);
            // The same choice as in DrawEntry, so that window and text agree on when the outcome
            // is told.
            const int shown = m_nType == kLandAttack ? CLandBattleInfo::kOutcomeTaken : CLandBattleInfo::kOutcomeFallen;
            if (m_pLandBattle->m_nOutcome == shown) m_pLandBattle->WriteOutcome(ar, m_pSubject);
        }
        if (m_pAirBombing && HasRaidLines(m_nType)) m_pAirBombing->WriteReport(ar, GetFactoryKind());
        if (IsPeaceNegotiation(m_nType) && m_bTreaty) WriteLine(ar, kTreatyLines[m_nType - 15]);
    }
    // The number of ship lines written decides, with the type, whether the closing empty line
    // follows.
    const int wrote = m_pDeadShips ? m_pDeadShips->WriteLines(ar, m_pSubject) : 0;
    const bool untitled = m_nType == kSubmarineBattle || m_nType == kBombardment || m_nType == kCommissioning;
    // An untitled entry later in the turn with no ship lines thus consists of two empty lines, the
    // one above and this one.
    if (untitled && !m_bFirstOfTurn && !wrote) WriteLine(ar, CString());
}
