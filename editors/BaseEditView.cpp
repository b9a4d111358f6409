/*
 * Builds the base form from rows sorted into four columns and edits one base, from either the main
 * map or the US mainland as m_bUsMainland says. LoadElement copies the base into form variables,
 * DoDataExchange moves them to and from the controls, and OnFieldChange leads through StoreField
 * to StoreSlotField, which write only the field of the changed control. References to other bases
 * and to types are held as combo items and turned back into objects on storing. The route list
 * works beside this: m_nRoute and m_bSubmarineRoutes name the selected route, and changes to the
 * selection are sent to the main frame as a highlight.
 */
#include "editors/BaseEditView.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "editors/RouteEditDlg.h"
#include "editors/RouteList.h"
#include "model/Air.h"
#include "model/Corps.h"
#include "model/SwapArrayItems.h"
#include "platform/ComboBox.h"
#include "platform/ControlDefs.h"
#include "platform/DataExchange.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/ResourceTypes.h"
#include "platform/SpinButtonCtrl.h"
#include "shell/FrameAccess.h"
#include "shell/RegisteredMessages.h"

IMPLEMENT_DYNCREATE(CBaseEditView, CEditorFormView)

namespace {

using BaseV = CBaseEditView;
using BaseIds = CBaseEditRules;

// The kind decides how MakeBaseFormItems reads the ids and notes of a row, and how much height the
// row takes.
enum class BaseCell : unsigned char { Numbers, Text, Combo, Check, List, Heading, Buttons };

// One row of a column: a label, then its controls. A combo row may carry edits after the combo; a
// heading row's notes name the columns of the rows under it; a buttons row's label and notes are
// the buttons' texts.
struct BaseFormRow {
    // Indexes kBaseColumnLeft, kBaseLabelWidth and the running heights, so it has to stay within 0
    // to 3.
    int column;
    // Never null: the builder reads its first character. An empty string means no label.
    const char* label;
    BaseCell kind;
    // An id of 0 is an unused place, which the number and combo rows skip.
    UINT ids[4];
    const char* notes[2] = {nullptr, nullptr};
};

// Shared by the labels and headings, which no code needs to find again.
constexpr UINT kBaseFormNoId = static_cast<UINT>(-1);

// The rows of one slot each of the air list, the garrison and the neighbours.
void AddSlotRows(std::vector<BaseFormRow>& rows, int column, const char* label, const UINT* types, const UINT* first,
                 const UINT* second, int count) {
    // Only the first slot carries the label. Without a second array the row gets a single edit, as
    // the neighbours do with their road grade.
    for (int i = 0; i < count; ++i)
        rows.push_back({column, i == 0 ? label : "", BaseCell::Combo, {types[i], first[i], second ? second[i] : 0, 0}});
}

// Within a column the rows appear from top to bottom in the order they are added here, so the
// blocks inserted between the loops fix the layout.
std::vector<BaseFormRow> MakeBaseFormRows() {
    std::vector<BaseFormRow> rows = {
        {0, "番号", BaseCell::Numbers, {BaseV::kNumber}},
        {0, "根拠地名：", BaseCell::Text, {BaseV::kName}},
        {0, "地域：", BaseCell::Combo, {BaseIds::kRegion}},
        {0, "地形：", BaseCell::Combo, {BaseIds::kTerrain}},
        {0, "集落規模：", BaseCell::Combo, {BaseIds::kSettlement}},
        {0, "地積", BaseCell::Combo, {BaseIds::kArea}},
        {0, "港湾規模：", BaseCell::Combo, {BaseIds::kPortSize}},
        {0, "領有権：", BaseCell::Combo, {BaseV::kOwner}},
        {0, "被偵察フラグ", BaseCell::Check, {BaseV::kScouted}},
        {0, "座標Ｘ：", BaseCell::Numbers, {BaseV::kPositionX}},
        {0, "座標Ｙ：", BaseCell::Numbers, {BaseV::kPositionY}},
        {0, "港外座標Ｘ：", BaseCell::Numbers, {BaseV::kOffshoreX}},
        {0, "港外座標Ｙ：", BaseCell::Numbers, {BaseV::kOffshoreY}},
        {0, "採掘資源：", BaseCell::Combo, {BaseIds::kMinedMaterial}},
        {0, "採掘規模：", BaseCell::Numbers, {BaseV::kMiningScale}},
        {0, "工場種類：", BaseCell::Combo, {BaseIds::kFactoryKind}},
        {0, "工場規模：", BaseCell::Numbers, {BaseV::kFactoryScale}},
    };
    constexpr const char* kStockLabels[kMaterialCount] = {"原油：",   "鉄鉱石：", "ﾎﾞｰｷｻｲﾄ：", "鉄：",
                                                          "アルミ：", "燃料：",   "弾薬："};
    // One row for each material, with the stock not yet moved in the first edit and the moved
    // stock in the second.
    for (int m = 0; m < kMaterialCount; ++m)
        rows.push_back({0, kStockLabels[m], BaseCell::Numbers, {BaseV::kStockNotMoved[m], BaseV::kStockMoved[m]}});
    rows.insert(rows.end(), {
                                {0, "飛行場規模：", BaseCell::Numbers, {BaseV::kAirfield}},
                                {0, "陣地規模：", BaseCell::Numbers, {BaseV::kFortification}},
                                {0, "治安度：", BaseCell::Numbers, {BaseV::kPublicOrder}},
                                {0, "設営任務：", BaseCell::Combo, {BaseIds::kConstructionTask}},
                                {0, "陸軍航空機工場", BaseCell::Check, {BaseV::kArmyAirPlant}},
                                {0, "海軍航空機工場", BaseCell::Check, {BaseV::kNavyAirPlant}},
                            });

    // The two notes name the edits of the slot rows that follow; the heading must come directly
    // before them to stand over them.
    rows.push_back({1, "航空機ｺｰﾄﾞ", BaseCell::Heading, {}, {"未移動", "移動済"}});
    AddSlotRows(rows, 1, "", BaseV::kAirType, BaseV::kAirNotMoved, BaseV::kAirMoved, CAirList::kMaxSlots);
    rows.push_back({1, "陸戦兵器", BaseCell::Heading, {}, {"未移動", "移動済"}});
    AddSlotRows(rows, 1, "", BaseV::kCorpsType, BaseV::kCorpsNotMoved, BaseV::kCorpsMoved, CCorpsList::kMaxSlots);
    rows.insert(rows.end(), {
                                {1, "士気値", BaseCell::Numbers, {BaseV::kMorale}},
                                {1, "混乱状態", BaseCell::Check, {BaseV::kConfusion}},
                                {1, "日本継戦済み", BaseCell::Check, {BaseIds::kJapanContinued}},
                                {1, "連合継戦済み", BaseCell::Check, {BaseIds::kAlliedContinued}},
                            });

    // A single note, since a neighbour row has only one edit after its combo.
    rows.push_back({2, "隣接根拠地", BaseCell::Heading, {}, {"道路級数", nullptr}});
    AddSlotRows(rows, 2, "", BaseV::kNeighbour, BaseV::kRoadGrade, nullptr, CBase::kNeighbourCount);
    rows.insert(rows.end(), {
                                {2, "哨戒半径", BaseCell::Numbers, {BaseV::kPatrolRadius}},
                                {2, "出現根拠地", BaseCell::Combo, {BaseIds::kEmergence}},
                                {2, "ソ連参戦チェック根拠地", BaseCell::Check, {BaseV::kSovietEntryCheck}},
                                {2, "西部沿岸根拠地", BaseCell::Check, {BaseV::kWestCoast}},
                                {2, "マップ外根拠地", BaseCell::Check, {BaseV::kOffMap}},
                                {2, "PBY中継根拠地", BaseCell::Check, {BaseV::kPbyRelay}},
                                {2, "PBY常駐根拠地", BaseCell::Check, {BaseV::kPbyResident}},
                                {2, "西部根拠地", BaseCell::Combo, {BaseV::kWestBase}},
                            });
    // Only the first row of the group is labelled; the others continue it.
    for (int i = 0; i < CBase::kAdvanceCount; ++i)
        rows.push_back({2, i == 0 ? "航空機進出" : "", BaseCell::Combo, {BaseV::kAirAdvance[i]}});
    for (int i = 0; i < CBase::kAdvanceCount; ++i)
        rows.push_back({2, i == 0 ? "陸上部隊進出" : "", BaseCell::Combo, {BaseV::kLandAdvance[i]}});
    rows.insert(rows.end(),
                {
                    {2, "必要航続", BaseCell::Numbers, {BaseV::kRequiredRange}},
                    {2, "航空機定数（FB）", BaseCell::Numbers, {BaseV::kAirQuota[0], BaseV::kAirQuota[1]}},
                    {2, "戦略爆撃レベル", BaseCell::Numbers, {BaseV::kBombingLevel}},
                    {2, "陸上兵力定数　戦闘　戦車　整備　工兵", BaseCell::Heading, {}},
                    {2,
                     "",
                     BaseCell::Numbers,
                     {BaseV::kLandQuota[0], BaseV::kLandQuota[1], BaseV::kLandQuota[2], BaseV::kLandQuota[3]}},
                    {2, "退却優先", BaseCell::Combo, {BaseV::kRetreat}},

                    {3, "戦区中心点", BaseCell::Check, {BaseV::kSectorCentre}},
                    {3, "戦区番号", BaseCell::Numbers, {BaseV::kSectorNumber}},
                    {3, "", BaseCell::List, {BaseV::kSectorMembers}},
                    {3, "艦隊迎撃拠点", BaseCell::Check, {BaseV::kFleetIntercept}},
                    {3, "艦隊迎撃範囲", BaseCell::Numbers, {BaseV::kInterceptRange}},
                    {3, "艦隊迎撃中心点", BaseCell::Numbers, {BaseV::kInterceptX, BaseV::kInterceptY}},
                    {3, "補充対象レベル", BaseCell::Numbers, {BaseV::kReinforceLevel}},
                    {3, "上陸対象レベル", BaseCell::Numbers, {BaseV::kLandingLevel}},
                    {3, "", BaseCell::List, {BaseV::kRouteList}},
                    {3, "潜水艦航路", BaseCell::Check, {BaseV::kSubmarineRoutes}},
                    {3,
                     "航路追加",
                     BaseCell::Buttons,
                     {BaseV::kAddRoute, BaseV::kDeleteRoute, BaseV::kEditRoute},
                     {"航路削除", "航路編集"}},
                });
    return rows;
}

// Dialog units: four columns under the selector row.
constexpr int kBaseFormTop = 22;
// Most rows take this height; only the two list boxes take more.
constexpr int kBaseRowPitch = 13;
constexpr int kBaseFieldHeight = 12;
// A slot row of column 1 starts at 190 + 8 = 198. Its combo ends at 294, its edits stand at 298
// and 338, and the last ends at 374, short of column 2 at 400.
constexpr int kBaseColumnLeft[] = {4, 190, 400, 610};
constexpr int kBaseLabelWidth[] = {62, 8, 90, 62};
constexpr int kBaseNumberWidth = 36;
constexpr int kBaseComboWidth = 96;
// The height of a combo with its list open.
constexpr int kBaseDropped = 120;
constexpr int kBaseSectorListHeight = 40;
constexpr int kBaseRouteListHeight = 90;
constexpr int kBaseFormWidth = 810;
// 22 + 31 * 13 + 6 = 431.
constexpr int kBaseFormHeight = kBaseFormTop + 31 * kBaseRowPitch + 6;
constexpr DWORD kBaseEditStyle = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// Without CBS_SORT the items keep the order they are added in, on which every code and reference
// combo relies.
constexpr DWORD kBaseComboStyle = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kBaseButtonStyle = BS_PUSHBUTTON | WS_TABSTOP;

std::vector<DialogItem> MakeBaseFormItems() {
    // The spinner directly follows the ID edit because UDS_AUTOBUDDY picks the preceding window as
    // its buddy. UDS_WRAP lets it step from one end of its range to the other.
    std::vector<DialogItem> items = {
        {kBaseFormNoId, WC_STATIC, "ＩＤ：", SS_LEFT, 0, {4, 6, 24, 8}},
        {BaseIds::kIdEdit, WC_EDIT, nullptr, kBaseEditStyle, 0, {30, 4, 36, kBaseFieldHeight}},
        {BaseIds::kIdSpinner,
         UPDOWN_CLASS,
         nullptr,
         DWORD{UDS_WRAP} | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT | UDS_AUTOBUDDY,
         0,
         {66, 4, 10, kBaseFieldHeight}},
        {BaseIds::kSelector, WC_COMBOBOX, nullptr, kBaseComboStyle, 0, {80, 4, 110, kBaseDropped}},
        {BaseV::kUp, WC_BUTTON, "ＵＰ", kBaseButtonStyle, 0, {196, 3, 36, 14}},
        {BaseV::kDown, WC_BUTTON, "ＤＯＷＮ", kBaseButtonStyle, 0, {236, 3, 36, 14}},
    };
    // A running height for each column instead of a row count, because the list boxes make the
    // rows uneven. A fifth column would need its own starting value here.
    int nextY[std::size(kBaseColumnLeft)] = {kBaseFormTop, kBaseFormTop, kBaseFormTop, kBaseFormTop};
    for (const BaseFormRow& row : MakeBaseFormRows()) {
        const int left = kBaseColumnLeft[row.column];
        const int y = nextY[row.column];
        // 13 for an ordinary row, 42 for the sector members and 92 for the routes; the extra 2
        // keep a list clear of the row under it.
        const int height = row.kind != BaseCell::List            ? kBaseRowPitch
                           : row.ids[0] == BaseV::kSectorMembers ? kBaseSectorListHeight + 2
                                                                 : kBaseRouteListHeight + 2;
        nextY[row.column] += height;
        const int labelWidth = kBaseLabelWidth[row.column];
        // A buttons row is left out because its label is the text of its first button.
        if (*row.label && row.kind != BaseCell::Buttons) {
            // Nothing stands beside a heading until its notes, so it may run over the combo
            // column: 96 + 8 = 104 in column 1.
            const int width = row.kind == BaseCell::Heading ? kBaseComboWidth + labelWidth : labelWidth - 2;
            items.push_back({kBaseFormNoId, WC_STATIC, row.label, SS_LEFT, 0, {left, y + 2, width, 8}});
        }
        int x = left + labelWidth;
        switch (row.kind) {
        case BaseCell::Heading:
            // Skips the width of the combo, so the notes stand over the edits: in column 1 at 298
            // and 338.
            x += kBaseComboWidth + 4;
            for (const char* note : row.notes) {
                if (note)
                    items.push_back({kBaseFormNoId, WC_STATIC, note, SS_LEFT, 0, {x, y + 2, kBaseNumberWidth, 8}});
                // Moves on for a missing note as well, so a second note keeps its place over the
                // second edit.
                x += kBaseNumberWidth + 4;
            }
            break;
        case BaseCell::Text:
            items.push_back(
                {row.ids[0], WC_EDIT, nullptr, kBaseEditStyle, 0, {x, y, kBaseComboWidth, kBaseFieldHeight}});
            break;
        case BaseCell::Numbers:
        case BaseCell::Combo:
            for (UINT id : row.ids) {
                if (!id) continue;
                // Only the first control of a combo row is the combo; the ids after it are number
                // edits, such as the two counts of an aircraft slot.
                if (row.kind == BaseCell::Combo && id == row.ids[0]) {
                    items.push_back(
                        {id, WC_COMBOBOX, nullptr, kBaseComboStyle, 0, {x, y, kBaseComboWidth, kBaseDropped}});
                    x += kBaseComboWidth + 4;
                } else {
                    items.push_back(
                        {id, WC_EDIT, nullptr, kBaseEditStyle, 0, {x, y, kBaseNumberWidth, kBaseFieldHeight}});
                    x += kBaseNumberWidth + 4;
                }
            }
            break;
        case BaseCell::Check:
            items.push_back(
                {row.ids[0], WC_BUTTON, nullptr, BS_AUTOCHECKBOX | WS_TABSTOP, 0, {x, y, 12, kBaseFieldHeight}});
            break;
        case BaseCell::List: {
            const bool routes = row.ids[0] == BaseV::kRouteList;
            // The route list reports selections and double-clicks. The sector members are for
            // display only, so that list sends no notifications and is no tab stop.
            const DWORD style = WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | (routes ? LBS_NOTIFY | WS_TABSTOP : 0);
            // Lists have no label and begin at the column's left edge. The members take the width
            // of a label and combo, 62 + 96 = 158; the routes take 190.
            items.push_back({row.ids[0],
                             WC_LISTBOX,
                             nullptr,
                             style,
                             0,
                             {left, y, routes ? 190 : labelWidth + kBaseComboWidth,
                              routes ? kBaseRouteListHeight : kBaseSectorListHeight}});
            break;
        }
        case BaseCell::Buttons: {
            // The row supplies the first button's text as its label and the other two as notes,
            // matching the order of its three ids.
            const char* texts[] = {row.label, row.notes[0], row.notes[1]};
            // Buttons are 56 wide and stand 60 apart.
            for (int i = 0; i < 3; ++i)
                items.push_back({row.ids[i], WC_BUTTON, texts[i], kBaseButtonStyle, 0, {left + i * 60, y, 56, 14}});
            break;
        }
        }
    }
    return items;
}

const DialogTemplate& BaseEditForm() {
    // Built once, before the template made from them; both last for the rest of the run.
    static const std::vector<DialogItem> items = MakeBaseFormItems();
    static const DialogTemplate form{CBaseEditView::kTemplateId,
                                     {0, 0, kBaseFormWidth, kBaseFormHeight},
                                     "ＭＳ ゴシック",
                                     9,
                                     nullptr,
                                     DS_SETFONT | WS_CHILD,
                                     0,
                                     items};
    return form;
}

void FillBaseCombo(CWnd& form, UINT id, const std::vector<CString>& names) {
    // The cast is unchecked, so the id must be that of a combo.
    auto* combo = static_cast<CComboBox*>(form.GetDlgItem(static_cast<int>(id)));
    if (!combo) return;
    // The lists are filled more than once, and without this the new names would be added after the
    // old ones.
    combo->ResetContent();
    for (const CString& name : names)
        combo->AddString(name);
}

// The item of a reference among count candidates: its index, or the "なし" after them.
int BaseEditReferenceItem(int index, int count) { return index >= 0 && index < count ? index : count; }

// The position in an id array is the slot number in the form variables and in the base, so finding
// the id finds the slot. -1 means the id is not in this array.
template <size_t N> int IndexOfId(const UINT (&ids)[N], UINT id) {
    const auto* found = std::find(std::begin(ids), std::end(ids), id);
    return found == std::end(ids) ? -1 : static_cast<int>(found - std::begin(ids));
}

} // namespace

// The selector combo is handed to the base class here, which gets its texts through
// GetElementName.
CBaseEditView::CBaseEditView()
    : CEditorFormView(kTemplateId, EditorSelector{Ids::kIdEdit, Ids::kIdSpinner, Ids::kSelector, kUp, kDown}) {
    RegisterDialogTemplate(BaseEditForm());
}

// The route controls have handlers of their own, listed ahead of the ranges. The ranges are wide,
// so an id in them that names no field, such as the selector's 1337, must find no case in
// StoreField and end in StoreSlotField, which stores nothing.
BEGIN_COMMAND_MAP(CBaseEditView, CEditorFormView)
ON_LBN_SELCHANGE(CBaseEditView::kRouteList, OnRouteSelected)
ON_LBN_DBLCLK(CBaseEditView::kRouteList, OnEditRoute)
ON_BN_CLICKED(CBaseEditView::kSubmarineRoutes, OnRouteKind)
ON_BN_CLICKED(CBaseEditView::kAddRoute, OnAddRoute)
ON_BN_CLICKED(CBaseEditView::kDeleteRoute, OnDeleteRoute)
ON_BN_CLICKED(CBaseEditView::kEditRoute, OnEditRoute)
ON_CONTROL_RANGE(EN_CHANGE, 1000, 1600, OnFieldChange)
ON_CONTROL_RANGE(CBN_SELCHANGE, 1000, 1600, OnFieldChange)
ON_CONTROL_RANGE(BN_CLICKED, 1000, 1600, OnFieldChange)
END_COMMAND_MAP()

CBase* CBaseEditView::Base(int index) const {
    CTamrelDoc* doc = GetTamrelDoc();
    // The bound is that of the current mode, so in main-map mode an index past the main bases
    // gives null even if the array goes on.
    if (!doc || index < 0 || index >= GetElementCount()) return nullptr;
    // The same index means a different base in each mode.
    return m_bUsMainland ? doc->GetUsMainlandBase(index) : doc->GetBase(index);
}

int CBaseEditView::MainBaseCount() const {
    CTamrelDoc* doc = GetTamrelDoc();
    // The array may hold more, but the editor shows and offers only the first kMainBaseCount; a
    // shorter array gives its own size.
    return doc ? std::min(doc->m_BaseArray.GetSize(), CBase::kMainBaseCount) : 0;
}

int CBaseEditView::GetElementCount() const {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return 0;
    return m_bUsMainland ? doc->m_UsMainlandBaseArray.GetSize() : MainBaseCount();
}

CString CBaseEditView::GetElementName(int index) const {
    CBase* base = Base(index);
    return base ? base->GetDisplayName() : CString();
}

// Every combo is filled in the order of the codes or of the array it stands for, so that an item
// index can be stored or looked up directly. The names of types and bases come from the document
// and need refilling when those change.
void CBaseEditView::FillLists() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    std::vector<CString> names;
    for (UINT id : {Ids::kRegion, Ids::kTerrain, Ids::kSettlement, Ids::kMinedMaterial, Ids::kFactoryKind,
                    Ids::kConstructionTask, Ids::kPortSize, Ids::kEmergence, Ids::kArea}) {
        names.clear();
        // The mode matters only for the factory kinds: the main map lists nine, the US mainland
        // all of them.
        for (const char* name : Ids::ComboNames(id, m_bUsMainland))
            names.emplace_back(name);
        // Added last, so its item index equals the number of real names, which is what ItemOfCode
        // returns for -1.
        if (Ids::EndsWithNone(id)) names.emplace_back("なし");
        FillBaseCombo(*this, id, names);
    }
    // The item index goes to SetOwner unchanged, so this order is the order of the owner codes.
    FillBaseCombo(*this, kOwner, {"日本", "連合軍", "中立", "非武装"});
    names.clear();
    for (int i = 0; i < doc->m_AirArray.GetSize(); ++i)
        names.push_back(doc->m_AirArray.GetAtOrNull(i)->m_strShortName);
    // With 40 types the entry for none is item 40, the index LoadElement uses for an empty slot.
    names.emplace_back("なし");
    for (UINT id : kAirType)
        FillBaseCombo(*this, id, names);
    names.clear();
    for (int i = 0; i < doc->m_CorpsArray.GetSize(); ++i)
        names.push_back(doc->m_CorpsArray.GetAtOrNull(i)->m_strName);
    names.emplace_back("なし");
    for (UINT id : kCorpsType)
        FillBaseCombo(*this, id, names);
    names.clear();
    // Main-map bases in both modes, because neighbours, advance targets and the retreat base are
    // looked up in the main array even for a US-mainland base.
    for (int i = 0; i < MainBaseCount(); ++i)
        names.push_back(doc->GetPointName(i));
    names.emplace_back("なし");
    for (UINT id : kNeighbour)
        FillBaseCombo(*this, id, names);
    for (UINT id : kAirAdvance)
        FillBaseCombo(*this, id, names);
    for (UINT id : kLandAdvance)
        FillBaseCombo(*this, id, names);
    FillBaseCombo(*this, kRetreat, names);
    // The west base is the one reference into the US-mainland array, so it needs a list of its
    // own.
    names.clear();
    for (int i = 0; i < doc->m_UsMainlandBaseArray.GetSize(); ++i)
        names.push_back(doc->GetUsMainlandBase(i)->GetDisplayName());
    names.emplace_back("なし");
    FillBaseCombo(*this, kWestBase, names);
}

// Copies the whole base into the form variables, turning codes and pointers into combo items. The
// sector members and the routes go straight into their list boxes instead.
void CBaseEditView::LoadElement(int index) {
    CTamrelDoc* doc = GetTamrelDoc();
    CBase* base = Base(index);
    if (!doc || !base) return;
    // Also the item index of the factory combo's last entry, so it has to follow the mode: a main
    // base without a factory shows item 9.
    const int factoryKinds = static_cast<int>(Ids::ComboNames(Ids::kFactoryKind, m_bUsMainland).size());
    m_nNumber = base->m_nNumber;
    m_strName = base->GetName();
    m_nRegion = base->m_nRegion;
    m_nTerrain = base->m_nTerrain;
    m_nSettlement = base->m_nSettlement;
    m_nArea = base->m_nArea;
    m_nPortSize = base->m_nPortSize;
    m_nOwner = base->GetOwner();
    m_bScouted = base->IsScouted() ? 1 : 0;
    m_nX = base->GetPosition().x;
    m_nY = base->GetPosition().y;
    m_nOffshoreX = base->m_ptOffshore.x;
    m_nOffshoreY = base->m_ptOffshore.y;
    // Materials do not depend on the mode; -1 becomes the item after the last material.
    m_nResource = Ids::ItemOfCode(base->m_nResource, kMaterialCount);
    m_nMiningScale = base->m_nMiningScale;
    m_nFactory = Ids::ItemOfCode(base->m_nFactory, factoryKinds);
    m_nFactoryScale = base->m_nFactoryScale;
    for (int m = 0; m < kMaterialCount; ++m)
        for (int half = 0; half < 2; ++half)
            m_nStock[m][half] = base->GetStock(m, half);
    m_nAirfield = base->m_nAirfield;
    m_nFortification = base->m_nFortification;
    m_nPublicOrder = base->m_nPublicOrder;
    m_nConstruction = base->m_nConstruction;
    m_bArmyAirPlant = base->m_bArmyAirPlant;
    m_bNavyAirPlant = base->m_bNavyAirPlant;
    for (int slot = 0; slot < CAirList::kMaxSlots; ++slot) {
        CAir* type = base->m_AirList.GetAir(slot);
        // An empty slot and a type the array does not hold both show as the item after the last
        // type.
        m_nAirType[slot] = type ? BaseEditReferenceItem(doc->m_AirArray.IndexOfObject(type), doc->m_AirArray.GetSize())
                                : doc->m_AirArray.GetSize();
        for (int k = 0; k < 2; ++k)
            m_nAirCount[slot][k] = base->m_AirList.GetCount(slot, k);
    }
    for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot) {
        CCorps* type = base->m_CorpsList.GetCorps(slot);
        m_nCorpsType[slot] =
            type ? BaseEditReferenceItem(doc->m_CorpsArray.IndexOfObject(type), doc->m_CorpsArray.GetSize())
                 : doc->m_CorpsArray.GetSize();
        for (int k = 0; k < 2; ++k)
            m_nCorpsCount[slot][k] = base->m_CorpsList.GetCount(slot, k);
    }
    m_nMorale = base->m_nMorale;
    m_bConfusion = base->m_bConfusion;
    // The two flags belong to the battle's attacking force and show 0 when the base has no such
    // battle.
    Ids::LoadContinuedFlags(*base, m_bJapanContinued, m_bAlliedContinued);
    // The limit for the references below: a base index that is negative or past the main bases
    // shows as none.
    const int mainBases = MainBaseCount();
    for (int i = 0; i < CBase::kNeighbourCount; ++i) {
        m_nNeighbour[i] = BaseEditReferenceItem(doc->GetBaseIndex(base->m_pNeighbour[i]), mainBases);
        m_nRoadGrade[i] = base->m_nRoadGrade[i];
    }
    m_nPatrolRadius = base->m_nPatrolRadius;
    m_nEmergence = base->m_nEmergence;
    m_bSovietEntryCheck = base->m_bSovietEntryCheck;
    m_bWestCoast = base->m_bWestCoast;
    m_bOffMap = base->m_bOffMap;
    m_bPbyRelay = base->m_bPbyRelay;
    m_bPbyResident = base->m_bPbyResident;
    // Counted against the US-mainland array, matching the list FillLists gave this combo.
    m_nWestBase =
        BaseEditReferenceItem(doc->GetUsMainlandBaseIndex(base->m_pWestBase), doc->m_UsMainlandBaseArray.GetSize());
    for (int i = 0; i < CBase::kAdvanceCount; ++i) {
        m_nAirAdvance[i] = BaseEditReferenceItem(doc->GetBaseIndex(base->m_pAirAdvance[i]), mainBases);
        m_nLandAdvance[i] = BaseEditReferenceItem(doc->GetBaseIndex(base->m_pLandAdvance[i]), mainBases);
    }
    m_nRequiredRange = base->m_nRequiredRange;
    m_nAirQuota[0] = base->m_nAirEstablishment[0];
    m_nAirQuota[1] = base->m_nAirEstablishment[1];
    m_nBombingLevel = base->m_nBombingLevel;
    for (int i = 0; i < 4; ++i)
        m_nLandQuota[i] = base->m_nLandEstablishment[i];
    m_nRetreat = BaseEditReferenceItem(doc->GetBaseIndex(base->m_pRetreat), mainBases);
    // The form's sector fields are the base's battle-area fields under another name; StoreField
    // pairs them the same way.
    m_bSectorCentre = base->m_bBattleAreaCentre;
    m_nSectorNumber = base->m_nBattleAreaNumber;
    m_bFleetIntercept = base->m_bFleetIntercept;
    m_nInterceptRange = base->m_nFleetInterceptRange;
    m_nInterceptX = base->m_ptFleetInterceptCentre.x;
    m_nInterceptY = base->m_ptFleetInterceptCentre.y;
    m_nReinforceLevel = base->m_nReinforceLevel;
    m_nLandingLevel = base->m_nLandingLevel;
    FillSectorMembers(*base);
    // The selection indexes the routes of the base shown before, so it must not carry over. The
    // choice between surface and submarine routes is kept from base to base.
    m_nRoute = -1;
    FillRoutes();
}

void CBaseEditView::FillSectorMembers(const CBase& base) {
    auto* list = static_cast<CListBox*>(GetDlgItem(static_cast<int>(kSectorMembers)));
    if (!list) return;
    list->ResetContent();
    // Empty places are skipped, so a line of the list is not the member's slot number.
    for (CBase* member : base.m_pMember)
        if (member) list->AddString(member->GetDisplayName());
}

// One exchange for both directions, touching only the form variables. Each number goes through the
// same variable LoadElement fills and StoreField reads, so a new control needs an entry in all
// three.
void CBaseEditView::DoDataExchange(CDataExchange* dx) {
    CEditorFormView::DoDataExchange(dx);
    DDX_Text(dx, kNumber, m_nNumber);
    DDX_Text(dx, kName, m_strName);
    DDX_CBIndex(dx, Ids::kRegion, m_nRegion);
    DDX_CBIndex(dx, Ids::kTerrain, m_nTerrain);
    DDX_CBIndex(dx, Ids::kSettlement, m_nSettlement);
    DDX_CBIndex(dx, Ids::kArea, m_nArea);
    DDX_CBIndex(dx, Ids::kPortSize, m_nPortSize);
    DDX_CBIndex(dx, kOwner, m_nOwner);
    DDX_Check(dx, kScouted, m_bScouted);
    // Each coordinate is passed together with its partner, and the flag tells whether the first
    // one is x.
    DDX_PositionCoordinate(dx, kPositionX, m_nX, m_nY, true);
    DDX_PositionCoordinate(dx, kPositionY, m_nY, m_nX, false);
    DDX_PositionCoordinate(dx, kOffshoreX, m_nOffshoreX, m_nOffshoreY, true);
    DDX_PositionCoordinate(dx, kOffshoreY, m_nOffshoreY, m_nOffshoreX, false);
    // The variable holds the combo item; the code with its -1 exists only in the base.
    DDX_CBIndex(dx, Ids::kMinedMaterial, m_nResource);
    DDX_Text(dx, kMiningScale, m_nMiningScale);
    DDX_CBIndex(dx, Ids::kFactoryKind, m_nFactory);
    // The range variants hold the number to the limits given with it; the plain text exchanges
    // take no limits.
    DDX_TextInRange(dx, kFactoryScale, m_nFactoryScale, kFactoryScaleValueRange);
    for (int m = 0; m < kMaterialCount; ++m) {
        DDX_TextInRange(dx, static_cast<int>(kStockNotMoved[m]), m_nStock[m][CBase::kNotMoved], kStockValueRange);
        DDX_TextInRange(dx, static_cast<int>(kStockMoved[m]), m_nStock[m][CBase::kMoved], kStockValueRange);
    }
    DDX_TextInRange(dx, kAirfield, m_nAirfield, Ids::kAirfieldRange);
    DDX_TextInRange(dx, kFortification, m_nFortification, Ids::kFortificationRange);
    DDX_TextInRange(dx, kPublicOrder, m_nPublicOrder, Ids::kPublicOrderRange);
    DDX_CBIndex(dx, Ids::kConstructionTask, m_nConstruction);
    DDX_Check(dx, kArmyAirPlant, m_bArmyAirPlant);
    DDX_Check(dx, kNavyAirPlant, m_bNavyAirPlant);
    for (int slot = 0; slot < CAirList::kMaxSlots; ++slot) {
        DDX_CBIndex(dx, static_cast<int>(kAirType[slot]), m_nAirType[slot]);
        // Both counts share one range, which also admits negative numbers.
        DDX_TextInRange(dx, static_cast<int>(kAirNotMoved[slot]), m_nAirCount[slot][CAirList::kNotMoved],
                        Ids::kAircraftCountRange);
        DDX_TextInRange(dx, static_cast<int>(kAirMoved[slot]), m_nAirCount[slot][CAirList::kMoved],
                        Ids::kAircraftCountRange);
    }
    for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot) {
        DDX_CBIndex(dx, static_cast<int>(kCorpsType[slot]), m_nCorpsType[slot]);
        DDX_TextInRange(dx, static_cast<int>(kCorpsNotMoved[slot]), m_nCorpsCount[slot][CCorpsList::kNotMoved],
                        Ids::kUnitCountRange);
        DDX_TextInRange(dx, static_cast<int>(kCorpsMoved[slot]), m_nCorpsCount[slot][CCorpsList::kMoved],
                        Ids::kUnitCountRange);
    }
    DDX_Text(dx, kMorale, m_nMorale);
    DDX_Check(dx, kConfusion, m_bConfusion);
    DDX_Check(dx, Ids::kJapanContinued, m_bJapanContinued);
    DDX_Check(dx, Ids::kAlliedContinued, m_bAlliedContinued);
    for (int i = 0; i < CBase::kNeighbourCount; ++i) {
        DDX_CBIndex(dx, static_cast<int>(kNeighbour[i]), m_nNeighbour[i]);
        DDX_Text(dx, static_cast<int>(kRoadGrade[i]), m_nRoadGrade[i]);
    }
    DDX_Text(dx, kPatrolRadius, m_nPatrolRadius);
    DDX_CBIndex(dx, Ids::kEmergence, m_nEmergence);
    DDX_Check(dx, kSovietEntryCheck, m_bSovietEntryCheck);
    DDX_Check(dx, kWestCoast, m_bWestCoast);
    DDX_Check(dx, kOffMap, m_bOffMap);
    DDX_Check(dx, kPbyRelay, m_bPbyRelay);
    DDX_Check(dx, kPbyResident, m_bPbyResident);
    DDX_CBIndex(dx, kWestBase, m_nWestBase);
    for (int i = 0; i < CBase::kAdvanceCount; ++i) {
        DDX_CBIndex(dx, static_cast<int>(kAirAdvance[i]), m_nAirAdvance[i]);
        DDX_CBIndex(dx, static_cast<int>(kLandAdvance[i]), m_nLandAdvance[i]);
    }
    DDX_Text(dx, kRequiredRange, m_nRequiredRange);
    DDX_Text(dx, static_cast<int>(kAirQuota[0]), m_nAirQuota[0]);
    DDX_Text(dx, static_cast<int>(kAirQuota[1]), m_nAirQuota[1]);
    DDX_Text(dx, kBombingLevel, m_nBombingLevel);
    for (int i = 0; i < 4; ++i)
        DDX_Text(dx, static_cast<int>(kLandQuota[i]), m_nLandQuota[i]);
    DDX_CBIndex(dx, kRetreat, m_nRetreat);
    DDX_Check(dx, kSectorCentre, m_bSectorCentre);
    DDX_Text(dx, kSectorNumber, m_nSectorNumber);
    DDX_Check(dx, kFleetIntercept, m_bFleetIntercept);
    DDX_Text(dx, kInterceptRange, m_nInterceptRange);
    DDX_PositionCoordinate(dx, kInterceptX, m_nInterceptX, m_nInterceptY, true);
    DDX_PositionCoordinate(dx, kInterceptY, m_nInterceptY, m_nInterceptX, false);
    DDX_Text(dx, kReinforceLevel, m_nReinforceLevel);
    DDX_Text(dx, kLandingLevel, m_nLandingLevel);
    // The last two are not fields of the base but the state of the route list, read back before
    // each route action.
    DDX_LBIndex(dx, kRouteList, m_nRoute);
    DDX_Check(dx, kSubmarineRoutes, m_bSubmarineRoutes);
}

// Called with an ID the array does not have. Typing -1 goes to the last base, and any other number
// shows the current one again, which puts its valid ID back in the edit.
void CBaseEditView::OnIdOutOfRange(int typed) {
    ShowElement(Ids::BaseOfTypedId(typed, GetElementCount(), GetCurrentIndex()));
}

BOOL CBaseEditView::SwapElements(int first, int second) {
    CTamrelDoc* doc = GetTamrelDoc();
    // The US-mainland bases keep their order.
    if (!doc || m_bUsMainland) return FALSE;
    SwapArrayItems(doc->m_BaseArray, first, second);
    return TRUE;
}

void CBaseEditView::SelectBase(const CObject* base) {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc || !base) return;
    // Searched only in the array being edited, so an object from the other map is not found and
    // the form stays where it is.
    const int index =
        m_bUsMainland ? doc->m_UsMainlandBaseArray.IndexOfObject(base) : doc->m_BaseArray.IndexOfObject(base);
    // The main array can be longer than the part shown, so a found index still has to be checked
    // against the element count.
    if (index >= 0 && index < GetElementCount()) ShowElement(index);
}

void CBaseEditView::OnFieldChange(UINT id) {
    // The index comes from StoreOnChange and is looked up again here, so nothing is stored when no
    // base answers to it.
    StoreOnChange([this, id](int index) {
        if (CBase* base = Base(index)) StoreField(*base, id);
    });
}

// Writes just the one field whose control changed. Writing all of them would replace a code that
// no combo item can show with the -1 read back from the empty combo.
void CBaseEditView::StoreField(CBase& base, UINT id) {
    // Dereferenced without a test: callers get their base through Base(), which returns null when
    // there is no document.
    CTamrelDoc& doc = *GetTamrelDoc();
    const int factoryKinds = static_cast<int>(Ids::ComboNames(Ids::kFactoryKind, m_bUsMainland).size());
    switch (id) {
    case kNumber:
        base.m_nNumber = m_nNumber;
        return;
    case kName:
        base.SetName(m_strName);
        // The selector lists the bases by name, so it is filled again, and the current base is
        // then shown again in it.
        FillSelector();
        ShowElement(GetCurrentIndex());
        return;
    case Ids::kRegion:
        base.m_nRegion = m_nRegion;
        return;
    case Ids::kTerrain:
        base.m_nTerrain = m_nTerrain;
        return;
    case Ids::kSettlement:
        base.m_nSettlement = m_nSettlement;
        return;
    case Ids::kArea:
        base.m_nArea = m_nArea;
        return;
    case Ids::kPortSize:
        base.m_nPortSize = m_nPortSize;
        return;
    case kOwner:
        base.SetOwner(m_nOwner);
        return;
    case kScouted:
        base.SetScouted(m_bScouted);
        return;
    case kPositionX:
        // Y comes from the base, not from the form, so editing x cannot carry along a y typed but
        // not stored.
        base.SetPosition(CPoint(m_nX, base.GetPosition().y));
        return;
    case kPositionY:
        base.SetPosition(CPoint(base.GetPosition().x, m_nY));
        return;
    case kOffshoreX:
        base.m_ptOffshore.x = m_nOffshoreX;
        return;
    case kOffshoreY:
        base.m_ptOffshore.y = m_nOffshoreY;
        return;
    case Ids::kMinedMaterial:
        // The last item and an empty selection both store -1.
        base.m_nResource = Ids::CodeOfItem(m_nResource, kMaterialCount);
        return;
    case kMiningScale:
        base.m_nMiningScale = m_nMiningScale;
        return;
    case Ids::kFactoryKind:
        // Item 9 stores -1 on the main map, where nine kinds are listed, but is a real kind on the
        // US mainland; hence the count of the current mode.
        base.m_nFactory = Ids::CodeOfItem(m_nFactory, factoryKinds);
        return;
    case kFactoryScale:
        base.m_nFactoryScale = m_nFactoryScale;
        return;
    case kAirfield:
        base.m_nAirfield = m_nAirfield;
        return;
    case kFortification:
        base.m_nFortification = m_nFortification;
        return;
    case kPublicOrder:
        base.m_nPublicOrder = m_nPublicOrder;
        return;
    case Ids::kConstructionTask:
        base.m_nConstruction = m_nConstruction;
        return;
    case kArmyAirPlant:
        base.m_bArmyAirPlant = m_bArmyAirPlant;
        return;
    case kNavyAirPlant:
        base.m_bNavyAirPlant = m_bNavyAirPlant;
        return;
    case kMorale:
        base.m_nMorale = m_nMorale;
        return;
    case kConfusion:
        base.m_bConfusion = m_bConfusion;
        return;
    case Ids::kJapanContinued:
        // Does nothing when the base has no continued battle, as there is no force to hold the
        // flag.
        Ids::StoreContinuedFlag(base, id, m_bJapanContinued);
        return;
    case Ids::kAlliedContinued:
        Ids::StoreContinuedFlag(base, id, m_bAlliedContinued);
        return;
    case kPatrolRadius:
        base.m_nPatrolRadius = m_nPatrolRadius;
        return;
    case Ids::kEmergence:
        base.m_nEmergence = m_nEmergence;
        return;
    case kSovietEntryCheck:
        base.m_bSovietEntryCheck = m_bSovietEntryCheck;
        return;
    case kWestCoast:
        base.m_bWestCoast = m_bWestCoast;
        return;
    case kOffMap:
        base.m_bOffMap = m_bOffMap;
        return;
    case kPbyRelay:
        base.m_bPbyRelay = m_bPbyRelay;
        return;
    case kPbyResident:
        base.m_bPbyResident = m_bPbyResident;
        return;
    case kWestBase:
        // The item is an index into the US-mainland array, whichever map is being edited.
        base.m_pWestBase = doc.GetUsMainlandBase(m_nWestBase);
        return;
    case kRequiredRange:
        base.m_nRequiredRange = m_nRequiredRange;
        return;
    case kBombingLevel:
        base.m_nBombingLevel = m_nBombingLevel;
        return;
    case kRetreat:
        // An index into the main array, in both modes.
        base.m_pRetreat = doc.GetBase(m_nRetreat);
        return;
    case kSectorCentre:
        base.m_bBattleAreaCentre = m_bSectorCentre;
        return;
    case kSectorNumber:
        base.m_nBattleAreaNumber = m_nSectorNumber;
        return;
    case kFleetIntercept:
        base.m_bFleetIntercept = m_bFleetIntercept;
        return;
    case kInterceptRange:
        base.m_nFleetInterceptRange = m_nInterceptRange;
        return;
    case kInterceptX:
    case kInterceptY:
        // The centre is written as a whole from the two form variables, so either edit stores both
        // coordinates.
        base.m_ptFleetInterceptCentre = CPoint(m_nInterceptX, m_nInterceptY);
        return;
    case kReinforceLevel:
        base.m_nReinforceLevel = m_nReinforceLevel;
        return;
    case kLandingLevel:
        base.m_nLandingLevel = m_nLandingLevel;
        return;
    default:
        // The remaining controls come in arrays, one id for each slot, and are searched there.
        StoreSlotField(base, id);
        return;
    }
}

// Tries the id against one array after another; the position found is the slot. Each branch writes
// a single value of that slot, so the other count or half stays as it was.
bool CBaseEditView::StoreSlotField(CBase& base, UINT id) {
    CTamrelDoc& doc = *GetTamrelDoc();
    if (const int m = IndexOfId(kStockNotMoved, id); m >= 0) {
        base.m_nStock[m][CBase::kNotMoved] = m_nStock[m][CBase::kNotMoved];
    } else if (const int moved = IndexOfId(kStockMoved, id); moved >= 0) {
        base.m_nStock[moved][CBase::kMoved] = m_nStock[moved][CBase::kMoved];
    } else if (const int slot = IndexOfId(kAirType, id); slot >= 0) {
        // The "なし" after the types, or nothing chosen, empties the slot.
        base.m_AirList.SetSlotType(slot, doc.m_AirArray.GetAtOrNull(m_nAirType[slot]));
    } else if (const int air = IndexOfId(kAirNotMoved, id); air >= 0) {
        // Only the count not yet moved; the moved one has its own edit and branch.
        base.m_AirList.SetCount(air, CAirList::kNotMoved, m_nAirCount[air][CAirList::kNotMoved]);
    } else if (const int airMoved = IndexOfId(kAirMoved, id); airMoved >= 0) {
        base.m_AirList.SetCount(airMoved, CAirList::kMoved, m_nAirCount[airMoved][CAirList::kMoved]);
    } else if (const int corps = IndexOfId(kCorpsType, id); corps >= 0) {
        // Works as for the aircraft: an item without a unit type behind it passes null to the
        // slot.
        base.m_CorpsList.SetSlotType(corps, doc.m_CorpsArray.GetAtOrNull(m_nCorpsType[corps]));
    } else if (const int units = IndexOfId(kCorpsNotMoved, id); units >= 0) {
        base.m_CorpsList.SetCount(units, CCorpsList::kNotMoved, m_nCorpsCount[units][CCorpsList::kNotMoved]);
    } else if (const int unitsMoved = IndexOfId(kCorpsMoved, id); unitsMoved >= 0) {
        base.m_CorpsList.SetCount(unitsMoved, CCorpsList::kMoved, m_nCorpsCount[unitsMoved][CCorpsList::kMoved]);
    } else if (const int neighbour = IndexOfId(kNeighbour, id); neighbour >= 0) {
        // The combo item is the index of a main-map base, as FillLists listed them.
        base.m_pNeighbour[neighbour] = doc.GetBase(m_nNeighbour[neighbour]);
    } else if (const int road = IndexOfId(kRoadGrade, id); road >= 0) {
        base.m_nRoadGrade[road] = m_nRoadGrade[road];
    } else if (const int advance = IndexOfId(kAirAdvance, id); advance >= 0) {
        base.m_pAirAdvance[advance] = doc.GetBase(m_nAirAdvance[advance]);
    } else if (const int land = IndexOfId(kLandAdvance, id); land >= 0) {
        base.m_pLandAdvance[land] = doc.GetBase(m_nLandAdvance[land]);
    } else if (const int quota = IndexOfId(kAirQuota, id); quota >= 0) {
        base.m_nAirEstablishment[quota] = m_nAirQuota[quota];
    } else if (const int landQuota = IndexOfId(kLandQuota, id); landQuota >= 0) {
        base.m_nLandEstablishment[landQuota] = m_nLandQuota[landQuota];
    } else {
        // No field belongs to this id, and the base is unchanged.
        return false;
    }
    return true;
}

// ---- routes

CRuteArray* CBaseEditView::ShownRoutes() const {
    // Null without a shown base. Otherwise the result points into that base, so it must not be
    // kept after another base is shown or the list kind changes.
    CBase* base = Shown();
    if (!base) return nullptr;
    return m_bSubmarineRoutes ? &base->m_SubmarineRutes : &base->m_SurfaceRutes;
}

// m_nRoute counts within the list of the kind shown, so it means something only together with
// m_bSubmarineRoutes.
CRute* CBaseEditView::SelectedRoute() const {
    CRuteArray* routes = ShownRoutes();
    return routes ? routes->GetRoute(m_nRoute) : nullptr;
}

void CBaseEditView::FillRoutes() {
    auto* list = static_cast<CListBox*>(GetDlgItem(static_cast<int>(kRouteList)));
    CRuteArray* routes = ShownRoutes();
    // Without a base the list is still emptied, so that no routes of an earlier one stay on show.
    if (!list) return;
    if (routes)
        FillRouteList(*list, *routes);
    else
        list->ResetContent();
}

// Passes the address of the route itself to the main frame; null ends the highlight. Whoever
// deletes a route must therefore clear the highlight first.
void CBaseEditView::Highlight(const CRute* route) {
    // Sent, not posted: a highlight still in the queue could name a route deleted meanwhile.
    if (CWnd* main = GetMainFrameWnd()) SendStep(*main, TurnStep::EditedRoute, reinterpret_cast<LPARAM>(route));
}

void CBaseEditView::OnRouteSelected() {
    // Brings the clicked line into m_nRoute, which SelectedRoute then uses.
    if (!ReadForStore()) return;
    Highlight(SelectedRoute());
}

void CBaseEditView::OnRouteKind() {
    if (!ReadForStore()) return;
    // The old index belongs to the other kind's array and could pick an unrelated route there. It
    // is dropped after the read, which has just set it from the list.
    m_nRoute = -1;
    FillRoutes();
    Highlight(nullptr);
}

void CBaseEditView::OnAddRoute() {
    // HasElement also covers the use of the array below, which is not tested for null.
    if (!IsInitialised() || !HasElement()) return;
    CRuteArray* routes = ShownRoutes();
    // The new route becomes the selected one, so it can be edited at once.
    m_nRoute = AppendEmptyRoute(*routes, Shown());
    FillRoutes();
    // Refilling the list box lost its selection; this sets it again from m_nRoute.
    UpdateData(FALSE);
    Highlight(SelectedRoute());
}

void CBaseEditView::OnDeleteRoute() {
    if (!ReadForStore() || !SelectedRoute()) return;
    // The maps let go of the route before it goes.
    Highlight(nullptr);
    // Not null here, because a selected route was found in it above.
    CRuteArray* routes = ShownRoutes();
    routes->RemoveOwnedElementAt(m_nRoute);
    // Worked out from the old index and the size after removal, so it has to follow the removal.
    m_nRoute = RouteSelectionAfterDelete(m_nRoute, routes->GetSize());
    FillRoutes();
    UpdateData(FALSE);
    // Shows the route that took over the selection, or nothing when none is left.
    Highlight(SelectedRoute());
}

void CBaseEditView::OnEditRoute() {
    if (!ReadForStore()) return;
    CRute* route = SelectedRoute();
    if (!route) return;
    CRouteEditDlg dlg(this);
    // The dialog works on the route through this pointer, so it must be set before DoModal.
    dlg.m_pRoute = route;
    // The frame shows the base afresh when the dialog hands the activation back; the edited route
    // stays the selected one.
    const int selected = m_nRoute;
    const int result = dlg.DoModal();
    // Showing the base afresh runs LoadElement, which sets m_nRoute to -1.
    m_nRoute = selected;
    // Only an accepted edit changes the list's text or calls for a new return route.
    if (result == IDOK) {
        FillRoutes();
        // The return-route update may delete a route another editor has highlighted.
        Highlight(nullptr);
        // Needs the route as the dialog saved it as well as the edited one, and the kind, which
        // tells surface from submarine routes.
        GetTamrelDoc()->UpdateReturnRoute(dlg.GetSavedRoute(), *route, m_bSubmarineRoutes);
    }
    // Done after a cancel too, since the reload behind the dialog cleared the list's selection in
    // either case.
    UpdateData(FALSE);
    Highlight(SelectedRoute());
}
