#pragma once
// The two headers of a .bmp file and the in-memory header of a device-independent bitmap, laid
// out as the files store them (little-endian, no padding): BITMAPFILEHEADER (14 bytes) at the start
// of the file, BITMAPINFOHEADER (40 bytes) behind it, then the palette (RGBQUAD entries) and the
// rows, bottom-up, each padded to 4 bytes.
#include <cstdint>

struct BITMAPINFOHEADER {
    uint32_t biSize;
    int32_t biWidth;
    int32_t biHeight;
    uint16_t biPlanes;
    uint16_t biBitCount;
    uint32_t biCompression;
    uint32_t biSizeImage;
    int32_t biXPelsPerMeter;
    int32_t biYPelsPerMeter;
    uint32_t biClrUsed;
    uint32_t biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40, "BITMAPINFOHEADER must be 40 bytes");

#pragma pack(push, 2)
struct BITMAPFILEHEADER {
    uint16_t bfType; // 'BM' = 0x4D42
    uint32_t bfSize;
    uint16_t bfReserved1;
    uint16_t bfReserved2;
    uint32_t bfOffBits;
};
#pragma pack(pop)
static_assert(sizeof(BITMAPFILEHEADER) == 14, "BITMAPFILEHEADER must be 14 bytes");

constexpr uint16_t kBitmapFileType = 0x4D42; // "BM" as a little-endian WORD

struct RGBQUAD {
    uint8_t rgbBlue;
    uint8_t rgbGreen;
    uint8_t rgbRed;
    uint8_t rgbReserved;
};

// A header block as the game keeps it: the information header directly followed by the palette.
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

constexpr uint32_t BI_RGB = 0;
