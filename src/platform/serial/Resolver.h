#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pf::serial {

// The classes and enumerations a reader may build, each with the names it allows:
// a text never makes a type it was not given.
class Resolver {
public:
    // A class by its full dotted name, with the fields its objects may set.
    Resolver& allowClass(std::string name, std::vector<std::string> fields);
    // An enumeration by its full dotted name, with its constructors in declaration order.
    Resolver& allowEnum(std::string name, std::vector<std::string> constructors);

    // Null when the class or enumeration was not given.
    const std::vector<std::string>* classFields(std::string_view name) const;
    const std::vector<std::string>* enumConstructors(std::string_view name) const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> m_classes;
    std::map<std::string, std::vector<std::string>, std::less<>> m_enums;
};

} // namespace pf::serial
