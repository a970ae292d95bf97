/*
 * Feeds a row of task stacks from one estate's EstateTasks. setup makes a stack for each task kind
 * whose showOnUI row has id 1. register_ moves the change and lost-task listeners to a new model
 * and updates. Each change redraws the stacks by index, and a lost task flashes the stack of its
 * kind. Stacks pair with records by position alone.
 */
#include "game/ui/EstateTasksUI.h"

#include "game/Main.h"
#include "game/dbvos/BooleanRow.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/dbvos/EstateTaskRow.h"
#include "game/model/EstateTasks.h"

#include <algorithm>
#include <stdexcept>

namespace maid {

void EstateTasksUI::setup()
{
    for (const auto& row : Main::dataModel().ESTATE_TASK->get_rowList()) {
        auto kind = std::dynamic_pointer_cast<EstateTaskRow>(row);
        auto shown = kind ? kind->get_showOnUI() : nullptr;
        // Rows that are not EstateTaskRow, lack showOnUI, or carry an id other than 1 get no
        // stack.
        if (!shown || shown->get_id() != 1)
            continue;
        auto stack = std::make_shared<EstateTaskStackUI>();
        stack->setup(kind);
        double place = static_cast<double>(stacks.size());
        // Example: a stack 40 wide steps 48 apart, at x 0, 48, 96. All sit half their height down.
        stack->move((stack->artwork->width() + STACK_GAP) * place, stack->artwork->height() * 0.5);
        stacks.push_back(stack);
        artwork->addChild(stack->artwork);
    }
}

void EstateTasksUI::register_(const std::shared_ptr<EstateTasks>& model)
{
    if (!model)
        throw std::runtime_error("Cannot follow the task records of a missing estate.");
    auto self = weakSelf<EstateTasksUI>().lock();
    auto onChanged = Listener::weakMethod(self, &EstateTasksUI::onModelChanged);
    auto onLost = Listener::weakMethod(self, &EstateTasksUI::onMaxTasksReached);
    // Skipped on the first registration, when there is no model yet.
    if (tasks) {
        tasks->changed.remove(onChanged);
        tasks->maxUnclaimedTaskReached.remove(onLost);
    }
    tasks = model;
    tasks->changed.add(onChanged);
    tasks->maxUnclaimedTaskReached.add(onLost);
    update();
}

void EstateTasksUI::update()
{
    if (!tasks)
        return;
    const auto& records = tasks->getTaskRecords();
    // Surplus records get no stack, and stacks without a record keep what they showed.
    size_t shown = std::min(stacks.size(), records.size());
    for (size_t i = 0; i < shown; ++i) {
        const auto& record = *records[i];
        stacks[i]->updateTo(
            record.getUnclaimedTaskCount(), Main::dataModel().ESTATE_TASK->getRowCast(record.getTypeId()));
    }
}

void EstateTasksUI::onModelChanged(const Dynamic&) { update(); }

void EstateTasksUI::onMaxTasksReached(const Dynamic& payload)
{
    // A payload that is not an EstateTaskRecord is ignored.
    auto record = payload.as<EstateTaskRecord>();
    if (!record)
        return;
    for (const auto& stack : stacks) {
        const auto& kind = stack->getCurrentTaskType();
        // Stops at the first stack of that kind; none matching means no flash.
        if (kind && kind->get_id() == record->getTypeId()) {
            stack->flashTop();
            return;
        }
    }
}

void EstateTasksUI::reset()
{
    // No zooms, and each arrow keeps its last direction.
    for (const auto& stack : stacks)
        stack->displayTo(0);
}

} // namespace maid
