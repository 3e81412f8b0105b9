// The frei0r entry points of the filter "veltrace": plug-in and parameter
// descriptions, instances of a frame size holding their own parameter
// values, and the frame update. frei0r has no error channel: a preset that
// cannot be used leaves every value as it was and says why on standard
// error; nothing here throws past the C boundary.
#include "frei0r/frei0r_api.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "frei0r/filter_params.h"
#include "frei0r/frame_render.h"
#include "paramtext/preset_file.h"
#include "renderhost/host_world.h"
#include "resources/effect_identity.h"

#define VELTRACE_F0R_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// One applied filter: its own parameters and buffers, shared with nothing.
struct FilterInstance {
    FilterInstance(int w, int h)
        : width(w), height(h), registered(defaultDefinitions()), layer(worldOf(nullptr, w, h, w * 4)),
          params(std::make_unique<ParamArray>(registered, layer)) {
        for (const FilterParam& param : filterParams()) values.push_back(filterValueOf(param, *params, w, h));
    }

    int width;
    int height;
    std::array<PF_ParamDef, veltrace::kParamCount - 1> registered;
    PF_EffectWorld layer;
    std::unique_ptr<ParamArray> params;
    std::string preset;
    std::vector<FilterValue> values;  // what was last set, for f0r_get_param_value
    FrameBuffers buffers;
};

FilterInstance* instanceOf(f0r_instance_t instance) { return static_cast<FilterInstance*>(instance); }

bool isFilterParam(int index) { return index > kPresetParam && index <= int(filterParams().size()); }

// Loads the preset at path over the instance's values, all or nothing.
void loadPreset(FilterInstance& f, const std::string& path) {
    auto loaded = std::make_unique<ParamArray>(*f.params);
    try {
        applyPresetFile(*loaded, path);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "veltrace: %s\n", e.what());
        return;
    }
    f.params = std::move(loaded);
    for (std::size_t i = 0; i < filterParams().size(); ++i) {
        f.values[i] = filterValueOf(filterParams()[i], *f.params, f.width, f.height);
    }
}

}  // namespace

VELTRACE_F0R_EXPORT int f0r_init() {
    filterParams();  // built once, before any instance
    return 1;
}

VELTRACE_F0R_EXPORT void f0r_deinit() {}

VELTRACE_F0R_EXPORT void f0r_get_plugin_info(f0r_plugin_info_t* info) {
    info->name = "veltrace";
    info->author = kEffectIdentity.category;
    info->plugin_type = F0R_PLUGIN_TYPE_FILTER;
    info->color_model = F0R_COLOR_MODEL_RGBA8888;
    info->frei0r_version = FREI0R_MAJOR_VERSION;
    info->major_version = static_cast<int>(kEffectIdentity.versionMajor);
    info->minor_version = static_cast<int>(kEffectIdentity.versionMinor);
    info->num_params = static_cast<int>(filterParams().size()) + 1;
    info->explanation = kEffectIdentity.description;
}

VELTRACE_F0R_EXPORT void f0r_get_param_info(f0r_param_info_t* info, int index) {
    if (index == kPresetParam) {
        info->name = "preset";
        info->type = F0R_PARAM_STRING;
        info->explanation = "path of a JSON preset of NAME: VALUE, as veltrace render --params reads";
        return;
    }
    if (!isFilterParam(index)) return;
    const FilterParam& param = filterParams()[std::size_t(index - 1)];
    info->name = param.name.c_str();
    info->type = param.type;
    info->explanation = param.explanation.c_str();
}

VELTRACE_F0R_EXPORT f0r_instance_t f0r_construct(unsigned int width, unsigned int height) {
    if (width == 0 || height == 0 || width > 32767 || height > 32767) return nullptr;
    try {
        return new FilterInstance(int(width), int(height));
    } catch (...) {
        return nullptr;
    }
}

VELTRACE_F0R_EXPORT void f0r_destruct(f0r_instance_t instance) { delete instanceOf(instance); }

VELTRACE_F0R_EXPORT void f0r_set_param_value(f0r_instance_t instance, f0r_param_t value, int index) {
    FilterInstance* f = instanceOf(instance);
    if (!f || !value) return;
    try {
        if (index == kPresetParam) {
            const char* path = *static_cast<const f0r_param_string*>(value);
            f->preset = path ? path : "";
            if (!f->preset.empty()) loadPreset(*f, f->preset);
        } else if (isFilterParam(index)) {
            const FilterParam& param = filterParams()[std::size_t(index - 1)];
            const FilterValue v = clampFilterValue(param, readFilterValue(param, value));
            applyFilterValue(param, v, *f->params, f->width, f->height);
            f->values[std::size_t(index - 1)] = v;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "veltrace: %s\n", e.what());
    }
}

VELTRACE_F0R_EXPORT void f0r_get_param_value(f0r_instance_t instance, f0r_param_t value, int index) {
    FilterInstance* f = instanceOf(instance);
    if (!f || !value) return;
    if (index == kPresetParam) {
        *static_cast<f0r_param_string*>(value) = const_cast<char*>(f->preset.c_str());
    } else if (isFilterParam(index)) {
        writeFilterValue(filterParams()[std::size_t(index - 1)], f->values[std::size_t(index - 1)], value);
    }
}

VELTRACE_F0R_EXPORT void f0r_update(f0r_instance_t instance, double, const uint32_t* inframe, uint32_t* outframe) {
    FilterInstance* f = instanceOf(instance);
    if (!f || !outframe) return;
    try {
        renderFilterFrame(*f->params, f->buffers, f->width, f->height, inframe, outframe);
    } catch (...) {
        // Out of memory for the buffers: the frame stays as the host gave it.
    }
}
