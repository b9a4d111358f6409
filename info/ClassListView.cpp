#include "info/ClassListView.h"

#include "document/TamrelDoc.h"
#include "model/Class.h"
#include "model/ClassArray.h"
#include "model/HullTable.h"
#include "model/ObjectChangedNotice.h"
#include "platform/DC.h"
#include "shell/FrameAccess.h"
#include "shell/MainFrame.h"

IMPLEMENT_DYNCREATE(CClassListView, COverviewListView)

namespace {

constexpr OverviewListStyle kClassListStyle{.controlId = 1256,
                                            .firstHeader = "艦型名",
                                            .firstHalfCells = 26,
                                            .switchPicture = "switch2.bmp",
                                            .pageCount = 3,
                                            .placement = OverviewListPlacement::BelowButtons,
                                            .rightEnd = OverviewRightEnd::HalfCellIn,
                                            .escapeKeyCloses = true,
                                            .escapeCharCloses = false,
                                            .buttonGaps = {}};

constexpr OverviewColumn kClassHullPage[] = {
    {"国籍", 21, 0, DT_LEFT},       {"艦種", 21, 0, DT_LEFT},       {"船体", 25, 0, DT_LEFT},
    {"舷側装甲", 20, 0, DT_RIGHT},  {"甲板装甲", 20, 0, DT_RIGHT},  {"潜航深度", 20, 0, DT_RIGHT},
    {"上部ｽﾃｯﾌﾟ", 22, 1, DT_RIGHT}, {"下部ｽﾃｯﾌﾟ", 22, 1, DT_RIGHT},
};
constexpr OverviewColumn kClassMovementPage[] = {
    {"速力", 12, 0, DT_RIGHT}, {"燃費", 12, 0, DT_RIGHT}, {"燃料", 12, 0, DT_RIGHT},
    {"航続", 12, 0, DT_RIGHT}, {"搭載", 84, 0, DT_LEFT},
};
constexpr OverviewColumn kClassArmamentPage[] = {
    {"武装１", 48, 0, DT_LEFT}, {"武装２", 48, 0, DT_LEFT}, {"武装３", 48, 0, DT_LEFT}, {"武装４", 48, 0, DT_LEFT}};

// The aircraft capacity when the class takes aircraft, then the cargo capacity when it takes
// cargo, one blank between them.
void FormatClassLoad(const CClass& shipClass, CString& text) {
    text.Empty();
    if (shipClass.m_nMaxAircraftTypes != 0) shipClass.GetAircraftCapacityText(text);
    if (shipClass.m_nMaxCargoKinds == 0) return;
    CString cargo;
    shipClass.GetCargoCapacityText(cargo);
    if (!text.IsEmpty()) text += " ";
    text += cargo;
}

} // namespace

const OverviewListStyle& CClassListView::GetListStyle() const { return kClassListStyle; }

std::span<const OverviewColumn> CClassListView::GetPageColumns(int page) const {
    switch (page) {
    case 1:
        return kClassMovementPage;
    case 2:
        return kClassArmamentPage;
    default:
        return kClassHullPage;
    }
}

void CClassListView::FillRows() {
    const CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    for (int i = 0; i < doc->m_ClassArray.GetSize(); ++i) {
        CClass* shipClass = doc->m_ClassArray.GetAtOrNull(i);
        if (shipClass && !shipClass->m_strName.IsEmpty())
            AddRow(reinterpret_cast<DWORD_PTR>(static_cast<CObject*>(shipClass)));
    }
}

CClass* CClassListView::GetRowClass(int row) const { return static_cast<CClass*>(GetRowObject(row)); }

void CClassListView::FormatCell(int row, int column, CString& text) const {
    text.Empty();
    const CClass* shipClass = GetRowClass(row);
    if (!shipClass) return;
    if (column == 0) {
        text = shipClass->m_strName;
        return;
    }
    switch (GetPage() * 10 + column) {
    case 1:
        return shipClass->GetNationName(text);
    case 2:
        return shipClass->GetTypeName(text);
    case 3:
        return shipClass->GetHullName(text);
    case 4:
        return text.Format("%d", shipClass->m_nSideArmour);
    case 5:
        return shipClass->GetDeckArmourText(text);
    case 6:
        return shipClass->GetDivingDepthText(text);
    case 7:
        return text.Format("%d", shipClass->m_nUpperSteps);
    case 8:
        return text.Format("%d", GetHullLowerSteps(shipClass->m_nHullId));
    case 11:
        return text.Format("%d", shipClass->m_nSpeed);
    case 12:
        return text.Format("%d", shipClass->m_nFuelConsumption);
    case 13:
        return text.Format("%d", shipClass->m_nMaxFuel);
    case 14:
        return shipClass->GetRangeText(text);
    case 15:
        return FormatClassLoad(*shipClass, text);
    case 21:
    case 22:
    case 23:
    case 24:
        return shipClass->GetArmamentText(column - 1, text);
    default:
        return;
    }
}

void CClassListView::OpenRowSheet(int row) {
    CClass* shipClass = GetRowClass(row);
    if (CMainFrame* frame = GetMainFrame(); frame && shipClass) frame->ShowClassData(shipClass);
}

void CClassListView::OnObjectChanged(int kind, CObject* object) {
    if (kind == kObjectChangedTypeRemoving) RemoveRowOf(object);
}
