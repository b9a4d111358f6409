/*
 * Paints the aircraft development backgrounds for navy and army, and a small side view for every
 * picture number in the aircraft table. One routine draws both backgrounds from the layout
 * constants, so the painted rows, buttons and strip faces follow the layout. The side views depend
 * on SetAirTableFolder, which fills file-level lists of symbols, file names and picture entries;
 * each entry holds an index into the symbol list and looks its aircraft up when it is drawn.
 * Setting the folder again replaces the symbols and entries, so spans and drawers obtained earlier
 * must not be used after that.
 */
#include "assets/gen/AirDevelopmentPictures.h"

#include <array>
#include <cstdio>
#include <deque>
#include <set>
#include <vector>

#include "assets/gen/BaseBombPictures.h"
#include "assets/gen/GenTables.h"
#include "assets/gen/Paint.h"
#include "factory/AirDevelopmentLayout.h"
#include "model/AirTables.h"
#include "platform/Sjis.h"
#include "platform/String.h"
#include "shell/AirSymbolLayout.h"

namespace assetgen {

namespace {

using namespace AirDevelopmentLayout;

constexpr std::uint32_t kKeyGreen = Rgb(0, 255, 0);
constexpr std::uint32_t kLabel = Rgb(200, 230, 236);
constexpr std::uint32_t kJapanese = Rgb(74, 92, 60);
constexpr std::uint32_t kAllied = Rgb(96, 108, 124);
constexpr std::uint32_t kRoundel = Rgb(200, 24, 24);
constexpr std::uint32_t kStar = Rgb(236, 236, 240);
constexpr std::uint32_t kGlass = Rgb(150, 190, 210);
constexpr UINT kLeftLine = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kCentreLine = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
// Index in kAirDevelopmentCategoryNames where the army's lines begin; the navy's start at 0.
constexpr int kFirstArmyCategory = 7;

// --- the backgrounds

void DrawButtonFace(CSurface& surface, CPoint at, CSize size, const char* caption, bool lit) {
    DrawPanelButton(surface, CRect(at, size), caption, lit, nullptr, 13);
}

// Where a button's lamp lies in the button's face drawn at face.
CRect LampInFace(CPoint face, const CRect& button, const CRect& lamp) {
    // Keeps the lamp's offset within its button: with a button at left 100, its lamp at left 106
    // and a face at x 300, the lamp lands at x 306.
    const CPoint at(face.x + lamp.left - button.left, face.y + lamp.top - button.top);
    return CRect(at, lamp.Size());
}

void DrawDevelopmentBackground(CSurface& surface, bool army) {
    // Covers the whole sheet first, because the gradient that follows reaches only the client area
    // and the strip lies outside it.
    surface.Fill(surface.Bounds(), kNearBlack);
    const CRect client(CPoint(0, 0), kClientSize);
    FillVerticalGradient(surface, client, Mix(kNavy, kNearBlack, 0.3), kNearBlack);
    DrawCaption(surface, CRect(20, 4, 400, 30), army ? "陸軍航空機開発" : "海軍航空機開発",
                CaptionStyle(20, kWhite, true), kLeftLine);
    DrawFittedCaption(surface, CRect(570, 15, 612, 36), "現在", 13, kLabel, kLeftLine);
    // The column heads, between the date and the first row.
    const int head = kGraphicArea.top - 14;
    DrawFittedCaption(surface, CRect(23, head, 120, head + 11), "機種", 11, kLabel, kLeftLine);
    DrawFittedCaption(surface, CRect(kGraphicArea.left, head, kGraphicArea.right, head + 11), "グラフィック", 11,
                      kLabel, kCentreLine);
    // This head and the next stop 8 pixels short of the following column's position, so that
    // neighbouring captions cannot touch.
    DrawFittedCaption(surface, CRect(kPrototypeAt.x, head, kCompletionAt.x - 8, head + 11), "試作機完成予定", 11,
                      kLabel, kLeftLine);
    DrawFittedCaption(surface, CRect(kCompletionAt.x, head, kSpeedAt.x - 8, head + 11), "開発完了予定", 11, kLabel,
                      kLeftLine);
    DrawFittedCaption(surface, CRect(kSpeedAt.x - 8, head, 800, head + 11), "状況", 11, kLabel, kLeftLine);

    const int rows = army ? kArmyRows : kNavyRows;
    for (int row = 0; row < rows; ++row) {
        // Army row 2 is category 9, navy row 2 is category 2; more than 7 navy rows would run into
        // the army's names. The name below skips the service by its length in bytes, with 1 taken
        // off for the literal's closing null. Each name must therefore begin with exactly that
        // prefix in the same encoding, or the cut falls in the wrong place.
        const int category = army ? kFirstArmyCategory + row : row;
        // The band reaches 4 pixels above and below the graphic area, so kRowStep must be at least
        // the area's height plus 8 to keep the frames from overlapping.
        const CRect band(8, kGraphicArea.top - 4 + kRowStep * row, 792, kGraphicArea.bottom + 4 + kRowStep * row);
        DrawFrame(surface, band, Mix(kPanel, kNearBlack, 0.3));
        // The line's name, without the service it belongs to.
        const char* name =
            kAirDevelopmentCategoryNames[category] + (army ? std::size("日本陸軍") - 1 : std::size("日本海軍") - 1);
        DrawFittedCaption(surface, CRect(14, band.top + 4, 122, band.top + 22), name, 12, kLabel, kLeftLine);
        // What the empty area ("airdev3.bmp") puts back.
        DrawAircraftFrame(surface, AtRow(kGraphicArea, row));
        DrawButtonFace(surface, AtRow(kInfoButton, row).TopLeft(), AtRow(kInfoButton, row).Size(), "諸元", false);
    }

    // Each lamp well goes on after its button's face, which would otherwise paint over it.
    DrawButtonFace(surface, kPriorityButton.TopLeft(), kPriorityButton.Size(), "　重点開発", false);
    DrawSunkenWell(surface, kPriorityLamp, kNearBlack);
    DrawButtonFace(surface, kStopButton.TopLeft(), kStopButton.Size(), "　開発中止", false);
    DrawSunkenWell(surface, kStopLamp, kNearBlack);
    DrawButtonFace(surface, kEndButton.TopLeft(), kEndButton.Size(), "終了", false);

    // The strip: lit faces the size of their buttons, the data buttons and the marker.
    DrawButtonFace(surface, kLitPriorityFace, kPriorityButton.Size(), "　重点開発", true);
    DrawSunkenWell(surface, LampInFace(kLitPriorityFace, kPriorityButton, kPriorityLamp), kNearBlack);
    DrawButtonFace(surface, kLitStopFace, kStopButton.Size(), "　開発中止", true);
    DrawSunkenWell(surface, LampInFace(kLitStopFace, kStopButton, kStopLamp), kNearBlack);
    DrawButtonFace(surface, kLitEndFace, kEndButton.Size(), "終了", true);
    DrawButtonFace(surface, kLitInfoFace, kInfoButton.Size(), "諸元", true);
    surface.Fill(CRect(kEmptyInfoFace, kInfoButton.Size()), kNearBlack);
    const CRect marker(kMarkerFace, kPriorityMarker.Size());
    surface.Fill(marker, Rgb(170, 20, 20));
    DrawBevel(surface, marker, Rgb(240, 120, 120), Rgb(90, 8, 8));
    DrawFittedCaption(surface, marker, "重点", 13, kYellow, kCentreLine);
}

void DrawNavyBackground(CSurface& surface) { DrawDevelopmentBackground(surface, false); }
void DrawArmyBackground(CSurface& surface) { DrawDevelopmentBackground(surface, true); }

// --- the side views

struct AirSymbol {
    int number = 0;
    int kind = 0;
    bool japanese = true;
    CString name; // CP932
};

// Entry i belongs to symbol i. The entries point at the characters held in g_symbolNames, which is
// a deque because adding at its end leaves the existing strings where they are; a growing vector
// would move them and break those pointers.
std::vector<AirSymbol> g_symbols;
std::deque<std::string> g_symbolNames;
std::vector<PictureEntry> g_symbolEntries;

// Nose to the left, on the green key. The kind sets the length, the engines and what it floats on.
void DrawSideView(CSurface& s, int kind, std::uint32_t body, bool japanese) {
    // The flags build on each other: a boat is also large, and a large aircraft is also
    // twin-engined. Kind 2 is both fighter and twin. Kinds without a test here, such as 4 and 6,
    // get the middle length of 132, one engine and no floats.
    const bool fighter = kind <= 2;
    const bool boat = kind == 8 || kind == 9;
    const bool floats = kind == 3;
    const bool large = kind == 5 || boat || kind == 9 || kind == 10;
    const bool twin = kind == 2 || kind == 7 || large;
    const double length = fighter ? 110 : large ? 166 : 132;
    // Centres the aircraft: a picture 180 wide and a length of 132 would give 24. Positions along
    // the fuselage are fractions of the length counted from here, so one set of shapes serves all
    // three lengths.
    const double x0 = (kSymbolSize.cx - length) / 2;
    const double axis = 17;
    // Half the fuselage height at its thickest. The boat is tested first because it also counts as
    // large.
    const double depth = boat ? 9 : large ? 7 : 5.5;
    // Fuselage, tapering to the tail.
    FillPolygon(s,
                {{x0, axis},
                 {x0 + length * 0.08, axis - depth},
                 {x0 + length * 0.7, axis - depth * 0.6},
                 {x0 + length, axis - depth * 0.3},
                 {x0 + length, axis + 1},
                 {x0 + length * 0.7, axis + depth * 0.6},
                 {x0 + length * 0.08, axis + depth}},
                body);
    // Fin and tailplane.
    FillPolygon(s,
                {{x0 + length * 0.86, axis - depth * 0.4},
                 {x0 + length * 0.93, axis - depth - 9},
                 {x0 + length, axis - depth - 9},
                 {x0 + length, axis}},
                body);
    FillEllipse(s, x0 + length * 0.93, axis + 1, length * 0.07, 1.6, body);
    // Wing, seen edge on, and the canopy.
    FillEllipse(s, x0 + length * 0.35, axis + (fighter ? 2 : -1), length * 0.16, 2.2, body);
    FillEllipse(s, x0 + length * (large ? 0.14 : 0.3), axis - depth + 0.5, length * 0.06, 3, kGlass);
    // Engines: the nose propeller of a single, nacelles under the wing of the others.
    if (twin) {
        // Nacelle centres as fractions of the length: on a large aircraft of 166 they lie about 50
        // and 70 pixels behind the nose.
        for (double at : {0.3, large ? 0.42 : 0.36})
            FillEllipse(s, x0 + length * at, axis + 3.5, length * 0.06, 2.6, Mix(body, kNearBlack, 0.35));
    }
    if (!twin || !boat) DrawThickLine(s, {x0 - 1, axis - 8}, {x0 - 1, axis + 8}, 1.6, Mix(body, kNearBlack, 0.5));
    if (floats) {
        // One long float below the fuselage, then the two struts that join it to the body.
        FillEllipse(s, x0 + length * 0.34, axis + 14, length * 0.24, 2.4, body);
        DrawThickLine(s, {x0 + length * 0.3, axis + 3}, {x0 + length * 0.3, axis + 12}, 1.4, body);
        DrawThickLine(s, {x0 + length * 0.42, axis + 3}, {x0 + length * 0.42, axis + 12}, 1.4, body);
    }
    if (boat) FillEllipse(s, x0 + length * 0.42, axis + depth - 1, length * 0.34, 2.5, Mix(body, kNearBlack, 0.3));
    // The national mark on the fuselage.
    const double mark = x0 + length * 0.6;
    if (japanese) {
        // The larger disc goes first, so that the smaller one on top leaves a white ring 1 pixel
        // wide.
        FillEllipse(s, mark, axis, 4.2, 4.2, kStar);
        FillEllipse(s, mark, axis, 3.2, 3.2, kRoundel);
    } else {
        FillEllipse(s, mark, axis, 4.2, 4.2, Rgb(30, 50, 120));
        FillEllipse(s, mark, axis, 2.2, 2.2, kStar);
    }
}

// In the band under the aircraft, which screens that turn the aircraft leave as it is.
void DrawSymbolLabel(CSurface& s, const char* text) {
    TextStyle style = CaptionStyle(12, kWhite);
    DrawOutlinedCaption(s, CRect(2, AirSymbolLayout::kLabelTop, kSymbolSize.cx - 2, kSymbolSize.cy - 1), text, style,
                        kNearBlack, 1, kLeftLine);
}

void DrawAirSymbol(CSurface& s, const AirSymbol& symbol) {
    s.Fill(s.Bounds(), kKeyGreen);
    DrawSideView(s, symbol.kind, symbol.japanese ? kJapanese : kAllied, symbol.japanese);
    CString label;
    // GetString() is needed because the format takes a plain character pointer for %s. Number 12
    // gives "12 " followed by the short name.
    label.Format("%d %s", symbol.number, symbol.name.GetString());
    DrawSymbolLabel(s, label);
}

// For no type: a row of dashes across the middle, as the empty line's texts are dashes. The
// aircraft, ship-class and land-weapon lines all show it, so it draws nothing of any of them.
void DrawNoSymbol(CSurface& s) {
    s.Fill(s.Bounds(), kKeyGreen);
    const int middle = kSymbolSize.cy / 2;
    DrawOutlinedCaption(s, CRect(0, middle - 8, kSymbolSize.cx, middle + 8), "-----------", CaptionStyle(14, kLabel),
                        kNearBlack, 1, kCentreLine);
}

struct SymbolDrawer {
    // An index and not a pointer, as it is looked up in g_symbols at drawing time; it must still
    // be in range for the table loaded then.
    size_t index;
    void operator()(CSurface& s) const { DrawAirSymbol(s, g_symbols[index]); }
};

} // namespace

std::span<const PictureEntry> AirDevelopmentPictures() {
    static const std::array<PictureEntry, 3> entries{{
        {kNavyPicture, kPictureSize, DrawNavyBackground, {}},
        {kArmyPicture, kPictureSize, DrawArmyBackground, {}},
        {kNoSymbolPicture, kSymbolSize, DrawNoSymbol, {}, true},
    }};
    return entries;
}

// Both lists are emptied before the table is read, so if reading throws, no symbol pictures are
// left from the earlier folder.
void SetAirTableFolder(const std::string& folder) {
    // The names stay: a manifest read before may still point at them.
    g_symbols.clear();
    g_symbolEntries.clear();
    std::set<int> seen;
    for (const auto& row : ReadGenTable(folder + "/air.tsv")) {
        AirSymbol symbol;
        symbol.number = IntOf(row, "picture");
        // Several aircraft may share a picture number; the first row with it decides kind, nation
        // and name, and later ones are skipped. Negative numbers get no picture, but 0 does.
        if (symbol.number < 0 || !seen.insert(symbol.number).second) continue;
        symbol.kind = IntOf(row, "kind");
        // Relies on the nation numbers being ordered with the Japanese ones up to and including
        // kAirNationArmy.
        symbol.japanese = IntOf(row, "nation") <= kAirNationArmy;
        const auto name = row.find("short_name");
        // A missing name or one that cannot be converted to CP932 becomes "?", so the aircraft
        // still gets its picture.
        if (name == row.end() || !Utf8ToCp932(name->second, symbol.name)) symbol.name = "?";
        g_symbols.push_back(symbol);
    }
    for (size_t i = 0; i < g_symbols.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, kSymbolPattern, g_symbols[i].number);
        g_symbolNames.emplace_back(name);
        g_symbolEntries.push_back({g_symbolNames.back().c_str(), kSymbolSize, SymbolDrawer{i}, {}, true});
    }
}

// The span looks into the live vector and is valid only until the folder is set again.
std::span<const PictureEntry> AirSymbolPictures() { return g_symbolEntries; }

} // namespace assetgen
