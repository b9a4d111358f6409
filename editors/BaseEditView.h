#pragma once
// The base editor's form (template 130): every field of one base, each change stored at once. One
// view class serves the main map's 185 bases and, in US-mainland mode, the US-mainland bases; the
// mode is set before the form is set up and never changes. The routes block lists the shown base's
// surface or submarine routes: 航路追加, 航路削除 and 航路編集 (or a double click) through the
// route waypoint dialog, the selected route highlighted on both maps.
#include "editors/BaseEditRules.h"
#include "editors/EditorFormView.h"
#include "model/AirList.h"
#include "model/Base.h"
#include "model/CorpsList.h"
#include "model/Materials.h"
#include "platform/String.h"
#include "platform/Types.h"

class CRute;
class CRuteArray;

class CBaseEditView : public CEditorFormView {
    DECLARE_DYNCREATE(CBaseEditView)
public:
    using Ids = CBaseEditRules;
    static constexpr UINT kTemplateId = 130;
    static constexpr UINT kUp = 1309;
    static constexpr UINT kDown = 1310;
    // Identity and position.
    static constexpr UINT kNumber = 1283;
    static constexpr UINT kName = 1488;
    static constexpr UINT kOwner = 1507;
    static constexpr UINT kScouted = 1100;
    static constexpr UINT kPositionX = 1143;
    static constexpr UINT kPositionY = 1144;
    static constexpr UINT kOffshoreX = 1145;
    static constexpr UINT kOffshoreY = 1146;
    // Economy.
    static constexpr UINT kMiningScale = 1493;
    static constexpr UINT kFactoryScale = 1495;
    static constexpr UINT kStockNotMoved[kMaterialCount] = {1496, 1497, 1498, 1499, 1500, 1501, 1502};
    static constexpr UINT kStockMoved[kMaterialCount] = {1082, 1084, 1086, 1088, 1090, 1092, 1094};
    static constexpr UINT kAirfield = 1503;
    static constexpr UINT kFortification = 1504;
    static constexpr UINT kPublicOrder = 1505;
    static constexpr UINT kArmyAirPlant = 1279;
    static constexpr UINT kNavyAirPlant = 1280;
    // Forces.
    static constexpr UINT kAirType[CAirList::kMaxSlots] = {1101, 1111, 1114, 1117, 1120, 1123, 1126, 1129, 1169};
    static constexpr UINT kAirNotMoved[CAirList::kMaxSlots] = {1109, 1112, 1115, 1118, 1121, 1124, 1127, 1130, 1170};
    static constexpr UINT kAirMoved[CAirList::kMaxSlots] = {1110, 1113, 1116, 1119, 1122, 1125, 1128, 1131, 1171};
    static constexpr UINT kCorpsType[CCorpsList::kMaxSlots] = {1102, 1134, 1137, 1140, 1156, 1159, 1162, 1165};
    static constexpr UINT kCorpsNotMoved[CCorpsList::kMaxSlots] = {1132, 1135, 1138, 1141, 1157, 1160, 1163, 1166};
    static constexpr UINT kCorpsMoved[CCorpsList::kMaxSlots] = {1133, 1136, 1139, 1155, 1158, 1161, 1164, 1167};
    static constexpr UINT kMorale = 1355;
    static constexpr UINT kConfusion = 1439;
    // Links and planning.
    static constexpr UINT kNeighbour[CBase::kNeighbourCount] = {1147, 1149, 1151, 1153};
    static constexpr UINT kRoadGrade[CBase::kNeighbourCount] = {1148, 1150, 1152, 1154};
    static constexpr UINT kPatrolRadius = 1038;
    static constexpr UINT kSovietEntryCheck = 1248;
    static constexpr UINT kWestCoast = 1305;
    static constexpr UINT kOffMap = 1306;
    static constexpr UINT kPbyRelay = 1307;
    static constexpr UINT kPbyResident = 1308;
    static constexpr UINT kWestBase = 1311;
    static constexpr UINT kAirAdvance[CBase::kAdvanceCount] = {1312, 1313, 1314};
    static constexpr UINT kLandAdvance[CBase::kAdvanceCount] = {1315, 1316, 1317};
    static constexpr UINT kRequiredRange = 1318;
    static constexpr UINT kAirQuota[2] = {1319, 1320};
    static constexpr UINT kBombingLevel = 1356;
    static constexpr UINT kLandQuota[4] = {1358, 1359, 1360, 1361};
    static constexpr UINT kRetreat = 1321;
    static constexpr UINT kSectorCentre = 1380;
    static constexpr UINT kSectorNumber = 1381;
    static constexpr UINT kSectorMembers = 1417;
    static constexpr UINT kFleetIntercept = 1384;
    static constexpr UINT kInterceptRange = 1385;
    static constexpr UINT kInterceptX = 1386;
    static constexpr UINT kInterceptY = 1387;
    static constexpr UINT kReinforceLevel = 1394;
    static constexpr UINT kLandingLevel = 1395;
    // Routes.
    static constexpr UINT kRouteList = 1168;
    static constexpr UINT kSubmarineRoutes = 1187;
    static constexpr UINT kAddRoute = 1173;
    static constexpr UINT kDeleteRoute = 1174;
    static constexpr UINT kEditRoute = 1175;

    CBaseEditView();

    // Set before the form is set up: the US-mainland bases instead of the main map's.
    void SetUsMainlandMode(bool usMainland) { m_bUsMainland = usMainland; }
    bool IsUsMainlandMode() const { return m_bUsMainland; }
    void ShowBase(int index) { ShowElement(index); }
    // Shows base when it is one of the edited bases; any other is ignored.
    void SelectBase(const CObject* base);
    // The selected line of the route list, -1 for none.
    int GetSelectedRoute() const { return m_nRoute; }

protected:
    int GetElementCount() const override;
    void LoadElement(int index) override;
    CString GetElementName(int index) const override;
    void FillLists() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnCtrlPageUp() override { StepElement(1, true); }
    void OnCtrlPageDown() override { StepElement(-1, true); }
    void OnIdOutOfRange(int typed) override;
    BOOL SwapElements(int first, int second) override;

    afx_msg void OnFieldChange(UINT id);
    afx_msg void OnRouteSelected();
    afx_msg void OnRouteKind();
    afx_msg void OnAddRoute();
    afx_msg void OnDeleteRoute();
    afx_msg void OnEditRoute();
    DECLARE_COMMAND_MAP()

private:
    CBase* Base(int index) const;
    CBase* Shown() const { return Base(GetCurrentIndex()); }
    // The main-map bases the reference combos list before their "なし".
    int MainBaseCount() const;
    // The shown base's list of the kind last read from the toggle.
    CRuteArray* ShownRoutes() const;
    CRute* SelectedRoute() const;
    void FillRoutes();
    void FillSectorMembers(const CBase& base);
    // The maps highlight route (none for null).
    void Highlight(const CRute* route);
    void StoreField(CBase& base, UINT id);
    bool StoreSlotField(CBase& base, UINT id);

    bool m_bUsMainland = false;
    int m_nNumber = 0;
    CString m_strName;
    int m_nRegion = 0;
    int m_nTerrain = 0;
    int m_nSettlement = 0;
    int m_nArea = 0;
    int m_nPortSize = 0;
    int m_nOwner = 0;
    int m_bScouted = 0;
    int m_nX = 0;
    int m_nY = 0;
    int m_nOffshoreX = 0;
    int m_nOffshoreY = 0;
    int m_nResource = 0;
    int m_nMiningScale = 0;
    int m_nFactory = 0;
    int m_nFactoryScale = 0;
    int m_nStock[kMaterialCount][2] = {};
    int m_nAirfield = 0;
    int m_nFortification = 0;
    int m_nPublicOrder = 0;
    int m_nConstruction = 0;
    int m_bArmyAirPlant = 0;
    int m_bNavyAirPlant = 0;
    int m_nAirType[CAirList::kMaxSlots] = {};
    int m_nAirCount[CAirList::kMaxSlots][2] = {};
    int m_nCorpsType[CCorpsList::kMaxSlots] = {};
    int m_nCorpsCount[CCorpsList::kMaxSlots][2] = {};
    int m_nMorale = 0;
    int m_bConfusion = 0;
    int m_bJapanContinued = 0;
    int m_bAlliedContinued = 0;
    int m_nNeighbour[CBase::kNeighbourCount] = {};
    int m_nRoadGrade[CBase::kNeighbourCount] = {};
    int m_nPatrolRadius = 0;
    int m_nEmergence = 0;
    int m_bSovietEntryCheck = 0;
    int m_bWestCoast = 0;
    int m_bOffMap = 0;
    int m_bPbyRelay = 0;
    int m_bPbyResident = 0;
    int m_nWestBase = 0;
    int m_nAirAdvance[CBase::kAdvanceCount] = {};
    int m_nLandAdvance[CBase::kAdvanceCount] = {};
    int m_nRequiredRange = 0;
    int m_nAirQuota[2] = {};
    int m_nBombingLevel = 0;
    int m_nLandQuota[4] = {};
    int m_nRetreat = 0;
    int m_bSectorCentre = 0;
    int m_nSectorNumber = 0;
    int m_bFleetIntercept = 0;
    int m_nInterceptRange = 0;
    int m_nInterceptX = 0;
    int m_nInterceptY = 0;
    int m_nReinforceLevel = 0;
    int m_nLandingLevel = 0;
    int m_nRoute = -1;
    int m_bSubmarineRoutes = 0;
};
