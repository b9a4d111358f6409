#pragma once
// The technology editor's form: the points of the Japanese technologies, the flag and the
// completion date of the Allied ones and of the atomic bomb, each control storing into the
// document's research state as it changes. The document's one research state is the form's one
// element. The form is loaded when it opens and after the date edits that ask for it; it does not
// follow what the game changes meanwhile.
#include "editors/EditorFormView.h"
#include "editors/TechnologyEditRules.h"
#include "platform/String.h"

class CTechnology;

class CTechnologyEditView : public CEditorFormView {
    DECLARE_DYNCREATE(CTechnologyEditView)
public:
    static constexpr UINT kTemplateId = 150;

    CTechnologyEditView();

    // Copies the research state and the technology names into the form and shows them.
    void LoadFromTechnology();

protected:
    int GetElementCount() const override;
    void LoadElement(int index) override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnEditChange(UINT id);
    afx_msg void OnCheckClicked(UINT id);
    DECLARE_COMMAND_MAP()

private:
    CTechnology* Technology() const;
    void StoreControl(UINT id);

    CString m_strName[CTechnologyEditRules::kNameCount];
    CTechnologyEditRules::Values m_values;
};
