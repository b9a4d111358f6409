#pragma once
// The land-weapon editor's form (template 137): every field of one land-weapon type of the running
// game, each stored into the type at once as its control changes, and the type list itself: the
// ID edit and the list of full names choose the type, ＵＰ / ＤＯＷＮ move it, 追加 appends a new
// one and 削除 deletes it through the document, which takes it out of everything that holds it
// (the last type stays). Ctrl+PgUp and Ctrl+PgDn step through the types and come round at the
// ends. The form is loaded when a type is chosen, not when the frame comes forward.
#include "editors/CorpsEditRules.h"
#include "editors/EditorFormView.h"
#include "platform/String.h"
#include "platform/Types.h"

class CCorps;

class CCorpsEditView : public CEditorFormView {
    DECLARE_DYNCREATE(CCorpsEditView)
public:
    static constexpr UINT kTemplateId = 137;

    CCorpsEditView();

    // Shows type index (nothing for an index outside the array).
    void SelectType(int index) { ShowElement(index); }
    // Shows the type when the document holds it; nothing otherwise.
    void SelectTypeObject(const CCorps* type);

protected:
    int GetElementCount() const override;
    void LoadElement(int index) override;
    CString GetElementName(int index) const override;
    void FillLists() override;
    void OnCtrlPageUp() override;
    void OnCtrlPageDown() override;
    BOOL SwapElements(int first, int second) override;
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnFieldChange(UINT id);
    afx_msg void OnAppend();
    afx_msg void OnDelete();
    DECLARE_COMMAND_MAP()

private:
    CCorps* GetType(int index) const;

    CCorpsEditRules::Values m_values;
};
