#pragma once
// The ranges of values read from a saved game or scenario file. A file is something players trade
// and keep for years: a value outside what its field can hold is damage, whatever put it there, and
// the reader refuses the whole record with the same exception (and so the same text) as a record
// whose structure is broken, before any rule does arithmetic or looks up a table with the value.
#include "platform/Geometry.h"

class CArchive;

// The main map's grid of cells.
constexpr int kMapCellsX = 800;
constexpr int kMapCellsY = 500;

// Throws CArchiveException(badIndex) naming the archive's file.
[[noreturn]] void ThrowDamagedRecord(const CArchive& ar);

// The value when low <= value <= high; otherwise the record is damaged.
int CheckLoaded(const CArchive& ar, int value, int low, int high);
// Reads one int of the record and checks it.
int LoadInRange(CArchive& ar, int low, int high);
// A turn index (see kEarliestTurn and kLatestTurn).
int CheckLoadedTurn(const CArchive& ar, int turn);

bool IsMapCell(CPoint point);
// A cell of the grid.
CPoint CheckLoadedCell(const CArchive& ar, CPoint point);
// Where a map object may stand: a cell of the grid, the mark of an object that is not placed
// (kNotPlaced in both) or the (-1, -1) of a force off the map.
CPoint CheckLoadedPosition(const CArchive& ar, CPoint point);
