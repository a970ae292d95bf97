#pragma once

#include "platform/display/BitmapData.h"

#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace maid {

// The composed maid frames by text key, so that a look and frame is composed once and every
// figure showing it shares one picture. A frame stays found for as long as anything shows it;
// besides those, only the CAPACITY frames asked for or stored last are kept, so memory stays
// bounded however many looks pass through the game.
class AnimationFrameCache {
public:
    // Enough for every frame of sixty walking figures of different looks, most of them not on show.
    static constexpr std::size_t CAPACITY = 256;

    static AnimationFrameCache& get_singleton();

    explicit AnimationFrameCache(std::size_t capacity = CAPACITY);
    AnimationFrameCache(const AnimationFrameCache&) = delete;
    AnimationFrameCache& operator=(const AnimationFrameCache&) = delete;

    // Stores or replaces the frame of the key; a null frame forgets the key.
    void setFrame(const std::string& key, std::shared_ptr<pf::display::BitmapData> frame);
    // The frame of the key, or null when it is not kept.
    std::shared_ptr<pf::display::BitmapData> getFrame(const std::string& key);
    // Forgets every frame, for a fresh start when the pictures behind them change (tests).
    void clear();
    // The keys known now, frames on show and frames gone but not yet swept; for leak checks.
    std::size_t entryCount() const { return m_entries.size(); }

private:
    struct Entry;
    // Most recent first; holds the frames kept whether or not anything shows them.
    using RecentList = std::list<std::pair<Entry*, std::shared_ptr<pf::display::BitmapData>>>;
    struct Entry {
        std::weak_ptr<pf::display::BitmapData> frame;
        std::optional<RecentList::iterator> recent;
    };

    void forget(const std::string& key);
    void markRecent(Entry& entry, const std::shared_ptr<pf::display::BitmapData>& frame);
    void sweepIfDue();

    std::size_t m_capacity;
    std::unordered_map<std::string, Entry> m_entries;
    RecentList m_recent;
    // Entries whose frames are gone are dropped when the table grows past this size.
    std::size_t m_sweepAt;
};

} // namespace maid
