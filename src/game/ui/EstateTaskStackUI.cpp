/*
 * Animates one pile of a task kind's cross picture with a trend arrow. setup lays out five copies,
 * the arrow and the kind's cross. updateTo zooms copies in or out toward a wanted count and sets
 * the arrow from the net change. displayTo snaps the pile without zooms, and flashTop uses both to
 * replay the top copy. m_leaving runs parallel to tasks and marks copies still zooming out.
 */
#include "game/ui/EstateTaskStackUI.h"

#include "game/Main.h"
#include "game/dbvos/AssetRow.h"
#include "game/dbvos/EstateTaskRow.h"
#include "platform/assets/Assets.h"
#include "platform/runtime/ValueText.h"
#include "platform/tween/Tweener.h"

#include <stdexcept>

namespace maid {

namespace {

std::string crossPath(const std::shared_ptr<EstateTaskRow>& type)
{
    if (!type)
        throw std::runtime_error("Cannot pile the tasks of a missing task kind.");
    return AssetRow::pathOf(type->get_cross());
}

// Asset rows 51 to 53 are the down arrows, 54 to 56 the up arrows, low to high; 57 balanced.
int arrowAsset(int change)
{
    if (change == 0)
        return EstateTaskStackUI::BALANCED_ARROW;
    int magnitude = change > 0 ? change : -change;
    // Example: +3 has magnitude 3, step 1, asset 55; −1 gives step 0, asset 51; ±5 gives step 2.
    int step = magnitude <= 2 ? 0 : magnitude <= 4 ? 1 : 2;
    return (change > 0 ? 54 : 51) + step;
}

void showAsset(pf::display::Bitmap& bitmap, int assetId)
{
    auto row = Main::getAsset(assetId);
    if (!row)
        throw std::runtime_error("There is no asset " + pf::rt::formatInt(assetId) + " for a task stack's arrow.");
    // A missing asset row throws instead of leaving the arrow blank.
    bitmap.setBitmapData(pf::assets::Assets::getBitmapData(row->path));
}

} // namespace

void EstateTaskStackUI::setup(const std::shared_ptr<EstateTaskRow>& type)
{
    currentTaskType = type;
    auto path = crossPath(type);
    for (int k = 0; k < COPIES; ++k) {
        auto copy = std::make_shared<BitmapUI>();
        copy->setup(path);
        double height = copy->artwork->height();
        // Copies step half a height apart. Example: height 40 puts them at y −20, 0, 20, 40, 60.
        // Each later one goes to the front of tasks and behind the earlier ones, so tasks[0] is
        // the lowest, rearmost copy and the top copy draws over the rest.
        copy->move(0, pf::rt::roundToInt(k * height * 0.5) - height * 0.5);
        tasks.insert(tasks.begin(), copy);
        artwork->addChildAt(copy->artwork, 0);
    }
    // Sized after the copies exist, so isShown can index both vectors alike.
    m_leaving.assign(tasks.size(), false);

    showAsset(*indicator, BALANCED_ARROW);
    // The arrow sits its own height plus 20 above the origin, rounded.
    int arrowY = -pf::rt::roundToInt(indicator->height() + ARROW_GAP);
    center(*indicator, 0, arrowY);
    indicatorCross->setBitmapData(pf::assets::Assets::getBitmapData(path));
    // The cross sits half its width to the right of the arrow's position.
    center(*indicatorCross, pf::rt::roundToInt(indicatorCross->width() * 0.5), arrowY);
    artwork->addChild(indicatorCross);
    artwork->addChild(indicator);
}

bool EstateTaskStackUI::isShown(size_t copy) const { return tasks[copy]->get_visible() && !m_leaving[copy]; }

void EstateTaskStackUI::zoomInCopy(size_t copy, int staggerSteps)
{
    m_leaving[copy] = false;
    tasks[copy]->zoomIn().delay(staggerSteps * ZOOM_STAGGER_SECONDS);
}

void EstateTaskStackUI::zoomOutCopy(size_t copy, int staggerSteps)
{
    m_leaving[copy] = true;
    tasks[copy]->zoomOut().delay(staggerSteps * ZOOM_STAGGER_SECONDS);
}

void EstateTaskStackUI::updateTo(int count, const std::shared_ptr<EstateTaskRow>& type)
{
    bool kindChanged = type != currentTaskType;
    // crossPath, and its throw on a null kind, runs only when the kind differs.
    std::string newCross = kindChanged ? crossPath(type) : std::string();
    if (kindChanged)
        currentTaskType = type;
    int change = 0;
    for (size_t i = 0; i < tasks.size(); ++i) {
        // The picture is swapped on every copy before any zoom is decided, shown or not.
        if (kindChanged)
            tasks[i]->setup(newCross);
        bool wanted = static_cast<int>(i) < count;
        if (!wanted && isShown(i)) {
            // Zoom-outs wait longer as change falls. Example: from 5 to 3, copy 3 waits 5 steps
            // (0.10 s) and copy 4 waits 6 (0.12 s). Zoom-ins start at 0 and grow, and the net
            // change, here −2, picks arrow 51.
            zoomOutCopy(i, COPIES - change);
            --change;
        } else if (wanted && !isShown(i)) {
            zoomInCopy(i, change);
            ++change;
        }
    }
    changeIndicator(change);
    if (kindChanged)
        indicatorCross->setBitmapData(pf::assets::Assets::getBitmapData(newCross));
}

void EstateTaskStackUI::displayTo(int count)
{
    // Also clears every leaving mark, so the next updateTo sees exactly what this call shows.
    for (size_t i = 0; i < tasks.size(); ++i) {
        auto& copy = *tasks[i];
        if (static_cast<int>(i) >= count) {
            copy.hide();
        } else if (!isShown(i)) {
            // A copy that zoomed out, or is still zooming out, is brought back whole: its
            // zoom stops here, so that its end cannot hide the copy again.
            pf::tween::apply(copy.artwork, { { "alpha", 1 }, { "scaleX", 1 }, { "scaleY", 1 } });
            copy.show();
        }
        m_leaving[i] = false;
    }
}

void EstateTaskStackUI::flashTop()
{
    // The top copy is hidden at once, then updateTo finds it missing and zooms it in without
    // delay. The net change of +1 shows arrow 54.
    displayTo(COPIES - 1);
    updateTo(COPIES, currentTaskType);
}

void EstateTaskStackUI::changeIndicator(int change) { showAsset(*indicator, arrowAsset(change)); }

} // namespace maid
