#pragma once
// The scenario tables as the picture generator reads them: tab-separated UTF-8, '#' lines and
// empty lines skipped, a header row naming the columns.
#include <map>
#include <string>
#include <vector>

namespace assetgen {

using GenTableRow = std::map<std::string, std::string>;

// Throws std::runtime_error when the file cannot be read.
std::vector<GenTableRow> ReadGenTable(const std::string& path);
// The cell as a number; 0 when the column is missing.
int IntOf(const GenTableRow& row, const char* column);

} // namespace assetgen
