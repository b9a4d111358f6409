#include "model/StringArrayPlus.h"

#include <cstdint>

#include "model/OwningArrays.h"
#include "model/TextHelpers.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CStringArrayPlus, CObject, 1)

CStringArrayPlus::~CStringArrayPlus() { Clear(); }

CString* CStringArrayPlus::GetAt(int index) const {
    if (index < 0 || index >= GetSize()) return nullptr;
    return m_lines[static_cast<size_t>(index)].get();
}

void CStringArrayPlus::AddLine(const char* text) { m_lines.push_back(std::make_unique<CString>(text)); }

void CStringArrayPlus::AddLineColor(const char* text, COLORREF color) {
    if (!m_pColors) m_pColors = std::make_unique<CDWordArray>();
    while (m_pColors->GetSize() < GetSize())
        m_pColors->Add(kDefaultLineColor);
    AddLine(text);
    m_pColors->Add(color);
}

COLORREF CStringArrayPlus::GetLineColor(int index) const {
    if (!m_pColors || index < 0 || index >= m_pColors->GetSize()) return kDefaultLineColor;
    return m_pColors->GetAt(index);
}

int CStringArrayPlus::IndexOf(const char* text) const {
    for (int i = 0; i < GetSize(); ++i) {
        if (*m_lines[static_cast<size_t>(i)] == text) return i;
    }
    return -1;
}

void CStringArrayPlus::AddWrapped(const char* text) { AddWrappedWidth(text, kDefaultWrapWidth); }

void CStringArrayPlus::AddWrappedWidth(const char* text, int width) {
    CString rest(text);
    WrapJapaneseText(rest, width, FALSE);
    for (int lineFeed = rest.Find('\n'); lineFeed >= 0; lineFeed = rest.Find('\n')) {
        AddLine(rest.Left(lineFeed));
        rest = rest.Mid(lineFeed + 1);
    }
    if (!rest.IsEmpty()) AddLine(rest);
}

void CStringArrayPlus::Clear() {
    m_lines.clear();
    m_pColors.reset();
}

void CStringArrayPlus::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << std::int32_t{1} << static_cast<std::int32_t>(GetSize());
        for (const auto& line : m_lines)
            ar << *line;
        return;
    }
    std::int32_t version = 0;
    ar >> version;
    const int count = ReadArrayCount(ar);
    // Read every line before the old ones go, so a truncated file leaves the list as it was.
    std::vector<std::unique_ptr<CString>> lines;
    for (int i = 0; i < count; ++i) {
        auto line = std::make_unique<CString>();
        ar >> *line;
        lines.push_back(std::move(line));
    }
    Clear();
    m_lines = std::move(lines);
}
