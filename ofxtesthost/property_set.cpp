/*
 * Stores named properties as typed value lists and checks each plug-in-side get and set against
 * propertyFact, the set's writer flag and its list of plug-in-writable names. Host-side setters
 * replace a whole property with no checks. Plug-in calls return an OFX status and fill *fault only
 * when the call breaks the interface; a property that is absent, or an index past the stored
 * values, gives an error status with no fault. A parameter's set needs setParamValueShape before
 * its default and ranges can be checked by type.
 */
#include "ofxtesthost/property_set.h"

namespace {

// Names both the property and the set in fault sentences; a null name reads as "(null)".
std::string describe(const PropertySet& set, const char* name) {
    return std::string(name ? name : "(null)") + " of " + set.what();
}

}  // namespace

// Maps the variant's alternative in declaration order int, double, string, void*; any other index,
// including a valueless variant's, counts as a pointer.
PropertyType typeOf(const PropertyValue& value) {
    switch (value.index()) {
        case 0: return PropertyType::kInt;
        case 1: return PropertyType::kDouble;
        case 2: return PropertyType::kString;
        default: return PropertyType::kPointer;
    }
}

PropertySet::PropertySet(std::string what, bool pluginWrites) : what_(std::move(what)), pluginWrites_(pluginWrites) {}

// Copies every property and the parameter shape but clears writable_, so names the source allowed
// the plug-in to write must be allowed again on the copy.
PropertySet PropertySet::copyAs(std::string what, bool pluginWrites) const {
    PropertySet copy = *this;
    copy.what_ = std::move(what);
    copy.pluginWrites_ = pluginWrites;
    copy.writable_.clear();
    return copy;
}

// Replaces the whole property, dropping its earlier values and type.
void PropertySet::put(const std::string& name, PropertyType type, std::deque<PropertyValue> values) {
    properties_[name] = Property{type, std::move(values)};
}

void PropertySet::setInts(const std::string& name, const std::vector<int>& values) {
    put(name, PropertyType::kInt, {values.begin(), values.end()});
}
void PropertySet::setDoubles(const std::string& name, const std::vector<double>& values) {
    put(name, PropertyType::kDouble, {values.begin(), values.end()});
}
void PropertySet::setStrings(const std::string& name, const std::vector<std::string>& values) {
    put(name, PropertyType::kString, {values.begin(), values.end()});
}
// A pointer property set by the host holds exactly one value.
void PropertySet::setPointer(const std::string& name, void* value) { put(name, PropertyType::kPointer, {value}); }

void PropertySet::setParamValueShape(PropertyType type, int dimension) {
    paramValue_ = PropertyFact{"", type, dimension};
}

bool PropertySet::has(const std::string& name) const { return properties_.count(name) != 0; }

// Counts stored values, not the interface's dimension: a four-value property of which the plug-in
// set only index 1 reports 2.
int PropertySet::dimension(const std::string& name) const {
    const auto it = properties_.find(name);
    return it == properties_.end() ? 0 : int(it->second.values.size());
}

namespace {
// Keeps only values holding T, so a property of another type yields an empty vector rather than
// converted values.
template <typename T>
std::vector<T> valuesOf(const std::deque<PropertyValue>& values) {
    std::vector<T> out;
    for (const PropertyValue& v : values) {
        if (const T* t = std::get_if<T>(&v)) out.push_back(*t);
    }
    return out;
}
}  // namespace

std::vector<int> PropertySet::ints(const std::string& name) const {
    const auto it = properties_.find(name);
    return it == properties_.end() ? std::vector<int>{} : valuesOf<int>(it->second.values);
}
std::vector<double> PropertySet::doubles(const std::string& name) const {
    const auto it = properties_.find(name);
    return it == properties_.end() ? std::vector<double>{} : valuesOf<double>(it->second.values);
}
std::vector<std::string> PropertySet::strings(const std::string& name) const {
    const auto it = properties_.find(name);
    return it == properties_.end() ? std::vector<std::string>{} : valuesOf<std::string>(it->second.values);
}

// A negative or too large index, an absent property and a property of another type all give
// nullopt.
std::optional<int> PropertySet::getInt(const std::string& name, int index) const {
    const std::vector<int> v = ints(name);
    return index >= 0 && std::size_t(index) < v.size() ? std::optional(v[std::size_t(index)]) : std::nullopt;
}
std::optional<double> PropertySet::getDouble(const std::string& name, int index) const {
    const std::vector<double> v = doubles(name);
    return index >= 0 && std::size_t(index) < v.size() ? std::optional(v[std::size_t(index)]) : std::nullopt;
}
std::optional<std::string> PropertySet::getString(const std::string& name, int index) const {
    const std::vector<std::string> v = strings(name);
    return index >= 0 && std::size_t(index) < v.size() ? std::optional(v[std::size_t(index)]) : std::nullopt;
}
// Reads only the first value; a property whose first value is not a pointer gives null.
void* PropertySet::getPointer(const std::string& name) const {
    const auto it = properties_.find(name);
    if (it == properties_.end() || it->second.values.empty()) return nullptr;
    void* const* p = std::get_if<void*>(&it->second.values.front());
    return p ? *p : nullptr;
}

std::vector<std::string> PropertySet::names() const {
    std::vector<std::string> out;
    for (const auto& [name, property] : properties_) out.push_back(name);
    return out;
}

// A kParamValue fact resolves to the parameter's own shape, e.g. kOfxParamPropDefault on a set
// shaped double with 2 values checks as double with 2 values; unlisted names give nothing.
std::optional<PropertyFact> PropertySet::factFor(const char* name) const {
    std::optional<PropertyFact> fact = propertyFact(name);
    if (fact && fact->type == PropertyType::kParamValue) {
        // Without a parameter's shape (a set that is no parameter's), the
        // value's type is not known.
        if (!paramValue_) return std::nullopt;
        return PropertyFact{fact->name, paramValue_->type, paramValue_->dimension};
    }
    return fact;
}

// Checks run in order: name, permission, type, index; the value is stored only after all pass, so
// a refused write leaves the set unchanged.
OfxStatus PropertySet::pluginSet(const char* name, int index, PropertyValue value, std::string* fault) {
    if (!name) {
        *fault = "a property set with no name on " + what_;
        return kOfxStatErrUnknown;
    }
    const PropertyType type = typeOf(value);
    // writable_ holds exact names, so a per-clip property must be allowed under its full name
    // including the clip's.
    if (!pluginWrites_ && !writable_.count(name)) {
        *fault = "the plug-in wrote " + describe(*this, name) + ", which only the host writes";
        return kOfxStatErrValue;
    }
    const std::optional<PropertyFact> fact = factFor(name);
    const auto existing = properties_.find(name);
    // The expected type comes from the facts when listed, else from the property already stored,
    // else from the value itself, so a new unlisted name accepts any type and keeps it afterwards.
    const PropertyType want = fact ? fact->type : existing != properties_.end() ? existing->second.type : type;
    if (type != want) {
        *fault = "a " + std::string(propertyTypeName(type)) + " written to " + describe(*this, name) + ", a " +
                 propertyTypeName(want) + " property";
        return kOfxStatErrValue;
    }
    // For an unlisted name or a dimension of 0 only a negative index is refused; writing index 5
    // of such a property grows it to six values.
    if (index < 0 || (fact && fact->dimension > 0 && index >= fact->dimension)) {
        *fault = "value " + std::to_string(index) + " of " + describe(*this, name) + " written; it holds " +
                 (fact && fact->dimension > 0 ? std::to_string(fact->dimension) : std::string("any number of")) +
                 " values";
        return kOfxStatErrBadIndex;
    }
    Property& property = properties_[name];
    property.type = type;
    // Setting value n of a property keeps its other values; values before
    // n that were never set hold the type's zero.
    while (property.values.size() <= std::size_t(index)) {
        property.values.push_back(type == PropertyType::kInt      ? PropertyValue{0}
                                  : type == PropertyType::kDouble ? PropertyValue{0.0}
                                  : type == PropertyType::kString ? PropertyValue{std::string()}
                                                                  : PropertyValue{static_cast<void*>(nullptr)});
    }
    property.values[std::size_t(index)] = std::move(value);
    return kOfxStatOK;
}

// Applies pluginSet's type and index checks, with no permission check; a missing property or an
// index beyond the stored values then returns an error by status alone, with no fault.
OfxStatus PropertySet::pluginGet(const char* name, int index, PropertyType type, const PropertyValue** value,
                                 std::string* fault) const {
    *value = nullptr;
    if (!name) {
        *fault = "a property read with no name on " + what_;
        return kOfxStatErrUnknown;
    }
    const std::optional<PropertyFact> fact = factFor(name);
    const auto it = properties_.find(name);
    const std::optional<PropertyType> held =
        fact ? std::optional(fact->type) : it != properties_.end() ? std::optional(it->second.type) : std::nullopt;
    // An unlisted name that is not stored has no type, so any requested type passes on to the
    // absence check below.
    if (held && *held != type) {
        *fault = "a " + std::string(propertyTypeName(type)) + " read from " + describe(*this, name) + ", a " +
                 propertyTypeName(*held) + " property";
        return kOfxStatErrValue;
    }
    if (index < 0 || (fact && fact->dimension > 0 && index >= fact->dimension)) {
        *fault = "value " + std::to_string(index) + " of " + describe(*this, name) + " read; it holds " +
                 (fact && fact->dimension > 0 ? std::to_string(fact->dimension) : std::string("any number of")) +
                 " values";
        return kOfxStatErrBadIndex;
    }
    if (it == properties_.end()) return kOfxStatErrUnknown;
    if (std::size_t(index) >= it->second.values.size()) return kOfxStatErrBadIndex;
    *value = &it->second.values[std::size_t(index)];
    return kOfxStatOK;
}

// Reports the stored count; a null name or result is a fault, while an absent property only
// returns kOfxStatErrUnknown.
OfxStatus PropertySet::pluginDimension(const char* name, int* count, std::string* fault) const {
    if (!name || !count) {
        *fault = "propGetDimension with a null name or result on " + what_;
        return kOfxStatErrValue;
    }
    const auto it = properties_.find(name);
    if (it == properties_.end()) return kOfxStatErrUnknown;
    *count = int(it->second.values.size());
    return kOfxStatOK;
}
