/*
 * Builds one large form for the scenario header and writes accepted changes straight into the
 * document's header. A constexpr table of rows becomes the dialog items of the layout, and a
 * second table ties the plain controls to int fields, so loading, data exchange and storing share
 * one slot number per field. LoadElement copies the header into form variables and DoDataExchange
 * carries them to and from the controls. The change handlers call ReadForStore before they store
 * what the changed control stands for. Typed dates, base pointers and the U-boat schedule go
 * through CSinarioEditRules.
 */
#include "editors/SinarioEditView.h"

#include <array>
#include <iterator>
#include <vector>

#include "document/TamrelDoc.h"
#include "editors/EditorValueRange.h"
#include "editors/SinarioEditRules.h"
#include "model/Base.h"
#include "model/BasePoint.h"
#include "model/Country.h"
#include "model/SinarioHeader.h"
#include "model/TurnDate.h"
#include "platform/ComboBox.h"
#include "platform/ControlDefs.h"
#include "platform/DataExchange.h"
#include "platform/ListBox.h"
#include "platform/ResourceTypes.h"

IMPLEMENT_DYNCREATE(CSinarioEditView, CEditorFormView)

namespace {

using V = CSinarioEditView;

// ---- the form: four columns of rows, each row its label and then its controls, in the order of
// the header's fields; a group box opens before the rows it holds.

enum class SinarioCell : unsigned char { Number, Text, Display, Check, Combo, List, Button, Caption };

// One control of a row. A width of 0 marks an unused cell, so a real control must be given a
// width. The id stays 0 for captions, which get the id -1 when they are placed.
struct SinarioFormCell {
    UINT id = 0;
    SinarioCell kind = SinarioCell::Number;
    const char* text = nullptr;
    int width = 0;
};

// The sign of rows picks the layout: 0 is an ordinary row, a positive count a list box of that
// height under its label, a negative count a group box around that many following rows. A null
// label places no static text and lets the first cell decide where the row starts.
struct SinarioFormRow {
    int column;
    const char* label;
    std::array<SinarioFormCell, 4> cells;
    // A group box around this many rows below its caption row; a list box's height in rows.
    int rows = 0;
};

constexpr SinarioFormCell Num(UINT id, int width = 30) { return {id, SinarioCell::Number, nullptr, width}; }
constexpr SinarioFormCell Text(UINT id, int width) { return {id, SinarioCell::Text, nullptr, width}; }
// An edit box outside the tab order. Its id also belongs in IsSinarioDisplay, so that typing into
// it does not start a read of the form.
constexpr SinarioFormCell Shown(UINT id, int width) { return {id, SinarioCell::Display, nullptr, width}; }
constexpr SinarioFormCell Check(UINT id, const char* text, int width = 120) {
    return {id, SinarioCell::Check, text, width};
}
constexpr SinarioFormCell Combo(UINT id, int width) { return {id, SinarioCell::Combo, nullptr, width}; }
constexpr SinarioFormCell Caption(const char* text, int width) { return {0, SinarioCell::Caption, text, width}; }
// Negates the count so that the row loop can tell a box from a list: a group of 7 rows is kept as
// rows = -7. The count has to change together with the rows below the caption, or the box ends too
// early or too late.
constexpr SinarioFormRow Group(int column, const char* caption, int rows) { return {column, caption, {}, -rows}; }

// Rows are placed in table order within their own column, and the dialog items come out in table
// order too, which sets the tab order. The longest column is the last: 28 single rows and two
// lists of 1 + 4 rows take 38 of the 40 rows that kSinarioFormHeight allows for.
constexpr SinarioFormRow kSinarioForm[] = {
    {0, "シナリオ名", {Text(V::kScenarioName, 100)}},
    {0, "セーブ名", {Text(V::kSaveName, 100)}},
    {0, "ターン", {Num(V::kTurn, 24), Shown(V::kTurnText, 90)}},
    {0,
     "開始ターン",
     {Num(V::kFirstYear, 24), Num(V::kFirstMonth, 14), Num(V::kFirstPeriod, 14), Shown(V::kFirstTurnText, 60)}},
    {0,
     "最終ターン",
     {Num(V::kLastYear, 24), Num(V::kLastMonth, 14), Num(V::kLastPeriod, 14), Shown(V::kLastTurnText, 60)}},
    {0, "シナリオＩＤ", {Num(1023)}},
    {0, "シナリオタイプ", {Num(1043)}},
    {0, "オリジナルIDとタイプ", {Num(1533), Num(1534)}},
    {0, nullptr, {Check(1535, "キャンペーン化可能")}},
    {0, "撃沈累積カウンタ", {Num(1039)}},
    {0, "作戦フェイズコマンド数", {Num(1040)}},
    Group(0, "搭乗員練度", 7),
    {0, nullptr, {Caption("戦闘機", 30), Caption("爆撃機", 30)}},
    {0, "日本海軍", {Num(1131), Num(1132)}},
    {0, "日本陸軍", {Num(1133), Num(1134)}},
    {0, "米国", {Num(1135), Num(1136)}},
    {0, "英国", {Num(1137), Num(1138)}},
    {0, "ソ連", {Num(1139), Num(1140)}},
    {0, "ｵﾗﾝﾀﾞ", {Num(1141), Num(1142)}},
    {0, "ｱｯｽﾞ陥落ﾀｰﾝ", {Num(1143)}},
    {0, "人造石油レベル", {Num(1302)}},
    {0, "米国民度", {Num(1304)}},
    {0, "米国戦意", {Num(1440)}},
    {0, "ＣＰＵモード", {Combo(1360, 50)}},
    Group(0, "イベント系", 6),
    {0, nullptr, {Check(1367, "バズーカ")}},
    {0, nullptr, {Check(1368, "歩兵用タ弾")}},
    {0, nullptr, {Check(1369, "戦車用タ弾")}},
    {0, nullptr, {Check(1370, "奇襲")}},
    {0, nullptr, {Check(1371, "連合迎撃スキップ")}},
    {0, nullptr, {Check(1372, "連合コマンドスキップ")}},

    {1, "戦区決定ターン", {Num(1378)}},
    {1, "戦区", {Combo(V::kBattleArea, 90)}},
    {1, "戦闘部隊所要倍率（１０倍値)", {Num(1391)}},
    {1, "残地倍率変動ターン", {Num(1416)}},
    {1, "最終戦略上陸", {Num(1397)}},
    {1, "上陸履歴", {Combo(V::kLastLanding, 80)}},
    {1, nullptr, {Combo(V::kPrevLanding, 80)}},
    {1, "パナマ修理残", {Num(1419)}},
    {1, nullptr, {Check(1420, "パナマが爆撃された")}},
    {1, "Ｕボート来日予定", {Combo(V::kUboatList, 50), {V::kUboatFlip, SinarioCell::Button, "変更", 30}}},
    {1, nullptr, {Num(1422, 24), Caption("回到着", 30)}},
    {1, nullptr, {Combo(V::kAidItem, 90)}},
    {1, nullptr, {Check(1436, "偵察実行")}},

    {2, "米国", {Combo(V::kFirstCountryState, 60), Num(1450)}},
    {2, "英国", {Combo(1442, 60), Num(1451)}},
    {2, "中国", {Combo(1443, 60), Num(1452)}},
    {2, "ソ連", {Combo(1444, 60), Num(1453)}},
    {2, "満州", {Combo(1445, 60), Num(1454)}},
    {2, "仏印", {Combo(1446, 60), Num(1455)}},
    {2, "タイ", {Combo(1447, 60), Num(1456)}},
    {2, "濠州", {Combo(1448, 60), Num(1457)}},
    {2, "自由インド仮政府", {Combo(1449, 60), Num(1458)}},
    Group(2, "外交系", 16),
    {2, nullptr, {Check(1312, "日ソ不戦条約", 100), Num(1481), Num(1482)}},
    {2, nullptr, {Check(1470, "第1次日ソ和平交渉")}},
    {2, nullptr, {Check(1471, "第２次日ソ和平交渉")}},
    {2, nullptr, {Check(1472, "第３次日ソ和平交渉")}},
    {2, nullptr, {Check(1467, "ソ連条約破棄")}},
    {2, nullptr, {Check(1468, "ソ連国交断絶")}},
    {2, nullptr, {Check(1469, "ソ連宣戦布告")}},
    {2, nullptr, {Check(1478, "独ソ講和")}},
    {2, nullptr, {Check(1484, "日中不戦条約", 100), Num(1485), Num(1486)}},
    {2, nullptr, {Check(1487, "第１次日中和平交渉")}},
    {2, nullptr, {Check(1488, "第２次日中和平交渉")}},
    {2, nullptr, {Check(1489, "第３次日中和平交渉")}},
    {2, nullptr, {Check(1418, "日英不戦条約", 100), Num(1490), Num(1491)}},
    {2, nullptr, {Check(1492, "第１次日英和平交渉")}},
    {2, nullptr, {Check(1493, "日濠不戦条約", 100), Num(1494), Num(1495)}},
    {2, nullptr, {Check(1496, "第１次日濠和平交渉")}},

    {3, nullptr, {Check(1497, "ｲﾝﾄﾞ独立運動指導者来日", 180)}},
    {3, nullptr, {Check(1498, "対ソ和平交渉依頼")}},
    {3, nullptr, {Check(1499, "対英和平交渉依頼")}},
    {3, nullptr, {Check(1500, "対中和平交渉依頼")}},
    {3, nullptr, {Check(1501, "対濠和平交渉依頼")}},
    {3, nullptr, {Check(1502, "日米和平交渉成立", 150)}},
    {3, nullptr, {Check(1503, "日米和平交渉すっぽかし", 150), Num(1504)}},
    {3, "交渉仲介国", {Num(1525)}},
    {3, nullptr, {Check(1473, "米大統領就任")}},
    {3, nullptr, {Check(1474, "ハワイ初回占領")}},
    {3, nullptr, {Check(1475, "ダッチハーバー初回占領")}},
    {3, nullptr, {Check(1476, "サモア初回占領")}},
    {3, nullptr, {Check(1477, "ニューカレドニア初回占領")}},
    {3, nullptr, {Check(1483, "虎２式")}},
    {3, nullptr, {Check(1459, "日本戦略爆撃実行フラグ", 180)}},
    {3, nullptr, {Check(1460, "日本初回戦略爆撃実行イベントフラグ", 180)}},
    {3, nullptr, {Check(1462, "日本初回戦略爆撃実行イベントフラグ(外交用）", 180)}},
    {3, nullptr, {Check(1461, "戦略爆撃西部生産1000未満イベントフラグ", 180)}},
    {3, "潜水艦撃沈数", {Num(1464)}},
    {3, "潜水隊基本隻数", {Num(1465)}},
    {3, nullptr, {Check(1526, "エディター使用")}},
    {3, "危険航路", {Shown(V::kDangerousRoute, 110)}},
    {3, "過去偵察", {Shown(V::kReconTargets[0], 90)}},
    {3, nullptr, {Shown(V::kReconTargets[1], 90)}},
    {3, nullptr, {Shown(V::kReconTargets[2], 90)}},
    {3, nullptr, {Shown(V::kReconTargets[3], 90)}},
    {3, nullptr, {Shown(V::kReconTargets[4], 90)}},
    {3, "ソ連参戦レベル", {Num(V::kSovietEntryLevel)}},
    {3, "玉砕爆撃", {{V::kLostRaids, SinarioCell::List, nullptr, 110}}, 4},
    {3, "玉砕補充艦隊", {{V::kLostConvoys, SinarioCell::List, nullptr, 110}}, 4},
};

// Indexed by the column of a row, as is kSinarioLabelWidth, so both need an entry for each column
// the table uses. The columns start 206 units apart and a group box is 200 wide, which leaves 6
// units before the next column.
constexpr int kSinarioColumnLeft[] = {4, 210, 416, 622};
constexpr int kSinarioLabelWidth[] = {84, 112, 66, 60};
constexpr int kSinarioFormTop = 4;
constexpr int kSinarioRowPitch = 13;
// Two units less than the row pitch, so that controls in neighbouring rows do not touch.
constexpr int kSinarioFieldHeight = 11;
// The height of a drop-down combo in a template includes its open list. It is far more than a row,
// but the closed box takes up just its own line and the row below stays free.
constexpr int kSinarioDroppedHeight = 120;
constexpr int kSinarioGap = 2;
constexpr int kSinarioCheckIndent = 4;
constexpr int kSinarioFormWidth = 826;
// The top margin and 40 rows: 4 + 40 * 13 = 524 units. A column that grows past 40 rows runs off
// the lower edge of the form.
constexpr int kSinarioFormHeight = 4 + 40 * kSinarioRowPitch;

// Turns a cell into the dialog item at x, y. The rows argument matters for a list box alone, where
// 4 rows give a height of 4 * 13 - 2 = 50 and so keep the usual gap to the next row.
DialogItem SinarioCellItem(const SinarioFormCell& cell, int x, int y, int rows) {
    const int height = kSinarioFieldHeight;
    switch (cell.kind) {
    case SinarioCell::Number:
    case SinarioCell::Text:
        return {cell.id, WC_EDIT, nullptr, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0, {x, y, cell.width, height}};
    case SinarioCell::Display:
        // The same edit control as for a number or text, but without WS_TABSTOP, so the Tab key
        // passes it by.
        return {cell.id, WC_EDIT, nullptr, ES_AUTOHSCROLL | WS_BORDER, 0, {x, y, cell.width, height}};
    case SinarioCell::Check:
        return {cell.id, WC_BUTTON, cell.text, BS_AUTOCHECKBOX | WS_TABSTOP, 0, {x, y, cell.width, height}};
    case SinarioCell::Combo:
        return {cell.id, WC_COMBOBOX,
                nullptr, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
                0,       {x, y, cell.width, kSinarioDroppedHeight}};
    case SinarioCell::List:
        // LBS_NOINTEGRALHEIGHT keeps the height computed here instead of letting the box shrink to
        // whole lines. Without LBS_SORT the lines stay in the order in which they are added.
        return {cell.id, WC_LISTBOX,
                nullptr, LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
                0,       {x, y, cell.width, rows * kSinarioRowPitch - kSinarioGap}};
    case SinarioCell::Button:
        return {cell.id, WC_BUTTON, cell.text, BS_PUSHBUTTON | WS_TABSTOP, 0, {x, y, cell.width, height}};
    case SinarioCell::Caption:
        break;
    }
    // Captions sit 2 units lower than the boxes of their row and are 2 units shorter, which brings
    // their text about level with the text inside the bordered boxes. The id -1 is the usual one
    // for static items that no code looks up.
    return {static_cast<UINT>(-1), WC_STATIC, cell.text, SS_LEFT, 0, {x, y + 2, cell.width, height - 2}};
}

// The rows placed from the top of their column down, label before controls.
std::vector<DialogItem> MakeSinarioFormItems() {
    std::vector<DialogItem> items;
    // The next free row of each column, counted separately, so the table could mix rows of
    // different columns without disturbing the layout.
    int nextRow[std::size(kSinarioColumnLeft)] = {};
    for (const SinarioFormRow& row : kSinarioForm) {
        const int left = kSinarioColumnLeft[row.column];
        const int y = kSinarioFormTop + nextRow[row.column] * kSinarioRowPitch;
        // The box moves its column on by the caption row alone, so the rows that follow land
        // inside it. For 7 rows its height is (1 + 7) * 13 + 2 = 106.
        if (row.rows < 0) {
            // The box takes its caption row and the rows it holds.
            const int height = (1 - row.rows) * kSinarioRowPitch + kSinarioGap;
            items.push_back({static_cast<UINT>(-1), WC_BUTTON, row.label, BS_GROUPBOX, 0, {left, y, 200, height}});
            ++nextRow[row.column];
            continue;
        }
        int x = left;
        // A label reserves the whole label width of its column, whatever its text, so that the
        // controls line up. A row without a label keeps to the same x, as the second landing combo
        // does at 210 + 112 = 322. The exception is a row that opens with a check box: that
        // carries its own text and starts 4 units from the left edge of the column.
        if (row.label) {
            items.push_back({static_cast<UINT>(-1),
                             WC_STATIC,
                             row.label,
                             SS_LEFT,
                             0,
                             {x, y + 2, kSinarioLabelWidth[row.column], kSinarioFieldHeight - 2}});
            x += kSinarioLabelWidth[row.column];
        } else if (row.cells[0].kind != SinarioCell::Check) {
            x += kSinarioLabelWidth[row.column];
        } else {
            x += kSinarioCheckIndent;
        }
        int cellY = y;
        if (row.rows > 0) {
            // A list goes under its label.
            x = left;
            cellY += kSinarioRowPitch;
        }
        for (const SinarioFormCell& cell : row.cells) {
            // Unused cells are default-initialised with a width of 0, so the first of them ends
            // the row and a cell placed after it would be dropped.
            if (cell.width == 0) break;
            items.push_back(SinarioCellItem(cell, x, cellY, row.rows));
            // For the start date in column 0, the year box begins at 4 + 84 = 88, the month at 88
            // + 24 + 2 = 114 and the period at 114 + 14 + 2 = 130.
            x += cell.width + kSinarioGap;
        }
        // A list takes its label's line as well as its own height, 1 + 4 = 5 rows; an ordinary row
        // takes 1.
        nextRow[row.column] += 1 + row.rows;
    }
    return items;
}

// Both statics are built on the first call, the items before the form made from them, and last
// until the program ends. Each view that is constructed therefore registers the same template
// object.
const DialogTemplate& SinarioEditForm() {
    static const std::vector<DialogItem> items = MakeSinarioFormItems();
    static const DialogTemplate form{CSinarioEditView::kTemplateId,
                                     {0, 0, kSinarioFormWidth, kSinarioFormHeight},
                                     "ＭＳ ゴシック",
                                     9,
                                     nullptr,
                                     DS_SETFONT | WS_CHILD,
                                     0,
                                     items};
    return form;
}

// ---- the plain fields: a control and the header field it stores, as typed or as its item.

// The ranges the header's loader holds these fields to; the turns are the calendar's.
constexpr EditorValueRange kSinarioAircrewRange{0, kMaxAircrewSkill};
// A number of turns rather than a date: the most that can lie between two turns of the calendar.
// It applies to m_nLandFactorTurn, while the other ranged turns use kTurnValueRange.
constexpr EditorValueRange kSinarioTurnCountRange{0, kLatestTurn - kEarliestTurn};

// Binds a control to an int of the header. The accessor returns a reference, so one entry serves
// LoadElement for reading and the change handlers for writing. The kind selects the exchange
// routine and also decides which of the handlers may store the value.
struct SinarioField {
    UINT id;
    SinarioCell kind;
    int& (*field)(CSinarioHeader&);
    // Null: any integer.
    const EditorValueRange* range = nullptr;
};

// clang-format off
#define SINARIO_FIELD(id, kind, member) {id, SinarioCell::kind, [](CSinarioHeader& h) -> int& { return h.member; }}
// The table keeps the address of the range, so the argument has to be a named object with static
// storage and not a temporary.
#define SINARIO_RANGED_FIELD(id, member, range) \
    {id, SinarioCell::Number, [](CSinarioHeader& h) -> int& { return h.member; }, &range}
// clang-format on
constexpr SinarioField kSinarioFields[] = {
    SINARIO_FIELD(1023, Number, m_nSinarioNumber),
    SINARIO_FIELD(1043, Number, m_nSinarioType),
    SINARIO_FIELD(1533, Number, m_nPreCampaignId),
    SINARIO_FIELD(1534, Number, m_nPreCampaignType),
    SINARIO_FIELD(1535, Check, m_bCampaignCapable),
    SINARIO_FIELD(1039, Number, m_nSinkCounter),
    SINARIO_FIELD(1040, Number, m_nCommandsPerTurn),
    // Fighter and bomber of the navy, the army, the United States, Britain, the Soviet Union and
    // the Netherlands.
    SINARIO_RANGED_FIELD(1131, m_anAircrewSkill[0], kSinarioAircrewRange),
    SINARIO_RANGED_FIELD(1132, m_anAircrewSkill[1], kSinarioAircrewRange),
    SINARIO_RANGED_FIELD(1133, m_anAircrewSkill[2], kSinarioAircrewRange),
    SINARIO_RANGED_FIELD(1134, m_anAircrewSkill[3], kSinarioAircrewRange),
    SINARIO_RANGED_FIELD(1135, m_anAircrewSkill[4], kSinarioAircrewRange),
    SINARIO_RANGED_FIELD(1136, m_anAircrewSkill[5], kSinarioAircrewRange),
    SINARIO_RANGED_FIELD(1137, m_anAircrewSkill[6], kSinarioAircrewRange),
    SINARIO_RANGED_FIELD(1138, m_anAircrewSkill[7], kSinarioAircrewRange),
    SINARIO_RANGED_FIELD(1139, m_anAircrewSkill[8], kSinarioAircrewRange),
    SINARIO_RANGED_FIELD(1140, m_anAircrewSkill[9], kSinarioAircrewRange),
    SINARIO_RANGED_FIELD(1141, m_anAircrewSkill[10], kSinarioAircrewRange),
    SINARIO_RANGED_FIELD(1142, m_anAircrewSkill[11], kSinarioAircrewRange),
    SINARIO_RANGED_FIELD(1143, m_nAttuFallTurn, kTurnValueRange),
    SINARIO_FIELD(1302, Number, m_nSyntheticOilAid),
    SINARIO_FIELD(1304, Number, m_nUsCivicLevel),
    SINARIO_FIELD(1440, Number, m_nUsWarWill),
    SINARIO_FIELD(1360, Combo, m_nCpuMode),
    SINARIO_FIELD(1367, Check, m_bBazooka),
    SINARIO_FIELD(1368, Check, m_bInfantryHeat),
    SINARIO_FIELD(1369, Check, m_bTankHeat),
    SINARIO_FIELD(1370, Check, m_bSurpriseAttack),
    SINARIO_FIELD(1371, Check, m_bSkipAlliedInterception),
    SINARIO_FIELD(1372, Check, m_bSkipAlliedCommands),
    SINARIO_RANGED_FIELD(1378, m_nBattleAreaTurn, kTurnValueRange),
    SINARIO_FIELD(1391, Number, m_nCombatQuotaFactor),
    SINARIO_RANGED_FIELD(1416, m_nLandFactorTurn, kSinarioTurnCountRange),
    SINARIO_RANGED_FIELD(1397, m_nLastStrategicLandingTurn, kTurnValueRange),
    SINARIO_FIELD(1419, Number, m_nPanamaRepairLeft),
    SINARIO_FIELD(1420, Check, m_bPanamaBombed),
    SINARIO_FIELD(1422, Number, m_nUboatArrivals),
    SINARIO_FIELD(1433, Combo, m_nUboatAid),
    SINARIO_FIELD(1436, Check, m_bReconDone),
    SINARIO_FIELD(1441, Combo, m_anCountryState[0]),
    SINARIO_FIELD(1442, Combo, m_anCountryState[1]),
    SINARIO_FIELD(1443, Combo, m_anCountryState[2]),
    SINARIO_FIELD(1444, Combo, m_anCountryState[3]),
    SINARIO_FIELD(1445, Combo, m_anCountryState[4]),
    SINARIO_FIELD(1446, Combo, m_anCountryState[5]),
    SINARIO_FIELD(1447, Combo, m_anCountryState[6]),
    SINARIO_FIELD(1448, Combo, m_anCountryState[7]),
    SINARIO_FIELD(1449, Combo, m_anCountryState[8]),
    SINARIO_FIELD(1450, Number, m_anProJapan[0]),
    SINARIO_FIELD(1451, Number, m_anProJapan[1]),
    SINARIO_FIELD(1452, Number, m_anProJapan[2]),
    SINARIO_FIELD(1453, Number, m_anProJapan[3]),
    SINARIO_FIELD(1454, Number, m_anProJapan[4]),
    SINARIO_FIELD(1455, Number, m_anProJapan[5]),
    SINARIO_FIELD(1456, Number, m_anProJapan[6]),
    SINARIO_FIELD(1457, Number, m_anProJapan[7]),
    SINARIO_FIELD(1458, Number, m_anProJapan[8]),
    SINARIO_FIELD(1312, Check, m_bJapanSovietTreaty),
    SINARIO_FIELD(1481, Number, m_anSovietTalksValue[0]),
    SINARIO_FIELD(1482, Number, m_anSovietTalksValue[1]),
    SINARIO_FIELD(1470, Check, m_abSovietTalks[0]),
    SINARIO_FIELD(1471, Check, m_abSovietTalks[1]),
    SINARIO_FIELD(1472, Check, m_abSovietTalks[2]),
    SINARIO_FIELD(1467, Check, m_bSovietTreatyBroken),
    SINARIO_FIELD(1468, Check, m_bSovietRelationsBroken),
    SINARIO_FIELD(1469, Check, m_bSovietWar),
    SINARIO_FIELD(1478, Check, m_bGermanSovietPeace),
    SINARIO_FIELD(1484, Check, m_bJapanChinaTreaty),
    SINARIO_FIELD(1485, Number, m_anChinaTreatyValue[0]),
    SINARIO_FIELD(1486, Number, m_anChinaTreatyValue[1]),
    SINARIO_FIELD(1487, Check, m_abChinaTalks[0]),
    SINARIO_FIELD(1488, Check, m_abChinaTalks[1]),
    SINARIO_FIELD(1489, Check, m_abChinaTalks[2]),
    SINARIO_FIELD(1418, Check, m_bJapanBritainTreaty),
    SINARIO_FIELD(1490, Number, m_anBritainTreatyValue[0]),
    SINARIO_FIELD(1491, Number, m_anBritainTreatyValue[1]),
    SINARIO_FIELD(1492, Check, m_bBritainTalks),
    SINARIO_FIELD(1493, Check, m_bJapanAustraliaTreaty),
    SINARIO_FIELD(1494, Number, m_anAustraliaTreatyValue[0]),
    SINARIO_FIELD(1495, Number, m_anAustraliaTreatyValue[1]),
    SINARIO_FIELD(1496, Check, m_bAustraliaTalks),
    SINARIO_FIELD(1497, Check, m_bIndianLeaderVisit),
    SINARIO_FIELD(1498, Check, m_bMediationSoviet),
    SINARIO_FIELD(1499, Check, m_bMediationBritain),
    SINARIO_FIELD(1500, Check, m_bMediationChina),
    SINARIO_FIELD(1501, Check, m_bMediationAustralia),
    SINARIO_FIELD(1502, Check, m_bJapanUsPeace),
    SINARIO_FIELD(1503, Check, m_bJapanUsStoodUp),
    SINARIO_FIELD(1504, Number, m_nJapanUsValue),
    SINARIO_FIELD(1525, Number, m_nMediatingCountry),
    SINARIO_FIELD(1473, Check, m_bInaugurationPending),
    SINARIO_FIELD(1474, Check, m_bHawaiiCaptured),
    SINARIO_FIELD(1475, Check, m_bDutchHarborCaptured),
    SINARIO_FIELD(1476, Check, m_bSamoaCaptured),
    SINARIO_FIELD(1477, Check, m_bNewCaledoniaCaptured),
    SINARIO_FIELD(1483, Check, m_bTora2),
    SINARIO_FIELD(1459, Check, m_bStrategicBombing),
    SINARIO_FIELD(1460, Check, m_bFirstStrategicBombingEvent),
    SINARIO_FIELD(1462, Check, m_bStrategicBombingDiplomacy),
    SINARIO_FIELD(1461, Check, m_bWestUsProductionEvent),
    SINARIO_FIELD(1464, Number, m_nSubsSunk),
    SINARIO_FIELD(1465, Number, m_nSubForceShips),
    SINARIO_FIELD(1526, Check, m_bEditorUsed),
};
#undef SINARIO_FIELD
#undef SINARIO_RANGED_FIELD
// Form variables and table entries share their index, and both DoDataExchange and LoadElement run
// up to kPlainFieldCount. An entry added or removed without changing that constant stops the build
// here instead of leaving a field out or reading past the table.
static_assert(std::size(kSinarioFields) == CSinarioEditView::kPlainFieldCount);

// The slot of a plain field's form variable; -1 for any other control.
int SinarioFieldSlot(UINT id) {
    // The first match wins, so an id may appear in the table once; the second field of a repeated
    // id could be loaded but not stored by the handlers.
    for (int i = 0; i < static_cast<int>(std::size(kSinarioFields)); ++i)
        if (kSinarioFields[i].id == id) return i;
    return -1;
}

// The position of a name is the value stored in m_nCpuMode: 0 for 慎重, 1 for 軽率. Reordering the
// names would change the meaning of headers already saved.
constexpr const char* kSinarioCpuModes[] = {"慎重", "軽率"};
// The U-boat's aid of this turn's arrival, by value.
constexpr const char* kSinarioAidItems[] = {"イベントなし", "科学技術供与", "人造石油技術", "ｲﾝﾄﾞ独立運動指導者来日",
                                            "U9型",         "歩兵用タ弾",   "戦車用タ弾",   "虎２式"};

// Null when the control does not exist, which the callers test for. The cast checks nothing, so
// the id must name a combo box of the form.
CComboBox* SinarioCombo(CWnd& view, UINT id) { return static_cast<CComboBox*>(view.GetDlgItem(static_cast<int>(id))); }
CListBox* SinarioList(CWnd& view, UINT id) { return static_cast<CListBox*>(view.GetDlgItem(static_cast<int>(id))); }

// Names the same controls that the form table makes with Shown: the three turn texts, the
// dangerous route and the past reconnaissance targets. OnEditChange asks here before it reads the
// form.
bool IsSinarioDisplay(UINT id) {
    for (UINT display : {V::kTurnText, V::kFirstTurnText, V::kLastTurnText, V::kDangerousRoute})
        if (id == display) return true;
    for (UINT display : V::kReconTargets)
        if (id == display) return true;
    return false;
}

// A null pointer reads なし here, whereas the lines of the lost raids and convoys use an empty name
// for it.
CString SinarioPointName(CBasePoint* point) { return point ? point->GetDisplayName() : CString("なし"); }

} // namespace

// The document holds a single header, so the selector stays empty. The base class is given just
// the template's id, which is why the template has to be registered before the form's window is
// created.
CSinarioEditView::CSinarioEditView() : CEditorFormView(kTemplateId, EditorSelector{}) {
    RegisterDialogTemplate(SinarioEditForm());
}

// Points into the document, which holds the header as a member, so the pointer is good only as
// long as the document is. It is null without a document, and the handlers return early on that.
CSinarioHeader* CSinarioEditView::GetHeader() const {
    CTamrelDoc* doc = GetTamrelDoc();
    return doc ? &doc->m_SinarioHeader : nullptr;
}

// The single element is the header itself, which is why LoadElement ignores its index. Without a
// document there is nothing to edit and the count is 0.
int CSinarioEditView::GetElementCount() const { return GetTamrelDoc() ? 1 : 0; }

// BN_CLICKED is split into two ranges around kUboatFlip, which leaves the push button to
// OnUboatFlip while the check boxes on either side share OnCheckClicked. The range handlers
// receive the control's id and look the field up by it, so a plain field needs a table entry and
// not a handler of its own.
BEGIN_COMMAND_MAP(CSinarioEditView, CEditorFormView)
ON_CONTROL_RANGE(EN_CHANGE, kScenarioName, kLostConvoys, OnEditChange)
ON_CONTROL_RANGE(EN_KILLFOCUS, kFirstYear, kLastPeriod, OnTurnPartKillFocus)
ON_CONTROL_RANGE(BN_CLICKED, kScenarioName, kUboatFlip - 1, OnCheckClicked)
ON_BN_CLICKED(kUboatFlip, OnUboatFlip)
ON_CONTROL_RANGE(BN_CLICKED, kUboatFlip + 1, kLostConvoys, OnCheckClicked)
ON_CONTROL_RANGE(CBN_SELCHANGE, kScenarioName, kLostConvoys, OnComboChange)
END_COMMAND_MAP()

void CSinarioEditView::DoDataExchange(CDataExchange* dx) {
    // The direction is up to dx, so one line per control serves both showing and reading. Only
    // form variables are touched here; writing to the header is left to the change handlers.
    CEditorFormView::DoDataExchange(dx);
    DDX_Text(dx, kScenarioName, m_strScenarioName);
    DDX_Text(dx, kSaveName, m_strSaveName);
    DDX_TextInRange(dx, kTurn, m_nTurn, kTurnValueRange);
    DDX_Text(dx, kTurnText, m_strTurnText);
    DDX_Text(dx, kFirstYear, m_nFirstYear);
    DDX_Text(dx, kFirstMonth, m_nFirstMonth);
    DDX_Text(dx, kFirstPeriod, m_nFirstPeriod);
    DDX_Text(dx, kFirstTurnText, m_strFirstTurnText);
    DDX_Text(dx, kLastYear, m_nLastYear);
    DDX_Text(dx, kLastMonth, m_nLastMonth);
    DDX_Text(dx, kLastPeriod, m_nLastPeriod);
    DDX_Text(dx, kLastTurnText, m_strLastTurnText);
    for (int i = 0; i < kPlainFieldCount; ++i) {
        const SinarioField& field = kSinarioFields[i];
        const int id = static_cast<int>(field.id);
        // A check box exchanges its state and a combo its item index. The default branch serves
        // the typed numbers, which are held to a range where the table names one.
        switch (field.kind) {
        case SinarioCell::Check:
            DDX_Check(dx, id, m_anField[i]);
            break;
        case SinarioCell::Combo:
            DDX_CBIndex(dx, id, m_anField[i]);
            break;
        default:
            if (field.range)
                DDX_TextInRange(dx, id, m_anField[i], *field.range);
            else
                DDX_Text(dx, id, m_anField[i]);
            break;
        }
    }
    // These variables hold combo item numbers, not bases: LoadElement turns the header's pointers
    // into items, and StoreObjectCombo turns the items back into pointers.
    DDX_CBIndex(dx, kBattleArea, m_nBattleArea);
    DDX_CBIndex(dx, kLastLanding, m_anLanding[0]);
    DDX_CBIndex(dx, kPrevLanding, m_anLanding[1]);
    DDX_CBIndex(dx, kUboatList, m_nUboatSel);
    DDX_Text(dx, kDangerousRoute, m_strDangerousRoute);
    for (int i = 0; i < static_cast<int>(std::size(kReconTargets)); ++i)
        DDX_Text(dx, static_cast<int>(kReconTargets[i]), m_astrRecon[i]);
    DDX_Text(dx, kSovietEntryLevel, m_nSovietEntryLevel);
}

// A combo needs its items before an index can be selected in it, so the lists have to be filled
// before the form variables are shown. The lost raids and convoys are filled here as well, because
// their lines have no form variable and DoDataExchange does not carry them.
void CSinarioEditView::FillLists() {
    FillBattleAreaCombo();
    FillLandingHistoryCombos();
    FillUboatList();
    FillAidItemCombo();
    FillCountryStateCombos();
    FillLostRaidList();
    FillLostConvoyList();
}

// The order of adding defines the item numbers that CSinarioEditRules works with: the bases from 0
// to 184, the first country as 185, なし as 186. The form gives the combo no CBS_SORT style, so
// AddString appends and the order holds. kMainBaseCount has to agree with kBattleAreaCountryItem,
// or each later item would be stored as something else.
void CSinarioEditView::FillBattleAreaCombo() {
    CTamrelDoc* doc = GetTamrelDoc();
    CComboBox* combo = SinarioCombo(*this, kBattleArea);
    if (!doc || !combo) return;
    combo->ResetContent();
    for (int i = 0; i < CBase::kMainBaseCount; ++i)
        combo->AddString(SinarioPointName(doc->GetBase(i)));
    combo->AddString(SinarioPointName(doc->m_CountryArray.GetAtOrNull(0)));
    combo->AddString("なし");
}

// Both combos get the same items and no country among them, so item 185 is なし here but the country
// in the battle area combo. The landing conversions and the battle area conversions are therefore
// not interchangeable.
void CSinarioEditView::FillLandingHistoryCombos() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    for (UINT id : {kLastLanding, kPrevLanding}) {
        CComboBox* combo = SinarioCombo(*this, id);
        if (!combo) continue;
        combo->ResetContent();
        for (int i = 0; i < CBase::kMainBaseCount; ++i)
            combo->AddString(SinarioPointName(doc->GetBase(i)));
        combo->AddString("なし");
    }
}

// The position of an item is its index in m_aUboatList, which OnUboatFlip relies on. ResetContent
// drops the selection too, so a caller that wants to keep it has to set it again.
void CSinarioEditView::FillUboatList() {
    CSinarioHeader* header = GetHeader();
    CComboBox* combo = SinarioCombo(*this, kUboatList);
    if (!header || !combo) return;
    combo->ResetContent();
    for (int i = 0; i < header->m_aUboatList.GetSize(); ++i)
        combo->AddString(CSinarioEditRules::GetUboatEntryText(header->m_aUboatList[i]));
}

void CSinarioEditView::FillAidItemCombo() {
    CComboBox* combo = SinarioCombo(*this, kAidItem);
    if (!combo) return;
    combo->ResetContent();
    for (const char* item : kSinarioAidItems)
        combo->AddString(item);
}

// The control ids run on from kFirstCountryState, one for each country, and the item number is the
// stored state, so the names must be added in their array order. The CPU mode combo is filled here
// too, although it belongs to no country.
void CSinarioEditView::FillCountryStateCombos() {
    for (int i = 0; i < kStateCountries; ++i) {
        CComboBox* combo = SinarioCombo(*this, kFirstCountryState + static_cast<UINT>(i));
        if (!combo) continue;
        combo->ResetContent();
        for (const char* state : kCountryStateNames)
            combo->AddString(state);
    }
    if (CComboBox* mode = SinarioCombo(*this, 1360)) {
        mode->ResetContent();
        for (const char* text : kSinarioCpuModes)
            mode->AddString(text);
    }
}

// The box is emptied first, so that a refill does not double the lines. Empty slots yield no line,
// so the position of a line is not the index of its slot in m_aLostRaids.
void CSinarioEditView::FillLostRaidList() {
    CSinarioHeader* header = GetHeader();
    CListBox* list = SinarioList(*this, kLostRaids);
    if (!header || !list) return;
    list->ResetContent();
    CStringArray lines;
    CSinarioEditRules::FormatLostRaids(*header, lines);
    for (int i = 0; i < lines.GetSize(); ++i)
        list->AddString(lines[i]);
}

// Works as FillLostRaidList does, and the box stays empty when no convoy slot has a target.
void CSinarioEditView::FillLostConvoyList() {
    CSinarioHeader* header = GetHeader();
    CListBox* list = SinarioList(*this, kLostConvoys);
    if (!header || !list) return;
    list->ResetContent();
    CStringArray lines;
    CSinarioEditRules::FormatLostConvoys(*header, lines);
    for (int i = 0; i < lines.GetSize(); ++i)
        list->AddString(lines[i]);
}

// Fills the form variables alone and leaves the header as it is. The texts beside the turns, the
// route and the target names are derived afresh from the stored values on each load.
void CSinarioEditView::LoadElement(int /*index*/) {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    CSinarioHeader& h = doc->m_SinarioHeader;
    m_strScenarioName = h.m_strSinarioName;
    m_strSaveName = h.m_strSaveName;
    m_nTurn = h.m_nTurn;
    FormatTurn(h.m_nTurn, m_strTurnText);
    // One date object serves both turns, so the parts of the first turn have to be copied out
    // before SetTurn puts the last turn into it.
    CTurnDate date;
    date.SetTurn(h.m_nFirstTurn);
    m_nFirstYear = date.m_nYear;
    m_nFirstMonth = date.m_nMonth;
    m_nFirstPeriod = date.m_nPeriod;
    m_strFirstTurnText = CSinarioEditRules::FormatTurnNumber(m_nFirstYear, m_nFirstMonth, m_nFirstPeriod);
    date.SetTurn(h.m_nLastTurn);
    m_nLastYear = date.m_nYear;
    m_nLastMonth = date.m_nMonth;
    m_nLastPeriod = date.m_nPeriod;
    m_strLastTurnText = CSinarioEditRules::FormatTurnNumber(m_nLastYear, m_nLastMonth, m_nLastPeriod);
    for (int i = 0; i < kPlainFieldCount; ++i)
        m_anField[i] = kSinarioFields[i].field(h);
    // A stored base that is not a main base has no item of its own: the battle area then shows no
    // selection, and a landing shows なし. Loading does not alter the pointer; it is replaced when
    // an item is picked.
    m_nBattleArea = CSinarioEditRules::GetBattleAreaItem(*doc, h.m_pBattleArea);
    m_anLanding[0] = CSinarioEditRules::GetLandingItem(*doc, h.m_pLastLandingTarget);
    m_anLanding[1] = CSinarioEditRules::GetLandingItem(*doc, h.m_pPrevLandingTarget);
    m_strDangerousRoute = h.m_DangerousRoute.Format();
    for (int i = 0; i < static_cast<int>(std::size(kReconTargets)); ++i)
        m_astrRecon[i] = SinarioPointName(h.m_apPastRecon[i]);
    // The selection is no part of the header, so each load sets it back to the first entry of the
    // schedule.
    m_nUboatSel = 0;
}

// Runs on each change of the text, so while the user is still typing. A missing header or a
// display ends it before the form is read, and no form variable is used unless ReadForStore
// returned true, so a failed read leaves the header as it was.
void CSinarioEditView::OnEditChange(UINT id) {
    CSinarioHeader* header = GetHeader();
    // What is typed into a display is never stored: the next load replaces it.
    if (!header || IsSinarioDisplay(id) || !ReadForStore()) return;
    switch (id) {
    case kScenarioName:
        header->m_strSinarioName = m_strScenarioName;
        return;
    case kSaveName:
        header->m_strSaveName = m_strSaveName;
        return;
    case kTurn:
        // The turn has to be stored before the reload, because LoadFromHeader takes its values
        // from the header; the other way round the old turn would come back into the box.
        header->m_nTurn = m_nTurn;
        // The date beside it follows at once.
        LoadFromHeader();
        return;
    case kFirstYear:
    case kFirstMonth:
    case kFirstPeriod:
    case kLastYear:
    case kLastMonth:
    case kLastPeriod:
        StoreTurnPart(id);
        return;
    default:
        break;
    }
    // Check boxes and combos have handlers of their own, so just the Number entries are stored
    // here. A control without an entry gives -1, which must be ruled out before the table is
    // indexed.
    const int slot = SinarioFieldSlot(id);
    if (slot >= 0 && kSinarioFields[slot].kind == SinarioCell::Number)
        kSinarioFields[slot].field(*header) = m_anField[slot];
}

// Stores a whole turn, whichever part changed. The header is not tested here, so the caller must
// have done that and read the form, as OnEditChange does. While 1942 is typed, the years 1, 19 and
// 194 each go through GetTypedTurn, which clamps the result to kTurnValueRange. The last digit
// builds the turn again from all three parts, so the earlier values leave no trace.
void CSinarioEditView::StoreTurnPart(UINT id) {
    CSinarioHeader* header = GetHeader();
    // The date as the form holds it: the other two parts are those of the stored turn, shown
    // again whenever the focus left one of the parts. The form keeps what was typed until the
    // focus leaves, so a year typed digit by digit keeps its month and period.
    if (id == kFirstYear || id == kFirstMonth || id == kFirstPeriod)
        header->m_nFirstTurn = CSinarioEditRules::GetTypedTurn(m_nFirstYear, m_nFirstMonth, m_nFirstPeriod);
    else
        header->m_nLastTurn = CSinarioEditRules::GetTypedTurn(m_nLastYear, m_nLastMonth, m_nLastPeriod);
}

// Completes what StoreTurnPart began: the reload replaces the typed parts by those of the clamped
// turn, so a date outside the calendar becomes its nearer end once the box is left. kFirstTurnText
// is excluded because it is a display and no part of a date, and HasElement keeps the reload from
// running with nothing to load.
void CSinarioEditView::OnTurnPartKillFocus(UINT id) {
    // The date the stored turn really gives, with its turn number.
    if (id != kFirstTurnText && HasElement()) LoadFromHeader();
}

// The slot and its kind are tested before the form is read, so a click on a button that is not a
// check box of the table has no effect.
void CSinarioEditView::OnCheckClicked(UINT id) {
    CSinarioHeader* header = GetHeader();
    const int slot = SinarioFieldSlot(id);
    if (!header || slot < 0 || kSinarioFields[slot].kind != SinarioCell::Check || !ReadForStore()) return;
    kSinarioFields[slot].field(*header) = m_anField[slot];
}

// The battle area and the landings are pointers in the header and go to StoreObjectCombo. The
// combos of the table store their item number as the value itself, with no conversion.
void CSinarioEditView::OnComboChange(UINT id) {
    CSinarioHeader* header = GetHeader();
    if (!header || !ReadForStore()) return;
    if (id == kBattleArea || id == kLastLanding || id == kPrevLanding) {
        StoreObjectCombo(id);
        return;
    }
    // The U-boat list only shows the schedule.
    const int slot = SinarioFieldSlot(id);
    if (slot >= 0 && kSinarioFields[slot].kind == SinarioCell::Combo)
        kSinarioFields[slot].field(*header) = m_anField[slot];
}

// The document is not tested because OnComboChange already has a header, which GetHeader gives
// only when there is a document. An id other than the first two is taken for the previous landing,
// so a caller has to filter the ids as OnComboChange does.
void CSinarioEditView::StoreObjectCombo(UINT id) {
    CTamrelDoc* doc = GetTamrelDoc();
    CSinarioHeader& h = doc->m_SinarioHeader;
    if (id == kBattleArea)
        h.m_pBattleArea = CSinarioEditRules::GetBattleAreaOfItem(*doc, m_nBattleArea);
    else if (id == kLastLanding)
        h.m_pLastLandingTarget = CSinarioEditRules::GetLandingOfItem(*doc, m_anLanding[0]);
    else
        h.m_pPrevLandingTarget = CSinarioEditRules::GetLandingOfItem(*doc, m_anLanding[1]);
}

// The selected index is the form variable that ReadForStore has brought up to date. It is copied
// to a local so that it stays fixed while the list is rebuilt.
void CSinarioEditView::OnUboatFlip() {
    CSinarioHeader* header = GetHeader();
    if (!header || !ReadForStore()) return;
    const int selected = m_nUboatSel;
    // False means that the index lies outside the schedule, as -1 for no selection does; nothing
    // has changed then and the list can stay as it is.
    if (!CSinarioEditRules::FlipUboatEntry(header->m_aUboatList, selected)) return;
    // Refilling shows the entry's new text but loses the selection. The index is put back both in
    // the form variable and in the control, so that the two agree and the same entry can be
    // flipped again at once.
    FillUboatList();
    m_nUboatSel = selected;
    if (CComboBox* combo = SinarioCombo(*this, kUboatList)) combo->SetCurSel(selected);
}
