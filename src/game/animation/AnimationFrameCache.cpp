/*
 * Keeps composed frames by key in a map of weak pointers, plus a recent list of strong pointers
 * that keeps the last frames used alive, up to the capacity. setFrame and getFrame move a frame to
 * the front of the list and drop the oldest past capacity. getFrame erases an entry whose frame is
 * gone, and setFrame sweeps all such entries once the map outgrows m_sweepAt.
 */
#include "game/animation/AnimationFrameCache.h"

#include <algorithm>

namespace maid {

using pf::display::BitmapData;

AnimationFrameCache& AnimationFrameCache::get_singleton()
{
    static AnimationFrameCache cache;
    return cache;
}

// With the default capacity of 256, the first sweep comes once the map holds more than 2*256+16 =
// 528 keys.
AnimationFrameCache::AnimationFrameCache(std::size_t capacity)
    : m_capacity(capacity)
    , m_sweepAt(2 * capacity + 16)
{
}

void AnimationFrameCache::setFrame(const std::string& key, std::shared_ptr<BitmapData> frame)
{
    forget(key);
    if (!frame)
        return;
    // Entries are nodes of the map, so the recent list may point at them while the map grows.
    auto& entry = m_entries[key];
    entry.frame = frame;
    markRecent(entry, frame);
    sweepIfDue();
}

std::shared_ptr<BitmapData> AnimationFrameCache::getFrame(const std::string& key)
{
    auto found = m_entries.find(key);
    if (found == m_entries.end())
        return nullptr;
    auto frame = found->second.frame.lock();
    if (!frame) {
        // Nothing showed it any more and it had left the recent ones.
        m_entries.erase(found);
        return nullptr;
    }
    markRecent(found->second, frame);
    return frame;
}

void AnimationFrameCache::clear()
{
    m_recent.clear();
    m_entries.clear();
}

void AnimationFrameCache::forget(const std::string& key)
{
    auto found = m_entries.find(key);
    if (found == m_entries.end())
        return;
    if (found->second.recent)
        m_recent.erase(*found->second.recent);
    m_entries.erase(found);
}

void AnimationFrameCache::markRecent(Entry& entry, const std::shared_ptr<BitmapData>& frame)
{
    if (entry.recent) {
        // Already in the list, so it is only moved to the front; splice keeps the stored iterator
        // valid.
        m_recent.splice(m_recent.begin(), m_recent, *entry.recent);
        return;
    }
    m_recent.emplace_front(&entry, frame);
    entry.recent = m_recent.begin();
    while (m_recent.size() > m_capacity) {
        // The dropped entry keeps its weak pointer, so it stays found while something else holds
        // the frame.
        m_recent.back().first->recent.reset();
        m_recent.pop_back();
    }
}

void AnimationFrameCache::sweepIfDue()
{
    if (m_entries.size() <= m_sweepAt)
        return;
    std::erase_if(m_entries, [](const auto& item) { return item.second.frame.expired(); });
    // For example, 300 live entries left after a sweep put the next one at 600, so sweeps stay
    // rare as the map grows.
    m_sweepAt = std::max(2 * m_capacity + 16, 2 * m_entries.size());
}

} // namespace maid
