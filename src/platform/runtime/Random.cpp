/*
 * Keeps one process-wide source that random() reads. It starts as a SeededRandom shared through a
 * function-local static; setRandomSource swaps it, and null restores that shared generator. The
 * engine and distribution live behind the header's State pointer.
 */
#include "platform/runtime/Random.h"

#include <chrono>
#include <random>
#include <unistd.h>
#include <utility>

namespace pf::rt {

struct SeededRandom::State {
    std::mt19937_64 engine;
    std::uniform_real_distribution<double> unit { 0.0, 1.0 };
};

SeededRandom::SeededRandom()
    : m_state(std::make_shared<State>())
{
    const auto timeOfDay = std::chrono::system_clock::now().time_since_epoch().count();
    // Mixing the clock's tick count with the process id gives two processes started in the same
    // tick different seeds.
    std::seed_seq seed { static_cast<uint64_t>(timeOfDay), static_cast<uint64_t>(::getpid()) };
    m_state->engine.seed(seed);
}

double SeededRandom::nextFloat()
{
    // The distribution may round up to 1.0 on some libraries; the rules need [0, 1).
    double draw = m_state->unit(m_state->engine);
    return draw < 1.0 ? draw : 0.0;
}

namespace {

const std::shared_ptr<RandomSource>& seededRandom()
{
    static const std::shared_ptr<RandomSource> source = std::make_shared<SeededRandom>();
    return source;
}

std::shared_ptr<RandomSource>& installedSource()
{
    static std::shared_ptr<RandomSource> source = seededRandom();
    return source;
}

} // namespace

double random() { return installedSource()->nextFloat(); }

std::shared_ptr<RandomSource> setRandomSource(std::shared_ptr<RandomSource> source)
{
    return std::exchange(installedSource(), source ? std::move(source) : seededRandom());
}

} // namespace pf::rt
