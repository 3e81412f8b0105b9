/*
 * Builds the test host's OFX objects and records which addresses are live handles of which kind.
 * Each object holds Registered members that add its own address, and its property set's, to a
 * shared HandleRegistry when constructed and remove them when destroyed. A host function given a
 * pointer can then ask valid() whether it is a live handle of the expected kind. paramShape gives
 * a parameter type's value type and dimension, which OfxParam applies to its properties.
 */
#include "ofxtesthost/ofx_objects.h"

void HandleRegistry::add(const void* handle, HandleKind kind) {
    // Every access holds mutex_, so adds, removes and checks from different threads do not race on
    // live_.
    const std::lock_guard lock(mutex_);
    // Adding an address again overwrites its kind, so the last registration wins.
    live_[handle] = kind;
}

void HandleRegistry::remove(const void* handle) {
    const std::lock_guard lock(mutex_);
    live_.erase(handle);
}

bool HandleRegistry::valid(const void* handle, HandleKind kind) const {
    const std::lock_guard lock(mutex_);
    const auto it = live_.find(handle);
    // An unknown address, or a live address of another kind, fails; for example, a parameter set
    // passed where a parameter is expected.
    return it != live_.end() && it->second == kind;
}

Registered::Registered(HandleRegistry& registry, const void* handle, HandleKind kind)
    : registry_(registry), handle_(handle) {
    registry_.add(handle_, kind);
}

Registered::~Registered() { registry_.remove(handle_); }

bool paramShape(const std::string& type, PropertyType* valueType, int* dimension) {
    struct Shape {
        const char* type;
        PropertyType valueType;
        int dimension;
    };
    // Boolean and choice store ints; group, page and push button have dimension 0, meaning no
    // value.
    static const Shape kShapes[] = {
        {kOfxParamTypeInteger, PropertyType::kInt, 1},     {kOfxParamTypeBoolean, PropertyType::kInt, 1},
        {kOfxParamTypeChoice, PropertyType::kInt, 1},      {kOfxParamTypeDouble, PropertyType::kDouble, 1},
        {kOfxParamTypeDouble2D, PropertyType::kDouble, 2}, {kOfxParamTypeInteger2D, PropertyType::kInt, 2},
        {kOfxParamTypeDouble3D, PropertyType::kDouble, 3}, {kOfxParamTypeInteger3D, PropertyType::kInt, 3},
        {kOfxParamTypeRGB, PropertyType::kDouble, 3},      {kOfxParamTypeRGBA, PropertyType::kDouble, 4},
        {kOfxParamTypeString, PropertyType::kString, 1},   {kOfxParamTypeCustom, PropertyType::kString, 1},
        {kOfxParamTypeGroup, PropertyType::kInt, 0},       {kOfxParamTypePage, PropertyType::kInt, 0},
        {kOfxParamTypePushButton, PropertyType::kInt, 0},
    };
    for (const Shape& shape : kShapes) {
        if (type == shape.type) {
            *valueType = shape.valueType;
            *dimension = shape.dimension;
            return true;
        }
    }
    // For an unknown type the outputs are left untouched.
    return false;
}

OfxParam::OfxParam(HandleRegistry& registry, std::string name_, std::string type_, PropertySet props_)
    : name(std::move(name_)),
      type(std::move(type_)),
      props(std::move(props_)),
      handle(registry, this, HandleKind::kParam),
      propsHandle(registry, &props, HandleKind::kPropertySet) {
    // The result is ignored, so for an unknown type valueType and dimension keep the values they
    // held before this call.
    paramShape(type, &valueType, &dimension);
    // Types with dimension 0 get no value shape on their properties.
    if (dimension > 0) props.setParamValueShape(valueType, dimension);
}

OfxParamSet::OfxParamSet(HandleRegistry& registry, OfxEffect& owner_, bool instance)
    : owner(owner_),
      props(instance ? "parameter set of an instance" : "parameter set of a descriptor", !instance),
      handle(registry, this, HandleKind::kParamSet),
      propsHandle(registry, &props, HandleKind::kPropertySet) {}

// Linear scan; with duplicate names the first one added wins, and nullptr means no match.
OfxParam* OfxParamSet::find(const std::string& name) const {
    for (const auto& param : params) {
        if (param->name == name) return param.get();
    }
    return nullptr;
}

OfxClip::OfxClip(HandleRegistry& registry, OfxEffect& owner_, std::string name_, PropertySet props_)
    : owner(owner_),
      name(std::move(name_)),
      props(std::move(props_)),
      handle(registry, this, HandleKind::kClip),
      propsHandle(registry, &props, HandleKind::kPropertySet) {}

OfxEffect::OfxEffect(HandleRegistry& registry, bool instance_, std::string context_)
    : instance(instance_),
      context(std::move(context_)),
      props(instance ? "effect instance" : "effect descriptor", !instance),
      params(registry, *this, instance),
      handle(registry, this, HandleKind::kEffect),
      propsHandle(registry, &props, HandleKind::kPropertySet) {}

// Same rule as find: the first clip with the name, or nullptr.
OfxClip* OfxEffect::clip(const std::string& name) const {
    for (const auto& c : clips) {
        if (c->name == name) return c.get();
    }
    return nullptr;
}

// Only the property set is registered; the image handle's own address is not, and image refers to
// a HostImage owned elsewhere.
OfxImageHandle::OfxImageHandle(HandleRegistry& registry, HostImage& image_)
    : image(image_), props("image", false), propsHandle(registry, &props, HandleKind::kPropertySet) {}

// The block is registered as image memory, so valid() accepts it only where that kind is expected.
OfxImageMemory::OfxImageMemory(HandleRegistry& registry, std::size_t size)
    : bytes(size), handle(registry, this, HandleKind::kImageMemory) {}
