#pragma once
// The submarine-force editor's form (template 145): every field of one submarine force, each stored
// into the force at once as its control changes, and the force list itself: the selector combo
// chooses the force, 追加 appends a new one, 削除 deletes it through the document and ソート orders
// the forces by side and number. Ctrl+PgUp and Ctrl+PgDn step through the forces and stop at the
// ends. A new number or side renames the force, but the form shows the new name only when the
// force is next shown, and the selector only when it is next filled.
#include "editors/EditorFormView.h"
#include "platform/String.h"
#include "platform/Types.h"

class CSF;

class CSubMarineForceEditView : public CEditorFormView {
    DECLARE_DYNCREATE(CSubMarineForceEditView)
public:
    static constexpr UINT kTemplateId = 145;

    CSubMarineForceEditView();

    void ShowSubForce(int index) { ShowElement(index); }
    // Shows the force when the document holds it; nothing otherwise.
    void SelectSubForce(const CSF* force);

protected:
    int GetElementCount() const override;
    void LoadElement(int index) override;
    CString GetElementName(int index) const override;
    void FillLists() override;
    void OnCtrlPageUp() override;
    void OnCtrlPageDown() override;
    bool StaysEnabledWithoutElement(UINT id) const override;
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnNameChange();
    afx_msg void OnNumberChange();
    afx_msg void OnSideChange();
    afx_msg void OnFieldChange(UINT id);
    afx_msg void OnPortBaseChange();
    afx_msg void OnDestinationChange();
    afx_msg void OnAppend();
    afx_msg void OnDelete();
    afx_msg void OnSort();
    DECLARE_COMMAND_MAP()

private:
    CSF* GetForce(int index) const;

    CString m_strName;
    int m_nNumber = 0;
    int m_nSide = 0;
    int m_nPositionX = 0;
    int m_nPositionY = 0;
    int m_nPortBase = 0;
    int m_nMoveMode = 0;
    int m_nRouteId = 0;
    int m_bMoveDone = 0;
    int m_nDirection = 0;
    int m_nAmbushCounter = 0;
    int m_nPatrolRadius = 0;
    int m_nReturnX = 0;
    int m_nReturnY = 0;
    int m_nAttackOrEvade = 0;
    int m_nMissionState = 0;
    // The mission's count beside its state: the force's only other saved mission number.
    int m_nMissionTarget = 0;
    int m_nDestination = 0;
};
