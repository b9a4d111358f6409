/*
 * Edits one entry of the construction schedule passed to SetSchedule, using the members as a stage
 * between entry and controls. LoadElement translates the entry into combo items, date parts and a
 * check state; the data exchange moves these to and from the controls, and each handler stores one
 * field through StoreOnChange. Names, class and due date also appear in the entry list, so their
 * handlers refill it after storing. SelectEntry then loads the fields again from the entry, which
 * for year and period happens only in certain cases.
 */
#include "editors/ShipProductEditView.h"

#include <memory>

#include "document/TamrelDoc.h"
#include "editors/ShipProductEditRules.h"
#include "editors/TypeNameCombos.h"
#include "industry/UsaShipProduct.h"
#include "industry/UsaShipProductArray.h"
#include "model/ClassArray.h"
#include "model/ShipNameArray.h"
#include "model/TurnDate.h"
#include "platform/ComboBox.h"
#include "platform/ControlDefs.h"
#include "platform/DataExchange.h"
#include "platform/ResourceTypes.h"
#include "platform/SpinButtonCtrl.h"

IMPLEMENT_DYNCREATE(CShipProductEditView, CEditorFormView)

namespace {

using ScheduleView = CShipProductEditView;
using ScheduleRules = CShipProductEditRules;

// Dialog units: the selector on top, one row a field under it, the buttons at the bottom.
constexpr UINT kScheduleFormNoId = 0xFFFF;
constexpr DWORD kScheduleEditStyle = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kScheduleComboStyle = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// The ID edit must stay directly before the spinner, which takes the preceding control as its
// buddy through UDS_AUTOBUDDY. UDS_WRAP lets the spinner run from one end of its range to the
// other.
constexpr DialogItem kScheduleFormItems[] = {
    {kScheduleFormNoId, WC_STATIC, "ＩＤ", SS_LEFT, 0, {6, 8, 20, 8}},
    {ScheduleView::kIdEdit, WC_EDIT, nullptr, kScheduleEditStyle, 0, {28, 6, 34, 12}},
    {ScheduleView::kIdSpinner,
     UPDOWN_CLASS,
     nullptr,
     DWORD{UDS_WRAP} | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT | UDS_AUTOBUDDY,
     0,
     {62, 6, 10, 12}},
    {ScheduleView::kEntryList, WC_COMBOBOX, nullptr, kScheduleComboStyle, 0, {76, 6, 264, 160}},
    {kScheduleFormNoId, WC_STATIC, "艦名指定", SS_LEFT, 0, {6, 26, 40, 8}},
    {ScheduleView::kShipName, WC_COMBOBOX, nullptr, kScheduleComboStyle, 0, {50, 24, 100, 160}},
    {kScheduleFormNoId, WC_STATIC, "艦型", SS_LEFT, 0, {6, 44, 40, 8}},
    {ScheduleView::kClass, WC_COMBOBOX, nullptr, kScheduleComboStyle, 0, {50, 42, 100, 160}},
    {kScheduleFormNoId, WC_STATIC, "ターン", SS_LEFT, 0, {6, 62, 40, 8}},
    {ScheduleView::kYear, WC_EDIT, nullptr, kScheduleEditStyle, 0, {50, 60, 28, 12}},
    {ScheduleView::kMonth, WC_EDIT, nullptr, kScheduleEditStyle, 0, {82, 60, 18, 12}},
    {ScheduleView::kPeriod, WC_EDIT, nullptr, kScheduleEditStyle, 0, {104, 60, 18, 12}},
    {ScheduleView::kTurnText, WC_STATIC, nullptr, SS_LEFT, 0, {126, 62, 60, 8}},
    {ScheduleView::kBuilt, WC_BUTTON, "建造済み", BS_AUTOCHECKBOX | WS_TABSTOP, 0, {50, 78, 60, 12}},
    {ScheduleView::kAdd, WC_BUTTON, "追加", BS_PUSHBUTTON | WS_TABSTOP, 0, {50, 96, 40, 14}},
    {ScheduleView::kDelete, WC_BUTTON, "削除", BS_PUSHBUTTON | WS_TABSTOP, 0, {94, 96, 40, 14}},
};
constexpr DialogTemplate kScheduleForm{
    ScheduleView::kTemplateId, {0, 0, 346, 116}, "ＭＳ ゴシック", 9, nullptr, DS_SETFONT | WS_CHILD, 0,
    kScheduleFormItems};

} // namespace

CShipProductEditView::CShipProductEditView()
    : CEditorFormView(kTemplateId, EditorSelector{kIdEdit, kIdSpinner, kEntryList, 0, 0}) {
    RegisterDialogTemplate(kScheduleForm);
}

BEGIN_COMMAND_MAP(CShipProductEditView, CEditorFormView)
ON_CBN_SELCHANGE(CShipProductEditView::kShipName, OnShipNameChange)
ON_CBN_SELCHANGE(CShipProductEditView::kClass, OnClassChange)
ON_EN_CHANGE(CShipProductEditView::kYear, OnYearChange)
ON_EN_CHANGE(CShipProductEditView::kMonth, OnMonthChange)
ON_EN_CHANGE(CShipProductEditView::kPeriod, OnPeriodChange)
ON_BN_CLICKED(CShipProductEditView::kBuilt, OnBuiltClicked)
ON_BN_CLICKED(CShipProductEditView::kAdd, OnAdd)
ON_BN_CLICKED(CShipProductEditView::kDelete, OnDelete)
END_COMMAND_MAP()

CUsaShipProduct* CShipProductEditView::GetEntry(int index) const {
    // Null before a schedule is set, which lets the callers that test the entry cover that case
    // too.
    return m_pSchedule ? m_pSchedule->GetAtOrNull(index) : nullptr;
}

// A document is required as well as a schedule, because loading an entry reads the document's
// class array. Without either of them the form counts as empty.
int CShipProductEditView::GetElementCount() const { return m_pSchedule && GetTamrelDoc() ? m_pSchedule->GetSize() : 0; }

CString CShipProductEditView::GetElementName(int index) const {
    const CUsaShipProduct* entry = GetEntry(index);
    return entry ? ScheduleRules::FormatEntryLine(*entry) : CString();
}

void CShipProductEditView::LoadElement(int index) {
    const CUsaShipProduct* entry = GetEntry(index);
    if (!entry) return;
    // The pool size is the item number of 不定, so an entry without a fixed name selects the line
    // after the last name.
    m_nShipNameItem = ScheduleRules::GetShipNameItem(entry->m_nShipNameIndex, GetShipNamePoolSize());
    m_nClassItem = ScheduleRules::GetClassItem(GetTamrelDoc()->m_ClassArray, entry->m_pClass);
    CTurnDate date{};
    // The entry has no separate date fields; year, month and period are derived from its turn at
    // each load.
    date.SetTurn(entry->m_nTurn);
    m_nYear = date.m_nYear;
    m_nMonth = date.m_nMonth;
    m_nPeriod = date.m_nPeriod;
    m_strTurnText = ScheduleRules::FormatTurnNumber(m_nYear, m_nMonth, m_nPeriod);
    // Any nonzero flag becomes 1, the checked state of the box.
    m_bBuilt = entry->m_bBuilt != 0 ? 1 : 0;
}

void CShipProductEditView::FillLists() {
    FillShipNameCombo();
    FillClassCombo();
}

void CShipProductEditView::FillShipNameCombo() {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(kShipName)));
    if (!combo) return;
    // The lists are filled again on a refresh, so old lines have to go first.
    combo->ResetContent();
    const int count = GetShipNamePoolSize();
    for (int i = 0; i < count; ++i)
        combo->AddString(GetShipNamePoolText(i));
    // Added after all the names, because GetShipNameItem expects it at the item equal to the pool
    // size. The names before it must keep pool order, since an item number is stored as a pool
    // index.
    combo->AddString(ScheduleRules::kNameNotFixed);
}

void CShipProductEditView::FillClassCombo() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    FillClassNameCombo(*this, *doc, static_cast<int>(kClass));
    // This line has to follow the classes: GetClassItem gives an entry without a class the item
    // number equal to the class count.
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(kClass))))
        combo->AddString(ScheduleRules::kNoClass);
}

void CShipProductEditView::FillEntryList() {
    FillSelector();
    // Setting the selection from code sends no CBN_SELCHANGE, so this does not come back as a
    // choice by the user.
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(kEntryList))))
        combo->SetCurSel(GetCurrentIndex());
}

void CShipProductEditView::DoDataExchange(CDataExchange* dx) {
    CEditorFormView::DoDataExchange(dx);
    // Both combos are exchanged as item numbers, not as stored values; the handlers translate them
    // before storing.
    DDX_CBIndex(dx, static_cast<int>(kShipName), m_nShipNameItem);
    DDX_CBIndex(dx, static_cast<int>(kClass), m_nClassItem);
    DDX_Text(dx, static_cast<int>(kYear), m_nYear);
    DDX_Text(dx, static_cast<int>(kMonth), m_nMonth);
    DDX_Text(dx, static_cast<int>(kPeriod), m_nPeriod);
    DDX_Text(dx, static_cast<int>(kTurnText), m_strTurnText);
    DDX_Check(dx, static_cast<int>(kBuilt), m_bBuilt);
}

void CShipProductEditView::OnShipNameChange() {
    StoreOnChange([this](int i) {
        // The pool size must be the one the combo was filled with. With 40 names, item 40 is 不定
        // and stores -1; against a larger pool the same item would count as a name.
        GetEntry(i)->m_nShipNameIndex = ScheduleRules::GetShipNameOfItem(m_nShipNameItem, GetShipNamePoolSize());
        // The list line is built from the entry, so it is refilled only after the new value has
        // been stored.
        FillEntryList();
        SelectEntry(i);
    });
}

void CShipProductEditView::OnClassChange() {
    StoreOnChange([this](int i) {
        // The entry refers to the class object itself, not to its position in the array. なし lies
        // past the last class and stores null.
        GetEntry(i)->m_pClass = ScheduleRules::GetClassOfItem(GetTamrelDoc()->m_ClassArray, m_nClassItem);
        FillEntryList();
        SelectEntry(i);
    });
}

// The year is typed digit by digit under the month and period shown: the fields are loaded again
// only when the date has become turn 0.
void CShipProductEditView::OnYearChange() {
    StoreOnChange([this](int i) {
        // A reference into the entry: the assignment below is the store itself.
        int& turn = GetEntry(i)->m_nTurn;
        // The new turn is worked out from the stored turn, so month and period come from the entry
        // and not from their edit fields.
        turn = ScheduleRules::ReplaceDatePart(turn, ScheduleRules::DatePart::Year, m_nYear);
        FillEntryList();
        if (turn == 0) SelectEntry(i);
    });
}

void CShipProductEditView::OnMonthChange() {
    StoreOnChange([this](int i) {
        int& turn = GetEntry(i)->m_nTurn;
        turn = ScheduleRules::ReplaceDatePart(turn, ScheduleRules::DatePart::Month, m_nMonth);
        FillEntryList();
        // Every change of month loads the fields again, so they show the date that the stored turn
        // stands for.
        SelectEntry(i);
    });
}

void CShipProductEditView::OnPeriodChange() {
    // Taken before StoreOnChange, as m_nPeriod holds the newly typed value by the time the store
    // step runs.
    const int before = m_nPeriod;
    StoreOnChange([this, before](int i) {
        int& turn = GetEntry(i)->m_nTurn;
        turn = ScheduleRules::ReplaceDatePart(turn, ScheduleRules::DatePart::Period, m_nPeriod);
        FillEntryList();
        // Typing 0 over 2 stores turn 0, and the fields are loaded again to show the date of that
        // turn. Typing 3 over 2 leaves the fields as they are.
        if (ScheduleRules::PeriodChangeReloads(before, m_nPeriod)) SelectEntry(i);
    });
}

void CShipProductEditView::OnBuiltClicked() {
    // The entry list does not show this flag, so nothing has to be refilled.
    StoreOnChange([this](int i) { GetEntry(i)->m_bBuilt = m_bBuilt != 0 ? 1 : 0; });
}

void CShipProductEditView::OnAdd() {
    if (!IsInitialised() || !m_pSchedule) return;
    // No name, no class, turn 0, not built.
    const int added = m_pSchedule->Add(std::make_unique<CUsaShipProduct>().release());
    // Refreshing before the selection gives the entry list its new line, which SelectEntry then
    // needs.
    RefreshFromDocument();
    SelectEntry(added);
}

void CShipProductEditView::OnDelete() {
    // Deleting needs an entry to be shown, while OnAdd also works on an empty schedule and
    // therefore tests only for the schedule itself.
    if (!IsInitialised() || !HasElement()) return;
    // The document's schedules own their entries; the one after it is shown at the same index,
    // the new last one when it was the last, and the form is disabled when none is left.
    m_pSchedule->RemoveOwnedElementAt(GetCurrentIndex());
    RefreshFromDocument();
}
