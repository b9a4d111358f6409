#pragma once
// The railway editor's form (template 149): the document's railways one at a time, each railway's
// two ends and its row of the line table, and the one line under construction (its two ends and
// its progress), every change stored at once. 追加 appends a railway without ends, 削除 removes the
// one shown, ＵＰ / ＤＯＷＮ move it; Ctrl+PgUp and Ctrl+PgDn step round the list. With no railway
// only 追加 and the two construction ends can be used. The ID spinner's range is the count of
// railways when the form first opened.
#include "editors/EditorFormView.h"
#include "editors/TrainEditRules.h"
#include "platform/Types.h"

class CTrain;
class CTrainArray;

class CTrainEditView : public CEditorFormView {
    DECLARE_DYNCREATE(CTrainEditView)
public:
    static constexpr UINT kTemplateId = 149;
    static constexpr UINT kIdEdit = 1065;
    static constexpr UINT kIdSpinner = 1066;
    static constexpr UINT kRailwayList = 1067;
    static constexpr UINT kBase1 = 1068;
    static constexpr UINT kBase2 = 1069;
    static constexpr UINT kAddButton = 1070;
    static constexpr UINT kDeleteButton = 1071;
    static constexpr UINT kBuildBase1 = 1072;
    static constexpr UINT kBuildBase2 = 1073;
    static constexpr UINT kBuildPoints = 1074;
    static constexpr UINT kUpButton = 1075;
    static constexpr UINT kDownButton = 1076;
    static constexpr UINT kLineRow = 1427;

    CTrainEditView();

    void OnInitialUpdate() override;
    // The base combos and the railway list filled again and the railway shown again.
    void Refresh();

protected:
    int GetElementCount() const override;
    void LoadElement(int index) override;
    CString GetElementName(int index) const override;
    void FillLists() override;
    // Ctrl+PgUp the next railway, Ctrl+PgDn the one before, round the list.
    void OnCtrlPageUp() override { StepElement(1, true); }
    void OnCtrlPageDown() override { StepElement(-1, true); }
    BOOL SwapElements(int first, int second) override;
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnBaseChange(UINT id);
    afx_msg void OnBuildBaseChange(UINT id);
    afx_msg void OnBuildPointsChange();
    afx_msg void OnLineRowChange();
    afx_msg void OnAddButton();
    afx_msg void OnDeleteButton();
    DECLARE_COMMAND_MAP()

private:
    CTrainArray* Trains() const;
    CTrain* Railway(int index) const;
    void FillRailwayList();
    // With no railway every control is disabled but 追加 and the two construction ends.
    void KeepEmptyFormUsable();

    int m_nBase1Item = CTrainEditRules::kNoBaseItem;
    int m_nBase2Item = CTrainEditRules::kNoBaseItem;
    int m_nBuildBase1Item = CTrainEditRules::kNoBaseItem;
    int m_nBuildBase2Item = CTrainEditRules::kNoBaseItem;
    int m_nBuildPoints = 0;
    int m_nLineRow = -1;
};
