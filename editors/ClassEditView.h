#pragma once
// The ship-class editor's form (template 135): every field of the running game's ship classes,
// each stored into the class shown as its control changes, and the class list itself: added to,
// deleted from (the document takes the class out of every holder) and reordered. Ctrl+PgUp shows
// the next class and Ctrl+PgDn the previous one, both coming round at the ends. The form is filled
// when it opens and does not follow classes changed elsewhere meanwhile.
#include "editors/ClassEditRules.h"
#include "editors/EditorFormView.h"
#include "platform/String.h"
#include "platform/Types.h"

class CClass;
class CObject;

class CClassEditView : public CEditorFormView {
    DECLARE_DYNCREATE(CClassEditView)
public:
    static constexpr UINT kTemplateId = 135;
    static constexpr UINT kIdEdit = 1053;
    static constexpr UINT kIdSpin = 1054;
    static constexpr UINT kClassCombo = 1001;
    static constexpr UINT kName = 1055;
    static constexpr UINT kUp = 1194;
    static constexpr UINT kDown = 1195;
    static constexpr UINT kAdd = 1196;
    static constexpr UINT kDelete = 1197;

    CClassEditView();

    // The ID spinner's range: the classes' indices.
    void SetIdRange();
    // Shows class index (nothing for an index outside the array).
    void SelectClass(int index);
    // Shows the class when the document holds it; nothing otherwise.
    void SelectClassObject(const CObject* shipClass);

protected:
    int GetElementCount() const override;
    void LoadElement(int index) override;
    void FillLists() override;
    void OnCtrlPageUp() override;
    void OnCtrlPageDown() override;
    BOOL SwapElements(int first, int second) override;
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnNameChange();
    afx_msg void OnFieldChange(UINT id);
    afx_msg void OnClassComboChange();
    afx_msg void OnAddClass();
    afx_msg void OnDeleteClass();
    DECLARE_COMMAND_MAP()

private:
    CClass* GetClass(int index) const;
    // Combo 1001 filled again with the class names, the class shown selected in it.
    void RefillClassCombo();

    int m_nClassCombo = -1;
    CClassEditRules::Values m_values;
};
