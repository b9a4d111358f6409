#pragma once
// The aircraft development screen of one service (the navy's, then the army's): per development
// line the type in development with its side view, prototype and completion dates and this
// turn's speed; the choice of the priority line, stopping a type whose prototype exists, the
// type's data; and at the end of the step the turn's development, each finished type and new
// prototype announced with its pictures, and the next step posted. The rules are
// CAirDevelopmentRows'; the priority lines live in the scenario header from turn to turn.
#include <optional>

#include "industry/AirDevelopmentRows.h"
#include "model/Picture24.h"
#include "model/RandomSource.h"
#include "shell/ConvertedPicture.h"
#include "shell/ScreenInputs.h"
#include "shell/StepScreenView.h"

class CAir;
class CTamrelDoc;

class CAirDevelopmentView : public CStepScreenView, public IAirDevelopmentScreen {
    DECLARE_DYNCREATE(CAirDevelopmentView)
public:
    enum class Mode { None, Priority, Stop };

    CAirDevelopmentView();
    ~CAirDevelopmentView() override;

    // 0 the navy's screen, 1 the army's; set before the first update.
    void SetScreenNumber(int screen) override { m_nArmy = screen ? 1 : 0; }
    void OnInitialUpdate() override;

    // For tests.
    BOOL IsArmy() const { return m_nArmy; }
    const CAirDevelopmentRows* GetRows() const { return m_rows ? &*m_rows : nullptr; }
    Mode GetMode() const { return m_mode; }
    int GetHoveredGraphic() const { return m_nHoveredGraphic; }
    int GetInfoRow() const { return m_nInfoRow; }
    // The screen row of a category of this service (0 at the top), -1 for another's.
    int RowOf(int category) const;

protected:
    void DrawScreen(CDC& canvas, const CSurface& picture) override;
    void UpdateHover(CPoint point) override;
    void OnClick(int button, CPoint point) override;
    void EndStep() override;
    bool CancelMode() override;
    CSize MeasureContent(int contentId, CDC& dc, CFont& font) override;
    void PaintContent(int contentId, CDC& dc, CFont& font, const CRect& rect) override;
    void OnTrigger(int code, LPARAM lParam) override;

private:
    // The rows again from the types (new speeds drawn), their pictures with them.
    void InitRows();
    void DrawRowPicture(int category);
    // The first category from the last down whose rectangle at its row holds the point, among
    // this service's with a target; -1 none.
    int CategoryAt(CPoint point, const CRect& rowZero) const;
    void EnterMode(Mode mode, int button);
    void LeaveMode();
    // The announcement's pictures, their green see-through parts filled from the empty area.
    void PrepareAnnouncement(const CAirDevelopmentRows::Announcement& announcement);
    void LoadBlankGraphic();

    int m_nArmy = 0;
    std::optional<CAirDevelopmentRows> m_rows;
    CGameRandom m_random;
    Mode m_mode = Mode::None;
    int m_nHoveredGraphic = -1;
    int m_nInfoRow = -1;
    int m_nEndButton = -1;
    int m_nPriorityButton = -1;
    int m_nStopButton = -1;
    bool m_abDrawn[CAirDevelopmentRows::kCategoryCount] = {};
    CPicture24 m_blank;
    CAirDevelopmentRows::Announcement m_announcement;
    CPicture24 m_typePicture;
    CPicture24 m_nextPicture;
    // Their conversions, kept for the box's next paint.
    CConvertedPicture m_typeConverted;
    CConvertedPicture m_nextConverted;
};
