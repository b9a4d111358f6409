#include "land/DefenseOrganizeDlg.h"

#include "document/TamrelDoc.h"
#include "land/DefenseOrganizeLayout.h"
#include "land/DefenseOrganizeRules.h"
#include "land/LandMoveRules.h"
#include "land/TableCells.h"
#include "model/Base.h"
#include "model/Corps.h"
#include "model/CorpsListPlus.h"
#include "model/Weather.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "platform/ResourceTypes.h"
#include "shell/FrameAccess.h"
#include "shell/FrameSheets.h"
#include "shell/NumberEdit.h"
#include "shell/Palette.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/WeatherIcon.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CDefenseOrganizeDlg, CDialog)

using namespace DefenseOrganizeLayout;

namespace {

constexpr UINT kTemplateId = 209;
// What the player sees of an attacking force whose origin lies in fog.
constexpr const char* kHiddenName = "?????????";
constexpr const char* kHiddenCount = "???";
constexpr const char* kNoAmmunitionShown = "-------";

constexpr DialogItem kTemplateItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
};
constexpr DialogTemplate kTemplate{
    kTemplateId, {0, 0, 400, 230}, "ＭＳ ゴシック",
    9,           "防御部隊編成",   DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,           kTemplateItems};

CTamrelDoc* FrameDoc() { return GetFrameDocument(); }

} // namespace

CDefenseOrganizeDlg::CDefenseOrganizeDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

CDefenseOrganizeDlg::~CDefenseOrganizeDlg() = default;

BOOL CDefenseOrganizeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    if (!m_pBase) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    m_pRules = std::make_unique<CDefenseOrganizeRules>(*m_pBase, m_pAttackers, m_pParatroops);
    for (int row = 0; row < kRows; ++row) {
        m_fields.Create(this, kUnitEditId + static_cast<UINT>(row), RightEdit(row));
        CNumberEdit* field = m_fields.Field(static_cast<int>(kUnitEditId) + row);
        field->SetFont(&FontGothic14);
        if (!m_pRules->HasRow(row)) field->ShowWindow(SW_HIDE);
    }
    m_fields.Create(this, kAmmunitionEditId, kAmmunitionEdit);
    m_fields.Field(static_cast<int>(kAmmunitionEditId))->SetFont(&FontGothic14);
    PreparePicture();
    FillTexts();
    return TRUE;
}

void CDefenseOrganizeDlg::PreparePicture() {
    CTamrelDoc* doc = FrameDoc();
    if (!m_picture.GetSafeHandle() || !doc) return;
    CDC pictureDC;
    pictureDC.CreateCompatibleDC(nullptr);
    CBitmap* old = pictureDC.SelectObject(&m_picture);
    DrawWeatherIcon(pictureDC, kWeatherIcon.left, kWeatherIcon.top, doc->m_Weather.AtUnit(*m_pBase));
    pictureDC.SelectObject(old);
}

void CDefenseOrganizeDlg::FillTexts() {
    CTamrelDoc* doc = FrameDoc();
    if (m_pOrigin) m_strOriginName = m_pOrigin->GetDisplayName();
    const bool fog = doc && m_pOrigin && doc->m_Weather.AtUnit(*m_pOrigin) == kWeatherFog;
    const CCorpsList& attack = m_pRules->GetAttackCopy();
    for (int row = 0; row < kRows; ++row) {
        const size_t at = static_cast<size_t>(row);
        const CCorps* type = attack.GetCorps(row);
        m_leftNames[at].Empty();
        m_leftCounts[at].Empty();
        if (!type) continue;
        m_leftNames[at] = fog ? CString(kHiddenName) : type->m_strShortName;
        m_leftCounts[at] =
            fog ? CString(kHiddenCount) : LandTable::FormatNumber(attack.GetCount(row, CCorpsList::kBoth));
    }
    m_strBaseName = m_pBase->GetDisplayName();
    m_pBase->GetRegionName(m_facts[0]);
    if (doc) m_pBase->GetWeatherText(doc->m_Weather, m_facts[1]);
    m_pBase->GetTerrainName(m_facts[2]);
    m_pBase->GetAreaName(m_facts[3]);
    m_pBase->GetApproachText(m_pOrigin, m_facts[4]);
    m_pBase->FormatFortificationScale(m_facts[5]);
}

std::unique_ptr<CCorpsListPlus> CDefenseOrganizeDlg::TakeDefenceForce() const {
    return m_pRules ? m_pRules->TakeDefenceForce() : nullptr;
}

int CDefenseOrganizeDlg::EntryOfField(int id) const {
    if (id >= static_cast<int>(kUnitEditId) && id < static_cast<int>(kUnitEditId) + kRows)
        return id - static_cast<int>(kUnitEditId);
    if (id == static_cast<int>(kAmmunitionEditId)) return CDefenseOrganizeRules::kAmmunition;
    return -1;
}

void CDefenseOrganizeDlg::ApplyRequest(int id, int value) {
    const int entry = EntryOfField(id);
    if (!m_pRules || entry < 0) return;
    const int taken = m_pRules->Apply(entry, value);
    m_fields.Show(id, taken, taken);
    Invalidate(FALSE);
}

void CDefenseOrganizeDlg::End(int result) {
    HoldMouseWhileLit(*this, FALSE);
    m_fields.CloseCalculator();
    EndDialog(result);
}

void CDefenseOrganizeDlg::OnOK() { End(IDOK); }

// Esc: no defence; nothing was taken from the base.
void CDefenseOrganizeDlg::OnCancel() { End(IDCANCEL); }

void CDefenseOrganizeDlg::OnDestroy() {
    m_fields.CloseCalculator();
    CDialog::OnDestroy();
}

BOOL CDefenseOrganizeDlg::OnEraseBkgnd(CDC*) { return TRUE; }

void CDefenseOrganizeDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kTableTeal);
    CDC& canvas = paint.Canvas();
    if (!m_pRules) return;
    CFont* oldFont = canvas.SelectObject(&FontGothic15);
    canvas.SetBkMode(OPAQUE);
    canvas.SetBkColor(kFieldGround);
    canvas.SetTextColor(kTextColor);
    const CCorpsList& attack = m_pRules->GetAttackCopy();
    const CCorpsList& garrison = m_pRules->GetGarrisonCopy();
    for (int row = 0; row < kRows; ++row) {
        const size_t at = static_cast<size_t>(row);
        LandTable::FillCell(canvas, LeftName(row), m_leftNames[at], DT_LEFT);
        LandTable::FillCell(canvas, LeftCount(row), m_leftCounts[at], DT_RIGHT);
        if (!attack.GetCorps(row)) LandTable::EraseDataButton(canvas, LeftDataButton(row));
        const CCorps* type = m_pRules->HasRow(row) ? garrison.GetCorps(row) : nullptr;
        LandTable::FillCell(canvas, RightName(row), type ? type->m_strShortName : CString(), DT_LEFT);
        LandTable::FillCell(canvas, RightNotMoved(row),
                            type ? LandTable::FormatNumber(garrison.GetCount(row, CCorpsList::kNotMoved)) : CString(),
                            DT_RIGHT);
        LandTable::FillCell(canvas, RightMoved(row),
                            type ? LandTable::FormatNumber(garrison.GetCount(row, CCorpsList::kMoved)) : CString(),
                            DT_RIGHT);
        if (!type) LandTable::EraseDataButton(canvas, RightDataButton(row));
    }
    LandTable::FillCell(canvas, kLeftAmmunition, kNoAmmunitionShown, DT_RIGHT);
    LandTable::FillCell(canvas, kAmmunitionNotMoved, LandTable::FormatNumber(m_pRules->GetAmmunition(0)), DT_RIGHT);
    LandTable::FillCell(canvas, kAmmunitionMoved, LandTable::FormatNumber(m_pRules->GetAmmunition(1)), DT_RIGHT);
    LandTable::FillCell(canvas, kOriginName, m_strOriginName, DT_LEFT);
    LandTable::FillCell(canvas, kBaseName, m_strBaseName, DT_LEFT);
    const std::array<CRect, 6> factRects{kRegion, kWeather, kTerrain, kArea, kApproach, kFortification};
    const std::array<UINT, 6> factAlign{DT_LEFT, DT_LEFT, DT_CENTER, DT_CENTER, DT_RIGHT, DT_RIGHT};
    for (size_t i = 0; i < m_facts.size(); ++i)
        LandTable::FillCell(canvas, factRects[i], m_facts[i], factAlign[i]);
    canvas.SelectObject(oldFont);

    if (m_bOkLit) paint.Face(kOkButton, kOkLitFace);
    if (m_bOriginLit) paint.Face(kOriginButton, kDataLitFace);
    if (m_bBaseLit) paint.Face(kBaseButton, kDataLitFace);
    if (m_nLeftRowLit >= 0) paint.Face(LeftDataButton(m_nLeftRowLit), kDataLitFace);
    if (m_nRightRowLit >= 0) paint.Face(RightDataButton(m_nRightRowLit), kDataLitFace);
}

BOOL CDefenseOrganizeDlg::AnyLit() const {
    return m_bOkLit || m_bOriginLit || m_bBaseLit || m_nLeftRowLit >= 0 || m_nRightRowLit >= 0;
}

void CDefenseOrganizeDlg::OnMouseMove(UINT flags, CPoint point) {
    CPoint screen = point;
    ClientToScreen(&screen);
    // Over the calculator the pointer is not over the dialog's buttons.
    const CPoint at = m_fields.IsOverCalculator(screen) ? CPoint(-1, -1) : point;
    FollowHover(*this, m_bOkLit, kOkButton, at);
    FollowHover(*this, m_bOriginLit, kOriginButton, at);
    FollowHover(*this, m_bBaseLit, kBaseButton, at);
    if (m_pRules) {
        const auto follow = [&](int& lit, const CCorpsList& units, CRect (*button)(int)) {
            int row = -1;
            for (int r = 0; r < kRows; ++r)
                if (units.GetCorps(r) && button(r).PtInRect(at)) row = r;
            if (row == lit) return;
            if (lit >= 0) {
                const CRect old = button(lit);
                InvalidateRect(&old, FALSE);
            }
            if (row >= 0) {
                const CRect now = button(row);
                InvalidateRect(&now, FALSE);
            }
            lit = row;
        };
        follow(m_nLeftRowLit, m_pRules->GetAttackCopy(), &LeftDataButton);
        follow(m_nRightRowLit, m_pRules->GetGarrisonCopy(), &RightDataButton);
    }
    HoldMouseWhileLit(*this, AnyLit());
    CDialog::OnMouseMove(flags, point);
}

void CDefenseOrganizeDlg::OnLButtonDown(UINT flags, CPoint point) {
    if (m_bOkLit) return End(IDOK);
    // A data button shows its row's land-weapon type; the name buttons the origin's and the base's
    // sheets.
    if (m_nLeftRowLit >= 0 || m_nRightRowLit >= 0 || m_bOriginLit || m_bBaseLit) {
        HoldMouseWhileLit(*this, FALSE);
        if (m_nLeftRowLit >= 0 && m_pRules)
            ShowCorpsDataSheet(m_pRules->GetAttackCopy().GetCorps(m_nLeftRowLit));
        else if (m_nRightRowLit >= 0 && m_pRules)
            ShowCorpsDataSheet(m_pRules->GetGarrisonCopy().GetCorps(m_nRightRowLit));
        else if (m_bOriginLit)
            ShowUnitDataSheet(m_pOrigin);
        else if (m_bBaseLit)
            ShowBaseDataSheet(m_pBase);
        return;
    }
    CDialog::OnLButtonDown(flags, point);
}

void CDefenseOrganizeDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (RightClickCloses(*this, point)) return End(IDCANCEL);
    CDialog::OnContextMenu(wnd, point);
}

HBRUSH CDefenseOrganizeDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) {
    if (HBRUSH brush = CLoadFields::UnlitFieldColors(dc, wnd, ctlType, kTextColor, kFieldGround)) return brush;
    return CDialog::OnCtlColor(dc, wnd, ctlType);
}

LRESULT CDefenseOrganizeDlg::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // A request from a field or the calculator releases the mouse first.
    if (message == GetTriggerMessage()) HoldMouseWhileLit(*this, FALSE);
    if (m_fields.HandleMessage(message, wParam, lParam, &CLandMoveRules::ReadTypedAmount,
                               [this](int id, int value) { ApplyRequest(id, value); }))
        return 0;
    return CDialog::OnRegisteredMessage(message, wParam, lParam);
}
