#pragma once
// The tank production screen (the TankProduction step): the first tank factory of the main map turns its
// man-hours and unmoved iron into vehicles that join its garrison. The player picks a type from
// the list (filtered by kind) and a count in the count dialog, registers or applies the document's
// pattern, disbands units of the garrison, or extends the factory in place of producing. The
// rules are CTankProduction's. A factory the Allies hold (or none at all) ends the step with a
// message.
#include <memory>

#include "industry/TankProduction.h"
#include "model/CorpsList.h"
#include "platform/String.h"
#include "shell/StepScreenView.h"

class CBase;
class CHoverListBox;
class CTabComboBox;

class CTankProductView : public CStepScreenView {
    DECLARE_DYNCREATE(CTankProductView)
public:
    CTankProductView();
    ~CTankProductView() override;

    void OnInitialUpdate() override;

    // For tests and the play driver.
    const CTankProduction* GetProduction() const { return m_pProduction.get(); }
    CBase* GetFactory() const { return m_pFactory; }
    CHoverListBox* GetTypeList() const { return m_pTypeList.get(); }
    CTabComboBox* GetKindFilter() const { return m_pKindFilter.get(); }
    int GetKindFilterCategory() const { return m_nKindFilter; }
    int GetHoveredRow() const { return m_nHoveredRow; }
    BOOL IsRegisterEnabled() const;
    BOOL IsApplyEnabled() const;
    const CString& GetRowText(int column, int row) const { return m_astrRows[column][row]; }
    const CString& GetGarrisonLine() const { return m_strGarrison; }
    const CString& GetPatternLine(int i) const { return m_astrPattern[i]; }
    const CString& GetManHoursText() const { return m_strManHours; }
    const CString& GetIronText() const { return m_strIron; }
    const CString& GetFactoryScaleText() const { return m_strScale; }

    // What the player does; also reached by the list, the buttons and the keys.
    void OpenProductDialog(int item);
    void RegisterPattern();
    void ApplyPattern();
    void ExtendFactory();
    void OpenDisbandDialog();
    void EndPhase();

protected:
    void DrawScreen(CDC& canvas, const CSurface& picture) override;
    void UpdateHover(CPoint point) override;
    void OnClick(int button, CPoint point) override;
    void EndStep() override;
    void OnTrigger(int code, LPARAM lParam) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;

private:
    void CreateControls();
    // Once the reveal is over: the controls, or the message of a factory the player cannot use.
    void AfterReveal();
    void ShowControls();
    void ShowAlliedHeld();
    void FillTypeList();
    void UpdateTypeMarks();
    void CopyGarrison();
    void UpdateRows();
    void UpdateNumbers();
    void UpdateFactoryTexts();
    void UpdateExtensionState();
    void UpdatePatternLines();
    void EnableButton(int button);
    void OnKindFilterChange();
    int RowAt(CPoint point) const;
    int ListItemAt(CPoint point) const;
    void DrawTypeRow(DRAWITEMSTRUCT& drawItem);
    void DrawFilterItem(DRAWITEMSTRUCT& drawItem);

    CTamrelDoc* m_pDoc = nullptr;
    CBase* m_pFactory = nullptr;
    std::unique_ptr<CTankProduction> m_pProduction;
    std::unique_ptr<CHoverListBox> m_pTypeList;
    std::unique_ptr<CTabComboBox> m_pKindFilter;
    bool m_bAlliedHeld = false;
    bool m_bAfterRevealDone = false;
    int m_nKindFilter = -1;
    CCorpsList m_garrison;
    int m_abRowButton[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    int m_nHoveredRow = -1;
    int m_nEndButton = -1;
    int m_nExtensionButton = -1;
    int m_nRegisterButton = -1;
    int m_nApplyButton = -1;
    int m_nDisbandButton = -1;
    CString m_strDate;
    CString m_strBaseName;
    CString m_strScale;
    CString m_strCivicLevel;
    CString m_strCapacity;
    CString m_strManHours;
    CString m_strIron;
    CString m_astrRows[4][8];
    CString m_strGarrison;
    CString m_astrPattern[CTankProduction::kPatternLines];
};
