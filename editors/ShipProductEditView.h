#pragma once
// The construction schedule editor's form (template 148): one entry of an Allied construction
// schedule at a time, its designated ship name, its class, its due turn as year, month and period,
// and its built flag, each stored into the entry as the control changes; 追加 appends an entry and
// 削除 removes the one shown. The three schedule editors share the form: the kind's setting hands
// it the document's schedule before its set-up. With no entry every control but 追加 is disabled.
#include "editors/EditorFormView.h"
#include "platform/String.h"
#include "platform/Types.h"

class CUsaShipProduct;
class CUsaShipProductArray;

class CShipProductEditView : public CEditorFormView {
    DECLARE_DYNCREATE(CShipProductEditView)
public:
    static constexpr UINT kTemplateId = 148;
    static constexpr UINT kIdEdit = 1053;
    static constexpr UINT kIdSpinner = 1054;
    static constexpr UINT kEntryList = 1055;
    static constexpr UINT kShipName = 1057;
    static constexpr UINT kClass = 1058;
    static constexpr UINT kYear = 1059;
    static constexpr UINT kMonth = 1060;
    static constexpr UINT kPeriod = 1061;
    static constexpr UINT kTurnText = 1062;
    static constexpr UINT kAdd = 1063;
    static constexpr UINT kDelete = 1064;
    static constexpr UINT kBuilt = 1463;

    CShipProductEditView();

    // The schedule the form edits; the document owns it. Set before the form's set-up.
    void SetSchedule(CUsaShipProductArray* schedule) { m_pSchedule = schedule; }
    CUsaShipProductArray* GetSchedule() const { return m_pSchedule; }
    // The lists filled again from the document and the entry shown again.
    void Refresh() { RefreshFromDocument(); }
    // Entry index shown in every control.
    void SelectEntry(int index) { ShowElement(index); }

protected:
    int GetElementCount() const override;
    void LoadElement(int index) override;
    CString GetElementName(int index) const override;
    // The ship-name combo and the class combo.
    void FillLists() override;
    bool StaysEnabledWithoutElement(UINT id) const override { return id == kAdd; }
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnShipNameChange();
    afx_msg void OnClassChange();
    afx_msg void OnYearChange();
    afx_msg void OnMonthChange();
    afx_msg void OnPeriodChange();
    afx_msg void OnBuiltClicked();
    afx_msg void OnAdd();
    afx_msg void OnDelete();
    DECLARE_COMMAND_MAP()

private:
    CUsaShipProduct* GetEntry(int index) const;
    // The entry list filled again, the entry shown still chosen in it.
    void FillEntryList();
    void FillShipNameCombo();
    void FillClassCombo();

    CUsaShipProductArray* m_pSchedule = nullptr;
    int m_nShipNameItem = -1;
    int m_nClassItem = -1;
    int m_nYear = 0;
    int m_nMonth = 0;
    int m_nPeriod = 0;
    CString m_strTurnText;
    int m_bBuilt = 0;
};
