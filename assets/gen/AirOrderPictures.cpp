/*
 * Paints the sheets of the air unit order dialog and the strategic bombing target dialog. Each
 * painter draws the normal dialog face first and then the alternative button faces at the places
 * its layout names. The same small helpers draw both the buttons on the face and their
 * alternatives, so the two differ in colour but not in shape. The table at the end ties each
 * painter to its file name, sheet size and list of face cells.
 */
#include "assets/gen/AirOrderPictures.h"

#include <array>

#include "airops/AirOrderLayout.h"
#include "airops/BombTargetLayout.h"
#include "assets/gen/Paint.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kWell = Rgb(0, 0, 0);
constexpr std::uint32_t kHead = Rgb(200, 230, 236);
constexpr std::uint32_t kArrow = Rgb(230, 240, 244);
constexpr std::uint32_t kArrowLit = kYellow;
constexpr std::uint32_t kRefused = Rgb(90, 24, 24);
constexpr std::uint32_t kRefusedLit = Rgb(150, 40, 40);
constexpr std::uint32_t kRefusedText = Rgb(170, 150, 150);

// ---- the air unit order dialog

// A small bevelled button with a triangle pointing up or down.
void DrawArrowButton(CSurface& surface, const CRect& rect, bool up, bool lit) {
    surface.Fill(rect, lit ? kPanelLit : kPanel);
    DrawBevel(surface, rect, kBevelLight, kBevelDark);
    // Halved as a double, so the tip stays centred on a button of odd width: edges 10 and 25 give
    // 17.5.
    const double cx = (rect.left + rect.right) / 2.0;
    // The triangle keeps 5 pixels from the top and bottom edges, so a button must be more than 10
    // pixels high for it to show.
    const double top = rect.top + 5.0;
    const double bottom = rect.bottom - 5.0;
    const std::uint32_t color = lit ? kArrowLit : kArrow;
    if (up)
        FillPolygon(surface, {{cx, top}, {cx + 6.0, bottom}, {cx - 6.0, bottom}}, color);
    else
        FillPolygon(surface, {{cx - 6.0, top}, {cx + 6.0, top}, {cx, bottom}}, color);
}

void DrawAirOrderPicture(CSurface& surface) {
    using namespace AirOrderLayout;
    DrawDialogPanel(surface, kClientSize);
    constexpr std::array<const char*, kColumnCount> kHeads{"機種", "種別", "未行動", "行動済", "整備"};
    for (int column = 0; column < kColumnCount; ++column) {
        // The heads are row 0's cells moved up 19 pixels, so they follow the columns when the
        // layout changes.
        CRect head = TextCell(0, column);
        head.OffsetRect(0, -19);
        // Same side as the column's values, so that head and text line up.
        const UINT align = (IsLeftAligned(column) ? DT_LEFT : DT_RIGHT) | DT_VCENTER | DT_SINGLELINE;
        DrawFittedCaption(surface, head, kHeads[static_cast<size_t>(column)], 12, kHead, align);
    }
    for (int row = 0; row < kRowCount; ++row) {
        for (int column = 0; column < kColumnCount; ++column)
            DrawSunkenWell(surface, TextCell(row, column), kWell);
        DrawArrowButton(surface, UpButton(row), true, false);
        DrawArrowButton(surface, DownButton(row), false, false);
        DrawPanelButton(surface, DataButton(row), "データ", false, nullptr, 12);
    }
    // The first label stands before text 0 and the second before text 2, each from x 16 to 4
    // pixels short of its well. The order of kMaintenanceTexts therefore matters, and it needs at
    // least three cells.
    const auto& texts = kMaintenanceTexts;
    DrawFittedCaption(surface, CRect(16, texts[0].top, texts[0].left - 4, texts[0].bottom), "整備部隊", 12, kHead,
                      DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawFittedCaption(surface, CRect(16, texts[2].top, texts[2].left - 4, texts[2].bottom), "整備力", 12, kHead,
                      DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    for (const CRect& text : texts)
        DrawSunkenWell(surface, text, kWell);
    DrawPanelButton(surface, kCancelButton, "ｷｬﾝｾﾙ", false, nullptr, 13);
    DrawPanelButton(surface, kOkButton, "OK", false, nullptr, 13);

    // Below the face.
    DrawArrowButton(surface, CRect(kUpLitFace, kArrowFaceSize), true, true);
    // The lit faces take their size from the shared face sizes and not from a row's button, so
    // those sizes must match the buttons they stand for.
    DrawArrowButton(surface, CRect(kDownLitFace, kArrowFaceSize), false, true);
    DrawPanelButton(surface, CRect(kDataLitFace, kDataFaceSize), "データ", true, nullptr, 12);
    // A row without a type shows an empty outline where its buttons would be.
    for (const CRect blank : {CRect(kUpBlankFace, kArrowFaceSize), CRect(kDownBlankFace, kArrowFaceSize),
                              CRect(kDataBlankFace, kDataFaceSize)}) {
        // Painted in the panel's colour and not left bare, so the blank face matches the dialog
        // around it.
        surface.Fill(blank, kPanel);
        DrawFrame(surface, blank, kBevelDark);
    }
    DrawPanelButton(surface, CRect(kCancelLitFace, kEndFaceSize), "ｷｬﾝｾﾙ", true, nullptr, 13);
    DrawPanelButton(surface, CRect(kOkLitFace, kEndFaceSize), "OK", true, nullptr, 13);
}

// ---- the strategic bombing target dialog

// The cities of the first seven rows of the US-mainland bases, as the scenarios list them.
constexpr std::array<const char*, BombTargetLayout::kTargetRows> kCities{"ｼｱﾄﾙ",     "ﾀｺﾏ",     "ｻｸﾗﾒﾝﾄ",  "ｻﾝﾌﾗﾝｼｽｺ",
                                                                         "ｻﾝﾃﾞｨｴｺﾞ", "ﾛｻﾝｾﾞﾙｽ", "ﾛﾝｸﾞﾋﾞｰﾁ"};

// A city button: the name right of the selection mark's place.
void DrawCityButton(CSurface& surface, const CRect& rect, int row, std::uint32_t fill, std::uint32_t text) {
    // The caller's two colours alone tell the normal, lit and refused states apart. The row picks
    // the city and must lie between 0 and kTargetRows - 1, as it is not checked.
    surface.Fill(rect, fill);
    DrawBevel(surface, rect, kBevelLight, kBevelDark);
    const CRect mark(rect.left + 4, rect.top + 4, rect.left + 14, rect.top + 17);
    DrawFrame(surface, mark, kBevelDark);
    // The name starts 6 pixels right of the mark's frame, which ends at 14, so a long name cannot
    // run into the mark.
    const CRect name(rect.left + 20, rect.top, rect.right - 4, rect.bottom);
    DrawFittedCaption(surface, name, kCities[static_cast<size_t>(row)], 14, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void DrawBombTargetPicture(CSurface& surface) {
    using namespace BombTargetLayout;
    DrawDialogPanel(surface, kClientSize);
    for (int row = 0; row < kTargetRows; ++row) {
        DrawCityButton(surface, TargetButton(row), row, kPanel, kWhite);
        DrawPanelButton(surface, DataButton(row), "データ", false, nullptr, 12);
        // Comes after the city button, whose fill would cover a mark lying on it. The alternative
        // faces below get only the mark's frame.
        surface.Fill(SelectionMark(row), kNearBlack);
        // Every row has its own three faces, because the city's name is painted into each of them.
        const CRect face = CRect(TargetLitFace(row), kTargetFaceSize);
        DrawCityButton(surface, face, row, kPanelLit, kYellow);
        DrawCityButton(surface, CRect(TargetRefusedFace(row), kTargetFaceSize), row, kRefused, kRefusedText);
        DrawCityButton(surface, CRect(TargetRefusedLitFace(row), kTargetFaceSize), row, kRefusedLit, kWhite);
    }
    DrawPanelButton(surface, kGiveUpButton, "中止", false, nullptr, 13);
    DrawPanelButton(surface, kOkButton, "OK", false, nullptr, 13);
    DrawPanelButton(surface, CRect(kDataLitFace, kDataFaceSize), "データ", true, nullptr, 12);
    DrawPanelButton(surface, CRect(kGiveUpLitFace, kEndFaceSize), "中止", true, nullptr, 13);
    DrawPanelButton(surface, CRect(kOkLitFace, kEndFaceSize), "OK", true, nullptr, 13);
    const CRect disabled(kOkDisabledFace, kEndFaceSize);
    surface.Fill(disabled, kNavy);
    // Dark on both sides, so the disabled button has no light edge and looks flat beside the
    // raised ones.
    DrawBevel(surface, disabled, kBevelDark, kBevelDark);
    DrawFittedCaption(surface, disabled, "OK", 13, Rgb(90, 110, 120), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

} // namespace

std::span<const PictureEntry> AirOrderPictures() {
    // Static, because the returned span only points at the entries and they must outlive the call.
    static const std::array<PictureEntry, 2> entries{{
        {AirOrderLayout::kPicture, AirOrderLayout::kPictureSize, DrawAirOrderPicture, AirOrderLayout::kFaceCells},
        {BombTargetLayout::kPicture, BombTargetLayout::kPictureSize, DrawBombTargetPicture,
         BombTargetLayout::kFaceCells},
    }};
    return entries;
}

} // namespace assetgen
