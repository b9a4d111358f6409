#include "editors/RouteEditDlg.h"

#include <array>

#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "platform/ComboBox.h"
#include "platform/ControlDefs.h"
#include "platform/DataExchange.h"
#include "platform/ListBox.h"
#include "platform/ResourceTypes.h"
#include "platform/SpinButtonCtrl.h"
#include "shell/FrameAccess.h"
#include "shell/MessageDlg.h"
#include "shell/RegisteredMessages.h"

IMPLEMENT_DYNAMIC(CRouteEditDlg, CDialog)

namespace {

using RouteDlg = CRouteEditDlg;

constexpr UINT kRouteDlgNoId = static_cast<UINT>(-1);
constexpr DWORD kRouteDlgButton = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kRouteDlgEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kRouteDlgSpinner = DWORD{UDS_WRAP} | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT | UDS_AUTOBUDDY;

// Dialog units: the waypoint list on the left, the end point and the buttons on the right.
const std::array<DialogItem, 15> kRouteDlgItems{{
    {RouteDlg::kPointList, WC_LISTBOX, nullptr, LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 0, {6, 6, 90, 128}},
    {kRouteDlgNoId, WC_STATIC, "目標", SS_LEFT, 0, {104, 8, 24, 8}},
    {RouteDlg::kEndCombo, WC_COMBOBOX, nullptr, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, {130, 6, 96, 120}},
    {RouteDlg::kXEdit, WC_EDIT, nullptr, kRouteDlgEdit, 0, {104, 26, 40, 12}},
    {RouteDlg::kXSpinner, UPDOWN_CLASS, nullptr, kRouteDlgSpinner | UDS_HORZ, 0, {144, 26, 16, 12}},
    {RouteDlg::kYEdit, WC_EDIT, nullptr, kRouteDlgEdit, 0, {166, 26, 40, 12}},
    {RouteDlg::kYSpinner, UPDOWN_CLASS, nullptr, kRouteDlgSpinner, 0, {206, 26, 10, 12}},
    {RouteDlg::kAddPoint, WC_BUTTON, "座標追加", kRouteDlgButton, 0, {104, 46, 58, 14}},
    {RouteDlg::kDeletePoint, WC_BUTTON, "座標削除", kRouteDlgButton, 0, {168, 46, 58, 14}},
    {RouteDlg::kPointUp, WC_BUTTON, "↑", kRouteDlgButton, 0, {104, 64, 28, 14}},
    {RouteDlg::kPointDown, WC_BUTTON, "↓", kRouteDlgButton, 0, {134, 64, 28, 14}},
    {RouteDlg::kCopyPoint, WC_BUTTON, "コピー", kRouteDlgButton, 0, {168, 64, 58, 14}},
    {RouteDlg::kGroundingCheck, WC_BUTTON, "座礁チェック", kRouteDlgButton, 0, {104, 84, 122, 14}},
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, {104, 120, 58, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", kRouteDlgButton, 0, {168, 120, 58, 14}},
}};

const DialogTemplate kRouteDlgTemplate{RouteDlg::kTemplateId,
                                       {0, 0, 232, 140},
                                       "ＭＳ ゴシック",
                                       9,
                                       "航路データ変更",
                                       DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                       0,
                                       kRouteDlgItems};

// The main-map bases, the US-mainland bases and the countries, in point-index order.
int RouteEndCount(const CTamrelDoc& doc) {
    return CBase::kMainBaseCount + doc.m_UsMainlandBaseArray.GetSize() + doc.m_CountryArray.GetSize();
}

} // namespace

CRouteEditDlg::CRouteEditDlg(CWnd* parent) : CDialog(kTemplateId, parent) { RegisterDialogTemplate(kRouteDlgTemplate); }

CRouteEditDlg::~CRouteEditDlg() = default;

BEGIN_COMMAND_MAP(CRouteEditDlg, CDialog)
ON_LBN_SELCHANGE(CRouteEditDlg::kPointList, OnPointSelected)
ON_CBN_SELCHANGE(CRouteEditDlg::kEndCombo, OnEndSelected)
ON_EN_CHANGE(CRouteEditDlg::kXEdit, OnXChanged)
ON_EN_CHANGE(CRouteEditDlg::kYEdit, OnYChanged)
ON_BN_CLICKED(CRouteEditDlg::kAddPoint, OnAddPoint)
ON_BN_CLICKED(CRouteEditDlg::kDeletePoint, OnDeletePoint)
ON_BN_CLICKED(CRouteEditDlg::kCopyPoint, OnCopyPoint)
ON_BN_CLICKED(CRouteEditDlg::kPointUp, OnPointUp)
ON_BN_CLICKED(CRouteEditDlg::kPointDown, OnPointDown)
ON_BN_CLICKED(CRouteEditDlg::kGroundingCheck, OnGroundingCheck)
END_COMMAND_MAP()

CTamrelDoc* CRouteEditDlg::Document() const { return GetFrameDocument(); }

void CRouteEditDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_LBIndex(dx, static_cast<int>(kPointList), m_nPoint);
    DDX_CBIndex(dx, static_cast<int>(kEndCombo), m_nEnd);
    DDX_Text(dx, static_cast<int>(kXEdit), m_nX);
    DDX_Text(dx, static_cast<int>(kYEdit), m_nY);
}

BOOL CRouteEditDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_savedRoute.Copy(*m_pRoute);
    FillPointList();
    auto* combo = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(kEndCombo)));
    CTamrelDoc* doc = Document();
    const int ends = doc ? RouteEndCount(*doc) : 0;
    for (int i = 0; i < ends; ++i)
        combo->AddString(doc->GetPointName(i));
    combo->AddString("なし");
    m_nEnd = doc ? doc->GetBaseOrCountryIndex(m_pRoute->m_pEnd) : -1;
    if (m_nEnd < 0) m_nEnd = ends;
    static_cast<CSpinButtonCtrl*>(GetDlgItem(static_cast<int>(kXSpinner)))->SetRange32(1, kMaxX);
    // Its up arrow lowers y, which moves the point up the map.
    static_cast<CSpinButtonCtrl*>(GetDlgItem(static_cast<int>(kYSpinner)))->SetRange32(kMaxY, 1);
    UpdateData(FALSE);
    m_bInitialised = 1;
    if (CWnd* main = GetMainFrameWnd()) SendStep(*main, TurnStep::ClickForwarding, reinterpret_cast<LPARAM>(this));
    return TRUE;
}

void CRouteEditDlg::FillPointList() {
    auto* list = static_cast<CListBox*>(GetDlgItem(static_cast<int>(kPointList)));
    list->ResetContent();
    for (int i = 0; i < m_pRoute->GetCount(); ++i) {
        const CPoint point = m_pRoute->GetPoint(i);
        CString line;
        line.Format("X=%4d,Y=%4d", point.x, point.y);
        list->AddString(line);
    }
}

void CRouteEditDlg::SetRoutePoint(int i, CPoint point) {
    m_pRoute->RemovePoint(i);
    m_pRoute->InsertPoint(i, point);
}

void CRouteEditDlg::SwapRoutePoints(int a, int b) {
    const CPoint first = m_pRoute->GetPoint(a);
    SetRoutePoint(a, m_pRoute->GetPoint(b));
    SetRoutePoint(b, first);
}

// The maps highlight the route as it now is.
void CRouteEditDlg::Highlight(bool send) {
    CWnd* main = GetMainFrameWnd();
    if (!main) return;
    if (send)
        SendStep(*main, TurnStep::EditedRoute, reinterpret_cast<LPARAM>(m_pRoute));
    else
        PostStep(*main, TurnStep::EditedRoute, reinterpret_cast<LPARAM>(m_pRoute));
}

void CRouteEditDlg::OnPointSelected() {
    UpdateData(TRUE);
    if (CWnd* main = GetMainFrameWnd()) SendStep(*main, TurnStep::EditedRoutePoint, m_nPoint);
    if (m_nPoint >= 0 && m_nPoint < m_pRoute->GetCount()) {
        const CPoint point = m_pRoute->GetPoint(m_nPoint);
        m_nX = point.x;
        m_nY = point.y;
    }
    UpdateData(FALSE);
}

void CRouteEditDlg::OnEndSelected() {
    UpdateData(TRUE);
    CTamrelDoc* doc = Document();
    m_pRoute->m_pEnd = doc ? doc->GetBaseOrCountryByIndex(m_nEnd) : nullptr;
}

void CRouteEditDlg::StoreCoordinate(bool x) {
    if (!m_bInitialised) return;
    if (!UpdateData(TRUE)) return;
    if (m_nPoint < 0 || m_nPoint >= m_pRoute->GetCount()) return;
    CPoint point = m_pRoute->GetPoint(m_nPoint);
    (x ? point.x : point.y) = x ? m_nX : m_nY;
    SetRoutePoint(m_nPoint, point);
    FillPointList();
    UpdateData(FALSE);
    Highlight(false);
}

void CRouteEditDlg::OnXChanged() { StoreCoordinate(true); }
void CRouteEditDlg::OnYChanged() { StoreCoordinate(false); }

LRESULT CRouteEditDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != GetTriggerMessage()) return CDialog::OnRegisteredMessage(message, wParam, lParam);
    if (!IsStep(wParam, TurnStep::RouteClick) || lParam == 0) return 0;
    // The remembered index, without reading the list first: after a move the list shows none.
    if (m_nPoint >= 0 && m_nPoint < m_pRoute->GetCount()) {
        const CPoint cell = *reinterpret_cast<const CPoint*>(lParam);
        SetRoutePoint(m_nPoint, cell);
        m_nX = cell.x;
        m_nY = cell.y;
        FillPointList();
        UpdateData(FALSE);
        Highlight(false);
    }
    return 0;
}

void CRouteEditDlg::OnAddPoint() {
    m_pRoute->AddPoint(CPoint(0, 0));
    FillPointList();
    m_nPoint = m_pRoute->GetCount() - 1;
    UpdateData(FALSE);
    Highlight(true);
}

void CRouteEditDlg::OnDeletePoint() {
    if (m_nPoint < 0 || m_nPoint >= m_pRoute->GetCount()) return;
    m_pRoute->RemovePoint(m_nPoint);
    FillPointList();
    if (m_nPoint >= m_pRoute->GetCount()) m_nPoint = m_pRoute->GetCount() - 1;
    UpdateData(FALSE);
    Highlight(true);
}

void CRouteEditDlg::OnCopyPoint() {
    if (m_nPoint < 0 || m_nPoint >= m_pRoute->GetCount()) return;
    m_pRoute->InsertPoint(m_nPoint, m_pRoute->GetPoint(m_nPoint));
    FillPointList();
    Highlight(true);
}

void CRouteEditDlg::OnPointUp() {
    if (m_nPoint <= 0 || m_nPoint >= m_pRoute->GetCount()) return;
    SwapRoutePoints(m_nPoint, m_nPoint - 1);
    FillPointList();
    Highlight(true);
}

void CRouteEditDlg::OnPointDown() {
    if (m_nPoint < 0 || m_nPoint >= m_pRoute->GetCount() - 1) return;
    SwapRoutePoints(m_nPoint, m_nPoint + 1);
    FillPointList();
    Highlight(true);
}

// Only the legs between waypoints are tested.
void CRouteEditDlg::OnGroundingCheck() {
    CTamrelDoc* doc = Document();
    if (!doc || doc->IsSeaRoute(*m_pRoute)) return;
    CMessageDlg box(this);
    box.m_strCaption = "航路チェック";
    box.m_strText = "航路が陸地を通過しています";
    box.DoModal();
}

// The maps drop the highlighted waypoint and click normally again.
void CRouteEditDlg::StopEditing() {
    CWnd* main = GetMainFrameWnd();
    if (!main) return;
    SendStep(*main, TurnStep::EditedRoutePoint, -1);
    SendStep(*main, TurnStep::ClickForwarding, 0);
}

void CRouteEditDlg::OnOK() {
    StopEditing();
    CDialog::OnOK();
}

void CRouteEditDlg::OnCancel() {
    m_pRoute->Copy(m_savedRoute);
    StopEditing();
    EndDialog(IDCANCEL);
}
