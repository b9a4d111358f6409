#pragma once
// CArchive: the buffered stream that every saved record goes through. Integers are little-endian
// of their own width; no class tags. Strings: a length below 255 is one byte; up to 65,533 it is
// 0xFF and a 16-bit length; from 65,534 it is 0xFF, 0xFFFF and a 32-bit length; then the bytes
// without a terminator. Reading past the end throws CArchiveException(endOfFile); a 16-bit length
// of 0xFFFE (the framework's wide-string marker, never written here) throws badIndex.
#include <cstdint>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/File.h"
#include "platform/String.h"

class CDocument;

class CArchive {
public:
    enum Mode : unsigned int { store = 0, load = 1 };

    CArchive(CFile* file, unsigned int mode, int bufferSize = 4096);
    // Flushes a storing archive that was not closed (errors are swallowed here; call Close to see them).
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode == load; }
    CFile* GetFile() const { return m_pFile; }
    void Flush();
    void Close();
    void Abort();

    // Raw bytes: Read returns what it got (fewer only at the end of the file); Write buffers.
    unsigned int Read(void* buffer, unsigned int count);
    void Write(const void* buffer, unsigned int count);

    // Throws endOfFile when the bytes are not all there.
    void ReadExact(void* buffer, unsigned int count);

    CArchive& operator<<(std::int8_t v);
    CArchive& operator<<(std::uint8_t v);
    CArchive& operator<<(std::int16_t v);
    CArchive& operator<<(std::uint16_t v);
    CArchive& operator<<(std::int32_t v);
    CArchive& operator<<(std::uint32_t v);
    CArchive& operator<<(std::int64_t v);
    CArchive& operator<<(std::uint64_t v);
    CArchive& operator<<(float v);
    CArchive& operator<<(double v);
    CArchive& operator<<(const CString& s);
    CArchive& operator<<(const char* s);

    CArchive& operator>>(std::int8_t& v);
    CArchive& operator>>(std::uint8_t& v);
    CArchive& operator>>(std::int16_t& v);
    CArchive& operator>>(std::uint16_t& v);
    CArchive& operator>>(std::int32_t& v);
    CArchive& operator>>(std::uint32_t& v);
    CArchive& operator>>(std::int64_t& v);
    CArchive& operator>>(std::uint64_t& v);
    CArchive& operator>>(float& v);
    CArchive& operator>>(double& v);
    CArchive& operator>>(CString& s);

    void WriteString(const CString& s) { *this << s; }
    CString ReadCString() { CString s; *this >> s; return s; }

    // The document being saved or loaded; the link passes find the game's objects through it.
    CDocument* m_pDocument = nullptr;

private:
    void FillBuffer();

    CFile* m_pFile;
    unsigned int m_mode;
    std::vector<unsigned char> m_buffer;
    size_t m_pos = 0;   // next byte in the buffer
    size_t m_limit = 0; // loading: bytes valid in the buffer
    bool m_closed = false;
};
