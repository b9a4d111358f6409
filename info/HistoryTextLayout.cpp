#include "info/HistoryTextLayout.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "info/HistoryTextReader.h"
#include "platform/Sjis.h"

void CHistoryTextLayout::SetCell(int charWidth, int lineHeight) {
    m_nCharWidth = std::max(charWidth, 1);
    m_nLineHeight = std::max(lineHeight, 1);
}

void CHistoryTextLayout::SetLines(std::vector<CString> lines) { m_lines = std::move(lines); }

int CHistoryTextLayout::GetFramedWidth() const {
    int widest = m_nCharWidth;
    bool framed = false;
    for (const CString& line : m_lines) {
        if (IsHistoryFrameMarker(line))
            framed = !framed;
        else if (framed)
            widest = std::max(widest, (line.GetLength() + 1) * m_nCharWidth);
    }
    return widest;
}

void CHistoryTextLayout::WrapLines(int width) {
    m_rows.clear();
    m_frames.clear();
    const int capacity = width / m_nCharWidth;
    bool framed = false;
    HistoryFrame frame;
    for (const CString& line : m_lines) {
        if (IsHistoryFrameMarker(line)) {
            if (!framed) {
                frame = HistoryFrame{static_cast<int>(m_rows.size()), 0, 0};
            } else {
                frame.m_nCloseRow = static_cast<int>(m_rows.size());
                m_frames.push_back(frame);
            }
            framed = !framed;
            m_rows.push_back(HistoryRow{line, true});
            continue;
        }
        if (framed) frame.m_nWidestBytes = std::max(frame.m_nWidestBytes, line.GetLength());
        if (line.IsEmpty()) {
            m_rows.push_back(HistoryRow{});
            continue;
        }
        const std::string_view text(line.GetString(), static_cast<size_t>(line.GetLength()));
        size_t rowStart = 0;
        int room = capacity;
        for (size_t pos = 0; pos < text.size();) {
            const int bytes = SjisCharLength(text, pos);
            // An empty row is never cut off: a character wider than a whole row stands alone.
            if (bytes > room && pos > rowStart) {
                m_rows.push_back(HistoryRow{CString(text.substr(rowStart, pos - rowStart)), false});
                rowStart = pos;
                room = capacity;
            }
            room -= bytes;
            pos += static_cast<size_t>(bytes);
        }
        if (rowStart < text.size()) m_rows.push_back(HistoryRow{CString(text.substr(rowStart)), false});
    }
}

HistoryArrangement CHistoryTextLayout::Arrange(int width, int height, int vertBarWidth, int horzBarHeight) {
    HistoryArrangement a;
    const int framedWidth = GetFramedWidth();
    if (framedWidth > width) {
        a.m_bHorzBar = true;
        m_nContentWidth = framedWidth;
        WrapLines(framedWidth);
        height -= horzBarHeight;
        if (RowsHeight() > height) {
            a.m_bVertBar = true;
            width -= vertBarWidth;
        }
    } else {
        m_nContentWidth = width;
        WrapLines(width);
        if (RowsHeight() > height) {
            a.m_bVertBar = true;
            width -= vertBarWidth;
            if (framedWidth > width) {
                a.m_bHorzBar = true;
                height -= horzBarHeight;
                m_nContentWidth = framedWidth;
                WrapLines(framedWidth);
            } else {
                m_nContentWidth = width;
                WrapLines(width);
            }
        }
    }
    m_nContentHeight = RowsHeight();
    a.m_nTextWidth = width;
    a.m_nTextHeight = height;
    return a;
}
