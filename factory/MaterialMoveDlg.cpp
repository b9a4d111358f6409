#include "factory/MaterialMoveDlg.h"

#include "document/TamrelDoc.h"
#include "factory/MaterialMoveLayout.h"
#include "model/Base.h"
#include "model/MoveStock.h"
#include "model/Picture24.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "platform/ResourceTypes.h"
#include "shell/FrameAccess.h"
#include "shell/FrameSheets.h"
#include "shell/NumberEdit.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CMaterialMoveDlg, CDialog)

using namespace MaterialMoveLayout;

namespace {

constexpr DialogItem kMaterialMoveItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
};
constexpr DialogTemplate kMaterialMoveTemplate{
    kTemplateId,           {0, 0, 411, 268}, "ＭＳ ゴシック", 9, kCaption,
    DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,                     kMaterialMoveItems};

constexpr COLORREF kTextColor = RGB(255, 255, 255);
constexpr COLORREF kFieldGround = RGB(0, 0, 0);
constexpr const char* kMaximumText = "最大";

const CRect& ButtonRect(int button) {
    static const CRect rects[CMaterialMoveDlg::kButtonCount] = {kSourceButton,  kDestinationButton, kRegisterButton,
                                                                kCancelButton,  kExecuteButton,     kOkButton};
    return rects[button];
}

CString Number(int n) {
    CString text;
    text.Format("%d", n);
    return text;
}

void DrawLine(CDC& dc, const CRect& rect, const CString& text, UINT align) {
    CRect cell = rect;
    dc.DrawText(text, &cell, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

} // namespace

CMaterialMoveDlg::CMaterialMoveDlg(CWnd* parent) : CDialog(kMaterialMoveTemplate, parent) {}

CMaterialMoveDlg::~CMaterialMoveDlg() = default;

BOOL CMaterialMoveDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    m_pDocument = m_pDoc;
    if (!m_pDocument) m_pDocument = GetFrameDocument();
    if (!m_pSource || !m_pDest) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    m_pTransfer = std::make_unique<CMaterialTransfer>(*m_pSource, *m_pDest);
    for (int i = 0; i < kRows; ++i)
        m_fields.Create(this, kFirstFieldId + static_cast<UINT>(i), FieldRect(i));
    if (IsEditMode()) {
        m_pTransfer->LoadRequests(*m_pOrder);
        for (int i = 0; i < kRows; ++i) {
            const int request = m_pTransfer->GetRequest(i);
            if (CNumberEdit* field = m_fields.Field(static_cast<int>(kFirstFieldId) + i))
                field->SetNumberText(request == CMaterialTransfer::kMaximum ? kMaximumText : Number(request).GetString());
        }
    }
    ReadFacts();
    return TRUE;
}

void CMaterialMoveDlg::ReadFacts() {
    CBase* bases[2] = {m_pSource, m_pDest};
    for (size_t side = 0; side < 2; ++side) {
        CBase& base = *bases[side];
        m_names[side] = base.GetDisplayName();
        std::array<CString, 10>& facts = m_facts[side];
        base.GetOwnerName(facts[0]);
        base.GetRegionName(facts[1]);
        base.FormatFortificationScale(facts[2]);
        if (m_pDocument)
            base.GetWeatherText(m_pDocument->m_Weather, facts[3]);
        else
            facts[3].Empty();
        base.GetSettlementName(facts[4]);
        base.FormatAirfield(facts[5]);
        base.FormatPublicOrder(facts[6]);
        CString present;
        base.FormatRequiredOrderPower(facts[7]);
        base.FormatCurrentOrderPower(present, true);
        facts[7] += ":";
        facts[7] += present;
        base.FormatFactory(facts[8]);
        base.FormatResource(facts[9]);
    }
}

CString CMaterialMoveDlg::GetFieldText(int material) const {
    CString text;
    if (CNumberEdit* field = m_fields.Field(static_cast<int>(kFirstFieldId) + material)) field->GetWindowText(text);
    return text;
}

void CMaterialMoveDlg::ApplyValue(int id, int value) {
    const int material = id - static_cast<int>(kFirstFieldId);
    if (!m_pTransfer || material < 0 || material >= kRows) return;
    m_pTransfer->Apply(material, value);
    // The field shows what was asked for, not what the limits leave of it.
    if (CNumberEdit* field = m_fields.Field(id))
        field->SetNumberText(value == CMaterialTransfer::kMaximum ? kMaximumText
                                                                  : Number(m_pTransfer->GetRequest(material)).GetString());
    Invalidate(FALSE);
}

LRESULT CMaterialMoveDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_fields.HandleMessage(message, wParam, lParam, nullptr,
                               [this](int id, int value) { ApplyValue(id, value); }))
        return 0;
    return CDialog::OnRegisteredMessage(message, wParam, lParam);
}

bool CMaterialMoveDlg::IsShown(int button) const {
    switch (button) {
    case kRegister:
    case kCancel:
    case kExecute:
        return !IsEditMode();
    case kOk:
        return IsEditMode();
    default:
        return true;
    }
}

void CMaterialMoveDlg::Execute() {
    if (!m_pTransfer || !m_pTransfer->CanExecute()) return;
    m_fields.CloseCalculator();
    m_pTransfer->Execute();
    EndDialog(IDOK);
}

void CMaterialMoveDlg::Register() {
    if (!m_pTransfer || !m_pTransfer->CanRegister() || !m_pDocument) return;
    m_fields.CloseCalculator();
    m_pDocument->AddMoveStock(m_pTransfer->MakeOrder().release());
    EndDialog(IDOK);
}

void CMaterialMoveDlg::SaveEdits() {
    if (m_pTransfer && m_pOrder) m_pTransfer->WriteRequests(*m_pOrder);
}

void CMaterialMoveDlg::OnOK() {
    if (!IsEditMode()) return Execute();
    // Enter confirms the edit only while the pointer is on OK.
    if (!m_bLit[kOk]) return;
    m_fields.CloseCalculator();
    SaveEdits();
    EndDialog(IDOK);
}

void CMaterialMoveDlg::OnCancel() {
    m_fields.CloseCalculator();
    // An edit made is never lost: Esc keeps it too.
    if (IsEditMode()) SaveEdits();
    EndDialog(IDCANCEL);
}

BOOL CMaterialMoveDlg::OnEraseBkgnd(CDC*) {
    // OnPaint covers the whole client area in one copy.
    return TRUE;
}

void CMaterialMoveDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPictureColor);
    CDC& canvas = paint.Canvas();
    if (IsEditMode()) {
        paint.Face(CRect(kEditTitleAt, CSize(kEditTitleFace.Width(), kEditTitleFace.Height())),
                   kEditTitleFace.TopLeft());
        canvas.FillSolidRect(kRegisterButton, kHiddenButtonColor);
        canvas.FillSolidRect(kCancelButton, kHiddenButtonColor);
        paint.Face(kOkButton, kEditOkFace.TopLeft());
        if (m_bLit[kOk]) paint.Face(kOkButton, kOkLitFace);
    } else {
        const bool canExecute = m_pTransfer && m_pTransfer->CanExecute();
        const bool canRegister = m_pTransfer && m_pTransfer->CanRegister();
        if (!canExecute)
            paint.Face(kExecuteButton, kExecuteDisabledFace);
        else if (m_bLit[kExecute])
            paint.Face(kExecuteButton, kExecuteLitFace);
        if (!canRegister)
            paint.Face(kRegisterButton, kRegisterDisabledFace);
        else if (m_bLit[kRegister])
            paint.Face(kRegisterButton, kRegisterLitFace);
        if (m_bLit[kCancel]) paint.Face(kCancelButton, kCancelLitFace);
    }
    if (m_bLit[kSourceBase]) paint.Face(kSourceButton, kBaseLitFace);
    if (m_bLit[kDestinationBase]) paint.Face(kDestinationButton, kBaseLitFace);
    DrawTexts(canvas);
}

void CMaterialMoveDlg::DrawTexts(CDC& dc) const {
    if (!m_pTransfer) return;
    CFont* oldFont = dc.SelectObject(&FontGothic12);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kTextColor);
    DrawLine(dc, kSourceName, m_names[0], DT_LEFT);
    DrawLine(dc, kDestinationName, m_names[1], DT_LEFT);
    for (int row = 0; row < kRows; ++row) {
        const int columns[kStockColumns] = {m_pTransfer->GetSourceNotMoved(row), m_pTransfer->GetSourceMoved(row),
                                            m_pTransfer->GetDestinationNotMoved(row),
                                            m_pTransfer->GetDestinationMoved(row)};
        for (int column = 0; column < kStockColumns; ++column)
            DrawLine(dc, StockCell(column, row), Number(columns[column]), DT_RIGHT);
    }
    for (int fact = 0; fact < kFacts; ++fact) {
        DrawLine(dc, kSourceFacts[static_cast<size_t>(fact)], m_facts[0][static_cast<size_t>(fact)], DT_LEFT);
        DrawLine(dc, DestinationFact(fact), m_facts[1][static_cast<size_t>(fact)], DT_LEFT);
    }
    dc.SelectObject(oldFont);
}

void CMaterialMoveDlg::OnMouseMove(UINT flags, CPoint point) {
    CPoint screen = point;
    ClientToScreen(&screen);
    // Over the calculator nothing of the dialog is under the pointer.
    const CPoint at = m_fields.IsOverCalculator(screen) ? CPoint(-1, -1) : point;
    BOOL anyLit = FALSE;
    for (int button = 0; button < kButtonCount; ++button) {
        BOOL& lit = m_bLit[static_cast<size_t>(button)];
        if (IsShown(button))
            FollowHover(*this, lit, ButtonRect(button), at);
        else
            lit = FALSE;
        anyLit = anyLit || lit;
    }
    HoldMouseWhileLit(*this, anyLit);
    CDialog::OnMouseMove(flags, point);
}

void CMaterialMoveDlg::OnLButtonDown(UINT flags, CPoint point) {
    int hit = -1;
    for (int button = 0; button < kButtonCount; ++button)
        if (m_bLit[static_cast<size_t>(button)]) hit = button;
    switch (hit) {
    case kSourceBase:
    case kDestinationBase:
        ShowBaseDataSheet(hit == kSourceBase ? m_pSource : m_pDest);
        return;
    case kRegister:
        return Register();
    case kCancel:
        return OnCancel();
    case kExecute:
        return Execute();
    case kOk:
        return OnOK();
    default:
        CDialog::OnLButtonDown(flags, point);
    }
}

void CMaterialMoveDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (RightClickCloses(*this, point)) {
        OnCancel();
        return;
    }
    CDialog::OnContextMenu(wnd, point);
}

HBRUSH CMaterialMoveDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) {
    if (HBRUSH brush = CLoadFields::UnlitFieldColors(dc, wnd, ctlType, kTextColor, kFieldGround)) return brush;
    return CDialog::OnCtlColor(dc, wnd, ctlType);
}
