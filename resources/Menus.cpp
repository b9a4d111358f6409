/*
 * Builds the program's menu bars, pop-up menus and keyboard shortcuts as constant tables and hands
 * them to the platform layer under their resource ids. Small item arrays are nested into larger
 * ones through the last member of a popup item, so children are defined before the bars that use
 * them. Several bars share the same sub-menu arrays, and one bar can be listed under several ids,
 * so an edit to a shared array shows up everywhere it is used. Nothing here handles a command: an
 * item or key only carries a number from ResourceIds.h. RegisterMenus has to run before a menu or
 * accelerator table is looked up by id.
 */
#include "resources/Menus.h"

#include "platform/ResourceTypes.h"
#include "resources/ResourceIds.h"

namespace {

using Item = MenuItemResource;
// A separator has no command, text or children, so its id is 0 and its text is null; code that
// walks the items must look at the flags before using the text. It is copied by value into each
// array that needs a dividing line.
constexpr Item kSeparator{MF_SEPARATOR, 0, nullptr, {}};

// ---- ﾌｧｲﾙ(&F)

constexpr Item kDataManagement[] = {
    {MF_STRING, ID_DATA_BACKUP, "データ退避", {}},
    {MF_STRING, ID_DATA_RESTORE, "データ復帰", {}},
};

// The letter after & is the keyboard mnemonic and has to differ within one menu level; here they
// are N, L, S, D and X. Popup rows use id 0 because opening a sub-menu sends no command.
// kFileWithoutSave repeats these rows apart from the save one, so a change here usually belongs
// there too.
constexpr Item kFile[] = {
    {MF_STRING, ID_NEW_SCENARIO, "新規シナリオ(&N)", {}},
    {MF_STRING, ID_DATA_LOAD, "データロード(&L)", {}},
    {MF_STRING, ID_DATA_SAVE, "データセーブ(&S)", {}},
    {MF_STRING, ID_DATA_DELETE, "データ削除(&D)", {}},
    kSeparator,
    {MF_POPUP, 0, "データ管理", kDataManagement},
    kSeparator,
    {MF_STRING, ID_FILE_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", {}},
};

// The title screen without a game to save.
constexpr Item kFileWithoutSave[] = {
    {MF_STRING, ID_NEW_SCENARIO, "新規シナリオ(&N)", {}}, {MF_STRING, ID_DATA_LOAD, "データロード(&L)", {}},
    {MF_STRING, ID_DATA_DELETE, "データ削除(&D)", {}},    kSeparator,
    {MF_POPUP, 0, "データ管理", kDataManagement},         kSeparator,
    {MF_STRING, ID_FILE_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", {}},
};

// ---- 情報(&I)

constexpr Item kOverviews[] = {
    {MF_STRING, ID_CLASS_OVERVIEW, "艦型総覧", {}},          {MF_STRING, ID_AIR_OVERVIEW, "航空機総覧", {}},
    {MF_STRING, ID_SHIP_OVERVIEW, "個艦総覧", {}},           {MF_STRING, ID_BASE_OVERVIEW, "根拠地総覧", {}},
    {MF_STRING, ID_FLEET_OVERVIEW, "艦隊総覧", {}},          {MF_STRING, ID_SUBMARINE_FORCE_OVERVIEW, "潜水隊総覧", {}},
    {MF_STRING, ID_LAND_FORCE_OVERVIEW, "陸上兵力総覧", {}}, {MF_STRING, ID_MATERIAL_OVERVIEW, "物資総覧", {}},
};

// The rows need not follow the order of their ids: each row carries its own command, so they can
// be rearranged freely.
constexpr Item kLists[] = {
    {MF_STRING, ID_REGULAR_TRANSPORT_LIST, "定期物動一覧", {}},
    {MF_STRING, ID_REGULAR_PATROL_LIST, "定期哨戒一覧", {}},
    {MF_STRING, ID_DOCK_LIST, "ドック一覧", {}},
    {MF_STRING, ID_ROUTE_LIST, "航路一覧", {}},
    {MF_STRING, ID_ARMAMENT_LIST, "武装一覧", {}},
    {MF_STRING, ID_RAILWAY_LIST, "鉄道一覧", {}},
};

// Reached from both developer bars and from the player bars of the maps, but not from kTitleBar.
constexpr Item kInfo[] = {
    {MF_POPUP, 0, "総覧", kOverviews},
    {MF_POPUP, 0, "一覧", kLists},
    kSeparator,
    {MF_STRING, ID_DIPLOMACY_MAP, "外交マップ", {}},
    {MF_STRING, ID_SPECIAL_MISSION_MAP, "特殊任務マップ", {}},
    {MF_STRING, ID_USA_MAP, "米本土マップ", {}},
    kSeparator,
    {MF_STRING, ID_TURN_INFO, "ターン情報", {}},
    {MF_STRING, ID_BATTLE_HISTORY, "戦闘履歴", {}},
};

// ---- オプション(&O), ﾍﾙﾌﾟ(&H)

constexpr Item kOptions[] = {
    {MF_STRING, ID_ALL_CONSTRUCTION_DUTY, "全設営任務設定(&C)", {}},
    {MF_STRING, ID_HISTORY_SETTINGS, "戦闘履歴設定(&H)", {}},
    {MF_STRING, ID_ENVIRONMENT_SETTINGS, "環境設定(&O)", {}},
    {MF_STRING, ID_SCENARIO_SETTINGS, "シナリオ設定(&S)", {}},
};

constexpr Item kHelp[] = {
    {MF_STRING, ID_HELP_ABOUT, "バージョン情報", {}},
    {MF_STRING, ID_ADVICE, "アドバイス", {}},
    {MF_STRING, ID_HOME_PAGE, "Velmoraホームページへ", {}},
};

// ---- ﾃﾞﾊﾞｯｸﾞ(&D)

constexpr Item kDebugFiles[] = {
    {MF_STRING, ID_SCENARIO_DATA_LOAD, "シナリオデータロード", {}},
    {MF_STRING, ID_SCENARIO_DATA_SAVE, "シナリオデータセーブ", {}},
    kSeparator,
    {MF_STRING, ID_CLASS_LOAD, "艦型ロード", {}},
    {MF_STRING, ID_CLASS_SAVE, "艦型セーブ", {}},
    {MF_STRING, ID_AIR_TYPE_LOAD, "航空機固定部ロード", {}},
    {MF_STRING, ID_AIR_TYPE_SAVE, "航空機固定部セーブ", {}},
    {MF_STRING, ID_LAND_WEAPON_LOAD, "陸戦兵器ロード", {}},
    {MF_STRING, ID_LAND_WEAPON_SAVE, "陸戦兵器セーブ", {}},
    {MF_STRING, ID_SHIP_LOAD, "個艦ロード", {}},
    {MF_STRING, ID_SHIP_SAVE, "個艦セーブ", {}},
    {MF_STRING, ID_BASE_LOAD, "根拠地ロード", {}},
    {MF_STRING, ID_BASE_SAVE, "根拠地セーブ", {}},
};

// Kept out of the player bars: only kTitleDeveloperBar and kInfoMapDeveloperBar include it. Since
// the first of these stands behind five menu ids and the second behind one, a row added here
// appears in six menus. The memo command can also be reached with F12 through kMainAccelerators.
constexpr Item kDebug[] = {
    {MF_STRING, ID_EDIT_BASE, "根拠地ﾃﾞｰﾀ編集", {}},
    {MF_STRING, ID_EDIT_USA_BASE, "米本土根拠地編集", {}},
    {MF_STRING, ID_EDIT_AIR, "航空機ﾃﾞｰﾀ編集", {}},
    {MF_STRING, ID_EDIT_CLASS, "艦型ﾃﾞｰﾀ編集", {}},
    {MF_STRING, ID_EDIT_LAND_WEAPON, "陸戦兵器ﾃﾞｰﾀ編集", {}},
    {MF_STRING, ID_EDIT_SHIP, "個艦ﾃﾞｰﾀ編集", {}},
    {MF_STRING, ID_EDIT_SCENARIO, "ｼﾅﾘｵﾃﾞｰﾀ編集(&S)", {}},
    {MF_STRING, ID_EDIT_FLEET, "艦隊ﾃﾞｰﾀ編集", {}},
    {MF_STRING, ID_EDIT_SUBMARINE_FORCE, "潜水隊ﾃﾞｰﾀ編集", {}},
    {MF_STRING, ID_EDIT_SHIP_NAMES, "個艦名編集", {}},
    {MF_STRING, ID_EDIT_US_SHIP_SCHEDULE, "米艦船建造予定編集", {}},
    {MF_STRING, ID_EDIT_UK_SHIP_SCHEDULE, "英艦船建造予定編集", {}},
    {MF_STRING, ID_EDIT_UK_SUBMARINE_SCHEDULE, "英潜水艦建造予定編集", {}},
    {MF_STRING, ID_EDIT_RAILWAY, "鉄道データ編集", {}},
    {MF_STRING, ID_EDIT_TECHNOLOGY, "科学技術編集", {}},
    {MF_STRING, ID_EDIT_HOMELAND, "本国データ編集", {}},
    {MF_STRING, ID_EDIT_WEATHER, "天候エディット", {}},
    kSeparator,
    {MF_STRING, ID_CHECK_FLAGS, "チェックフラグ(&C)", {}},
    {MF_POPUP, 0, "ファイル(&F)", kDebugFiles},
    kSeparator,
    {MF_STRING, ID_ROUTE_PLOT, "航路プロット", {}},
    {MF_STRING, ID_SIMPLE_SCALE, "簡易スケール", {}},
    {MF_STRING, ID_BRITISH_RESERVE, "英戦略予備本土補正処理", {}},
    {MF_STRING, ID_CARRIER_GRADES, "2", {}},
    {MF_STRING, ID_CLEAR_TANK_HISTORY, "戦車生産履歴クリア", {}},
    {MF_STRING, ID_MEMO, "メモ", {}},
    {MF_STRING, ID_PROGRAM_CODE_CHECK, "プログラムコードチェック", {}},
};

// ---- the bars

constexpr Item kPhaseEnd{MF_STRING, ID_PHASE_END, "フェイズ終了(&E)", {}};
// Like kPhaseEnd, this is a plain MF_STRING item placed directly on a bar, so a click sends its
// command at once instead of opening a sub-menu.
constexpr Item kSkip{MF_STRING, ID_SKIP, "スキップ(&S)", {}};

// The fullest bar, reused for the developer variants of the save-slot, map and turn-step screens.
// Its mnemonics F, I, E, O, S, H and D are all different, and a new entry must keep them so.
constexpr Item kTitleDeveloperBar[] = {
    {MF_POPUP, 0, "ﾌｧｲﾙ(&F)", kFile},
    {MF_POPUP, 0, "情報(&I)", kInfo},
    kPhaseEnd,
    {MF_POPUP, 0, "オプション(&O)", kOptions},
    kSkip,
    {MF_POPUP, 0, "ﾍﾙﾌﾟ(&H)", kHelp},
    {MF_POPUP, 0, "ﾃﾞﾊﾞｯｸﾞ(&D)", kDebug},
};

// The only bar that uses kFileWithoutSave. It also leaves out the information menu, the phase end
// and the skip.
constexpr Item kTitleBar[] = {
    {MF_POPUP, 0, "ﾌｧｲﾙ(&F)", kFileWithoutSave},
    {MF_POPUP, 0, "オプション(&O)", kOptions},
    {MF_POPUP, 0, "ﾍﾙﾌﾟ(&H)", kHelp},
};

// kInfoMapBar with the debug menu added at the end, so the first four positions are the same in
// both. Neither has the phase end or the skip.
constexpr Item kInfoMapDeveloperBar[] = {
    {MF_POPUP, 0, "ﾌｧｲﾙ(&F)", kFile}, {MF_POPUP, 0, "情報(&I)", kInfo},     {MF_POPUP, 0, "オプション(&O)", kOptions},
    {MF_POPUP, 0, "ﾍﾙﾌﾟ(&H)", kHelp}, {MF_POPUP, 0, "ﾃﾞﾊﾞｯｸﾞ(&D)", kDebug},
};

// Registered twice in kMenus, for the information maps and for the turn-step screens; a change
// made for one also changes the other.
constexpr Item kInfoMapBar[] = {
    {MF_POPUP, 0, "ﾌｧｲﾙ(&F)", kFile},
    {MF_POPUP, 0, "情報(&I)", kInfo},
    {MF_POPUP, 0, "オプション(&O)", kOptions},
    {MF_POPUP, 0, "ﾍﾙﾌﾟ(&H)", kHelp},
};

// Uses the full kFile, so the save command is listed here, unlike on the title bar.
constexpr Item kFileScreenBar[] = {
    {MF_POPUP, 0, "ﾌｧｲﾙ(&F)", kFile},
    {MF_POPUP, 0, "ﾍﾙﾌﾟ(&H)", kHelp},
};

// The main map: in the operation phase with Skip, in the other phases without it; the developer
// bars are the title screen's developer bar.
constexpr Item kMapOperationBar[] = {
    {MF_POPUP, 0, "ﾌｧｲﾙ(&F)", kFile},
    {MF_POPUP, 0, "情報(&I)", kInfo},
    kPhaseEnd,
    {MF_POPUP, 0, "オプション(&O)", kOptions},
    kSkip,
    {MF_POPUP, 0, "ﾍﾙﾌﾟ(&H)", kHelp},
};

// Without the skip, help moves from position 5 in kMapOperationBar to position 4. Code that must
// work with both bars should therefore find entries by command id rather than by position.
constexpr Item kMapBar[] = {
    {MF_POPUP, 0, "ﾌｧｲﾙ(&F)", kFile},          {MF_POPUP, 0, "情報(&I)", kInfo}, kPhaseEnd,
    {MF_POPUP, 0, "オプション(&O)", kOptions}, {MF_POPUP, 0, "ﾍﾙﾌﾟ(&H)", kHelp},
};

// ---- pop-up menu 163: one sub-menu per use, by position

constexpr Item kMapPopupMap[] = {
    {MF_STRING, ID_SPECIAL_MISSION_SEAS, "特殊任務海面", {}},
    {MF_STRING, ID_PATROL_MAP, "哨戒マップ表示", {}},
    {MF_STRING, ID_PLACE_NAME_MAP, "地名マップ表示", {}},
    {MF_STRING, ID_WEATHER_MAP, "天候マップ表示", {}},
    {MF_STRING, ID_RAILWAY_MAP, "鉄道マップ表示", {}},
    {MF_STRING, ID_CLIMATE_MAP, "気候帯マップ表示", {}},
    {MF_STRING, ID_MAP_DISPLAY_END, "表示終了", {}},
    kSeparator,
    {MF_STRING, ID_CIRCLE_SCALE, "円スケール", {}},
    {MF_STRING, ID_LINE_SCALE, "線スケール", {}},
    kSeparator,
    {MF_STRING, ID_LARGE_MARKER, "大型マーカー", {}},
    kSeparator,
    {MF_STRING, ID_LARGE_MAP, "マップ拡大", {}},
};

constexpr Item kMapPopupAir[] = {
    {MF_STRING, ID_BACK_TO_ORGANIZE, "編成に戻る(&B)", {}},
    {MF_STRING, ID_CANCEL_OPERATION, "作戦中止(&S)", {}},
};

// The first text starts with the particle の, so it reads as a whole phrase only with a name in
// front of it. The same holds for the second row and for the three help menus that follow.
constexpr Item kMapPopupShip[] = {
    {MF_STRING, ID_SHOW_SHIP, "の表示(&I)", {}},
    {MF_STRING, ID_CANCEL_LOADING, "の揚搭取り消し(&C)", {}},
};

constexpr Item kMapPopupAirType[] = {
    {MF_STRING, ID_SHOW_AIR, "の表示(&I)", {}},
};

constexpr Item kMapPopupBase[] = {
    {MF_STRING, ID_SHOW_BASE, "の表示(&I)", {}},
};

constexpr Item kMapPopupCorpsType[] = {
    {MF_STRING, ID_SHOW_CORPS, "の表示(&I)", {}},
};

// Used for the enlarged map's plotting, so it lacks the row that opens the enlarged map; the other
// rows match kMapPopupMainPlot and should be kept in step with it.
constexpr Item kMapPopupPlot[] = {
    {MF_STRING, ID_UNDO_LEG, "１つ前に戻る(&B)", {}},
    {MF_STRING, ID_CANCEL_PLOT, "ﾌﾟﾛｯﾄ中止(&C)", {}},
    kSeparator,
    {MF_STRING, ID_LARGE_MARKER, "大型マーカー", {}},
};

// The main map's plotting menu also opens the enlarged map, where the narrow waters a route leaves
// a harbour by are four pixels a cell.
constexpr Item kMapPopupMainPlot[] = {
    {MF_STRING, ID_UNDO_LEG, "１つ前に戻る(&B)", {}},
    {MF_STRING, ID_CANCEL_PLOT, "ﾌﾟﾛｯﾄ中止(&C)", {}},
    kSeparator,
    {MF_STRING, ID_LARGE_MARKER, "大型マーカー", {}},
    kSeparator,
    {MF_STRING, ID_LARGE_MAP, "マップ拡大", {}},
};

// The order is part of the interface, because a sub-menu is picked by position: 0 is the map, 1
// air, 6 route plotting. The empty entry at position 4 holds its place; removing it would move
// base help from 5 to 4 and shift everything after it. New uses belong at the end.
constexpr Item kMapPopup[] = {
    {MF_POPUP, 0, "メインマップ", kMapPopupMap},
    {MF_POPUP, 0, "メイン航空", kMapPopupAir},
    {MF_POPUP, 0, "艦船", kMapPopupShip},
    {MF_POPUP, 0, "航空機ヘルプ", kMapPopupAirType},
    {MF_POPUP, 0, "予備2", {}},
    {MF_POPUP, 0, "根拠地ヘルプ", kMapPopupBase},
    {MF_POPUP, 0, "ﾒｲﾝ航路ﾌﾟﾛｯﾄ", kMapPopupMainPlot},
    {MF_POPUP, 0, "拡大航路ﾌﾟﾛｯﾄ", kMapPopupPlot},
    {MF_POPUP, 0, "部隊ヘルプ", kMapPopupCorpsType},
};

// ---- menu 164: the developer's spare commands, kept off every bar

constexpr Item kSpareCommands[] = {
    {MF_STRING, ID_IMPORT_OLD_VERSION_DATA, "旧Ostrevoﾃﾞｰﾀﾛｰﾄﾞ(&L)", {}},
    kSeparator,
    {MF_STRING, ID_REQUIREMENT_LOAD, "所要データロード", {}},
    {MF_STRING, ID_REQUIREMENT_SAVE, "所要データセーブ", {}},
    {MF_STRING, ID_SHIP_NAME_LOAD, "個艦名ﾌｧｲﾙﾛｰﾄﾞ", {}},
    {MF_STRING, ID_SHIP_NAME_SAVE, "個艦名ﾌｧｲﾙｾｰﾌﾞ", {}},
};

// The extra level gives the resource a bar shape, with one popup holding the commands.
constexpr Item kSpare[] = {
    {MF_POPUP, 0, "使っちゃ駄目", kSpareCommands},
};

// ---- the battle-history window's own bar

constexpr Item kHistoryPages[] = {
    {MF_STRING, ID_HISTORY_FIRST_PAGE, "ﾍﾟｰｼﾞ１(&1)", {}},
    {MF_STRING, ID_HISTORY_FIRST_PAGE + 1, "ﾍﾟｰｼﾞ２(&2)", {}},
    {MF_STRING, ID_HISTORY_FIRST_PAGE + 2, "ﾍﾟｰｼﾞ３(&3)", {}},
    {MF_STRING, ID_HISTORY_FIRST_PAGE + 3, "ﾍﾟｰｼﾞ４(&4)", {}},
    {MF_STRING, ID_HISTORY_FIRST_PAGE + 4, "ﾍﾟｰｼﾞ５(&5)", {}},
    {MF_STRING, ID_HISTORY_FIRST_PAGE + 5, "ﾍﾟｰｼﾞ６(&6)", {}},
    {MF_STRING, ID_HISTORY_FIRST_PAGE + 6, "ﾍﾟｰｼﾞ７(&7)", {}},
    {MF_STRING, ID_HISTORY_FIRST_PAGE + 7, "ﾍﾟｰｼﾞ８(&8)", {}},
    {MF_STRING, ID_HISTORY_FIRST_PAGE + 8, "ﾍﾟｰｼﾞ９(&9)", {}},
    {MF_STRING, ID_HISTORY_FIRST_PAGE + 9, "ﾍﾟｰｼﾞ１０(&A)", {}},
    {MF_STRING, ID_HISTORY_FIRST_PAGE + 10, "ﾍﾟｰｼﾞ１１(&B)", {}},
    {MF_STRING, ID_HISTORY_FIRST_PAGE + 11, "ﾍﾟｰｼﾞ１２(&C)", {}},
    {MF_STRING, ID_HISTORY_FIRST_PAGE + 12, "ﾍﾟｰｼﾞ１３(&D)", {}},
    {MF_STRING, ID_HISTORY_FIRST_PAGE + 13, "ﾍﾟｰｼﾞ１４(&E)", {}},
    {MF_STRING, ID_HISTORY_FIRST_PAGE + 14, "ﾍﾟｰｼﾞ１５(&F)", {}},
    {MF_STRING, ID_HISTORY_FIRST_PAGE + 15, "ﾍﾟｰｼﾞ１６(&G)", {}},
    {MF_STRING, ID_HISTORY_FIRST_PAGE + 16, "ﾍﾟｰｼﾞ１７(&H)", {}},
    {MF_STRING, ID_HISTORY_FIRST_PAGE + 17, "ﾍﾟｰｼﾞ１８(&I)", {}},
    {MF_STRING, ID_HISTORY_FIRST_PAGE + 18, "ﾍﾟｰｼﾞ１９(&J)", {}},
    {MF_STRING, ID_HISTORY_FIRST_PAGE + 19, "ﾍﾟｰｼﾞ２０(&K)", {}},
};

// The ids do not run in row order: they are 32873, 32880, 32874 and 32875. A display mode
// therefore cannot be worked out by subtracting the first id, as can be done with the page
// commands.
constexpr Item kHistoryDisplay[] = {
    {MF_STRING, ID_HISTORY_NORMAL, "通常", {}},
    {MF_STRING, ID_HISTORY_NO_PRODUCTION, "通常（生産除外)", {}},
    {MF_STRING, ID_HISTORY_SHIPS_ONLY, "艦船履歴のみ", {}},
    {MF_STRING, ID_HISTORY_CAPTURES_ONLY, "占領のみ", {}},
};

constexpr Item kHistoryOptions[] = {
    {MF_STRING, ID_HISTORY_TEXT_EXPORT, "テキストファイルへ出力", {}},
};

// The twenty page commands run from 32815 to 32834 and overlap commands of other menus: page 2 is
// 32816, the same number as ID_MEMO. What such a number means depends on the window that receives
// it, so these rows must not be put into a main bar.
constexpr Item kHistoryBar[] = {
    {MF_POPUP, 0, "ﾍﾟｰｼﾞ切り替え(&P)", kHistoryPages},
    {MF_POPUP, 0, "表示(&D)", kHistoryDisplay},
    {MF_POPUP, 0, "オプション", kHistoryOptions},
};

// Pairs each resource id with its top-level items. The ids must differ from one another, but
// several may point to the same array, as the developer bars do. A new menu is registered only
// once it has a row here.
constexpr MenuResource kMenus[] = {
    {IDR_MENU_TITLE_DEVELOPER, kTitleDeveloperBar},
    {IDR_MENU_TITLE, kTitleBar},
    {IDR_MENU_INFO_MAP_DEVELOPER, kInfoMapDeveloperBar},
    {IDR_MENU_INFO_MAP, kInfoMapBar},
    // The developer's bar of the save-slot screen is the title screen's developer bar.
    {IDR_MENU_FILE_SCREEN_DEVELOPER, kTitleDeveloperBar},
    {IDR_MENU_FILE_SCREEN, kFileScreenBar},
    {IDR_MENU_MAP_OPERATION_DEVELOPER, kTitleDeveloperBar},
    {IDR_MENU_MAP_OPERATION, kMapOperationBar},
    {IDR_MENU_MAP_DEVELOPER, kTitleDeveloperBar},
    {IDR_MENU_MAP, kMapBar},
    // The turn-step screens: the developer's bar is the title screen's, the player's that of the
    // information maps.
    {IDR_MENU_TURN_STEP_DEVELOPER, kTitleDeveloperBar},
    {IDR_MENU_TURN_STEP, kInfoMapBar},
    {IDR_MENU_HISTORY, kHistoryBar},
    {IDR_MENU_MAP_POPUP, kMapPopup},
    {IDR_MENU_SPARE, kSpare},
};

// FVIRTKEY makes the second member a virtual-key code. Without it the value would be taken as a
// character: VK_F2 is 0x71, which is also the letter q. F2 is the only way to ID_FULL_STRENGTH in
// these tables, as no menu lists it.
constexpr AccelEntry kMainAccelerators[] = {
    {FVIRTKEY, VK_F12, ID_MEMO},
    {FVIRTKEY, VK_F2, ID_FULL_STRENGTH},
};

// Shares the number 128 with the title developer menu. This does not clash, since menus and
// accelerator tables are separate kinds of resource.
constexpr AcceleratorTable kMainAcceleratorTable{IDR_MAINFRAME, kMainAccelerators};

// VK_PRIOR is Page Up and VK_NEXT is Page Down. FCONTROL requires Ctrl, so the bare keys do not
// match and reach the window as ordinary key presses.
constexpr AccelEntry kEditorAccelerators[] = {
    {FVIRTKEY | FCONTROL, VK_PRIOR, ID_EDITOR_CTRL_PAGE_UP},
    {FVIRTKEY | FCONTROL, VK_NEXT, ID_EDITOR_CTRL_PAGE_DOWN},
};

constexpr AcceleratorTable kEditorAcceleratorTable{IDR_EDITOR_ACCELERATORS, kEditorAccelerators};

} // namespace

// Keeps no record of having run: a second call passes the same ids and tables again, so being
// idempotent rests on the two registration functions accepting a repeated id.
void RegisterMenus() {
    for (const MenuResource& menu : kMenus)
        RegisterMenuResource(menu);
    // Accelerator tables are registered one by one, not from a list like kMenus, so a new table
    // needs its own call here.
    RegisterAcceleratorTable(kMainAcceleratorTable);
    RegisterAcceleratorTable(kEditorAcceleratorTable);
}
