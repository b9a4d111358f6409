#include "factory/DockShipSelectDlg.h"

#include "core/Notice.h"
#include "document/TamrelDoc.h"
#include "factory/ClassSelectDlg.h"
#include "factory/DockDialogsLayout.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/Picture24.h"
#include "model/RefusalTexts.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "platform/ResourceTypes.h"
#include "resources/ResourceIds.h"
#include "shell/FrameAccess.h"
#include "shell/FrameSheets.h"
#include "shell/PictureDialog.h"
#include "shell/ShipContextMenu.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNAMIC(CDockShipSelectDlg, CPictureListDlg)

using namespace DockShipSelectLayout;

namespace {

constexpr DialogItem kTemplateItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
    {kListId, WC_LISTBOX, nullptr, LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP, 0, {7, 41, 200, 100}},
};
constexpr DialogTemplate kTemplate{
    kTemplateId, {0, 0, 300, 270}, "ＭＳ ゴシック",
    9,           "",               DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,           kTemplateItems};

constexpr COLORREF kRefusedText = RGB(255, 0, 0);
// Menu 163's ship sub-menu.
constexpr const char* kModeCaptions[] = {"改装", "修理", "解体"};

} // namespace

CDockShipSelectDlg::CDockShipSelectDlg(CWnd* parent)
    : CPictureListDlg(kTemplate, {kPicture, kClientSize, kList, kListId, &FontGothic12}, parent),
      m_watch([this](int kind, CObject* object, int) { OnObjectChanged(kind, object); }) {
    SetCloseButton(kCloseButton);
}

CDockShipSelectDlg::~CDockShipSelectDlg() = default;

CTamrelDoc* CDockShipSelectDlg::Document() const { return GetFrameDocument(); }

CShip* CDockShipSelectDlg::GetRowShip(int row) const {
    return row >= 0 && row < GetRowCount() ? m_ships[static_cast<size_t>(row)] : nullptr;
}

int CDockShipSelectDlg::GetRowRefusal(int row) const {
    return row >= 0 && row < GetRowCount() ? m_refusals[static_cast<size_t>(row)] : kRefusalAllowed;
}

void CDockShipSelectDlg::OnObjectChanged(int kind, CObject* object) {
    if (kind != kObjectChangedShipRemoving || !object) return;
    for (size_t row = 0; row < m_ships.size(); ++row) {
        if (m_ships[row] != object) continue;
        m_ships[row] = nullptr;
        if (m_pContextShip == object) m_pContextShip = nullptr;
        if (m_list.GetSafeHwnd()) m_list.InvalidateItem(static_cast<int>(row));
    }
}

BOOL CDockShipSelectDlg::OnInitDialog() {
    CPictureListDlg::OnInitDialog();
    CTamrelDoc* doc = Document();
    if (doc && m_pYard) {
        CShipArray port;
        CollectPortShips(*doc, *m_pYard, port);
        for (int i = 0; i < port.GetSize(); ++i) {
            CShip* ship = port.GetAtOrNull(i);
            if (!ship) continue;
            m_ships.push_back(ship);
            m_refusals.push_back(GetPortShipRefusal(*doc, *ship, m_pYard->m_nFactory, m_nMode));
            m_list.AddString(" ");
        }
    }
    if (!m_ships.empty()) m_list.SetCurSel(0);
    SetWindowText(m_pYard ? m_pYard->GetDisplayName() + "在泊艦一覧" : CString("在泊艦一覧"));
    return TRUE;
}

void CDockShipSelectDlg::ChooseRow(int row) {
    CShip* ship = GetRowShip(row);
    if (!ship) return;
    if (const int refusal = GetRowRefusal(row); refusal != kRefusalAllowed) {
        const int mode = m_nMode >= kPortShipRefit && m_nMode <= kPortShipScrap ? m_nMode : kPortShipScrap;
        ShowNotice(kModeCaptions[mode], GetRefusalText(refusal));
        return;
    }
    if (m_nMode == kPortShipRefit) {
        CTamrelDoc* doc = Document();
        if (!doc) return;
        CClassArray classes;
        doc->GetSameHullClasses(ship->m_pClass, &classes);
        CClassSelectDlg choice(this);
        choice.m_nMode = CClassSelectDlg::kRefit;
        choice.m_pClasses = &classes;
        choice.m_pShip = ship;
        if (choice.DoModal() != IDOK) return;
        CClass* newClass = classes.GetAtOrNull(choice.m_nChosen);
        // The ship may have gone while the class was chosen.
        if (!newClass || GetRowShip(row) != ship) return;
        EnterDock(*ship, m_nDock, kDockWorkRefit);
        ship->Refit(newClass);
    } else if (m_nMode == kPortShipRepair) {
        EnterDock(*ship, m_nDock, kDockWorkRepair);
    }
    m_pShip = ship;
    EndDialog(IDOK);
}

void CDockShipSelectDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    if (IsCloseLit()) paint.Face(kCloseButton, kCloseLitFace);
}

void CDockShipSelectDlg::DrawRow(CDC& dc, const CRect& rect, int row, bool selected) {
    const CShip* ship = GetRowShip(row);
    const bool refused = GetRowRefusal(row) != kRefusalAllowed;
    dc.FillSolidRect(rect, ship && refused && selected ? kRefusedText : kItemBack);
    if (!ship) return;
    COLORREF colour = selected ? kItemSelected : kItemText;
    if (refused) colour = selected ? kItemText : kRefusedText;
    auto cell = [&rect](int left, int right) { return CRect(rect.left + left, rect.top, rect.left + right, rect.bottom); };
    CString text;
    ship->GetShipName(text);
    DrawRowText(dc, cell(kNameLeft, kNameRight), text, colour);
    if (ship->m_pClass) {
        DrawRowText(dc, cell(kClassLeft, kClassRight), ship->m_pClass->m_strName, colour);
        ship->m_pClass->GetTypeName(text);
        DrawRowText(dc, cell(kTypeLeft, kTypeRight), text, colour);
    }
    CString upper;
    CString hull;
    ship->FormatUpperSteps(upper);
    ship->FormatLowerSteps(hull);
    CFont* oldFont = dc.SelectObject(&FontGothic12);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(colour);
    CRect steps(rect.left + kTypeRight, rect.top, rect.right, rect.bottom);
    dc.DrawText(upper + " " + hull, &steps, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SelectObject(oldFont);
}


void CDockShipSelectDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    const int row = RowAtMenuPoint(point);
    if (CShip* ship = GetRowShip(row)) {
        m_pContextShip = ship;
        // This list has no undo of a loading.
        const int command = TrackShipContextMenu(*this, *ship, point, false);
        if (command == static_cast<int>(ID_SHOW_SHIP)) ShowShipDataSheet(ship);
        if (command == static_cast<int>(ID_CLOSE_MENU)) EndDialog(IDCANCEL);
        return;
    }
    CPictureListDlg::OnContextMenu(wnd, point);
}
