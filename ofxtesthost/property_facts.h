// What the interface says about each named property: the type of its
// values and how many it holds. The test host checks every get and set a
// plug-in makes against these facts, which the compiler cannot.
#pragma once

#include <optional>
#include <string_view>

// Booleans are ints and enums strings, as the property suite carries them.
// kParamValue: a parameter's default and ranges, typed as the parameter's
// own value.
enum class PropertyType { kInt, kDouble, kString, kPointer, kParamValue };

struct PropertyFact {
    const char* name;
    PropertyType type;
    int dimension;  // 0: any number of values
};

// The facts of the property called name (a clip preference named for its
// clip included), or nothing for a name the interface does not list.
std::optional<PropertyFact> propertyFact(std::string_view name);

const char* propertyTypeName(PropertyType type);
