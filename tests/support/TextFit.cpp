#include "tests/support/TextFit.h"

#include "platform/Sjis.h"

namespace {

std::string TextFitRectText(const CRect& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

} // namespace

::testing::AssertionResult TextExtentFitsBox(const CString& text, CSize extent, const CRect& box) {
    if (extent.cx <= box.Width() && extent.cy <= box.Height()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << '"' << Cp932ToUtf8(text.str()) << "\" takes " << extent.cx << " x "
                                         << extent.cy << " pixels, its box " << TextFitRectText(box) << " only "
                                         << box.Width() << " x " << box.Height();
}

::testing::AssertionResult TextFitsBox(const CDC& dc, const CString& text, const CRect& box) {
    return TextExtentFitsBox(text, dc.GetTextExtent(text), box);
}

::testing::AssertionResult BoxInside(const CRect& inner, const CRect& outer) {
    if (inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
        inner.bottom <= outer.bottom)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << TextFitRectText(inner) << " reaches out of " << TextFitRectText(outer);
}

DrawnTextRecorder::DrawnTextRecorder() {
    SetDrawnTextWatcher([this](const DrawnTextLine& line) {
        m_lines.push_back({line.surface, std::string(line.text), line.ink, line.shownPixels, line.shown});
    });
}

DrawnTextRecorder::~DrawnTextRecorder() { SetDrawnTextWatcher(nullptr); }

::testing::AssertionResult LineShowsWhole(const DrawnTextRecorder::Line& line) {
    const int all = line.ink.Width() * line.ink.Height();
    if (line.shownPixels >= all) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << '"' << Cp932ToUtf8(line.text) << "\" at " << TextFitRectText(line.ink)
                                         << " shows " << line.shownPixels << " of its inked " << all << " pixels";
}
