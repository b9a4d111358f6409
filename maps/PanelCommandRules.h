#pragma once
// The button bar of the map point panel: which buttons a panel kind shows and where, which
// picture cell each draws, and the game rules that refuse them. The panel gathers the facts of
// its selected object into PanelObjectFacts; the rules here read nothing else, so the tests need
// no window and no document.
#include <array>
#include <optional>

#include "core/TurnSteps.h"
#include "platform/Geometry.h"

// Buttons, in the order a click tries them.
enum class PanelButton {
    Details,
    Sea,
    Air,
    Land,
    Landing,
    Recon,
    Bombing,
    CourseChange,
    EnterPort,
    StartMove,
    Airborne,
    Patrol,
    MaterialMove,
    Construction,
    OrderChange,
    StartPoint,
    EndPoint,
    CircleLabel, // no action
    Filler,      // no action
    Count
};
constexpr int kPanelButtonCount = static_cast<int>(PanelButton::Count);

enum class PanelObjectKind { Base, Fleet, SubForce, ForceOrganize, Other };

// What the refusal rules read of the selected object and of the command under way.
struct PanelObjectFacts {
    PanelObjectKind kind = PanelObjectKind::Base;
    int side = 0;                     // 0 Japan, 1 Allies, 2 neutral, 3 demilitarised
    int weather = 0;                  // weather code at the base or the force
    bool inPort = false;              // a force lying in the port of a base
    bool hasAfloatShips = false;      // base: a ship not in dock lies there or in a force in its port
    bool hasAircraft = false;         // base: either count of its air list
    bool patrolled = false;           // already patrolled this turn
    bool hasRoadNeighbour = false;    // base: a road-connected neighbour base
    int listCode = 0;                 // code the air mission organiser stored for the object
    bool isMissionOrigin = false;     // the origin of the air mission being organised
    int remainingRange = 1;           // force being organised: range left after the leg to the point
    int moveMode = 0;                 // force being organised
    bool portNearClickedPoint = true; // force being organised: a base the mode may enter within 3 cells
};

struct PanelButtonState {
    CRect rect;         // client coordinates; empty when not shown
    int refusal = 0;    // 0 enabled
    int pictureRow = 0; // y of the cell row in the button picture
};
using PanelButtonBar = std::array<PanelButtonState, kPanelButtonCount>;

// What a landing at a base would throw away; each asks the player before the move goes on.
struct LandingWarnings {
    bool aircraftOverflow = false;  // the airfield cannot hold the land-based aircraft
    bool unitKindOverflow = false;  // no free slot for a land-unit type of the cargo
    bool unitStackOverflow = false; // the base's unit capacity is exceeded
    bool materialOverflow = false;  // a stock would pass 9,999,999
};

namespace PanelCommandRules {

// The buttons of a kind, row 1 left and right, row 2 left and right; Count for an empty place.
std::array<PanelButton, 4> ButtonsOfKind(int kind);
// 1 or 2.
int RowCount(int kind);
// The cell row (y) of a button in menu2.bmp (menu4.bmp for the plotting buttons); landing on a
// fleet has its own cell.
int PictureRow(PanelButton button, bool landingOnForce);
// The refusal code of a button for the object (0 = allowed).
int Refusal(PanelButton button, const PanelObjectFacts& facts);
// Lays out the bar of a kind under the page area with the rules' codes; returns the client height.
int BuildBar(int kind, const PanelObjectFacts& facts, PanelButtonBar& bar);
// The caption of the refusal box ("" for buttons that have none).
const char* Caption(PanelButton button);
// The step an enabled button posts (none for buttons that open something instead).
std::optional<TurnStep> StepOf(PanelButton button);
// Popup mode of the sea, air and land buttons for the object; -1 for other buttons.
int PopupMode(PanelButton button, const PanelObjectFacts& facts);
// The button a typed key presses on a bar, or Count (only shown buttons).
PanelButton ButtonForKey(unsigned key, const PanelButtonBar& bar);
// Asks each warning in turn (Yes/No, caption "着陸"); false as soon as the player answers No.
bool AskLandingWarnings(const LandingWarnings& warnings);

} // namespace PanelCommandRules
