#include "info/CorpsDataView.h"

#include <algorithm>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "info/CorpsDataLayout.h"
#include "info/InfoViewHelpers.h"
#include "info/TypeStepping.h"
#include "model/Corps.h"
#include "model/DibOps.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "shell/FrameSheets.h"
#include "shell/PopupFrameKinds.h"
#include "shell/TamrelApp.h"

IMPLEMENT_DYNCREATE(CCorpsDataView, CTypeSheetView)

using namespace CorpsDataLayout;

namespace {

constexpr int kKeyColor = 0x00FF00;

const CRect kButtons[CCorpsDataView::ButtonCount] = {kClose, kPrevious, kNext, kHistory, kPositionList};
const CPoint kFaces[CCorpsDataView::ButtonCount] = {kCloseFace, kPreviousFace, kNextFace, kHistoryFace,
                                                     kPositionListFace};

} // namespace

CCorpsDataView::CCorpsDataView()
    : CTypeSheetView(Sheet{kSheetPicture, kPictureSize, kButtons, ButtonCount, Close, Previous, Next, true, true}) {}

CCorpsDataView::~CCorpsDataView() = default;

// The history button stops one pixel before its right edge; the others are the usual half-open
// rectangles, so previous and next both hold the column x = 350.
bool CCorpsDataView::HitsButton(int button, CPoint point) const {
    CRect rect = kButtons[button];
    if (button == History) rect.right -= 1;
    return rect.PtInRect(point) != FALSE;
}

BOOL CCorpsDataView::PreCreateWindow(CREATESTRUCT& cs) {
    AddClientEdgeStyle(cs);
    return CView::PreCreateWindow(cs);
}

void CCorpsDataView::SetCorps(CCorps* type) {
    if (type == m_pCorps) return;
    m_pCorps = type;
    BuildSheet();
    Invalidate(TRUE);
}

void CCorpsDataView::BuildSheet() {
    if (!m_pCorps) return;
    DrawPictureBand();
    m_texts = MakeCorpsSheetTexts(*m_pCorps, CheckFlags[CFDATAFREE] != 0);
}

void CCorpsDataView::DrawPictureBand() {
    if (!m_sheet.Is24Bit()) return;
    CPicture24 background;
    // The band keeps the sheet's own pixels where the background is missing.
    CSize area = kPictureBand.Size();
    if (background.Load("landbg1.bmp")) {
        area = CSize(std::min(background.Width(), kPictureBand.Width()),
                     std::min(background.Height(), kPictureBand.Height()));
        const CRect band(CPoint(0, 0), area);
        CopyDibRect(background.Header(), m_sheet.Header(), background.Bits(), m_sheet.Bits(), band, band);
    }
    CString name;
    name.Format("land%d.bmp", m_pCorps->m_nPicture);
    CPicture24 picture;
    if (!picture.Load(name)) picture.Load("land0.bmp");
    if (!picture.IsLoaded()) return;
    const CRect source(0, 0, std::min(picture.Width(), area.cx), std::min(picture.Height(), area.cy));
    CopyDibRectKeyedTo(picture.Header(), m_sheet.Header(), picture.Bits(), m_sheet.Bits(), source, CPoint(0, 0),
                       kKeyColor);
}

void CCorpsDataView::OnDraw(CDC* dc) {
    CPicture24 shown;
    if (!shown.CopyFrom(m_sheet)) return;
    for (Button button : {History, Close, Next, Previous})
        if (IsLit(button)) CopyFace(shown, kFaces[button], kButtons[button]);
    if (!m_texts.positionListEnabled)
        CopyFace(shown, kPositionListDisabledFace, kPositionList);
    else if (IsLit(PositionList))
        CopyFace(shown, kPositionListFace, kPositionList);
    if (m_pCorps && m_texts.infantryLabel)
        CopyFace(shown, kInfantryLabelFace.TopLeft(), CRect(kManHoursLabel, kInfantryLabelFace.Size()));

    CRect client;
    GetClientRect(&client);
    PaintSheet(dc, shown, client.Size(), [&](CDC& memory) {
        if (!m_pCorps) return;
        CFont* oldFont = SelectSheetTitleText(memory, FontPGothic16);
        auto in = [&](const CString& text, CRect rect, UINT align) {
            memory.DrawText(text, &rect, align | DT_VCENTER | DT_SINGLELINE);
        };
        in(m_texts.title, kTitle, DT_LEFT);
        SelectSheetValueText(memory);
        in(m_texts.shortName, kShortName, DT_LEFT);
        in(m_texts.nation, kNation, DT_LEFT);
        in(m_texts.vehicleKind, kVehicleKind, DT_LEFT);
        in(m_texts.amphibious, kAmphibious, DT_CENTER);
        in(m_texts.antiTank, kAntiTank, DT_RIGHT);
        in(m_texts.antiPersonnel, kAntiPersonnel, DT_RIGHT);
        in(m_texts.antiAir, kAntiAir, DT_RIGHT);
        in(m_texts.security, kSecurity, DT_RIGHT);
        in(m_texts.durability, kDurability, DT_RIGHT);
        in(m_texts.manHours, kManHours, DT_LEFT);
        in(m_texts.iron, kIron, DT_LEFT);
        in(m_texts.airTransport, kAirTransport, DT_RIGHT);
        in(m_texts.seaTransport, kSeaTransport, DT_RIGHT);
        in(m_texts.developmentStatus, kDevelopmentStatus, DT_LEFT);
        in(m_texts.developmentTime, kDevelopmentTime, DT_LEFT);
        memory.SelectObject(oldFont);
    });
}

void CCorpsDataView::Step(int step) {
    auto* doc = dynamic_cast<CTamrelDoc*>(GetDocument());
    if (!doc || !m_pCorps) return;
    const CCorpsArray& types = doc->m_CorpsArray;
    const bool dataFree = CheckFlags[CFDATAFREE] != 0;
    const int index = StepTypeIndex(types.GetSize(), types.IndexOfObject(m_pCorps), step, [&](int at) {
        const CCorps* type = types.GetAtOrNull(at);
        return !type || (type->m_bSecret && !dataFree);
    });
    if (CCorps* type = types.GetAtOrNull(index)) m_pCorps = type;
    BuildSheet();
    RedrawNow();
}

void CCorpsDataView::PressButton(int button) {
    if (button == History) {
        Unlight(History);
        if (m_pCorps) ShowTankSpecSheet(m_pCorps);
    } else if (button == PositionList) {
        if (!m_texts.positionListEnabled) return;
        Unlight(PositionList);
        if (m_pCorps) ShowCorpsPositionListSheet(m_pCorps);
    }
}

// Every key, F5 too, goes on to the default handling.
void CCorpsDataView::OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) {
    OpenDeveloperEditorOnF5(nChar, PopupKind::CorpsEdit, m_pCorps);
    CView::OnKeyDown(nChar, repeatCount, flags);
}

void CCorpsDataView::OnObjectChanged(int kind, CObject* object) {
    CloseFrameOnTypeRemoving(*this, kind, object, m_pCorps);
}
