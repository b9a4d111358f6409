/*
 * Lays out the ship-class form from a table of rows and runs the editing on top of the shared
 * editor view. LoadElement copies a class into m_values, DoDataExchange moves those values to or
 * from the controls, and a control's change handler stores its one field in the class shown. The
 * name combo's items and the spinner's positions are both indices into the document's class array.
 * Whatever changes that array must therefore refill the combo, and adding or deleting must also
 * reset the spinner's range before a class is selected.
 */
#include "editors/ClassEditView.h"

#include <algorithm>
#include <array>
#include <vector>

#include "document/TamrelDoc.h"
#include "editors/TypeNameCombos.h"
#include "model/Class.h"
#include "model/SwapArrayItems.h"
#include "platform/ComboBox.h"
#include "platform/ControlDefs.h"
#include "platform/DataExchange.h"
#include "platform/ResourceTypes.h"
#include "platform/SpinButtonCtrl.h"

IMPLEMENT_DYNCREATE(CClassEditView, CEditorFormView)

namespace {

using ClassView = CClassEditView;
using ClassFormRules = CClassEditRules;

// ---- the form: three columns of rows, each row its label and then its controls.

enum class ClassCell : unsigned char { Number, Text, Spin, Combo, Check, Button, Caption };

// A width of 0 marks an unused cell. Rows with fewer than four cells are padded with such defaults
// and placement stops at the first one, so a real cell needs a width above 0.
struct ClassFormCell {
    UINT id = 0;
    ClassCell kind = ClassCell::Number;
    const char* text = nullptr;
    int width = 0;
};

// The column indexes the left-edge and label-width tables. A null label places no label item,
// though the row may still leave room for one.
struct ClassFormRow {
    int column;
    const char* label;
    std::array<ClassFormCell, 4> cells;
};

constexpr ClassFormCell ClassNum(UINT id, int width = 34) { return {id, ClassCell::Number, nullptr, width}; }
constexpr ClassFormCell ClassCombo(UINT id, int width) { return {id, ClassCell::Combo, nullptr, width}; }
constexpr ClassFormCell ClassCheck(UINT id, const char* text) { return {id, ClassCell::Check, text, 110}; }
constexpr ClassFormCell ClassButton(UINT id, const char* text) { return {id, ClassCell::Button, text, 36}; }
constexpr ClassFormCell ClassCaption(const char* text, int width) { return {0, ClassCell::Caption, text, width}; }
// A slot's weapon combo, then its number carried and its uses.
constexpr ClassFormRow ClassWeaponRow(const char* label, UINT weapon) {
    // Relies on the two number fields having the IDs right after their combo's: 1065 brings 1066
    // and 1067.
    return {1, label, {ClassCombo(weapon, 70), ClassNum(weapon + 1, 30), ClassNum(weapon + 2, 30)}};
}

// Order counts here: rows fill their column from the top down, and the items' order is also the
// tab order. The spinner has to come straight after the ID edit, since it attaches itself to the
// control before it. The literal IDs must match those in the rules' field table.
constexpr ClassFormRow kClassForm[] = {
    {0, "ＩＤ：", {ClassNum(ClassView::kIdEdit, 30), {ClassView::kIdSpin, ClassCell::Spin, nullptr, 10}}},
    {0, nullptr, {ClassCombo(ClassView::kClassCombo, 100)}},
    {0, "クラス名：", {{ClassView::kName, ClassCell::Text, nullptr, 100}}},
    {0, "国籍：", {ClassCombo(1056, 70)}},
    {0, "艦種：", {ClassCombo(1057, 70)}},
    {0, "船体下部ＩＤ：", {ClassCombo(1058, 100)}},
    {0, "上部ｽﾃｯﾌﾟ：", {ClassNum(1059)}},
    {0, "速力：", {ClassNum(1060)}},
    {0, "最大燃料：", {ClassNum(1061)}},
    {0, "燃費：", {ClassNum(1062)}},
    {0, "甲板装甲：", {ClassNum(1063)}},
    {0, "舷側装甲：", {ClassNum(1064)}},
    {0,
     nullptr,
     {ClassButton(ClassView::kUp, "ＵＰ"), ClassButton(ClassView::kDown, "ＤＯＷＮ"),
      ClassButton(ClassView::kAdd, "追加"), ClassButton(ClassView::kDelete, "削除")}},

    {1, nullptr, {ClassCaption("武装コード", 70), ClassCaption("搭載数", 30), ClassCaption("使用回数", 30)}},
    ClassWeaponRow("武装１：", 1065),
    ClassWeaponRow("武装２：", 1069),
    ClassWeaponRow("武装３：", 1072),
    ClassWeaponRow("武装４：", 1075),
    {1, "搭載機数ＭＡＸ", {ClassNum(1068)}},
    {1, "搭載機種ＭＡＸ", {ClassNum(1211)}},
    {1, "搭載物資ＭＡＸ", {ClassNum(1078)}},
    {1, "搭載物資種類ＭＡＸ", {ClassNum(1212)}},
    {1, "ＧＲＰ", {ClassNum(1213)}},
    {1, "ミニＧＲＰ", {ClassNum(1215)}},
    {1, "史実", {ClassNum(1349)}},
    {1, "３Ｄ", {ClassNum(1365)}},

    {2, "潜航深度", {ClassNum(1257)}},
    {2, "基本個艦名ID", {ClassNum(1294)}},
    {2, nullptr, {ClassCheck(1342, "移動済みでも揚陸は可")}},
    {2, nullptr, {ClassCheck(1388, "護衛大型艦")}},
    {2, "輸送船レベル", {ClassCombo(1396, 50)}},
    {2, nullptr, {ClassCheck(1403, "呂５００")}},
    {2, nullptr, {ClassCheck(1425, "ﾊﾝﾄ型")}},
    {2, "開発ポイント残り", {ClassNum(1428)}},
    {2, "開発コスト", {ClassNum(1429)}},
    {2, "開発カテゴリ", {ClassCombo(1430, 70)}},
    {2, "開発順", {ClassNum(1431)}},
    {2, "開発ステータス", {ClassCombo(1432, 60)}},
};

// Each column must end before the next begins. The weapon rows are the widest in the middle one:
// 178 + 76 for the label, then 70 + 2 + 30 + 2 + 30, ends at 388, short of 400.
constexpr int kClassColumnLeft[] = {4, 178, 400};
constexpr int kClassLabelWidth[] = {60, 76, 72};
constexpr int kClassFormTop = 4;
constexpr int kClassRowPitch = 14;
constexpr int kClassFieldHeight = 12;
// A combo box's height includes its dropped list, so this is far more than the closed control
// takes up.
constexpr int kClassDroppedHeight = 140;
constexpr int kClassGap = 2;
constexpr int kClassFormWidth = 560;
// 13 is the row count of the longest columns, giving 190. The last row starts at 4 + 12 * 14 =
// 172; a fourteenth row in any column needs a larger number here.
constexpr int kClassFormHeight = 8 + 13 * kClassRowPitch;
constexpr UINT kClassNoId = static_cast<UINT>(-1);

DialogItem ClassCellItem(const ClassFormCell& cell, int x, int y) {
    switch (cell.kind) {
    case ClassCell::Number:
    case ClassCell::Text:
        return {cell.id, WC_EDIT,
                nullptr, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                0,       {x, y, cell.width, kClassFieldHeight}};
    case ClassCell::Spin:
        // UDS_AUTOBUDDY pairs the spinner with the preceding edit and UDS_SETBUDDYINT writes the
        // position into it. UDS_ALIGNRIGHT then sets the spinner at that edit's right side, and
        // UDS_WRAP carries it from one end of the range to the other.
        return {cell.id, UPDOWN_CLASS,
                nullptr, DWORD{UDS_WRAP} | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT | UDS_AUTOBUDDY,
                0,       {x, y, cell.width, kClassFieldHeight}};
    case ClassCell::Combo:
        // CBS_SORT must stay out: the exchange treats an item's index as the stored code, and
        // sorting would break that match.
        return {cell.id, WC_COMBOBOX,
                nullptr, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
                0,       {x, y, cell.width, kClassDroppedHeight}};
    case ClassCell::Check:
        return {cell.id, WC_BUTTON, cell.text, BS_AUTOCHECKBOX | WS_TABSTOP, 0, {x, y, cell.width, kClassFieldHeight}};
    case ClassCell::Button:
        return {
            cell.id, WC_BUTTON, cell.text, BS_PUSHBUTTON | WS_TABSTOP, 0, {x, y, cell.width, kClassFieldHeight + 2}};
    case ClassCell::Caption:
        break;
    }
    return {kClassNoId, WC_STATIC, cell.text, SS_LEFT, 0, {x, y + 2, cell.width, kClassFieldHeight - 2}};
}

// The rows placed from the top of their column down, label before controls.
std::vector<DialogItem> MakeClassFormItems() {
    std::vector<DialogItem> items;
    // Each column counts its own rows, so rows of different columns could be mixed in the table
    // without disturbing the layout.
    int nextRow[std::size(kClassColumnLeft)] = {};
    for (const ClassFormRow& row : kClassForm) {
        const int left = kClassColumnLeft[row.column];
        const int y = kClassFormTop + nextRow[row.column] * kClassRowPitch;
        int x = left;
        if (row.label)
            items.push_back({kClassNoId,
                             WC_STATIC,
                             row.label,
                             SS_LEFT,
                             0,
                             {x, y + 2, kClassLabelWidth[row.column], kClassFieldHeight - 2}});
        // Check boxes and the button row start at the column's edge.
        const ClassCell first = row.cells[0].kind;
        // An unlabelled combo or caption row still skips the label's width, to line up with the
        // fields below. The weapon captions thus start at 178 + 76 = 254, exactly where the weapon
        // combos do.
        if (row.label || (first != ClassCell::Check && first != ClassCell::Button)) x += kClassLabelWidth[row.column];
        for (const ClassFormCell& cell : row.cells) {
            if (cell.width == 0) break;
            items.push_back(ClassCellItem(cell, x, y));
            x += cell.width + kClassGap;
        }
        ++nextRow[row.column];
    }
    return items;
}

const DialogTemplate& ClassEditForm() {
    // Built on the first call and kept for the life of the program, so every view registers the
    // same form.
    static const std::vector<DialogItem> items = MakeClassFormItems();
    static const DialogTemplate form{CClassEditView::kTemplateId,
                                     {0, 0, kClassFormWidth, kClassFormHeight},
                                     "ＭＳ ゴシック",
                                     9,
                                     nullptr,
                                     DS_SETFONT | WS_CHILD,
                                     0,
                                     items};
    return form;
}

} // namespace

// The class-name combo is the form's own (filled as every type editor fills it), so the shared
// selector has the ID edit, the spinner and ＵＰ / ＤＯＷＮ.
CClassEditView::CClassEditView() : CEditorFormView(kTemplateId, EditorSelector{kIdEdit, kIdSpin, 0, kUp, kDown}) {
    RegisterDialogTemplate(ClassEditForm());
}

// The ranges are wider than the set of fields, and Store ignores IDs it does not know. The ID
// edit, the name and the class combo lie below 1056, so they do not reach OnFieldChange; the
// button range likewise leaves out the form's push buttons at 1194 to 1197.
BEGIN_COMMAND_MAP(CClassEditView, CEditorFormView)
ON_EN_CHANGE(kName, OnNameChange)
ON_CBN_SELCHANGE(kClassCombo, OnClassComboChange)
ON_BN_CLICKED(kAdd, OnAddClass)
ON_BN_CLICKED(kDelete, OnDeleteClass)
ON_CONTROL_RANGE(EN_CHANGE, 1056, 1432, OnFieldChange)
ON_CONTROL_RANGE(CBN_SELCHANGE, 1056, 1432, OnFieldChange)
ON_CONTROL_RANGE(BN_CLICKED, 1342, 1425, OnFieldChange)
END_COMMAND_MAP()

CClass* CClassEditView::GetClass(int index) const {
    // Null without a document or for an index outside the array. LoadElement and the store
    // handlers use the result unchecked, so they depend on being given a valid index.
    CTamrelDoc* doc = GetTamrelDoc();
    return doc ? static_cast<CClass*>(doc->m_ClassArray.GetAtOrNull(index)) : nullptr;
}

int CClassEditView::GetElementCount() const {
    CTamrelDoc* doc = GetTamrelDoc();
    return doc ? static_cast<int>(doc->m_ClassArray.GetSize()) : 0;
}

void CClassEditView::DoDataExchange(CDataExchange* dx) {
    CEditorFormView::DoDataExchange(dx);
    DDX_CBIndex(dx, static_cast<int>(kClassCombo), m_nClassCombo);
    DDX_Text(dx, static_cast<int>(kName), m_values.name);
    const auto fields = ClassFormRules::Fields();
    // The slot picks both the field's description and its place in m_values, so the two must keep
    // the same order. The direction of the transfer is decided by dx.
    for (int slot = 0; slot < ClassFormRules::kFieldCount; ++slot) {
        const int id = static_cast<int>(fields[static_cast<std::size_t>(slot)].id);
        int& value = m_values.value[slot];
        switch (fields[static_cast<std::size_t>(slot)].kind) {
        case ClassFormRules::Kind::Number:
            DDX_Text(dx, id, value);
            break;
        case ClassFormRules::Kind::Check:
            DDX_Check(dx, id, value);
            break;
        case ClassFormRules::Kind::Combo:
        case ClassFormRules::Kind::Weapon:
            DDX_CBIndex(dx, id, value);
            break;
        }
    }
}

void CClassEditView::FillLists() {
    for (const ClassFormRules::Field& field : ClassFormRules::Fields()) {
        if (field.kind != ClassFormRules::Kind::Combo && field.kind != ClassFormRules::Kind::Weapon) continue;
        auto* combo = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(field.id)));
        if (!combo) continue;
        // Emptied first, so filling the lists again does not double the items. The items are then
        // added in code order, which makes item n stand for code n.
        combo->ResetContent();
        const int count = ClassFormRules::ComboItemCount(field.id);
        for (int item = 0; item < count; ++item)
            combo->AddString(ClassFormRules::ComboItemText(field.id, item));
    }
    // The class-name combo is not among the rules' fields and is filled separately from the
    // document.
    if (CTamrelDoc* doc = GetTamrelDoc()) FillClassNameCombo(*this, *doc);
}

void CClassEditView::LoadElement(int index) {
    // Keeps the name combo in step when the class was chosen by another route, such as the spinner
    // or ＵＰ / ＤＯＷＮ.
    m_nClassCombo = index;
    ClassFormRules::Load(*GetClass(index), m_values);
}

void CClassEditView::SetIdRange() {
    auto* spinner = static_cast<CSpinButtonCtrl*>(GetDlgItem(static_cast<int>(kIdSpin)));
    if (!spinner) return;
    // Twelve classes give 0 to 11. An empty array gives 0 to 0, not an upper end of -1.
    const int count = GetElementCount();
    spinner->SetRange32(0, count > 0 ? count - 1 : 0);
}

void CClassEditView::SelectClass(int index) { ShowElement(index); }

void CClassEditView::SelectClassObject(const CObject* shipClass) {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc || !shipClass) return;
    // A negative index means the document does not hold the object, and the form stays as it is.
    const int index = doc->m_ClassArray.IndexOfObject(shipClass);
    if (index >= 0) SelectClass(index);
}

void CClassEditView::RefillClassCombo() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    // The items are rebuilt here, so the selection is set again afterwards from the current index.
    FillClassNameCombo(*this, *doc);
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(kClassCombo))))
        combo->SetCurSel(GetCurrentIndex());
}

void CClassEditView::OnNameChange() {
    StoreOnChange([this](int i) { GetClass(i)->m_strName = m_values.name; });
    // The edit keeps its text and caret: only the name list follows.
    if (HasElement() && IsInitialised()) RefillClassCombo();
}

void CClassEditView::OnFieldChange(UINT id) {
    // Only the field of the control that changed is stored, although m_values holds the whole
    // form.
    StoreOnChange([this, id](int i) { ClassFormRules::Store(*GetClass(i), m_values, id); });
}

void CClassEditView::OnClassComboChange() {
    if (!IsInitialised() || GetElementCount() <= 0) return;
    // Brings the combo's new selection into m_nClassCombo. The class shown is then switched by
    // that index.
    UpdateData(TRUE);
    SelectClass(m_nClassCombo);
}

void CClassEditView::OnCtrlPageUp() { StepElement(1, true); }

void CClassEditView::OnCtrlPageDown() { StepElement(-1, true); }

BOOL CClassEditView::SwapElements(int first, int second) {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return FALSE;
    // The two classes trade indices, and with them their IDs on the form. The name combo lists
    // classes by index, so it has to be filled again before the swap is reported as done.
    SwapArrayItems(doc->m_ClassArray, first, second);
    FillClassNameCombo(*this, *doc);
    return TRUE;
}

void CClassEditView::OnAddClass() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc || !IsInitialised()) return;
    // The new class goes last, so with twelve classes it gets index 12. The spinner's range and
    // the combo must both include 12 before it is selected.
    doc->AppendNewClass();
    SetIdRange();
    FillClassNameCombo(*this, *doc);
    SelectClass(GetElementCount() - 1);
}

void CClassEditView::OnDeleteClass() {
    CTamrelDoc* doc = GetTamrelDoc();
    // The last class stays: the game needs one.
    if (!doc || !IsInitialised() || !HasElement() || GetElementCount() < 2) return;
    const int index = GetCurrentIndex();
    // When the document refuses, the array has not changed and the form is left alone.
    if (!doc->DeleteClass(index)) return;
    SetIdRange();
    FillClassNameCombo(*this, *doc);
    // The class that moved into the freed index is shown, or the new last one: deleting 11 of 0 to
    // 11 selects min(11, 10) = 10.
    SelectClass(std::min(index, GetElementCount() - 1));
}
