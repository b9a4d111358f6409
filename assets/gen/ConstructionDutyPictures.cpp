#include "assets/gen/ConstructionDutyPictures.h"

#include <array>

#include "assets/gen/Paint.h"
#include "factory/ConstructionDutyLayout.h"
#include "factory/RailwayListLayout.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kLabel = Rgb(200, 230, 236);
constexpr std::uint32_t kPaperWell = Rgb(226, 232, 214);
constexpr std::uint32_t kWell = Rgb(0, 0, 0);

// A duty choice: a button with the lamp's well at the lamp's place inside it.
void DrawChoice(CSurface& surface, const CRect& rect, const CRect& lamp, const char* name, bool lit) {
    DrawPanelButton(surface, rect, name, lit, &lamp, 13);
}

// ---- one base's duty

void DrawRailwayTaskPicture(CSurface& surface) {
    using namespace RailwayTaskLayout;
    DrawDialogPanel(surface, kClientSize);
    for (int duty = 0; duty < kChoiceCount; ++duty) {
        const CRect& area = kChoices[static_cast<size_t>(duty)];
        DrawChoice(surface, area, kLamps[static_cast<size_t>(duty)], kChoiceNames[static_cast<size_t>(duty)], false);
        // The lit face, with its lamp at the same place relative to the choice.
        const CPoint face = kChoiceLitFaces[static_cast<size_t>(duty)];
        const CRect litArea(face, area.Size());
        CRect lamp = kLamps[static_cast<size_t>(duty)];
        lamp.OffsetRect(face.x - area.left, face.y - area.top);
        surface.Fill(CRect(face, kChoiceFaceSize), kNavy);
        DrawChoice(surface, litArea, lamp, kChoiceNames[static_cast<size_t>(duty)], true);
    }
    DrawFittedCaption(surface, CRect(6, kPartnerText.top, kPartnerText.left - 4, kPartnerText.bottom), "鉄道工事先", 12,
                      kLabel, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    DrawSunkenWell(surface, kPartnerText, kPaperWell);
    DrawPanelButton(surface, kCancelButton, "ｷｬﾝｾﾙ", false, nullptr, 13);
    DrawPanelButton(surface, kOkButton, "OK", false, nullptr, 13);
    DrawPanelButton(surface, CRect(kCancelLitFace, kEndFaceSize), "ｷｬﾝｾﾙ", true, nullptr, 13);
    DrawPanelButton(surface, CRect(kOkLitFace, kEndFaceSize), "OK", true, nullptr, 13);
}

// ---- the duty replaced on every base

void DrawAllBaseConstructionPicture(CSurface& surface) {
    using namespace AllBaseConstructionLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawFittedCaption(surface, kFromHeading, "変更前の任務", 13, kLabel, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    DrawFittedCaption(surface, kToHeading, "変更後の任務", 13, kLabel, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The arrow from the one column to the other.
    const int middle = (kChoiceTop[1] + kChoiceBottom[1]) / 2;
    DrawThickLine(surface, {150.0, static_cast<double>(middle)}, {195.0, static_cast<double>(middle)}, 5.0, kLabel);
    FillPolygon(surface, {{194.0, middle - 9.0}, {206.0, static_cast<double>(middle)}, {194.0, middle + 9.0}}, kLabel);
    for (int duty = 0; duty < kChoiceCount; ++duty) {
        const char* name = kChoiceNames[static_cast<size_t>(duty)];
        for (bool to : {false, true})
            DrawChoice(surface, Choice(to, duty), Lamp(to, duty), name, false);
        // The lit face serves both columns: the lamp lies 8 pixels in, as in either column.
        const CPoint face = kChoiceLitFaces[static_cast<size_t>(duty)];
        const CRect area = Choice(false, duty);
        CRect lamp = Lamp(false, duty);
        lamp.OffsetRect(face.x - area.left, face.y - area.top);
        DrawChoice(surface, CRect(face, area.Size()), lamp, name, true);
    }
    DrawPanelButton(surface, kCancelButton, "ｷｬﾝｾﾙ", false, nullptr, 13);
    DrawPanelButton(surface, kOkButton, "OK", false, nullptr, 13);
    DrawPanelButton(surface, CRect(kCancelLitFace, kEndFaceSize), "ｷｬﾝｾﾙ", true, nullptr, 13);
    DrawPanelButton(surface, CRect(kOkLitFace, kEndFaceSize), "OK", true, nullptr, 13);
}

// ---- the railway list

void DrawRailwayListPicture(CSurface& surface) {
    using namespace RailwayListLayout;
    DrawDialogPanel(surface, kClientSize);
    DrawFittedCaption(surface, CRect(8, kLineText.top, kLineText.left - 4, kLineText.bottom), "工事中", 12, kLabel,
                      DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    DrawFittedCaption(surface, CRect(8, kProgressText.top, kProgressText.left - 4, kProgressText.bottom), "進捗", 12,
                      kLabel, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    DrawSunkenWell(surface, kLineText, kWell);
    DrawSunkenWell(surface, kProgressText, kWell);
    DrawFittedCaption(surface, CRect(kProgressText.right + 3, kProgressText.top, kProgressText.right + 20,
                                     kProgressText.bottom),
                      "％", 12, kLabel, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawFittedCaption(surface, CRect(kListRect.left, 54, kListRect.right, kListRect.top - 3), "敷設済みの鉄道", 12,
                      kLabel, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawSunkenWell(surface, kListRect, kWell);
    DrawPanelButton(surface, kCloseButton, "閉じる", false, nullptr, 13);
    DrawPanelButton(surface, CRect(kCloseLitFace, kEndFaceSize), "閉じる", true, nullptr, 13);
}

} // namespace

std::span<const PictureEntry> ConstructionDutyPictures() {
    static const std::array<PictureEntry, 3> entries{{
        {RailwayTaskLayout::kPicture, RailwayTaskLayout::kPictureSize, DrawRailwayTaskPicture,
         RailwayTaskLayout::kFaceCells},
        {AllBaseConstructionLayout::kPicture, AllBaseConstructionLayout::kPictureSize, DrawAllBaseConstructionPicture,
         AllBaseConstructionLayout::kFaceCells},
        {RailwayListLayout::kPicture, RailwayListLayout::kPictureSize, DrawRailwayListPicture,
         RailwayListLayout::kFaceCells},
    }};
    return entries;
}

} // namespace assetgen
