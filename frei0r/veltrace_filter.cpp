// The frei0r entry points of the filter "veltrace": plug-in and parameter
// descriptions, instances of a frame size holding their own parameter
// values, and the frame update. frei0r has no error channel: a preset that
// cannot be used leaves every value as it was and says why on standard
// error; nothing here throws past the C boundary.
#include "frei0r/frei0r_api.h"

#include <cstdio>
#include <exception>

#include "frei0r/filter_instance.h"
#include "paramtext/frei0r_params.h"
#include "resources/effect_identity.h"

#define VELTRACE_F0R_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

FilterInstance* instanceOf(f0r_instance_t instance) { return static_cast<FilterInstance*>(instance); }

// The parameter at a frei0r index, or null for the preset and any index
// the filter does not have.
const Frei0rParam* paramAt(int index) {
    if (index <= kFrei0rPresetParam || index > int(frei0rParams().size())) return nullptr;
    return &frei0rParams()[std::size_t(index - 1)];
}

}  // namespace

VELTRACE_F0R_EXPORT int f0r_init() {
    frei0rParams();  // built once, before any instance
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
    info->num_params = static_cast<int>(frei0rParams().size()) + 1;
    info->explanation = kEffectIdentity.description;
}

VELTRACE_F0R_EXPORT void f0r_get_param_info(f0r_param_info_t* info, int index) {
    if (index == kFrei0rPresetParam) {
        info->name = kFrei0rPresetName;
        info->type = F0R_PARAM_STRING;
        info->explanation = kFrei0rPresetExplanation;
        return;
    }
    const Frei0rParam* param = paramAt(index);
    if (!param) return;
    info->name = param->name.c_str();
    info->type = frei0rTypeCode(param->type);
    info->explanation = param->explanation.c_str();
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
        if (index == kFrei0rPresetParam) {
            f->setPreset(*static_cast<const f0r_param_string*>(value));
        } else if (const Frei0rParam* param = paramAt(index)) {
            f->set(*param, value);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "veltrace: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "veltrace: the value could not be set\n");
    }
}

VELTRACE_F0R_EXPORT void f0r_get_param_value(f0r_instance_t instance, f0r_param_t value, int index) {
    FilterInstance* f = instanceOf(instance);
    if (!f || !value) return;
    try {
        if (index == kFrei0rPresetParam) {
            *static_cast<f0r_param_string*>(value) = const_cast<char*>(f->preset());
        } else if (const Frei0rParam* param = paramAt(index)) {
            f->get(*param, value);
        }
    } catch (...) {
        // The instance's lock failed: the value at raw stays as it was.
    }
}

VELTRACE_F0R_EXPORT void f0r_update(f0r_instance_t instance, double, const uint32_t* inframe, uint32_t* outframe) {
    FilterInstance* f = instanceOf(instance);
    if (!f || !outframe) return;
    try {
        f->update(inframe, outframe);
    } catch (...) {
        // Out of memory for the buffers: the frame stays as the host gave it.
    }
}
