#include "platform/app/SdlWindow.h"

#include "platform/app/SdlKeys.h"
#include "platform/display/Revision.h"
#include "platform/runtime/Clock.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pf::app {
namespace {

[[noreturn]] void failWith(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

[[noreturn]] void failWithoutDesktop(const std::string& detail)
{
    throw std::runtime_error(
        "Cannot open the window without a desktop session: an X11 or Wayland display is needed (" + detail + ").");
}

// Without a display the window system falls back on drivers that show nothing.
bool showsNothing(std::string_view videoDriver) { return videoDriver == "offscreen" || videoDriver == "dummy"; }

// Frame times are kept in fractions of a millisecond, so that 24 frames a second do not drift.
double nowMs() { return static_cast<double>(rt::getTimer()); }

} // namespace

SdlWindow::SdlWindow(const WindowOptions& options)
    : m_options(options)
    , m_host(options.width, options.height, options.frameRate)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        failWithoutDesktop(SDL_GetError());
    if (std::string driver = SDL_GetCurrentVideoDriver(); showsNothing(driver)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        failWithoutDesktop("the window system found only its \"" + driver + "\" video driver");
    } else if (driver == "x11") {
        // The frames are drawn in software: X11 takes them as they are, where a graphics driver
        // would copy each once more (and, without a graphics card, draw that copy in software).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN;
    SDL_Rect place { int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), options.width, options.height };
    if (options.fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
        // Placed over the display as well: without a window manager to honour the full-screen
        // request the window would keep its asked-for size.
        SDL_GetDisplayBounds(0, &place);
    }
    m_window = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h, flags);
    if (!m_window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        failWith("Cannot open the window");
    }
    SDL_StartTextInput();
    fitToWindow();
}

SdlWindow::~SdlWindow()
{
    SDL_StopTextInput();
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit(); // also ends the session-bus link the window system opened
}

void SdlWindow::fitToWindow()
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    width = std::clamp(width, 1, display::BitmapData::MAX_SIDE);
    height = std::clamp(height, 1, display::BitmapData::MAX_SIDE);
    if (m_frame && m_frame->width() == width && m_frame->height() == height)
        return;
    m_frame = std::make_unique<display::BitmapData>(width, height, false, 0xFF000000);
    m_mustPresent = true;
    m_host.resize(width, height);
}

void SdlWindow::run(std::optional<double> seconds)
{
    double period = 1000.0 / m_host.stage()->frameRate();
    double start = nowMs();
    double nextFrame = start;
    m_open = true;
    while (m_open && (!seconds || nowMs() - start < *seconds * 1000)) {
        // Sleep in the window system until an event arrives or the next frame is due.
        SDL_Event event;
        int wait = static_cast<int>(std::ceil(std::max(0.0, nextFrame - nowMs())));
        if (SDL_WaitEventTimeout(&event, wait)) {
            handle(event);
            while (m_open && SDL_PollEvent(&event))
                handle(event);
        }
        double now = nowMs();
        if (now < nextFrame)
            continue;
        nextFrame = std::max(nextFrame + period, now - period); // a late frame is not made up twice over
        m_host.loop().advanceFrame();
        ++m_framesRun;
        drawIfChanged();
    }
}

void SdlWindow::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        m_open = false;
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event);
        break;
    case SDL_MOUSEMOTION:
        m_host.mouseMove(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            m_host.mouseDown(event.button.x, event.button.y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            m_host.mouseUp(event.button.x, event.button.y);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        Uint16 modifiers = event.key.keysym.mod;
        bool shift = (modifiers & KMOD_SHIFT) != 0;
        bool ctrl = (modifiers & KMOD_CTRL) != 0;
        StageKey key = stageKeyOf(event.key.keysym.sym, shift, (modifiers & KMOD_CAPS) != 0);
        if (event.type == SDL_KEYDOWN)
            m_host.keyDown(key.keyCode, key.charCode, ctrl, shift);
        else
            m_host.keyUp(key.keyCode, key.charCode, ctrl, shift);
        break;
    }
    case SDL_TEXTINPUT:
        m_host.textInput(event.text.text);
        break;
    default:
        break;
    }
}

void SdlWindow::handleWindowEvent(const SDL_Event& event)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        fitToWindow();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        m_mustPresent = true;
        break;
    case SDL_WINDOWEVENT_CLOSE:
        m_open = false;
        break;
    default:
        break;
    }
}

void SdlWindow::drawIfChanged()
{
    bool changed = display::Revision::current() != m_drawnRevision;
    if (changed) {
        m_renderer.renderStage(*m_host.stage(), *m_frame, m_options.background);
        m_drawnRevision = display::Revision::current();
        ++m_framesDrawn;
    }
    if (!changed && !m_mustPresent)
        return;
    // Asked for at every picture: the window system may replace the surface on a resize.
    SDL_Surface* surface = SDL_GetWindowSurface(m_window);
    if (!surface)
        failWith("Cannot draw in the window");
    int width = std::min(surface->w, m_frame->width());
    int height = std::min(surface->h, m_frame->height());
    if (SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ARGB8888, m_frame->pixels(), m_frame->stride(),
            surface->format->format, surface->pixels, surface->pitch)
        != 0)
        failWith("Cannot draw in the window");
    SDL_UpdateWindowSurface(m_window);
    m_mustPresent = false;
}

} // namespace pf::app
