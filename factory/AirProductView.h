#pragma once
// The aircraft production screen of one service (the navy's, then the army's): the plant's figures,
// the finished types of the service in a list with a category filter, the plant's nine air-unit
// rows, the saved pattern; a listed type opens the production dialog, the pattern buttons register
// the step's production or build the saved pattern again, the extension button grows the factory
// instead of producing and ends the step, and the scrap button opens the scrapping dialog on the
// plant. The rules are CAirProductSession's; the patterns live in the document.
#include <array>
#include <memory>

#include "industry/AirProductSession.h"
#include "shell/HoverListBox.h"
#include "shell/ScreenInputs.h"
#include "shell/StepScreenView.h"
#include "shell/TabComboBox.h"

class CAirProductView : public CStepScreenView, public IAirProductScreen {
    DECLARE_DYNCREATE(CAirProductView)
public:
    static constexpr UINT kTypeListId = 1281;
    static constexpr UINT kFilterId = 1282;

    CAirProductView();
    ~CAirProductView() override;

    // 0 the navy's screen, 1 the army's; set before the first update.
    void SetArmy(int army) override { m_nArmy = army ? 1 : 0; }
    void OnInitialUpdate() override;

    // For tests.
    BOOL IsArmy() const { return m_nArmy; }
    CAirProductSession* GetSession() const { return m_pSession.get(); }
    CHoverListBox& GetTypeList() { return m_list; }
    CTabComboBox& GetFilter() { return m_filter; }
    int GetHoveredRow() const { return m_nHoveredRow; }
    // The list's item: the production dialog for its type (nothing for a marked one).
    void OpenProductDialog(int item);
    void RegisterPattern();
    void ApplyPattern();
    void ExtendFactory();
    void OpenScrapDialog();

protected:
    void DrawScreen(CDC& canvas, const CSurface& picture) override;
    void UpdateHover(CPoint point) override;
    void OnClick(int button, CPoint point) override;
    void EndStep() override;
    void OnTrigger(int code, LPARAM lParam) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;
    void OnSetFocus(CWnd* oldWnd) override;
    // Over a listed type: the aircraft help menu with its sheet; elsewhere the kit's right click.
    void OnContextMenu(CWnd* wnd, CPoint point) override;

private:
    void ShowControls();
    void FillTypeList();
    void UpdateRows();
    void UpdateExtensionState();
    void DrawListItem(DRAWITEMSTRUCT& item);
    void DrawFilterItem(DRAWITEMSTRUCT& item);

    int m_nArmy = 0;
    std::unique_ptr<CAirProductSession> m_pSession;
    CHoverListBox m_list;
    CTabComboBox m_filter;
    bool m_bControlsShown = false;
    int m_nHoveredRow = -1;
    std::array<bool, CAirProductSession::kRows> m_abRowOccupied{};
    int m_nEndButton = -1;
    int m_nScrapButton = -1;
    int m_nExtensionButton = -1;
    int m_nRegisterButton = -1;
    int m_nApplyButton = -1;
    CString m_strDate;
};
