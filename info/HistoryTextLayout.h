#pragma once
// The rows of the history window, laid out without a window: running text wrapped to a width in
// Shift-JIS bytes, framed blocks never wrapped, and the choice of scroll bars for a client area.
#include <vector>

#include "platform/String.h"

// One display row. A "！" line of the source stays a row of its own that shows no characters;
// only such a row opens or closes a framed block, never a wrapped piece that happens to read "！".
struct HistoryRow {
    CString m_strText;
    bool m_bFrameMarker = false;
};

// A closed framed block: the rows of its two "！" lines and its widest line in bytes.
struct HistoryFrame {
    int m_nOpenRow = 0;
    int m_nCloseRow = 0;
    int m_nWidestBytes = 0;
};

// What a layout decided for a client area.
struct HistoryArrangement {
    bool m_bHorzBar = false;
    bool m_bVertBar = false;
    int m_nTextWidth = 0;  // the client width the bars leave
    int m_nTextHeight = 0; // the height the bars leave for rows
};

class CHistoryTextLayout {
public:
    // The character cell of the window's font: the width of one byte and the height of a row.
    void SetCell(int charWidth, int lineHeight);
    int GetCharWidth() const { return m_nCharWidth; }
    int GetLineHeight() const { return m_nLineHeight; }

    // Replaces the source lines; the rows stay until the next wrap.
    void SetLines(std::vector<CString> lines);
    const std::vector<CString>& GetLines() const { return m_lines; }

    // The width a framed block needs: its widest line in bytes plus one, in characters; at least
    // one character.
    int GetFramedWidth() const;

    // Wraps the source lines into rows of width ÷ character width bytes. A double-byte character
    // that would cross the row's end starts the next row; there are no other breaking rules.
    void WrapLines(int width);

    // Lays the rows out in a client area of width × height without bars, given the bars' sizes:
    // a framed block wider than the area takes a horizontal bar and sets the wrap width, rows
    // taller than the area take a vertical bar, which may in turn make the framed block too wide.
    HistoryArrangement Arrange(int width, int height, int vertBarWidth, int horzBarHeight);

    const std::vector<HistoryRow>& GetRows() const { return m_rows; }
    // The closed framed blocks of the rows, in order; a block left open at the end has none.
    const std::vector<HistoryFrame>& GetFrames() const { return m_frames; }
    int GetContentWidth() const { return m_nContentWidth; }
    int GetContentHeight() const { return m_nContentHeight; }

private:
    int RowsHeight() const { return static_cast<int>(m_rows.size()) * m_nLineHeight; }

    int m_nCharWidth = 1;
    int m_nLineHeight = 1;
    std::vector<CString> m_lines;
    std::vector<HistoryRow> m_rows;
    std::vector<HistoryFrame> m_frames;
    int m_nContentWidth = 0;
    int m_nContentHeight = 0;
};
