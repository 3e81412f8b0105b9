// The filter's entry points, loaded from a built module as a frei0r host
// loads them: for the tests and the fuzzer, which drive it that way.
#pragma once

#include <dlfcn.h>

#include "frei0r/frei0r_api.h"

struct FilterLoader {
    explicit FilterLoader(const char* path) : module(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {}
    ~FilterLoader() {
        if (module) dlclose(module);
    }
    FilterLoader(const FilterLoader&) = delete;
    FilterLoader& operator=(const FilterLoader&) = delete;

    // The entry point called name, or null when the module or it is missing.
    template <typename Fn>
    Fn entry(const char* name) const {
        return module ? reinterpret_cast<Fn>(dlsym(module, name)) : nullptr;
    }

    void* module;
    decltype(&f0r_get_plugin_info) pluginInfo = entry<decltype(&f0r_get_plugin_info)>("f0r_get_plugin_info");
    decltype(&f0r_get_param_info) paramInfo = entry<decltype(&f0r_get_param_info)>("f0r_get_param_info");
    decltype(&f0r_construct) construct = entry<decltype(&f0r_construct)>("f0r_construct");
    decltype(&f0r_destruct) destruct = entry<decltype(&f0r_destruct)>("f0r_destruct");
    decltype(&f0r_set_param_value) set = entry<decltype(&f0r_set_param_value)>("f0r_set_param_value");
    decltype(&f0r_get_param_value) get = entry<decltype(&f0r_get_param_value)>("f0r_get_param_value");
    decltype(&f0r_update) update = entry<decltype(&f0r_update)>("f0r_update");
};
