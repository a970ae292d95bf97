/*
 * Turns each completed-task announcement into a flying picture. create registers the connector on
 * the event bus, and the handler checks the payload and the target. spawnParticle then takes a
 * particle from the pool, shows the finished task kind's picture on it and tweens it to the
 * target. On arrival the particle goes back to the pool, hidden.
 */
#include "game/ui/TaskParticleConnectorUI.h"

#include "game/controller/EventBus.h"
#include "game/model/Maid.h"
#include "game/ui/BitmapUI.h"
#include "game/ui/MaidUI.h"
#include "platform/tween/Tweener.h"

#include <stdexcept>

namespace maid {

std::shared_ptr<TaskParticleConnectorUI> TaskParticleConnectorUI::create()
{
    auto connector = std::make_shared<TaskParticleConnectorUI>(Key {});
    EventBus::maidUITaskCompleted.add(Listener::weakMethod(connector, &TaskParticleConnectorUI::onMaidUITaskCompleted));
    return connector;
}

TaskParticleConnectorUI::TaskParticleConnectorUI(Key) { }

void TaskParticleConnectorUI::setup(std::shared_ptr<BaseUI> flightTarget) { target = std::move(flightTarget); }

std::shared_ptr<BitmapUI> TaskParticleConnectorUI::grabParticle()
{
    std::shared_ptr<BitmapUI> particle;
    if (recycledParticles.empty()) {
        particle = std::make_shared<BitmapUI>();
        // Only a new particle is added to the artwork; a pooled one is still its child.
        artwork->addChild(particle->artwork);
    } else {
        particle = recycledParticles.back();
        recycledParticles.pop_back();
    }
    particle->show();
    return particle;
}

void TaskParticleConnectorUI::storeParticle(const std::shared_ptr<BitmapUI>& particle)
{
    particle->hide();
    recycledParticles.push_back(particle);
}

void TaskParticleConnectorUI::spawnParticle(const MaidUI& maidUI, const BaseUI& flightTarget)
{
    auto particle = grabParticle();
    particle->setup(MaidUI::crossPath(*maidUI.model->previousTask));
    // Starts 60 pixels above the figure's origin. Both the figure's and the target's positions are
    // used as they are, with no conversion between coordinate spaces.
    particle->move(maidUI.artwork->x(), maidUI.artwork->y() - START_ABOVE_FIGURE);

    // x speeds up while y slows down, so the particle first reaches the target's height and
    // then sweeps sideways into it.
    std::weak_ptr<TaskParticleConnectorUI> connector = weakSelf<TaskParticleConnectorUI>();
    pf::tween::tween(particle->artwork, FLIGHT_SECONDS, { { "x", flightTarget.artwork->x() } })
        .ease(pf::tween::Quad::easeIn)
        .onComplete([connector, particle] {
            // If the connector is gone when the flight ends, the particle is not stored.
            if (auto alive = connector.lock())
                alive->storeParticle(particle);
        });
    // Both tweens last FLIGHT_SECONDS and end together. Only the x tween puts the particle back in
    // the pool.
    pf::tween::tween(particle->artwork, FLIGHT_SECONDS, { { "y", flightTarget.artwork->y() } }, false)
        .ease(pf::tween::Quad::easeOut);
}

void TaskParticleConnectorUI::onMaidUITaskCompleted(const Dynamic& data)
{
    auto maidUI = data.as<MaidUI>();
    // A payload that is not a MaidUI is ignored, but a missing target throws.
    if (!maidUI)
        return;
    if (!target)
        throw std::runtime_error("Cannot send a task particle before a target is set.");
    spawnParticle(*maidUI, *target);
}

} // namespace maid
