#pragma once
// The ship-name editor's form (template 147): one entry of the program's ship-name pool at a time,
// its name, type and use count stored as their controls change, and the pool itself: an entry
// added at the end, the one shown deleted or moved up or down, the ships' name ids kept on the
// same names throughout, and a check of the pool for names given twice.
#include "editors/EditorFormView.h"
#include "platform/String.h"
#include "platform/Types.h"

class CShipName;

class CShipNameEditView : public CEditorFormView {
    DECLARE_DYNCREATE(CShipNameEditView)
public:
    static constexpr UINT kTemplateId = 147;
    static constexpr UINT kIdEdit = 1045;
    static constexpr UINT kIdSpinner = 1046;
    static constexpr UINT kSelector = 1044;
    static constexpr UINT kName = 1047;
    static constexpr UINT kType = 1048;
    static constexpr UINT kUseCount = 1274;
    static constexpr UINT kUp = 1049;
    static constexpr UINT kDown = 1050;
    static constexpr UINT kAppend = 1051;
    static constexpr UINT kDelete = 1052;
    static constexpr UINT kCheck = 1373;

    CShipNameEditView();

    // The selector's line of an entry: the name padded to 15 bytes, then its use count.
    static CString FormatSelectorLine(const CShipName& entry);

    void ShowName(int index) { ShowElement(index); }

    // Back at the front: an entry shown past the end of a pool that became shorter meanwhile gives
    // way to the first.
    void RefreshOnActivation() override;

protected:
    int GetElementCount() const override;
    void LoadElement(int index) override;
    CString GetElementName(int index) const override;
    void FillLists() override;
    BOOL SwapElements(int first, int second) override;
    bool StaysEnabledWithoutElement(UINT id) const override;
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnNameChange();
    afx_msg void OnTypeChange();
    afx_msg void OnUseCountChange();
    afx_msg void OnAppend();
    afx_msg void OnDelete();
    afx_msg void OnCheck();
    DECLARE_COMMAND_MAP()

private:
    CString m_strName;
    int m_nType = 0;
    int m_nUseCount = 0;
};
