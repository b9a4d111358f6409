// The enlarged map's picture: the ground and the layer cache, and the paint that copies the
// visible part of it.
#include "maps/LargeMapView.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "maps/MainMapLayout.h"
#include "maps/MainMapRules.h"
#include "maps/MainMapView.h"
#include "maps/MapPointerSprite.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/DibOps.h"
#include "model/ForceOrganize.h"
#include "model/Picture24.h"
#include "model/Rute.h"
#include "model/SF.h"
#include "model/TF.h"
#include "model/Weather.h"
#include "platform/Cursor.h"
#include "platform/DC.h"
#include "shell/MainFrame.h"
#include "shell/OperationState.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNCREATE(CLargeMapView, CView)

using namespace LargeMapRules;

namespace {

constexpr COLORREF kRouteGreen = RGB(0, 255, 0);
constexpr COLORREF kLegIn = RGB(0, 255, 255);
constexpr COLORREF kLegOut = RGB(255, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kCyan = RGB(0, 255, 255);
constexpr const char* kLandMask = "mapbase1.bmp";
// The route check's picture: its three colours.
constexpr BYTE kCheckSea = 0;
constexpr BYTE kCheckLand = 1;
constexpr BYTE kCheckCrossing = 2;

CPoint Pixel(CPoint cell) { return CellPixel(cell); }

void DrawRoute(CDC& dc, const CRute& route) {
    const int count = route.GetCount();
    if (count == 0) return;
    dc.MoveTo(Pixel(route.GetPoint(0)));
    for (int i = 1; i < count; ++i)
        dc.LineTo(Pixel(route.GetPoint(i)));
}

// A circle of r cells around a pixel, as the enlarged map draws the ranges and the patrols.
void DrawCellRing(CDC& dc, CPoint pixel, int radius) {
    dc.Ellipse(pixel.x - kCellPixels * radius, pixel.y - kCellPixels * radius, pixel.x + kCellPixels * radius + 1,
               pixel.y + kCellPixels * radius);
}

bool IsShown(CBasePoint* object) {
    if (!object) return false;
    if (IsTF(object) || IsSF(object)) return MainMapRules::IsForceShown(*object, CheckFlags[CFDATAFREE] != 0);
    return true;
}

} // namespace

int CLargeMapView::s_nMaxCacheRows = kMapPixels.cy;

CLargeMapView::CLargeMapView() = default;

CLargeMapView::~CLargeMapView() = default;

CTamrelDoc* CLargeMapView::Doc() const { return dynamic_cast<CTamrelDoc*>(GetDocument()); }

CMainFrame* CLargeMapView::MainFrame() const { return GetMainFrame(); }

CMainMapView* CLargeMapView::MainMap() const {
    CMainFrame* frame = MainFrame();
    if (!frame || !frame->IsMainMapActive()) return nullptr;
    return dynamic_cast<CMainMapView*>(frame->m_pMainMapView);
}

BOOL CLargeMapView::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style |= WS_HSCROLL | WS_VSCROLL;
    return CView::PreCreateWindow(cs);
}

BOOL CLargeMapView::OnEraseBkgnd(CDC*) { return TRUE; }

void CLargeMapView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    {
        CWaitCursor wait;
        BuildPicture();
    }
    m_ptScroll = CentredScroll(m_ptInitialCentre, ClientSize());
    UpdateBars();
    BuildPointerSprite(m_pointer);
    m_bInitialised = true;
    FollowMainMap();
    LoadSheet(m_fleetMarkers, kFleetMarkers);
    LoadSheet(m_largeFleetMarkers, MainMapLayout::kLargeFleetMarkers);
    LoadSheet(m_weatherSymbols, kWeatherSymbols);
    LoadSheet(m_baseMarks, MainMapLayout::kBaseMarks);
    LoadSheet(m_flightMarkers, MainMapLayout::kFlightMarkers);
    DropCache();
}

// The document's ground picture of the current mode.
bool CLargeMapView::BuildPicture() {
    CTamrelDoc* doc = Doc();
    if (!doc) return false;
    // A map that has chosen no ground yet shows the normal one.
    if (doc->m_nLargeMapMode == kMapModeNone) doc->SelectNormalLargeMap();
    BITMAPINFOHEADER* header = nullptr;
    BYTE* bits = nullptr;
    doc->GetLargeMapImage(&header, &bits);
    m_pOwnHeader.reset();
    m_pOwnBits.reset();
    m_pPicture = header;
    m_pPictureBits = bits;
    m_bDocumentPicture = header != nullptr;
    return header != nullptr;
}

// ---- what is shown

void CLargeMapView::FollowMainMap() {
    CMainFrame* frame = MainFrame();
    CMainMapView* map = MainMap();
    Display next = m_display;
    if (map) {
        next.firstMark = map->GetFirstMark();
        next.secondMark = map->GetSecondMark();
        next.force = map->GetPlottingForce();
        next.shownRoute = map->GetShownRoute();
        next.patrol = map->GetPatrolOverlay();
        next.specialAreas = map->GetSpecialAreas();
        map->GetRouteEditState(next.clickForwarding, next.editedRoute, next.editedPoint);
        // The air organiser's range only while an air mission is being ordered.
        next.rangeRadius = -1;
        if (frame && OperationStateOf(*frame).PendingOrder() >= 0 && OperationStateOf(*frame).PendingOrder() <= 5)
            map->GetRangeCircle(next.rangeRadius, next.rangeCentre);
    }
    next.largeMarkers = OptionLargeMarker;
    if (const CTamrelDoc* doc = Doc()) next.mapMode = doc->m_nLargeMapMode;
    SetDisplay(next);
}

void CLargeMapView::SetDisplay(const Display& display) {
    const bool routeChanged = display.editedRoute != m_display.editedRoute;
    const bool modeChanged = display.mapMode != m_display.mapMode;
    if (!(display == m_display)) {
        if (routeChanged) {
            m_display = display;
            m_display.editedPoint = -1;
            CheckRouteOverLand();
            m_display.editedPoint = display.editedPoint;
        } else {
            m_display = display;
        }
        if (modeChanged && !m_display.editedRoute) BuildPicture();
        DropCache();
    }
    if (GetSafeHwnd()) Invalidate(FALSE);
}

void CLargeMapView::SetEditedRoute(const CRute* route) {
    Display next = m_display;
    next.editedRoute = route;
    if (route != m_display.editedRoute) next.editedPoint = -1;
    SetDisplay(next);
}

void CLargeMapView::SetEditedRoutePoint(int index) {
    Display next = m_display;
    next.editedPoint = index;
    SetDisplay(next);
}

void CLargeMapView::RedrawLargeMap() {
    if (!m_display.editedRoute) BuildPicture();
    DropCache();
    if (GetSafeHwnd()) Invalidate(FALSE);
}

LRESULT CLargeMapView::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == GetTriggerMessage() && static_cast<int>(wParam) == kTriggerRepaint) {
        FollowMainMap();
        RedrawLargeMap();
        return 0;
    }
    return CView::OnRegisteredMessage(message, wParam, lParam);
}

void CLargeMapView::CentreOn(CPoint cell) {
    m_ptInitialCentre = cell;
    ScrollTo(CentredScroll(cell, ClientSize()));
}

void CLargeMapView::CheckRouteOverLand() {
    if (!m_display.editedRoute) {
        // Without a route the ground comes back.
        BuildPicture();
        DropCache();
        if (GetSafeHwnd()) Invalidate(FALSE);
        return;
    }
    CPicture24 mask;
    if (!mask.LoadAnyDepth(kLandMask)) return;
    auto isLand = [&](CPoint cell) {
        if (cell.x < 0 || cell.y < 0 || cell.x >= mask.Width() || cell.y >= mask.Height()) return false;
        const BYTE* row = mask.Bits() + static_cast<size_t>(GetDibStride(mask.Header())) * static_cast<size_t>(cell.y);
        if (mask.Header()->biBitCount == 8) return row[cell.x] != 0;
        const BYTE* p = row + 3 * cell.x;
        return p[0] != 0 || p[1] != 0 || p[2] != 0;
    };
    // An 8-bit picture of three colours: sea black, land white, land crossed by the route red.
    const size_t headerBytes = sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD);
    auto header = std::make_unique<BYTE[]>(headerBytes);
    std::memset(header.get(), 0, headerBytes);
    auto* info = reinterpret_cast<BITMAPINFOHEADER*>(header.get());
    info->biSize = sizeof(BITMAPINFOHEADER);
    info->biWidth = kMapPixels.cx;
    info->biHeight = kMapPixels.cy;
    info->biPlanes = 1;
    info->biBitCount = 8;
    info->biSizeImage = static_cast<uint32_t>(kMapPixels.cx * kMapPixels.cy);
    info->biClrUsed = 256;
    auto* palette = reinterpret_cast<RGBQUAD*>(header.get() + sizeof(BITMAPINFOHEADER));
    palette[kCheckLand] = RGBQUAD{255, 255, 255, 0};
    palette[kCheckCrossing] = RGBQUAD{0, 0, 255, 0};
    auto bits = std::make_unique<BYTE[]>(static_cast<size_t>(kMapPixels.cx) * kMapPixels.cy);
    // Rows bottom-up: map pixel row y is stored row 1999 - y.
    auto paintCell = [&](CPoint cell, BYTE colour) {
        for (int dy = 0; dy < kCellPixels; ++dy) {
            const int y = kCellPixels * cell.y + dy;
            std::memset(bits.get() + static_cast<size_t>(kMapPixels.cy - 1 - y) * kMapPixels.cx + kCellPixels * cell.x,
                        colour, kCellPixels);
        }
    };
    for (int cy = 0; cy < kMapPixels.cy / kCellPixels; ++cy)
        for (int cx = 0; cx < kMapPixels.cx / kCellPixels; ++cx)
            paintCell(CPoint(cx, cy), isLand(CPoint(cx, cy)) ? kCheckLand : kCheckSea);
    for (CPoint cell : LandCellsOnRoute(*m_display.editedRoute, isLand))
        paintCell(cell, kCheckCrossing);
    m_pOwnHeader = std::move(header);
    m_pOwnBits = std::move(bits);
    m_pPicture = info;
    m_pPictureBits = m_pOwnBits.get();
    m_bDocumentPicture = false;
    DropCache();
    if (GetSafeHwnd()) Invalidate(FALSE);
}

// ---- the layer cache

void CLargeMapView::DropCache() {
    m_cache[0].DeleteObject();
    m_cache[1].DeleteObject();
    m_bCacheBuilt = false;
    m_bCacheSplit = false;
}

size_t CLargeMapView::GetCacheBytes() const {
    size_t bytes = 0;
    for (const CBitmap& part : m_cache) {
        const CSize size = part.GetSize();
        bytes += static_cast<size_t>(size.cx) * static_cast<size_t>(size.cy) * 4;
    }
    return bytes;
}

COLORREF CLargeMapView::GetCachePixel(CPoint p) const {
    if (!m_bCacheBuilt || p.x < 0 || p.y < 0 || p.x >= kMapPixels.cx || p.y >= kMapPixels.cy) return 0;
    const CBitmap& part = m_bCacheSplit && p.y >= kHalfRows ? m_cache[1] : m_cache[0];
    const CSurface* surface = part.GetSurface();
    if (!surface) return 0;
    const int y = m_bCacheSplit && p.y >= kHalfRows ? p.y - kHalfRows : p.y;
    const std::uint32_t rgb = surface->GetPixel(p.x, y);
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Every layer is drawn into each part of the cache, the lower half shifted up by its first row.
template <typename Draw> void CLargeMapView::DrawIntoCache(Draw draw) {
    const int parts = m_bCacheSplit ? 2 : 1;
    for (int i = 0; i < parts; ++i) {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap* old = dc.SelectObject(&m_cache[i]);
        dc.SetViewportOrg(0, i == 1 ? -kHalfRows : 0);
        dc.SetBkMode(TRANSPARENT);
        dc.SelectStockObject(NULL_BRUSH);
        draw(dc);
        dc.SelectObject(old);
    }
}

void CLargeMapView::BuildCache() {
    DropCache();
    if (!m_pPicture || !m_pPictureBits) return;
    const auto* info = reinterpret_cast<const BITMAPINFO*>(m_pPicture);
    bool whole = kMapPixels.cy <= s_nMaxCacheRows;
    if (whole) {
        try {
            whole = m_cache[0].CreateFromDib(info, m_pPictureBits) != FALSE;
        } catch (const std::bad_alloc&) { whole = false; }
    }
    if (!whole) {
        // Two halves of 1000 rows: the picture's rows are stored bottom-up, so the upper half is
        // the second half of the bits.
        m_cache[0].DeleteObject();
        const size_t headerBytes = sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD);
        auto half = std::make_unique<BYTE[]>(headerBytes);
        std::memcpy(half.get(), m_pPicture, m_pPicture->biBitCount == 8 ? headerBytes : sizeof(BITMAPINFOHEADER));
        auto* halfInfo = reinterpret_cast<BITMAPINFOHEADER*>(half.get());
        halfInfo->biHeight = kHalfRows;
        halfInfo->biSizeImage = 0;
        const size_t stride = static_cast<size_t>(GetDibStride(m_pPicture));
        const BYTE* upper = m_pPictureBits + stride * kHalfRows;
        const BYTE* lower = m_pPictureBits;
        try {
            if (!m_cache[0].CreateFromDib(reinterpret_cast<BITMAPINFO*>(halfInfo), upper) ||
                !m_cache[1].CreateFromDib(reinterpret_cast<BITMAPINFO*>(halfInfo), lower)) {
                DropCache();
                return;
            }
        } catch (const std::bad_alloc&) {
            DropCache();
            return;
        }
        m_bCacheSplit = true;
    }
    m_bCacheBuilt = true;
    DrawIntoCache([this](CDC& dc) {
        CTamrelDoc* doc = Doc();
        if (doc && doc->m_nLargeMapMode == kMapModeWeather) DrawWeather(dc);
        if (m_bDocumentPicture) DrawBaseSymbols(dc);
        DrawRangeCircle(dc);
        DrawPointer(dc, m_display.firstMark, MainMapLayout::kPointerFirstRow);
        DrawPointer(dc, m_display.secondMark, MainMapLayout::kPointerSecondRow);
        DrawEditedRoute(dc);
        DrawPlottedRoute(dc);
        DrawForceMarkers(dc);
        if (m_display.patrol) DrawPatrolCircles(dc);
        if (m_display.specialAreas) DrawSpecialAreas(dc);
    });
}

void CLargeMapView::DrawWeather(CDC& dc) {
    CTamrelDoc* doc = Doc();
    if (!doc || !m_weatherSymbols.GetSafeHandle()) return;
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* old = memory.SelectObject(&m_weatherSymbols);
    for (int zone = 0; zone < kWeatherZones; ++zone) {
        const int code = doc->m_Weather.GetCode(zone);
        const CPoint at(kWeatherFirst.x + kWeatherPitch.cx * (zone % 8),
                        kWeatherFirst.y + kWeatherPitch.cy * (zone / 8));
        dc.BitBlt(at.x, at.y, kWeatherSymbol.cx, kWeatherSymbol.cy, &memory, kWeatherSymbol.cx * code, 0, SRCCOPY);
    }
    memory.SelectObject(old);
}

void CLargeMapView::DrawBaseSymbols(CDC& dc) {
    CTamrelDoc* doc = Doc();
    if (!doc || !m_baseMarks.GetSafeHandle()) return;
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* old = memory.SelectObject(&m_baseMarks);
    for (int i = 0; i < doc->m_BaseArray.GetSize(); ++i) {
        const CBase* base = doc->m_BaseArray.GetAtOrNull(i);
        if (!base) continue;
        const int side = base->GetSide();
        if (side < 0 || side >= MainMapLayout::kSideCount) continue;
        const CPoint p = base->GetPosition();
        dc.BitBlt(kCellPixels * p.x - 1, kCellPixels * p.y - 1, kBaseMark, kBaseMark, &memory, kBaseMark * side,
                  kBaseMarkRow, SRCCOPY);
    }
    memory.SelectObject(old);
}

void CLargeMapView::DrawRangeCircle(CDC& dc) {
    const int r = m_display.rangeRadius;
    if (r == -1) return;
    const CPoint c = m_display.rangeCentre;
    CPen red(PS_SOLID, 1, kRed);
    CPen* old = dc.SelectObject(&red);
    dc.Ellipse(kCellPixels * (c.x - r) + 1, kCellPixels * (c.y - r) + 1, kCellPixels * c.x + kCellPixels * r + 5,
               kCellPixels * c.y + kCellPixels * r + 5);
    dc.SelectObject(old);
}

bool CLargeMapView::IsKnownObject(const CBasePoint* object) const {
    if (!object) return false;
    if (object == m_display.force) return true;
    const CTamrelDoc* doc = Doc();
    if (!doc) return false;
    auto holds = [object](const auto& array) {
        for (int i = 0; i < array.GetSize(); ++i)
            if (array.GetAtOrNull(i) == object) return true;
        return false;
    };
    return object == &doc->m_ScaleStartFlag || object == &doc->m_ScaleEndFlag || object == &doc->m_UserFlag ||
           holds(doc->m_BaseArray) || holds(doc->m_TFArray) || holds(doc->m_SFArray) || holds(doc->m_CountryArray);
}

void CLargeMapView::DrawPointer(CDC& dc, CBasePoint* object, int colourRow) {
    if (!IsKnownObject(object) || !IsShown(object) || !m_pointer.GetSafeHandle()) return;
    const CPoint position = object->GetDisplayPosition();
    if (position.x == kNotPlaced) return;
    const CPoint p = Pixel(position);
    // The sprite's variants as on the main map, the halves split at pixel 1600.
    const bool rightHalf = p.x > kMapPixels.cx / 2;
    const int column = (rightHalf ? 2 : 0) * MainMapLayout::kPointerCell;
    const CPoint corner = rightHalf ? CPoint(p.x - 1, p.y - 22) : CPoint(p.x - 1, p.y - 1);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* old = memory.SelectObject(&m_pointer);
    dc.BitBlt(corner.x, corner.y, MainMapLayout::kPointerCell, MainMapLayout::kPointerCell, &memory, column,
              MainMapLayout::kPointerMaskRow, SRCAND);
    dc.BitBlt(corner.x, corner.y, MainMapLayout::kPointerCell, MainMapLayout::kPointerCell, &memory, column, colourRow,
              SRCPAINT);
    memory.SelectObject(old);
}

void CLargeMapView::DrawEditedRoute(CDC& dc) {
    const CRute* route = m_display.editedRoute;
    if (!route || route->GetCount() == 0) return;
    CPen green(PS_SOLID, 1, kRouteGreen);
    CPen* old = dc.SelectObject(&green);
    DrawRoute(dc, *route);
    const int i = m_display.editedPoint;
    const int count = route->GetCount();
    CPen in(PS_SOLID, 1, kLegIn);
    CPen out(PS_SOLID, 1, kLegOut);
    if (i >= 0 && i < count) {
        if (i > 0) {
            dc.SelectObject(&in);
            dc.MoveTo(Pixel(route->GetPoint(i - 1)));
            dc.LineTo(Pixel(route->GetPoint(i)));
        }
        if (i + 1 < count) {
            dc.SelectObject(&out);
            dc.MoveTo(Pixel(route->GetPoint(i)));
            dc.LineTo(Pixel(route->GetPoint(i + 1)));
        }
    }
    dc.SelectObject(old);
}

void CLargeMapView::DrawPlottedRoute(CDC& dc) {
    CForceOrganize* force = m_display.force;
    if (!force) return;
    CPen white(PS_SOLID, 1, kWhite);
    CPen* old = dc.SelectObject(&white);
    DrawRoute(dc, force->GetRoute());
    if (force->HasRangeLimit() && force->GetRangeLeft() >= 0) {
        CPen red(PS_SOLID, 1, kRed);
        dc.SelectObject(&red);
        DrawCellRing(dc, Pixel(force->GetLastPoint()), force->GetRangeLeft());
    }
    dc.SelectObject(old);
}

void CLargeMapView::DrawForceMarkers(CDC& dc) {
    CTamrelDoc* doc = Doc();
    if (!doc) return;
    const bool large = m_display.largeMarkers != 0;
    CBitmap& sheet = large ? m_largeFleetMarkers : m_fleetMarkers;
    if (!sheet.GetSafeHandle()) return;
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* old = memory.SelectObject(&sheet);
    const int mask = MainMapLayout::kMaskColumn;
    const int size = MainMapLayout::kMarker;
    auto sprite = [&](CPoint cell, int row) {
        const CPoint at(kCellPixels * cell.x - 3, kCellPixels * cell.y - 3);
        dc.BitBlt(at.x, at.y, size, size, &memory, mask, row, SRCAND);
        dc.BitBlt(at.x, at.y, size, size, &memory, 0, row, SRCPAINT);
    };
    const bool dataFree = CheckFlags[CFDATAFREE] != 0;
    auto draw = [&](auto& array, bool submarines) {
        for (int i = 0; i < array.GetSize(); ++i) {
            CForce* force = array.GetAtOrNull(i);
            if (!force || !MainMapRules::IsForceShown(*force, dataFree)) continue;
            const int owner = force->GetOwner() == kSideJapan ? 0 : 1;
            const int row = large ? MainMapRules::LargeMarkerRow(*force, false)
                                  : (submarines ? kSubRow : kFleetRow) + MainMapLayout::kMarker * owner;
            sprite(force->GetDisplayPosition(), row);
        }
    };
    draw(doc->m_TFArray, false);
    draw(doc->m_SFArray, true);
    if (doc->m_UserFlag.IsPlaced())
        sprite(doc->m_UserFlag.GetPosition(), large ? MainMapLayout::kLargePinRow : kPinRow);
    memory.SelectObject(old);
}

void CLargeMapView::DrawPatrolCircles(CDC& dc) {
    CTamrelDoc* doc = Doc();
    if (!doc) return;
    const bool dataFree = CheckFlags[CFDATAFREE] != 0;
    CPen yellow(PS_SOLID, 1, kYellow);
    CPen* old = dc.SelectObject(&yellow);
    for (int i = 0; i < doc->m_BaseArray.GetSize(); ++i) {
        const CBase* base = doc->m_BaseArray.GetAtOrNull(i);
        if (!base || base->m_nPatrolRadius == 0) continue;
        if (dataFree || base->IsFriendly()) DrawCellRing(dc, Pixel(base->GetPosition()), base->m_nPatrolRadius);
    }
    auto forces = [&](auto& array) {
        for (int i = 0; i < array.GetSize(); ++i) {
            CForce* force = array.GetAtOrNull(i);
            if (!force || force->m_nPatrolRadius == 0) continue;
            if (!dataFree && !force->IsJapanese()) continue;
            DrawCellRing(dc, Pixel(force->GetDisplayPosition()), force->m_nPatrolRadius);
        }
    };
    forces(doc->m_TFArray);
    forces(doc->m_SFArray);
    dc.SelectObject(old);
}

void CLargeMapView::DrawSpecialAreas(CDC& dc) {
    CBrush cyan(kCyan);
    for (const SpecialMissionArea& area : kSpecialMissionAreas)
        dc.FrameRect(CRect(kCellPixels * area.left + 1, kCellPixels * area.top + 1, kCellPixels * area.right + 1,
                           kCellPixels * area.bottom + 1),
                     &cyan);
}

// ---- the paint

void CLargeMapView::OnDraw(CDC* dc) {
    if (!m_pPicture) return;
    if (!m_bCacheBuilt) BuildCache();
    if (!m_bCacheBuilt) return;
    const CSize client = ClientSize();
    const int width = std::min<int>(client.cx, kMapPixels.cx - m_ptScroll.x);
    const int height = std::min<int>(client.cy, kMapPixels.cy - m_ptScroll.y);
    CDC memory;
    memory.CreateCompatibleDC(dc);
    if (!m_bCacheSplit) {
        CBitmap* old = memory.SelectObject(&m_cache[0]);
        dc->BitBlt(0, 0, width, height, &memory, m_ptScroll.x, m_ptScroll.y, SRCCOPY);
        memory.SelectObject(old);
    } else {
        // Rows above 1000 from the upper half, the rest from the lower.
        const int upperRows = std::clamp(kHalfRows - m_ptScroll.y, 0, height);
        CBitmap* old = memory.SelectObject(&m_cache[0]);
        if (upperRows > 0) dc->BitBlt(0, 0, width, upperRows, &memory, m_ptScroll.x, m_ptScroll.y, SRCCOPY);
        memory.SelectObject(&m_cache[1]);
        if (height > upperRows)
            dc->BitBlt(0, upperRows, width, height - upperRows, &memory, m_ptScroll.x,
                       m_ptScroll.y + upperRows - kHalfRows, SRCCOPY);
        memory.SelectObject(old);
    }
    // What moves with the mouse goes over the copy, never into the cache.
    const CPoint origin = dc->SetViewportOrg(-m_ptScroll.x, -m_ptScroll.y);
    CPen white(PS_SOLID, 1, kWhite);
    CPen* oldPen = dc->SelectObject(&white);
    if (CForceOrganize* force = m_display.force) {
        const CPoint cursor = force->GetCursorPoint();
        if (cursor.x != kNotPlaced && force->GetRoutePointCount() > 0) {
            const CPoint from = Pixel(force->GetLastPoint());
            const CPoint to = Pixel(cursor);
            dc->MoveTo(from);
            dc->LineTo(to);
            dc->LineTo(to.x + 1, to.y);
        }
    } else if (m_display.shownRoute) {
        DrawRoute(*dc, *m_display.shownRoute);
    }
    dc->SelectObject(oldPen);
    // The strike group in flight, as the main map shows it.
    CRect square;
    int frame = 0;
    m_rcFlightShown.SetRectEmpty();
    if (GetFlightSprite(square, frame) && m_flightMarkers.GetSafeHandle()) {
        CBitmap* oldSheet = memory.SelectObject(&m_flightMarkers);
        const int size = MainMapLayout::kFlightSprite;
        dc->BitBlt(square.left, square.top, size, size, &memory, size, size * frame, SRCAND);
        dc->BitBlt(square.left, square.top, size, size, &memory, 0, size * frame, SRCPAINT);
        memory.SelectObject(oldSheet);
        m_rcFlightShown = square;
    }
    dc->SetViewportOrg(origin);
}

bool CLargeMapView::GetFlightSprite(CRect& square, int& frame) const {
    const CMainMapView* map = MainMap();
    CPoint cell;
    if (!map || !map->GetShownFlightMarker(cell, frame)) return false;
    if (frame < 0 || frame >= MainMapLayout::kFlightFrames) return false;
    const int half = MainMapLayout::kFlightSprite / 2;
    const CPoint centre = Pixel(cell);
    square = CRect(centre.x - half, centre.y - half, centre.x + half, centre.y + half);
    return true;
}

void CLargeMapView::ShowFlightMarker() {
    if (!GetSafeHwnd()) return;
    auto invalidate = [this](CRect square) {
        if (square.IsRectEmpty()) return;
        square.OffsetRect(-m_ptScroll.x, -m_ptScroll.y);
        InvalidateRect(&square, FALSE);
    };
    invalidate(m_rcFlightShown);
    CRect square;
    int frame = 0;
    if (GetFlightSprite(square, frame)) invalidate(square);
}
