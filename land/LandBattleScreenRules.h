#pragma once
// The land battle screen's drawing without its window: the part of the large map its map panel
// shows, the cross-hair on the overview map, which command picture hides the computer's command,
// the pictures it copies from below the shown part of its background, and the button under the
// mouse.
#include "platform/Geometry.h"

namespace LandBattleScreenRules {

// The large map: 4 pixels a cell of the main map.
inline constexpr CSize kMainMapSize{800, 500};
inline constexpr int kZoomScale = 4;
inline constexpr CRect kZoomLimits{4, 4, 3196, 1996};
inline constexpr CSize kZoomSize{280, 280};
// The box around a marked place that must show in the panel: position x 4, +- 12.
inline constexpr int kZoomMarkHalf = 12;

// The panel's part of the large map: centred on the base, kept inside the limits, then shifted
// left, up, right and down as far as the base's and the attack's source's boxes stick out (the
// source only when there is one), and kept inside the limits once more.
CRect ZoomRect(CPoint base, const CPoint* source);

// The cross-hair's centre on the overview map for a main-map cell.
CPoint OverviewMarker(CPoint base);

// The command picture (0 the attacker's, 1 the defender's) that the hidden command covers: the
// computer plays the Allies.
int ComputerPicture(int attackerSide);

// The cells of "btlcom1.bmp": a command's face, and the hidden command's.
CRect CommandFace(int command);
CRect HiddenCommandFace();

// The round's picture below the background's shown part; false for a round without one (1-4).
bool RoundFace(int round, CRect& face);

// Which of the two buttons the point lies on.
enum class Button { None, Command, Execute };
Button ButtonAt(CPoint point);

} // namespace LandBattleScreenRules
