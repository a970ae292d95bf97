#pragma once

#include "platform/app/StageHost.h"
#include "platform/display/BitmapData.h"
#include "platform/render/Renderer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace pf::app {

struct WindowOptions {
    std::string title;
    int width = 960;
    int height = 540;
    double frameRate = 24;
    uint32_t background = 0x000000;
    // Borderless over the whole display, at the display's size, instead of width by height.
    bool fullScreen = false;
};

// The game's real window: a resizable desktop window (or the whole display) whose stage is
// the window's size in pixels, fed the mouse, the keys and typed text, running frames at the
// frame rate by the clock and drawing only when the display changed since the last picture shown.
class SdlWindow {
public:
    // Throws when the window system cannot give a window, and when there is no desktop session
    // to show one in: a window nobody can see would leave the program running for ever.
    explicit SdlWindow(const WindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    const std::shared_ptr<display::Stage>& stage() const { return m_host.stage(); }
    StageHost& host() { return m_host; }

    // Runs until the window is closed, or until `seconds` have passed when given.
    void run(std::optional<double> seconds = std::nullopt);

    int64_t framesRun() const { return m_framesRun; }
    int64_t framesDrawn() const { return m_framesDrawn; }

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void fitToWindow();
    void drawIfChanged();

    WindowOptions m_options;
    StageHost m_host;
    render::Renderer m_renderer;
    SDL_Window* m_window = nullptr;
    std::unique_ptr<display::BitmapData> m_frame;
    uint64_t m_drawnRevision = 0;
    bool m_mustPresent = true;
    bool m_open = true;
    int64_t m_framesRun = 0;
    int64_t m_framesDrawn = 0;
};

} // namespace pf::app
