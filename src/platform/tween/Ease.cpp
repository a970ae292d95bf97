#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace pf::tween::curves {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;

// The decaying sine that both elastic eases are made of, at a distance t from where it comes
// to rest. An amplitude below 1 swings as 1 does, or the curve would not meet its ends.
double elasticWave(double t, double amplitude, double period)
{
    if (!(period > 0))
        period = Elastic::defaultPeriod;
    double phase = period / 4;
    if (amplitude >= 1)
        phase = period / twoPi * std::asin(1 / amplitude);
    else
        amplitude = 1;
    return amplitude * std::pow(2, -10 * std::abs(t)) * std::sin((t - phase) * twoPi / period);
}

} // namespace

double expoOut(double k, double, double) { return k >= 1 ? 1 : 1 - std::pow(2, -10 * k); }

double quadIn(double k, double, double) { return k * k; }

double quadOut(double k, double, double) { return -k * (k - 2); }

double quadInOut(double k, double, double)
{
    if (k < 0.5)
        return 2 * k * k;
    const double rest = 1 - k;
    return 1 - 2 * rest * rest;
}

double elasticIn(double k, double amplitude, double period)
{
    if (k <= 0 || k >= 1)
        return k <= 0 ? 0 : 1;
    return -elasticWave(k - 1, amplitude, period);
}

double elasticOut(double k, double amplitude, double period)
{
    if (k <= 0 || k >= 1)
        return k <= 0 ? 0 : 1;
    return elasticWave(k, amplitude, period) + 1;
}

} // namespace pf::tween::curves
