/*
 * Implements a string of CP932 bytes on top of std::string. Lengths and positions count bytes, but
 * searching, trimming, case changes and replacing walk from the front character by character with
 * the Sjis helpers, so a trail byte that looks like ASCII is not mistaken for it. Left, Mid,
 * Right, Insert and Delete clamp their arguments and cut at the byte they are given, so callers
 * must pass character boundaries. Text that may point into the string itself is copied before the
 * string changes.
 */
#include "platform/String.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/Sjis.h"

namespace {

bool IsTrimSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

// Independent of the locale: bytes from 0x80 up, lead bytes included, pass through unchanged.
char AsciiLower(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }
char AsciiUpper(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch; }

int Sign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

// Byte-wise, as unsigned bytes: lead bytes sort after ASCII, as the game's strcmp sorts them.
int CompareBytes(std::string_view a, std::string_view b) { return Sign(a.compare(b)); }

int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

} // namespace

CString::CString(const char* text) : m_str(text ? text : "") {}

CString::CString(const char* text, int length) {
    // Copies by length, so zero bytes inside the text are kept.
    if (text && length > 0) m_str.assign(text, static_cast<size_t>(length));
}

CString::CString(char ch, int repeat) {
    if (repeat > 0) m_str.assign(static_cast<size_t>(repeat), ch);
}

CString& CString::operator=(const char* text) {
    if (!text) {
        m_str.clear();
    } else if (text >= m_str.data() && text <= m_str.data() + m_str.size()) {
        m_str = std::string(text); // a tail of ourselves: copy before assigning
    } else {
        m_str.assign(text);
    }
    return *this;
}

CString& CString::operator=(char ch) {
    m_str.assign(1, ch);
    return *this;
}

CString& CString::operator+=(const char* text) {
    if (text) m_str += std::string(text); // copied first: text may point into ourselves
    return *this;
}

int CString::Compare(const char* text) const { return CompareBytes(m_str, text ? text : ""); }

// Walks both strings in step; since everything before i matched, both are at the same character
// boundary. "ABC" against "abd" differs at the third byte, 'c' before 'd', and gives -1.
int CString::CompareNoCase(const char* text) const {
    std::string_view a = m_str;
    std::string_view b = text ? text : "";
    size_t i = 0;
    while (i < a.size() && i < b.size()) {
        unsigned char ca = static_cast<unsigned char>(AsciiLower(a[i]));
        unsigned char cb = static_cast<unsigned char>(AsciiLower(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
        // Equal lead bytes: the trail bytes compare exactly, since a trail byte in 'A'..'z' is no letter.
        if (IsSjisLeadByte(ca) && i + 1 < a.size() && i + 1 < b.size()) {
            unsigned char ta = static_cast<unsigned char>(a[i + 1]);
            unsigned char tb = static_cast<unsigned char>(b[i + 1]);
            if (ta != tb) return ta < tb ? -1 : 1;
            i += 2;
        } else {
            ++i;
        }
    }
    // One string is now a prefix of the other, and the shorter sorts first. A lone lead byte at
    // the end of one also arrives here, after the single step above.
    if (a.size() == b.size()) return 0;
    return i < b.size() ? -1 : 1;
}

int CString::Find(char ch, int start) const {
    if (start < 0) start = 0;
    // Starts at 0 even when start is larger, because only a walk from the front knows where
    // characters begin. In the bytes 83 5C 5C, searching for 5C gives 2: the one at 1 is a trail
    // byte.
    for (size_t pos = 0; pos < m_str.size(); pos = SjisNextChar(m_str, pos)) {
        if (static_cast<int>(pos) >= start && SjisCharLength(m_str, pos) == 1 && m_str[pos] == ch)
            return static_cast<int>(pos);
    }
    return -1;
}

int CString::Find(const char* sub, int start) const {
    if (!sub) return -1;
    if (start < 0) start = 0;
    // start may equal the length, where an empty needle is still found.
    if (start > GetLength()) return -1;
    std::string_view needle = sub;
    if (needle.empty()) return start;
    for (size_t pos = 0; pos < m_str.size(); pos = SjisNextChar(m_str, pos)) {
        if (static_cast<int>(pos) >= start && m_str.compare(pos, needle.size(), needle) == 0)
            return static_cast<int>(pos);
    }
    return -1;
}

// Goes forward and keeps the last hit, since a backward scan could not tell a trail byte from a
// single one.
int CString::ReverseFind(char ch) const {
    int found = -1;
    for (size_t pos = 0; pos < m_str.size(); pos = SjisNextChar(m_str, pos)) {
        if (SjisCharLength(m_str, pos) == 1 && m_str[pos] == ch) found = static_cast<int>(pos);
    }
    return found;
}

int CString::FindOneOf(const char* chars) const {
    if (!chars) return -1;
    std::string_view set = chars;
    for (size_t pos = 0; pos < m_str.size(); pos = SjisNextChar(m_str, pos)) {
        // Compares whole characters, so the set may hold double-byte ones and a trail byte cannot
        // match on its own.
        std::string_view ch(m_str.data() + pos, static_cast<size_t>(SjisCharLength(m_str, pos)));
        for (size_t s = 0; s < set.size(); s = SjisNextChar(set, s)) {
            if (set.substr(s, static_cast<size_t>(SjisCharLength(set, s))) == ch) return static_cast<int>(pos);
        }
    }
    return -1;
}

CString CString::Left(int count) const {
    count = Clamp(count, 0, GetLength());
    return CString(m_str.substr(0, static_cast<size_t>(count)));
}

// The full length is more than enough as a count; the other overload cuts it to what remains.
CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
    first = Clamp(first, 0, GetLength());
    // first is clamped before this, so the upper bound cannot be negative. Mid(3, 10) of "hello"
    // becomes 3 and 2, giving "lo".
    count = Clamp(count, 0, GetLength() - first);
    return CString(m_str.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Right(int count) const {
    count = Clamp(count, 0, GetLength());
    return CString(m_str.substr(m_str.size() - static_cast<size_t>(count)));
}

namespace {

// Walks characters so that a trail byte equal to the trimmed byte is never cut off its lead.
template <typename Pred> void TrimLeftWhere(std::string& s, Pred trimmed) {
    size_t pos = 0;
    while (pos < s.size() && SjisCharLength(s, pos) == 1 && trimmed(s[pos])) ++pos;
    s.erase(0, pos);
}

// keep ends up just past the last character that must stay. For "ab" and two spaces it is 2; when
// everything is trimmable it stays 0 and the string is emptied.
template <typename Pred> void TrimRightWhere(std::string& s, Pred trimmed) {
    size_t keep = 0;
    for (size_t pos = 0; pos < s.size(); pos = SjisNextChar(s, pos)) {
        if (SjisCharLength(s, pos) != 1 || !trimmed(s[pos])) keep = SjisNextChar(s, pos);
    }
    s.erase(keep);
}

} // namespace

CString& CString::TrimLeft() {
    TrimLeftWhere(m_str, IsTrimSpace);
    return *this;
}

CString& CString::TrimRight() {
    TrimRightWhere(m_str, IsTrimSpace);
    return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::TrimLeft(char ch) {
    TrimLeftWhere(m_str, [ch](char c) { return c == ch; });
    return *this;
}

CString& CString::TrimRight(char ch) {
    TrimRightWhere(m_str, [ch](char c) { return c == ch; });
    return *this;
}

CString& CString::MakeUpper() {
    for (size_t pos = 0; pos < m_str.size(); pos = SjisNextChar(m_str, pos)) {
        // Double-byte characters are skipped whole, so full-width letters keep their case.
        if (SjisCharLength(m_str, pos) == 1) m_str[pos] = AsciiUpper(m_str[pos]);
    }
    return *this;
}

CString& CString::MakeLower() {
    for (size_t pos = 0; pos < m_str.size(); pos = SjisNextChar(m_str, pos)) {
        if (SjisCharLength(m_str, pos) == 1) m_str[pos] = AsciiLower(m_str[pos]);
    }
    return *this;
}

int CString::Replace(char oldCh, char newCh) {
    int count = 0;
    for (size_t pos = 0; pos < m_str.size(); pos = SjisNextChar(m_str, pos)) {
        if (SjisCharLength(m_str, pos) == 1 && m_str[pos] == oldCh) {
            m_str[pos] = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char* oldText, const char* newText) {
    // An empty needle would match everywhere without moving pos, and the loop would not end.
    if (!oldText || !*oldText) return 0;
    std::string_view from = oldText;
    std::string to = newText ? newText : ""; // copied: either may point into ourselves
    std::string needle(from);
    std::string result;
    int count = 0;
    size_t pos = 0;
    while (pos < m_str.size()) {
        // Tried only at character boundaries. The scan reads the old string and writes a new one,
        // so inserted text is not searched again: replacing "aa" by "b" in "aaa" gives "ba" and a
        // count of 1.
        if (m_str.compare(pos, needle.size(), needle) == 0) {
            result += to;
            pos += needle.size();
            ++count;
        } else {
            size_t next = SjisNextChar(m_str, pos);
            result.append(m_str, pos, next - pos);
            pos = next;
        }
    }
    if (count) m_str = std::move(result);
    return count;
}

int CString::Remove(char ch) {
    std::string result;
    int count = 0;
    for (size_t pos = 0; pos < m_str.size();) {
        size_t next = SjisNextChar(m_str, pos);
        // A length of 1 marks a single-byte character, so a trail byte equal to ch stays.
        if (next - pos == 1 && m_str[pos] == ch) {
            ++count;
        } else {
            result.append(m_str, pos, next - pos);
        }
        pos = next;
    }
    m_str = std::move(result);
    return count;
}

int CString::Insert(int index, const char* text) {
    if (text) {
        std::string copy = text;
        // A negative index inserts at the front, one past the end appends.
        m_str.insert(static_cast<size_t>(Clamp(index, 0, GetLength())), copy);
    }
    return GetLength();
}

int CString::Insert(int index, char ch) {
    m_str.insert(static_cast<size_t>(Clamp(index, 0, GetLength())), 1, ch);
    return GetLength();
}

int CString::Delete(int index, int count) {
    index = Clamp(index, 0, GetLength());
    count = Clamp(count, 0, GetLength() - index);
    m_str.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

namespace {

// Formats into the stack buffer first and goes to the heap only when the text is too long.
// vsnprintf uses up its va_list, so each pass works on a copy.
std::string FormatToString(const char* format, va_list args) {
    char small[256];
    va_list copy;
    va_copy(copy, args);
    int needed = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    // A formatting error yields an empty string: Format clears the text, AppendFormat adds
    // nothing.
    if (needed < 0) return {};
    // needed leaves out the terminator, so 255 characters still fit and 256 do not.
    if (static_cast<size_t>(needed) < sizeof small) return std::string(small, static_cast<size_t>(needed));
    std::string out(static_cast<size_t>(needed), '\0');
    va_copy(copy, args);
    // The extra byte is the terminator, which lands on the string's own closing zero.
    std::vsnprintf(out.data(), out.size() + 1, format, copy);
    va_end(copy);
    return out;
}

} // namespace

void CString::FormatV(const char* format, va_list args) {
    // Built apart first: an argument may be our own buffer.
    m_str = format ? FormatToString(format, args) : std::string();
}

void CString::AppendFormat(const char* format, ...) {
    if (!format) return;
    va_list args;
    va_start(args, format);
    // Finished before the string grows, so an argument may point into it.
    std::string tail = FormatToString(format, args);
    va_end(args);
    m_str += tail;
}

// Only grows the string, filling with zeros. Until ReleaseBuffer is called the padding counts as
// part of the length, and a change to the string may invalidate the pointer.
char* CString::GetBuffer(int minLength) {
    if (minLength > GetLength()) m_str.resize(static_cast<size_t>(minLength));
    return m_str.data();
}

void CString::ReleaseBuffer(int newLength) {
    // A negative length looks for the terminator without reading past the buffer: after
    // GetBuffer(260) and writing "abc" the length becomes 3. A given length is cut to the buffer's
    // size, so it cannot lengthen the string.
    size_t length = newLength < 0 ? strnlen(m_str.data(), m_str.size())
                                  : std::min(static_cast<size_t>(newLength), m_str.size());
    m_str.resize(length);
}
