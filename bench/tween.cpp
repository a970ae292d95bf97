// One frame of the tween engine with 1,000 running tweens of two properties each, the load of
// a busy screen many times over.
#include "platform/runtime/Clock.h"
#include "platform/tween/Tweener.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A display-object-like target: a few named fields, looked up by name as the display layer does.
class Sprite : public pf::tween::Tweenable {
public:
    double tweenProperty(std::string_view name) const override { return const_cast<Sprite*>(this)->field(name); }
    void setTweenProperty(std::string_view name, double value) override { field(name) = value; }

private:
    double& field(std::string_view name)
    {
        if (name == "x")
            return m_x;
        if (name == "y")
            return m_y;
        if (name == "alpha")
            return m_alpha;
        throw std::runtime_error("No property " + std::string(name));
    }

    double m_x { 0 };
    double m_y { 0 };
    double m_alpha { 1 };
};

void advanceOneFrameOfAThousandTweens(benchmark::State& state)
{
    auto clock = std::make_shared<pf::rt::ManualClock>();
    const auto replaced = pf::rt::setClock(clock);
    pf::tween::Tweener engine;
    std::vector<std::shared_ptr<Sprite>> targets;
    for (int i = 0; i < 1000; ++i) {
        targets.push_back(std::make_shared<Sprite>());
        // Long enough that none ends while the benchmark runs; half with a callback on every step.
        auto handle = engine.tween(targets.back(), 1e6, { { "x", 100.0 + i }, { "y", 50 } });
        if (i % 2 == 0)
            handle.ease(pf::tween::Quad::easeInOut).onUpdate([] {});
    }
    for (auto _ : state) {
        clock->advance(42);
        engine.advance();
    }
    state.counters["tweens"] = 1000;
    pf::rt::setClock(replaced);
}
BENCHMARK(advanceOneFrameOfAThousandTweens)->Unit(benchmark::kMicrosecond);

} // namespace
