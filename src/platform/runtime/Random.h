#pragma once

#include <memory>

namespace pf::rt {

// A source of uniformly distributed doubles in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double nextFloat() = 0;
};

// The program's generator, seeded once from the time of day and the process id.
class SeededRandom final : public RandomSource {
public:
    SeededRandom();
    double nextFloat() override;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

// One draw from the installed source: the program has one generator, which tests may replace.
double random();

// Installs the source that random() draws from (null: the seeded generator) and returns the one it replaces.
std::shared_ptr<RandomSource> setRandomSource(std::shared_ptr<RandomSource> source);

} // namespace pf::rt
