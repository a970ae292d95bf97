#pragma once

#include "game/core/Signal.h"
#include "game/enums/WalkDirectionEnum.h"
#include "game/ui/BaseUI.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace maid {

class BubbleCircleUI;
class Maid;
class MaidPoseAnimationUI;
class MaidWalkAnimationUI;
class Task;

// The figure of one maid: a small walking figure facing one of four ways, or a large one in
// one of four poses, with a bubble above the walker showing her task and the work left.
// It follows her task signals, turns or changes pose on a click the press gate admits, and
// changes pose when play time is switched.
//
// Nothing it listens to keeps it alive: a figure that its holder drops is freed, leaves its
// maid's signals at once and the play-time signal when the next figure is made.
class MaidUI : public BaseUI {
    struct Key { };

public:
    static constexpr double BUBBLE_Y = -60;
    static constexpr double FADE_IN_SECONDS = 0.6;

    // Made shared at once, as it listens to the play-time switch from its construction on.
    static std::shared_ptr<MaidUI> create();
    explicit MaidUI(Key);
    ~MaidUI() override;

    // Fades the whole figure in from transparent.
    pf::tween::TweenHandle fadeIn();
    // Shows the walk view walking that way.
    MaidUI& changeDirection(WalkDirectionEnum direction);
    MaidUI& nextPose();
    // Shows the walk view stopped on whatever it drew last.
    MaidUI& pauseFacingForward();
    // Shows the pose view in pose `poseNumber` mod 4 and hides the bubble; nothing before `setup`.
    MaidUI& showPose(int32_t poseNumber = 0);
    // Follows `maid` from now on (and no longer the maid shown before).
    MaidUI& setup(std::shared_ptr<Maid> maid);

    // The picture of one task of the task's kind; throws for a task without a kind.
    static std::string crossPath(const Task& task);

    Signal clicked; // with the figure, after every click on it
    std::shared_ptr<Maid> model;
    const std::shared_ptr<MaidWalkAnimationUI> animation;
    const std::shared_ptr<MaidPoseAnimationUI> pose;
    const std::shared_ptr<BubbleCircleUI> taskDecal;
    std::optional<WalkDirectionEnum> facing;
    int32_t poseFrame { 0 };

private:
    void onTaskCompleted(const Dynamic& data);
    void onTaskChanged(const Dynamic& data);
    void onTaskClaimed(const Dynamic& data);
    void onPlayTimeChanged(const Dynamic& data);
    void onMaidPoseFondle();
    void onMaidAnimationFondle();
    void onMaidFondle();

    void followTasks();
    void stopFollowingTasks();

    bool walkViewShowing() const;
    bool poseViewShowing() const;
    void showView(const std::shared_ptr<pf::display::DisplayObject>& view,
        const std::shared_ptr<pf::display::DisplayObject>& other);
    void drawBubble();

    std::shared_ptr<MaidUI> self() { return std::static_pointer_cast<MaidUI>(shared_from_this()); }

    // Made once by `create`, each holding the figure weakly, and kept so that they can be
    // taken off a maid's signals again.
    Listener m_taskClaimedListener;
    Listener m_taskChangedListener;
    Listener m_taskCompletedListener;
};

} // namespace maid
