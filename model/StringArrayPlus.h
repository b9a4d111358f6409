#pragma once
// A list of text lines, optionally coloured: battle logs, reports, the turn-event messages, and the
// names the player has typed (saved in the game file).
#include <memory>
#include <vector>

#include "platform/Collections.h"
#include "platform/Object.h"
#include "platform/String.h"
#include "platform/Types.h"

class CStringArrayPlus : public CObject {
    DECLARE_SERIAL(CStringArrayPlus)
public:
    // The colour of a line that was added without one.
    static constexpr COLORREF kDefaultLineColor = RGB(255, 255, 255);
    static constexpr int kDefaultWrapWidth = 60;

    CStringArrayPlus() = default;
    ~CStringArrayPlus() override;
    CStringArrayPlus(const CStringArrayPlus&) = delete;
    CStringArrayPlus& operator=(const CStringArrayPlus&) = delete;

    // Record: int version 1, int count, each line as an archive string. Colours are not saved, and
    // a loaded list has none.
    void Serialize(CArchive& ar) override;

    int GetSize() const { return static_cast<int>(m_lines.size()); }
    int GetCount() const { return GetSize(); }
    bool IsEmpty() const { return m_lines.empty(); }
    // The line's string, null for an index out of range.
    CString* GetAt(int index) const;

    void AddLine(const char* text);
    void AddLineColor(const char* text, COLORREF color);
    COLORREF GetLineColor(int index) const;
    // First line equal to text byte for byte, -1 when none.
    int IndexOf(const char* text) const;
    // Wraps the text at width bytes (60 for AddWrapped) and adds each line; an empty part between
    // two line feeds is an empty line, a final line feed adds none.
    void AddWrapped(const char* text);
    void AddWrappedWidth(const char* text, int width);
    // Removes every line and the colours.
    void Clear();

    // Kept for the list's owners, which set it as for every game array. The list makes each line
    // itself and so always frees what it made: nobody else could.
    int m_bOwnsElements = 0;

private:
    std::vector<std::unique_ptr<CString>> m_lines;
    // Created by the first coloured line; may be shorter than the list.
    std::unique_ptr<CDWordArray> m_pColors;
};
