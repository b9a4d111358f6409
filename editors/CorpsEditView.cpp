/*
 * Lays out the land-weapon form from a table and connects its controls to the types in the
 * document. The constructor registers the generated template, and FillLists puts the code names
 * into the combos. When a type is shown, LoadElement copies it into m_values, and DoDataExchange
 * carries those values to the controls. A changed control comes back through OnFieldChange, which
 * stores that one field and refreshes the form if the full name changed. The list operations go
 * through the document and then refresh the form, as the array's size or order may differ
 * afterwards.
 */
#include "editors/CorpsEditView.h"

#include <iterator>
#include <vector>

#include "document/TamrelDoc.h"
#include "model/Corps.h"
#include "model/SwapArrayItems.h"
#include "platform/ComboBox.h"
#include "platform/ControlDefs.h"
#include "platform/DataExchange.h"
#include "platform/ResourceTypes.h"
#include "platform/SpinButtonCtrl.h"

IMPLEMENT_DYNCREATE(CCorpsEditView, CEditorFormView)

namespace {

using R = CCorpsEditRules;

// ---- the form: the selector row on top, then two columns of labelled fields.

enum class CorpsCell : unsigned char { Number, Text, Combo, Check };

// One labelled line of the form. column indexes kCorpsColumnLeft, and ids holds one control ID, or
// three for the date row. IDs not given are zero, which is how the layout tells a plain number
// from a date.
struct CorpsFormRow {
    int column;
    const char* label;
    CorpsCell kind;
    UINT ids[3];
};

// The order here is the order on the form: a row takes the next free line of its column. The left
// column has 16 rows and the right one 9, and kCorpsFormHeight counts on the 16, so another row on
// the left needs a larger height.
constexpr CorpsFormRow kCorpsForm[] = {
    {0, "略称", CorpsCell::Text, {R::kShortName}},
    {0, "正式名称", CorpsCell::Text, {R::kName}},
    {0, "国籍", CorpsCell::Combo, {R::kNationality}},
    {0, "種類", CorpsCell::Combo, {R::kKind}},
    {0, "戦車種類", CorpsCell::Combo, {R::kTankKind}},
    {0, "対人火力", CorpsCell::Number, {R::kAntiPersonnelFire}},
    {0, "治安維持火力", CorpsCell::Number, {R::kSecurityFire}},
    {0, "対戦車火力", CorpsCell::Number, {R::kAntiTankFire}},
    {0, "追加対戦車火力", CorpsCell::Number, {R::kExtraAntiTankFire}},
    {0, "対空火力", CorpsCell::Number, {R::kAntiAirFire}},
    {0, "耐久力", CorpsCell::Number, {R::kDurability}},
    {0, "生産鉄", CorpsCell::Number, {R::kIron}},
    {0, "動員数", CorpsCell::Number, {R::kMobilization}},
    {0, "重量", CorpsCell::Number, {R::kWeight}},
    {0, "空輸", CorpsCell::Number, {R::kAirTransport}},
    {0, "水陸両用", CorpsCell::Check, {R::kAmphibious}},
    {1, "ＧＲＰ", CorpsCell::Number, {R::kPicture}},
    {1, "史実", CorpsCell::Number, {R::kHistory}},
    {1, "秘匿ステータス", CorpsCell::Check, {R::kSecret}},
    {1, "開発ポイント残り", CorpsCell::Number, {R::kDevelopmentPoints}},
    {1, "開発コスト", CorpsCell::Number, {R::kDevelopmentCost}},
    {1, "開発カテゴリ", CorpsCell::Combo, {R::kDevelopmentCategory}},
    {1, "開発順", CorpsCell::Number, {R::kDevelopmentOrder}},
    {1, "開発ステータス", CorpsCell::Combo, {R::kDevelopmentStatus}},
    {1, "開発完了ターン", CorpsCell::Number, {R::kCompletionYear, R::kCompletionMonth, R::kCompletionPeriod}},
};

// Dialog units.
constexpr int kCorpsFormTop = 26;
// Two units more than the field height, which leaves a small gap between rows.
constexpr int kCorpsRowPitch = 14;
constexpr int kCorpsFieldHeight = 12;
constexpr int kCorpsColumnLeft[] = {6, 200};
constexpr int kCorpsLabelWidth = 70;
constexpr int kCorpsNumberWidth = 40;
constexpr int kCorpsDateWidths[] = {28, 18, 18};
constexpr int kCorpsWideWidth = 110;
// For a drop-down combo the template height covers the opened list as well, so this is far larger
// than the height of a row.
constexpr int kCorpsDroppedHeight = 100;
constexpr int kCorpsFormWidth = 380;
// With 16 rows this is 26 + 16 * 14 + 6 = 256. The last row on the left starts at 26 + 15 * 14 =
// 236 and its field ends at 248, inside the form.
constexpr int kCorpsFormHeight = kCorpsFormTop + 16 * kCorpsRowPitch + 6;
// Shared by the labels, which need no ID of their own because no handler here looks them up.
constexpr UINT kCorpsNoId = static_cast<UINT>(-1);
constexpr DWORD kCorpsEditStyle = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kCorpsComboStyle = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// Builds the control list: the selector row first, then a label and its field or fields for each
// table row. Controls are created in this order, so it is also the tab order, running down the
// left column before the right. The spinner must directly follow the ID edit, because
// UDS_AUTOBUDDY takes the control before it as its partner.
std::vector<DialogItem> MakeCorpsFormItems() {
    std::vector<DialogItem> items = {
        {kCorpsNoId, WC_STATIC, "ＩＤ", SS_LEFT, 0, {6, 8, 14, 8}},
        {R::kIdEdit, WC_EDIT, nullptr, kCorpsEditStyle, 0, {22, 6, 30, kCorpsFieldHeight}},
        {R::kIdSpinner,
         UPDOWN_CLASS,
         nullptr,
         DWORD{UDS_WRAP} | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT | UDS_AUTOBUDDY,
         0,
         {52, 6, 10, kCorpsFieldHeight}},
        {R::kTypeList, WC_COMBOBOX, nullptr, kCorpsComboStyle, 0, {66, 6, 120, 120}},
        {R::kUp, WC_BUTTON, "ＵＰ", BS_PUSHBUTTON | WS_TABSTOP, 0, {192, 5, 40, 14}},
        {R::kDown, WC_BUTTON, "ＤＯＷＮ", BS_PUSHBUTTON | WS_TABSTOP, 0, {236, 5, 40, 14}},
        {R::kAppend, WC_BUTTON, "追加", BS_PUSHBUTTON | WS_TABSTOP, 0, {286, 5, 40, 14}},
        {R::kDelete, WC_BUTTON, "削除", BS_PUSHBUTTON | WS_TABSTOP, 0, {330, 5, 40, 14}},
    };
    // One line counter for each column, both starting at zero, so the rows of the two columns
    // could be mixed in the table without leaving gaps.
    int nextRow[std::size(kCorpsColumnLeft)] = {};
    for (const CorpsFormRow& row : kCorpsForm) {
        const int left = kCorpsColumnLeft[row.column];
        // The counter goes up after use: the third row on the left gets 26 + 2 * 14 = 54.
        const int y = kCorpsFormTop + nextRow[row.column]++ * kCorpsRowPitch;
        // The label is 8 high beside a field of 12, so starting 2 lower centres it. Its width
        // stops 2 short of the field.
        items.push_back({kCorpsNoId, WC_STATIC, row.label, SS_LEFT, 0, {left, y + 2, kCorpsLabelWidth - 2, 8}});
        int x = left + kCorpsLabelWidth;
        switch (row.kind) {
        case CorpsCell::Text:
            items.push_back(
                {row.ids[0], WC_EDIT, nullptr, kCorpsEditStyle, 0, {x, y, kCorpsWideWidth, kCorpsFieldHeight}});
            break;
        case CorpsCell::Combo:
            items.push_back({row.ids[0], WC_COMBOBOX, nullptr, kCorpsComboStyle, 0, {x, y, 80, kCorpsDroppedHeight}});
            break;
        case CorpsCell::Check:
            items.push_back(
                {row.ids[0], WC_BUTTON, nullptr, BS_AUTOCHECKBOX | WS_TABSTOP, 0, {x, y, 12, kCorpsFieldHeight}});
            break;
        case CorpsCell::Number:
            // A zero second ID means a single number; the date row is the one that fills all
            // three.
            if (row.ids[1] == 0) {
                items.push_back(
                    {row.ids[0], WC_EDIT, nullptr, kCorpsEditStyle, 0, {x, y, kCorpsNumberWidth, kCorpsFieldHeight}});
                break;
            }
            // Year, month and period.
            for (int part = 0; part < 3; ++part) {
                items.push_back({row.ids[part],
                                 WC_EDIT,
                                 nullptr,
                                 kCorpsEditStyle,
                                 0,
                                 {x, y, kCorpsDateWidths[part], kCorpsFieldHeight}});
                // In the right column the fields start at 200 + 70 = 270, then 270 + 28 + 2 = 300,
                // then 300 + 18 + 2 = 320.
                x += kCorpsDateWidths[part] + 2;
            }
            break;
        }
    }
    return items;
}

// Both objects are function statics: they are built on the first call and last until the program
// ends, so the registered template and its items outlive any single view. The items are declared
// first because the template is made from them.
const DialogTemplate& CorpsEditForm() {
    static const std::vector<DialogItem> items = MakeCorpsFormItems();
    static const DialogTemplate form{CCorpsEditView::kTemplateId,
                                     {0, 0, kCorpsFormWidth, kCorpsFormHeight},
                                     "ＭＳ ゴシック",
                                     9,
                                     nullptr,
                                     DS_SETFONT | WS_CHILD,
                                     0,
                                     items};
    return form;
}

// The combos whose item number is a stored code. Each ID here needs a case in ComboNames, or its
// combo stays empty. The type list is not among them, since its lines are the types themselves.
constexpr UINT kCorpsCodeCombos[] = {R::kNationality, R::kKind, R::kTankKind, R::kDevelopmentCategory,
                                     R::kDevelopmentStatus};

} // namespace

CCorpsEditView::CCorpsEditView()
    : CEditorFormView(kTemplateId, EditorSelector{R::kIdEdit, R::kIdSpinner, R::kTypeList, R::kUp, R::kDown}) {
    // The base class is given just the template's ID, so the template has to be registered before
    // the form's window is created.
    RegisterDialogTemplate(CorpsEditForm());
}

// The ranges rest on the control numbers. EN_CHANGE runs from 1005 to 1369, which takes in the
// field edits but leaves out the ID edit, 1002. CBN_SELCHANGE runs from 1321 to 1328, which holds
// the five code combos but not the type list, 1195. A new field with an ID outside its range would
// show its value but never store a change.
BEGIN_COMMAND_MAP(CCorpsEditView, CEditorFormView)
ON_CONTROL_RANGE(EN_CHANGE, R::kShortName, R::kExtraAntiTankFire, OnFieldChange)
ON_CONTROL_RANGE(CBN_SELCHANGE, R::kNationality, R::kDevelopmentStatus, OnFieldChange)
ON_BN_CLICKED(R::kSecret, OnFieldChange)
ON_BN_CLICKED(R::kAmphibious, OnFieldChange)
ON_BN_CLICKED(R::kAppend, OnAppend)
ON_BN_CLICKED(R::kDelete, OnDelete)
END_COMMAND_MAP()

CCorps* CCorpsEditView::GetType(int index) const {
    // Null without a document or for an index outside the array; callers test for it and do
    // nothing.
    CTamrelDoc* doc = GetTamrelDoc();
    return doc ? doc->m_CorpsArray.GetAtOrNull(index) : nullptr;
}

int CCorpsEditView::GetElementCount() const {
    CTamrelDoc* doc = GetTamrelDoc();
    return doc ? doc->m_CorpsArray.GetSize() : 0;
}

CString CCorpsEditView::GetElementName(int index) const {
    const CCorps* type = GetType(index);
    return type ? type->m_strName : CString();
}

// Fills m_values alone; the controls get the values through DoDataExchange. If there is no such
// type, m_values stays as it was.
void CCorpsEditView::LoadElement(int index) {
    if (const CCorps* type = GetType(index)) CCorpsEditRules::Load(*type, m_values);
}

void CCorpsEditView::FillLists() {
    for (UINT id : kCorpsCodeCombos) {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(id)));
        if (!combo) continue;
        // Emptied first, so that filling the lists a second time does not double the names and
        // shift the codes.
        combo->ResetContent();
        // The combo style has no CBS_SORT, so AddString keeps the table's order and the item
        // number equals the code.
        for (const char* name : CCorpsEditRules::ComboNames(id))
            combo->AddString(name);
    }
}

// The one list of pairs serves both directions, from m_values to the controls and back.
// DDX_CBIndex exchanges the item number, which is the code itself, and -1 stands for no selection.
// A control missing here would leave Store with the value from the last load.
void CCorpsEditView::DoDataExchange(CDataExchange* dx) {
    CEditorFormView::DoDataExchange(dx);
    CCorpsEditRules::Values& v = m_values;
    DDX_Text(dx, R::kShortName, v.m_strShortName);
    DDX_Text(dx, R::kName, v.m_strName);
    DDX_Text(dx, R::kAntiPersonnelFire, v.m_nAntiPersonnelFire);
    DDX_Text(dx, R::kSecurityFire, v.m_nSecurityFire);
    DDX_Text(dx, R::kAntiTankFire, v.m_nAntiTankFire);
    DDX_Text(dx, R::kExtraAntiTankFire, v.m_nExtraAntiTankFire);
    DDX_Text(dx, R::kAntiAirFire, v.m_nAntiAirFire);
    DDX_Text(dx, R::kDurability, v.m_nDurability);
    DDX_Text(dx, R::kIron, v.m_nIron);
    DDX_Text(dx, R::kMobilization, v.m_nMobilization);
    DDX_Text(dx, R::kWeight, v.m_nWeight);
    DDX_Text(dx, R::kAirTransport, v.m_nAirTransport);
    DDX_Check(dx, R::kAmphibious, v.m_bAmphibious);
    DDX_CBIndex(dx, R::kNationality, v.m_nNationality);
    DDX_CBIndex(dx, R::kKind, v.m_nKind);
    DDX_CBIndex(dx, R::kTankKind, v.m_nTankKind);
    DDX_Text(dx, R::kPicture, v.m_nPicture);
    DDX_Text(dx, R::kHistory, v.m_nHistory);
    DDX_Check(dx, R::kSecret, v.m_bSecret);
    DDX_Text(dx, R::kDevelopmentPoints, v.m_nDevelopmentPoints);
    DDX_Text(dx, R::kDevelopmentCost, v.m_nDevelopmentCost);
    DDX_CBIndex(dx, R::kDevelopmentCategory, v.m_nDevelopmentCategory);
    DDX_Text(dx, R::kDevelopmentOrder, v.m_nDevelopmentOrder);
    DDX_CBIndex(dx, R::kDevelopmentStatus, v.m_nDevelopmentStatus);
    DDX_Text(dx, R::kCompletionYear, v.m_nCompletionYear);
    DDX_Text(dx, R::kCompletionMonth, v.m_nCompletionMonth);
    DDX_Text(dx, R::kCompletionPeriod, v.m_nCompletionPeriod);
}

// The range handlers pass the ID of the control that changed, and Store uses it to pick the field.
// The type is looked up by index at this moment and not kept, since appending, deleting or moving
// changes the array.
void CCorpsEditView::OnFieldChange(UINT id) {
    StoreOnChange([this, id](int index) {
        CCorps* type = GetType(index);
        if (!type) return;
        // The list shows full names: it is filled again and the type shown again in it.
        if (CCorpsEditRules::Store(*type, m_values, id) == CCorpsEditRules::After::RefillList) RefreshFromDocument();
    });
}

void CCorpsEditView::SelectTypeObject(const CCorps* type) {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc || !type) return;
    // The search is for the object itself and not for an equal name, so two types of the same name
    // are told apart.
    const int index = doc->m_CorpsArray.IndexOfObject(type);
    if (index >= 0) ShowElement(index);
}

// Page up goes towards higher indexes and page down towards lower ones; the second argument lets
// the step come round at the ends.
void CCorpsEditView::OnCtrlPageUp() { StepElement(1, true); }

void CCorpsEditView::OnCtrlPageDown() { StepElement(-1, true); }

// Exchanges two places of the type array. Without a document it reports FALSE and nothing has
// moved; the two indexes are passed on as they are given.
BOOL CCorpsEditView::SwapElements(int first, int second) {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return FALSE;
    SwapArrayItems(doc->m_CorpsArray, first, second);
    return TRUE;
}

void CCorpsEditView::OnAppend() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc || !IsInitialised()) return;
    doc->AppendNewCorps();
    // Refreshed before the new type is shown, so that the list already has a line for it to
    // select.
    RefreshFromDocument();
    // The new type is the last element: with 40 types before, the count is now 41 and index 40 is
    // shown.
    ShowElement(GetElementCount() - 1);
}

void CCorpsEditView::OnDelete() {
    CTamrelDoc* doc = GetTamrelDoc();
    // Without a shown element there is no current index to delete.
    if (!doc || !IsInitialised() || !HasElement()) return;
    // The document keeps its last type; it takes the one deleted out of everything that holds it.
    if (!doc->DeleteCorps(GetCurrentIndex())) return;
    // The same place shows the next type, or the new last one.
    RefreshFromDocument();
}
