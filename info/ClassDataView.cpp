#include "info/ClassDataView.h"

#include <algorithm>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "info/ClassDataLayout.h"
#include "info/InfoViewHelpers.h"
#include "info/TypeStepping.h"
#include "model/Class.h"
#include "model/DibOps.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "shell/FrameSheets.h"
#include "shell/PopupFrameKinds.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNCREATE(CClassDataView, CTypeSheetView)

using namespace ClassDataLayout;

namespace {

constexpr int kKeyColor = 0x00FF00;

const CRect kButtons[CClassDataView::ButtonCount] = {kClose, kNext, kPrevious, kHistory, kSameClass};
const CPoint kFaces[CClassDataView::ButtonCount] = {kCloseFace, kNextFace, kPreviousFace, kHistoryFace,
                                                     kSameClassFace};

} // namespace

CClassDataView::CClassDataView()
    : CTypeSheetView(Sheet{kSheetPicture, kPictureSize, kButtons, ButtonCount, Close, Previous, Next, false, false}) {}

CClassDataView::~CClassDataView() = default;

// Close, next and previous answer on their right edge column too; history and the same-class list
// stop one pixel before theirs.
bool CClassDataView::HitsButton(int button, CPoint point) const {
    const CRect& rect = kButtons[button];
    const bool rightInclusive = button == Close || button == Next || button == Previous;
    const int right = rightInclusive ? rect.right + 1 : rect.right - 1;
    return point.x >= rect.left && point.x < right && point.y >= rect.top && point.y < rect.bottom;
}

void CClassDataView::SetClass(CClass* shipClass) {
    m_pClass = shipClass;
    BuildSheet();
    RedrawNow();
}

void CClassDataView::BuildSheet() {
    if (!m_pClass) return;
    DrawPictureBand();
    m_texts = MakeClassSheetTexts(*m_pClass, CheckFlags[CFDATAFREE] != 0);
    DrawPips();
}

void CClassDataView::DrawPictureBand() {
    if (!m_sheet.Is24Bit()) return;
    CPicture24 background;
    if (background.Load("shpbg0.bmp")) {
        const CRect band(0, 0, std::min(background.Width(), m_sheet.Width()),
                         std::min(background.Height(), kSheetSize.cy));
        CopyDibRect(background.Header(), m_sheet.Header(), background.Bits(), m_sheet.Bits(), band, band);
    }
    CString name;
    name.Format("cls%d.bmp", m_pClass->m_nPicture);
    CPicture24 picture;
    if (!picture.Load(name)) picture.Load("cls0.bmp");
    if (!picture.IsLoaded()) return;
    // What lies outside the sheet is cut off.
    const CRect area(0, 0, std::min(picture.Width(), m_sheet.Width()), std::min(picture.Height(), kSheetSize.cy));
    CopyDibRectKeyedFrom(picture.Header(), m_sheet.Header(), picture.Bits(), m_sheet.Bits(), CPoint(0, 0), area,
                         kKeyColor);
}

void CClassDataView::DrawPips() {
    if (!m_sheet.Is24Bit()) return;
    for (size_t slot = 0; slot < m_texts.uses.size(); ++slot) {
        CPoint at = PipRowStart(static_cast<int>(slot));
        for (bool used : ClassArmamentPips(m_texts.uses[slot])) {
            // A slot with more uses than the row has room for stops at the sheet's edge.
            if (at.x + kPipSize.cx > kSheetSize.cx) break;
            CopyFace(m_sheet, used ? kUsePip : kEmptyPip, CRect(at, kPipSize));
            at.x += kPipSize.cx;
        }
    }
}

void CClassDataView::OnDraw(CDC* dc) {
    // The buttons' faces are laid over a copy, so the sheet keeps its plain buttons.
    CPicture24 shown;
    if (!shown.CopyFrom(m_sheet)) return;
    for (int button = 0; button < ButtonCount; ++button)
        if (IsLit(button)) CopyFace(shown, kFaces[button], kButtons[button]);
    if (!m_texts.sameClassListEnabled) CopyFace(shown, kSameClassDisabledFace, kSameClass);

    PaintSheet(dc, shown, kSheetSize, [&](CDC& memory) {
        if (!m_pClass) return;
        CFont* oldFont = SelectSheetTitleText(memory, FontPMincho16);
        CRect title = kName;
        memory.DrawText(m_texts.name, &title, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        SelectSheetValueText(memory);
        auto at = [&](const CString& text, int x, int y) { memory.TextOut(x, y, text); };
        auto in = [&](const CString& text, CRect rect) {
            memory.DrawText(text, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        };
        at(m_texts.nation, kColumnNation, kRows[0]);
        at(m_texts.type, kColumnNation, kRows[1]);
        at(m_texts.hull, kColumnNation, kRows[2]);
        at(m_texts.sideArmour, kColumnArmour, kRows[0]);
        at(m_texts.deckArmour, kColumnArmour, kRows[1]);
        at(m_texts.divingDepth, kColumnArmour, kRows[2]);
        at(m_texts.speed, kColumnArmour, kRows[3]);
        at(m_texts.upperSteps, kColumnSteps, kRows[0]);
        at(m_texts.hullSteps, kColumnSteps, kRows[1]);
        at(m_texts.fuelConsumption, kColumnFuel, kRows[0]);
        at(m_texts.maxFuel, kColumnFuel, kRows[1]);
        at(m_texts.range, kColumnFuel, kRows[2]);
        for (size_t slot = 0; slot < m_texts.weapon.size(); ++slot) {
            const CPoint weapon = WeaponAt(static_cast<int>(slot));
            const CPoint mounts = MountsAt(static_cast<int>(slot));
            at(m_texts.weapon[slot], weapon.x, weapon.y);
            at(m_texts.mounts[slot], mounts.x, mounts.y);
        }
        in(m_texts.aircraft, kAircraft);
        in(m_texts.cargo, kCargo);
        in(m_texts.developmentStatus, kDevelopmentStatus);
        in(m_texts.developmentTime, kDevelopmentTime);
        memory.SelectObject(oldFont);
    });
}

void CClassDataView::Step(int step) {
    auto* doc = dynamic_cast<CTamrelDoc*>(GetDocument());
    if (!doc || !m_pClass) return;
    const CClassArray& classes = doc->m_ClassArray;
    const int index = StepTypeIndex(classes.GetSize(), classes.IndexOfObject(m_pClass), step, nullptr);
    if (CClass* shipClass = classes.GetAtOrNull(index)) m_pClass = shipClass;
    BuildSheet();
    RedrawNow();
}

void CClassDataView::PressButton(int button) {
    if (button == History) {
        Unlight(History);
        if (m_pClass) ShowClassSpecSheet(m_pClass);
    } else if (button == SameClass) {
        if (!m_texts.sameClassListEnabled) return;
        Unlight(SameClass);
        if (m_pClass) ShowSameClassListSheet(m_pClass);
    }
}

// Every key, F5 too, goes on to the default handling.
void CClassDataView::OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) {
    OpenDeveloperEditorOnF5(nChar, PopupKind::ClassEdit, m_pClass);
    CView::OnKeyDown(nChar, repeatCount, flags);
}

void CClassDataView::OnObjectChanged(int kind, CObject* object) {
    CloseFrameOnTypeRemoving(*this, kind, object, m_pClass);
}
