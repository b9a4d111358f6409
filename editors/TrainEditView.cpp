/*
 * Shows one railway of the document's array together with the array's single line under
 * construction, and writes edits straight back. LoadElement turns base pointers into combo items
 * held in the members, and DoDataExchange carries these to the controls and back. The change
 * handlers then turn the items into pointers again. Whatever alters the railways or their ends
 * must refill the railway list before showing a railway, because the list's text and positions
 * come from the array.
 */
#include "editors/TrainEditView.h"

#include "document/TamrelDoc.h"
#include "industry/Train.h"
#include "industry/TrainArray.h"
#include "model/Base.h"
#include "model/SwapArrayItems.h"
#include "platform/ComboBox.h"
#include "platform/ControlDefs.h"
#include "platform/DataExchange.h"
#include "platform/ResourceTypes.h"
#include "platform/SpinButtonCtrl.h"

IMPLEMENT_DYNCREATE(CTrainEditView, CEditorFormView)

namespace {

using TrainV = CTrainEditView;

// Dialog units: the railway chosen and its ends on top, the buttons under them, the line under
// construction at the bottom.
constexpr DWORD kTrainFormEditStyle = ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER | WS_TABSTOP;
// CBS_SORT must stay out: an item's position is used as a base index or a railway index.
constexpr DWORD kTrainFormComboStyle = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kTrainFormButtonStyle = BS_PUSHBUTTON | WS_TABSTOP;
// Shared by all the labels, which the code does not look up by id.
constexpr UINT kTrainFormNoId = 0xFFFF;
// A combo box's height in a template includes its dropped-down list, so this is not the height of
// the closed box.
constexpr int kTrainFormDropped = 120;

// The order matters: UDS_AUTOBUDDY makes the spinner take the control just before it as its buddy,
// so kIdSpinner must directly follow kIdEdit. UDS_SETBUDDYINT then writes the spinner's position
// into that edit.
constexpr DialogItem kTrainFormItems[] = {
    {kTrainFormNoId, WC_STATIC, "ＩＤ", SS_LEFT, 0, {4, 6, 20, 8}},
    {TrainV::kIdEdit, WC_EDIT, nullptr, kTrainFormEditStyle, 0, {30, 4, 30, 12}},
    {TrainV::kIdSpinner,
     UPDOWN_CLASS,
     nullptr,
     DWORD{UDS_SETBUDDYINT} | UDS_ARROWKEYS | UDS_ALIGNRIGHT | UDS_AUTOBUDDY,
     0,
     {60, 4, 10, 12}},
    {TrainV::kRailwayList, WC_COMBOBOX, nullptr, kTrainFormComboStyle, 0, {74, 4, 180, kTrainFormDropped}},
    {kTrainFormNoId, WC_STATIC, "根拠地１", SS_LEFT, 0, {4, 24, 40, 8}},
    {TrainV::kBase1, WC_COMBOBOX, nullptr, kTrainFormComboStyle, 0, {48, 22, 80, kTrainFormDropped}},
    {kTrainFormNoId, WC_STATIC, "根拠地２", SS_LEFT, 0, {134, 24, 40, 8}},
    {TrainV::kBase2, WC_COMBOBOX, nullptr, kTrainFormComboStyle, 0, {174, 22, 80, kTrainFormDropped}},
    {kTrainFormNoId, WC_STATIC, "追加鉄道番号", SS_LEFT, 0, {4, 42, 56, 8}},
    {TrainV::kLineRow, WC_EDIT, nullptr, kTrainFormEditStyle, 0, {60, 40, 40, 12}},
    {TrainV::kAddButton, WC_BUTTON, "追加", kTrainFormButtonStyle, 0, {4, 58, 40, 14}},
    {TrainV::kDeleteButton, WC_BUTTON, "削除", kTrainFormButtonStyle, 0, {48, 58, 40, 14}},
    {TrainV::kUpButton, WC_BUTTON, "ＵＰ", kTrainFormButtonStyle, 0, {170, 58, 40, 14}},
    {TrainV::kDownButton, WC_BUTTON, "ＤＯＷＮ", kTrainFormButtonStyle, 0, {214, 58, 40, 14}},
    {kTrainFormNoId, WC_STATIC, "工事根拠地１", SS_LEFT, 0, {4, 84, 56, 8}},
    {TrainV::kBuildBase1, WC_COMBOBOX, nullptr, kTrainFormComboStyle, 0, {60, 82, 80, kTrainFormDropped}},
    {kTrainFormNoId, WC_STATIC, "工事根拠地２", SS_LEFT, 0, {4, 100, 56, 8}},
    {TrainV::kBuildBase2, WC_COMBOBOX, nullptr, kTrainFormComboStyle, 0, {60, 98, 80, kTrainFormDropped}},
    {kTrainFormNoId, WC_STATIC, "工事ﾎﾟｲﾝﾄ", SS_LEFT, 0, {4, 116, 56, 8}},
    {TrainV::kBuildPoints, WC_EDIT, nullptr, kTrainFormEditStyle, 0, {60, 114, 40, 12}},
};

const DialogTemplate kTrainForm{CTrainEditView::kTemplateId,
                                {0, 0, 260, 132},
                                "ＭＳ ゴシック",
                                9,
                                nullptr,
                                DS_SETFONT | WS_CHILD,
                                0,
                                kTrainFormItems};

} // namespace

// The spinner is the form's own: its range is set once, when the form opens.
CTrainEditView::CTrainEditView()
    : CEditorFormView(kTemplateId, EditorSelector{kIdEdit, 0, kRailwayList, kUpButton, kDownButton}) {
    RegisterDialogTemplate(kTrainForm);
}

// The two range entries rely on neighbouring ids, 1068 to 1069 and 1072 to 1073. An id placed
// between the ends of a pair would reach the same handler, which treats whatever is not the first
// end as the second.
BEGIN_COMMAND_MAP(CTrainEditView, CEditorFormView)
ON_CONTROL_RANGE(CBN_SELCHANGE, CTrainEditView::kBase1, CTrainEditView::kBase2, OnBaseChange)
ON_CONTROL_RANGE(CBN_SELCHANGE, CTrainEditView::kBuildBase1, CTrainEditView::kBuildBase2, OnBuildBaseChange)
ON_EN_CHANGE(CTrainEditView::kBuildPoints, OnBuildPointsChange)
ON_EN_CHANGE(CTrainEditView::kLineRow, OnLineRowChange)
ON_BN_CLICKED(CTrainEditView::kAddButton, OnAddButton)
ON_BN_CLICKED(CTrainEditView::kDeleteButton, OnDeleteButton)
END_COMMAND_MAP()

CTrainArray* CTrainEditView::Trains() const {
    CTamrelDoc* doc = GetTamrelDoc();
    return doc ? &doc->m_TrainArray : nullptr;
}

CTrain* CTrainEditView::Railway(int index) const {
    CTrainArray* trains = Trains();
    return trains ? trains->GetAtOrNull(index) : nullptr;
}

// The range is that of the array indices, so 12 railways give 0 to 11. With no railway the
// spinner's range is left alone, as count - 1 would be -1.
void CTrainEditView::OnInitialUpdate() {
    CEditorFormView::OnInitialUpdate();
    const int count = GetElementCount();
    if (count > 0) {
        if (auto* spinner = static_cast<CSpinButtonCtrl*>(GetDlgItem(static_cast<int>(kIdSpinner))))
            spinner->SetRange32(0, count - 1);
    }
    KeepEmptyFormUsable();
}

void CTrainEditView::Refresh() {
    RefreshFromDocument();
    // Has to come after the refresh, which sets the controls' state for an empty form.
    KeepEmptyFormUsable();
}

void CTrainEditView::KeepEmptyFormUsable() {
    if (GetElementCount() > 0) return;
    // These three can work without a railway because their handlers need only the array, not a
    // current element.
    for (UINT id : {kAddButton, kBuildBase1, kBuildBase2})
        if (CWnd* control = GetDlgItem(static_cast<int>(id))) control->EnableWindow(TRUE);
}

int CTrainEditView::GetElementCount() const {
    const CTrainArray* trains = Trains();
    return trains ? trains->GetSize() : 0;
}

// Neither the document nor the railway is tested for null, so the index must lie below
// GetElementCount(). The construction ends and the progress come from the array itself and are
// therefore the same whichever railway is shown.
void CTrainEditView::LoadElement(int index) {
    const CTamrelDoc& doc = *GetTamrelDoc();
    const CTrainArray& trains = doc.m_TrainArray;
    const CTrain& railway = *Railway(index);
    m_nBase1Item = CTrainEditRules::GetBaseItem(doc, railway.m_pBase1);
    m_nBase2Item = CTrainEditRules::GetBaseItem(doc, railway.m_pBase2);
    m_nBuildBase1Item = CTrainEditRules::GetBaseItem(doc, trains.m_pBuildBase1);
    m_nBuildBase2Item = CTrainEditRules::GetBaseItem(doc, trains.m_pBuildBase2);
    m_nBuildPoints = trains.m_nBuildProgress;
    m_nLineRow = railway.m_nSection;
}

CString CTrainEditView::GetElementName(int index) const {
    const CTrain* railway = Railway(index);
    return railway ? CTrainEditRules::FormatRailwayLine(*railway) : CString();
}

// Each of the four combos gets 185 base items, 0 to 184, and then "なし" as item 185, which is
// kNoBaseItem. A base that is null still adds an empty line, since skipping it would shift each
// later item away from its base index.
void CTrainEditView::FillLists() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    for (UINT id : {kBase1, kBase2, kBuildBase1, kBuildBase2}) {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(id)));
        if (!combo) continue;
        combo->ResetContent();
        for (int i = 0; i < CBase::kMainBaseCount; ++i) {
            CBase* base = doc->GetBase(i);
            combo->AddString(base ? base->GetDisplayName() : CString());
        }
        combo->AddString("なし");
    }
}

// Emptying the combo also drops its selection, so the callers follow this with ShowElement.
void CTrainEditView::FillRailwayList() {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(kRailwayList)));
    if (!combo) return;
    combo->ResetContent();
    for (int i = 0; i < GetElementCount(); ++i)
        combo->AddString(GetElementName(i));
}

// The order shown is the order of the document's array, so moving a railway changes its index in
// the document as well.
BOOL CTrainEditView::SwapElements(int first, int second) {
    CTrainArray* trains = Trains();
    if (!trains) return FALSE;
    SwapArrayItems(*trains, first, second);
    return TRUE;
}

// Serves both directions: dx decides whether the members fill the controls or the controls are
// read back into the members. The progress is tied to kProgressRange, while the line row takes any
// integer.
void CTrainEditView::DoDataExchange(CDataExchange* dx) {
    CEditorFormView::DoDataExchange(dx);
    DDX_CBIndex(dx, static_cast<int>(kBase1), m_nBase1Item);
    DDX_CBIndex(dx, static_cast<int>(kBase2), m_nBase2Item);
    DDX_CBIndex(dx, static_cast<int>(kBuildBase1), m_nBuildBase1Item);
    DDX_CBIndex(dx, static_cast<int>(kBuildBase2), m_nBuildBase2Item);
    DDX_TextInRange(dx, static_cast<int>(kBuildPoints), m_nBuildPoints, CTrainEditRules::kProgressRange);
    DDX_Text(dx, static_cast<int>(kLineRow), m_nLineRow);
}

void CTrainEditView::OnBaseChange(UINT id) {
    if (!HasElement()) return;
    // Only the end whose combo changed is stored. An end that is not a main base shows as "なし", so
    // writing both ends would replace such a pointer with null when the user changed only the
    // other one.
    StoreOnChange([this, id](int index) {
        const CTamrelDoc& doc = *GetTamrelDoc();
        CTrain& railway = *Railway(index);
        if (id == kBase1)
            railway.m_pBase1 = CTrainEditRules::GetBaseOfItem(doc, m_nBase1Item);
        else
            railway.m_pBase2 = CTrainEditRules::GetBaseOfItem(doc, m_nBase2Item);
    });
    // The railway's line in the list names its ends.
    FillRailwayList();
    // Selects the railway again in the list just refilled.
    ShowElement(GetCurrentIndex());
}

void CTrainEditView::OnBuildBaseChange(UINT id) {
    // The line under construction is no railway of the list: it is edited with none as well.
    CTrainArray* trains = Trains();
    // StoreOnChange is not used here because it works on a current railway; the initialisation
    // test and the UpdateData call are therefore made directly.
    if (!IsInitialised() || !trains) return;
    UpdateData(TRUE);
    // Only the end: the bases keep their own construction duties.
    const CTamrelDoc& doc = *GetTamrelDoc();
    // As with a railway's ends, the other construction end is left as it is.
    if (id == kBuildBase1)
        trains->m_pBuildBase1 = CTrainEditRules::GetBaseOfItem(doc, m_nBuildBase1Item);
    else
        trains->m_pBuildBase2 = CTrainEditRules::GetBaseOfItem(doc, m_nBuildBase2Item);
}

void CTrainEditView::OnBuildPointsChange() {
    // The index is ignored: the progress belongs to the array, not to the railway shown.
    StoreOnChange([this](int) { Trains()->m_nBuildProgress = m_nBuildPoints; });
}

void CTrainEditView::OnLineRowChange() {
    StoreOnChange([this](int index) { Railway(index)->m_nSection = m_nLineRow; });
}

// The refresh comes between adding and showing so that the form already knows the new railway when
// it is selected. Adding to 4 railways shows index 4.
void CTrainEditView::OnAddButton() {
    CTrainArray* trains = Trains();
    if (!IsInitialised() || !trains) return;
    const int index = CTrainEditRules::AppendRailway(*trains);
    RefreshFromDocument();
    ShowElement(index);
}

void CTrainEditView::OnDeleteButton() {
    if (!IsInitialised() || !HasElement()) return;
    // HasElement has vouched for the current index, so a negative result means that the last
    // remaining railway has gone. The whole form is then refreshed, which also brings back the
    // controls usable without a railway.
    const int next = CTrainEditRules::DeleteRailway(*Trains(), GetCurrentIndex());
    if (next < 0) {
        Refresh();
        return;
    }
    // The railways after the deleted one have moved down by one index, so the list is rebuilt
    // before the next one is selected.
    FillRailwayList();
    ShowElement(next);
}
