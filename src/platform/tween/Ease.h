#pragma once

namespace pf::tween {

// Maps the elapsed fraction of a tween (0 to 1) to the fraction of the way travelled,
// which may leave 0..1 for the eases that overshoot. A plain value: copied into each tween.
class Ease {
public:
    using Curve = double (*)(double k, double amplitude, double period);

    constexpr Ease(Curve curve, double amplitude = 0, double period = 0)
        : m_curve(curve)
        , m_amplitude(amplitude)
        , m_period(period)
    {
    }

    double operator()(double k) const { return m_curve(k, m_amplitude, m_period); }

private:
    Curve m_curve;
    double m_amplitude;
    double m_period;
};

namespace curves {
double expoOut(double k, double, double);
double quadIn(double k, double, double);
double quadOut(double k, double, double);
double quadInOut(double k, double, double);
double elasticIn(double k, double amplitude, double period);
double elasticOut(double k, double amplitude, double period);
} // namespace curves

namespace Expo {
// The default ease of every tween.
inline constexpr Ease easeOut { curves::expoOut };
} // namespace Expo

namespace Quad {
inline constexpr Ease easeIn { curves::quadIn };
inline constexpr Ease easeOut { curves::quadOut };
inline constexpr Ease easeInOut { curves::quadInOut };
} // namespace Quad

// Springy eases. An amplitude below 1 swings as far as 1 does: the curve must still start
// at 0 and end at 1. The period is in fractions of the tween's duration.
namespace Elastic {
inline constexpr double defaultAmplitude = 0.1;
inline constexpr double defaultPeriod = 0.4;

constexpr Ease easeIn(double amplitude = defaultAmplitude, double period = defaultPeriod)
{
    return Ease { curves::elasticIn, amplitude, period };
}

constexpr Ease easeOut(double amplitude = defaultAmplitude, double period = defaultPeriod)
{
    return Ease { curves::elasticOut, amplitude, period };
}
} // namespace Elastic

} // namespace pf::tween
