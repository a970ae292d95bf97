/*
 * Owns the stage and its frame loop, and wraps each input or resize in one delivered platform
 * event. The stage is built first, then the enter-frame broadcast is registered on the loop for
 * the host's lifetime.
 */
#include "platform/app/StageHost.h"

#include "platform/display/EnterFrameBroadcast.h"
#include "platform/runtime/EventDelivery.h"

#include <string>

namespace pf::app {

StageHost::StageHost(int width, int height, double frameRate)
    : m_stage(display::Stage::create(width, height, frameRate))
{
    // Registered once here, so every advanceFrame ends by broadcasting enterFrame to display
    // objects after tweens advance.
    m_enterFrame = m_loop.addEnterFrameListener(&display::EnterFrameBroadcast::broadcast);
}

// Removes the id saved in the constructor.
StageHost::~StageHost() { m_loop.removeEnterFrameListener(m_enterFrame); }

void StageHost::mouseMove(double x, double y)
{
    // The lambda holds references to the arguments, which live until deliver returns.
    rt::deliver([&] { m_stage->mouseMove(x, y); });
}

void StageHost::mouseDown(double x, double y)
{
    rt::deliver([&] { m_stage->mouseDown(x, y); });
}

void StageHost::mouseUp(double x, double y)
{
    rt::deliver([&] { m_stage->mouseUp(x, y); });
}

void StageHost::keyDown(int keyCode, int charCode, bool ctrl, bool shift)
{
    rt::deliver([&] { m_stage->keyDown(keyCode, charCode, ctrl, shift); });
}

void StageHost::keyUp(int keyCode, int charCode, bool ctrl, bool shift)
{
    rt::deliver([&] { m_stage->keyUp(keyCode, charCode, ctrl, shift); });
}

void StageHost::textInput(std::string_view text)
{
    // The view `text` is captured by reference, so its characters must outlive the delivery.
    rt::deliver([&] { m_stage->textInput(text); });
}

void StageHost::resize(int width, int height)
{
    rt::deliver([&] { m_stage->resize(width, height); });
}

} // namespace pf::app
