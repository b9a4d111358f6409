#include "assets/scenario/Table.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>

#include "model/TurnDate.h"
#include "platform/Sjis.h"

namespace {

std::vector<std::string> SplitTabs(std::string_view line) {
    std::vector<std::string> cells;
    for (;;) {
        const size_t tab = line.find('\t');
        cells.emplace_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return cells;
        line.remove_prefix(tab + 1);
    }
}

std::string Where(const std::string& name, int line) { return name + ":" + std::to_string(line) + ": "; }

} // namespace

CTable CTable::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw CTableError(path + ": cannot be opened");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw CTableError(path + ": cannot be read");
    return Parse(text, path);
}

CTable CTable::Parse(std::string_view text, const std::string& name) {
    CTable table;
    table.m_name = name;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A byte-order mark would otherwise become part of the first column's name.
        if (lineNumber == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
        if (line.empty() || line.front() == '#') continue;

        std::vector<std::string> cells = SplitTabs(line);
        if (table.m_headerLine == 0) {
            table.m_headerLine = lineNumber;
            for (size_t i = 0; i < cells.size(); ++i) {
                if (cells[i].empty())
                    throw CTableError(Where(name, lineNumber) + "column " + std::to_string(i + 1) + " has no name");
                for (size_t j = 0; j < i; ++j)
                    if (cells[j] == cells[i])
                        throw CTableError(Where(name, lineNumber) + "column '" + cells[i] + "' appears twice");
            }
            table.m_columns = std::move(cells);
            continue;
        }
        if (cells.size() != table.m_columns.size())
            throw CTableError(Where(name, lineNumber) + std::to_string(cells.size()) + " cells where the header has " +
                              std::to_string(table.m_columns.size()));
        table.m_rows.push_back(Row{lineNumber, std::move(cells)});
    }
    if (table.m_headerLine == 0) throw CTableError(name + ": no header row");
    return table;
}

size_t CTable::FindColumn(const char* column) const {
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i] == column) return i;
    throw CTableError(Where(m_name, m_headerLine) + "no column '" + column + "'");
}

void CTable::RequireColumns(std::initializer_list<const char*> names) const {
    for (const char* name : names)
        FindColumn(name);
}

void CTable::Fail(int row, const char* column, const std::string& what) const {
    throw CTableError(Where(m_name, GetLine(row)) + "column '" + column + "': " + what);
}

const std::string& CTable::GetCell(int row, const char* column) const {
    const size_t index = FindColumn(column);
    return m_rows.at(static_cast<size_t>(row)).cells[index];
}

CString CTable::GetText(int row, const char* column) const {
    const std::string& cell = GetCell(row, column);
    CString text;
    if (!Utf8ToCp932(cell, text)) Fail(row, column, "'" + cell + "' is not UTF-8 text that Shift-JIS (CP932) can hold");
    return text;
}

CString CTable::GetText(int row, const char* column, int maxBytes) const {
    CString text = GetText(row, column);
    if (text.GetLength() > maxBytes)
        Fail(row, column,
             std::to_string(text.GetLength()) + " bytes in Shift-JIS; the game holds " + std::to_string(maxBytes));
    return text;
}

void CTable::CheckRowIndex(int row, const char* column) const {
    if (GetInt(row, column, 0, std::numeric_limits<int>::max()) != row)
        Fail(row, column, "indices run 0, 1, 2, ... without gaps; this row is index " + std::to_string(row));
}

int CTable::GetInt(int row, const char* column, int min, int max) const {
    const std::string& cell = GetCell(row, column);
    int value = 0;
    const char* first = cell.data();
    const char* last = first + cell.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range) Fail(row, column, cell + " is far out of range");
    if (cell.empty() || error != std::errc{} || end != last) Fail(row, column, "'" + cell + "' is not a whole number");
    if (value < min || value > max)
        Fail(row, column, std::to_string(value) + " lies outside " + std::to_string(min) + ".." + std::to_string(max));
    return value;
}

int CTable::GetTurn(int row, const char* column) const {
    const std::string& cell = GetCell(row, column);
    int parts[3] = {};
    const char* at = cell.data();
    const char* last = at + cell.size();
    for (int i = 0; i < 3; ++i) {
        const auto [end, error] = std::from_chars(at, last, parts[i]);
        const bool separatorOk = i < 2 ? end != last && *end == '-' : end == last;
        if (error != std::errc{} || end == at || *at == '-' || !separatorOk)
            Fail(row, column, "'" + cell + "' is no date of the form 1941-12-1");
        at = end + 1;
    }
    // The calendar would read a two-digit year as one of the 1900s; a table says what it means.
    if (parts[0] < 1900 || parts[0] > 2099) Fail(row, column, "'" + cell + "' needs a four-digit year of the 1900s");
    if (parts[1] < 1 || parts[1] > 12 || parts[2] < 1 || parts[2] > 10)
        Fail(row, column, "'" + cell + "' has no month 1-12 and period 1-10");
    const int turn = CTurnDate{parts[0], parts[1], parts[2]}.GetTurn();
    if (turn < 0) Fail(row, column, "'" + cell + "' lies before the war's first turn, 1941-12-1");
    return turn;
}
