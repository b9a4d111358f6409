#pragma once
// The fleet editor's form (template 143): every field of one fleet of the running game, each
// stored into the fleet at once as its control changes, and the fleet array itself: the selector
// of display names chooses the fleet, 追加 appends a new one, 削除 removes the shown one through
// the document (ships at it lose their location, other fleets their target) and ソート orders the
// fleets by side and number. Without fleets only 追加 is enabled.
#include "editors/EditorFormView.h"
#include "platform/String.h"
#include "platform/Types.h"

class CTF;

class CTaskForceEditView : public CEditorFormView {
    DECLARE_DYNCREATE(CTaskForceEditView)
public:
    static constexpr UINT kTemplateId = 143;

    CTaskForceEditView();

    void ShowFleet(int index) { ShowElement(index); }
    // Shows the fleet when the document holds it; nothing otherwise.
    void SelectFleet(const CObject* fleet);

protected:
    int GetElementCount() const override;
    void LoadElement(int index) override;
    CString GetElementName(int index) const override;
    void FillLists() override;
    bool StaysEnabledWithoutElement(UINT id) const override;
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnFieldChange(UINT id);
    afx_msg void OnAppend();
    afx_msg void OnDelete();
    afx_msg void OnSort();
    DECLARE_COMMAND_MAP()

private:
    CTF* GetFleet(int index) const;
    // The plotted route and the initial routes of the fleet shown, read-only.
    void FillRouteLists(CTF& fleet);

    CString m_strName;
    int m_nNumber = 0;
    int m_nSide = 0;
    int m_nX = 0;
    int m_nY = 0;
    int m_nPort = -1;
    int m_nMoveMode = 0;
    int m_nRouteId = 0;
    int m_bMoved = 0;
    int m_bLandCommandDone = 0;
    int m_bScouted = 0;
    int m_nDirection = 0;
    int m_nDeparture = -1;
    int m_nTarget = -1;
    int m_nPatrolRange = 0;
    int m_bDetected = 0;
    int m_bDayBattle = 0;
    int m_bStopShort = 0;
};
