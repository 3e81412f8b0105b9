// A host property set seen through the property suite: each get and set
// checks the host's status and throws OfxFailure naming the property.
#pragma once

#include <string>

#include "ofxsupport/ofx_sdk.h"

class PropertySet {
public:
    // Both borrowed: the suite for the plug-in's lifetime, the set for the action's.
    PropertySet(const OfxPropertySuiteV1* suite, OfxPropertySetHandle handle) : suite_(suite), handle_(handle) {}

    OfxPropertySetHandle handle() const { return handle_; }

    void setString(const char* name, const char* value, int index = 0) const;
    void setInt(const char* name, int value, int index = 0) const;
    void setDouble(const char* name, double value, int index = 0) const;
    void setPointer(const char* name, void* value, int index = 0) const;

    // A null string from the host reads as "".
    std::string getString(const char* name, int index = 0) const;
    int getInt(const char* name, int index = 0) const;
    double getDouble(const char* name, int index = 0) const;
    void* getPointer(const char* name, int index = 0) const;

private:
    const OfxPropertySuiteV1* suite_;
    OfxPropertySetHandle handle_;
};
