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
