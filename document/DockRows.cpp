/*
 * Turns the docks of a DockTable into display texts and step counts for the dialogs. MakeDockRows
 * walks the fixed array of docks and takes the work text from FormatDockState; StepBarDone scales
 * a pair of done and full counts to pixels.
 */
#include "document/DockRows.h"

#include "model/Base.h"
#include "model/Class.h"
#include "model/FillerText.h"
#include "model/Materials.h"
#include "model/Ship.h"

CString FormatDockState(const CShip* ship, bool assisting, const char* stoppedSuffix) {
    CString text;
    if (!ship) return assisting ? CString("緊急支援") : CString("未使用");
    ship->FormatDockWork(text);
    // Assisting wins over stopped: a stopped ship whose dock assists gets the support mark and not
    // stoppedSuffix.
    if (assisting)
        text += ":支援";
    else if (ship->m_bWorkStopped)
        text += stoppedSuffix;
    return text;
}

CString FormatDockNumber(int dock, const char* suffix) {
    CString text;
    AppendFullWidthNumber(text, dock + 1);
    text += suffix;
    return text;
}

std::array<DockRow, DockTable::kDocks> MakeDockRows(const DockTable& table) {
    std::array<DockRow, DockTable::kDocks> rows{};
    for (int dock = 0; dock < DockTable::kDocks; ++dock) {
        DockRow& row = rows[static_cast<size_t>(dock)];
        row.exists = dock < table.count;
        if (!row.exists) continue;
        CShip* ship = table.ships[dock];
        row.texts[0] = FormatDockState(ship, table.assisting[dock], ":未工事");
        // An empty dock keeps its state text; the other five texts stay empty and the counts 0.
        if (!ship) continue;
        row.ship = ship;
        ship->GetShipName(row.texts[1]);
        if (ship->m_pClass) {
            row.texts[2] = ship->m_pClass->m_strName;
            ship->m_pClass->GetTypeName(row.texts[3]);
        }
        ship->FormatUpperSteps(row.texts[4]);
        ship->FormatLowerSteps(row.texts[5]);
        row.upperDone = ship->m_nUpperSteps;
        row.upperFull = ship->GetFullUpperSteps();
        row.hullDone = ship->m_nLowerSteps;
        row.hullFull = ship->GetFullLowerSteps();
    }
    return rows;
}

std::array<CString, 4> MakeYardListRow(CBase& yard) {
    std::array<CString, 4> texts;
    texts[0] = yard.GetDisplayName();
    yard.GetFactoryName(texts[1]);
    yard.FormatFactoryScale(texts[2]);
    yard.FormatStock(kMaterialIron, 0, texts[3]);
    return texts;
}

int StepBarDone(int done, int full, int width) {
    if (full <= 0 || done <= 0) return 0;
    if (done >= full) return width;
    // Multiplying first keeps the fraction that integer division would lose: 3 of 8 steps at width
    // 100 give 300 / 8 = 37, while 3 / 8 alone is 0.
    return done * width / full;
}
