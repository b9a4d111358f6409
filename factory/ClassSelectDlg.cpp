#include "factory/ClassSelectDlg.h"

#include <array>

#include "core/CheckFlags.h"
#include "document/DockTable.h"
#include "factory/DockDialogsLayout.h"
#include "info/ShipRenameDlg.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/Picture24.h"
#include "model/Ship.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/Menu.h"
#include "platform/PaintDC.h"
#include "platform/ResourceTypes.h"
#include "resources/ResourceIds.h"
#include "shell/FrameSheets.h"
#include "shell/PictureDialog.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNAMIC(CClassSelectDlg, CPictureListDlg)

using namespace ClassSelectLayout;

namespace {

constexpr DialogItem kTemplateItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
    {kListId, WC_LISTBOX, nullptr, LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP, 0, {7, 41, 100, 100}},
};
constexpr DialogTemplate kTemplate{
    kTemplateId, {0, 0, 150, 270}, "ＭＳ ゴシック",
    9,           "",               DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,           kTemplateItems};

// The list's top row at the last choice of each mode, for as long as the program runs.
std::array<int, 2> g_rememberedTop{-1, -1};

bool IsMode(int mode) { return mode == CClassSelectDlg::kRefit || mode == CClassSelectDlg::kNewShip; }

} // namespace

CClassSelectDlg::CClassSelectDlg(CWnd* parent)
    : CPictureListDlg(kTemplate, {kNewPicture, kClientSize, kNewList, kListId, &FontGothic12}, parent) {
    SetCloseButton(kCloseButton);
}

CClassSelectDlg::~CClassSelectDlg() = default;

int CClassSelectDlg::GetRememberedTop(int mode) { return IsMode(mode) ? g_rememberedTop[static_cast<size_t>(mode)] : -1; }

void CClassSelectDlg::ForgetRememberedTops() { g_rememberedTop = {-1, -1}; }

CClass* CClassSelectDlg::GetRowClass(int row) const {
    return m_pClasses && row >= 0 && row < m_pClasses->GetSize() ? m_pClasses->GetAtOrNull(row) : nullptr;
}

BOOL CClassSelectDlg::OnInitDialog() {
    // The look follows the mode, which the caller set after construction.
    const bool refit = m_nMode == kRefit;
    SetLook({refit ? kRefitPicture : kNewPicture, kClientSize, refit ? kRefitList : kNewList, kListId, &FontGothic12});
    CPictureListDlg::OnInitDialog();
    SetWindowText(refit ? "改装艦型選択" : "新造艦型選択");
    if (refit && m_pShip && m_pShip->m_pClass) {
        m_pShip->m_pClass->GetTypeName(m_strTypeName);
        m_strClassName = m_pShip->m_pClass->m_strName;
    }
    const int count = m_pClasses ? m_pClasses->GetSize() : 0;
    // The rows draw themselves from the classes; the strings only count them.
    for (int row = 0; row < count; ++row)
        m_list.AddString(" ");
    const int top = GetRememberedTop(kNewShip);
    if (!refit && top >= 0 && top < count)
        m_list.SetTopIndex(top);
    else if (count > 0)
        m_list.SetCurSel(0);
    return TRUE;
}

void CClassSelectDlg::ChooseRow(int row) {
    CClass* chosen = GetRowClass(row);
    if (!chosen) return;
    m_nChosen = row;
    if (IsMode(m_nMode)) g_rememberedTop[static_cast<size_t>(m_nMode)] = m_list.GetTopIndex();
    if (m_nMode != kNewShip) {
        EndDialog(IDOK);
        return;
    }
    CShipRenameDlg name(this);
    name.m_pClass = chosen;
    // Without a name there is no ship, and the player chooses again.
    if (name.DoModal() != IDOK) return;
    m_pNewShip = MakeNewConstruction(chosen, name.m_nNameId, name.m_strName);
    EndDialog(IDOK);
}

void CClassSelectDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    if (IsCloseLit()) paint.Face(kCloseButton, kCloseLitFace);
    if (m_nMode != kRefit) return;
    CDC& canvas = paint.Canvas();
    CFont* oldFont = canvas.SelectObject(&FontGothic12);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextColor(kItemText);
    CRect type = kCurrentType;
    canvas.DrawText(m_strTypeName, &type, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    CRect name = kCurrentClass;
    canvas.DrawText(m_strClassName, &name, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    canvas.SelectObject(oldFont);
}

void CClassSelectDlg::DrawRow(CDC& dc, const CRect& rect, int row, bool selected) {
    dc.FillSolidRect(rect, kItemBack);
    const CClass* shipClass = GetRowClass(row);
    if (!shipClass) return;
    CString type;
    shipClass->GetTypeName(type);
    const COLORREF colour = selected ? kItemSelected : kItemText;
    DrawRowText(dc, CRect(rect.left + kTypeLeft, rect.top, rect.left + kTypeRight, rect.bottom), type, colour);
    DrawRowText(dc, CRect(rect.left + kClassLeft, rect.top, rect.right, rect.bottom), shipClass->m_strName, colour);
}


void CClassSelectDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    const int row = RowAtMenuPoint(point);
    if (CClass* shipClass = GetRowClass(row)) {
        m_pContextClass = shipClass;
        CMenu menu;
        if (!menu.CreatePopupMenu()) return;
        menu.AppendMenu(MF_STRING, ID_SHOW_CLASS, shipClass->m_strName + "の表示(&I)");
        if (CheckFlags[RIGHTCLICK]) menu.AppendMenu(MF_STRING, ID_CLOSE_MENU, "閉じる(&X)");
        const UINT command =
            menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x, point.y, this);
        if (command == ID_SHOW_CLASS) ShowClassDataSheet(m_pContextClass);
        if (command == ID_CLOSE_MENU) PostMessage(WM_CLOSE);
        return;
    }
    CPictureListDlg::OnContextMenu(wnd, point);
}
