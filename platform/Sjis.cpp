/*
 * Converts between CP932 bytes and Unicode through iconv, and steps through CP932 text one
 * character at a time. Decoding goes to UTF-32 in buffer-sized pieces, and the UTF-8 form is
 * encoded from that by hand; the other direction goes straight from UTF-8 to CP932. Each direction
 * has its own descriptor per thread, which every call resets before use. Decoding marks bad input
 * and carries on, while encoding gives up at the first character it cannot convert.
 */
#include "platform/Sjis.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>

namespace {

// One conversion descriptor per direction and thread: iconv_t keeps state, so threads must not
// share one, and opening one per call would cost more than the conversions it serves.
class IconvHandle {
public:
    IconvHandle(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~IconvHandle() {
        if (valid()) iconv_close(m_cd);
    }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;

    // iconv_open reports failure as -1 cast to iconv_t, not as null.
    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    // Null buffers put the descriptor back in its initial state, so a call that stopped halfway
    // leaves nothing behind for the next text.
    void reset() { iconv(m_cd, nullptr, nullptr, nullptr, nullptr); }

    // One step: converts as much as it can. Returns 0, or errno of the stop (EILSEQ, EINVAL, E2BIG).
    int convert(const char*& in, size_t& inLeft, char*& out, size_t& outLeft) {
        // iconv moves both pointers and lowers both counts through the references, so after a stop
        // in points at the offending byte.
        size_t done = iconv(m_cd, const_cast<char**>(&in), &inLeft, &out, &outLeft);
        return done == static_cast<size_t>(-1) ? errno : 0;
    }

private:
    iconv_t m_cd;
};

IconvHandle& Cp932ToUtf32Converter() {
    // Naming the byte order keeps iconv from writing a byte order mark at the front.
    thread_local IconvHandle handle("UTF-32LE", "CP932");
    return handle;
}

IconvHandle& Utf8ToCp932Converter() {
    thread_local IconvHandle handle("CP932", "UTF-8");
    return handle;
}

constexpr char32_t kReplacement = 0xFFFD;

// U+3042, for example, takes the three-byte branch and becomes E3 81 82.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

bool IsSjisLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

int SjisCharLength(std::string_view text, size_t pos) {
    if (pos >= text.size()) return 0;
    // The second byte's value is not checked: whatever follows a lead byte belongs to its
    // character.
    return IsSjisLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
}

size_t SjisNextChar(std::string_view text, size_t pos) {
    if (pos >= text.size()) return text.size();
    return pos + static_cast<size_t>(SjisCharLength(text, pos));
}

std::u32string Cp932ToUtf32(std::string_view cp932) {
    std::u32string result;
    IconvHandle& cd = Cp932ToUtf32Converter();
    if (!cd.valid()) {
        // Without the converter only ASCII can be trusted.
        for (char ch : cp932) result += static_cast<unsigned char>(ch) < 0x80 ? char32_t(ch) : kReplacement;
        return result;
    }
    cd.reset();
    const char* in = cp932.data();
    size_t inLeft = cp932.size();
    char32_t buffer[256];
    while (inLeft > 0) {
        char* out = reinterpret_cast<char*>(buffer);
        size_t outLeft = sizeof buffer;
        int error = cd.convert(in, inLeft, out, outLeft);
        size_t produced = (sizeof buffer - outLeft) / sizeof(char32_t);
        for (size_t i = 0; i < produced; ++i) {
            // UTF-32LE bytes to host order.
            const unsigned char* b = reinterpret_cast<const unsigned char*>(buffer + i);
            result += static_cast<char32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24));
        }
        // Only one byte is skipped, so the byte after a bad lead is tried on its own. 'A' followed
        // by a lone 0x81 gives 'A' and U+FFFD.
        if (error == EILSEQ || error == EINVAL) {
            // A byte CP932 does not define, or a lead byte cut off at the end: mark it and go on.
            result += kReplacement;
            ++in;
            --inLeft;
            cd.reset();
        } else if (error != 0 && error != E2BIG) {
            break;
        }
    }
    return result;
}

std::string Cp932ToUtf8(std::string_view cp932) {
    std::string result;
    // Two CP932 bytes usually become three in UTF-8. This is only a first guess: half-width
    // katakana grow from one byte to three.
    result.reserve(cp932.size() * 3 / 2);
    for (char32_t c : Cp932ToUtf32(cp932)) AppendUtf8(result, c);
    return result;
}

bool Utf8ToCp932(std::string_view utf8, CString& out) {
    IconvHandle& cd = Utf8ToCp932Converter();
    if (!cd.valid()) return false;
    cd.reset();
    std::string result;
    const char* in = utf8.data();
    size_t inLeft = utf8.size();
    char buffer[256];
    while (inLeft > 0) {
        char* o = buffer;
        size_t outLeft = sizeof buffer;
        int error = cd.convert(in, inLeft, o, outLeft);
        result.append(buffer, sizeof buffer - outLeft);
        // E2BIG only means the buffer is full, so the loop goes round again. A sequence cut off at
        // the end (EINVAL) is refused like any other error.
        if (error != 0 && error != E2BIG) return false;
    }
    out = CString(std::move(result));
    return true;
}
