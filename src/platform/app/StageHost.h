#pragma once

#include "platform/app/FrameLoop.h"
#include "platform/display/Stage.h"

#include <memory>
#include <string_view>

namespace pf::app {

// The stage as a backend drives it: joined to a frame loop (every frame tells the display
// objects' "enterFrame" listeners), and fed input and resizes each as one platform event, in
// which an error is reported and dropped while the game goes on.
class StageHost {
public:
    StageHost(int width, int height, double frameRate);
    ~StageHost();
    StageHost(const StageHost&) = delete;
    StageHost& operator=(const StageHost&) = delete;

    const std::shared_ptr<display::Stage>& stage() const { return m_stage; }
    FrameLoop& loop() { return m_loop; }

    void mouseMove(double x, double y);
    void mouseDown(double x, double y);
    void mouseUp(double x, double y);
    void keyDown(int keyCode, int charCode, bool ctrl, bool shift);
    void keyUp(int keyCode, int charCode, bool ctrl, bool shift);
    void textInput(std::string_view text);
    void resize(int width, int height);

private:
    std::shared_ptr<display::Stage> m_stage;
    FrameLoop m_loop;
    FrameLoop::ListenerId m_enterFrame = 0;
};

} // namespace pf::app
