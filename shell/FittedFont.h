#pragma once
// A screen font that gives way for a text too wide for its box: the font itself when the text
// fits, else the same face a pixel smaller at a time until it does, down to a least size. The
// smaller faces are made once and kept.
#include <map>
#include <memory>

#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "platform/String.h"

class CFittedFont {
public:
    // font: one of the program's fonts, created by the time a text is fitted; not owned.
    CFittedFont(CFont& font, int leastHeight);
    ~CFittedFont();
    CFittedFont(const CFittedFont&) = delete;
    CFittedFont& operator=(const CFittedFont&) = delete;

    // The font to draw text in, on one line, within width pixels, measured on dc (whose font is
    // left as it was); at the least size the text may still be wider.
    CFont& For(CDC& dc, const CString& text, int width);

private:
    CFont& m_font;
    int m_nLeastHeight;
    std::map<int, std::unique_ptr<CFont>> m_smaller; // by em height in pixels
};
