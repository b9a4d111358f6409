#include "editors/ManualFieldBounds.h"

#include "model/FillerText.h"

namespace {

CString FullWidthBound(int bound) {
    CString text;
    AppendFullWidthNumber(text, bound);
    return text;
}

} // namespace

CString FormatManualRangeMessage(const char* message, ManualNamedBound named, ManualFieldBounds bounds) {
    CString text(message);
    const int first = text.Find("%s");
    if (first < 0) return text;
    const bool both = text.Find("%s", first + 2) >= 0;
    const int firstBound = both || named == ManualNamedBound::Low ? bounds.low : bounds.high;
    CString result = text.Left(first) + FullWidthBound(firstBound);
    CString rest = text.Mid(first + 2);
    if (both) {
        const int second = rest.Find("%s");
        result += rest.Left(second) + FullWidthBound(bounds.high);
        rest = rest.Mid(second + 2);
    }
    return result + rest;
}

ManualEditVerdict CheckManualValue(const std::optional<ManualFieldBounds>& bounds, int value, const char* message,
                                   ManualNamedBound named) {
    ManualEditVerdict verdict;
    if (!bounds) return verdict;
    if (value < bounds->low || value > bounds->high) {
        verdict.message = FormatManualRangeMessage(message, named, *bounds);
        return verdict;
    }
    verdict.accepted = true;
    return verdict;
}
