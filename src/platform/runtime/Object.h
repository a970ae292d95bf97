#pragma once

namespace pf::rt {

// Root of every shared object that may travel in an untyped payload (models, rows,
// display objects, events), so that a listener can test the payload's class.
class Object {
public:
    virtual ~Object() = default;

protected:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
};

} // namespace pf::rt
