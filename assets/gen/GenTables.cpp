/*
 * Turns a table file into one map per data row, keyed by the header's column names, and reads
 * whole numbers out of such a row.
 */
#include "assets/gen/GenTables.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace assetgen {

std::vector<GenTableRow> ReadGenTable(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<GenTableRow> rows;
    std::vector<std::string> header;
    std::string line;
    while (std::getline(in, line)) {
        // Without this, a file with CRLF line ends could keep the '\r' in the last cell and in the
        // last column's name, and lookups of that column would miss.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream cellsOf(line);
        std::string cell;
        while (std::getline(cellsOf, cell, '\t'))
            cells.push_back(cell);
        if (header.empty()) {
            header = cells;
            continue;
        }
        GenTableRow row;
        // A short row simply lacks its trailing columns, and cells beyond the header are dropped.
        for (size_t i = 0; i < header.size() && i < cells.size(); ++i)
            row[header[i]] = cells[i];
        rows.push_back(std::move(row));
    }
    return rows;
}

int IntOf(const GenTableRow& row, const char* column) {
    const auto it = row.find(column);
    // atoi stops at the first non-digit, so "12t" gives 12, while an empty cell or plain text
    // gives 0.
    return it == row.end() ? 0 : std::atoi(it->second.c_str());
}

} // namespace assetgen
