#include "info/ShipRenameDlg.h"

#include "document/TamrelDoc.h"
#include "info/ShipRenameLayout.h"
#include "model/Class.h"
#include "model/Picture24.h"
#include "model/ShipNameArray.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "resources/ResourceIds.h"
#include "shell/FrameAccess.h"
#include "shell/MessageDlg.h"
#include "shell/PictureDialog.h"
#include "shell/TamrelApp.h"
#include "shell/TextInputDlg.h"

IMPLEMENT_DYNAMIC(CShipRenameDlg, CPictureListDlg)

using namespace ShipRenameLayout;

namespace {

constexpr const char* kNameInUseText = "同一の艦名が既に使われています。\nこの艦名でよろしいですか？";

CTamrelDoc* Document() { return GetFrameDocument(); }

// The ships whose names count as borne; none without a document.
const CObArray& Ships() {
    static const CObArray kNoShips;
    CTamrelDoc* doc = Document();
    return doc ? static_cast<const CObArray&>(doc->m_ShipArray) : kNoShips;
}

} // namespace

CShipRenameDlg::CShipRenameDlg(CWnd* parent)
    : CPictureListDlg(IDD_SHIP_RENAME, {kPicture, kClientSize, kListRect, IDC_SHIP_RENAME_LIST, &FontGothic15},
                      parent) {}

CShipRenameDlg::~CShipRenameDlg() = default;

BOOL CShipRenameDlg::OnInitDialog() {
    CPictureListDlg::OnInitDialog();
    FillNameList();
    return TRUE;
}

void CShipRenameDlg::FillNameList() {
    CTamrelDoc* doc = Document();
    // The pool's in-use marks follow the ships of the moment.
    if (doc && (!m_pClass || m_pClass->m_nBaseShipNameId == 0)) doc->MarkUsedShipNames();
    m_rows.clear();
    if (m_pClass) m_rows = ListShipNameChoices(*m_pClass, m_bCategoryFilter, GetShipNamePool(), Ships());
    if (!m_list.GetSafeHwnd()) return;
    m_list.ResetContent();
    for (const ShipNameRow& row : m_rows)
        m_list.AddString(row.text);
    m_list.SetCurSel(0);
    m_list.Invalidate();
}

BOOL CShipRenameDlg::ConfirmNameInUse(const CString& name) {
    CMessageDlg dlg(this);
    dlg.m_nStyle = 1;
    dlg.m_strCaption = name;
    dlg.m_strText = kNameInUseText;
    dlg.m_nDefaultButton = IDNO;
    return dlg.DoModal() == IDYES;
}

void CShipRenameDlg::ChooseRow(int row) {
    if (row < 0 || row >= static_cast<int>(m_rows.size())) return;
    const ShipNameRow chosen = m_rows[static_cast<size_t>(row)];
    if (IsChosenNameInUse(Ships(), chosen.nameId) && !ConfirmNameInUse(chosen.text)) return;
    m_nNameId = chosen.nameId;
    m_strName.Empty();
    EndDialog(IDOK);
}

void CShipRenameDlg::ChooseFreeName(const CString& text) {
    // The typed name goes into the ship's own name field, so it never comes out longer than that.
    const CString name = FitTypedShipName(text);
    if (name.IsEmpty()) return;
    if (IsTypedNameInUse(Ships(), name) && !ConfirmNameInUse(name)) return;
    m_nNameId = -1;
    m_strName = name;
    EndDialog(IDOK);
}

void CShipRenameDlg::AskTypedName() {
    CTextInputDlg input(this);
    input.m_nMode = CTextInputDlg::kShipName;
    if (input.DoModal() == IDOK) ChooseFreeName(input.m_strText);
}

void CShipRenameDlg::SetCategoryFilter(int on) {
    m_bCategoryLit = FALSE;
    m_bAllLit = FALSE;
    m_bCategoryFilter = on;
    InvalidateRect(&kCategoryButton, FALSE);
    InvalidateRect(&kAllButton, FALSE);
    FillNameList();
}

void CShipRenameDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    if (m_bCategoryFilter) {
        paint.Face(kCategoryButton, kCategoryPressedFace);
        if (m_bAllLit) paint.Face(kAllButton, kAllLitFace);
    } else {
        paint.Face(kAllButton, kAllPressedFace);
        if (m_bCategoryLit) paint.Face(kCategoryButton, kCategoryLitFace);
    }
    if (m_bTypedLit) paint.Face(kTypedButton, kTypedLitFace);
    if (m_bCancelLit) paint.Face(kCancelButton, kCancelLitFace);
}

void CShipRenameDlg::OnMouseMove(UINT flags, CPoint point) {
    // The active filter button is pressed and does not light.
    FollowHover(*this, m_bCategoryLit, m_bCategoryFilter ? CRect() : kCategoryButton, point);
    FollowHover(*this, m_bAllLit, m_bCategoryFilter ? kAllButton : CRect(), point);
    FollowHover(*this, m_bTypedLit, kTypedButton, point);
    FollowHover(*this, m_bCancelLit, kCancelButton, point);
    HoldMouseWhileLit(*this, m_bCategoryLit || m_bAllLit || m_bTypedLit || m_bCancelLit);
    CPictureListDlg::OnMouseMove(flags, point);
}

void CShipRenameDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bCategoryLit || m_bAllLit) {
        HoldMouseWhileLit(*this, FALSE);
        SetCategoryFilter(m_bCategoryLit ? 1 : 0);
        return;
    }
    if (m_bTypedLit) {
        m_bTypedLit = FALSE;
        InvalidateRect(&kTypedButton, FALSE);
        HoldMouseWhileLit(*this, FALSE);
        AskTypedName();
        return;
    }
    if (m_bCancelLit) {
        m_bCancelLit = FALSE;
        InvalidateRect(&kCancelButton, FALSE);
        HoldMouseWhileLit(*this, FALSE);
        EndDialog(IDCANCEL);
        return;
    }
    CPictureListDlg::OnLButtonDown(flags, point);
}
