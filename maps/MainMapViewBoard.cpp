// The main map's board: the static picture under every paint, composed from the ground map, the
// overlays, the base symbols and the panel, and kept as the screen's pixels until it changes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

#include "core/CheckFlags.h"
#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "industry/TrainArray.h"
#include "maps/MainMapLayout.h"
#include "maps/MainMapRules.h"
#include "maps/MainMapView.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/DibOps.h"
#include "model/Pixel24.h"
#include "model/SF.h"
#include "model/TF.h"
#include "model/TurnDate.h"
#include "platform/PixelConvert.h"

using namespace MainMapLayout;

namespace {

// Black is the key colour for the rail sheet and the base symbols, green for the patrol circles;
// the key travels with each BoardDrawing, so a later redraw uses the same one.
constexpr int kKeyBlack = 0x000000;
constexpr int kKeyGreen = 0x00FF00;
// Shared by both Draw overloads: a partial redraw has to give the frame the same colour as a full
// one.
constexpr int kSpecialAreaFrame = 0x00FFFF;
// Shown where the ground picture is missing: open sea.
constexpr int kMissingGround = 0x102848;
// A cap for the base symbols alone: DrawBaseSymbols stops at this index even if the base array is
// longer, while the patrol circles go through the whole array.
constexpr int kMainBaseCount = 185;

// Indexed by the kPanel constants, as m_panels is, so the order here has to follow their values.
constexpr const char* kPanelFiles[] = {kBoardNormal, kBoardNavigation, kBoardCircleScale, kBoardLineScale};

// Leaves each rectangle once.
void DropRepeats(std::vector<CRect>& rects) {
    // All four sides take part in the order, so equal rectangles end up side by side, which
    // std::unique needs. Rectangles that merely overlap are kept.
    std::sort(rects.begin(), rects.end(), [](const CRect& a, const CRect& b) {
        return std::tie(a.top, a.left, a.bottom, a.right) < std::tie(b.top, b.left, b.bottom, b.right);
    });
    rects.erase(std::unique(rects.begin(), rects.end()), rects.end());
}

} // namespace

// Records a keyed copy and paints nothing yet. The list keeps the header and bits pointers, not
// the pixels, so the picture has to stay in memory for as long as the entry may be drawn.
void CMainMapView::PasteKeyed(const BITMAPINFOHEADER* header, const BYTE* bits, CRect source, CPoint target, int key,
                              const CRect& clip) {
    if (!header || !bits) return;
    CRect dest(target, source.Size());
    CRect cut;
    if (!cut.IntersectRect(dest, clip)) return;
    // Each side of the source moves in by what the clip took off the same side of the target. With
    // a target starting at x = -5 and a clip starting at 0, cut.left - dest.left is 5, so the
    // source loses its first five columns too.
    source.left += cut.left - dest.left;
    source.top += cut.top - dest.top;
    source.right -= dest.right - cut.right;
    source.bottom -= dest.bottom - cut.bottom;
    m_boardDrawings.push_back({BoardDrawing::Kind::Keyed, header, bits, source, cut, key});
}

// Records a plain copy without clipping. The target's top and right sides do not count: for a
// target from y = 10 to 30 and a source 15 high, the recorded rectangle runs from 15 to 30.
void CMainMapView::CopyToBoard(const BITMAPINFOHEADER* header, const BYTE* bits, const CRect& source,
                               const CRect& target) {
    // The copy puts the source's size on the target's bottom-left corner.
    const CRect drawn(target.left, target.bottom - source.Height(), target.left + source.Width(), target.bottom);
    m_boardDrawings.push_back({BoardDrawing::Kind::Copy, header, bits, source, drawn, 0});
}

// Paints a whole drawing, for a full build. The result depends on what is already on the board, so
// callers go through the list from front to back.
void CMainMapView::Draw(const BoardDrawing& drawing) {
    switch (drawing.kind) {
    case BoardDrawing::Kind::Keyed:
        CopyDibRectKeyed(drawing.header, m_pBoardHeader, drawing.bits, m_pBoardBits, drawing.source, drawing.target,
                         drawing.key);
        break;
    case BoardDrawing::Kind::Copy:
        CopyDibRect(drawing.header, m_pBoardHeader, drawing.bits, m_pBoardBits, drawing.source, drawing.target);
        break;
    case BoardDrawing::Kind::SpecialArea:
        // Darkened first, then framed, so that the frame keeps its full colour.
        DarkenDibRect(m_pBoardHeader, m_pBoardBits, drawing.target);
        FrameDibRect(m_pBoardHeader, m_pBoardBits, drawing.target, kSpecialAreaFrame);
        break;
    }
}

// Paints just the part of a drawing that lies in the given rectangle. It has to leave the same
// pixels there as the full Draw would, since BuildBoard mixes results of the two on one board.
void CMainMapView::Draw(const BoardDrawing& drawing, const CRect& within) {
    CRect cut;
    if (!cut.IntersectRect(drawing.target, within)) return;
    if (drawing.kind == BoardDrawing::Kind::SpecialArea) {
        // The darkened area, then the frame's four edges, each a line one pixel wide.
        DarkenDibRect(m_pBoardHeader, m_pBoardBits, cut);
        const CRect& area = drawing.target;
        const CRect edges[] = {CRect(area.left, area.top, area.right, area.top + 1),
                               CRect(area.left, area.bottom - 1, area.right, area.bottom),
                               CRect(area.left, area.top, area.left + 1, area.bottom),
                               CRect(area.right - 1, area.top, area.right, area.bottom)};
        // The edges come from the whole area, not from the cut; otherwise a redraw in the middle
        // of an area would frame the redrawn patch. An area ending at right = 200 has its right
        // edge in column 199.
        for (const CRect& edge : edges) {
            CRect part;
            if (part.IntersectRect(edge, within)) FillDibRect(m_pBoardHeader, m_pBoardBits, part, kSpecialAreaFrame);
        }
        return;
    }
    // The same part of the source as of the target: a copy is a pixel-by-pixel one.
    const CRect source(drawing.source.TopLeft() + (cut.TopLeft() - drawing.target.TopLeft()), cut.Size());
    // For example, a source at (40, 0) with its target at (100, 50) and a cut starting at (103,
    // 50) is read from (43, 0).
    if (drawing.kind == BoardDrawing::Kind::Keyed)
        CopyDibRectKeyed(drawing.header, m_pBoardHeader, drawing.bits, m_pBoardBits, source, cut, drawing.key);
    else
        CopyDibRect(drawing.header, m_pBoardHeader, drawing.bits, m_pBoardBits, source, cut);
}

// Tells which ground the board stands on, by header, bits and change count. An empty result means
// that the view's ground is not the document's map picture, so no change count can vouch for it,
// and BuildBoard then composes everything.
CMainMapView::BoardGround CMainMapView::CurrentGround() const {
    const CTamrelDoc* doc = Doc();
    if (!doc) return {};
    const CPicture24& picture = doc->m_MapPicture;
    if (picture.Header() != m_pGroundHeader || picture.Bits() != m_pGroundBits) return {};
    // The change count is what tells apart two states of a picture that was altered in place,
    // under the same pointers.
    return {m_pGroundHeader, m_pGroundBits, picture.ChangeCount()};
}

// Lists what lies over the ground, in paint order: a later entry covers an earlier one. The
// special areas come first, so they darken the ground but not the circles, rails, symbols or
// panel. The order also matters to BuildBoard, which compares the old and new lists position by
// position.
void CMainMapView::ListBoardDrawings() {
    // BuildBoard has just moved the old list out, which leaves the vector in an unspecified state;
    // clearing it makes it surely empty.
    m_boardDrawings.clear();
    if (m_bSpecialAreas) DrawSpecialAreas();
    if (m_bPatrol) DrawPatrolCircles();
    const CTamrelDoc* doc = Doc();
    // DrawRailways uses the document without testing it, so this check is its precondition.
    if (doc && doc->m_nMapMode == kMapModeRailway) DrawRailways();
    DrawBaseSymbols();
    DrawBoardPanel();
}

// Composes the board in a 24-bit picture in memory, then carries the differences over to the
// screen's pixels. If the ground is the one of the last build, only the places of changed drawings
// are redone; otherwise the whole map is composed again.
void CMainMapView::BuildBoard() {
    if (!m_pBoardHeader) {
        // Allocated once and reused; the status strip under the map stays black.
        m_pBoardHeader = static_cast<BITMAPINFOHEADER*>(std::calloc(1, sizeof(BITMAPINFOHEADER)));
        m_pBoardHeader->biSize = sizeof(BITMAPINFOHEADER);
        m_pBoardHeader->biWidth = kMapWidth;
        // A positive height means that the rows are stored from the bottom up; UpdateBoardPicture
        // counts on that when it looks up a row.
        m_pBoardHeader->biHeight = kClientHeight;
        m_pBoardHeader->biPlanes = 1;
        m_pBoardHeader->biBitCount = 24;
        m_pBoardHeader->biCompression = BI_RGB;
        // Rows of a DIB are padded to a multiple of four bytes. A width of 5 would need 15 bytes:
        // 15 + 3 = 18, and clearing the two low bits gives 16.
        m_pBoardHeader->biSizeImage = static_cast<uint32_t>(((kMapWidth * 3 + 3) & ~3) * kClientHeight);
        m_pBoardBits = static_cast<BYTE*>(std::calloc(1, m_pBoardHeader->biSizeImage));
        // The new bits hold no earlier build, so neither the remembered ground nor the old list
        // may be compared with.
        m_builtOn = {};
        m_boardDrawings.clear();
    }
    // The screen's pixels of the board, black when new: then the whole board is made anew.
    CSurface* surface = m_boardPicture.GetSurface();
    const bool newPicture = !surface || surface->Width() != kMapWidth || surface->Height() != kClientHeight;
    if (newPicture) {
        m_boardPicture.DeleteObject();
        m_boardPicture.CreateCompatibleBitmap(nullptr, kMapWidth, kClientHeight);
    }
    const CRect map(0, 0, kMapWidth, kMapHeight);
    // The ground must cover the whole map at 24 bits a pixel, as it is copied one to one. The
    // height test also turns down top-down pictures, whose biHeight is negative.
    const bool hasGround = m_pGroundHeader && m_pGroundBits && m_pGroundHeader->biWidth >= kMapWidth &&
                           m_pGroundHeader->biHeight >= kMapHeight && m_pGroundHeader->biBitCount == 24;
    const BoardGround ground = hasGround ? CurrentGround() : BoardGround{};
    // The old list is taken aside before ListBoardDrawings fills the member again, so that the two
    // can be compared below.
    std::vector<BoardDrawing> last = std::move(m_boardDrawings);
    ListBoardDrawings();
    const std::vector<BoardDrawing>& drawings = m_boardDrawings;
    // The header test matters: two empty grounds compare equal, but they say nothing about what
    // the board holds. A new screen picture also needs the full path, since its pixels match no
    // earlier build.
    if (ground.header && ground == m_builtOn && !newPicture) {
        // The same ground under the last build: a pixel that no changed drawing touches, old or
        // new, has the same drawings over the same ground, so only the changed drawings' places go
        // back to the ground and are drawn again (every drawing cut to them, in order), with the
        // blink's square, whose frame may stand on the board.
        std::vector<CRect> changed;
        const CRect board(0, 0, kMapWidth, kClientHeight);
        // Cuts a drawing's place to the board and drops it if nothing is left.
        auto place = [&](const BoardDrawing& drawing) {
            CRect part;
            if (part.IntersectRect(drawing.target, board)) changed.push_back(part);
        };
        // Drawings are compared by position, so one added at the front shifts the rest and may
        // make them all count as changed. That costs time but the result is the same. Entries
        // beyond the end of the shorter list count as changed.
        for (size_t i = 0; i < std::max(last.size(), drawings.size()); ++i) {
            const bool inLast = i < last.size();
            const bool inNew = i < drawings.size();
            if (inLast && inNew && last[i] == drawings[i]) continue;
            if (inLast) place(last[i]);
            if (inNew) place(drawings[i]);
        }
        if (m_pBlinkSaved) changed.push_back(m_rcBlink);
        // A symbol that changed on the spot gives the same rectangle twice, once from each list.
        DropRepeats(changed);
        for (const CRect& rect : changed) {
            CRect back;
            // The ground goes back before anything is drawn, because darkening works on the pixels
            // already there and would otherwise be applied twice. The ground ends at the map's
            // edge, hence the cut to the map.
            if (back.IntersectRect(rect, map))
                CopyDibRect(m_pGroundHeader, m_pBoardHeader, m_pGroundBits, m_pBoardBits, back, back);
            for (const BoardDrawing& drawing : drawings)
                Draw(drawing, rect);
        }
        // A blink running over the old board puts the new board's pixels back when it ends.
        if (m_pBlinkSaved) SaveDibRect(m_pBoardHeader, m_pBoardBits, m_rcBlink, m_pBlinkSaved);
        for (const CRect& rect : changed)
            UpdateBoardPicture(rect);
        m_builtOn = ground;
        return;
    }
    if (hasGround) {
        // Another ground, or a ground that may have changed: all of it, and all converted.
        CopyDibRect(m_pGroundHeader, m_pBoardHeader, m_pGroundBits, m_pBoardBits, map, map);
    } else {
        FillDibRect(m_pBoardHeader, m_pBoardBits, map, kMissingGround);
    }
    for (const BoardDrawing& drawing : drawings)
        Draw(drawing);
    if (m_pBlinkSaved) SaveDibRect(m_pBoardHeader, m_pBoardBits, m_rcBlink, m_pBlinkSaved);
    UpdateBoardPicture();
    // A ground that is usable but not the document's picture is stored here as empty, so the next
    // build takes the full path again.
    m_builtOn = ground;
}

// These entries have no source picture; Draw works on the board's own pixels within the target.
void CMainMapView::DrawSpecialAreas() {
    for (const SpecialMissionArea& area : kSpecialMissionAreas)
        m_boardDrawings.push_back({BoardDrawing::Kind::SpecialArea, nullptr, nullptr, CRect(),
                                   CRect(area.left, area.top, area.right, area.bottom), 0});
}

// The circles stand one below another in a single picture, each in a square of kPatrolCircle:
// index 2 covers the rows from 2 to 3 times that side. The picture is loaded on first use, and if
// that fails the circle is left out.
void CMainMapView::PastePatrolCircle(CPoint centre, int radius) {
    if (!m_patrolCircles.IsLoaded() && !m_patrolCircles.Load(kPatrolCircles)) return;
    const int index = MainMapRules::PatrolCircleIndex(radius);
    const CRect source(0, kPatrolCircle * index, kPatrolCircle, kPatrolCircle * (index + 1));
    PasteKeyed(std::as_const(m_patrolCircles).Header(), std::as_const(m_patrolCircles).Bits(), source,
               CPoint(centre.x - kPatrolCircle / 2, centre.y - kPatrolCircle / 2), kKeyGreen, kMapClip);
}

// Lists the circles of friendly bases and Japanese forces, or of both sides when the CFDATAFREE
// flag is set. A radius of 0 means no circle.
void CMainMapView::DrawPatrolCircles() {
    CTamrelDoc* doc = Doc();
    if (!doc) return;
    const bool dataFree = CheckFlags[CFDATAFREE] != 0;
    for (int i = 0; i < doc->m_BaseArray.GetSize(); ++i) {
        CBase* base = doc->m_BaseArray.GetAtOrNull(i);
        if (!base || base->m_nPatrolRadius == 0) continue;
        if (dataFree || base->IsFriendly()) PastePatrolCircle(base->GetPosition(), base->m_nPatrolRadius);
    }
    // A generic lambda, because the two force arrays have different element types; both are
    // handled as CForce.
    auto forces = [&](auto& array) {
        for (int i = 0; i < array.GetSize(); ++i) {
            CForce* force = array.GetAtOrNull(i);
            if (!force || force->m_nPatrolRadius == 0) continue;
            if (!dataFree && !force->IsJapanese()) continue;
            // Hidden forces stay hidden under their circles too.
            if (!MainMapRules::IsForceShown(*force, dataFree)) continue;
            PastePatrolCircle(force->GetDisplayPosition(), force->m_nPatrolRadius);
        }
    };
    forces(doc->m_TFArray);
    forces(doc->m_SFArray);
}

void CMainMapView::DrawRailways() {
    CTamrelDoc* doc = Doc();
    BITMAPINFOHEADER* header = nullptr;
    BYTE* bits = nullptr;
    doc->GetRailImage(&header, &bits);
    if (!header) return;
    CTrainArray& trains = doc->m_TrainArray;
    // The enumeration position is kept in the document's array, not here. It is rewound so that
    // each build starts from the first railway, and the loop must not run inside another
    // enumeration of the same array.
    trains.m_nEnumPos = 0;
    // The height of a top-down picture is negative, hence the absolute value.
    const CRect sheet(0, 0, header->biWidth, std::abs(header->biHeight));
    while (const CTrain* railway = trains.NextDrawableRailway()) {
        CPoint mapPos;
        CSize size;
        CPoint picturePos;
        trains.GetSectionPlacement(railway, mapPos, size, picturePos);
        CRect source(picturePos, size);
        // Cuts the section to the sheet, so that no pixels outside the picture are read; a section
        // with nothing on the sheet is passed over.
        if (!source.IntersectRect(source, sheet)) continue;
        PasteKeyed(header, bits, source, mapPos, kKeyBlack, CRect(0, 0, kMapWidth, kMapHeight));
    }
}

void CMainMapView::DrawBaseSymbols() {
    CTamrelDoc* doc = Doc();
    if (!doc || !m_pBaseMarkHeader) return;
    // The smaller of the array's size and the cap, so a short array is not read past its end.
    const int count = doc->m_BaseArray.GetSize() < kMainBaseCount ? doc->m_BaseArray.GetSize() : kMainBaseCount;
    for (int i = 0; i < count; ++i) {
        const CBase* base = doc->m_BaseArray.GetAtOrNull(i);
        if (!base) continue;
        const int side = base->GetSide();
        // The symbols stand in one row, a cell for each side, so side 2 starts at twice the cell's
        // width. A side outside the range has no cell and gets no symbol.
        if (side < 0 || side >= MainMapLayout::kSideCount) continue;
        const CPoint p = base->GetPosition();
        const CRect source(CPoint(kBaseMark.cx * side, 0), kBaseMark);
        PasteKeyed(m_pBaseMarkHeader, m_pBaseMarkBits, source, CPoint(p.x - 1, p.y - 1), kKeyBlack,
                   CRect(0, 0, kMapWidth, kMapHeight));
    }
}

// Lists a number as digit cells from left to right, the fourth one starting three cell widths from
// the corner. Nothing is listed until the date panel is loaded.
void CMainMapView::DrawDigits(int value, CPoint corner, int count) {
    if (!m_datePanel.IsLoaded()) return;
    const CPicture24& panel = m_datePanel;
    int cells[8];
    // Keeps the count within the cells array.
    if (count > 8) count = 8;
    MainMapRules::FillDigitCells(value, count, cells);
    for (int i = 0; i < count; ++i) {
        const CRect target(CPoint(corner.x + kDigitCell.cx * i, corner.y), kDigitCell);
        CopyToBoard(panel.Header(), panel.Bits(), DigitSource(cells[i]), target);
    }
}

// Lists the scale or navigation panel, then the date panel and its cells on top. A scale panel
// that fails to load is skipped and the rest still goes on; without the date panel's picture
// nothing more can be listed, as the digits, labels, season and period are all cut from it.
void CMainMapView::DrawBoardPanel() {
    // The last mode that applies wins: navigation, then circle scale, then line scale.
    int panel = kPanelNormal;
    if (m_bNavigation) panel = kPanelNavigation;
    if (m_bCircleScale) panel = kPanelCircleScale;
    if (m_bLineScale) panel = kPanelLineScale;
    CPicture24& panelPicture = m_panels[panel];
    const CPicture24& board = panelPicture;
    if (board.IsLoaded() || panelPicture.Load(kPanelFiles[panel])) {
        const CSize size(board.Width(), board.Height());
        CRect target(kBoardCorner, size);
        // A panel reaching past the map's right or bottom edge is cut there, and the source below
        // takes the cut size, so the status strip stays free.
        target.IntersectRect(target, CRect(0, 0, kMapWidth, kMapHeight));
        CopyToBoard(board.Header(), board.Bits(), CRect(CPoint(0, 0), target.Size()), target);
    }
    if (!m_datePanel.IsLoaded() && !m_datePanel.Load(kBoardPanel)) return;
    const CPicture24& datePanel = m_datePanel;
    CopyToBoard(datePanel.Header(), datePanel.Bits(), kDatePanelSource,
                CRect(kDatePanelCorner, kDatePanelSource.Size()));
    const CTamrelDoc* doc = Doc();
    if (!doc) return;
    const CSinarioHeader& header = doc->m_SinarioHeader;
    CTurnDate date;
    // The year, month and period read below all come from this turn number.
    date.SetTurn(header.m_nTurn);
    DrawDigits(date.m_nYear, kYearCells, 4);
    DrawDigits(date.m_nMonth, kMonthCells, 2);
    // The commands left count in the operation phase alone; in other phases -1 is passed in place
    // of a number.
    DrawDigits(header.m_nPhase == TurnPhase::Operation ? header.m_nCommandsLeft : -1, kCommandCells, 2);
    for (const PhaseLabel& label : kPhaseLabels) {
        if (label.phase != header.m_nPhase) continue;
        CopyToBoard(datePanel.Header(), datePanel.Bits(), CRect(label.source, kPhaseLabel),
                    CRect(kPhaseLabelCorner, kPhaseLabel));
    }
    const int season = header.GetSeason();
    // Seasons run from 0 to 3 and periods from 1 to 10; a value outside its range leaves the
    // panel's own picture showing there.
    if (season >= 0 && season < 4)
        CopyToBoard(datePanel.Header(), datePanel.Bits(), SeasonSource(season), CRect(kSeasonCorner, kSeasonCell));
    if (date.m_nPeriod >= 1 && date.m_nPeriod <= 10)
        CopyToBoard(datePanel.Header(), datePanel.Bits(), PeriodSource(date.m_nPeriod), PeriodTarget(date.m_nPeriod));
}

void CMainMapView::UpdateBoardPicture() { UpdateBoardPicture(CRect(0, 0, kMapWidth, kClientHeight)); }

// Converts one rectangle of the board to the screen's 32-bit pixels, writes what differs and adds
// the changed rows to m_boardChanged. Areas already noted there are kept.
void CMainMapView::UpdateBoardPicture(const CRect& rect) {
    if (!m_pBoardHeader) return;
    const CRect client(0, 0, kMapWidth, kClientHeight);
    CSurface* surface = m_boardPicture.GetSurface();
    if (!surface || surface->Width() != kMapWidth || surface->Height() != kClientHeight) {
        m_boardPicture.DeleteObject();
        m_boardPicture.CreateCompatibleBitmap(nullptr, kMapWidth, kClientHeight);
        surface = m_boardPicture.GetSurface();
        m_boardChanged = client;
    }
    CRect cut;
    if (!surface || !cut.IntersectRect(rect, client)) return;
    const int stride = GetDibStride(m_pBoardHeader);
    // Most of a new build is what the board showed already (the base symbols drawn again in their
    // places): only the rows that differ count as changed, so the window repaints only those.
    int firstChanged = cut.bottom;
    // The two start out crossed, so that no change leaves first above last: for rows 10 to 19 they
    // begin as 20 and 9.
    int lastChanged = cut.top - 1;
    // A symbol's few pixels go one by one; wider rows through the row conversion.
    constexpr int kNarrow = 16;
    // One row's worth is enough, since the cut never reaches beyond the map's width.
    std::uint32_t converted[kMapWidth];
    for (int y = cut.top; y < cut.bottom; ++y) {
        // The board's rows are stored from the bottom up, the surface is addressed from the top: y
        // = 0 is the last stored row, kClientHeight - 1. Each pixel to the left of the cut takes
        // three bytes.
        const BYTE* row = m_pBoardBits + static_cast<size_t>(kClientHeight - 1 - y) * stride + cut.left * 3;
        std::uint32_t* out = surface->Row(y) + cut.left;
        bool rowChanged = false;
        if (cut.Width() < kNarrow) {
            for (int x = 0; x < cut.Width(); ++x) {
                const std::uint32_t pixel = pixel24::Read(row + 3 * x);
                if (out[x] == pixel) continue;
                out[x] = pixel;
                rowChanged = true;
            }
        } else {
            const size_t bytes = static_cast<size_t>(cut.Width()) * sizeof(std::uint32_t);
            ConvertBgr24ToXrgb32(row, converted, cut.Width());
            if (std::memcmp(out, converted, bytes) != 0) {
                std::memcpy(out, converted, bytes);
                rowChanged = true;
            }
        }
        if (!rowChanged) continue;
        // y rises, so the latest changed row is also the last. Unchanged rows between the two are
        // repainted with them.
        firstChanged = std::min(firstChanged, y);
        lastChanged = y;
    }
    // The bottom of a rectangle is exclusive: changes in rows 12 to 14 give a rectangle from 12 to
    // 15, over the full width of the cut.
    if (firstChanged <= lastChanged)
        m_boardChanged.UnionRect(m_boardChanged, CRect(cut.left, firstChanged, cut.right, lastChanged + 1));
}
