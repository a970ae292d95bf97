/*
 * A Tweenable for the tween tests: five named numbers in a map plus a public visible flag, which
 * the Tweener reads and writes through the overrides while tests read with operator[] and write
 * with set.
 */
#pragma once

#include "platform/tween/Tweenable.h"

#include <map>
#include <stdexcept>
#include <string>

namespace pf::tween::testing {

// A target with a fixed set of named numbers and a visibility flag, like a display object.
class TestTarget : public Tweenable {
public:
    TestTarget()
        : m_values { { "x", 0 }, { "y", 0 }, { "alpha", 1 }, { "scaleX", 1 }, { "scaleY", 1 } }
    {
    }

    double tweenProperty(std::string_view name) const override { return m_values.at(find(name)); }
    void setTweenProperty(std::string_view name, double value) override { m_values[find(name)] = value; }
    void setVisibleByTween(bool visible) override { this->visible = visible; }

    double operator[](const std::string& name) const { return m_values.at(name); }
    void set(const std::string& name, double value) { m_values[find(name)] = value; }

    bool visible { true };

private:
    // Throws std::runtime_error for any name not among the five, so a tween or set of an unknown
    // property such as "depth" fails instead of adding an entry.
    std::string find(std::string_view name) const
    {
        if (!m_values.contains(std::string(name)))
            throw std::runtime_error("No property " + std::string(name));
        return std::string(name);
    }

    std::map<std::string, double> m_values;
};

} // namespace pf::tween::testing
