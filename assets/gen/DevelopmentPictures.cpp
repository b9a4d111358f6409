/*
 * Paints two development screens with one routine, DrawScreen, which takes only the texts that
 * differ between them. It lays down the backdrop, then the heads, the three line bands and the
 * buttons, and last the strip of alternative button faces outside the main face. Positions come
 * mainly from DevelopmentLinesLayout, where Line moves a rectangle given for the first line down
 * to another line. The table at the end pairs each picture's name and size with a small lambda
 * that calls DrawScreen with its texts.
 */
#include "assets/gen/DevelopmentPictures.h"

#include <array>

#include "assets/gen/Paint.h"
#include "factory/DevelopmentLinesLayout.h"
#include "model/CorpsTables.h"

namespace assetgen {

namespace {

using namespace DevelopmentLinesLayout;

constexpr std::uint32_t kWell = Rgb(0, 0, 0);
constexpr std::uint32_t kLabel = Rgb(200, 230, 236);
constexpr std::uint32_t kGreyFace = Rgb(70, 80, 84);
constexpr std::uint32_t kGreyText = Rgb(130, 136, 140);
constexpr std::uint32_t kMarkFill = Rgb(150, 20, 20);

// What varies between the two screens; the rest of DrawScreen is common to both, so a change there
// shows in both pictures.
struct ScreenTexts {
    const char* title;
    const char* prototypeColumn;
    std::array<const char*, 3> lines; // a label over each line's name, or null
};

constexpr ScreenTexts kClassTexts{"艦艇開発", "基本設計完成予定", {nullptr, nullptr, nullptr}};
constexpr ScreenTexts kTankTexts{"戦車開発", "試作車完成予定", {kCorpsCategoryNames[0], kCorpsCategoryNames[1], kCorpsCategoryNames[2]}};

CRect At(const CRect& rect, int dx, int dy) { return CRect(rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy); }
// The lamp's place in a button moved to where that button is drawn.
CRect LampIn(const CRect& button, const CRect& lamp, const CRect& at) {
    // The lamp keeps its offset from the button's top left corner. With a button at left 100, its
    // lamp at left 105 and the copy at left 300, the shift is 200 and the lamp lands at 305.
    return At(lamp, at.left - button.left, at.top - button.top);
}

void DrawLabel(CSurface& surface, const CRect& rect, const char* text, UINT format = DT_LEFT | DT_VCENTER | DT_SINGLELINE) {
    DrawFittedCaption(surface, rect, text, 12, kLabel, format);
}

void DrawDataButton(CSurface& surface, const CRect& rect, bool lit) { DrawPanelButton(surface, rect, "情報", lit, nullptr, 12); }

void DrawScreen(CSurface& surface, const ScreenTexts& texts) {
    surface.Fill(surface.Bounds(), kNavy);
    // The gradient covers the face alone, so the navy laid down first stays visible around the
    // cells of the strip.
    FillVerticalGradient(surface, CRect(CPoint(0, 0), kFaceSize), Rgb(18, 44, 70), Rgb(6, 16, 30));
    DrawCaption(surface, CRect(20, 8, 400, 38), texts.title, CaptionStyle(22, kYellow, true), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawSunkenWell(surface, kDate, kWell);
    // The three column heads are drawn once, at y 49 to 67 inside the first band, which spans y 44
    // to 101. They do not pass through Line, so the second and third lines carry none.
    DrawLabel(surface, CRect(kPrototypeDate.left, 49, kPrototypeDate.right, 67), texts.prototypeColumn, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    DrawLabel(surface, CRect(kCompletionDate.left, 49, kCompletionDate.right, 67), "開発完了予定", DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The head is 6 pixels wider than the speed well on both sides, which gives the fitted caption
    // more room.
    DrawLabel(surface, CRect(kSpeed.left - 6, 49, kSpeed.right + 6, 67), "進捗", DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    for (int line = 0; line < 3; ++line) {
        const CRect band(14, 44 + kLineStep * line, 790, 101 + kLineStep * line);
        DrawBevel(surface, band, kBevelLight, kBevelDark);
        // The class screen's texts are null here, and null must not reach the caption routine.
        if (texts.lines[static_cast<size_t>(line)])
            DrawLabel(surface, Line(CRect(22, 52, 115, 70), line), texts.lines[static_cast<size_t>(line)]);
        for (const CRect& well : {kName, kMark, kPrototypeDate, kCompletionDate, kSpeed})
            DrawSunkenWell(surface, Line(well, line), kWell);
        DrawSunkenWell(surface, Line(kSymbol, line), kWell);
        DrawDataButton(surface, Line(kDataButton, line), false);
    }
    DrawPanelButton(surface, kPriorityButton, "重点開発", false, &kPriorityLamp, 12);
    DrawPanelButton(surface, kStopButton, "開発中止", false, &kStopLamp, 12);
    DrawPanelButton(surface, kEndButton, "終了", false, nullptr, 14);
    DrawSunkenWell(surface, kNotice, kWell);

    // The strip: the lit buttons where the view copies them from, each as large as its button.
    const CRect litPriority(kLitPriority.TopLeft(), kPriorityButton.Size());
    DrawPanelButton(surface, litPriority, "重点開発", true, nullptr, 12);
    // The lit face is drawn without a marker, and kPriorityLamp is given for the button's place on
    // the face, so the lamp is moved to the copy and filled after the button to lie on top of it.
    const CRect lamp = LampIn(kPriorityButton, kPriorityLamp, litPriority);
    surface.Fill(lamp, kWell);
    const CRect litStop(kLitStop.TopLeft(), kStopButton.Size());
    DrawPanelButton(surface, litStop, "開発中止", true, nullptr, 12);
    surface.Fill(LampIn(kStopButton, kStopLamp, litStop), kWell);
    DrawPanelButton(surface, CRect(kLitEnd.TopLeft(), kEndButton.Size()), "終了", true, nullptr, 14);
    DrawDataButton(surface, kLitData, true);
    // The greyed data button is built by hand from a fill, a bevel and a caption, since
    // DrawDataButton offers only the plain and lit looks.
    surface.Fill(kEmptyData, kGreyFace);
    DrawBevel(surface, kEmptyData, kGreyText, kBevelDark);
    DrawCaption(surface, kEmptyData, "情報", CaptionStyle(12, kGreyText));
    surface.Fill(kMarkFace, kMarkFill);
    DrawBevel(surface, kMarkFace, Rgb(240, 120, 120), Rgb(60, 0, 0));
    DrawCaption(surface, kMarkFace, "重点", CaptionStyle(13, kYellow, true));
}

// The table has static storage, so the span handed out below stays valid after the call. The
// lambdas capture nothing because the texts they name are constants at namespace scope.
const PictureEntry kEntries[] = {
    {kClassPicture, kPictureSize, [](CSurface& s) { DrawScreen(s, kClassTexts); }, {}},
    {kTankPicture, kPictureSize, [](CSurface& s) { DrawScreen(s, kTankTexts); }, {}},
};

} // namespace

std::span<const PictureEntry> DevelopmentPictures() { return kEntries; }

} // namespace assetgen
