#pragma once
// The drawing objects a device context selects: pens, brushes, fonts, bitmaps and rectangular
// clip regions, plus the stock objects. A handle is simply the object's address, so the
// classic "(HBRUSH)GetStockObject(BLACK_BRUSH)" idiom keeps working.
#include <memory>

#include "platform/Dib.h"
#include "platform/Geometry.h"
#include "platform/Object.h"
#include "platform/Surface.h"
#include "platform/Types.h"

class CGdiObject;
class CPen;
class CBrush;
class CFont;
class CBitmap;
class CRgn;
class CDC;
class CFontInstance;

using HGDIOBJ = CGdiObject*;
using HPEN = CPen*;
using HBRUSH = CBrush*;
using HFONT = CFont*;
using HBITMAP = CBitmap*;
using HRGN = CRgn*;

// Pen styles. Only one-pixel pens are drawn; the game uses no other width.
enum : int { PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_NULL = 5 };

// Stock objects.
enum : int {
    WHITE_BRUSH = 0,
    BLACK_BRUSH = 4,
    NULL_BRUSH = 5,
    HOLLOW_BRUSH = NULL_BRUSH,
    WHITE_PEN = 6,
    BLACK_PEN = 7,
    NULL_PEN = 8,
    SYSTEM_FONT = 13,
    DEFAULT_GUI_FONT = 17,
};

// Font weights, character sets, precisions, qualities and pitch/family bits of CreateFont.
enum : int {
    FW_DONTCARE = 0,
    FW_THIN = 100,
    FW_NORMAL = 400,
    FW_MEDIUM = 500,
    FW_SEMIBOLD = 600,
    FW_BOLD = 700,
    FW_HEAVY = 900
};
enum : BYTE { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SHIFTJIS_CHARSET = 128 };
enum : BYTE { OUT_DEFAULT_PRECIS = 0, OUT_TT_PRECIS = 4 };
enum : BYTE { CLIP_DEFAULT_PRECIS = 0 };
// ANTIALIASED_QUALITY asks for grey-level glyphs; everything else is drawn in crisp one-bit
// glyphs, the look the game's screens are drawn for.
enum : BYTE {
    DEFAULT_QUALITY = 0,
    DRAFT_QUALITY = 1,
    PROOF_QUALITY = 2,
    NONANTIALIASED_QUALITY = 3,
    ANTIALIASED_QUALITY = 4
};
// Pitch and family share one enumeration: they are or-ed together.
enum : BYTE {
    DEFAULT_PITCH = 0,
    FIXED_PITCH = 1,
    VARIABLE_PITCH = 2,
    FF_DONTCARE = 0x00,
    FF_ROMAN = 0x10,
    FF_SWISS = 0x20,
    FF_MODERN = 0x30
};

// What a region or clip operation leaves.
enum : int { RGN_ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3 };

constexpr int LF_FACESIZE = 32;

struct LOGFONT {
    LONG lfHeight = 0; // negative: em size in pixels; positive: cell height
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {}; // CP932
};

struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 0;
    WORD bmBitsPixel = 0;
    void* bmBits = nullptr;
};

class CGdiObject : public CObject {
public:
    enum class Kind { Pen, Brush, Font, Bitmap, Region };

    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    ~CGdiObject() override = default;

    Kind GetKind() const { return m_kind; }
    // Null until the object is created, and again after DeleteObject.
    HGDIOBJ GetSafeHandle() const { return m_created ? const_cast<CGdiObject*>(this) : nullptr; }
    // Stock objects live for the whole run: deleting one is refused.
    virtual BOOL DeleteObject();
    // Takes over the attributes of a stock object of the same kind.
    BOOL CreateStockObject(int index);

protected:
    explicit CGdiObject(Kind kind) : m_kind(kind) {}
    virtual void CopyFrom(const CGdiObject& other) = 0;

    bool m_created = false;

private:
    friend CGdiObject* GetStockObject(int index);
    Kind m_kind;
    bool m_stock = false;
};

// Null for an index that names no stock object we keep.
CGdiObject* GetStockObject(int index);

class CPen : public CGdiObject {
public:
    CPen() : CGdiObject(Kind::Pen) {}
    CPen(int style, int width, COLORREF color);
    BOOL CreatePen(int style, int width, COLORREF color);
    int GetStyle() const { return m_style; }
    int GetWidth() const { return m_width; }
    COLORREF GetColor() const { return m_color; }
    operator HPEN() const { return static_cast<HPEN>(GetSafeHandle()); }
    static CPen* FromHandle(HPEN pen) { return pen; }

private:
    void CopyFrom(const CGdiObject& other) override;
    int m_style = PS_SOLID;
    int m_width = 1;
    COLORREF m_color = 0;
};

class CBrush : public CGdiObject {
public:
    CBrush() : CGdiObject(Kind::Brush) {}
    explicit CBrush(COLORREF color);
    BOOL CreateSolidBrush(COLORREF color);
    // A hollow brush paints nothing.
    bool IsHollow() const { return m_hollow; }
    COLORREF GetColor() const { return m_color; }
    operator HBRUSH() const { return static_cast<HBRUSH>(GetSafeHandle()); }
    static CBrush* FromHandle(HBRUSH brush) { return brush; }

private:
    friend CGdiObject* GetStockObject(int index);
    void CopyFrom(const CGdiObject& other) override;
    bool m_hollow = false;
    COLORREF m_color = 0;
};

class CFont : public CGdiObject {
public:
    CFont() : CGdiObject(Kind::Font) {}
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                    BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                    BYTE pitchAndFamily, const char* faceName);
    BOOL CreateFontIndirect(const LOGFONT* logFont);
    // pointSize in tenths of a point, at 96 pixels per inch: 90 gives a 12-pixel em, 120 a 16-pixel em.
    BOOL CreatePointFont(int pointSize, const char* faceName, CDC* dc = nullptr);
    int GetLogFont(LOGFONT* logFont) const;
    // The rendered face behind this font; null until created.
    const CFontInstance* GetInstance() const;
    operator HFONT() const { return static_cast<HFONT>(GetSafeHandle()); }
    static CFont* FromHandle(HFONT font) { return font; }

private:
    void CopyFrom(const CGdiObject& other) override;
    LOGFONT m_logFont;
    mutable const CFontInstance* m_instance = nullptr;
};

// A device-dependent bitmap: a 32-bit surface. The surface is shared with the memory DCs that
// select it, so a DC never draws into freed pixels even if the bitmap object goes first.
class CBitmap : public CGdiObject {
public:
    CBitmap() : CGdiObject(Kind::Bitmap) {}
    // Black until drawn on: screens that paint only part of a fresh bitmap show black elsewhere.
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // Only 32-bit pixels (0x00RRGGBB rows, top-down); null bits give black.
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    // From a 24-bit or 8-bit palettised DIB (header block, bits block). Re-creating a bitmap
    // keeps its surface object, so DCs that selected it see the new picture.
    BOOL CreateFromDib(const BITMAPINFO* info, const void* bits);
    // Converts only the DIB's rows from `top` to `bottom` (counted from the top) into a bitmap of
    // the DIB's size, whose other rows keep what they held; a bitmap of another size, or none yet,
    // is made from the whole DIB as CreateFromDib does.
    BOOL UpdateFromDibRows(const BITMAPINFO* info, const void* bits, int top, int bottom);
    int GetBitmap(BITMAP* bitmap) const;
    CSize GetSize() const;
    CSurface* GetSurface() const { return m_surface.get(); }
    const std::shared_ptr<CSurface>& GetSharedSurface() const { return m_surface; }
    BOOL DeleteObject() override;
    operator HBITMAP() const { return static_cast<HBITMAP>(GetSafeHandle()); }
    static CBitmap* FromHandle(HBITMAP bitmap) { return bitmap; }

private:
    void CopyFrom(const CGdiObject& other) override;
    CSurface& MakeSurface(int width, int height);
    // The same with the pixels left unset, for a caller that writes every one of them.
    CSurface& MakeSurfaceForOverwrite(int width, int height);
    std::shared_ptr<CSurface> m_surface;
};

// A rectangular region: all the clipping the game asks for.
class CRgn : public CGdiObject {
public:
    CRgn() : CGdiObject(Kind::Region) {}
    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    BOOL CreateRectRgnIndirect(const CRect* rect);
    int GetRgnBox(CRect* rect) const;
    const CRect& GetRect() const { return m_rect; }

private:
    void CopyFrom(const CGdiObject& other) override;
    CRect m_rect;
};
