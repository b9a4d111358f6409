#include "platform/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <vector>

#include "platform/HostView.h"
#include "platform/LeakCheck.h"
#include "platform/Sjis.h"

namespace {

constexpr int kCursorShapes = 5;

constexpr struct {
    SDL_Keycode key;
    UINT vk;
} kKeyTable[] = {
    {SDLK_KP_0, VK_NUMPAD0},
    {SDLK_LEFT, VK_LEFT},
    {SDLK_RIGHT, VK_RIGHT},
    {SDLK_UP, VK_UP},
    {SDLK_DOWN, VK_DOWN},
    {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_HOME, VK_HOME},
    {SDLK_END, VK_END},
    {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},
    {SDLK_RETURN, VK_RETURN},
    {SDLK_RETURN2, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_TAB, VK_TAB},
    {SDLK_BACKSPACE, VK_BACK},
    {SDLK_SPACE, VK_SPACE},
    {SDLK_PAUSE, VK_PAUSE},
    {SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},
    {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},
    {SDLK_APPLICATION, VK_APPS},
    {SDLK_MENU, VK_APPS},
    {SDLK_KP_PLUS, VK_ADD},
    {SDLK_KP_MINUS, VK_SUBTRACT},
    {SDLK_KP_MULTIPLY, VK_MULTIPLY},
    {SDLK_KP_DIVIDE, VK_DIVIDE},
    {SDLK_KP_PERIOD, VK_DECIMAL},
    {SDLK_KP_DECIMAL, VK_DECIMAL},
    {SDLK_PLUS, VK_OEM_PLUS},
    {SDLK_EQUALS, VK_OEM_PLUS}, // the key that carries '+' on a US board
    {SDLK_MINUS, VK_OEM_MINUS},
    {SDLK_PERIOD, VK_OEM_PERIOD},
};

// Letters and digits by the key's meaning in the user's layout, as the game's shortcuts mean them.
UINT VirtualKeyFromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + static_cast<UINT>(key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + static_cast<UINT>(key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + static_cast<UINT>(key - SDLK_F1);
    // SDL numbers the keypad 1-9 then 0.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return VK_NUMPAD0 + 1 + static_cast<UINT>(key - SDLK_KP_1);
    for (const auto& entry : kKeyTable) {
        if (entry.key == key) return entry.vk;
    }
    return 0;
}

int ButtonFromSdl(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

SDL_SystemCursor SystemCursor(CursorShape shape) {
    switch (shape) {
    case CursorShape::Wait:
        return SDL_SYSTEM_CURSOR_WAIT;
    case CursorShape::IBeam:
        return SDL_SYSTEM_CURSOR_IBEAM;
    case CursorShape::Hand:
        return SDL_SYSTEM_CURSOR_HAND;
    case CursorShape::SizeAll:
        return SDL_SYSTEM_CURSOR_SIZEALL;
    case CursorShape::Arrow:
        break;
    }
    return SDL_SYSTEM_CURSOR_ARROW;
}

} // namespace

struct CSdlBackend::Impl {
    bool videoOpen = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    Uint32 wakeEvent = static_cast<Uint32>(-1);
    std::deque<SDL_Event> pending; // taken by WaitEvent, handed out by PollEvent
    SDL_Cursor* cursors[kCursorShapes] = {};
    bool shown = false;
    bool redraw = false;      // the window lost what it showed: draw the frame even if unchanged
    bool textureLost = false; // the renderer was reset: make the texture anew
};

std::unique_ptr<CSdlBackend> CSdlBackend::Create(std::string& error) {
    auto backend = std::make_unique<CSdlBackend>(Token{});
    Impl& m = *backend->m_impl;

    // Nearest neighbour: the magnified pixels must stay the game's crisp pixels.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    // A click that activates the window is still a click, as the game's windows expect.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Ctrl+C and kill end the program as any other; the game's quit question is for its window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    m.videoOpen = true;
    // With no display SDL falls back to drivers that show nothing; a game nobody can see would
    // look hung. They are used only when SDL_VIDEODRIVER asks for them by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* wanted = std::getenv("SDL_VIDEODRIVER");
    for (const char* invisible : {"offscreen", "dummy", "evdev"}) {
        if (driver && std::strcmp(driver, invisible) == 0 && !(wanted && std::strstr(wanted, invisible))) {
            error = std::string("no display found (SDL offers only its \"") + driver + "\" driver)";
            return nullptr;
        }
    }

    m.window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDesktopSize.cx, kDesktopSize.cy,
                                SDL_WINDOW_HIDDEN);
    if (!m.window) {
        error = SDL_GetError();
        return nullptr;
    }
    // No vsync: waiting for the display would hold the 10 ms animation ticks back.
    m.renderer = SDL_CreateRenderer(m.window, -1, 0);
    if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
    if (!m.renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    m.wakeEvent = SDL_RegisterEvents(1);
    if (m.wakeEvent == static_cast<Uint32>(-1)) m.wakeEvent = SDL_USEREVENT;
    SDL_StartTextInput();
    return backend;
}

CSdlBackend::CSdlBackend(Token) : m_impl(std::make_unique<Impl>()) {}

CSdlBackend::~CSdlBackend() {
    Impl& m = *m_impl;
    for (SDL_Cursor*& cursor : m.cursors) {
        if (cursor) SDL_FreeCursor(cursor);
    }
    if (m.texture) SDL_DestroyTexture(m.texture);
    if (m.renderer) SDL_DestroyRenderer(m.renderer);
    if (m.window) SDL_DestroyWindow(m.window);
    PinLoadedLibraries();
    if (m.videoOpen) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The last one out shuts SDL down completely, which also lets go of its system bus connection.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void CSdlBackend::SetDesktop(CSize screen, const CRect& workArea) {
    m_screen = screen;
    m_workArea = workArea;
}

CSize CSdlBackend::HostSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_impl->window, &w, &h);
    return {w, h};
}

void CSdlBackend::Present(const CSurface& desktop, const CRect& visible,
                          const CRect& /*changed: found by the frame comparison*/) {
    Impl& m = *m_impl;
    if (visible.IsRectEmpty()) return;

    if (!m.texture || m.textureLost || visible.Size() != m_visible.Size()) {
        if (m.texture) SDL_DestroyTexture(m.texture);
        m.texture = nullptr;
        m.textureLost = false;
        // A new texture holds nothing yet.
        m_presented.Invalidate();
        // ARGB8888 is the surface's own 0x00RRGGBB word; the unused top byte is not blended.
        m.texture = SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                      visible.Width(), visible.Height());
        if (!m.texture) return;
        SDL_SetTextureBlendMode(m.texture, SDL_BLENDMODE_NONE);

        SDL_Rect usable{0, 0, visible.Width(), visible.Height()};
        const int display = SDL_GetWindowDisplayIndex(m.window);
        if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0)
            SDL_GetDisplayBounds(std::max(display, 0), &usable);
        m_scale = ChooseHostScale(visible.Size(), CSize(usable.w, usable.h), std::getenv("TAMREL_SCALE"));
        SDL_SetWindowSize(m.window, visible.Width() * m_scale, visible.Height() * m_scale);
        if (!m.shown) {
            SDL_SetWindowPosition(m.window, SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(display, 0)),
                                  SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(display, 0)));
            SDL_ShowWindow(m.window);
            m.shown = true;
        }
    }
    m_visible = visible;

    const std::vector<CRect>& changed = m_presented.Update(desktop, visible);
    if (changed.empty() && !m.redraw) return; // the window already shows this frame
    const CSurface& frame = m_presented.Frame();
    for (const CRect& rect : changed) {
        const SDL_Rect area{rect.left, rect.top, rect.Width(), rect.Height()};
        if (SDL_UpdateTexture(m.texture, &area, frame.Row(rect.top) + rect.left, frame.Width() * 4) != 0)
            m_presented.Invalidate();
    }
    // The whole window is drawn: after a present the renderer's back buffer holds nothing usable.
    SDL_RenderClear(m.renderer);
    SDL_RenderCopy(m.renderer, m.texture, nullptr, nullptr);
    SDL_RenderPresent(m.renderer);
    m.redraw = false;
}

bool CSdlBackend::PollEvent(InputEvent& event) {
    Impl& m = *m_impl;
    for (;;) {
        SDL_Event raw;
        if (!m.pending.empty()) {
            raw = m.pending.front();
            m.pending.pop_front();
        } else if (!SDL_PollEvent(&raw)) {
            return false;
        }
        event = InputEvent();
        if (TranslateEvent(&raw, event)) return true;
    }
}

bool CSdlBackend::WaitEvent(std::uint64_t deadlineMs) {
    Impl& m = *m_impl;
    if (!m.pending.empty()) return true;
    const std::uint64_t now = m_clock.NowMs();
    if (deadlineMs <= now) return true;
    const int wait = static_cast<int>(std::min<std::uint64_t>(deadlineMs - now, kMaxWaitMs));
    SDL_Event raw;
    if (SDL_WaitEventTimeout(&raw, wait)) m.pending.push_back(raw);
    return true;
}

void CSdlBackend::Wake() {
    SDL_Event wake{};
    wake.type = m_impl->wakeEvent;
    SDL_PushEvent(&wake);
}

bool CSdlBackend::TranslateEvent(const void* sdlEvent, InputEvent& event) {
    const SDL_Event& raw = *static_cast<const SDL_Event*>(sdlEvent);
    switch (raw.type) {
    case SDL_MOUSEMOTION:
        event.kind = InputEvent::MouseMove;
        event.pt = HostToDesktop(CPoint(raw.motion.x, raw.motion.y), HostSize(), m_visible);
        m_pointer = event.pt;
        // Also heals a release that happened outside the window.
        m_state.buttons[0] = (raw.motion.state & SDL_BUTTON_LMASK) != 0;
        m_state.buttons[1] = (raw.motion.state & SDL_BUTTON_RMASK) != 0;
        m_state.buttons[2] = (raw.motion.state & SDL_BUTTON_MMASK) != 0;
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int button = ButtonFromSdl(raw.button.button);
        if (button < 0) return false;
        event.kind = raw.type == SDL_MOUSEBUTTONDOWN ? InputEvent::ButtonDown : InputEvent::ButtonUp;
        event.button = button;
        event.pt = HostToDesktop(CPoint(raw.button.x, raw.button.y), HostSize(), m_visible);
        m_pointer = event.pt;
        m_state.buttons[button] = raw.type == SDL_MOUSEBUTTONDOWN;
        return true;
    }
    case SDL_MOUSEWHEEL: {
        int steps = raw.wheel.y;
        if (raw.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
        if (steps == 0) return false; // sideways only
        event.kind = InputEvent::Wheel;
        event.wheelDelta = steps * WHEEL_DELTA;
        event.pt = m_pointer;
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // The event's own modifier state, not the live one: later events may already be queued.
        const Uint16 mod = raw.key.keysym.mod;
        m_state.shift = (mod & KMOD_SHIFT) != 0;
        m_state.control = (mod & KMOD_CTRL) != 0;
        m_state.alt = (mod & KMOD_ALT) != 0;
        event.vk = VirtualKeyFromSdl(raw.key.keysym.sym);
        if (event.vk == 0) return false;
        event.kind = raw.type == SDL_KEYDOWN ? InputEvent::KeyDown : InputEvent::KeyUp;
        event.repeat = raw.key.repeat != 0;
        return true;
    }
    case SDL_TEXTINPUT: {
        CString text;
        if (!Utf8ToCp932(raw.text.text, text) || text.IsEmpty()) return false;
        event.kind = InputEvent::Text;
        event.text = std::move(text);
        return true;
    }
    case SDL_QUIT:
        event.kind = InputEvent::Quit;
        return true;
    case SDL_WINDOWEVENT:
        switch (raw.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // What the window showed may be gone: the next present draws it whole.
            m_impl->redraw = true;
            event.kind = InputEvent::Expose;
            return true;
        default:
            return false;
        }
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        // The texture, or what it held, is lost: the next present makes it anew with the whole frame.
        m_impl->textureLost = true;
        event.kind = InputEvent::Expose;
        return true;
    default:
        return false;
    }
}

void CSdlBackend::SetTitle(const CString& titleCp932) {
    SDL_SetWindowTitle(m_impl->window, Cp932ToUtf8(titleCp932.str()).c_str());
}

void CSdlBackend::WarpMouse(CPoint desktopPt) {
    if (!m_visible.PtInRect(desktopPt)) return;
    const CPoint host = DesktopToHost(desktopPt, HostSize(), m_visible);
    SDL_WarpMouseInWindow(m_impl->window, host.x, host.y);
    m_pointer = desktopPt;
}

void CSdlBackend::SetCursorShape(CursorShape shape) {
    const int index = static_cast<int>(shape);
    if (index < 0 || index >= kCursorShapes) return;
    SDL_Cursor*& cursor = m_impl->cursors[index];
    if (!cursor) cursor = SDL_CreateSystemCursor(SystemCursor(shape));
    if (cursor) SDL_SetCursor(cursor);
}

void CSdlBackend::SetTextInput(bool on) {
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

std::string CSdlBackend::RendererName() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    SDL_RendererInfo info{};
    if (!m_impl->renderer || SDL_GetRendererInfo(m_impl->renderer, &info) != 0) info.name = "none";
    return std::string(driver ? driver : "none") + " " + info.name;
}

bool CSdlBackend::ReadPresented(CSurface& out) {
    if (!m_impl->texture) return false;
    out = m_presented.Frame();
    return true;
}

bool CSdlBackend::ReadRendered(CSurface& out) {
    Impl& m = *m_impl;
    if (!m.texture) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m.renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    // The back buffer is undefined after a present, so draw the frame once more before reading.
    SDL_RenderClear(m.renderer);
    SDL_RenderCopy(m.renderer, m.texture, nullptr, nullptr);
    out.Resize(w, h, 0);
    if (SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.Data(), w * 4) != 0) return false;
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = out.Row(y);
        for (int x = 0; x < w; ++x)
            row[x] &= 0x00FFFFFF;
    }
    return true;
}
