#pragma once
// The codes windows send each other on the TRIGGER message (wParam; lParam in brackets), beside
// the turn's steps of core/TurnSteps.h that travel on the same message. One name a code.

// The frame and its views.
inline constexpr int kTriggerRepaint = 44;       // to every view: repaint (0)
inline constexpr int kTriggerObjectChanged = 45; // an object the view shows changed
inline constexpr int kTriggerAnimationTick = 99; // the animation timer's tick (the timer)
inline constexpr int kTriggerAircraftPlantLost =
    107; // to the main map: tell the player the phase's aircraft plant is lost (0)
inline constexpr int kTriggerMessageBoxContent = 109;   // the message box asks for its text
inline constexpr int kTriggerFramePlaced = 111;         // an information view's first placement is done (0)
inline constexpr int kTriggerScenarioScreensLeft = 112; // to the view the scenario screens went back to (0)

// The battle windows inside their views.
inline constexpr int kTriggerShipDamageApply = 63; // the ship-damage window to itself when created (0)
inline constexpr int kTriggerShipDamageDone = 64;  // the ship-damage window to its parent when dismissed
inline constexpr int kTriggerExplosionDone = 108;  // the explosion window to its parent: the last step played
inline constexpr int kTriggerLandBattleCommand = 75; // the command pop-up to the land battle screen (the command)
inline constexpr int kTriggerLandBattleHelp = 76;    // to the land battle screen: the help line's text (0 none)
inline constexpr int kLandBattleHelpNone = 0;        // kTriggerLandBattleHelp's value when no help text is shown
inline constexpr int kTriggerLandRoundFirstShown = 77;  // the round window to the screen: first exchange shown (0)
inline constexpr int kTriggerLandRoundSecondShown = 78; // the round window to the screen: second exchange shown (0)
inline constexpr int kTriggerLandRoundClosed = 79;      // the round window to the screen: the round is over (0)

// The hover lists and the combo box, to their parents.
inline constexpr int kTriggerListWheel = 113;        // the wheel turned (0)
inline constexpr int kTriggerListCtrlPrevious = 114; // Ctrl+Page Up on a report list (0)
inline constexpr int kTriggerListCtrlNext = 115;     // Ctrl+Page Down on a report list (0)
inline constexpr int kTriggerListConfirmed = 116;    // a click confirmed a row (the row)
inline constexpr int kTriggerListClickedAgain =
    117;                                        // after kTriggerListConfirmed when asked for (the list's window handle)
inline constexpr int kTriggerListHovered = 118; // hover selection moved (the row)
inline constexpr int kTriggerListEnter = 119;   // (0)
inline constexpr int kTriggerListSpace = 120;   // Space on the selected row (the row)
inline constexpr int kTriggerListRefresh = 121; // F5 in developer mode (0)
inline constexpr int kTriggerEscape = 122;      // Esc on a hover list or a tab combo box (0)

// The number fields and the calculator, to their owners.
inline constexpr int kTriggerNumberEditPageDown = 124; // (0)
inline constexpr int kTriggerNumberEditPageUp = 125;   // (0)
inline constexpr int kTriggerNumberEditClicked = 137;  // the left button went down on the field (the field)
inline constexpr int kTriggerUseMaximum = 138; // Space on a field, or the calculator's maximum key (the control id)
inline constexpr int kTriggerCalculatorEnter = 139;   // the calculator's value is entered
inline constexpr int kTriggerNumberEditChanged = 140; // the value changed, typed or stepped (the control id)

// The air combat screen to itself (0).
inline constexpr int kTriggerDogFightNextTurn = 58; // the next type's turn
inline constexpr int kTriggerDogFightCaption = 59;  // show the shooter's caption
inline constexpr int kTriggerDogFightGunfire = 60;  // play the turn's gunfire
inline constexpr int kTriggerDogFightResult = 61;   // show the turn's result
