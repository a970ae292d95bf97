/*
 * Wraps a StageHost and HeadlessFrames so tests can drive the game without a window. Scripted
 * pointer and key calls go to the host as platform events, frames are stepped on the manual clock,
 * the stage tree is searched depth-first, and the stage is rendered to a bitmap.
 */
#include "platform/app/HeadlessApp.h"

#include "platform/display/Stage.h"
#include "platform/render/CairoImage.h"
#include "platform/runtime/Clock.h"

#include <cmath>

namespace pf::app {

// The header declares m_host before m_frames, so the loop that m_frames binds to already exists
// when the manual clock is installed.
HeadlessApp::HeadlessApp(int width, int height, int frameRate)
    : m_host(width, height, frameRate)
    , m_frames(m_host.loop(), frameRate)
{
}

void HeadlessApp::step(int frames) { m_frames.step(frames); }

void HeadlessApp::stepSeconds(double seconds)
{
    // The span is rounded up to whole milliseconds. For example, half a second at 24 frames a
    // second from time 0 gives a target of 500, so it steps frames 1 to 12, and frame 12 falls at
    // exactly 500. A zero or negative span steps nothing.
    int64_t until = now() + static_cast<int64_t>(std::ceil(seconds * 1000));
    while (now() < until)
        m_frames.step();
}

int64_t HeadlessApp::now() const { return rt::getTimer(); }

void HeadlessApp::moveTo(double x, double y) { m_host.mouseMove(x, y); }
void HeadlessApp::press(double x, double y) { m_host.mouseDown(x, y); }
void HeadlessApp::release(double x, double y) { m_host.mouseUp(x, y); }

void HeadlessApp::click(double x, double y)
{
    // Press and release happen at the same point with no move between them.
    press(x, y);
    release(x, y);
}

void HeadlessApp::clickOn(const display::DisplayObject& object)
{
    // The centre is computed from bounds in stage coordinates, e.g. x 100, width 50 gives 125.
    display::Rectangle bounds = object.getBounds();
    click(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

void HeadlessApp::pressKey(int keyCode, int charCode, bool ctrl, bool shift)
{
    m_host.keyDown(keyCode, charCode, ctrl, shift);
    m_host.keyUp(keyCode, charCode, ctrl, shift);
}

void HeadlessApp::type(std::string_view text) { m_host.textInput(text); }

void HeadlessApp::visit(const std::function<void(const std::shared_ptr<display::DisplayObject>&)>& call) const
{
    // The walk is a std::function so the lambda can call itself. It visits each child before that
    // child's own children, which gives drawing order. The stage itself is never passed to `call`.
    std::function<void(const display::DisplayObjectContainer&)> walk
        = [&](const display::DisplayObjectContainer& parent) {
              for (const auto& child : parent.children()) {
                  call(child);
                  if (auto* container = dynamic_cast<const display::DisplayObjectContainer*>(child.get()))
                      walk(*container);
              }
          };
    walk(*stage());
}

std::shared_ptr<display::TextField> HeadlessApp::findText(std::string_view text) const
{
    // The search is linear over every text field, so the earliest one in drawing order wins.
    for (const auto& field : findAll<display::TextField>()) {
        if (field->text() == text)
            return field;
    }
    return nullptr;
}

display::BitmapData HeadlessApp::render(uint32_t background)
{
    display::BitmapData picture(stage()->stageWidth(), stage()->stageHeight(), true);
    m_renderer.renderStage(*stage(), picture, background);
    return picture;
}

void HeadlessApp::renderToPng(const std::string& path, uint32_t background)
{
    // Renders a fresh picture each call, then writes it as PNG.
    render::writePng(render(background), path);
}

} // namespace pf::app
