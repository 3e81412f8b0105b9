// The scenes the module is rendered in: one table of parameter settings as a
// user sets them, read by the reference-image test, the concurrency test,
// the benchmarks and the Windows render check. Portable C++ only: the
// render check is also built for Windows.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "modulehost/effect_instance.h"

// One control value of a scene.
struct SceneSetting {
    enum Kind { kSlider, kPopup, kCheckbox, kColor, kPoint };
    int index;  // veltrace::ParamIndex
    Kind kind;
    // Slider value, popup entry (1-based) or checkbox (0, 1); for a point
    // x and y as fractions of the layer's width and height.
    double x = 0;
    double y = 0;
    PF_Pixel color{};
};

// What a scene's input layer holds.
enum class SceneLayer {
    kTransparent,
    kPattern,  // colour ramps, a checkerboard and bands of partial and no alpha
};

// Who renders a scene (bits of Scene::uses).
enum SceneUse : unsigned {
    kReferenceScene = 1,    // compared with its stored reference
    kConcurrentScene = 2,   // rendered on several threads at once
    kBenchComparison = 4,   // timed against the floor
    kBenchWorstCase = 8,    // the costliest frames the valid ranges allow
};

struct Scene {
    // [a-z0-9_] only: also the test case's name and the reference PNG's.
    const char* name;
    // SHA-256 (lower-case hex) of the output's pixel bytes as packedPixels
    // gives them; for reference scenes only.
    const char* sha256;
    std::vector<SceneSetting> settings;
    unsigned uses = kReferenceScene;
    int width = 480;
    int height = 270;
    SceneLayer layer = SceneLayer::kTransparent;
    // The host's downsample factor: above 1, the effect renders the layer at
    // 1/downsample of width x height, as EffectInstance::setDownsample sets it.
    int downsample = 1;

    // Applies the settings to p, a parameter array of a width x height layer.
    void set(ParamArray& p) const;
};

// Every scene, in table order.
const std::vector<Scene>& allScenes();
// The scenes with use among their uses, in table order.
std::vector<const Scene*> scenesFor(SceneUse use);
// The scene called name; throws std::out_of_range when there is none.
const Scene& sceneNamed(std::string_view name);

// The effect applied to the scene's layer in host, with the scene's settings
// made and its downsample factor set. Throws EffectSetupError as
// EffectInstance does.
std::unique_ptr<EffectInstance> applyScene(ModuleHost& host, const Scene& scene);

// The world's pixels row after row, width * 4 bytes a row (alpha, red,
// green, blue as the module wrote them), without the row padding.
std::vector<std::uint8_t> packedPixels(const HostWorld& world);
