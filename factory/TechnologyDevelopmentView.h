#pragma once
// The research screen of the turn: Japan's three research groups with the item each works on and
// its estimated completion, the choice of one priority group, and at the end of the step this
// turn's points spent, each finished item announced with its picture, and the first aircraft
// development step posted. The rules are ResearchRules'; the priority group lives in the
// scenario header from turn to turn.
#include "industry/ResearchRules.h"
#include "model/Picture24.h"
#include "platform/GdiObjects.h"
#include "platform/String.h"
#include "shell/StepScreenView.h"

class CSinarioHeader;
class CTamrelDoc;
class CTechnology;

class CTechnologyDevelopmentView : public CStepScreenView {
    DECLARE_DYNCREATE(CTechnologyDevelopmentView)
public:
    CTechnologyDevelopmentView();
    ~CTechnologyDevelopmentView() override;

    void OnInitialUpdate() override;

    // For tests.
    int GetCurrentItem(int group) const { return m_anCurrent[group]; }
    int GetPriorityGroup() const { return m_nPriority; }
    BOOL IsSelecting() const { return m_bSelecting; }
    int GetHoveredGroup() const { return m_nHovered; }
    const CString& GetDateText() const { return m_strDate; }
    const CString& GetEstimateText(int group) const { return m_astrEstimate[group]; }
    const ResearchCompletion& GetLastCompletion() const { return m_completion; }

protected:
    void DrawScreen(CDC& canvas, const CSurface& picture) override;
    void UpdateHover(CPoint point) override;
    void OnClick(int button, CPoint point) override;
    void EndStep() override;
    bool CancelMode() override;
    CSize MeasureContent(int contentId, CDC& dc, CFont& font) override;
    void PaintContent(int contentId, CDC& dc, CFont& font, const CRect& rect) override;

private:
    void ComposePictures();
    void LoadItemPictures();
    void UpdateEstimates();
    void LeaveSelection();
    void DrawItem(CDC& dc, int group, int item, CPoint at);

    int m_anCurrent[3] = {6, 6, 6};
    int m_nPriority = -1;
    BOOL m_bSelecting = FALSE;
    int m_nHovered = -1;
    int m_nEndButton = -1;
    int m_nPriorityButton = -1;
    CString m_strDate;
    CString m_astrEstimate[3];
    bool m_bBackgroundLoaded = false;
    CPicture24 m_items;
    CBitmap m_itemBitmap;
    ResearchCompletion m_completion{-1, 6, 6};
};
