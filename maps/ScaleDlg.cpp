#include "maps/ScaleDlg.h"

#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "platform/ComboBox.h"
#include "platform/ControlDefs.h"
#include "platform/DataExchange.h"
#include "platform/ResourceTypes.h"
#include "platform/WinApp.h"
#include "shell/FrameAccess.h"

IMPLEMENT_DYNAMIC(CScaleDlg, CDialog)

namespace {

// The lists hold the main map's bases only.
constexpr int kMainBaseCount = 185;

constexpr DialogItem kScaleItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {209, 9, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {209, 26, 50, 14}},
    {CScaleDlg::kFirstList, WC_COMBOBOX, nullptr, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, {7, 15, 90, 150}},
    {CScaleDlg::kSecondList, WC_COMBOBOX, nullptr, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, {107, 15, 90, 150}},
    {CScaleDlg::kDistanceEdit, WC_EDIT, nullptr, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0, {43, 57, 80, 12}},
};

constexpr DialogTemplate kScaleTemplate{CScaleDlg::kTemplateId,
                                        {0, 0, 269, 93},
                                        "ＭＳ ゴシック",
                                        9,
                                        "ﾀﾞｲｱﾛｸﾞ",
                                        DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                        0,
                                        kScaleItems};

} // namespace

CScaleDlg::CScaleDlg(CWnd* parent) : CDialog(kTemplateId, parent) {
    if (!FindDialogTemplate(kTemplateId)) RegisterDialogTemplate(kScaleTemplate);
}

CTamrelDoc* CScaleDlg::Doc() const {
    if (m_pDoc) return m_pDoc;
    return GetFrameDocument();
}

CString CScaleDlg::FormatDistance(const CBase& from, const CBase& to) {
    CString text;
    text.Format("%dkm", PointDistance(from.GetPosition(), to.GetPosition()) * kKmPerCell);
    return text;
}

BOOL CScaleDlg::OnInitDialog() {
    auto* first = static_cast<CComboBox*>(GetDlgItem(kFirstList));
    auto* second = static_cast<CComboBox*>(GetDlgItem(kSecondList));
    if (CTamrelDoc* doc = Doc()) {
        const int count = doc->m_BaseArray.GetSize() < kMainBaseCount ? doc->m_BaseArray.GetSize() : kMainBaseCount;
        for (int i = 0; i < count; ++i) {
            CBase* base = doc->m_BaseArray.GetAtOrNull(i);
            const CString name = base ? base->GetDisplayName() : CString();
            if (first) first->AddString(name);
            if (second) second->AddString(name);
        }
    }
    m_nFirst = 0;
    m_nSecond = 0;
    return CDialog::OnInitDialog();
}

void CScaleDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_CBIndex(dx, kFirstList, m_nFirst);
    DDX_CBIndex(dx, kSecondList, m_nSecond);
}

void CScaleDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    CTamrelDoc* doc = Doc();
    if (!doc) return;
    const CBase* from = doc->m_BaseArray.GetAtOrNull(m_nFirst);
    const CBase* to = doc->m_BaseArray.GetAtOrNull(m_nSecond);
    if (!from || !to) return;
    SetDlgItemText(kDistanceEdit, FormatDistance(*from, *to));
}
