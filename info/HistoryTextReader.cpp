#include "info/HistoryTextReader.h"

#include <cerrno>
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/Exceptions.h"
#include "platform/File.h"

namespace {

constexpr const char* kSectionMarker = "?";
constexpr const char* kFrameMarker = "！";
// The largest text read: a hundred times the largest the game ships (about 42 KB).
constexpr std::uint64_t kMaxHistoryTextSize = std::uint64_t{4} << 20;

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

std::vector<CString> ReadHistorySectionFile(const char* path, int section, CString* error) {
    // Opened as the saves are: a regular file only, so a FIFO or a device under the name is refused
    // at once instead of hanging the game or reading without end.
    CFile file;
    CFileException refusal;
    if (!path || !file.Open(path, CFile::modeRead, &refusal)) {
        if (error && refusal.m_lOsError != ENOENT) *error = refusal.GetErrorMessage();
        return {};
    }
    const std::uint64_t length = file.GetLength();
    if (length > kMaxHistoryTextSize) {
        if (error) *error = CArchiveException(CArchiveException::badIndex, path).GetErrorMessage();
        return {};
    }
    std::string bytes(static_cast<size_t>(length), '\0');
    bytes.resize(bytes.empty() ? 0 : file.Read(bytes.data(), static_cast<unsigned int>(bytes.size())));
    std::istringstream in(std::move(bytes));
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
