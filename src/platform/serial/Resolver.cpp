/*
 * Holds the class and enumeration names a reader may build, each with its allowed names, in two
 * maps keyed by name; lookups return a pointer into a map, or null.
 */
#include "platform/serial/Resolver.h"

namespace pf::serial {

namespace {

const std::vector<std::string>* find(
    const std::map<std::string, std::vector<std::string>, std::less<>>& types, std::string_view name)
{
    auto found = types.find(name);
    return found == types.end() ? nullptr : &found->second;
}

} // namespace

Resolver& Resolver::allowClass(std::string name, std::vector<std::string> fields)
{
    // Allowing a name again replaces its list; returning *this lets calls be chained.
    m_classes.insert_or_assign(std::move(name), std::move(fields));
    return *this;
}

Resolver& Resolver::allowEnum(std::string name, std::vector<std::string> constructors)
{
    m_enums.insert_or_assign(std::move(name), std::move(constructors));
    return *this;
}

const std::vector<std::string>* Resolver::classFields(std::string_view name) const { return find(m_classes, name); }

const std::vector<std::string>* Resolver::enumConstructors(std::string_view name) const { return find(m_enums, name); }

} // namespace pf::serial
