#pragma once
// The back end of a real session: one SDL host window that shows the visible part of the desktop
// (the main frame from its menu bar down) magnified by a whole factor, and SDL input turned into
// desktop events. SDL itself stays inside SdlBackend.cpp.
#include <memory>
#include <string>

#include "platform/Backend.h"
#include "platform/PresentedFrame.h"
#include "platform/WinTypes.h"

class CSdlBackend : public IBackend {
    struct Token {
        explicit Token() = default;
    };

public:
    // The logical desktop: exactly as wide as the main frame's 800-pixel client area, so the frame
    // takes its narrow-screen place (x = -(edge + dlgframe), y = 0) and the host window, which
    // shows it from the menu bar down, covers all of the desktop but the frame's caption. Windows
    // the game puts at the screen's corners or centres on the screen stay on view. No task bar:
    // the host system's lies outside our window.
    static constexpr CSize kDesktopSize{800, 519 + kMetricCaption + kMetricMenu + 2 * (kMetricDlgFrame + kMetricEdge)};
    // Waits are cut into slices this long, so a lost wake-up costs at most this much.
    static constexpr int kMaxWaitMs = 100;

    // Opens the video subsystem and the (still hidden) host window. Null with SDL's reason in
    // 'error' when there is no display to open.
    static std::unique_ptr<CSdlBackend> Create(std::string& error);
    explicit CSdlBackend(Token);
    ~CSdlBackend() override;
    CSdlBackend(const CSdlBackend&) = delete;
    CSdlBackend& operator=(const CSdlBackend&) = delete;

    void SetDesktop(CSize screen, const CRect& workArea);

    // IBackend
    bool IsHeadless() const override { return false; }
    IClock& Clock() override { return m_clock; }
    CSize GetScreenSize() const override { return m_screen; }
    CRect GetWorkArea() const override { return m_workArea; }
    // The first frame (and any change of the visible size) sizes the host window and shows it.
    // Only the rectangles that changed since the last frame go to the texture; a frame that
    // changed nothing is not drawn again unless the window was exposed, shown or restored, or the
    // renderer lost its textures (then the whole frame goes again).
    void Present(const CSurface& desktop, const CRect& visible, const CRect& changed) override;
    bool PollEvent(InputEvent& event) override;
    bool WaitEvent(std::uint64_t deadlineMs) override; // never false: the user can always act
    void Wake() override;                              // safe from any thread
    const InputState& State() const override { return m_state; }
    void SetTitle(const CString& titleCp932) override;
    void WarpMouse(CPoint desktopPt) override; // only inside the view; the system may ignore it
    void SetCursorShape(CursorShape shape) override;
    // Typed characters arrive only while text input is on. It is on from the start.
    void SetTextInput(bool on) override;
    bool ReadPresented(CSurface& out) override;

    int Scale() const { return m_scale; }
    // SDL's video driver and renderer, e.g. "x11 opengl", for the benchmark's record.
    std::string RendererName() const;
    // Draws the last frame again and reads back what the renderer made of it, magnified.
    bool ReadRendered(CSurface& out);

private:
    struct Impl;
    bool TranslateEvent(const void* sdlEvent, InputEvent& event);
    CSize HostSize() const;

    std::unique_ptr<Impl> m_impl;
    CMonotonicClock m_clock;
    CSize m_screen = kDesktopSize;
    CRect m_workArea{CPoint(0, 0), kDesktopSize};
    InputState m_state;
    CPresentedFrame m_presented;
    CRect m_visible;
    int m_scale = 1;
    CPoint m_pointer;
};
