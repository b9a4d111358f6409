/*
 * Moves numbers and strings between a CFile and memory through one buffer, in the direction fixed
 * at construction. The stream operators go through Store and Load, which turn values into
 * little-endian bytes, and those through Write and ReadExact. When storing, m_pos counts the bytes
 * waiting to be written; when loading, the bytes from m_pos to m_limit are read from the file but
 * not yet handed out. So the file's own position differs from the archive's until Flush brings
 * them together.
 */
#include "platform/Archive.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <type_traits>

namespace {

constexpr int kDefaultBufferSize = 4096;
constexpr unsigned kByteLengthEscape = 0xFF;
constexpr unsigned kWordLengthEscape = 0xFFFF;
// A 16-bit length of 0xFFFE marks a wide-character string, which this game never writes; meeting
// one means the bytes are not ours.
constexpr unsigned kWideStringMarker = 0xFFFE;

// Takes back what ToBits made: floating-point values are copied bit by bit, since a cast would
// convert the number instead.
template <typename T> T FromBits(std::uint64_t bits) {
    if constexpr (std::is_floating_point_v<T>) {
        using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
        Bits raw = static_cast<Bits>(bits);
        T value;
        std::memcpy(&value, &raw, sizeof value);
        return value;
    } else {
        return static_cast<T>(bits);
    }
}

// Integers pass through their own unsigned type first, so a negative one is not sign-extended: an
// int8 of -1 gives 0xFF, not 64 set bits.
template <typename T> std::uint64_t ToBits(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
        Bits raw;
        std::memcpy(&raw, &value, sizeof raw);
        return raw;
    } else {
        return static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<T>>(value));
    }
}

} // namespace

// Any mode without the load bit stores. A buffer size of zero or less falls back to the default,
// so the buffer is not empty and the copy loops can advance.
CArchive::CArchive(CFile* file, unsigned int mode, int bufferSize)
    : m_pFile(file), m_mode((mode & load) ? load : store),
      m_buffer(static_cast<size_t>(bufferSize > 0 ? bufferSize : kDefaultBufferSize)) {}

CArchive::~CArchive() {
    // A loading archive is dropped without a seek back, so the file stays where the last read left
    // it. Call Close or Flush first if the file is to be used further.
    if (m_closed || !IsStoring()) return;
    try {
        Flush();
    } catch (...) {
        // A destructor must not throw; callers who care about the error call Close.
    }
}

void CArchive::Flush() {
    if (m_closed) return;
    if (IsStoring()) {
        if (m_pos == 0) return;
        size_t pending = m_pos;
        // Emptied first, so a failed write is not repeated by the destructor.
        m_pos = 0;
        m_pFile->Write(m_buffer.data(), static_cast<unsigned int>(pending));
    } else {
        // Leaves the file where the archive's reader is, for code that goes on with the file itself.
        if (m_limit > m_pos) m_pFile->Seek(-static_cast<std::int64_t>(m_limit - m_pos), CFile::current);
        m_pos = m_limit = 0;
    }
}

void CArchive::Close() {
    if (m_closed) return;
    try {
        Flush();
    } catch (...) {
        // Closed even after a failed flush, so neither a second Close nor the destructor tries
        // again; the caller gets the error once.
        m_closed = true;
        throw;
    }
    m_closed = true;
}

// Drops the bytes still waiting and leaves the file alone; the destructor then finds the archive
// closed and writes nothing.
void CArchive::Abort() {
    m_closed = true;
    m_pos = m_limit = 0;
}

void CArchive::FillBuffer() {
    // Both are cleared before the read, so if it throws the buffer counts as empty and old bytes
    // are not handed out again.
    m_pos = 0;
    m_limit = 0;
    m_limit = m_pFile->Read(m_buffer.data(), static_cast<unsigned int>(m_buffer.size()));
}

// Answers fewer bytes than asked for when the file ends, without an error; ReadExact turns that
// into an exception.
unsigned int CArchive::Read(void* buffer, unsigned int count) {
    if (!IsLoading()) throw CArchiveException(CArchiveException::writeOnly, m_pFile->GetFilePath());
    if (m_closed) throw CArchiveException(CArchiveException::genericException, m_pFile->GetFilePath());
    auto* out = static_cast<unsigned char*>(buffer);
    unsigned int done = 0;
    while (done < count) {
        if (m_pos < m_limit) {
            size_t n = std::min<size_t>(count - done, m_limit - m_pos);
            std::memcpy(out + done, m_buffer.data() + m_pos, n);
            m_pos += n;
            done += static_cast<unsigned int>(n);
        } else if (count - done >= m_buffer.size()) {
            // Long runs go straight to the caller; copying them through the buffer gains nothing.
            unsigned int n = m_pFile->Read(out + done, count - done);
            done += n;
            break;
        } else {
            FillBuffer();
            // An empty refill means the end of the file; without this the loop would not end.
            if (m_limit == 0) break;
        }
    }
    return done;
}

void CArchive::ReadExact(void* buffer, unsigned int count) {
    if (Read(buffer, count) < count) throw CArchiveException(CArchiveException::endOfFile, m_pFile->GetFilePath());
}

void CArchive::Write(const void* buffer, unsigned int count) {
    if (!IsStoring()) throw CArchiveException(CArchiveException::readOnly, m_pFile->GetFilePath());
    if (m_closed) throw CArchiveException(CArchiveException::genericException, m_pFile->GetFilePath());
    const auto* in = static_cast<const unsigned char*>(buffer);
    if (count >= m_buffer.size()) {
        // The waiting bytes must reach the file before the large block that bypasses the buffer,
        // or the order in the file would be wrong.
        Flush();
        m_pFile->Write(in, count);
        return;
    }
    while (count > 0) {
        size_t n = std::min<size_t>(count, m_buffer.size() - m_pos);
        std::memcpy(m_buffer.data() + m_pos, in, n);
        m_pos += n;
        in += n;
        count -= static_cast<unsigned int>(n);
        // Flushing as soon as the buffer is full keeps m_pos below its size, so the next pass has
        // room for at least one byte.
        if (m_pos == m_buffer.size()) Flush();
    }
}

namespace {

// The lowest byte goes first whatever the machine's byte order: a uint16 of 0x1234 is written as
// 34 12. Load must mirror this.
template <typename T> void Store(CArchive& ar, T value) {
    std::uint64_t bits = ToBits(value);
    unsigned char bytes[sizeof(T)];
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
    ar.Write(bytes, sizeof(T));
}

template <typename T> T Load(CArchive& ar) {
    unsigned char bytes[sizeof(T)];
    ar.ReadExact(bytes, sizeof(T));
    std::uint64_t bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        bits |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    return FromBits<T>(bits);
}

} // namespace

CArchive& CArchive::operator<<(std::int8_t v) {
    Store(*this, v);
    return *this;
}
CArchive& CArchive::operator<<(std::uint8_t v) {
    Store(*this, v);
    return *this;
}
CArchive& CArchive::operator<<(std::int16_t v) {
    Store(*this, v);
    return *this;
}
CArchive& CArchive::operator<<(std::uint16_t v) {
    Store(*this, v);
    return *this;
}
CArchive& CArchive::operator<<(std::int32_t v) {
    Store(*this, v);
    return *this;
}
CArchive& CArchive::operator<<(std::uint32_t v) {
    Store(*this, v);
    return *this;
}
CArchive& CArchive::operator<<(std::int64_t v) {
    Store(*this, v);
    return *this;
}
CArchive& CArchive::operator<<(std::uint64_t v) {
    Store(*this, v);
    return *this;
}
CArchive& CArchive::operator<<(float v) {
    Store(*this, v);
    return *this;
}
CArchive& CArchive::operator<<(double v) {
    Store(*this, v);
    return *this;
}

CArchive& CArchive::operator>>(std::int8_t& v) {
    v = Load<std::int8_t>(*this);
    return *this;
}
CArchive& CArchive::operator>>(std::uint8_t& v) {
    v = Load<std::uint8_t>(*this);
    return *this;
}
CArchive& CArchive::operator>>(std::int16_t& v) {
    v = Load<std::int16_t>(*this);
    return *this;
}
CArchive& CArchive::operator>>(std::uint16_t& v) {
    v = Load<std::uint16_t>(*this);
    return *this;
}
CArchive& CArchive::operator>>(std::int32_t& v) {
    v = Load<std::int32_t>(*this);
    return *this;
}
CArchive& CArchive::operator>>(std::uint32_t& v) {
    v = Load<std::uint32_t>(*this);
    return *this;
}
CArchive& CArchive::operator>>(std::int64_t& v) {
    v = Load<std::int64_t>(*this);
    return *this;
}
CArchive& CArchive::operator>>(std::uint64_t& v) {
    v = Load<std::uint64_t>(*this);
    return *this;
}
CArchive& CArchive::operator>>(float& v) {
    v = Load<float>(*this);
    return *this;
}
CArchive& CArchive::operator>>(double& v) {
    v = Load<double>(*this);
    return *this;
}

// The length goes ahead of the bytes in the shortest form that holds it: one byte up to 254, then
// FF and two bytes up to 0xFFFD, then FF FF FF and four bytes. A length of 300 is written as FF 2C
// 01. Length 0xFFFE takes the long form, as its two-byte form would read as the wide-string
// marker.
CArchive& CArchive::operator<<(const CString& s) {
    auto length = static_cast<std::uint32_t>(s.GetLength());
    if (length < kByteLengthEscape) {
        Store(*this, static_cast<std::uint8_t>(length));
    } else {
        Store(*this, static_cast<std::uint8_t>(kByteLengthEscape));
        if (length < kWideStringMarker) {
            Store(*this, static_cast<std::uint16_t>(length));
        } else {
            Store(*this, static_cast<std::uint16_t>(kWordLengthEscape));
            Store(*this, length);
        }
    }
    Write(s.GetString(), length);
    return *this;
}

CArchive& CArchive::operator<<(const char* s) { return *this << CString(s); }

CArchive& CArchive::operator>>(CString& s) {
    std::uint32_t length = Load<std::uint8_t>(*this);
    if (length == kByteLengthEscape) {
        length = Load<std::uint16_t>(*this);
        if (length == kWideStringMarker) throw CArchiveException(CArchiveException::badIndex, m_pFile->GetFilePath());
        if (length == kWordLengthEscape) {
            length = Load<std::uint32_t>(*this);
            // A damaged length must not make us allocate gigabytes before noticing the file is short.
            std::uint64_t fileLength = m_pFile->GetLength();
            std::uint64_t filePosition = m_pFile->GetPosition();
            // What is left is the unread part of the buffer plus the file beyond its position.
            // With 10000 bytes in the file, 4096 of them buffered and 7 used, that is 4089 + 5904
            // = 9993.
            std::uint64_t remaining = (m_limit - m_pos) + (fileLength > filePosition ? fileLength - filePosition : 0);
            if (length > remaining) throw CArchiveException(CArchiveException::endOfFile, m_pFile->GetFilePath());
            if (length > static_cast<std::uint32_t>(INT_MAX))
                throw CArchiveException(CArchiveException::badIndex, m_pFile->GetFilePath());
        }
    }
    std::string bytes(length, '\0');
    // The bytes go into a local string first, so a file that ends too early throws here and leaves
    // s as it was.
    ReadExact(bytes.data(), length);
    s = CString(std::move(bytes));
    return *this;
}
