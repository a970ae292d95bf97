#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Event.h"
#include "platform/display/EventDispatcher.h"
#include "platform/runtime/Object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace maid {

// A picture that shows one frame at a time and, while playing, picks the frame from the clock
// at every enter-frame event, so that all animations of one rate and list stay in step and a
// late frame skips pictures instead of slowing them. Its owner places `artwork`; a subclass
// says how a frame number becomes a picture.
class AnimationUI : public pf::rt::Object {
public:
    static constexpr int32_t DEFAULT_FRAMES_PER_SECOND = 5;

    ~AnimationUI() override;
    AnimationUI(const AnimationUI&) = delete;
    AnimationUI& operator=(const AnimationUI&) = delete;

    // Draws the first frame of the list, or frame 0 when the list is empty; starts nothing.
    virtual void drawFirst();
    // The frames to cycle through from the next enter-frame event or drawFirst; draws nothing.
    virtual const std::vector<int32_t>& setFrames(std::vector<int32_t> frames);
    virtual void setFramesPerSecond(int32_t fps);
    // Ends the clock-driven drawing; the picture last drawn stays.
    virtual void stop();
    // Starts the clock-driven drawing; playing again keeps one listener.
    virtual void play();
    // Draws the frame the clock selects while the picture is on the stage. Throws when the
    // frame list is empty.
    virtual void onEnterFrame(const std::shared_ptr<pf::display::Event>& event);
    virtual void draw(int32_t frame) = 0;

    const std::vector<int32_t>& get_frames() const { return m_frames; }

    const std::shared_ptr<pf::display::Bitmap> artwork { std::make_shared<pf::display::Bitmap>(nullptr, false) };

protected:
    AnimationUI() = default;

private:
    void removeEnterFrameListener();

    std::vector<int32_t> m_frames { 0 };
    int32_t m_fps { DEFAULT_FRAMES_PER_SECOND };
    std::optional<pf::display::ListenerId> m_enterFrameListener;
};

} // namespace maid
