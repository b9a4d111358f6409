#pragma once
// The drawing routines behind the manifest's entries.
#include <span>

#include "platform/Surface.h"

namespace assetgen {

void DrawTitlePicture(CSurface& surface);
void DrawAppIcon(CSurface& surface);
// The uprising notice's picture: a northern town or a southern one.
void DrawUprisingPicture(CSurface& surface, bool northern);

// captions[k] on face k, in its normal and its lit image.
void DrawButtonFaces(CSurface& surface, std::span<const char* const> captions);
// One column of page buttons per caption.
void DrawSwitchSheet(CSurface& surface, std::span<const char* const> captions);
void DrawMissionTitles(CSurface& surface);
void DrawOrgSubIcons(CSurface& surface);

void DrawWeatherSymbols(CSurface& surface);
void DrawBombMarkers(CSurface& surface);
void DrawFlags(CSurface& surface);
// The calculator's pad, its pressed keys and its display digits.
void DrawCalcPicture(CSurface& surface);
// The environment dialog: its five settings, the close button, and the lit and disabled faces.
void DrawOptionPicture(CSurface& surface);
// The scenario-settings screen's two pages: the settings rows and the hit rates of each side.
void DrawOptionSettingsPicture(CSurface& surface);
void DrawOptionHitRatePicture(CSurface& surface);
// The operation-commands dialog: the three choices, the confirm button and their lit faces.
void DrawCommandCountPicture(CSurface& surface);
// The text input: the name field, the list and its buttons; the restore's choice without the field.
void DrawTextInputPicture(CSurface& surface);
void DrawRestoreChoicePicture(CSurface& surface);
// The information dialogs: the turn information, the armament table, the climate of a map cell and
// the ship-name choice, each with its captions and the faces of its buttons.
void DrawTurnInfoPicture(CSurface& surface);
void DrawArmamentTablePicture(CSurface& surface);
void DrawClimateInfoPicture(CSurface& surface);
void DrawShipRenamePicture(CSurface& surface);
// The dialogs that form and route a sea force: the ship selection and its submarine-force title,
// the force name, the movement mode's button sheet and the two route lists.
void DrawForceShipSelectPicture(CSurface& surface);
void DrawSubmarineTitlePicture(CSurface& surface);
void DrawForceNamePicture(CSurface& surface);
void DrawMoveModePicture(CSurface& surface);
void DrawRouteListPicture(CSurface& surface);
void DrawRouteSelectPicture(CSurface& surface);
void DrawEntryPortPicture(CSurface& surface);
void DrawSubmarineEncounterPicture(CSurface& surface);
void DrawAttackOrderPicture(CSurface& surface);
// The main map's board: the mode panels, the date panel sheet, the base symbols, the force and
// flight markers, the blink sprite and the patrol circles.
void DrawBoardNormal(CSurface& surface);
void DrawBoardNavigation(CSurface& surface);
void DrawBoardCircleScale(CSurface& surface);
void DrawBoardLineScale(CSurface& surface);
void DrawBoardDatePanel(CSurface& surface);
void DrawBaseMarks(CSurface& surface);
void DrawFleetMarkers(CSurface& surface);
void DrawLargeFleetMarkers(CSurface& surface);
void DrawFlightMarkers(CSurface& surface);
void DrawBlinkMarker(CSurface& surface);
void DrawPatrolCircles(CSurface& surface);
// The scenario selection and information screens: the selection screen with its lit faces, its
// title strips, the information screen, the scenarios' title strips and the map (1-5) of each
// theatre; and the ten scenario titles they show, in scenario order.
void DrawScenarioSelectPicture(CSurface& surface);
void DrawScenarioTitleStrips(CSurface& surface);
void DrawScenarioInfoPicture(CSurface& surface);
void DrawScenarioGuideStrips(CSurface& surface);
void DrawScenarioMap(CSurface& surface, int number);
std::span<const char* const> ScenarioTitles();
// The save-slot screen: the screen with its list well and back button, the three mode captions,
// and the save information dialog of each mode.
void DrawDataFileScreen(CSurface& surface);
void DrawDataFileCaptions(CSurface& surface);
void DrawSaveInfoSavePicture(CSurface& surface);
void DrawSaveInfoLoadPicture(CSurface& surface);
void DrawSaveInfoDeletePicture(CSurface& surface);
// The new game's ship-class choice and the battle-history settings, each with its lit faces.
void DrawShipClassChoicePicture(CSurface& surface);
void DrawHistoryOptionPicture(CSurface& surface);
void DrawLoadingPicture(CSurface& surface);
void DrawLoadingRepairHeading(CSurface& surface);

// The hit window, the seas behind its ship and its sprite strips (picture and mask columns).
void DrawShipDamagePicture(CSurface& surface);
void DrawSeaDay(CSurface& surface);
void DrawSeaNight(CSurface& surface);
void DrawSeaUnderwater(CSurface& surface);
void DrawSplashStrip(CSurface& surface);
void DrawTorpedoColumnStrip(CSurface& surface);
void DrawExplosionStrip(CSurface& surface);
void DrawDepthChargeStrip(CSurface& surface);
void DrawNoEffectStrip(CSurface& surface);

} // namespace assetgen
