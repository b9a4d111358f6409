#pragma once
// Numeric ids of the program's own resources: menus, accelerators, strings, dialogs and icons.
// Command ids stay literal in the menu tables, next to their texts.
#include "platform/Types.h"

// The document template's resource: the developer title menu, accelerator table 128 and the
// window title string.
inline constexpr UINT IDR_MAINFRAME = 128;

// Menu bars come in pairs, the developer variant first.
inline constexpr UINT IDR_MENU_TITLE_DEVELOPER = 128;
inline constexpr UINT IDR_MENU_TITLE = 266;
// The main map in the operation phase, and in the other phases.
inline constexpr UINT IDR_MENU_MAP_OPERATION_DEVELOPER = 268;
inline constexpr UINT IDR_MENU_MAP_OPERATION = 269;
inline constexpr UINT IDR_MENU_MAP_DEVELOPER = 270;
inline constexpr UINT IDR_MENU_MAP = 271;
// The maps opened from the Information menu (diplomacy, special missions, US mainland).
inline constexpr UINT IDR_MENU_INFO_MAP_DEVELOPER = 265;
inline constexpr UINT IDR_MENU_INFO_MAP = 267;
// The save-slot screen and the scenario settings.
// The turn-step screens (turn events, special missions).
inline constexpr UINT IDR_MENU_TURN_STEP_DEVELOPER = 272;
inline constexpr UINT IDR_MENU_TURN_STEP = 273;
inline constexpr UINT IDR_MENU_FILE_SCREEN_DEVELOPER = 274;
inline constexpr UINT IDR_MENU_FILE_SCREEN = 275;

inline constexpr UINT IDD_ABOUTBOX = 100;
// The about box's program icon, a static that reports clicks.
inline constexpr UINT IDC_ABOUT_ICON = 1527;
inline constexpr UINT IDI_PROGRAM = 128;
// The environment settings: its OK and Cancel buttons give way to the painted ones at set-up.
inline constexpr UINT IDD_ENVIRONMENT = 179;
// The operation commands a turn, asked at a new game: its buttons give way to the painted ones.
inline constexpr UINT IDD_COMMAND_COUNT = 254;
// The text input (ship, force and backup folder names): its list box and buttons give way to the
// dialog's own at set-up.
inline constexpr UINT IDD_TEXT_INPUT = 175;
inline constexpr UINT IDC_TEXT_INPUT_EDIT = 1291;
inline constexpr UINT IDC_TEXT_INPUT_LIST = 1292;
// The information dialogs painted from their pictures: their OK and Cancel buttons (and the ship-name
// choice's list box) give way to the painted ones at set-up.
inline constexpr UINT IDD_TURN_INFO = 255;
inline constexpr UINT IDD_ARMAMENT_LIST = 261;
inline constexpr UINT IDD_CLIMATE_INFO = 279;
inline constexpr UINT IDD_SHIP_RENAME = 174;
inline constexpr UINT IDC_SHIP_RENAME_LIST = 1290;

// The destination port and the submarine encounter: their template buttons (and the port's list)
// give way to the painted ones at set-up.
inline constexpr UINT IDD_ENTRY_PORT = 191;
inline constexpr UINT IDC_ENTRY_PORT_LIST = 1339;
inline constexpr UINT IDD_SUBMARINE_ENCOUNTER = 225;
// The save information dialog: its OK and Cancel buttons give way to the painted ones, and the
// comment field is kept only when saving.
inline constexpr UINT IDD_SAVE_INFO = 230;
inline constexpr UINT IDC_SAVE_INFO_COMMENT = 1407;
// The save-slot screen's list of slots.
inline constexpr UINT IDC_DATA_FILE_LIST = 1405;
// The main map's pop-up menus: 0 the map, 1 air targets, 6 route plotting, among the others.
inline constexpr UINT IDR_MENU_MAP_POPUP = 163;

// The new game's ship-class choice and the battle-history settings: their OK and Cancel buttons
// give way to the painted ones at set-up. The battle-history window's own menu bar.
inline constexpr UINT IDD_SHIP_CLASS_CHOICE = 257;
inline constexpr UINT IDD_HISTORY_OPTION = 273;
// The order for one weapon group in a ship battle: its OK and Cancel buttons give way to the
// painted ones at set-up.
inline constexpr UINT IDD_TARGET_TYPE = 224;
// The bombardment order and the coastal guns' aim: their OK and Cancel buttons give way to the
// painted ones at set-up.
inline constexpr UINT IDD_BOMBARDMENT = 217;
inline constexpr UINT IDD_COAST_GUN_TARGET = 219;
// The bombardment target: its buttons and mount list give way to the painted buttons and the
// owner-drawn list made when asked for.
inline constexpr UINT IDD_BOMBARD_TARGET = 220;
// The base picker: its buttons and list give way to the painted button and the owner-drawn list.
inline constexpr UINT IDD_BASE_SELECT = 200;
inline constexpr UINT IDR_MENU_HISTORY = 276;

// Forming and routing a sea force: the ship selection, the force name, the movement mode and the
// two route dialogs. Their template buttons give way to the painted ones, and the lists to the
// owner-drawn hover lists made at set-up.
inline constexpr UINT IDD_FORCE_SHIP_SELECT = 183;
inline constexpr UINT IDC_FORCE_SHIP_LIST = 1303;
inline constexpr UINT IDD_FORCE_NAME = 186;
inline constexpr UINT IDC_FORCE_NAME_LIST = 1335;
inline constexpr UINT IDD_MOVE_MODE = 187;
inline constexpr UINT IDD_ROUTE_SELECT = 192;
inline constexpr UINT IDD_ROUTE_LIST = 272;
inline constexpr UINT IDC_ROUTE_LIST = 1340;

// The port's loading dialog ("揚搭"): its template's buttons and list give way to the painted
// buttons and the owner-drawn ship list at set-up.
inline constexpr UINT IDD_LOADING = 193;
inline constexpr UINT IDC_LOADING_SHIP_LIST = 1341;

inline constexpr UINT ID_HELP_ABOUT = 57664;
inline constexpr UINT ID_FILE_EXIT = 57665;
inline constexpr UINT ID_MEMO = 32816;
inline constexpr UINT ID_FULL_STRENGTH = 32838;
