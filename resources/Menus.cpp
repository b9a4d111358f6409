#include "resources/Menus.h"

#include "platform/ResourceTypes.h"
#include "resources/ResourceIds.h"

namespace {

using Item = MenuItemResource;
constexpr Item kSeparator{MF_SEPARATOR, 0, nullptr, {}};

// ---- ﾌｧｲﾙ(&F)

constexpr Item kDataManagement[] = {
    {MF_STRING, 32848, "データ退避", {}},
    {MF_STRING, 32849, "データ復帰", {}},
};

constexpr Item kFile[] = {
    {MF_STRING, 32794, "新規シナリオ(&N)", {}},
    {MF_STRING, 32841, "データロード(&L)", {}},
    {MF_STRING, 32842, "データセーブ(&S)", {}},
    {MF_STRING, 32847, "データ削除(&D)", {}},
    kSeparator,
    {MF_POPUP, 0, "データ管理", kDataManagement},
    kSeparator,
    {MF_STRING, ID_FILE_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", {}},
};

// The title screen without a game to save.
constexpr Item kFileWithoutSave[] = {
    {MF_STRING, 32794, "新規シナリオ(&N)", {}},
    {MF_STRING, 32841, "データロード(&L)", {}},
    {MF_STRING, 32847, "データ削除(&D)", {}},
    kSeparator,
    {MF_POPUP, 0, "データ管理", kDataManagement},
    kSeparator,
    {MF_STRING, ID_FILE_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", {}},
};

// ---- 情報(&I)

constexpr Item kOverviews[] = {
    {MF_STRING, 32802, "艦型総覧", {}},     {MF_STRING, 32803, "航空機総覧", {}}, {MF_STRING, 32804, "個艦総覧", {}},
    {MF_STRING, 32805, "根拠地総覧", {}},   {MF_STRING, 32809, "艦隊総覧", {}},   {MF_STRING, 32810, "潜水隊総覧", {}},
    {MF_STRING, 32832, "陸上兵力総覧", {}}, {MF_STRING, 32839, "物資総覧", {}},
};

constexpr Item kLists[] = {
    {MF_STRING, 32857, "定期物動一覧", {}}, {MF_STRING, 32858, "定期哨戒一覧", {}},
    {MF_STRING, 32860, "ドック一覧", {}},   {MF_STRING, 32861, "航路一覧", {}},
    {MF_STRING, 32862, "武装一覧", {}},     {MF_STRING, 32863, "鉄道一覧", {}},
};

constexpr Item kInfo[] = {
    {MF_POPUP, 0, "総覧", kOverviews},
    {MF_POPUP, 0, "一覧", kLists},
    kSeparator,
    {MF_STRING, 32843, "外交マップ", {}},
    {MF_STRING, 32844, "特殊任務マップ", {}},
    {MF_STRING, 32845, "米本土マップ", {}},
    kSeparator,
    {MF_STRING, 32866, "ターン情報", {}},
    {MF_STRING, 32867, "戦闘履歴", {}},
};

// ---- オプション(&O), ﾍﾙﾌﾟ(&H)

constexpr Item kOptions[] = {
    {MF_STRING, 32856, "全設営任務設定(&C)", {}},
    {MF_STRING, 32868, "戦闘履歴設定(&H)", {}},
    {MF_STRING, 32814, "環境設定(&O)", {}},
    {MF_STRING, 32872, "シナリオ設定(&S)", {}},
};

constexpr Item kHelp[] = {
    {MF_STRING, ID_HELP_ABOUT, "バージョン情報", {}},
    {MF_STRING, 32869, "アドバイス", {}},
    {MF_STRING, 32870, "Velmoraホームページへ", {}},
};

// ---- ﾃﾞﾊﾞｯｸﾞ(&D)

constexpr Item kDebugFiles[] = {
    {MF_STRING, 32792, "シナリオデータロード", {}},
    {MF_STRING, 32793, "シナリオデータセーブ", {}},
    kSeparator,
    {MF_STRING, 32798, "艦型ロード", {}},
    {MF_STRING, 32799, "艦型セーブ", {}},
    {MF_STRING, 32800, "航空機固定部ロード", {}},
    {MF_STRING, 32801, "航空機固定部セーブ", {}},
    {MF_STRING, 32824, "陸戦兵器ロード", {}},
    {MF_STRING, 32825, "陸戦兵器セーブ", {}},
    {MF_STRING, 32831, "個艦ロード", {}},
    {MF_STRING, 32830, "個艦セーブ", {}},
    {MF_STRING, 32833, "根拠地ロード", {}},
    {MF_STRING, 32834, "根拠地セーブ", {}},
};

constexpr Item kDebug[] = {
    {MF_STRING, 32772, "根拠地ﾃﾞｰﾀ編集", {}},
    {MF_STRING, 32818, "米本土根拠地編集", {}},
    {MF_STRING, 32775, "航空機ﾃﾞｰﾀ編集", {}},
    {MF_STRING, 32776, "艦型ﾃﾞｰﾀ編集", {}},
    {MF_STRING, 32777, "陸戦兵器ﾃﾞｰﾀ編集", {}},
    {MF_STRING, 32778, "個艦ﾃﾞｰﾀ編集", {}},
    {MF_STRING, 32779, "ｼﾅﾘｵﾃﾞｰﾀ編集(&S)", {}},
    {MF_STRING, 32780, "艦隊ﾃﾞｰﾀ編集", {}},
    {MF_STRING, 32781, "潜水隊ﾃﾞｰﾀ編集", {}},
    {MF_STRING, 32782, "個艦名編集", {}},
    {MF_STRING, 32785, "米艦船建造予定編集", {}},
    {MF_STRING, 32787, "英艦船建造予定編集", {}},
    {MF_STRING, 32788, "英潜水艦建造予定編集", {}},
    {MF_STRING, 32786, "鉄道データ編集", {}},
    {MF_STRING, 32789, "科学技術編集", {}},
    {MF_STRING, 32791, "本国データ編集", {}},
    {MF_STRING, 32828, "天候エディット", {}},
    kSeparator,
    {MF_STRING, 32795, "チェックフラグ(&C)", {}},
    {MF_POPUP, 0, "ファイル(&F)", kDebugFiles},
    kSeparator,
    {MF_STRING, 32790, "航路プロット", {}},
    {MF_STRING, 32836, "簡易スケール", {}},
    {MF_STRING, 32819, "英戦略予備本土補正処理", {}},
    {MF_STRING, 32822, "2", {}},
    {MF_STRING, 32823, "戦車生産履歴クリア", {}},
    {MF_STRING, ID_MEMO, "メモ", {}},
    {MF_STRING, 32876, "プログラムコードチェック", {}},
};

// ---- the bars

constexpr Item kPhaseEnd{MF_STRING, 32840, "フェイズ終了(&E)", {}};
constexpr Item kSkip{MF_STRING, 32846, "スキップ(&S)", {}};

constexpr Item kTitleDeveloperBar[] = {
    {MF_POPUP, 0, "ﾌｧｲﾙ(&F)", kFile},
    {MF_POPUP, 0, "情報(&I)", kInfo},
    kPhaseEnd,
    {MF_POPUP, 0, "オプション(&O)", kOptions},
    kSkip,
    {MF_POPUP, 0, "ﾍﾙﾌﾟ(&H)", kHelp},
    {MF_POPUP, 0, "ﾃﾞﾊﾞｯｸﾞ(&D)", kDebug},
};

constexpr Item kTitleBar[] = {
    {MF_POPUP, 0, "ﾌｧｲﾙ(&F)", kFileWithoutSave},
    {MF_POPUP, 0, "オプション(&O)", kOptions},
    {MF_POPUP, 0, "ﾍﾙﾌﾟ(&H)", kHelp},
};

constexpr Item kInfoMapDeveloperBar[] = {
    {MF_POPUP, 0, "ﾌｧｲﾙ(&F)", kFile}, {MF_POPUP, 0, "情報(&I)", kInfo},     {MF_POPUP, 0, "オプション(&O)", kOptions},
    {MF_POPUP, 0, "ﾍﾙﾌﾟ(&H)", kHelp}, {MF_POPUP, 0, "ﾃﾞﾊﾞｯｸﾞ(&D)", kDebug},
};

constexpr Item kInfoMapBar[] = {
    {MF_POPUP, 0, "ﾌｧｲﾙ(&F)", kFile},
    {MF_POPUP, 0, "情報(&I)", kInfo},
    {MF_POPUP, 0, "オプション(&O)", kOptions},
    {MF_POPUP, 0, "ﾍﾙﾌﾟ(&H)", kHelp},
};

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

constexpr Item kMapBar[] = {
    {MF_POPUP, 0, "ﾌｧｲﾙ(&F)", kFile},          {MF_POPUP, 0, "情報(&I)", kInfo}, kPhaseEnd,
    {MF_POPUP, 0, "オプション(&O)", kOptions}, {MF_POPUP, 0, "ﾍﾙﾌﾟ(&H)", kHelp},
};

// ---- pop-up menu 163: one sub-menu per use, by position

constexpr Item kMapPopupMap[] = {
    {MF_STRING, 32850, "特殊任務海面", {}},
    {MF_STRING, 32853, "哨戒マップ表示", {}},
    {MF_STRING, 32851, "地名マップ表示", {}},
    {MF_STRING, 32852, "天候マップ表示", {}},
    {MF_STRING, 32859, "鉄道マップ表示", {}},
    {MF_STRING, 32878, "気候帯マップ表示", {}},
    {MF_STRING, 32854, "表示終了", {}},
    kSeparator,
    {MF_STRING, 32865, "円スケール", {}},
    {MF_STRING, 32864, "線スケール", {}},
    kSeparator,
    {MF_STRING, 32877, "大型マーカー", {}},
    kSeparator,
    {MF_STRING, 32806, "マップ拡大", {}},
};

constexpr Item kMapPopupAir[] = {
    {MF_STRING, 32808, "編成に戻る(&B)", {}},
    {MF_STRING, 32837, "作戦中止(&S)", {}},
};

constexpr Item kMapPopupShip[] = {
    {MF_STRING, 32811, "の表示(&I)", {}},
    {MF_STRING, 32829, "の揚搭取り消し(&C)", {}},
};

constexpr Item kMapPopupRoute[] = {
    {MF_STRING, 32817, "の表示(&I)", {}},
};

constexpr Item kMapPopupPlot[] = {
    {MF_STRING, 32826, "１つ前に戻る(&B)", {}},
    {MF_STRING, 32827, "ﾌﾟﾛｯﾄ中止(&C)", {}},
    kSeparator,
    {MF_STRING, 32877, "大型マーカー", {}},
};

constexpr Item kMapPopup[] = {
    {MF_POPUP, 0, "メインマップ", kMapPopupMap},
    {MF_POPUP, 0, "メイン航空", kMapPopupAir},
    {MF_POPUP, 0, "艦船", kMapPopupShip},
    {MF_POPUP, 0, "予備1", {}},
    {MF_POPUP, 0, "予備2", {}},
    {MF_POPUP, 0, "航路", kMapPopupRoute},
    {MF_POPUP, 0, "ﾒｲﾝ航路ﾌﾟﾛｯﾄ", kMapPopupPlot},
    {MF_POPUP, 0, "拡大航路ﾌﾟﾛｯﾄ", kMapPopupPlot},
    {MF_POPUP, 0, "根拠地ヘルプ", kMapPopupRoute},
};

// ---- the battle-history window's own bar

constexpr Item kHistoryPages[] = {
    {MF_STRING, 32815, "ﾍﾟｰｼﾞ１(&1)", {}},
    {MF_STRING, 32816, "ﾍﾟｰｼﾞ２(&2)", {}},
    {MF_STRING, 32817, "ﾍﾟｰｼﾞ３(&3)", {}},
    {MF_STRING, 32818, "ﾍﾟｰｼﾞ４(&4)", {}},
    {MF_STRING, 32819, "ﾍﾟｰｼﾞ５(&5)", {}},
    {MF_STRING, 32820, "ﾍﾟｰｼﾞ６(&6)", {}},
    {MF_STRING, 32821, "ﾍﾟｰｼﾞ７(&7)", {}},
    {MF_STRING, 32822, "ﾍﾟｰｼﾞ８(&8)", {}},
    {MF_STRING, 32823, "ﾍﾟｰｼﾞ９(&9)", {}},
    {MF_STRING, 32824, "ﾍﾟｰｼﾞ１０(&A)", {}},
    {MF_STRING, 32825, "ﾍﾟｰｼﾞ１１(&B)", {}},
    {MF_STRING, 32826, "ﾍﾟｰｼﾞ１２(&C)", {}},
    {MF_STRING, 32827, "ﾍﾟｰｼﾞ１３(&D)", {}},
    {MF_STRING, 32828, "ﾍﾟｰｼﾞ１４(&E)", {}},
    {MF_STRING, 32829, "ﾍﾟｰｼﾞ１５(&F)", {}},
    {MF_STRING, 32830, "ﾍﾟｰｼﾞ１６(&G)", {}},
    {MF_STRING, 32831, "ﾍﾟｰｼﾞ１７(&H)", {}},
    {MF_STRING, 32832, "ﾍﾟｰｼﾞ１８(&I)", {}},
    {MF_STRING, 32833, "ﾍﾟｰｼﾞ１９(&J)", {}},
    {MF_STRING, 32834, "ﾍﾟｰｼﾞ２０(&K)", {}},
};

constexpr Item kHistoryDisplay[] = {
    {MF_STRING, 32873, "通常", {}},
    {MF_STRING, 32880, "通常（生産除外)", {}},
    {MF_STRING, 32874, "艦船履歴のみ", {}},
    {MF_STRING, 32875, "占領のみ", {}},
};

constexpr Item kHistoryOptions[] = {
    {MF_STRING, 32879, "テキストファイルへ出力", {}},
};

constexpr Item kHistoryBar[] = {
    {MF_POPUP, 0, "ﾍﾟｰｼﾞ切り替え(&P)", kHistoryPages},
    {MF_POPUP, 0, "表示(&D)", kHistoryDisplay},
    {MF_POPUP, 0, "オプション", kHistoryOptions},
};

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
};

constexpr AccelEntry kMainAccelerators[] = {
    {FVIRTKEY, VK_F12, ID_MEMO},
    {FVIRTKEY, VK_F2, ID_FULL_STRENGTH},
};

constexpr AcceleratorTable kMainAcceleratorTable{IDR_MAINFRAME, kMainAccelerators};

} // namespace

void RegisterMenus() {
    for (const MenuResource& menu : kMenus)
        RegisterMenuResource(menu);
    RegisterAcceleratorTable(kMainAcceleratorTable);
}
