/*
 * Edits the program-wide pool of ship names through members that hold a working copy of one entry.
 * LoadElement fills them from the pool, the data exchange moves them to and from the controls, and
 * each change handler writes its own member back to the pool through StoreOnChange. Appending and
 * the duplicate check go straight to the pool, while swapping and deleting go through the document
 * and do nothing without one. After an entry is added or deleted the form is refreshed from the
 * pool, so that the selector matches it again.
 */
#include "editors/ShipNameEditView.h"

#include <array>

#include "document/TamrelDoc.h"
#include "model/ShipName.h"
#include "model/ShipNameArray.h"
#include "platform/ComboBox.h"
#include "platform/ControlDefs.h"
#include "platform/DataExchange.h"
#include "platform/ResourceTypes.h"
#include "platform/SpinButtonCtrl.h"

IMPLEMENT_DYNCREATE(CShipNameEditView, CEditorFormView)

namespace {

using NameView = CShipNameEditView;

// Shared by the labels, which no code looks up by id.
constexpr UINT kShipNameNoId = static_cast<UINT>(-1);
constexpr DWORD kShipNameEditStyle = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kShipNameComboStyle = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kShipNameButtonStyle = BS_PUSHBUTTON | WS_TABSTOP;

// Order matters here: UDS_AUTOBUDDY makes the spinner adopt the control created just before it, so
// the ID edit must stay directly in front of it. UDS_SETBUDDYINT then writes the spinner's
// position into that edit. The order is also the tab order.
const std::array<DialogItem, 15> kShipNameItems = {{
    {kShipNameNoId, WC_STATIC, "ＩＤ", SS_LEFT, 0, {4, 6, 20, 8}},
    {NameView::kIdEdit, WC_EDIT, nullptr, kShipNameEditStyle, 0, {26, 4, 30, 12}},
    {NameView::kIdSpinner,
     UPDOWN_CLASS,
     nullptr,
     DWORD{UDS_SETBUDDYINT} | UDS_ARROWKEYS | UDS_ALIGNRIGHT | UDS_AUTOBUDDY,
     0,
     {56, 4, 10, 12}},
    {NameView::kSelector, WC_COMBOBOX, nullptr, kShipNameComboStyle, 0, {70, 4, 110, 160}},
    {kShipNameNoId, WC_STATIC, "名前", SS_LEFT, 0, {4, 24, 40, 8}},
    {NameView::kName, WC_EDIT, nullptr, kShipNameEditStyle, 0, {46, 22, 90, 12}},
    {kShipNameNoId, WC_STATIC, "タイプ", SS_LEFT, 0, {4, 40, 40, 8}},
    {NameView::kType, WC_COMBOBOX, nullptr, kShipNameComboStyle, 0, {46, 38, 90, 160}},
    {kShipNameNoId, WC_STATIC, "使用回数", SS_LEFT, 0, {4, 56, 40, 8}},
    {NameView::kUseCount, WC_EDIT, nullptr, kShipNameEditStyle, 0, {46, 54, 40, 12}},
    {NameView::kUp, WC_BUTTON, "ＵＰ", kShipNameButtonStyle, 0, {4, 74, 40, 14}},
    {NameView::kDown, WC_BUTTON, "ＤＯＷＮ", kShipNameButtonStyle, 0, {48, 74, 40, 14}},
    {NameView::kAppend, WC_BUTTON, "追加", kShipNameButtonStyle, 0, {92, 74, 40, 14}},
    {NameView::kDelete, WC_BUTTON, "削除", kShipNameButtonStyle, 0, {136, 74, 40, 14}},
    {NameView::kCheck, WC_BUTTON, "艦名チェック", kShipNameButtonStyle, 0, {4, 94, 60, 14}},
}};

const DialogTemplate kShipNameForm{
    NameView::kTemplateId, {0, 0, 190, 114}, "ＭＳ ゴシック", 9, nullptr, DS_SETFONT | WS_CHILD, 0, kShipNameItems};

// Callers holding an index that may no longer exist, such as LoadElement and GetElementName, test
// the result for null.
CShipName* PoolEntry(int index) { return GetShipNamePool().GetAtOrNull(index); }

} // namespace

CShipNameEditView::CShipNameEditView()
    : CEditorFormView(kTemplateId, EditorSelector{kIdEdit, kIdSpinner, kSelector, kUp, kDown}) {
    // The base class receives only the template's number, so the form behind that number has to be
    // registered before a window is created from it.
    RegisterDialogTemplate(kShipNameForm);
}

BEGIN_COMMAND_MAP(CShipNameEditView, CEditorFormView)
ON_EN_CHANGE(CShipNameEditView::kName, OnNameChange)
ON_CBN_SELCHANGE(CShipNameEditView::kType, OnTypeChange)
ON_EN_CHANGE(CShipNameEditView::kUseCount, OnUseCountChange)
ON_BN_CLICKED(CShipNameEditView::kAppend, OnAppend)
ON_BN_CLICKED(CShipNameEditView::kDelete, OnDelete)
ON_BN_CLICKED(CShipNameEditView::kCheck, OnCheck)
END_COMMAND_MAP()

CString CShipNameEditView::FormatSelectorLine(const CShipName& entry) {
    CString line;
    // A name "ABC" used twice gives "ABC", twelve spaces and ":2". The 15 is a minimum: a longer
    // name is not cut but pushes the count to the right.
    line.Format("%-15s:%d", entry.m_strName.GetString(), entry.m_nUseCount);
    return line;
}

int CShipNameEditView::GetElementCount() const { return GetShipNamePoolSize(); }

void CShipNameEditView::LoadElement(int index) {
    const CShipName* entry = PoolEntry(index);
    // Without an entry the members keep their previous values.
    if (!entry) return;
    m_strName = entry->m_strName;
    m_nType = entry->m_nNameType;
    m_nUseCount = entry->m_nUseCount;
}

CString CShipNameEditView::GetElementName(int index) const {
    const CShipName* entry = PoolEntry(index);
    return entry ? FormatSelectorLine(*entry) : CString();
}

void CShipNameEditView::FillLists() {
    auto* types = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(kType)));
    if (!types) return;
    // Emptied first, because a second filling would otherwise append the names again.
    types->ResetContent();
    // The position in this list is the number stored as the entry's type, so the names must stay
    // in the order of the type values and the combo must not be sorted.
    for (const char* name : kShipNameTypeNames)
        types->AddString(name);
}

BOOL CShipNameEditView::SwapElements(int first, int second) {
    CTamrelDoc* doc = GetTamrelDoc();
    return doc && doc->SwapShipNames(first, second) ? TRUE : FALSE;
}

// With an empty pool, appending is the one action that makes sense, as it needs no current entry.
bool CShipNameEditView::StaysEnabledWithoutElement(UINT id) const { return id == kAppend; }

void CShipNameEditView::DoDataExchange(CDataExchange* dx) {
    CEditorFormView::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(kName), m_strName);
    DDX_CBIndex(dx, static_cast<int>(kType), m_nType);
    DDX_Text(dx, static_cast<int>(kUseCount), m_nUseCount);
}

void CShipNameEditView::OnNameChange() {
    // Tells whether the store step really ran; the selector is rebuilt only then.
    bool stored = false;
    StoreOnChange([&](int i) {
        PoolEntry(i)->m_strName = m_strName;
        stored = true;
    });
    if (!stored) return;
    // The selector shows the new name at once.
    FillSelector();
    // Refilling replaces the selector's lines, so the current entry is shown again afterwards.
    ShowElement(GetCurrentIndex());
}

void CShipNameEditView::OnTypeChange() {
    // The selector line does not contain the type, so it needs no refilling.
    StoreOnChange([&](int i) { PoolEntry(i)->m_nNameType = m_nType; });
}

void CShipNameEditView::OnUseCountChange() {
    StoreOnChange([&](int i) { PoolEntry(i)->m_nUseCount = m_nUseCount; });
}

void CShipNameEditView::OnAppend() {
    if (!IsInitialised()) return;
    const int added = GetShipNamePool().AppendEmpty();
    // The refresh comes first so that the selector already has a line for the new entry when it is
    // shown.
    RefreshFromDocument();
    ShowElement(added);
}

void CShipNameEditView::OnDelete() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc || !IsInitialised() || !HasElement()) return;
    if (!doc->DeleteShipName(GetCurrentIndex())) return;
    // The same index shows the next entry, or the new last one; an empty pool leaves only 追加.
    RefreshFromDocument();
}

void CShipNameEditView::OnCheck() { GetShipNamePool().CheckDuplicates(); }

void CShipNameEditView::RefreshOnActivation() {
    // With 10 names left, a shown index of 12 falls back to 0. An empty pool has no first entry to
    // show, so there only the refresh runs.
    if (GetCurrentIndex() >= GetElementCount() && GetElementCount() > 0) ShowElement(0);
    RefreshFromDocument();
}
