#pragma once
// Whether a drawn text shows whole: the text's extent, measured by the text layout in the font it
// is drawn with, against the box it is drawn into (a cell, a button, a caption bar), and a box
// against what holds it (a label in its window, a window on the screen). A text wider or taller
// than its box is cut there or runs over what lies beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/DC.h"
#include "platform/Geometry.h"
#include "platform/String.h"

// A single line of that extent fits the box.
::testing::AssertionResult TextExtentFitsBox(const CString& text, CSize extent, const CRect& box);
// text, in the font selected into dc, fits the box on a single line.
::testing::AssertionResult TextFitsBox(const CDC& dc, const CString& text, const CRect& box);
// inner lies wholly inside outer.
::testing::AssertionResult BoxInside(const CRect& inner, const CRect& outer);

// Every line of text any DC draws while the recorder lives (one recorder at a time).
class DrawnTextRecorder {
public:
    struct Line {
        const CSurface* surface = nullptr;
        std::string text; // CP932
        CRect ink;        // surface coordinates
        int shownPixels = 0;
        CRect shown; // the box of the pixels shown
    };
    DrawnTextRecorder();
    ~DrawnTextRecorder();
    DrawnTextRecorder(const DrawnTextRecorder&) = delete;
    DrawnTextRecorder& operator=(const DrawnTextRecorder&) = delete;
    const std::vector<Line>& Lines() const { return m_lines; }
    void Clear() { m_lines.clear(); }

private:
    std::vector<Line> m_lines;
};

// No pixel of the drawn line's glyphs was clipped away: neither its box nor its window cut it.
::testing::AssertionResult LineShowsWhole(const DrawnTextRecorder::Line& line);
