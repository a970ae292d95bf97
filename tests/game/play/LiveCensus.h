#pragma once

#include "game/animation/AnimationFrameCache.h"
#include "game/controller/EventBus.h"
#include "platform/display/DisplayObject.h"

#include <unistd.h>

#include <cstddef>
#include <fstream>
#include <string>

namespace maid::test {

// What a long game holds at one moment: the things that must not pile up as play goes on.
struct LiveCensus {
    std::size_t displayObjects { 0 };
    // Figures made and not yet known to be freed: each listens to the play-time switch, and a
    // freed figure leaves it when the next one is made.
    std::size_t maidFigures { 0 };
    std::size_t cachedFrames { 0 };
    std::size_t busListeners { 0 };
    long residentKiB { 0 };

    static LiveCensus take()
    {
        LiveCensus census;
        census.displayObjects = pf::display::DisplayObject::liveCount();
        census.maidFigures = EventBus::playTimeChanged.listenerCount();
        census.cachedFrames = AnimationFrameCache::get_singleton().entryCount();
        for (Signal* signal : EventBus::all())
            census.busListeners += signal->listenerCount();
        census.residentKiB = residentKiBOfThisProcess();
        return census;
    }

    static long residentKiBOfThisProcess()
    {
        long pages = 0;
        long resident = 0;
        std::ifstream("/proc/self/statm") >> pages >> resident;
        return resident * (sysconf(_SC_PAGESIZE) / 1024);
    }

    std::string describe() const
    {
        return std::to_string(displayObjects) + " display objects, " + std::to_string(maidFigures) + " maid figures, "
            + std::to_string(cachedFrames) + " cached frames, " + std::to_string(busListeners) + " bus listeners, "
            + std::to_string(residentKiB / 1024) + " MiB resident";
    }
};

} // namespace maid::test
