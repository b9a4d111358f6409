#include "info/InfoFrameClasses.h"

#include <cstring>

#include "shell/PopupFrameKinds.h"

namespace {

// Every rectangle lives for the whole run and is never saved.
constexpr CRect kNeverPlaced(kNoRememberedPlace, kNoRememberedPlace, kNoRememberedPlace, kNoRememberedPlace);

CRect s_rectAirData = kNeverPlaced;
CRect s_rectBaseData = kNeverPlaced;
CRect s_rectClassData = kNeverPlaced;
CRect s_rectCorpsData = kNeverPlaced;
CRect s_rectShipData = kNeverPlaced;
CRect s_rectForceData[2] = {kNeverPlaced, kNeverPlaced};
CRect s_rectAirList = kNeverPlaced;
CRect s_rectAirPositionList = kNeverPlaced;
CRect s_rectBaseList = kNeverPlaced;
CRect s_rectClassList = kNeverPlaced;
CRect s_rectClassPositionList = kNeverPlaced;
CRect s_rectCorpsList = kNeverPlaced;
CRect s_rectCorpsPositionList = kNeverPlaced;
CRect s_rectShipList = kNeverPlaced;
CRect s_rectStockList = kNeverPlaced;
CRect s_rectTFList = kNeverPlaced;
CRect s_rectAirSpec = kNeverPlaced;
CRect s_rectClassSpec = kNeverPlaced;
CRect s_rectTankSpec = kNeverPlaced;

using Size = InfoFrameStyle::Size;
constexpr InfoFrameStyle kListStyle{.size = Size::List};
constexpr InfoFrameStyle kSpecStyle{
    .size = Size::Default, .maximizeBox = true, .limitsSize = false, .minTrackSize = CSize(300, 300)};
constexpr InfoFrameStyle kAirDataStyle{.size = Size::Sheet, .sheet = CSize(640, 530)};
constexpr InfoFrameStyle kBaseDataStyle{.size = Size::Sheet, .sheet = CSize(640, 538), .refreshOnActivate = true};
constexpr InfoFrameStyle kClassDataStyle{.size = Size::Sheet, .sheet = CSize(640, 447)};
// Handles no message of its own: no size limit, the maximise box kept, nothing recorded.
constexpr InfoFrameStyle kCorpsDataStyle{
    .size = Size::Sheet, .sheet = CSize(640, 362), .maximizeBox = true, .limitsSize = false, .recordsPlace = false};
constexpr InfoFrameStyle kShipDataStyle{.size = Size::Sheet, .sheet = CSize(640, 540)};
constexpr InfoFrameStyle kForceDataStyle{.size = Size::Sheet,
                                         .sheet = CSize(648, 491),
                                         .maximizeBox = true,
                                         .recordsPlace = false,
                                         .refreshOnActivate = true};

} // namespace

IMPLEMENT_DYNCREATE(CAirDataFrame, CInfoFrame)
IMPLEMENT_DYNCREATE(CBaseDataFrame, CInfoFrame)
IMPLEMENT_DYNCREATE(CClassDataFrame, CInfoFrame)
IMPLEMENT_DYNCREATE(CCorpsDataFrame, CInfoFrame)
IMPLEMENT_DYNCREATE(CShipDataFrame, CInfoFrame)
IMPLEMENT_DYNCREATE(CForceDataFrame, CInfoFrame)
IMPLEMENT_DYNCREATE(CAirListFrame, CInfoFrame)
IMPLEMENT_DYNCREATE(CAirPositionListFrame, CInfoFrame)
IMPLEMENT_DYNCREATE(CBaseListFrame, CInfoFrame)
IMPLEMENT_DYNCREATE(CClassListFrame, CInfoFrame)
IMPLEMENT_DYNCREATE(CClassPositionListFrame, CInfoFrame)
IMPLEMENT_DYNCREATE(CCorpsListFrame, CInfoFrame)
IMPLEMENT_DYNCREATE(CCorpsPositionListFrame, CInfoFrame)
IMPLEMENT_DYNCREATE(CShipListFrame, CInfoFrame)
IMPLEMENT_DYNCREATE(CStockListFrame, CInfoFrame)
IMPLEMENT_DYNCREATE(CTFListFrame, CInfoFrame)
IMPLEMENT_DYNCREATE(CAirSpecFrame, CInfoFrame)
IMPLEMENT_DYNCREATE(CClassSpecFrame, CInfoFrame)
IMPLEMENT_DYNCREATE(CTankSpecFrame, CInfoFrame)

const InfoFrameStyle& CAirDataFrame::GetStyle() const { return kAirDataStyle; }
CRect& CAirDataFrame::LastWindowRect() { return s_rectAirData; }

const InfoFrameStyle& CBaseDataFrame::GetStyle() const { return kBaseDataStyle; }
CRect& CBaseDataFrame::LastWindowRect() { return s_rectBaseData; }

const InfoFrameStyle& CClassDataFrame::GetStyle() const { return kClassDataStyle; }
CRect& CClassDataFrame::LastWindowRect() { return s_rectClassData; }

const InfoFrameStyle& CCorpsDataFrame::GetStyle() const { return kCorpsDataStyle; }
CRect& CCorpsDataFrame::LastWindowRect() { return s_rectCorpsData; }

const InfoFrameStyle& CShipDataFrame::GetStyle() const { return kShipDataStyle; }
CRect& CShipDataFrame::LastWindowRect() { return s_rectShipData; }

const InfoFrameStyle& CForceDataFrame::GetStyle() const { return kForceDataStyle; }
CRect& CForceDataFrame::LastWindowRect() { return s_rectForceData[m_nMode == 1 ? 1 : 0]; }

BOOL CForceDataFrame::PreCreateWindow(CREATESTRUCT& cs) {
    const char* submarineTitle = CPopupFrameKinds::Info(PopupKind::SFData).title;
    m_nMode = cs.lpszName && std::strcmp(cs.lpszName, submarineTitle) == 0 ? 1 : 0;
    return CInfoFrame::PreCreateWindow(cs);
}

const InfoFrameStyle& CAirListFrame::GetStyle() const { return kListStyle; }
CRect& CAirListFrame::LastWindowRect() { return s_rectAirList; }

const InfoFrameStyle& CAirPositionListFrame::GetStyle() const { return kListStyle; }
CRect& CAirPositionListFrame::LastWindowRect() { return s_rectAirPositionList; }

const InfoFrameStyle& CBaseListFrame::GetStyle() const { return kListStyle; }
CRect& CBaseListFrame::LastWindowRect() { return s_rectBaseList; }

const InfoFrameStyle& CClassListFrame::GetStyle() const { return kListStyle; }
CRect& CClassListFrame::LastWindowRect() { return s_rectClassList; }

const InfoFrameStyle& CClassPositionListFrame::GetStyle() const { return kListStyle; }
CRect& CClassPositionListFrame::LastWindowRect() { return s_rectClassPositionList; }

const InfoFrameStyle& CCorpsListFrame::GetStyle() const { return kListStyle; }
CRect& CCorpsListFrame::LastWindowRect() { return s_rectCorpsList; }

const InfoFrameStyle& CCorpsPositionListFrame::GetStyle() const { return kListStyle; }
CRect& CCorpsPositionListFrame::LastWindowRect() { return s_rectCorpsPositionList; }

const InfoFrameStyle& CShipListFrame::GetStyle() const { return kListStyle; }
CRect& CShipListFrame::LastWindowRect() { return s_rectShipList; }

const InfoFrameStyle& CStockListFrame::GetStyle() const { return kListStyle; }
CRect& CStockListFrame::LastWindowRect() { return s_rectStockList; }

const InfoFrameStyle& CTFListFrame::GetStyle() const { return kListStyle; }
CRect& CTFListFrame::LastWindowRect() { return s_rectTFList; }

const InfoFrameStyle& CAirSpecFrame::GetStyle() const { return kSpecStyle; }
CRect& CAirSpecFrame::LastWindowRect() { return s_rectAirSpec; }

const InfoFrameStyle& CClassSpecFrame::GetStyle() const { return kSpecStyle; }
CRect& CClassSpecFrame::LastWindowRect() { return s_rectClassSpec; }

const InfoFrameStyle& CTankSpecFrame::GetStyle() const { return kSpecStyle; }
CRect& CTankSpecFrame::LastWindowRect() { return s_rectTankSpec; }

void ForgetInfoFramePlaces() {
    for (CRect* rect : {&s_rectAirData,         &s_rectBaseData,          &s_rectClassData,    &s_rectCorpsData,
                        &s_rectShipData,        &s_rectForceData[0],      &s_rectForceData[1], &s_rectAirList,
                        &s_rectAirPositionList, &s_rectBaseList,          &s_rectClassList,    &s_rectClassPositionList,
                        &s_rectCorpsList,       &s_rectCorpsPositionList, &s_rectShipList,     &s_rectStockList,
                        &s_rectTFList,          &s_rectAirSpec,           &s_rectClassSpec,    &s_rectTankSpec})
        *rect = kNeverPlaced;
}
