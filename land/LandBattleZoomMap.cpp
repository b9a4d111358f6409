#include "land/LandBattleZoomMap.h"

#include <vector>

#include "land/LandBattleScreenRules.h"
#include "model/DibOps.h"
#include "platform/DibReader.h"

namespace LandBattleZoomMap {

namespace {

// Pixel (x, y) of a bottom-up 24-bit picture, y counted from the top.
BYTE* PixelAt(CPicture24& picture, int x, int y) {
    return picture.Bits() + GetDibPixelOffset(picture.Header(), CPoint(x, y));
}

void Put(BYTE* at, std::uint32_t colour) {
    at[0] = static_cast<BYTE>(colour);
    at[1] = static_cast<BYTE>(colour >> 8);
    at[2] = static_cast<BYTE>(colour >> 16);
}

} // namespace

bool DrawPanel(CPicture24& background, const CRect& panel, const CPicture24& map, const CRect& zoom,
               const CPicture24& marks, std::span<const BaseMark> bases) {
    if (!background.Is24Bit() || !background.IsBottomUp() || !background.Holds(panel)) return false;
    if (panel.Width() != zoom.Width() || panel.Height() != zoom.Height() || !map.Holds(zoom)) return false;
    CDibReader reader;
    if (!reader.Open(map.Info(), map.Bits())) return false;
    std::vector<std::uint32_t> row(static_cast<size_t>(zoom.Width()));
    for (int y = 0; y < zoom.Height(); ++y) {
        reader.ConvertScan(reader.ScanOfRow(zoom.top + y), zoom.left, zoom.Width(), row.data());
        BYTE* out = PixelAt(background, panel.left, panel.top + y);
        for (int x = 0; x < zoom.Width(); ++x, out += 3)
            Put(out, row[static_cast<size_t>(x)]);
    }
    CDibReader markReader;
    const CSize sheet(kMarkSize * kMarkSides, kMarkRow + kMarkSize);
    if (!marks.Covers(sheet) || !markReader.Open(marks.Info(), marks.Bits())) return true;
    const int scale = LandBattleScreenRules::kZoomScale;
    std::uint32_t mark[kMarkSize];
    for (const BaseMark& base : bases) {
        if (base.side < 0 || base.side >= kMarkSides) continue;
        const CPoint at(base.cell.x * scale, base.cell.y * scale);
        if (!zoom.PtInRect(at)) continue;
        // The mark's top-left on the panel.
        const CPoint origin(panel.left + at.x - zoom.left - 1, panel.top + at.y - zoom.top - 1);
        for (int my = 0; my < kMarkSize; ++my) {
            const int y = origin.y + my;
            if (y < panel.top || y >= panel.bottom) continue;
            markReader.ConvertScan(markReader.ScanOfRow(kMarkRow + my), kMarkSize * base.side, kMarkSize, mark);
            for (int mx = 0; mx < kMarkSize; ++mx) {
                const int x = origin.x + mx;
                if (x < panel.left || x >= panel.right || mark[mx] == static_cast<std::uint32_t>(kMarkKey)) continue;
                Put(PixelAt(background, x, y), mark[mx]);
            }
        }
    }
    return true;
}

} // namespace LandBattleZoomMap
