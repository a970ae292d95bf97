#pragma once

#include "game/core/Signal.h"

#include <string>
#include <vector>

namespace maid::test {

// Records the dispatches of the bus signals a test watches, with their payloads. Its listeners
// come after the game's own, so a signal dispatched while another is being served is recorded
// before the one that caused it.
class RequestLog {
public:
    struct Entry {
        std::string signal;
        Dynamic payload;
    };

    void watch(const std::string& name, Signal& signal)
    {
        signal.add(Listener([this, name](const Dynamic& payload) { entries.push_back({ name, payload }); }));
    }

    std::vector<std::string> signals() const
    {
        std::vector<std::string> names;
        for (const Entry& entry : entries)
            names.push_back(entry.signal);
        return names;
    }
    // The texts of the notices asked for, when requestMessageShow is watched under that name.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const Entry& entry : entries)
            if (entry.signal == "requestMessageShow")
                texts.push_back(entry.payload.asString());
        return texts;
    }

    std::vector<Entry> entries;
};

} // namespace maid::test
