#include "assets/gen/CarrierAirPictures.h"

#include <array>

#include "airops/CarrierAirLayout.h"
#include "assets/gen/Paint.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kWell = Rgb(0, 0, 0);
constexpr std::uint32_t kHead = Rgb(200, 230, 236);
constexpr std::uint32_t kTitleBlue = Rgb(0, 0, 160);
constexpr UINT kHeadFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

using namespace CarrierAirLayout;

// The black cells of one row from the type to the count, headed when head is set.
template <size_t N> void DrawRowWells(CSurface& surface, const std::array<Span, N>& spans, int top) {
    for (const Span& span : spans)
        DrawSunkenWell(surface, RowCell(span, top), kWell);
}

template <size_t N>
void DrawHeads(CSurface& surface, const std::array<Span, N>& spans, const std::array<const char*, N>& heads, int top) {
    for (size_t i = 0; i < N; ++i)
        DrawFittedCaption(surface, CRect(spans[i].left, top, spans[i].right, top + 14), heads[i], 12, kHead,
                          kHeadFormat);
}

void DrawDataFace(CSurface& surface, const CRect& rect, bool lit) {
    DrawPanelButton(surface, rect, "データ", lit, nullptr, 12);
}

void DrawCarrierAirPicture(CSurface& surface) {
    DrawDialogPanel(surface, kClientSize);
    surface.Fill(kFleetName, kTitleBlue);
    DrawFittedCaption(surface, CRect(280, 18, 380, 38), "着艦", 16, kHead, DT_LEFT | DT_VCENTER | DT_SINGLELINE);

    // The returning group.
    const std::array<Span, 4> returnCells{kReturnType, kReturnRole, kReturnTakeoff, kReturnCount};
    DrawHeads(surface,
              std::array<Span, 6>{kReturnType, kReturnRole, kReturnTakeoff, kReturnCount, kReturnEdit, kReturnData},
              std::array<const char*, 6>{"帰還機種", "区分", "発艦区分", "残", "着艦", ""}, 56);
    for (int k = 0; k < kReturningRows; ++k)
        DrawRowWells(surface, returnCells, ReturningRowTop(k));
    DrawFittedCaption(surface, CRect(17, 158, 63, 173), "残計", 13, kHead, kHeadFormat);
    DrawSunkenWell(surface, kRemainingTotal, kWell);

    // The selected ship.
    DrawFittedCaption(surface, CRect(17, 193, 64, 208), "艦名", 13, kHead, kHeadFormat);
    DrawSunkenWell(surface, kShipName, kWell);
    DrawHeads(surface,
              std::array<Span, 7>{kShipType, kShipRole, kShipReady, kShipMoved, kShipLanded, kShipWorking, kShipData},
              std::array<const char*, 7>{"搭載機種", "区分", "未", "済", "着艦", "計", ""}, 222);
    const std::array<Span, 6> shipCells{kShipType, kShipRole, kShipReady, kShipMoved, kShipLanded, kShipWorking};
    for (int j = 0; j < kShipRows; ++j)
        DrawRowWells(surface, shipCells, ShipRowTop(j));
    DrawFittedCaption(surface, CRect(17, 345, 110, 360), "最大搭載数", 13, kHead,
                      DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    DrawFittedCaption(surface, CRect(17, 362, 110, 377), "搭載数計", 13, kHead, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    DrawSunkenWell(surface, kClassMaximum, kWell);
    DrawSunkenWell(surface, kShipTotal, kWell);

    DrawSunkenWell(surface, kShipList, kWell);
    DrawSunkenWell(surface, kHelpLine, Rgb(8, 40, 50));
    for (int b = 0; b < kButtonCount; ++b) {
        DrawPanelButton(surface, kButtons[static_cast<size_t>(b)], kButtonCaptions[static_cast<size_t>(b)], false,
                        nullptr, 13);
        DrawPanelButton(surface, kLitFaces[static_cast<size_t>(b)], kButtonCaptions[static_cast<size_t>(b)], true,
                        nullptr, 13);
    }
    DrawDataFace(surface, kDataFace, false);
    DrawDataFace(surface, kDataFaceLit, true);
}

constexpr std::array<CRect, kButtonCount + 2> kCells{kLitFaces[0], kLitFaces[1], kLitFaces[2], kLitFaces[3],
                                                     kLitFaces[4], kDataFace,    kDataFaceLit};

} // namespace

std::span<const PictureEntry> CarrierAirPictures() {
    static const std::array<PictureEntry, 1> entries{{
        {kPicture, kPictureSize, DrawCarrierAirPicture, kCells},
    }};
    return entries;
}

} // namespace assetgen
