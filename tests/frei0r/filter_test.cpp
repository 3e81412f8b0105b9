// The frei0r filter as a frei0r host loads it: its description, its
// parameters and their mapping onto the controls, presets, bad input, and
// frames equal to the module's own render in the test host.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <thread>

#include "controls/param_table.h"
#include "engine/param_index.h"
#include "frei0r/filter_loader.h"
#include "modulehost/effect_instance.h"
#include "paramtext/param_names.h"

namespace {

using namespace veltrace;

// The filter, loaded as ffmpeg and MLT load it.
struct Filter : FilterLoader {
    Filter() : FilterLoader(VELTRACE_FREI0R_MODULE) {}

    // The filter's parameter index of the control at table position index.
    int paramOf(int index) const {
        f0r_plugin_info_t info{};
        pluginInfo(&info);
        const std::string name = paramSpelling(index);
        for (int i = 1; i < info.num_params; ++i) {
            f0r_param_info_t p{};
            paramInfo(&p, i);
            if (name == p.name) return i;
        }
        return -1;
    }
};

const Filter& filter() {
    static const Filter f;
    return f;
}

struct Instance {
    f0r_instance_t handle;
    int width, height;
    Instance(int w, int h) : handle(filter().construct(w, h)), width(w), height(h) {}
    ~Instance() { filter().destruct(handle); }
    void setDouble(int index, double v) { filter().set(handle, &v, filter().paramOf(index)); }
    double getDouble(int index) const {
        double v = -1;
        filter().get(handle, &v, filter().paramOf(index));
        return v;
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
std::vector<std::uint32_t> rgbaOf(const HostWorld& world) {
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

TEST(Frei0rFilter, DescribesItselfAndEveryControl) {
    ASSERT_NE(filter().module, nullptr) << dlerror();
    f0r_plugin_info_t info{};
    filter().pluginInfo(&info);
    EXPECT_STREQ(info.name, "veltrace");
    EXPECT_EQ(info.plugin_type, F0R_PLUGIN_TYPE_FILTER);
    EXPECT_EQ(info.color_model, F0R_COLOR_MODEL_RGBA8888);
    EXPECT_EQ(info.frei0r_version, 1);
    f0r_param_info_t preset{};
    filter().paramInfo(&preset, 0);
    EXPECT_STREQ(preset.name, "preset");
    EXPECT_EQ(preset.type, F0R_PARAM_STRING);

    // Every control in table order, but group markers, buttons and the layer.
    int next = 1;
    for (int index = 1; index < kParamCount; ++index) {
        const PF_ParamType kind = kParamTable[std::size_t(index)].kind;
        const int expected = kind == PF_Param_CHECKBOX                                   ? F0R_PARAM_BOOL
                             : kind == PF_Param_FLOAT_SLIDER || kind == PF_Param_POPUP ? F0R_PARAM_DOUBLE
                             : kind == PF_Param_COLOR                                   ? F0R_PARAM_COLOR
                             : kind == PF_Param_POINT                                   ? F0R_PARAM_POSITION
                                                                                        : -1;
        if (expected < 0) continue;
        f0r_param_info_t p{};
        filter().paramInfo(&p, next++);
        SCOPED_TRACE(paramSpelling(index));
        EXPECT_EQ(p.name, paramSpelling(index));
        EXPECT_EQ(p.type, expected);
        EXPECT_NE(p.explanation, nullptr);
    }
    EXPECT_EQ(info.num_params, next);
}

struct DoubleCase {
    const char* name;
    double set;
    double got;  // what f0r_get_param_value answers
};

class Frei0rDoubles : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(Frei0rDoubles, AreKeptAsSetOrClampedIntoZeroToOne) {
    Instance f(64, 36);
    f.setDouble(kTrimEnd, GetParam().set);
    EXPECT_EQ(f.getDouble(kTrimEnd), GetParam().got);
}

INSTANTIATE_TEST_SUITE_P(Values, Frei0rDoubles,
                         ::testing::Values(DoubleCase{"inside", 0.3, 0.3}, DoubleCase{"zero", 0.0, 0.0},
                                           DoubleCase{"above", 2.5, 1.0}, DoubleCase{"below", -1.0, 0.0},
                                           DoubleCase{"nan", std::numeric_limits<double>::quiet_NaN(), 0.0},
                                           DoubleCase{"infinite", std::numeric_limits<double>::infinity(), 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same values through frei0r and in the test host render the same frame.
TEST(Frei0rFilter, MapsOntoTheControlsAsTheModuleRendersThem) {
    constexpr int kW = 160, kH = 90;
    Instance f(kW, kH);
    f.setDouble(kMode, 0.5);               // Arc: the second of three choices
    f.setDouble(kAdditionalLines, 0.04);   // 4 of the slider's 0 .. 100
    f.setDouble(kLineWidth, 0.001);        // 5 px of 0 .. 5000
    const double on = 1.0;
    filter().set(f.handle, const_cast<double*>(&on), filter().paramOf(kSymmetrical));
    f0r_param_color_t yellow{1.0f, 0.8f, 0.0f};
    filter().set(f.handle, &yellow, filter().paramOf(kColor));
    f0r_param_position_t start{0.1, 0.2};
    filter().set(f.handle, &start, filter().paramOf(kStart));

    ModuleHost host;
    EffectInstance effect(host, kW, kH);
    effect.params()[kMode].u.pd.value = kModeArc;
    effect.params()[kAdditionalLines].u.fs_d.value = 4;
    effect.params()[kLineWidth].u.fs_d.value = 5;
    effect.params()[kSymmetrical].u.bd.value = 1;
    effect.params()[kColor].u.cd.value = PF_Pixel{255, 255, 204, 0};
    effect.params().setPoint(kStart, 16, 18);
    auto out = effect.newOutput();
    ASSERT_EQ(effect.render(*out), PF_Err_NONE);
    EXPECT_EQ(f.render(), rgbaOf(*out));
}

TEST(Frei0rFilter, CompositesTheInputFrameBehindTheDrawing) {
    constexpr int kW = 96, kH = 54;
    ModuleHost host;
    auto layer = std::make_unique<HostWorld>(kW, kH);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) layer->at(x, y) = PF_Pixel{A_u_char(x * 2), A_u_char(y * 4), A_u_char(x), 200};
    }
    const std::vector<std::uint32_t> in = rgbaOf(*layer);
    EffectInstance effect(host, std::move(layer));
    effect.params()[kCompositeOverOriginal].u.bd.value = 1;
    effect.params()[kLineWidth].u.fs_d.value = 8;
    auto out = effect.newOutput();
    ASSERT_EQ(effect.render(*out), PF_Err_NONE);

    Instance f(kW, kH);
    const double on = 1.0;
    filter().set(f.handle, const_cast<double*>(&on), filter().paramOf(kCompositeOverOriginal));
    f.setDouble(kLineWidth, 8.0 / 5000.0);
    EXPECT_EQ(f.render(in), rgbaOf(*out));
}

TEST(Frei0rFilter, PresetLoadsOverTheCurrentValues) {
    const std::string path = ::testing::TempDir() + "veltrace_frei0r_preset.json";
    std::ofstream(path) << R"({"Trim Paths/End": 40, "Mode": "Pipe"})";
    Instance f(64, 36);
    f.setDouble(kLineWidth, 0.002);
    f.setPreset(path);
    EXPECT_DOUBLE_EQ(f.getDouble(kTrimEnd), 0.4);
    EXPECT_DOUBLE_EQ(f.getDouble(kMode), 2.5 / 3);  // the middle of Pipe's third
    EXPECT_EQ(f.getDouble(kLineWidth), 0.002) << "values the preset does not name stay";
    char* got = nullptr;
    filter().get(f.handle, &got, 0);
    EXPECT_EQ(std::string(got), path);
}

struct BadPreset {
    const char* name;
    const char* contents;  // nullptr: no file is written
    const char* path = nullptr;  // a file of the system, read in place of a written one
};

class Frei0rBadPresets : public ::testing::TestWithParam<BadPreset> {};

TEST_P(Frei0rBadPresets, LeaveEveryValueAndSayWhyOnOneLine) {
    std::string path = ::testing::TempDir() + "veltrace_bad_" + GetParam().name + ".json";
    std::remove(path.c_str());
    if (GetParam().contents) std::ofstream(path) << GetParam().contents;
    if (GetParam().path) path = GetParam().path;
    Instance f(64, 36);
    f.setDouble(kTrimEnd, 0.25);
    const auto before = f.render();
    ::testing::internal::CaptureStderr();
    f.setPreset(path);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(f.getDouble(kTrimEnd), 0.25);
    EXPECT_EQ(f.render(), before);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(path), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(Files, Frei0rBadPresets,
                         ::testing::Values(BadPreset{"missing", nullptr}, BadPreset{"not_json", "{\"Mode\": "},
                                           BadPreset{"not_an_object", "[1, 2]"},
                                           BadPreset{"unknown_name", "{\"Trim Paths/End\": 10, \"Wobble\": 3}"},
                                           BadPreset{"bad_value", "{\"Trim Paths/End\": 10, \"Mode\": \"Spiral\"}"},
                                           BadPreset{"endless_device", nullptr, "/dev/zero"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Frei0rFilter, InstancesShareNothingAcrossThreads) {
    Instance a(160, 90), b(160, 90);
    a.setDouble(kMode, 0.9);
    b.setDouble(kAdditionalLines, 0.1);
    const auto aAlone = a.render();
    const auto bAlone = b.render();
    std::vector<std::uint32_t> aGot, bGot;
    for (int round = 0; round < 5; ++round) {
        std::thread ta([&] { aGot = a.render(); });
        std::thread tb([&] { bGot = b.render(); });
        ta.join();
        tb.join();
        EXPECT_EQ(aGot, aAlone);
        EXPECT_EQ(bGot, bAlone);
    }
    EXPECT_NE(aAlone, bAlone);
}

TEST(Frei0rFilter, RefusesFramesItCannotHold) {
    EXPECT_EQ(filter().construct(0, 10), nullptr);
    EXPECT_EQ(filter().construct(40000, 1), nullptr);
}

}  // namespace
