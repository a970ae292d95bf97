#pragma once

#include "platform/app/HeadlessFrames.h"
#include "platform/app/StageHost.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pf::app {

// The game without a window, for tests: a stage on a manual clock, frames stepped by hand,
// the pointer and keys scripted at stage coordinates, display objects found by type or text,
// and the stage rendered to a picture. While it lives, its clock is the process clock and
// the tween engine starts empty.
class HeadlessApp {
public:
    HeadlessApp(int width = 960, int height = 540, int frameRate = 24);

    const std::shared_ptr<display::Stage>& stage() const { return m_host.stage(); }
    StageHost& host() { return m_host; }

    void step(int frames = 1);
    // Steps whole frames until at least `seconds` more have passed on the clock.
    void stepSeconds(double seconds);
    int64_t now() const;

    void moveTo(double x, double y);
    void press(double x, double y);
    void release(double x, double y);
    void click(double x, double y);
    // A click in the middle of the object's drawn bounds on the stage.
    void clickOn(const display::DisplayObject& object);
    // A key pressed and released.
    void pressKey(int keyCode, int charCode = 0, bool ctrl = false, bool shift = false);
    void type(std::string_view text);

    // Every object on the stage of class T, in drawing order (back to front).
    template <class T> std::vector<std::shared_ptr<T>> findAll() const
    {
        std::vector<std::shared_ptr<T>> found;
        visit([&found](const std::shared_ptr<display::DisplayObject>& object) {
            if (auto typed = std::dynamic_pointer_cast<T>(object))
                found.push_back(typed);
        });
        return found;
    }
    // The first text field on the stage showing exactly `text`; null when none does.
    std::shared_ptr<display::TextField> findText(std::string_view text) const;

    display::BitmapData render(uint32_t background = 0x000000);
    void renderToPng(const std::string& path, uint32_t background = 0x000000);

private:
    void visit(const std::function<void(const std::shared_ptr<display::DisplayObject>&)>& call) const;

    StageHost m_host;
    HeadlessFrames m_frames;
    render::Renderer m_renderer;
};

} // namespace pf::app
