#include "shell/CheckFlagView.h"
#include "core/TurnSteps.h"

#include <array>
#include <cstddef>
#include <utility>

#include "core/CheckFlags.h"
#include "platform/ControlDefs.h"
#include "platform/DataExchange.h"
#include "platform/ResourceTypes.h"
#include "platform/WinApp.h"
#include "shell/RegisteredMessages.h"

IMPLEMENT_DYNCREATE(CCheckFlagView, CFormView)

namespace {

struct FlagBox {
    int flag;
    UINT box;
    const char* label;
    int column;
    int row;
};

// Columns: the phase skips with the thinking skips below them; the Allied thinking traces; the
// battle traces with the effects-off switches below; the forced outcomes with the screen flags.
constexpr FlagBox kFlagBoxes[CCheckFlagView::kBoxCount] = {
    {CFTECHNOLOGYDEVELOPMENTSKIP, 1257, "科学技術開発スキップ", 0, 0},
    {AIRDEVELOPMENTSKIP, 1213, "航空機開発スキップ", 0, 1},
    {CFTANKDEVELOPMENTSKIP, 1254, "戦車開発スキップ", 0, 2},
    {CFCLASSDEVELOPMENTSKIP, 1256, "艦船開発スキップ", 0, 3},
    {CFMINEPRODUCTSKIP, 1218, "採掘スキップ", 0, 4},
    {CFMAKEPRODUCTSKIP, 1219, "加工スキップ", 0, 5},
    {INFANTORYPRODUCTSKIP, 1215, "動員スキップ", 0, 6},
    {SHIPBUILDSKIP, 1216, "艦船建造スキップ", 0, 7},
    {AIRPRODUCTSKIP, 1214, "航空機生産スキップ", 0, 8},
    {CFTANKPRODUCTSKIP, 1258, "戦車生産スキップ", 0, 9},
    {CFPATROLSKIP, 1268, "哨戒フェイズスキップ", 0, 10},
    {CFOPERATIONSKIP, 1252, "作戦フェイズスキップ", 0, 11},
    {CFRUTEPHASESKIP, 1251, "航路航海フェイズスキップ", 0, 12},
    {CFUSALANDOPERATIONSKIP, 1233, "陸軍思考スキップ", 0, 14},
    {CFUSALANDMOVESKIP, 1241, "陸軍移動思考スキップ", 0, 15},
    {CFUSASEAOPERATIONSKIP, 1240, "海軍思考スキップ", 0, 16},
    {CFUSAAIROPERATIONSKIP, 1260, "空軍思考スキップ", 0, 17},
    {CFUSAAIRMOVESKIP, 1265, "航空機移動思考スキップ", 0, 18},

    {CFUSAAIRPRODUCT, 1220, "連合軍航空機生産ﾁｪｯｸ", 1, 0},
    {CFUSAAIRROUND, 1221, "連合軍航空機配備ﾁｪｯｸ", 1, 1},
    {CFUSAAIRSORT, 1222, "連合軍航空機序列変更ﾁｪｯｸ", 1, 2},
    {CFUSALANDPRODUCT, 1237, "連合軍陸軍生産チェック", 1, 3},
    {CFUSALANDROUND, 1238, "連合軍陸軍配備チェック", 1, 4},
    {CFUSASHIPPRODUCT, 1267, "米艦船建造チェック", 1, 5},
    {CFUSAOPERATION, 1259, "連合軍思考メイン", 1, 6},
    {CFUSASEASAIL, 1239, "艦隊出港・移動チェック", 1, 7},
    {CFUSALANDBATTLE, 1230, "陸戦系思考チェック", 1, 8},
    {CFUSALANDOPERATION, 1232, "陸軍思考チェック", 1, 9},
    {CFUSATACTICALTURN, 1250, "戦区決定チェック", 1, 10},
    {CFUSASETTING, 1255, "設営思考チェック", 1, 11},
    {CFUSAAIROPERATION, 1261, "航空作戦思考チェック", 1, 12},
    {CFUSAAIRMOVE, 1262, "航空移動思考チェック", 1, 13},
    {CFUSABOMBTARGET, 1263, "爆撃目標思考チェック", 1, 14},
    {CFSHIPNAME, 1253, "艦名命名チェック", 1, 15},

    {CFDOGFIGHT, 1223, "空戦チェック", 2, 0},
    {CFFLEETBOMB, 1227, "艦隊爆撃チェック", 2, 1},
    {CFBASEBOMB, 1235, "根拠地爆撃チェック", 2, 2},
    {CFLANDCANNON, 1236, "艦砲射撃チェック", 2, 3},
    {CFLANDBATTLE, 1231, "陸戦チェック", 2, 4},
    {CFSEABATTLE, 1264, "海戦チェック", 2, 5},
    {CFSSBATTLE, 1246, "潜水艦戦チェック", 2, 6},
    {CFSHIPDAMAGE, 1247, "損害判定チェック", 2, 7},
    {CFSURPRISE, 1266, "蜂起チェック", 2, 8},
    {CFNODOGFIGHTEFFECT, 1225, "空戦エフェクトなし", 2, 14},
    {CFNOBOMBINGFORCEEFFECT, 1228, "艦隊爆撃エフェクトなし", 2, 15},
    {CFNOSHIPDAMAGEEFFECT, 1244, "損害判定エフェクトなし", 2, 16},
    {CFNOSEABATTLEEFFECT, 1245, "海戦エフェクトなし", 2, 17},

    {CFINTERSEPTRATE100, 1224, "迎撃率１００％", 3, 0},
    {CFINTERSEPTRATE0, 1229, "迎撃率０％", 3, 1},
    {CFWEATHERFINE, 1234, "天候は常に晴れ", 3, 2},
    {CFSTACK100, 1242, "座礁率１００", 3, 3},
    {CFTOUCHMINE100, 1243, "触雷率１００", 3, 4},
    {CFSEABATTLECANCEL, 1248, "海戦キャンセル", 3, 5},
    {CFSSBATTLECANCEL, 1249, "潜水艦戦キャンセル", 3, 6},
    {CFDAYFIX, 1269, "昼戦固定", 3, 7},
    {CFNIGHTFIX, 1270, "夜戦固定", 3, 8},
    {CFINTELLIGENCE100, 1209, "情報レート１００", 3, 10},
    {RIGHTCLICK, 1210, "画面右クリックで閉じる", 3, 11},
    {NOEFFECT, 1211, "画面エフェクトなし", 3, 12},
    {CFDATAFREE, 1212, "データフリー", 3, 13},
    {CFESCMAINMAPEND, 1217, "ESCでメインマップ終了", 3, 14},
};

constexpr int kColumnLeft[] = {6, 130, 254, 378};
constexpr int kColumnWidth = 120;
constexpr int kRowTop = 8;
constexpr int kRowPitch = 14;
constexpr int kBoxHeight = 10;

constexpr DialogItem BoxItem(const FlagBox& box) {
    return {box.box,   WC_BUTTON,
            box.label, BS_AUTOCHECKBOX | WS_TABSTOP,
            0,         {kColumnLeft[box.column], kRowTop + box.row * kRowPitch, kColumnWidth, kBoxHeight}};
}

template <std::size_t... I> constexpr auto MakeItems(std::index_sequence<I...>) {
    return std::array<DialogItem, sizeof...(I) + 1>{
        BoxItem(kFlagBoxes[I])..., DialogItem{CCheckFlagView::kAirDevelopmentRefresh,
                                              WC_BUTTON,
                                              "航空機開発画面更新",
                                              BS_PUSHBUTTON | WS_TABSTOP,
                                              0,
                                              {kColumnLeft[3], kRowTop + 17 * kRowPitch, kColumnWidth, 14}}};
}

constexpr auto kItems = MakeItems(std::make_index_sequence<CCheckFlagView::kBoxCount>());

constexpr DialogTemplate kCheckFlagForm{
    CCheckFlagView::kTemplateId, {0, 0, 510, 389}, "ＭＳ ゴシック", 9, nullptr, DS_SETFONT | WS_CHILD, 0, kItems};

// The value slot of a box: the box ids in order, leaving out the push button.
int SlotOfBox(UINT boxId) {
    if (boxId < CCheckFlagView::kFirstBox || boxId > CCheckFlagView::kLastBox ||
        boxId == CCheckFlagView::kAirDevelopmentRefresh)
        return -1;
    return static_cast<int>(boxId - CCheckFlagView::kFirstBox) - (boxId > CCheckFlagView::kAirDevelopmentRefresh);
}

} // namespace

CCheckFlagView::CCheckFlagView() : CFormView(kTemplateId) { RegisterDialogTemplate(kCheckFlagForm); }

int CCheckFlagView::FlagOfBox(UINT boxId) {
    for (const FlagBox& box : kFlagBoxes) {
        if (box.box == boxId) return box.flag;
    }
    return -1;
}

UINT CCheckFlagView::BoxOfFlag(int flagIndex) {
    for (const FlagBox& box : kFlagBoxes) {
        if (box.flag == flagIndex) return box.box;
    }
    return 0;
}

BEGIN_COMMAND_MAP(CCheckFlagView, CFormView)
ON_CONTROL_RANGE(BN_CLICKED, kFirstBox, kAirDevelopmentRefresh - 1, OnCheckBox)
ON_CONTROL_RANGE(BN_CLICKED, kAirDevelopmentRefresh + 1, kLastBox, OnCheckBox)
ON_BN_CLICKED(kAirDevelopmentRefresh, OnAirDevelopmentRefresh)
END_COMMAND_MAP()

void CCheckFlagView::DoDataExchange(CDataExchange* dx) {
    CFormView::DoDataExchange(dx);
    for (UINT id = kFirstBox; id <= kLastBox; ++id) {
        const int slot = SlotOfBox(id);
        if (slot >= 0) DDX_Check(dx, static_cast<int>(id), m_nCheck[slot]);
    }
}

void CCheckFlagView::CopyFlagsToBoxValues() {
    for (const FlagBox& box : kFlagBoxes)
        m_nCheck[SlotOfBox(box.box)] = CheckFlags[box.flag];
}

void CCheckFlagView::OnInitialUpdate() {
    CopyFlagsToBoxValues();
    CFormView::OnInitialUpdate();
}

void CCheckFlagView::LoadFlags() {
    CopyFlagsToBoxValues();
    UpdateData(FALSE);
}

void CCheckFlagView::OnCheckBox(UINT boxId) {
    const int slot = SlotOfBox(boxId);
    const int flag = FlagOfBox(boxId);
    if (slot < 0 || flag < 0) return;
    UpdateData(TRUE);
    // Takes effect at once; the settings file gets it only when the program ends.
    CheckFlags[flag] = m_nCheck[slot];
}

void CCheckFlagView::OnAirDevelopmentRefresh() {
    CWnd* main = AfxGetMainWnd();
    if (!main) return;
    // The main frame hands it on only when that screen is the one showing.
    const CRuntimeClass* screen = CRuntimeClass::FromName("CAirDevelopmentView");
    PostStep(*main, TurnStep::CheckFlagView, reinterpret_cast<LPARAM>(const_cast<CRuntimeClass*>(screen)));
}
