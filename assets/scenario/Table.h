#pragma once
// One scenario table as the builder reads it: UTF-8, tab-separated, a header row that names the
// columns, one row per record. Lines that start with '#' and empty lines are skipped, so a table
// can explain itself. Every error names the file, the line and, where there is one, the column, so
// whoever edits a table can find the cell at once.
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/String.h"

// The highest code of a table of names indexed by code: what a cell naming a code may hold at most.
template <typename T, size_t N> constexpr int LastCode(const T (&)[N]) { return static_cast<int>(N) - 1; }

class CTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CTable {
public:
    // Throws CTableError when the file cannot be read or is not a table.
    static CTable ReadFile(const std::string& path);
    // name is what errors call the text; a trailing CR on a line is dropped.
    static CTable Parse(std::string_view text, const std::string& name);

    const std::string& GetName() const { return m_name; }
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    // The line of the file the row stands on, from 1.
    int GetLine(int row) const { return m_rows.at(static_cast<size_t>(row)).line; }

    // Throws when the table has no such column, so a missing column fails even in an empty table.
    void RequireColumns(std::initializer_list<const char*> names) const;

    const std::string& GetCell(int row, const char* column) const;
    // The cell in CP932; refuses text that CP932 cannot encode.
    CString GetText(int row, const char* column) const;
    // The same, refused when it takes more than maxBytes in CP932 (the editors' field sizes).
    CString GetText(int row, const char* column, int maxBytes) const;
    // A whole decimal number, optionally negative, inside [min, max].
    int GetInt(int row, const char* column, int min, int max) const;
    // A date of the war written "1941-12-1" (year, month 1-12, period of the month 1-10), as the
    // game turn it falls on; dates before the opening turn are refused.
    int GetTurn(int row, const char* column) const;

    // The rows keep says yes to, as a table of their own: the same name and columns, each row on
    // its line of the file, so errors still point into it.
    template <typename Keep> CTable SelectRows(Keep keep) const {
        CTable selected = *this;
        selected.m_rows.clear();
        for (int row = 0; row < GetRowCount(); ++row)
            if (keep(row)) selected.m_rows.push_back(m_rows[static_cast<size_t>(row)]);
        return selected;
    }

    // Refuses a row whose number in the column is not its place: tables whose records are kept by
    // index count 0, 1, 2, ... without gaps.
    void CheckRowIndex(int row, const char* column) const;

    // "name:line: column 'c': what", for errors of the callers' own checks.
    [[noreturn]] void Fail(int row, const char* column, const std::string& what) const;

private:
    struct Row {
        int line;
        std::vector<std::string> cells;
    };

    size_t FindColumn(const char* column) const;

    std::string m_name;
    int m_headerLine = 0;
    std::vector<std::string> m_columns;
    std::vector<Row> m_rows;
};
