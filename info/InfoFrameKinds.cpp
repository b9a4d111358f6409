#include "info/InfoFrameKinds.h"

#include "info/AirDataView.h"
#include "info/AirListView.h"
#include "info/AirPositionListView.h"
#include "info/AirSpecView.h"
#include "info/BaseDataView.h"
#include "info/BaseListView.h"
#include "info/ClassDataView.h"
#include "info/ClassListView.h"
#include "info/ClassPositionListView.h"
#include "info/ClassSpecView.h"
#include "info/CorpsDataView.h"
#include "info/CorpsListView.h"
#include "info/CorpsPositionListView.h"
#include "info/ForceDataView.h"
#include "info/InfoFrameClasses.h"
#include "info/ShipDataView.h"
#include "info/ShipListView.h"
#include "info/StockListView.h"
#include "info/TFListView.h"
#include "info/TankSpecView.h"
#include "model/Air.h"
#include "model/Base.h"
#include "model/BasePoint.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/Ship.h"

namespace {

// The fleet and submarine-force overviews share one class, as do the two force sheets.
const PopupFrameClassRow kInfoKinds[] = {
    {PopupKind::AirData, RUNTIME_CLASS(CAirDataFrame)},
    {PopupKind::BaseData, RUNTIME_CLASS(CBaseDataFrame)},
    {PopupKind::ClassData, RUNTIME_CLASS(CClassDataFrame)},
    {PopupKind::CorpsData, RUNTIME_CLASS(CCorpsDataFrame)},
    {PopupKind::ShipData, RUNTIME_CLASS(CShipDataFrame)},
    {PopupKind::TFData, RUNTIME_CLASS(CForceDataFrame)},
    {PopupKind::SFData, RUNTIME_CLASS(CForceDataFrame)},
    {PopupKind::AirList, RUNTIME_CLASS(CAirListFrame)},
    {PopupKind::AirPositionList, RUNTIME_CLASS(CAirPositionListFrame)},
    {PopupKind::BaseList, RUNTIME_CLASS(CBaseListFrame)},
    {PopupKind::ClassList, RUNTIME_CLASS(CClassListFrame)},
    {PopupKind::ClassPositionList, RUNTIME_CLASS(CClassPositionListFrame)},
    {PopupKind::CorpsList, RUNTIME_CLASS(CCorpsListFrame)},
    {PopupKind::CorpsPositionList, RUNTIME_CLASS(CCorpsPositionListFrame)},
    {PopupKind::ShipList, RUNTIME_CLASS(CShipListFrame)},
    {PopupKind::StockList, RUNTIME_CLASS(CStockListFrame)},
    {PopupKind::TFList, RUNTIME_CLASS(CTFListFrame)},
    {PopupKind::SFList, RUNTIME_CLASS(CTFListFrame)},
    {PopupKind::AirSpec, RUNTIME_CLASS(CAirSpecFrame)},
    {PopupKind::ClassSpec, RUNTIME_CLASS(CClassSpecFrame)},
    {PopupKind::TankSpec, RUNTIME_CLASS(CTankSpecFrame)},
};

// The history sheets and the type data sheets: the object is stored before the set-up and handed
// over while open.
template <typename View, typename Object, Object* View::*member, void (View::*setter)(Object*)> struct SpecHooks {
    static void Prepare(CView* view, int /*setting*/, CObject* object) {
        if (auto* sheet = dynamic_cast<View*>(view)) sheet->*member = dynamic_cast<Object*>(object);
    }
    static void Show(CView* view, CObject* object) {
        if (auto* sheet = dynamic_cast<View*>(view)) (sheet->*setter)(dynamic_cast<Object*>(object));
    }
};

using AirHooks = SpecHooks<CAirSpecView, CAir, &CAirSpecView::m_pAir, &CAirSpecView::SetAir>;
using ClassHooks = SpecHooks<CClassSpecView, CClass, &CClassSpecView::m_pClass, &CClassSpecView::SetClass>;
using TankHooks = SpecHooks<CTankSpecView, CCorps, &CTankSpecView::m_pCorps, &CTankSpecView::SetCorps>;
using BaseHooks = SpecHooks<CBaseDataView, CBase, &CBaseDataView::m_pBase, &CBaseDataView::SetBase>;
using ShipHooks = SpecHooks<CShipDataView, CShip, &CShipDataView::m_pShip, &CShipDataView::SetShip>;

// The force sheets: setting 0 a fleet, 1 a submarine force.
void PrepareForceData(CView* view, int setting, CObject* object) {
    if (auto* sheet = dynamic_cast<CForceDataView*>(view)) {
        sheet->m_bFleet = setting == 0 ? TRUE : FALSE;
        sheet->m_pForce = dynamic_cast<CBasePoint*>(object);
    }
}
void ShowForceData(CView* view, CObject* object) {
    if (auto* sheet = dynamic_cast<CForceDataView*>(view)) sheet->SetForce(dynamic_cast<CBasePoint*>(object));
}
using AirDataHooks = SpecHooks<CAirDataView, CAir, &CAirDataView::m_pAir, &CAirDataView::SetAir>;
using ClassDataHooks = SpecHooks<CClassDataView, CClass, &CClassDataView::m_pClass, &CClassDataView::SetClass>;
// The force overviews: setting 1 the submarine forces.
void PrepareForceList(CView* view, int setting, CObject*) {
    if (auto* list = dynamic_cast<CTFListView*>(view)) list->SetMode(setting);
}
using CorpsDataHooks = SpecHooks<CCorpsDataView, CCorps, &CCorpsDataView::m_pCorps, &CCorpsDataView::SetCorps>;
using AirPlacesHooks =
    SpecHooks<CAirPositionListView, CAir, &CAirPositionListView::m_pAir, &CAirPositionListView::SetAirType>;
using ClassPlacesHooks =
    SpecHooks<CClassPositionListView, CClass, &CClassPositionListView::m_pClass, &CClassPositionListView::SetClass>;
using CorpsPlacesHooks =
    SpecHooks<CCorpsPositionListView, CCorps, &CCorpsPositionListView::m_pCorps, &CCorpsPositionListView::SetCorps>;

} // namespace

const CRuntimeClass* GetInfoFrameClass(PopupKind kind) { return FindPopupFrameClass(kInfoKinds, kind); }

BOOL InstallInfoView(PopupKind kind, const CRuntimeClass* viewClass, void (*prepareView)(CView*, int, CObject*),
                     void (*showObject)(CView*, CObject*)) {
    return InstallPopupView(kInfoKinds, kind, viewClass, prepareView, showObject);
}

void InstallInfoFrames() {
    InstallInfoView(PopupKind::AirSpec, RUNTIME_CLASS(CAirSpecView), &AirHooks::Prepare, &AirHooks::Show);
    InstallInfoView(PopupKind::ClassSpec, RUNTIME_CLASS(CClassSpecView), &ClassHooks::Prepare, &ClassHooks::Show);
    InstallInfoView(PopupKind::TankSpec, RUNTIME_CLASS(CTankSpecView), &TankHooks::Prepare, &TankHooks::Show);
    InstallInfoView(PopupKind::BaseData, RUNTIME_CLASS(CBaseDataView), &BaseHooks::Prepare, &BaseHooks::Show);
    InstallInfoView(PopupKind::TFData, RUNTIME_CLASS(CForceDataView), &PrepareForceData, &ShowForceData);
    InstallInfoView(PopupKind::SFData, RUNTIME_CLASS(CForceDataView), &PrepareForceData, &ShowForceData);
    InstallInfoView(PopupKind::AirData, RUNTIME_CLASS(CAirDataView), &AirDataHooks::Prepare, &AirDataHooks::Show);
    InstallInfoView(PopupKind::ClassData, RUNTIME_CLASS(CClassDataView), &ClassDataHooks::Prepare,
                    &ClassDataHooks::Show);
    InstallInfoView(PopupKind::CorpsData, RUNTIME_CLASS(CCorpsDataView), &CorpsDataHooks::Prepare,
                    &CorpsDataHooks::Show);
    InstallInfoView(PopupKind::ShipData, RUNTIME_CLASS(CShipDataView), &ShipHooks::Prepare, &ShipHooks::Show);
    // The overviews show the whole array: no object to hand them.
    InstallInfoView(PopupKind::AirList, RUNTIME_CLASS(CAirListView), nullptr, nullptr);
    InstallInfoView(PopupKind::ClassList, RUNTIME_CLASS(CClassListView), nullptr, nullptr);
    InstallInfoView(PopupKind::CorpsList, RUNTIME_CLASS(CCorpsListView), nullptr, nullptr);
    InstallInfoView(PopupKind::ShipList, RUNTIME_CLASS(CShipListView), nullptr, nullptr);
    InstallInfoView(PopupKind::TFList, RUNTIME_CLASS(CTFListView), &PrepareForceList, nullptr);
    InstallInfoView(PopupKind::SFList, RUNTIME_CLASS(CTFListView), &PrepareForceList, nullptr);
    InstallInfoView(PopupKind::BaseList, RUNTIME_CLASS(CBaseListView), nullptr, nullptr);
    InstallInfoView(PopupKind::StockList, RUNTIME_CLASS(CStockListView), nullptr, nullptr);
    // The lists of where a type is are handed their type.
    InstallInfoView(PopupKind::AirPositionList, RUNTIME_CLASS(CAirPositionListView), &AirPlacesHooks::Prepare,
                    &AirPlacesHooks::Show);
    InstallInfoView(PopupKind::ClassPositionList, RUNTIME_CLASS(CClassPositionListView), &ClassPlacesHooks::Prepare,
                    &ClassPlacesHooks::Show);
    InstallInfoView(PopupKind::CorpsPositionList, RUNTIME_CLASS(CCorpsPositionListView), &CorpsPlacesHooks::Prepare,
                    &CorpsPlacesHooks::Show);
}
