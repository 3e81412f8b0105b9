// A property set of the OFX test host: named properties, each a list of
// values of one type. The host fills and reads it directly; the plug-in
// reaches it through the property suite, whose every get and set is
// checked here against the interface's facts (type and number of values)
// and against who may write the set.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "ofxsupport/ofx_sdk.h"
#include "ofxtesthost/property_facts.h"

using PropertyValue = std::variant<int, double, std::string, void*>;

class PropertySet {
public:
    // what names the set in fault reports ("image", "effect instance").
    // pluginWrites: the plug-in may set any property (a descriptor, an
    // action's output arguments); otherwise only those allowPluginWrite
    // names.
    PropertySet(std::string what, bool pluginWrites);

    const std::string& what() const { return what_; }
    // The same properties in a set of another name and writer (an instance
    // made from its descriptor).
    PropertySet copyAs(std::string what, bool pluginWrites) const;

    // ---- the host's side: no checks ----
    void setInts(const std::string& name, const std::vector<int>& values);
    void setDoubles(const std::string& name, const std::vector<double>& values);
    void setStrings(const std::string& name, const std::vector<std::string>& values);
    void setPointer(const std::string& name, void* value);
    void setInt(const std::string& name, int value) { setInts(name, {value}); }
    void setDouble(const std::string& name, double value) { setDoubles(name, {value}); }
    void setString(const std::string& name, const std::string& value) { setStrings(name, {value}); }
    void allowPluginWrite(const std::string& name) { writable_.insert(name); }
    // The set belongs to a parameter whose values are of this type and
    // number: its default and ranges are checked against them.
    void setParamValueShape(PropertyType type, int dimension);

    bool has(const std::string& name) const;
    int dimension(const std::string& name) const;  // 0 when absent
    std::vector<int> ints(const std::string& name) const;  // empty when absent or not ints
    std::vector<double> doubles(const std::string& name) const;
    std::vector<std::string> strings(const std::string& name) const;
    std::optional<int> getInt(const std::string& name, int index = 0) const;
    std::optional<double> getDouble(const std::string& name, int index = 0) const;
    std::optional<std::string> getString(const std::string& name, int index = 0) const;
    void* getPointer(const std::string& name) const;  // null when absent
    std::vector<std::string> names() const;

    // ---- the plug-in's side: each returns the status the suite answers
    // and, for a call the interface does not allow, says why in *fault ----
    OfxStatus pluginSet(const char* name, int index, PropertyValue value, std::string* fault);
    // Points *value at the stored value (strings stay valid until the
    // property changes).
    OfxStatus pluginGet(const char* name, int index, PropertyType type, const PropertyValue** value,
                        std::string* fault) const;
    OfxStatus pluginDimension(const char* name, int* count, std::string* fault) const;

private:
    struct Property {
        PropertyType type;
        std::deque<PropertyValue> values;  // a deque: growing keeps earlier strings in place
    };
    // The type and number of values the facts give name on this set, if any.
    std::optional<PropertyFact> factFor(const char* name) const;
    void put(const std::string& name, PropertyType type, std::deque<PropertyValue> values);

    std::string what_;
    bool pluginWrites_;
    std::set<std::string> writable_;
    std::optional<PropertyFact> paramValue_;
    std::map<std::string, Property, std::less<>> properties_;
};

PropertyType typeOf(const PropertyValue& value);
