/*
 * Shows an estate's monthly tasks as a ring of spring circles around a back circle. setup builds
 * the circles, and changeEstate moves the monthly-totals listener from the old estate to the new
 * one before redrawing. update reads the estate's task records and gives each circle its kind's
 * colour and icon, a radius from its tasks a month and a place on the ring. A missing estate,
 * estate type or task kind throws, and so do more records than circles.
 */
#include "game/ui/EstateTaskGeneratorUI.h"

#include "game/Main.h"
#include "game/controller/EventBus.h"
#include "game/dbvos/AssetRow.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/dbvos/EstateTaskRow.h"
#include "game/dbvos/EstateTypeRow.h"
#include "game/model/Estate.h"
#include "platform/runtime/ValueText.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace maid {

namespace {

// A disc whose area grows with the tasks a month, 10 pixels wider than that.
double radiusFor(int32_t tasksPerMonth)
{
    // Widened to 64 bits before multiplying so a large monthly count cannot overflow. Example: 4
    // tasks a month gives 4000, √4000 ≈ 63.25, divided by π ≈ 20.13, plus 10 ≈ 30.13 pixels.
    auto scaled = static_cast<int64_t>(tasksPerMonth) * 1000;
    return std::sqrt(static_cast<double>(scaled)) / std::numbers::pi + EstateTaskGeneratorUI::SIZE_BASE;
}

} // namespace

void EstateTaskGeneratorUI::setup()
{
    for (int i = 0; i < CIRCLES; ++i) {
        auto circle = std::make_shared<EstateCircleUI>();
        circles.push_back(circle);
        artwork->addChild(circle->artwork);
    }
    backCircle = std::make_shared<EstateCircleUI>();
    backCircle->setIcon(AssetRow::pathOf(Main::getAsset(HOUSEHOLD_ASSET)));
    // Index 0 puts the back circle beneath all five task circles added before it.
    artwork->addChildAt(backCircle->artwork, 0);
}

void EstateTaskGeneratorUI::changeEstate(const std::shared_ptr<Estate>& estate)
{
    if (!estate)
        throw std::runtime_error("Cannot show the task generator of a missing estate.");
    auto listener
        = Listener::weakMethod(weakSelf<EstateTaskGeneratorUI>().lock(), &EstateTaskGeneratorUI::onTasksChanged);
    // Only one estate is followed at a time: on the first call there is nothing to detach, and
    // later calls drop the previous estate's listener before adding the new one.
    if (currentEstate)
        currentEstate->getTasks()->monthlyTotalsChanged.remove(listener);
    currentEstate = estate;
    currentEstate->getTasks()->monthlyTotalsChanged.add(listener);
    // The refresh is requested first and the circles are drawn at once; later totals arrive
    // through onTasksChanged.
    EventBus::requestMonthlyTaskTotalRefresh.dispatch(shared_from_this());
    update();
}

void EstateTaskGeneratorUI::onTasksChanged(const Dynamic&) { update(); }

void EstateTaskGeneratorUI::update()
{
    if (!currentEstate)
        throw std::runtime_error("Cannot update EstateTaskGeneratorUI, no estate set.");
    int32_t offset = currentEstate->getIndex();
    const auto& type = currentEstate->getType();
    const auto& records = currentEstate->getTasks()->getTaskRecords();
    auto count = static_cast<int32_t>(records.size());
    // Compared as sizes before any circle is touched, so a sixth record throws with the ring
    // unchanged.
    if (records.size() > circles.size())
        throw std::runtime_error("Cannot update EstateTaskGeneratorUI, " + pf::rt::formatInt(count)
            + " task records for " + pf::rt::formatInt(static_cast<int32_t>(circles.size())) + " circles.");
    if (!type)
        throw std::runtime_error(
            "Cannot update EstateTaskGeneratorUI, the estate " + currentEstate->getName() + " has no estate type.");

    // With no records the loop never runs, so the division by count below cannot meet zero.
    for (int32_t i = 0; i < count; ++i) {
        const auto& record = *records[static_cast<size_t>(i)];
        auto& circle = *circles[static_cast<size_t>(i)];
        auto kind = Main::dataModel().ESTATE_TASK->getRowCast(record.getTypeId());
        if (!kind)
            throw std::runtime_error(
                "Cannot update EstateTaskGeneratorUI, there is no task kind " + pf::rt::formatInt(record.getTypeId()));
        // A colour text that does not parse gives 0, black.
        int colour = pf::rt::parseInt(kind->colour).value_or(0);
        int32_t tasksPerMonth = record.getFrequencyPerMonth();
        double orbit = INNER_ORBIT;
        // A kind with no tasks a month, or a negative count, shrinks to nothing, loses its icon
        // and stays at the inner orbit.
        if (tasksPerMonth > 0) {
            double size = radiusFor(tasksPerMonth);
            circle.animateSize(colour, size);
            circle.setIcon(AssetRow::pathOf(kind->get_icon()));
            // The orbit is the circle's centre, so adding the radius keeps its inner edge at 60.
            // Example: radius 30.13 puts the centre at 90.13.
            orbit += size;
        } else {
            circle.animateSize(colour, 0);
            circle.clear();
        }
        // The remainder keeps the sign of i + offset: an estate outside the list turns the ring back a step.
        double angle = ((i + offset) % count) * (360.0 / count);
        // Example: five records, estate index 2, i = 4: (4 + 2) % 5 = 1, so 72 degrees.
        circle.animatePolar(angle, orbit);
    }
    // Redrawn on every update, so the back circle always shows the current type's icon in black at
    // radius 50.
    backCircle->setIcon(AssetRow::pathOf(type->get_icon()));
    backCircle->animateSize(BACK_COLOUR, BACK_RADIUS);
}

} // namespace maid
