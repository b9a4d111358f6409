#pragma once
// The aircraft-type editor's form (template 133): every field of one aircraft type of the running
// game, each stored into the type at once as its control changes, and the list of types itself:
// a type added at the end, the one shown deleted from the game or moved up or down. The
// development fields follow the type's category: remaining points for a Japanese line, a state
// and a completion date for an Allied one. The type combo lists the short names in array order;
// deleting a type takes it out of every holder in the game, and the last type stays.
#include "editors/AirEditRules.h"
#include "editors/EditorFormView.h"
#include "model/AirTables.h"
#include "platform/String.h"
#include "platform/Types.h"

class CAir;

class CAirEditView : public CEditorFormView {
    DECLARE_DYNCREATE(CAirEditView)
public:
    static constexpr UINT kTemplateId = 133;

    CAirEditView();

    // Refills every list and shows the current type as it is now; stores nothing.
    void Refresh() { RefreshFromDocument(); }
    void SelectType(int index) { ShowElement(index); }
    // Shows the type when the game has it; nothing otherwise.
    void SelectTypeObject(const CAir* type);

protected:
    int GetElementCount() const override;
    void LoadElement(int index) override;
    void FillLists() override;
    BOOL SwapElements(int first, int second) override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

    afx_msg void OnEditChange(UINT id);
    afx_msg void OnCheckClicked(UINT id);
    afx_msg void OnComboChange(UINT id);
    afx_msg void OnTypeComboChange();
    afx_msg void OnAppend();
    afx_msg void OnDelete();
    DECLARE_COMMAND_MAP()

private:
    CAir* CurrentType() const;
    void FillTypeCombo();
    void EnableDevelopmentControls(bool allied);
    bool StoreMission(UINT id, CAir& type);
    bool StoreDatePart(UINT id, CAir& type);
    // A plain field of this kind stores its form variable; false for any other control.
    bool StorePlainField(UINT id, CAirEditRules::Kind kind, CAir& type);

    CString m_strName;
    CString m_strShortName;
    // The plain fields, in the order of CAirEditRules::PlainFields().
    int m_anField[CAirEditRules::kPlainFieldCount] = {};
    // Per mission row: mobility, bomb-type item, bomb count, range.
    int m_anMission[kMissionCount][4] = {};
    int m_nRemaining = 0;
    int m_nState = -1;
    int m_nCategory = 0;
    // Year, month and period of the completion, limited-scrap and complete-scrap turns.
    int m_anDate[CAirEditRules::kDateCount][3] = {};
};
