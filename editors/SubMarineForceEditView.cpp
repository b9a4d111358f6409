/*
 * Builds the submarine-force form in code and moves one force's values between the model, the form
 * variables and the controls. Showing a force runs LoadElement to fill the variables, and
 * DoDataExchange carries them to the controls. A changed control comes back through StoreOnChange,
 * whose callback receives the index of the force and writes the variables into it. The combos
 * depend on item order, because the item number is itself the stored value or is turned into a
 * port by the shared rules. Append, delete and sort change the document's force array first and
 * refresh the form afterwards, since the form knows a force only by its index.
 */
#include "editors/SubMarineForceEditView.h"

#include "editors/EditorValueRange.h"

#include <vector>

#include "document/TamrelDoc.h"
#include "editors/SubMarineForceEditRules.h"
#include "model/BasePoint.h"
#include "model/SF.h"
#include "model/SFArray.h"
#include "platform/ComboBox.h"
#include "platform/ControlDefs.h"
#include "platform/DataExchange.h"
#include "platform/ListBox.h"
#include "platform/ResourceTypes.h"

IMPLEMENT_DYNCREATE(CSubMarineForceEditView, CEditorFormView)

namespace {

using SR = CSubMarineForceEditRules;

// The labels share this id because no code looks them up; a control that is read or filled needs
// an id of its own.
constexpr UINT kSubFormNoId = static_cast<UINT>(-1);
constexpr DWORD kSubFormEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// A drop-down list takes no typed text, so the choice can be exchanged as an item index.
constexpr DWORD kSubFormCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kSubFormButton = BS_PUSHBUTTON | WS_TABSTOP;

// Dialog units: the selector row, then two columns of labelled fields, the route list below.
std::vector<DialogItem> MakeSubForceFormItems() {
    // Each rectangle is x, y, width and height. A combo's height includes its dropped-down list,
    // which is why the selector has 120 in a row of buttons 14 high.
    return {
        {SR::kSelector, WC_COMBOBOX, nullptr, kSubFormCombo, 0, {6, 6, 150, 120}},
        {SR::kAppend, WC_BUTTON, "追加", kSubFormButton, 0, {166, 5, 40, 14}},
        {SR::kDelete, WC_BUTTON, "削除", kSubFormButton, 0, {210, 5, 40, 14}},
        {SR::kSort, WC_BUTTON, "ソート", kSubFormButton, 0, {254, 5, 40, 14}},
        {kSubFormNoId, WC_STATIC, "部隊名", SS_LEFT, 0, {6, 28, 60, 8}},
        {SR::kName, WC_EDIT, nullptr, kSubFormEdit, 0, {70, 26, 110, 12}},
        {kSubFormNoId, WC_STATIC, "部隊ＩＤ", SS_LEFT, 0, {6, 42, 60, 8}},
        {SR::kNumber, WC_EDIT, nullptr, kSubFormEdit, 0, {70, 40, 40, 12}},
        {kSubFormNoId, WC_STATIC, "勢力", SS_LEFT, 0, {6, 56, 60, 8}},
        {SR::kSide, WC_COMBOBOX, nullptr, kSubFormCombo, 0, {70, 54, 60, 60}},
        {kSubFormNoId, WC_STATIC, "現在位置", SS_LEFT, 0, {6, 70, 60, 8}},
        {SR::kPositionX, WC_EDIT, nullptr, kSubFormEdit, 0, {70, 68, 30, 12}},
        {SR::kPositionY, WC_EDIT, nullptr, kSubFormEdit, 0, {104, 68, 30, 12}},
        {SR::kPortBase, WC_COMBOBOX, nullptr, kSubFormCombo, 0, {138, 68, 100, 120}},
        {kSubFormNoId, WC_STATIC, "移動モード", SS_LEFT, 0, {6, 84, 60, 8}},
        {SR::kMoveMode, WC_COMBOBOX, nullptr, kSubFormCombo, 0, {70, 82, 100, 120}},
        {kSubFormNoId, WC_STATIC, "航路ＩＤ", SS_LEFT, 0, {6, 98, 60, 8}},
        {SR::kRouteId, WC_EDIT, nullptr, kSubFormEdit, 0, {70, 96, 40, 12}},
        {kSubFormNoId, WC_STATIC, "移動実行ステータス", SS_LEFT, 0, {6, 112, 60, 8}},
        {SR::kMoveDone, WC_BUTTON, nullptr, BS_AUTOCHECKBOX | WS_TABSTOP, 0, {70, 110, 12, 12}},
        {kSubFormNoId, WC_STATIC, "移動方向", SS_LEFT, 0, {250, 28, 60, 8}},
        {SR::kDirection, WC_EDIT, nullptr, kSubFormEdit, 0, {314, 26, 40, 12}},
        {kSubFormNoId, WC_STATIC, "待ち伏せカウンタ", SS_LEFT, 0, {250, 42, 60, 8}},
        {SR::kAmbushCounter, WC_EDIT, nullptr, kSubFormEdit, 0, {314, 40, 40, 12}},
        {kSubFormNoId, WC_STATIC, "哨戒半径", SS_LEFT, 0, {250, 56, 60, 8}},
        {SR::kPatrolRadius, WC_EDIT, nullptr, kSubFormEdit, 0, {314, 54, 40, 12}},
        {kSubFormNoId, WC_STATIC, "帰投座標", SS_LEFT, 0, {250, 70, 60, 8}},
        {SR::kReturnX, WC_EDIT, nullptr, kSubFormEdit, 0, {314, 68, 30, 12}},
        {SR::kReturnY, WC_EDIT, nullptr, kSubFormEdit, 0, {348, 68, 30, 12}},
        {SR::kAttackOrEvade, WC_COMBOBOX, nullptr, kSubFormCombo, 0, {314, 82, 60, 60}},
        {kSubFormNoId, WC_STATIC, "特殊任務", SS_LEFT, 0, {250, 98, 60, 8}},
        {SR::kMissionState, WC_COMBOBOX, nullptr, kSubFormCombo, 0, {314, 96, 60, 80}},
        {SR::kMissionTarget, WC_EDIT, nullptr, kSubFormEdit, 0, {378, 96, 30, 12}},
        {kSubFormNoId, WC_STATIC, "入港先", SS_LEFT, 0, {250, 112, 60, 8}},
        {SR::kDestination, WC_COMBOBOX, nullptr, kSubFormCombo, 0, {314, 110, 100, 120}},
        {kSubFormNoId, WC_STATIC, "航路", SS_LEFT, 0, {6, 130, 60, 8}},
        {SR::kRouteList, WC_LISTBOX, nullptr, WS_BORDER | WS_VSCROLL, 0, {6, 140, 408, 80}},
    };
}

const DialogTemplate& SubForceEditForm() {
    // Both statics are built on the first call and last until the program ends, so the returned
    // reference stays valid and all views share one template. The items come first because the
    // form is built from them.
    static const std::vector<DialogItem> items = MakeSubForceFormItems();
    static const DialogTemplate form{CSubMarineForceEditView::kTemplateId,
                                     {0, 0, 420, 226},
                                     "ＭＳ ゴシック",
                                     9,
                                     nullptr,
                                     DS_SETFONT | WS_CHILD,
                                     0,
                                     items};
    return form;
}

// The plotted route, read-only: its start, one line per waypoint, its end.
void FillSubFormRoute(CWnd& form, CSF& force) {
    auto* list = static_cast<CListBox*>(form.GetDlgItem(static_cast<int>(SR::kRouteList)));
    if (!list) return;
    list->ResetContent();
    // A force may have no route, so each use below tests the pointer first. Without a route the
    // list still gets three lines: no start, no plotted points, no end.
    const CRuteMove* route = force.GetRoute();
    list->AddString(route && route->m_pStart ? route->m_pStart->GetDisplayName() : CString("移動元なし"));
    if (!route || route->GetCount() == 0) list->AddString("プロット座標なし");
    for (int i = 0; route && i < route->GetCount(); ++i) {
        CString line;
        // The width of 3 keeps the columns aligned in the form's fixed-pitch font: the point (12,
        // 7) reads "X= 12,Y=  7". A route of two points fills four lines in all, counting its
        // start and end.
        line.Format("X=%3d,Y=%3d", route->GetPoint(i).x, route->GetPoint(i).y);
        list->AddString(line);
    }
    list->AddString(route && route->m_pEnd ? route->m_pEnd->GetDisplayName() : CString("移動先なし"));
}

// Replaces the combo's items with the names in the order given. That order is part of the data,
// because callers store the chosen item number directly in the force.
void FillSubFormCombo(CWnd& form, UINT id, std::initializer_list<const char*> names) {
    auto* combo = static_cast<CComboBox*>(form.GetDlgItem(static_cast<int>(id)));
    if (!combo) return;
    combo->ResetContent();
    for (const char* name : names)
        combo->AddString(name);
}

} // namespace

CSubMarineForceEditView::CSubMarineForceEditView()
    : CEditorFormView(kTemplateId, EditorSelector{0, 0, SR::kSelector, 0, 0}) {
    // The base class is given only the template number, so the layout is registered under that
    // number here, before a window can be created from it.
    RegisterDialogTemplate(SubForceEditForm());
}

// OnFieldChange serves many controls through range entries; a single control is written as a range
// with equal ends so that it can share the handler. The two-control ranges rely on neighbouring
// ids, such as 2289 and 2290 for the position, so renumbering a control can drop it from its range
// or draw another in.
BEGIN_COMMAND_MAP(CSubMarineForceEditView, CEditorFormView)
ON_EN_CHANGE(SR::kName, OnNameChange)
ON_EN_CHANGE(SR::kNumber, OnNumberChange)
ON_CBN_SELCHANGE(SR::kSide, OnSideChange)
ON_CONTROL_RANGE(EN_CHANGE, SR::kPositionX, SR::kPositionY, OnFieldChange)
ON_CONTROL_RANGE(EN_CHANGE, SR::kDirection, SR::kAmbushCounter, OnFieldChange)
ON_CONTROL_RANGE(EN_CHANGE, SR::kPatrolRadius, SR::kPatrolRadius, OnFieldChange)
ON_CONTROL_RANGE(EN_CHANGE, SR::kReturnX, SR::kReturnY, OnFieldChange)
ON_CONTROL_RANGE(EN_CHANGE, SR::kMissionTarget, SR::kMissionTarget, OnFieldChange)
ON_CONTROL_RANGE(CBN_SELCHANGE, SR::kMoveMode, SR::kMoveMode, OnFieldChange)
ON_CONTROL_RANGE(CBN_SELCHANGE, SR::kAttackOrEvade, SR::kAttackOrEvade, OnFieldChange)
ON_CONTROL_RANGE(CBN_SELCHANGE, SR::kMissionState, SR::kMissionState, OnFieldChange)
ON_CONTROL_RANGE(BN_CLICKED, SR::kMoveDone, SR::kMoveDone, OnFieldChange)
ON_CBN_SELCHANGE(SR::kPortBase, OnPortBaseChange)
ON_CBN_SELCHANGE(SR::kDestination, OnDestinationChange)
ON_BN_CLICKED(SR::kAppend, OnAppend)
ON_BN_CLICKED(SR::kDelete, OnDelete)
ON_BN_CLICKED(SR::kSort, OnSort)
END_COMMAND_MAP()

CSF* CSubMarineForceEditView::GetForce(int index) const {
    CTamrelDoc* doc = GetTamrelDoc();
    // Null means no document or no force at that index; the callers test for it before touching
    // the force.
    return doc ? doc->m_SFArray.GetAtOrNull(index) : nullptr;
}

int CSubMarineForceEditView::GetElementCount() const {
    CTamrelDoc* doc = GetTamrelDoc();
    return doc ? doc->m_SFArray.GetSize() : 0;
}

CString CSubMarineForceEditView::GetElementName(int index) const {
    CSF* force = GetForce(index);
    return force ? force->GetDisplayName() : CString();
}

void CSubMarineForceEditView::FillLists() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    if (auto* modes = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(SR::kMoveMode)))) {
        modes->ResetContent();
        // The items are added in code order from 0, so the combo index is the mode code that
        // SetMoveMode receives. Sorting or skipping a mode here would store the wrong one.
        for (int code = 0; code < kMoveModeCount; ++code) {
            // The Japanese modes carry their side in this list.
            CString name = GetMoveModeName(code);
            if (code < 3) name = CString("日本軍") + name;
            modes->AddString(name);
        }
    }
    // Item numbers are the stored values: side 0 is 日本 and 1 is 連合, and the mission state runs
    // from 0 for 無し to 3 for 復路.
    FillSubFormCombo(*this, SR::kSide, {"日本", "連合"});
    FillSubFormCombo(*this, SR::kAttackOrEvade, {"攻撃", "退避"});
    FillSubFormCombo(*this, SR::kMissionState, {"無し", "往路", "行動中", "復路"});
    for (UINT id : {SR::kPortBase, SR::kDestination}) {
        auto* ports = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(id)));
        if (!ports) continue;
        ports->ResetContent();
        // The items must follow the same point order as PortItem and PortAt. With 60 ports, items
        // 0 to 59 are ports and 洋上 is item 60, which PortAt turns into null.
        for (int item = 0; item < SR::PortCount(*doc); ++item)
            ports->AddString(doc->GetPointName(item));
        ports->AddString("洋上");
    }
}

// Copies the force into the form variables and changes nothing in the force. If the force or the
// document is missing, the variables keep their earlier values.
void CSubMarineForceEditView::LoadElement(int index) {
    CSF* force = GetForce(index);
    CTamrelDoc* doc = GetTamrelDoc();
    if (!force || !doc) return;
    m_strName = force->GetDisplayName();
    m_nPositionX = force->m_ptPosition.x;
    m_nPositionY = force->m_ptPosition.y;
    m_nMoveMode = force->GetMoveMode();
    m_bMoveDone = force->m_bSeaCommandDone;
    m_nDirection = force->m_nMoveDirection;
    m_nAmbushCounter = force->m_nAmbushCounter;
    m_nPatrolRadius = force->m_nPatrolRadius;
    m_nNumber = force->m_nNumber;
    m_nSide = force->GetSide();
    // The force holds pointers while the combos hold item numbers. A null port or destination
    // selects 洋上, the last item.
    m_nPortBase = SR::PortItem(*doc, force->GetPortBase());
    m_nDestination = SR::PortItem(*doc, force->GetDestination());
    m_nAttackOrEvade = force->m_nEncounterChoice;
    m_nMissionState = force->m_nMissionState;
    // This edit carries the force's m_nMissionTurns, and OnFieldChange stores it back to the same
    // member.
    m_nMissionTarget = force->m_nMissionTurns;
    m_nReturnX = force->m_ptReturn.x;
    m_nReturnY = force->m_ptReturn.y;
    m_nRouteId = 0;
    // The route list is bound to no form variable, so DoDataExchange does not carry it and it is
    // filled directly.
    FillSubFormRoute(*this, *force);
}

// One set of calls serves both directions, from variables to controls and back, as the exchange
// object decides. A new field needs its line here as well as in LoadElement and in the handler
// that stores it.
void CSubMarineForceEditView::DoDataExchange(CDataExchange* dx) {
    CEditorFormView::DoDataExchange(dx);
    DDX_Text(dx, SR::kName, m_strName);
    DDX_Text(dx, SR::kNumber, m_nNumber);
    DDX_CBIndex(dx, SR::kSide, m_nSide);
    // Each coordinate is exchanged together with its partner, and the last argument is true for x
    // and false for y. The order of the two variables is therefore swapped between the paired
    // lines.
    DDX_PositionCoordinate(dx, SR::kPositionX, m_nPositionX, m_nPositionY, true);
    DDX_PositionCoordinate(dx, SR::kPositionY, m_nPositionY, m_nPositionX, false);
    DDX_CBIndex(dx, SR::kPortBase, m_nPortBase);
    DDX_CBIndex(dx, SR::kMoveMode, m_nMoveMode);
    DDX_Text(dx, SR::kRouteId, m_nRouteId);
    DDX_Check(dx, SR::kMoveDone, m_bMoveDone);
    DDX_Text(dx, SR::kDirection, m_nDirection);
    DDX_Text(dx, SR::kAmbushCounter, m_nAmbushCounter);
    DDX_Text(dx, SR::kPatrolRadius, m_nPatrolRadius);
    DDX_PositionCoordinate(dx, SR::kReturnX, m_nReturnX, m_nReturnY, true);
    DDX_PositionCoordinate(dx, SR::kReturnY, m_nReturnY, m_nReturnX, false);
    DDX_CBIndex(dx, SR::kAttackOrEvade, m_nAttackOrEvade);
    DDX_CBIndex(dx, SR::kMissionState, m_nMissionState);
    DDX_Text(dx, SR::kMissionTarget, m_nMissionTarget);
    DDX_CBIndex(dx, SR::kDestination, m_nDestination);
}

void CSubMarineForceEditView::OnNameChange() {
    StoreOnChange([this](int index) {
        CSF* force = GetForce(index);
        if (!force) return;
        force->SetName(m_strName);
        // The selector lists forces by name, so it is refilled once the new name is set. The force
        // is then shown again at the same index.
        FillSelector();
        ShowElement(index);
    });
}

void CSubMarineForceEditView::OnNumberChange() {
    StoreOnChange([this](int index) {
        if (CSF* force = GetForce(index)) {
            force->m_nNumber = m_nNumber;
            // The name is rebuilt only after the number is stored, so that it is made from the new
            // number.
            force->BuildName();
        }
    });
}

void CSubMarineForceEditView::OnSideChange() {
    StoreOnChange([this](int index) {
        if (CSF* force = GetForce(index)) {
            // The owner must change before BuildName, or the name would still be made for the old
            // side.
            force->SetOwner(m_nSide);
            force->BuildName();
        }
    });
}

// Whichever control changed, all these fields are written together. This works because LoadElement
// filled the variables from the same force, so untouched fields write back the values they were
// loaded with. Name, number, side and the two ports have their own handlers because storing them
// takes further steps.
void CSubMarineForceEditView::OnFieldChange(UINT /*id*/) {
    StoreOnChange([this](int index) {
        CSF* force = GetForce(index);
        if (!force) return;
        force->m_ptPosition = CPoint(m_nPositionX, m_nPositionY);
        force->SetMoveMode(m_nMoveMode);
        force->m_bSeaCommandDone = m_bMoveDone;
        force->m_nMoveDirection = m_nDirection;
        force->m_nAmbushCounter = m_nAmbushCounter;
        force->m_nPatrolRadius = m_nPatrolRadius;
        force->m_ptReturn = CPoint(m_nReturnX, m_nReturnY);
        force->m_nEncounterChoice = m_nAttackOrEvade;
        force->m_nMissionState = m_nMissionState;
        force->m_nMissionTurns = m_nMissionTarget;
    });
}

void CSubMarineForceEditView::OnPortBaseChange() {
    StoreOnChange([this](int index) {
        CSF* force = GetForce(index);
        CTamrelDoc* doc = GetTamrelDoc();
        if (!force || !doc) return;
        SR::SetPortBase(*doc, *force, m_nPortBase);
        // Choosing a port also moved the force, so the position variables must be loaded again.
        // Otherwise the next OnFieldChange would write the old position over (-1, -1) or (400,
        // 250).
        ShowElement(index);
    });
}

void CSubMarineForceEditView::OnDestinationChange() {
    StoreOnChange([this](int index) {
        CSF* force = GetForce(index);
        CTamrelDoc* doc = GetTamrelDoc();
        if (!force || !doc) return;
        // 洋上 gives null and so clears the destination. Unlike the port base, a new destination
        // leaves the force's position alone.
        force->m_pDestination = SR::PortAt(*doc, m_nDestination);
        ShowElement(index);
    });
}

void CSubMarineForceEditView::SelectSubForce(const CSF* force) {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc || !force) return;
    // The form addresses forces by index, so the pointer is looked up in the array first; a
    // negative result means the document does not hold it.
    const int index = doc->m_SFArray.IndexOfObject(force);
    if (index >= 0) ShowElement(index);
}

// The forces do not come round at the ends.
void CSubMarineForceEditView::OnCtrlPageUp() { StepElement(-1, false); }

void CSubMarineForceEditView::OnCtrlPageDown() { StepElement(1, false); }

// With no force to show, the append button must stay usable, or an empty list could never get its
// first force.
bool CSubMarineForceEditView::StaysEnabledWithoutElement(UINT id) const { return id == SR::kAppend; }

void CSubMarineForceEditView::OnAppend() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc || !IsInitialised()) return;
    // The new force is handed to the document; nothing here keeps the pointer or deletes it.
    doc->AddSubForce(new CSF);
    RefreshFromDocument();
    // The count is taken after the append: with four forces before, the new one is shown at index
    // 4.
    ShowElement(GetElementCount() - 1);
}

void CSubMarineForceEditView::OnDelete() {
    CTamrelDoc* doc = GetTamrelDoc();
    // HasElement keeps the delete from running on an empty list, where there is no current force
    // to pass on.
    if (!doc || !IsInitialised() || !HasElement()) return;
    doc->RemoveForce(GetForce(GetCurrentIndex()));
    // The same place shows the next force, or the new last one.
    RefreshFromDocument();
}

void CSubMarineForceEditView::OnSort() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc || !IsInitialised() || !HasElement()) return;
    doc->m_SFArray.SortByNumber();
    RefreshFromDocument();
    // Sorting can put another force at the current index, so the form goes to the first one
    // instead of staying at the old place.
    ShowElement(0);
}
