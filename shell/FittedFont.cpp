#include "shell/FittedFont.h"

#include <cstdlib>

CFittedFont::CFittedFont(CFont& font, int leastHeight) : m_font(font), m_nLeastHeight(leastHeight) {}

CFittedFont::~CFittedFont() = default;

CFont& CFittedFont::For(CDC& dc, const CString& text, int width) {
    const auto fits = [&](CFont& font) {
        CFont* old = dc.SelectObject(&font);
        const bool whole = dc.GetTextExtent(text).cx <= width;
        dc.SelectObject(old);
        return whole;
    };
    LOGFONT face;
    if (!m_font.GetLogFont(&face) || fits(m_font)) return m_font;
    CFont* chosen = &m_font;
    for (int height = std::abs(static_cast<int>(face.lfHeight)) - 1; height >= m_nLeastHeight; --height) {
        std::unique_ptr<CFont>& smaller = m_smaller[height];
        if (!smaller) {
            LOGFONT small = face;
            small.lfHeight = -height;
            smaller = std::make_unique<CFont>();
            smaller->CreateFontIndirect(&small);
        }
        chosen = smaller.get();
        if (fits(*chosen)) break;
    }
    return *chosen;
}
