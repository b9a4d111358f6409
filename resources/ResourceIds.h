#pragma once
// Numeric ids of the program's own resources: menus, accelerators, strings, dialogs and icons.
// Command ids stay literal in the menu tables, next to their texts.
#include "platform/Types.h"

// The document template's resource: the developer title menu, accelerator table 128 and the
// window title string.
inline constexpr UINT IDR_MAINFRAME = 128;
// The accelerator table of the editor frames that step through their elements by key.
inline constexpr UINT IDR_EDITOR_ACCELERATORS = 132;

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
// The developer's spare menu, which no screen shows: the predecessor import and the
// requirement-data and ship-name files.
inline constexpr UINT IDR_MENU_SPARE = 164;

// The new game's ship-class choice and the battle-history settings: their OK and Cancel buttons
// give way to the painted ones at set-up. The battle-history window's own menu bar.
inline constexpr UINT IDD_SHIP_CLASS_CHOICE = 257;
inline constexpr UINT IDD_HISTORY_OPTION = 273;
// The diplomacy screen's command menu of a country and its peace terms: their OK and Cancel
// buttons give way to the painted rows and buttons at set-up.
inline constexpr UINT IDD_DIPLOMACY_COMMAND = 247;
inline constexpr UINT IDD_PEACE_TALK = 250;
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
// The land move dialog: no caption; its buttons give way to the painted ones.
inline constexpr UINT IDD_LAND_MOVE = 199;
// The invasion force: its buttons give way to the painted ones.
inline constexpr UINT IDD_INVASION_ORGANIZE = 206;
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

// The civic-level raises after the mobilisation: its OK and Cancel buttons give way to the painted
// ones at set-up.
inline constexpr UINT IDD_CIVIC_LEVEL = 180;

// The menu and context-menu commands. The battle-history window's page commands run on from its
// first page; its bar shares numbers with the main bars, as the two never show together.
inline constexpr UINT ID_HELP_ABOUT = 57664;
inline constexpr UINT ID_FILE_EXIT = 57665;
inline constexpr UINT ID_IMPORT_OLD_VERSION_DATA = 32771;
inline constexpr UINT ID_EDIT_BASE = 32772;
// The editor frames' accelerators, Ctrl+PgUp and Ctrl+PgDn: each editor view steps its own way.
inline constexpr UINT ID_EDITOR_CTRL_PAGE_UP = 32773;
inline constexpr UINT ID_EDITOR_CTRL_PAGE_DOWN = 32774;
inline constexpr UINT ID_EDIT_AIR = 32775;
inline constexpr UINT ID_EDIT_CLASS = 32776;
inline constexpr UINT ID_EDIT_LAND_WEAPON = 32777;
inline constexpr UINT ID_EDIT_SHIP = 32778;
inline constexpr UINT ID_EDIT_SCENARIO = 32779;
inline constexpr UINT ID_EDIT_FLEET = 32780;
inline constexpr UINT ID_EDIT_SUBMARINE_FORCE = 32781;
inline constexpr UINT ID_EDIT_SHIP_NAMES = 32782;
inline constexpr UINT ID_SHIP_NAME_LOAD = 32783;
inline constexpr UINT ID_SHIP_NAME_SAVE = 32784;
inline constexpr UINT ID_EDIT_US_SHIP_SCHEDULE = 32785;
inline constexpr UINT ID_EDIT_RAILWAY = 32786;
inline constexpr UINT ID_EDIT_UK_SHIP_SCHEDULE = 32787;
inline constexpr UINT ID_EDIT_UK_SUBMARINE_SCHEDULE = 32788;
inline constexpr UINT ID_EDIT_TECHNOLOGY = 32789;
inline constexpr UINT ID_ROUTE_PLOT = 32790;
inline constexpr UINT ID_EDIT_HOMELAND = 32791;
inline constexpr UINT ID_SCENARIO_DATA_LOAD = 32792;
inline constexpr UINT ID_SCENARIO_DATA_SAVE = 32793;
inline constexpr UINT ID_NEW_SCENARIO = 32794;
inline constexpr UINT ID_CHECK_FLAGS = 32795;
inline constexpr UINT ID_CLASS_LOAD = 32798;
inline constexpr UINT ID_CLASS_SAVE = 32799;
inline constexpr UINT ID_AIR_TYPE_LOAD = 32800;
inline constexpr UINT ID_AIR_TYPE_SAVE = 32801;
inline constexpr UINT ID_CLASS_OVERVIEW = 32802;
inline constexpr UINT ID_AIR_OVERVIEW = 32803;
inline constexpr UINT ID_SHIP_OVERVIEW = 32804;
inline constexpr UINT ID_BASE_OVERVIEW = 32805;
inline constexpr UINT ID_LARGE_MAP = 32806;
inline constexpr UINT ID_CLOSE_MENU = 32807;
inline constexpr UINT ID_BACK_TO_ORGANIZE = 32808;
inline constexpr UINT ID_FLEET_OVERVIEW = 32809;
inline constexpr UINT ID_SUBMARINE_FORCE_OVERVIEW = 32810;
inline constexpr UINT ID_SHOW_SHIP = 32811;
inline constexpr UINT ID_SHOW_AIR = 32812;
inline constexpr UINT ID_TURN_END = 32813;
inline constexpr UINT ID_ENVIRONMENT_SETTINGS = 32814;
inline constexpr UINT ID_HISTORY_FIRST_PAGE = 32815;
// The ship class's data frame in a class list's context menu; no menu holds both, so it shares the
// number of the history's first page.
inline constexpr UINT ID_SHOW_CLASS = 32815;
inline constexpr UINT ID_MEMO = 32816;
inline constexpr UINT ID_SHOW_BASE = 32817;
inline constexpr UINT ID_EDIT_USA_BASE = 32818;
inline constexpr UINT ID_BRITISH_RESERVE = 32819;
inline constexpr UINT ID_REQUIREMENT_SAVE = 32820;
inline constexpr UINT ID_REQUIREMENT_LOAD = 32821;
inline constexpr UINT ID_CARRIER_GRADES = 32822;
inline constexpr UINT ID_CLEAR_TANK_HISTORY = 32823;
inline constexpr UINT ID_LAND_WEAPON_LOAD = 32824;
inline constexpr UINT ID_LAND_WEAPON_SAVE = 32825;
inline constexpr UINT ID_UNDO_LEG = 32826;
inline constexpr UINT ID_CANCEL_PLOT = 32827;
inline constexpr UINT ID_EDIT_WEATHER = 32828;
inline constexpr UINT ID_CANCEL_LOADING = 32829;
inline constexpr UINT ID_SHIP_SAVE = 32830;
inline constexpr UINT ID_SHIP_LOAD = 32831;
inline constexpr UINT ID_LAND_FORCE_OVERVIEW = 32832;
inline constexpr UINT ID_BASE_LOAD = 32833;
inline constexpr UINT ID_BASE_SAVE = 32834;
inline constexpr UINT ID_SIMPLE_SCALE = 32836;
inline constexpr UINT ID_CANCEL_OPERATION = 32837;
inline constexpr UINT ID_FULL_STRENGTH = 32838;
inline constexpr UINT ID_MATERIAL_OVERVIEW = 32839;
inline constexpr UINT ID_PHASE_END = 32840;
inline constexpr UINT ID_DATA_LOAD = 32841;
inline constexpr UINT ID_DATA_SAVE = 32842;
inline constexpr UINT ID_DIPLOMACY_MAP = 32843;
inline constexpr UINT ID_SPECIAL_MISSION_MAP = 32844;
inline constexpr UINT ID_USA_MAP = 32845;
inline constexpr UINT ID_SKIP = 32846;
inline constexpr UINT ID_DATA_DELETE = 32847;
inline constexpr UINT ID_DATA_BACKUP = 32848;
inline constexpr UINT ID_DATA_RESTORE = 32849;
inline constexpr UINT ID_SPECIAL_MISSION_SEAS = 32850;
inline constexpr UINT ID_PLACE_NAME_MAP = 32851;
inline constexpr UINT ID_WEATHER_MAP = 32852;
inline constexpr UINT ID_PATROL_MAP = 32853;
inline constexpr UINT ID_MAP_DISPLAY_END = 32854;
inline constexpr UINT ID_SHOW_CORPS = 32855;
inline constexpr UINT ID_ALL_CONSTRUCTION_DUTY = 32856;
inline constexpr UINT ID_REGULAR_TRANSPORT_LIST = 32857;
inline constexpr UINT ID_REGULAR_PATROL_LIST = 32858;
inline constexpr UINT ID_RAILWAY_MAP = 32859;
inline constexpr UINT ID_DOCK_LIST = 32860;
inline constexpr UINT ID_ROUTE_LIST = 32861;
inline constexpr UINT ID_ARMAMENT_LIST = 32862;
inline constexpr UINT ID_RAILWAY_LIST = 32863;
inline constexpr UINT ID_LINE_SCALE = 32864;
inline constexpr UINT ID_CIRCLE_SCALE = 32865;
inline constexpr UINT ID_TURN_INFO = 32866;
inline constexpr UINT ID_BATTLE_HISTORY = 32867;
inline constexpr UINT ID_HISTORY_SETTINGS = 32868;
inline constexpr UINT ID_ADVICE = 32869;
inline constexpr UINT ID_HOME_PAGE = 32870;
inline constexpr UINT ID_SCENARIO_SETTINGS = 32872;
inline constexpr UINT ID_HISTORY_NORMAL = 32873;
inline constexpr UINT ID_HISTORY_SHIPS_ONLY = 32874;
inline constexpr UINT ID_HISTORY_CAPTURES_ONLY = 32875;
inline constexpr UINT ID_PROGRAM_CODE_CHECK = 32876;
inline constexpr UINT ID_LARGE_MARKER = 32877;
inline constexpr UINT ID_CLIMATE_MAP = 32878;
inline constexpr UINT ID_HISTORY_TEXT_EXPORT = 32879;
inline constexpr UINT ID_HISTORY_NO_PRODUCTION = 32880;
