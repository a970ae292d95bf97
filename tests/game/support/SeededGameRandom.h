#pragma once

#include "platform/runtime/Random.h"

#include <cstdint>
#include <memory>
#include <random>

namespace maid::test {

// The program's one generator with a seed the test chooses, so that a run can be played again.
class SeededGameRandom final : public pf::rt::RandomSource {
public:
    explicit SeededGameRandom(uint64_t seed)
        : m_generator(seed)
    {
    }
    // 53 random bits, so never 1.
    double nextFloat() override { return double(m_generator() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 m_generator;
};

// Installs a seeded generator for its lifetime.
class ScopedSeededGameRandom {
public:
    explicit ScopedSeededGameRandom(uint64_t seed)
        : m_replaced(pf::rt::setRandomSource(std::make_shared<SeededGameRandom>(seed)))
    {
    }
    ~ScopedSeededGameRandom() { pf::rt::setRandomSource(m_replaced); }
    ScopedSeededGameRandom(const ScopedSeededGameRandom&) = delete;
    ScopedSeededGameRandom& operator=(const ScopedSeededGameRandom&) = delete;

private:
    std::shared_ptr<pf::rt::RandomSource> m_replaced;
};

} // namespace maid::test
