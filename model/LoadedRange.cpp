/*
 * Range tests for values read from an archive. A check hands back the value it was given or ends
 * the load through one shared exception, so a reader can wrap it around an assignment.
 */
#include "model/LoadedRange.h"

#include <cstdint>

#include "model/BasePoint.h"
#include "model/TurnDate.h"
#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "platform/File.h"

void ThrowDamagedRecord(const CArchive& ar) {
    const CFile* file = ar.GetFile();
    throw CArchiveException(CArchiveException::badIndex, file ? file->GetFilePath().GetString() : nullptr);
}

int CheckLoaded(const CArchive& ar, int value, int low, int high) {
    // Both bounds are allowed: with 0 and 6, the value 6 passes and 7 throws.
    if (value < low || value > high) ThrowDamagedRecord(ar);
    return value;
}

int LoadInRange(CArchive& ar, int low, int high) {
    std::int32_t value = 0;
    ar >> value;
    return CheckLoaded(ar, value, low, high);
}

int CheckLoadedTurn(const CArchive& ar, int turn) { return CheckLoaded(ar, turn, kEarliestTurn, kLatestTurn); }

bool IsMapCell(CPoint point) { return point.x >= 0 && point.x < kMapCellsX && point.y >= 0 && point.y < kMapCellsY; }

CPoint CheckLoadedCell(const CArchive& ar, CPoint point) {
    if (!IsMapCell(point)) ThrowDamagedRecord(ar);
    return point;
}

CPoint CheckLoadedPosition(const CArchive& ar, CPoint point) {
    const bool notPlaced = point.x == kNotPlaced && point.y == kNotPlaced;
    const bool offMap = point.x == -1 && point.y == -1;
    // A mark counts only when both coordinates carry it, so (-1, 5) is refused although (-1, -1)
    // passes.
    if (!IsMapCell(point) && !notPlaced && !offMap) ThrowDamagedRecord(ar);
    return point;
}
