#pragma once
// A picture read from the program folder that owns its header block and bits block and frees them
// with itself. The screens compose in 24 bits per pixel, so Load takes only a 24-bit picture; the
// readers that convert any depth themselves use LoadAnyDepth.
//
// A loaded picture shares the blocks the picture cache read (model/PictureFileCache.h) with every
// other holder of that file: reading costs nothing. Handing the blocks out for writing (Header() and
// Bits() of a picture that is not const) first gives the holder its own copy, so no holder ever draws
// into another's picture. A reader of a picture it does not change reads through a const one.
#include <cstddef>
#include <memory>

#include "model/BitmapFile.h"
#include "platform/Geometry.h"
#include "platform/Types.h"

class CBitmap;
struct PictureBlocks;

// The panel colour: painted where the picture of a screen or dialog is missing, and behind the
// message box's text.
constexpr COLORREF kMissingPictureColor = RGB(13, 79, 95);

class CPicture24 {
public:
    CPicture24() = default;
    ~CPicture24() { Free(); }
    CPicture24(CPicture24&& other) noexcept;
    CPicture24& operator=(CPicture24&& other) noexcept;
    CPicture24(const CPicture24&) = delete;
    CPicture24& operator=(const CPicture24&) = delete;

    // Reads the named file of the program folder in place of what was held. False, with nothing
    // held, when the file is missing or damaged or not of 24 bits per pixel.
    bool Load(const char* name);
    // The same, and false too when the picture is narrower or lower than atLeast.
    bool Load(const char* name, CSize atLeast);
    // The same for a picture of any depth the file reader knows.
    bool LoadAnyDepth(const char* name);
    // Reads the named file into the blocks held, which stay where they are for whoever points into
    // them. False, with the picture unchanged, when nothing is held or the file is missing, damaged
    // or not of the held picture's size, depth and palette.
    bool Reload(const char* name);
    // Holds a copy of other's picture in place of what was held. False, with nothing held, when
    // other holds nothing or memory runs out.
    bool CopyFrom(const CPicture24& other);
    // Holds a black 24-bit picture of the size in place of what was held: what a screen composes
    // on when its picture file cannot be read. False, with nothing held, for an empty size.
    bool CreateBlank(CSize size);
    void Free();

    bool IsLoaded() const { return m_header != nullptr; }
    // True when a picture of 24 bits per pixel is held: the one depth the screens compose in.
    bool Is24Bit() const { return m_header != nullptr && m_header->biBitCount == 24; }
    // Handing out the blocks for writing counts as a change (ChangeCount).
    BITMAPINFOHEADER* Header() {
        ++m_nChanges;
        if (m_shared) TakeOwnCopy();
        return m_header;
    }
    const BITMAPINFOHEADER* Header() const { return m_header; }
    BYTE* Bits() {
        ++m_nChanges;
        if (m_shared) TakeOwnCopy();
        return m_bits;
    }
    const BYTE* Bits() const { return m_bits; }
    // Grows with every change the picture may have had: each load, copy or free, and each time its
    // blocks were handed out for writing. A reader that keeps something made from the picture
    // makes it again when the count has moved.
    unsigned ChangeCount() const { return m_nChanges; }
    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(m_header); }
    // The size in pixels; 0 when nothing is held. The height counts rows whichever way they run.
    int Width() const;
    int Height() const;
    // True when a picture is held that is at least this wide and high.
    bool Covers(CSize size) const;
    // True when a picture is held and the rectangle lies inside it.
    bool Holds(const CRect& rect) const;
    // True when a picture is held whose first row in memory is its bottom row.
    bool IsBottomUp() const { return m_header != nullptr && m_header->biHeight > 0; }
    // The bytes of all the rows, each padded to four bytes; 0 when nothing is held.
    size_t BitsSize() const;
    // True while the blocks are shared with the picture cache and other holders.
    bool IsShared() const { return m_shared != nullptr; }
    // The shared blocks read: the same blocks for as long as the file is unchanged, so they tell
    // one reading of the file from another. Null when the picture holds its own blocks or nothing.
    const std::shared_ptr<const PictureBlocks>& SharedBlocks() const { return m_shared; }

private:
    // Puts a copy of the shared blocks in their place; nothing is held when memory runs out.
    void TakeOwnCopy();

    // Point into m_shared's blocks while it is set; otherwise owned.
    BITMAPINFOHEADER* m_header = nullptr;
    BYTE* m_bits = nullptr;
    std::shared_ptr<const PictureBlocks> m_shared;
    unsigned m_nChanges = 0;
};

// Converts the named picture file of the program folder, of any depth, into the screen's pixels
// in the bitmap, which keeps what it held when the file cannot be read. True when it loaded.
bool LoadPictureBitmap(CBitmap& bitmap, const char* name);
// The same for a sheet that is emptied first, so that it stays empty when the file cannot be read.
bool LoadSheet(CBitmap& bitmap, const char* name);
