#include "info/ShipDataView.h"

#include <algorithm>
#include <iterator>

#include "core/CheckFlags.h"
#include "core/TurnPhases.h"
#include "document/ShipScuttle.h"
#include "document/TamrelDoc.h"
#include "info/InfoFrame.h"
#include "info/InfoViewHelpers.h"
#include "info/ShipDataRules.h"
#include "info/ShipRenameDlg.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "model/BasePoint.h"
#include "model/CarryList.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/DibOps.h"
#include "model/Materials.h"
#include "model/ObjectChangedNotice.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "platform/Cursor.h"
#include "platform/DC.h"
#include "platform/FrameWnd.h"
#include "shell/FrameAccess.h"
#include "shell/FrameBusy.h"
#include "shell/FramePopups.h"
#include "shell/FrameSheets.h"
#include "shell/MainMapScreen.h"
#include "shell/MapSelectionCommands.h"
#include "shell/MessageDlg.h"
#include "shell/PictureDialog.h"
#include "shell/PopupFrameKinds.h"
#include "shell/RegisteredMessages.h"
#include "shell/StepStandIns.h"
#include "shell/TamrelApp.h"
#include "shell/TriggerCodes.h"

IMPLEMENT_DYNCREATE(CShipDataView, CView)

using namespace ShipDataLayout;

namespace {

constexpr COLORREF kNameColor = RGB(255, 255, 0);
constexpr COLORREF kNameBack = RGB(0, 0, 255);
constexpr COLORREF kTextColor = RGB(255, 255, 255);
constexpr COLORREF kTextBack = RGB(0, 0, 0);
constexpr int kBlack = 0x000000;
constexpr const char* kHiddenRange = "-----/-----";
constexpr const char* kScuttlePrompt = "自沈しますか？";
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;

CRect FaceRect(CPoint face, CSize size) { return CRect(face, size); }

void InvalidateRectOf(CWnd& wnd, const CRect& rect) { wnd.InvalidateRect(&rect, FALSE); }

} // namespace

CShipDataView::CShipDataView() = default;

CShipDataView::~CShipDataView() = default;

BOOL CShipDataView::PreCreateWindow(CREATESTRUCT& cs) {
    AddClientEdgeStyle(cs);
    return CView::PreCreateWindow(cs);
}

CTamrelDoc* CShipDataView::GetDoc() const { return GetFrameDocument(); }

bool CShipDataView::IsHidden() const { return m_pShip && m_pShip->m_nAllegiance != 0 && !CheckFlags[CFDATAFREE]; }

bool CShipDataView::IsBusy() const {
    CMainFrame* frame = GetMainFrame();
    return !frame || IsFrameBusy(*frame);
}

bool CShipDataView::IsOperationPhase() const {
    const CTamrelDoc* doc = GetDoc();
    return doc && doc->m_SinarioHeader.m_nPhase == TurnPhase::Operation;
}

void CShipDataView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    if (!m_sheet.Load(kPicture, kPictureSize)) m_sheet.CreateBlank(kPictureSize);
    UpdateTexts();
    if (auto* frame = dynamic_cast<CInfoFrame*>(GetParentFrame())) frame->CenterOnMainWindow();
    if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(GetTriggerMessage(), kTriggerFramePlaced, 0);
    SetFocus();
}

void CShipDataView::SetShip(CShip* ship) {
    if (m_bDialogOpen) return;
    m_pShip = ship;
    UpdateTexts();
    Invalidate(TRUE);
}

void CShipDataView::OnObjectChanged(int kind, CObject* object) {
    if (kind == kObjectChangedShipRemoving) OnShipRemoved(object);
}

void CShipDataView::OnShipRemoved(CObject* ship) {
    if (!ship || ship != m_pShip) return;
    // Nothing may read the ship from here on, not even a paint or a timer tick before the close.
    m_pShip = nullptr;
    m_repeat.Stop();
    if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(WM_CLOSE);
}

// --- the picture

void CShipDataView::RenewTop() {
    if (!m_sheet.Is24Bit()) return;
    CPicture24 top;
    if (top.Load(kTopPicture)) {
        const CRect area(0, 0, std::min(top.Width(), m_sheet.Width()), std::min(top.Height(), m_sheet.Height()));
        CopyDibRect(top.Header(), m_sheet.Header(), top.Bits(), m_sheet.Bits(), area, area);
    }
    const CClass* shipClass = m_pShip ? m_pShip->m_pClass : nullptr;
    CString name;
    name.Format(kClassPicture, shipClass ? shipClass->m_nPicture : 0);
    CPicture24 picture;
    if (!picture.Load(name)) picture.Load(kClassFallback);
    if (picture.Is24Bit()) {
        const CRect area(0, 0, std::min(picture.Width(), m_sheet.Width()),
                         std::min(picture.Height(), m_sheet.Height()));
        CopyDibRectKeyedFrom(picture.Header(), m_sheet.Header(), picture.Bits(), m_sheet.Bits(), CPoint(0, 0), area,
                             kKeyColor);
    }
}

void CShipDataView::UpdateMarkers() {
    if (!m_sheet.Is24Bit() || !m_pShip) return;
    const CClass* shipClass = m_pShip->m_pClass;
    const bool hidden = IsHidden();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // A hidden ship's uses stay unknown: every place shows none rather than another ship's.
        const auto row = hidden ? ShipMarkerRow(0, 0)
                                : ShipMarkerRow(m_pShip->m_nWeaponUses[slot], shipClass ? shipClass->m_nUses[slot] : 0);
        for (size_t i = 0; i < row.size(); ++i) {
            const CPoint face = row[i] == ShipMarker::Left    ? kMarkerLeftFace
                                : row[i] == ShipMarker::Spent ? kMarkerSpentFace
                                                              : kMarkerNoneFace;
            const CPoint at = MarkerRow(slot) + CPoint(kMarkerPitch * static_cast<int>(i), 0);
            CopyDibRectWithin(m_sheet.Header(), m_sheet.Bits(), FaceRect(face, kMarkerSize), CRect(at, kMarkerSize));
        }
    }
}

void CShipDataView::PaintRow(RowState& state, int look, const CRect& cells, const int* lines, int lineCount,
                             const CRect& button) {
    const auto wanted = static_cast<ShipRowLook>(look);
    const BOOL open = wanted != ShipRowLook::Teal;
    const BOOL withButton = wanted == ShipRowLook::Content;
    if (state.open == open && state.button == withButton) return;
    if (!m_sheet.Is24Bit()) return;
    BITMAPINFOHEADER* header = m_sheet.Header();
    BYTE* bits = m_sheet.Bits();
    if (!open) {
        FillDibRect(header, bits, cells, kTealColor);
        FillDibRect(header, bits, button, kTealColor);
    } else {
        if (state.open != open) {
            FillDibRect(header, bits, cells, kBlack);
            for (int i = 0; i < lineCount; ++i)
                FillDibRect(header, bits, CRect(lines[i], cells.top, lines[i] + 1, cells.bottom), kTealColor);
        }
        if (withButton) {
            CopyDibRectWithin(header, bits, FaceRect(kRowButtonFace, kRowButtonSize), button);
        } else {
            FillDibRect(header, bits, button, kBlack);
            FrameDibRect(header, bits, button, kTealColor);
        }
    }
    state.open = open;
    state.button = withButton;
}

void CShipDataView::UpdateAirRows() {
    const bool hidden = IsHidden();
    const CAirList* list = m_pShip ? m_pShip->m_pAirList.get() : nullptr;
    const int capacity = list ? list->m_nCapacity : 0;
    for (int row = 0; row < kAirRows; ++row) {
        CAir* air = list && !hidden ? list->GetAir(row) : nullptr;
        CString* texts = m_astrAir[row];
        for (int column = 0; column < 4; ++column)
            texts[column].Empty();
        if (air) {
            texts[0] = air->m_strShortName;
            air->GetTypeName(texts[1]);
            list->FormatCount(row, 0, texts[2]);
            list->FormatCount(row, 1, texts[3]);
        }
        PaintRow(m_airRows[static_cast<size_t>(row)], static_cast<int>(GetShipRowLook(row, capacity, air != nullptr)),
                 AirCells(row), kAirCellLines, static_cast<int>(std::size(kAirCellLines)), AirButton(row));
    }
}

void CShipDataView::UpdateCargoRows() {
    const bool hidden = IsHidden();
    const CCarryList* cargo = m_pShip ? m_pShip->m_pCargo.get() : nullptr;
    const int capacity = cargo ? cargo->m_nSlotCount : 0;
    for (int row = 0; row < kCargoRows; ++row) {
        CString* texts = m_astrCargo[row];
        texts[0].Empty();
        texts[1].Empty();
        bool content = false;
        m_cargoMaterial[static_cast<size_t>(row)] = false;
        if (cargo && !hidden && row < capacity) {
            const int material = cargo->GetMaterial(row);
            if (const CCorps* corps = cargo->GetCorps(row)) {
                texts[0] = corps->m_strShortName;
                content = true;
            } else if (material >= 0 && material < kMaterialCount) {
                texts[0] = kMaterialShortNames[material];
                content = true;
                m_cargoMaterial[static_cast<size_t>(row)] = true;
            }
            if (content) cargo->FormatAmount(row, 0, texts[1]);
        }
        PaintRow(m_cargoRows[static_cast<size_t>(row)], static_cast<int>(GetShipRowLook(row, capacity, content)),
                 CargoCells(row), kCargoCellLines, static_cast<int>(std::size(kCargoCellLines)), CargoButton(row));
    }
}

void CShipDataView::DrawStepBar(const CRect& bar, int value, int maximum) {
    if (!m_sheet.Is24Bit()) return;
    const int lit = StepBarLit(bar.Width(), value, maximum);
    BITMAPINFOHEADER* header = m_sheet.Header();
    BYTE* bits = m_sheet.Bits();
    if (lit > 0)
        CopyDibRectWithin(header, bits, CRect(kBarFilledFace, CSize(lit, bar.Height())),
                          CRect(bar.left, bar.top, bar.left + lit, bar.bottom));
    if (lit < bar.Width())
        CopyDibRectWithin(header, bits, CRect(kBarEmptyFace + CPoint(lit, 0), CSize(bar.Width() - lit, bar.Height())),
                          CRect(bar.left + lit, bar.top, bar.right, bar.bottom));
}

void CShipDataView::UpdateFlags() {
    const bool japanese = m_pShip && m_pShip->m_nAllegiance == 0;
    m_bScuttleUsable = m_pShip && CanScuttleShip(*m_pShip);
    m_bPreviousUsable = m_bNextUsable = japanese || CheckFlags[CFDATAFREE];
    m_bRenameUsable = japanese;
    m_bScrapUsable = japanese && m_pShip->m_pAirList;
}

void CShipDataView::UpdateTexts() {
    for (CString& text : m_astrTexts)
        text.Empty();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        m_astrWeapon[slot].Empty();
        m_astrMounts[slot].Empty();
    }
    RenewTop();
    if (m_pShip) {
        CShip& ship = *m_pShip;
        const CClass* shipClass = ship.m_pClass;
        const CTamrelDoc* doc = GetDoc();
        ship.GetShipName(m_astrTexts[kTextName]);
        if (doc) m_astrTexts[kTextLocation] = doc->GetPointObjectName(ship.m_pLocation);
        ship.GetSideText(m_astrTexts[kTextAllegiance]);
        if (shipClass) {
            shipClass->GetTypeName(m_astrTexts[kTextType]);
            m_astrTexts[kTextClass] = shipClass->m_strName;
            shipClass->GetHullName(m_astrTexts[kTextHull]);
            m_astrTexts[kTextSideArmour].Format("%d", shipClass->m_nSideArmour);
            shipClass->GetDeckArmourText(m_astrTexts[kTextDeckArmour]);
            shipClass->GetDivingDepthText(m_astrTexts[kTextDivingDepth]);
            shipClass->FormatFuelConsumption(m_astrTexts[kTextFuelConsumption]);
            shipClass->GetAircraftCapacityText(m_astrTexts[kTextAircraftCapacity]);
            shipClass->GetCargoCapacityText(m_astrTexts[kTextCargoCapacity]);
            for (int slot = 0; slot < kSlotCount; ++slot)
                shipClass->GetWeaponName(slot, m_astrWeapon[slot]);
        }
        if (doc) doc->m_ShipArray.FormatShipSpeeds(ship, m_astrTexts[kTextSpeeds]);
        ship.FormatUpperSteps(m_astrTexts[kTextUpperSteps]);
        ship.FormatLowerSteps(m_astrTexts[kTextLowerSteps]);
        ship.FormatDamage(m_astrTexts[kTextDamage]);
        ship.FormatFlightDeck(m_astrTexts[kTextFlightDeck]);
        ship.FormatFuel(m_astrTexts[kTextFuel]);
        const auto* force = dynamic_cast<const CSF*>(ship.m_pLocation);
        if (force && force->m_nMissionState != kMissionNone)
            m_astrTexts[kTextRange] = kHiddenRange;
        else
            ship.FormatRangeAndMax(m_astrTexts[kTextRange]);
        ship.GetStateText(m_astrTexts[kTextState]);
        for (int slot = 0; slot < kSlotCount; ++slot)
            ship.FormatMounts(slot, m_astrMounts[slot]);
        UpdateMarkers();
        DrawStepBar(kUpperBar, ship.m_nUpperSteps, ship.GetFullUpperSteps());
        DrawStepBar(kLowerBar, ship.m_nLowerSteps, ship.GetFullLowerSteps());
    }
    UpdateAirRows();
    UpdateCargoRows();
    UpdateFlags();
}

// --- painting

BOOL CShipDataView::OnEraseBkgnd(CDC*) { return NoEraseBackground(); }

void CShipDataView::OnDraw(CDC* dc) {
    if (m_sheet.IsLoaded() && (!m_sheetBitmap.GetSafeHandle() || m_nSheetBitmapChanges != m_sheet.ChangeCount())) {
        m_sheetBitmap.DeleteObject();
        m_sheetBitmap.CreateFromDib(m_sheet.Info(), m_sheet.Bits());
        m_nSheetBitmapChanges = m_sheet.ChangeCount();
    }
    CPictureCanvas paint(*dc, m_sheetBitmap, kSheetSize, kMissingPictureColor);
    CDC& canvas = paint.Canvas();

    CFont* oldFont = canvas.SelectObject(&FontPMincho16);
    canvas.SetBkMode(OPAQUE);
    canvas.SetTextColor(kNameColor);
    canvas.SetBkColor(kNameBack);
    canvas.FillSolidRect(kName, kNameBack);
    CRect nameRect = kName;
    canvas.DrawText(m_astrTexts[kTextName], &nameRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);

    canvas.SelectObject(&FontGothic15);
    canvas.SetTextColor(kTextColor);
    canvas.SetBkColor(kTextBack);
    const auto at = [&](CPoint point, const CString& text) {
        if (!text.IsEmpty()) canvas.TextOut(point.x, point.y, text);
    };
    const auto in = [&](CRect rect, const CString& text, UINT align) {
        if (!text.IsEmpty()) canvas.DrawText(text, &rect, align | DT_VCENTER | DT_SINGLELINE);
    };
    at(kLocation, m_astrTexts[kTextLocation]);
    at(kAllegiance, m_astrTexts[kTextAllegiance]);
    at(kShipType, m_astrTexts[kTextType]);
    at(kClassName, m_astrTexts[kTextClass]);
    at(kHull, m_astrTexts[kTextHull]);
    at(kSideArmour, m_astrTexts[kTextSideArmour]);
    at(kDeckArmour, m_astrTexts[kTextDeckArmour]);
    at(kDivingDepth, m_astrTexts[kTextDivingDepth]);
    at(kSpeeds, m_astrTexts[kTextSpeeds]);
    in(kUpperSteps, m_astrTexts[kTextUpperSteps], DT_CENTER);
    in(kLowerSteps, m_astrTexts[kTextLowerSteps], DT_CENTER);
    at(kDamage, m_astrTexts[kTextDamage]);
    at(kFlightDeck, m_astrTexts[kTextFlightDeck]);
    at(kFuelConsumption, m_astrTexts[kTextFuelConsumption]);
    at(kFuel, m_astrTexts[kTextFuel]);
    at(kRange, m_astrTexts[kTextRange]);
    at(kState, m_astrTexts[kTextState]);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        at(WeaponName(slot), m_astrWeapon[slot]);
        at(Mounts(slot), m_astrMounts[slot]);
    }
    for (int row = 0; row < kAirRows; ++row) {
        at(AirName(row), m_astrAir[row][0]);
        at(AirKind(row), m_astrAir[row][1]);
        in(AirNotMoved(row), m_astrAir[row][2], DT_RIGHT);
        in(AirMoved(row), m_astrAir[row][3], DT_RIGHT);
    }
    for (int row = 0; row < kCargoRows; ++row) {
        at(CargoName(row), m_astrCargo[row][0]);
        in(CargoAmount(row), m_astrCargo[row][1], DT_RIGHT);
    }
    in(kAircraftCapacity, m_astrTexts[kTextAircraftCapacity], DT_LEFT);
    in(kCargoCapacity, m_astrTexts[kTextCargoCapacity], DT_LEFT);
    canvas.SelectObject(oldFont);

    const bool busy = IsBusy();
    const auto face = [&](const Button& button, bool usable, BOOL hover) {
        if (!usable && button.disabledFace != kNoFace)
            paint.Face(button.rect, button.disabledFace);
        else if (hover)
            paint.Face(button.rect, button.litFace);
    };
    face(kCloseButton, true, m_bCloseHover);
    face(kLocationButton, true, m_bLocationHover);
    face(kScrapButton, m_bScrapUsable && !busy, m_bScrapHover);
    face(kPreviousButton, m_bPreviousUsable, m_bPreviousHover);
    face(kNextButton, m_bNextUsable, m_bNextHover);
    face(kRenameButton, m_bRenameUsable && !busy, m_bRenameHover);
    face(kScuttleButton, m_bScuttleUsable && !busy && IsOperationPhase(), m_bScuttleHover);
    if (m_nAirHover >= 0) paint.Face(AirButton(m_nAirHover), kRowButtonLitFace);
    for (int row = 0; row < kCargoRows; ++row) {
        if (row == m_nCargoHover)
            paint.Face(CargoButton(row), kRowButtonLitFace);
        else if (m_cargoMaterial[static_cast<size_t>(row)])
            paint.Face(CargoButton(row), kRowButtonFace);
    }
}

// --- the mouse

void CShipDataView::UpdateHover(CPoint point) {
    FollowHover(*this, m_bCloseHover, kCloseButton.rect, point);
    FollowHover(*this, m_bScrapHover, kScrapButton.rect, point);
    if (m_bPreviousUsable) FollowHover(*this, m_bPreviousHover, kPreviousButton.rect, point);
    if (m_bNextUsable) FollowHover(*this, m_bNextHover, kNextButton.rect, point);
    FollowHover(*this, m_bRenameHover, kRenameButton.rect, point);
    FollowHover(*this, m_bScuttleHover, kScuttleButton.rect, point);
    FollowHover(*this, m_bLocationHover, kLocationButton.rect, point);
    int air = -1;
    for (int row = kAirRows - 1; row >= 0 && air < 0; --row)
        if (m_airRows[static_cast<size_t>(row)].button && AirButton(row).PtInRect(point)) air = row;
    if (air != m_nAirHover) {
        if (m_nAirHover >= 0) InvalidateRectOf(*this, AirButton(m_nAirHover));
        if (air >= 0) InvalidateRectOf(*this, AirButton(air));
        m_nAirHover = air;
    }
    int cargo = -1;
    for (int row = kCargoRows - 1; row >= 0 && cargo < 0; --row)
        if (m_cargoRows[static_cast<size_t>(row)].button && CargoButton(row).PtInRect(point)) cargo = row;
    if (cargo != m_nCargoHover) {
        if (m_nCargoHover >= 0) InvalidateRectOf(*this, CargoButton(m_nCargoHover));
        if (cargo >= 0) InvalidateRectOf(*this, CargoButton(cargo));
        m_nCargoHover = cargo;
    }
    HoldMouseWhileLit(*this, m_bCloseHover || m_bScrapHover || m_bPreviousHover || m_bNextHover || m_bRenameHover ||
                                 m_bScuttleHover || m_bLocationHover || m_nAirHover >= 0 || m_nCargoHover >= 0);
}

void CShipDataView::ClearHover(BOOL& hover, const CRect& rect) {
    hover = FALSE;
    InvalidateRect(&rect, FALSE);
}

void CShipDataView::OnMouseMove(UINT flags, CPoint point) {
    UpdateHover(point);
    CView::OnMouseMove(flags, point);
}

void CShipDataView::OnLButtonDown(UINT, CPoint point) {
    if (kCloseButton.rect.PtInRect(point)) {
        if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(WM_CLOSE);
        return;
    }
    if (m_nAirHover >= 0 && AirButton(m_nAirHover).PtInRect(point)) {
        const int row = m_nAirHover;
        m_nAirHover = -1;
        InvalidateRectOf(*this, AirButton(row));
        const CAirList* list = m_pShip && !IsHidden() ? m_pShip->m_pAirList.get() : nullptr;
        if (CAir* air = list ? list->GetAir(row) : nullptr) ShowAirDataSheet(air);
        return;
    }
    if (m_nCargoHover >= 0 && CargoButton(m_nCargoHover).PtInRect(point)) {
        const int row = m_nCargoHover;
        m_nCargoHover = -1;
        InvalidateRectOf(*this, CargoButton(row));
        const CCarryList* cargo = m_pShip && !IsHidden() ? m_pShip->m_pCargo.get() : nullptr;
        if (CCorps* corps = cargo ? cargo->GetCorps(row) : nullptr) ShowCorpsDataSheet(corps);
        return;
    }
    if (m_bPreviousUsable && kPreviousButton.rect.PtInRect(point)) {
        ShowPreviousShip();
        m_repeat.Start(CStepRepeat::kFirstMs);
        return;
    }
    if (m_bNextUsable && kNextButton.rect.PtInRect(point)) {
        ShowNextShip();
        m_repeat.Start(CStepRepeat::kFirstMs);
        return;
    }
    if (kLocationButton.rect.PtInRect(point)) {
        ClearHover(m_bLocationHover, kLocationButton.rect);
        CBasePoint* location = m_pShip ? m_pShip->m_pLocation : nullptr;
        // A country has no sheet; the opener tells the player of a sheet that is not there yet.
        if (location && !IsCountry(location)) ShowUnitDataSheet(location);
        return;
    }
    if (kScuttleButton.rect.PtInRect(point)) {
        if (m_bScuttleUsable && m_bScuttleHover && !IsBusy() && IsOperationPhase()) Scuttle();
        return;
    }
    if (kRenameButton.rect.PtInRect(point)) {
        if (m_bRenameUsable && m_bRenameHover && !IsBusy()) Rename();
        return;
    }
    if (kScrapButton.rect.PtInRect(point)) {
        if (m_bScrapUsable && m_bScrapHover && !IsBusy()) ScrapAircraft();
        return;
    }
}

void CShipDataView::OnLButtonUp(UINT flags, CPoint point) {
    m_repeat.Stop();
    CView::OnLButtonUp(flags, point);
}

void CShipDataView::OnLButtonDblClk(UINT, CPoint point) {
    if (m_bPreviousUsable && kPreviousButton.rect.PtInRect(point)) {
        ShowPreviousShip();
        m_repeat.Start(CStepRepeat::kFastMs);
    } else if (m_bNextUsable && kNextButton.rect.PtInRect(point)) {
        ShowNextShip();
        m_repeat.Start(CStepRepeat::kFastMs);
    }
}

void CShipDataView::OnTimer(UINT_PTR idEvent) {
    if (!m_repeat.IsTick(idEvent)) return CView::OnTimer(idEvent);
    CPoint point;
    GetCursorPos(&point);
    ScreenToClient(&point);
    if (m_bPreviousUsable && kPreviousButton.rect.PtInRect(point))
        ShowPreviousShip();
    else if (m_bNextUsable && kNextButton.rect.PtInRect(point))
        ShowNextShip();
    else
        m_repeat.Stop();
}

// --- stepping and keys

void CShipDataView::Step(int step) {
    const CTamrelDoc* doc = GetDoc();
    if (!doc || !m_pShip) return;
    CShip* found = FindSteppedShip(doc->m_ShipArray, m_pShip, step, CheckFlags[CFDATAFREE] != 0);
    if (found == m_pShip) return;
    m_pShip = found;
    UpdateTexts();
    CPoint point;
    GetCursorPos(&point);
    ScreenToClient(&point);
    UpdateHover(point);
    Invalidate(TRUE);
    UpdateWindow();
}

void CShipDataView::ShowPreviousShip() {
    if (m_bPreviousUsable) Step(-1);
}

void CShipDataView::ShowNextShip() {
    if (m_bNextUsable) Step(+1);
}

void CShipDataView::OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) {
    const int step = StepKeyDirection(nChar);
    if (step < 0)
        ShowPreviousShip();
    else if (step > 0)
        ShowNextShip();
    else if (!OpenDeveloperEditorOnF5(nChar, PopupKind::ShipEdit, m_pShip))
        CView::OnKeyDown(nChar, repeatCount, flags);
}

void CShipDataView::OnChar(UINT nChar, UINT, UINT) { CloseFrameOnEscapeChar(*this, nChar); }

void CShipDataView::OnContextMenu(CWnd* wnd, CPoint point) { CloseFrameOnRightClick(*this, wnd, point); }

LRESULT CShipDataView::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == GetTriggerMessage()) {
        if (wParam == static_cast<WPARAM>(kTriggerRepaint)) Invalidate(TRUE);
        return 0;
    }
    return CView::OnRegisteredMessage(message, wParam, lParam);
}

// --- the ship's commands

void CShipDataView::Scuttle() {
    CMainFrame* frame = GetMainFrame();
    if (!frame) return;
    SetFrameDataWindowBusy(*frame, 1);
    ClearHover(m_bScuttleHover, kScuttleButton.rect);
    m_bDialogOpen = TRUE;
    CMessageDlg dlg(this);
    dlg.m_nStyle = 1;
    dlg.m_strText = kScuttlePrompt;
    dlg.m_nDefaultButton = kAnswerNo;
    const int answer = dlg.DoModal();
    SetFrameDataWindowBusy(*frame, 0);
    m_bDialogOpen = FALSE;
    CTamrelDoc* doc = GetDoc();
    // The ship may have left the game while the question was open.
    if (answer != kAnswerYes || !doc || !m_pShip) return;
    CloseFramePointPanels(*frame);
    if (IMainMapScreen* map = MapSelectionCommands::GetActiveMainMap(*frame)) map->MarkSelected(nullptr);
    if (!ScuttleShip(*doc, m_pShip)) return;
    // Closes this sheet too: nothing of the view is touched after it.
    CloseFramePopups(*frame);
}

void CShipDataView::Rename() {
    CMainFrame* frame = GetMainFrame();
    if (!frame || !m_pShip) return;
    SetFrameDataWindowBusy(*frame, 1);
    m_bDialogOpen = TRUE;
    ClearHover(m_bRenameHover, kRenameButton.rect);
    CShipRenameDlg dlg(this);
    dlg.m_pClass = m_pShip->m_pClass;
    if (dlg.DoModal() == IDOK && m_pShip) {
        m_pShip->m_nNameId = dlg.m_nNameId;
        m_pShip->m_strOwnName = dlg.m_strName;
        UpdateTexts();
        Invalidate(TRUE);
    }
    m_bDialogOpen = FALSE;
    SetFrameDataWindowBusy(*frame, 0);
}

void CShipDataView::ScrapAircraft() {
    CMainFrame* frame = GetMainFrame();
    if (!frame || !m_pShip) return;
    SetFrameDataWindowBusy(*frame, 1);
    m_bDialogOpen = TRUE;
    ClearHover(m_bScrapHover, kScrapButton.rect);
    if (s_pfnAirScrapDlg.IsInstalled())
        s_pfnAirScrapDlg(this, *m_pShip);
    else
        RunStepStandIn(StepStandIn::ScreenWithoutView, "航空機廃棄");
    if (m_pShip) UpdateTexts();
    Invalidate(TRUE);
    m_bDialogOpen = FALSE;
    SetFrameDataWindowBusy(*frame, 0);
}
