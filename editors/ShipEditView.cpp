/*
 * Edits one ship of the document's ship array through a form built in code. LoadElement copies the
 * ship into members, and DoDataExchange carries the members to and from the controls. A changed
 * control comes to OnFieldChange, which has StoreField write that one member back into the ship,
 * while the buttons change the ship directly and then show it again. Combo items are exchanged by
 * index, so the order in which the lists are filled must match the document's arrays. m_bHasAir
 * and m_bHasCargo tie the parts together: they decide which load rows are enabled, blanked and
 * exchanged, so they must be set from the ship before any of that happens.
 */
#include "editors/ShipEditView.h"

#include <iterator>
#include <span>
#include <vector>

#include "document/TamrelDoc.h"
#include "editors/ShipNamePickDlg.h"
#include "editors/ShipProductEditRules.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/AirList.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/Corps.h"
#include "model/CorpsArray.h"
#include "model/Materials.h"
#include "model/Ship.h"
#include "model/SwapArrayItems.h"
#include "model/TurnDate.h"
#include "platform/ComboBox.h"
#include "platform/ControlDefs.h"
#include "platform/DataExchange.h"
#include "platform/ResourceTypes.h"
#include "platform/SpinButtonCtrl.h"

IMPLEMENT_DYNCREATE(CShipEditView, CEditorFormView)

namespace {

using ShipIds = CShipEditRules;
using ShipDate = CShipProductEditRules;

// Shared by the labels and the group box, which no code looks up by id.
constexpr UINT kShipFormNoId = static_cast<UINT>(-1);
constexpr DWORD kShipFormEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// There is no CBS_SORT here on purpose: a sorted list would break the match between an item's
// index and its place in the document's arrays.
constexpr DWORD kShipFormCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kShipFormButton = BS_PUSHBUTTON | WS_TABSTOP;
// Dialog units: three columns, the ship's own fields, its load lists, its dock and refit.
constexpr int kShipFormLeft = 4;
// Where the controls of the left column begin. Their labels get what lies before it less a gap of
// 2: 62 - 4 - 2 = 56 units.
constexpr int kShipFormField = 62;
constexpr int kShipFormLoadLeft = 226;
constexpr int kShipFormDockLeft = 416;
constexpr int kShipFormPitch = 14;
constexpr int kShipFormHeight = 12;
// A combo's height in a template includes its dropped list, so this is far more than the one row
// that the closed combo takes.
constexpr int kShipFormDropped = 140;
// The dock column is the rightmost: 416 + 130 = 546, which leaves a margin of 6.
constexpr int kShipFormWidth = 552;
// The left column's last buttons start at 193 and are 14 high, so they end at 207. Another row
// there needs a larger value.
constexpr int kShipFormBottom = 212;

// Text sits 2 units lower than the edit beside it and is 8 high, which centres it on the 12-unit
// row.
DialogItem ShipLabel(const char* text, int x, int y, int width) {
    return {kShipFormNoId, WC_STATIC, text, SS_LEFT, 0, {x, y + 2, width, kShipFormHeight - 4}};
}
DialogItem ShipEdit(UINT id, int x, int y, int width) {
    return {id, WC_EDIT, nullptr, kShipFormEdit, 0, {x, y, width, kShipFormHeight}};
}
DialogItem ShipCombo(UINT id, int x, int y, int width) {
    return {id, WC_COMBOBOX, nullptr, kShipFormCombo, 0, {x, y, width, kShipFormDropped}};
}
// One unit taller than an edit at the top and at the bottom, so a button stays centred on its row.
// Its 14 units fill the whole pitch, and buttons on adjoining rows would touch.
DialogItem ShipButton(UINT id, const char* text, int x, int y, int width) {
    return {id, WC_BUTTON, text, kShipFormButton, 0, {x, y - 1, width, kShipFormHeight + 2}};
}

// Lays out the controls from top to bottom in each column. The order of the items is also the tab
// order, so a new control belongs next to its neighbours on the form and not at the end.
std::vector<DialogItem> MakeShipFormItems() {
    constexpr int left = kShipFormLeft;
    constexpr int field = kShipFormField;
    constexpr int labelWidth = field - left - 2;
    // The spin control must directly follow the id edit: UDS_AUTOBUDDY takes the control before it
    // as its buddy, and UDS_SETBUDDYINT writes the number there.
    std::vector<DialogItem> items = {
        ShipLabel("ＩＤ：", left, 4, labelWidth),
        ShipEdit(ShipIds::kIdEdit, field, 4, 30),
        {ShipIds::kIdSpin,
         UPDOWN_CLASS,
         nullptr,
         DWORD{UDS_WRAP} | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT | UDS_AUTOBUDDY,
         0,
         {field + 30, 4, 10, kShipFormHeight}},
        ShipCombo(ShipIds::kSelector, field + 44, 4, 110),
    };
    // The first row below the id line, at 20.
    int y = 4 + 16;
    // Adds the label, returns the row's y and moves on to the next row: the first call returns 20
    // and leaves y at 34. A null label takes a row without text. Called inside the arguments of
    // push_back, it runs first, so the label comes before its control in the items.
    const auto row = [&](const char* label) {
        if (label) items.push_back(ShipLabel(label, left, y, labelWidth));
        const int at = y;
        y += kShipFormPitch;
        return at;
    };
    items.push_back(ShipCombo(ShipIds::kLocation, field, row("所属："), 110));
    items.push_back(ShipCombo(ShipIds::kAllegiance, field, row("勢力"), 60));
    items.push_back(ShipCombo(ShipIds::kState, field, row("状態："), 80));
    int at = row("シップ名ＩＤ：");
    items.push_back(ShipEdit(ShipIds::kNameId, field, at, 40));
    items.push_back(ShipButton(ShipIds::kPickName, "個艦名検索", field + 44, at, 56));
    // Has no text of its own: LoadElement writes the name here directly, and no exchange covers
    // it.
    items.push_back({ShipIds::kShownName, WC_STATIC, nullptr, SS_LEFT, 0, {field, row(nullptr) + 2, 110, 8}});
    at = row(nullptr);
    items.push_back(ShipButton(ShipIds::kUseOwnName, "直接艦名", left, at, labelWidth));
    items.push_back(ShipEdit(ShipIds::kOwnName, field, at, 80));
    items.push_back(ShipCombo(ShipIds::kClass, field, row("クラス："), 110));
    items.push_back(ShipEdit(ShipIds::kLowerSteps, field, row("下部ステップ："), 40));
    items.push_back(ShipEdit(ShipIds::kUpperSteps, field, row("上部ステップ："), 40));
    items.push_back(ShipEdit(ShipIds::kFuel, field, row("搭載燃料："), 40));
    at = row("武器使用回数：");
    // One edit for each slot, every 30 units and 28 wide: x is 62, 92, 122 and so on.
    for (std::size_t slot = 0; slot < ShipIds::kWeaponUses.size(); ++slot)
        items.push_back(ShipEdit(ShipIds::kWeaponUses[slot], field + static_cast<int>(slot) * 30, at, 28));
    // The 2 here and the 6 below shift only these buttons, not the running y: the rows at 174 and
    // 188 put their controls at 176 and 194.
    at = row(nullptr) + 2;
    items.push_back(ShipButton(ShipIds::kFill, "満タン", left, at, 40));
    items.push_back(ShipButton(ShipIds::kClear, "クリア", left + 44, at, 40));
    at = row(nullptr) + 6;
    items.push_back(ShipButton(ShipIds::kUp, "ＵＰ", left, at, 40));
    items.push_back(ShipButton(ShipIds::kDown, "ＤＯＷＮ", left + 44, at, 40));
    items.push_back(ShipButton(ShipIds::kAppend, "追加", left + 88, at, 40));
    items.push_back(ShipButton(ShipIds::kDelete, "削除", left + 132, at, 40));

    // The load lists: a type or kind combo per row with its two numbers, then the list's size.
    constexpr int load = kShipFormLoadLeft;
    items.push_back(ShipLabel("搭載航空機:：", load, 4, 80));
    // The running y starts again for the second column. Everything below the aircraft rows is
    // placed from it, so a change of kAirRows moves the cargo block along.
    y = 18;
    for (int r = 0; r < ShipIds::kAirRows; ++r, y += kShipFormPitch) {
        const auto k = static_cast<std::size_t>(r);
        items.push_back(ShipCombo(ShipIds::kAirType[k], load, y, 90));
        items.push_back(ShipEdit(ShipIds::kAirNotMoved[k], load + 94, y, 34));
        items.push_back(ShipEdit(ShipIds::kAirMoved[k], load + 132, y, 34));
    }
    items.push_back(ShipLabel("最大機種数", load, y, 50));
    items.push_back(ShipEdit(ShipIds::kAirSlots, load + 54, y, 24));
    items.push_back(ShipButton(ShipIds::kOpenAir, "開く", load + 84, y, 36));
    items.push_back(ShipButton(ShipIds::kCloseAir, "閉じる", load + 124, y, 36));
    y += kShipFormPitch + 6;
    items.push_back(ShipLabel("搭載物資:：", load, y, 80));
    y += kShipFormPitch;
    for (int r = 0; r < ShipIds::kCargoRows; ++r, y += kShipFormPitch) {
        const auto k = static_cast<std::size_t>(r);
        items.push_back(ShipCombo(ShipIds::kCargoKind[k], load, y, 90));
        items.push_back(ShipEdit(ShipIds::kCargoFirst[k], load + 94, y, 40));
        items.push_back(ShipEdit(ShipIds::kCargoSecond[k], load + 138, y, 40));
    }
    items.push_back(ShipLabel("最大種類数", load, y, 50));
    items.push_back(ShipEdit(ShipIds::kCargoKinds, load + 54, y, 24));
    items.push_back(ShipButton(ShipIds::kOpenCargo, "開く", load + 84, y, 36));
    items.push_back(ShipButton(ShipIds::kCloseCargo, "閉じる", load + 124, y, 36));

    // The refit date, the dock's work and the repair ship.
    constexpr int dock = kShipFormDockLeft;
    items.push_back(ShipLabel("改装許可ターン", dock, 4, 80));
    items.push_back(ShipEdit(ShipIds::kRefitYear, dock, 18, 30));
    items.push_back(ShipEdit(ShipIds::kRefitMonth, dock + 34, 18, 20));
    items.push_back(ShipEdit(ShipIds::kRefitPeriod, dock + 58, 18, 20));
    // The frame covers y 36 to 112, and the controls placed inside it end at 104.
    items.push_back({kShipFormNoId, WC_BUTTON, "ドックステータス", BS_GROUPBOX, 0, {dock, 36, 130, 76}});
    items.push_back(ShipLabel("ドック", dock + 6, 48, 44));
    items.push_back(ShipEdit(ShipIds::kDockNumber, dock + 54, 48, 30));
    items.push_back(ShipLabel("ステータス", dock + 6, 62, 44));
    items.push_back(ShipCombo(ShipIds::kDockWork, dock + 54, 62, 70));
    items.push_back(ShipLabel("緊急工事", dock + 6, 76, 44));
    items.push_back(ShipEdit(ShipIds::kEmergencyWork, dock + 54, 76, 30));
    // BS_AUTOCHECKBOX turns the mark itself before BN_CLICKED is sent, so the handler already
    // finds the new state.
    items.push_back(
        {ShipIds::kWorkStopped, WC_BUTTON, "工事停止", BS_AUTOCHECKBOX | WS_TABSTOP, 0, {dock + 6, 92, 70, 12}});
    items.push_back(ShipLabel("修理登録", dock, 120, 50));
    items.push_back(ShipCombo(ShipIds::kRepairShip, dock, 132, 130));
    return items;
}

// Both objects are built at the first call and live until the program ends, so the returned
// reference stays good for each later view. The items come first because the form is made from
// them.
const DialogTemplate& ShipEditForm() {
    static const std::vector<DialogItem> items = MakeShipFormItems();
    static const DialogTemplate form{CShipEditView::kTemplateId,
                                     {0, 0, kShipFormWidth, kShipFormBottom},
                                     "ＭＳ ゴシック",
                                     9,
                                     nullptr,
                                     DS_SETFONT | WS_CHILD,
                                     0,
                                     items};
    return form;
}

// Refills a combo in the order given. ResetContent also drops the selection, so the caller has to
// see to it that the ship is shown again. An id without a control is passed over.
void FillShipEditCombo(CWnd& form, UINT id, const std::vector<CString>& names) {
    auto* combo = static_cast<CComboBox*>(form.GetDlgItem(static_cast<int>(id)));
    if (!combo) return;
    combo->ResetContent();
    for (const CString& name : names)
        combo->AddString(name);
}

std::vector<CString> ShipEditNames(std::span<const char* const> names) { return {names.begin(), names.end()}; }

// Must accept exactly the ids that StoreAirField knows: that method takes an id it finds in none
// of its rows for the capacity.
bool IsShipEditAirControl(UINT id) {
    for (int r = 0; r < ShipIds::kAirRows; ++r) {
        const auto k = static_cast<std::size_t>(r);
        if (id == ShipIds::kAirType[k] || id == ShipIds::kAirNotMoved[k] || id == ShipIds::kAirMoved[k]) return true;
    }
    return id == ShipIds::kAirSlots;
}

// The cargo counterpart, under the same condition towards StoreCargoField, whose last branch is
// the number of kinds.
bool IsShipEditCargoControl(UINT id) {
    for (int r = 0; r < ShipIds::kCargoRows; ++r) {
        const auto k = static_cast<std::size_t>(r);
        if (id == ShipIds::kCargoKind[k] || id == ShipIds::kCargoFirst[k] || id == ShipIds::kCargoSecond[k])
            return true;
    }
    return id == ShipIds::kCargoKinds;
}

// The row of a control among the ids, -1 when it is not one of them.
template <std::size_t N> int ShipEditRowOf(const std::array<UINT, N>& ids, UINT id) {
    for (std::size_t i = 0; i < N; ++i)
        if (ids[i] == id) return static_cast<int>(i);
    return -1;
}

} // namespace

// The selector ids go to the base class, which is why kUp and kDown have no entry in the command
// map below. The template is registered here because it has to be known before a window is created
// from kTemplateId.
CShipEditView::CShipEditView()
    : CEditorFormView(kTemplateId,
                      EditorSelector{Rules::kIdEdit, Rules::kIdSpin, Rules::kSelector, Rules::kUp, Rules::kDown}) {
    RegisterDialogTemplate(ShipEditForm());
}

// A range entry takes each id between its two ends, so the numbering of the constants decides what
// reaches OnFieldChange. A new edit or combo needs an id inside the matching range, or its changes
// are never stored.
BEGIN_COMMAND_MAP(CShipEditView, CEditorFormView)
ON_CONTROL_RANGE(EN_CHANGE, ShipIds::kDockNumber, ShipIds::kEmergencyWork, OnFieldChange)
ON_CONTROL_RANGE(CBN_SELCHANGE, ShipIds::kRepairShip, ShipIds::kAllegiance, OnFieldChange)
ON_CONTROL_RANGE(BN_CLICKED, ShipIds::kWorkStopped, ShipIds::kWorkStopped, OnFieldChange)
ON_BN_CLICKED(ShipIds::kPickName, OnPickName)
ON_BN_CLICKED(ShipIds::kUseOwnName, OnUseOwnName)
ON_BN_CLICKED(ShipIds::kFill, OnFill)
ON_BN_CLICKED(ShipIds::kClear, OnClear)
ON_BN_CLICKED(ShipIds::kOpenAir, OnOpenAir)
ON_BN_CLICKED(ShipIds::kCloseAir, OnCloseAir)
ON_BN_CLICKED(ShipIds::kOpenCargo, OnOpenCargo)
ON_BN_CLICKED(ShipIds::kCloseCargo, OnCloseCargo)
ON_BN_CLICKED(ShipIds::kAppend, OnAppend)
ON_BN_CLICKED(ShipIds::kDelete, OnDelete)
END_COMMAND_MAP()

BOOL CShipEditView::ExchangeData(BOOL saveAndValidate) {
    // The exchange makes the form the owner of the message box of a refused value.
    const bool wasBusy = m_bBusy;
    // The earlier value is put back afterwards instead of false, so an exchange started during
    // another one does not clear the mark of the outer one.
    m_bBusy = true;
    // The call names the base class because the override of UpdateData leads back here and would
    // recurse without end.
    const BOOL done = CEditorFormView::UpdateData(saveAndValidate);
    m_bBusy = wasBusy;
    return done;
}

// Null without a document and for an index that holds no ship. StoreField relies on this when "なし"
// is chosen as the repair ship.
CShip* CShipEditView::GetShip(int index) const {
    CTamrelDoc* doc = GetTamrelDoc();
    return doc ? doc->m_ShipArray.GetAtOrNull(index) : nullptr;
}

CShip* CShipEditView::GetShownShip() const {
    return IsInitialised() && HasElement() ? GetShip(GetCurrentIndex()) : nullptr;
}

// Also serves as the index of "なし" in the repair list, which follows the last ship.
int CShipEditView::GetElementCount() const {
    CTamrelDoc* doc = GetTamrelDoc();
    return doc ? doc->m_ShipArray.GetSize() : 0;
}

CString CShipEditView::GetElementName(int index) const {
    CString name;
    if (const CShip* ship = GetShip(index)) ship->GetShipName(name);
    return name;
}

// Appending needs no ship shown, so a ship can still be added when there is none to edit.
bool CShipEditView::StaysEnabledWithoutElement(UINT id) const { return id == Rules::kAppend; }

// In the lists of points, classes, aircraft and cargo "なし" comes last, so its index equals the
// number of real entries: with 40 points it is item 40, the value LoadElement gives m_nLocation
// for a ship without a place. State, allegiance and dock work have no such entry, and their stored
// value is the item index itself.
void CShipEditView::FillLists() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    std::vector<CString> names;
    for (int i = 0; i < doc->GetPointCount(); ++i)
        names.push_back(doc->GetPointName(i));
    names.emplace_back(Rules::kNone);
    FillShipEditCombo(*this, Rules::kLocation, names);
    FillShipEditCombo(*this, Rules::kState, ShipEditNames(Rules::StateNames()));
    FillShipEditCombo(*this, Rules::kAllegiance, ShipEditNames(Rules::AllegianceNames()));
    FillShipEditCombo(*this, Rules::kDockWork, ShipEditNames(Rules::DockWorkNames()));
    names.clear();
    for (int i = 0; i < doc->m_ClassArray.GetSize(); ++i)
        names.push_back(doc->m_ClassArray.GetAtOrNull(i)->m_strName);
    names.emplace_back(Rules::kNone);
    FillShipEditCombo(*this, Rules::kClass, names);
    names.clear();
    for (int i = 0; i < doc->m_AirArray.GetSize(); ++i)
        names.push_back(doc->m_AirArray.GetAtOrNull(i)->m_strShortName);
    names.emplace_back(Rules::kNone);
    for (UINT id : Rules::kAirType)
        FillShipEditCombo(*this, id, names);
    // Materials come first, then the corps, then "なし", all in one list. With 5 materials, the
    // corps at index 2 would be item 7. GetCargoKindItem and SetCargoKindItem have to count in
    // this same order.
    names = {std::begin(kMaterialNames), std::end(kMaterialNames)};
    for (int i = 0; i < doc->m_CorpsArray.GetSize(); ++i)
        names.push_back(doc->m_CorpsArray.GetAtOrNull(i)->m_strName);
    names.emplace_back(Rules::kNone);
    for (UINT id : Rules::kCargoKind)
        FillShipEditCombo(*this, id, names);
    FillRepairList();
}

// Separate from FillLists because a rename or a swap makes only the ships' names stale. An item's
// index is the ship's index in the array.
void CShipEditView::FillRepairList() {
    std::vector<CString> names;
    for (int i = 0; i < GetElementCount(); ++i)
        names.push_back(GetElementName(i));
    names.emplace_back(Rules::kNone);
    FillShipEditCombo(*this, Rules::kRepairShip, names);
}

// Fills the members only; apart from the shown name, the values reach the controls through
// DoDataExchange. If there is no such ship, the members keep what they had.
void CShipEditView::LoadElement(int index) {
    CTamrelDoc* doc = GetTamrelDoc();
    CShip* ship = GetShip(index);
    if (!doc || !ship) return;
    // No location and a location the document does not list both give -1, and both are shown as
    // "なし".
    const int location = ship->m_pLocation ? doc->GetPointIndex(ship->m_pLocation) : -1;
    m_nLocation = location >= 0 ? location : doc->GetPointCount();
    m_nAllegiance = ship->m_nAllegiance;
    m_nState = ship->m_nState;
    m_nDockNumber = ship->m_nDockNumber;
    m_nNameId = ship->m_nNameId;
    // This is the name the ship goes by, as the ship itself works it out. m_strOwnName is the raw
    // text of its own name and is loaded even while a name from the pool is in use.
    CString shown;
    ship->GetShipName(shown);
    SetDlgItemText(static_cast<int>(Rules::kShownName), shown);
    m_strOwnName = ship->m_strOwnName;
    // Looked up by object, since the ship holds a pointer and the combo needs an index. A class
    // that is not found falls on "なし", one past the last.
    const int shipClass = doc->m_ClassArray.IndexOfObject(ship->m_pClass);
    m_nClass = shipClass >= 0 ? shipClass : doc->m_ClassArray.GetSize();
    m_nLowerSteps = ship->m_nLowerSteps;
    m_nUpperSteps = ship->m_nUpperSteps;
    m_nFuel = ship->m_nFuel;
    // The member array has kSlotCount entries, while the exchange runs over Rules::kWeaponUses, so
    // the two sizes have to agree.
    for (int slot = 0; slot < CShip::kSlotCount; ++slot)
        m_anWeaponUses[static_cast<std::size_t>(slot)] = ship->m_nWeaponUses[slot];
    // Without a list, the row members keep the numbers of the ship loaded before. This flag is
    // what keeps them from being shown or exchanged.
    m_bHasAir = ship->m_pAirList != nullptr;
    if (const CAirList* aircraft = ship->m_pAirList.get()) {
        m_nAirSlots = aircraft->m_nCapacity;
        for (int r = 0; r < Rules::kAirRows; ++r) {
            const auto k = static_cast<std::size_t>(r);
            m_anAirType[k] = Rules::GetAirTypeItem(*aircraft, r, doc->m_AirArray);
            m_anAirNotMoved[k] = aircraft->GetCount(r, CAirList::kNotMoved);
            m_anAirMoved[k] = aircraft->GetCount(r, CAirList::kMoved);
        }
    }
    m_bHasCargo = ship->m_pCargo != nullptr;
    if (const CCarryList* cargo = ship->m_pCargo.get()) {
        m_nCargoKinds = cargo->m_nSlotCount;
        // What the form calls first and second are the amounts not moved and moved, as in the
        // aircraft rows.
        for (int r = 0; r < Rules::kCargoRows; ++r) {
            const auto k = static_cast<std::size_t>(r);
            m_anCargoKind[k] = Rules::GetCargoKindItem(*cargo, r, doc->m_CorpsArray);
            m_anCargoFirst[k] = cargo->GetAmount(r, CCarryList::kNotMoved);
            m_anCargoSecond[k] = cargo->GetAmount(r, CCarryList::kMoved);
        }
    }
    // The ship stores the date as a single turn number. It is split into three parts here, and
    // StoreField puts each changed part back into the number.
    CTurnDate refit{};
    refit.SetTurn(ship->m_nRefitPermissionTurn);
    m_nRefitYear = refit.m_nYear;
    m_nRefitMonth = refit.m_nMonth;
    m_nRefitPeriod = refit.m_nPeriod;
    m_nDockWork = ship->m_nDockWork;
    m_nEmergencyWork = ship->m_nEmergencyWork;
    m_bWorkStopped = ship->m_bWorkStopped;
    const int repair = ship->m_pRepairShip ? doc->m_ShipArray.IndexOfObject(ship->m_pRepairShip) : -1;
    m_nRepairShip = repair >= 0 ? repair : GetElementCount();
    // Comes after both flags are set, since it reads nothing else about the ship.
    ShowLoadRows();
}

void CShipEditView::ShowLoadRows() {
    // Blanking the rows is not the developer's input: no handler hears it.
    const HWND previous = SetNotifyLockout(m_hWnd);
    // A listed control is only enabled here, and its value comes with the exchange. An unlisted
    // one has to be blanked as well: the exchange skips it, and the last ship's number would stay
    // in sight.
    const auto show = [this](UINT id, bool listed, bool combo) {
        CWnd* control = GetDlgItem(static_cast<int>(id));
        if (!control) return;
        control->EnableWindow(listed ? TRUE : FALSE);
        if (listed) return;
        // An edit sends EN_CHANGE even when code sets its text. Without the lockout, that could
        // reach OnFieldChange as if a value had been typed.
        if (combo)
            control->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        else
            control->SetWindowText("");
    };
    for (std::size_t k = 0; k < Rules::kAirType.size(); ++k) {
        show(Rules::kAirType[k], m_bHasAir, true);
        show(Rules::kAirNotMoved[k], m_bHasAir, false);
        show(Rules::kAirMoved[k], m_bHasAir, false);
    }
    show(Rules::kAirSlots, m_bHasAir, false);
    for (std::size_t k = 0; k < Rules::kCargoKind.size(); ++k) {
        show(Rules::kCargoKind[k], m_bHasCargo, true);
        show(Rules::kCargoFirst[k], m_bHasCargo, false);
        show(Rules::kCargoSecond[k], m_bHasCargo, false);
    }
    show(Rules::kCargoKinds, m_bHasCargo, false);
    // Puts back whatever lockout was in force before, so a caller's own lockout outlasts this
    // method.
    SetNotifyLockout(previous);
}

// Runs in both directions, and over the whole form even when a single control has changed. The
// ranges apply to the fields read by DDX_TextInRange; the name id goes through plain DDX_Text,
// which lets through the -1 of a ship using its own name.
void CShipEditView::DoDataExchange(CDataExchange* dx) {
    CEditorFormView::DoDataExchange(dx);
    DDX_CBIndex(dx, static_cast<int>(Rules::kLocation), m_nLocation);
    DDX_CBIndex(dx, static_cast<int>(Rules::kAllegiance), m_nAllegiance);
    DDX_CBIndex(dx, static_cast<int>(Rules::kState), m_nState);
    DDX_Text(dx, static_cast<int>(Rules::kNameId), m_nNameId);
    // A name refused for its length is not taken: the member keeps the name the ship has.
    CString ownName = m_strOwnName;
    // The text goes through a copy so that the length is checked before the member changes. When
    // the form is being filled, the copy comes from the member and the assignment back alters
    // nothing.
    DDX_Text(dx, static_cast<int>(Rules::kOwnName), ownName);
    DDV_MaxChars(dx, ownName, Rules::kMaxOwnNameBytes);
    m_strOwnName = ownName;
    DDX_CBIndex(dx, static_cast<int>(Rules::kClass), m_nClass);
    DDX_TextInRange(dx, static_cast<int>(Rules::kLowerSteps), m_nLowerSteps, Rules::kStepsRange);
    DDX_TextInRange(dx, static_cast<int>(Rules::kUpperSteps), m_nUpperSteps, Rules::kStepsRange);
    DDX_TextInRange(dx, static_cast<int>(Rules::kFuel), m_nFuel, Rules::kFuelRange);
    for (std::size_t slot = 0; slot < Rules::kWeaponUses.size(); ++slot)
        DDX_Text(dx, static_cast<int>(Rules::kWeaponUses[slot]), m_anWeaponUses[slot]);
    // The rows of a list the ship has not are blank and left out.
    if (m_bHasAir) {
        // Reading these controls while they are blank would have the number fields refused as
        // empty, so the flag has to match what ShowLoadRows last did.
        for (std::size_t k = 0; k < Rules::kAirType.size(); ++k) {
            DDX_CBIndex(dx, static_cast<int>(Rules::kAirType[k]), m_anAirType[k]);
            DDX_TextInRange(dx, static_cast<int>(Rules::kAirNotMoved[k]), m_anAirNotMoved[k], Rules::kAirCountRange);
            DDX_TextInRange(dx, static_cast<int>(Rules::kAirMoved[k]), m_anAirMoved[k], Rules::kAirCountRange);
        }
        DDX_TextInRange(dx, static_cast<int>(Rules::kAirSlots), m_nAirSlots, Rules::kAirSlotsRange);
    }
    if (m_bHasCargo) {
        for (std::size_t k = 0; k < Rules::kCargoKind.size(); ++k) {
            DDX_CBIndex(dx, static_cast<int>(Rules::kCargoKind[k]), m_anCargoKind[k]);
            DDX_TextInRange(dx, static_cast<int>(Rules::kCargoFirst[k]), m_anCargoFirst[k], Rules::kCargoAmountRange);
            DDX_TextInRange(dx, static_cast<int>(Rules::kCargoSecond[k]), m_anCargoSecond[k], Rules::kCargoAmountRange);
        }
        DDX_TextInRange(dx, static_cast<int>(Rules::kCargoKinds), m_nCargoKinds, Rules::kCargoKindsRange);
    }
    DDX_Text(dx, static_cast<int>(Rules::kRefitYear), m_nRefitYear);
    DDX_Text(dx, static_cast<int>(Rules::kRefitMonth), m_nRefitMonth);
    DDX_Text(dx, static_cast<int>(Rules::kRefitPeriod), m_nRefitPeriod);
    DDX_Text(dx, static_cast<int>(Rules::kDockNumber), m_nDockNumber);
    DDX_CBIndex(dx, static_cast<int>(Rules::kDockWork), m_nDockWork);
    DDX_Text(dx, static_cast<int>(Rules::kEmergencyWork), m_nEmergencyWork);
    DDX_Check(dx, static_cast<int>(Rules::kWorkStopped), m_bWorkStopped);
    DDX_CBIndex(dx, static_cast<int>(Rules::kRepairShip), m_nRepairShip);
}

// Handles each edit, combo and check box of the ship's fields. The id says which member to store,
// so the other fields of the ship are not written.
void CShipEditView::OnFieldChange(UINT id) {
    // The period shown before the change: going to 0 or coming from 0 shows the date again.
    const int periodBefore = m_nRefitPeriod;
    // periodBefore is captured by value, because m_nRefitPeriod holds the new number by the time
    // this runs.
    StoreOnChange([this, id, periodBefore](int index) {
        CShip* ship = GetShip(index);
        if (!ship) return;
        // The recount comes after the store, since it has to see the new value. The document can
        // be used unchecked here: GetShip has just found a ship in it.
        if (StoreField(*ship, id)) Rules::RecountForceTotals(*GetTamrelDoc());
        // A name also stands in the selector and the repair list, so these are filled again. A
        // class can bring other load lists, so the whole ship is loaded again. For the period,
        // going from 0 to 2 or from 2 to 0 reloads the date, but going from 1 to 2 does not.
        if (id == Rules::kNameId || id == Rules::kOwnName)
            ShowRenamed(index);
        else if (id == Rules::kClass ||
                 (id == Rules::kRefitPeriod && ShipDate::PeriodChangeReloads(periodBefore, m_nRefitPeriod)))
            ShowElement(index);
    });
}

// Controls that come in rows are matched through their id arrays first, and the switch handles the
// single ones. The result decides whether OnFieldChange recounts, so a new field that counts
// towards the totals must return true.
bool CShipEditView::StoreField(CShip& ship, UINT id) {
    CTamrelDoc& doc = *GetTamrelDoc();
    if (const int slot = ShipEditRowOf(Rules::kWeaponUses, id); slot >= 0) {
        ship.m_nWeaponUses[slot] = m_anWeaponUses[static_cast<std::size_t>(slot)];
        return false;
    }
    if (IsShipEditAirControl(id)) {
        // The rows are disabled while there is no list, but the id alone does not prove that one
        // exists, so the pointer is tested before it is used.
        if (ship.m_pAirList) StoreAirField(*ship.m_pAirList, id);
        return true;
    }
    if (IsShipEditCargoControl(id)) {
        if (ship.m_pCargo) StoreCargoField(*ship.m_pCargo, id);
        return true;
    }
    switch (id) {
    case Rules::kLocation:
        ship.m_pLocation = doc.GetPointByIndex(m_nLocation);
        return true;
    case Rules::kAllegiance:
        ship.m_nAllegiance = m_nAllegiance;
        return true;
    case Rules::kState:
        ship.m_nState = m_nState;
        return true;
    case Rules::kFuel:
        ship.m_nFuel = m_nFuel;
        return true;
    case Rules::kClass:
        // The forces are counted again with the new class; "なし" changes nothing, and the combo
        // shows the ship's class again.
        Rules::ChooseClass(doc, ship, m_nClass);
        return false;
    case Rules::kDockNumber:
        ship.m_nDockNumber = m_nDockNumber;
        return false;
    case Rules::kNameId:
        ship.m_nNameId = m_nNameId;
        return false;
    case Rules::kOwnName:
        ship.m_strOwnName = m_strOwnName;
        return false;
    case Rules::kLowerSteps:
        ship.m_nLowerSteps = m_nLowerSteps;
        return false;
    case Rules::kUpperSteps:
        ship.m_nUpperSteps = m_nUpperSteps;
        return false;
    case Rules::kRefitYear:
        // Only the edited part comes from the form. The other two are taken from the turn already
        // stored, so changing the year keeps that turn's month and period.
        ship.m_nRefitPermissionTurn =
            ShipDate::ReplaceDatePart(ship.m_nRefitPermissionTurn, ShipDate::DatePart::Year, m_nRefitYear);
        return false;
    case Rules::kRefitMonth:
        ship.m_nRefitPermissionTurn =
            ShipDate::ReplaceDatePart(ship.m_nRefitPermissionTurn, ShipDate::DatePart::Month, m_nRefitMonth);
        return false;
    case Rules::kRefitPeriod:
        ship.m_nRefitPermissionTurn =
            ShipDate::ReplaceDatePart(ship.m_nRefitPermissionTurn, ShipDate::DatePart::Period, m_nRefitPeriod);
        return false;
    case Rules::kDockWork:
        ship.m_nDockWork = m_nDockWork;
        return false;
    case Rules::kEmergencyWork:
        ship.m_nEmergencyWork = m_nEmergencyWork;
        return false;
    case Rules::kWorkStopped:
        ship.m_bWorkStopped = m_bWorkStopped;
        return false;
    case Rules::kRepairShip:
        // "なし" is one past the last ship, where GetShip returns null, and that clears the
        // registration.
        ship.m_pRepairShip = GetShip(m_nRepairShip);
        return false;
    // An id that a range lets through but no field claims changes nothing.
    default:
        return false;
    }
}

// Tries the three id arrays in turn, each giving -1 when the id is not its own. What is left is
// taken for the capacity, so only ids accepted by IsShipEditAirControl may come here.
void CShipEditView::StoreAirField(CAirList& aircraft, UINT id) {
    if (const int row = ShipEditRowOf(Rules::kAirType, id); row >= 0)
        Rules::SetAirTypeItem(aircraft, row, m_anAirType[static_cast<std::size_t>(row)], GetTamrelDoc()->m_AirArray);
    else if (const int notMoved = ShipEditRowOf(Rules::kAirNotMoved, id); notMoved >= 0)
        aircraft.SetCount(notMoved, CAirList::kNotMoved, m_anAirNotMoved[static_cast<std::size_t>(notMoved)]);
    else if (const int moved = ShipEditRowOf(Rules::kAirMoved, id); moved >= 0)
        aircraft.SetCount(moved, CAirList::kMoved, m_anAirMoved[static_cast<std::size_t>(moved)]);
    else
        aircraft.m_nCapacity = m_nAirSlots;
}

// Works as StoreAirField does: the row gives the slot, the array that matched gives the kind, the
// amount not moved or the amount moved, and any other id is the number of kinds.
void CShipEditView::StoreCargoField(CCarryList& cargo, UINT id) {
    if (const int row = ShipEditRowOf(Rules::kCargoKind, id); row >= 0)
        Rules::SetCargoKindItem(cargo, row, m_anCargoKind[static_cast<std::size_t>(row)], GetTamrelDoc()->m_CorpsArray);
    else if (const int first = ShipEditRowOf(Rules::kCargoFirst, id); first >= 0)
        cargo.SetAmount(first, CCarryList::kNotMoved, m_anCargoFirst[static_cast<std::size_t>(first)]);
    else if (const int second = ShipEditRowOf(Rules::kCargoSecond, id); second >= 0)
        cargo.SetAmount(second, CCarryList::kMoved, m_anCargoSecond[static_cast<std::size_t>(second)]);
    else
        cargo.m_nSlotCount = m_nCargoKinds;
}

// The ship is shown last, because refilling the lists drops their selections.
void CShipEditView::ShowRenamed(int index) {
    FillSelector();
    FillRepairList();
    ShowElement(index);
}

// Loads the ship again after a button has changed it behind the members' back. This is also what
// brings m_bHasAir and m_bHasCargo up to date after a list is opened or closed.
void CShipEditView::ShowChanged(bool recount) {
    if (recount)
        if (CTamrelDoc* doc = GetTamrelDoc()) Rules::RecountForceTotals(*doc);
    ShowElement(GetCurrentIndex());
}

void CShipEditView::SelectShip(const CObject* ship) {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc || !ship) return;
    const int index = doc->m_ShipArray.IndexOfObject(ship);
    if (index >= 0) ShowShip(index);
}

void CShipEditView::OnPickName() {
    // Keeps the dialog from opening when there is no ship to take a name.
    if (!GetShownShip()) return;
    CShipNamePickDlg pick(this);
    if (pick.DoModal() != IDOK) return;
    // The game may have gone on under the dialog: the ship shown now takes the name.
    CShip* ship = GetShownShip();
    if (!ship) return;
    // Only the id changes. The ship's own name stays stored, so OnUseOwnName can bring it back.
    ship->m_nNameId = pick.m_nSelected;
    ShowRenamed(GetCurrentIndex());
}

void CShipEditView::OnUseOwnName() {
    CShip* ship = GetShownShip();
    if (!ship) return;
    // -1 marks a ship that goes by its own name. The text is left as it is, which may be empty.
    ship->m_nNameId = -1;
    ShowRenamed(GetCurrentIndex());
}

// Does nothing for a ship without a class, since the class supplies the strengths to fill in.
void CShipEditView::OnFill() {
    CShip* ship = GetShownShip();
    if (!ship || !ship->m_pClass) return;
    ship->RefreshFromClass(true);
    ShowChanged(true);
}

void CShipEditView::OnClear() {
    CShip* ship = GetShownShip();
    if (!ship || !ship->m_pClass) return;
    ship->ClearStrengths();
    ShowChanged(true);
}

void CShipEditView::OnOpenAir() {
    CShip* ship = GetShownShip();
    if (!ship) return;
    // A list that is already there is kept with its contents, so pressing the button twice loses
    // nothing.
    if (!ship->m_pAirList) ship->CreateAirList(Rules::kOpenedListSlots);
    ShowChanged(true);
}

void CShipEditView::OnCloseAir() {
    CShip* ship = GetShownShip();
    if (!ship) return;
    // The contents go with the list. Opening it again starts from a new one with kOpenedListSlots.
    ship->DeleteAirList();
    ShowChanged(true);
}

void CShipEditView::OnOpenCargo() {
    CShip* ship = GetShownShip();
    if (!ship) return;
    // As with the aircraft, an existing cargo list is not replaced.
    if (!ship->m_pCargo) ship->CreateCargoList(Rules::kOpenedListSlots);
    ShowChanged(true);
}

void CShipEditView::OnCloseCargo() {
    CShip* ship = GetShownShip();
    if (!ship) return;
    ship->DeleteCargo();
    ShowChanged(true);
}

// A step of +1 goes towards higher indices. With 3 ships, the step from index 2 comes round to 0.
void CShipEditView::OnCtrlPageUp() { StepElement(1, true); }

void CShipEditView::OnCtrlPageDown() { StepElement(-1, true); }

// A ship holds its repair ship as a pointer, but the combo works by index, so the names have to
// follow the new order or an item would stand for the wrong ship.
BOOL CShipEditView::SwapElements(int first, int second) {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return FALSE;
    SwapArrayItems(doc->m_ShipArray, first, second);
    // The repair list names the ships in array order.
    FillRepairList();
    return TRUE;
}

void CShipEditView::OnAppend() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc || !IsInitialised()) return;
    doc->AppendNewShip();
    // The new ship is the last one: with 12 ships before, the count is now 13 and the index is 12.
    const int added = GetElementCount() - 1;
    CShip* ship = doc->m_ShipArray.GetAtOrNull(added);
    // A new ship bears its own name, empty until the developer gives one.
    ship->m_nNameId = -1;
    // And the first class, with its load lists: a game holding a ship without a class would not
    // load again.
    Rules::ChooseClass(*doc, *ship, 0);
    // Name and class are set before this, so the refilled lists already show them. The new ship is
    // selected afterwards, and no separate recount is needed because ChooseClass counts the
    // forces.
    RefreshFromDocument();
    ShowElement(added);
}

void CShipEditView::OnDelete() {
    CTamrelDoc* doc = GetTamrelDoc();
    // One ship always stays.
    if (!doc || !GetShownShip() || GetElementCount() < 2) return;
    // Kept before the removal, because the place of the removed ship decides which one is shown
    // next.
    const int index = GetCurrentIndex();
    // The document's removal lets the windows go of the ship and clears the repair registrations
    // that name it.
    if (!doc->DeleteShip(index)) return;
    // Counted once the ship is out of the array, so that it no longer adds to the totals.
    Rules::RecountForceTotals(*doc);
    RefreshFromDocument();
    // Both the lists and the count passed here are those after the removal, so the index is chosen
    // among the ships that remain.
    ShowElement(Rules::GetIndexAfterDelete(index, GetElementCount()));
}
