#include "info/HistoryTextReader.h"

#include <fstream>
#include <string>

namespace {

constexpr const char* kSectionMarker = "?";
constexpr const char* kFrameMarker = "！";

} // namespace

bool IsHistoryFrameMarker(const CString& line) { return line == kFrameMarker; }

std::vector<CString> ReadHistorySection(std::istream& in, int section) {
    std::vector<CString> lines;
    if (section < 0) return lines;
    int markers = 0;
    bool inSection = false;
    bool framed = false;
    std::string line;
    while (std::getline(in, line)) {
        // No Shift-JIS trail byte is a CR, so a CR before the LF is always the line end's.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == kSectionMarker) {
            if (inSection) return lines;
            inSection = markers == section;
            ++markers;
            continue;
        }
        if (!inSection) continue;
        CString text(std::move(line));
        if (IsHistoryFrameMarker(text))
            framed = !framed;
        else if (framed)
            text.Insert(0, ' ');
        lines.push_back(std::move(text));
        line.clear();
    }
    return lines;
}

std::vector<CString> ReadHistorySectionFile(const char* path, int section) {
    std::ifstream in(path ? path : "", std::ios::binary);
    if (!in) return {};
    return ReadHistorySection(in, section);
}

std::vector<CString> SplitHistoryText(const char* text) {
    std::vector<CString> lines;
    if (!text) return lines;
    const char* start = text;
    for (const char* p = text; *p; ++p) {
        if (*p == '\n') {
            lines.emplace_back(start, static_cast<int>(p - start));
            start = p + 1;
        }
    }
    if (*start) lines.emplace_back(start);
    return lines;
}
