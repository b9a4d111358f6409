#include "land/LandingOrganizeDlg.h"

#include "document/TamrelDoc.h"
#include "land/LandingOrganizeLayout.h"
#include "land/ShipCargoDlg.h"
#include "land/TableCells.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/RefusalTexts.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "model/Weather.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/PaintDC.h"
#include "platform/ResourceTypes.h"
#include "platform/WinTypes.h"
#include "shell/FrameAccess.h"
#include "shell/FrameMarks.h"
#include "shell/FrameSheets.h"
#include "shell/MainMapScreen.h"
#include "shell/NumberEdit.h"
#include "shell/NumberText.h"
#include "shell/PictureDialog.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNAMIC(CLandingOrganizeDlg, CShipCargoDlg)

using namespace LandingOrganizeLayout;

namespace {

constexpr COLORREF kMessageColor = RGB(255, 255, 0);
constexpr COLORREF kLampOn = RGB(0, 255, 0);
constexpr COLORREF kLampOff = RGB(0, 0, 0);
constexpr COLORREF kMissingPicture = RGB(0, 0, 0);
constexpr const char* kWeatherPicture = "weather1.bmp";
constexpr CSize kWeatherCell{47, 29};
constexpr const char* kHiddenName = "?????????";
constexpr const char* kHiddenCount = "???";
constexpr const char* kUnknownAmmo = "-------";
constexpr const char* kLandingApproach = "上陸";
// Said in the message area when the player tries the grey OK: what the landing lacks, and where
// troops and ammunition are put aboard.
constexpr const char* kLoadAtPort = "\n積み込みは港で\n海上作戦の「揚搭」から";

CString OkLackText(CLandingOrganizeRules::OkLack lack) {
    using Lack = CLandingOrganizeRules::OkLack;
    switch (lack) {
    case Lack::UnitsAndAmmoAboard:
        return CString("部隊も弾薬も積んでいません") + kLoadAtPort;
    case Lack::UnitsAboard:
        return CString("上陸できる部隊を積んでいません") + kLoadAtPort;
    case Lack::AmmoAboard:
        return CString("弾薬を積んでいません") + kLoadAtPort;
    case Lack::Counts:
        return "上陸する部隊と弾薬の数を\n入れてください\n（全上陸で積んでいる分すべて）";
    case Lack::None:
        break;
    }
    return "";
}

constexpr DialogItem kTemplateItems[] = {
    {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, {7, 7, 50, 14}},
    {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, {7, 24, 50, 14}},
};
constexpr DialogTemplate kTemplates[] = {
    {CLandingOrganizeDlg::kTemplateId,
     {0, 0, 400, 280},
     "ＭＳ ゴシック",
     9,
     "上陸編成",
     DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
     0,
     kTemplateItems},
};

// Pastes the cell at cellOrigin of a picture file over the dialog's picture at the point.
void PasteCell(CBitmap& picture, const char* file, CPoint cellOrigin, CSize cell, CPoint at) {
    if (!picture.GetSafeHandle()) return;
    CBitmap source;
    LoadDialogPicture(file, source);
    if (!source.GetSafeHandle()) return;
    CDC pictureDC;
    pictureDC.CreateCompatibleDC(nullptr);
    CBitmap* oldPicture = pictureDC.SelectObject(&picture);
    CDC sourceDC;
    sourceDC.CreateCompatibleDC(nullptr);
    CBitmap* oldSource = sourceDC.SelectObject(&source);
    pictureDC.BitBlt(at.x, at.y, cell.cx, cell.cy, &sourceDC, cellOrigin.x, cellOrigin.y, SRCCOPY);
    sourceDC.SelectObject(oldSource);
    pictureDC.SelectObject(oldPicture);
}

} // namespace

CLandingOrganizeDlg::CLandingOrganizeDlg(CWnd* parent) : CShipCargoDlg(kTemplateId, parent, kShipListId, FontGothic14) {
    RegisterDialogTemplates(kTemplates);
}

CLandingOrganizeDlg::~CLandingOrganizeDlg() = default;

BOOL CLandingOrganizeDlg::OnInitDialog() {
    CShipCargoDlg::OnInitDialog();
    SetUpPictureDialog(*this, kPicture, m_picture, kClientSize);
    if (!m_pTarget || !m_pFleet) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    if (!m_pDoc) m_pDoc = GetFrameDocument();
    PastePlates();
    FillFacts();

    m_list.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                      LBS_NOINTEGRALHEIGHT | LBS_WANTKEYBOARDINPUT,
                  kShipList, this, kShipListId);
    // The list's selection follows the pointer; a click makes the ship current.
    m_list.m_hoverMode = 1;
    const CShipArray* all = m_pAllShips ? m_pAllShips : m_pDoc ? &m_pDoc->m_ShipArray : nullptr;
    if (all) CLandingOrganizeRules::CollectShips(*all, m_pFleet, m_ships);
    m_pRules = std::make_unique<CLandingOrganizeRules>(*m_pTarget, m_ships, m_pParatroops);
    for (int i = 0; i < m_pRules->GetShipCount(); ++i) {
        CString name;
        m_pRules->GetShip(i)->GetShipName(name);
        m_list.AddString(name);
    }
    if (m_pRules->GetShipCount() > 0) {
        m_list.SetCurSel(m_pRules->GetShipCount() - 1);
        m_list.SetCurSel(m_pRules->GetCurrent());
    }
    m_list.SetFocus();

    for (int row = 0; row < kCargoRows; ++row) {
        const int id = kFirstEditId + row;
        m_fields.Create(this, static_cast<UINT>(id), CargoEdit(row));
        m_fields.Field(id)->SetFont(&FontGothic15);
    }
    ShowEntries();
    FillRightTable();
    return FALSE;
}

void CLandingOrganizeDlg::PastePlates() {
    // A battle going on at the target, or an airborne mission's co-operative attack, has its own caption.
    if (m_pParatroops)
        m_nCaptionPlate = kCaptionCooperative;
    else if (m_pTarget->GetBattleAttacker())
        m_nCaptionPlate = kCaptionJoin;
    if (m_nCaptionPlate >= 0)
        PasteCell(m_picture, kCaptionPicture, CPoint(0, kCaptionPlate.cy * m_nCaptionPlate), kCaptionPlate, kCaptionAt);
    if (m_pDoc)
        PasteCell(m_picture, kWeatherPicture, CPoint(kWeatherCell.cx * m_pDoc->m_Weather.AtUnit(*m_pTarget), 0),
                  kWeatherCell, kWeatherAt);
}

void CLandingOrganizeDlg::FillFacts() {
    m_strFleetName = m_pFleet->GetDisplayName();
    m_strTargetName = m_pTarget->GetDisplayName();
    m_pTarget->GetRegionName(m_facts[0]);
    if (m_pDoc) m_pTarget->GetWeatherText(m_pDoc->m_Weather, m_facts[1]);
    m_facts[2] = kLandingApproach;
    m_pTarget->GetTerrainName(m_facts[3]);
    m_pTarget->GetAreaName(m_facts[4]);
    m_pTarget->FormatFortification(m_facts[5]);
}

void CLandingOrganizeDlg::FillRightTable() {
    if (!m_pRules) return;
    const bool hidden = m_bGarrisonShown && !m_pTarget->IsScouted();
    const CCorpsListPlus& shown = m_bGarrisonShown ? m_pRules->GetGarrisonCopy() : m_pRules->GetForce();
    for (int row = 0; row < kForceRows; ++row) {
        CString& name = m_rightName[static_cast<size_t>(row)];
        CString& count = m_rightCount[static_cast<size_t>(row)];
        name.Empty();
        count.Empty();
        if (hidden) {
            name = kHiddenName;
            count = kHiddenCount;
        } else if (const CCorps* type = shown.GetCorps(row)) {
            name = type->m_strShortName;
            shown.GetCountText(row, m_bGarrisonShown ? CCorpsList::kBoth : CCorpsList::kNotMoved, count);
        }
    }
    if (m_bGarrisonShown)
        m_strRightAmmo = kUnknownAmmo;
    else
        shown.FormatAmmo(m_strRightAmmo);
}

void CLandingOrganizeDlg::ShowEntries() {
    const int ship = m_pRules->GetCurrent();
    for (int row = 0; row < kCargoRows; ++row) {
        CNumberEdit* field = m_fields.Field(kFirstEditId + row);
        if (!field) continue;
        if (!m_pRules->HasRow(row)) {
            field->ShowWindow(SW_HIDE);
            continue;
        }
        field->SetNumberText(CNumberText::Format(m_pRules->GetEntry(ship, row)).c_str());
        field->ShowWindow(SW_SHOW);
        field->EnableWindow(m_pRules->IsRowEnabled(row) ? TRUE : FALSE);
    }
}

void CLandingOrganizeDlg::AfterChange() {
    // Any change shows what the force would be.
    m_strOkLack.Empty();
    m_bGarrisonShown = false;
    FillRightTable();
    Invalidate(FALSE);
    if (m_list.GetSafeHwnd()) m_list.Invalidate(FALSE);
}

void CLandingOrganizeDlg::ApplyValue(int id, int value) {
    if (!m_pRules) return;
    const int row = id - kFirstEditId;
    if (row < 0 || row >= kCargoRows) return;
    const int entry = m_pRules->Apply(row, value);
    if (CNumberEdit* field = m_fields.Field(id)) field->SetNumberText(CNumberText::Format(entry).c_str());
    ShowEntries();
    AfterChange();
}

void CLandingOrganizeDlg::SelectShip(int index) {
    if (!m_pRules || index < 0 || index >= m_pRules->GetShipCount()) return;
    m_fields.CloseCalculator();
    m_pRules->Select(index);
    ShowEntries();
    Invalidate(FALSE);
    m_list.Invalidate(FALSE);
}

void CLandingOrganizeDlg::TakeAll() {
    if (!m_pRules) return;
    m_pRules->TakeAll();
    ShowEntries();
    // Take-all leaves the view as it was; only an entry switches back to the force.
    m_strOkLack.Empty();
    FillRightTable();
    Invalidate(FALSE);
    m_list.Invalidate(FALSE);
}

std::unique_ptr<CCorpsListPlus> CLandingOrganizeDlg::TakeLandingForce() {
    if (!m_pRules || !m_bAccepted || m_bTaken) return nullptr;
    m_bTaken = true;
    return m_pRules->TakeLandingForce();
}

std::unique_ptr<LandingPlan> CLandingOrganizeDlg::TakeLandingPlan() const {
    if (!m_pRules || !m_bAccepted) return nullptr;
    return m_pRules->TakeLandingPlan();
}

void CLandingOrganizeDlg::Accept() {
    if (!m_pRules) return;
    if (!m_pRules->IsOkEnabled()) {
        m_strOkLack = OkLackText(m_pRules->GetOkLack());
        Invalidate(FALSE);
        return;
    }
    if (IMainMapScreen* map = GetFrameMainMap()) map->MarkSelected(nullptr);
    m_bAccepted = true;
    EndDialog(IDOK);
}

void CLandingOrganizeDlg::Cancel() { EndDialog(IDCANCEL); }

bool CLandingOrganizeDlg::CargoRowIsUnit(int row) const {
    return m_pRules && m_pRules->GetCargoCopy(m_pRules->GetCurrent()).GetCorps(row) != nullptr;
}

bool CLandingOrganizeDlg::ForceRowHasType(int row) const {
    if (!m_pRules) return false;
    if (m_bGarrisonShown) return m_pTarget->IsScouted() && m_pRules->GetGarrisonCopy().GetCorps(row) != nullptr;
    return m_pRules->GetForce().GetCorps(row) != nullptr;
}

void CLandingOrganizeDlg::OnMouseMove(UINT flags, CPoint point) {
    CPoint screen = point;
    ClientToScreen(&screen);
    // Over the calculator the pointer is over none of the dialog's buttons.
    const CPoint at = m_fields.IsOverCalculator(screen) ? CPoint(-1, -1) : point;
    int cargo = -1;
    int force = -1;
    if (m_pRules) {
        for (int row = 0; row < kCargoRows; ++row)
            if (m_pRules->HasRow(row) && CargoButton(row).PtInRect(at)) cargo = row;
        for (int row = 0; row < kForceRows; ++row)
            if (ForceRowHasType(row) && ForceButton(row).PtInRect(at)) force = row;
    }
    int button = kHoverNone;
    if (kFleetButton.PtInRect(at))
        button = kHoverFleet;
    else if (kTargetButton.PtInRect(at))
        button = kHoverTarget;
    else if (kTakeAllButton.PtInRect(at))
        button = kHoverTakeAll;
    else if (kForceViewButton.PtInRect(at))
        button = kHoverForceView;
    else if (kGarrisonViewButton.PtInRect(at))
        button = kHoverGarrisonView;
    else if (kOkButton.PtInRect(at))
        button = kHoverOk;
    else if (kCancelButton.PtInRect(at))
        button = kHoverCancel;
    // Over a refused row's field the message area says why.
    int message = 0;
    if (const int id = m_fields.DisabledFieldAt(at); id != 0 && m_pRules)
        message = m_pRules->GetReason(id - kFirstEditId);
    if (cargo != m_nCargoHover || force != m_nForceHover || button != m_nButtonHover || message != m_nMessage) {
        m_nCargoHover = cargo;
        m_nForceHover = force;
        m_nButtonHover = button;
        m_nMessage = message;
        Invalidate(FALSE);
    }
    CShipCargoDlg::OnMouseMove(flags, point);
}

void CLandingOrganizeDlg::OnLButtonDown(UINT flags, CPoint point) {
    m_fields.CloseCalculator();
    OnMouseMove(flags, point);
    if (!m_pRules) return CShipCargoDlg::OnLButtonDown(flags, point);
    if (m_nButtonHover == kHoverGarrisonView && !m_bGarrisonShown) {
        m_bGarrisonShown = true;
        FillRightTable();
        Invalidate(FALSE);
        return;
    }
    if (m_nButtonHover == kHoverForceView && m_bGarrisonShown) {
        m_bGarrisonShown = false;
        FillRightTable();
        Invalidate(FALSE);
        return;
    }
    if (m_nButtonHover == kHoverFleet || m_nButtonHover == kHoverTarget) {
        if (m_nButtonHover == kHoverFleet)
            ShowUnitDataSheet(m_pFleet);
        else
            ShowBaseDataSheet(m_pTarget);
        return;
    }
    if (m_nButtonHover == kHoverTakeAll) {
        TakeAll();
        return;
    }
    // A cargo row's button shows its land-weapon type (a material row's marker opens nothing); a
    // force row's button the type of the view shown.
    if ((m_nCargoHover >= 0 && CargoRowIsUnit(m_nCargoHover)) || m_nForceHover >= 0) {
        CCorps* type = nullptr;
        if (m_nCargoHover >= 0)
            type = m_pRules->GetCargoCopy(m_pRules->GetCurrent()).GetCorps(m_nCargoHover);
        else
            type = (m_bGarrisonShown ? m_pRules->GetGarrisonCopy() : m_pRules->GetForce()).GetCorps(m_nForceHover);
        ShowCorpsDataSheet(type);
        return;
    }
    if (m_nButtonHover == kHoverOk) {
        Accept();
        return;
    }
    if (m_nButtonHover == kHoverCancel) {
        Cancel();
        return;
    }
    CShipCargoDlg::OnLButtonDown(flags, point);
}

void CLandingOrganizeDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (RightClickCloses(*this, point)) {
        Cancel();
        return;
    }
    CShipCargoDlg::OnContextMenu(wnd, point);
}

void CLandingOrganizeDlg::DrawShipRow(CDC& dc, const CRect& rect, int row) const {
    const CShip* ship = m_pRules ? m_pRules->GetShip(row) : nullptr;
    DrawShipCells(dc, rect, ship, ship ? &m_pRules->GetCargoCopy(row) : nullptr, ship && row == m_pRules->GetCurrent());
}

void CLandingOrganizeDlg::OnPaint() {
    CPaintDC dc(this);
    CPictureCanvas paint(dc, m_picture, kClientSize, kMissingPicture);
    CDC& canvas = paint.Canvas();
    if (!m_pRules) return;
    const CCarryList& cargo = m_pRules->GetCargoCopy(m_pRules->GetCurrent());

    // The first two cargo slots: a unit type has its data button, a material the marker.
    PaintCargoButtons(paint, cargo, kCargoRows, CargoButton, kDataPlainFace, kMaterialMarker);
    for (int row = 0; row < kForceRows; ++row)
        if (!ForceRowHasType(row)) LandTable::EraseDataButton(canvas, ForceButton(row));

    CFont* oldFont = canvas.SelectObject(&FontGothic15);
    canvas.SetBkMode(OPAQUE);
    canvas.SetBkColor(kTextGround);
    canvas.SetTextColor(kTextColor);
    LandTable::DrawCellText(canvas, kFleetName, m_strFleetName, DT_LEFT);
    LandTable::DrawCellText(canvas, kTargetName, m_strTargetName, DT_LEFT);
    for (int index = 0; index < kFactCount; ++index)
        LandTable::DrawCellText(canvas, TargetFact(index), m_facts[static_cast<size_t>(index)], DT_CENTER);
    DrawCargoSlots(canvas, cargo, kCargoRows, CargoName, CargoAmount);
    for (int row = 0; row < kForceRows; ++row) {
        LandTable::DrawCellText(canvas, ForceName(row), m_rightName[static_cast<size_t>(row)], DT_LEFT);
        LandTable::DrawCellText(canvas, ForceCount(row), m_rightCount[static_cast<size_t>(row)], DT_RIGHT);
    }
    LandTable::DrawCellText(canvas, kForceAmmo, m_strRightAmmo, DT_RIGHT);
    // A refused row's reason under the pointer, else what the grey OK lacks once the player tried it.
    const CString message = m_nMessage != 0 ? CString(GetRefusalText(m_nMessage)) : m_strOkLack;
    if (!message.IsEmpty()) {
        canvas.SelectObject(&FontPGothic16);
        canvas.SetBkMode(TRANSPARENT);
        canvas.SetTextColor(kMessageColor);
        CRect area = kMessageArea;
        canvas.DrawText(message, &area, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
    }
    canvas.SelectObject(oldFont);

    canvas.FillSolidRect(kForceLamp, m_bGarrisonShown ? kLampOff : kLampOn);
    canvas.FillSolidRect(kGarrisonLamp, m_bGarrisonShown ? kLampOn : kLampOff);
    if (m_nCargoHover >= 0 && CargoRowIsUnit(m_nCargoHover)) paint.Face(CargoButton(m_nCargoHover), kDataLitFace);
    if (m_nForceHover >= 0) paint.Face(ForceButton(m_nForceHover), kDataLitFace);
    if (m_nButtonHover == kHoverFleet) paint.Face(kFleetButton, kDataLitFace);
    if (m_nButtonHover == kHoverTarget) paint.Face(kTargetButton, kDataLitFace);
    if (m_nButtonHover == kHoverTakeAll) paint.Face(kTakeAllButton, kTakeAllLitFace);
    if (m_nButtonHover == kHoverForceView) paint.Face(kForceViewButton, kForceViewLitFace);
    if (m_nButtonHover == kHoverGarrisonView) paint.Face(kGarrisonViewButton, kGarrisonViewLitFace);
    if (m_nButtonHover == kHoverCancel) paint.Face(kCancelButton, kCancelLitFace);
    if (!m_pRules->IsOkEnabled())
        paint.Face(kOkButton, kOkDisabledFace);
    else if (m_nButtonHover == kHoverOk)
        paint.Face(kOkButton, kOkLitFace);
}
