#pragma once

#include "platform/runtime/Random.h"

#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

namespace maid::test {

// Hands out the draws it was given, in order, while installed as the program's random source;
// running out is an error, so a test sees every draw it did not expect.
class ScriptedRandom final : public pf::rt::RandomSource {
public:
    double nextFloat() override
    {
        if (m_draws.empty())
            throw std::runtime_error("The scripted random source has no draws left.");
        double draw = m_draws.front();
        m_draws.pop_front();
        ++m_taken;
        return draw;
    }

    void script(const std::vector<double>& draws) { m_draws.insert(m_draws.end(), draws.begin(), draws.end()); }
    int taken() const { return m_taken; }
    size_t left() const { return m_draws.size(); }

private:
    std::deque<double> m_draws;
    int m_taken { 0 };
};

// Installs a scripted source for its lifetime.
class ScopedScriptedRandom {
public:
    ScopedScriptedRandom()
        : m_replaced(pf::rt::setRandomSource(m_source))
    {
    }
    ~ScopedScriptedRandom() { pf::rt::setRandomSource(m_replaced); }
    ScopedScriptedRandom(const ScopedScriptedRandom&) = delete;
    ScopedScriptedRandom& operator=(const ScopedScriptedRandom&) = delete;

    ScriptedRandom& operator*() const { return *m_source; }
    ScriptedRandom* operator->() const { return m_source.get(); }

private:
    std::shared_ptr<ScriptedRandom> m_source { std::make_shared<ScriptedRandom>() };
    std::shared_ptr<pf::rt::RandomSource> m_replaced;
};

} // namespace maid::test
