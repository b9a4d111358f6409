/*
 * Edits one country of the running game: its home units, home aircraft, three numbers and its two
 * sets of routes. The lists are filled from the country itself, and their selections are kept as
 * indexes in m_nRoute, m_nCorpsEntry and m_nAirEntry, with -1 for none. Most handlers first call
 * ReadForStore to bring the controls into the members, then change the country, refill the list
 * concerned and write the members back. The map windows are told of the selected route by pointer
 * through the main frame, so that pointer has to be withdrawn before a route can be deleted.
 */
#include "editors/CountryBaseEditView.h"

#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "editors/RouteEditDlg.h"
#include "editors/RouteList.h"
#include "model/Air.h"
#include "model/Corps.h"
#include "model/Country.h"
#include "platform/ComboBox.h"
#include "platform/ControlDefs.h"
#include "platform/DataExchange.h"
#include "platform/ListBox.h"
#include "platform/ResourceTypes.h"
#include "platform/SpinButtonCtrl.h"
#include "shell/FrameAccess.h"
#include "shell/RegisteredMessages.h"

IMPLEMENT_DYNCREATE(CCountryBaseEditView, CEditorFormView)

namespace {

using CountryV = CCountryBaseEditView;

// Dialog units: the country chosen on top, the home units on the left, the home aircraft on the
// right, the three numbers below them and the routes at the bottom.
constexpr DWORD kCountryFormEditStyle = ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER | WS_TABSTOP;
// Without CBS_SORT the items stay in the order they are added, which makes an item number an index
// into the type array.
constexpr DWORD kCountryFormComboStyle = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// LBS_NOTIFY is what makes a list report a new selection to the handlers. There is no LBS_SORT, so
// a line's position is the index of its entry or route.
constexpr DWORD kCountryFormListStyle = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kCountryFormButtonStyle = BS_PUSHBUTTON | WS_TABSTOP;
constexpr UINT kCountryFormNoId = 0xFFFF;
// Covers the opened list too, not just the closed combo.
constexpr int kCountryFormDropped = 120;

// The spinner stands directly after the ID edit because UDS_AUTOBUDDY takes the control before it
// as its partner. It has no UDS_WRAP, so it stops at the ends of its range. Tabbing follows the
// order of this table.
constexpr DialogItem kCountryFormItems[] = {
    {kCountryFormNoId, WC_STATIC, "ＩＤ", SS_LEFT, 0, {4, 6, 20, 8}},
    {CountryV::kIdEdit, WC_EDIT, nullptr, kCountryFormEditStyle, 0, {30, 4, 30, 12}},
    {CountryV::kIdSpinner,
     UPDOWN_CLASS,
     nullptr,
     DWORD{UDS_SETBUDDYINT} | UDS_ARROWKEYS | UDS_ALIGNRIGHT | UDS_AUTOBUDDY,
     0,
     {60, 4, 10, 12}},
    {CountryV::kSelector, WC_COMBOBOX, nullptr, kCountryFormComboStyle, 0, {74, 4, 120, kCountryFormDropped}},
    {kCountryFormNoId, WC_STATIC, "本土部隊", SS_LEFT, 0, {4, 24, 60, 8}},
    {CountryV::kCorpsList, WC_LISTBOX, nullptr, kCountryFormListStyle, 0, {4, 34, 120, 80}},
    {CountryV::kCorpsAdd, WC_BUTTON, "追加", kCountryFormButtonStyle, 0, {4, 118, 40, 14}},
    {CountryV::kCorpsDelete, WC_BUTTON, "削除", kCountryFormButtonStyle, 0, {48, 118, 40, 14}},
    {CountryV::kCorpsType, WC_COMBOBOX, nullptr, kCountryFormComboStyle, 0, {4, 136, 80, kCountryFormDropped}},
    {CountryV::kCorpsCount, WC_EDIT, nullptr, kCountryFormEditStyle, 0, {88, 136, 36, 12}},
    {kCountryFormNoId, WC_STATIC, "本土航空機", SS_LEFT, 0, {134, 24, 60, 8}},
    {CountryV::kAirList, WC_LISTBOX, nullptr, kCountryFormListStyle, 0, {134, 34, 120, 80}},
    {CountryV::kAirAdd, WC_BUTTON, "追加", kCountryFormButtonStyle, 0, {134, 118, 40, 14}},
    {CountryV::kAirDelete, WC_BUTTON, "削除", kCountryFormButtonStyle, 0, {178, 118, 40, 14}},
    {CountryV::kAirType, WC_COMBOBOX, nullptr, kCountryFormComboStyle, 0, {134, 136, 80, kCountryFormDropped}},
    {CountryV::kAirCount, WC_EDIT, nullptr, kCountryFormEditStyle, 0, {218, 136, 36, 12}},
    {kCountryFormNoId, WC_STATIC, "護衛艦数", SS_LEFT, 0, {4, 158, 44, 8}},
    {CountryV::kEscorts, WC_EDIT, nullptr, kCountryFormEditStyle, 0, {50, 156, 40, 12}},
    {kCountryFormNoId, WC_STATIC, "沈没商船数", SS_LEFT, 0, {96, 158, 48, 8}},
    {CountryV::kSunkMerchants, WC_EDIT, nullptr, kCountryFormEditStyle, 0, {146, 156, 40, 12}},
    {kCountryFormNoId, WC_STATIC, "データID", SS_LEFT, 0, {4, 174, 44, 8}},
    {CountryV::kDataId, WC_EDIT, nullptr, kCountryFormEditStyle, 0, {50, 172, 40, 12}},
    {CountryV::kRouteList, WC_LISTBOX, nullptr, kCountryFormListStyle, 0, {4, 192, 250, 60}},
    {CountryV::kRouteAdd, WC_BUTTON, "航路追加", kCountryFormButtonStyle, 0, {4, 256, 50, 14}},
    {CountryV::kRouteDelete, WC_BUTTON, "航路削除", kCountryFormButtonStyle, 0, {58, 256, 50, 14}},
    {CountryV::kRouteEdit, WC_BUTTON, "航路編集", kCountryFormButtonStyle, 0, {112, 256, 50, 14}},
    {CountryV::kSubmarineRoutes, WC_BUTTON, "潜水艦ルート", BS_AUTOCHECKBOX | WS_TABSTOP, 0, {170, 258, 84, 10}},
};

// Kept at namespace scope, so the template outlives the views that register it.
const DialogTemplate kCountryForm{CCountryBaseEditView::kTemplateId,
                                  {0, 0, 260, 276},
                                  "ＭＳ ゴシック",
                                  9,
                                  nullptr,
                                  DS_SETFONT | WS_CHILD,
                                  0,
                                  kCountryFormItems};

} // namespace

// The two zeros stand where the land-weapon form names its buttons for moving an element; this
// form has none.
CCountryBaseEditView::CCountryBaseEditView()
    : CEditorFormView(kTemplateId, EditorSelector{kIdEdit, kIdSpinner, kSelector, 0, 0}) {
    RegisterDialogTemplate(kCountryForm);
}

// The two stocks have matching sets of handlers, and the route buttons act on whichever kind the
// toggle shows. The three number edits have a handler each, because each stores a different member
// of the country.
BEGIN_COMMAND_MAP(CCountryBaseEditView, CEditorFormView)
ON_LBN_SELCHANGE(CCountryBaseEditView::kRouteList, OnRouteSelect)
ON_BN_CLICKED(CCountryBaseEditView::kSubmarineRoutes, OnRouteKind)
ON_BN_CLICKED(CCountryBaseEditView::kRouteAdd, OnRouteAdd)
ON_BN_CLICKED(CCountryBaseEditView::kRouteDelete, OnRouteDelete)
ON_BN_CLICKED(CCountryBaseEditView::kRouteEdit, OnRouteEdit)
ON_LBN_SELCHANGE(CCountryBaseEditView::kCorpsList, OnCorpsSelect)
ON_BN_CLICKED(CCountryBaseEditView::kCorpsAdd, OnCorpsAdd)
ON_BN_CLICKED(CCountryBaseEditView::kCorpsDelete, OnCorpsDelete)
ON_CBN_SELCHANGE(CCountryBaseEditView::kCorpsType, OnCorpsType)
ON_EN_CHANGE(CCountryBaseEditView::kCorpsCount, OnCorpsCount)
ON_LBN_SELCHANGE(CCountryBaseEditView::kAirList, OnAirSelect)
ON_BN_CLICKED(CCountryBaseEditView::kAirAdd, OnAirAdd)
ON_BN_CLICKED(CCountryBaseEditView::kAirDelete, OnAirDelete)
ON_CBN_SELCHANGE(CCountryBaseEditView::kAirType, OnAirType)
ON_EN_CHANGE(CCountryBaseEditView::kAirCount, OnAirCount)
ON_EN_CHANGE(CCountryBaseEditView::kEscorts, OnEscortsChange)
ON_EN_CHANGE(CCountryBaseEditView::kSunkMerchants, OnSunkMerchantsChange)
ON_EN_CHANGE(CCountryBaseEditView::kDataId, OnDataIdChange)
END_COMMAND_MAP()

CCountry* CCountryBaseEditView::Country(int index) const {
    // Null without a document or for an index outside the array. LoadElement and the three number
    // handlers use the result untested, so they need the index of an existing country.
    CTamrelDoc* doc = GetTamrelDoc();
    return doc ? doc->m_CountryArray.GetAtOrNull(index) : nullptr;
}

int CCountryBaseEditView::GetElementCount() const {
    CTamrelDoc* doc = GetTamrelDoc();
    return doc ? doc->m_CountryArray.GetSize() : 0;
}

CString CCountryBaseEditView::GetElementName(int index) const {
    CCountry* country = Country(index);
    return country ? country->GetDisplayName() : CString();
}

// Fills both type combos in array order, so that item i is type i, as the rules class expects when
// it converts between items and types. The combos show the same names as the stock lines: full for
// land weapons, short for aircraft.
void CCountryBaseEditView::FillLists() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(kCorpsType)))) {
        combo->ResetContent();
        for (int i = 0; i < doc->m_CorpsArray.GetSize(); ++i)
            combo->AddString(doc->m_CorpsArray.GetAtOrNull(i)->m_strName);
    }
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(kAirType)))) {
        combo->ResetContent();
        for (int i = 0; i < doc->m_AirArray.GetSize(); ++i)
            combo->AddString(doc->m_AirArray.GetAtOrNull(i)->m_strShortName);
    }
}

// Needs an existing index, and needs Shown() to be that same country already, because the fill
// methods and LoadEntries read through it. The submarine toggle is not reset, so the next country
// opens on the same kind of route.
void CCountryBaseEditView::LoadElement(int index) {
    const CCountry& country = *Country(index);
    FillRoutes();
    FillCorpsList();
    FillAirList();
    // The indexes belonged to the previous country's lists. They are cleared before LoadEntries,
    // which would otherwise read the new country's stock at the old positions.
    m_nRoute = -1;
    m_nCorpsEntry = -1;
    m_nAirEntry = -1;
    LoadEntries();
    m_nEscorts = country.m_nEscorts;
    m_nSunkMerchants = country.m_nSunkMerchants;
    m_nDataId = country.m_nDataId;
}

// Sets the type and count members for the selected entry of both stocks at once; an index of -1
// gives type -1. Needs a document and a shown country. The controls change at the next
// UpdateData(FALSE).
void CCountryBaseEditView::LoadEntries() {
    const CTamrelDoc& doc = *GetTamrelDoc();
    const CCountry& country = *Shown();
    m_nCorpsType = CCountryBaseEditRules::GetCorpsTypeItem(country.m_Corps, m_nCorpsEntry, doc.m_CorpsArray);
    m_nCorpsCount = country.m_Corps.GetCount(m_nCorpsEntry);
    m_nAirType = CCountryBaseEditRules::GetAirTypeItem(country.m_Air, m_nAirEntry, doc.m_AirArray);
    m_nAirCount = country.m_Air.GetCount(m_nAirEntry);
}

// Picks the array by m_bSubmarine as last read from the form. The pointer leads into the country,
// so changes made through it take effect at once.
CRuteArray* CCountryBaseEditView::Routes() const {
    CCountry* country = Shown();
    if (!country) return nullptr;
    return m_bSubmarine ? &country->m_SubmarineRoutes : &country->m_SurfaceRoutes;
}

// Null without a shown country or a selected route; HighlightRoute takes that null as no route to
// show.
CRute* CCountryBaseEditView::SelectedRoute() const {
    CRuteArray* routes = Routes();
    return routes ? routes->GetRoute(m_nRoute) : nullptr;
}

// Refills the list's lines but does not touch m_nRoute; the caller sets the index that fits the
// new lines.
void CCountryBaseEditView::FillRoutes() {
    auto* list = static_cast<CListBox*>(GetDlgItem(static_cast<int>(kRouteList)));
    if (const CRuteArray* routes = Routes(); list && routes) FillRouteList(*list, *routes);
}

// The route travels as a bare pointer. Sending returns after the step has been handled, which is
// needed before a route may be deleted. Posting returns at once and the step is handled later, so
// a posted route must still exist then. A null route clears the highlight.
void CCountryBaseEditView::HighlightRoute(const CRute* route, bool send) const {
    CWnd* main = GetMainFrameWnd();
    if (!main) return;
    const auto lParam = reinterpret_cast<LPARAM>(route);
    if (send)
        SendStep(*main, TurnStep::EditedRoute, lParam);
    else
        PostStep(*main, TurnStep::EditedRoute, lParam);
}

void CCountryBaseEditView::FillCorpsList() {
    auto* list = static_cast<CListBox*>(GetDlgItem(static_cast<int>(kCorpsList)));
    const CCountry* country = Shown();
    if (!list || !country) return;
    // This also clears the list's selection, so a caller that wants to keep it must set it again,
    // through UpdateData(FALSE) or SetCurSel.
    list->ResetContent();
    for (int i = 0; i < country->m_Corps.GetSize(); ++i)
        list->AddString(CCountryBaseEditRules::FormatCorpsLine(country->m_Corps, i));
}

void CCountryBaseEditView::FillAirList() {
    auto* list = static_cast<CListBox*>(GetDlgItem(static_cast<int>(kAirList)));
    const CCountry* country = Shown();
    if (!list || !country) return;
    list->ResetContent();
    for (int i = 0; i < country->m_Air.GetSize(); ++i)
        list->AddString(CCountryBaseEditRules::FormatAirLine(country->m_Air, i));
}

// Exchanges the three list selections along with the values, so one read gives a handler both the
// entry and its new type or count. kCountRange runs the same distance either side of zero, so
// negative counts within it are accepted.
void CCountryBaseEditView::DoDataExchange(CDataExchange* dx) {
    CEditorFormView::DoDataExchange(dx);
    DDX_LBIndex(dx, static_cast<int>(kRouteList), m_nRoute);
    DDX_Check(dx, static_cast<int>(kSubmarineRoutes), m_bSubmarine);
    DDX_LBIndex(dx, static_cast<int>(kCorpsList), m_nCorpsEntry);
    DDX_CBIndex(dx, static_cast<int>(kCorpsType), m_nCorpsType);
    DDX_TextInRange(dx, static_cast<int>(kCorpsCount), m_nCorpsCount, CCountryBaseEditRules::kCountRange);
    DDX_LBIndex(dx, static_cast<int>(kAirList), m_nAirEntry);
    DDX_CBIndex(dx, static_cast<int>(kAirType), m_nAirType);
    DDX_TextInRange(dx, static_cast<int>(kAirCount), m_nAirCount, CCountryBaseEditRules::kCountRange);
    DDX_Text(dx, static_cast<int>(kEscorts), m_nEscorts);
    DDX_Text(dx, static_cast<int>(kSunkMerchants), m_nSunkMerchants);
    DDX_Text(dx, static_cast<int>(kDataId), m_nDataId);
}

void CCountryBaseEditView::OnRouteSelect() {
    if (!ReadForStore()) return;
    // Posted, as nothing is deleted here and the handler need not wait for the maps.
    HighlightRoute(SelectedRoute(), false);
}

// Reading the form updates m_bSubmarine, and from then on Routes() gives the other array. An index
// into one kind means nothing in the other, so the selection and the highlight are dropped.
void CCountryBaseEditView::OnRouteKind() {
    if (!ReadForStore()) return;
    FillRoutes();
    m_nRoute = -1;
    HighlightRoute(nullptr, false);
}

void CCountryBaseEditView::OnRouteAdd() {
    if (!IsInitialised() || !HasElement()) return;
    // The kind as the toggle was last read.
    m_nRoute = AppendEmptyRoute(*Routes(), Shown());
    FillRoutes();
    // Selects the new route in the refilled list, since m_nRoute already holds its index.
    UpdateData(FALSE);
    HighlightRoute(SelectedRoute(), false);
}

void CCountryBaseEditView::OnRouteDelete() {
    if (!ReadForStore() || !SelectedRoute()) return;
    // The maps let go of the route before it is deleted.
    HighlightRoute(nullptr, true);
    CRuteArray& routes = *Routes();
    // The array owns its routes, so this destroys the object, and any pointer to it is invalid
    // from here on.
    routes.RemoveOwnedElementAt(m_nRoute);
    FillRoutes();
    // The size is taken after the removal, so the new selection is worked out for the shortened
    // list.
    m_nRoute = RouteSelectionAfterDelete(m_nRoute, routes.GetSize());
    UpdateData(FALSE);
    HighlightRoute(SelectedRoute(), false);
}

// Opens the dialog on the selected route. After OK the return route is brought into step and the
// list refilled; after a cancel both are skipped, but in either case the route is highlighted
// again at the end.
void CCountryBaseEditView::OnRouteEdit() {
    if (!ReadForStore()) return;
    CRute* route = SelectedRoute();
    if (!route) return;
    CRouteEditDlg dlg(this);
    dlg.m_pRoute = route;
    if (dlg.DoModal() == IDOK) {
        // Keeping the return route in step may delete the copy the maps show.
        HighlightRoute(nullptr, true);
        GetTamrelDoc()->UpdateReturnRoute(dlg.GetSavedRoute(), *route, m_bSubmarine);
        FillRoutes();
        // The index is looked up again from the object, because the update may change the array.
        // If a route ahead of it were removed, a route at index 5 would now be at 4.
        m_nRoute = Routes()->IndexOfObject(route);
        UpdateData(FALSE);
    }
    HighlightRoute(SelectedRoute(), false);
}

void CCountryBaseEditView::OnCorpsSelect() {
    if (!ReadForStore()) return;
    // The read has just brought in the new selection together with the type and count still shown
    // for the old one. LoadEntries replaces those two before they are written back; leaving it out
    // would show the old entry's values beside the new selection.
    LoadEntries();
    UpdateData(FALSE);
}

// One handler does for both lists, because LoadEntries loads the type and count of either stock.
void CCountryBaseEditView::OnAirSelect() { OnCorpsSelect(); }

void CCountryBaseEditView::OnCorpsAdd() {
    if (!IsInitialised() || !HasElement()) return;
    // The list's selection stays on the entry it had.
    const int selected = m_nCorpsEntry;
    // The entry goes to the end, so the index kept in selected still means the same entry. Without
    // any types nothing is added and the list is simply filled again.
    CCountryBaseEditRules::AppendCorpsEntry(Shown()->m_Corps, GetTamrelDoc()->m_CorpsArray);
    FillCorpsList();
    if (auto* list = static_cast<CListBox*>(GetDlgItem(static_cast<int>(kCorpsList)))) list->SetCurSel(selected);
}

void CCountryBaseEditView::OnAirAdd() {
    if (!IsInitialised() || !HasElement()) return;
    // The same steps as for the units: refilling clears the selection, and SetCurSel puts it back
    // without causing a selection message.
    const int selected = m_nAirEntry;
    CCountryBaseEditRules::AppendAirEntry(Shown()->m_Air, GetTamrelDoc()->m_AirArray);
    FillAirList();
    if (auto* list = static_cast<CListBox*>(GetDlgItem(static_cast<int>(kAirList)))) list->SetCurSel(selected);
}

void CCountryBaseEditView::OnCorpsDelete() {
    if (!ReadForStore() || m_nCorpsEntry < 0) return;
    Shown()->m_Corps.RemoveEntry(m_nCorpsEntry);
    FillCorpsList();
    // Matches the refilled list, which has no selection. Until another entry is chosen, the type
    // and count handlers stop at their test for a negative index.
    m_nCorpsEntry = -1;
}

// Works as OnCorpsDelete does, on the aircraft stock.
void CCountryBaseEditView::OnAirDelete() {
    if (!ReadForStore() || m_nAirEntry < 0) return;
    Shown()->m_Air.RemoveEntry(m_nAirEntry);
    FillAirList();
    m_nAirEntry = -1;
}

// Gives the selected entry another type and keeps its count. Without a selected entry the combo's
// change is not stored anywhere.
void CCountryBaseEditView::OnCorpsType() {
    if (!ReadForStore() || m_nCorpsEntry < 0) return;
    CCountryBaseEditRules::SetCorpsTypeItem(Shown()->m_Corps, m_nCorpsEntry, GetTamrelDoc()->m_CorpsArray,
                                            m_nCorpsType);
    FillCorpsList();
    // Refilling the list cleared its selection; writing the members back selects the same entry
    // again.
    UpdateData(FALSE);
}

void CCountryBaseEditView::OnAirType() {
    if (!ReadForStore() || m_nAirEntry < 0) return;
    // An item that matches no aircraft type leaves the entry as it was.
    CCountryBaseEditRules::SetAirTypeItem(Shown()->m_Air, m_nAirEntry, GetTamrelDoc()->m_AirArray, m_nAirType);
    FillAirList();
    UpdateData(FALSE);
}

// Runs at each change of the edit, so the line in the list follows the typing. If the form cannot
// be read, nothing is stored and the list is left alone.
void CCountryBaseEditView::OnCorpsCount() {
    if (!ReadForStore() || m_nCorpsEntry < 0) return;
    Shown()->m_Corps.SetCount(m_nCorpsEntry, m_nCorpsCount);
    FillCorpsList();
    UpdateData(FALSE);
}

// The aircraft counterpart of OnCorpsCount, with the same order: read, store, refill, select
// again.
void CCountryBaseEditView::OnAirCount() {
    if (!ReadForStore() || m_nAirEntry < 0) return;
    Shown()->m_Air.SetCount(m_nAirEntry, m_nAirCount);
    FillAirList();
    UpdateData(FALSE);
}

void CCountryBaseEditView::OnEscortsChange() {
    // The left side is the country's member and the right side the form's member of the same name.
    // The country is found by the index that StoreOnChange passes in.
    StoreOnChange([this](int index) { Country(index)->m_nEscorts = m_nEscorts; });
}

void CCountryBaseEditView::OnSunkMerchantsChange() {
    StoreOnChange([this](int index) { Country(index)->m_nSunkMerchants = m_nSunkMerchants; });
}

void CCountryBaseEditView::OnDataIdChange() {
    // As with the two numbers above, no list shows this value, so nothing has to be refilled.
    StoreOnChange([this](int index) { Country(index)->m_nDataId = m_nDataId; });
}
