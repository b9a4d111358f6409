/*
 * Accumulates the figures of one battle and turns them into lines of Japanese text. Aircraft
 * totals are added up by side, ship counts are set per side, and a single private generator builds
 * the report lines from them. Measuring, painting and writing each hand that generator a different
 * callback, so the three agree on which lines exist and in what order. A figure of zero yields no
 * line, so a fresh record reports nothing. The saved record is a bare sequence of numbers, which
 * loading has to take up in exactly the order storing wrote them.
 */
#include "model/AirBombingInfo.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "model/ShipTypeCount.h"
#include "platform/Archive.h"
#include "platform/String.h"

IMPLEMENT_SERIAL(CAirBombingInfo, CObject, 1)

namespace {

// Measuring and painting both step by this value, so the height reserved for an entry equals the
// height drawn.
constexpr int kLineHeight = 16;

// The report names the factory by its main kind: the US west-coast sub-kinds 9-14 read as the
// naval yard or aircraft plant they are.
constexpr const char* kFactoryNames[] = {
    "製鉄所",   "精錬所",   "精油所",   "造船所",   "海軍工廠",   "航空機工場", "弾薬工場",   "人造精油所",
    "戦車工場", "海軍工廠", "海軍工廠", "海軍工廠", "航空機工場", "航空機工場", "航空機工場",
};

// The index is the ship kind as SetShipCounts numbers it, and each text takes exactly one int.
// Reordering one without the other would print counts under the wrong name.
constexpr const char* kShipItems[CAirBombingInfo::kShipKindCount] = {
    " 戦艦%2d隻",       " 空母%2d隻",       " 巡洋艦%2d隻", " 小型艦%2d隻",   " 潜水艦%2d隻",
    " 水上機母艦%2d隻", " 大型輸送艦%2d隻", " 輸送船%2d隻", " タンカー%2d隻", " その他%2d隻",
};

constexpr const char* kSidePrefixes[CAirBombingInfo::kSideCount] = {"　　　日本軍参加兵力", "　　　連合軍参加兵力"};
// Lines the ship list up under the aircraft figures when the aircraft line stands above it.
constexpr const char* kContinuationPrefix = "　　　　　　　　　　";

// The history window grows to the widest kind of line an entry shows.
constexpr int kAircraftLineWidth = 44;
constexpr int kShipLineWidth = 125;
// These widths go to the measuring pass as they stand; the text itself is not measured.
constexpr int kProductionLineWidth = 29;
constexpr int kDestructionLineWidth = 22;

// Any kind outside the table, such as the -1 that MeasureReport passes, gives an empty name
// instead of reading past the array.
const char* FactoryName(int factoryKind) {
    return factoryKind >= 0 && factoryKind < static_cast<int>(std::size(kFactoryNames)) ? kFactoryNames[factoryKind]
                                                                                        : "";
}

} // namespace

void CAirBombingInfo::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << static_cast<std::int32_t>(kRecordVersion);
        ar << static_cast<std::int32_t>(m_nJapanEngaged) << static_cast<std::int32_t>(m_nJapanRemaining)
           << static_cast<std::int32_t>(m_nAlliedEngaged) << static_cast<std::int32_t>(m_nAlliedRemaining)
           << static_cast<std::int32_t>(m_nProductionDrop) << static_cast<std::int32_t>(m_nUnitsDestroyed)
           << static_cast<std::int32_t>(m_nParkedDestroyed);
        // The sides alternate within each kind: Japanese battleships, Allied battleships, Japanese
        // carriers and so on. The loading loops nest the same way.
        for (int kind = 0; kind < kShipKindCount; ++kind)
            ar << static_cast<std::int32_t>(m_nShipCounts[0][kind])
               << static_cast<std::int32_t>(m_nShipCounts[1][kind]);
        return;
    }
    // Read into a copy so that a short record leaves this one untouched.
    CAirBombingInfo read;
    std::int32_t value = 0;
    ar >> value; // every version reads the same
    // Same order as the storing branch. A new total has to be inserted at the same place in both.
    int* const fields[] = {&read.m_nJapanEngaged,    &read.m_nJapanRemaining, &read.m_nAlliedEngaged,
                           &read.m_nAlliedRemaining, &read.m_nProductionDrop, &read.m_nUnitsDestroyed,
                           &read.m_nParkedDestroyed};
    for (int* field : fields) {
        ar >> value;
        *field = value;
    }
    for (int kind = 0; kind < kShipKindCount; ++kind) {
        for (int side = 0; side < kSideCount; ++side) {
            ar >> value;
            read.m_nShipCounts[side][kind] = value;
        }
    }
    *this = read;
}

void CAirBombingInfo::AddEngagedAircraft(int side, int formationTotal) {
    (side == 1 ? m_nAlliedEngaged : m_nJapanEngaged) += formationTotal;
}

// Losses are never stored: the report prints engaged minus remaining. With 40 engaged and 31 added
// here the line shows a loss of 9, so survivors must be booked to the side their formation was.
void CAirBombingInfo::AddSurvivingAircraft(int side, int survivorTotal) {
    (side == 1 ? m_nAlliedRemaining : m_nJapanRemaining) += survivorTotal;
}

// Overwrites the side's counts, unlike the aircraft totals, which add up; a second call replaces
// the first.
void CAirBombingInfo::SetShipCounts(int side, const CShipTypeCount& tally) {
    if (side < 0 || side >= kSideCount) return;
    int* counts = m_nShipCounts[side];
    counts[0] = tally.CountByCategory(kShipCategoryBattleship);
    counts[1] = tally.CountByCategory(kShipCategoryCarrier);
    counts[2] = tally.CountByCategory(kShipCategoryCruiser);
    counts[3] = tally.CountByCategory(kShipCategorySmall);
    counts[4] = tally.CountByCategory(kShipCategorySubmarine);
    counts[5] = tally.CountByCategory(kShipCategorySeaplaneTender);
    counts[6] = tally.CountByCategory(kShipCategoryLargeTransport);
    // The merchant category would lump transports and tankers together; the report keeps them apart.
    counts[7] = tally.GetCount(kShipTypeTransport);
    counts[8] = tally.GetCount(kShipTypeTanker);
    counts[9] = tally.CountByCategory(kShipCategoryOther);
}

bool CAirBombingInfo::HasShipCounts(int side) const {
    return std::any_of(std::begin(m_nShipCounts[side]), std::end(m_nShipCounts[side]),
                       [](int count) { return count != 0; });
}

bool CAirBombingInfo::HasShipCounts() const { return HasShipCounts(0) || HasShipCounts(1); }

// Calls emit(width, text) for each line of the report, in the order the history shows them.
template <class Emit> void CAirBombingInfo::ForEachReportLine(int factoryKind, Emit&& emit) const {
    // The totals live in separate fields; these arrays let the loop pick them by side.
    const int engaged[kSideCount] = {m_nJapanEngaged, m_nAlliedEngaged};
    const int remaining[kSideCount] = {m_nJapanRemaining, m_nAlliedRemaining};
    CString line;
    for (int side = 0; side < kSideCount; ++side) {
        if (engaged[side] != 0) {
            line.Format("%s 航空機%4d機 損失%4d機", kSidePrefixes[side], engaged[side],
                        engaged[side] - remaining[side]);
            emit(kAircraftLineWidth, line);
        }
        // A side may have ships without aircraft. Its ship line then carries the side's name
        // itself, since no aircraft line above has given it.
        if (HasShipCounts(side)) {
            line = engaged[side] != 0 ? kContinuationPrefix : kSidePrefixes[side];
            for (int kind = 0; kind < kShipKindCount; ++kind) {
                if (m_nShipCounts[side][kind] != 0) line.AppendFormat(kShipItems[kind], m_nShipCounts[side][kind]);
            }
            emit(kShipLineWidth, line);
        }
    }
    if (m_nProductionDrop != 0) {
        line.Format("　　　%s生産力%d低下", FactoryName(factoryKind), m_nProductionDrop);
        emit(kProductionLineWidth, line);
    }
    if (m_nUnitsDestroyed != 0) {
        line.Format("　　　%d部隊／両撃破", m_nUnitsDestroyed);
        emit(kDestructionLineWidth, line);
    }
    if (m_nParkedDestroyed != 0) {
        line.Format("　　　在地機%d機撃破", m_nParkedDestroyed);
        emit(kDestructionLineWidth, line);
    }
}

// Height adds up while width only grows to the widest line, so one size can collect several
// entries. The factory name is not needed, because the emitted width is a constant.
void CAirBombingInfo::MeasureReport(CSize& size) const {
    ForEachReportLine(-1, [&size](int width, const CString&) {
        size.cy += kLineHeight;
        size.cx = std::max(size.cx, width);
    });
}

void CAirBombingInfo::PaintReport(TextLines& lines, CPoint& pos, int factoryKind) const {
    ForEachReportLine(factoryKind, [&lines, &pos](int, const CString& text) {
        lines.push_back({pos, text});
        pos.y += kLineHeight;
    });
}

// The callback takes its own copy of the text, so the line end is added to that and not to the
// generator's string. The length passed covers the text and line end without a terminating null.
void CAirBombingInfo::WriteReport(CArchive& ar, int factoryKind) const {
    ForEachReportLine(factoryKind, [&ar](int, CString text) {
        text += "\r\n";
        ar.Write(text.GetString(), static_cast<unsigned int>(text.GetLength()));
    });
}
