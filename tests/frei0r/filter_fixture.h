// The frei0r filter loaded from its built module, as ffmpeg and MLT load
// it, with small helpers to set values and update frames.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "frei0r/filter_loader.h"
#include "paramtext/param_names.h"
#include "renderhost/host_world.h"

namespace frei0r_testing {

struct Filter : FilterLoader {
    Filter() : FilterLoader(VELTRACE_FREI0R_MODULE) {}

    // The filter's parameter index named name (-1 when there is none).
    int paramNamed(const std::string& name) const {
        f0r_plugin_info_t info{};
        pluginInfo(&info);
        for (int i = 1; i < info.num_params; ++i) {
            f0r_param_info_t p{};
            paramInfo(&p, i);
            if (name == p.name) return i;
        }
        return -1;
    }
    // The filter's parameter index of the control at table position index.
    int paramOf(int index) const { return paramNamed(paramSpelling(index)); }
};

inline const Filter& filter() {
    static const Filter f;
    return f;
}

struct Instance {
    f0r_instance_t handle;
    int width, height;
    Instance(int w, int h) : handle(filter().construct(w, h)), width(w), height(h) {}
    ~Instance() { filter().destruct(handle); }
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    void setDouble(int param, double v) { filter().set(handle, &v, param); }
    double getDouble(int param) const {
        double v = -1;
        filter().get(handle, &v, param);
        return v;
    }
    void setPosition(int param, double x, double y) {
        f0r_param_position_t p{x, y};
        filter().set(handle, &p, param);
    }
    f0r_param_position_t getPosition(int param) const {
        f0r_param_position_t p{-1, -1};
        filter().get(handle, &p, param);
        return p;
    }
    // Sets the control at table position index, a double, bool or colour
    // parameter, from v (a bool from 0 or 1; a colour grey v).
    void setControl(int index, double v) {
        const int param = filter().paramOf(index);
        f0r_param_info_t info{};
        filter().paramInfo(&info, param);
        if (info.type == F0R_PARAM_COLOR) {
            f0r_param_color_t c{float(v), float(v), float(v)};
            filter().set(handle, &c, param);
        } else {
            setDouble(param, v);
        }
    }
    void setPreset(const std::string& path) {
        const char* text = path.c_str();
        filter().set(handle, &text, 0);
    }
    std::vector<std::uint32_t> render(const std::vector<std::uint32_t>& in) {
        std::vector<std::uint32_t> out(std::size_t(width) * height, 0xDEADBEEF);
        filter().update(handle, 0.0, in.data(), out.data());
        return out;
    }
    std::vector<std::uint32_t> render() { return render(std::vector<std::uint32_t>(std::size_t(width) * height, 0)); }
};

// A module render's pixels as frei0r's RGBA words.
inline std::vector<std::uint32_t> rgbaOf(const HostWorld& world) {
    std::vector<std::uint32_t> words;
    for (int y = 0; y < world.height(); ++y) {
        for (int x = 0; x < world.width(); ++x) {
            const PF_Pixel p = world.at(x, y);
            const std::uint8_t b[4] = {p.red, p.green, p.blue, p.alpha};
            std::uint32_t w;
            std::memcpy(&w, b, 4);
            words.push_back(w);
        }
    }
    return words;
}

// A preset file of the given JSON text in the test's temporary folder,
// named for this process (tests run in parallel processes).
inline std::string presetFile(const std::string& name, const std::string& json) {
    const std::string path =
        ::testing::TempDir() + "veltrace_frei0r_" + std::to_string(::getpid()) + "_" + name + ".json";
    std::ofstream(path) << json;
    return path;
}

}  // namespace frei0r_testing
