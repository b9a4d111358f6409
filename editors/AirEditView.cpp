/*
 * Lays the aircraft-type form out from a table of rows and moves one type's fields between the
 * document and the controls. On the way in, LoadElement copies the type into form variables and
 * DoDataExchange carries those to the controls. On the way out, a notification has the form read
 * into the same variables, and the handler then writes only the field its control stands for.
 * Plain fields share one index between the rules' table and m_anField, and the mission and date
 * arrays keep one column order in the methods that load, exchange and store them.
 */
#include "editors/AirEditView.h"

#include <array>
#include <iterator>
#include <vector>

#include "document/TamrelDoc.h"
#include "editors/TypeNameCombos.h"
#include "model/Air.h"
#include "model/SwapArrayItems.h"
#include "model/TurnDate.h"
#include "platform/ComboBox.h"
#include "platform/ControlDefs.h"
#include "platform/DataExchange.h"
#include "platform/ResourceTypes.h"
#include "platform/SpinButtonCtrl.h"

IMPLEMENT_DYNCREATE(CAirEditView, CEditorFormView)

namespace {

using AirRules = CAirEditRules;

// ---- the form: the selector along the top, then three columns of rows, each row its label and
// then its controls.

enum class AirCell : unsigned char { Number, Text, Check, Combo, Caption };

// A width of 0 marks an unused cell: a row naming fewer than four cells leaves the rest at these
// defaults, and MakeAirFormItems stops at the first of them. A real cell therefore needs a width.
struct AirFormCell {
    UINT id = 0;
    AirCell kind = AirCell::Number;
    const char* text = nullptr;
    int width = 0;
};

// The column indexes kAirColumnLeft and kAirLabelWidth, so it has to stay within 0 to 2. A null
// label still keeps its space, so the row's controls line up with those above.
struct AirFormRow {
    int column;
    const char* label;
    std::array<AirFormCell, 4> cells;
};

constexpr AirFormCell AirNum(UINT id, int width = 30) { return {id, AirCell::Number, nullptr, width}; }
constexpr AirFormCell AirText(UINT id, int width) { return {id, AirCell::Text, nullptr, width}; }
// The text belongs to the button itself, which is why the check rows of the table have no label.
constexpr AirFormCell AirCheck(UINT id, const char* text) { return {id, AirCell::Check, text, 80}; }
constexpr AirFormCell AirCombo(UINT id, int width) { return {id, AirCell::Combo, nullptr, width}; }
// Id 0 is only a filler here; AirCellItem gives the static control kAirNoId instead.
constexpr AirFormCell AirCaption(const char* text, int width) { return {0, AirCell::Caption, text, width}; }

// Rows go down their column in table order. The ids have to match those of CAirEditRules, because
// the exchange and the store methods find a control by its id alone.
constexpr AirFormRow kAirForm[] = {
    {0, "名称１：", {AirText(AirRules::kName, 100)}},
    {0, "名称２：", {AirText(AirRules::kShortName, 60)}},
    {0, "国籍：", {AirCombo(1015, 70)}},
    {0, "機種：", {AirCombo(1016, 70)}},
    {0, "発着：", {AirCombo(1735, 70)}},
    {0, "運用：", {AirCombo(1300, 70)}},
    {0, "生産工数：", {AirNum(1019)}},
    {0, "生産資源(鉄)：", {AirNum(1020)}},
    {0, "生産資源(ｱﾙﾐ)：", {AirNum(1021)}},
    {0, "故障率：", {AirNum(1022)}},
    {0, "整備ポイント：", {AirNum(1301)}},
    {0, "燃料：", {AirNum(1024)}},
    {0, "固定銃火力：", {AirNum(1302)}},
    {0, "固定砲火力：", {AirNum(1303)}},
    {0, "旋回銃火力：", {AirNum(1027)}},
    {0, "防御力：", {AirNum(1028)}},
    {0, nullptr, {AirCheck(1304, "夜間飛行")}},
    {0, nullptr, {AirCheck(1305, "高々度")}},
    {0, nullptr, {AirCheck(1306, "急降下")}},

    {1,
     nullptr,
     {AirCaption("機動力", 30), AirCaption("爆弾種類", 60), AirCaption("爆弾数", 30), AirCaption("後続距離", 34)}},
    {1, "移動任務：", {AirNum(1307), AirCombo(1049, 60), AirNum(1035), AirNum(1308, 34)}},
    {1, "迎撃", {AirNum(1037), AirCombo(1050, 60), AirNum(1039), AirNum(1309, 34)}},
    {1, "爆撃１任務：", {AirNum(1310), AirCombo(1051, 60), AirNum(1043), AirNum(1311, 34)}},
    {1, "爆撃２任務：", {AirNum(1312), AirCombo(1052, 60), AirNum(1047), AirNum(1313, 34)}},
    {1, "偵察", {AirNum(1314), AirCombo(1053, 60), AirNum(1048), AirNum(1315, 34)}},
    {1, "空挺", {AirNum(1316), AirCombo(1054, 60), AirNum(1055), AirNum(1317, 34)}},
    {1, "輸送力", {AirNum(1354)}},
    {1, "戦略爆撃レベル", {AirNum(1357)}},
    {1, "サイズ", {AirNum(1371)}},
    {1, "艦載攻撃機", {AirNum(1393)}},
    {1, "艦載爆撃機", {AirNum(1394)}},
    {1, nullptr, {AirCheck(1230, "ＰＢＹ")}},
    {1, nullptr, {AirCheck(1231, "Ｂ３６")}},
    {1, nullptr, {AirCheck(1233, "サンダーランド")}},
    {1, nullptr, {AirCheck(1434, "C４７フラグ")}},
    {1, "優先削除ＩＤ", {AirNum(1232)}},
    {1, "ＧＲＰ", {AirNum(1214)}},
    {1, "史実", {AirNum(1215)}},

    {2, "開発カテゴリ", {AirCombo(AirRules::kCategory, 100)}},
    {2, "開発ステータス", {AirCombo(AirRules::kState, 60)}},
    {2, "開発ﾎﾟｲﾝﾄ残", {AirNum(AirRules::kRemaining)}},
    {2, "開発順", {AirNum(1030)}},
    {2, "開発ポイント", {AirNum(1201)}},
    {2, nullptr, {AirCaption("年", 26), AirCaption("月", 18), AirCaption("ターン", 26)}},
    {2, "開発完了ターン", {AirNum(1207, 26), AirNum(1208, 18), AirNum(1209, 18)}},
    {2, "限定スクラップ", {AirNum(1210, 26), AirNum(1211, 18), AirNum(1212, 18)}},
    {2, "完全スクラップ", {AirNum(1213, 26), AirNum(1216, 18), AirNum(1217, 18)}},
};

// In dialog units. The widest row of column 1 starts after its label at 180 + 62 = 242 and takes
// 30, 60, 30 and 34 with gaps of 2, ending at 402, short of column 2 at 420.
constexpr int kAirColumnLeft[] = {4, 180, 420};
constexpr int kAirLabelWidth[] = {66, 62, 60};
constexpr int kAirFormTop = 24;
constexpr int kAirRowPitch = 13;
constexpr int kAirFieldHeight = 11;
// A drop-down combo's height includes its opened list, so this is far more than the row pitch
// without covering the rows below.
constexpr int kAirDroppedHeight = 120;
constexpr int kAirGap = 2;
constexpr int kAirFormWidth = 612;
// 24 + 20 * 13 = 284; the longest columns have 19 rows and end at 271.
constexpr int kAirFormHeight = kAirFormTop + 20 * kAirRowPitch;
constexpr UINT kAirNoId = static_cast<UINT>(-1);
constexpr DWORD kAirEditStyle = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// No CBS_SORT: the lists must stay in the order they are filled, since an item's index is the
// value stored.
constexpr DWORD kAirComboStyle = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// Captions leave the switch and become the static control at the end; the other kinds return their
// own window class.
DialogItem AirCellItem(const AirFormCell& cell, int x, int y) {
    switch (cell.kind) {
    case AirCell::Number:
    case AirCell::Text:
        return {cell.id, WC_EDIT, nullptr, kAirEditStyle, 0, {x, y, cell.width, kAirFieldHeight}};
    case AirCell::Check:
        return {cell.id, WC_BUTTON, cell.text, BS_AUTOCHECKBOX | WS_TABSTOP, 0, {x, y, cell.width, kAirFieldHeight}};
    case AirCell::Combo:
        return {cell.id, WC_COMBOBOX, nullptr, kAirComboStyle, 0, {x, y, cell.width, kAirDroppedHeight}};
    case AirCell::Caption:
        break;
    }
    // Moved down by 2 and shortened by 2, as the row labels are, so the text sits level with the
    // edits.
    return {kAirNoId, WC_STATIC, cell.text, SS_CENTER, 0, {x, y + 2, cell.width, kAirFieldHeight - 2}};
}

std::vector<DialogItem> MakeAirFormItems() {
    // UDS_AUTOBUDDY takes the window created just before the spinner as its buddy, so the spinner
    // has to stay directly after the ID edit.
    std::vector<DialogItem> items = {
        {kAirNoId, WC_STATIC, "ＩＤ：", SS_LEFT, 0, {4, 6, 20, 8}},
        {AirRules::kIdEdit, WC_EDIT, nullptr, kAirEditStyle, 0, {26, 4, 30, kAirFieldHeight}},
        {AirRules::kIdSpinner,
         UPDOWN_CLASS,
         nullptr,
         DWORD{UDS_SETBUDDYINT} | UDS_ARROWKEYS | UDS_ALIGNRIGHT | UDS_AUTOBUDDY,
         0,
         {56, 4, 10, kAirFieldHeight}},
        {AirRules::kTypeCombo, WC_COMBOBOX, nullptr, kAirComboStyle, 0, {70, 4, 90, kAirDroppedHeight}},
        {AirRules::kUp, WC_BUTTON, "ＵＰ", BS_PUSHBUTTON | WS_TABSTOP, 0, {170, 3, 36, 14}},
        {AirRules::kDown, WC_BUTTON, "ＤＯＷＮ", BS_PUSHBUTTON | WS_TABSTOP, 0, {210, 3, 36, 14}},
        {AirRules::kAppend, WC_BUTTON, "追加", BS_PUSHBUTTON | WS_TABSTOP, 0, {256, 3, 36, 14}},
        {AirRules::kDelete, WC_BUTTON, "削除", BS_PUSHBUTTON | WS_TABSTOP, 0, {296, 3, 36, 14}},
    };
    // One row counter for each column, so the table may mix the columns without leaving holes.
    int nextRow[std::size(kAirColumnLeft)] = {};
    for (const AirFormRow& row : kAirForm) {
        const int left = kAirColumnLeft[row.column];
        // The third row of a column has counter 2 and lies at 24 + 2 * 13 = 50.
        const int y = kAirFormTop + nextRow[row.column]++ * kAirRowPitch;
        if (row.label)
            items.push_back({kAirNoId,
                             WC_STATIC,
                             row.label,
                             SS_LEFT,
                             0,
                             {left, y + 2, kAirLabelWidth[row.column], kAirFieldHeight - 2}});
        // Starts after the label space even when the row has no label.
        int x = left + kAirLabelWidth[row.column];
        for (const AirFormCell& cell : row.cells) {
            if (cell.width == 0) break;
            items.push_back(AirCellItem(cell, x, y));
            // In a mission row the controls land at 242, 274, 336 and 368. The caption row above
            // uses the same widths, which is what keeps its headings over their columns.
            x += cell.width + kAirGap;
        }
    }
    return items;
}

// Both objects are built on the first call and kept for the rest of the run. The items come first
// because the template is made from them.
const DialogTemplate& AirEditForm() {
    static const std::vector<DialogItem> items = MakeAirFormItems();
    static const DialogTemplate form{CAirEditView::kTemplateId,
                                     {0, 0, kAirFormWidth, kAirFormHeight},
                                     "ＭＳ ゴシック",
                                     9,
                                     nullptr,
                                     DS_SETFONT | WS_CHILD,
                                     0,
                                     items};
    return form;
}

// The slot is the position in PlainFields() and so also the index into m_anField; -1 means the
// control is a mission, date, name or development one.
int AirPlainSlot(UINT id) {
    const auto fields = AirRules::PlainFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].id == id) return static_cast<int>(i);
    return -1;
}

// The cast is unchecked, so the id must be a combo's. A control that does not exist gives null,
// which callers test for.
CComboBox* AirComboBox(CWnd& view, UINT id) { return static_cast<CComboBox*>(view.GetDlgItem(static_cast<int>(id))); }

void FillAirCombo(CWnd& view, UINT id, std::span<const char* const> items) {
    CComboBox* combo = AirComboBox(view, id);
    if (!combo) return;
    // Lists are filled again on refresh, so the old items go first; otherwise each refill would
    // double them.
    combo->ResetContent();
    for (const char* item : items)
        combo->AddString(item);
}

} // namespace

// The third selector id is 0 because the type combo is handled in this class: DoDataExchange moves
// m_nSelector and OnTypeComboChange acts on it.
CAirEditView::CAirEditView()
    : CEditorFormView(kTemplateId,
                      EditorSelector{AirRules::kIdEdit, AirRules::kIdSpinner, 0, AirRules::kUp, AirRules::kDown}) {
    RegisterDialogTemplate(AirEditForm());
}

// The range starts keep the selector out of the field handlers: edits begin at kName, past the ID
// edit; clicks begin after kDelete, past the four list buttons; combos begin after kTypeCombo. The
// upper end, 1735, is the highest id on the form.
BEGIN_COMMAND_MAP(CAirEditView, CEditorFormView)
ON_CONTROL_RANGE(EN_CHANGE, AirRules::kName, 1735, OnEditChange)
ON_CONTROL_RANGE(BN_CLICKED, AirRules::kDelete + 1, 1735, OnCheckClicked)
ON_BN_CLICKED(AirRules::kAppend, OnAppend)
ON_BN_CLICKED(AirRules::kDelete, OnDelete)
ON_CBN_SELCHANGE(AirRules::kTypeCombo, OnTypeComboChange)
ON_CONTROL_RANGE(CBN_SELCHANGE, AirRules::kTypeCombo + 1, 1735, OnComboChange)
END_COMMAND_MAP()

int CAirEditView::GetElementCount() const {
    CTamrelDoc* doc = GetTamrelDoc();
    return doc ? static_cast<int>(doc->m_AirArray.GetSize()) : 0;
}

// Null without a document or a shown element, and each store handler gives up on null before it
// writes.
CAir* CAirEditView::CurrentType() const {
    CTamrelDoc* doc = GetTamrelDoc();
    return doc && HasElement() ? doc->m_AirArray.GetAtOrNull(GetCurrentIndex()) : nullptr;
}

void CAirEditView::SelectTypeObject(const CAir* type) {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc || !type) return;
    const int index = doc->m_AirArray.IndexOfObject(type);
    if (index >= 0) ShowElement(index);
}

void CAirEditView::FillTypeCombo() {
    if (CTamrelDoc* doc = GetTamrelDoc()) FillAircraftNameCombo(*this, *doc);
}

void CAirEditView::FillLists() {
    FillTypeCombo();
    for (const AirRules::ComboList& list : AirRules::ComboLists())
        FillAirCombo(*this, list.id, list.items);
    // The bomb-type combos are not in ComboLists(), so each mission row gets the bomb items here.
    for (int row = 0; row < kMissionCount; ++row)
        FillAirCombo(*this, AirRules::Mission(row).bombType, AirRules::BombItems());
}

// Runs in both directions: UpdateData(TRUE) brings the controls into the variables and
// UpdateData(FALSE) does the reverse. The aircraft type itself is not touched.
void CAirEditView::DoDataExchange(CDataExchange* dx) {
    CEditorFormView::DoDataExchange(dx);
    DDX_CBIndex(dx, AirRules::kTypeCombo, m_nSelector);
    DDX_Text(dx, AirRules::kName, m_strName);
    DDX_Text(dx, AirRules::kShortName, m_strShortName);
    const auto fields = AirRules::PlainFields();
    // The table must not hold more than kPlainFieldCount entries, the size of m_anField.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int id = static_cast<int>(fields[i].id);
        switch (fields[i].kind) {
        case AirRules::Kind::Check:
            DDX_Check(dx, id, m_anField[i]);
            break;
        case AirRules::Kind::Combo:
            DDX_CBIndex(dx, id, m_anField[i]);
            break;
        case AirRules::Kind::Number:
            DDX_Text(dx, id, m_anField[i]);
            break;
        }
    }
    for (int row = 0; row < kMissionCount; ++row) {
        const AirRules::MissionControls& controls = AirRules::Mission(row);
        DDX_Text(dx, static_cast<int>(controls.mobility), m_anMission[row][0]);
        // Column 1 holds the combo item, not the bomb code; LoadElement and StoreMission translate
        // between the two.
        DDX_CBIndex(dx, static_cast<int>(controls.bombType), m_anMission[row][1]);
        DDX_Text(dx, static_cast<int>(controls.bombCount), m_anMission[row][2]);
        DDX_Text(dx, static_cast<int>(controls.range), m_anMission[row][3]);
    }
    DDX_Text(dx, AirRules::kRemaining, m_nRemaining);
    DDX_CBIndex(dx, AirRules::kState, m_nState);
    DDX_CBIndex(dx, AirRules::kCategory, m_nCategory);
    for (int date = 0; date < AirRules::kDateCount; ++date)
        for (int part = 0; part < 3; ++part)
            DDX_Text(dx, static_cast<int>(AirRules::Date(date).part[part]), m_anDate[date][part]);
}

// Without a type at the index the variables keep what they had.
void CAirEditView::LoadElement(int index) {
    CTamrelDoc* doc = GetTamrelDoc();
    const CAir* type = doc ? doc->m_AirArray.GetAtOrNull(index) : nullptr;
    if (!type) return;
    m_strName = type->m_strName;
    m_strShortName = type->m_strShortName;
    const auto fields = AirRules::PlainFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        m_anField[i] = type->*fields[i].member;
    for (int row = 0; row < kMissionCount; ++row) {
        const AirMissionRow& mission = type->m_missions[row];
        m_anMission[row][0] = mission.m_nMobility;
        // A type with no bomb gives item 4, the entry after the four bombs.
        m_anMission[row][1] = AirRules::BombItemOfType(mission.m_nBombType);
        m_anMission[row][2] = mission.m_nBombCount;
        m_anMission[row][3] = mission.m_nRange;
    }
    // The category is needed first, because it decides what m_nDevelopment means below.
    m_nCategory = type->m_nDevelopmentCategory;
    const bool allied = AirRules::IsAlliedCategory(m_nCategory);
    // One stored number has two readings. For an Allied category it is the state and the points
    // show 0; for a Japanese one it is the points and the state combo gets -1, no selection.
    m_nRemaining = allied ? 0 : type->m_nDevelopment;
    m_nState = allied ? type->m_nDevelopment : -1;
    for (int date = 0; date < AirRules::kDateCount; ++date) {
        int* parts = m_anDate[date];
        // Only the completion turn depends on the side; the two scrap turns are split into year,
        // month and period for every category.
        if (date == AirRules::kCompletionDate && !allied) {
            parts[0] = parts[1] = parts[2] = 0;
            continue;
        }
        CTurnDate turn{};
        turn.SetTurn(type->*AirRules::Date(date).turn);
        parts[0] = turn.m_nYear;
        parts[1] = turn.m_nMonth;
        parts[2] = turn.m_nPeriod;
    }
    EnableDevelopmentControls(allied);
}

// Exactly one side's controls are on: the remaining points, or the state with the three completion
// edits. The scrap dates are left alone.
void CAirEditView::EnableDevelopmentControls(bool allied) {
    const auto enable = [this](UINT id, bool on) {
        if (CWnd* control = GetDlgItem(static_cast<int>(id))) control->EnableWindow(on ? TRUE : FALSE);
    };
    enable(AirRules::kRemaining, !allied);
    enable(AirRules::kState, allied);
    for (UINT id : AirRules::Date(AirRules::kCompletionDate).part)
        enable(id, allied);
}

BOOL CAirEditView::SwapElements(int first, int second) {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return FALSE;
    SwapArrayItems(doc->m_AirArray, first, second);
    // The combo lists the types in array order, so after a swap its items would name the wrong
    // indexes until refilled.
    FillTypeCombo();
    return TRUE;
}

void CAirEditView::OnTypeComboChange() {
    if (!IsInitialised() || GetElementCount() <= 0) return;
    // Reads the chosen item into m_nSelector. Nothing is written to a type here; showing the
    // element then loads the variables afresh.
    UpdateData(TRUE);
    ShowElement(m_nSelector);
}

void CAirEditView::OnEditChange(UINT id) {
    // Taken before ReadForStore, which overwrites m_anDate with what was just typed; later the old
    // period could no longer be compared.
    const int periodBefore = m_anDate[AirRules::kCompletionDate][2];
    CAir* type = CurrentType();
    if (!type || !ReadForStore()) return;
    switch (id) {
    case AirRules::kName:
        type->m_strName = m_strName;
        return;
    case AirRules::kShortName:
        type->m_strShortName = m_strShortName;
        // The type combo shows short names, so it is filled again and the current type selected
        // again in it.
        FillTypeCombo();
        if (CComboBox* combo = AirComboBox(*this, AirRules::kTypeCombo)) combo->SetCurSel(GetCurrentIndex());
        return;
    case AirRules::kRemaining:
        // Same field as the state combo's; this edit is enabled only while the category is a
        // Japanese one.
        type->m_nDevelopment = m_nRemaining;
        return;
    default:
        break;
    }
    // Each store method returns false for a control that is not its own, so the id is tried on
    // missions, then number fields, then dates.
    if (StoreMission(id, *type) || StorePlainField(id, AirRules::Kind::Number, *type)) return;
    const UINT completionPeriod = AirRules::Date(AirRules::kCompletionDate).part[2];
    // Going from period 2 to 0, for example, makes the whole turn 0, so the year and month on show
    // no longer fit and the form is loaded again. A change from 1 to 2 needs no reload.
    if (StoreDatePart(id, *type) && id == completionPeriod &&
        AirRules::PeriodChangeReloads(periodBefore, m_anDate[AirRules::kCompletionDate][2]))
        ShowElement(GetCurrentIndex());
}

// The kind must match the notification, so an edit's change cannot store a check box or combo that
// shares the range of ids.
bool CAirEditView::StorePlainField(UINT id, AirRules::Kind kind, CAir& type) {
    const int slot = AirPlainSlot(id);
    if (slot < 0 || AirRules::PlainFields()[static_cast<size_t>(slot)].kind != kind) return false;
    type.*AirRules::PlainFields()[static_cast<size_t>(slot)].member = m_anField[slot];
    return true;
}

// Writes the single value whose control changed and leaves the other three of the row as they are.
bool CAirEditView::StoreMission(UINT id, CAir& type) {
    for (int row = 0; row < kMissionCount; ++row) {
        const AirRules::MissionControls& controls = AirRules::Mission(row);
        AirMissionRow& mission = type.m_missions[row];
        if (id == controls.mobility)
            mission.m_nMobility = m_anMission[row][0];
        else if (id == controls.bombType)
            mission.m_nBombType = AirRules::BombTypeOfItem(m_anMission[row][1]);
        else if (id == controls.bombCount)
            mission.m_nBombCount = m_anMission[row][2];
        else if (id == controls.range)
            mission.m_nRange = m_anMission[row][3];
        else
            continue;
        return true;
    }
    return false;
}

// Only the edited part goes into the stored turn; the other two come from the turn itself, not
// from the form.
bool CAirEditView::StoreDatePart(UINT id, CAir& type) {
    // In the column order of m_anDate, so the same index picks both the part and its typed value.
    constexpr AirRules::DatePart kParts[] = {AirRules::DatePart::Year, AirRules::DatePart::Month,
                                             AirRules::DatePart::Period};
    for (int date = 0; date < AirRules::kDateCount; ++date) {
        const AirRules::DateControls& controls = AirRules::Date(date);
        for (int part = 0; part < 3; ++part) {
            if (controls.part[part] != id) continue;
            int& turn = type.*controls.turn;
            turn = AirRules::ReplaceDatePart(turn, kParts[part], m_anDate[date][part]);
            return true;
        }
    }
    return false;
}

void CAirEditView::OnCheckClicked(UINT id) {
    CAir* type = CurrentType();
    // Clicks in the id range that belong to no plain field are dropped before the form is read.
    if (!type || !AirRules::FindPlainField(id) || !ReadForStore()) return;
    StorePlainField(id, AirRules::Kind::Check, *type);
}

void CAirEditView::OnComboChange(UINT id) {
    CAir* type = CurrentType();
    if (!type || !ReadForStore()) return;
    if (id == AirRules::kState) {
        type->m_nDevelopment = m_nState;
    } else if (id == AirRules::kCategory) {
        // Only the category is written. m_nDevelopment keeps its number, and the reload reads it
        // by the new category's rule.
        type->m_nDevelopmentCategory = m_nCategory;
        // Shown again: the development controls of the category's side come on.
        ShowElement(GetCurrentIndex());
    } else if (!StoreMission(id, *type)) {
        StorePlainField(id, AirRules::Kind::Combo, *type);
    }
}

void CAirEditView::OnAppend() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc || !IsInitialised()) return;
    doc->AppendNewAir();
    // The lists have to contain the new type before it can be shown.
    RefreshFromDocument();
    ShowElement(GetElementCount() - 1);
}

void CAirEditView::OnDelete() {
    CTamrelDoc* doc = GetTamrelDoc();
    // The last type of the game stays.
    if (!doc || !IsInitialised() || !HasElement() || GetElementCount() < 2) return;
    // When the document refuses the deletion, the form stays as it is.
    if (!doc->DeleteAir(GetCurrentIndex())) return;
    // The same index shows the next type, or the new last one.
    RefreshFromDocument();
}

void CAirEditView::OnLButtonDown(UINT flags, CPoint point) {
    // A click on the empty form puts the focus in the ID edit, where the arrow keys work the
    // spinner.
    if (CWnd* id = GetDlgItem(static_cast<int>(AirRules::kIdEdit))) id->SetFocus();
    CEditorFormView::OnLButtonDown(flags, point);
}
