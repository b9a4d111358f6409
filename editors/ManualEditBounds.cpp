#include "editors/ManualEditBounds.h"

#include <string_view>
#include <vector>

#include "model/FillerText.h"
#include "platform/Sjis.h"

namespace {

constexpr std::string_view kBoundsPlaceholder = "%s";
// The word between the two bounds of every range message.
constexpr std::string_view kBoundsSeparator = "から";

// Where each placeholder starts, and whether "から" comes before it, found character by
// character: a byte search could meet the second byte of one character and the first of the next.
struct BoundsPlaceholder {
    size_t at;
    bool afterSeparator;
};

std::vector<BoundsPlaceholder> FindBoundsPlaceholders(std::string_view text) {
    std::vector<BoundsPlaceholder> found;
    bool separatorSeen = false;
    for (size_t pos = 0; pos < text.size(); pos = SjisNextChar(text, pos)) {
        const std::string_view rest = text.substr(pos);
        if (rest.starts_with(kBoundsSeparator)) separatorSeen = true;
        if (rest.starts_with(kBoundsPlaceholder)) found.push_back({pos, separatorSeen});
    }
    return found;
}

} // namespace

bool IsWithinBounds(int value, ManualEditBounds bounds) { return value >= bounds.low && value <= bounds.high; }

CString FormatBoundsMessage(const char* message, ManualEditBounds bounds) {
    const std::string_view text = message ? message : "";
    const std::vector<BoundsPlaceholder> placeholders = FindBoundsPlaceholders(text);
    CString result;
    size_t copied = 0;
    for (size_t i = 0; i < placeholders.size(); ++i) {
        const BoundsPlaceholder& p = placeholders[i];
        result.Append(text.data() + copied, static_cast<int>(p.at - copied));
        const bool upper = placeholders.size() > 1 ? i > 0 : p.afterSeparator;
        AppendFullWidthNumber(result, upper ? bounds.high : bounds.low);
        copied = p.at + kBoundsPlaceholder.size();
    }
    result.Append(text.data() + copied, static_cast<int>(text.size() - copied));
    return result;
}
