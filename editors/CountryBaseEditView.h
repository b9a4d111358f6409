#pragma once
// The country editor's form (template 151): the document's countries one at a time, each one's
// sea routes (the surface or the submarine list: 航路追加, 航路削除, 航路編集 through the waypoint
// dialog, the selected route highlighted on the maps), home land units and home aircraft (a list
// of entries, 追加 and 削除, the selected entry's type and count), its escort count, sunk merchant
// count and data ID, every change stored at once. Showing another country clears the route and
// both entry selections. A route is dropped from the maps before it is deleted.
#include "editors/CountryBaseEditRules.h"
#include "editors/EditorFormView.h"
#include "platform/Types.h"

class CCountry;
class CRute;
class CRuteArray;

class CCountryBaseEditView : public CEditorFormView {
    DECLARE_DYNCREATE(CCountryBaseEditView)
public:
    static constexpr UINT kTemplateId = 151;
    static constexpr UINT kIdEdit = 1169;
    static constexpr UINT kIdSpinner = 1170;
    static constexpr UINT kSelector = 1171;
    static constexpr UINT kRouteList = 1172;
    static constexpr UINT kRouteAdd = 1184;
    static constexpr UINT kRouteDelete = 1185;
    static constexpr UINT kRouteEdit = 1186;
    static constexpr UINT kSubmarineRoutes = 1188;
    static constexpr UINT kCorpsList = 1249;
    static constexpr UINT kCorpsAdd = 1250;
    static constexpr UINT kCorpsDelete = 1251;
    static constexpr UINT kCorpsType = 1252;
    static constexpr UINT kCorpsCount = 1253;
    static constexpr UINT kAirList = 1264;
    static constexpr UINT kAirAdd = 1265;
    static constexpr UINT kAirDelete = 1266;
    static constexpr UINT kAirType = 1267;
    static constexpr UINT kAirCount = 1268;
    static constexpr UINT kEscorts = 1413;
    static constexpr UINT kSunkMerchants = 1415;
    static constexpr UINT kDataId = 1435;

    CCountryBaseEditView();

    void ShowCountry(int index) { ShowElement(index); }
    // The selected line of the route list, -1 for none.
    int GetRouteIndex() const { return m_nRoute; }

protected:
    int GetElementCount() const override;
    void LoadElement(int index) override;
    CString GetElementName(int index) const override;
    void FillLists() override;
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnRouteSelect();
    afx_msg void OnRouteKind();
    afx_msg void OnRouteAdd();
    afx_msg void OnRouteDelete();
    afx_msg void OnRouteEdit();
    afx_msg void OnCorpsSelect();
    afx_msg void OnCorpsAdd();
    afx_msg void OnCorpsDelete();
    afx_msg void OnCorpsType();
    afx_msg void OnCorpsCount();
    afx_msg void OnAirSelect();
    afx_msg void OnAirAdd();
    afx_msg void OnAirDelete();
    afx_msg void OnAirType();
    afx_msg void OnAirCount();
    afx_msg void OnEscortsChange();
    afx_msg void OnSunkMerchantsChange();
    afx_msg void OnDataIdChange();
    DECLARE_COMMAND_MAP()

private:
    CCountry* Country(int index) const;
    CCountry* Shown() const { return Country(GetCurrentIndex()); }
    // The shown country's list of the toggle's kind; null without a country.
    CRuteArray* Routes() const;
    CRute* SelectedRoute() const;
    void FillRoutes();
    // The maps highlight the route (null: none), by a message posted or sent.
    void HighlightRoute(const CRute* route, bool send) const;
    void FillCorpsList();
    void FillAirList();
    // The selected entries' types and counts into their members.
    void LoadEntries();

    int m_nRoute = -1;
    int m_bSubmarine = 0;
    int m_nCorpsEntry = -1;
    int m_nCorpsType = -1;
    int m_nCorpsCount = 0;
    int m_nAirEntry = -1;
    int m_nAirType = -1;
    int m_nAirCount = 0;
    int m_nEscorts = 0;
    int m_nSunkMerchants = 0;
    int m_nDataId = 0;
};
