#pragma once
// The infantry mobilisation screen of the first period of each month: five rows of home large
// cities (a batch of one of five infantry kinds each) and eight of medium cities (a batch of
// security troops each), chosen in one box per row whose refused items show red; the totals and
// each row's iron follow every choice. Ending the step raises the batches, lowers the home civic
// levels for the security batches, hands the idle large cities' raises to the civic-level dialog
// and posts the shipyard step. The rules are CMobilisationSession's.
#include <memory>

#include "industry/MobilisationSession.h"
#include "platform/String.h"
#include "shell/StepScreenView.h"

class CTabComboBox;

class CInfProView : public CStepScreenView {
    DECLARE_DYNCREATE(CInfProView)
public:
    // The choice boxes' control ids: large-city rows from 1000, then the medium-city rows.
    static constexpr UINT kFirstChoiceId = 1000;

    CInfProView();
    ~CInfProView() override;

    void OnInitialUpdate() override;

    // For tests.
    const CMobilisationSession& Session() const { return m_session; }
    CTabComboBox* GetChoiceBox(int row) const { return m_apChoice[row].get(); }
    const CString& GetDateText() const { return m_strDate; }
    const CString& GetTotalText(int i) const { return m_astrTotal[i]; }
    const CString& GetIronLeftText(int row) const { return m_astrIronLeft[row]; }
    const CString& GetIronUsedText(int row) const { return m_astrIronUsed[row]; }
    BOOL IsEndEnabled() const;

protected:
    void DrawScreen(CDC& canvas, const CSurface& picture) override;
    void UpdateHover(CPoint point) override;
    void OnClick(int button, CPoint point) override;
    void EndStep() override;
    void OnTrigger(int code, LPARAM lParam) override;
    void OnRevealed() override;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* measureItem) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* drawItem) override;

private:
    static constexpr int kRows = CMobilisationSession::kRowCount;
    void CreateChoiceBoxes();
    void OnChoiceChange(int row);
    void ResetChoices();
    // Esc or the end button: nothing while a refused batch is chosen.
    void EndMobilisation();
    void UpdateEndButton();
    void UpdateFigures();
    int RowOfControl(int id) const;

    CMobilisationSession m_session;
    std::unique_ptr<CTabComboBox> m_apChoice[kRows];
    CString m_strDate;
    CString m_astrCivic[kRows];
    CString m_astrIronLeft[kRows];
    CString m_astrIronUsed[kRows];
    CString m_astrTotal[CMobilisationSession::kTotalCount + 1];
    int m_nEndButton = -1;
    int m_nResetButton = -1;
};
