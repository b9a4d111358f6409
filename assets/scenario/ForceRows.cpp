#include "assets/scenario/ForceRows.h"

#include <charconv>
#include <set>
#include <string_view>

#include "assets/scenario/RowScenarios.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/Country.h"
#include "model/Rute.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/TF.h"

namespace {

constexpr std::string_view kCountryPrefix = "country:";
constexpr int kLastForceNumber = 98;
// Force names are shown in one line of the lists.
constexpr int kMaxNameBytes = 30;
constexpr int kMapWidth = 800;
constexpr int kMapHeight = 500;
// The modes the Allied route phase moves: an Allied force in another mode never sails.
constexpr int kAlliedModes[] = {kMoveModeRoute, kMoveModeWaypoints, kMoveModeAlliedReinforce, kMoveModeAlliedReturn,
                                kMoveModeAlliedTransfer};
// The array order of each kind: side first, then number.
constexpr int kOrderSideFactor = 10000;

bool IsFleetRow(const CTable& table, int row) { return table.GetCell(row, "kind") == "fleet"; }

bool IsAtSea(const CTable& table, int row) { return !table.GetCell(row, "x").empty(); }

int OrderKey(const CTable& table, int row) {
    return table.GetInt(row, "side", kSideJapan, kSideAllied) * kOrderSideFactor +
           table.GetInt(row, "number", 0, kLastForceNumber);
}

void CheckRow(const CTable& table, int row) {
    const std::string& kind = table.GetCell(row, "kind");
    if (kind != "fleet" && kind != "submarine")
        table.Fail(row, "kind", "'" + kind + "' is neither fleet nor submarine");
    const int side = table.GetInt(row, "side", kSideJapan, kSideAllied);
    table.GetInt(row, "number", 0, kLastForceNumber);
    table.GetText(row, "name", kMaxNameBytes);
    if (table.GetCell(row, "port").empty()) table.Fail(row, "port", "every force has a port");
    const bool hasX = !table.GetCell(row, "x").empty();
    const bool hasY = !table.GetCell(row, "y").empty();
    if (hasX != hasY) table.Fail(row, hasX ? "y" : "x", "a force at sea needs both x and y");
    if (hasX) {
        table.GetInt(row, "x", 0, kMapWidth - 1);
        table.GetInt(row, "y", 0, kMapHeight - 1);
    }
    const int mode = table.GetInt(row, "mode", 0, kMoveModeCount - 1);
    if (side == kSideAllied) {
        bool moved = false;
        for (int allied : kAlliedModes)
            moved = moved || mode == allied;
        if (!moved) table.Fail(row, "mode", "mode " + std::to_string(mode) + " is none the Allied route phase moves");
    }
    if (kind == "submarine" && !table.GetCell(row, "target").empty())
        table.Fail(row, "target", "a submarine force heads for its port; it has no target");
    CheckPlacedRowScenarios(table, row);
}

} // namespace

CBasePoint* FindPlace(CTamrelDoc& doc, const CTable& table, int row, const char* column) {
    const std::string& cell = table.GetCell(row, column);
    if (cell.starts_with(kCountryPrefix)) {
        const std::string_view digits = std::string_view(cell).substr(kCountryPrefix.size());
        int index = -1;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        CBasePoint* country = nullptr;
        if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty())
            country = doc.m_CountryArray.GetAtOrNull(index);
        if (!country) table.Fail(row, column, "'" + cell + "' names no country of the scenario");
        return country;
    }
    const CString name = table.GetText(row, column);
    if (CBase* base = doc.m_BaseArray.FindByName(name)) return base;
    if (CBase* base = doc.m_UsMainlandBaseArray.FindByName(name)) return base;
    table.Fail(row, column, "no base is named '" + cell + "'");
}

CForceRows::CForceRows(std::vector<CTable> tables) : m_tables(std::move(tables)) {
    for (size_t t = 0; t < m_tables.size(); ++t) {
        const CTable& table = m_tables[t];
        table.RequireColumns(
            {"key", "kind", "side", "number", "name", "port", "x", "y", "mode", "target", "scenarios"});
        for (int row = 0; row < table.GetRowCount(); ++row) {
            const std::string& key = table.GetCell(row, "key");
            if (key.empty()) table.Fail(row, "key", "every force has a key");
            if (const auto known = m_keys.find(key); known != m_keys.end())
                table.Fail(row, "key",
                           "'" + key + "' is the key of " + m_tables[known->second.table].GetName() + ":" +
                               std::to_string(m_tables[known->second.table].GetLine(known->second.row)) + " already");
            CheckRow(table, row);
            m_keys.emplace(key, Row{t, row});
            m_rows.push_back(Row{t, row});
        }
    }
}

ForceKeys CForceRows::Fill(CTamrelDoc& doc, int scenario, const SeaTest& isSea, const CourseFinder& course) const {
    ForceKeys forces;
    int lastOrder[2] = {-1, -1}; // fleets, submarine forces
    for (const Row& at : m_rows) {
        const CTable& table = m_tables[at.table];
        const int row = at.row;
        if (!RowPlacedIn(table, row, scenario)) continue;
        const bool fleet = IsFleetRow(table, row);
        const int order = OrderKey(table, row);
        int& last = lastOrder[fleet ? 0 : 1];
        if (order <= last)
            table.Fail(row, "number",
                       std::string(fleet ? "fleets" : "submarine forces") +
                           " stand in the order of side and number, each number once a side (scenario " +
                           std::to_string(scenario) + ")");
        last = order;

        CForce* force = nullptr;
        CTF* tf = nullptr;
        CSF* sf = nullptr;
        if (fleet) {
            tf = new CTF;
            doc.m_TFArray.Add(tf);
            force = tf;
        } else {
            sf = new CSF;
            doc.m_SFArray.Add(sf);
            force = sf;
        }
        force->m_nSide = table.GetInt(row, "side", kSideJapan, kSideAllied);
        force->m_nNumber = table.GetInt(row, "number", 0, kLastForceNumber);
        const CString name = table.GetText(row, "name", kMaxNameBytes);
        if (!name.IsEmpty())
            force->SetName(name);
        else if (tf)
            tf->BuildName();
        else
            sf->BuildName();
        force->m_nMoveMode = table.GetInt(row, "mode", 0, kMoveModeCount - 1);
        CBasePoint* port = FindPlace(doc, table, row, "port");
        if (IsAtSea(table, row)) {
            const int x = table.GetInt(row, "x", 0, kMapWidth - 1);
            const int y = table.GetInt(row, "y", 0, kMapHeight - 1);
            if (!isSea(x, y))
                table.Fail(row, "x", "(" + std::to_string(x) + ", " + std::to_string(y) + ") is no sea cell");
            force->SetPosition(CPoint(x, y));
            if (tf)
                tf->m_pDeparture = port;
            else
                sf->m_pDestination = port;
        } else {
            force->m_pPortBase = port;
        }
        if (tf && !table.GetCell(row, "target").empty()) {
            tf->m_pTarget = FindPlace(doc, table, row, "target");
            // Without a course the fleet would never leave its cell: the route phase sails the move
            // route, and only the game's own orders make one.
            if (tf->IsAtSea()) {
                const std::vector<CPoint> points = course(tf->GetPosition(), *tf->m_pTarget);
                if (points.size() < 2)
                    table.Fail(row, "target",
                               "no sea path leads from (" + std::to_string(tf->GetPosition().x) + ", " +
                                   std::to_string(tf->GetPosition().y) + ") to the target");
                CRute route;
                route.m_pEnd = tf->m_pTarget;
                for (const CPoint& point : points)
                    route.AddPoint(point);
                tf->m_Move.SetRoute(route);
            }
        }
        forces.emplace(table.GetCell(row, "key"), force);
    }
    return forces;
}

void CForceRows::CheckManned(const CTamrelDoc& doc, const ForceKeys& forces) const {
    std::set<const CBasePoint*> manned;
    for (int i = 0; i < doc.m_ShipArray.GetSize(); ++i)
        if (const CShip* ship = doc.m_ShipArray.GetAtOrNull(i)) manned.insert(ship->m_pLocation);
    for (const auto& [key, force] : forces) {
        if (manned.contains(force)) continue;
        const Row& at = m_keys.at(key);
        m_tables[at.table].Fail(at.row, "key", "the force '" + key + "' holds no ship");
    }
}
