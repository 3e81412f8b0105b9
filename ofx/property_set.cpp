/*
 * Wraps the host's property suite so that each typed get or set on one property set checks the
 * host's status. Each method passes the stored handle, the name, the index and the value to the
 * matching suite function, then hands the status to check. Getters start from zero or null.
 */
#include "ofx/property_set.h"

#include "ofx/ofx_failure.h"

namespace {

// A failed read of kOfxPropTime is reported as "cannot read the property OfxPropTime", with the
// host's status.
void check(OfxStatus status, const char* verb, const char* name) {
    if (status != kOfxStatOK) failStatus(status, std::string("cannot ") + verb + " the property " + name);
}

}  // namespace

void PropertySet::setString(const char* name, const char* value, int index) const {
    // The suite takes the index before the value, the reverse of this method's parameters.
    check(suite_->propSetString(handle_, name, index, value), "set", name);
}

void PropertySet::setInt(const char* name, int value, int index) const {
    check(suite_->propSetInt(handle_, name, index, value), "set", name);
}

void PropertySet::setDouble(const char* name, double value, int index) const {
    check(suite_->propSetDouble(handle_, name, index, value), "set", name);
}

void PropertySet::setPointer(const char* name, void* value, int index) const {
    check(suite_->propSetPointer(handle_, name, index, value), "set", name);
}

std::string PropertySet::getString(const char* name, int index) const {
    char* value = nullptr;
    check(suite_->propGetString(handle_, name, index, &value), "read", name);
    // The host's characters are copied into the returned string, and a null pointer gives "".
    return value ? value : "";
}

int PropertySet::getInt(const char* name, int index) const {
    int value = 0;
    check(suite_->propGetInt(handle_, name, index, &value), "read", name);
    return value;
}

double PropertySet::getDouble(const char* name, int index) const {
    double value = 0;
    check(suite_->propGetDouble(handle_, name, index, &value), "read", name);
    return value;
}

void* PropertySet::getPointer(const char* name, int index) const {
    void* value = nullptr;
    check(suite_->propGetPointer(handle_, name, index, &value), "read", name);
    return value;
}
