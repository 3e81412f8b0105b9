// The objects behind the handles the OFX test host gives a plug-in:
// effects (descriptors and instances), their clips, parameter sets and
// parameters, fetched images and memory blocks. A handle is the address of
// one of these; the host keeps a registry of the live ones, so that a
// handle the plug-in made up or kept too long is caught instead of
// followed.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ofxtesthost/host_image.h"
#include "ofxtesthost/property_set.h"

// The project an instance lives in and what its clips deliver.
struct ProjectSetup {
    int width = 480;  // the project in pixels; canonical coordinates at aspect ratio 1
    int height = 270;
    double pixelAspectRatio = 1.0;
    // Where the project's bottom-left corner lies, in pixels (its offset).
    int originX = 0;
    int originY = 0;
    PixelDepth depth = PixelDepth::kByte;  // of every clip
    // What the source clip's images hold (kOfxImage* premultiplication).
    std::string sourcePremultiplication = kOfxImageUnPreMultiplied;
    bool sourceConnected = true;
};

enum class HandleKind { kPropertySet, kEffect, kClip, kParamSet, kParam, kImageMemory, kMutex };

class HandleRegistry {
public:
    void add(const void* handle, HandleKind kind);
    void remove(const void* handle);
    bool valid(const void* handle, HandleKind kind) const;

private:
    mutable std::mutex mutex_;
    std::map<const void*, HandleKind> live_;
};

// Registers an object for its lifetime.
class Registered {
public:
    Registered(HandleRegistry& registry, const void* handle, HandleKind kind);
    ~Registered();
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;

private:
    HandleRegistry& registry_;
    const void* handle_;
};

struct OfxEffect;

struct OfxParam {
    OfxParam(HandleRegistry& registry, std::string name, std::string type, PropertySet props);
    std::string name, type;
    PropertySet props;
    PropertyType valueType = PropertyType::kDouble;
    int dimension = 0;  // values it holds; 0 for groups, pages and buttons
    std::vector<PropertyValue> value;
    OfxEffect* owner = nullptr;  // the descriptor or instance it belongs to
    Registered handle, propsHandle;
};

// The value type and number of a parameter kind; false for a kind the
// host does not offer (bytes, parametric, string choices).
bool paramShape(const std::string& type, PropertyType* valueType, int* dimension);

struct OfxParamSet {
    OfxParamSet(HandleRegistry& registry, OfxEffect& owner, bool instance);
    OfxEffect& owner;
    PropertySet props;
    std::vector<std::unique_ptr<OfxParam>> params;  // in definition order
    OfxParam* find(const std::string& name) const;
    Registered handle, propsHandle;
};

struct OfxClip {
    OfxClip(HandleRegistry& registry, OfxEffect& owner, std::string name, PropertySet props);
    OfxEffect& owner;
    std::string name;
    PropertySet props;
    Registered handle, propsHandle;
};

struct OfxEffect {
    // A descriptor (instance false) or an instance of the plug-in.
    OfxEffect(HandleRegistry& registry, bool instance, std::string context);
    bool instance;
    std::string context;  // "" for the descriptor of the describe action
    PropertySet props;
    OfxParamSet params;
    std::vector<std::unique_ptr<OfxClip>> clips;
    ProjectSetup project;  // an instance's
    OfxClip* clip(const std::string& name) const;
    Registered handle, propsHandle;
};

// What clipGetImage hands out: an image's property set over a buffer the
// caller of the render owns.
struct OfxImageHandle {
    OfxImageHandle(HandleRegistry& registry, HostImage& image);
    HostImage& image;
    PropertySet props;
    Registered propsHandle;
};

struct OfxImageMemory {
    explicit OfxImageMemory(HandleRegistry& registry, std::size_t bytes);
    std::vector<unsigned char> bytes;
    int locks = 0;
    Registered handle;
};

template <typename Handle, typename Object>
Handle handleOf(Object* object) {
    return reinterpret_cast<Handle>(object);
}
