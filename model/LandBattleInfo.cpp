/*
 * Stores the outcome and numbers of one land battle and turns them into history lines, either
 * placed as text for drawing or written to an archive. Both ways share FormatForces and
 * FormatOutcome, so screen and file carry the same wording. Drawing moves the caller's position
 * down line by line, and Measure has to reserve exactly that height, so a new line must be added
 * in both places.
 */
#include "model/LandBattleInfo.h"

#include <algorithm>
#include <cstdint>

#include "model/BasePoint.h"
#include "platform/Archive.h"
#include "platform/String.h"

IMPLEMENT_SERIAL(CLandBattleInfo, CObject, 1)

namespace {

constexpr int kLineHeight = 16;
constexpr int kMinWidth = 50;

// Japan's line first, then the Allies'.
constexpr const char* kForceLines[2] = {"　    日本軍参加兵力 %4d部隊／両 損害%4d部隊／両",
                                        "　    連合軍参加兵力 %4d部隊／両 損害%4d部隊／両"};

// The line is taken by value, so the added line break does not reach the caller's string. No
// terminating zero is written.
void WriteLine(CArchive& ar, CString line) {
    line += "\r\n";
    ar.Write(line.GetString(), static_cast<unsigned int>(line.GetLength()));
}

} // namespace

void CLandBattleInfo::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // The order is part of the saved format and has to match the indices used for reading
        // below.
        ar << static_cast<std::int32_t>(kRecordVersion) << static_cast<std::int32_t>(m_nOutcome)
           << static_cast<std::int32_t>(m_nJapanForces) << static_cast<std::int32_t>(m_nAlliedForces)
           << static_cast<std::int32_t>(m_nJapanLosses) << static_cast<std::int32_t>(m_nAlliedLosses);
        return;
    }
    // All six values are read before any member changes, so an exception from a short record
    // cannot leave the object half filled.
    std::int32_t values[6] = {};
    for (std::int32_t& value : values)
        ar >> value;
    // values[0] is the version: every version reads the same.
    m_nOutcome = values[1];
    m_nJapanForces = values[2];
    m_nAlliedForces = values[3];
    m_nJapanLosses = values[4];
    m_nAlliedLosses = values[5];
}

bool CLandBattleInfo::FormatOutcome(CBasePoint* base, CString& line) const {
    // An outcome that is neither fallen nor taken gets no format, and the false result makes
    // drawing and writing skip the line.
    const char* format = m_nOutcome == kOutcomeFallen  ? "　　　%s陥落"
                         : m_nOutcome == kOutcomeTaken ? "　　　%s占領"
                                                       : nullptr;
    if (format == nullptr) return false;
    const CString name = base != nullptr ? base->GetDisplayName() : CString();
    line.Format(format, name.GetString());
    return true;
}

void CLandBattleInfo::Measure(CSize& size) const {
    // The width is only raised to the minimum, while the height is added to what the caller has
    // gathered: 32 without an outcome line, 48 with one.
    size.cx = std::max(size.cx, kMinWidth);
    size.cy += 2 * kLineHeight;
    // Only the outcomes that draw a line get its room, so a stray outcome from a damaged file
    // leaves no empty gap in the history.
    if (m_nOutcome == kOutcomeTaken || m_nOutcome == kOutcomeFallen) size.cy += kLineHeight;
}

void CLandBattleInfo::FormatForces(int side, CString& line) const {
    if (side == 0)
        line.Format(kForceLines[0], m_nJapanForces, m_nJapanLosses);
    else
        line.Format(kForceLines[1], m_nAlliedForces, m_nAlliedLosses);
}

void CLandBattleInfo::DrawForces(TextLines& lines, CPoint& pos) const {
    CString line;
    for (int side = 0; side < 2; ++side) {
        FormatForces(side, line);
        lines.push_back({pos, line});
        pos.y += kLineHeight;
    }
}

void CLandBattleInfo::DrawOutcome(TextLines& lines, CPoint& pos, CBasePoint* base) const {
    CString line;
    // Without an outcome line the position stays where it is, in step with Measure.
    if (!FormatOutcome(base, line)) return;
    lines.push_back({pos, line});
    pos.y += kLineHeight;
}

void CLandBattleInfo::WriteForces(CArchive& ar) const {
    CString line;
    for (int side = 0; side < 2; ++side) {
        FormatForces(side, line);
        WriteLine(ar, line);
    }
}

void CLandBattleInfo::WriteOutcome(CArchive& ar, CBasePoint* base) const {
    CString line;
    if (FormatOutcome(base, line)) WriteLine(ar, line);
}
