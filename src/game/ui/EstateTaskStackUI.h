#pragma once

#include "game/ui/BaseUI.h"
#include "game/ui/BitmapUI.h"
#include "platform/display/Bitmap.h"

#include <memory>
#include <vector>

namespace maid {

class EstateTaskRow;

// One task kind's waiting tasks: up to five copies of the kind's cross picture piled upward,
// each half covering the one below, with a trend arrow above telling how much the count
// changed at the last update and the kind's cross beside it. Copies zoom in and out.
class EstateTaskStackUI : public BaseUI {
public:
    static constexpr int COPIES = 5;
    static constexpr double ZOOM_STAGGER_SECONDS = 0.02;
    static constexpr int ARROW_GAP = 20;
    static constexpr int BALANCED_ARROW = 57;

    const std::shared_ptr<EstateTaskRow>& getCurrentTaskType() const { return currentTaskType; }
    // Shows the arrow for a change of the count: up or down, low, medium or high.
    virtual void changeIndicator(int change);
    // The top copy zooms in again, for a task lost at a full pile.
    virtual void flashTop();
    // Brings the pile to `count` copies of the kind with zooms, staggered from the lowest
    // copy that changes, and shows the net change on the arrow.
    virtual void updateTo(int count, const std::shared_ptr<EstateTaskRow>& type);
    // Copies below `count` shown and the rest hidden, at once; the arrow stays.
    virtual void displayTo(int count);
    // Builds a full pile of the kind and a balanced arrow.
    virtual void setup(const std::shared_ptr<EstateTaskRow>& type);

    // Index 0 is the lowest copy, 4 the top one.
    std::vector<std::shared_ptr<BitmapUI>> tasks;
    const std::shared_ptr<pf::display::Bitmap> indicator { std::make_shared<pf::display::Bitmap>() };
    const std::shared_ptr<pf::display::Bitmap> indicatorCross { std::make_shared<pf::display::Bitmap>() };
    std::shared_ptr<EstateTaskRow> currentTaskType;

private:
    // A copy counts as shown while it is visible and not on its way out: a zoom-out leaves
    // it visible until it ends, and an update arriving before then must see it as gone.
    bool isShown(size_t copy) const;
    void zoomInCopy(size_t copy, int staggerSteps);
    void zoomOutCopy(size_t copy, int staggerSteps);

    std::vector<bool> m_leaving;
};

} // namespace maid
