#include "model/TextHelpers.h"

#include <string_view>

#include "platform/Sjis.h"

namespace {

// The punctuation that Japanese typesetting lets hang past the line end rather than start a line.
bool IsHangingPunctuation(std::string_view ch) { return ch == "、" || ch == "。"; }

} // namespace

void WrapJapaneseText(CString& text, int width, BOOL useCrLf) {
    const std::string_view source = text.str();
    const char* lineBreak = useCrLf ? "\r\n" : "\n";
    std::string wrapped;
    wrapped.reserve(source.size() + source.size() / 8);
    int room = width;
    for (size_t pos = 0; pos < source.size();) {
        const int size = SjisCharLength(source, pos);
        const std::string_view ch = source.substr(pos, static_cast<size_t>(size));
        pos += static_cast<size_t>(size);
        if (ch == "\n") {
            wrapped += lineBreak;
            room = width;
            continue;
        }
        if (size > room && !IsHangingPunctuation(ch)) {
            wrapped += lineBreak;
            room = width;
        }
        wrapped += ch;
        room -= size;
    }
    text = CString(std::move(wrapped));
}

void TruncateToBytes(CString& text, int n) {
    const std::string_view source = text.str();
    size_t end = 0;
    while (end < source.size()) {
        const size_t next = end + static_cast<size_t>(SjisCharLength(source, end));
        if (next > static_cast<size_t>(n < 0 ? 0 : n)) break;
        end = next;
    }
    text = text.Left(static_cast<int>(end));
}
