#pragma once
// What the full-screen step screens of the turn share (research, development, production,
// mining, shipyard): one background picture of the program folder, 800 pixels wide, whose
// visible part is the top 519 rows and whose strip below holds the lit faces of the buttons and
// the screen's other images; painted buttons with hover flags; the notice line in yellow; the
// opening reveal (skipped under NOEFFECT); the busy flag once the step has ended; Esc as the end;
// the developer's right-click close; and the announcement box whose content the screen measures
// and paints itself.
//
// A screen derives from it, builds its picture and buttons in OnInitialUpdate, then calls
// StartReveal. Input reaches the screen only while AcceptsInput. When the player ends the step,
// the screen calls BeginEnd, applies its rules (announcing with ShowAnnouncement) and hands on
// with PostNextStep, which stops the reveal's timer first: stopping a timer drops every queued
// TRIGGER, the posted step with it. A screen that closes with the black wipe hands on with
// PostNextStepAfterWipe instead.
#include <memory>

#include "core/TurnSteps.h"
#include "model/Picture24.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "platform/Geometry.h"
#include "platform/View.h"
#include "shell/ConvertedPicture.h"
#include "shell/ScreenWipe.h"
#include "shell/StepScreenButtons.h"

class CFont;
class CPicture24;
class CSurface;
class CTamrelDoc;
struct MessageContentRecord;

// The visible area of a step screen; the picture's strip starts below it.
inline constexpr int kStepScreenWidth = 800;
inline constexpr int kStepScreenStripTop = 519;
// The notice line most step screens keep at the bottom of the visible area.
inline constexpr CRect kStepScreenNoticeLine(2, 500, 702, 519);
inline constexpr COLORREF kStepScreenText = RGB(255, 255, 255);
inline constexpr COLORREF kStepScreenNotice = RGB(255, 255, 0);

class CStepScreenView : public CView {
    DECLARE_DYNAMIC(CStepScreenView)
public:
    CStepScreenView();
    ~CStepScreenView() override;

    void OnDraw(CDC* dc) override;

    // The step has ended: every input is ignored from here on.
    BOOL IsBusy() const { return m_bBusy; }
    BOOL IsRevealing() const { return m_wipe.IsRunning() && !m_bClosing ? TRUE : FALSE; }
    // The closing wipe has begun (or the step went on at once without one).
    BOOL IsClosing() const { return m_bClosing; }
    BOOL AcceptsInput() const { return !m_bBusy && !m_wipe.IsRunning(); }
    // Nothing stands between the player and the end of the step: the screen is shown and listens.
    // The play driver ends such a screen with Esc, as a player would.
    BOOL WaitsForEnd() const { return AcceptsInput(); }
    int GetNoticeCode() const { return m_nNotice; }
    const CStepScreenButtons& Buttons() const { return m_buttons; }
    const CPicture24& Background() const { return m_background; }

protected:
    // ---- for the screen's set-up
    // Reads the background; a missing or unreadable file leaves a black picture of atLeast, so
    // the screen still works. False then.
    bool LoadBackground(const char* fileName, CSize atLeast);
    // The composed background, to copy pictures into; call BackgroundChanged after.
    CPicture24& ComposeBackground() { return m_background; }
    void BackgroundChanged();
    // The same when only the rows of area changed since the last call: only they are converted.
    void BackgroundChanged(const CRect& area);
    // Copies a rectangle of the background's strip over the screen (composition).
    void CopyWithinBackground(const CRect& from, const CRect& to);
    int AddButton(const CRect& rect, CPoint face, int refusal = 0) { return m_buttons.Add(rect, face, refusal); }
    StepButton& Button(int index) { return m_buttons[index]; }
    void SetNoticeLine(const CRect& line) { m_noticeLine = line; }
    // Shows everything at once under NOEFFECT (or without a timer), else starts the reveal; the
    // hover follows the pointer once the screen is shown.
    void StartReveal();

    // ---- while the screen runs
    // The notice line's refusal code; a change repaints the line.
    void SetNotice(int code);
    // Hover at the pointer's present place.
    void RefreshHover();
    void InvalidateRects(const std::vector<CRect>& rects);
    // The step ends: busy, the buttons unlit, repainted at once.
    void BeginEnd();
    // The timer stopped, then the step posted to the main frame.
    void PostNextStep(TurnStep step);
    // The screen turns black from the top down with the reveal's timing, then the step is posted;
    // at once under NOEFFECT, or when no timer can run.
    void PostNextStepAfterWipe(TurnStep step);
    // The program's box with one OK button (the cursor put on it and back afterwards), whose
    // content this screen measures and paints (MeasureContent, PaintContent) for the content id.
    int ShowAnnouncement(const char* caption, int contentId);

    // ---- what the screen does
    // The picture is drawn; the screen adds its texts and marks (the lit faces and the notice
    // line follow). The converted picture, whose faces the screen copies, is only read.
    virtual void DrawScreen(CDC& canvas, const CSurface& picture);
    // The mouse moved (input accepted): by default the buttons follow and the notice is that of
    // the button under the mouse.
    virtual void UpdateHover(CPoint point);
    // A left click (input accepted) with the button it acts on, or -1.
    virtual void OnClick(int button, CPoint point) = 0;
    // Esc (input accepted).
    virtual void EndStep() = 0;
    // Enter or Space (input accepted): true when the screen's OK took it.
    virtual bool PressOk() { return false; }
    // Enter or Space during the opening reveal shows the whole screen at once (else the reveal
    // takes no input).
    virtual bool KeyEndsReveal() const { return false; }
    // A right click (input accepted): true when it only left a mode of the screen.
    virtual bool CancelMode() { return false; }
    // The announcement box's content: its size (from 0,0), then its painting at rect.
    virtual CSize MeasureContent(int contentId, CDC& dc, CFont& font);
    virtual void PaintContent(int contentId, CDC& dc, CFont& font, const CRect& rect);
    // TRIGGER codes other than the tick and the box's content.
    virtual void OnTrigger(int code, LPARAM lParam);
    // The whole screen is shown: the reveal has ended, or there was none (NOEFFECT).
    virtual void OnRevealed() {}

    // The game the screen shows: the view's document, else the main frame's.
    CTamrelDoc* Doc() const;
    // The picture copied with its top left at the point; nothing when none is held. Its conversion
    // to the screen's pixels is kept in converted (one for each picture the screen holds) for the
    // next paint.
    static void DrawPicture(CDC& dc, const CPicture24& picture, CConvertedPicture& converted, CPoint at);
    // Texts: one line, vertically centred, transparent.
    static void DrawLine(CDC& dc, const CString& text, const CRect& rect, COLORREF color, UINT align = DT_LEFT);
    static void InvertRectangle(CDC& dc, const CRect& rect);

    BOOL OnEraseBkgnd(CDC* dc) override;
    // The screens' controls keep the default colours on the black brush.
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlType) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnChar(UINT nChar, UINT repeatCount, UINT flags) override;
    // Enter or Space: during the opening reveal of a screen whose key ends it, the whole screen at
    // once; afterwards PressOk.
    void OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void AnswerContent(MessageContentRecord& record);
    // The whole screen at once, as when the reveal ends.
    void FinishReveal();
    // Converts the background when it changed whole since the last paint.
    void ConvertStaleScreen();

    CPicture24 m_background;
    // The background converted for drawing: shared by every screen on the same reading of an
    // unchanged file (shell/StepScreenBackgrounds.h), or the screen's own conversion of a background
    // it composed. Only read.
    std::shared_ptr<const CSurface> m_screen;
    CBitmap m_ownScreen;         // the conversion of a composed background
    bool m_bScreenStale = false; // the background changed whole and is not converted yet
    CStepScreenButtons m_buttons;
    CScreenWipe m_wipe;
    CRect m_noticeLine = kStepScreenNoticeLine;
    int m_nNotice = 0;
    BOOL m_bBusy = FALSE;
    BOOL m_bClosing = FALSE;
    TurnStep m_closingStep{};
};
