#pragma once
// The scenario tables as the picture generator reads them: tab-separated UTF-8, '#' lines and
// empty lines skipped, a header row naming the columns; each row a map from column to cell.
#include <map>
#include <string>
#include <vector>

namespace assetgen {

using TableRow = std::map<std::string, std::string>;

// Throws std::runtime_error when the file cannot be read.
std::vector<TableRow> ReadTable(const std::string& path);
// The cell as a number; 0 when the row has no such column.
int IntOf(const TableRow& row, const char* column);

} // namespace assetgen
