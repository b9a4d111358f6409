/*
 * Implements the pens, brushes, fonts, bitmaps and regions that drawing code selects. A create
 * method stores attributes and sets m_created, which decides whether the object has a handle;
 * creating again simply replaces the attributes. Stock objects are built together on the first
 * GetStockObject call, and CreateStockObject copies one through the virtual CopyFrom. Fonts put
 * off their real work until GetInstance, while bitmaps hold their pixels in a shared surface that
 * is resized in place, so other holders follow a re-creation.
 */
#include "platform/GdiObjects.h"

#include <algorithm>
#include <cstring>

#include "platform/DibReader.h"
#include "platform/FontEngine.h"

namespace {

// Takes at most LF_FACESIZE - 1 bytes, 31 of them, so the zeroed last byte always ends the string.
// A null name leaves the field all zero.
void CopyFaceName(char (&dest)[LF_FACESIZE], const char* faceName) {
    std::memset(dest, 0, sizeof dest);
    if (faceName) std::strncpy(dest, faceName, LF_FACESIZE - 1);
}

} // namespace

// ---- CGdiObject

BOOL CGdiObject::DeleteObject() {
    // Only the flag is cleared, so the attributes stay readable through their getters. A second
    // call finds the flag down and returns FALSE.
    if (!m_created || m_stock) return FALSE;
    m_created = false;
    return TRUE;
}

BOOL CGdiObject::CreateStockObject(int index) {
    const CGdiObject* stock = GetStockObject(index);
    // The kind check is what makes the static_cast in each CopyFrom valid. The m_stock flag is not
    // copied, so the new object, unlike its source, can be deleted.
    if (!stock || stock->m_kind != m_kind) return FALSE;
    CopyFrom(*stock);
    m_created = true;
    return TRUE;
}

CGdiObject* GetStockObject(int index) {
    // Built once; they outlive every DC that selects them.
    struct Stock {
        CBrush white{RGB(255, 255, 255)};
        CBrush black{RGB(0, 0, 0)};
        CBrush hollow;
        CPen whitePen{PS_SOLID, 1, RGB(255, 255, 255)};
        CPen blackPen{PS_SOLID, 1, RGB(0, 0, 0)};
        CPen nullPen{PS_NULL, 1, RGB(0, 0, 0)};
        CFont systemFont;
        CFont guiFont;
        Stock() {
            // A default-constructed brush has no handle, and CreateSolidBrush would clear
            // m_hollow, so both flags are set by hand.
            hollow.m_hollow = true;
            hollow.m_created = true;
            systemFont.CreateFont(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, FIXED_PITCH,
                                  "ＭＳ ゴシック");
            guiFont.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, VARIABLE_PITCH,
                               "ＭＳ Ｐゴシック");
            // Marked last, once the objects exist; from here DeleteObject refuses them. A stock
            // object added above must join this list too.
            for (CGdiObject* object : std::initializer_list<CGdiObject*>{&white, &black, &hollow, &whitePen, &blackPen,
                                                                         &nullPen, &systemFont, &guiFont})
                object->m_stock = true;
        }
    };
    static Stock stock;
    switch (index) {
    case WHITE_BRUSH:
        return &stock.white;
    case BLACK_BRUSH:
        return &stock.black;
    case NULL_BRUSH:
        return &stock.hollow;
    case WHITE_PEN:
        return &stock.whitePen;
    case BLACK_PEN:
        return &stock.blackPen;
    case NULL_PEN:
        return &stock.nullPen;
    case SYSTEM_FONT:
        return &stock.systemFont;
    case DEFAULT_GUI_FONT:
        return &stock.guiFont;
    default:
        return nullptr;
    }
}

// ---- CPen

CPen::CPen(int style, int width, COLORREF color) : CGdiObject(Kind::Pen) { CreatePen(style, width, color); }

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
    m_style = style;
    // A width of 0 or less becomes 1, so a pen never reports an empty line.
    m_width = std::max(width, 1);
    // Keeps the three colour bytes and drops the top one: 0x02FF8040 is stored as 0x00FF8040.
    m_color = color & 0x00FFFFFF;
    m_created = true;
    return TRUE;
}

void CPen::CopyFrom(const CGdiObject& other) {
    const auto& pen = static_cast<const CPen&>(other);
    m_style = pen.m_style;
    m_width = pen.m_width;
    m_color = pen.m_color;
}

// ---- CBrush

CBrush::CBrush(COLORREF color) : CGdiObject(Kind::Brush) { CreateSolidBrush(color); }

BOOL CBrush::CreateSolidBrush(COLORREF color) {
    // A brush that earlier copied the hollow stock brush must paint again once it gets a colour.
    m_hollow = false;
    m_color = color & 0x00FFFFFF;
    m_created = true;
    return TRUE;
}

void CBrush::CopyFrom(const CGdiObject& other) {
    const auto& brush = static_cast<const CBrush&>(other);
    m_hollow = brush.m_hollow;
    m_color = brush.m_color;
}

// ---- CFont

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                       BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                       BYTE pitchAndFamily, const char* faceName) {
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    CopyFaceName(lf.lfFaceName, faceName);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont) {
    if (!logFont) return FALSE;
    m_logFont = *logFont;
    // A caller's structure may fill all 32 bytes of the name without a terminator, so the last
    // byte is forced to zero.
    m_logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    // Drops the face resolved for the previous attributes; otherwise GetInstance would go on
    // returning it.
    m_instance = nullptr;
    m_created = true;
    return TRUE;
}

BOOL CFont::CreatePointFont(int pointSize, const char* faceName, CDC*) {
    LOGFONT lf;
    // Tenths of a point at 96 pixels per inch, rounded; negative, so it is the em size.
    lf.lfHeight = -((pointSize * 96 + 360) / 720);
    // The fields not set here keep LOGFONT's zero defaults. As an example of the rounding above,
    // 110 gives (10560 + 360) / 720 = 15 and so a height of -15.
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    CopyFaceName(lf.lfFaceName, faceName);
    return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* logFont) const {
    if (!m_created || !logFont) return 0;
    *logFont = m_logFont;
    return static_cast<int>(sizeof(LOGFONT));
}

const CFontInstance* CFont::GetInstance() const {
    // Tested before the cached face, because DeleteObject clears the flag but leaves m_instance
    // set.
    if (!m_created) return nullptr;
    // Resolved on first use: creating a font costs nothing until something is measured or drawn.
    if (!m_instance) m_instance = CFontEngine::Get().Resolve(m_logFont);
    return m_instance;
}

void CFont::CopyFrom(const CGdiObject& other) {
    const auto& font = static_cast<const CFont&>(other);
    m_logFont = font.m_logFont;
    m_instance = font.m_instance;
}

// ---- CBitmap

CSurface& CBitmap::MakeSurface(int width, int height) {
    // Resizing the existing surface instead of replacing it keeps every shared_ptr to it valid and
    // showing the new picture. After DeleteObject there is none, so a fresh surface is made and
    // earlier holders keep the old pixels.
    if (m_surface) {
        m_surface->Resize(width, height);
    } else {
        m_surface = std::make_shared<CSurface>(width, height);
    }
    m_created = true;
    return *m_surface;
}

CSurface& CBitmap::MakeSurfaceForOverwrite(int width, int height) {
    if (!m_surface) m_surface = std::make_shared<CSurface>();
    m_surface->ResizeForOverwrite(width, height);
    m_created = true;
    return *m_surface;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) {
    if (width < 0 || height < 0) return FALSE;
    MakeSurface(width, height);
    return TRUE;
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT, UINT bitsPerPixel, const void* bits) {
    // The depth matters only when bits are given; with null bits any value passes. Zero sizes are
    // accepted, negative ones refused.
    if (width < 0 || height < 0 || (bits && bitsPerPixel != 32)) return FALSE;
    CSurface& surface = MakeSurface(width, height);
    // Copies one block, so the source rows must be packed without padding: 10 by 4 pixels take 160
    // bytes. The cast comes first so the product is computed in size_t rather than int.
    if (bits) std::memcpy(surface.Data(), bits, static_cast<size_t>(width) * height * sizeof(std::uint32_t));
    return TRUE;
}

BOOL CBitmap::CreateFromDib(const BITMAPINFO* info, const void* bits) {
    CDibReader dib;
    // Opened before the surface is touched, so a DIB that cannot be read leaves the bitmap as it
    // was.
    if (!dib.Open(info, bits)) return FALSE;
    // Every pixel of every row is converted from the DIB.
    CSurface& surface = MakeSurfaceForOverwrite(dib.Width(), dib.Height());
    for (int row = 0; row < dib.Height(); ++row)
        dib.ConvertScan(dib.ScanOfRow(row), 0, dib.Width(), surface.Row(row));
    return TRUE;
}

BOOL CBitmap::UpdateFromDibRows(const BITMAPINFO* info, const void* bits, int top, int bottom) {
    CDibReader dib;
    if (!dib.Open(info, bits)) return FALSE;
    if (!m_created || !m_surface || m_surface->Width() != dib.Width() || m_surface->Height() != dib.Height())
        return CreateFromDib(info, bits);
    // `bottom` is exclusive and both ends are clamped to the picture: for a DIB 480 rows high, -3
    // to 500 converts rows 0 to 479. An empty range converts nothing and still returns TRUE.
    const int last = std::min(bottom, dib.Height());
    for (int row = std::max(top, 0); row < last; ++row)
        dib.ConvertScan(dib.ScanOfRow(row), 0, dib.Width(), m_surface->Row(row));
    return TRUE;
}

int CBitmap::GetBitmap(BITMAP* bitmap) const {
    if (!m_created || !m_surface || !bitmap) return 0;
    *bitmap = BITMAP();
    bitmap->bmWidth = m_surface->Width();
    bitmap->bmHeight = m_surface->Height();
    // Four bytes per pixel with no row padding, so a width of 640 gives 2560. bmBits stays null;
    // the pixels are reached through GetSurface.
    bitmap->bmWidthBytes = m_surface->Width() * 4;
    bitmap->bmPlanes = 1;
    bitmap->bmBitsPixel = 32;
    return static_cast<int>(sizeof(BITMAP));
}

CSize CBitmap::GetSize() const {
    return m_created && m_surface ? CSize(m_surface->Width(), m_surface->Height()) : CSize();
}

BOOL CBitmap::DeleteObject() {
    // The base class decides first, so a refused deletion keeps its pixels.
    if (!CGdiObject::DeleteObject()) return FALSE;
    // A DC that still selects it keeps its own reference to the pixels.
    m_surface.reset();
    return TRUE;
}

void CBitmap::CopyFrom(const CGdiObject& other) { m_surface = static_cast<const CBitmap&>(other).m_surface; }

// ---- CRgn

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom) {
    m_rect = CRect(left, top, right, bottom);
    // Swaps reversed edges, so corners may come in either order: (10, 20, 5, 8) becomes (5, 8, 10,
    // 20).
    m_rect.NormalizeRect();
    m_created = true;
    return TRUE;
}

BOOL CRgn::CreateRectRgnIndirect(const CRect* rect) {
    if (!rect) return FALSE;
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

int CRgn::GetRgnBox(CRect* rect) const {
    // On error the caller's rectangle is left untouched. A null rect is allowed for callers that
    // want only the kind, which is NULLREGION for an empty rectangle and never COMPLEXREGION.
    if (!m_created) return RGN_ERROR;
    if (rect) *rect = m_rect;
    return m_rect.IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

void CRgn::CopyFrom(const CGdiObject& other) { m_rect = static_cast<const CRgn&>(other).m_rect; }
