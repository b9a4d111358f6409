#include "assets/gen/DisbandPictures.h"

#include <array>

#include "assets/gen/Paint.h"
#include "land/CorpsDisbandLayout.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kWell = Rgb(0, 0, 0);
constexpr std::uint32_t kLabel = Rgb(200, 230, 236);
constexpr std::uint32_t kGreyed = Rgb(110, 120, 124);
constexpr UINT kLeftLine = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kRightLine = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kCentreLine = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

void DrawWell(CSurface& surface, const CRect& rect) { DrawSunkenWell(surface, rect, kWell); }

void DrawLabel(CSurface& surface, const CRect& rect, const char* text, UINT format = kLeftLine) {
    DrawFittedCaption(surface, rect, text, 13, kLabel, format);
}

void DrawButton(CSurface& surface, const CRect& rect, const char* caption, bool lit) {
    DrawPanelButton(surface, rect, caption, lit, nullptr, 13);
}

void DrawDisbandPicture(CSurface& surface) {
    using namespace CorpsDisbandLayout;
    DrawDialogPanel(surface, kClientSize);
    // The heads stand over the first row's cells.
    const auto head = [](const CRect& first) { return CRect(first.left, 12, first.right, 29); };
    DrawLabel(surface, head(TypeName(0)), "兵種");
    DrawLabel(surface, head(KindName(0)), "区分");
    DrawLabel(surface, head(NotMoved(0)), "未移動", kRightLine);
    DrawLabel(surface, head(Moved(0)), "移動済", kRightLine);
    DrawLabel(surface, head(Edit(0)), "廃棄数", kCentreLine);
    for (int row = 0; row < kRows; ++row) {
        for (const CRect& cell : {TypeName(row), KindName(row), NotMoved(row), Moved(row), Edit(row)})
            DrawWell(surface, cell);
        DrawButton(surface, DataButton(row), "データ", false);
    }
    DrawLabel(surface, CRect(8, 179, 50, 194), "兵力");
    DrawLabel(surface, CRect(183, 179, 260, 194), "/ 上限");
    DrawWell(surface, kTotal);
    DrawCaption(surface, CRect(14, 204, 200, 229), "部隊廃棄", CaptionStyle(20, kWhite, true), kLeftLine);
    DrawButton(surface, kCancelButton, "取消", false);
    DrawButton(surface, kOkButton, "決定", false);
    DrawButton(surface, CRect(kCancelLitFace, kButtonFaceSize), "取消", true);
    DrawButton(surface, CRect(kOkLitFace, kButtonFaceSize), "決定", true);
    const CRect greyed(kOkDisabledFace, kButtonFaceSize);
    DrawButton(surface, greyed, "", false);
    DrawFittedCaption(surface, greyed, "決定", 13, kGreyed, kCentreLine);
    DrawButton(surface, CRect(kDataLitFace, kDataFaceSize), "データ", true);
}

} // namespace

std::span<const PictureEntry> DisbandPictures() {
    static const std::array<PictureEntry, 1> entries{{
        {CorpsDisbandLayout::kPicture, CorpsDisbandLayout::kPictureSize, DrawDisbandPicture,
         CorpsDisbandLayout::kFaceCells},
    }};
    return entries;
}

} // namespace assetgen
