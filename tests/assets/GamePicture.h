#pragma once
// A generated 24-bit picture read back where the screens read it, its pixels addressed from the
// top-left corner.
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/AppHelpers.h"
#include "model/BitmapFile.h"
#include "tests/assets/AssetFiles.h"

class GamePicture {
public:
    explicit GamePicture(const std::string& name)
        : m_read(LoadBitmapFile(&m_header, &m_bits, GameFilePath(name).c_str())) {}
    ~GamePicture() {
        FreeAndNull(&m_header);
        FreeAndNull(&m_bits);
    }
    GamePicture(const GamePicture&) = delete;
    GamePicture& operator=(const GamePicture&) = delete;

    // Read, and 24 bits a pixel.
    bool Loaded() const { return m_read == 1 && m_header->biBitCount == 24; }
    // What the reader returned: 1 when it read the file.
    int ReadResult() const { return m_read; }
    // Null when nothing was read.
    const BITMAPINFOHEADER* Header() const { return m_header; }
    bool HasBits() const { return m_bits != nullptr; }

    CSize Size() const { return CSize(m_header->biWidth, m_header->biHeight); }
    // 0x00RRGGBB from the top-left corner of the bottom-up picture.
    std::uint32_t Pixel(CPoint at) const {
        const int rowBytes = (m_header->biWidth * 3 + 3) / 4 * 4;
        const BYTE* p = m_bits + static_cast<size_t>(m_header->biHeight - 1 - at.y) * rowBytes + 3 * at.x;
        return (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
    }
    std::uint32_t Pixel(int x, int y) const { return Pixel(CPoint(x, y)); }
    // Pixels of rect for which test holds.
    template <typename Test>
    int CountIn(const CRect& rect, Test test) const {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                count += test(Pixel(x, y)) ? 1 : 0;
        return count;
    }
    // Pixels of rect that differ from the same-sized part at other.
    int Differences(const CRect& rect, CPoint other) const {
        int count = 0;
        for (int y = 0; y < rect.Height(); ++y)
            for (int x = 0; x < rect.Width(); ++x)
                count += Pixel(rect.TopLeft() + CSize(x, y)) != Pixel(other + CSize(x, y));
        return count;
    }

private:
    BITMAPINFOHEADER* m_header = nullptr;
    BYTE* m_bits = nullptr;
    int m_read;
};
