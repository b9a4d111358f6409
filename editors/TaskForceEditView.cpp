/*
 * Builds the fleet form from a table, shows one fleet of the document in it and writes each
 * changed control back. Loading copies the fleet into the members, which DoDataExchange moves to
 * the controls; a notification goes the other way through OnFieldChange, which stores just the
 * field with that id. Combo boxes hand over only an item index, so FillLists must add the names in
 * the very order in which the rules class counts them. Appending, deleting and sorting change the
 * array first and refresh the form afterwards, since an index taken before may no longer fit.
 */
#include "editors/TaskForceEditView.h"

#include "editors/EditorValueRange.h"

#include <vector>

#include "document/TamrelDoc.h"
#include "editors/TaskForceEditRules.h"
#include "model/Base.h"
#include "model/SFArray.h"
#include "model/TF.h"
#include "platform/ComboBox.h"
#include "platform/ControlDefs.h"
#include "platform/DataExchange.h"
#include "platform/ListBox.h"
#include "platform/ResourceTypes.h"

IMPLEMENT_DYNCREATE(CTaskForceEditView, CEditorFormView)

namespace {

using TFR = CTaskForceEditRules;

// The kind picks the window class, style and width of a row's control in MakeFleetFormItems; a
// List row also takes more height than the others.
enum class FleetCell : unsigned char { Number, Text, Combo, Check, List };

// One line of the form. The column indexes both kFleetColumnLeft and the running heights, so it
// must be 0 or 1. An empty label creates no static, and the control then reads as a continuation
// of the row above.
struct FleetFormRow {
    int column;
    const char* label;
    FleetCell kind;
    UINT id;
};

// The rows of a column are placed from top to bottom in table order and their items are created in
// the same order, so moving a row changes both its place and its turn in the tab order.
constexpr FleetFormRow kFleetForm[] = {
    {0, "部隊名", FleetCell::Text, TFR::kName},
    {0, "部隊ＩＤ", FleetCell::Number, TFR::kNumber},
    {0, "勢力", FleetCell::Combo, TFR::kSide},
    {0, "現在位置", FleetCell::Number, TFR::kPositionX},
    {0, "", FleetCell::Number, TFR::kPositionY},
    {0, "", FleetCell::Combo, TFR::kPort},
    {0, "移動モード", FleetCell::Combo, TFR::kMoveMode},
    {0, "航路ＩＤ", FleetCell::Number, TFR::kRouteId},
    {0, "移動実行ステータス", FleetCell::Check, TFR::kMoved},
    {0, "上陸実行ステータス", FleetCell::Check, TFR::kLandCommandDone},
    {0, "被偵察ステータス", FleetCell::Check, TFR::kScouted},
    {0, "方向フラグ", FleetCell::Number, TFR::kDirection},
    {1, "出港根拠地", FleetCell::Combo, TFR::kDeparture},
    {1, "目標：", FleetCell::Combo, TFR::kTarget},
    {1, "哨戒範囲", FleetCell::Number, TFR::kPatrolRange},
    {1, "発見フラグ", FleetCell::Check, TFR::kDetected},
    {1, "昼戦指定", FleetCell::Check, TFR::kDayBattle},
    {1, "２００KM手前停止", FleetCell::Check, TFR::kStopShort},
    {1, "航路プロット", FleetCell::List, TFR::kPlottedRoute},
    {1, "初期航路", FleetCell::List, TFR::kInitialRoutes},
};

// Dialog units.
constexpr int kFleetFormTop = 26;
constexpr int kFleetRowPitch = 14;
constexpr int kFleetFieldHeight = 12;
// A field starts 80 units right of its column, at 6 + 80 = 86 or 220 + 80 = 300. The widest field
// on the left is 110, so it ends at 196, short of the second column.
constexpr int kFleetColumnLeft[] = {6, 220};
constexpr int kFleetLabelWidth = 80;
constexpr int kFleetListHeight = 40;
constexpr int kFleetFormWidth = 440;
// Comes to 26 + 168 + 80 + 6 = 280. The left column has 12 rows and ends at 194; the right one has
// 6 rows and two lists and ends at 26 + 84 + 88 = 198, so both lie within it.
constexpr int kFleetFormHeight = kFleetFormTop + 12 * kFleetRowPitch + 2 * kFleetListHeight + 6;
constexpr UINT kFleetNoId = static_cast<UINT>(-1);
constexpr DWORD kFleetEditStyle = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// There is no CBS_SORT here: AddString then appends, and an item's number stays its place in the
// filling order. Sorting would break the match between item and code.
constexpr DWORD kFleetComboStyle = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

std::vector<DialogItem> MakeFleetFormItems() {
    std::vector<DialogItem> items = {
        {TFR::kSelector, WC_COMBOBOX, nullptr, kFleetComboStyle, 0, {6, 6, 150, 120}},
        {TFR::kAppend, WC_BUTTON, "追加", BS_PUSHBUTTON | WS_TABSTOP, 0, {220, 5, 40, 14}},
        {TFR::kDelete, WC_BUTTON, "削除", BS_PUSHBUTTON | WS_TABSTOP, 0, {264, 5, 40, 14}},
        {TFR::kSort, WC_BUTTON, "ソート", BS_PUSHBUTTON | WS_TABSTOP, 0, {308, 5, 40, 14}},
    };
    // The next free y of each column. The side, third on the left, lands at 26 + 2 * 14 = 54; on
    // the right the first list follows six rows at 110 and the second comes 44 lower, at 154.
    int nextY[std::size(kFleetColumnLeft)] = {kFleetFormTop, kFleetFormTop};
    for (const FleetFormRow& row : kFleetForm) {
        const int left = kFleetColumnLeft[row.column];
        const int y = nextY[row.column];
        nextY[row.column] += row.kind == FleetCell::List ? kFleetListHeight + 4 : kFleetRowPitch;
        // The label is 8 high and set 2 lower, which centres it on the 12 high field beside it.
        if (*row.label)
            items.push_back({kFleetNoId, WC_STATIC, row.label, SS_LEFT, 0, {left, y + 2, kFleetLabelWidth - 2, 8}});
        const int x = left + kFleetLabelWidth;
        switch (row.kind) {
        case FleetCell::Text:
            items.push_back({row.id, WC_EDIT, nullptr, kFleetEditStyle, 0, {x, y, 110, kFleetFieldHeight}});
            break;
        case FleetCell::Number:
            items.push_back({row.id, WC_EDIT, nullptr, kFleetEditStyle, 0, {x, y, 40, kFleetFieldHeight}});
            break;
        case FleetCell::Combo:
            // The 120 of a drop-down combo box is its height with the list open, so it may reach
            // over the rows below; closed, it fits the row.
            items.push_back({row.id, WC_COMBOBOX, nullptr, kFleetComboStyle, 0, {x, y, 110, 120}});
            break;
        case FleetCell::Check:
            items.push_back(
                {row.id, WC_BUTTON, nullptr, BS_AUTOCHECKBOX | WS_TABSTOP, 0, {x, y, 12, kFleetFieldHeight}});
            break;
        case FleetCell::List:
            // The lists are for display: they have no tab stop, and without LBS_SORT the lines
            // keep the order in which FillRouteLists adds them.
            items.push_back({row.id, WC_LISTBOX, nullptr, WS_BORDER | WS_VSCROLL, 0, {x, y, 120, kFleetListHeight}});
            // The button sits in the label column below the label, from y + 14 to y + 28, beside
            // the 40 high list, and so needs no row of its own.
            if (row.id == TFR::kInitialRoutes)
                items.push_back(
                    {TFR::kAddInitialRoute, WC_BUTTON, "追加", BS_PUSHBUTTON | WS_TABSTOP, 0, {left, y + 14, 30, 14}});
            break;
        }
    }
    return items;
}

const DialogTemplate& TaskForceEditForm() {
    // Both objects are built on the first call and live until the program ends. The items come
    // first because the form is made from them.
    static const std::vector<DialogItem> items = MakeFleetFormItems();
    static const DialogTemplate form{CTaskForceEditView::kTemplateId,
                                     {0, 0, kFleetFormWidth, kFleetFormHeight},
                                     "ＭＳ ゴシック",
                                     9,
                                     nullptr,
                                     DS_SETFONT | WS_CHILD,
                                     0,
                                     items};
    return form;
}

// Replaces the whole content of a combo box, so filling again does not double the names. Emptying
// it also drops the selection, which has to be set again by a later exchange. A control that does
// not exist is passed over.
void FillFleetCombo(CWnd& form, UINT id, const std::vector<CString>& names) {
    auto* combo = static_cast<CComboBox*>(form.GetDlgItem(static_cast<int>(id)));
    if (!combo) return;
    combo->ResetContent();
    for (const CString& name : names)
        combo->AddString(name);
}

} // namespace

CTaskForceEditView::CTaskForceEditView() : CEditorFormView(kTemplateId, EditorSelector{0, 0, TFR::kSelector, 0, 0}) {
    RegisterDialogTemplate(TaskForceEditForm());
}

// The wide EN_CHANGE range spans the ids of all the edits, from the number at 1219 to the patrol
// range at 2298. Check boxes and combo boxes lying inside it send other codes and need their own
// entries. An id without a case in OnFieldChange stores nothing.
BEGIN_COMMAND_MAP(CTaskForceEditView, CEditorFormView)
ON_CONTROL_RANGE(EN_CHANGE, TFR::kMoved, TFR::kPatrolRange, OnFieldChange)
ON_CONTROL_RANGE(CBN_SELCHANGE, TFR::kSide, TFR::kSide, OnFieldChange)
ON_CONTROL_RANGE(CBN_SELCHANGE, TFR::kPort, TFR::kPort, OnFieldChange)
ON_CONTROL_RANGE(CBN_SELCHANGE, TFR::kMoveMode, TFR::kMoveMode, OnFieldChange)
ON_CONTROL_RANGE(CBN_SELCHANGE, TFR::kDeparture, TFR::kDeparture, OnFieldChange)
ON_CONTROL_RANGE(CBN_SELCHANGE, TFR::kTarget, TFR::kTarget, OnFieldChange)
ON_CONTROL_RANGE(BN_CLICKED, TFR::kMoved, TFR::kDetected, OnFieldChange)
ON_CONTROL_RANGE(BN_CLICKED, TFR::kDayBattle, TFR::kDayBattle, OnFieldChange)
ON_CONTROL_RANGE(BN_CLICKED, TFR::kStopShort, TFR::kStopShort, OnFieldChange)
ON_BN_CLICKED(TFR::kAppend, OnAppend)
ON_BN_CLICKED(TFR::kDelete, OnDelete)
ON_BN_CLICKED(TFR::kSort, OnSort)
END_COMMAND_MAP()

CTF* CTaskForceEditView::GetFleet(int index) const {
    // Null stands for a missing document as well as for a missing fleet, so callers need just one
    // test.
    CTamrelDoc* doc = GetTamrelDoc();
    return doc ? doc->m_TFArray.GetAtOrNull(index) : nullptr;
}

int CTaskForceEditView::GetElementCount() const {
    CTamrelDoc* doc = GetTamrelDoc();
    return doc ? doc->m_TFArray.GetSize() : 0;
}

CString CTaskForceEditView::GetElementName(int index) const {
    CTF* fleet = GetFleet(index);
    return fleet ? fleet->GetDisplayName() : CString();
}

// Goes with OnAppend, which does not ask for a current element as OnDelete and OnSort do.
bool CTaskForceEditView::StaysEnabledWithoutElement(UINT id) const { return id == TFR::kAppend; }

// The order of each list is a contract with the code that turns items into objects. Were there 10
// main bases, 2 US-mainland bases and 3 countries, the first country would be item 10 of the
// departures but item 12 of the ports.
void CTaskForceEditView::FillLists() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    std::vector<CString> names;
    for (const char* name : TFR::MoveModeNames())
        names.emplace_back(name);
    FillFleetCombo(*this, TFR::kMoveMode, names);
    names.clear();
    for (const char* name : TFR::SideNames())
        names.emplace_back(name);
    FillFleetCombo(*this, TFR::kSide, names);
    names.clear();
    // Relies on the main bases being the first points, so that a point index below kMainBaseCount
    // is also the index of a base.
    for (int i = 0; i < CBase::kMainBaseCount; ++i)
        names.push_back(doc->GetPointName(i));
    for (int i = 0; i < doc->m_CountryArray.GetSize(); ++i)
        names.push_back(doc->GetPointObjectName(doc->m_CountryArray.GetAtOrNull(i)));
    names.emplace_back("なし");
    FillFleetCombo(*this, TFR::kDeparture, names);
    names.clear();
    // Items equal point indexes here, and the closing "なし" gets the number GetPointCount(), which
    // LoadElement uses for a fleet without a target.
    for (int i = 0; i < doc->GetPointCount(); ++i)
        names.push_back(doc->GetPointName(i));
    names.emplace_back("なし");
    FillFleetCombo(*this, TFR::kTarget, names);
    names.clear();
    // Unlike the departures, the ports include the US-mainland bases. This sum is also the item
    // number of the closing "洋上".
    const int ports = CBase::kMainBaseCount + doc->m_UsMainlandBaseArray.GetSize() + doc->m_CountryArray.GetSize();
    for (int i = 0; i < ports; ++i)
        names.push_back(doc->GetPointObjectName(doc->GetBaseOrCountryByIndex(i)));
    names.emplace_back("洋上");
    FillFleetCombo(*this, TFR::kPort, names);
}

// Fills the members only, except for the two route lists, which are written straight to their
// controls because DoDataExchange does not handle them.
void CTaskForceEditView::LoadElement(int index) {
    CTamrelDoc* doc = GetTamrelDoc();
    CTF* fleet = GetFleet(index);
    if (!doc || !fleet) return;
    m_strName = fleet->GetDisplayName();
    m_nNumber = fleet->m_nNumber;
    m_nSide = fleet->GetSide();
    m_nX = fleet->GetPosition().x;
    m_nY = fleet->GetPosition().y;
    m_nPort = TFR::PortItem(*doc, fleet->GetPortBase());
    m_nMoveMode = fleet->GetMoveMode();
    m_nRouteId = 0;
    m_bMoved = fleet->m_bSeaCommandDone;
    m_bLandCommandDone = fleet->m_bLandCommandDone;
    m_bScouted = fleet->IsScouted() ? 1 : 0;
    m_nDirection = fleet->m_nDirectionFlag;
    // A US-mainland base gives -1 here, which selects no item.
    m_nDeparture = TFR::DepartureItem(*doc, fleet->m_pDeparture);
    const int target = doc->GetPointIndex(fleet->m_pTarget);
    // A target that is null or has no point index is shown as "なし". With 50 points the targets are
    // items 0 to 49 and "なし" is 50.
    m_nTarget = fleet->m_pTarget && target >= 0 ? target : doc->GetPointCount();
    m_nPatrolRange = fleet->m_nPatrolRadius;
    m_bDetected = fleet->m_bDetected;
    m_bDayBattle = fleet->m_bDayBattle;
    m_bStopShort = fleet->m_bStopShort;
    FillRouteLists(*fleet);
}

// Shows a route as its start, its points and its end. Two points make four lines; no points make
// three, as a notice takes the place of the coordinates.
void CTaskForceEditView::FillRouteLists(CTF& fleet) {
    if (auto* plotted = static_cast<CListBox*>(GetDlgItem(static_cast<int>(TFR::kPlottedRoute)))) {
        plotted->ResetContent();
        const CRute& route = fleet.m_Move;
        plotted->AddString(route.m_pStart ? route.m_pStart->GetDisplayName() : CString("移動元なし"));
        if (route.GetCount() == 0) plotted->AddString("プロット座標なし");
        for (int i = 0; i < route.GetCount(); ++i) {
            CString line;
            // The width of 3 lines the numbers up in the fixed-pitch font: 7 and 112 give "X=
            // 7,Y=112".
            line.Format("X=%3d,Y=%3d", route.GetPoint(i).x, route.GetPoint(i).y);
            plotted->AddString(line);
        }
        plotted->AddString(route.m_pEnd ? route.m_pEnd->GetDisplayName() : CString("移動先なし"));
    }
    if (auto* initial = static_cast<CListBox*>(GetDlgItem(static_cast<int>(TFR::kInitialRoutes)))) {
        initial->ResetContent();
        for (int i = 0; i < fleet.m_InitialRoutes.GetSize(); ++i) {
            const CRute* route = fleet.m_InitialRoutes.GetRoute(i);
            // Start at zero, so the line has defined numbers even if the call should leave them
            // alone.
            int valueA = 0;
            int valueB = 0;
            fleet.m_InitialRoutes.GetRouteValues(i, valueA, valueB);
            CString line;
            // The text returned by Format() is a temporary that lives until this statement ends,
            // long enough for the outer Format to copy it. A null route leaves the third part
            // empty.
            line.Format("%d,%d,%s", valueA, valueB, route ? route->Format().GetString() : "");
            initial->AddString(line);
        }
    }
}

// Runs in both directions: members to controls after a load, controls to members before a store. A
// field added to the form needs its line here as well as in LoadElement and OnFieldChange.
void CTaskForceEditView::DoDataExchange(CDataExchange* dx) {
    CEditorFormView::DoDataExchange(dx);
    DDX_Text(dx, TFR::kName, m_strName);
    DDX_Text(dx, TFR::kNumber, m_nNumber);
    DDX_CBIndex(dx, TFR::kSide, m_nSide);
    // Each coordinate is exchanged together with its partner; the flag tells the x call from the y
    // call.
    DDX_PositionCoordinate(dx, TFR::kPositionX, m_nX, m_nY, true);
    DDX_PositionCoordinate(dx, TFR::kPositionY, m_nY, m_nX, false);
    DDX_CBIndex(dx, TFR::kPort, m_nPort);
    DDX_CBIndex(dx, TFR::kMoveMode, m_nMoveMode);
    DDX_Text(dx, TFR::kRouteId, m_nRouteId);
    DDX_Check(dx, TFR::kMoved, m_bMoved);
    DDX_Check(dx, TFR::kLandCommandDone, m_bLandCommandDone);
    DDX_Check(dx, TFR::kScouted, m_bScouted);
    DDX_Text(dx, TFR::kDirection, m_nDirection);
    DDX_CBIndex(dx, TFR::kDeparture, m_nDeparture);
    DDX_CBIndex(dx, TFR::kTarget, m_nTarget);
    DDX_Text(dx, TFR::kPatrolRange, m_nPatrolRange);
    DDX_Check(dx, TFR::kDetected, m_bDetected);
    DDX_Check(dx, TFR::kDayBattle, m_bDayBattle);
    DDX_Check(dx, TFR::kStopShort, m_bStopShort);
}

// Relies on the members already holding what the controls show when the lambda runs. A case ending
// in return is finished once stored; a case ending in break goes on to rebuild the selector.
void CTaskForceEditView::OnFieldChange(UINT id) {
    StoreOnChange([this, id](int index) {
        CTamrelDoc* doc = GetTamrelDoc();
        CTF* fleet = GetFleet(index);
        if (!doc || !fleet) return;
        switch (id) {
        case TFR::kName:
            fleet->SetName(m_strName);
            break;
        case TFR::kNumber:
            TFR::SetNumber(*fleet, m_nNumber);
            break;
        case TFR::kSide:
            TFR::SetSide(*fleet, m_nSide);
            break;
        case TFR::kPositionX:
        case TFR::kPositionY:
            // The position is set as a pair, so a change of either edit passes both members.
            fleet->SetPosition(CPoint(m_nX, m_nY));
            return;
        case TFR::kPort:
            TFR::ChoosePort(*doc, *fleet, m_nPort);
            // Choosing a base also changes the fleet's position, so the form is loaded again to
            // show the new coordinates.
            ShowElement(index);
            return;
        case TFR::kMoveMode:
            fleet->SetMoveMode(m_nMoveMode);
            return;
        case TFR::kMoved:
            fleet->m_bSeaCommandDone = m_bMoved;
            return;
        case TFR::kLandCommandDone:
            fleet->m_bLandCommandDone = m_bLandCommandDone;
            return;
        case TFR::kScouted:
            fleet->SetScouted(m_bScouted);
            return;
        case TFR::kDirection:
            fleet->m_nDirectionFlag = m_nDirection;
            return;
        case TFR::kDeparture:
            fleet->m_pDeparture = TFR::DepartureAt(*doc, m_nDeparture);
            return;
        case TFR::kTarget:
            // The "なし" item passes the point count, one past the last index.
            fleet->m_pTarget = doc->GetPointByIndex(m_nTarget);
            return;
        case TFR::kPatrolRange:
            fleet->m_nPatrolRadius = m_nPatrolRange;
            return;
        case TFR::kDetected:
            fleet->m_bDetected = m_bDetected;
            return;
        case TFR::kDayBattle:
            fleet->SetDayBattle(m_bDayBattle);
            return;
        case TFR::kStopShort:
            fleet->m_bStopShort = m_bStopShort;
            return;
        default:
            return;
        }
        // The name, number and side change the name the selector lists.
        FillSelector();
        // Filling the selector anew loses its selection, so the same fleet is shown again
        // afterwards.
        ShowElement(index);
    });
}

// Callers hold the object rather than its index, which sorting and deleting change.
void CTaskForceEditView::SelectFleet(const CObject* fleet) {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc || !fleet) return;
    const int index = doc->m_TFArray.IndexOfObject(fleet);
    if (index >= 0) ShowElement(index);
}

void CTaskForceEditView::OnAppend() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc || !IsInitialised()) return;
    doc->AddFleet(new CTF);
    RefreshFromDocument();
    // The new fleet is expected at the end of the array, so its index is the new count less one.
    // The refresh must come first for the form to know of it.
    ShowElement(GetElementCount() - 1);
}

void CTaskForceEditView::OnDelete() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc || !IsInitialised() || !HasElement()) return;
    // The result is not tested, so a field that cannot be read does not stop the deletion.
    UpdateData(TRUE);
    // The document's removal tells the open sheets and lists before the fleet goes.
    doc->RemoveForce(GetFleet(GetCurrentIndex()));
    // The fleets behind the removed one have moved down by one, so the selector and the fields
    // must be taken from the array again.
    RefreshFromDocument();
}

void CTaskForceEditView::OnSort() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc || !IsInitialised() || !HasElement()) return;
    SortForcesByNumber(doc->m_TFArray);
    RefreshFromDocument();
    // Sorting moves fleets to other indexes, so the form starts over at the first one, which
    // exists because HasElement was tested above.
    ShowElement(0);
}
