#include "game/ui/MaidUI.h"

#include "game/animation/MaidFrameWalkRenderer.h"
#include "game/animation/MaidPoseAnimationUI.h"
#include "game/animation/MaidWalkAnimationUI.h"
#include "game/controller/EventBus.h"
#include "game/dbvos/AssetRow.h"
#include "game/dbvos/EstateTaskRow.h"
#include "game/model/Maid.h"
#include "game/ui/BubbleCircleUI.h"
#include "game/ui/PressGate.h"
#include "platform/runtime/ValueText.h"
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace maid {

namespace {

constexpr int32_t POSE_COUNT = 4;
constexpr double BUBBLE_MIN_RADIUS = 15;
constexpr double BUBBLE_GROWTH = 20; // radius added by a whole task's work

// The walk sheet's row for each direction, in the enumeration's order: north, east, south, west.
constexpr std::array<int32_t, 4> WALK_ROW_OF_DIRECTION { 3, 1, 0, 2 };

// The whole row of the direction, played in order.
std::vector<int32_t> walkFrames(WalkDirectionEnum direction)
{
    constexpr int32_t columns = MaidFrameWalkRenderer::WALK_FRAMES_COLS;
    int32_t first = WALK_ROW_OF_DIRECTION[static_cast<size_t>(direction)] * columns;
    std::vector<int32_t> frames;
    for (int32_t column = 0; column < columns; ++column)
        frames.push_back(first + column);
    return frames;
}

// A click turns the walker clockwise as seen from above, starting from south.
WalkDirectionEnum directionAfter(std::optional<WalkDirectionEnum> facing)
{
    constexpr std::array order { WalkDirectionEnum::SOUTH, WalkDirectionEnum::WEST, WalkDirectionEnum::NORTH,
        WalkDirectionEnum::EAST };
    auto found = facing ? std::find(order.begin(), order.end(), *facing) : order.end();
    auto next = found == order.end() ? 0 : (found - order.begin() + 1) % order.size();
    return order[next];
}

const EstateTaskRow& kindOf(const Task& task)
{
    if (!task.type)
        throw std::runtime_error("Cannot show a task without a kind.");
    return *task.type;
}

// Figures whose play-time entries are on the event bus. At exit the bus may be destroyed
// before the last figures, so a figure does not leave it in its destructor: the entries of
// freed figures are taken out whenever a figure is made.
struct PlayTimeEntry {
    std::weak_ptr<MaidUI> figure;
    Listener listener;
};

std::vector<PlayTimeEntry>& playTimeEntries()
{
    static std::vector<PlayTimeEntry> entries;
    return entries;
}

void removePlayTimeEntriesOfFreedFigures()
{
    std::erase_if(playTimeEntries(), [](const PlayTimeEntry& entry) {
        if (!entry.figure.expired())
            return false;
        EventBus::playTimeChanged.remove(entry.listener);
        return true;
    });
}

} // namespace

std::shared_ptr<MaidUI> MaidUI::create()
{
    auto figure = std::make_shared<MaidUI>(Key {});
    std::weak_ptr<MaidUI> weakFigure = figure;
    figure->listen(pf::display::MouseEvent::CLICK, [weakFigure] {
        if (auto alive = weakFigure.lock())
            alive->onMaidFondle();
    });
    figure->m_taskClaimedListener = Listener::weakMethod(figure, &MaidUI::onTaskClaimed);
    figure->m_taskChangedListener = Listener::weakMethod(figure, &MaidUI::onTaskChanged);
    figure->m_taskCompletedListener = Listener::weakMethod(figure, &MaidUI::onTaskCompleted);

    // First: a freed figure may have had this one's address, and so the same listener identity.
    removePlayTimeEntriesOfFreedFigures();
    auto playTimeListener = Listener::weakMethod(figure, &MaidUI::onPlayTimeChanged);
    EventBus::playTimeChanged.add(playTimeListener);
    playTimeEntries().push_back({ figure, playTimeListener });
    return figure;
}

MaidUI::MaidUI(Key)
    : animation(std::make_shared<MaidWalkAnimationUI>())
    , pose(std::make_shared<MaidPoseAnimationUI>())
    , taskDecal(std::make_shared<BubbleCircleUI>())
{
}

// The maid outlives her figure (it holds her), so her signals are still there to leave.
MaidUI::~MaidUI() { stopFollowingTasks(); }

std::string MaidUI::crossPath(const Task& task) { return AssetRow::pathOf(kindOf(task).get_cross()); }

pf::tween::TweenHandle MaidUI::fadeIn()
{
    pf::tween::apply(artwork, { { "alpha", 0 } });
    return pf::tween::tween(artwork, FADE_IN_SECONDS, { { "alpha", 1 } });
}

MaidUI& MaidUI::changeDirection(WalkDirectionEnum direction)
{
    facing = direction;
    animation->setFrames(walkFrames(direction));
    animation->play();
    showView(animation->artwork, pose->artwork);
    return *this;
}

MaidUI& MaidUI::nextPose() { return showPose(poseFrame + 1); }

MaidUI& MaidUI::pauseFacingForward()
{
    animation->setFrames({ 0 });
    animation->stop();
    showView(animation->artwork, pose->artwork);
    return *this;
}

MaidUI& MaidUI::showPose(int32_t poseNumber)
{
    if (!model)
        return *this;
    poseFrame = (poseNumber % POSE_COUNT + POSE_COUNT) % POSE_COUNT;
    pose->maid = model;
    pose->setFrames({ poseFrame });
    pose->drawFirst();
    center(*pose->artwork);
    animation->stop();
    showView(pose->artwork, animation->artwork);
    taskDecal->hide();
    return *this;
}

MaidUI& MaidUI::setup(std::shared_ptr<Maid> maid)
{
    if (!maid)
        throw std::runtime_error("Cannot set up a maid figure without a maid.");
    stopFollowingTasks();
    model = std::move(maid);
    followTasks();

    artwork->addChild(animation->artwork);
    artwork->addChild(taskDecal->artwork);
    animation->maid = model;
    animation->drawFirst();
    center(*animation->artwork);
    pauseFacingForward();
    onTaskClaimed(model);
    return *this;
}

void MaidUI::followTasks()
{
    model->taskClaimed.add(m_taskClaimedListener);
    model->taskInProgress->changed.add(m_taskChangedListener);
    model->taskCompleted.add(m_taskCompletedListener);
}

void MaidUI::stopFollowingTasks()
{
    if (!model)
        return;
    model->taskClaimed.remove(m_taskClaimedListener);
    model->taskInProgress->changed.remove(m_taskChangedListener);
    model->taskCompleted.remove(m_taskCompletedListener);
}

void MaidUI::onTaskClaimed(const Dynamic&)
{
    if (!model->hasTask())
        return;
    taskDecal->setIcon(crossPath(*model->taskInProgress));
    drawBubble();
    taskDecal->move(0, BUBBLE_Y);
    taskDecal->popIn();
    changeDirection(WalkDirectionEnum::SOUTH);
}

void MaidUI::onTaskChanged(const Dynamic& data)
{
    if (!data.isNull())
        drawBubble();
}

void MaidUI::onTaskCompleted(const Dynamic&)
{
    taskDecal->popOut();
    pauseFacingForward();
    EventBus::maidUITaskCompleted.dispatch(self());
}

void MaidUI::drawBubble()
{
    const Task& task = *model->taskInProgress;
    auto colour = pf::rt::parseInt(kindOf(task).colour);
    taskDecal->draw(colour, std::nullopt, task.asPercent() * BUBBLE_GROWTH + BUBBLE_MIN_RADIUS);
}

void MaidUI::onPlayTimeChanged(const Dynamic&)
{
    if (poseViewShowing())
        nextPose();
}

void MaidUI::onMaidFondle()
{
    // On the estate a click opens her page, which would replace the screen a pending press acts on.
    PressGate::actOnPress(*artwork, [this] {
        if (walkViewShowing())
            onMaidAnimationFondle();
        else
            onMaidPoseFondle();
    });
}

void MaidUI::onMaidAnimationFondle()
{
    changeDirection(directionAfter(facing));
    clicked.dispatch(self());
}

void MaidUI::onMaidPoseFondle()
{
    nextPose();
    clicked.dispatch(self());
}

bool MaidUI::walkViewShowing() const { return animation->artwork->parent() == artwork.get(); }

bool MaidUI::poseViewShowing() const { return pose->artwork->parent() == artwork.get(); }

void MaidUI::showView(
    const std::shared_ptr<pf::display::DisplayObject>& view, const std::shared_ptr<pf::display::DisplayObject>& other)
{
    if (other->parent() == artwork.get())
        artwork->removeChild(other);
    artwork->addChild(view);
}

} // namespace maid
