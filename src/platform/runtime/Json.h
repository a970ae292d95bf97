#pragma once

#include "platform/runtime/Dynamic.h"

#include <string>

namespace pf::rt {

// Compact JSON of a value: records as objects in their field order, arrays, texts with the
// usual escapes, whole numbers in decimal, other numbers as "%.10g" (null when not finite),
// booleans and null. Instances print their fields as an object; enumeration values their
// constructor name; shared objects null.
std::string toJson(const Dynamic& value);

} // namespace pf::rt
