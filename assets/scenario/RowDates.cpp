#include "assets/scenario/RowDates.h"

bool HoldsAtStart(const CTable& table, int row, const char* column, int firstTurn) {
    return table.GetCell(row, column).empty() || table.GetTurn(row, column) < firstTurn;
}

bool CameBeforeStart(const CTable& table, int row, const char* column, int firstTurn) {
    return !table.GetCell(row, column).empty() && table.GetTurn(row, column) < firstTurn;
}
