#pragma once
// The frame around every information window: a data sheet, an overview list, a position list or
// a history sheet. The main frame opens it through its pop-up kind; the frame hosts one view.
//
// Placement: a kind opens where the user last left it in this run of the program. Its rectangle is
// remembered once the view reports its first placement done (TRIGGER kTriggerFramePlaced) and after
// every move and resize from then on; before that (the view's own centring) nothing is recorded.
// Until a kind has a rectangle its view centres the frame on the main window. The frames can be
// shrunk but not tracked larger than their sheet. Each kind's differences (no size limit, the
// maximise box, refreshing on activation, never recording) come from its style.
#include "platform/Geometry.h"
#include "shell/PopupFrame.h"
#include "shell/TriggerCodes.h"

struct MINMAXINFO;

// The left field of a rectangle that was never recorded.
inline constexpr int kNoRememberedPlace = -1000000;

struct InfoFrameStyle {
    enum class Size {
        Sheet,   // a data sheet: the view's client area is the sheet
        List,    // an overview or position list: 800 wide, 500 high plus the caption
        Default, // the history sheets: the window system's first size, resizable at will
    };
    Size size = Size::Sheet;
    CSize sheet{0, 0};
    // The frame keeps its maximise box.
    bool maximizeBox = false;
    // The frame cannot be tracked larger than its window size.
    bool limitsSize = true;
    // The smallest size the user may track the frame to; empty for no limit.
    CSize minTrackSize{0, 0};
    // The frame remembers where the user put it.
    bool recordsPlace = true;
    // Coming back to the frame (or leaving it) recomputes the sheet.
    bool refreshOnActivate = false;
};

// A sheet that recomputes its texts from its object; the frames that refresh on activation ask it.
class IRefreshableSheet {
public:
    virtual void RecomputeTexts() = 0;

protected:
    ~IRefreshableSheet() = default;
};

class CInfoFrame : public CPopupFrame {
    DECLARE_DYNAMIC(CInfoFrame)
public:
    // The window size for a view client area of the sheet: the sizing frame, the view's sunken
    // edge and the caption around it.
    static CSize SheetWindowSize(CSize sheet);
    static CSize ListWindowSize();
    static bool IsPlaced(const CRect& rect) { return rect.left != kNoRememberedPlace; }

    // Called by the view at its set-up: when the kind has no remembered rectangle, the frame takes
    // its window size centred on the main window, below the main window's menu bar.
    void CenterOnMainWindow();
    // The window size of the kind (sheet or list); empty for the history sheets.
    CSize GetWindowSize() const;
    BOOL IsTrackingPlace() const { return m_bTrackRect; }

    virtual const InfoFrameStyle& GetStyle() const = 0;
    // The kind's rectangle for the rest of the run, shared by every frame of the class.
    virtual CRect& LastWindowRect() = 0;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual void OnGetMinMaxInfo(MINMAXINFO* info);
    void OnMove(int x, int y) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnActivate(UINT state, CWnd* other, BOOL minimized) override;

private:
    void RecordPlace();

    int m_bTrackRect = 0;
};
