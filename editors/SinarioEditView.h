#pragma once
// The scenario header editor's form (template 142): every field of the running game's scenario
// header that is tuned by hand, each stored into the header at once as the control changes. The
// start and last turns are edited as year, month and period; the object fields as combo items with
// "なし" last. Showing and refreshing the form write nothing.
#include "editors/EditorFormView.h"
#include "platform/String.h"
#include "platform/Types.h"

class CSinarioHeader;
class CTamrelDoc;

class CSinarioEditView : public CEditorFormView {
    DECLARE_DYNCREATE(CSinarioEditView)
public:
    static constexpr UINT kTemplateId = 142;
    // The controls the form handles by themselves; the plain fields are listed in the .cpp.
    static constexpr UINT kScenarioName = 1012;
    static constexpr UINT kSaveName = 1406;
    static constexpr UINT kTurn = 1013;
    static constexpr UINT kTurnText = 1014;
    static constexpr UINT kFirstYear = 1015;
    static constexpr UINT kFirstMonth = 1016;
    static constexpr UINT kFirstPeriod = 1017;
    static constexpr UINT kFirstTurnText = 1019;
    static constexpr UINT kLastYear = 1018;
    static constexpr UINT kLastMonth = 1020;
    static constexpr UINT kLastPeriod = 1021;
    static constexpr UINT kLastTurnText = 1022;
    static constexpr UINT kDangerousRoute = 1041;
    static constexpr UINT kSovietEntryLevel = 1042;
    static constexpr UINT kBattleArea = 1379;
    static constexpr UINT kLastLanding = 1399;
    static constexpr UINT kPrevLanding = 1400;
    static constexpr UINT kUboatList = 1421;
    static constexpr UINT kUboatFlip = 1426;
    static constexpr UINT kAidItem = 1433;
    static constexpr UINT kFirstCountryState = 1441;
    static constexpr UINT kLostRaids = 1528;
    static constexpr UINT kLostConvoys = 1529;
    static constexpr UINT kReconTargets[5] = {1437, 1438, 1439, 1463, 1466};
    static constexpr int kStateCountries = 9;
    // Number edits, check boxes and the combos whose item is the value itself.
    static constexpr int kPlainFieldCount = 103;

    CSinarioEditView();

    // Refills every list and shows the header as it is now; stores nothing.
    void Refresh() { RefreshFromDocument(); }
    // The header into the form variables, then into the controls.
    void LoadFromHeader() { ShowElement(0); }

    void FillBattleAreaCombo();
    void FillLandingHistoryCombos();
    void FillUboatList();
    void FillAidItemCombo();
    void FillCountryStateCombos();
    void FillLostRaidList();
    void FillLostConvoyList();

protected:
    // The document's one header; none without a document.
    int GetElementCount() const override;
    void LoadElement(int index) override;
    void FillLists() override;
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnEditChange(UINT id);
    afx_msg void OnCheckClicked(UINT id);
    afx_msg void OnComboChange(UINT id);
    afx_msg void OnTurnPartKillFocus(UINT id);
    afx_msg void OnUboatFlip();
    DECLARE_COMMAND_MAP()

private:
    CSinarioHeader* GetHeader() const;
    void StoreTurnPart(UINT id);
    void StoreObjectCombo(UINT id);

    CString m_strScenarioName;
    CString m_strSaveName;
    int m_nTurn = 0;
    CString m_strTurnText;
    int m_nFirstYear = 0;
    int m_nFirstMonth = 0;
    int m_nFirstPeriod = 0;
    CString m_strFirstTurnText;
    int m_nLastYear = 0;
    int m_nLastMonth = 0;
    int m_nLastPeriod = 0;
    CString m_strLastTurnText;
    int m_nBattleArea = -1;
    int m_anLanding[2] = {-1, -1};
    int m_nUboatSel = -1;
    CString m_strDangerousRoute;
    CString m_astrRecon[5];
    // Bound to no header field: it keeps what is typed.
    int m_nSovietEntryLevel = 0;
    // The plain fields, in the order of the .cpp's table.
    int m_anField[kPlainFieldCount] = {};
};
